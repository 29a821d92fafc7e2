// The document sync end to end against the real penlark-server, with faults
// injected at the socket: bodies cut short, dropped connections, stalls
// longer than the client's time limit, HTML pages answered with 200, 500s,
// a sign-out or sync switched off in the middle of a run, an account switch
// on one folder, listings that are no listings. Devices are document
// folders with a sync object each, run one after the other in this process.
// After every faulted run: no document holds anything but a text a user
// wrote, no sidecar records a text nobody wrote, nothing appears outside
// the document folders, and the run has ended; after the faults are gone,
// every device and the server hold exactly the expected texts.
#include "testenvironment.h"

#include "penlarkserver.h"
#include "trickleproxy.h"

#include "data/data.h"
#include "data/global.h"
#include "data/settings.h"
#include "data/statsclock.h"
#include "files/cloudDisk/clouddisk.h"
#include "TovaUi/function/function.h"
#include "function/datareply.h"
#include "TovaUi/function/message.h"
#include "function/network.h"
#include "function/oss.h"
#include "users/userdatas.h"
#include "users/userinfo.h"
#include "users/users.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTextCodec>

#include <algorithm>
#include <memory>

namespace {
using Texts = QMap<QString, QByteArray>;

// The client's time limit while a fault is in force: a stall of the server
// outlasts it many times over. Outside the faulted runs the limit is so
// generous that a machine under load never trips it.
const int timeLimitMs = 1500;
const int relaxedLimitMs = 20000;

// The short limit for one faulted stretch of a test.
struct ShortLimit
{
    explicit ShortLimit(int ms = timeLimitMs) { network::setTransferTimeout(ms); }
    ~ShortLimit() { network::setTransferTimeout(relaxedLimitMs); }
};

QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Every file under folder, relative path -> bytes, optionally without the
// service folders the sync keeps inside a document folder.
Texts filesUnder(const QString& folder, bool serviceFolders)
{
    Texts files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(folder).relativeFilePath(it.next());
        if (!serviceFolders && (rel.startsWith(QLatin1String(".MetaData/")) || rel.startsWith(QLatin1String(".History/"))))
            continue;
        files.insert(rel, readFile(it.filePath()));
    }
    return files;
}

QString summary(const Texts& texts)
{
    QStringList lines;
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        lines << it.key() + QStringLiteral(" (") + QString::number(it.value().size()) + QStringLiteral(" bytes, ")
                + md5(it.value()).left(8) + QLatin1Char(')');
    return lines.join(QStringLiteral("; "));
}

// A long chapter whose every line differs, so any cut leaves a fragment.
QByteArray longChapter(const QByteArray& tag, int bytes)
{
    QByteArray text;
    for (int line = 0; text.size() < bytes; ++line)
        text += tag + ' ' + QByteArray::number(line) + " 夜色沉沉，风从山那边吹过来，带着雪的气味。\n";
    return text;
}
} // namespace

class TestSyncFaults : public QObject
{
    Q_OBJECT

    struct Device
    {
        QString name;
        QString folder;
        cloudDisk* disk = nullptr;
    };

    PenlarkServer m_server;
    QString m_root; // holds the device folders and nothing else but the sentinel
    QList<Device> m_devices;
    QStringList m_notices;
    Texts m_expected; // the account's documents as they must end up

    static UserDatas* user() { return Users::instance()->getUserData(); }
    Device& device(int i) { return m_devices[i]; }

    void signIn(const QString& name)
    {
        user()->setLogin(name);
        user()->setPassword(QStringLiteral("secret-") + name);
        user()->setLogined(true);
    }

    void freshDevices(int count)
    {
        for (Device& d : m_devices)
            delete d.disk;
        m_devices.clear();
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        writeFile(m_root + QStringLiteral("/sentinel.txt"), "outside every document folder");
        for (int i = 0; i < count; ++i) {
            Device d;
            d.name = QString(QChar('A' + i));
            d.folder = m_root + QLatin1Char('/') + d.name;
            QDir().mkpath(d.folder);
            d.disk = new cloudDisk(QString(), QString(), 3600000);
            m_devices << d;
        }
    }

    QString path(const Device& d, const QString& rel) const { return d.folder + QLatin1Char('/') + rel; }
    Texts documents(const Device& d) const
    {
        Texts docs;
        for (const QString& full : cloudDisk::findFiles(d.folder, cloudDisk::cloudFilters()))
            docs.insert(full.mid(d.folder.size() + 1), readFile(full));
        return docs;
    }
    Texts serverDocuments(const QString& login) const
    {
        Texts docs;
        const QString prefix = QStringLiteral("data/") + login + QLatin1Char('/');
        for (const QString& key : m_server.keys(prefix))
            docs.insert(key.mid(prefix.size()), m_server.object(key));
        return docs;
    }
    Texts sidecars(const Device& d) const { return filesUnder(d.folder + QStringLiteral("/.MetaData"), true); }

    // One run of a device with notices on, waited for; false when it did not
    // end within the bound (a run without time limits would hang on a
    // stall for ever).
    bool run(Device& d, qint64* elapsed = nullptr)
    {
        global::setDocumentPath(d.folder);
        QElapsedTimer timer;
        timer.start();
        // Waits in a plain event loop: QTest::qWait sleeps between rounds
        // of events, which would add up over a run's many small steps.
        QSignalSpy ended(d.disk, &cloudDisk::updatingChanged);
        d.disk->doUpdate(true);
        while (d.disk->updating() && timer.elapsed() < 30000)
            ended.wait(100);
        if (elapsed)
            *elapsed = timer.elapsed();
        return !d.disk->updating();
    }

    // Runs every device in turn until a round transfers nothing.
    void settle(const QString& login)
    {
        for (int round = 0; round < 4; ++round) {
            for (Device& d : m_devices)
                QVERIFY(run(d));
            bool quiet = true;
            for (const Device& d : m_devices)
                quiet = quiet && documents(d) == serverDocuments(login) && d.disk->conflictFileList().isEmpty();
            if (quiet)
                return;
        }
    }

