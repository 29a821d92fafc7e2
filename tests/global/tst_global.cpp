// The application object: paths, history snapshots, pruning, mirrored
// settings and shared values.
#include "smalldisk.h"
#include "testenvironment.h"

#include "data/global.h"
#include "data/settings.h"
#include "data/signalobject.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtConcurrent>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

// TestGlobal is a Qt Test case for the application object's static path helpers, history snapshots
// and pruning, settings lock cleanup and shared values. Its private slots run in declaration
// order, and many of them repoint HOME, so cleanup puts the real home back between them.
class TestGlobal : public QObject
{
    Q_OBJECT

private:
    // Holds the HOME seen at start-up. cleanup restores it after every test function, and it is
    // the base for the expected paths and for the per-test homes under homes/.
    QString m_home;

    // Creates any missing parent folders first, so tests can drop files deep inside history or
    // document folders. QVERIFY in a void helper only returns from the helper, so a failed open
    // marks the test failed while the caller keeps going.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A missing or unreadable file reads as an empty byte array, so a comparison with empty
    // content cannot tell those cases apart.
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Sets access and modification time to the same whole second, so any sub-second part of the
    // given time is dropped.
    static void setModified(const QString& path, const QDateTime& when)
    {
        struct utimbuf times;
        times.actime = time_t(when.toSecsSinceEpoch());
        times.modtime = time_t(when.toSecsSinceEpoch());
        ::utime(QFile::encodeName(path).constData(), &times);
    }

    // Points HOME at a fresh folder holding the given entries.
    QString useHome(const QString& name, const QStringList& folders)
    {
        // Each caller names its own home folder, so no test sees entries left by another. Folder
        // entries may be nested paths because mkpath makes the parents.
        const QString home = m_home + QStringLiteral("/homes/") + name;
        QDir().mkpath(home);
        for (const QString& f : folders)
            QDir().mkpath(home + QLatin1Char('/') + f);
        ::setenv("HOME", QFile::encodeName(home).constData(), 1);
        return home;
    }

private slots:
    // Records the real home before any test rewrites HOME, and creates the singleton up front so
    // every later call uses the same instance.
    void initTestCase()
    {
        m_home = QDir::homePath();
        global::instance();
    }

    // Runs after every test function and every data row. Restoring HOME and removing files/path
    // keeps one test's home or stored folder out of the next test's documentPath.
    void cleanup()
    {
        ::setenv("HOME", QFile::encodeName(m_home).constData(), 1);
        QSettings().remove(QStringLiteral("files/path"));
    }

    // The settings file must lie under the real home's data folder and be the file that a default
    // QSettings writes to.
    void settingsFileLocation()
    {
        const QString expected = m_home + QStringLiteral("/Library/Penlark/Settings/Unknown Organization/Penlark.ini");
        QCOMPARE(global::settingsFileName(), expected);
        QSettings s;
        // symLinkTarget resolves the link that QSettings opens, which proves that default
        // QSettings writes land in the expected file.
        QCOMPARE(QFileInfo(s.fileName()).symLinkTarget(), expected); // through a private link
        // Writing a value and syncing makes the file exist on disk, so its permissions can be
        // checked.
        s.setValue(QStringLiteral("userInfo/password"), QStringLiteral("secret"));
        s.sync();
        QVERIFY(QFileInfo::exists(expected));
        // The file holds the password: owner read/write only, also after a rewrite.
        const QFileDevice::Permissions perms = QFile::permissions(expected);
        QVERIFY(perms.testFlag(QFileDevice::ReadOwner) && perms.testFlag(QFileDevice::WriteOwner));
        QCOMPARE(int(perms & 0x0077), 0); // nothing for group or others
    }

    // Beyond returning the expected strings, these calls must leave the count and tmp folders
    // present as directories.
    void dataFolders()
    {
        QCOMPARE(global::dataPath(), m_home + QStringLiteral("/Library/Penlark"));
        QCOMPARE(global::countDataPath(), m_home + QStringLiteral("/Library/Penlark/count"));
        QCOMPARE(global::tmpPath(), m_home + QStringLiteral("/Library/Penlark/tmp"));
        QVERIFY(QFileInfo(global::countDataPath()).isDir());
        QVERIFY(QFileInfo(global::tmpPath()).isDir());
    }

