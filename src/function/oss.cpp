/*
 * Client of one object-store bucket that works only with short-lived credentials from the account
 * server. Token fetches go through tokenReply, which caches a token per account and lets callers
 * share a fetch in flight. signedRequest, getBoundedObject and postWithPolicy each wait for a
 * token, send the exchange and check the answer. signedRequest and postWithPolicy also tie the
 * exchange to its DataReply so an abort cuts it off. An answer that the credentials are no longer
 * taken drops them from the cache and retries once. Signing out clears both caches and aborts the
 * replies registered through opened(); a change of login aborts them too.
 */
#include "oss.h"

#include "data/serviceconfig.h"
#include "function/datareply.h"
#include "function/downloadthread.h"
#include "TovaUi/function/function.h"
#include "function/network.h"
#include "function/osslistreply.h"
#include "function/ossxml.h"
#include "function/osspolicytokenreply.h"
#include "function/ossreply.h"
#include "function/ststokenreply.h"
#include "function/sockettraffic.h"
#include "function/storerefusal.h"
#include "function/transfercheck.h"
#include "function/transferwatch.h"
#include "support/log.h"
#include "users/userdatas.h"
#include "users/userinfo.h"
#include "users/users.h"

#include <QDateTime>
#include <QHash>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

namespace {
// Used only in the signed resource string; the request URL itself comes from the token's host.
const char* const bucketName = "lumoranking";

// Read anew on every call, so token ownership is always compared with the account signed in now.
QString currentLogin()
{
    return Users::instance()->getUserData()->login();
}

// The token request of the signed-in account, sent whether or not anyone is
// signed in (the account server then refuses it). A refusal of the
// account's password (401) is told to the account client, which signs the
// writer out while these are still the session's credentials.
NetworkReply* tokenRequest(const QString& path)
{
    UserDatas* user = Users::instance()->getUserData();
    QNetworkRequest request(QUrl(network::accountUrl(path), QUrl::TolerantMode));
    request.setRawHeader("Authorization", network::basicAuthorization(user->login(), user->password()));
    NetworkReply* reply = network::get(request);
    // The login and password are captured when the request is sent, so a 401 is reported for the
    // credentials actually sent, even if the account has changed by the time the answer arrives.
    QObject::connect(reply, &NetworkReply::finished, reply, [login = user->login(), password = user->password()](const NetworkData& d) {
        if (d.kind == NetworkData::Kind::Answer && d.statusCode == 401)
            Users::instance()->getUserInfo()->credentialsRefused(login, password);
    });
    return reply;
}

// The object store's own address when configuration overrides the one the
// account server hands out.
QString hostOverride(const QString& given)
{
    // An empty configured endpoint keeps the host the account server gave.
    const QString configured = ServiceConfig::ossEndpoint();
    return configured.isEmpty() ? given : configured;
}

// Emits one tick later with reply as context, so the caller that got reply back can connect to
// finished first; if reply is deleted before then, the timer never fires.
template <typename Reply, typename Result>
void emitLater(Reply* reply, const Result& result)
{
    QTimer::singleShot(1, reply, [reply, result]() {
        emit reply->finished(result);
        reply->deleteLater();
    });
}

// Emits at once; only used inside callbacks, where the caller has long since connected. The reply
// then deletes itself.
void finishData(DataReply* reply, const NetworkData& data)
{
    emit reply->finished(data);
    reply->deleteLater();
}

// An aborted operation's result: kind NoAnswer, status 0, no body.
NetworkData stopped()
{
    NetworkData d;
    d.kind = NetworkData::Kind::NoAnswer;
    d.statusCode = 0;
    d.errorString = oss::stoppedText();
    return d;
}

// Ties the exchange sent for reply to it: an abort of reply cuts the
// exchange off, and the bytes the kernel still holds for it are dropped
// rather than sent. An upload of bodyBytes (-1: none) is watched for its
// limits; the watch, when there is one, is returned.
QPointer<TransferWatch> tie(DataReply* reply, NetworkReply* sent, qint64 bodyBytes)
{
    QNetworkReply* exchange = sent->reply();
    // Without an underlying exchange, abort has nothing to cut off and no watch is made.
    if (!exchange)
        return nullptr;
    QObject::connect(reply, &DataReply::aborting, exchange, [exchange]() {
        const QUrl url = exchange->url();
        SocketTraffic::discardUnsentOnClose(quint16(url.port(url.scheme() == QLatin1String("https") ? 443 : 80)));
        exchange->abort();
    });
    // Held as a QPointer, so the caller sees null once the watch is destroyed.
    return bodyBytes < 0 ? nullptr : new TransferWatch(exchange, bodyBytes);
}

// What the caller of reply receives for an exchange that ended with d.
NetworkData outcome(const DataReply* reply, const QPointer<TransferWatch>& watch, NetworkData d)
{
    // An aborted reply always ends as stopped(), whatever the exchange itself returned.
    if (reply->aborted())
        return stopped();
    // A watch that reached a verdict only replaces the error text; kind, status and body stay as
    // the exchange left them.
    if (watch && watch->verdict() != TransferWatch::Verdict::Running)
        d.errorString = watch->reason();
    return d;
}
} // namespace

