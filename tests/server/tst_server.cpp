// penlark-server's own tests: the object storage's signature rules from the
// headers received, listings, ETags, what each account reaches, key and
// size limits, form uploads, fault injection at the socket, and what
// survives a restart. Run against the real program on 127.0.0.1.
#include "testenvironment.h"

#include "penlarkserver.h"
#include "nginxproxy.h"
#include "postgrescluster.h"
#include "smalldisk.h"
#include "testfiles.h"
#include "trickleproxy.h"

#include "data/global.h"
#include "files/cloudDisk/clouddisk.h"
#include "TovaUi/function/function.h"
#include "function/oss.h"
#include "users/userdatas.h"
#include "users/userinfo.h"
#include "users/users.h"

#include "accountrules.h"
#include "analytics.h"
#include "faultrule.h"
#include "objectfile.h"
#include "objectstore.h"
#include "rawform.h"
#include "requestsignature.h"
#include "signinthrottle.h"
#include "storageaccess.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QtConcurrent>
#include <QDateTime>
#include <QDirIterator>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslSocket>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QXmlStreamReader>

#include <arpa/inet.h>
#include <atomic>
#include <fcntl.h>
#include <limits>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <memory>

namespace {
// Storage credential from the ststoken route: id names the key in the Authorization header, secret
// is the HMAC key, token travels as x-oss-security-token, and expire is whatever number the answer
// carries. sts() leaves fields empty or zero when the answer lacks them, which signatureRules
// checks through id.
struct Credential
{
    QString id;
    QString secret;
    QString token;
    qint64 expire = 0;
};

// One listing page as the XML says it.
struct Page
{
    QStringList keys;
    // One ETag per Contents element, in document order; listingPagesOf500 pairs it with keys by
    // index, so each Contents is expected to carry both a Key and an ETag.
    QStringList etags;
    QStringList prefixes;
    bool truncated = false;
    // Stays empty when the XML has no NextMarker element; listingPagesOf500 requires it to be
    // empty on the last page.
    QString nextMarker;
};

// Walks the listing XML with a streaming reader and sorts each leaf element into the page by the
// last container seen. A Key counts only inside Contents and a Prefix only inside CommonPrefixes,
// so a Prefix directly under ListBucketResult, which echoes the request, is dropped.
Page parsePage(const QByteArray& xml)
{
    Page page;
    QXmlStreamReader reader(xml);
    QString inside;
    // readNextStartElement() returns false when it meets an end element rather than a child; the
    // second half keeps the loop going past those until the whole document has been read.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        // Positioned on an end element or some other token: step over it one token at a time, so
        // the next readNextStartElement() starts from the following sibling.
        if (!reader.isStartElement()) {
            reader.readNext();
            continue;
        }
        const QString name = reader.name().toString();
        // Containers hold no text of their own: only remember which one is open, and descend into
        // its children on the next pass.
        if (name == QLatin1String("ListBucketResult") || name == QLatin1String("Contents")
            || name == QLatin1String("CommonPrefixes")) {
            inside = name;
            continue;
        }
        // Consumes the element through its end tag; IncludeChildElements keeps the reader from
        // stopping with an error if a leaf unexpectedly has children.
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        // inside is never reset on leaving a container, so IsTruncated and NextMarker are matched
        // by name alone wherever they appear.
        if (inside == QLatin1String("Contents") && name == QLatin1String("Key"))
            page.keys << text;
        else if (inside == QLatin1String("Contents") && name == QLatin1String("ETag"))
            page.etags << text;
        else if (inside == QLatin1String("CommonPrefixes") && name == QLatin1String("Prefix"))
            page.prefixes << text;
        else if (name == QLatin1String("IsTruncated"))
            page.truncated = text == QLatin1String("true");
        else if (name == QLatin1String("NextMarker"))
            page.nextMarker = text;
    }
    return page;
}

// Returns the text of the first Code element of an error document, or an empty string when the
// body holds none, which is what the 404 rows and success answers compare against.
QString errorCode(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Code"))
            return reader.readElementText();
    }
    return QString();
}

// The ETag form the server is held to: the MD5 of the body as upper-case hex inside double quotes.
QByteArray quotedMd5(const QByteArray& bytes)
{
    return '"' + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper() + '"';
}

// The plain listing rule, written out without any skipping: the oracle of
// the store's listing.
Page oracleList(const QMap<QByteArray, QByteArray>& objects, const QByteArray& prefix, const QByteArray& marker,
                const QByteArray& delimiter, int maxKeys)
{
    Page page;
    QByteArray last;
    int count = 0;
    // A straight walk over the sorted map. The model is a QMap of QByteArray, so keys come in byte
    // order, the order the store's listing must follow too.
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const QByteArray& key = it.key();
        // The marker is exclusive: a key equal to it is skipped, so passing a page's last key as
        // the next marker never repeats that key.
        if (!key.startsWith(prefix) || key <= marker)
            continue;
        QByteArray entry = key;
        bool common = false;
        // An empty delimiter means no rolling up: every key under the prefix is listed on its own.
        if (!delimiter.isEmpty()) {
            // The delimiter is searched only after the prefix, so a delimiter inside the prefix
            // never rolls keys up. Example: with prefix ranking/rooms/, the key
            // ranking/rooms/C/x/y.xml folds at the first later slash into ranking/rooms/C/.
            const int at = key.indexOf(delimiter, prefix.size());
            if (at >= 0) {
                entry = key.left(at + delimiter.size());
                common = true;
                // A common prefix is emitted once: later keys under it follow each other in the
                // sorted map and are skipped here. A prefix not above the marker is skipped too,
                // so a marker naming a prefix skips its whole group.
                if (entry <= marker || (!page.prefixes.isEmpty() && page.prefixes.last() == QString::fromUtf8(entry)))
                    continue;
            }
        }
        // The check comes before counting, so truncation is reported only when one more entry
        // exists than fits; a page of exactly maxKeys with nothing after it is not truncated.
        // Trace with keys ka/b, ka/c and kb, prefix k, delimiter /, maxKeys 1: ka/ is listed, ka/c
        // folds into it, and kb finds the page full, giving truncated with NextMarker ka/.
        if (count == maxKeys) {
            page.truncated = true;
            page.nextMarker = QString::fromUtf8(last);
            break;
        }
        ++count;
        // last may be a common prefix rather than a key, which is why a NextMarker can name a
        // prefix such as ranking/rooms/B/.
        last = entry;
        if (common)
            page.prefixes << QString::fromUtf8(entry);
        else
            page.keys << QString::fromUtf8(key);
    }
    return page;
}
} // namespace

// Tests against a running server process. Most share m_server, which is started once and reset
// before each test; others start a server of their own with special arguments. Helpers build
// requests signed the client's way or by hand, form uploads and listings, and read listings and
// error documents back.
class TestServer : public QObject
{
    Q_OBJECT

    PostgresCluster m_postgres;
    // The shared server, started in initTestCase with the accounts ann and bob; tests that need
    // other limits, clocks or disks start a PenlarkServer of their own instead.
    PenlarkServer m_server;

    // Value of a Basic Authorization header: user and password joined by a colon as UTF-8, then
    // base64, with no escaping of either part.
    static QByteArray basic(const QString& user, const QString& password)
    {
        return "Basic " + (user.toUtf8() + ':' + password.toUtf8()).toBase64();
    }

    // Asks the ststoken route for a storage credential with Basic auth, against m_server unless
    // another server is given. The status is not checked: a refused request simply yields an empty
    // Credential.
    Credential sts(const QString& user, const QString& password, PenlarkServer* server = nullptr) const
    {
        const ServerAnswer a = (server ? server : &m_server)
                                   ->call("GET", QStringLiteral("/api/v2/ranking/ststoken"), QByteArray(),
                                          { { "Authorization", basic(user, password) } });
        const QJsonObject data = a.json().value(QStringLiteral("data")).toObject();
        Credential c;
        c.id = data.value(QStringLiteral("accesskeyid")).toString();
        c.secret = data.value(QStringLiteral("accesskeysecret")).toString();
        c.token = data.value(QStringLiteral("securitytoken")).toString();
        // Read as a double and truncated, since JSON numbers come back as doubles.
        c.expire = qint64(data.value(QStringLiteral("expire")).toDouble());
        return c;
    }

    // A request signed the way the program's storage client signs it:
    // Date 180 s ahead, the security token and the Authorization header.
    static QList<QPair<QByteArray, QByteArray>> clientHeaders(const QByteArray& verb, const QString& key,
                                                             const Credential& c, qint64 dateOffset = 180)
    {
        // The program's own signer is fed a token built from the credential, so these requests are
        // signed exactly as the client signs them.
        oss::ossStsToken token;
        token.accesskeyid = c.id;
        token.accesskeysecret = c.secret;
        token.securitytoken = c.token;
        // Date is the current time plus dateOffset seconds. The default of 180 is accepted in
        // every passing row, while signatureRules moves the Date 20 minutes either way to get
        // RequestTimeTooSkewed.
        const QString date = function::timeToGMT(QDateTime::currentSecsSinceEpoch() + dateOffset);
        // Authorization is always the last header, which signatureRules relies on when it reads
        // and replaces headers.last(). An empty key signs the bucket resource "/", as listPage
        // needs.
        return { { "Date", date.toUtf8() },
                 { "x-oss-security-token", c.token.toUtf8() },
                 { "Authorization", oss::getSignature(QString::fromLatin1(verb), key.isEmpty() ? QStringLiteral("/") : key, date, token).toUtf8() } };
    }

    // Headers signed by hand from the published rule, with a Content-MD5 and
    // a Content-Type line the program's client leaves empty.
    static QList<QPair<QByteArray, QByteArray>> handSigned(const QByteArray& verb, const QString& key, const Credential& c,
                                                          const QByteArray& md5, const QByteArray& type)
    {
        // Unlike clientHeaders, the Date here is the current second with no offset.
        const QByteArray date = function::timeToGMT(QDateTime::currentSecsSinceEpoch()).toUtf8();
        // The string to sign: the verb, Content-MD5, Content-Type and Date lines, then the one
        // canonical x-oss header, then the resource /lumoranking/ plus the key. An empty md5 or
        // type leaves its line empty, as when neither header is sent.
        const QByteArray text = verb + '\n' + md5 + '\n' + type + '\n' + date + "\nx-oss-security-token:" + c.token.toUtf8()
            + "\n/lumoranking/" + key.toUtf8();
        QList<QPair<QByteArray, QByteArray>> headers { { "Date", date }, { "x-oss-security-token", c.token.toUtf8() } };
        // Each of the two headers is sent only when it is non-empty, so what is sent always agrees
        // with what was signed.
        if (!md5.isEmpty())
            headers << qMakePair(QByteArray("Content-MD5"), md5);
        if (!type.isEmpty())
            headers << qMakePair(QByteArray("Content-Type"), type);
        // "OSS id:" followed by the base64 HMAC-SHA1 of the text, keyed with the secret; as in
        // clientHeaders, it comes last.
        headers << qMakePair(QByteArray("Authorization"),
                             "OSS " + c.id.toUtf8() + ':'
                                 + QMessageAuthenticationCode::hash(text, c.secret.toUtf8(), QCryptographicHash::Sha1).toBase64());
        return headers;
    }

    // A client-signed request to the object path. The signature covers the key as written, while
    // the request line carries it URL-encoded.
    ServerAnswer signedCall(const QByteArray& verb, const QString& key, const Credential& c,
                            const QByteArray& body = QByteArray(), PenlarkServer* server = nullptr) const
    {
        return (server ? server : &m_server)->call(verb, objectPath(key), body, clientHeaders(verb, key, c));
    }

    // A whole signed PUT as its bytes go over the connection.
    static QByteArray signedPutRequest(const QString& key, const QByteArray& content, const Credential& c)
    {
        // A complete HTTP/1.1 request with a Content-Length and the client's signed headers,
        // followed by the content itself. Callers chop the content off to send a head alone, or
        // edit the Host line to add Expect.
        QByteArray put = "PUT " + objectPath(key).toUtf8() + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n";
        for (const auto& h : clientHeaders("PUT", key, c))
            put += h.first + ": " + h.second + "\r\n";
        return put + "\r\n" + content;
    }

    // The object's path under the bucket, with the key URL-encoded by the program's own helper, so
    // paths here are spelled the way the client spells them.
    static QString objectPath(const QString& key)
    {
        return QStringLiteral("/lumoranking/") + function::urlEncode(key);
    }

    // The form upload the program's storage client sends.
    static constexpr const char* formBoundary = "{1b4e28ba-2fa1-11d2-883f-0016d3cca427}";
    // Builds the multipart body: each field is a part opened by its own boundary line, the file
    // part comes last with a Content-Type, and the closing boundary ends the body.
    static QByteArray formBody(const QByteArray& id, const QByteArray& policy, const QByteArray& signature, const QString& key,
                               const QByteArray& content)
    {
        QByteArray body;
        // Appends one part: the boundary line, the disposition, an optional Content-Type, a blank
        // line, the value and a CRLF.
        const auto part = [&](const QByteArray& disposition, const QByteArray& value, const QByteArray& type = QByteArray()) {
            body += "--" + QByteArray(formBoundary) + "\r\nContent-Disposition: form-data; " + disposition + "\r\n";
            if (!type.isEmpty())
                body += "Content-Type: " + type + "\r\n";
            body += "\r\n" + value + "\r\n";
        };
        part("name=\"OSSAccessKeyId\"", id);
        part("name=\"policy\"", policy);
        part("name=\"Signature\"", signature);
        part("name=\"success_action_status\"", "200");
        part("name=\"key\"", key.toUtf8());
        part("name=\"file\"; filename=\"" + key.toUtf8() + "\"", content, "text/plain");
        // The closing delimiter, the boundary with "--" after it, ends the body.
        return body + "--" + formBoundary + "--\r\n";
    }

    // The program's form upload of one object, with the account's policy.
    ServerAnswer formUpload(const QString& user, const QString& password, const QString& key, const QByteArray& content) const
    {
        // Fetches the form-upload token (accessid, policy, signature) with Basic auth on every
        // call; a missing field gives an empty value, and so a refused upload rather than an error
        // in the test.
        const QJsonObject t = m_server.call("GET", QStringLiteral("/api/v2/ranking/osstoken"), QByteArray(), { { "Authorization", basic(user, password) } })
                                  .json()
                                  .value(QStringLiteral("data"))
                                  .toObject();
        const auto field = [&t](const char* name) { return t.value(QLatin1String(name)).toString().toLatin1(); };
        return m_server.call("POST", QStringLiteral("/lumoranking"), formBody(field("accessid"), field("policy"), field("signature"), key, content),
                             { { "Content-Type", "multipart/form-data;boundary=" + QByteArray(formBoundary) } });
    }

    // One listing request signed for the bucket resource. The delimiter parameter is always
    // present, empty when none is wanted.
    ServerAnswer listPage(const Credential& c, const QString& prefix, const QString& marker, int maxKeys,
                          const QString& delimiter = QString()) const
    {
        QString query = QStringLiteral("?prefix=") + function::urlEncode(prefix) + QStringLiteral("&delimiter=")
            + function::urlEncode(delimiter) + QStringLiteral("&max-keys=") + QString::number(maxKeys);
        // The marker is added only when it is given, so a first page sends none.
        if (!marker.isEmpty())
            query += QStringLiteral("&marker=") + function::urlEncode(marker);
        // Signed with an empty key, which clientHeaders turns into the bucket resource "/".
        return m_server.call("GET", QStringLiteral("/lumoranking") + query, QByteArray(), clientHeaders("GET", QString(), c));
    }

private slots:
    // Runs once before all tests. With PENLARK_TEST_POSTGRES set, the same tests run on a
    // PostgreSQL cluster handed to the server through --database.
    void initTestCase()
    {
        // The same suite runs against a PostgreSQL server when asked to.
        if (qEnvironmentVariableIsSet("PENLARK_TEST_POSTGRES")) {
            QVERIFY(m_postgres.start());
            m_server.setExtraArguments({ QStringLiteral("--database"), m_postgres.conninfo() });
        }
        QVERIFY(m_server.start());
        // The log line confirms that the server really opened PostgreSQL and did not fall back to
        // its default database.
        if (qEnvironmentVariableIsSet("PENLARK_TEST_POSTGRES"))
            QVERIFY(m_server.log().contains(QStringLiteral("PostgreSQL")));
        // Both accounts are made once; the per-test reset has to keep them, since every test that
        // signs in as ann or bob relies on them.
        QVERIFY(m_server.createAccount(QStringLiteral("ann"), QStringLiteral("secret"), QStringLiteral("ann@example.org")) > 0);
        QVERIFY(m_server.createAccount(QStringLiteral("bob"), QStringLiteral("hunter22"), QStringLiteral("bob@example.org")) > 0);
    }

    // QTest calls init before every test function and every data row, so each of them starts from
    // a reset shared server.
    void init() { QVERIFY(m_server.reset(true)); }

    // ---- signatures ----------------------------------------------------------

    // The published example of the storage's header signature: headers in
    // any case and order, a Content-MD5, a Content-Type and two x-oss-
    // headers.
    void publishedSignatureVector()
    {
        // The header names come in mixed case and the x-oss ones out of order. The expected text
        // shows them lower-cased and sorted by name, Host left out, and Content-Md5 matched
        // whatever its case.
        const RequestSignature::Headers headers {
            { "Content-Md5", "ODBGOERFMDMzQTczRUY3NUE3NzA5QzdFNUYzMDQxNEM=" },
            { "Content-Type", "text/html" },
            { "Date", "Thu, 17 Nov 2005 18:49:58 GMT" },
            { "Host", "oss-example.oss-cn-hangzhou.aliyuncs.com" },
            { "X-OSS-Meta-Author", "foo@bar.com" },
            { "X-OSS-Magic", "abracadabra" },
        };
        const QByteArray text = RequestSignature::stringToSign("PUT", headers, "/oss-example/nelson");
        QCOMPARE(text, QByteArray("PUT\nODBGOERFMDMzQTczRUY3NUE3NzA5QzdFNUYzMDQxNEM=\ntext/html\nThu, 17 Nov 2005 18:49:58 GMT\n"
                                  "x-oss-magic:abracadabra\nx-oss-meta-author:foo@bar.com\n/oss-example/nelson"));
        // The signature is the base64 HMAC-SHA1 of that text under the given secret, the same
        // computation handSigned does.
        QCOMPARE(RequestSignature::sign("OtxrzxIsfpFjA7SwPzILwy8Bw21TLhquhboDYROV", text), QByteArray("26NBxoKdsyly4EDv6inkoDft/yA="));
    }