    // Walks the candidate names in a home. Documents wins over 我的文档, a lone lowercase documents is
    // used as is, and 我的文档 wins over 我的文稿.
    void documentFolderFallbacks()
    {
        QString home = useHome(QStringLiteral("documents"), { QStringLiteral("Documents"), QStringLiteral("我的文档") });
        QCOMPARE(global::documentPath(), home + QStringLiteral("/Documents/Penlark"));
        QVERIFY(QFileInfo(home + QStringLiteral("/Documents/Penlark")).isDir());

        home = useHome(QStringLiteral("lower"), { QStringLiteral("documents") });
        QCOMPARE(global::documentPath(), home + QStringLiteral("/documents/Penlark"));

        home = useHome(QStringLiteral("chinese"), { QStringLiteral("我的文稿"), QStringLiteral("我的文档") });
        QCOMPARE(global::documentPath(), home + QStringLiteral("/我的文档/Penlark"));

        // With no candidate present, the default Documents/Penlark folder is created on demand,
        // not just named.
        home = useHome(QStringLiteral("none"), {});
        QCOMPARE(global::documentPath(), home + QStringLiteral("/Documents/Penlark"));
        QVERIFY(QFileInfo(home + QStringLiteral("/Documents/Penlark")).isDir());

        // The notes, history and metadata folders all hang off the last home's document folder;
        // only metaDataPath ends with a slash.
        QCOMPARE(global::notesPath(), home + QStringLiteral("/Documents/Penlark/.notes"));
        QCOMPARE(global::historyPath(), home + QStringLiteral("/Documents/Penlark/.History"));
        QCOMPARE(global::metaDataPath(), home + QStringLiteral("/Documents/Penlark/.MetaData/"));
    }

    void storedDocumentFolder()
    {
        const QString home = useHome(QStringLiteral("stored"), { QStringLiteral("Documents"), QStringLiteral("Books") });
        // A folder stored through setDocumentPath is returned exactly as given, with no subfolder
        // appended.
        global::setDocumentPath(home + QStringLiteral("/Books"));
        QCOMPARE(global::documentPath(), home + QStringLiteral("/Books"));

        // A stored folder that no longer exists is cleared, not recreated.
        QDir(home + QStringLiteral("/Books")).removeRecursively();
        // Once the stored folder is gone, the next call falls back to the default folder and
        // erases files/path, without making Books again.
        QCOMPARE(global::documentPath(), home + QStringLiteral("/Documents/Penlark"));
        QCOMPARE(QSettings().value(QStringLiteral("files/path")).toString(), QString());
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/Books")));
    }

    // A stored document folder the documents cannot live in is refused with
    // one notice and the default folder is used; what can never hold them
    // (the root, a file) is cleared, a folder that may become writable again
    // is kept. The setter refuses the same places.
    void refusedDocumentFolders_data()
    {
        // "how" picks the way the stored path is made unusable. "kept" tells whether files/path
        // survives the read-back through documentPath.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("file-system root") << QStringLiteral("root") << false;
        QTest::newRow("root by a detour") << QStringLiteral("dotdot") << false;
        QTest::newRow("a file") << QStringLiteral("file") << false;
        QTest::newRow("read-only folder") << QStringLiteral("rofolder") << true;
        QTest::newRow("immutable folder") << QStringLiteral("immutable") << true;
    }