oss::oss(QObject* parent)
    : QObject(parent)
{
    // Registered so these types can pass through queued signal connections.
    qRegisterMetaType<NetworkData>("NetworkData");
    qRegisterMetaType<oss::ossStsToken>("oss::ossStsToken");
    qRegisterMetaType<oss::ossPolicyToken>("oss::ossPolicyToken");
    qRegisterMetaType<oss::OssList>("oss::OssList");
    // Credentials of a session that ended are never used again.
    connect(Users::instance()->getUserData(), &UserDatas::loginedChanged, this, [this](bool signedIn) {
        if (signedIn)
            return;
        stsToken = ossStsToken();
        policyToken = ossPolicyToken();
        // With the in-flight pointers cleared, a fetch that is still running finds it is no longer
        // current and does not fill the cache.
        stsReply = nullptr;
        policyReply = nullptr;
        stsOwner.clear();
        policyOwner.clear();
        abortAll();
    });
    // A change of login aborts as well but keeps the caches; tokenReply's owner check keeps them
    // from being served to the new account.
    connect(Users::instance()->getUserData(), &UserDatas::loginChanged, this, &oss::abortAll);
}

DataReply* oss::opened(DataReply* reply)
{
    // A QPointer turns null once its DataReply is deleted; pruning those entries here keeps the
    // list from growing with finished operations.
    m_open.removeAll(nullptr);
    m_open << reply;
    return reply;
}

void oss::abortAll()
{
    // Works on a copy and clears the member first, so any reply opened while the loop aborts lands
    // in the fresh list instead of changing the one being walked.
    const QList<QPointer<DataReply>> open = m_open;
    m_open.clear();
    for (const QPointer<DataReply>& reply : open) {
        if (reply)
            reply->abort();
    }
}

QString oss::stoppedText()
{
    return tr("传输已中止");
}

void oss::setClockProblem(const QString& problem)
{
    // Emits only on a real change; an empty problem means the clock is accepted again and is not
    // logged.
    if (problem == m_clockProblem)
        return;
    m_clockProblem = problem;
    if (!problem.isEmpty())
        logWarning(lcSync) << "the store refuses this device's clock:" << problem;
    emit clockProblemChanged(problem);
}

NetworkData oss::keyFailure()
{
    NetworkData d;
    d.kind = NetworkData::Kind::NoKey;
    d.statusCode = 0;
    d.errorString = QStringLiteral("no object key");
    d.complete = false;
    return d;
}

bool oss::isObjectKey(const QString& key)
{
    // A key made only of slashes, such as "//", is empty once they are removed, so it counts as no
    // key, like "".
    return !QString(key).remove(QLatin1Char('/')).isEmpty();
}

