/*
 * Routes test-control requests by method and by the part of the path after "/_control". The work
 * is done by the faults, journal, database, account, captcha, analytics, storage and object
 * components handed over in Parts. Answers are compact JSON built by the json helper, and bad
 * wraps an error text in a 400 reply. Object access has its own method: the collection path lists
 * objects or stores a batch, and a path with a key reads, writes or deletes that one object.
 * Unmatched paths or methods get a 404 JSON error.
 */
#include "controlapi.h"

#include "accountapi.h"
#include "accountstore.h"
#include "analytics.h"
#include "captchastore.h"
#include "credentialstore.h"
#include "database.h"
#include "faultinjector.h"
#include "httpserver.h"
#include "jsonreply.h"
#include "objectstore.h"
#include "requestjournal.h"
#include "storageapi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include "httpexchange.h"

namespace {
QByteArray bytes(const std::string& s) { return QByteArray(s.data(), int(s.size())); }

void json(HttpAnswer& response, const QJsonValue& value, int status = 200)
{
    // An array stays an array; every other value is sent as an object, so a value that is neither
    // becomes {}.
    const QByteArray body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    HttpServer::reply(response, status, body, "application/json");
}

void bad(HttpAnswer& response, const QString& text)
{
    json(response, QJsonObject { { QStringLiteral("error"), text } }, 400);
}
} // namespace

ControlApi::ControlApi(const Parts& parts)
    : m_parts(parts)
{
}

void ControlApi::handle(const HttpRequest& request, HttpAnswer& response, RequestContext& context)
{
    // Drops the first nine bytes, so "/_control/faults" becomes "/faults"; the comparisons below
    // assume the path starts with /_control.
    const QByteArray path = context.path.mid(int(qstrlen("/_control")));
    const std::string& method = request.method;
    if (path == "/faults") {
        if (method == "POST") {
            QString error;
            // An empty id list means the rule document was rejected, and error carries the reason
            // for the 400 reply.
            const QList<int> ids = m_parts.faults->add(QJsonDocument::fromJson(bytes(request.body)), &error);
            if (ids.isEmpty()) {
                bad(response, error);
                return;
            }
            QJsonArray list;
            for (int id : ids)
                list << id;
            json(response, QJsonObject { { QStringLiteral("ids"), list } });
        } else if (method == "DELETE") {
            m_parts.faults->clear();
            json(response, QJsonObject());
        } else {
            // Any method other than POST or DELETE lists the current rules.
            json(response, m_parts.faults->list());
        }
    } else if (path == "/requests") {
        if (method == "DELETE") {
            m_parts.journal->clear();
            json(response, QJsonObject());
        } else {
            json(response, m_parts.journal->toJson());
        }
    } else if (path == "/reset" && method == "POST") {
        // {"accounts": false} keeps accounts, points and credentials.
        const bool accounts = QJsonDocument::fromJson(bytes(request.body)).object().value(QStringLiteral("accounts")).toBool(true);
        // Faults, the journal and stored objects are cleared in every case; only the database
        // result decides ok and the 500 status.
        m_parts.faults->clear();
        m_parts.journal->clear();
        m_parts.objects->clear();
        bool ok = true;
        if (accounts)
            ok = m_parts.database->clear();
        json(response, QJsonObject { { QStringLiteral("ok"), ok } }, ok ? 200 : 500);
    } else if (path == "/options" && method == "POST") {
        options(request, response);
    } else if (path == "/accounts" && method == "POST") {
        const QJsonObject o = QJsonDocument::fromJson(bytes(request.body)).object();
        const QString name = o.value(QStringLiteral("name")).toString();
        // Without an email, the name plus @localhost is used, so "ann" gets "ann@localhost".
        // Points, when given, are cut to a whole number.
        const QString email = o.value(QStringLiteral("email")).toString(name + QStringLiteral("@localhost"));
        Account created;
        const AccountStore::Outcome outcome = m_parts.accounts->create(
            name, email, o.value(QStringLiteral("password")).toString(), o.value(QStringLiteral("nickname")).toString(),
            qint64(o.value(QStringLiteral("points")).toDouble(0)), &created);
        // The reply says only that creation failed, not whether the name or the e-mail was taken.
        // An empty name is answered the same way whatever create returned.
        if (name.isEmpty() || outcome != AccountStore::Outcome::Done) {
            bad(response, QStringLiteral("the account could not be created"));
            return;
        }
        json(response, QJsonObject { { QStringLiteral("id"), double(created.id) } });
    } else if (path.startsWith("/captcha/")) {
        // The nine bytes of "/captcha/" are cut off and the rest is the captcha id; an empty
        // answer is treated as an unknown id and answered with 404.
        const QString answer = m_parts.captchas->answer(QString::fromUtf8(path.mid(9)));
        json(response, QJsonObject { { QStringLiteral("answer"), answer } }, answer.isEmpty() ? 404 : 200);
    } else if (path == "/analytics") {
        json(response, QJsonObject { { QStringLiteral("events"), m_parts.analytics->counts() } });
    } else if (path == "/stats") {
        json(response, QJsonObject { { QStringLiteral("signature_failures"), double(m_parts.storage->signatureFailures()) },
                                     { QStringLiteral("objects"), double(m_parts.objects->count()) } });
    } else if (path == "/objects" || path.startsWith("/objects/")) {
        objects(request, response, context);
    } else {
        json(response, QJsonObject { { QStringLiteral("error"), QStringLiteral("no such control endpoint") } }, 404);
    }
}