    void checkNothingOutside()
    {
        const Texts outside = [this]() {
            Texts all = filesUnder(m_root, true);
            Texts kept;
            for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
                bool inDevice = false;
                for (const Device& d : m_devices)
                    inDevice = inDevice || it.key().startsWith(d.name + QLatin1Char('/'));
                if (!inDevice)
                    kept.insert(it.key(), it.value());
            }
            return kept;
        }();
        QCOMPARE(outside, (Texts { { QStringLiteral("sentinel.txt"), QByteArray("outside every document folder") } }));
    }

    // Every sidecar names a text that really existed (here or on the
    // server), never a fragment.
    void checkSidecars(const Device& d, const QSet<QString>& knownMd5)
    {
        const Texts cars = sidecars(d);
        for (auto it = cars.constBegin(); it != cars.constEnd(); ++it) {
            const QJsonObject o = QJsonDocument::fromJson(it.value()).object();
            const QString sum = o.value(QStringLiteral("Md5")).toString();
            if (!sum.isEmpty() && !knownMd5.contains(sum))
                QFAIL(qPrintable(QStringLiteral("%1: sidecar %2 records a text nobody wrote").arg(d.name, it.key())));
        }
    }

    void checkConverged(const QString& login)
    {
        const Texts server = serverDocuments(login);
        if (server != m_expected)
            qWarning().noquote() << "server:" << summary(server) << "\nexpected:" << summary(m_expected);
        QCOMPARE(server, m_expected);
        for (const Device& d : m_devices) {
            if (documents(d) != m_expected)
                qWarning().noquote() << d.name << summary(documents(d));
            QCOMPARE(documents(d), m_expected);
            QVERIFY(d.disk->conflictFileList().isEmpty());
            // Settled: each sidecar records exactly the local text, for this account.
            for (auto it = m_expected.constBegin(); it != m_expected.constEnd(); ++it) {
                global::setDocumentPath(d.folder);
                const MetaData record = cloudDisk::getMetaData(it.key());
                QCOMPARE(record.Md5, md5(it.value()));
                QCOMPARE(record.account, login);
            }
        }
        checkNothingOutside();
    }

    // The synced state every test starts from, made by real runs once per
    // number of devices and then restored (the server's objects, and the
    // folders with their sidecars, which name the same ETags again).
    struct Baseline
    {
        QList<Texts> folders;
        Texts server;
        Texts expected;
    };
    QMap<int, Baseline> m_baselines;

    void baseline()
    {
        const auto found = m_baselines.constFind(m_devices.size());
        if (found != m_baselines.constEnd()) {
            QMap<QString, QByteArray> objects;
            for (auto it = found->server.constBegin(); it != found->server.constEnd(); ++it)
                objects.insert(QStringLiteral("data/ann/") + it.key(), it.value());
            QVERIFY(m_server.putObjects(objects));
            for (int i = 0; i < m_devices.size(); ++i) {
                const Texts& files = found->folders.at(i);
                for (auto it = files.constBegin(); it != files.constEnd(); ++it)
                    writeFile(path(device(i), it.key()), it.value());
            }
            m_expected = found->expected;
            checkConverged(QStringLiteral("ann"));
            return;
        }
        m_expected.clear();
        m_expected.insert(QStringLiteral("第一卷/第一章 开端.txt"), longChapter("ch1", 1536 * 1024));
        m_expected.insert(QStringLiteral("第一卷/第二章.txt"), QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("第二章 雪夜\n")));
        m_expected.insert(QStringLiteral("空白.txt"), QByteArray());
        m_expected.insert(QStringLiteral("bom.md"), QByteArray("\xEF\xBB\xBF# 标题\n"));
        m_expected.insert(QStringLiteral("notes.txt"), QByteArray("notes"));
        for (auto it = m_expected.constBegin(); it != m_expected.constEnd(); ++it)
            writeFile(path(device(0), it.key()), it.value());
        for (Device& d : m_devices)
            QVERIFY(run(d));
        checkConverged(QStringLiteral("ann"));
        Baseline made;
        for (const Device& d : m_devices)
            made.folders << filesUnder(d.folder, true);
        made.server = serverDocuments(QStringLiteral("ann"));
        made.expected = m_expected;
        m_baselines.insert(m_devices.size(), made);
    }

    // The user's changes on device A after the baseline.
    void changeOnA()
    {
        const QString ch1 = QStringLiteral("第一卷/第一章 开端.txt");
        m_expected[ch1] = longChapter("ch1 revised", 1536 * 1024);
        m_expected.insert(QStringLiteral("第一卷/第三章.txt"), QByteArray("第三章 新的一天\n"));
        m_expected.remove(QStringLiteral("notes.txt"));
        m_expected[QStringLiteral("空白.txt")] = QByteArray("不再空白");
        for (const QString& rel : { ch1, QStringLiteral("第一卷/第三章.txt"), QStringLiteral("空白.txt") })
            writeFile(path(device(0), rel), m_expected.value(rel));
        QVERIFY(QFile::remove(path(device(0), QStringLiteral("notes.txt"))));
    }

    QSet<QString> knownDigests(const QList<Texts>& sets) const
    {
        QSet<QString> digests;
        for (const Texts& t : sets)
            for (const QByteArray& bytes : t)
                digests.insert(md5(bytes));
        return digests;
    }

    // ---- the randomised story -------------------------------------------------

    // Every text a user wrote is unique and says where it ends, so no cut
    // of one is ever another.
    QSet<QByteArray> m_versions;
    QSet<QByteArray> m_superseded; // replaced or removed by a user who had it in front of them
    int m_versionCount = 0;

    QByteArray newVersion(QRandomGenerator& rng, const QString& rel)
    {
        const int n = ++m_versionCount;
        const int size = rng.bounded(10) == 0 ? 100000 + rng.bounded(100000) : 1 + rng.bounded(3000);
        QByteArray filler;
        while (filler.size() < size)
            filler += "第" + QByteArray::number(rng.bounded(1000)) + "句。";
        const QByteArray text = QByteArray::number(n) + '|' + rel.toUtf8() + '|' + filler + "|end " + QByteArray::number(n) + '\n';
        m_versions.insert(text);
        return text;
    }

    void userActs(QRandomGenerator& rng, Device& d, QStringList& log)
    {
        static const QStringList pool { QStringLiteral("a.txt"), QStringLiteral("卷一/b.txt"), QStringLiteral("卷一/c d.md"),
                                        QStringLiteral("e.txt"), QStringLiteral("卷二/f.txt") };
        const Texts docs = documents(d);
        const int what = rng.bounded(10);
        if (what < 2 && !docs.isEmpty()) {
            const QString rel = docs.keys().at(rng.bounded(docs.size()));
            m_superseded.insert(docs.value(rel));
            QVERIFY(QFile::remove(path(d, rel)));
            log << d.name + QStringLiteral(" deletes ") + rel;
            return;
        }
        QStringList choices = pool + docs.keys();
        const QString rel = choices.at(rng.bounded(choices.size()));
        if (docs.contains(rel))
            m_superseded.insert(docs.value(rel));
        writeFile(path(d, rel), newVersion(rng, rel));
        log << d.name + QStringLiteral(" writes ") + rel;
    }

    void userResolves(QRandomGenerator& rng, Device& d, QStringList& log)
    {
        for (const QString& rel : d.disk->conflictFileList()) {
            if (rng.bounded(2))
                continue;
            const int keep = rng.bounded(3);
            const QByteArray local = readFile(path(d, rel));
            const QByteArray server = readFile(path(d, rel) + QStringLiteral(".server"));
            global::setDocumentPath(d.folder);
            QVERIFY2(d.disk->solveConflict(rel, cloudDisk::ConflictChoice(keep)), qPrintable(rel));
            if (keep == 0)
                m_superseded.insert(server);
            if (keep == 1)
                m_superseded.insert(local);
            log << d.name + QStringLiteral(" keeps ") + QString::number(keep) + QLatin1Char(' ') + rel;
        }
    }

    QJsonObject randomFault(QRandomGenerator& rng, QString& what)
    {
        const int pick = rng.bounded(20);
        QJsonObject f;
        const QString objects = QStringLiteral("/lumoranking/data/ann/*");
        const QStringList methods { QStringLiteral("GET"), QStringLiteral("PUT"), QStringLiteral("DELETE") };
        f.insert(QStringLiteral("skip"), rng.bounded(3));
        if (pick < 8) {
            what = QStringLiteral("none");
            return QJsonObject();
        } else if (pick < 10) {
            f.insert(QStringLiteral("method"), QStringLiteral("GET"));
            f.insert(QStringLiteral("path"), objects);
            f.insert(QStringLiteral("action"), QStringLiteral("cut"));
            f.insert(QStringLiteral("bytes"), rng.bounded(2) ? rng.bounded(50) : rng.bounded(150000));
        } else if (pick < 12) {
            f.insert(QStringLiteral("method"), methods.at(rng.bounded(3)));
            f.insert(QStringLiteral("path"), objects);
            f.insert(QStringLiteral("action"), QStringLiteral("drop"));
            f.insert(QStringLiteral("times"), 3);
        } else if (pick < 13) {
            const QStringList paths { objects, QStringLiteral("/lumoranking"), QStringLiteral("/api/v2/ranking/ststoken") };
            f.insert(QStringLiteral("path"), paths.at(rng.bounded(3)));
            f.insert(QStringLiteral("action"), QStringLiteral("stall"));
            f.insert(QStringLiteral("times"), 1);
        } else if (pick < 15) {
            f.insert(QStringLiteral("path"), rng.bounded(2) ? QStringLiteral("/lumoranking*") : objects);
            f.insert(QStringLiteral("action"), QStringLiteral("html"));
        } else if (pick < 17) {
            f.insert(QStringLiteral("method"), methods.at(rng.bounded(3)));
            f.insert(QStringLiteral("path"), objects);
            f.insert(QStringLiteral("action"), QStringLiteral("status"));
            f.insert(QStringLiteral("status"), rng.bounded(2) ? 500 : 503);
        } else if (pick < 18) {
            f.insert(QStringLiteral("method"), QStringLiteral("GET"));
            f.insert(QStringLiteral("path"), QStringLiteral("/lumoranking"));
            f.insert(QStringLiteral("action"), QStringLiteral("cut"));
            f.insert(QStringLiteral("bytes"), rng.bounded(400));
        } else if (pick < 19) {
            f.insert(QStringLiteral("method"), QStringLiteral("GET"));
            f.insert(QStringLiteral("path"), objects);
            f.insert(QStringLiteral("action"), QStringLiteral("status"));
            f.insert(QStringLiteral("status"), 404);
            f.insert(QStringLiteral("content_type"), QStringLiteral("text/html"));
            f.insert(QStringLiteral("body"), QStringLiteral("<html>gone</html>"));
        } else {
            f.insert(QStringLiteral("method"), QStringLiteral("PUT"));
            f.insert(QStringLiteral("path"), objects);
            f.insert(QStringLiteral("action"), QStringLiteral("status"));
            f.insert(QStringLiteral("status"), 200);
            f.insert(QStringLiteral("body"), QString());
            f.insert(QStringLiteral("headers"), QJsonObject { { "ETag", "\"00000000000000000000000000000000\"" } });
        }
        what = QString::fromUtf8(QJsonDocument(f).toJson(QJsonDocument::Compact));
        return f;
    }

    // What must hold after any run, whatever failed in it.
    void checkStory(const QString& where)
    {
        QSet<QString> digests;
        for (const QByteArray& v : qAsConst(m_versions))
            digests.insert(md5(v));
        for (const Device& d : m_devices) {
            const Texts files = filesUnder(d.folder, false);
            for (auto it = files.constBegin(); it != files.constEnd(); ++it)
                QVERIFY2(m_versions.contains(it.value()), qPrintable(where + QStringLiteral(": a text nobody wrote in ") + d.name + QLatin1Char('/') + it.key()));
            checkSidecars(d, digests);
            for (const QString& rel : d.disk->conflictFileList())
                QVERIFY2(QFileInfo::exists(path(d, rel) + QStringLiteral(".server")), qPrintable(where + QStringLiteral(": no server copy offered for ") + rel));
        }
        const Texts server = serverDocuments(QStringLiteral("ann"));
        for (auto it = server.constBegin(); it != server.constEnd(); ++it)
            QVERIFY2(m_versions.contains(it.value()), qPrintable(where + QStringLiteral(": a text nobody wrote on the server: ") + it.key()));
        checkNothingOutside();
    }