NetworkData oss::checkedDownload(NetworkData d, const QString& listedETag)
{
    // Only a 200 answer is verified; every status other than 200 and 404 passes through unchanged.
    if (d.statusCode == 200) {
        const TransferCheck::Result check = TransferCheck::download(d, listedETag);
        if (!check.ok()) {
            logWarning(lcSync) << "download not verified:" << check.reason << d.data.size() << "bytes, ETag" << d.eTag;
            return failed(d, check.reason);
        }
    } else if (d.statusCode == 404) {
        // Only the store's own word counts as "no such object"; any other
        // 404 (a proxy's page) says nothing about the object.
        if (OssXml::errorCode(d.data) != QLatin1String("NoSuchKey")) {
            logDebug(lcSync) << "404 without NoSuchKey";
            // A 404 without the store's own NoSuchKey code becomes a failure with status 0 and no
            // body.
            return failed(d, notStoreAnswerText());
        }
    }
    return d;
}

NetworkData oss::checkedUpload(NetworkData d, const QByteArray& sent)
{
    // Non-200 answers, a 412 from a precondition among them, go back as they came.
    if (d.statusCode != 200)
        return d;
    const TransferCheck::Result check = TransferCheck::upload(d, sent);
    if (check.ok())
        return d;
    logWarning(lcSync) << "upload not confirmed:" << check.reason << "ETag" << d.eTag;
    return failed(d, check.reason);
}

// Keeps only the complete flag; status, body and ETag are dropped, so the result cannot be
// mistaken for a store answer.
NetworkData oss::failed(const NetworkData& d, const QString& reason)
{
    NetworkData f;
    f.kind = NetworkData::Kind::Unverified;
    f.statusCode = 0;
    f.errorString = reason;
    f.complete = d.complete;
    return f;
}

QString oss::notListingText()
{
    return tr("云端的回答不是文件列表");
}

QString oss::notStoreAnswerText()
{
    return tr("云端的回答不是存储服务的回答");
}

NetworkData oss::tokenFailure()
{
    NetworkData d;
    d.kind = NetworkData::Kind::NoCredentials;
    d.statusCode = 0;
    d.errorString = QStringLiteral("can not get token");
    d.complete = false;
    return d;
}

// ---- credentials --------------------------------------------------------------

namespace {
// The network layer's own limit counts silence from where it stands: the
// body all taken into the socket's buffer long before the answer. An
// upload's limits are its TransferWatch's; this one only stands behind.
QNetworkRequest uploadRequest(QNetworkRequest request, qint64 bytes)
{
    // The network layer's timeout grows with the body size through TransferWatch::allowanceMs.
    request.setTransferTimeout(int(TransferWatch::allowanceMs(bytes)));
    return request;
}

// The cached token while it is good for 20 more seconds, else the fetch in
// flight, else a new fetch: every caller in the meantime shares one request.
// A token serves only the account it was fetched for: after a change of
// account the next request fetches anew and never shares the old fetch.
template <typename Reply, typename Token, typename Fetch>
Reply* tokenReply(const Token& cached, QPointer<Reply>& inFlight, QString& owner, Fetch fetch)
{
    const QString login = currentLogin();
    // Another account: its fetch in flight is forgotten, and the cache check is skipped, so a new
    // fetch follows.
    if (owner != login) {
        inFlight = nullptr;
    } else if (cached.valid && cached.expire - 20 > static_cast<qint32>(QDateTime::currentSecsSinceEpoch())) {
        auto* reply = new Reply();
        // The token as it is now, also if a sign-out clears the cache
        // before the timer fires.
        QTimer::singleShot(1, reply, [reply, cached]() {
            emit reply->finished(cached);
            reply->deleteLater();
        });
        return reply;
    }
    // Same account with a fetch under way: every caller gets the same reply and all of them
    // receive its one finished.
    if (inFlight)
        return inFlight;
    auto* reply = new Reply();
    inFlight = reply;
    // The owner is set when the fetch starts, so an account change during the fetch already shows
    // as a mismatch.
    owner = login;
    fetch(reply);
    return reply;
}
} // namespace

