// The object-storage client and the document sync, end to end against the
// real penlark-server (account server and object storage).
#include "testenvironment.h"
#include "mainengine.h"

#include <QJsonObject>

#include <QJsonDocument>

#include "penlarkserver.h"
#include "smalldisk.h"

#include "data/global.h"
#include "function/datareply.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "function/oss.h"
#include "function/osslistreply.h"
#include "function/ossxml.h"
#include "function/transfercheck.h"
#include "files/cloudDisk/analysissyncworker.h"
#include "files/cloudDisk/clouddisk.h"
#include "data/settings.h"
#include "users/userdatas.h"
#include "users/userinfo.h"
#include "users/users.h"

#include "data/data.h"
#include "data/signalobject.h"
#include "data/statsclock.h"
#include "TovaUi/function/qmlkey.h"
#include "i18n/i18n.h"
#include "registertype/registertype.h"

#include <QDir>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>

class TestCloud : public QObject
{
    Q_OBJECT

private:
    // The real account and storage server for the whole run. Each test sets its fault rules,
    // options and objects through it and reads back the requests it logged, so assertions can
    // count exactly what the client sent.
    PenlarkServer m_server;
    // Every text shown through Message::showMessage, in order. It is filled by the connection made
    // in initTestCase and cleared in init, so each test sees only its own notices.
    QStringList m_notices;
    // Compared against m_server.signatureFailures() at the end of several tests: an unchanged
    // count means every request the test sent was signed correctly.
    int m_signatureFailures = 0; // before the test

    // A fresh client per test, so every test starts with empty caches.
    oss* m_client = nullptr;
    oss* client() const { return m_client; }
    // The process-wide user data that the code under test reads. Tests switch accounts, passwords
    // and the signed-in flag through it, so such changes outlast the test unless undone.
    static UserDatas* user() { return Users::instance()->getUserData(); }

    // Waits up to 5 s for the reply's finished signal and returns the NetworkData it carried. On a
    // timeout it returns a default NetworkData, so a hung request shows up as a mismatched status
    // in the caller's QCOMPARE instead of blocking the test. The spy only sees emissions after it
    // is built, so the reply must not have finished before this is called.
    static NetworkData wait(DataReply* reply)
    {
        QSignalSpy spy(reply, &DataReply::finished);
        if (!spy.wait(5000))
            return NetworkData();
        return spy.at(0).at(0).value<NetworkData>();
    }
    // Same as the DataReply overload, but with a 10 s limit, because a full listing may need
    // several pages. On a timeout it returns an empty OssList.
    static oss::OssList wait(OssListReply* reply)
    {
        QSignalSpy spy(reply, &OssListReply::finished);
        if (!spy.wait(10000))
            return oss::OssList();
        return spy.at(0).at(0).value<oss::OssList>();
    }
    // The statistics clock held inside one day: now, or a little after the
    // next midnight when that is near, so a test's windows never straddle it.
    static QDateTime dayClock()
    {
        // Example: at 00:02 this returns today at 00:05, at 23:55 it returns tomorrow at 00:05,
        // and at 14:00 it returns now. The 23:50 cutoff leaves room for the clock advances and the
        // 60 s step back in statisticsSync.
        const QDateTime now = QDateTime::currentDateTime();
        if (now.time() < QTime(0, 5))
            return QDateTime(now.date(), QTime(0, 5));
        return now.time() > QTime(23, 50) ? QDateTime(now.date().addDays(1), QTime(0, 5)) : now;
    }
    // Counts the token fetches in the server's request log. init resets the server and run()
    // clears the log, so the number covers the current test or the last run.
    int tokenRequests() const { return m_server.requestsTo(QStringLiteral("/api/v2/ranking/ststoken")).size(); }
    // Answers matching storage requests with a status (a fault rule).
    void fail(const QByteArray& method, const QString& path, int status, const QString& query = QStringLiteral("*"))
    {
        // Registers exactly one fault rule; the default query "*" matches any query string. A
        // failing QCOMPARE here only leaves this helper: the calling test goes on, but it is
        // marked failed.
        QCOMPARE(m_server.addFault(QJsonObject { { "method", QString::fromLatin1(method) }, { "path", path }, { "query", query },
                                                 { "action", "status" }, { "status", status } })
                     .size(),
                 1);
    }


    // ---- sync helpers --------------------------------------------------------

    cloudDisk* m_disk = nullptr;
    // Two document roots under the temp folder that play two machines sharing ann's cloud folder.
    // initSync wipes and recreates them.
    QString m_deviceA;
    QString m_deviceB;

    // Points the global document path at a device root. cloudDisk::localPath, metaFilePath,
    // localFiles and historyCount all resolve against it, so call this before write/read for that
    // device.
    void use(const QString& device) { global::setDocumentPath(device); }