private slots:
    void initTestCase()
    {
        global::instance();
        connect(function::instance()->getMessage(), &Message::showMessage, this,
                [this](const QString& text) { m_notices << text; });
        QVERIFY(m_server.start());
        for (const QString& name : { QStringLiteral("ann"), QStringLiteral("bob") })
            QVERIFY(m_server.createAccount(name, QStringLiteral("secret-") + name) > 0);
        qputenv("PENLARK_ACCOUNT_SERVER", m_server.url().toUtf8());
        network::setTransferTimeout(relaxedLimitMs);
        m_root = QDir::tempPath() + QStringLiteral("/devices");
        global::instance()->settings()->setUseCloud(true);
    }

    void init()
    {
        QVERIFY(m_server.reset(true));
        m_notices.clear();
        signIn(QStringLiteral("ann"));
        global::instance()->settings()->setUseCloud(true);
    }

    void cleanupTestCase()
    {
        for (Device& d : m_devices)
            delete d.disk;
        m_devices.clear();
    }

    // ---- one fault at a time ------------------------------------------------

    void faultedRun_data()
    {
        QTest::addColumn<int>("faulted");        // 0: A uploads under the fault, 1: B downloads under it
        QTest::addColumn<QJsonObject>("fault");  // the server's fault rule
        QTest::addColumn<bool>("untouched");     // the faulted device's files and sidecars stay byte-identical

        const QString objects = QStringLiteral("/lumoranking/data/ann/*");
        const QString listing = QStringLiteral("/lumoranking");
        const auto rule = [](const QString& method, const QString& path, const QString& action, QJsonObject extra = {}) {
            extra.insert(QStringLiteral("method"), method);
            extra.insert(QStringLiteral("path"), path);
            extra.insert(QStringLiteral("action"), action);
            return extra;
        };
        const auto answer = [&rule](const QString& method, const QString& path, int status, const QString& type, const QString& body,
                                    QJsonObject headers = {}) {
            return rule(method, path, QStringLiteral("status"),
                        { { "status", status }, { "content_type", type }, { "body", body }, { "headers", headers } });
        };
        const QString get = QStringLiteral("GET");
        const QString any = QStringLiteral("*");
        const QString xml = QStringLiteral("application/xml");

        QTest::newRow("download body cut after 1 MiB") << 1 << rule(get, objects, "cut", { { "bytes", 1048576 } }) << false;
        QTest::newRow("every download cut after 10 bytes") << 1 << rule(get, objects, "cut", { { "bytes", 10 } }) << true;
        QTest::newRow("download connection dropped") << 1 << rule(get, objects, "drop", { { "times", 3 } }) << true;
        QTest::newRow("download stalls past the time limit") << 1 << rule(get, objects, "stall", { { "times", 1 } }) << true;
        QTest::newRow("listing stalls past the time limit") << 1 << rule(get, listing, "stall") << true;
        QTest::newRow("listing cut short") << 1 << rule(get, listing, "cut", { { "bytes", 60 } }) << true;
        QTest::newRow("listing answered 500") << 1 << rule(get, listing, "status", { { "status", 500 } }) << true;
        QTest::newRow("credentials stall past the time limit") << 1 << rule(any, "/api/v2/ranking/ststoken", "stall") << true;
        QTest::newRow("HTML page for every storage request") << 1 << rule(any, "/lumoranking*", "html") << true;
        QTest::newRow("HTML page for downloads") << 1 << rule(any, "/lumoranking/*", "html") << true;
        QTest::newRow("HTML page with an ETag for downloads")
            << 1 << rule(any, "/lumoranking/*", "html", { { "headers", QJsonObject { { "ETag", "\"0123456789ABCDEF0123456789ABCDEF\"" } } } }) << true;
        QTest::newRow("downloads answered 500") << 1 << rule(get, objects, "status", { { "status", 500 } }) << true;
        QTest::newRow("a proxy's 404 page") << 1 << answer(get, objects, 404, "text/html", "<html>not here</html>") << true;
        QTest::newRow("listing that is an error document")
            << 1 << answer(get, listing, 200, xml, "<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code></Error>") << true;
        QTest::newRow("listing nested 30000 deep")
            << 1 << answer(get, listing, 200, xml, "<ListBucketResult>" + QString("<Contents>").repeated(30000)) << true;
        QTest::newRow("listing naming keys outside the account folder")
            << 1
            << answer(get, listing, 200, xml,
                      "<ListBucketResult><Contents><Key>data/ann/../../outside.txt</Key><ETag>\"0CC175B9C0F1B6A831C399E269772661\"</ETag>"
                      "</Contents><Contents><Key>data/ann//../x.txt</Key><ETag>\"0CC175B9C0F1B6A831C399E269772661\"</ETag></Contents>"
                      "<IsTruncated>false</IsTruncated></ListBucketResult>")
            << false;
        QTest::newRow("upload and deletion answered with an HTML page") << 0 << rule(any, objects, "html") << true;
        QTest::newRow("upload connection dropped") << 0 << rule("PUT", objects, "drop", { { "times", 3 } }) << false;
        QTest::newRow("upload stalls past the time limit") << 0 << rule("PUT", objects, "stall") << false;
        QTest::newRow("uploads and deletions answered 500") << 0 << rule(any, objects, "status", { { "status", 500 } }) << true;
        QTest::newRow("uploads refused as too slow") << 0 << rule("PUT", objects, "status", { { "status", 408 } }) << false;
        // A store calling even fresh credentials revoked: one new fetch, then a refusal.
        const QString revoked = QStringLiteral("<?xml version=\"1.0\"?><Error><Code>InvalidAccessKeyId</Code></Error>");
        QTest::newRow("listing refuses every credential") << 1 << answer(get, listing, 403, xml, revoked) << true;
        QTest::newRow("uploads refuse every credential") << 0 << answer("PUT", objects, 403, xml, revoked) << false;
        QTest::newRow("upload confirmed with another ETag")
            << 0 << answer("PUT", objects, 200, xml, "", { { "ETag", "\"00000000000000000000000000000000\"" } }) << false;
    }
    void faultedRun()
    {
        QFETCH(int, faulted);
        QFETCH(QJsonObject, fault);
        QFETCH(bool, untouched);
        freshDevices(2);
        baseline();
        const Texts before = m_expected;
        const Texts serverBefore = serverDocuments(QStringLiteral("ann"));
        changeOnA();
        if (faulted == 1)
            QVERIFY(run(device(0)));
        Device& d = device(faulted);
        const Texts filesBefore = documents(d);
        const Texts sidecarsBefore = sidecars(d);
        const Texts serverMid = serverDocuments(QStringLiteral("ann"));
        // Signed in afresh, so the run starts by fetching its credentials.
        Users::instance()->getUserInfo()->logout();
        signIn(QStringLiteral("ann"));

        QVERIFY(!m_server.addFault(fault).isEmpty());
        m_notices.clear();
        qint64 elapsed = 0;
        {
            ShortLimit limit;
            QVERIFY2(run(d, &elapsed), "the run did not end");
        }
        QVERIFY2(elapsed < 10 * timeLimitMs, qPrintable(QString::number(elapsed)));
        // The failure was reported (only the run misled by foreign keys in
        // its listing ends well: it skips them).
        const bool reported = std::any_of(m_notices.cbegin(), m_notices.cend(),
                                          [](const QString& n) { return n.startsWith(QStringLiteral("云同步: ")); });
        QCOMPARE(reported, QByteArray(QTest::currentDataTag()) != "listing naming keys outside the account folder");
        // A refusal of the transfer names its reason.
        QVERIFY(fault.value(QStringLiteral("status")).toInt() != 408 || m_notices.join('|').contains(QStringLiteral("传输太慢")));
        // A run that failed never calls itself complete.
        QCOMPARE(d.disk->cloudTips() == QStringLiteral("同步完成"), !reported);
        QVERIFY(!m_notices.contains(QStringLiteral("云同步: 另一个云同步线程正在运行")));
        // No fault of the store or the network signs the writer out.
        QVERIFY(user()->logined());

        // No document holds a text nobody wrote; the server neither.
        const Texts after = documents(d);
        for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
            const bool known = it.value() == filesBefore.value(it.key(), "<none>") || it.value() == m_expected.value(it.key(), "<none>");
            QVERIFY2(known, qPrintable(it.key()));
        }
        const Texts server = serverDocuments(QStringLiteral("ann"));
        for (auto it = server.constBegin(); it != server.constEnd(); ++it)
            QVERIFY2(it.value() == serverMid.value(it.key(), "<none>") || it.value() == m_expected.value(it.key(), "<none>"),
                     qPrintable(it.key()));
        checkSidecars(d, knownDigests({ before, m_expected, serverBefore }));
        checkNothingOutside();
        if (untouched) {
            QCOMPARE(after, filesBefore);
            QCOMPARE(sidecars(d), sidecarsBefore);
        }

        // Without the fault the next runs carry everything over.
        m_server.clearFaults();
        m_notices.clear();
        settle(QStringLiteral("ann"));
        QVERIFY(!m_notices.contains(QStringLiteral("云同步: 另一个云同步线程正在运行")));
        checkConverged(QStringLiteral("ann"));
    }

    // ---- the run is stopped from outside --------------------------------------

    void stoppedMidRun_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("sign-out") << QStringLiteral("sign-out");
        QTest::newRow("sync switched off") << QStringLiteral("sync off");
        QTest::newRow("quit") << QStringLiteral("quit");
    }
    void stoppedMidRun()
    {
        QFETCH(QString, how);
        freshDevices(2);
        baseline();
        // Several new documents for B to fetch, each answer held back a little.
        for (int i = 0; i < 6; ++i) {
            const QString rel = QStringLiteral("新章/%1.txt").arg(i);
            m_expected.insert(rel, QStringLiteral("第%1节\n").arg(i).toUtf8());
            writeFile(path(device(0), rel), m_expected.value(rel));
        }
        QVERIFY(run(device(0)));
        Device& b = device(1);
        const Texts filesBefore = documents(b);
        QVERIFY(!m_server.addFault(QJsonObject { { "method", "GET" }, { "path", "/lumoranking/data/ann/*" }, { "action", "delay" },
                                                 { "delay_ms", 1000 } }).isEmpty());
        m_server.clearRequests();
        global::setDocumentPath(b.folder);
        b.disk->doUpdate(true);
        const auto objectGets = [this]() {
            int n = 0;
            for (const ServerRequest& r : m_server.storageRequests("GET"))
                n += r.key().isEmpty() ? 0 : 1;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(objectGets() >= 1, 10000);
        QVERIFY(b.disk->updating()); // five more downloads to go
        if (how == QLatin1String("sign-out"))
            Users::instance()->getUserInfo()->logout();
        else if (how == QLatin1String("sync off"))
            global::instance()->settings()->setUseCloud(false);
        else
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        QVERIFY(!b.disk->updating()); // stopped at once; a new run could start
        const QMap<QString, QString> tips { { QStringLiteral("sign-out"), QStringLiteral("已退出登录，同步已停止") },
                                            { QStringLiteral("sync off"), QStringLiteral("云同步已关闭，同步已停止") },
                                            { QStringLiteral("quit"), QStringLiteral("程序退出，同步已停止") } };
        QCOMPARE(b.disk->cloudTips(), tips.value(how));
        const int sent = m_server.storageRequests().size();
        QTest::qWait(1500); // the answer under way arrives and changes nothing

        // Nothing went out after the stop, and never a request without a key.
        QCOMPARE(m_server.storageRequests().size(), sent);
        for (const ServerRequest& r : m_server.storageRequests()) {
            if (r.key().isEmpty())
                QCOMPARE(r.query.queryItemValue(QStringLiteral("prefix"), QUrl::FullyDecoded), QStringLiteral("data/ann/"));
        }
        const Texts after = documents(b);
        for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
            QVERIFY2(!it.value().contains("ListBucketResult") && !it.value().contains("<?xml"), qPrintable(it.key()));
            QVERIFY2(it.value() == filesBefore.value(it.key(), "<none>") || it.value() == m_expected.value(it.key(), "<none>"),
                     qPrintable(it.key()));
        }
        checkNothingOutside();

        m_server.clearFaults();
        signIn(QStringLiteral("ann"));
        global::instance()->settings()->setUseCloud(true);
        settle(QStringLiteral("ann"));
        checkConverged(QStringLiteral("ann"));
    }

    // A document the user changes while the run fetches its new version is
    // not replaced: the next run offers both.
    void editedWhileFetched()
    {
        freshDevices(2);
        baseline();
        const QString rel = QStringLiteral("第一卷/第二章.txt");
        writeFile(path(device(0), rel), "A's version");
        QVERIFY(run(device(0)));
        Device& b = device(1);
        QVERIFY(!m_server.addFault(QJsonObject { { "method", "GET" }, { "path", "/lumoranking/data/ann/*" }, { "action", "delay" },
                                                 { "delay_ms", 3000 } }).isEmpty());
        m_server.clearRequests();
        global::setDocumentPath(b.folder);
        b.disk->doUpdate(true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.storageRequests("GET").isEmpty() && m_server.storageRequests("GET").last().key().endsWith(rel), 10000);
        writeFile(path(b, rel), "B's version, typed meanwhile");
        QTRY_VERIFY_WITH_TIMEOUT(!b.disk->updating(), 10000);
        QCOMPARE(readFile(path(b, rel)), QByteArray("B's version, typed meanwhile"));
        m_server.clearFaults();
        QVERIFY(run(b));
        QCOMPARE(b.disk->conflictFileList(), QStringList { rel });
        QCOMPARE(readFile(path(b, rel) + QStringLiteral(".server")), QByteArray("A's version"));
        QVERIFY(b.disk->solveConflict(rel, cloudDisk::KeepBoth));
        m_expected[rel] = "B's version, typed meanwhile";
        m_expected.insert(QStringLiteral("第一卷/第二章_冲突.txt"), "A's version");
        settle(QStringLiteral("ann"));
        checkConverged(QStringLiteral("ann"));
    }

    // A busy store that names when to ask again: the run ends at once, and
    // no run asks anything before then.
    void retryAfterHonoured_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("wait"); // the Retry-After value; "date": an HTTP date 3 s ahead
        QTest::newRow("503, seconds") << 503 << QStringLiteral("3");
        QTest::newRow("429, HTTP date") << 429 << QStringLiteral("date");
        QTest::newRow("Retry-After on the listing, seconds") << 503 << QStringLiteral("3");
        // The answer's Date 10 minutes ahead: this computer's clock is that slow.
        QTest::newRow("Retry-After on the listing, HTTP date, local clock 10 minutes slow") << 503 << QStringLiteral("skewed");
    }
    void retryAfterHonoured()
    {
        QFETCH(int, status);
        QFETCH(QString, wait);
        freshDevices(1);
        baseline();
        changeOnA();
        const QByteArray method = QByteArray(QTest::currentDataTag()).contains("listing") ? "GET" : "PUT";
        const auto date = [now = QDateTime::currentDateTimeUtc()](int ahead) { return QLocale::c().toString(now.addSecs(ahead), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")); };
        QJsonObject headers { { "Retry-After", wait == QLatin1String("date") ? date(4) : wait == QLatin1String("skewed") ? date(603) : wait } };
        if (wait == QLatin1String("skewed"))
            headers.insert(QStringLiteral("Date"), date(600));
        QVERIFY(!m_server.addFault(QJsonObject { { "method", QString::fromLatin1(method) }, { "path", method == "PUT" ? "/lumoranking/data/ann/*" : "/lumoranking" },
                                                 { "action", "status" }, { "status", status }, { "headers", headers } }).isEmpty());
        m_server.clearRequests();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(run(device(0)));
        QCOMPARE(m_server.storageRequests(method).size(), 1);
        const int sent = m_server.storageRequests().size();
        m_server.clearFaults();
        while (clock.elapsed() < 2500) {
            QVERIFY(run(device(0)));
            QTest::qWait(200);
        }
        QCOMPARE(m_server.storageRequests().size(), sent);
        QTest::qWait(int(qMax<qint64>(0, 5000 - clock.elapsed())));
        settle(QStringLiteral("ann"));
        checkConverged(QStringLiteral("ann"));
    }

    // ---- a slow link at the socket --------------------------------------------

    // The store reached through a relay at rate bytes a second: device A
    // writes a 2 MB chapter (or, racing B, its own ending of chapter two)
    // and syncs through it.
    void slowLink_data()
    {
        QTest::addColumn<QString>("story");
        QTest::addColumn<int>("rate");
        QTest::newRow("a 2 MB upload stalls for 60 s mid-body") << QStringLiteral("stall") << 256 * 1024;
        QTest::newRow("sign-out during a slow upload") << QStringLiteral("sign-out") << 20 * 1024;
        QTest::newRow("two computers, one on a 20 KiB/s link") << QStringLiteral("race") << 20 * 1024;
        // A revises chapter one and deletes or renames chapter two, which B changes meanwhile.
        QTest::newRow("a delete races another computer's edit") << QStringLiteral("delete") << 100 * 1024;
        QTest::newRow("a rename races another computer's edit") << QStringLiteral("rename") << 100 * 1024;
    }
    void slowLink()
    {
        QFETCH(QString, story);
        QFETCH(int, rate);
        freshDevices(2);
        baseline();
        Device& a = device(0);
        Device& b = device(1);
        const QString big = QStringLiteral("第一卷/长章.txt");
        const QString ch2 = QStringLiteral("第一卷/第二章.txt");
        const QByteArray theirs = "B's ending, stored while A's upload crawls";
        const bool removes = story == QLatin1String("delete") || story == QLatin1String("rename");
        const QString ch1 = QStringLiteral("第一卷/第一章 开端.txt"), renamed = QStringLiteral("第一卷/第二章 改名.txt");
        const QStringList changed = story == QLatin1String("race") ? QStringList { ch2 } : removes ? QStringList { ch1 } : QStringList { big, QStringLiteral("notes.txt") };
        if (removes) {
            m_expected[ch1] = longChapter("ch1 revised", 1536 * 1024);
            if (story == QLatin1String("rename"))
                m_expected[renamed] = m_expected.value(ch2);
            QVERIFY(story == QLatin1String("rename") ? QFile::rename(path(a, ch2), path(a, renamed)) : QFile::remove(path(a, ch2)));
        }
        m_expected[ch2] = story == QLatin1String("race") ? longChapter("A's ending", 300 * 1024) : m_expected.value(ch2);
        m_expected[big] = longChapter("long", 2 << 20);
        m_expected[QStringLiteral("notes.txt")] = "notes, revised";
        for (const QString& rel : changed)
            writeFile(path(a, rel), m_expected.value(rel));
        if (story == QLatin1String("race") || removes) {
            m_expected.remove(big);
            m_expected[QStringLiteral("notes.txt")] = "notes";
            writeFile(path(b, ch2), theirs);
        }
        TrickleProxy relay(m_server.port());
        relay.setUploadRate(rate);
        if (story == QLatin1String("stall"))
            relay.setStall(1 << 20, 60000);
        QVERIFY(relay.listen());
        // Signed in afresh, so that the credentials name the relay.
        const auto route = [this](const QByteArray& endpoint) {
            qputenv("PENLARK_OSS_ENDPOINT", endpoint);
            Users::instance()->getUserInfo()->logout();
            signIn(QStringLiteral("ann"));
        };
        route(relay.url().toUtf8() + "/lumoranking");
        ShortLimit limit(30000);
        global::setDocumentPath(a.folder);
        a.disk->doUpdate(true);
        // The program's other exchanges with the store (statistics, say)
        // keep moving beside a stalled upload.
        QNetworkAccessManager beside;
        QTimer chatter;
        connect(&chatter, &QTimer::timeout, &beside, [&beside, &relay]() {
            QNetworkReply* r = beside.get(QNetworkRequest(QUrl(relay.url() + QStringLiteral("/lumoranking/"))));
            connect(r, &QNetworkReply::finished, r, &QObject::deleteLater);
        });
        if (story == QLatin1String("stall")) {
            chatter.start(500);
            QTRY_VERIFY_WITH_TIMEOUT(relay.stalledAt() > 0, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!a.disk->updating(), 40000);
            QVERIFY(QDateTime::currentMSecsSinceEpoch() - relay.stalledAt() < 35000);
            const QString reason = QStringLiteral("传输停滞：30 秒内没有传输任何数据");
            QVERIFY2(a.disk->cloudTips().contains(reason), qPrintable(a.disk->cloudTips()));
            QVERIFY(m_notices.join('|').contains(reason));
            QVERIFY(!serverDocuments(QStringLiteral("ann")).contains(big));
            QVERIFY(run(a));
            QCOMPARE(serverDocuments(QStringLiteral("ann")).value(big), m_expected.value(big));
        } else if (story == QLatin1String("sign-out")) {
            QTRY_VERIFY_WITH_TIMEOUT(relay.received() > 100000, 30000);
            Users::instance()->getUserInfo()->logout();
            QVERIFY(!a.disk->updating());
            const qint64 atStop = relay.received();
            QTest::qWait(2000);
            const qint64 settled = relay.received();
            QTest::qWait(3000);
            // Only what the relay's own buffers held came after; then nothing.
            QCOMPARE(relay.received(), settled);
            QVERIFY2(settled - atStop <= 64 * 1024, qPrintable(QString::number(settled - atStop)));
            // The notice names exactly what the server holds and what not.
            const Texts server = serverDocuments(QStringLiteral("ann"));
            const QString notice = m_notices.filter(QStringLiteral("未存入云端:")).value(0);
            const QString stored = notice.section(QStringLiteral("未存入云端:"), 0, 0);
            for (const QString& rel : { big, QStringLiteral("notes.txt") })
                QVERIFY2(stored.contains(rel) == (server.value(rel) == m_expected.value(rel)) && notice.contains(rel), qPrintable(notice));
            QVERIFY(server.value(big) != m_expected.value(big));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(relay.received() > 60000, 30000);
            QVERIFY(run(b)); // the fast computer stores its ending meanwhile
            QCOMPARE(serverDocuments(QStringLiteral("ann")).value(ch2), theirs);
            global::setDocumentPath(a.folder);
            QTRY_VERIFY_WITH_TIMEOUT(!a.disk->updating(), 30000);
            QCOMPARE(serverDocuments(QStringLiteral("ann")).value(ch2), theirs);
            if (removes) { // not deleted: B's version is A's document again, and A is told
                QVERIFY2(readFile(path(a, ch2)) == theirs && m_notices.join('|').contains(ch2 + QStringLiteral(" (已在另一台电脑上修改，未删除，已取回云端版本)")), qPrintable(m_notices.join('|')));
                m_expected[ch2] = theirs;
            } else {
                QCOMPARE(a.disk->conflictFileList(), QStringList { ch2 });
                QCOMPARE(readFile(path(a, ch2) + QStringLiteral(".server")), theirs);
                QVERIFY(a.disk->solveConflict(ch2, cloudDisk::KeepBoth));
                m_expected.insert(QStringLiteral("第一卷/第二章_冲突.txt"), theirs);
            }
        }
        route(QByteArray());
        settle(QStringLiteral("ann"));
        checkConverged(QStringLiteral("ann"));
    }

    // Two devices append edits, delete and rename documents and sync
    // through a relay that slows, stalls and cuts at random moments, one
    // device's run now and then overtaken by the other's. The oracle is the
    // list of edits: at the end each is in a document (a chapter or a
    // conflict copy) on both devices, unless its writer deleted it seen,
    // and no run is left going.
    void randomSlowLinks_data()
    {
        QTest::addColumn<quint32>("seed");
        // PENLARK_LINK_SEEDS="seed,..." and PENLARK_LINK_STEPS replay or extend.
        const int steps = qEnvironmentVariableIntValue("PENLARK_LINK_STEPS") > 0 ? qEnvironmentVariableIntValue("PENLARK_LINK_STEPS") : 10;
        for (const QString& seed : qEnvironmentVariable("PENLARK_LINK_SEEDS", QStringLiteral("1,2")).split(QLatin1Char(',')))
            QTest::addRow("seed %s, %d steps", qPrintable(seed), steps) << seed.toUInt();
    }
    void randomSlowLinks()
    {
        QFETCH(quint32, seed);
        const int steps = qEnvironmentVariableIntValue("PENLARK_LINK_STEPS") > 0 ? qEnvironmentVariableIntValue("PENLARK_LINK_STEPS") : 10;
        QRandomGenerator rng(seed);
        freshDevices(2);
        QStringList edits; // "<edit n>" lines, each appended once to one document
        QStringList log;
        TrickleProxy relay(m_server.port());
        QVERIFY(relay.listen());
        qputenv("PENLARK_OSS_ENDPOINT", relay.url().toUtf8() + "/lumoranking");
        Users::instance()->getUserInfo()->logout();
        signIn(QStringLiteral("ann"));
        QString gone; // deleted or renamed in this step: the other device may edit it meanwhile
        const auto edit = [&](Device& d, QString rel = QString()) {
            rel = rel.isEmpty() ? QStringList { "a.txt", "卷一/b.txt", "c.md" }.at(rng.bounded(3)) : rel;
            const QByteArray line = "<edit " + QByteArray::number(edits.size()) + " by " + d.name.toUtf8() + "> "
                + QByteArray(rng.bounded(6000), 'x') + '\n';
            const QByteArray before = QFileInfo::exists(path(d, rel)) ? readFile(path(d, rel)) : QByteArray();
            writeFile(path(d, rel), before + line);
            edits << QString::fromUtf8(line.left(line.indexOf('>') + 1));
            log << d.name + QStringLiteral(" edits ") + rel;
        };
        const auto removeOrRename = [&](Device& d, int step) { // a deletion takes only the edits d had in front of it
            const Texts docs = documents(d);
            const QString rel = docs.isEmpty() ? QString() : docs.keys().at(rng.bounded(docs.size()));
            const bool renames = rng.bounded(2);
            if (rel.isEmpty() || d.disk->conflictFileList().contains(rel))
                return;
            QVERIFY(renames ? QFile::rename(path(d, rel), path(d, QStringLiteral("r%1.txt").arg(step))) : QFile::remove(path(d, rel)));
            for (int i = edits.size() - 1; i >= 0 && !renames; --i) {
                if (docs.value(rel).contains(edits.at(i).toUtf8()))
                    edits.removeAt(i);
            }
            log << d.name + (renames ? QStringLiteral(" renames ") : QStringLiteral(" deletes ")) + rel;
            gone = rel;
        };
        {
            ShortLimit limit(800);
            for (int step = 0; step < steps; ++step) {
                Device& d = device(rng.bounded(2));
                gone.clear();
                if (rng.bounded(3) == 0)
                    removeOrRename(d, step);
                for (int n = 1 + rng.bounded(2); n > 0; --n)
                    edit(d);
                relay.setUploadRate(QList<int> { 0, 20 * 1024, 100 * 1024 }.at(rng.bounded(3)));
                const int fault = gone.isEmpty() ? rng.bounded(4) : 3; // a deletion is raced
                if (fault == 1)
                    relay.setStall(rng.bounded(8000), 1500);
                if (fault == 2)
                    relay.setCut(rng.bounded(8000));
                log << QStringLiteral("%1 runs, fault %2").arg(d.name).arg(fault);
                global::setDocumentPath(d.folder);
                d.disk->doUpdate(false);
                if (fault == 3) { // overtaken: the other device runs meanwhile
                    // A deletion held at the server, so that the other's edit can overtake it.
                    if (!gone.isEmpty())
                        m_server.addFault(QJsonObject { { "method", "DELETE" }, { "path", "/lumoranking/data/ann/*" }, { "action", "delay" }, { "delay_ms", 700 } });
                    QTest::qWait(rng.bounded(gone.isEmpty() ? 1500 : 100));
                    Device& other = device(d.name == QLatin1String("A") ? 1 : 0);
                    edit(other, gone);
                    QVERIFY(run(other));
                    m_server.clearFaults();
                    global::setDocumentPath(d.folder);
                }
                for (QElapsedTimer t; d.disk->updating() && (t.isValid() || (t.start(), true)) && t.elapsed() < 30000;)
                    QTest::qWait(50);
                QVERIFY2(!d.disk->updating(), qPrintable(QStringLiteral("seed %1: a run did not end (%2)\n").arg(seed).arg(d.disk->cloudTips()) + log.join('\n')));
                relay.setStall(-1, 0);
                relay.setCut(-1);
                for (const QString& rel : d.disk->conflictFileList())
                    QVERIFY(rng.bounded(2) || d.disk->solveConflict(rel, cloudDisk::KeepBoth));
            }
        }
        relay.setUploadRate(0);
        for (int round = 0; round < 6; ++round) {
            for (Device& d : m_devices) {
                QVERIFY(run(d));
                for (const QString& rel : d.disk->conflictFileList())
                    QVERIFY(d.disk->solveConflict(rel, cloudDisk::KeepBoth));
            }
        }
        qunsetenv("PENLARK_OSS_ENDPOINT");
        for (const Device& d : m_devices) {
            QVERIFY(!d.disk->updating());
            const QString all = QString::fromUtf8(documents(d).values().join());
            for (const QString& e : qAsConst(edits))
                QVERIFY2(all.contains(e), qPrintable(QStringLiteral("seed %1: %2 lost on %3\n").arg(seed).arg(e, d.name) + log.join('\n')));
        }
    }

    // ---- accounts ------------------------------------------------------------

    // A folder last synced by ann, and bob signs in on it: with sidecars
    // that name ann, or that name nobody (written before sidecars did) and
    // match none of bob's objects. Nothing crosses between the accounts
    // until bob answers the question; each answer does what it says.
    void accountSwitch_data()
    {
        QTest::addColumn<bool>("named"); // the sidecars name their account
        QTest::addColumn<QString>("answer");
        for (const bool named : { true, false }) {
            for (const char* answer : { "none", "merge", "another folder" })
                QTest::addRow("%s sidecars, %s", named ? "named" : "unnamed", answer) << named << QString::fromLatin1(answer);
        }
    }
    void accountSwitch()
    {
        QFETCH(bool, named);
        QFETCH(QString, answer);
        freshDevices(2);
        Device& a = device(0);
        baseline();
        Device other = device(1); // an empty folder for bob, synced by a's object
        other.disk = a.disk;
        QDir(other.folder).removeRecursively();
        QDir().mkpath(other.folder);
        const QString ch2 = QStringLiteral("第一卷/第二章.txt");
        m_server.putObject(QStringLiteral("data/bob/bob.txt"), "bob's own");
        m_server.putObject(QStringLiteral("data/bob/bom.md"), m_expected.value(QStringLiteral("bom.md")));
        m_server.putObject(QStringLiteral("data/bob/") + ch2, "bob's chapter two");
        if (!named) {
            const Texts cars = sidecars(a);
            for (auto it = cars.constBegin(); it != cars.constEnd(); ++it) {
                QJsonObject o = QJsonDocument::fromJson(it.value()).object();
                o.remove(QStringLiteral("Account"));
                writeFile(a.folder + QStringLiteral("/.MetaData/") + it.key(), QJsonDocument(o).toJson(QJsonDocument::Compact));
            }
            // In step with ann's cloud, they are ann's: nothing to do.
            m_server.clearRequests();
            QVERIFY(run(a));
            QCOMPARE(m_server.storageRequests().size(), 1); // the listing only
            QVERIFY(!a.disk->folderQuestion());
        }
        const Texts annFiles = filesUnder(a.folder, true);
        const Texts annServer = serverDocuments(QStringLiteral("ann"));
        const Texts bobServer = serverDocuments(QStringLiteral("bob"));

        Users::instance()->getUserInfo()->logout();
        signIn(QStringLiteral("bob"));
        QSignalSpy asked(a.disk, &cloudDisk::showFolderQuestion);
        m_server.clearRequests();
        QVERIFY(run(a));
        QVERIFY(run(a)); // the timer's run changes nothing either
        QCOMPARE(asked.count(), 1);
        QVERIFY(a.disk->folderQuestion());
        QCOMPARE(a.disk->folderAccount(), named ? QStringLiteral("ann") : QString());
        QCOMPARE(a.disk->cloudTips(), QStringLiteral("文档目录上次由另一个账号同步，等待选择"));
        QCOMPARE(m_server.storageRequests().size(), 1);
        QCOMPARE(m_server.storageRequests().first().query.queryItemValue(QStringLiteral("prefix"), QUrl::FullyDecoded),
                 QStringLiteral("data/bob/"));
        QCOMPARE(filesUnder(a.folder, true), annFiles);
        QCOMPARE(serverDocuments(QStringLiteral("ann")), annServer);
        QCOMPARE(serverDocuments(QStringLiteral("bob")), bobServer);
        // A writer's start shows the question again instead of running.
        a.disk->sync(cloudDisk::Writer);
        QCOMPARE(asked.count(), 2);
        QVERIFY(!a.disk->updating());

        if (answer == QLatin1String("merge")) {
            global::setDocumentPath(a.folder);
            QVERIFY(a.disk->mergeFolder());
            QTRY_VERIFY_WITH_TIMEOUT(!a.disk->updating(), 30000);
            QVERIFY(!a.disk->folderQuestion());
            // ann's documents went into bob's account, bob's came down, the
            // differing chapter is offered; ann's cloud is untouched.
            QCOMPARE(serverDocuments(QStringLiteral("ann")), annServer);
            QCOMPARE(a.disk->conflictFileList(), QStringList { ch2 });
            QCOMPARE(readFile(path(a, ch2 + QStringLiteral(".server"))), QByteArray("bob's chapter two"));
            QVERIFY(a.disk->solveConflict(ch2, cloudDisk::KeepBoth));
            m_expected.insert(QStringLiteral("bob.txt"), "bob's own");
            m_expected.insert(QStringLiteral("第一卷/第二章_冲突.txt"), "bob's chapter two");
            QVERIFY(run(a));
            QCOMPARE(documents(a), m_expected);
            QCOMPARE(serverDocuments(QStringLiteral("bob")), m_expected);
            QVERIFY(m_server.storageRequests("DELETE").isEmpty());
        } else if (answer == QLatin1String("another folder")) {
            QVERIFY(run(other));
            QVERIFY(!a.disk->folderQuestion());
            QCOMPARE(documents(other), bobServer);
            QCOMPARE(filesUnder(a.folder, true), annFiles);
            QCOMPARE(serverDocuments(QStringLiteral("bob")), bobServer);
        }
        QCOMPARE(serverDocuments(QStringLiteral("ann")), annServer);

        // ann again on her folder: asked when bob merged it, else nothing to do.
        Users::instance()->getUserInfo()->logout();
        QVERIFY(!a.disk->folderQuestion());
        signIn(QStringLiteral("ann"));
        const Texts before = filesUnder(a.folder, true);
        m_server.clearRequests();
        QVERIFY(run(a));
        QCOMPARE(a.disk->folderQuestion(), answer == QLatin1String("merge"));
        QCOMPARE(a.disk->folderAccount(), answer == QLatin1String("merge") ? QStringLiteral("bob") : QString());
        QCOMPARE(m_server.storageRequests().size(), 1);
        QCOMPARE(filesUnder(a.folder, true), before);
        QCOMPARE(serverDocuments(QStringLiteral("ann")), annServer);
    }

    // ---- the HTTP helper and the object-store client under faults -------------

    // An answer as the network layer hands it over, with no error, however
    // its body arrived: a body of another length than declared is a failure.
    void answerLength_data()
    {
        QTest::addColumn<QByteArray>("length"); // the Content-Length header; empty: none
        QTest::addColumn<int>("status");        // what the caller receives
        QTest::addRow("as declared") << QByteArray("5") << 200;
        QTest::addRow("shorter than declared") << QByteArray("9") << 0;
        QTest::addRow("longer than declared") << QByteArray("3") << 0;
        QTest::addRow("no length") << QByteArray() << 200;
    }
    void answerLength()
    {
        QFETCH(QByteArray, length);
        QFETCH(int, status);
        struct Answer : QNetworkReply {
            QByteArray body = "hello";
            Answer(const QByteArray& length)
            {
                setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
                if (!length.isEmpty())
                    setRawHeader("Content-Length", length);
                open(QIODevice::ReadOnly);
            }
            void abort() override { }
            qint64 bytesAvailable() const override { return body.size() + QIODevice::bytesAvailable(); }
            qint64 readData(char* data, qint64 most) override
            {
                const qint64 n = qMin<qint64>(most, body.size());
                memcpy(data, body.constData(), size_t(n));
                body.remove(0, int(n));
                return n;
            }
        } answer(length);
        const NetworkData d = NetworkReply::toData(&answer);
        QCOMPARE(d.statusCode, status);
        QCOMPARE(d.data, status ? QByteArray("hello") : QByteArray());
        QCOMPARE(d.errorString, status ? QString() : NetworkReply::cutText());
    }

    // What a caller receives for one exchange that went wrong: never a
    // success status, never a body to write.
    void brokenExchange_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("error"); // part of the error text, empty: any
        const QString key = QStringLiteral("/lumoranking/data/ann/book.txt");
        QTest::newRow("body cut") << QJsonObject { { "path", key }, { "action", "cut" }, { "bytes", 100 } } << QString();
        QTest::newRow("connection dropped") << QJsonObject { { "path", key }, { "action", "drop" }, { "times", 3 } } << QString();
        QTest::newRow("stall") << QJsonObject { { "path", key }, { "action", "stall" } } << NetworkReply::timeoutText();
        QTest::newRow("HTML page") << QJsonObject { { "path", key }, { "action", "html" } } << QString();
    }
    void brokenExchange()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, error);
        QByteArray book = longChapter("book", 300000);
        QVERIFY(m_server.putObject(QStringLiteral("data/ann/book.txt"), book));
        oss store;
        // The object store's answer through the client.
        const auto fetch = [&store]() {
            QSignalSpy spy(store.getObject(QStringLiteral("data/ann/book.txt")), &DataReply::finished);
            spy.wait(relaxedLimitMs);
            return spy.isEmpty() ? NetworkData() : spy.first().first().value<NetworkData>();
        };
        const NetworkData clean = fetch();
        QCOMPARE(clean.statusCode, 200);
        QCOMPARE(clean.data, book);
        QVERIFY(!m_server.addFault(fault).isEmpty());
        ShortLimit limit;
        QElapsedTimer timer;
        timer.start();
        const NetworkData broken = fetch();
        QVERIFY(broken.complete);
        QCOMPARE(broken.statusCode, 0);
        QVERIFY(broken.data.isEmpty());
        QVERIFY(!broken.errorString.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(broken.errorString, error);
        QVERIFY(timer.elapsed() < 10 * timeLimitMs);

        // The helper itself: a transfer error never keeps a success status,
        // here on a page the server answers with 200 and a body.
        m_server.clearFaults();
        if (fault.value("action").toString() != QLatin1String("html")) {
            QJsonObject page = fault;
            page.insert(QStringLiteral("path"), QStringLiteral("/user/forget_password"));
            if (page.contains(QStringLiteral("bytes")))
                page.insert(QStringLiteral("bytes"), 20);
            QVERIFY(!m_server.addFault(page).isEmpty());
            QNetworkRequest request(QUrl(m_server.url() + QStringLiteral("/user/forget_password")));
            QSignalSpy spy(network::get(request), &NetworkReply::finished);
            QVERIFY(spy.wait(relaxedLimitMs));
            const NetworkData raw = spy.first().first().value<NetworkData>();
            QCOMPARE(raw.statusCode, 0);
            QVERIFY(raw.data.isEmpty());
            QVERIFY(!raw.errorString.isEmpty());
        }
        m_server.clearFaults();
    }

    // ---- statistics -----------------------------------------------------------------

    // A per-document table or period record that could not be read is never
    // replaced: the server keeps every other device's counts byte for byte.
    void statisticsKeepUnreadTables_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        const QString records = QStringLiteral("/lumoranking/ranking/date/stats*");
        QTest::newRow("500") << QJsonObject { { "method", "GET" }, { "path", records }, { "action", "status" }, { "status", 500 } };
        QTest::newRow("403") << QJsonObject { { "method", "GET" }, { "path", records }, { "action", "status" }, { "status", 403 } };
        QTest::newRow("body cut") << QJsonObject { { "method", "GET" }, { "path", records }, { "action", "cut" }, { "bytes", 5 } };
        QTest::newRow("dropped") << QJsonObject { { "method", "GET" }, { "path", records }, { "action", "drop" }, { "times", 15 } };
        QTest::newRow("HTML page") << QJsonObject { { "method", "GET" }, { "path", records }, { "action", "html" } };
        QTest::newRow("stall") << QJsonObject { { "method", "GET" }, { "path", records }, { "action", "stall" } };
        QTest::newRow("no credentials")
            << QJsonObject { { "path", "/api/v2/ranking/ststoken" }, { "action", "status" }, { "status", 503 }, { "body", "{\"ok\":false,\"error\":\"denied\"}" } };
    }
    void statisticsKeepUnreadTables()
    {
        QFETCH(QJsonObject, fault);
        freshDevices(1);
        global::setDocumentPath(device(0).folder);
        global::instance()->setIsAppAction(false);
        StatsClock::setNow(QDateTime::currentDateTime());
        const QDate today = StatsClock::today();
        // An account of its own for each row: an upload of the row before,
        // still on its way, cannot land over this row's records.
        static int rows = 0;
        const QString account = QStringLiteral("stats%1").arg(++rows);
        QVERIFY(m_server.createAccount(account, QStringLiteral("secret-") + account) > 0);
        const QString root = QStringLiteral("ranking/date/") + account + QLatin1Char('/');
        const QString tableKey = root + QStringLiteral("day/") + today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("_file.json");
        const QByteArray table = "[{\"path\":\"other.txt\",\"now\":80,\"initi\":50}]";
        const QByteArray record = "{\"BeginTime\":1,\"DeviceIdList\":[\"other\"],\"DeviceList\":[],\"EndTime\":2,\"MaxSpeed\":0,\"Second\":60,\"Words\":500}";
        const QStringList recordKeys { root + data::fileName(today, DataTypeClass::day), root + data::fileName(today, DataTypeClass::week),
                                       root + data::fileName(today, DataTypeClass::month), root + data::fileName(today, DataTypeClass::year) };
        QVERIFY(m_server.putObject(tableKey, table));
        for (const QString& key : recordKeys)
            QVERIFY(m_server.putObject(key, record));

        data store(false);
        store.setFileData(device(0).folder + QStringLiteral("/a.txt"), 100);
        global::instance()->setIsAppAction(true);
        // Signed in afresh: the sync fetches its credentials first.
        Users::instance()->getUserInfo()->logout();
        signIn(account);
        QVERIFY(!m_server.addFault(fault).isEmpty());
        m_server.clearRequests();
        // Done when the table's download has ended, whatever way.
        bool tableDone = false;
        const auto watch = connect(global::instance()->NetworkAccessManager(), &QNetworkAccessManager::finished, this,
                                   [&tableDone](QNetworkReply* reply) {
                                       const QString url = reply->url().toString(QUrl::FullyDecoded);
                                       const bool download = reply->operation() == QNetworkAccessManager::GetOperation
                                           && url.contains(QLatin1String("_file.json"));
                                       const bool refused = url.contains(QLatin1String("ststoken")) && reply->error() != QNetworkReply::NoError;
                                       tableDone = tableDone || download || refused;
                                   });
        {
            ShortLimit limit;
            store.syncServerData(false);
            QTRY_VERIFY_WITH_TIMEOUT(tableDone, 10 * timeLimitMs);
            QTest::qWait(300); // an upload would start at once
        }
        disconnect(watch);
        QVERIFY(m_server.storageRequests("POST").isEmpty());
        QCOMPARE(m_server.object(tableKey), table);
        for (const QString& key : recordKeys)
            QCOMPARE(m_server.object(key), record);

        // Read, the table takes this device's counts in beside the others'.
        m_server.clearFaults();
        store.syncServerData(false);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.object(tableKey) != table, relaxedLimitMs);
        const QJsonArray merged = QJsonDocument::fromJson(m_server.object(tableKey)).array();
        QCOMPARE(merged.size(), 2);
        global::instance()->setIsAppAction(false);
        StatsClock::setNow(QDateTime());
    }

    // ---- three devices, random edits, random faults ------------------------------

    void randomFaultSchedule_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("runs");
        // PENLARK_SYNC_SEEDS="seed,seed,..." and PENLARK_SYNC_RUNS replay or extend.
        const QStringList seeds = qEnvironmentVariable("PENLARK_SYNC_SEEDS", QStringLiteral("1,2,3,4,5")).split(QLatin1Char(','));
        const int runs = qEnvironmentVariableIntValue("PENLARK_SYNC_RUNS") > 0 ? qEnvironmentVariableIntValue("PENLARK_SYNC_RUNS") : 20;
        for (const QString& seed : seeds)
            QTest::newRow(qPrintable(QStringLiteral("seed ") + seed)) << seed.toUInt() << runs;
    }
    void randomFaultSchedule()
    {
        QFETCH(quint32, seed);
        QFETCH(int, runs);
        qInfo() << "seed" << seed << "runs" << runs;
        QRandomGenerator rng(seed);
        freshDevices(3);
        m_versions.clear();
        m_superseded.clear();
        m_versionCount = 0;
        // Short enough for stalls to cost little; a healthy request that
        // trips it under load is one more fault for the story.
        std::unique_ptr<ShortLimit> limit(new ShortLimit(800));
        QStringList log;
        int faults = 0;
        int offered = 0;
        for (int step = 0; step < runs; ++step) {
            Device& d = device(rng.bounded(3));
            for (int n = rng.bounded(4); n > 0; --n)
                userActs(rng, d, log);
            userResolves(rng, d, log);
            QString what;
            const QJsonObject fault = randomFault(rng, what);
            if (!fault.isEmpty()) {
                QVERIFY(!m_server.addFault(fault).isEmpty());
                ++faults;
            }
            log << d.name + QStringLiteral(" runs, fault ") + what;
            const QString where = QStringLiteral("seed %1 run %2").arg(seed).arg(step);
            QVERIFY2(run(d), qPrintable(where + QStringLiteral(": the run did not end\n") + log.join(QLatin1Char('\n'))));
            m_server.clearFaults();
            offered += d.disk->conflictFileList().size();
            checkStory(where);
            if (QTest::currentTestFailed()) {
                qWarning().noquote() << log.join(QLatin1Char('\n'));
                break;
            }
        }
        limit.reset();
        if (QTest::currentTestFailed())
            return;

        // The faults are gone: the devices settle, keeping both sides of
        // every conflict, and every text nobody replaced is still there.
        for (int round = 0; round < 8; ++round) {
            for (Device& d : m_devices) {
                QVERIFY(run(d));
                for (const QString& rel : d.disk->conflictFileList())
                    QVERIFY(d.disk->solveConflict(rel, cloudDisk::KeepBoth));
            }
            bool quiet = true;
            for (const Device& d : m_devices)
                quiet = quiet && documents(d) == serverDocuments(QStringLiteral("ann")) && d.disk->conflictFileList().isEmpty();
            if (quiet)
                break;
        }
        const Texts final = serverDocuments(QStringLiteral("ann"));
        for (const Device& d : m_devices) {
            if (documents(d) != final)
                qWarning().noquote() << log.join(QLatin1Char('\n')) << "\nserver:" << summary(final) << "\n" << d.name << summary(documents(d))
                                     << d.disk->conflictFileList() << d.disk->cloudTips();
            QCOMPARE(documents(d), final);
        }
        const QList<QByteArray> present = final.values();
        for (const QByteArray& v : qAsConst(m_versions)) {
            if (!m_superseded.contains(v) && !present.contains(v))
                QFAIL(qPrintable(QStringLiteral("seed %1: lost %2\n").arg(seed).arg(QString::fromUtf8(v.left(40))) + log.join(QLatin1Char('\n'))));
        }
        checkStory(QStringLiteral("seed %1 settled").arg(seed));
        qInfo().noquote() << QStringLiteral("seed %1: %2 runs, %3 with a fault, %4 conflicts offered, %5 texts written, %6 kept to the end")
                                 .arg(seed).arg(runs).arg(faults).arg(offered).arg(m_versions.size()).arg(m_versions.size() - m_superseded.size());
    }
};

PENLARK_TEST_MAIN(TestSyncFaults)
#include "tst_syncfaults.moc"