StsTokenReply* oss::getStsToken()
{
    return tokenReply(stsToken, stsReply, stsOwner, [this](StsTokenReply* reply) {
        // The STS fetch wraps the account request in an OssReply; both objects delete themselves
        // once the answer is handed on.
        auto* wrapped = new OssReply(tokenRequest(QStringLiteral("/api/v2/ranking/ststoken")));
        connect(wrapped, &OssReply::finished, this, [this, reply, wrapped](NetworkData data) {
            // A fetch overtaken by a change of account leaves the cache alone.
            const ossStsToken token = stsReply == reply ? dataToOssStsToken(data) : ossStsToken();
            // Clearing the pointer lets the next call use the cache or start a new fetch instead
            // of joining this finished one.
            if (stsReply == reply)
                stsReply = nullptr;
            emit reply->finished(token);
            reply->deleteLater();
            wrapped->deleteLater();
        });
    });
}

OssPolicyTokenReply* oss::getPolicyToken()
{
    return tokenReply(policyToken, policyReply, policyOwner, [this](OssPolicyTokenReply* reply) {
        NetworkReply* request = tokenRequest(QStringLiteral("/api/v2/ranking/osstoken"));
        connect(request, &NetworkReply::finished, this, [this, reply, request](NetworkData data) {
            // The policy fetch fills the cache through dataToOssPolicyToken and hands on the
            // cached member; a fetch that is no longer current gives an invalid token.
            const bool current = policyReply == reply;
            if (current) {
                dataToOssPolicyToken(data);
                policyReply = nullptr;
            }
            emit reply->finished(current ? policyToken : ossPolicyToken());
            reply->deleteLater();
            request->deleteLater();
        });
    });
}

namespace {
// The "data" object of a token reply with "ok" true; false otherwise.
bool tokenData(const NetworkData& data, QJsonObject& out)
{
    // Any error text, from a network failure or a refused request, gives no token even when the
    // body would parse.
    if (!data.errorString.isEmpty())
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data.data, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    const QJsonObject root = doc.object();
    // A missing or non-boolean "ok" counts as false.
    if (!root.value(QStringLiteral("ok")).toBool(false))
        return false;
    out = root.value(QStringLiteral("data")).toObject();
    return true;
}
} // namespace

oss::ossStsToken oss::dataToOssStsToken(const NetworkData& data)
{
    // The token stays invalid unless the answer passes tokenData.
    ossStsToken token;
    QJsonObject o;
    if (tokenData(data, o)) {
        token.valid = true;
        token.accesskeyid = o.value(QStringLiteral("accesskeyid")).toString();
        token.accesskeysecret = o.value(QStringLiteral("accesskeysecret")).toString();
        token.securitytoken = o.value(QStringLiteral("securitytoken")).toString();
        token.endpoint = o.value(QStringLiteral("endpoint")).toString();
        token.host = hostOverride(o.value(QStringLiteral("host")).toString());
        // Seconds since the epoch, compared in tokenReply; a missing value gives 0, which is never
        // served from the cache.
        token.expire = o.value(QStringLiteral("expire")).toInt(0);
    }
    // Stored even when invalid, replacing any earlier token; an invalid cache entry makes the next
    // call fetch again.
    stsToken = token;
    return token;
}

oss::ossPolicyToken oss::dataToOssPolicyToken(const NetworkData& data)
{
    // Only logs the error; tokenData then rejects the answer.
    if (!data.errorString.isEmpty())
        logWarning(lcSync) << "policy token:" << data.errorString;
    ossPolicyToken token;
    QJsonObject o;
    if (tokenData(data, o)) {
        token.valid = true;
        token.dir = o.value(QStringLiteral("dir")).toString();
        token.host = hostOverride(o.value(QStringLiteral("host")).toString());
        token.expire = o.value(QStringLiteral("expire")).toInt(0);
        token.policy = o.value(QStringLiteral("policy")).toString().toUtf8();
        token.signature = o.value(QStringLiteral("signature")).toString().toUtf8();
        token.accessid = o.value(QStringLiteral("accessid")).toString().toUtf8();
    }
    // Stored whatever the outcome, like the STS token.
    policyToken = token;
    return token;
}