    static void write(const QString& rel, const QByteArray& bytes)
    {
        // The relative path is resolved against the current document path, and missing parent
        // folders are created first, so nested names such as "Novel/ch1.txt" work on an empty
        // root.
        const QString path = cloudDisk::localPath(rel);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& rel, const QString& suffix = QString())
    {
        QFile f(cloudDisk::localPath(rel) + suffix);
        // Returns the marker "<missing>" when the file cannot be opened, so comparisons can tell
        // an absent file from an empty one. The suffix reaches the ".server" copy kept beside a
        // conflicted document.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static int historyCount()
    {
        // Counts only the files directly in ".History" at the root of the current document path;
        // subfolders are not counted.
        return QDir(global::documentPath() + QStringLiteral("/.History")).entryList(QDir::Files).size();
    }

    // One run with notices on; returns the transfer requests it sent.
    QStringList run(const QString& device)
    {
        use(device);
        // The log is cleared first, so the list returned below holds only this run's transfers,
        // not the test's setup traffic.
        m_server.clearRequests();
        m_disk->doUpdate(true);
        // QTRY_VERIFY_WITH_TIMEOUT expands to a bare return on failure, which cannot compile in a
        // function returning QStringList. The immediately called void lambda gives it a scope; on
        // a timeout the test is marked failed and run() carries on.
        [this]() { QTRY_VERIFY_WITH_TIMEOUT(!m_disk->updating(), 10000); }();
        QTest::qWait(20); // an upload started by a conflict may still be under way
        QStringList sent;
        // Storage requests with an empty key (the bucket listing) are left out. Each entry reads
        // like "PUT b.txt": the method, then the key with the nine-character "data/<account>/"
        // prefix cut off.
        for (const ServerRequest& r : m_server.storageRequests())
            if (!r.key().isEmpty())
                sent << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.key().mid(QStringLiteral("data/ann/").size());
        return sent;
    }

private slots:
    void initTestCase()
    {
        // Creates the global singleton before anything connects to its message object or settings.
        global::instance();
        connect(function::instance()->getMessage(), &Message::showMessage, this,
                [this](const QString& text) { m_notices << text; });
        QVERIFY(m_server.start());
        QVERIFY(m_server.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
        QVERIFY(m_server.createAccount(QStringLiteral("bob"), QStringLiteral("secret")) > 0);
        // Exported so that code reading PENLARK_SERVER reaches this local server. The two accounts
        // created above share the password "secret", which statisticsStayWithTheAccount relies on
        // when it switches between them.
        qputenv("PENLARK_SERVER", m_server.url().toUtf8());
        user()->setLogin(QStringLiteral("ann"));
        user()->setPassword(QStringLiteral("secret"));
        user()->setLogined(true);
    }

    void init()
    {
        // Resets the server's state for every test, which empties the cloud that the sync tests
        // start from. The token lifetime is then set to an hour, so only tokenReuseLimit meets a
        // token close to expiry.
        QVERIFY(m_server.reset(true));
        QVERIFY(m_server.setOptions(QJsonObject { { "token_lifetime", 3600 } }));
        m_signatureFailures = m_server.signatureFailures();
        // A new oss per test, so no token or policy cached by an earlier test reaches this one.
        // cleanup deletes it.
        m_client = new oss();
        m_notices.clear();
    }

    void cleanup()
    {
        delete m_client;
        m_client = nullptr;
        // Resets the statistics clock that the statistics tests move, so later tests do not
        // inherit a moved clock.
        StatsClock::setNow(QDateTime());
    }

    // ---- credentials and signing -------------------------------------------

    void sharedTokenFetch()
    {
        // Three requests are started before any token exists. Each asks for a missing object, so
        // 404 is the expected answer, and together they must cause a single token fetch.
        QList<QSignalSpy*> spies;
        for (int i = 0; i < 3; ++i)
            spies << new QSignalSpy(client()->getObject(QStringLiteral("data/ann/k%1").arg(i)), &DataReply::finished);
        for (QSignalSpy* spy : spies) {
            // A spy may already hold its signal, because waiting on an earlier spy ran the event
            // loop while this reply finished. Waiting again would then time out.
            QVERIFY(spy->count() == 1 || spy->wait(5000));
            QCOMPARE(spy->at(0).at(0).value<NetworkData>().statusCode, 404);
        }
        qDeleteAll(spies);
        QCOMPARE(tokenRequests(), 1);
        // The cache serves the next request, also one made from a handler.
        int inner = 0;
        DataReply* first = client()->getObject(QStringLiteral("data/ann/k"));
        // The second request is started from inside the first one's finished handler. inner is
        // captured by reference and read through QTRY_COMPARE, which keeps the event loop turning
        // until the nested reply reports.
        connect(first, &DataReply::finished, this, [this, &inner]() {
            connect(client()->getObject(QStringLiteral("data/ann/k")), &DataReply::finished, this, [&inner](NetworkData d) { inner = d.statusCode; });
        });
        QTRY_COMPARE(inner, 404);
        QCOMPARE(tokenRequests(), 1);
        QCOMPARE(m_server.signatureFailures(), m_signatureFailures);
    }

    void tokenReuseLimit_data()
    {
        // With the reuse margin between these two rows, as the counts show, a token with 20 s left
        // is fetched again for the second request, while one with 60 s left is reused: 2 fetches
        // against 1.
        QTest::addColumn<int>("lifetime");
        QTest::addColumn<int>("fetches");
        QTest::newRow("expires in 20 s: fetched again") << 20 << 2;
        QTest::newRow("expires in 60 s: reused") << 60 << 1;
    }
    void tokenReuseLimit()
    {
        QFETCH(int, lifetime);
        QFETCH(int, fetches);
        QVERIFY(m_server.setOptions(QJsonObject { { "token_lifetime", lifetime } }));
        QCOMPARE(wait(client()->getObject(QStringLiteral("data/ann/a"))).statusCode, 404);
        QCOMPARE(wait(client()->getObject(QStringLiteral("data/ann/a"))).statusCode, 404);
        QCOMPARE(tokenRequests(), fetches);
    }

    void tokenFailure()
    {
        // The token endpoint answers 503 with a JSON refusal body. The client must turn this into
        // NoCredentials for every waiting request instead of trying storage without a token.
        QCOMPARE(m_server.addFault(QJsonObject { { "path", "/api/v2/ranking/ststoken" }, { "action", "status" }, { "status", 503 },
                                                 { "body", "{\"ok\":false,\"error\":\"denied\"}" } })
                     .size(),
                 1);
        DataReply* a = client()->getObject(QStringLiteral("data/ann/a"));
        OssListReply* b = client()->getFullList(QStringLiteral("data/"), QString());
        NetworkData again;
        // The delete starts only after the get has failed. That the test expects two token fetches
        // in all shows the failed fetch is not remembered: the get and the listing share one
        // fetch, and the delete asks again.
        connect(a, &DataReply::finished, this, [this, &again]() {
            connect(client()->deleteObject(QStringLiteral("data/ann/a")), &DataReply::finished, this, [&again](NetworkData d) { again = d; });
        });
        const oss::OssList list = wait(b);
        QCOMPARE(list.kind, NetworkData::Kind::NoCredentials);
        QCOMPARE(list.statusCode, 0);
        QCOMPARE(list.errorString, QStringLiteral("can not get token"));
        QTRY_COMPARE(again.kind, NetworkData::Kind::NoCredentials);
        QCOMPARE(again.statusCode, 0);
        QCOMPARE(again.errorString, QStringLiteral("can not get token"));
        QCOMPARE(tokenRequests(), 2);
        // No storage request at all: without a token nothing reaches the bucket.
        QVERIFY(m_server.storageRequests().isEmpty());
        // A server that cannot answer now refuses nobody's password.
        QVERIFY(user()->logined());
    }

    void signature()
    {
        // The token has no security token, so the signed text carries an empty
        // "x-oss-security-token:" header line.
        oss::ossStsToken token;
        token.accesskeyid = QStringLiteral("id");
        token.accesskeysecret = QStringLiteral("secret");
        const QString date = QStringLiteral("Tue, 08 Dec 2026 01:30:03 GMT");
        // A key with or without a leading slash must give the same signature, because the resource
        // is normalised before signing.
        QCOMPARE(oss::getSignature("GET", "/data/a.txt", date, token), oss::getSignature("GET", "data/a.txt", date, token));
        // The string to sign is the verb, an empty Content-MD5 line, an empty Content-Type line,
        // the date, the security-token header and the resource "/lumoranking/<key>". The signature
        // is its HMAC-SHA1 with the secret, in Base64, after "OSS <id>:".
        const QByteArray toSign = "GET\n\n\n" + date.toUtf8() + "\nx-oss-security-token:\n/lumoranking/data/a.txt";
        QCOMPARE(oss::getSignature("GET", "data/a.txt", date, token),
            "OSS id:" + QString::fromLatin1(QMessageAuthenticationCode::hash(toSign, "secret", QCryptographicHash::Sha1).toBase64()));
    }

    // ---- operations --------------------------------------------------------

    void objectRoundTrip()
    {
        // A key with CJK characters and spaces, so both the signature and the request target have
        // to deal with characters that need encoding.
        const QString key = QStringLiteral("data/ann/新 书/第一章 a.txt");
        const QByteArray body = "第一章\n正文";
        const NetworkData put = wait(client()->putObject(key, body, "text/plain"));
        QCOMPARE(put.statusCode, 200);
        QVERIFY(!put.eTag.isEmpty());
        // The signature covers an empty Content-Type line, so none may be sent.
        QCOMPARE(m_server.storageRequests("PUT").last().headers.value("content-type"), QByteArray());
        // Inside the request target, the key's slashes are sent percent-encoded as %2F after the
        // bucket name.
        QVERIFY(m_server.storageRequests("PUT").last().target.startsWith(QStringLiteral("/lumoranking/data%2Fann%2F")));
        const NetworkData got = wait(client()->getObject(key));
        QCOMPARE(got.statusCode, 200);
        QCOMPARE(got.data, body);
        QCOMPARE(got.eTag, put.eTag);
        const oss::OssList list = wait(client()->getFullList(QStringLiteral("data/ann/"), QString()));
        QCOMPARE(list.contents.size(), 1);
        QCOMPARE(list.contents[0].Key, key);
        QCOMPARE(list.contents[0].ETag, put.eTag);
        // Size comes back as text in the listing, so it is compared with the body's byte count
        // turned into a string.
        QCOMPARE(list.contents[0].Size, QString::number(body.size()));
        QCOMPARE(list.contents[0].Owner, QStringLiteral("annann")); // ID and display name run together
        // Deleting an object that is already gone still answers 204, so a repeated delete is not
        // an error to the client.
        QCOMPARE(wait(client()->deleteObject(key)).statusCode, 204);
        QCOMPARE(wait(client()->deleteObject(key)).statusCode, 204);
        QCOMPARE(wait(client()->getObject(key)).statusCode, 404);
        QCOMPARE(m_server.signatureFailures(), m_signatureFailures);
    }

    void fullListing()
    {
        QMap<QString, QByteArray> objects;
        // Zero-padded names ("0000" to "1199") make the store's lexical order match the numbers,
        // so first and last can be checked. The single object in bob's folder must be kept out by
        // the prefix.
        for (int i = 0; i < 1200; ++i)
            objects.insert(QStringLiteral("data/ann/%1.txt").arg(i, 4, 10, QLatin1Char('0')), "x");
        objects.insert(QStringLiteral("data/bob/a.txt"), "x");
        QVERIFY(m_server.putObjects(objects));
        const oss::OssList list = wait(client()->getFullList(QStringLiteral("data/ann/"), QString()));
        QCOMPARE(list.statusCode, 200);
        QCOMPARE(list.contents.size(), 1200);
        QCOMPARE(list.contents.first().Key, QStringLiteral("data/ann/0000.txt"));
        QCOMPARE(list.contents.last().Key, QStringLiteral("data/ann/1199.txt"));
        const QList<ServerRequest> pages = m_server.storageRequests("GET");
        // With pages of 500 keys, 1200 objects take three pages: 500, 500 and 200. Each page after
        // the first continues from the last key of the page before, here "data/ann/0499.txt".
        QCOMPARE(pages.size(), 3);
        QVERIFY(!pages[0].query.hasQueryItem(QStringLiteral("marker")));
        // The delimiter is sent with an empty value, so the listing is flat and objects in
        // subfolders come back as keys, not as common prefixes.
        QCOMPARE(pages[0].query.queryItemValue(QStringLiteral("delimiter")), QString());
        QVERIFY(pages[0].query.hasQueryItem(QStringLiteral("delimiter")));
        QCOMPARE(pages[1].query.queryItemValue(QStringLiteral("marker"), QUrl::FullyDecoded), QStringLiteral("data/ann/0499.txt"));
        QCOMPARE(pages[2].query.queryItemValue(QStringLiteral("max-keys")), QStringLiteral("500"));

        // A failing second page drops the first page's objects.
        m_server.clearRequests();
        // The rule matches only queries that carry a marker. The first page succeeds, the second
        // answers 403, and the client must return the error with no contents at all, not a partial
        // listing.
        fail("GET", QStringLiteral("/lumoranking"), 403, QStringLiteral("*marker=*"));
        const oss::OssList failed = wait(client()->getFullList(QStringLiteral("data/ann/"), QString()));
        QCOMPARE(failed.statusCode, 403);
        QVERIFY(!failed.errorString.isEmpty());
        QVERIFY(failed.contents.isEmpty());
    }

    void listingEndsOnBadPage()
    {
        // A truncated page without a new marker must not loop.
        const QByteArray xml = "<ListBucketResult><Contents><Key>a</Key></Contents><IsTruncated>true</IsTruncated></ListBucketResult>";
        oss::OssList list;
        // A truncated page with no NextMarker still parses, and isTruncated is set. Not-XML input
        // returns false.
        QVERIFY(oss::parseListPage(xml, list));
        QVERIFY(list.isTruncated);
        QVERIFY(!oss::parseListPage("not xml", list));
        oss::OssList caps;
        // Only the exact lowercase "true" counts: "True" leaves isTruncated false.
        oss::parseListPage("<ListBucketResult><IsTruncated>True</IsTruncated></ListBucketResult>", caps);
        QVERIFY(!caps.isTruncated);
    }

    // ---- what counts as a whole transfer and as a listing ------------------

    void verifyDownload_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("eTag");
        QTest::addColumn<QString>("contentMd5");
        QTest::addColumn<qint64>("contentLength");
        QTest::addColumn<QString>("listedETag");
        QTest::addColumn<int>("outcome");
        const QByteArray body = "第一章\n正文";
        // Three spellings of one digest: lowercase hex, uppercase hex in quotes as the store sends
        // ETags, and Base64 of the raw 16 bytes as a Content-MD5 header carries it.
        const QString md5 = TransferCheck::md5Hex(body);
        const QString quoted = QLatin1Char('"') + md5.toUpper() + QLatin1Char('"');
        const QString base64 = QString::fromLatin1(QByteArray::fromHex(md5.toLatin1()).toBase64());
        // A quoted 32-digit digest that differs from the body's, for the "another object's ETag"
        // cases.
        const QString other = QStringLiteral("\"0123456789ABCDEF0123456789ABCDEF\"");
        const qint64 size = body.size();
        QTest::newRow("whole, quoted ETag") << body << quoted << QString() << size << QString() << int(TransferCheck::Verified);
        // A lowercase, unquoted ETag with an unknown length (-1) still verifies, so case and
        // quotes do not matter in the comparison.
        QTest::newRow("whole, bare lower-case ETag") << body << md5 << QString() << qint64(-1) << QString() << int(TransferCheck::Verified);
        QTest::newRow("empty object") << QByteArray() << QStringLiteral("\"D41D8CD98F00B204E9800998ECF8427E\"") << QString() << qint64(0)
                                      << QString() << int(TransferCheck::Verified);
        // When a Content-Length is known and the body is shorter, the result is WrongLength.
        // Without a length (next row), the same cut body fails as WrongDigest instead.
        QTest::newRow("cut short of its length") << body.left(5) << quoted << QString() << size << QString() << int(TransferCheck::WrongLength);
        QTest::newRow("cut, no length") << body.left(5) << quoted << QString() << qint64(-1) << QString() << int(TransferCheck::WrongDigest);
        QTest::newRow("another object's ETag") << body << other << QString() << size << QString() << int(TransferCheck::WrongDigest);
        // With neither an ETag nor a listed ETag there is nothing to compare, so the body is
        // Unverifiable rather than accepted or refused.
        QTest::newRow("HTML page without ETag") << QByteArray("<html></html>") << QString() << QString() << qint64(13) << QString()
                                                << int(TransferCheck::Unverifiable);
        // A weak ETag ("W/" prefix) and a multipart ETag (a "-3" part count) are not MD5s of the
        // body, so both give Unverifiable.
        QTest::newRow("weak ETag") << body << QStringLiteral("W/") + quoted << QString() << size << QString() << int(TransferCheck::Unverifiable);
        QTest::newRow("multipart ETag") << body << QStringLiteral("\"0123456789ABCDEF0123456789ABCDEF-3\"") << QString() << size
                                        << QString() << int(TransferCheck::Unverifiable);
        // A Content-MD5 header verifies the body even when the ETag is a multipart one.
        QTest::newRow("Content-MD5 over a multipart ETag") << body << QStringLiteral("\"AB-2\"") << base64 << size << QString()
                                                           << int(TransferCheck::Verified);
        // A Content-MD5 that does not match refuses the body even though the ETag would fit, so a
        // Content-MD5 that is present is checked too.
        QTest::newRow("Content-MD5 of other bytes") << body << quoted << QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA==") << size << QString()
                                                    << int(TransferCheck::WrongDigest);
        // The listing's ETag is used only when the answer carries none. The last row shows that
        // the answer's own ETag takes precedence even when the listing's would fit.
        QTest::newRow("no ETag, the listing's fits") << body << QString() << QString() << size << quoted << int(TransferCheck::Verified);
        QTest::newRow("no ETag, the listing's does not") << body << QString() << QString() << size << other << int(TransferCheck::WrongDigest);
        QTest::newRow("the answer's ETag wins over the listing's") << body << other << QString() << size << quoted
                                                                   << int(TransferCheck::WrongDigest);
    }
    void verifyDownload()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, eTag);
        QFETCH(QString, contentMd5);
        QFETCH(qint64, contentLength);
        QFETCH(QString, listedETag);
        QFETCH(int, outcome);
        NetworkData d;
        d.data = body;
        d.eTag = eTag;
        d.contentMd5 = contentMd5;
        d.contentLength = contentLength;
        const TransferCheck::Result result = TransferCheck::download(d, listedETag);
        QCOMPARE(int(result.outcome), outcome);
        // Each outcome that is not ok comes with a reason, and a verified one with none.
        QCOMPARE(result.reason.isEmpty(), result.ok());
    }

    void verifyUpload_data()
    {
        QTest::addColumn<QString>("eTag");
        QTest::addColumn<int>("outcome");
        // The ETag of the bytes "a", written as quoted uppercase hex; sidecarAndScan shows
        // cloudDisk::Md5 giving the same digest in lowercase for a file holding "a".
        QTest::newRow("the bytes sent") << QStringLiteral("\"0CC175B9C0F1B6A831C399E269772661\"") << int(TransferCheck::Verified);
        QTest::newRow("other bytes") << QStringLiteral("\"92EB5FFEE6AE2FEC3AD71C777531578F\"") << int(TransferCheck::WrongDigest);
        // An upload answer without an ETag, such as a proxy's page, cannot confirm the bytes, so
        // it is Unverifiable rather than WrongDigest.
        QTest::newRow("no ETag (a proxy's page)") << QString() << int(TransferCheck::Unverifiable);
    }
    void verifyUpload()
    {
        QFETCH(QString, eTag);
        QFETCH(int, outcome);
        NetworkData d;
        d.eTag = eTag;
        QCOMPARE(int(TransferCheck::upload(d, "a").outcome), outcome);
    }

    void listingPages_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("isListing");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<QString>("marker");
        // One realistic page: an escaped ampersand in a key, an owner block, a CommonPrefixes
        // entry, a CDATA key and a non-ASCII NextMarker.
        const QByteArray page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ListBucketResult>\n  <Name>lumoranking</Name>\n"
                                "  <Contents>\n    <Key>data/ann/a &amp; b.txt</Key>\n    <ETag>\"X\"</ETag>\n"
                                "    <Owner>\n      <ID>1</ID>\n      <DisplayName>ann</DisplayName>\n    </Owner>\n  </Contents>\n"
                                "  <CommonPrefixes><Prefix>data/ann/x/</Prefix></CommonPrefixes>\n"
                                "  <Contents><Key><![CDATA[data/ann/第二章.txt]]></Key></Contents>\n"
                                "  <IsTruncated>true</IsTruncated>\n  <NextMarker>data/ann/第二章.txt</NextMarker>\n</ListBucketResult>\n";
        // Expected result: entities and CDATA are decoded, the common prefix is not taken as a
        // key, and the marker comes from NextMarker.
        QTest::newRow("the store's page") << page << true << QStringList { "data/ann/a & b.txt", "data/ann/第二章.txt" } << true
                                          << QStringLiteral("data/ann/第二章.txt");
        // A page without NextMarker leaves the marker as it was: listingPages starts it as
        // "previous".
        QTest::newRow("empty listing") << QByteArray("<ListBucketResult><IsTruncated>false</IsTruncated></ListBucketResult>") << true
                                       << QStringList() << false << QStringLiteral("previous");
        QTest::newRow("\"True\" is not true") << QByteArray("<ListBucketResult><IsTruncated>True</IsTruncated></ListBucketResult>") << true
                                              << QStringList() << false << QStringLiteral("previous");
        // The first half of the good page is not well-formed, so the reader returns false and
        // keeps nothing from it.
        QTest::newRow("cut short") << page.left(page.size() / 2) << false << QStringList() << false << QString();
        QTest::newRow("an HTML page") << QByteArray("<!DOCTYPE html><html><body>Sign in</body></html>") << false << QStringList() << false
                                      << QString();
        QTest::newRow("an error document") << QByteArray("<Error><Code>AccessDenied</Code></Error>") << false << QStringList() << false
                                           << QString();
        QTest::newRow("JSON") << QByteArray("{\"ok\":true}") << false << QStringList() << false << QString();
        QTest::newRow("empty body") << QByteArray() << false << QStringList() << false << QString();
        // Two root elements, a DTD with entity declarations, or an Error root are each refused
        // outright, even when a listing element is present.
        QTest::newRow("a second root") << QByteArray("<ListBucketResult/><ListBucketResult/>") << false << QStringList() << false << QString();
        QTest::newRow("entities") << QByteArray("<!DOCTYPE l [<!ENTITY a \"aaaa\">]><ListBucketResult><Contents><Key>&a;</Key></Contents>"
                                                "</ListBucketResult>")
                                  << false << QStringList() << false << QString();
        // The root plus maxDepth-1 nested Contents reaches exactly maxDepth levels, which is
        // accepted. It yields one content whose key is empty.
        QByteArray deep = "<ListBucketResult>";
        for (int i = 1; i < OssXml::maxDepth; ++i)
            deep += "<Contents>";
        for (int i = 1; i < OssXml::maxDepth; ++i)
            deep += "</Contents>";
        QTest::newRow("nested to the limit") << deep + "</ListBucketResult>" << true << QStringList { QString() } << false
                                             << QStringLiteral("previous");
        // Putting <x/> inside the innermost Contents adds one level past maxDepth, and the whole
        // page is refused.
        QTest::newRow("nested past the limit") << deep.replace("<Contents></Contents>", "<Contents><x/></Contents>") + "</ListBucketResult>"
                                               << false << QStringList() << false << QString();
        // A hundred thousand unclosed elements are refused like the other pages that are not
        // listings.
        QTest::newRow("nested 100 000 deep") << "<ListBucketResult>" + QByteArray("<a>").repeated(100000) << false << QStringList() << false
                                             << QString();
        // The Name alone is maxBytes long, so with the tags the page is larger than maxBytes and
        // is refused.
        QTest::newRow("larger than a page can be") << "<ListBucketResult><Name>" + QByteArray(OssXml::maxBytes, 'x') + "</Name></ListBucketResult>"
                                                   << false << QStringList() << false << QString();
    }
    void listingPages()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, isListing);
        QFETCH(QStringList, keys);
        QFETCH(bool, truncated);
        QFETCH(QString, marker);
        oss::OssList list;
        // The list already holds an entry and a marker from an "earlier page". This shows that a
        // page appends to what is there, and that a refused page leaves both untouched.
        list.contents << oss::OssListContent { QStringLiteral("earlier page") };
        list.nextMarker = QStringLiteral("previous");
        QCOMPARE(OssXml::readListPage(xml, list), isListing);
        if (!isListing) {
            // A page that is no listing changes nothing.
            QCOMPARE(list.contents.size(), 1);
            QCOMPARE(list.nextMarker, QStringLiteral("previous"));
            return;
        }
        QStringList found;
        // The loop starts at 1 to skip the earlier page's entry.
        for (int i = 1; i < list.contents.size(); ++i)
            found << list.contents[i].Key;
        QCOMPARE(found, keys);
        QCOMPARE(list.isTruncated, truncated);
        QCOMPARE(list.nextMarker, marker);
        // Only the store's full page has an ETag and an owner. The owner comes out as the ID and
        // the display name joined, here "1ann".
        if (!keys.isEmpty() && keys.first().startsWith(QLatin1String("data/ann/a"))) {
            QCOMPARE(list.contents[1].ETag, QStringLiteral("\"X\""));
            QCOMPARE(list.contents[1].Owner, QStringLiteral("1ann"));
        }
    }

    void errorDocuments_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("code");
        // The code is read only from a well-formed document whose root is Error. A Code element
        // inside HTML, a cut-off Error, or an empty body all give an empty code.
        QTest::newRow("no such key") << QByteArray("<?xml version=\"1.0\"?>\n<Error>\n  <Code>NoSuchKey</Code>\n  <Key>a</Key>\n</Error>")
                                     << QStringLiteral("NoSuchKey");
        QTest::newRow("a proxy's page") << QByteArray("<html><body><Code>NoSuchKey</Code></body></html>") << QString();
        QTest::newRow("cut short") << QByteArray("<Error><Code>NoSuchKey</Code>") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void errorDocuments()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, code);
        QCOMPARE(OssXml::errorCode(xml), code);
    }

    // The comparison's decision per document, with the account the sidecar
    // names; "-" stands for an empty text.
    void syncDecision_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("storedETag");
        QTest::addColumn<QString>("storedMd5");
        QTest::addColumn<QString>("storedAccount");
        QTest::addColumn<QString>("local");
        // The status values as the row names use them: 0 nothing to do, 1 send the local side, 2
        // take the cloud side, 4 a conflict left for the user.
        QTest::addColumn<int>("status"); // SyncAction
        QTest::newRow("own: settled") << "E1" << "E1" << "M1" << "ann" << "M1" << 0;
        QTest::newRow("own: changed here") << "E1" << "E1" << "M1" << "ann" << "M2" << 1;
        QTest::newRow("own: changed there") << "E2" << "E1" << "M1" << "ann" << "M1" << 2;
        QTest::newRow("own: changed on both") << "E2" << "E1" << "M1" << "ann" << "M2" << 4;
        // A document missing from the listing while the sidecar and the local digest still match
        // counts as deleted there, so the cloud side (its absence) is taken. A missing local file
        // with an intact sidecar is sent as a deletion.
        QTest::newRow("own: deleted there") << "-" << "E1" << "M1" << "ann" << "M1" << 2;
        QTest::newRow("own: deleted here") << "E1" << "E1" << "M1" << "ann" << "-" << 1;
        // With the account's own sidecar but no stored Md5, the local side is sent whether the
        // file exists or not.
        QTest::newRow("own: local side kept") << "E1" << "E1" << "-" << "ann" << "M1" << 1;
        QTest::newRow("own: local deletion kept") << "E1" << "E1" << "-" << "ann" << "-" << 1;
        QTest::newRow("none: new here") << "-" << "-" << "-" << "-" << "M1" << 1;
        QTest::newRow("none: new there") << "E1" << "-" << "-" << "-" << "-" << 2;
        QTest::newRow("none: on both") << "E1" << "-" << "-" << "-" << "M1" << 4;
        // A sidecar naming another account is treated as if there were none: only here is sent,
        // only there is fetched, and on both sides is a conflict even when every digest matches.
        QTest::newRow("other account's: only here") << "-" << "E1" << "M1" << "bob" << "M1" << 1;
        QTest::newRow("other account's: only there") << "E1" << "E1" << "M1" << "bob" << "-" << 2;
        QTest::newRow("other account's: on both") << "E1" << "E1" << "M1" << "bob" << "M1" << 4;
        // A sidecar without an account still settles and sends local changes. A side that has gone
        // missing is not read as a deletion, though: a vanished cloud copy is uploaded again, a
        // vanished local file is fetched again, and a cloud change becomes a conflict.
        QTest::newRow("no account: settled") << "E1" << "E1" << "M1" << "-" << "M1" << 0;
        QTest::newRow("no account: changed here") << "E1" << "E1" << "M1" << "-" << "M2" << 1;
        QTest::newRow("no account: gone there, sent as new") << "-" << "E1" << "M1" << "-" << "M1" << 1;
        QTest::newRow("no account: gone here, fetched as new") << "E1" << "E1" << "M1" << "-" << "-" << 2;
        QTest::newRow("no account: changed there, asked") << "E2" << "E1" << "M1" << "-" << "M1" << 4;
    }
    void syncDecision()
    {
        QFETCH(QString, listed);
        QFETCH(QString, storedETag);
        QFETCH(QString, storedMd5);
        QFETCH(QString, storedAccount);
        QFETCH(QString, local);
        QFETCH(int, status);
        // "-" in a row stands for an empty string.
        const auto text = [](const QString& t) { return t == QLatin1String("-") ? QString() : t; };
        MetaData stored;
        stored.Etag = text(storedETag);
        stored.Md5 = text(storedMd5);
        stored.account = text(storedAccount);
        // The arguments are the listed ETag, the stored sidecar, the local digest and the
        // signed-in account.
        QCOMPARE(int(AnalysisSyncWorker::decide(text(listed), stored, text(local), QStringLiteral("ann"))), status);
    }

    // Whose folder it is, by its sidecars ("path=ETag@account", no account:
    // written before sidecars named one) and ann's listing ("path=ETag").
    void folderOwner_data()
    {
        QTest::addColumn<QStringList>("sidecars");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("other");
        // The ETag the row "only empty texts" relies on, as the empty-object row in
        // verifyDownload_data also uses it.
        const QString empty = QStringLiteral("\"D41D8CD98F00B204E9800998ECF8427E\"");
        // The expected outcomes: no sidecars, or every named sidecar naming ann, is own. Any
        // sidecar naming bob is not own and names bob. For unnamed sidecars, two of three ETags
        // found in ann's listing makes the folder own, and one of three does not.
        QTest::newRow("no sidecars") << QStringList() << QStringList { "a=E1" } << true << "";
        QTest::newRow("ann's") << QStringList { "a=E1@ann", "b=E2@ann" } << QStringList() << true << "";
        QTest::newRow("bob's among ann's") << QStringList { "a=E1@ann", "b=E2@bob" } << QStringList { "a=E1" } << false << "bob";
        QTest::newRow("unnamed, most in ann's cloud") << QStringList { "a=E1", "b=E2", "c=E3" } << QStringList { "a=E1", "b=E2", "c=E9" } << true << "";
        QTest::newRow("unnamed, one in ann's cloud") << QStringList { "a=E1", "b=E2", "c=E3" } << QStringList { "a=E1", "b=E8" } << false << "";
        // Only a match on the empty object's ETag does not count toward ownership, and such a
        // folder is not own.
        QTest::newRow("unnamed, only empty texts in ann's cloud") << QStringList { "a=" + empty, "b=E2" } << QStringList { "a=" + empty } << false << "";
        QTest::newRow("unnamed beside ann's") << QStringList { "a=E1", "b=E2@ann" } << QStringList() << true << "";
    }
    void folderOwner()
    {
        QFETCH(QStringList, sidecars);
        QFETCH(QStringList, listed);
        QFETCH(bool, own);
        QFETCH(QString, other);
        QMap<QString, MetaData> records;
        for (const QString& s : sidecars) {
            MetaData m;
            // "a=E1@ann" gives sortPath "a", Etag "E1" and account "ann". For "a=E1" there is no
            // '@', so the account section comes out empty.
            m.sortPath = s.section(QLatin1Char('='), 0, 0);
            m.Etag = s.section(QLatin1Char('='), 1).section(QLatin1Char('@'), 0, 0);
            m.account = s.section(QLatin1Char('@'), 1);
            records.insert(m.sortPath, m);
        }
        QHash<QString, QString> etags;
        for (const QString& l : listed)
            etags.insert(l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1));
        const AnalysisSyncWorker::Owner owner = AnalysisSyncWorker::folderOwner(records, etags, QStringLiteral("ann"));
        QCOMPARE(owner.own, own);
        QCOMPARE(owner.otherAccount, other);
    }

    void policyUpload()
    {
        // The server's policies allow the folder "ranking/".
        const NetworkData refused = wait(client()->postObject(QStringLiteral("data/ann/x.json"), QStringLiteral("{}")));
        // A key outside the policy's folder is refused by the client itself: OutsidePolicy, status
        // 0, and no storage request is sent.
        QCOMPARE(refused.kind, NetworkData::Kind::OutsidePolicy);
        QCOMPARE(refused.statusCode, 0);
        QCOMPARE(refused.errorString, QStringLiteral("This path is not authorized by the server"));
        QVERIFY(m_server.storageRequests().isEmpty());
        const NetworkData sent = wait(client()->postObject(QStringLiteral("ranking/hall/1.room.xml"), QStringLiteral("<room/>")));
        QCOMPARE(sent.statusCode, 200);
        QCOMPARE(m_server.object(QStringLiteral("ranking/hall/1.room.xml")), QByteArray("<room/>"));
        // The form's file part is named after the key and sent as text/plain.
        // success_action_status 200 asks the store to answer a successful form upload with 200.
        const ServerRequest form = m_server.storageRequests("POST").last();
        QCOMPARE(form.part("file").filename, QByteArray("ranking/hall/1.room.xml"));
        QCOMPARE(form.part("file").contentType, QByteArray("text/plain"));
        QCOMPARE(form.part("key").content, QByteArray("ranking/hall/1.room.xml"));
        QCOMPARE(form.part("success_action_status").content, QByteArray("200"));
        // The program's clock three minutes slow: its cached policy looks fresh
        // to it while the store calls it expired. One new policy, then stored.
        QCOMPARE(m_server.addFault(QJsonObject { { "method", "POST" }, { "path", "/lumoranking" }, { "action", "status" }, { "status", 403 }, { "times", 1 },
                                                 { "body", "<Error><Code>AccessDenied</Code><Message>The policy credential has expired.</Message></Error>" } }).size(), 1);
        // The fault answers one POST with 403 and the expired-policy error. The client must fetch
        // exactly one new policy and send the form again, as the count below checks.
        const int fetched = m_server.requestsTo(QStringLiteral("/api/v2/ranking/osstoken")).size();
        QCOMPARE(wait(client()->postObject(QStringLiteral("ranking/hall/2.room.xml"), QStringLiteral("<room/>"))).statusCode, 200);
        QCOMPARE(m_server.requestsTo(QStringLiteral("/api/v2/ranking/osstoken")).size(), fetched + 1);
        QCOMPARE(m_server.object(QStringLiteral("ranking/hall/2.room.xml")), QByteArray("<room/>"));
    }
    // ---- records and keys ---------------------------------------------------

    void relativeKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rel");
        // The account prefix "a+b.(c)/" holds characters special in regular expressions, so the
        // prefix must match literally. A doubled slash after it is collapsed.
        QTest::newRow("plain") << "data/a+b.(c)/Novel/ch1.txt" << "Novel/ch1.txt";
        QTest::newRow("doubled slash") << "data/a+b.(c)//a.txt" << "a.txt";
        // Any ".." step is refused, whether right after the prefix or inside a folder. Refused
        // keys come back empty.
        QTest::newRow("parent folder") << "data/a+b.(c)/../../etc/x.txt" << QString();
        QTest::newRow("inner parent") << "data/a+b.(c)/Novel/../../x.txt" << QString();
        // The sidecar and history folders are refused at any depth, and so are other file types,
        // folder objects ending in "/", and another account's keys.
        QTest::newRow("sidecar folder") << "data/a+b.(c)/.MetaData/a.txt.meta" << QString();
        QTest::newRow("history folder") << "data/a+b.(c)/x/.History/a.txt" << QString();
        QTest::newRow("other type") << "data/a+b.(c)/run.sh" << QString();
        QTest::newRow("folder object") << "data/a+b.(c)/Novel/" << QString();
        QTest::newRow("other account") << "data/bob/a.txt" << QString();
        // Hidden folders in general are allowed: a Markdown file under ".notes" keeps its relative
        // path.
        QTest::newRow("hidden notes") << "data/a+b.(c)/.notes/n.md" << ".notes/n.md";
    }
    void relativeKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, rel);
        QCOMPARE(cloudDisk::relativeKey(key, QStringLiteral("data/a+b.(c)/")), rel);
    }

    void sidecarAndScan()
    {
        // A folder name with a space, parentheses and a plus, so the scan and the sidecar paths
        // are tested on it.
        const QString folder = QDir::tempPath() + QStringLiteral("/scan (1)+.x");
        use(folder);
        QDir().mkpath(folder);
        write(QStringLiteral("a.txt"), "a");
        write(QStringLiteral("notes.MD"), "n");
        write(QStringLiteral(".index.mark"), "{}");
        write(QStringLiteral("History/h.txt"), "h");
        write(QStringLiteral(".History/x.txt"), "x");
        write(QStringLiteral("b/.history/x.txt"), "x");
        write(QStringLiteral("b/c.doc"), "x");
        QStringList found;
        for (const localMeta& m : cloudDisk::localFiles())
            found << m.sortPath;
        found.sort();
        // Only documents of synced types are found. "notes.MD" is kept whatever the case of its
        // extension, and "History/h.txt" is kept because only the dotted history folder is
        // excluded. ".index.mark", both dotted history folders and "b/c.doc" are left out.
        QCOMPARE(found, QStringList({ "History/h.txt", "a.txt", "notes.MD" }));

        MetaData record;
        record.sortPath = QStringLiteral("a.txt");
        record.Etag = QStringLiteral("A1");
        // The sidecar is written as compact JSON with ETag, Md5 and SortPath. There is no account
        // field here because the record names none.
        QVERIFY(cloudDisk::setMetaData(record));
        QFile meta(folder + QStringLiteral("/.MetaData/a.txt.meta"));
        QVERIFY(meta.open(QIODevice::ReadOnly));
        QCOMPARE(meta.readAll(), QByteArray("{\"ETag\":\"A1\",\"Md5\":\"\",\"SortPath\":\"a.txt\"}"));
        meta.close();
        QCOMPARE(cloudDisk::getMetaData(QStringLiteral("a.txt")).Etag, QStringLiteral("A1"));
        record.Etag.clear();
        // Saving a record with an empty ETag deletes its sidecar file instead of writing one.
        QVERIFY(cloudDisk::setMetaData(record));
        QVERIFY(!meta.exists());
        // A malformed sidecar is read as an empty record, not as an error.
        write(QStringLiteral(".MetaData/b.txt.meta"), "{");
        QCOMPARE(cloudDisk::getMetaData(QStringLiteral("b.txt")).Etag, QString());
        // Md5 is the lowercase hex digest of the file's contents, and an empty string for a file
        // that does not exist.
        QCOMPARE(cloudDisk::Md5(QStringLiteral("a.txt")), QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
        QCOMPARE(cloudDisk::Md5(QStringLiteral("none.txt")), QString(""));
    }

    // ---- sync runs -----------------------------------------------------------

    void initSync()
    {
        m_deviceA = QDir::tempPath() + QStringLiteral("/deviceA");
        m_deviceB = QDir::tempPath() + QStringLiteral("/deviceB");
        // Both device roots are wiped and recreated, and init has already reset the server, so
        // every sync test starts with empty folders and an empty cloud. The previous disk object
        // is replaced here, not in cleanup.
        QDir(m_deviceA).removeRecursively();
        QDir(m_deviceB).removeRecursively();
        QDir().mkpath(m_deviceA);
        QDir().mkpath(m_deviceB);
        delete m_disk;
        m_disk = new cloudDisk(QString(), QString(), 3600000);
        user()->setLogined(true);
    }

    void refusals()
    {
        initSync();
        // Signed out for the first half of this test.
        user()->setLogined(false);
        // The writer's start saves the open documents, then asks for sign-in.
        QSignalSpy saved(global::instance(), &global::saveAllNoTips);
        QSignalSpy login(global::instance()->settings(), &Settings::showLogin);
        // The writer's start emits saveAllNoTips and showLogin once each and shows no notice.
        m_disk->sync(cloudDisk::Writer);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(login.count(), 1);
        QVERIFY(m_notices.isEmpty());
        // A run with notices on reports that no one is signed in. The same run with notices off
        // stays silent, and neither starts a sync.
        m_disk->doUpdate(true);
        QCOMPARE(m_notices, QStringList { QStringLiteral("云同步: 没有登陆") });
        m_disk->doUpdate(false);
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(!m_disk->updating());
        user()->setLogined(true);
        use(m_deviceA);
        // After signing in, a quiet run starts and updating() is already true when it returns. A
        // second, loud request during it is turned away with the "already running" notice, and the
        // first one still completes.
        m_disk->doUpdate(false);
        QVERIFY(m_disk->updating());
        m_disk->doUpdate(true);
        QCOMPARE(m_notices.last(), QStringLiteral("云同步: 另一个云同步线程正在运行"));
        QTRY_VERIFY(!m_disk->updating());
        QCOMPARE(m_disk->cloudTips(), QStringLiteral("同步完成"));
    }

    void twoDevices()
    {
        initSync();
        use(m_deviceA);
        write(QStringLiteral("b.txt"), "bee");
        write(QStringLiteral("Novel/ch1.txt"), "第一章");
        // The first run uploads both new documents. A second run finds every sidecar matching and
        // sends nothing.
        QCOMPARE(run(m_deviceA), QStringList({ "PUT Novel/ch1.txt", "PUT b.txt" }));
        QCOMPARE(m_server.object(QStringLiteral("data/ann/Novel/ch1.txt")), QByteArray("第一章"));
        QCOMPARE(m_notices.last(), QStringLiteral("同步完成"));
        QCOMPARE(run(m_deviceA), QStringList());

        // The second device receives both documents, then nothing more.
        QCOMPARE(run(m_deviceB), QStringList({ "GET Novel/ch1.txt", "GET b.txt" }));
        QCOMPARE(read(QStringLiteral("Novel/ch1.txt")), QByteArray("第一章"));
        QCOMPARE(run(m_deviceB), QStringList());

        // A change on one side travels to the other; the replaced text is
        // kept in the history.
        use(m_deviceA);
        write(QStringLiteral("b.txt"), "bee two");
        QCOMPARE(run(m_deviceA), QStringList({ "PUT b.txt" }));
        QCOMPARE(run(m_deviceB), QStringList({ "GET b.txt" }));
        QCOMPARE(read(QStringLiteral("b.txt")), QByteArray("bee two"));
        // B's history now holds the "bee" text that the download replaced.
        QCOMPARE(historyCount(), 1);

        // A deletion on either side is carried over.
        use(m_deviceB);
        QVERIFY(QFile::remove(cloudDisk::localPath(QStringLiteral("b.txt"))));
        // Removing the file on B sends a DELETE and also removes B's sidecar for it.
        QCOMPARE(run(m_deviceB), QStringList({ "DELETE b.txt" }));
        QVERIFY(!m_server.hasObject(QStringLiteral("data/ann/b.txt")));
        QVERIFY(!QFileInfo::exists(cloudDisk::metaFilePath(QStringLiteral("b.txt"))));
        // On A the document is gone from the listing, so the cloud side is taken: a GET is sent,
        // and afterwards A's file no longer exists. A's history gains that text, while B's count
        // stays unchanged.
        QCOMPARE(run(m_deviceA), QStringList({ "GET b.txt" }));
        QVERIFY(!QFileInfo::exists(cloudDisk::localPath(QStringLiteral("b.txt"))));
        QCOMPARE(historyCount(), 1);

        use(m_deviceA);
        QVERIFY(QFile::remove(cloudDisk::localPath(QStringLiteral("Novel/ch1.txt"))));
        QCOMPARE(run(m_deviceA), QStringList({ "DELETE Novel/ch1.txt" }));
        QCOMPARE(run(m_deviceB), QStringList({ "GET Novel/ch1.txt" }));
        // Once the last document in Novel is gone, B's empty Novel folder is removed too. B's
        // history now holds two texts: the old b.txt and ch1.
        QVERIFY(!QFileInfo::exists(m_deviceB + QStringLiteral("/Novel")));
        QCOMPARE(historyCount(), 2);
        QCOMPARE(m_server.signatureFailures(), m_signatureFailures);
    }

    void conflicts_data()
    {
        QTest::addColumn<cloudDisk::ConflictChoice>("keep");
        QTest::addColumn<QByteArray>("localAfter");
        QTest::addColumn<QByteArray>("serverAfter");
        QTest::addColumn<QString>("keptCopy");
        // The expected outcomes: KeepLocal leaves B's text on both sides, KeepServer A's text on
        // both. KeepBoth keeps B's text under the name and saves A's text as "a_冲突.txt" beside it,
        // both locally and in the cloud.
        QTest::newRow("keep local") << cloudDisk::KeepLocal << QByteArray("from B") << QByteArray("from B") << QString();
        QTest::newRow("keep server") << cloudDisk::KeepServer << QByteArray("from A") << QByteArray("from A") << QString();
        QTest::newRow("keep both") << cloudDisk::KeepBoth << QByteArray("from B") << QByteArray("from B") << QStringLiteral("Novel/a_冲突.txt");
    }
    void conflicts()
    {
        QFETCH(cloudDisk::ConflictChoice, keep);
        QFETCH(QByteArray, localAfter);
        QFETCH(QByteArray, serverAfter);
        QFETCH(QString, keptCopy);
        initSync();
        use(m_deviceA);
        write(QStringLiteral("Novel/a.txt"), "start");
        // Both devices start settled on "start". Then A's change is uploaded while B changes the
        // same document without syncing, which makes B's next run a conflict.
        run(m_deviceA);
        run(m_deviceB);
        use(m_deviceA);
        write(QStringLiteral("Novel/a.txt"), "from A");
        run(m_deviceA);
        use(m_deviceB);
        write(QStringLiteral("Novel/a.txt"), "from B");
        QSignalSpy listed(m_disk, &cloudDisk::conflictFileListChanged);
        run(m_deviceB);
        // The first change signal carries an empty list. The run that finds the conflict then
        // leaves exactly the one document listed.
        QCOMPARE(listed.first().first().toStringList(), QStringList());
        QCOMPARE(m_disk->conflictFileList(), QStringList { QStringLiteral("Novel/a.txt") });
        QCOMPARE(m_disk->cloudTips(), QStringLiteral("有冲突文件待处理"));
        QCOMPARE(m_notices.last(), QStringLiteral("云同步:有冲突文件待处理"));
        // The cloud text is kept beside the local file with a ".server" suffix until the conflict
        // is solved, and the local file itself is left untouched.
        QCOMPARE(read(QStringLiteral("Novel/a.txt"), QStringLiteral(".server")), QByteArray("from A"));
        QCOMPARE(read(QStringLiteral("Novel/a.txt")), QByteArray("from B"));

        // Solving removes the ".server" copy at once. The chosen outcome reaches the cloud only
        // with the next run.
        QVERIFY(m_disk->solveConflict(QStringLiteral("Novel/a.txt"), keep));
        QVERIFY(m_disk->conflictFileList().isEmpty());
        QVERIFY(!QFileInfo::exists(cloudDisk::localPath(QStringLiteral("Novel/a.txt.server"))));
        run(m_deviceB);
        QVERIFY(m_disk->conflictFileList().isEmpty());
        QCOMPARE(read(QStringLiteral("Novel/a.txt")), localAfter);
        QCOMPARE(m_server.object(QStringLiteral("data/ann/Novel/a.txt")), serverAfter);
        if (!keptCopy.isEmpty()) {
            QCOMPARE(read(keptCopy), QByteArray("from A"));
            QCOMPARE(m_server.object(QStringLiteral("data/ann/") + keptCopy), QByteArray("from A"));
        }
        // Settled: a further run transfers nothing.
        QCOMPARE(run(m_deviceB), QStringList());
        // A document that is no longer listed cannot be solved again. An empty path, however,
        // returns true.
        QVERIFY(!m_disk->solveConflict(QStringLiteral("Novel/a.txt"), cloudDisk::KeepServer));
        QVERIFY(m_disk->solveConflict(QString(), cloudDisk::KeepServer));
    }

    // Word-mark files changed on both devices merge by themselves: the
    // newer mark of each word wins and nothing waits for the user. (The
    // folder's own ".index.mark" is hidden and stays out of the scan.)
    void markFilesMerge()
    {
        initSync();
        use(m_deviceA);
        // Word-mark files hold JSON with a marks array of word, color, note and time.
        write(QStringLiteral("Novel/words.mark"),
              QStringLiteral("{\"marks\":[{\"word\":\"山\",\"color\":\"#1\",\"note\":\"A\",\"time\":100}]}").toUtf8());
        run(m_deviceA);
        run(m_deviceB);
        use(m_deviceA);
        write(QStringLiteral("Novel/words.mark"),
              QStringLiteral("{\"marks\":[{\"word\":\"山\",\"color\":\"#1\",\"note\":\"A2\",\"time\":300},{\"word\":\"水\",\"color\":\"#1\",\"note\":\"x\",\"time\":300}]}").toUtf8());
        run(m_deviceA);
        use(m_deviceB);
        write(QStringLiteral("Novel/words.mark"),
              QStringLiteral("{\"marks\":[{\"word\":\"山\",\"color\":\"#2\",\"note\":\"B\",\"time\":200},{\"word\":\"云\",\"color\":\"#2\",\"note\":\"y\",\"time\":200}]}").toUtf8());
        // A's note on 山 at time 300 must beat B's at 200. 水 exists only on A and 云 only on B, so
        // the merged file keeps all three, and no conflict is listed.
        run(m_deviceB);
        QVERIFY(m_disk->conflictFileList().isEmpty());
        const QJsonArray marks = QJsonDocument::fromJson(read(QStringLiteral("Novel/words.mark"))).object().value(QStringLiteral("marks")).toArray();
        QHash<QString, QString> notes;
        for (const QJsonValue& v : marks)
            notes.insert(v.toObject().value(QStringLiteral("word")).toString(), v.toObject().value(QStringLiteral("note")).toString());
        QCOMPARE(notes.value(QStringLiteral("山")), QStringLiteral("A2"));
        QCOMPARE(notes.value(QStringLiteral("水")), QStringLiteral("x"));
        QCOMPARE(notes.value(QStringLiteral("云")), QStringLiteral("y"));
    }

    void equalContentWithoutSidecar()
    {
        initSync();
        // The object is put straight on the server, so device A has the same text but no sidecar.
        m_server.putObject(QStringLiteral("data/ann/same.txt"), "same");
        use(m_deviceA);
        write(QStringLiteral("same.txt"), "same");
        // Instead of a conflict, the run fetches the cloud copy once and finds it equal to the
        // local file, which settles the document. The following run sends nothing.
        QCOMPARE(run(m_deviceA), QStringList({ "GET same.txt" }));
        QVERIFY(m_disk->conflictFileList().isEmpty());
        QCOMPARE(run(m_deviceA), QStringList());
    }

    void failedTransfers()
    {
        initSync();
        use(m_deviceA);
        write(QStringLiteral("a.txt"), "a");
        // Every PUT below the bucket is answered with 500.
        fail("PUT", QStringLiteral("/lumoranking/*"), 500);
        QCOMPARE(run(m_deviceA), QStringList({ "PUT a.txt" }));
        // Not complete: the run names the document and why.
        QCOMPARE(m_disk->cloudTips(), QStringLiteral("同步结束，有文件未能同步:a.txt (服务器拒绝了请求 (HTTP 500 InjectedFault))"));
        QVERIFY(m_notices.contains(QStringLiteral("云同步: 上传失败:a.txt")));
        QCOMPARE(m_notices.last(), QStringLiteral("云同步结束，有文件未能同步:a.txt (服务器拒绝了请求 (HTTP 500 InjectedFault))"));
        // A failed upload writes no sidecar, so the next run sees the document as new and sends it
        // again.
        QVERIFY(!QFileInfo::exists(cloudDisk::metaFilePath(QStringLiteral("a.txt"))));
        m_server.clearFaults();
        QCOMPARE(run(m_deviceA), QStringList({ "PUT a.txt" }));
        QVERIFY(QFileInfo::exists(cloudDisk::metaFilePath(QStringLiteral("a.txt"))));

        // A failed download changes nothing and is tried again.
        m_server.putObject(QStringLiteral("data/ann/b.txt"), "b");
        // All methods on b.txt answer 503. The run still tries the download, writes no local file,
        // and the next run fetches it again.
        fail("*", QStringLiteral("/lumoranking/data/ann/b.txt"), 503);
        QCOMPARE(run(m_deviceA), QStringList({ "GET b.txt" }));
        QVERIFY(m_notices.contains(QStringLiteral("云同步: 下载失败:b.txt")));
        QVERIFY(!QFileInfo::exists(cloudDisk::localPath(QStringLiteral("b.txt"))));
        m_server.clearFaults();
        QCOMPARE(run(m_deviceA), QStringList({ "GET b.txt" }));
        QCOMPARE(read(QStringLiteral("b.txt")), QByteArray("b"));

        // A failed listing queues nothing.
        fail("*", QStringLiteral("/lumoranking"), 403);
        QCOMPARE(run(m_deviceA), QStringList());
        QCOMPARE(m_disk->cloudTips(), QStringLiteral("获取云端列表出错:服务器拒绝了请求 (HTTP 403 InjectedFault)"));
        m_server.clearFaults();

        // A cloud copy and a new chapter that cannot be written (full disk):
        // the conflict stays listed without an older copy, the chapter is not
        // there, and the run names both with the system's reason.
        SmallDisk full(256);
        // A 256-sized SmallDisk mount becomes the document root, so writes into it can fail with a
        // full disk.
        use(full.path());
        // c.txt has a local text, an older ".server" copy and a newer cloud version, which makes
        // it a conflict. d.txt is 64 KiB, more than the disk can take.
        write(QStringLiteral("c.txt"), "mine");
        write(QStringLiteral("c.txt.server"), "an older cloud version");
        m_server.putObject(QStringLiteral("data/ann/c.txt"), "theirs");
        m_server.putObject(QStringLiteral("data/ann/d.txt"), QByteArray(64 * 1024, 'd'));
        QVERIFY(full.isMounted() && full.fill());
        m_notices.clear();
        // The run has to try d.txt even though the disk is full. Other transfers may be in the
        // list too, so only membership is checked.
        QVERIFY(run(full.path()).contains(QStringLiteral("GET d.txt")));
        QCOMPARE(m_disk->conflictFileList(), QStringList { QStringLiteral("c.txt") });
        QVERIFY(m_notices.contains(QStringLiteral("云同步: 写入文件失败:c.txt")));
        // a.txt, still in the cloud from the start of this test, also fails to land on the full
        // disk and leads the list. The last notice is the tip with "云" in front.
        QVERIFY(m_disk->cloudTips().startsWith(QStringLiteral("同步结束，有文件未能同步:a.txt (")));
        QCOMPARE(QStringLiteral("云") + m_disk->cloudTips(), m_notices.last()); // the tip names the reasons too
        // The list ends with d.txt and the system's own text for ENOSPC.
        QVERIFY2(m_notices.last().endsWith(QStringLiteral("; d.txt (") + QString::fromLocal8Bit(strerror(ENOSPC)) + QLatin1Char(')')),
                 qPrintable(m_notices.last()));
        QCOMPARE(read(QStringLiteral("c.txt"), QStringLiteral(".server")), QByteArray("<missing>"));
        QCOMPARE(read(QStringLiteral("d.txt")), QByteArray("<missing>"));
        // With space freed, the next run writes both the newer ".server" copy and d.txt. c.txt
        // stays a pending conflict, so the tip reports that.
        full.release();
        QVERIFY(run(full.path()).contains(QStringLiteral("GET d.txt")));
        QCOMPARE(read(QStringLiteral("c.txt"), QStringLiteral(".server")), QByteArray("theirs"));
        QCOMPARE(read(QStringLiteral("d.txt")), QByteArray(64 * 1024, 'd'));
        QCOMPARE(m_disk->cloudTips(), QStringLiteral("有冲突文件待处理"));
    }

    // Credentials revoked after the sync fetched them (an upload meets them first): the same
    // password gets new ones; another signs the writer out saying why, keeps no password and
    // uploads nothing until the new password signs in.
    void revokedCredential_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("changedTo"); // empty: the same password set again
        QTest::addColumn<bool>("byAdministrator");
        // Each row signs in with its own new account, so createAccount never meets a name that
        // already exists. An empty changedTo means the old password is set again.
        QTest::newRow("same password set again") << "cai" << "" << false;
        QTest::newRow("changed by another client") << "dai" << "other-pass" << false;
        QTest::newRow("set by the administrator") << "eve" << "admin-pass" << true;
    }
    void revokedCredential()
    {
        QFETCH(QString, account);
        QFETCH(QString, changedTo);
        QFETCH(bool, byAdministrator);
        // key is the document's cloud copy; formKey is a policy-form upload under the room folder.
        const QString key = "data/" + account + "/a.txt", formKey = "ranking/hall/" + account + ".room.xml", old = "old-pass";
        QVERIFY(m_server.createAccount(account, old) > 0);
        // Whatever happens, ann's login and password are put back, so the following tests sign in
        // as ann again.
        const auto restore = qScopeGuard([] { user()->setLogin("ann"); user()->setPassword("secret"); });
        initSync();
        QTemporaryDir folder;
        // Signs the account in with the given password and marks the user as logined.
        const auto signIn = [&account](const QString& password) { user()->keepSignedIn(account, password); user()->setLogined(true); };
        // Writes a.txt with the given text in this test's own temporary folder, runs one sync with
        // notices, and returns the tip.
        const auto sync = [this, &folder](const QByteArray& text) {
            use(folder.path());
            write("a.txt", text);
            run(folder.path());
            return m_disk->cloudTips();
        };
        signIn(old);
        QCOMPARE(sync("one"), QStringLiteral("同步完成"));
        // The program's own storage client posts once, so it holds a policy that the password
        // change revokes as well.
        QCOMPARE(wait(global::instance()->getOss()->postObject(formKey, "p1")).statusCode, 200); // its policy is revoked too
        const QString now = changedTo.isEmpty() ? old : changedTo;
        // The row decides whether the administrator sets the password or the account changes it
        // itself.
        QVERIFY(byAdministrator ? m_server.setPassword(account, now) : m_server.changePassword(account, old, now));
        m_notices.clear();
        const QString tips = sync("two");
        // The store's raw error code must never reach a notice.
        QVERIFY2(!m_notices.join('|').contains("InvalidAccessKeyId"), qPrintable(m_notices.join('|')));
        QCOMPARE(user()->logined(), changedTo.isEmpty());
        if (changedTo.isEmpty()) {
            QCOMPARE(tips, QStringLiteral("同步完成"));
            // With the same password, the run needs exactly one new token, and the program's form
            // upload works again afterwards.
            QCOMPARE(tokenRequests(), 1);
            QCOMPARE(wait(global::instance()->getOss()->postObject(formKey, "p2")).statusCode, 200);
        } else {
            QVERIFY(m_notices.contains(QStringLiteral("密码已失效（可能已在别处修改），已退出登录，请重新登录")));
            QCOMPARE(tips, QStringLiteral("已退出登录，同步已停止"));
            // When the password has really changed, the run stops before uploading: the cloud
            // still holds "one".
            QCOMPARE(m_server.object(key), QByteArray("one"));
            QCOMPARE(user()->password() + UserDatas().password(), QString()); // held, and read by the next start
            signIn(changedTo);
            // A refusal for the old password that arrives after the new sign-in must not undo it:
            // the next sync completes and uploads "two".
            Users::instance()->getUserInfo()->credentialsRefused(account, old); // a late answer to the old password
            QCOMPARE(sync("two"), QStringLiteral("同步完成"));
        }
        QCOMPARE(m_server.object(key), QByteArray("two"));
    }

    void unsafeKeysStayOnServer()
    {
        initSync();
        // These objects go straight to the server: one key climbs out of ann's folder, the other
        // names a sidecar. relativeKey refuses both, so the run transfers nothing and no
        // "evil.txt" appears beside the device folder.
        m_server.putObject(QStringLiteral("data/ann/../evil.txt"), "x");
        m_server.putObject(QStringLiteral("data/ann/.MetaData/a.txt.meta"), "x");
        QCOMPARE(run(m_deviceA), QStringList());
        QVERIFY(!QFileInfo::exists(QDir::tempPath() + QStringLiteral("/evil.txt")));
    }
    // ---- pages -----------------------------------------------------------------

    // The real conflict page names both sides with their times and opens
    // each view at the first line that differs.
    void conflictPages_data()
    {
        QTest::addColumn<QByteArray>("mine");
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<QStringList>("selected"); // in each view: the first line that differs, or where its text ended
        QTest::newRow("one line") << QByteArray("mine") << QByteArray("theirs") << QStringList { "mine", "theirs" };
        QByteArray chapter;
        // A 5000-line chapter puts the differing line far below the first screen, so each view has
        // to scroll to it.
        for (int i = 0; i < 5000; ++i)
            chapter += "第" + QByteArray::number(i) + "行 夜色沉沉，风从山那边吹过来。\n";
        QTest::newRow("end of a 5000-line chapter") << chapter + "mine" << chapter + "theirs, the last" << QStringList { "mine", "theirs, the last" };
        QTest::newRow("a line added in the cloud") << QByteArray("一\n二") << QByteArray("一\n二\n三") << QStringList { "二", "三" };
        // An empty line is selected as its newline character.
        QTest::newRow("an empty line against a written one") << QByteArray("一\n\n三") << QByteArray("一\n二\n三") << QStringList { "\n", "二" };
    }
    void conflictPages()
    {
        QFETCH(QByteArray, mine);
        QFETCH(QByteArray, theirs);
        QFETCH(QStringList, selected);
        initSync();
        use(m_deviceA);
        write(QStringLiteral("c.txt"), mine);
        m_server.putObject(QStringLiteral("data/ann/c.txt"), theirs);
        // Both sides are new with different texts, which makes c.txt a conflict.
        run(m_deviceA);
        QCOMPARE(m_disk->conflictFileList(), QStringList { QStringLiteral("c.txt") });
        QFile local(cloudDisk::localPath(QStringLiteral("c.txt")));
        QVERIFY(local.open(QIODevice::ReadWrite));
        // A fixed modification time, so the local label's time can be compared exactly.
        QVERIFY(local.setFileTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime));
        local.close();
        // The Last-Modified header reads "Ddd, dd MMM yyyy HH:mm:ss GMT". mid(5, 20) drops the
        // weekday and keeps the 20 characters of day to seconds, which are parsed in the C locale,
        // shifted by the current UTC offset and formatted as the label shows them.
        const QString cloudTime = QLocale::c()
                                      .toDateTime(wait(client()->getObject(QStringLiteral("data/ann/c.txt"))).lastModified.mid(5, 20),
                                                  QStringLiteral("dd MMM yyyy HH:mm:ss"))
                                      .addSecs(QDateTime::currentDateTime().offsetFromUtc())
                                      .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));

        QQmlApplicationEngine engine;
        setUpMainEngine(engine, &engine);
        // The QML pages find the sync object under the name "cloudDisk".
        engine.rootContext()->setContextProperty(QStringLiteral("cloudDisk"), m_disk);
        engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow { width: 900; height: 700; visible: true }");
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        QVERIFY(window);
        // The object is created in two steps so that the window's content item becomes its parent
        // before completeCreate runs, which lets parent-relative bindings resolve. Objects that
        // are not items get "parent" set as a property.
        const auto create = [&](const char* file) -> QObject* {
            QQmlComponent component(&engine, QUrl(QLatin1String(file)));
            QObject* object = component.beginCreate(engine.rootContext());
            if (!object) {
                qWarning() << component.errors();
                return nullptr;
            }
            if (auto* item = qobject_cast<QQuickItem*>(object))
                item->setParentItem(window->contentItem());
            else
                object->setProperty("parent", QVariant::fromValue(window->contentItem()));
            component.completeCreate();
            return object;
        };

        QObject* button = create("qrc:/qml/widget/CloudButton.qml");
        QVERIFY(button);
        // The button's conflictDot shows while a conflict is pending.
        QVERIFY(button->findChild<QObject*>(QStringLiteral("conflictDot"))->property("visible").toBool());
        QSignalSpy opened(global::instance(), &global::showConflictPage);
        QSignalSpy saved(global::instance(), &global::saveAllNoTips);
        // Activating the button with a conflict pending saves the open documents and asks for the
        // conflict page, once each, and starts no sync.
        QVERIFY(QMetaObject::invokeMethod(button, "activate"));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(saved.count(), 1);
        QVERIFY(!m_disk->updating());

        QObject* page = create("qrc:/qml/page/ConflictPage.qml");
        QVERIFY(page);
        QVERIFY(QMetaObject::invokeMethod(page, "show"));
        // The title names the conflicted document.
        QCOMPARE(page->property("title").toString(), QStringLiteral("冲突选择 - c.txt"));
        // Each side by name with the time of its version: the local file's,
        // the cloud object's.
        QCOMPARE(page->findChild<QObject*>(QStringLiteral("localLabel"))->property("text").toString(), QStringLiteral("本机  2024-01-02 03:04:05"));
        QCOMPARE(page->findChild<QObject*>(QStringLiteral("serverLabel"))->property("text").toString(), QStringLiteral("云端  ") + cloudTime);
        // For each side, the view must show that side's text with the first differing line
        // selected. The selection's rectangle must lie inside the visible part of the flickable,
        // so the view has scrolled to it.
        for (const QString& side : { QStringLiteral("local"), QStringLiteral("server") }) {
            QObject* view = page->findChild<QObject*>(side + QStringLiteral("Text"));
            auto* flick = page->findChild<QQuickItem*>(side + QStringLiteral("Flick"));
            const QByteArray text = side == QLatin1String("local") ? mine : theirs;
            QCOMPARE(view->property("text").toString(), QString::fromUtf8(text));
            QCOMPARE(view->property("selectedText").toString(), selected.value(side == QLatin1String("local") ? 0 : 1));
            QRectF at;
            QVERIFY(QMetaObject::invokeMethod(view, "positionToRectangle", Q_RETURN_ARG(QRectF, at),
                                              Q_ARG(int, view->property("selectionStart").toInt())));
            const qreal top = flick->property("contentY").toReal();
            QVERIFY2(at.top() >= top && at.bottom() <= top + flick->height(), qPrintable(side));
            // The line is marked across the view, empty or not.
            auto* mark = page->findChild<QQuickItem*>(side + QStringLiteral("Mark"));
            // The mark covers the selected line across the view, at its top and at least its
            // height, even when the line is empty.
            QVERIFY(mark && mark->isVisible() && mark->width() > 100 && qAbs(mark->y() - at.top()) < 1 && mark->height() >= at.height());
        }
        // Keeping the server side writes the cloud text locally and empties the conflict list.
        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject*>(QStringLiteral("serverKeepButton")), "clicked"));
        QVERIFY(m_disk->conflictFileList().isEmpty());
        QCOMPARE(read(QStringLiteral("c.txt")), theirs);
        // Closing the page uploads the outcome with a quiet run.
        QTRY_VERIFY(!page->property("visible").toBool());
        QTRY_VERIFY(!m_disk->updating());
        QVERIFY(!button->findChild<QObject*>(QStringLiteral("conflictDot"))->property("visible").toBool());
        // After the quiet run the sidecar's Md5 equals the local file's digest, so the document is
        // settled.
        QCOMPARE(cloudDisk::getMetaData(QStringLiteral("c.txt")).Md5, cloudDisk::Md5(QStringLiteral("c.txt")));
        // The page and button are deleted while the engine, which is destroyed at the end of the
        // scope, still exists.
        delete page;
        delete button;
    }
    // ---- statistics ---------------------------------------------------------------

    void statisticsSync()
    {
        global::instance()->setIsAppAction(true);
        use(m_deviceA);
        // One minute before dayClock, so every window this test counts ends before the clock the
        // next statistics test starts from.
        StatsClock::setNow(dayClock().addSecs(-60)); // its windows end before the next test's clock
        const QString day = StatsClock::today().toString(QStringLiteral("yyyy-MM-dd"));
        const QString tableKey = QStringLiteral("ranking/date/ann/day/") + day + QStringLiteral("_file.json");
        // The server's per-document table already knows a.txt with an earlier start (initi 50) and
        // b.txt, which exists only there.
        m_server.putObject(tableKey, QStringLiteral("[{\"path\":\"a.txt\",\"now\":80,\"initi\":50},{\"path\":\"b.txt\",\"now\":9,\"initi\":5}]").toUtf8());
        // A separate statistics store for this test. statisticsStayWithTheAccount uses the
        // program's own store instead.
        data store(false);
        // One counted window of ten words, with the application in the
        // background so the window's own sync stays out of the way.
        global::instance()->setIsAppAction(false);
        // a.txt is counted at 100 words, then 110. Heartbeats one second apart run out
        // updateTime(), which closes the window with 110 - 100 = 10 words.
        store.setFileData(m_deviceA + QStringLiteral("/a.txt"), 100);
        for (int i = 0; i < 3; ++i) {
            StatsClock::advance(1);
            QVERIFY(QMetaObject::invokeMethod(&store, "heartBeat"));
        }
        store.setFileData(m_deviceA + QStringLiteral("/a.txt"), 110);
        for (int i = store.updateTime(); i > 0; --i) {
            StatsClock::advance(1);
            QVERIFY(QMetaObject::invokeMethod(&store, "heartBeat"));
        }
        QCOMPARE(store.todayData()->words(), 10);
        global::instance()->setIsAppAction(true);

        // Nothing on the server yet: all four records are uploaded.
        store.syncServerData(true);
        // With nothing on the server yet, the sync posts five objects: four records and the
        // per-document table.
        QTRY_COMPARE(m_server.storageRequests("POST").size(), 5);
        QTRY_VERIFY(store.todayData()->pushed() && store.thisYearData()->pushed());
        QVERIFY(m_server.hasObject(QStringLiteral("ranking/date/ann/day/") + day + QStringLiteral(".json")));
        QVERIFY(m_server.hasObject(QStringLiteral("ranking/date/ann/year/") + day.left(4) + QStringLiteral(".json")));
        QCOMPARE(m_notices.count(QStringLiteral("同步今日字数成功(已上传)")), 1);
        const QJsonObject uploaded = QJsonDocument::fromJson(
            m_server.object(QStringLiteral("ranking/date/ann/day/") + day + QStringLiteral(".json"))).object();
        QCOMPARE(uploaded.value("Words").toInt(), 10);
        // The per-document tables merge: the earliest start wins, the local
        // current count stays, a document only the server knows is taken over.
        const QJsonArray table = QJsonDocument::fromJson(m_server.object(tableKey)).array();
        QCOMPARE(table.size(), 2);
        // After the merge, a.txt keeps the server's earlier start of 50 and the local current
        // count of 110, and b.txt, known only to the server, stays with its count of 9.
        QCOMPARE(table[0].toObject().value("initi").toInt(), 50);
        QCOMPARE(table[0].toObject().value("now").toInt(), 110);
        QCOMPARE(table[1].toObject().value("path").toString(), QStringLiteral("b.txt"));
        QCOMPARE(table[1].toObject().value("now").toInt(), 9);

        // Equal records upload nothing and say so once.
        m_server.clearRequests();
        m_notices.clear();
        store.syncServerData(true);
        // The second sync reads the same five server copies and posts once. The 50 ms wait makes
        // sure no late post follows, and a single notice ending in "(无变更)" reports it.
        QTRY_COMPARE(m_server.storageRequests("GET").size(), 5);
        QTRY_COMPARE(m_server.storageRequests("POST").size(), 1);
        QTest::qWait(50);
        QCOMPARE(m_server.storageRequests("POST").size(), 1);
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(m_notices.first().endsWith(QStringLiteral("(无变更)")));

        // A server error says nothing about the server copy: no upload over
        // it, neither of a record nor of the document table.
        m_server.clearRequests();
        // Today's record is marked unpushed, so it would want to upload. With every GET answering
        // 500, no POST is sent and the table on the server stays as it was.
        store.todayData()->setPushed(false);
        const QByteArray tableBefore = m_server.object(tableKey);
        fail("GET", QStringLiteral("/lumoranking/*"), 500);
        store.syncServerData(false);
        QTRY_COMPARE(m_server.storageRequests("GET").size(), 5);
        QTest::qWait(50);
        QCOMPARE(m_server.storageRequests("POST").size(), 0);
        QCOMPARE(m_server.object(tableKey), tableBefore);
        m_server.clearFaults();

        // Signed out: a notice, no traffic.
        m_server.clearRequests();
        m_notices.clear();
        user()->setLogined(false);
        store.syncServerData(true);
        // Signed out, a sync shows only the translated sign-in notice and sends no request at all.
        QCOMPARE(m_notices, QStringList { QCoreApplication::translate("data", "please login first") });
        QTest::qWait(20);
        QVERIFY(m_server.requests().isEmpty());
        user()->setLogined(true);
    }

    // ann's statistics stay hers: bob's sign-in by the real account client sends and shows none, ann finds them again.
    void statisticsStayWithTheAccount()
    {
        UserInfo* client = Users::instance()->getUserInfo();
        // Signs in through the real account client. The logout clears the stored password, so it
        // is set again before login. The wait relies on logined being set just before
        // loginFinished(true).
        const auto signIn = [this, client](const QString& name) {
            client->logout();
            user()->setLogin(name);
            user()->setPassword(QStringLiteral("secret")); // the sign-out forgot it
            client->login();
            QTRY_VERIFY(user()->logined()); // set just before loginFinished(true)
        };
        // Reads the "Words" field of a record stored on the server, or 0 when it cannot be read.
        const auto words = [this](const QString& key) { return QJsonDocument::fromJson(m_server.object(key)).object().value("Words").toInt(); };
        StatsClock::setNow(dayClock());
        const QString annDay = "ranking/date/ann/day/" + QLocale::c().toString(StatsClock::today(), "yyyy-MM-dd") + ".json";
        data& store = *data::instance(); // the program's one store: another would sync ann's records as well
        // Sets a.txt's count, then runs heartbeats one second apart until updateTime() reads 20
        // again, the point the lambda's comment calls the window's end and its sync.
        const auto write = [this, &store](int now) { // a document's count, then the window's end and its sync
            store.setFileData(m_deviceA + QStringLiteral("/a.txt"), now);
            do {
                StatsClock::advance(1);
                QVERIFY(QMetaObject::invokeMethod(&store, "heartBeat"));
            } while (store.updateTime() != 20);
        };
        global::instance()->setIsAppAction(false); // a window begins unsynced, so none ends on its own in this test
        write(300);
        global::instance()->setIsAppAction(true);
        m_server.clearRequests();
        // ann's sign-in syncs and posts four records and the table, after which today's record is
        // pushed.
        signIn(QStringLiteral("ann"));
        QTRY_COMPARE(m_server.storageRequests("POST").size(), 5); // the sign-in's sync: four records and the table
        QTRY_VERIFY(store.todayData()->pushed());
        const int before = store.todayData()->words();
        // Words of a window that ends while the last upload is on its way
        // go up too, though the next read of the server copy comes after it.
        m_server.clearRequests();
        // Every POST is delayed by 300 ms, so the window with 12 more words ends while the
        // previous upload is still on its way. A 900 ms delay on GETs then makes the next server
        // read come after the 5 more words of the following window.
        m_server.addFault(QJsonObject { { "method", "POST" }, { "path", "/lumoranking" }, { "delay_ms", 300 } });
        write(312);
        QTRY_COMPARE(m_server.storageRequests("POST").size(), 5);
        m_server.addFault(QJsonObject { { "method", "GET" }, { "path", "/lumoranking/*" }, { "delay_ms", 900 } });
        write(317);
        // Both windows must reach ann's day record: 12 + 5 = 17 words over the count before.
        QTRY_COMPARE(words(annDay), before + 17);
        m_server.clearFaults();

        signIn(QStringLiteral("bob"));
        // The switch to bob empties the store's day count. The five records bob's sign-in writes
        // all carry 0 words, and every table row has now equal to initi, so no count of ann's
        // crosses over.
        QCOMPARE(store.todayData()->words(), 0);
        QTRY_COMPARE(m_server.keys(QStringLiteral("ranking/date/bob/")).size(), 5);
        for (const QString& key : m_server.keys(QStringLiteral("ranking/date/bob/"))) {
            QCOMPARE(words(key), 0); // and a document open at the switch enters bob's table unchanged
            for (const QJsonValue& row : QJsonDocument::fromJson(m_server.object(key)).array())
                QCOMPARE(row.toObject().value("now"), row.toObject().value("initi"));
        }
        signIn(QStringLiteral("ann"));
        // Signing ann back in restores her 17 words from her server records, both in the store and
        // on the server.
        QCOMPARE(store.todayData()->words(), before + 17);
        QCOMPARE(words(annDay), before + 17);
    }
};

PENLARK_TEST_MAIN(TestCloud)
#include "tst_cloud.moc"