    void refusedDocumentFolders()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        const QString home = useHome(QStringLiteral("refused-") + how, { QStringLiteral("Documents") });
        const QString fallback = home + QStringLiteral("/Documents/Penlark");
        QString stored = home + QStringLiteral("/Books");
        QVERIFY(QDir().mkpath(stored));
        // Holders for the read-only bind mount and the immutable flag; their destructors run when
        // the test function returns, after all checks.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        std::unique_ptr<ImmutableFile> immutable;
        if (how == QLatin1String("root")) {
            stored = QStringLiteral("/");
        } else if (how == QLatin1String("dotdot")) {
            // The path starts in the temp folder and climbs with dot-dot steps, so it only reads
            // as the root once cleaned.
            stored = QDir::tempPath() + QStringLiteral("/../../../../../../../..");
        } else if (how == QLatin1String("file")) {
            // An empty file is created inside Books, so the stored path names a file while its
            // parent is an ordinary folder.
            stored = home + QStringLiteral("/Books/book.txt");
            QFile f(stored);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (how == QLatin1String("rofolder")) {
            readOnly = std::make_unique<ReadOnlyFolder>(stored);
            QVERIFY2(readOnly->isActive(), "cannot bind-mount read-only: the tests need root");
        } else {
            immutable = std::make_unique<ImmutableFile>(stored);
            QVERIFY2(immutable->isActive(), "chattr +i failed: the tests need root");
        }

        // Notices arrive through the message object's showMessage signal: argument 0 is the text,
        // argument 1 the severity.
        QSignalSpy notices(function::instance()->getMessage(), &Message::showMessage);
        // A refused path makes the setter return false, give one warning naming the path in native
        // separators, and store nothing.
        QVERIFY(!global::setDocumentPath(stored));
        QCOMPARE(notices.count(), 1);
        QVERIFY(notices.at(0).at(0).toString().contains(QDir::toNativeSeparators(stored)));
        QCOMPARE(notices.at(0).at(1).toInt(), int(Message::Warn));
        QVERIFY(!QSettings().contains(QStringLiteral("files/path")));

        // As left by an older version or a hand edit.
        QSettings().setValue(QStringLiteral("files/path"), stored);
        // The documentPath, notesPath and documentPath calls all return the fallback, yet the
        // count is still 1 right after them, so the warning for a refused stored path is queued
        // rather than sent during the call.
        QCOMPARE(global::documentPath(), fallback);
        QCOMPARE(global::notesPath(), fallback + QStringLiteral("/.notes"));
        QCOMPARE(global::documentPath(), fallback);
        // Told from the event loop: at start-up the window is not there yet.
        QCOMPARE(notices.count(), 1);
        // QTRY_COMPARE spins the event loop until the queued notice arrives. The 20 ms wait that
        // follows shows the three reads produced only that one extra notice.
        QTRY_COMPARE(notices.count(), 2);
        QTest::qWait(20);
        QCOMPARE(notices.count(), 2);
        // The queued notice names the cleaned path, so in the dotdot row it shows the root rather
        // than the climbing path.
        QVERIFY(notices.at(1).at(0).toString().contains(QDir::toNativeSeparators(QDir::cleanPath(stored))));
        // The root, dotdot and file rows clear files/path; the read-only and immutable rows keep
        // the stored path.
        QCOMPARE(QSettings().value(QStringLiteral("files/path")).toString(), kept ? stored : QString());
        // In the root row, none of the reads may create a .notes folder at the file-system root.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/.notes")) || how != QLatin1String("root"));
    }

    // A settings lock left by a crash is removed; one a live process holds
    // stays as it is.
    void staleSettingsLock_data()
    {
        // "removed" is both the expected return of clearStaleLock and whether the lock file is
        // gone afterwards.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("removed");
        QTest::newRow("empty") << QStringLiteral("empty") << true;
        QTest::newRow("garbled") << QStringLiteral("garbled") << true;
        QTest::newRow("named holder gone") << QStringLiteral("gone") << true;
        QTest::newRow("held") << QStringLiteral("held") << false;
        QTest::newRow("none") << QStringLiteral("none") << false;
    }