QString oss::getSignature(QString verb, QString key, QString date, oss::ossStsToken token)
{
    // Builds "/<bucket>/<key>" without doubling the slash: key "a/b" gives "/<bucket>/a/b", and
    // key "/" gives "/<bucket>/".
    QString resource = QLatin1Char('/') + QLatin1String(bucketName);
    if (!key.startsWith(QLatin1Char('/')))
        resource += QLatin1Char('/');
    resource += key;
    // The verb, empty Content-MD5 and Content-Type lines, the date, the security-token header and
    // the resource. The empty lines must match the request, which is why no Content-Type is sent.
    const QString toSign = verb + QStringLiteral("\n\n\n") + date + QStringLiteral("\nx-oss-security-token:")
        + token.securitytoken + QLatin1Char('\n') + resource;
    // Keyed with the secret; the key id goes in the header value beside the result.
    const QString signature = function::hmacSha1(token.accesskeysecret.toUtf8(), toSign.toUtf8());
    return QStringLiteral("OSS ") + token.accesskeyid + QLatin1Char(':') + signature;
}

// ---- header-signed operations -----------------------------------------------

bool oss::credentialRevoked(const NetworkData& answer)
{
    // Only a 403 store answer carrying one of these three error codes counts.
    if (answer.kind != NetworkData::Kind::Answer || answer.statusCode != 403)
        return false;
    const QString code = OssXml::errorCode(answer.data);
    return code == QLatin1String("InvalidAccessKeyId") || code == QLatin1String("SecurityTokenExpired")
        || code == QLatin1String("InvalidSecurityToken");
}

void oss::withStsToken(DataReply* reply, const Send& send, bool retried)
{
    const QPointer<oss> self(this);
    // Connected with reply as context, so the callback is dropped if reply is gone; self guards
    // against this object being deleted meanwhile.
    connect(getStsToken(), &StsTokenReply::finished, reply, [self, reply, send, retried](oss::ossStsToken t) {
        if (!t.valid) {
            logWarning(lcSync) << "can not get token";
            finishData(reply, tokenFailure());
            return;
        }
        send(t, [self, reply, send, retried, t](const NetworkData& d) {
            // Only one retry: a second refusal finishes the reply with that answer.
            if (!retried && self && credentialRevoked(d)) {
                logWarning(lcSync) << "the store no longer takes the credentials:" << OssXml::errorCode(d.data);
                // Clears the cache only if it still holds the refused key id, so a newer token
                // fetched in the meantime stays.
                if (self->stsToken.accesskeyid == t.accesskeyid)
                    self->stsToken = ossStsToken();
                // With the cache invalid, getStsToken starts a new fetch or joins one already
                // running.
                self->withStsToken(reply, send, true);
                return;
            }
            finishData(reply, d);
        });
    });
}