void ControlApi::options(const HttpRequest& request, HttpAnswer& response)
{
    const QJsonObject o = QJsonDocument::fromJson(bytes(request.body)).object();
    // Each option changes only when its key is present, so {"journal": false} leaves the token
    // lifetime and registration as they were.
    if (o.contains(QStringLiteral("token_lifetime")))
        m_parts.accountApi->setTokenLifetime(qint64(o.value(QStringLiteral("token_lifetime")).toDouble()));
    if (o.contains(QStringLiteral("registration")))
        m_parts.accountApi->setRegistration(o.value(QStringLiteral("registration")).toBool());
    if (o.contains(QStringLiteral("journal")))
        m_parts.journal->setEnabled(o.value(QStringLiteral("journal")).toBool());
    json(response, QJsonObject());
}

void ControlApi::objects(const HttpRequest& request, HttpAnswer& response, const RequestContext& context)
{
    const std::string& method = request.method;
    // This is the collection path itself, "/_control/objects"; a longer path names one object by
    // key.
    if (context.path.endsWith("/objects")) {
        if (method == "POST") {
            const QJsonArray list = QJsonDocument::fromJson(bytes(request.body)).object().value(QStringLiteral("objects")).toArray();
            for (const QJsonValue& v : list) {
                const QJsonObject o = v.toObject();
                // When both are given, base64 wins; otherwise the text is stored as UTF-8 bytes.
                const QByteArray body = o.contains(QStringLiteral("base64"))
                    ? QByteArray::fromBase64(o.value(QStringLiteral("base64")).toString().toLatin1())
                    : o.value(QStringLiteral("text")).toString().toUtf8();
                QString error;
                // Stops at the first object that fails and answers 400; objects stored before it
                // stay stored.
                if (!m_parts.objects->put(o.value(QStringLiteral("key")).toString().toUtf8(), body,
                                          "application/octet-stream", "control", nullptr, &error)) {
                    bad(response, error);
                    return;
                }
            }
            json(response, QJsonObject { { QStringLiteral("stored"), list.size() } });
            return;
        }
        const QByteArray prefix = QUrlQuery(QString::fromUtf8(context.query))
                                      .queryItemValue(QStringLiteral("prefix"), QUrl::FullyDecoded)
                                      .toUtf8();
        QJsonArray out;
        QByteArray marker;
        for (;;) {
            // Pages of up to 1000 are fetched, each starting after the previous page's nextMarker,
            // until a page is not truncated. The reply therefore holds every key under the prefix
            // in one list.
            const ListPage page = m_parts.objects->list(prefix, marker, QByteArray(), 1000);
            for (const ObjectMeta& meta : page.contents)
                out << QJsonObject { { QStringLiteral("key"), QString::fromUtf8(meta.key) },
                                     { QStringLiteral("etag"), QString::fromLatin1(meta.quotedETag()) },
                                     { QStringLiteral("size"), double(meta.size) } };
            if (!page.truncated)
                break;
            marker = page.nextMarker;
        }
        json(response, QJsonObject { { QStringLiteral("objects"), out } });
        return;
    }
    // The key is everything after "/_control/objects/", taken as raw bytes.
    const QByteArray key = context.path.mid(int(qstrlen("/_control/objects/")));
    if (method == "PUT") {
        ObjectMeta stored;
        QString error;
        if (!m_parts.objects->put(key, bytes(request.body), "application/octet-stream", "control", &stored, &error)) {
            bad(response, error);
            return;
        }
        // A stored object gets 200 with its ETag header and no body.
        response.status = 200;
        response.setHeader("ETag", stored.quotedETag().constData());
    } else if (method == "DELETE") {
        QString error;
        const ObjectStore::Removal removal = m_parts.objects->remove(key, &error);
        // An absent object still gets 200 with removed false; only a store failure gives 500.
        json(response, QJsonObject { { QStringLiteral("removed"), removal == ObjectStore::Removal::Removed } },
             removal == ObjectStore::Removal::Failed ? 500 : 200);
    } else {
        ObjectMeta meta;
        QByteArray body;
        if (!m_parts.objects->get(key, &meta, &body)) {
            json(response, QJsonObject { { QStringLiteral("error"), QStringLiteral("no such object") } }, 404);
            return;
        }
        HttpServer::reply(response, 200, body, "application/octet-stream");
        response.setHeader("ETag", meta.quotedETag().constData());
    }
}