    void staleSettingsLock()
    {
        QFETCH(QString, how);
        QFETCH(bool, removed);
        // Each row uses its own lock file in the temp folder, so rows share no state.
        const QString path = QDir::tempPath() + QStringLiteral("/lock-") + how + QStringLiteral(".lock");
        QLockFile held(path);
        held.setStaleLockTime(0);
        if (how == QLatin1String("held")) {
            // This live process takes the lock, so clearStaleLock must see a running holder and
            // leave the file alone.
            QVERIFY(held.tryLock(0));
        } else if (how != QLatin1String("none")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The empty row leaves the file with no content; the garbled row writes bytes that
            // form no lock record.
            if (how == QLatin1String("garbled"))
                f.write("\x01\x02");
            else if (how == QLatin1String("gone"))
                f.write("999999999\nPenlark\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        // Captured so the held row can prove the lock file is left byte for byte unchanged.
        const QByteArray before = QFile::exists(path) ? readFile(path) : QByteArray();
        QCOMPARE(global::clearStaleLock(path), removed);
        // The file may exist afterwards only if one was made and clearStaleLock did not remove it.
        QCOMPARE(QFileInfo::exists(path), how != QLatin1String("none") && !removed);
        if (how == QLatin1String("held"))
            QCOMPARE(readFile(path), before);
    }

    // The default folder found in the home folder is kept between calls, but
    // never past a change of the home folder's entries, a removed folder, a
    // change of the setting or a change within one clock tick.
    void documentFolderFollowsHome()
    {
        const QString home = useHome(QStringLiteral("following"), { QStringLiteral("我的文档") });
        // Back-dating the home by an hour means the later mkdir and rename give it a clearly newer
        // modification time.
        setModified(home, QDateTime::currentDateTime().addSecs(-3600));
        QCOMPARE(global::documentPath(), home + QStringLiteral("/我的文档/Penlark"));
        // The repeated call must give the same answer as the first.
        QCOMPARE(global::documentPath(), home + QStringLiteral("/我的文档/Penlark"));

        // Removed, the folder is made again.
        QVERIFY(QDir(home + QStringLiteral("/我的文档/Penlark")).removeRecursively());
        // The kept folder is checked on each call: once removed, the next call makes it again.
        QCOMPARE(global::documentPath(), home + QStringLiteral("/我的文档/Penlark"));
        QVERIFY(QFileInfo(home + QStringLiteral("/我的文档/Penlark")).isDir());

        // A folder that sorts first appears beside it.
        QVERIFY(QDir(home).mkdir(QStringLiteral("Documents")));
        // Adding Documents changes the home's entries, which drops the kept choice; Documents,
        // first in order, now wins.
        QCOMPARE(global::documentPath(), home + QStringLiteral("/Documents/Penlark"));

        // Storing a folder overrides the found one, and storing an empty path clears the setting
        // so the found default returns.
        global::setDocumentPath(home + QStringLiteral("/我的文档"));
        QCOMPARE(global::documentPath(), home + QStringLiteral("/我的文档"));
        global::setDocumentPath(QString());
        QCOMPARE(global::documentPath(), home + QStringLiteral("/Documents/Penlark"));

        // Renamed away, the next folder in order is taken.
        setModified(home, QDateTime::currentDateTime().addSecs(-3600));
        QCOMPARE(global::documentPath(), home + QStringLiteral("/Documents/Penlark"));
        QVERIFY(QDir(home).rename(QStringLiteral("Documents"), QStringLiteral("Old")));
        QCOMPARE(global::documentPath(), home + QStringLiteral("/我的文档/Penlark"));
    }

    // The home's times are read before the first lookup and written back after mkdir, so the home
    // looks unchanged by time stamp; the lookup must still find Documents.
    void documentFolderChangedWithinOneTick()
    {
        const QString home = useHome(QStringLiteral("tick"), { QStringLiteral("我的文稿") });
        const QByteArray name = QFile::encodeName(home);
        struct stat before;
        QCOMPARE(::stat(name.constData(), &before), 0);
        QCOMPARE(global::documentPath(), home + QStringLiteral("/我的文稿/Penlark"));
        // A second change that leaves the same time stamp, as one within the
        // same clock tick would.
        QVERIFY(QDir(home).mkdir(QStringLiteral("Documents")));
        // utimensat takes access time first and modification time second.
        const struct timespec times[2] = { before.st_atim, before.st_mtim };
        QCOMPARE(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
        QCOMPARE(global::documentPath(), home + QStringLiteral("/Documents/Penlark"));
    }

    void documentFolderNeverEmpty()
    {
        // "Documents/Penlark" is a dangling link: the folder cannot be made
        // and has no canonical path, yet the result must not be empty.
        const QString home = useHome(QStringLiteral("dangling"), { QStringLiteral("Documents") });
        // On Unix QFile::link makes a symbolic link, and its target path does not exist.
        QVERIFY(QFile::link(home + QStringLiteral("/nowhere/at/all"), home + QStringLiteral("/Documents/Penlark")));
        const QString path = global::documentPath();
        QCOMPARE(path, home + QStringLiteral("/Documents/Penlark"));
    }

    void snapshotNames()
    {
        const QString home = useHome(QStringLiteral("snap"), {});
        // The base name holds a dot, so the snapshot keeps Tale.v2 whole and only the last suffix,
        // .txt, follows the stamp.
        const QString doc = global::documentPath() + QStringLiteral("/Tale.v2.txt");
        writeFile(doc, "old text");

        // A source document that does not exist yields false.
        QVERIFY(!global::saveTmpFile(doc + QStringLiteral(".missing"), QStringLiteral("x")));

        const qint64 before = QDateTime::currentSecsSinceEpoch();
        // Snapshot names take the form base name, three dashes, seconds since the epoch, then the
        // suffix.
        QVERIFY(global::saveTmpFile(doc, QStringLiteral("新的文字")));
        const QStringList made = QDir(global::historyPath()).entryList(QDir::Files);
        QCOMPARE(made.size(), 1);
        QVERIFY2(made.first().startsWith(QStringLiteral("Tale.v2---")) && made.first().endsWith(QStringLiteral(".txt")), qPrintable(made.first()));
        // For a 24-character name, 10 for "Tale.v2---", 10 digits and 4 for ".txt", mid(10, 24 -
        // 14) leaves exactly the 10 digits.
        const qint64 stamp = made.first().mid(10, made.first().size() - 14).toLongLong();
        // Two seconds of slack cover the clock ticking over during the save.
        QVERIFY(stamp >= before && stamp <= before + 2);
        // When text is given, the snapshot holds that text in UTF-8 rather than the file on disk.
        QCOMPARE(readFile(global::historyPath() + QLatin1Char('/') + made.first()), QString("新的文字").toUtf8());
        Q_UNUSED(home)
    }

    // Two documents in different folders share the base name Tale, and one is saved twice, likely
    // all within one second, so snapshot names must still come out distinct.
    void snapshotsNeverReplaced()
    {
        useHome(QStringLiteral("snap2"), {});
        const QString a = global::documentPath() + QStringLiteral("/one/Tale.txt");
        const QString b = global::documentPath() + QStringLiteral("/two/Tale.md");
        writeFile(a, "first book");
        writeFile(b, "second book");

        // Same base name, same second: every snapshot survives in a file of its own.
        QVERIFY(global::saveTmpFile(a, QString()));
        QVERIFY(global::saveTmpFile(b, QString()));
        QVERIFY(global::saveTmpFile(a, QStringLiteral("edited")));
        const QStringList made = QDir(global::historyPath()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(made.size(), 3);
        QStringList contents;
        for (const QString& name : made)
            contents << QString::fromUtf8(readFile(global::historyPath() + QLatin1Char('/') + name));
        // Sorting the contents makes the check independent of how the three names were made
        // distinct.
        contents.sort();
        QCOMPARE(contents, (QStringList { "edited", "first book", "second book" }));
    }

    void snapshotFailureReported()
    {
        // The history folder cannot exist because a file holds its name.
        useHome(QStringLiteral("snap3"), {});
        const QString doc = global::documentPath() + QStringLiteral("/Tale.txt");
        writeFile(doc, "text");
        // A regular file named .History stops the history folder from being made.
        writeFile(global::documentPath() + QStringLiteral("/.History"), "not a folder");
        // Both the copy form and the text form of saveTmpFile must report failure and leave the
        // document as it was.
        QVERIFY(!global::saveTmpFile(doc, QString()));
        QVERIFY(!global::saveTmpFile(doc, QStringLiteral("changed")));
        QCOMPARE(readFile(doc), QByteArray("text"));
    }

    void pruneHistory()
    {
        useHome(QStringLiteral("prune"), {});
        // On a fresh home the call may fail, but if it succeeds the history folder must exist.
        QVERIFY(!global::cleanHistoryPath(0) || QFileInfo(global::historyPath()).isDir());
        const QString h = global::historyPath();
        writeFile(h + QStringLiteral("/today---1.txt"), "a");
        writeFile(h + QStringLiteral("/yesterday---2.txt"), "b");
        writeFile(h + QStringLiteral("/old---3.txt"), "c");
        writeFile(h + QStringLiteral("/notes.md"), "d");
        // .sources pairs each snapshot name with its source name, one pair per line.
        writeFile(h + QStringLiteral("/.sources"), "old---3.txt old.txt\ntoday---1.txt today.txt\nyesterday---2.txt yesterday.txt\n");
        // Times are set relative to local midnight: one second after, one minute before, and 31
        // and 40 days before.
        const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
        setModified(h + QStringLiteral("/today---1.txt"), midnight.addSecs(1));
        setModified(h + QStringLiteral("/yesterday---2.txt"), midnight.addSecs(-60));
        setModified(h + QStringLiteral("/old---3.txt"), midnight.addDays(-31));
        setModified(h + QStringLiteral("/notes.md"), midnight.addDays(-40));

        // With the default age, the 31-day snapshot goes and the one from before midnight stays.
        QVERIFY(global::cleanHistoryPath());
        QVERIFY(QFileInfo::exists(h + QStringLiteral("/yesterday---2.txt")));
        QVERIFY(!QFileInfo::exists(h + QStringLiteral("/old---3.txt")));
        QCOMPARE(readFile(h + QStringLiteral("/.sources")), QByteArray("today---1.txt today.txt\nyesterday---2.txt yesterday.txt\n")); // a pruned copy's note goes

        // With 0, the snapshot from just before midnight goes and the one after it stays; notes.md
        // lacks the snapshot name form and survives even at 40 days.
        QVERIFY(global::cleanHistoryPath(0));
        QVERIFY(QFileInfo::exists(h + QStringLiteral("/today---1.txt")));
        QVERIFY(!QFileInfo::exists(h + QStringLiteral("/yesterday---2.txt")));
        QVERIFY(QFileInfo::exists(h + QStringLiteral("/notes.md")));
    }

    // cleanTmpPath succeeds on a tmp folder with nothing to remove, then deletes .jpg files while
    // leaving .png files.
    void cleanTemporaryImages()
    {
        QVERIFY(global::cleanTmpPath());
        writeFile(global::tmpPath() + QStringLiteral("/a.jpg"), "x");
        writeFile(global::tmpPath() + QStringLiteral("/b.png"), "x");
        QVERIFY(global::cleanTmpPath());
        QVERIFY(!QFileInfo::exists(global::tmpPath() + QStringLiteral("/a.jpg")));
        QVERIFY(QFileInfo::exists(global::tmpPath() + QStringLiteral("/b.png")));
    }

    void chapterKeys_data()
    {
        // Stored text is split on bars, semicolons and newlines, and blank entries are dropped;
        // empty or all-blank text gives the default list.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QString() << global::defaultChapterKeys();
        QTest::newRow("bar") << QStringLiteral("第*卷|Part") << QStringList { "第*卷", "Part" };
        QTest::newRow("lines") << QStringLiteral("A\nB;") << QStringList { "A", "B" };
        QTest::newRow("blank among") << QStringLiteral("A;;B") << QStringList { "A", "B" };
        QTest::newRow("only blanks") << QStringLiteral(";\n;") << global::defaultChapterKeys();
    }

    void chapterKeys()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, expected);
        QSettings().setValue(QStringLiteral("Chapter/AutoChapterKeys"), stored);
        // reloadSetting makes the object read the newly stored text before autoChapterKeys is
        // checked.
        global::instance()->reloadSetting();
        QCOMPARE(global::instance()->autoChapterKeys(), expected);
        QCOMPARE(global::defaultChapterKeys().size(), 13);
    }

    // A pool thread reads the key list 20000 times while this thread swaps it 2000 times. The test
    // needs both to finish and the reader to have seen non-empty lists.
    void chapterKeysReadFromThreads()
    {
        QSettings().setValue(QStringLiteral("Chapter/AutoChapterKeys"), QString());
        global::instance()->reloadSetting();
        auto reader = QtConcurrent::run([] {
            int total = 0;
            for (int i = 0; i < 20000; ++i)
                total += global::instance()->autoChapterKeys().size();
            return total;
        });
        for (int i = 0; i < 2000; ++i)
            global::instance()->setAutoChapterKeys(i % 2 ? global::defaultChapterKeys() : QStringList { "x" });
        reader.waitForFinished();
        QVERIFY(reader.result() > 0);
    }

    void sharedValues()
    {
        global* g = global::instance();
        QSignalSpy rect(g, &global::typerRectChanged);
        // Setters signal only on a real change: the equal rect twice gives one signal, the taller
        // rect a second.
        g->setTyperRect(QRect(0, 0, 10, 10));
        g->setTyperRect(QRect(0, 0, 10, 10));
        g->setTyperRect(QRect(0, 0, 10, 11));
        QCOMPARE(rect.count(), 2);

        QSignalSpy first(g, &global::isAppActionFirstChanged);
        // The flag is mirrored on the signal object, which must also signal just once for two
        // equal sets.
        QSignalSpy hub(g->signalObject(), &SignalObject::isAppActionFirstChanged);
        g->setIsAppActionFirst(true);
        g->setIsAppActionFirst(true);
        QCOMPARE(first.count(), 1);
        QCOMPARE(hub.count(), 1);

        QCOMPARE(g->version(), QStringLiteral("2.0.13"));
        QCOMPARE(g->versionType(), QStringLiteral("Master"));
        // settings() hands back the same object on every call.
        QCOMPARE(g->settings(), g->settings());
    }

    void clock()
    {
        global* g = global::instance();
        // timeElapsed counts milliseconds; a 250 ms wait must show at least 240 and under 1000.
        const int start = g->timeElapsed();
        QTest::qWait(250);
        const int later = g->timeElapsed();
        QVERIFY2(later - start >= 240 && later - start < 1000, qPrintable(QString::number(later - start)));
    }

    void externalDocuments()
    {
        global* g = global::instance();
        const QString docs = global::documentPath();
        // isExternal is false inside the document folder. The comparison is case-sensitive, so an
        // upper-cased document path counts as external.
        QVERIFY(!g->isExternal(QUrl::fromLocalFile(docs + QStringLiteral("/a.txt"))));
        QVERIFY(g->isExternal(QUrl::fromLocalFile(QStringLiteral("/elsewhere/a.txt"))));
        QVERIFY(g->isExternal(QUrl::fromLocalFile(docs.toUpper() + QStringLiteral("/a.txt"))));
    }

    void sharedObjectsRecreated()
    {
        global* g = global::instance();
        QNetworkAccessManager* nam = g->NetworkAccessManager();
        QCOMPARE(g->NetworkAccessManager(), nam);
        // After the manager is deleted from outside, the next call must hand out a non-null
        // manager.
        delete nam;
        QVERIFY(g->NetworkAccessManager() != nullptr);
        QVERIFY(g->signalObject() == g->signalObject());
    }

    // isHasLockNumber is true when lock/words or lock/second is non-zero. Both are reset to 0 so
    // the first check holds on the next run.
    void lockNumber()
    {
        QVERIFY(!global::isHasLockNumber());
        QSettings().setValue(QStringLiteral("lock/words"), 500);
        QVERIFY(global::isHasLockNumber());
        QSettings().setValue(QStringLiteral("lock/words"), 0);
        QSettings().setValue(QStringLiteral("lock/second"), 30);
        QVERIFY(global::isHasLockNumber());
        QSettings().setValue(QStringLiteral("lock/second"), 0);
    }
};

PENLARK_TEST_MAIN(TestGlobal)
#include "tst_global.moc"