DataReply* oss::signedRequest(Verb verb, const QString& key, const QByteArray& body, const QString& query,
                              const QString& listedETag, const Precondition& precondition)
{
    // Registered so abortAll can end it.
    auto* reply = opened(new DataReply());
    // No request goes out for an object without a key: it would name the
    // bucket itself (a sign-out during a sync left such keys behind).
    if (query.isNull() && !isObjectKey(key)) {
        logWarning(lcSync) << "refused: no object key";
        emitLater(reply, keyFailure());
        return reply;
    }
    const QPointer<oss> self(this);
    withStsToken(reply, [self, reply, verb, key, body, query, listedETag, precondition](const ossStsToken& t, const Done& done) {
        // Aborted while the token was on its way: nothing is sent.
        if (reply->aborted())
            return done(stopped());
        // A listing goes to the bucket itself and signs the resource "/".
        const bool listing = !query.isNull();
        const QString verbText = verb == Verb::Get ? QStringLiteral("GET")
            : verb == Verb::Put                    ? QStringLiteral("PUT")
                                                   : QStringLiteral("DELETE");
        QNetworkRequest request = objectRequest(verbText, listing ? QString() : key, t);
        if (listing) {
            QUrl url(t.host, QUrl::TolerantMode);
            // StrictMode because getList has already percent-encoded the query.
            url.setQuery(query, QUrl::StrictMode);
            request.setUrl(url);
        }
        // Match sends the ETag, wrapped in quotes if it has none. Absent sends If-None-Match: *
        // and ignores eTag.
        if (precondition.kind != Precondition::Kind::None) {
            QByteArray eTag = precondition.eTag.toUtf8();
            if (!eTag.startsWith('"'))
                eTag = '"' + eTag + '"';
            const bool match = precondition.kind == Precondition::Kind::Match;
            request.setRawHeader(match ? "If-Match" : "If-None-Match", match ? eTag : QByteArray("*"));
        }
        // Only a PUT gets the size-based transfer timeout and a TransferWatch.
        NetworkReply* sent = verb == Verb::Get ? network::get(request)
            : verb == Verb::Put                ? network::put(uploadRequest(request, body.size()), body)
                                               : network::deleteRequest(request);
        const QPointer<TransferWatch> watch = tie(reply, sent, verb == Verb::Put ? body.size() : -1);
        connect(sent, &NetworkReply::finished, reply, [self, reply, sent, watch, verb, listing, body, listedETag, done](NetworkData data) {
            // Applied first, so an abort or a watch verdict is what gets logged and checked.
            data = outcome(reply, watch, data);
            if (verb == Verb::Put && data.statusCode != 200) {
                logWarning(lcSync) << data.errorString;
                logDebug(lcSync) << data.statusCode;
                logDebug(lcSync) << data.data;
            }
            sent->deleteLater();
            // Listing pages are checked in getMoreList instead; deletes get no check.
            if (verb == Verb::Get && !listing)
                data = checkedDownload(data, listedETag);
            else if (verb == Verb::Put)
                data = checkedUpload(data, body);
            // A refusal says why in words; one for the device's clock is
            // also announced, for the pages that read the store.
            const QString refused = StoreRefusal::text(data);
            if (!refused.isEmpty())
                data.errorString = refused;
            // Only real store answers update the clock state; an empty clockText clears a problem
            // reported earlier.
            if (self && data.kind == NetworkData::Kind::Answer)
                self->setClockProblem(StoreRefusal::clockText(data));
            done(data);
        });
    });
    return reply;
}

// A signed request for the object (the bucket itself, resource "/", when
// the key is null).
QNetworkRequest oss::objectRequest(const QString& verb, const QString& key, const ossStsToken& token)
{
    // The key is URL-encoded after the host; a null key addresses the bucket host itself.
    QNetworkRequest request(QUrl(key.isNull() ? token.host : token.host + QLatin1Char('/') + function::urlEncode(key),
                                 QUrl::TolerantMode));
    // The date sent and signed is the device time plus 180 seconds.
    const QString date = function::timeToGMT(QDateTime::currentSecsSinceEpoch() + 180);
    request.setRawHeader("Date", date.toUtf8());
    request.setRawHeader("x-oss-security-token", token.securitytoken.toUtf8());
    request.setRawHeader("Authorization",
                         getSignature(verb, key.isNull() ? QStringLiteral("/") : key, date, token).toUtf8());
    return request;
}

DataReply* oss::getBoundedObject(const QString& key, qint64 maxBytes, const QString& listedETag,
                                 const DownloadThread::Pace& pace)
{
    // Not passed through opened(), so abortAll does not reach it.
    auto* reply = new DataReply();
    // Always checked, since this path has no listing query.
    if (!isObjectKey(key)) {
        logWarning(lcSync) << "refused: no object key";
        emitLater(reply, keyFailure());
        return reply;
    }
    withStsToken(reply, [reply, key, maxBytes, listedETag, pace](const ossStsToken& t, const Done& done) {
        // Receiving and checking happen on the download thread, which calls done with the result.
        DownloadThread::instance()->get(objectRequest(QStringLiteral("GET"), key, t), maxBytes, listedETag, reply, done,
                                        pace);
    });
    return reply;
}

DataReply* oss::getList(const QString& prefix, QString delimiter, QString marker)
{
    // Built by hand so every value is percent-encoded the same way, "/"
    // included, and the empty items stay present.
    QString query = QStringLiteral("prefix=") + function::urlEncode(prefix) + QStringLiteral("&delimiter=")
        + function::urlEncode(delimiter);
    // The first page has no marker.
    if (!marker.isEmpty())
        query += QStringLiteral("&marker=") + function::urlEncode(marker);
    // At most 500 keys per page; getFullList asks for the rest.
    query += QStringLiteral("&max-keys=500");
    // The null key with a non-null query selects the listing path of signedRequest.
    return signedRequest(Verb::Get, QString(), QByteArray(), query, QString());
}