    // Each row names one change to a client-signed GET of a missing key, and the status and error
    // code the server must answer.
    void signatureRules_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        // Left unchanged, the request passes the signature check and meets a missing object: 404,
        // and no failure counted.
        QTest::newRow("as the client signs") << "" << 404 << "NoSuchKey";
        QTest::newRow("tampered signature") << "signature" << 403 << "SignatureDoesNotMatch";
        QTest::newRow("other verb signed") << "verb" << 403 << "SignatureDoesNotMatch";
        QTest::newRow("other key signed") << "key" << 403 << "SignatureDoesNotMatch";
        QTest::newRow("wrong security token") << "token" << 403 << "InvalidSecurityToken";
        QTest::newRow("no security token") << "no token" << 403 << "InvalidSecurityToken";
        QTest::newRow("unknown key id") << "key id" << 403 << "InvalidAccessKeyId";
        QTest::newRow("expired token") << "expired" << 403 << "SecurityTokenExpired";
        QTest::newRow("stale Date") << "stale" << 403 << "RequestTimeTooSkewed";
        QTest::newRow("Date far ahead") << "ahead" << 403 << "RequestTimeTooSkewed";
        QTest::newRow("no Date") << "no date" << 403 << "AccessDenied";
        // A Content-Type the signature did not cover breaks it; the next row signs the same type
        // and passes.
        QTest::newRow("unsigned Content-Type sent") << "type unsigned" << 403 << "SignatureDoesNotMatch";
        QTest::newRow("Content-Type sent and signed") << "type signed" << 404 << "NoSuchKey";
        QTest::newRow("not signed at all") << "anonymous" << 403 << "AccessDenied";
        // An id taken from the form-upload token does not work as a key id for header signing.
        QTest::newRow("form-upload credential") << "policy id" << 403 << "InvalidAccessKeyId";
    }

    // Every rule is judged from the headers the server received.
    void signatureRules()
    {
        QFETCH(QString, change);
        // Only the expired row gets its token under a negative lifetime, so the token is already
        // past expiry when it is used.
        if (change == QLatin1String("expired"))
            QVERIFY(m_server.setOptions(QJsonObject { { QStringLiteral("token_lifetime"), -5 } }));
        Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        // The lifetime goes back to an hour right after sts and before any check, so a failing row
        // cannot leave later tests with expiring tokens.
        QVERIFY(m_server.setOptions(QJsonObject { { QStringLiteral("token_lifetime"), 3600 } }));
        QVERIFY(!c.id.isEmpty());
        // A key with CJK characters, a space and a nested folder, so the signature is checked over
        // a key whose path form is percent-encoded.
        const QString key = QStringLiteral("data/ann/新 书/第一章 a.txt");
        QList<QPair<QByteArray, QByteArray>> headers = clientHeaders("GET", key, c);
        // Replaces the value of every header with that name in place; the order is kept, so
        // Authorization stays last.
        const auto set = [&headers](const QByteArray& name, const QByteArray& value) {
            for (auto& h : headers)
                if (h.first == name)
                    h.second = value;
        };
        // Removes every header with that name, walking backwards so that removals do not shift
        // indexes still to be visited.
        const auto without = [&headers](const QByteArray& name) {
            for (int i = headers.size() - 1; i >= 0; --i)
                if (headers[i].first == name)
                    headers.removeAt(i);
        };
        if (change == QLatin1String("signature")) {
            QByteArray auth = headers.last().second;
            // If the value ends in the base64 of a 20-byte HMAC-SHA1, the last character is '='
            // padding and the one before it carries two unused bits, so swapping A and B there
            // could decode to the same digest. The third character from the end holds six real
            // bits, so the swap always changes the signature.
            auth[auth.size() - 3] = auth.at(auth.size() - 3) == 'A' ? 'B' : 'A';
            set("Authorization", auth);
        } else if (change == QLatin1String("verb")) {
            set("Authorization", clientHeaders("PUT", key, c).last().second);
        } else if (change == QLatin1String("key")) {
            set("Authorization", clientHeaders("GET", QStringLiteral("data/ann/other.txt"), c).last().second);
        } else if (change == QLatin1String("token")) {
            set("x-oss-security-token", c.token.toUtf8() + "x");
        } else if (change == QLatin1String("no token")) {
            without("x-oss-security-token");
        } else if (change == QLatin1String("key id")) {
            // An unknown id: the headers are signed again with the same secret under the new id,
            // so only the id is at fault.
            c.id = QStringLiteral("STS.nosuchkey");
            headers = clientHeaders("GET", key, c);
        } else if (change == QLatin1String("stale")) {
            // The Date is 20 minutes behind here and 20 ahead in the next row; with the default of
            // 180 s accepted everywhere else, the server allows at least 3 minutes of skew and
            // less than 20.
            headers = clientHeaders("GET", key, c, -20 * 60);
        } else if (change == QLatin1String("ahead")) {
            headers = clientHeaders("GET", key, c, 20 * 60);
        } else if (change == QLatin1String("no date")) {
            without("Date");
        } else if (change == QLatin1String("type unsigned")) {
            // Appended after signing, so the server sees a Content-Type that the signature's empty
            // type line does not match.
            headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/plain"));
        } else if (change == QLatin1String("type signed")) {
            // Signed by hand with text/plain on the type line; handSigned also sends the
            // Content-Type header itself.
            headers = handSigned("GET", key, c, QByteArray(), "text/plain");
        } else if (change == QLatin1String("anonymous")) {
            headers.clear();
        } else if (change == QLatin1String("policy id")) {
            // Takes the accessid of ann's form-upload token and signs a header request with it and
            // her storage secret.
            const ServerAnswer p = m_server.call("GET", QStringLiteral("/api/v2/ranking/osstoken"), QByteArray(),
                                                 { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } });
            c.id = p.json().value(QStringLiteral("data")).toObject().value(QStringLiteral("accessid")).toString();
            headers = clientHeaders("GET", key, c);
        }
        // signatureFailures counts refused signatures on the server's side; taking the difference
        // isolates this one request.
        const int before = m_server.signatureFailures();
        const ServerAnswer a = m_server.call("GET", objectPath(key), QByteArray(), headers);
        QTEST(a.status, "status");
        QTEST(errorCode(a.body), "code");
        // Error documents and the 404 alike are sent as application/xml.
        QCOMPARE(a.headers.value("content-type"), QByteArray("application/xml"));
        QFETCH(int, status);
        // Exactly one failure is counted for each refused row, and none for the two 404 rows.
        QCOMPARE(m_server.signatureFailures() - before, status == 403 ? 1 : 0);
    }

    // ---- objects and listings ------------------------------------------------

    void putAnswersTheListingsETag()
    {
        // The round trip of one object: the PUT's ETag must match a GET, a HEAD and the listing.
        // Then come an overwrite and a delete, and last a chunked upload large enough to be
        // spooled to a file.
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        const QString key = QStringLiteral("data/ann/Novel/第一章.txt");
        // UTF-8 with &, < and >, so both the listing's XML escaping and the byte count are
        // exercised.
        const QByteArray body = "第一章\n正文 & <more>";
        const ServerAnswer put = signedCall("PUT", key, c, body);
        QCOMPARE(put.status, 200);
        // The ETag of a PUT is the quoted upper-case MD5 of what was sent.
        QCOMPARE(put.headers.value("etag"), quotedMd5(body));
        const ServerAnswer got = signedCall("GET", key, c);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.body, body);
        QCOMPARE(got.headers.value("etag"), put.headers.value("etag"));
        QCOMPARE(got.headers.value("content-length"), QByteArray::number(body.size()));
        // Only the suffix is checked: Last-Modified must be an HTTP date in GMT.
        QVERIFY(got.headers.value("last-modified").endsWith(" GMT"));
        // One page of up to 500 keys under ann's folder holds exactly this key, with the PUT's
        // ETag.
        const Page page = parsePage(listPage(c, QStringLiteral("data/ann/"), QString(), 500).body);
        QCOMPARE(page.keys, QStringList { key });
        QCOMPARE(page.etags, QStringList { QString::fromLatin1(put.headers.value("etag")) });
        QCOMPARE(signedCall("HEAD", key, c).status, 200);

        // Overwritten: new ETag everywhere; deleted: 204 and 404, twice.
        const ServerAnswer again = signedCall("PUT", key, c, "new");
        // After the overwrite, the new ETag replaces the old one both in the PUT answer and in the
        // listing.
        QCOMPARE(again.headers.value("etag"), quotedMd5("new"));
        QCOMPARE(parsePage(listPage(c, QStringLiteral("data/ann/"), QString(), 500).body).etags,
                 QStringList { QString::fromLatin1(quotedMd5("new")) });
        // A delete answers 204, and so does the second delete of an object that is already gone;
        // GET then gives 404.
        QCOMPARE(signedCall("DELETE", key, c).status, 204);
        QCOMPARE(signedCall("DELETE", key, c).status, 204);
        QCOMPARE(signedCall("GET", key, c).status, 404);
        QVERIFY(parsePage(listPage(c, QStringLiteral("data/ann/"), QString(), 500).body).keys.isEmpty());

        // In chunks of many sizes, with extensions and a trailer, held in a
        // file past 64 KiB: stored as sent, and the file is gone after.
        QByteArray whole(300000, Qt::Uninitialized);
        // A raw request with Transfer-Encoding: chunked and no Content-Length, signed like a PUT.
        // Connection: close makes the server end the connection once it has answered, which
        // waitForDisconnected relies on.
        QByteArray request = "PUT " + objectPath(key).toUtf8() + " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n";
        for (const auto& h : clientHeaders("PUT", key, c))
            request += h.first + ": " + h.second + "\r\n";
        request += "\r\n";
        // Chunk sizes grow as 1, 4, 13, 40, 121 and so on (three times plus one), the last one cut
        // to what is left, so the chunks add up to exactly 300000 bytes. at is advanced before
        // size is recomputed, because the comma operator runs left to right.
        for (int at = 0, size = 1; at < whole.size(); at += size, size = qMin(size * 3 + 1, whole.size() - at)) {
            // Each chunk's bytes are filled as the chunk is built, with the position-derived
            // pattern that ranges() also uses.
            for (int i = at; i < at + size; ++i)
                whole[i] = char(i * 7 + i / 251);
            // The size is written in hex, with a chunk extension ";n=v" on odd sizes that the
            // server has to skip.
            request += QByteArray::number(size, 16) + (size % 2 ? ";n=v" : "") + "\r\n" + whole.mid(at, size) + "\r\n";
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server.port());
        // The last chunk carries an extension of its own and is followed by a trailer field X-Sum
        // and the blank line that ends the message.
        QVERIFY(socket.waitForConnected(5000) && socket.write(request + "0;end\r\nX-Sum: 1\r\n\r\n") && socket.waitForReadyRead(10000));
        // Its room is free once it is answered.
        QCOMPARE(m_server.spooledBytes(), 0);
        // The server closes the connection after its answer because of Connection: close.
        QVERIFY(socket.waitForDisconnected(10000));
        QVERIFY(socket.readAll().startsWith("HTTP/1.1 200"));
        // Stored byte for byte as the chunks carried it, without extensions or trailer.
        QCOMPARE(m_server.object(key), whole);
    }

    // A Content-MD5 that does not match the body is refused before anything is stored, and the
    // right digest lets the same body through.
    void contentMd5IsChecked()
    {
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        const QString key = QStringLiteral("data/ann/a.txt");
        const auto headers = [&](const QByteArray& md5) { return handSigned("PUT", key, c, md5, QByteArray()); };
        const QByteArray body = "abc";
        // Signed by hand with the MD5 line filled in, so the signature itself is valid and only
        // the digest, taken of "abd" instead of "abc", is wrong.
        const ServerAnswer wrong = m_server.call("PUT", objectPath(key), body, headers(QCryptographicHash::hash("abd", QCryptographicHash::Md5).toBase64()));
        QCOMPARE(wrong.status, 400);
        QCOMPARE(errorCode(wrong.body), QStringLiteral("InvalidDigest"));
        QVERIFY(!m_server.hasObject(key));
        QCOMPARE(m_server.call("PUT", objectPath(key), body, headers(QCryptographicHash::hash(body, QCryptographicHash::Md5).toBase64())).status, 200);
        QCOMPARE(m_server.object(key), body);
    }

    // 1200 objects under ann's folder are read back in pages of 500, following NextMarker, with
    // every ETag checked.
    void listingPagesOf500()
    {
        QMap<QString, QByteArray> objects;
        // Four-digit zero-padded names make byte order equal numeric order, so the first key is
        // 0000 and the last 1199.
        for (int i = 0; i < 1200; ++i)
            objects.insert(QStringLiteral("data/ann/%1.txt").arg(i, 4, 10, QLatin1Char('0')), QByteArray::number(i));
        // Neighbours outside the prefix, which must not show up: bob's folder, and data/ann2/,
        // which shares "data/ann" but not "data/ann/".
        objects.insert(QStringLiteral("data/bob/a.txt"), "x");
        objects.insert(QStringLiteral("data/ann2/a.txt"), "x");
        QVERIFY(m_server.putObjects(objects));
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        QList<int> sizes;
        QStringList all;
        QString marker;
        // Ten pages is a guard against a server that keeps answering truncated; three pages are
        // expected.
        for (int pages = 0; pages < 10; ++pages) {
            const ServerAnswer a = listPage(c, QStringLiteral("data/ann/"), marker, 500);
            QCOMPARE(a.status, 200);
            const Page page = parsePage(a.body);
            sizes << page.keys.size();
            all << page.keys;
            for (int i = 0; i < page.keys.size(); ++i)
                QCOMPARE(page.etags.at(i).toLatin1(), quotedMd5(objects.value(page.keys.at(i))));
            if (!page.truncated) {
                QVERIFY(page.nextMarker.isEmpty());
                break;
            }
            // NextMarker is the page's last key, used as the exclusive marker of the next page.
            QCOMPARE(page.nextMarker, page.keys.last());
            marker = page.nextMarker;
        }
        // 500 + 500 + 200 = 1200: every key comes exactly once, in order.
        QCOMPARE(sizes, (QList<int> { 500, 500, 200 }));
        QCOMPARE(all.size(), 1200);
        QCOMPARE(all.first(), QStringLiteral("data/ann/0000.txt"));
        QCOMPARE(all.last(), QStringLiteral("data/ann/1199.txt"));
        QVERIFY(std::is_sorted(all.begin(), all.end()));

        // The program's own storage client walks the same pages.
        QCOMPARE(listPage(c, QStringLiteral("data/ann/"), QString(), 1001).status, 400);
        // max-keys is refused at 0 as well as above 1000.
        QCOMPARE(listPage(c, QStringLiteral("data/ann/"), QString(), 0).status, 400);
    }

    // A listing with delimiter "/" folds each room folder into one common prefix; a key two
    // folders deep, C/x/y.xml, folds at its first slash.
    void listingsWithDelimiter()
    {
        QVERIFY(m_server.putObjects({ { QStringLiteral("ranking/rooms/A/ann.user.xml"), "a" },
                                      { QStringLiteral("ranking/rooms/A/bob.user.xml"), "b" },
                                      { QStringLiteral("ranking/rooms/B/bot.xml"), "c" },
                                      { QStringLiteral("ranking/rooms/C/x/y.xml"), "d" },
                                      { QStringLiteral("ranking/hall/A.room.xml"), "e" } }));
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        // No key sits directly under ranking/rooms/, so the page holds prefixes only.
        Page page = parsePage(listPage(c, QStringLiteral("ranking/rooms/"), QString(), 500, QStringLiteral("/")).body);
        QVERIFY(page.keys.isEmpty());
        QCOMPARE(page.prefixes, (QStringList { "ranking/rooms/A/", "ranking/rooms/B/", "ranking/rooms/C/" }));
        // A common prefix counts as one entry of a page, and a marker that
        // names it skips every key under it.
        page = parsePage(listPage(c, QStringLiteral("ranking/rooms/"), QString(), 2, QStringLiteral("/")).body);
        // With max-keys 2, the prefixes A/ and B/ fill the page and NextMarker names B/.
        QCOMPARE(page.prefixes, (QStringList { "ranking/rooms/A/", "ranking/rooms/B/" }));
        QVERIFY(page.truncated);
        QCOMPARE(page.nextMarker, QStringLiteral("ranking/rooms/B/"));
        // Resuming from ranking/rooms/B/ skips every key under B/ and gives C/ alone, with nothing
        // after it.
        page = parsePage(listPage(c, QStringLiteral("ranking/rooms/"), page.nextMarker, 2, QStringLiteral("/")).body);
        QCOMPARE(page.prefixes, QStringList { "ranking/rooms/C/" });
        QVERIFY(!page.truncated);
        // A prefix one level deeper lists the keys themselves.
        page = parsePage(listPage(c, QStringLiteral("ranking/rooms/A/"), QString(), 500, QStringLiteral("/")).body);
        QCOMPARE(page.keys, (QStringList { "ranking/rooms/A/ann.user.xml", "ranking/rooms/A/bob.user.xml" }));
    }

    // The store's listing against the plain rule, over random keys, random
    // writes and deletes, and random prefixes, markers, delimiters and page
    // sizes; every page is compared after every step.
    void randomListingsMatchTheRule()
    {
        // An alphabet containing both delimiters, so random keys have "/" and "." at random
        // places.
        const QByteArray alphabet = "ab/c.";
        // Forty fixed seeds: a failure names its seed and step, and running that seed again
        // reproduces it.
        for (int seed = 1; seed <= 40; ++seed) {
            QRandomGenerator random(seed);
            // Each seed gets a fresh store in its own temporary folder, opened directly without
            // the server.
            QTemporaryDir folder;
            ObjectStore store;
            QString error;
            QVERIFY(store.open(folder.path(), &error));
            QMap<QByteArray, QByteArray> model;
            // Random text of 0 to maxLength characters drawn from the alphabet.
            const auto randomText = [&](int maxLength) {
                QByteArray text;
                const int length = random.bounded(maxLength + 1);
                for (int i = 0; i < length; ++i)
                    text += alphabet.at(random.bounded(alphabet.size()));
                return text;
            };
            for (int step = 0; step < 60; ++step) {
                // Keys are "k" plus up to six characters, a small space of keys, so overwrites and
                // shared prefixes are common.
                QByteArray key = "k" + randomText(6);
                // One step in four removes a key that exists; the other steps put a new or
                // existing key.
                if (random.bounded(4) == 0 && !model.isEmpty()) {
                    key = model.keys().at(random.bounded(model.size()));
                    QCOMPARE(store.remove(key, &error), ObjectStore::Removal::Removed);
                    model.remove(key);
                } else {
                    const QByteArray body = randomText(8);
                    QVERIFY(store.put(key, body, "text/plain", "ann", nullptr, &error));
                    model.insert(key, body);
                }
                // The prefix is empty one time in three, else "k" plus up to two characters; the
                // marker is empty half the time; the delimiter is absent half the time, else "/"
                // or ".".
                const QByteArray prefix = random.bounded(3) == 0 ? QByteArray() : "k" + randomText(2);
                const QByteArray marker = random.bounded(2) == 0 ? QByteArray() : "k" + randomText(4);
                const QByteArray delimiter = random.bounded(2) == 0 ? QByteArray() : QByteArray(random.bounded(2) ? "/" : ".");
                // 1 to 5 keys a page, small enough that most listings are truncated.
                const int maxKeys = 1 + random.bounded(5);
                const ListPage got = store.list(prefix, marker, delimiter, maxKeys);
                const Page want = oracleList(model, prefix, marker, delimiter, maxKeys);
                QStringList keys;
                for (const ObjectMeta& m : got.contents) {
                    keys << QString::fromUtf8(m.key);
                    // The store's ETag is the bare upper-case hex MD5, without the quotes that the
                    // HTTP answer adds.
                    if (m.etag != QCryptographicHash::hash(model.value(m.key), QCryptographicHash::Md5).toHex().toUpper())
                        QFAIL(qPrintable(QStringLiteral("seed %1 step %2: wrong ETag").arg(seed).arg(step)));
                }
                QStringList prefixes;
                for (const QByteArray& p : got.commonPrefixes)
                    prefixes << QString::fromUtf8(p);
                // Any difference in keys, prefixes, truncation or NextMarker fails the test, after
                // logging the inputs and both results.
                if (keys != want.keys || prefixes != want.prefixes || got.truncated != want.truncated
                    || QString::fromUtf8(got.nextMarker) != want.nextMarker) {
                    qWarning() << "seed" << seed << "step" << step << prefix << marker << delimiter << maxKeys << keys
                               << want.keys << prefixes << want.prefixes << got.truncated << got.nextMarker;
                    QFAIL("listing differs from the rule");
                }
            }
            // What is on disk is what the index says.
            ObjectStore reopened;
            // A second store opened on the same folder must count exactly the model's objects.
            QVERIFY(reopened.open(folder.path(), &error));
            QCOMPARE(reopened.count(), qint64(model.size()));
        }
    }

    // ---- who reaches what ----------------------------------------------------

    void accessRules_data()
    {
        // Each row is one request by ann and its expected status. accessRules first puts bob's
        // objects and his room record in place.
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::newRow("own document") << QByteArray("PUT") << "data/ann/a.txt" << 200;
        QTest::newRow("other's document read") << QByteArray("GET") << "data/bob/a.txt" << 403;
        QTest::newRow("other's document write") << QByteArray("PUT") << "data/bob/a.txt" << 403;
        QTest::newRow("other's document delete") << QByteArray("DELETE") << "data/bob/a.txt" << 403;
        // A name that begins with ann's is a different folder: the check compares whole segments.
        QTest::newRow("name as a prefix of another") << QByteArray("PUT") << "data/annie/a.txt" << 403;
        QTest::newRow("own statistics") << QByteArray("PUT") << "ranking/date/ann/day/2026-12-08.json" << 200;
        QTest::newRow("other's statistics") << QByteArray("GET") << "ranking/date/bob/day/2026-12-08.json" << 403;
        QTest::newRow("own settings") << QByteArray("PUT") << "ranking/setting/ann/ann.setting.json" << 200;
        QTest::newRow("hall record") << QByteArray("PUT") << "ranking/hall/Alpha.room.xml" << 200;
        // Anyone may create a room record, but a room record is never deleted.
        QTest::newRow("hall record delete") << QByteArray("DELETE") << "ranking/hall/Alpha.room.xml" << 403;
        QTest::newRow("other's hall record") << QByteArray("PUT") << "ranking/hall/Bob.room.xml" << 403;
        QTest::newRow("other's hall record by form") << QByteArray("POST") << "ranking/hall/Bob.room.xml" << 403;
        // Only names ending in .room.xml may be written directly under the hall.
        QTest::newRow("hall object not a room record") << QByteArray("PUT") << "ranking/hall/Alphabot.xml" << 403;
        QTest::newRow("own member record") << QByteArray("PUT") << "ranking/rooms/Alpha/ann.user.xml" << 200;
        // Deleting one's own member record answers 204, even though this row never created it.
        QTest::newRow("own member record delete") << QByteArray("DELETE") << "ranking/rooms/Alpha/ann.user.xml" << 204;
        // Other accounts' member records can be read but not written.
        QTest::newRow("other's member record read") << QByteArray("GET") << "ranking/rooms/Alpha/bob.user.xml" << 200;
        QTest::newRow("other's member record write") << QByteArray("PUT") << "ranking/rooms/Alpha/bob.user.xml" << 403;
        QTest::newRow("other's member record delete") << QByteArray("DELETE") << "ranking/rooms/Alpha/bob.user.xml" << 403;
        // A room's bot.xml can be written by any account.
        QTest::newRow("room day plan") << QByteArray("PUT") << "ranking/rooms/Alpha/bot.xml" << 200;
        // Catalogues directly under ranking/ can only be read.
        QTest::newRow("catalogue read") << QByteArray("GET") << "ranking/Alpha.bot.user.xml" << 200;
        QTest::newRow("catalogue write") << QByteArray("PUT") << "ranking/Alpha.bot.user.xml" << 403;
        QTest::newRow("outside every area") << QByteArray("PUT") << "other/a.txt" << 403;
    }

    void accessRules()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, key);
        // Objects owned by bob, put in place directly; ann's rows read or touch them.
        QVERIFY(m_server.putObjects({ { QStringLiteral("data/bob/a.txt"), "bob's" },
                                      { QStringLiteral("ranking/date/bob/day/2026-12-08.json"), "{}" },
                                      { QStringLiteral("ranking/rooms/Alpha/bob.user.xml"), "<User/>" },
                                      { QStringLiteral("ranking/Alpha.bot.user.xml"), "<BotUsers/>" } }));
        // A room bob made.
        const Credential bob = sts(QStringLiteral("bob"), QStringLiteral("hunter22"));
        // bob makes his hall record first, so the record belongs to him and the Bob rows see ann
        // refused.
        QCOMPARE(signedCall("PUT", QStringLiteral("ranking/hall/Bob.room.xml"), bob, "<Room Owner=\"bob\"/>").status, 200);
        // The object before the request, or the "<missing>" that object() gives for an absent key,
        // to show that a refused request changed nothing.
        const QByteArray before = m_server.object(key);
        // POST rows go through a form upload with ann's form token; other verbs are signed with a
        // fresh ann credential, with a body only on PUT.
        const ServerAnswer a = verb == "POST" ? formUpload(QStringLiteral("ann"), QStringLiteral("secret"), key, "ann's")
                                              : signedCall(verb, key, sts(QStringLiteral("ann"), QStringLiteral("secret")),
                                                           verb == "PUT" ? QByteArray("ann's") : QByteArray());
        QTEST(a.status, "status");
        if (a.status == 403) {
            QCOMPARE(errorCode(a.body), QStringLiteral("AccessDenied"));
            QCOMPARE(m_server.object(key), before);
            // A refusal over Bob's room record gives a reason naming the account that made it.
            QVERIFY(!key.contains(QLatin1String("Bob")) || a.body.contains("belongs to the account that made it"));
        }
        // A refused upload is refused on its head, before its body is asked for.
        if (verb == "PUT" && a.status == 403) {
            // The head of a 100000-byte PUT: the signed request is built with the content, and the
            // content is chopped off again.
            QByteArray head = signedPutRequest(key, QByteArray(100000, 'x'), sts(QStringLiteral("ann"), QStringLiteral("secret")));
            head.chop(100000);
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_server.port());
            // Expect: 100-continue is added after Host, so the server has to answer the head
            // before it asks for a body it never gets.
            QVERIFY(socket.waitForConnected(5000) && socket.write(head.replace("Host: x\r\n", "Host: x\r\nExpect: 100-continue\r\n")));
            // The 403 arrives without any body having been sent.
            QVERIFY(socket.waitForReadyRead(5000) && socket.readAll().startsWith("HTTP/1.1 403"));
        }
        // Its maker still writes it.
        QCOMPARE(signedCall("PUT", QStringLiteral("ranking/hall/Bob.room.xml"), bob, "bob's again").status, 200);
        // After ann's attempts, bob still rewrites his record, both by a signed PUT and by a form
        // upload.
        QCOMPARE(formUpload(QStringLiteral("bob"), QStringLiteral("hunter22"), QStringLiteral("ranking/hall/Bob.room.xml"), "bob's").status, 200);
    }

    // Who may do what in the bucket, as the Parts give it: each account its
    // own documents, statistics and settings; every account reads the hall
    // and the rooms, makes a room record that is not there yet and then alone
    // rewrites it, writes and deletes its own member record in any room and
    // writes any room's day plan, and reads the catalogues. Nothing else, and
    // no key with an empty, "." or ".." segment or a control character.
    static bool tableAllows(const QString& me, char operation, const QString& key, const QMap<QString, QString>& owners)
    {
        // Checks the segments first: any empty, "." or ".." segment refuses the key, which also
        // covers leading, trailing and doubled slashes.
        const QStringList s = key.split(QLatin1Char('/'));
        for (const QString& segment : s)
            if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
                return false;
        // Any C0 control character or DEL refuses the key, NUL included.
        for (const QChar c : key)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        const int n = s.size();
        // An account's own areas: data/<me>/ with at least one name after it, and
        // ranking/date/<me>/ or ranking/setting/<me>/ with at least one more segment. Every
        // operation is allowed there.
        if ((n >= 3 && s[0] == QLatin1String("data") && s[1] == me)
            || (n >= 4 && s[0] == QLatin1String("ranking") && (s[1] == QLatin1String("date") || s[1] == QLatin1String("setting")) && s[2] == me))
            return true;
        // In the hall everything can be read. Writing needs a single name ending in .room.xml and
        // no other account recorded as its owner; owners.value defaults to me, so a key nobody has
        // written is free. Example: with Bob.room.xml owned by bob, ann's write is refused, while
        // a new Alpha.room.xml is allowed. Deletes are never allowed.
        if (n >= 3 && s[0] == QLatin1String("ranking") && s[1] == QLatin1String("hall"))
            return operation == 'r' || (operation == 'w' && n == 3 && s[2].endsWith(QLatin1String(".room.xml")) && owners.value(key, me) == me);
        // In the rooms everything can be read. An account's own <me>.user.xml may be written or
        // deleted, and bot.xml only written, both exactly one folder below rooms.
        if (n >= 3 && s[0] == QLatin1String("ranking") && s[1] == QLatin1String("rooms"))
            return operation == 'r' || (n == 4 && (s[3] == me + QLatin1String(".user.xml") || (operation == 'w' && s[3] == QLatin1String("bot.xml"))));
        // Anything else can only be read, and only when it is a catalogue directly under ranking/
        // whose name ends in .bot.user.xml.
        return operation == 'r' && n == 2 && s[0] == QLatin1String("ranking") && s[1].endsWith(QLatin1String(".bot.user.xml"));
    }

    // Random accounts, keys (look-alike names, NFD, case, dot and empty
    // segments, NUL), spellings of the path and methods, against the table:
    // every request the table allows is served, every other one is refused,
    // and the bucket holds exactly what the allowed ones wrote.
    void randomRequestsKeepToTheTable()
    {
        // A third account for this test only; the result of the call is not checked.
        m_server.createAccount(QStringLiteral("carol"), QStringLiteral("carol's"));
        const QStringList accounts { QStringLiteral("ann"), QStringLiteral("bob"), QStringLiteral("carol") };
        const QStringList passwords { QStringLiteral("secret"), QStringLiteral("hunter22"), QStringLiteral("carol's") };
        // Names beside the real ones: another case, a Cyrillic а, a trailing space and a
        // zero-width space, each of which must count as a different account name.
        const QStringList names { QStringLiteral("ann"), QStringLiteral("bob"), QStringLiteral("carol"), QStringLiteral("Ann"),
                                  QStringLiteral("\u0430nn"), QStringLiteral("bob "), QStringLiteral("ann\u200b") };
        // Room names in two cases, and é written precomposed and decomposed, which the table
        // treats as different rooms.
        const QStringList rooms { QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("Caf\u00e9"), QStringLiteral("Cafe\u0301") };
        // Key shapes: %a is an account name, %r a room and %f a file name. The room-record shape
        // is listed three times so hall writes come up more often, and Data/ with a capital checks
        // that areas are case-sensitive.
        const QStringList shapes { "data/%a/%f", "ranking/date/%a/%f", "ranking/setting/%a/%f", "ranking/hall/%r.room.xml", "ranking/hall/%r.room.xml",
                                   "ranking/hall/%r.room.xml", "ranking/hall/%rbot.xml", "ranking/hall/%r/%f", "ranking/rooms/%r/%a.user.xml",
                                   "ranking/rooms/%r/bot.xml", "ranking/rooms/%r/%f", "ranking/%r.bot.user.xml", "ranking/%f", "%f", "Data/%a/%f" };
        // LIST stands for a listing request, not an HTTP method.
        const QByteArray verbs[] = { "GET", "HEAD", "PUT", "POST", "DELETE", "LIST" };
        for (int seed = 1; seed <= 3; ++seed) {
            // Each seed starts from a reset server and fresh credentials.
            QVERIFY(m_server.reset(true));
            QRandomGenerator random(seed);
            const auto pick = [&random](const QStringList& list) { return list.at(random.bounded(list.size())); };
            QList<Credential> credentials;
            for (int i = 0; i < accounts.size(); ++i)
                credentials << sts(accounts[i], passwords[i]);
            // model is what the bucket must hold after the allowed writes and deletes so far;
            // owners remembers who wrote each key, which decides whether a hall record may be
            // rewritten.
            QMap<QString, QByteArray> model;
            QMap<QString, QString> owners;
            for (int step = 0; step < 200; ++step) {
                // Half the time the %a slot is the acting account itself, so requests into its own
                // areas are frequent.
                const int who = random.bounded(accounts.size());
                const QString& me = accounts[who];
                QString key = pick(shapes);
                key.replace(QLatin1String("%a"), random.bounded(2) ? me : pick(names)).replace(QLatin1String("%r"), pick(rooms));
                key.replace(QLatin1String("%f"), pick({ "a.txt", "新 书.txt", "x/y.txt" }));
                // One key in four is mangled at a random position by inserting a /../, a /./, an
                // extra slash or a NUL; the other keys stay as built.
                const int at = random.bounded(key.size() + 1);
                switch (random.bounded(16)) {
                case 0: key.insert(at, QStringLiteral("/../")); break;
                case 1: key.insert(at, QStringLiteral("/./")); break;
                case 2: key.insert(at, QLatin1Char('/')); break;
                case 3: key.insert(at, QChar(0)); break;
                default: break;
                }
                // The method is drawn evenly from the six.
                const QByteArray verb = verbs[random.bounded(6)];
                const QByteArray body = "by " + me.toUtf8() + ' ' + QByteArray::number(step);
                ServerAnswer a;
                if (verb == "LIST") {
                    // A listing uses a random leading part of the key as its prefix, and max-keys
                    // 1000, so one page holds every match in this test.
                    key.truncate(random.bounded(key.size() + 1));
                    a = listPage(credentials[who], key, QString(), 1000);
                    const Page page = parsePage(a.body);
                    bool allowed = false;
                    // A listing is allowed only for a prefix inside the account's own three areas,
                    // the hall or the rooms, even where single reads outside them are allowed.
                    for (const QString& area : { "data/" + me + '/', "ranking/date/" + me + '/', "ranking/setting/" + me + '/', QStringLiteral("ranking/hall/"), QStringLiteral("ranking/rooms/") })
                        allowed = allowed || key.startsWith(area);
                    QStringList want;
                    for (auto it = model.constBegin(); it != model.constEnd(); ++it)
                        if (it.key().startsWith(key))
                            want << it.key();
                    // An allowed listing must give exactly the model's keys under the prefix, with
                    // no common prefixes since no delimiter is sent; a refused one must answer
                    // 403.
                    QVERIFY2(allowed ? a.status == 200 && page.keys == want : a.status == 403, qPrintable(me + ' ' + key));
                    // Nothing listed may be an object the table would not let this account read.
                    for (const QString& listed : page.keys)
                        QVERIFY(tableAllows(me, 'r', listed, owners));
                    continue;
                }
                // The key's bytes, each sent as it is or percent-encoded.
                QByteArray path = "/lumoranking/";
                // The key's UTF-8 bytes go into the path raw or percent-encoded, chosen byte by
                // byte, so every spelling of one key has to reach the same object.
                for (const char c : key.toUtf8()) {
                    // Only ASCII letters, digits and ./_- may go raw, two times in three. c > 0
                    // keeps NUL encoded and, where char is signed, every byte of a multi-byte
                    // character too.
                    if ((QChar::isLetterOrNumber(uchar(c)) || QByteArray("./_-").contains(c)) && c > 0 && random.bounded(3))
                        path += c;
                    else
                        path += '%' + QByteArray::number(uchar(c) | 0x100, 16).mid(1).toUpper();
                }
                // PUT and POST count as writes, DELETE as a delete, and GET and HEAD as reads.
                const char operation = verb == "PUT" || verb == "POST" ? 'w' : verb == "DELETE" ? 'd' : 'r';
                // Form uploads are also held to the ranking/ folder of the form policy.
                const bool allowed = tableAllows(me, operation, key, owners) && (verb != "POST" || key.startsWith(QLatin1String("ranking/")));
                // The request goes out on the spelled path, signed over the key as a string.
                a = verb == "POST" ? formUpload(me, passwords[who], key, body)
                                   : m_server.call(verb, QString::fromLatin1(path), verb == "PUT" ? body : QByteArray(), clientHeaders(verb, key, credentials[who]));
                // What an allowed request must answer: 204 for a delete, 200 for a write, and for
                // a read 200 or 404 depending on whether the model holds the key.
                const int served = operation == 'd' ? 204 : operation == 'w' || model.contains(key) ? 200 : 404;
                // A refused request may be answered 400 (a malformed key) or 403 (not allowed).
                QVERIFY2(allowed ? a.status == served : a.status == 400 || a.status == 403,
                         qPrintable(QStringLiteral("seed %1 step %2: %3 %4 %5 answered %6").arg(seed).arg(step).arg(me, QString::fromLatin1(verb), key).arg(a.status)));
                if (allowed && verb == "GET" && served == 200)
                    QCOMPARE(a.body, model.value(key));
                // Allowed writes and deletes update the model. A hall record can only be written
                // again by the account that wrote it, so overwriting owners here never changes who
                // owns it.
                if (allowed && operation == 'w') {
                    model[key] = body;
                    owners[key] = me;
                } else if (allowed && operation == 'd') {
                    model.remove(key);
                }
            }
            // After 200 steps the bucket's keys, and every object's bytes, equal the model.
            QCOMPARE(m_server.keys(), QStringList(model.keys()));
            for (auto it = model.constBegin(); it != model.constEnd(); ++it)
                QCOMPARE(m_server.object(it.key()), it.value());
        }
    }

    // An upload or a delete acts only on the version it names, or none:
    // the condition is weighed as the object is put in place or removed.
    // Reads racing replacements each get one whole version.
    void conditionalUploads_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("value"); // "current": the stored object's ETag
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("status");
        QTest::newRow("If-Match, the stored version") << QByteArray("If-Match") << QByteArray("current") << true << 200;
        // In the If-Match rows, a fixed tag that stands for another version.
        QTest::newRow("If-Match, another version") << QByteArray("If-Match") << QByteArray("\"0CC175B9C0F1B6A831C399E269772661\"") << true << 412;
        QTest::newRow("If-Match, missing object") << QByteArray("If-Match") << QByteArray("\"0CC175B9C0F1B6A831C399E269772661\"") << false << 412;
        // If-None-Match: * only creates where nothing is stored yet.
        QTest::newRow("If-None-Match: * for a new object") << QByteArray("If-None-Match") << QByteArray("*") << false << 200;
        QTest::newRow("If-None-Match: * over an existing object") << QByteArray("If-None-Match") << QByteArray("*") << true << 412;
        QTest::newRow("DELETE If-Match, the stored version") << QByteArray("If-Match") << QByteArray("current") << true << 204;
        QTest::newRow("DELETE If-Match, another version") << QByteArray("If-Match") << QByteArray("\"0CC175B9C0F1B6A831C399E269772661\"") << true << 412;
        // A weak tag never satisfies If-Match, even when it names the stored version.
        QTest::newRow("DELETE If-Match, the stored version as a weak tag") << QByteArray("If-Match") << QByteArray("weak") << true << 412;
        QTest::newRow("DELETE If-Match, missing object") << QByteArray("If-Match") << QByteArray("\"0CC175B9C0F1B6A831C399E269772661\"") << false << 412;
        // No header: this row runs the concurrent read check instead.
        QTest::newRow("GET reads racing replacements of one key") << QByteArray() << QByteArray() << true << 200;
    }

    void conditionalUploads()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, value);
        QFETCH(bool, exists);
        const QString key = QStringLiteral("data/ann/conditional.txt");
        // Rows marked exists start from the object "stored"; the others start with no object.
        if (exists)
            QVERIFY(m_server.putObject(key, "stored"));
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        const QByteArray tag = QTest::currentDataTag();
        // The verb comes from the row's tag prefix: DELETE, GET, or else PUT.
        const QByteArray verb = tag.startsWith("DELETE") ? "DELETE" : tag.startsWith("GET") ? "GET" : "PUT";
        // Signed once; the GET row reuses these headers for every one of its reads.
        auto headers = clientHeaders(verb, key, c);
        if (verb == "GET") {
            // 400 KB and 20 KB versions in turn, each of its own bytes.
            const QFuture<void> writer = QtConcurrent::run([&]() {
                // The writer makes 300 replacements, alternating 400000 and 20000 bytes with the
                // letter changing each time, put in directly rather than over HTTP.
                for (int n = 0; n < 300; ++n)
                    m_server.putObject(key, QByteArray(n % 2 ? 20000 : 400000, char('a' + n % 26)));
            });
            // Four readers read over HTTP for as long as the writer runs.
            QList<QFuture<QString>> readers;
            for (int r = 0; r < 4; ++r)
                readers << QtConcurrent::run([&]() {
                    int whole = 0;
                    // a starts as an empty answer, so the first pass counts nothing; each later
                    // pass checks the answer fetched by the one before.
                    for (ServerAnswer a; writer.isRunning(); a = m_server.call("GET", objectPath(key), QByteArray(), headers)) {
                        // A torn read shows up as a body whose length or MD5 does not match the
                        // headers that came with it.
                        if (a.status == 200 && (a.headers.value("content-length").toInt() != a.body.size() || a.headers.value("etag") != quotedMd5(a.body)))
                            return QStringLiteral("%1 bytes under %2").arg(a.body.size()).arg(QString::fromLatin1(a.headers.value("etag")));
                        whole += a.status == 200 ? 1 : 0;
                    }
                    // Each reader must have seen at least one whole 200 answer, so a server that
                    // answered nothing during the race cannot pass.
                    return whole > 0 ? QString() : QStringLiteral("no whole read");
                });
            for (const QFuture<QString>& reader : readers)
                QVERIFY2(reader.result().isEmpty(), qPrintable(reader.result()));
            return;
        }
        // "current" becomes the stored ETag, and "weak" the same tag with W/ in front.
        if (value == "current" || value == "weak")
            value = (value == "weak" ? "W/" : "") + m_server.etag(key).toLatin1();
        headers << qMakePair(header, value);
        const ServerAnswer a = m_server.call(verb, objectPath(key), verb == "PUT" ? QByteArray("new") : QByteArray(), headers);
        QTEST(a.status, "status");
        // After 200 the new body is there; after 412 on an existing object it is still "stored";
        // otherwise, a 204 delete or a 412 with nothing stored, the key is absent.
        QCOMPARE(m_server.object(key), a.status == 200 ? QByteArray("new") : a.status == 412 && exists ? QByteArray("stored") : QByteArray("<missing>"));
        if (a.status == 412)
            QCOMPARE(errorCode(a.body), QStringLiteral("PreconditionFailed"));
    }

    void listingsStayInTheirArea_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("status");
        QTest::newRow("own documents") << "data/ann/" << 200;
        QTest::newRow("own subfolder") << "data/ann/Novel/" << 200;
        QTest::newRow("other's documents") << "data/bob/" << 403;
        // Without the slash the prefix would also cover data/ann2/ and the like, so it is refused.
        QTest::newRow("without the slash") << "data/ann" << 403;
        QTest::newRow("every document") << "data/" << 403;
        // An empty prefix would list the whole bucket.
        QTest::newRow("everything") << "" << 403;
        QTest::newRow("hall") << "ranking/hall/" << 200;
        QTest::newRow("a room") << "ranking/rooms/Alpha/" << 200;
        QTest::newRow("other's statistics") << "ranking/date/bob/" << 403;
    }

    void listingsStayInTheirArea()
    {
        QFETCH(QString, prefix);
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        QTEST(listPage(c, prefix, QString(), 500).status, "status");
    }

    void keysRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("parent segment") << "data/ann/../bob/a.txt";
        QTest::newRow("dot segment") << "data/ann/./a.txt";
        QTest::newRow("empty segment") << "data/ann//a.txt";
        QTest::newRow("trailing slash") << "data/ann/Novel/";
        QTest::newRow("control character") << "data/ann/a\nb.txt";
        // Nine characters of folder and 1100 more, 1109 in all, over the server's limit on key
        // length.
        QTest::newRow("too long") << QStringLiteral("data/ann/") + QString(1100, QLatin1Char('x'));
    }

    void keysRefused()
    {
        QFETCH(QString, key);
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        const ServerAnswer a = signedCall("PUT", key, c, "x");
        QCOMPARE(a.status, 400);
        QCOMPARE(errorCode(a.body), QStringLiteral("InvalidObjectName"));
        // A refused key leaves nothing behind; the bucket is empty after the per-test reset.
        QVERIFY(m_server.keys().isEmpty());
    }

    // A second server with a 1000-byte object limit: the limit itself, one byte past it, far past
    // it, spooling per address, the length of a content type, and what survives a restart.
    void sizeLimits()
    {
        PenlarkServer small({ QStringLiteral("--max-object-size"), QStringLiteral("1000") });
        QVERIFY(small.start());
        QVERIFY(small.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"), &small);
        // Exactly 1000 bytes is accepted: the limit is inclusive.
        QCOMPARE(signedCall("PUT", QStringLiteral("data/ann/a.txt"), c, QByteArray(1000, 'x'), &small).status, 200);
        // One byte over the limit gets a storage error document.
        const ServerAnswer big = signedCall("PUT", QStringLiteral("data/ann/b.txt"), c, QByteArray(1001, 'x'), &small);
        QCOMPARE(big.status, 400);
        QCOMPARE(errorCode(big.body), QStringLiteral("EntityTooLarge"));
        // Far beyond the limit the connection's body is refused as a whole.
        QCOMPARE(signedCall("PUT", QStringLiteral("data/ann/c.txt"), c, QByteArray(3 << 20, 'x'), &small).status, 413);
        // One address holds the bodies of four of the largest uploads at once; a fifth is refused.
        QByteArray partial = "PUT " + objectPath(QStringLiteral("data/ann/d.txt")).toUtf8() + " HTTP/1.1\r\nHost: x\r\nContent-Length: 66536\r\n";
        // The Content-Length promises 66536 bytes but only 65600 are sent, so every upload stays
        // open with the bytes it did send spooled.
        for (const auto& h : clientHeaders("PUT", QStringLiteral("data/ann/d.txt"), c))
            partial += h.first + ": " + h.second + "\r\n";
        partial += "\r\n" + QByteArray(65600, 'x');
        std::vector<std::unique_ptr<QTcpSocket>> uploads;
        // Five such uploads from one address. The spool grows by 65600 bytes for each of the first
        // four (65600, 131200, 196800, 262400) and stays at 262400 when the fifth arrives.
        for (int i = 0; i < 5; ++i) {
            uploads.emplace_back(new QTcpSocket);
            uploads.back()->connectToHost(QHostAddress::LocalHost, small.port());
            QVERIFY(uploads.back()->waitForConnected(5000) && uploads.back()->write(partial) == partial.size());
            QTRY_COMPARE_WITH_TIMEOUT(small.spooledBytes(), qMin(4, i + 1) * 65600ll, 5000);
        }
        // The fifth is answered 429 without the server taking its body.
        QVERIFY(uploads.back()->waitForReadyRead(5000) && uploads.back()->readAll().startsWith("HTTP/1.1 429"));
        // A content type is kept as long as the object's header allows,
        // and a longer one is refused rather than stored unreadable.
        const auto typed = [&](const QString& key, int length) {
            return small.call("PUT", objectPath(key), "typed",
                              handSigned("PUT", key, c, QByteArray(), "text/" + QByteArray(length - 5, 'x')));
        };
        // "text/" plus length−5 x's is a type of exactly length characters; 8164 characters is
        // refused with InvalidArgument.
        QCOMPARE(errorCode(typed(QStringLiteral("data/ann/long.txt"), 8164).body), QStringLiteral("InvalidArgument"));
        // A type of exactly ObjectFile::maxContentType characters is stored.
        QCOMPARE(typed(QStringLiteral("data/ann/typed.txt"), ObjectFile::maxContentType).status, 200);
        // After the restart the type comes back whole from the stored object.
        QVERIFY(small.restart());
        QCOMPARE(signedCall("GET", QStringLiteral("data/ann/typed.txt"), c, QByteArray(), &small).headers.value("content-type").size(),
                 ObjectFile::maxContentType);
        // Only the two accepted objects exist: the oversized, cut-off and refused uploads left no
        // keys.
        QCOMPARE(small.keys(), (QStringList { QStringLiteral("data/ann/a.txt"), QStringLiteral("data/ann/typed.txt") }));
    }

    // A removal is acknowledged only when the object's file is gone: a file
    // that cannot be removed stays listed and readable, also after a restart.
    void failedRemovalIsNotAcknowledged()
    {
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        const QString key = QStringLiteral("data/ann/kept.txt");
        QCOMPARE(signedCall("PUT", key, c, "kept").status, 200);
        // The test takes the object's file to live in the folder under objects/ named by the first
        // two hex digits of the SHA-1 of the key.
        const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
        {
            // While folder exists that folder is read-only, so removing the file fails; the block
            // ends before the final delete.
            ReadOnlyFolder folder(m_server.dataPath() + QStringLiteral("/objects/") + QString::fromLatin1(hash.left(2)));
            QVERIFY(folder.isActive());
            // The delete is answered InternalError instead of 204, and the key stays listed.
            QCOMPARE(errorCode(signedCall("DELETE", key, c).body), QStringLiteral("InternalError"));
            QCOMPARE(m_server.keys(), QStringList { key });
            // After a restart the object is still there and readable.
            QVERIFY(m_server.restart());
            QCOMPARE(signedCall("GET", key, c).body, QByteArray("kept"));
        }
        // Once the folder can be written again, the same delete succeeds.
        QCOMPARE(signedCall("DELETE", key, c).status, 204);
        QVERIFY(m_server.keys().isEmpty());
    }

    // ---- form uploads ----------------------------------------------------------

    void formUploads_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        // A form upload lands only where both the policy's folder, ranking/, and the account's
        // rights allow it.
        QTest::newRow("own statistics") << "ranking/date/ann/day/2026-12-08.json" << "" << 200;
        QTest::newRow("room record") << "ranking/hall/A.room.xml" << "" << 200;
        QTest::newRow("other's statistics") << "ranking/date/bob/day/2026-12-08.json" << "" << 403;
        // ann's own documents lie outside the policy's folder, so the form route refuses them.
        QTest::newRow("outside the policy's folder") << "data/ann/a.txt" << "" << 403;
        // Rewriting the policy to data/ breaks its signature, so the wider folder is refused too.
        QTest::newRow("policy changed by the client") << "data/ann/a.txt" << "policy" << 403;
        QTest::newRow("tampered signature") << "ranking/hall/A.room.xml" << "signature" << 403;
        QTest::newRow("unknown access id") << "ranking/hall/A.room.xml" << "id" << 403;
    }

    void formUploads()
    {
        QFETCH(QString, key);
        QFETCH(QString, change);
        const QJsonObject t = m_server.call("GET", QStringLiteral("/api/v2/ranking/osstoken"), QByteArray(),
                                            { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } })
                                  .json()
                                  .value(QStringLiteral("data"))
                                  .toObject();
        // The token names ranking/ as the policy folder and this server's bucket URL as the host.
        QCOMPARE(t.value(QStringLiteral("dir")).toString(), QStringLiteral("ranking/"));
        QCOMPARE(t.value(QStringLiteral("host")).toString(), m_server.url() + QStringLiteral("/lumoranking"));
        QByteArray policy = t.value(QStringLiteral("policy")).toString().toLatin1();
        QByteArray signature = t.value(QStringLiteral("signature")).toString().toLatin1();
        QByteArray id = t.value(QStringLiteral("accessid")).toString().toLatin1();
        // The policy is base64 JSON: it is decoded, ranking/ is replaced by data/, and it is
        // encoded again, while the signature stays as it was.
        if (change == QLatin1String("policy"))
            policy = QByteArray::fromBase64(policy).replace("ranking/", "data/").toBase64();
        else if (change == QLatin1String("signature"))
            signature[2] = signature.at(2) == 'A' ? 'B' : 'A';
        else if (change == QLatin1String("id"))
            id = "LTAInosuchid";
        // The body mixes markup and CJK, so the stored bytes and the ETag are checked on non-ASCII
        // content.
        const ServerAnswer a = m_server.call("POST", QStringLiteral("/lumoranking"), formBody(id, policy, signature, key, "<room/> 数据"),
                                             { { "Content-Type", "multipart/form-data;boundary=" + QByteArray(formBoundary) } });
        QTEST(a.status, "status");
        if (a.status == 200) {
            QCOMPARE(m_server.object(key), QByteArray("<room/> 数据"));
            QCOMPARE(a.headers.value("etag"), quotedMd5("<room/> 数据"));
        } else {
            // Refused uploads store nothing.
            QVERIFY(!m_server.hasObject(key));
        }
    }

    // ---- faults ----------------------------------------------------------------

    // What a raw client sees of one request: the bytes before the
    // connection closed, or nothing within the wait.
    QByteArray rawExchange(const QByteArray& path, int waitMs, bool* closed)
    {
        // A raw socket, so that faults which cut or drop the connection can be seen in the bytes
        // and the socket state.
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_server.port());
        if (!socket.waitForConnected(5000))
            return "<no connection>";
        // A plain unsigned GET with only a Host header.
        socket.write("GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
        QByteArray got;
        QElapsedTimer timer;
        timer.start();
        // Reads in 50 ms steps until the wait ends or the peer closes.
        while (timer.elapsed() < waitMs && socket.state() == QAbstractSocket::ConnectedState) {
            if (socket.waitForReadyRead(50))
                got += socket.readAll();
            // Once the head is complete, its Content-Length decides whether the whole answer has
            // arrived; a missing length parses as 0, so a head alone counts as complete.
            if (got.contains("\r\n\r\n")) {
                const int end = got.indexOf("\r\n\r\n");
                const int length = QRegularExpression(QStringLiteral("Content-Length: (\\d+)"))
                                       .match(QString::fromLatin1(got.left(end)))
                                       .captured(1)
                                       .toInt();
                // A complete answer on a connection that is still open returns at once with closed
                // false, so a kept-alive connection does not wait out waitMs.
                if (got.size() >= end + 4 + length && socket.state() == QAbstractSocket::ConnectedState) {
                    *closed = false;
                    return got;
                }
            }
        }
        // Otherwise whatever is left is read, and closed reports whether the connection ended.
        got += socket.readAll();
        *closed = socket.state() != QAbstractSocket::ConnectedState;
        return got;
    }

    void faultActions_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QByteArray>("startsWith");
        QTest::addColumn<QByteArray>("contains");
        QTest::addColumn<bool>("closed");
        // A status action without a body of its own sends a storage error document coded
        // InjectedFault and keeps the connection.
        QTest::newRow("status with storage error")
            << QJsonObject { { "action", "status" }, { "status", 503 } } << QByteArray("HTTP/1.1 503") << QByteArray("<Code>InjectedFault</Code>") << false;
        // A body and extra headers given in the rule replace the default document.
        QTest::newRow("status with a body of its own")
            << QJsonObject { { "action", "status" }, { "status", 404 }, { "body", "{\"ok\":false}" }, { "headers", QJsonObject { { "ETag", "\"E1\"" } } } }
            << QByteArray("HTTP/1.1 404") << QByteArray("ETag: \"E1\"") << false;
        QTest::newRow("html page with 200") << QJsonObject { { "action", "html" } } << QByteArray("HTTP/1.1 200") << QByteArray("<html>") << false;
        // Drop closes the connection without sending a byte.
        QTest::newRow("dropped connection") << QJsonObject { { "action", "drop" } } << QByteArray() << QByteArray() << true;
        // Cut sends the ordinary answer, here the unsigned request's 403, and closes after 3 body
        // bytes.
        QTest::newRow("body cut after 3 bytes") << QJsonObject { { "action", "cut" }, { "bytes", 3 } } << QByteArray("HTTP/1.1 403")
                                                << QByteArray("\r\n\r\n<?x") << true;
    }

    void faultActions()
    {
        QFETCH(QJsonObject, rule);
        // Every row's rule applies to any path starting with /lumoranking.
        rule.insert(QStringLiteral("path"), QStringLiteral("/lumoranking*"));
        // addFault answers with the rules it added: one here.
        QCOMPARE(m_server.addFault(rule).size(), 1);
        bool closed = false;
        // The key in the path has its slashes percent-encoded.
        const QByteArray got = rawExchange("/lumoranking/data%2Fann%2Fa.txt", 5000, &closed);
        QFETCH(QByteArray, startsWith);
        QVERIFY2(got.startsWith(startsWith), got.constData());
        QFETCH(QByteArray, contains);
        QVERIFY2(got.contains(contains), got.constData());
        QTEST(closed, "closed");
        if (rule.value(QStringLiteral("action")) == QLatin1String("cut")) {
            // The length promised the whole error document; 3 bytes came.
            QVERIFY(got.endsWith("<?x"));
            // The cut answer's Content-Length is that of the whole document, not of the 3 bytes
            // sent.
            QVERIFY(!got.contains("Content-Length: 3\r\n"));
        }
        if (rule.value(QStringLiteral("action")) == QLatin1String("drop"))
            QVERIFY(got.isEmpty());
        // The rule counts one hit for the one request.
        QCOMPARE(m_server.faults().at(0).toObject().value(QStringLiteral("hits")).toInt(), 1);
    }

    void faultMatching()
    {
        // The second listing page fails twice; other requests pass.
        m_server.addFault(QJsonObject { { "method", "GET" }, { "path", "/lumoranking" }, { "query", "*marker=*" },
                                        { "skip", 1 }, { "times", 2 }, { "action", "status" }, { "status", 500 } });
        // The rule needs method GET, the exact path /lumoranking and a query matching *marker=*.
        // Its first match is skipped, and the next two fail with 500. Unsigned listings otherwise
        // answer 403.
        bool closed = false;
        // The status code is read from the raw status line, characters 9 to 11 of "HTTP/1.1 NNN".
        const auto status = [&](const QByteArray& path) { return rawExchange(path, 5000, &closed).mid(9, 3); };
        QCOMPARE(status("/lumoranking?prefix=data%2Fann%2F&marker=a"), QByteArray("403")); // skipped
        QCOMPARE(status("/lumoranking?prefix=data%2Fann%2F"), QByteArray("403"));           // no marker
        // The second and third matching requests are the two hits that times 2 allows.
        QCOMPARE(status("/lumoranking?prefix=data%2Fann%2F&marker=b"), QByteArray("500"));
        QCOMPARE(status("/lumoranking?prefix=data%2Fann%2F&marker=c"), QByteArray("500"));
        QCOMPARE(status("/lumoranking?prefix=data%2Fann%2F&marker=d"), QByteArray("403")); // used up
        const QJsonObject rule = m_server.faults().at(0).toObject();
        QCOMPARE(rule.value(QStringLiteral("seen")).toInt(), 3); // a used-up rule counts no more
        QCOMPARE(rule.value(QStringLiteral("hits")).toInt(), 2);
        QVERIFY(FaultRule::glob(QStringLiteral("/lumoranking/data/*/a.txt"), QStringLiteral("/lumoranking/data/ann/x/a.txt")));
        // A literal suffix must match: *.txt does not match a.md.
        QVERIFY(!FaultRule::glob(QStringLiteral("/lumoranking/data/*.txt"), QStringLiteral("/lumoranking/data/a.md")));
        // ? stands for exactly one character.
        QVERIFY(FaultRule::glob(QStringLiteral("/a?c"), QStringLiteral("/abc")));
        // A rule with an unknown action is not added, so the answer lists no rules.
        QCOMPARE(m_server.addFault(QJsonObject { { "action", "explode" } }).size(), 0);
    }

    void stallsHoldUntilReleased()
    {
        // A stall rule on the bucket: any matching request is held without an answer.
        m_server.addFault(QJsonObject { { "path", "/lumoranking*" }, { "action", "stall" } });
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_server.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("GET /lumoranking HTTP/1.1\r\nHost: x\r\n\r\n");
        // Nothing arrives within half a second, and the connection stays open.
        QVERIFY(!socket.waitForReadyRead(500));
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
        // Other requests are served meanwhile; removing the rules releases
        // the stalled one by closing its connection.
        QCOMPARE(m_server.call("GET", QStringLiteral("/api/none")).status, 404);
        // Clearing every rule closes the stalled connection without an answer.
        m_server.clearFaults();
        QElapsedTimer timer;
        timer.start();
        // Waits up to 5 s for the close, in 50 ms steps.
        while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 5000)
            socket.waitForReadyRead(50);
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        // The held request got no bytes at all.
        QVERIFY(socket.readAll().isEmpty());
    }

    // A stalled request whose client gave up frees its thread: a server
    // with two threads still answers after two abandoned stalls.
    void abandonedStallsFreeTheirThreads()
    {
        // A server with only two worker threads, so two held requests would occupy all of them.
        PenlarkServer narrow({ QStringLiteral("--threads"), QStringLiteral("2") });
        QVERIFY(narrow.start());
        narrow.addFault(QJsonObject { { "path", "/stall" }, { "action", "stall" } });
        // Two stalled requests whose clients abort after 200 ms.
        for (int i = 0; i < 2; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QStringLiteral("127.0.0.1"), narrow.port());
            QVERIFY(socket.waitForConnected(5000));
            socket.write("GET /stall HTTP/1.1\r\nHost: x\r\n\r\n");
            QVERIFY(!socket.waitForReadyRead(200));
            socket.abort();
        }
        // A third request, given 10 s, is answered, so both workers were freed.
        QCOMPARE(narrow.call("GET", QStringLiteral("/api/none"), QByteArray(), {}, 10000).status, 404);
        // Both stalled requests were matched by the rule.
        QCOMPARE(narrow.faults().at(0).toObject().value(QStringLiteral("hits")).toInt(), 2);
    }

    void delaysComeFirst()
    {
        // A rule with only delay_ms delays the request and then lets it be handled as usual.
        m_server.addFault(QJsonObject { { "path", "/api/none" }, { "delay_ms", 300 } });
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(m_server.call("GET", QStringLiteral("/api/none")).status, 404);
        // The usual 404 came only after at least the 300 ms delay.
        QVERIFY(timer.elapsed() >= 300);
    }

    void journalRecordsWhatArrived()
    {
        // The journal is cleared, so this request is its only entry.
        m_server.clearRequests();
        // An unsigned PUT with a query and an extra header; it is answered 403, but everything it
        // sent is journaled.
        m_server.call("PUT", QStringLiteral("/lumoranking/data%2Fann%2Fa.txt?x=1"), "body bytes", { { "X-Test", "yes" } });
        const QList<ServerRequest> requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).method, QByteArray("PUT"));
        QCOMPARE(requests.at(0).target, QStringLiteral("/lumoranking/data%2Fann%2Fa.txt?x=1"));
        // key() decodes the percent-encoded slashes of the target.
        QCOMPARE(requests.at(0).key(), QStringLiteral("data/ann/a.txt"));
        QCOMPARE(requests.at(0).query.queryItemValue(QStringLiteral("x")), QStringLiteral("1"));
        // Header names are looked up in lower case.
        QCOMPARE(requests.at(0).headers.value("x-test"), QByteArray("yes"));
        QCOMPARE(requests.at(0).body, QByteArray("body bytes"));
        // The journal also records the status that was answered.
        QCOMPARE(requests.at(0).status, 403);
        // The journal keeps secrets out of the log, not out of itself: the
        // log line names method, path and status only.
        QVERIFY(m_server.log().contains(QStringLiteral("PUT /lumoranking/data%2Fann%2Fa.txt 403")));
    }

    // ---- hostile clients, full disks, database restarts ------------------------

    // Clients that send their request head slowly or not at all, or idle
    // between requests, hold no worker: with 120 of them connected, a
    // sign-in and a download on a server of four workers are answered
    // while every one of them is still held. The head has a deadline as a
    // whole, and one address gets only so many connections.
    void slowClientsHoldNoWorker_data()
    {
        QTest::addColumn<int>("rate"); // bytes a second of an honest upload; 0: clients that hold heads or idle
        QTest::addColumn<bool>("relay");
        // rate 0: only held heads and idle connections, no upload.
        QTest::addRow("slow heads and idle clients") << 0 << false;
        // The front's own timing, with no part for the database: run once.
        if (!qEnvironmentVariableIsSet("PENLARK_TEST_POSTGRES")) {
            // 2097152 bytes at 8192 bytes a second takes about 256 s.
            QTest::addRow("a 2 MB upload at 8 KiB/s is stored") << 8 * 1024 << false;
            // Through the relay at 20 KiB/s, while the test hands over everything at once: about
            // 102 s.
            QTest::addRow("at 20 KiB/s through a relay") << 20 * 1024 << true;
        }
    }

    void slowClientsHoldNoWorker()
    {
        QFETCH(int, rate);
        QFETCH(bool, relay);
        // Four workers, head and body timeouts of 4, and at most two connections per client
        // address.
        PenlarkServer server({ QStringLiteral("--threads"), QStringLiteral("4"), QStringLiteral("--head-timeout"), QStringLiteral("4"),
                               QStringLiteral("--body-timeout"), QStringLiteral("4"), QStringLiteral("--max-connections-per-address"), QStringLiteral("2") });
        QVERIFY(server.start());
        QVERIFY(server.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
        QVERIFY(server.putObject(QStringLiteral("data/ann/a.txt"), "kept"));
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"), &server);
        // Upload rows only: a 2 MiB upload sent evenly over far longer than the timeouts, which
        // must still be stored.
        if (rate > 0) {
            // Long past every timeout, sent evenly by the test or by a relay, and a sign-in meanwhile.
            const QString key = QStringLiteral("data/ann/chapter.bin");
            // "chapter " is 8 bytes; repeated 2^18 times it makes 2097152 bytes, the
            // Content-Length below.
            const QByteArray content = QByteArray("chapter ").repeated(1 << 18);
            QByteArray request = "PUT " + objectPath(key).toUtf8() + " HTTP/1.1\r\nHost: x\r\nContent-Length: 2097152\r\n";
            for (const auto& h : clientHeaders("PUT", key, c))
                request += h.first + ": " + h.second + "\r\n";
            request += "\r\n" + content;
            // The relay forwards to the server; when it is not used, its rate is set to 0 and
            // nothing connects to it.
            TrickleProxy proxy(server.port());
            proxy.setUploadRate(relay ? rate : 0);
            QVERIFY(proxy.listen());
            QTcpSocket upload;
            // Relay rows connect through the proxy, the others straight to the server.
            upload.connectToHost(QHostAddress::LocalHost, relay ? proxy.port() : server.port());
            QVERIFY(upload.waitForConnected(5000));
            QElapsedTimer clock;
            clock.start();
            bool signedIn = false;
            // Runs until the server answers or 300 s pass; sent counts what the socket took.
            for (qint64 sent = 0; upload.bytesAvailable() == 0 && clock.elapsed() < 300000;) {
                // Relay rows hand over the whole request at once and leave pacing to the relay;
                // direct rows write elapsed time × rate bytes, plus one so that the first write is
                // not empty.
                const qint64 due = relay ? request.size() : qMin<qint64>(request.size(), clock.elapsed() * rate / 1000 + 1);
                sent += qMax<qint64>(0, upload.write(request.mid(int(sent), int(due - sent))));
                // The assignment inside the condition makes the sign-in happen once, on the first
                // pass after 6 s, while the upload is still under way.
                if (!signedIn && (signedIn = clock.elapsed() > 6000))
                    QCOMPARE(server.call("POST", QStringLiteral("/api/v1/users/login"), "name=ann",
                                         { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } }, 3000).status, 200);
                QTest::qWait(100);
            }
            // The upload must be answered 200 and a sign-in must have happened; on failure the end
            // of the server log is shown.
            QVERIFY2(signedIn && upload.readAll().startsWith("HTTP/1.1 200"), qPrintable(server.log().right(300)));
            QCOMPARE(server.object(key), content);
            return;
        }
        // held owns every socket opened below, so they all stay connected until the end.
        std::vector<std::unique_ptr<QTcpSocket>> held;
        // Each client from an address of its own on the loopback network.
        const auto open = [&](int client, const QByteArray& bytes) {
            held.emplace_back(new QTcpSocket);
            QTcpSocket* socket = held.back().get();
            // Binding each client number to a loopback address of its own makes the per-address
            // limit of 2 apply per client.
            socket->bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(client)));
            socket->connectToHost(QHostAddress::LocalHost, server.port());
            // Bytes are written only when the connection succeeded and there is something to send.
            if (socket->waitForConnected(5000) && !bytes.isEmpty())
                socket->write(bytes) && socket->waitForBytesWritten(5000);
            return socket;
        };
        // 100 connections from 50 addresses, two each: the even one sends nothing, the odd one a
        // request head that never ends with a blank line.
        for (int i = 0; i < 100; ++i)
            open(1 + i / 2, i % 2 ? QByteArray("GET /api/v2/points HTTP/1.1\r\nHost: x\r\n") : QByteArray());
        // 20 clients that send a whole request, read the answer and then stay idle on the kept
        // connection.
        for (int i = 0; i < 20; ++i) {
            QTcpSocket* idle = open(100 + i, "GET /user/forget_password HTTP/1.1\r\nHost: x\r\n\r\n");
            QVERIFY(idle->waitForReadyRead(5000));
        }
        // One client that sends a single byte now, and more later.
        QTcpSocket* trickle = open(200, "G");
        // A third connection from address 1, which already holds two, is refused with 429.
        QTcpSocket* third = open(1, "GET /user/forget_password HTTP/1.1\r\nHost: x\r\n\r\n");
        QVERIFY(third->waitForReadyRead(5000));
        QVERIFY(third->readAll().startsWith("HTTP/1.1 429"));

        // A sign-in with a 3 s limit is answered while every held connection is still in place.
        QCOMPARE(server.call("POST", QStringLiteral("/api/v1/users/login"), "name=ann",
                             { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } }, 3000)
                     .status,
                 200);
        const QString key = QStringLiteral("data/ann/a.txt");
        // An object download is answered within the same limit.
        QCOMPARE(server.call("GET", objectPath(key), QByteArray(), clientHeaders("GET", key, c), 3000).body, QByteArray("kept"));
        // Every held connection except the refused third is still connected.
        for (const auto& socket : held)
            QVERIFY(socket.get() == third || socket->state() == QAbstractSocket::ConnectedState);

        // A byte at a time does not keep a head open past its deadline.
        QElapsedTimer timer;
        timer.start();
        // One more byte every 200 ms, and the connection must still be closed at the head's
        // deadline.
        while (trickle->state() == QAbstractSocket::ConnectedState && timer.elapsed() < 10000) {
            trickle->write("E");
            trickle->waitForDisconnected(200);
        }
        // The trickling head gets 408 before the close.
        QVERIFY(trickle->readAll().startsWith("HTTP/1.1 408"));
        // Address 1's unfinished head is closed with 408 as well, and its silent companion is
        // closed too.
        QVERIFY(held.at(1)->waitForDisconnected(5000));
        QVERIFY(held.at(1)->readAll().startsWith("HTTP/1.1 408"));
        QVERIFY(held.at(0)->waitForDisconnected(5000));
    }

    // Whatever two addresses send, or fail to read, a client from a third
    // is answered within a second throughout and the server's memory stays
    // bounded; slow senders and readers are cut off at their deadlines and
    // malformed framing closes its connection after a 400.
    void attacksLeaveOthersServed_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer"); // what every attacking connection gets, then closed
        QTest::addColumn<int>("addresses"); // the attacking connections come from, 24 at most each
        QTest::addColumn<int>("connections");
        QTest::addColumn<int>("honest"); // what the honest client sends: requests, 200 KB uploads, or one upload of this many KB at 40 KiB/s
        // A sign-in head with a fixed Basic credential, shared by many rows, which add a length or
        // chunking and a first body byte.
        const QByteArray head = "POST /api/v1/users/login HTTP/1.1\r\nHost: x\r\nAuthorization: Basic YW5uOnNlY3JldA==\r\n";
        // Complete heads and bodies of 60000 bytes begun with one byte: the body timeout must
        // close them with 408.
        QTest::addRow("slow bodies after complete heads") << head + "Content-Length: 60000\r\n\r\nn" << QByteArray("HTTP/1.1 408") << 2 << 48 << 0;
        // A chunked body that announces a 0xffff-byte chunk and sends one byte of it.
        QTest::addRow("slow chunked bodies") << head + "Transfer-Encoding: chunked\r\n\r\nffff\r\nn" << QByteArray("HTTP/1.1 408") << 2 << 48 << 0;
        // A 0xffff-byte chunk whose data begins with what looks like a last chunk: those bytes are
        // chunk data, so the body is still unfinished and must time out.
        QTest::addRow("chunked bodies with a look-alike last chunk") << head + "Transfer-Encoding: chunked\r\n\r\nffff\r\n\r\n0\r\n\r\nn"
                                                                     << QByteArray("HTTP/1.1 408") << 2 << 48 << 0;
        // A form upload declaring 10 MB that sends one byte of its first field.
        QTest::addRow("slow form uploads of 10 MB") << QByteArray("POST /lumoranking/ HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                                                                  "Content-Length: 10000000\r\n\r\n--b\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\nn")
                                                    << QByteArray("HTTP/1.1 408") << 2 << 48 << 0;
        // Signed in the test as ann; each connection closed connects again.
        QTest::addRow("slow signed uploads of one account, reconnecting") << QByteArray("PUT") << QByteArray("HTTP/1.1 408") << 2 << 48 << 0;
        // A length behind a bare LF, which a reader splitting lines at LF sees.
        QTest::addRow("slow bodies behind a bare LF") << head + "X-a: b\nContent-Length: 60000\r\n\r\nn" << QByteArray("HTTP/1.1 400") << 2 << 48 << 0;
        // Slow readers of the 32 MiB installer, reading at most 2 KiB every 400 ms through a 4 KiB
        // receive buffer: each is answered 200 and must end up closed.
        QTest::addRow("slow readers of large answers") << QByteArray("GET /Master/TovaWriter_installer.deb HTTP/1.1\r\nHost: x\r\n\r\n")
                                                       << QByteArray("HTTP/1.1 200") << 2 << 48 << 0;
        // Without credentials, the body sent without waiting for the 100 it
        // awaits: refused on the head, none of the body taken.
        const QByteArray avatar = "POST /api/v1/user/settings/avatar HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Type: multipart/form-data; "
                                  "boundary=b\r\nContent-Length: 2000000\r\n\r\n--b\r\nContent-Disposition: form-data; name=\"avatar\"\r\n\r\n" + QByteArray(100000, 'x');
        // Avatar uploads with no credentials send Expect: 100-continue and the first 100000 body
        // bytes anyway: they are refused with 401 on the head alone.
        QTest::addRow("unauthenticated avatar bodies") << avatar << QByteArray("HTTP/1.1 401") << 2 << 48 << 0;
        // A PUT to the bucket root is refused with 405 on its head.
        QTest::addRow("unsigned PUTs to the bucket itself") << "PUT /lumoranking/ HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2000000\r\n\r\n" + QByteArray(100000, 'x')
                                                           << QByteArray("HTTP/1.1 405") << 2 << 48 << 0;
        // Connections that send nothing, more than the server has room for:
        // the crowd makes room for itself, never at the cost of a moving upload.
        QTest::addRow("slots exhausted") << QByteArray() << QByteArray() << 6 << 144 << 200;
        // Crowd rows leave the request empty; each crowd connection sends an endless head of its
        // own in the test body.
        QTest::addRow("a crowd of slow heads from many addresses") << QByteArray() << QByteArray() << 20 << 640 << 1024;
        // Signed uploads of 80 KB sent whole, each spooled and stored, again and
        // again, on the default workers and 256 descriptors: all are stored.
        QTest::addRow("signed uploads stored under 256 descriptors") << "PUT" + QByteArray(80000, 'm') << QByteArray("HTTP/1.1 200") << 8 << 64 << 1024;
        // Form uploads declaring 64 MiB each, their credential due in the body.
        QTest::addRow("declared lengths trickled from 40 addresses")
            << "POST /lumoranking/ HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: 67108864\r\n\r\n--b\r\n"
                   "Content-Disposition: form-data; name=\"file\"\r\n\r\n" + QByteArray(1000, 'n')
            << QByteArray("HTTP/1.1 408") << 40 << 160 << -1;
        // 8000 empty fields of four bytes each: the head is answered 431.
        QTest::addRow("a head of 8 000 tiny fields") << head + QByteArray("a:\r\n").repeated(8000) + "Content-Length: 1000\r\n\r\nn"
                                                   << QByteArray("HTTP/1.1 431") << 2 << 48 << 0;
        // 97 fields with 300-byte values: 306 bytes each for a0 to a9 and 307 for a10 to a96,
        // 29769 bytes in all, a head under 32 KiB sent whole, so these rows end on the body
        // timeout.
        QByteArray fields;
        for (int i = 0; i < 97; ++i)
            fields += "a" + QByteArray::number(i) + ": " + QByteArray(300, 'v') + "\r\n";
        QTest::addRow("heads of 97 long fields") << head + fields + "Content-Length: 1000\r\n\r\nn" << QByteArray("HTTP/1.1 408") << 20 << 640 << 0;
        // A request hidden behind the ones below; if the server ever answered it, received would
        // hold two status lines.
        const QByteArray smuggled = "GET /user/forget_password HTTP/1.1\r\nHost: x\r\n\r\n";
        // Two different Content-Length values: 400, and the connection is closed.
        QTest::addRow("conflicting Content-Length") << head + "Content-Length: 6\r\nContent-Length: 56\r\n\r\nname=a" + smuggled << QByteArray("HTTP/1.1 400") << 2 << 48 << 0;
        // Content-Length together with chunked encoding.
        QTest::addRow("Content-Length with chunks") << head + "Content-Length: 6\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggled
                                                    << QByteArray("HTTP/1.1 400") << 2 << 48 << 0;
        // A request line with an extra word after the version.
        QTest::addRow("malformed line") << "GET /user/forget_password HTTP/1.1 x\r\nHost: x\r\n\r\n" + smuggled << QByteArray("HTTP/1.1 400") << 2 << 48 << 0;
        // A signed-out upload is refused once whole: each byte a chunk of its own, or 16 MiB at full speed.
        const QByteArray put = "PUT /lumoranking/data/ann/flood.bin HTTP/1.1\r\nHost: x\r\n";
        // 350000 chunks of 6 bytes each, 2100000 bytes on each of 32 connections.
        QTest::addRow("one-byte chunks from 32 connections") << put + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray("1\r\nx\r\n").repeated(350000) + "0\r\n\r\n"
                                                             << QByteArray("HTTP/1.1 403") << 2 << 32 << 0;
        // Declares 67108864 bytes and sends a single one.
        QTest::addRow("an unsigned 64 MiB PUT") << put + "Content-Length: 67108864\r\n\r\nu" << QByteArray("HTTP/1.1 403") << 2 << 48 << 0;
        // 16 MiB sent in full from each of 128 addresses.
        QTest::addRow("whole 16 MiB uploads from 128 addresses") << put + "Content-Length: 16777216\r\n\r\n" + QByteArray(16 << 20, 'u')
                                                                 << QByteArray("HTTP/1.1 403") << 128 << 128 << 0;
    }

    void attacksLeaveOthersServed()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        QFETCH(int, addresses);
        QFETCH(int, connections);
        QFETCH(int, honest);
        // Signed uploads of ann: "PUT" alone is one of 10 MB sent slowly; with
        // a body after it, one sent whole on a connection closed after it.
        const bool signedPuts = request.startsWith("PUT") && !request.contains(' ');
        const bool whole = signedPuts && request.size() > 3;
        // An empty request marks a crowd: connections that only ever send an unfinished head.
        const bool crowd = request.isEmpty();
        // 64 workers for whole uploads, 4 otherwise; a body timeout of 2 and an answer timeout of
        // 1; 32 connections per address; and a head timeout of 60, so crowds outlast it and have
        // to be cleared by eviction.
        QStringList arguments { QStringLiteral("--threads"), QString::number(whole ? 64 : 4), QStringLiteral("--body-timeout"), QStringLiteral("2"),
                                QStringLiteral("--answer-timeout"), QStringLiteral("1"), QStringLiteral("--max-connections-per-address"),
                                QStringLiteral("32"), QStringLiteral("--head-timeout"), QStringLiteral("60") };
        // Honest uploads next to bodies declared far longer than they are, on a
        // data disk whose free share holds only two of the declared lengths.
        std::unique_ptr<SmallDisk> disk(honest < 0 ? new SmallDisk(256 * 1024) : nullptr);
        // The small disk is used only when honest is negative, with 100 MiB of it kept free of
        // spooled bodies.
        if (disk) {
            QVERIFY(disk->isMounted());
            arguments << QStringLiteral("--data") << disk->path() + QStringLiteral("/data") << QStringLiteral("--spool-keep-free")
                      << QString::number(100 << 20);
        }
        PenlarkServer server(arguments);
        // 160 descriptors leave the server some 40 connections, 1024 some 400.
        if (crowd || whole)
            server.setLauncher({ QStringLiteral("prlimit"), QStringLiteral("--nofile=%1").arg(whole ? 256 : honest > 256 ? 1024 : 160),
                                 QStringLiteral("--") });
        QVERIFY(server.start());
        QVERIFY(server.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
        const Credential ann = sts(QStringLiteral("ann"), QStringLiteral("secret"), &server);
        // A raw signed PUT by ann on this server.
        const auto signedPut = [&](const QString& key, const QByteArray& content) { return signedPutRequest(key, content, ann); };
        // A 32 MiB installer file, made by resizing an empty file, for the slow-reader row.
        QVERIFY(QDir().mkpath(server.dataPath() + QStringLiteral("/update/Master")));
        QFile installer(server.dataPath() + QStringLiteral("/update/Master/TovaWriter_installer.deb"));
        QVERIFY(installer.open(QIODevice::WriteOnly) && installer.resize(32 << 20));
        // Resident memory of the server process in kB, read from /proc/<pid>/status as the first
        // word after VmRSS:.
        const auto memory = [&server] {
            QFile status(QStringLiteral("/proc/%1/status").arg(server.pid()));
            status.open(QIODevice::ReadOnly);
            const QByteArray text = status.readAll();
            return text.mid(text.indexOf("VmRSS:") + 6).trimmed().split(' ').value(0).toLongLong();
        };
        // Signed uploads and crowds reconnect each time the server closes them.
        const bool reconnect = signedPuts || crowd;
        // A crowd's head: a field value of 64 's' bytes that is never ended.
        const QByteArray crowdHead = "GET /user/forget_password HTTP/1.1\r\nHost: x\r\nX-Slow: " + QByteArray(64, 's');
        if (signedPuts) {
            // Plain "PUT" gets one body byte of a declared 10000000; "PUT" with a body after it
            // sends that body whole.
            const QByteArray body = request.size() > 3 ? request.mid(3) : QByteArray("n");
            const QString key = QStringLiteral("data/ann/slow.bin");
            // Rebuilt as ann's signed upload to data/ann/slow.bin: whole uploads declare their
            // true length and Connection: close, slow ones 10000000.
            request = "PUT " + objectPath(key).toUtf8() + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + (whole ? QByteArray::number(body.size()) + "\r\nConnection: close" : "10000000") + "\r\n";
            for (const auto& h : clientHeaders("PUT", key, ann))
                request += h.first + ": " + h.second + "\r\n";
            request += "\r\n" + body;
        }
        // Memory before any hostile connection, the base for the bounds below.
        const qint64 idle = memory();
        // The row's connections spread over its addresses, started at once.
        const auto connectFrom = [&server, addresses](int i) {
            // A blocking connect from a bound address, then non-blocking mode for the sends and
            // receives.
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            // A 4096-byte receive buffer, set before connecting, keeps answers backed up on the
            // server side while the connection reads slowly.
            const int small = 4096;
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
            sockaddr_in a {};
            a.sin_family = AF_INET;
            // Connection i comes from the (i mod addresses)-th address of a loopback range of its
            // own, so connections go round the row's addresses in turn.
            a.sin_addr.s_addr = htonl(0x7f000200 + 1 + i % addresses);
            ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
            // Then connects to the server on loopback at its port.
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(server.port());
            const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
            return connected ? fd : -1;
        };
        std::vector<int> sockets;
        // All connections are made before anything is sent, so the row's full count is in place at
        // once.
        for (int i = 0; i < connections; ++i) {
            sockets.push_back(connectFrom(i));
            QVERIFY(sockets.back() >= 0);
        }
        // Reconnections, counted by the sending thread and read after it is joined.
        int reconnects = 0;
        // Each connection sends its request as fast as the server takes it,
        // then a byte each 400 ms, and reads at most 2 KiB each 400 ms.
        std::atomic<bool> stop { false };
        // The first bytes each connection received, and whether it was seen closed.
        std::vector<QByteArray> received(sockets.size());
        std::vector<bool> closed(sockets.size());
        // The sending thread runs one round every 200 ms beside the honest client below.
        std::thread attack([&] {
            std::vector<int> sent(sockets.size());
            // Until the honest client is done and (but for the idle crowd)
            // every attacking connection was closed, 8 s at the most (80 s for
            // whole uploads, each closed once answered).
            const auto done = [&] { return stop && (crowd || std::count(closed.begin(), closed.end(), false) == 0); };
            // Ends once done; when that never happens, it still ends once stop is set and the
            // minimum number of rounds (40, or 400 for whole uploads) has run.
            for (int round = 0; (round < (whole ? 400 : 40) || !stop) && !done(); ++round) {
                for (size_t i = 0; i < sockets.size(); ++i) {
                    // A connection seen closed is replaced by a new one from the same address, its
                    // counters cleared, until stop is set.
                    if (reconnect && closed[i] && !stop) {
                        ::close(sockets[i]);
                        sockets[i] = connectFrom(int(i));
                        sent[i] = 0;
                        closed[i] = false;
                        received[i].clear();
                        ++reconnects;
                    }
                    // A crowd's head comes a byte at a time and never ends.
                    const size_t size = crowd ? size_t(round % 2) : size_t(request.size() > sent[i] ? request.size() - sent[i] : whole ? 0 : round % 2);
                    // A crowd sends one byte on odd rounds from crowdHead, held at its last byte
                    // once the head is used up, so the head never ends. Other rows send what is
                    // left of the request in one go, then keep sending on odd rounds, except whole
                    // uploads.
                    const int n = int(::send(sockets[i], (crowd ? crowdHead.constData() + qMin(sent[i], crowdHead.size() - 1) : request.constData() + sent[i]), size,
                                             MSG_NOSIGNAL));
                    // A refused send (-1, such as EAGAIN) counts as nothing sent.
                    sent[i] += qMax(0, n);
                    char bytes[2048];
                    // Reads happen only on even rounds and take at most 2 KiB, a slow reader of 2
                    // KiB every 400 ms.
                    const ssize_t got = closed[i] || round % 2 ? -1 : ::recv(sockets[i], bytes, sizeof(bytes), 0);
                    // Only the first 64-odd bytes are kept, enough for the status line.
                    if (got > 0 && received[i].size() < 64)
                        received[i].append(bytes, int(got));
                    // got is -1 by construction on odd rounds, so errno is looked at only on even
                    // rounds, where -1 came from recv. 0 means the server closed, and any error
                    // but EAGAIN also counts as closed.
                    closed[i] = closed[i] || got == 0 || (got < 0 && round % 2 == 0 && errno != EAGAIN);
                }
                QThread::msleep(200);
            }
        });
        // Meanwhile an honest client, from another address: requests or
        // uploads, and one upload at 40 KiB/s from start to end.
        QElapsedTimer timer;
        timer.start();
        int answered = 0;
        int tries = 0;
        // peak holds the largest resident memory seen, spooled the largest spool size.
        qint64 peak = 0;
        qint64 spooled = 0;
        const QString slowKey = QStringLiteral("data/ann/through the crowd.bin");
        // honest KB of "honest " repeated and cut to size: 200 gives 204800 bytes, while zero or
        // negative honest gives empty content.
        const QByteArray slowContent = QByteArray("honest ").repeated(honest * 1024 / 7 + 1).left(qMax(0, honest) * 1024);
        // The slow honest upload exists only when honest is positive.
        const QByteArray slow = honest > 0 ? signedPut(slowKey, slowContent) : QByteArray();
        const int slowFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from {};
        from.sin_family = AF_INET;
        // The honest client binds an address outside every hostile range, so the per-address
        // limits on the crowd do not touch it.
        from.sin_addr.s_addr = htonl(0x7f000301);
        ::bind(slowFd, reinterpret_cast<sockaddr*>(&from), sizeof(from));
        from.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        from.sin_port = htons(server.port());
        // Connected only when there is an upload to send.
        QVERIFY(honest <= 0 || ::connect(slowFd, reinterpret_cast<sockaddr*>(&from), sizeof(from)) == 0);
        QByteArray slowAnswer;
        // At least 3 s of requests; with an upload, until its answer head arrives or 90 s pass.
        // tries counts the passes.
        for (qint64 sent = 0; timer.elapsed() < 3000 || (honest > 0 && !slowAnswer.contains("\r\n\r\n") && timer.elapsed() < 90000); ++tries) {
            if (honest > 0) {
                // 40 bytes a millisecond, 40000 a second, plus one so that sending starts at once:
                // 1024 KB takes about 26 s.
                const qint64 due = qMin<qint64>(slow.size(), timer.elapsed() * 40 + 1);
                // Non-blocking: whatever the socket refuses now is sent on a later pass.
                sent += qMax<ssize_t>(0, ::send(slowFd, slow.constData() + sent, size_t(due - sent), MSG_DONTWAIT | MSG_NOSIGNAL));
                char bytes[4096];
                const ssize_t got = ::recv(slowFd, bytes, sizeof(bytes), MSG_DONTWAIT);
                if (got > 0)
                    slowAnswer.append(bytes, int(got));
            }
            // Negative honest: each pass makes a signed 200000-byte PUT through call() from the
            // honest address.
            if (honest < 0) {
                const QString key = QStringLiteral("data/ann/honest %1.bin").arg(tries);
                // A different key and byte on each pass, so every upload's result is checked on
                // its own.
                const QByteArray put = signedPut(key, QByteArray(200000, char('a' + tries % 26)));
                const int end = put.indexOf("\r\n\r\n");
                QList<QPair<QByteArray, QByteArray>> headers;
                // The raw request's head is turned back into header pairs: the lines after the
                // request line and Host, each split at its first colon and trimmed of the CR.
                for (const QByteArray& line : put.left(end).split('\n').mid(2))
                    headers << qMakePair(line.left(line.indexOf(':')), line.mid(line.indexOf(':') + 2).trimmed());
                const ServerAnswer a = server.call("PUT", objectPath(key), put.mid(end + 4), headers, 5000, QStringLiteral("127.0.3.1"));
                // Counts only uploads answered 200 whose stored bytes match what was sent.
                answered += a.status == 200 && server.object(key) == put.mid(end + 4);
            } else {
                // Otherwise a plain page with a 1 s limit, counted when it is answered 200.
                answered += server.call("GET", QStringLiteral("/user/forget_password"), QByteArray(), {}, 1000, QStringLiteral("127.0.3.1")).status == 200;
            }
            // Memory and spool size are sampled every 100 ms.
            peak = qMax(peak, memory());
            spooled = qMax(spooled, server.spooledBytes());
            QThread::msleep(100);
        }
        ::close(slowFd);
        // Tells the sending thread to finish, then waits for it.
        stop = true;
        attack.join();
        for (const int fd : sockets)
            ::close(fd);
        // Every honest try was answered in time and, for uploads, stored.
        QCOMPARE(answered, tries);
        // Reconnecting rows must have reconnected at least once and the others never; crowds are
        // exempt.
        QVERIFY(reconnect == (reconnects > 0) || crowd);
        // What is refused for its credential or method, it is before its body.
        QVERIFY(spooled == 0 || !(answer.startsWith("HTTP/1.1 401") || answer.startsWith("HTTP/1.1 403") || answer.startsWith("HTTP/1.1 405")));
        // Each waiting connection holds what it sent (a long body goes to
        // the spool as it comes) and at most 16 KiB more; 8 MiB for the
        // allocator and the workers.
        const qint64 held = qMin<qint64>(request.size(), 128 * 1024) / 1024 + 16;
        // Each connection may hold what it sent, up to 128 KiB, plus 16 KiB, with 8192 KiB on top.
        // Example: heads under 1 KiB give 0 + 16 KiB each, so 48 connections are allowed 768 +
        // 8192 = 8960 KiB above idle. Whole uploads are not bounded here.
        QVERIFY2(whole || peak - idle < connections * held + 8192, qPrintable(QStringLiteral("%1 KiB above idle, %2 KiB allowed").arg(peak - idle).arg(connections * held + 8192)));
        // Once the connections are closed, what they held is given back
        // (but what the test journal keeps of whole uploads).
        qint64 after = memory();
        // Allows up to 5 s for memory to fall back below 12 MiB above idle.
        for (int i = 0; i < 50 && after - idle >= 12288; ++i, after = memory())
            QThread::msleep(100);
        QVERIFY2(whole || after - idle < 12288, qPrintable(QStringLiteral("%1 KiB above idle at the peak, %2 KiB once closed").arg(peak - idle).arg(after - idle)));
        // A positive-honest upload must be answered 200 and stored byte for byte.
        QVERIFY2(honest <= 0 || (slowAnswer.startsWith("HTTP/1.1 200") && server.object(slowKey) == slowContent), slowAnswer.constData());
        // The crowd made room for itself, each connection closed a line in the log.
        const size_t dropped = size_t(std::count(closed.begin(), closed.end(), true));
        // For crowds, at least 24 connections were closed or replaced, and the log holds a "closed
        // to make room" line for each.
        QVERIFY(!crowd || (dropped + size_t(reconnects) >= 24 && size_t(server.log().count(QStringLiteral("closed to make room"))) >= dropped + size_t(reconnects)));
        // Each non-crowd connection got the row's answer, or 429 when it reconnected too early,
        // and was closed.
        for (size_t i = 0; i < sockets.size(); ++i) {
            if (crowd)
                continue;
            // A connection again before the server saw the last one close is over the address's share.
            QVERIFY2((received[i].startsWith(answer) || (reconnect && received[i].startsWith("HTTP/1.1 429"))) && closed[i], received[i].constData());
            // Exactly one status line: nothing sent after the first request, the hidden requests
            // included, was ever answered.
            QVERIFY(received[i].count("HTTP/1.1") == 1);
        }
        // The server still signs ann in from the honest address after everything is closed.
        QCOMPARE(server.call("POST", QStringLiteral("/api/v1/users/login"), "name=ann",
                             { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } }, 5000, QStringLiteral("127.0.3.1")).status,
                 200);
    }

    // Seeded random crowds of slow heads, silent and crawling bodies and
    // declared giants, more than the server has room for, reconnecting as
    // they are closed, beside honest uploads at random honest rates: by
    // plain arithmetic over what each client sent, every honest upload
    // (above the least rate on average) is stored, no hostile request is
    // served, and each connection closed to make room is a line in the log.
    // Also among fresh connections, slow or pausing 2.5 s, or awaiting a
    // 100 Continue while their heads are checked behind workers each held
    // 1 s; and where every connection is with a worker, an upload reads
    // its 503, never a reset.
    void evictionSparesHonestTransfers_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("honestKind"); // -1 drawn; else every honest upload steady (0), at 2 KiB/s (1), pausing 2.5 s (2), to a busy server (3), to slow workers (4), drawn to a stopped server, sent after a crowd's (5) or connected before it and sent 0.5 s after the server runs (6)
        // Drawn rows: random hostile kinds, 60 to 119 of them, and 2 to 6 honest uploads of random
        // kinds.
        for (const quint32 seed : { 73u, 7301u, 7302u })
            QTest::addRow("seed %u", seed) << seed << -1;
        QTest::addRow("2 KiB/s among fresh connections") << 7303u << 1;
        QTest::addRow("pausing 2.5 s among fresh connections") << 7304u << 2;
        // Busy: 150 held requests take every worker, and the two honest uploads must be told 503.
        QTest::addRow("a busy server's 503 read while sending") << 7305u << 3;
        // Every loop behind: all connect and send while the server is stopped.
        QTest::addRow("sent to a stopped server after a crowd") << 7307u << 5;
        QTest::addRow("connected to a stopped server before a crowd") << 7308u << 6;
        if (!qEnvironmentVariableIsSet("PENLARK_TEST_POSTGRES")) // its server is the same in both runs
            QTest::addRow("heads checked behind slow workers") << 7306u << 4;
    }

    void evictionSparesHonestTransfers()
    {
        QFETCH(quint32, seed);
        QFETCH(int, honestKind);
        // Kind 3: every worker is held by a stall.
        const bool busy = honestKind == 3;
        // Kinds 5 and 6: the server is stopped while the clients connect and send.
        bool stopped = honestKind >= 5;
        // Kind 6: honest clients connect before the hostile ones and send only once the server has
        // run a while.
        const bool honestFirst = honestKind == 6;
        // A body timeout of 2 and a head timeout of 60, so slow heads stay until they are evicted.
        PenlarkServer server({ QStringLiteral("--body-timeout"), QStringLiteral("2"), QStringLiteral("--head-timeout"), QStringLiteral("60") });
        // 220 descriptors give room for about 60 connections, fewer than there are clients below.
        server.setLauncher({ QStringLiteral("prlimit"), QStringLiteral("--nofile=220"), QStringLiteral("--") }); // some 60 connections
        QVERIFY(server.start());
        QVERIFY(server.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
        // Busy rows stall every /stall request.
        QVERIFY(!busy || server.addFault(QJsonObject { { "path", "/stall" }, { "action", "stall" } }).size() == 1);
        // /slow requests wait 1 s in a worker before their ordinary answer.
        QVERIFY(server.addFault(QJsonObject { { "path", "/slow" }, { "delay_ms", 1000 } }).size() == 1);
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"), &server);
        // A sign-in head declaring a 60000-byte body, for silent and crawling bodies.
        const QByteArray login = "POST /api/v1/users/login HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\n";
        // Slow heads, bodies silent or crawling, declared giants, fresh connections; requests held by a worker.
        const QList<QByteArray> hostile { "GET /user/forget_password HTTP/1.1\r\nHost: x\r\nX-Slow: " + QByteArray(200, 's'), login,
                                          login + QByteArray(60000, 'c'),
                                          "POST /lumoranking/ HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                                          "Content-Length: 67108864\r\n\r\n--b\r\n", QByteArray(), "GET /stall HTTP/1.1\r\nHost: x\r\n\r\n",
                                          "GET /slow HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n" };
        // One client's state: the bytes it sends and how fast, what it got back, and for honest
        // clients the key it uploads.
        struct Client
        {
            int fd = -1;
            QByteArray bytes;
            qint64 start = 0; // bytes sent at once, then rate a second
            qint64 rate = 0;
            qint64 pause = -1; // ms after which nothing is sent for 2.5 s
            qint64 sent = 0;
            // The time from which rate is counted; set at connect, and moved on a 100 Continue or
            // when the server resumes.
            qint64 since = 0;
            QByteArray answer;
            QString key; // of an honest upload
            // Set when a send or receive fails with anything other than EAGAIN or an end of
            // stream; honest clients must never see it.
            bool reset = false;
            bool awaits = false; // its body until a 100 Continue
        };
        {
            QRandomGenerator random(seed);
            QElapsedTimer clock;
            clock.start();
            // Eviction lines in the log before this run, so only new ones are counted.
            const int said = server.log().count(QStringLiteral("closed to make room"));
            std::vector<Client> clients;
            // A blocking connect from the given address, then non-blocking mode; sent and since
            // restart for the new connection.
            const auto connectFrom = [&](Client& client, quint32 address) {
                client.fd = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in a {};
                a.sin_family = AF_INET;
                a.sin_addr.s_addr = htonl(address);
                ::bind(client.fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                a.sin_port = htons(server.port());
                QVERIFY(::connect(client.fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0);
                ::fcntl(client.fd, F_SETFL, O_NONBLOCK);
                client.sent = 0;
                client.since = clock.elapsed();
            };
            // The whole process group is stopped; connections can still complete in the listen
            // queue while nothing is read.
            if (stopped)
                ::kill(-pid_t(server.pid()), SIGSTOP);
            // The number of hostile clients: 150 when busy, 119 when stopped, otherwise 60 to 119
            // drawn.
            const int hostiles = busy ? 150 : stopped ? 119 : 60 + int(random.bounded(60));
            for (int i = 0; i < hostiles; ++i) {
                Client client;
                // Kind: busy rows all stall (5); kind 4 rows mix fresh connections with /slow
                // requests, every fourth client from the second one on getting 6; other fixed rows
                // use fresh connections only; drawn and stopped rows pick one of the first five at
                // random.
                const int kind = busy ? 5 : honestKind == 4 ? 4 + 2 * (i % 4 == 1) : honestKind > 0 && !stopped ? 4 : int(random.bounded(5));
                client.bytes = hostile.at(kind);
                // Slow heads send 20 bytes at once, then 2 a second; crawling bodies send all but
                // 59000 bytes at once, then 200 a second; the rest send everything at once and
                // nothing more.
                client.start = kind == 0 ? 20 : client.bytes.size() - (kind == 2 ? 59000 : 0);
                client.rate = kind == 0 ? 2 : kind == 2 ? 200 : 0;
                clients.push_back(client);
                // honestFirst rows connect these only after the honest clients.
                if (!honestFirst)
                    connectFrom(clients.back(), 0x7f000400 + 1 + quint32(i % 8));
            }
            // Each held by a worker, or told the server is busy and, once some seconds are past, read no longer.
            for (Client& held : clients)
                held.sent = busy ? qMax<ssize_t>(0, ::send(held.fd, held.bytes.constData(), size_t(held.bytes.size()), MSG_NOSIGNAL)) : 0;
            // Busy rows have just sent every stalled request in full; the 2.5 s wait lets those
            // requests take all the workers before the honest clients come.
            QThread::msleep(busy ? 2500 : 0);
            // Two honest uploads in busy rows, otherwise 2 to 6.
            const int honest = busy ? 2 : 2 + int(random.bounded(5));
            for (int i = 0; i < honest; ++i) {
                Client client;
                client.key = QStringLiteral("data/ann/%1-%2.bin").arg(seed).arg(i);
                // The honest kind is drawn from 0 to 2 in drawn and stopped rows, and is the row's
                // own kind otherwise.
                const int kind = honestKind < 0 || stopped ? int(random.bounded(3)) : honestKind;
                // Kind 1 uploads 12000 to 23999 bytes, the others 70000 to 149999.
                client.bytes = signedPutRequest(client.key, QByteArray(kind == 1 ? 12000 + int(random.bounded(12000)) : 70000 + int(random.bounded(80000)), char('a' + i)), c);
                // Kind 4 asks for 100 Continue and sends its body only after it.
                client.awaits = kind == 4;
                client.bytes.replace("Host: x\r\n", client.awaits ? "Host: x\r\nExpect: 100-continue\r\n" : "Host: x\r\n");
                // The head goes out at once; rate then counts only the bytes after it.
                client.start = client.bytes.indexOf("\r\n\r\n") + 4;
                // Kind 1 sends 2 KiB/s (up to 4 KiB/s when drawn), kind 2 40 to 80 KiB/s, and the
                // others 16 to 64 KiB/s.
                client.rate = kind == 1 ? 2048 + random.bounded(2048) * (honestKind < 0) : kind == 2 ? 40960 + random.bounded(40960) : 16384 + random.bounded(48 * 1024);
                // Kind 2 pauses once half the request would have been sent at its rate: 100000
                // bytes at 50000 B/s pause at 1000 ms.
                client.pause = kind == 2 ? qint64(client.bytes.size() / 2 * 1000 / client.rate) : -1;
                clients.push_back(client);
                // Each honest client comes from an address of its own, in a range of its own.
                connectFrom(clients.back(), 0x7f000501 + quint32(i));
                clients.back().since += honestFirst ? 3600000 : 0; // sends once the server has run a while
            }
            // honestFirst: the hostile clients connect now, after the honest ones.
            for (int i = 0; honestFirst && i < hostiles; ++i)
                connectFrom(clients[size_t(i)], 0x7f000400 + 1 + quint32(i % 8));
            // Counts hostile connections whose answer said they were closed to make room.
            int closedHostile = 0;
            // The honest clients are the last honest entries of clients, and each one is done once
            // its connection has been closed.
            const auto honestDone = [&] {
                return std::all_of(clients.end() - honest, clients.end(), [](const Client& h) { return h.fd < 0; });
            };
            // Up to 60 s, one pass every 20 ms.
            while (!honestDone() && clock.elapsed() < 60000) {
                for (Client& client : clients) {
                    // A hostile connection that was closed with nothing received connects again;
                    // busy rows keep their answers, so theirs do not.
                    if (client.fd < 0 && client.key.isEmpty() && client.answer.isEmpty())
                        connectFrom(client, 0x7f000400 + 1 + quint32(&client - &clients[0]) % 8); // silently dropped: again
                    if (client.fd < 0)
                        continue;
                    // A 100 Continue of exactly 25 bytes is removed from the answer, and the
                    // body's timing starts now.
                    if (client.awaits && client.answer.startsWith("HTTP/1.1 100 Continue\r\n\r\n")) {
                        client.answer.remove(0, 25);
                        client.awaits = false;
                        client.since = clock.elapsed();
                    }
                    // While the client awaits the 100, t stays 0, so only the head is due.
                    const qint64 t = client.awaits ? 0 : clock.elapsed() - client.since;
                    // Bytes due: start plus rate × time, where the time stands still for 2.5 s
                    // from the pause. Example: with a pause at 1000 ms, the time is still 1000 at
                    // t=2000 and 1500 at t=4000.
                    const qint64 due = qMin<qint64>(client.bytes.size(), client.start + (client.pause < 0 || t < client.pause ? t : qMax(client.pause, t - 2500)) * client.rate / 1000);
                    // Sends only what is due beyond what has already been sent.
                    const ssize_t n = due > client.sent ? ::send(client.fd, client.bytes.constData() + client.sent, size_t(due - client.sent), MSG_NOSIGNAL) : 0;
                    client.sent += qMax<ssize_t>(0, n);
                    client.reset = client.reset || (n < 0 && errno != EAGAIN);
                    char bytes[4096];
                    const ssize_t got = ::recv(client.fd, bytes, sizeof(bytes), 0);
                    if (got > 0)
                        client.answer.append(bytes, int(got));
                    // An end of stream or a hard error closes the client; an error other than
                    // EAGAIN counts as a reset.
                    if (got == 0 || (got < 0 && errno != EAGAIN)) {
                        client.reset = client.reset || got < 0;
                        ::close(client.fd);
                        client.fd = -1;
                        if (client.key.isEmpty()) {
                            // No hostile request is ever answered with a 2xx.
                            QVERIFY2(!client.answer.startsWith("HTTP/1.1 2"), client.answer.constData());
                            closedHostile += client.answer.contains("closed to make room");
                            // Hostile answers are cleared after counting, except in busy rows, so
                            // dropped clients reconnect on the next pass.
                            client.answer.resize(busy ? client.answer.size() : 0);
                        }
                    }
                }
                // Once the first pass has let every client send, the process group is resumed, and
                // honestFirst clients start sending 0.5 s later.
                if (stopped && ::kill(-pid_t(server.pid()), SIGCONT) == 0) { // once all have sent
                    stopped = false;
                    for (auto h = clients.end() - honest; honestFirst && h != clients.end(); ++h)
                        h->since = clock.elapsed() + 500;
                }
                QThread::msleep(20);
            }
            // Honest uploads must never be reset; busy rows read 503, the others 200 with the
            // stored object equal to the body sent.
            for (Client& client : clients) {
                if (!client.key.isEmpty())
                    QVERIFY2(!client.reset && (busy ? client.answer.startsWith("HTTP/1.1 503") : client.answer.startsWith("HTTP/1.1 200") && server.object(client.key) == client.bytes.mid(client.bytes.indexOf("\r\n\r\n") + 4)),
                             qPrintable(QStringLiteral("seed %1: %2 at %3 B/s: %4").arg(seed).arg(client.key).arg(client.rate).arg(QString::fromLatin1(client.answer.left(12)) + server.log().split(QLatin1Char('\n')).filter(QStringLiteral("127.0.5.")).join(QLatin1Char('\n')))));
                if (client.fd >= 0)
                    ::close(client.fd);
            }
            // Outside busy rows, at least one hostile connection was told it was closed to make
            // room, and the log has a line for each such close.
            QVERIFY2((busy || closedHostile > 0) && server.log().count(QStringLiteral("closed to make room")) - said >= closedHostile, qPrintable(QString::number(seed)));
        }
    }

    // A head two readers could take differently is refused with 400 (414
    // for a target too long) and its connection
    // closed, so the request sent after it is never served; other
    // spellings, chunk extensions and trailers (whose fields count for
    // nothing), and 100 Continue are served. A head or trailer too large
    // gets 431, and the answer a connection closes after says so; the
    // server serves others after each.
    void headSpellings_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("statuses"); // of every answer on the connection
        const QByteArray get = "GET /user/forget_password HTTP/1.1\r\n";
        // A sign-in head without credentials, for rows that carry a body.
        const QByteArray login = "POST /api/v1/users/login HTTP/1.1\r\nHost: x\r\n";
        // A bare LF would let a reader that splits at LF see a Content-Length that a CRLF reader
        // does not: refused, and the connection closed.
        QTest::addRow("bare LF hiding a length") << login + "X-a: b\nContent-Length: 5\r\n\r\nname=" << "400";
        QTest::addRow("bare LF ending the request line") << QByteArray("GET /user/forget_password HTTP/1.1\nHost: x\r\n\r\n") << "400";
        QTest::addRow("bare LF ending the head") << get + "Host: x\r\n\n" << "400";
        QTest::addRow("bare CR") << login + "X-a: b\rContent-Length: 5\r\n\r\nname=" << "400";
        QTest::addRow("NUL") << get + "Host: x\r\nX-a: b" + QByteArray(1, '\0') + "c\r\n\r\n" << "400";
        QTest::addRow("folded line") << login + "X-a: b\r\n Content-Length: 5\r\n\r\nname=" << "400";
        // HTTP/1.1 requires a Host.
        QTest::addRow("no Host on HTTP/1.1") << get + "\r\n" << "400";
        QTest::addRow("two Hosts") << get + "Host: x\r\nHost: x\r\n\r\n" << "400";
        QTest::addRow("Host that is no host") << get + "Host: x%2Fy\r\n\r\n" << "400";
        // A body on a GET is refused rather than ignored, so it cannot be taken as the next
        // request.
        QTest::addRow("body on a GET") << get + "Host: x\r\nContent-Length: 5\r\n\r\nname=" << "400";
        QTest::addRow("chunks on HTTP/1.0") << QByteArray("POST /api/v1/users/login HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n") << "400";
        // A 9000-character target gets 414.
        QTest::addRow("target the library refuses") << "GET /" + QByteArray(9000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n" << "414";
        // A Range in an unknown unit is ignored and the page served, then the trailing request as
        // well.
        QTest::addRow("range the library refused") << get + "Host: x\r\nRange: items=0-9\r\n\r\n" << "200 200";
        QTest::addRow("HTTP/1.0 without Host") << QByteArray("GET /user/forget_password HTTP/1.0\r\n\r\n") << "200";
        QTest::addRow("IPv6 Host") << get + "Host: [::1]:8080\r\n\r\n" << "200 200";
        // Chunks and interim answers; a \x01 waits for an answer before the rest.
        const QByteArray ann = login + "Authorization: Basic YW5uOnNlY3JldA==\r\n";
        // Chunk extensions, a space before them and a trailer are all accepted: the sign-in is
        // answered 200, then the trailing GET.
        QTest::addRow("chunk extensions and a trailer") << ann + "Transfer-Encoding: chunked\r\n\r\n3;a=b\r\nnam\r\n5 ; c\r\ne=ann\r\n0;last=\"x\"\r\nX-T: y\r\n\r\n"
                                                        << "200 200";
        // One chunk of 0x10001 = 65537 bytes is over the sign-in's body limit: 413.
        QTest::addRow("chunked body over its limit") << ann + "Transfer-Encoding: chunked\r\n\r\n10001\r\n" + QByteArray(0x10001, 'a') + "\r\n0\r\n\r\n" << "413";
        QTest::addRow("chunk size that is no number") << ann + "Transfer-Encoding: chunked\r\n\r\nx1\r\na\r\n0\r\n\r\n" << "400";
        QTest::addRow("chunk longer than its size") << ann + "Transfer-Encoding: chunked\r\n\r\n1\r\nab\r\n0\r\n\r\n" << "400";
        // Five bytes of chunk data, then X instead of the CRLF; the \x01 waits for the answer, and
        // nothing more is sent.
        QTest::addRow("chunk ending in no CRLF, nothing after") << ann + "Transfer-Encoding: chunked\r\n\r\n5\r\nhelloX\r\n\x01" << "400";
        // Trailer fields count for nothing: a credential found only there gives 401.
        QTest::addRow("Authorization only in the trailer") << login + "Transfer-Encoding: chunked\r\n\r\n8\r\nname=ann\r\n0\r\n"
                                                               "Authorization: Basic YW5uOnNlY3JldA==\r\n\r\n" << "401";
        // A trailer field over 64 KiB gets 431.
        QTest::addRow("trailer over 64 KiB") << "POST /i HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: " + QByteArray(65600, 'a') + "\r\n\r\n"
                                             << "431";
        QTest::addRow("unterminated quoted chunk extension") << ann + "Transfer-Encoding: chunked\r\n\r\n8;a=\"b\r\nname=ann\r\n0\r\n\r\n" << "400";
        // An Expect other than 100-continue, alone or beside it, gets 417.
        QTest::addRow("Expect other than 100-continue") << ann + "Expect: foo\r\nContent-Length: 8\r\n\r\nname=ann" << "417";
        QTest::addRow("Expect other than 100-continue in a second field") << ann + "Expect: 100-continue\r\nExpect: foo\r\nContent-Length: 8\r\n\r\nname=ann" << "417";
        QTest::addRow("absolute-form target") << QByteArray("GET http://x/user/forget_password HTTP/1.1\r\nHost: x\r\n\r\n") << "200 200";
        // The \x01 after the head waits for the 100 before the body is sent; three status lines
        // follow: 100, the sign-in's 200 and the trailing GET's 200.
        QTest::addRow("100-continue") << ann + "Expect: 100-continue\r\nContent-Length: 8\r\n\r\n\x01" "name=ann" << "100 200 200";
        // A body that is too large is refused on its head with 413, and no 100 is sent.
        QTest::addRow("100-continue on a body too large") << ann + "Expect: 100-continue\r\nContent-Length: 70000\r\n\r\n\x01" << "413";
        // An avatar's credential is checked on its head: wrong or missing, no 100 and no body taken.
        const QByteArray avatar = "POST /api/v1/user/settings/avatar HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: 64\r\n";
        // Credentials and expected statuses: a missing credential, a wrong password and an unknown
        // name all get 401 on the head; the right one gets 100, then the avatar's 200, then the
        // trailing 200.
        const QList<QPair<QByteArray, QString>> credentials { { "", "401" }, { "ann:wrong", "401" }, { "nobody:secret", "401" }, { "ann:secret", "100 200 200" } };
        // Each row sends its credential in Basic form, and its body only after an answer.
        for (const auto& who : credentials)
            QTest::addRow("avatar awaiting 100, credentials \"%s\"", who.first.constData()) << avatar + (who.first.isEmpty() ? QByteArray() : "Authorization: Basic " + who.first.toBase64() + "\r\n")
                    + "\r\n\x01--b\r\nContent-Disposition: form-data; name=\"avatar\"\r\n\r\nx\r\n--b--\r\n" << who.second;
        // A single header line over 8 KiB gets 431.
        QTest::addRow("header line over 8 KiB") << get + "Host: x\r\nX-a: " + QByteArray(8200, 'a') + "\r\n\r\n" << "431";
        // Five fields of 8000 bytes make a head over 32 KiB: 431.
        QTest::addRow("head over 32 KiB") << get + "Host: x\r\n" + ("X-a: " + QByteArray(8000, 'a') + "\r\n").repeated(5) + "\r\n" << "431";
    }

    void headSpellings()
    {
        QFETCH(QByteArray, head);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server.port());
        QVERIFY(socket.waitForConnected(5000));
        // Every row is followed by a GET with Connection: close, so the connection always ends and
        // the trailing request shows whether the server went on after the row; \x01 splits the
        // bytes into steps.
        const QList<QByteArray> steps = (head + "GET /user/forget_password HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").split('\x01');
        // After each step except the last, the test waits for some answer before writing more.
        for (int i = 0; i < steps.size(); ++i)
            QVERIFY(socket.write(steps.at(i)) && (i + 1 == steps.size() || socket.waitForReadyRead(5000)));
        // Either already closed, or closed within 10 s.
        QVERIFY(socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(10000));
        const QByteArray answers = socket.readAll();
        // The answer the connection closes after says so.
        const QByteArray last = answers.mid(answers.lastIndexOf("HTTP/1.1 "));
        // The last answer must say Connection: close and say nothing of keep-alive.
        QVERIFY2(last.contains("\r\nConnection: close\r\n") && !last.contains("Keep-Alive"), last.constData());
        QStringList statuses;
        // Collects every status code on the connection in order, interim 100s included.
        auto lines = QRegularExpression(QStringLiteral("HTTP/1\\.1 (\\d+) ")).globalMatch(QString::fromLatin1(answers));
        while (lines.hasNext())
            statuses << lines.next().captured(1);
        QTEST(statuses.join(QLatin1Char(' ')), "statuses");
        // Whatever a connection sent, the server serves others.
        QCOMPARE(m_server.call("GET", QStringLiteral("/user/forget_password")).status, 200);
    }

    // Ranges of an object and of the installer: a single satisfiable range
    // gets 206 with its part, an unsatisfiable one 416, several ranges, a
    // Range not understood or an If-Range of another version the whole; no
    // answer declares a length other than what it sends.
    void ranges_data()
    {
        QTest::addColumn<bool>("installer");
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<QByteArray>("ifRange"); // "etag": the object's own
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentRange");
        // bytes=0-0,1-299999,...,19-299999: twenty overlapping ranges.
        QByteArray twenty = "bytes=0-0";
        for (int i = 1; i < 20; ++i)
            twenty += ',' + QByteArray::number(i) + "-299999";
        // Each row gives a Range, an If-Range ("etag" for the object's own tag), the status and
        // the Content-Range expected for a 300000-byte body.
        const struct { const char* name; QByteArray range, ifRange; int status; QByteArray contentRange; } rows[] = {
            { "first bytes", "bytes=0-9", "", 206, "bytes 0-9/300000" },
            { "to the end", "bytes=299990-", "", 206, "bytes 299990-299999/300000" },
            { "suffix", "bytes=-5", "", 206, "bytes 299995-299999/300000" },
            { "suffix beyond the start", "bytes=-999999", "", 206, "bytes 0-299999/300000" },
            { "last beyond the end", "bytes=299999-999999", "", 206, "bytes 299999-299999/300000" },
            { "first beyond the end", "bytes=999999-", "", 416, "bytes */300000" },
            { "first at the end", "bytes=300000-", "", 416, "bytes */300000" },
            { "several unsatisfiable", "bytes=300000-, 400000-", "", 416, "bytes */300000" },
            { "two ranges", "bytes=0-9, 20-29", "", 200, "" },
            { "twenty ranges", twenty, "", 200, "" },
            { "other unit", "items=0-9", "", 200, "" },
            { "last before first", "bytes=9-0", "", 200, "" },
            { "If-Range of another version", "bytes=0-9", "\"0\"", 200, "" },
            { "If-Range of this version", "bytes=0-9", "etag", 206, "bytes 0-9/300000" },
        };
        // Every row runs both for the object and for the installer.
        for (const bool installer : { false, true }) {
            for (const auto& r : rows) {
                // The installer has no validator: any If-Range gets it whole.
                const bool whole = installer && !r.ifRange.isEmpty();
                // The installer has no ETag to name, so the "this version" row is left out for it.
                if (whole && r.ifRange == "etag")
                    continue;
                QTest::addRow("%s: %s", installer ? "installer" : "object", r.name)
                    << installer << r.range << r.ifRange << (whole ? 200 : r.status) << (whole ? QByteArray() : r.contentRange);
            }
        }
    }

    void ranges()
    {
        QFETCH(bool, installer);
        QFETCH(QByteArray, range);
        QFETCH(QByteArray, ifRange);
        QFETCH(QByteArray, contentRange);
        // 300000 bytes of the position-derived pattern the chunked upload also uses.
        QByteArray whole(300000, Qt::Uninitialized);
        for (int i = 0; i < whole.size(); ++i)
            whole[i] = char(i * 7 + i / 251);
        const QString key = QStringLiteral("data/ann/range.bin");
        QList<QPair<QByteArray, QByteArray>> headers;
        // The installer is a plain file in the update folder, fetched without a signature; the
        // object is put in place and read with ann's signed headers.
        if (installer) {
            QVERIFY(writeTestFile(m_server.dataPath() + QStringLiteral("/update/Master/TovaWriter_installer.deb"), whole));
        } else {
            QVERIFY(m_server.putObject(key, whole));
            headers = clientHeaders("GET", key, sts(QStringLiteral("ann"), QStringLiteral("secret")));
        }
        headers << qMakePair(QByteArray("Range"), range);
        if (!ifRange.isEmpty())
            headers << qMakePair(QByteArray("If-Range"), ifRange == "etag" ? m_server.etag(key).toLatin1() : ifRange);
        const ServerAnswer a = m_server.call("GET", installer ? QStringLiteral("/Master/TovaWriter_installer.deb") : objectPath(key),
                                             QByteArray(), headers);
        QTEST(a.status, "status");
        QCOMPARE(a.headers.value("content-range"), contentRange);
        // Whatever the status, the declared length equals the bytes received.
        QCOMPARE(a.headers.value("content-length"), QByteArray::number(a.body.size()));
        // Splitting at space, dash and slash turns "bytes 0-9/300000" into bytes, 0, 9 and 300000.
        const QStringList part = QString::fromLatin1(contentRange).split(QRegularExpression(QStringLiteral("[ -/]")));
        if (a.status == 200)
            QCOMPARE(a.body, whole);
        else if (a.status == 206)
            QCOMPARE(a.body, whole.mid(part.at(1).toInt(), part.at(2).toInt() - part.at(1).toInt() + 1));
        else if (!installer)
            QCOMPARE(errorCode(a.body), QStringLiteral("InvalidRange"));
    }

    // An upload whose credential a password change revokes while its body
    // arrives is refused, and nothing of it is stored.
    void revokedWhileTheBodyArrives_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("form");
        QTest::addColumn<bool>("removeSpool");
        QTest::addRow("signed upload") << "rolf" << false << false;
        QTest::addRow("form upload") << "rhea" << true << false;
        // The spool folder is made again when it is gone.
        QTest::addRow("signed upload, spool folder removed") << "rita" << false << true;
    }

    void revokedWhileTheBodyArrives()
    {
        QFETCH(QString, name);
        QFETCH(bool, form);
        QFETCH(bool, removeSpool);
        QVERIFY(!removeSpool || QDir(m_server.dataPath() + QStringLiteral("/spool")).removeRecursively());
        QVERIFY(m_server.createAccount(name, QStringLiteral("old-secret")) > 0);
        const QByteArray content(4 << 20, 'r');
        QString key = QStringLiteral("data/%1/big.bin").arg(name);
        QByteArray head = "PUT " + objectPath(key).toUtf8() + " HTTP/1.1\r\n";
        QByteArray body = content;
        if (form) {
            key = QStringLiteral("ranking/date/%1/day/2026-12-08.json").arg(name);
            const QJsonObject t = m_server.call("GET", QStringLiteral("/api/v2/ranking/osstoken"), QByteArray(),
                                                { { "Authorization", basic(name, QStringLiteral("old-secret")) } }).json().value(QStringLiteral("data")).toObject();
            const auto field = [&t](const char* name) { return t.value(QLatin1String(name)).toString().toLatin1(); };
            body = formBody(field("accessid"), field("policy"), field("signature"), key, content);
            head = "POST /lumoranking HTTP/1.1\r\nContent-Type: multipart/form-data;boundary=" + QByteArray(formBoundary) + "\r\n";
        } else {
            for (const auto& h : clientHeaders("PUT", key, sts(name, QStringLiteral("old-secret"))))
                head += h.first + ": " + h.second + "\r\n";
        }
        head += "Host: x\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        const QDir temporary(m_server.dataPath() + QStringLiteral("/objects/tmp"));
        const QStringList before = temporary.entryList(QDir::Files);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(head + body.left(body.size() / 2));
        // Half the body is held before any worker sees the request.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.spooledBytes(), qint64(body.size() / 2), 10000);
        QCOMPARE(m_server.call("POST", QStringLiteral("/api/v1/user/settings/password"), "old_password=old-secret&password=new-secret&retype=new-secret",
                               { { "Authorization", basic(name, QStringLiteral("old-secret")) } }).json().value(QStringLiteral("ok")),
                 QJsonValue(true));
        socket.write(body.mid(body.size() / 2));
        QVERIFY(socket.waitForDisconnected(20000));
        const QByteArray answer = socket.readAll();
        QVERIFY2(answer.startsWith("HTTP/1.1 403"), answer.constData());
        QCOMPARE(errorCode(answer.mid(answer.indexOf("\r\n\r\n") + 4)), QStringLiteral("InvalidAccessKeyId"));
        QVERIFY(!m_server.hasObject(key));
        QCOMPARE(temporary.entryList(QDir::Files), before);
    }

    void fullDisk_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char* operation : { "points", "captcha", "sign-up", "upload", "spooled upload", "analytics" })
            QTest::newRow(operation) << QString::fromLatin1(operation);
    }

    // On a full disk nothing is acknowledged that is not kept: after the
    // space is back and the server restarted, every change that was
    // answered as done is there, and what was refused is not half there.
    void fullDisk()
    {
        QFETCH(QString, operation);
        SmallDisk disk(4096);
        QVERIFY(disk.isMounted());
        PenlarkServer server({ QStringLiteral("--data"), disk.path() + QStringLiteral("/data") });
        QVERIFY(server.start());
        QVERIFY(server.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
        QVERIFY(server.putObject(QStringLiteral("data/ann/old.txt"), "old"));
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"), &server);
        const QByteArray ann = basic(QStringLiteral("ann"), QStringLiteral("secret"));
        // A body over 64 KiB goes to the spool first, which keeps its share of the disk.
        const bool spooled = operation == QLatin1String("spooled upload");
        const auto content = [spooled](int i) { return spooled ? QByteArray(100000, char('a' + i)) : "new " + QByteArray::number(i); };
        QStringList captchas;
        QStringList answers;
        for (int i = 0; i < 10 && operation == QLatin1String("sign-up"); ++i) {
            answers << QString();
            captchas << newCaptcha(&answers.last(), &server);
        }
        QVERIFY(disk.fill());

        QList<int> kept;
        int refused = 0;
        for (int i = 0; i < 10; ++i) {
            ServerAnswer a;
            const QString n = QString::number(i);
            if (operation == QLatin1String("points"))
                a = server.call("GET", QStringLiteral("/api/v2/points/add?user_name=ann&points=1&type=0"), QByteArray(), { { "Authorization", ann } });
            else if (operation == QLatin1String("captcha"))
                a = server.call("GET", QStringLiteral("/api/v1/users/sign_up"));
            else if (operation == QLatin1String("sign-up"))
                a = signUp(QStringLiteral("user") + n, n + QStringLiteral("@example.org"), QStringLiteral("secret"), QStringLiteral("secret"),
                           captchas.at(i), answers.at(i), &server);
            else if (operation.endsWith(QLatin1String("upload")))
                a = signedCall("PUT", i ? QStringLiteral("data/ann/") + n : QStringLiteral("data/ann/old.txt"), c, content(i), &server);
            else
                a = server.call("GET", QStringLiteral("/i?app_key=k&device_id=d&events=%5B%7B%22key%22%3A%22e%22%7D%5D"));
            if (a.status == 200 && a.json().value(QStringLiteral("ok")).toBool(true))
                kept << i;
            else if (a.status >= 500 && (!spooled || (a.status == 503 && a.headers.contains("retry-after"))))
                ++refused;
            else
                QFAIL(qPrintable(QStringLiteral("answer %1: %2").arg(a.status).arg(QString::fromUtf8(a.body))));
            if (operation == QLatin1String("captcha") && a.status == 200)
                captchas << a.json().value(QStringLiteral("data")).toObject().value(QStringLiteral("captcha_id")).toString();
        }
        QVERIFY(refused > 0);
        disk.release();
        QVERIFY(server.restart());
        for (int i = 0; i < 10; ++i) {
            const QString n = QString::number(i);
            if (operation == QLatin1String("sign-up")) {
                // A refused sign-up left its captcha unused.
                const int status = server.call("POST", QStringLiteral("/api/v1/users/login"), "name=user" + n.toUtf8(),
                                               { { "Authorization", basic(QStringLiteral("user") + n, QStringLiteral("secret")) } }).status;
                QCOMPARE(status, kept.contains(i) ? 200 : 401);
                QCOMPARE(server.captchaAnswer(captchas.at(i)).isEmpty(), kept.contains(i));
            } else if (operation.endsWith(QLatin1String("upload"))) {
                const QString key = i ? QStringLiteral("data/ann/") + n : QStringLiteral("data/ann/old.txt");
                QCOMPARE(server.object(key), kept.contains(i) ? content(i) : QByteArray(i ? "<missing>" : "old"));
            }
        }
        if (operation == QLatin1String("points"))
            QCOMPARE(server.call("GET", QStringLiteral("/api/v2/points?user_name=ann"), QByteArray(), { { "Authorization", ann } })
                         .json().value(QStringLiteral("data")).toObject().value(QStringLiteral("points")).toInt(), kept.size());
        for (const QString& id : captchas)
            QVERIFY(operation != QLatin1String("captcha") || !server.captchaAnswer(id).isEmpty());
        if (operation == QLatin1String("analytics"))
            QCOMPARE(server.analytics().value(QStringLiteral("events")).toObject().value(QStringLiteral("e")).toInt(), kept.size());
    }

    // The database server restarts under the running server: while it is
    // down a sign-in is answered 503 (try later), never "wrong password";
    // once it is back every worker's next request finds a new connection.
    void databaseRestart()
    {
        PostgresCluster own;
        PostgresCluster* cluster = &m_postgres;
        if (!qEnvironmentVariableIsSet("PENLARK_TEST_POSTGRES")) {
            QVERIFY(own.start());
            cluster = &own;
        }
        PenlarkServer server({ QStringLiteral("--database"), cluster->conninfo(), QStringLiteral("--threads"), QStringLiteral("3") });
        QVERIFY(server.start());
        QVERIFY(server.createAccount(QStringLiteral("gil"), QStringLiteral("secret")) > 0);
        const auto signIn = [&server]() {
            return server.call("POST", QStringLiteral("/api/v1/users/login"), "name=gil",
                               { { "Authorization", basic(QStringLiteral("gil"), QStringLiteral("secret")) } }).status;
        };
        for (int i = 0; i < 6; ++i)
            QCOMPARE(signIn(), 200);
        QVERIFY(cluster->stopServer());
        QCOMPARE(signIn(), 503);
        QVERIFY(cluster->startServer());
        // Writes first (a captcha reads nothing before), then reads.
        for (int i = 0; i < 6; ++i)
            QVERIFY(!newCaptcha(nullptr, &server).isEmpty());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(signIn(), 200);
        QCOMPARE(server.call("GET", QStringLiteral("/api/v2/points/add?user_name=gil&points=3&type=0"), QByteArray(),
                             { { "Authorization", basic(QStringLiteral("gil"), QStringLiteral("secret")) } }).status,
                 200);
    }

    // Penlark itself over HTTPS through nginx from Debian, with the site
    // configuration the README gives: the real sign-in, then a sync that
    // puts one document on the server. The client trusts the test's
    // self-signed certificate through PENLARK_CA_FILE, as the README says.
    void behindNginx()
    {
        NginxProxy proxy;
        QVERIFY(proxy.prepare());
        PenlarkServer server({ QStringLiteral("--proxy"), QStringLiteral("127.0.0.1"), QStringLiteral("--public-url"), proxy.url() });
        QVERIFY(server.start());
        QVERIFY(server.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
        const QString site = QStringLiteral(TEST_SOURCE_DIR "/../../server/nginx/penlark.conf");
        QVERIFY(proxy.start(site, server.port()));
        QFile readme(QStringLiteral(TEST_SOURCE_DIR "/../../README.md"));
        QFile conf(site);
        QVERIFY(readme.open(QIODevice::ReadOnly) && conf.open(QIODevice::ReadOnly));
        QVERIFY2(readme.readAll().contains(conf.readAll()), "the README gives the tested nginx configuration");

        // The certificate is trusted the way the README tells.
        qputenv("PENLARK_CA_FILE", QFile::encodeName(proxy.certificate()));
        qputenv("PENLARK_SERVER", proxy.url().toUtf8());
        UserDatas* account = Users::instance()->getUserData();
        account->setLogin(QStringLiteral("ann"));
        account->setPassword(QStringLiteral("secret"));
        QSignalSpy signedIn(Users::instance()->getUserInfo(), &UserInfo::loginFinished);
        Users::instance()->getUserInfo()->login();
        QVERIFY(signedIn.wait(20000));
        QCOMPARE(signedIn.at(0).at(0).toBool(), true);
        QVERIFY(account->logined());

        QVERIFY(global::setDocumentPath(QDir::tempPath() + QStringLiteral("/book")));
        QFile chapter(cloudDisk::localPath(QStringLiteral("第一章.txt")));
        QVERIFY(chapter.open(QIODevice::WriteOnly) && chapter.write("正文") == 6);
        chapter.close();
        cloudDisk disk(QString(), QString(), 3600000);
        disk.doUpdate(false);
        QTRY_VERIFY_WITH_TIMEOUT(!disk.updating(), 20000);
        QCOMPARE(server.object(QStringLiteral("data/ann/第一章.txt")), QByteArray("正文"));
        // nginx limits every route that takes a password per address: a
        // burst of storage-credential requests meets its 429.
        QSslSocket tls;
        tls.setCaCertificates(QSslCertificate::fromPath(proxy.certificate()));
        tls.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(QUrl(proxy.url()).port()));
        QVERIFY(tls.waitForEncrypted(10000));
        tls.write(QByteArray("GET /api/v2/ranking/ststoken HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: "
                             + basic(QStringLiteral("ann"), QStringLiteral("secret")) + "\r\n\r\n").repeated(20));
        QByteArray answers;
        while (answers.count("HTTP/1.1 ") < 20 && tls.waitForReadyRead(10000))
            answers += tls.readAll();
        QVERIFY2(answers.startsWith("HTTP/1.1 200") && answers.contains("HTTP/1.1 429"), answers.left(2000).constData());
        // Every request came through nginx, which named the client.
        const QList<ServerRequest> requests = server.requests();
        QVERIFY(requests.size() >= 3);
        for (const ServerRequest& r : requests)
            QCOMPARE(r.headers.value("x-real-ip"), QByteArray("127.0.0.1"));
        qunsetenv("PENLARK_SERVER");
        qunsetenv("PENLARK_CA_FILE");
    }

    // ---- restart ---------------------------------------------------------------

    void objectsAndCredentialsSurviveARestart()
    {
        const Credential c = sts(QStringLiteral("ann"), QStringLiteral("secret"));
        QCOMPARE(signedCall("PUT", QStringLiteral("data/ann/a.txt"), c, "kept").status, 200);
        QVERIFY(m_server.restart());
        const ServerAnswer got = signedCall("GET", QStringLiteral("data/ann/a.txt"), c);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.body, QByteArray("kept"));
        QCOMPARE(got.headers.value("etag"), quotedMd5("kept"));
        QCOMPARE(signedCall("PUT", QStringLiteral("data/ann/empty.txt"), c).status, 200);
        QCOMPARE(signedCall("GET", QStringLiteral("data/ann/empty.txt"), c).headers.value("content-length"), QByteArray("0"));
        QCOMPARE(parsePage(listPage(c, QStringLiteral("data/ann/"), QString(), 500).body).keys,
                 (QStringList { "data/ann/a.txt", "data/ann/empty.txt" }));
        // No temporary files are left behind.
        QVERIFY(QDir(m_server.dataPath() + QStringLiteral("/objects/tmp")).entryList(QDir::Files).isEmpty());

        // Under the usual umask the data folder stays the server's own:
        // what an older server left readable is made private, said once.
        const mode_t umask = ::umask(022);
        QVERIFY(QDir().mkpath(m_server.dataPath() + QStringLiteral("/objects/left open")) && ::chmod(QFile::encodeName(m_server.dataPath()).constData(), 0755) == 0);
        QFile open(m_server.dataPath() + QStringLiteral("/objects/left open/file"));
        QVERIFY(open.open(QIODevice::WriteOnly) && open.write("x") == 1 && open.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        const int said = m_server.log().count(QStringLiteral("readable by this server's user alone"));
        const bool restarted = m_server.restart();
        QCOMPARE(signedCall("PUT", QStringLiteral("data/ann/b.txt"), c, QByteArray(100000, 'b')).status, 200);
        ::umask(umask);
        QVERIFY(restarted);
        QCOMPARE(m_server.log().count(QStringLiteral("readable by this server's user alone")), said + 1);
        QDirIterator all(m_server.dataPath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        for (QString path = m_server.dataPath(); !path.isEmpty(); path = all.hasNext() ? all.next() : QString()) {
            struct stat st {};
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0);
            QVERIFY2((st.st_mode & 077) == 0, qPrintable(path));
        }
    }

    // Told to stop (SIGTERM), the server takes no new connection and lets
    // uploads under way finish within its grace; one that cannot is
    // answered 503, and what was acknowledged is there after a restart.
    void stopLetsTransfersFinish()
    {
        QStringList arguments { QStringLiteral("--shutdown-grace"), QStringLiteral("2") };
        if (qEnvironmentVariableIsSet("PENLARK_TEST_POSTGRES"))
            arguments << QStringLiteral("--database") << m_postgres.conninfo();
        PenlarkServer server(arguments);
        QVERIFY(server.start());
        QVERIFY(server.createAccount(QStringLiteral("sid"), QStringLiteral("secret")) > 0);
        const Credential c = sts(QStringLiteral("sid"), QStringLiteral("secret"), &server);
        // KiB a second of each upload of 256 KB: done within the grace, or not.
        const QList<int> rates { 1024, 256, 32 };
        std::vector<std::unique_ptr<QTcpSocket>> uploads;
        QList<QByteArray> requests;
        for (int i = 0; i < rates.size(); ++i) {
            requests << signedPutRequest(QStringLiteral("data/sid/%1.bin").arg(i), QByteArray(256000, char('a' + i)), c);
            uploads.emplace_back(new QTcpSocket);
            uploads.back()->connectToHost(QHostAddress::LocalHost, server.port());
            QVERIFY(uploads.back()->waitForConnected(5000));
        }
        QElapsedTimer clock;
        clock.start();
        QList<qint64> sent { 0, 0, 0 };
        bool stopped = false;
        while (clock.elapsed() < 10000 && server.isRunning()) {
            for (int i = 0; i < rates.size(); ++i) {
                const qint64 due = qMin<qint64>(requests.at(i).size(), 1000 + clock.elapsed() * rates.at(i));
                if (uploads[i]->state() == QAbstractSocket::ConnectedState && due > sent[i])
                    sent[i] += qMax<qint64>(0, uploads[i]->write(requests.at(i).mid(int(sent[i]), int(due - sent[i]))));
            }
            if (!stopped && (stopped = clock.elapsed() > 300))
                QVERIFY(::kill(pid_t(server.pid()), SIGTERM) == 0);
            QTest::qWait(50);
        }
        QVERIFY(!server.isRunning());
        QStringList answers;
        for (const auto& upload : uploads)
            answers << QString::fromLatin1(upload->readAll().left(12));
        QCOMPARE(answers, (QStringList { QStringLiteral("HTTP/1.1 200"), QStringLiteral("HTTP/1.1 200"), QStringLiteral("HTTP/1.1 503") }));
        QVERIFY(server.restart());
        QCOMPARE(server.keys(), (QStringList { QStringLiteral("data/sid/0.bin"), QStringLiteral("data/sid/1.bin") }));
    }

    // ---- accounts --------------------------------------------------------------

    void rawForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("retype");
        QTest::newRow("plain") << QByteArray("user_name=ann&email=a@b.cn&password=secret&retype=secret&captcha_id=X1&captcha=AB")
                               << QByteArray("secret") << QByteArray("secret");
        QTest::newRow("separators in the password")
            << QByteArray("user_name=ann&email=a@b.cn&password=a&b=c&retype=a&b=c&captcha_id=X1&captcha=AB")
            << QByteArray("a&b=c") << QByteArray("a&b=c");
        QTest::newRow("a field name in the password")
            << QByteArray("user_name=ann&email=a@b.cn&password=x&retype=y&retype=x&retype=y&captcha_id=X1&captcha=AB")
            << QByteArray("x&retype=y") << QByteArray("x&retype=y");
        QTest::newRow("passwords differ") << QByteArray("user_name=ann&email=a@b.cn&password=a&retype=b&captcha_id=X1&captcha=AB")
                                          << QByteArray("a") << QByteArray("b");
        QTest::newRow("empty passwords") << QByteArray("user_name=ann&email=a@b.cn&password=&retype=&captcha_id=X1&captcha=AB")
                                         << QByteArray("") << QByteArray("");
    }

    void rawForms()
    {
        QFETCH(QByteArray, body);
        RawForm::SignUp form;
        QVERIFY(RawForm::signUp(body, &form));
        QCOMPARE(form.userName, QByteArray("ann"));
        QCOMPARE(form.email, QByteArray("a@b.cn"));
        QTEST(form.password, "password");
        QTEST(form.retype, "retype");
        QCOMPARE(form.captchaId, QByteArray("X1"));
        QCOMPARE(form.captcha, QByteArray("AB"));

        RawForm::PasswordChange change;
        QVERIFY(RawForm::passwordChange("old_password=o&password=x&password=n&=&retype=n&=", "o&password=x", &change));
        QCOMPARE(change.oldPassword, QByteArray("o&password=x"));
        QCOMPARE(change.password, QByteArray("n&="));
        QCOMPARE(change.retype, QByteArray("n&="));
        RawForm::Profile profile;
        QVERIFY(RawForm::profile("name=ann&email=a@b.cn&full_name=A & B&website=x&website=", &profile));
        QCOMPARE(profile.email, QByteArray("a@b.cn"));
        QCOMPARE(profile.fullName, QByteArray("A & B&website=x"));
        QCOMPARE(profile.website, QByteArray());
        QVERIFY(!RawForm::signUp("email=a&user_name=b", &form));
    }

    void accountRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        QTest::newRow("letters") << "Ann" << "";
        QTest::newRow("inner marks") << "ann.lee_2-b" << "";
        QTest::newRow("one character") << "a" << "";
        QTest::newRow("leading dot") << ".ann" << "name_pattern_not_allowed";
        QTest::newRow("trailing dash") << "ann-" << "name_pattern_not_allowed";
        QTest::newRow("two marks in a row") << "a..b" << "name_pattern_not_allowed";
        QTest::newRow("slash") << "a/b" << "name_pattern_not_allowed";
        QTest::newRow("space") << "a b" << "name_pattern_not_allowed";
        QTest::newRow("Chinese") << "作者" << "name_pattern_not_allowed";
        QTest::newRow("empty") << "" << "name_pattern_not_allowed";
        QTest::newRow("too long") << QString(41, QLatin1Char('a')) << "name_pattern_not_allowed";
        QTest::newRow("reserved") << "Admin" << "name_reserved";
    }

    void accountRules()
    {
        QFETCH(QString, name);
        QTEST(AccountRules::nameProblem(name), "problem");
    }

    QString newCaptcha(QString* answer, PenlarkServer* server = nullptr) const
    {
        const PenlarkServer* s = server ? server : &m_server;
        const QJsonObject data = s->call("GET", QStringLiteral("/api/v1/users/sign_up")).json().value(QStringLiteral("data")).toObject();
        const QString id = data.value(QStringLiteral("captcha_id")).toString();
        if (answer)
            *answer = s->captchaAnswer(id);
        return id;
    }

    ServerAnswer signUp(const QString& name, const QString& email, const QString& password, const QString& retype,
                        const QString& captchaId, const QString& captcha, PenlarkServer* server = nullptr) const
    {
        const QByteArray body = "user_name=" + name.toUtf8() + "&email=" + email.toUtf8() + "&password=" + password.toUtf8()
            + "&retype=" + retype.toUtf8() + "&captcha_id=" + captchaId.toUtf8() + "&captcha=" + captcha.toUtf8();
        return (server ? server : &m_server)
            ->call("POST", QStringLiteral("/api/v1/users/sign_up"), body, { { "Content-Type", "application/x-www-form-urlencoded" } });
    }

    void captchaPictures()
    {
        QString answer;
        const QString id = newCaptcha(&answer);
        QCOMPARE(answer.size(), 5);
        const ServerAnswer picture = m_server.call("GET", QStringLiteral("/captcha/") + id + QStringLiteral(".png"));
        QCOMPARE(picture.status, 200);
        QCOMPARE(picture.headers.value("content-type"), QByteArray("image/png"));
        const QImage image = QImage::fromData(picture.body, "PNG");
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 100);
        // The same captcha, the same picture; an unknown one has none.
        QCOMPARE(m_server.call("GET", QStringLiteral("/captcha/") + id + QStringLiteral(".png")).body, picture.body);
        QCOMPARE(m_server.call("GET", QStringLiteral("/captcha/nosuch.png")).status, 404);
    }

    void signUpAnswers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("retype");
        QTest::addColumn<QString>("captcha"); // "right", "wrong" or "used"
        QTest::addColumn<QString>("err");
        QTest::newRow("accepted") << "cai" << "cai@example.org" << "a&b=c!" << "a&b=c!" << "right" << "";
        QTest::newRow("wrong captcha") << "cai" << "cai@example.org" << "secret" << "secret" << "wrong" << "captcha_incorrect";
        QTest::newRow("used captcha") << "cai" << "cai@example.org" << "secret" << "secret" << "used" << "captcha_incorrect";
        QTest::newRow("name taken, other case") << "ANN" << "ann2@example.org" << "secret9" << "secret9" << "right" << "username_been_taken";
        QTest::newRow("e-mail in use") << "fay" << "ANN@example.org" << "secret" << "secret" << "right" << "email_been_used";
        QTest::newRow("passwords differ") << "cai" << "cai@example.org" << "secret" << "secreT" << "right" << "password_not_match";
        QTest::newRow("name pattern") << "c/ai" << "cai@example.org" << "secret" << "secret" << "right" << "name_pattern_not_allowed";
        QTest::newRow("reserved name") << "admin" << "cai@example.org" << "secret" << "secret" << "right" << "name_reserved";
        QTest::newRow("bad e-mail") << "cai" << "cai.example.org" << "secret" << "secret" << "right"
                                    << "Email address is not a valid email address.";
        QTest::newRow("short password") << "cai" << "cai@example.org" << "abc" << "abc" << "right" << "密码至少需要6个字符";
    }

    void signUpAnswers()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, retype);
        QFETCH(QString, captcha);
        QString answer;
        const QString id = newCaptcha(&answer);
        if (captcha == QLatin1String("used"))
            QCOMPARE(signUp(QStringLiteral("x1"), QStringLiteral("x1@example.org"), QStringLiteral("secret"), QStringLiteral("secret"), id, answer)
                         .json()
                         .value(QStringLiteral("ok"))
                         .toBool(),
                     true);
        const QString given = captcha == QLatin1String("wrong") ? QStringLiteral("QQQQQ") : answer.toLower();
        const QJsonObject reply = signUp(name, email, password, retype, id, given).json();
        QFETCH(QString, err);
        QCOMPARE(reply.value(QStringLiteral("ok")).toBool(), err.isEmpty());
        QCOMPARE(reply.value(QStringLiteral("err")).toString(), err);
        // The attempt used the captcha up, right or wrong.
        QVERIFY(m_server.captchaAnswer(id).isEmpty());
        const ServerAnswer login = m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=" + name.toUtf8(),
                                                 { { "Authorization", basic(name, password) } });
        QCOMPARE(login.status, err.isEmpty() ? 200 : 401);
        if (err.isEmpty())
            QCOMPARE(login.json().value(QStringLiteral("login")).toString(), name);
    }

    void registrationCanBeClosed()
    {
        QVERIFY(m_server.setOptions(QJsonObject { { QStringLiteral("registration"), false } }));
        QString answer;
        const QString id = newCaptcha(&answer);
        const QJsonObject reply = signUp(QStringLiteral("cai"), QStringLiteral("cai@example.org"), QStringLiteral("secret"),
                                         QStringLiteral("secret"), id, answer)
                                      .json();
        QVERIFY(m_server.setOptions(QJsonObject { { QStringLiteral("registration"), true } }));
        QCOMPARE(reply.value(QStringLiteral("err")).toString(), QStringLiteral("DisableRegistration"));
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tries"); // one after the other, each answered alike
        QTest::newRow("name") << "ann" << "secret" << 200 << 1;
        QTest::newRow("name in other case") << "ANN" << "secret" << 200 << 1;
        QTest::newRow("e-mail address") << "Ann@Example.org" << "secret" << 200 << 1;
        QTest::newRow("wrong password") << "ann" << "Secret" << 401 << 1;
        QTest::newRow("no such account") << "nobody" << "secret" << 401 << 1;
        QTest::newRow("empty password") << "ann" << "" << 401 << 1;
        QTest::newRow("NUL in the password") << "ann" << QStringLiteral("secret") + QChar(0) + QStringLiteral("junk") << 401 << 1;
        QTest::newRow("control byte in the name") << QStringLiteral("ann") + QChar(1) << "secret" << 401 << 1;
        QTest::newRow("name past the longest, not counted") << QString(AccountRules::maxSignInLength + 1, 'x') << "secret" << 401
                                                            << SignInThrottle::freeAttempts + 2;
    }

    void signIn()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, tries);
        ServerAnswer a;
        for (int i = 0; i < tries; ++i) {
            a = m_server.call("POST", QStringLiteral("/api/v1/users/login?system=Linux&version=2.0.13"), "name=" + name.toUtf8(),
                              { { "Authorization", basic(name, password) } });
            QTEST(a.status, "status");
        }
        const QJsonObject o = a.json();
        if (a.status == 200) {
            QCOMPARE(o.value(QStringLiteral("login")).toString(), QStringLiteral("ann"));
            QCOMPARE(o.value(QStringLiteral("email")).toString(), QStringLiteral("ann@example.org"));
            QVERIFY(o.value(QStringLiteral("id")).toInt() > 0);
            QVERIFY(o.contains(QStringLiteral("avatar_url")));
        } else {
            // The client words a 401 itself; the server sends no "error".
            QVERIFY(!o.contains(QStringLiteral("error")));
            QCOMPARE(o.value(QStringLiteral("ok")).toBool(true), false);
        }
    }

    void failedSignInsAreSlowedDown()
    {
        const auto attempt = [this](const QString& password) {
            return m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=bob",
                                 { { "Authorization", basic(QStringLiteral("bob"), password) } });
        };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(attempt(QStringLiteral("guess")).status, 401);
        // The next attempt within a second is answered at once with the
        // time to wait, right password or not: no worker waits for it.
        const ServerAnswer early = attempt(QStringLiteral("hunter22"));
        QCOMPARE(early.status, 429);
        QCOMPARE(early.headers.value("retry-after"), QByteArray("1"));
        QVERIFY(!early.json().value(QStringLiteral("error")).toString().isEmpty());
        // The account's e-mail address is the same account.
        QCOMPARE(m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=bob",
                               { { "Authorization", basic(QStringLiteral("BOB@example.org"), QStringLiteral("guess")) } })
                     .status,
                 429);
        // Another name is not held up by bob's failures.
        QCOMPARE(m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=ann",
                               { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } })
                     .status,
                 200);
        QTest::qWait(1100);
        QCOMPARE(attempt(QStringLiteral("hunter22")).status, 200);
        // The right password cleared the count.
        QCOMPARE(attempt(QStringLiteral("guess")).status, 401);
        QCOMPARE(attempt(QStringLiteral("hunter22")).status, 200);
    }

    // Guesses at one account's password, 32 at once from 1 to 2 000 addresses
    // (named by X-Real-IP through --proxy) over the routes that take a
    // password, the server's clock (libfaketime, read from a file) moved a
    // second on after each burst: no more are checked than one guess at a
    // time would get, also from an address that signed the account in, and
    // guesses are slowed, never shut out: the owner is answered at its usual
    // address (also after a restart) and at a new one by its turn or a captcha.
    void passwordGuessesAreSlowed_data()
    {
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("bursts");
        QTest::addColumn<QStringList>("routes");
        QTest::addColumn<int>("owner"); // signs in meanwhile: 0 nobody, 1 from a known address, 2 from a new one, 3 with a captcha
        QTest::addColumn<bool>("known"); // the first guessing address signed the account in
        QTest::addColumn<bool>("change"); // the owner changes the password elsewhere midway
        const QStringList signIn { QStringLiteral("POST /api/v1/users/login") };
        const QStringList basic { QStringLiteral("GET /api/v2/ranking/ststoken"), QStringLiteral("GET /api/v2/ranking/osstoken"),
                                  QStringLiteral("GET /api/v2/points?user_name="), QStringLiteral("POST /api/v1/user/settings/password") };
        QTest::newRow("sign-in, one address") << 1 << 30 << signIn << 0 << false << false;
        QTest::newRow("sign-in, 20 addresses") << 20 << 30 << signIn << 0 << false << false;
        QTest::newRow("Basic routes, one address") << 1 << 30 << basic << 0 << false << false;
        QTest::newRow("Basic routes and sign-in, 20 addresses") << 20 << 30 << basic + signIn << 0 << false << false;
        QTest::newRow("known address while strangers guess") << 20 << 30 << signIn << 1 << true << false;
        QTest::newRow("new address waiting its turn while strangers guess") << 20 << 30 << signIn << 2 << false << false;
        QTest::newRow("known address guessing alone") << 1 << 30 << signIn << 0 << true << false;
        QTest::newRow("known address guessing, password changed elsewhere") << 20 << 30 << signIn << 1 << true << true;
        QTest::newRow("2000 strangers, owner with a captcha and after a restart") << 2000 << 63 << signIn << 3 << false << false;
    }

    void passwordGuessesAreSlowed()
    {
        QFETCH(int, addresses);
        QFETCH(int, bursts);
        QFETCH(QStringList, routes);
        QFETCH(int, owner);
        QFETCH(bool, known);
        QFETCH(bool, change);
        QTemporaryDir folder;
        const QString clock = folder.filePath(QStringLiteral("clock"));
        // Replaced whole: the server never reads a half-written one.
        const auto setClock = [&clock](int seconds) {
            QSaveFile file(clock);
            return file.open(QIODevice::WriteOnly) && file.write("+" + QByteArray::number(seconds)) > 0 && file.commit();
        };
        QVERIFY(setClock(0));
        QStringList arguments { QStringLiteral("--proxy"), QStringLiteral("127.0.0.1") };
        if (qEnvironmentVariableIsSet("PENLARK_TEST_POSTGRES"))
            arguments << QStringLiteral("--database") << m_postgres.conninfo();
        PenlarkServer server(arguments);
        server.setLauncher({ QStringLiteral("env"), QStringLiteral("FAKETIME_TIMESTAMP_FILE=") + clock, QStringLiteral("FAKETIME_NO_CACHE=1"),
                             QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC=1"), QStringLiteral("LD_PRELOAD=/usr/$LIB/faketime/libfaketimeMT.so.1") });
        QVERIFY(server.start());
        static int rows = 0;
        const QString name = QStringLiteral("kim%1").arg(++rows);
        QVERIFY(server.createAccount(name, QStringLiteral("right password")) > 0);
        QString password = QStringLiteral("right password");
        const auto attempt = [&](const QString& route, const QString& password, const QByteArray& address,
                                 const QList<QPair<QByteArray, QByteArray>>& more = {}) {
            const QByteArray method = route.section(QLatin1Char(' '), 0, 0).toLatin1();
            const QString path = route.section(QLatin1Char(' '), 1) + (route.endsWith(QLatin1Char('=')) ? name : QString());
            const QByteArray body = method == "GET" ? QByteArray()
                : path.endsWith(QLatin1String("login")) ? "name=" + name.toUtf8()
                                                        : "old_password=" + password.toUtf8() + "&password=new one&retype=new one";
            return server.call(method, path, body, QList<QPair<QByteArray, QByteArray>> { { "Authorization", basic(name, password) }, { "X-Real-IP", address } } + more);
        };
        const auto signIn = [&](const QByteArray& address, const QList<QPair<QByteArray, QByteArray>>& more = {}) {
            return attempt(QStringLiteral("POST /api/v1/users/login"), password, address, more);
        };
        const auto guesser = [](int i) { return "2001:db8::" + QByteArray::number(1 + i, 16); };
        // The owner's usual address, and the first guessing one when it is known.
        const QByteArray usual = known ? guesser(0) : "198.51.100.1";
        if (owner == 1 || owner == 3 || known) {
            for (const QByteArray& address : { usual, QByteArray("198.51.100.2"), QByteArray("198.51.100.3") })
                QCOMPARE(signIn(address).status, 200);
            // A client that knows the password is never slowed by its own calls.
            std::vector<std::thread> calls;
            std::vector<int> statuses(8);
            for (int i = 0; i < 8; ++i)
                calls.emplace_back([&, i] { statuses[i] = signIn(usual).status; });
            for (std::thread& call : calls)
                call.join();
            QCOMPARE(std::count(statuses.begin(), statuses.end(), 200), 8l);
        }
        int checked = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        // The new address asks once the account is slowed, and comes back
        // when told.
        int told = 0, toldAt = 0;
        QElapsedTimer waited;
        int burst = 0;
        for (; burst < bursts || told > 0; ++burst) {
            std::vector<ServerAnswer> answers(32);
            std::vector<std::thread> guesses;
            for (int i = 0; i < 32; ++i)
                guesses.emplace_back([&, i] {
                    answers[i] = attempt(routes.at(i % routes.size()), QStringLiteral("guess %1").arg(i), guesser((burst * 32 + i) % addresses));
                });
            for (std::thread& guess : guesses)
                guess.join();
            for (const ServerAnswer& a : answers) {
                // Waits as the table of limits says, however many guess.
                const int wait = a.headers.value("retry-after").toInt();
                const bool turn = a.json().value(QStringLiteral("captcha")).toBool();
                QVERIFY2(a.status == 401 || (a.status == 429 && wait >= 1 && wait <= (turn ? SignInThrottle::maxTurnSeconds : SignInThrottle::maxDelaySeconds)),
                         qPrintable(server.log().right(3000)));
                checked += a.status == 401;
            }
            // Strangers ask before it, as if they asked all the time.
            if (owner == 2 && (burst == 12 || (told > 0 && burst - toldAt + waited.elapsed() / 1000.0 >= told))) {
                const ServerAnswer a = signIn("203.0.113.1");
                QCOMPARE(a.status, told > 0 ? 200 : 429);
                told = told > 0 ? 0 : a.headers.value("retry-after").toInt();
                QVERIFY2(burst > 12 || (told >= 1 && told <= SignInThrottle::maxTurnSeconds), a.headers.value("retry-after"));
                toldAt = burst;
                waited.start();
            }
            if (change && burst == 9)
                QCOMPARE(signIn("198.51.100.3").status, 200);
            if (change && burst == 10) {
                const ServerAnswer a = attempt(QStringLiteral("POST /api/v1/user/settings/password"), password, "198.51.100.2");
                QCOMPARE(a.json().value(QStringLiteral("ok")).toBool(), true);
                password = QStringLiteral("new one");
            }
            // The account's own address is not held up by strangers; at most
            // by its own guesses. The one that changed the password stays known.
            if (owner == 1) {
                const ServerAnswer a = signIn(change && burst >= 10 ? "198.51.100.2" : usual);
                QVERIFY2(a.status == 200 || (a.status == 429 && a.headers.value("retry-after").toInt() <= SignInThrottle::maxDelaySeconds),
                         a.body);
            }
            if (owner == 1 && burst == bursts - 1)
                QCOMPARE(signIn(change ? "198.51.100.3" : "203.0.113.1").json().value(QStringLiteral("captcha")).toBool(), true);
            QVERIFY(setClock(burst + 1));
        }
        // What one guess at a time gets: the free ones, then one after each
        // wait of 1, 2, .. 10 s; an address that signed the account in is
        // not held by the account's bound.
        const int strangers = addresses - (known ? 1 : 0);
        const auto promised = [&](double seconds, bool mine) {
            const auto count = [seconds](int free) {
                int slowed = 0;
                for (double spent = 1; spent <= seconds; spent += qMin(slowed + 1, 10))
                    ++slowed;
                return free + slowed;
            };
            return (mine ? count(SignInThrottle::freeAttempts) : 0)
                + qMin(strangers * count(SignInThrottle::freeAttempts), count(SignInThrottle::freeAccountAttempts));
        };
        // Addresses that ask only once leave their turns unused.
        const double window = burst + elapsed.elapsed() / 1000.0;
        QVERIFY2(checked <= promised(window, known) && (addresses > 32 || checked >= promised(window / 2, known && !change)),
                 qPrintable(QStringLiteral("%1 checked in %2 s").arg(checked).arg(window)));
        if (owner != 3)
            return;
        // The owner at a new address answers the captcha sign-up serves and
        // is let through at once, one check a captcha.
        const ServerAnswer held = signIn("203.0.113.1");
        QCOMPARE(held.status, 429);
        QVERIFY(held.json().value(QStringLiteral("captcha")).toBool());
        QVERIFY(held.headers.value("retry-after").toInt() <= SignInThrottle::maxTurnSeconds);
        const QString id = server.call("GET", QStringLiteral("/api/v1/users/sign_up")).json().value(QStringLiteral("data")).toObject().value(QStringLiteral("captcha_id")).toString();
        const QList<QPair<QByteArray, QByteArray>> captcha { { "X-Captcha-Id", id.toUtf8() }, { "X-Captcha", server.captchaAnswer(id).toUtf8() } };
        QCOMPARE(signIn("203.0.113.2", captcha).status, 200);
        QCOMPARE(signIn("203.0.113.3", captcha).status, 429);
        // A restart forgets no address that signed the account in.
        QVERIFY(server.restart());
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 32; ++j)
                attempt(routes.first(), QStringLiteral("guess"), guesser(j));
            QVERIFY(setClock(++burst));
        }
        QCOMPARE(signIn("203.0.113.4").status, 429);
        QCOMPARE(signIn(usual).status, 200);
    }

    // A wrong password of a known name and any password of an unknown one
    // take the same time (the least of three tries, far apart without a
    // dummy check), so names cannot be found by timing.
    void signInTimeTellsNothing()
    {
        const auto fastest = [this](const QStringList& names) {
            qint64 least = std::numeric_limits<qint64>::max();
            for (const QString& name : names) {
                QElapsedTimer timer;
                timer.start();
                const int status = m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=" + name.toUtf8(),
                                                 { { "Authorization", basic(name, QStringLiteral("guess")) } })
                                       .status;
                least = qMin(least, timer.nsecsElapsed());
                if (status != 401)
                    return qint64(-1);
            }
            return least;
        };
        const qint64 known = fastest({ QStringLiteral("ann"), QStringLiteral("Ann"), QStringLiteral("ann@example.org") });
        const qint64 unknown = fastest({ QStringLiteral("nobody"), QStringLiteral("nobody2"), QStringLiteral("nobody@example.org") });
        QVERIFY2(unknown * 3 > known && known * 3 > unknown, qPrintable(QStringLiteral("%1 ns against %2 ns").arg(known).arg(unknown)));
        // The guesses from this address hold ann's sign-ins for a while: she
        // signs in once the wait is over, which clears them for what follows.
        for (ServerAnswer a; a.status != 200; QTest::qWait(a.status == 200 ? 0 : 1000 * qMax(1, a.headers.value("retry-after").toInt()))) {
            a = m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=ann", { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } });
            QVERIFY2(a.status == 200 || (a.status == 429 && a.headers.value("retry-after").toInt() <= 10), qPrintable(QString::number(a.status)));
        }
    }

    void passwordChange()
    {
        QString answer;
        const QString id = newCaptcha(&answer);
        QCOMPARE(signUp(QStringLiteral("dee"), QStringLiteral("dee@example.org"), QStringLiteral("old&password=1"),
                        QStringLiteral("old&password=1"), id, answer)
                     .json()
                     .value(QStringLiteral("ok"))
                     .toBool(),
                 true);
        const auto change = [this](const QString& signedWith, const QByteArray& body) {
            return m_server.call("POST", QStringLiteral("/api/v1/user/settings/password"), body,
                                 { { "Authorization", basic(QStringLiteral("dee"), signedWith) } });
        };
        QCOMPARE(change(QStringLiteral("old&password=1"), "old_password=old&password=1&password=n1&x&retype=n2&x")
                     .json()
                     .value(QStringLiteral("err"))
                     .toString(),
                 QStringLiteral("password_not_match"));
        QCOMPARE(change(QStringLiteral("wrong"), "old_password=wrong&password=n&=new&retype=n&=new").status, 401);
        const Credential before = sts(QStringLiteral("dee"), QStringLiteral("old&password=1"));
        QCOMPARE(signedCall("GET", QStringLiteral("data/dee/a.txt"), before).status, 404);
        const QJsonObject done = change(QStringLiteral("old&password=1"), "old_password=old&password=1&password=n&=new&retype=n&=new").json();
        QCOMPARE(done.value(QStringLiteral("ok")).toBool(), true);
        QVERIFY(!done.value(QStringLiteral("data")).toString().isEmpty());
        // Storage credentials handed out under the old password end with it.
        QCOMPARE(errorCode(signedCall("GET", QStringLiteral("data/dee/a.txt"), before).body), QStringLiteral("InvalidAccessKeyId"));
        QCOMPARE(signedCall("GET", QStringLiteral("data/dee/a.txt"), sts(QStringLiteral("dee"), QStringLiteral("n&=new"))).status, 404);
        const auto signIn = [this](const QString& password) {
            return m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=dee",
                                 { { "Authorization", basic(QStringLiteral("dee"), password) } })
                .status;
        };
        QCOMPARE(signIn(QStringLiteral("old&password=1")), 401);
        QCOMPARE(signIn(QStringLiteral("n&=new")), 200);
    }

    void profileChange()
    {
        const auto change = [this](const QByteArray& body) {
            return m_server.call("POST", QStringLiteral("/api/v1/user/settings"), body,
                                 { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } })
                .json();
        };
        QCOMPARE(change("name=ann&email=bad&full_name=Ann&website=").value(QStringLiteral("err")).toString(),
                 QStringLiteral("Email address is not a valid email address."));
        QCOMPARE(change("name=ann&email=BOB@example.org&full_name=Ann&website=").value(QStringLiteral("err")).toString(),
                 QStringLiteral("email_been_used"));
        QCOMPARE(change("name=ann&email=ann@example.org&full_name=Ann & Co&website=").value(QStringLiteral("data")).toString(),
                 QStringLiteral("Your profile has been updated successfully."));
        const QJsonObject record = m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=ann",
                                                 { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } })
                                       .json();
        QCOMPARE(record.value(QStringLiteral("nickname")).toString(), QStringLiteral("Ann & Co"));
    }

    // The form the program sends: Qt's multipart writer quotes the boundary.
    ServerAnswer uploadAvatar(const QByteArray& picture)
    {
        const QByteArray boundary = "boundary_.oOo._MTIzNDU2Nzg5MA==";
        const QByteArray body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"gravatar\"\r\n\r\nann@example.org\r\n"
            + "--" + boundary + "\r\nContent-Disposition: form-data; name=\"source\"\r\n\r\nlocal\r\n"
            + "--" + boundary + "\r\nContent-Type: image/png\r\nContent-Disposition: form-data; name=\"avatar\";filename=\"file.png\"\r\n\r\n"
            + picture + "\r\n--" + boundary + "--\r\n";
        return m_server.call("POST", QStringLiteral("/api/v1/user/settings/avatar"), body,
                             { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) },
                               { "Content-Type", "multipart/form-data; boundary=\"" + boundary + "\"" } });
    }

    void avatars()
    {
        const QJsonObject refused = uploadAvatar("not a picture").json();
        QCOMPARE(refused.value(QStringLiteral("ok")).toBool(true), false);
        QVERIFY(refused.value(QStringLiteral("err")).toString().startsWith(QStringLiteral("上传的文件不是一张图片")));
        QVERIFY(uploadAvatar(QByteArray()).json().value(QStringLiteral("err")).toString().startsWith(QStringLiteral("上传的文件不是一张图片")));
        const QJsonObject done = uploadAvatar(testPicture(qRgb(200, 10, 10), 900)).json();
        QCOMPARE(done.value(QStringLiteral("data")).toString(), QStringLiteral("Your avatar setting has been updated successfully."));
        const QString url = m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=ann",
                                          { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } })
                                .json()
                                .value(QStringLiteral("avatar_url"))
                                .toString();
        QVERIFY(url.startsWith(m_server.url() + QStringLiteral("/avatars/")));
        const ServerAnswer picture = m_server.call("GET", QUrl(url).path());
        QCOMPARE(picture.status, 200);
        const QImage image = QImage::fromData(picture.body, "PNG");
        QCOMPARE(image.size(), QSize(512, 512));
        QCOMPARE(image.pixel(10, 10), qRgb(200, 10, 10));
        QCOMPARE(m_server.call("GET", QStringLiteral("/avatars/../penlark.sqlite")).status, 404);
    }

    void points()
    {
        const auto ask = [this](const QString& user, const QByteArray& query) {
            return m_server.call("GET", QStringLiteral("/api/v2/points") + QString::fromUtf8(query), QByteArray(),
                                 { { "Authorization", basic(user, user == QLatin1String("ann") ? QStringLiteral("secret") : QStringLiteral("hunter22")) } });
        };
        const auto balance = [](const ServerAnswer& a) { return a.json().value(QStringLiteral("data")).toObject().value(QStringLiteral("points")).toInt(-1); };
        QCOMPARE(balance(ask(QStringLiteral("ann"), "?user_name=ann")), 0);
        QCOMPARE(balance(ask(QStringLiteral("ann"), "/add?user_name=ann&points=100&type=0&explain=firstLoginPoints&platform=Linux&version=2.0.13")), 100);
        QCOMPARE(balance(ask(QStringLiteral("ann"), "/add?user_name=ann&points=30&type=1&explain=Through&platform=Linux&version=2.0.13")), 70);
        const ServerAnswer tooMuch = ask(QStringLiteral("ann"), "/add?user_name=ann&points=71&type=1&explain=&platform=Linux&version=2.0.13");
        QCOMPARE(tooMuch.status, 200);
        QCOMPARE(tooMuch.json().value(QStringLiteral("error")).toString(), QStringLiteral("not enough points"));
        QCOMPARE(ask(QStringLiteral("ann"), "/add?user_name=ann&points=x&type=0").json().value(QStringLiteral("ok")).toBool(true), false);
        QCOMPARE(ask(QStringLiteral("ann"), "/add?user_name=ann&points=1&type=7").json().value(QStringLiteral("ok")).toBool(true), false);
        // Nobody changes or reads another account's points.
        QCOMPARE(ask(QStringLiteral("bob"), "/add?user_name=ann&points=5&type=0").status, 403);
        QCOMPARE(ask(QStringLiteral("bob"), "?user_name=ann").status, 403);
        QCOMPARE(balance(ask(QStringLiteral("ann"), "?user_name=ann")), 70);

        // Changes at the same moment are all counted.
        QList<QFuture<int>> runs;
        for (int t = 0; t < 8; ++t)
            runs << QtConcurrent::run([this]() {
                int ok = 0;
                for (int i = 0; i < 10; ++i)
                    ok += m_server.call("GET", QStringLiteral("/api/v2/points/add?user_name=bob&points=1&type=0"), QByteArray(),
                                        { { "Authorization", "Basic " + QByteArray("bob:hunter22").toBase64() } })
                              .status
                        == 200;
                return ok;
            });
        int sent = 0;
        for (QFuture<int>& run : runs)
            sent += run.result();
        QCOMPARE(sent, 80);
        QCOMPARE(balance(ask(QStringLiteral("bob"), "?user_name=bob")), 80);
    }

    void forgottenPasswordPage()
    {
        const ServerAnswer page = m_server.call("GET", QStringLiteral("/user/forget_password"));
        QCOMPARE(page.status, 200);
        QVERIFY(page.headers.value("content-type").startsWith("text/html"));
        QVERIFY(page.body.contains("<html"));
    }

    // The administrator's reset of a forgotten password, beside the running
    // server and on its database.
    void administratorSetsAPassword()
    {
        QString answer;
        const QString id = newCaptcha(&answer);
        QVERIFY(signUp(QStringLiteral("fay"), QStringLiteral("fay@example.org"), QStringLiteral("forgotten"),
                       QStringLiteral("forgotten"), id, answer).json().value(QStringLiteral("ok")).toBool());
        QStringList arguments { QStringLiteral("--data"), m_server.dataPath(), QStringLiteral("--set-password"), QStringLiteral("FAY") };
        if (qEnvironmentVariableIsSet("PENLARK_TEST_POSTGRES"))
            arguments << QStringLiteral("--database") << m_postgres.conninfo();
        const Credential old = sts(QStringLiteral("fay"), QStringLiteral("forgotten"));
        QCOMPARE(signedCall("GET", QStringLiteral("data/fay/a.txt"), old).status, 404);
        QProcess admin;
        admin.start(QStringLiteral(PENLARK_SERVER_PATH), arguments);
        admin.write("new&pass\n");
        admin.closeWriteChannel();
        QVERIFY(admin.waitForFinished(20000));
        QCOMPARE(admin.exitCode(), 0);
        const auto signIn = [this](const QString& password) {
            return m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=fay",
                                 { { "Authorization", basic(QStringLiteral("fay"), password) } }).status;
        };
        QCOMPARE(signIn(QStringLiteral("new&pass")), 200);
        QCOMPARE(signIn(QStringLiteral("forgotten")), 401);
        // The credential of the old password ends with it, for reads too.
        QCOMPARE(errorCode(signedCall("GET", QStringLiteral("data/fay/a.txt"), old).body), QStringLiteral("InvalidAccessKeyId"));
        // No such account, or too short a password: nothing changes.
        admin.start(QStringLiteral(PENLARK_SERVER_PATH), QStringList(arguments).replaceInStrings(QStringLiteral("FAY"), QStringLiteral("nobody")));
        admin.closeWriteChannel();
        QVERIFY(admin.waitForFinished(20000));
        QCOMPARE(admin.exitCode(), 1);
    }

    void accountsAndPointsSurviveARestart()
    {
        QString answer;
        const QString id = newCaptcha(&answer);
        QVERIFY(signUp(QStringLiteral("eve"), QStringLiteral("eve@example.org"), QStringLiteral("secret"), QStringLiteral("secret"), id, answer)
                    .json()
                    .value(QStringLiteral("ok"))
                    .toBool());
        const QByteArray auth = basic(QStringLiteral("eve"), QStringLiteral("secret"));
        QCOMPARE(m_server.call("GET", QStringLiteral("/api/v2/points/add?user_name=eve&points=42&type=0"), QByteArray(), { { "Authorization", auth } }).status, 200);
        QCOMPARE(uploadAvatar(testPicture(qRgb(1, 2, 3))).status, 200);
        // A captcha handed out before the restart still counts after it.
        QString pending;
        const QString pendingId = newCaptcha(&pending);
        QVERIFY(m_server.restart());
        const QJsonObject record = m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=eve", { { "Authorization", auth } }).json();
        QCOMPARE(record.value(QStringLiteral("login")).toString(), QStringLiteral("eve"));
        QCOMPARE(m_server.call("GET", QStringLiteral("/api/v2/points?user_name=eve"), QByteArray(), { { "Authorization", auth } })
                     .json().value(QStringLiteral("data")).toObject().value(QStringLiteral("points")).toInt(),
                 42);
        const QString avatar = m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=ann",
                                             { { "Authorization", basic(QStringLiteral("ann"), QStringLiteral("secret")) } })
                                   .json().value(QStringLiteral("avatar_url")).toString();
        QCOMPARE(m_server.call("GET", QUrl(avatar).path()).status, 200);
        QCOMPARE(m_server.captchaAnswer(pendingId), pending);
        QCOMPARE(m_server.call("POST", QStringLiteral("/api/v1/users/login"), "name=eve",
                               { { "Authorization", basic(QStringLiteral("eve"), QStringLiteral("wrong")) } }).status, 401);
    }

    // ---- analytics and update feed ------------------------------------------------

    void analyticsCountsPerEvent()
    {
        const auto send = [this](const QString& query) { return m_server.call("GET", QStringLiteral("/i?") + query); };
        const QString device = QStringLiteral("app_key=5e1f&device_id=%7Bd1%7D");
        QCOMPARE(send(device + QStringLiteral("&begin_session=1&metrics=%7B%7D&hour=8&session_duration=30")).status, 200);
        QCOMPARE(send(device + QStringLiteral("&session_duration=30&events=") + QString::fromLatin1(QUrl::toPercentEncoding(
                              QStringLiteral("[{\"key\":\"export\",\"count\":2},{\"key\":\"保存\",\"count\":1}]"))))
                     .json()
                     .value(QStringLiteral("result"))
                     .toString(),
                 QStringLiteral("Success"));
        // Events that do not parse count nothing; the heartbeat still does.
        QCOMPARE(send(device + QStringLiteral("&session_duration=30&events=[{\"key\":\"a\"\"count\":1}]")).status, 200);
        QCOMPARE(send(device + QStringLiteral("&events=") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("[{\"key\":\"export\",\"count\":3}]")))).status, 200);
        QCOMPARE(send(device).status, 200);
        QCOMPARE(send(QStringLiteral("device_id=x")).status, 400);
        // Sent as a form body too.
        QCOMPARE(m_server.call("POST", QStringLiteral("/i"), device.toUtf8() + "&end_session=1",
                               { { "Content-Type", "application/x-www-form-urlencoded" } }).status,
                 200);
        const QJsonObject counts = m_server.analytics().value(QStringLiteral("events")).toObject();
        QCOMPARE(counts, (QJsonObject { { "[CLY]_session_begin", 1 }, { "[CLY]_session_heartbeat", 2 }, { "[CLY]_session_end", 2 },
                                        { "export", 5 }, { "保存", 1 } }));
        QVERIFY(m_server.restart());
        QCOMPARE(m_server.analytics().value(QStringLiteral("events")).toObject().value(QStringLiteral("export")).toInt(), 5);
        // New keys without end fill the table only to its bound; the rest
        // count under one key.
        const int requests = Analytics::maxKeys / Analytics::maxEventsPerRequest + 1;
        for (int request = 0; request < requests; ++request) {
            QJsonArray events;
            for (int i = 0; i < Analytics::maxEventsPerRequest; ++i)
                events << QJsonObject { { "key", QStringLiteral("k%1-%2").arg(request).arg(i) }, { "count", 1 } };
            QCOMPARE(send(device + QStringLiteral("&events=")
                          + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(QJsonDocument(events).toJson(QJsonDocument::Compact)))))
                         .status,
                     200);
        }
        const QJsonObject bounded = m_server.analytics().value(QStringLiteral("events")).toObject();
        QCOMPARE(bounded.size(), Analytics::maxKeys + 1);
        // Five keys were counted before.
        QCOMPARE(bounded.value(QStringLiteral("[CLY]_other")).toInt(),
                 requests * Analytics::maxEventsPerRequest - (Analytics::maxKeys - 5));
        QCOMPARE(bounded.value(QStringLiteral("export")).toInt(), 5);
    }

    void updateFeedFromItsFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("64-bit feed") << "/update/linux/Master/repository/Updates.xml" << 200;
        QTest::newRow("32-bit feed") << "/update/linux/Master/repository_32/Updates.xml" << 200;
        QTest::newRow("generic feed") << "/update/linux/repository/Updates.xml" << 200;
        QTest::newRow("installer") << "/Master/TovaWriter_installer.deb" << 200;
        QTest::newRow("other file of the folder") << "/update/linux/notes.txt" << 404;
        QTest::newRow("outside the folder") << "/update/linux/../../penlark.sqlite" << 404;
    }

    void updateFeedFromItsFolder()
    {
        QFETCH(QString, path);
        const QString folder = m_server.dataPath() + QStringLiteral("/update");
        for (const char* file : { "/linux/Master/repository/Updates.xml", "/linux/Master/repository_32/Updates.xml",
                                  "/linux/repository/Updates.xml", "/Master/TovaWriter_installer.deb", "/linux/notes.txt" }) {
            QDir().mkpath(QFileInfo(folder + QLatin1String(file)).path());
            QFile f(folder + QLatin1String(file));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(file));
        }
        const ServerAnswer a = m_server.call("GET", path);
        QTEST(a.status, "status");
        if (a.status == 200)
            QCOMPARE(a.body, path.mid(path.startsWith(QLatin1String("/update")) ? 7 : 0).toUtf8());
    }

    void storageAccessIsPerAccount()
    {
        QVERIFY(StorageAccess::allows(QStringLiteral("ann"), StorageAccess::Operation::Read, "data/ann/x"));
        QVERIFY(!StorageAccess::allows(QString(), StorageAccess::Operation::Read, "data//x"));
        QVERIFY(!StorageAccess::allowsListing(QStringLiteral("ann"), "ranking/"));
    }
};

PENLARK_TEST_MAIN(TestServer)
#include "tst_server.moc"