DataReply* oss::getObject(const QString& key, const QString& listedETag)
{
    return signedRequest(Verb::Get, key, QByteArray(), QString(), listedETag);
}

DataReply* oss::putObject(const QString& key, const QByteArray& data, QByteArray contentType,
                          const Precondition& precondition)
{
    // Ignored: the signature covers an empty Content-Type line.
    Q_UNUSED(contentType);
    return signedRequest(Verb::Put, key, data, QString(), QString(), precondition);
}

DataReply* oss::deleteObject(QString key, const Precondition& precondition)
{
    logDebug(lcSync) << "delete:" << key;
    return signedRequest(Verb::Delete, key, QByteArray(), QString(), QString(), precondition);
}

// ---- listing ------------------------------------------------------------------

bool oss::parseListPage(const QByteArray& xml, OssList& list)
{
    return OssXml::readListPage(xml, list);
}

OssListReply* oss::getFullList(const QString& prefix, QString delimiter)
{
    // The caller gets outer; inner lives across all the pages, and each page is read into inner's
    // list.
    auto* outer = new OssListReply();
    auto* inner = new OssListReply();
    connect(inner, &OssListReply::finished, this, [this, outer, inner, prefix, delimiter](oss::OssList list) {
        // A truncated page asks for the next one from its nextMarker on the same inner reply.
        if (list.isTruncated) {
            getMoreList(inner, prefix, delimiter, list.nextMarker);
            return;
        }
        // Failures arrive with isTruncated false, so they end the listing here as well.
        emit outer->finished(list);
        outer->deleteLater();
        inner->deleteLater();
    });
    getMoreList(inner, prefix, delimiter, QString());
    return outer;
}

void oss::getMoreList(OssListReply* reply, QString prefix, QString delimiter, QString marker)
{
    DataReply* page = getList(prefix, delimiter, marker);
    // Emitted with reply as context, so a page answer is dropped once reply is gone.
    connect(page, &DataReply::finished, reply, [reply, marker](NetworkData d) {
        OssList& list = reply->list;
        if (d.statusCode == 200) {
            list.kind = d.kind;
            list.statusCode = 200;
            list.errorString = d.errorString;
            list.isTruncated = false;
            // A page that is no listing (a proxy's page, a broken or hostile
            // answer), or a truncated page that names no new marker, fails
            // the whole listing: the caller must not take it for the bucket.
            QString failure;
            if (!parseListPage(d.data, list))
                failure = notListingText();
            else if (list.isTruncated && (list.nextMarker.isEmpty() || list.nextMarker == marker))
                failure = tr("云端文件列表不完整");
            if (!failure.isEmpty()) {
                logWarning(lcSync) << "listing page refused:" << failure << d.data.size() << "bytes";
                list.kind = NetworkData::Kind::Unverified;
                list.statusCode = 0;
                list.errorString = failure;
                list.isTruncated = false;
                list.contents.clear();
            }
        } else {
            logDebug(lcSync) << "code:" << d.statusCode;
            logWarning(lcSync) << "error:" << d.errorString;
            logDebug(lcSync) << "list:" << QString::fromUtf8(d.data);
            list.kind = d.kind;
            list.statusCode = d.statusCode;
            list.errorString = d.errorString;
            // Passes on how long a busy store asked the caller to wait.
            list.retryAfter = d.retryAfter;
            list.isTruncated = false;
            list.contents.clear();
        }
        emit reply->finished(list);
    });
}

// ---- policy upload ------------------------------------------------------------

DataReply* oss::postObject(const QString& key, const QByteArray& data, QString contentType)
{
    // Registered with abortAll, unlike getBoundedObject.
    auto* reply = opened(new DataReply());
    if (!isObjectKey(key)) {
        logWarning(lcSync) << "refused: no object key";
        emitLater(reply, keyFailure());
        return reply;
    }
    postWithPolicy(reply, key, data, contentType, false);
    return reply;
}

void oss::postWithPolicy(DataReply* reply, const QString& key, const QByteArray& data, const QString& contentType, bool retried)
{
    const QPointer<oss> self(this);
    // Joins any policy fetch already under way.
    OssPolicyTokenReply* token = getPolicyToken();
    connect(token, &OssPolicyTokenReply::finished, reply, [self, reply, key, data, contentType, retried](oss::ossPolicyToken t) {
        // Aborted while waiting for the policy: nothing is sent.
        if (reply->aborted())
            return finishData(reply, stopped());
        if (!t.valid) {
            logWarning(lcSync) << "can not get token:" << false;
            finishData(reply, tokenFailure());
            return;
        }
        // The key must begin with the policy's dir: with dir "u1/", "u1/a.txt" passes and
        // "u2/a.txt" ends as OutsidePolicy; an empty dir passes every key.
        if (key.left(t.dir.size()) != t.dir) {
            logWarning(lcSync) << "Error:" << "This path is not authorized by the server";
            NetworkData d;
            d.kind = NetworkData::Kind::OutsidePolicy;
            d.statusCode = 0;
            d.errorString = oss::tr("This path is not authorized by the server");
            finishData(reply, d);
            return;
        }
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        // A fresh UUID for each upload serves as the multipart boundary and is repeated in the
        // Content-Type header.
        const QByteArray boundary = QUuid::createUuid().toByteArray();
        form->setBoundary(boundary);
        const auto field = [form](const QByteArray& disposition, const QByteArray& body) {
            QHttpPart part;
            part.setRawHeader("Content-Disposition", disposition);
            part.setBody(body);
            form->append(part);
        };
        field("form-data; name=\"OSSAccessKeyId\"", t.accessid);
        field("form-data; name=\"policy\"", t.policy);
        field("form-data; name=\"Signature\"", t.signature);
        // Asks the store to answer 200 on success, the only status checkedUpload verifies.
        field("form-data; name=\"success_action_status\"", "200");
        field("form-data; name=\"key\"", key.toUtf8());
        // The file part is appended after every other field.
        QHttpPart file;
        file.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=\"" + key.toUtf8() + "\"");
        file.setRawHeader("Content-Type", contentType.toUtf8());
        file.setBody(data);
        form->append(file);
        QNetworkRequest request(QUrl(t.host, QUrl::TolerantMode));
        // Set by hand with the same boundary the form uses.
        request.setRawHeader("Content-Type", "multipart/form-data;boundary=" + boundary);
        NetworkReply* sent = network::post(uploadRequest(request, data.size()), form);
        // The form lives until the exchange is over.
        form->setParent(sent);
        // The body size is watched the same way as a signed PUT.
        const QPointer<TransferWatch> watch = tie(reply, sent, data.size());
        connect(sent, &NetworkReply::finished, reply, [self, reply, sent, watch, key, data, contentType, retried, t](NetworkData d) {
            sent->deleteLater();
            d = outcome(reply, watch, d);
            // A policy revoked by a password change, or expired by the
            // store's clock while this one's is slow: once more with a new one.
            const QString code = d.kind == NetworkData::Kind::Answer && d.statusCode == 403 ? OssXml::errorCode(d.data) : QString();
            // An expired policy shows as a 403 AccessDenied whose Message contains "expired".
            const bool expired = code == QLatin1String("AccessDenied")
                && OssXml::errorField(d.data, QStringLiteral("Message")).contains(QLatin1String("expired"));
            if (!retried && self && (code == QLatin1String("InvalidAccessKeyId") || expired)) {
                logWarning(lcSync) << "the store no longer takes the upload policy";
                // Clears the cache only if it still holds the refused access id, then retries once
                // with a new policy.
                if (self->policyToken.accessid == t.accessid)
                    self->policyToken = ossPolicyToken();
                self->postWithPolicy(reply, key, data, contentType, true);
                return;
            }
            // A final answer, including one after the retry, is only counted when the ETag
            // confirms the bytes sent.
            finishData(reply, checkedUpload(d, data));
        });
    });
}

DataReply* oss::postObject(const QString& key, const QString& text)
{
    // The text goes as UTF-8 with type text/plain.
    return postObject(key, text.toUtf8(), QStringLiteral("text/plain"));
}
