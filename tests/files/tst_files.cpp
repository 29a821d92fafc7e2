// The document tree: pinyin lookup, book order list, file-system and filter
// models and the files object, on temporary document folders.
#include "testenvironment.h"
#include "testfiles.h"

#include "data/global.h"
#include "TovaUi/textarea/chineseletterhelper.h"
#include "files/filefiltermodel.h"
#include "files/fileordermaplist.h"
#include "files/librarypath.h"
#include "files/files.h"
#include "files/lumofilesystemmodel.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "randomlibrary.h"
#include "smalldisk.h"
#include "support/filenamecodec.h"
#include "treesnapshot.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>

#include <random>

// Each test builds its own temporary document folder through useDocuments and points the program
// at it before making any files object. Questions, notices and about boxes go to handlers that
// only record them in the members below, so no modal box blocks a run. The exception is
// deleteQuestionFitsTheScreen, which shows the program's own box and answers it with a key press.
class TestFiles : public QObject
{
    Q_OBJECT

private:
    // Owned here and replaced by every useDocuments call. Deleting a QTemporaryDir removes its
    // folder, so a test's library vanishes as soon as the next test builds one. cleanupTestCase
    // deletes the last one.
    QTemporaryDir* m_dir = nullptr;
    QString m_root;
    // Texts sent through Message::showMessage, so a test can check which notice a refused
    // operation gave. init clears the list before each test.
    QStringList m_messages;
    // Counts the questions the program asked. m_question keeps only the text of the latest one.
    int m_questions = 0;
    QString m_question;
    int m_abouts = 0;
    // The answer the question handler returns, read at the moment each question is asked. A test
    // therefore sets it before the call that asks. init resets it to No, so an unplanned question
    // is declined.
    int m_answer = QMessageBox::No;

    // QVERIFY returns only from this helper. A failed write is recorded against the running test,
    // but the caller goes on with its next line.
    static void writeFile(const QString& path, const QByteArray& bytes = QByteArray()) { QVERIFY(writeTestFile(path, bytes)); }
    static QByteArray readFile(const QString& path) { return readTestFile(path); }

    // A fresh document folder (optionally named "My Books") with the given
    // files (folders end with "/").
    QString useDocuments(const QStringList& entries, const QString& leaf = QStringLiteral("docs"))
    {
        // Deleting the old QTemporaryDir removes the previous test's folder before the new one is
        // made.
        delete m_dir;
        m_dir = new QTemporaryDir;
        m_root = m_dir->path() + QLatin1Char('/') + leaf;
        // Made even when entries is empty, so useDocuments({}) still gives an existing, empty
        // library.
        QDir().mkpath(m_root);
        for (const QString& e : entries) {
            // A trailing "/" marks a folder. Any other entry becomes a file whose bytes are its
            // own relative path, so "a.txt" holds "a.txt". deleteDocument and
            // importFilesReportsWhatWasNot rely on these known contents.
            if (e.endsWith(QLatin1Char('/')))
                QDir().mkpath(m_root + QLatin1Char('/') + e);
            else
                writeFile(m_root + QLatin1Char('/') + e, e.toUtf8());
        }
        // Set before any files object is built, because the objects a test makes afterwards are
        // meant to read this folder as the library.
        global::setDocumentPath(m_root);
        return m_root;
    }

    QStringList listing(const QString& folder) const
    {
        // Hidden entries are included and sorted by name, so program folders such as .History show
        // up in comparisons like the one in deleteNeverLeavesTheLibrary.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Names under a proxy index, in row order.
    static QStringList rows(const QAbstractItemModel* model, const QModelIndex& parent)
    {
        QStringList names;
        // Only column 0 is read, and the row count is asked again on each pass. A model that
        // changes its rows during the loop therefore shows up in the result.
        for (int r = 0; r < model->rowCount(parent); ++r)
            names << model->index(r, 0, parent).data().toString();
        return names;
    }

    // QFileSystemModel lists folders in the background. fetchMore starts the listing when it has
    // not started yet, and QTRY keeps the event loop running until the folder has rowsExpected
    // rows, failing after 5000 ms.
    static void waitLoaded(QFileSystemModel* fs, const QString& path, int rowsExpected)
    {
        const QModelIndex idx = fs->index(path);
        if (fs->canFetchMore(idx))
            fs->fetchMore(idx);
        QTRY_COMPARE_WITH_TIMEOUT(fs->rowCount(fs->index(path)), rowsExpected, 5000);
    }

    // The questions are answered by m_answer instead of a modal box.
    void answerQuestions()
    {
        // The lambda captures this, so the fixture must outlive every files object that asks. It
        // returns m_answer as it is at call time and keeps the question text for checks on its
        // wording.
        files::setQuestionHandler([this](const QString&, const QString& text) {
            ++m_questions;
            m_question = text;
            return m_answer;
        });
    }

    // Only files are counted, so a subfolder inside the history folder never adds to a test's
    // expected number of copies.
    QStringList historyNames() const { return QDir(global::historyPath()).entryList(QDir::Files); }

private slots:
    void initTestCase()
    {
        // Creates the global singleton before its message object is connected and before any test
        // asks it for paths.
        global::instance();
        connect(function::instance()->getMessage(), &Message::showMessage, this,
                [this](const QString& text, int, int, const QString&) { m_messages << text; });
        answerQuestions();
        // The about box stands for "nothing selected" in deleteDocument and is only counted here.
        files::setAboutHandler([this](const QString&, const QString&) { ++m_abouts; });
    }

    void init()
    {
        m_messages.clear();
        m_questions = 0;
        m_abouts = 0;
        m_answer = QMessageBox::No;
        // Every test starts with the ascending order. filterAndOrder switches to the other order
        // and back, and sortToggle leaves it switched, so without this reset the next test would
        // start in the wrong order.
        global::instance()->setFilesSortType(false);
    }

    void cleanupTestCase() { delete m_dir; }

    // ---- pinyin -------------------------------------------------------------

    void gb2312Syllables_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("syllable");
        // Each row is a range of codes (zone × 100 + position, as the loop in the next test builds
        // them) with the syllable every code in it must give. An empty syllable means no syllable
        // is expected.
        const struct { int from, to; const char* s; } rows[] = {
            { 1601, 1602, "A" }, { 1603, 1615, "AI" }, { 1616, 1624, "AN" }, { 1625, 1627, "ANG" },
            { 1628, 1636, "AO" }, { 1637, 1654, "BA" }, { 3003, 3027, "JING" }, { 3028, 3029, "JIONG" },
            { 3030, 3046, "JIU" }, { 3047, 3071, "JU" }, { 3072, 3078, "JUAN" }, { 3079, 3088, "JUE" },
            { 5566, 5573, "ZU" }, { 5574, 5575, "ZUAN" }, { 5576, 5579, "ZUI" }, { 5580, 5581, "ZUN" },
            { 5582, 5589, "ZUO" }, { 5590, 5600, "" }, { 5601, 5601, "CHU" }, { 5603, 5603, "WU" },
            { 5927, 5927, "CHU" }, { 6680, 6680, "CHU" }, { 101, 101, "" }, { 8795, 8795, "" },
        };
        // Only the two ends of each range become test rows, named by their code, and one row when
        // both ends are equal. {1601, 1602, "A"} gives rows "1601" and "1602", both expecting "A".
        for (const auto& r : rows) {
            QTest::addRow("%d", r.from) << r.from << QString::fromLatin1(r.s);
            if (r.to != r.from)
                QTest::addRow("%d", r.to) << r.to << QString::fromLatin1(r.s);
        }
    }

    void gb2312Syllables()
    {
        QFETCH(int, code);
        QFETCH(QString, syllable);
        QCOMPARE(ChineseLetterHelper::GetPinyin(code), syllable);
    }

    void firstLevelIsCoveredByAscendingRanges()
    {
        // Every first-level code has a syllable, and syllables never go back
        // to an earlier one (the level is arranged by pronunciation).
        QStringList seen;
        QString last;
        // First-level zones run from 16 to 55. Every zone has 94 positions except zone 55, which
        // stops at position 89, so 3,760 codes are checked.
        for (int zone = 16; zone <= 55; ++zone) {
            for (int pos = 1; pos <= (zone == 55 ? 89 : 94); ++pos) {
                const QString s = ChineseLetterHelper::GetPinyin(zone * 100 + pos);
                QVERIFY2(!s.isEmpty(), qPrintable(QString::number(zone * 100 + pos)));
                // A new syllable is recorded only where it changes. If it had already been seen
                // earlier, the level went back to an earlier syllable, and the test fails naming
                // it.
                if (s != last) {
                    QVERIFY2(!seen.contains(s), qPrintable(s));
                    seen << s;
                    last = s;
                }
            }
        }
        // More than 390 distinct syllables must appear, so a table that gives one syllable for
        // whole blocks still fails.
        QVERIFY(seen.size() > 390);
    }

    void pinyinsOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pinyin");
        QTest::newRow("two characters") << QStringLiteral("中文") << QStringLiteral("ZHONGWEN");
        QTest::newRow("punctuation dropped") << QStringLiteral("你，好") << QStringLiteral("NIHAO");
        QTest::newRow("latin and digits dropped") << QStringLiteral("ab1第2章") << QStringLiteral("DIZHANG");
        QTest::newRow("ascii only") << QStringLiteral("hello") << QString();
        QTest::newRow("outside gb2312") << QStringLiteral("東") << QString();
        QTest::newRow("second level") << QStringLiteral("亍") << QStringLiteral("CHU");
    }

    void pinyinsOfText()
    {
        QFETCH(QString, text);
        QFETCH(QString, pinyin);
        // The gb2312 codec must be present first, so its absence fails as a missing codec and not
        // as a wrong pinyin.
        QVERIFY(QTextCodec::codecForName("gb2312"));
        QCOMPARE(ChineseLetterHelper::GetPinyins(text), pinyin);
    }

    void firstLetters()
    {
        // ASCII passes through unchanged. The code after the last one that gives 'Z' gives 0.
        QCOMPARE(ChineseLetterHelper::Convert('a'), int('a'));
        QCOMPARE(ChineseLetterHelper::Convert(45217), int('A'));
        QCOMPARE(ChineseLetterHelper::Convert(55289), int('Z'));
        QCOMPARE(ChineseLetterHelper::Convert(55290), 0);
        // GetFirstLetters keeps Latin letters among the initials ("中a国" gives "ZaG").
        // GetFirstLettersAll drops them ("中亍x" gives "ZC").
        QCOMPARE(ChineseLetterHelper::GetFirstLetters(QStringLiteral("中a国")), QStringLiteral("ZaG"));
        QCOMPARE(ChineseLetterHelper::GetFirstLettersAll(QStringLiteral("中亍x")), QStringLiteral("ZC"));
    }

    void initialTable()
    {
        const QString chars = QStringLiteral("行长重曾朝都乐一中国人第章节");
        // chars and letters pair up by index, so both strings must keep the same length and order.
        const QString letters = QStringLiteral("hzzccdlyzgrdzj");
        for (int i = 0; i < chars.size(); ++i)
            QCOMPARE(QChar(getSyllableLetter(chars.at(i).unicode())), letters.at(i));
        // A punctuation mark outside the ideograph range gets 126 and not a letter.
        QCOMPARE(getSyllableLetter(0x3002), 126);
        // The ideograph range the table covers ends at 0x9FA5. The next code is outside it.
        QVERIFY(isUnicodeHz(0x9FA5));
        QVERIFY(!isUnicodeHz(0x9FA6));
        QCOMPARE(getPinyin1Astr(QStringLiteral("第1章a")), QStringLiteral("d1za"));
        int unknown = 0;
        // The loop ends because 0x9FA5 is below the top of ushort. Every ideograph must give a
        // lowercase letter other than 'i' or 'v'. Results of 'u' are counted and must stay under
        // 50.
        for (ushort c = 0x4E00; c <= 0x9FA5; ++c) {
            const int l = getSyllableLetter(c);
            QVERIFY(l >= 'a' && l <= 'z' && l != 'i' && l != 'v');
            unknown += l == 'u';
        }
        QVERIFY(unknown < 50);
    }

    // ---- book order list ----------------------------------------------------

    void naturalCompare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        // Each row gives the sign of strLogicCompare(a, b). The test also runs it reversed and
        // expects the negated sign, so every row checks both directions.
        QTest::newRow("by value") << QStringLiteral("第2章") << QStringLiteral("第10章") << -1;
        QTest::newRow("leading zeros first") << QStringLiteral("a01") << QStringLiteral("a1") << -1;
        QTest::newRow("by code") << QStringLiteral("B") << QStringLiteral("a") << -1;
        QTest::newRow("ascii first") << QStringLiteral("z") << QStringLiteral("中") << -1;
        QTest::newRow("initial z after g") << QStringLiteral("中") << QStringLiteral("国") << 1;
        QTest::newRow("same initial by code") << QStringLiteral("书") << QStringLiteral("声") << -1;
        QTest::newRow("prefix") << QStringLiteral("ab") << QStringLiteral("abc") << -1;
        // "x12" is a prefix of "x12.5" and comes first.
        QTest::newRow("longer number text") << QStringLiteral("x12") << QStringLiteral("x12.5") << -1;
        QTest::newRow("equal") << QStringLiteral("第3章") << QStringLiteral("第3章") << 0;
        // This row only fixes that "４２" sorts after "5".
        QTest::newRow("full-width digits") << QStringLiteral("４２") << QStringLiteral("5") << 1;
        QTest::newRow("outside table after ideographs") << QStringLiteral("。") << QStringLiteral("中") << 1;
        QTest::newRow("empty a") << QString() << QStringLiteral("a") << -1;
        QTest::newRow("empty b") << QStringLiteral("a") << QString() << 1;
        QTest::newRow("both empty") << QString() << QString() << 0;
        // Digit runs longer than any integer type still compare by value: 20 nines sort before 1
        // followed by 20 zeros.
        QTest::newRow("huge runs") << QStringLiteral("99999999999999999999") << QStringLiteral("100000000000000000000") << -1;
    }

    void naturalCompare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(fileordermaplist::strLogicCompare(a, b), result);
        QCOMPARE(fileordermaplist::strLogicCompare(b, a), -result);
    }

    void shortPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shortPath");
        // getShortPath cuts everything up to the last "My Books" folder. A book's index.txt stands
        // for the book, the folder itself gives an empty string, a path without that folder is
        // returned whole, and backslashes become "/".
        QTest::newRow("book index") << QStringLiteral("/h/My Books/Book1/index.txt") << QStringLiteral("Book1");
        QTest::newRow("chapter") << QStringLiteral("/h/My Books/Book1/ch2.txt") << QStringLiteral("Book1/ch2.txt");
        QTest::newRow("folder itself") << QStringLiteral("/h/My Books") << QString();
        QTest::newRow("last of two") << QStringLiteral("/h/My Books/x/My Books/B/c.txt") << QStringLiteral("B/c.txt");
        QTest::newRow("none") << QStringLiteral("/h/docs/a.txt") << QStringLiteral("/h/docs/a.txt");
        QTest::newRow("backslashes") << QStringLiteral("C:\\My Books\\B\\c.txt") << QStringLiteral("B/c.txt");
    }

    void shortPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, shortPath);
        QCOMPARE(fileordermaplist::getShortPath(path), shortPath);
    }

    void booksListAfterReorders()
    {
        // The leaf is "My Books" because getShortPath keys on that folder name. The list file is
        // written at the library's root.
        const QString root = useDocuments({ QStringLiteral("A/"), QStringLiteral("B/"), QStringLiteral("A/1.txt"),
                                            QStringLiteral("A/2.txt"), QStringLiteral("B/1.txt") },
                                          QStringLiteral("My Books"));
        const QString list = root + QStringLiteral("/books.list");
        auto p = [&](const QString& rel) { return root + QLatin1Char('/') + rel; };

        // setFileList writes the list as given, one short path per line, each ending in "\n".
        QVERIFY(fileordermaplist::setFileList(QStringLiteral("A\nA/1.txt\nB\n")));
        QCOMPARE(readFile(list), QByteArray("A\nA/1.txt\nB\n"));

        fileordermaplist::insertAfter(p("A/2.txt"), p("A/1.txt"), true);
        QCOMPARE(readFile(list), QByteArray("A\nA/1.txt\nA/2.txt\nB\n"));
        fileordermaplist::append(p("B/1.txt"), true);
        // Entries are matched without regard to case, so "b/1.TXT" is taken as the listed
        // "B/1.txt" and not added.
        fileordermaplist::append(p("b/1.TXT"), true); // already listed, regardless of case
        QCOMPARE(readFile(list), QByteArray("A\nA/1.txt\nA/2.txt\nB\nB/1.txt\n"));

        // Moving folder B before A also carries B's entries with it, so the list becomes B,
        // B/1.txt, A and A's chapters.
        QCOMPARE(fileordermaplist::move(p("B"), p("A")), 0);
        QCOMPARE(readFile(list), QByteArray("B\nB/1.txt\nA\nA/1.txt\nA/2.txt\n"));
        QVERIFY(fileordermaplist::isNext(p("B/1.txt"), p("A/1.txt")));
        QVERIFY(fileordermaplist::LonelyCompare(QStringLiteral("A"), QStringLiteral("Z")));
        QVERIFY(!fileordermaplist::LonelyCompare(QStringLiteral("Z"), QStringLiteral("A")));

        // Renaming a folder drops the typed ".txt" and rewrites every entry below it: A, A/1.txt
        // and A/2.txt become C, C/1.txt and C/2.txt.
        fileordermaplist::rename(p("A"), p("C.txt"), true); // a folder keeps no suffix
        QCOMPARE(readFile(list), QByteArray("B\nB/1.txt\nC\nC/1.txt\nC/2.txt\n"));
        fileordermaplist::rename(p("C/1.txt"), p("C/one"), true); // a chapter keeps ".txt"
        QCOMPARE(readFile(list), QByteArray("B\nB/1.txt\nC\nC/one.txt\nC/2.txt\n"));

        fileordermaplist::insertBefore(p("X"), p("C"), true);
        QCOMPARE(readFile(list), QByteArray("B\nB/1.txt\nX\nC\nC/one.txt\nC/2.txt\n"));
        // Removing a folder also removes its entries. Removing an unlisted path leaves the file
        // unchanged.
        fileordermaplist::remove(p("C"));
        QCOMPARE(readFile(list), QByteArray("B\nB/1.txt\nX\n"));
        fileordermaplist::remove(p("nothing"));
        QCOMPARE(readFile(list), QByteArray("B\nB/1.txt\nX\n"));

        // Between beginRename and endRename the file still holds the old names. Only
        // endRename(true) writes the new ones.
        fileordermaplist::beginRename(p("B"), p("D"));
        QVERIFY(fileordermaplist::isRenaming());
        QCOMPARE(readFile(list), QByteArray("B\nB/1.txt\nX\n"));
        fileordermaplist::endRename(true);
        QVERIFY(!fileordermaplist::isRenaming());
        QCOMPARE(readFile(list), QByteArray("D\nD/1.txt\nX\n"));
        QCOMPARE(fileordermaplist::getFileList(), QStringList({ "D", "D/1.txt", "X" }));

        // savetmp adds the chapters not yet listed right after the ones already there, before X.
        QVERIFY(fileordermaplist::savetmp({ p("D/1.txt"), p("D/2.txt"), p("D/3.txt") }));
        QCOMPARE(readFile(list), QByteArray("D\nD/1.txt\nD/2.txt\nD/3.txt\nX\n"));
    }

    void booksListLoading()
    {
        const QString root = useDocuments({ QStringLiteral("A/1.txt"), QStringLiteral("B/"), QStringLiteral("C/") },
                                          QStringLiteral("My Books"));
        // The file holds a CR LF line, a conflict-marker line, a separator line, an entry that
        // does not exist, a repeat of A, a blank-looking line, a backslash entry and a NUL byte
        // inside the last line. The expected list below shows which of them survive.
        QByteArray list("A\r\n<<<<<<< HEAD\nA/1.txt\n===\nGone\nA\n  \nB\\x\nC");
        list.append('\0');
        list.append("D\n");
        writeFile(root + QStringLiteral("/books.list"), list);
        QVERIFY(fileordermaplist::load());
        // CR LF lines stay with their CR; missing entries, marker lines and
        // repeats go; the white-space line names the folder itself.
        QCOMPARE(fileordermaplist::getFileList(), QStringList({ "A\r", "A/1.txt", "  ", "C" }));

        // Without a list the order comes from the folders.
        QFile::remove(root + QStringLiteral("/books.list"));
        // A fresh library without books.list, where order must come from the folders themselves.
        useDocuments({ QStringLiteral("第10卷/x/"), QStringLiteral("第2卷/"), QStringLiteral("cache/"), QStringLiteral("序/") },
                     QStringLiteral("My Books"));
        // Clears the list held in memory, so load has nothing left over from the previous part of
        // the test.
        fileordermaplist::setFileList(QStringList());
        QVERIFY(!fileordermaplist::load());
        const QStringList order = fileordermaplist::getFileList();
        // Only the tail is checked: 第2卷 comes before 第10卷 by number, a folder's subfolder follows
        // it, and 序 comes after both.
        QCOMPARE(order.mid(order.size() - 4), QStringList({ "第2卷", "第10卷", "第10卷/x", "序" }));
        // Loading without a list builds the order only in memory and writes no file.
        QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/books.list")));
    }

    // ---- file-system model --------------------------------------------------

    void depthLevels()
    {
        const QString root = useDocuments({ QStringLiteral("Book1/ch1.txt"), QStringLiteral("Book1/part/ch1.txt"),
                                            QStringLiteral("Book1/part/deep/ch1.txt"), QStringLiteral("Book1/index.txt") },
                                          QStringLiteral("My Books"));
        // The root is level 0, a book is 1, a chapter 2 and a chapter in a part 3. Anything deeper
        // is 0 again, and a book's index.txt counts as the book.
        QCOMPARE(LumoFileSystemModel::depthLevel(root + QStringLiteral("/Book1")), 1);
        QCOMPARE(LumoFileSystemModel::depthLevel(root + QStringLiteral("/Book1/ch1.txt")), 2);
        QCOMPARE(LumoFileSystemModel::depthLevel(root + QStringLiteral("/Book1/part/ch1.txt")), 3);
        QCOMPARE(LumoFileSystemModel::depthLevel(root + QStringLiteral("/Book1/part/deep/ch1.txt")), 0);
        QCOMPARE(LumoFileSystemModel::depthLevel(root + QStringLiteral("/Book1/index.txt")), 1);
        QCOMPARE(LumoFileSystemModel::depthLevel(root), 0);

        LumoFileSystemModel fs;
        fs.setRootPath(root);
        waitLoaded(&fs, root + QStringLiteral("/Book1"), 3);
        const QModelIndex ch = fs.index(root + QStringLiteral("/Book1/ch1.txt"));
        // The custom roles report the chapter's level and its short path, relative to the "My
        // Books" folder. An invalid index gives an invalid value.
        QCOMPARE(fs.data(ch, LumoFileSystemModel::lumoFileTypeRole).toInt(), 2);
        QCOMPARE(fs.data(ch, LumoFileSystemModel::lumoObjectNameRole).toString(), QStringLiteral("Book1/ch1.txt"));
        QVERIFY(!fs.data(QModelIndex(), LumoFileSystemModel::lumoObjectNameRole).isValid());
    }

    void foldersFetchedInTurn()
    {
        QStringList entries;
        for (int i = 0; i < 20; ++i)
            entries << QStringLiteral("B%1/a.txt").arg(i) << QStringLiteral("B%1/b.txt").arg(i);
        const QString root = useDocuments(entries);
        LumoFileSystemModel fs;
        QSignalSpy loaded(&fs, &QFileSystemModel::directoryLoaded);
        fs.setRootPath(root);
        // The root's 20 books must be listed before any of them is fetched.
        waitLoaded(&fs, root, 20);
        // All requested at once (twice over), listed one after the other.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 20; ++i)
                fs.fetchMore(fs.index(root + QStringLiteral("/B%1").arg(i)));
        }
        for (int i = 0; i < 20; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(fs.rowCount(fs.index(root + QStringLiteral("/B%1").arg(i))), 2, 5000);
        // 21 loads: one for the root and one for each of the 20 books, however often they were
        // requested.
        QCOMPARE(loaded.count(), 21);
    }

    void renameByEditing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("after");
        const QStringList start { "Book", "a.txt", "第1章.txt" };
        // An edit without the suffix gets ".txt" back, and a different typed suffix gets ".txt"
        // added after it. A folder takes the name exactly as typed. The same name succeeds and
        // changes nothing. Empty or blank names, a taken name, ".." and a separator are refused
        // with the folder unchanged.
        QTest::newRow("suffix kept") << "第1章.txt" << "序章" << true << QStringList { "Book", "a.txt", "序章.txt" };
        QTest::newRow("suffix typed") << "第1章.txt" << "序章.txt" << true << QStringList { "Book", "a.txt", "序章.txt" };
        QTest::newRow("other suffix") << "第1章.txt" << "序章.md" << true << QStringList { "Book", "a.txt", "序章.md.txt" };
        QTest::newRow("folder as typed") << "Book" << "Book2" << true << QStringList { "Book2", "a.txt", "第1章.txt" };
        QTest::newRow("same name") << "a.txt" << "a" << true << start;
        QTest::newRow("empty edit") << "a.txt" << "" << false << start;
        QTest::newRow("blank edit") << "a.txt" << "  " << false << start;
        QTest::newRow("taken") << "第1章.txt" << "a" << false << start;
        QTest::newRow("dots") << "Book" << ".." << false << start;
        QTest::newRow("separator") << "Book" << "x/y" << false << start;
    }

    void renameByEditing()
    {
        QFETCH(QString, entry);
        QFETCH(QString, edit);
        QFETCH(bool, result);
        QFETCH(QStringList, after);
        const QString root = useDocuments({ QStringLiteral("Book/"), QStringLiteral("a.txt"), QStringLiteral("第1章.txt") });
        LumoFileSystemModel fs;
        // QFileSystemModel starts read-only and refuses every edit, so renames need this first.
        fs.setReadOnly(false);
        fs.setRootPath(root);
        waitLoaded(&fs, root, 3);
        // A refused rename must not raise Qt's own modal box: it would block here.
        QCOMPARE(fs.setData(fs.index(root + QLatin1Char('/') + entry), edit, Qt::EditRole), result);
        QCOMPARE(listing(root), after);
    }

    void entryIcons_data()
    {
        QTest::addColumn<bool>("isDir");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resource");
        // A folder gets the folder icon whatever its suffix. Only lowercase "txt" and "md"
        // suffixes get file icons: "a.TXT" and a name without a suffix get none.
        QTest::newRow("folder") << true << "Book" << ":/source/images/folder.png";
        QTest::newRow("folder with a suffix") << true << "Book.md" << ":/source/images/folder.png";
        QTest::newRow("text") << false << "第1章.txt" << ":/source/images/file-text.png";
        QTest::newRow("markdown") << false << "大纲.md" << ":/source/images/file-md.png";
        QTest::newRow("upper-case suffix") << false << "a.TXT" << "";
        QTest::newRow("no suffix") << false << "README" << "";
    }

    void entryIcons()
    {
        QFETCH(bool, isDir);
        QFETCH(QString, name);
        QFETCH(QString, resource);
        QCOMPARE(LumoFileSystemModel::iconResource(isDir, name), resource);
        // A named resource must also load as a pixmap, so a misspelt resource path fails here.
        if (!resource.isEmpty())
            QVERIFY2(!QIcon(resource).pixmap(16, 16).isNull(), qPrintable(resource));
    }

    // ---- filter model -------------------------------------------------------

    void filterAndOrder()
    {
        // 15 top-level entries. x.doc fails the name filters and is hidden by the source model
        // itself, leaving the 14 rows waitLoaded expects.
        const QString root = useDocuments({ QStringLiteral("第1章.txt"), QStringLiteral("第10章.txt"), QStringLiteral("第2章.txt"),
                                            QStringLiteral("序言.txt"), QStringLiteral("index.txt"), QStringLiteral("notes.md"),
                                            QStringLiteral("cache/x.txt"), QStringLiteral("Cache/"), QStringLiteral(".MetaData/"),
                                            QStringLiteral(".git/"), QStringLiteral("Library/"), QStringLiteral("index.txt.d/"),
                                            QStringLiteral("Book3/a.txt"), QStringLiteral("Book1/cache/y.txt"), QStringLiteral("x.doc") });
        LumoFileSystemModel fs;
        // The source model lists hidden entries too, so it is the proxy that has to hide .MetaData
        // and .git.
        fs.setFilter(QDir::AllEntries | QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
        fs.setNameFilters({ QStringLiteral("*.md"), QStringLiteral("*.txt") });
        fs.setNameFilterDisables(false);
        fs.setRootPath(root);
        FileFilterModel proxy;
        // The tester is attached before the source model is set, so the source change and every
        // later re-sort are checked as well.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&fs);
        proxy.updateSortRole();
        waitLoaded(&fs, root, 14);
        const QModelIndex top = proxy.mapFromSource(fs.index(root));
        QVERIFY(top.isValid());
        // The proxy hides the root's index.txt, the lowercase cache, the hidden folders and
        // Library, but keeps Cache and index.txt.d. Folders come first, and chapters are ordered
        // by number.
        QCOMPARE(rows(&proxy, top), QStringList({ "Book1", "Book3", "Cache", "index.txt.d", "第1章.txt", "第2章.txt",
                                                  "第10章.txt", "notes.md", "序言.txt" }));
        // The other order keeps folders before files but reverses both groups.
        global::instance()->setFilesSortType(true);
        QCOMPARE(rows(&proxy, top), QStringList({ "Cache", "index.txt.d", "Book3", "Book1", "notes.md", "序言.txt",
                                                  "第10章.txt", "第2章.txt", "第1章.txt" }));
        global::instance()->setFilesSortType(false);

        waitLoaded(&fs, root + QStringLiteral("/Book1"), 1);
        // Book1 holds only a cache folder, which the proxy hides, so the book shows no rows even
        // though the source has one.
        QCOMPARE(proxy.rowCount(proxy.mapFromSource(fs.index(root + QStringLiteral("/Book1")))), 0);

        // Editing role, and the roles QML sees.
        const QModelIndex first = proxy.index(4, 0, top);
        const QModelIndex second = proxy.index(5, 0, top);
        // Only one row is marked as editing at a time. setEditing(second, false) clears the flag
        // on the first row and marks the second as selected.
        proxy.setEditing(first, true);
        QVERIFY(first.data(FileFilterModel::EditingRole).toBool());
        QVERIFY(!second.data(FileFilterModel::EditingRole).toBool());
        proxy.setEditing(second, false);
        QVERIFY(!first.data(FileFilterModel::EditingRole).toBool());
        QVERIFY(second.data(FileFilterModel::FileSelectedRole).toBool());
        const QHash<int, QByteArray> names = proxy.roleNames();
        // The role numbers are fixed because QML reads these roles by the names mapped here.
        QCOMPARE(names.value(258), QByteArray("fileName"));
        QCOMPARE(names.value(436), QByteArray("editing"));
        QCOMPARE(names.value(437), QByteArray("selected"));

        // A book stands for its "index.txt", created on demand.
        const QModelIndex book = proxy.index(1, 0, top);
        QCOMPARE(book.data().toString(), QStringLiteral("Book3"));
        const QString index = root + QStringLiteral("/Book3/index.txt");
        QVERIFY(!QFileInfo::exists(index));
        QCOMPARE(proxy.getFileLocalName(book), index);
        QVERIFY(QFileInfo::exists(index));
        QCOMPARE(proxy.getFileName(book), QUrl::fromLocalFile(index));
        // An invalid index gives an empty name and creates nothing.
        QCOMPARE(proxy.getFileLocalName(QModelIndex()), QString());
    }

    void numberKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        // The digits of the base name are joined, so "1-2" gives 12 and "part1.5.txt" gives 1. A
        // name without digits gives -1, and a number too large for int gives 0.
        QTest::newRow("joined") << "1-2.txt" << 12;
        QTest::newRow("base name only") << "part1.5.txt" << 1;
        QTest::newRow("none") << "序言.txt" << -1;
        QTest::newRow("overflow") << "99999999999.txt" << 0;
    }

    void numberKeys()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QCOMPARE(FileFilterModel::numberKey(name), key);
    }

    // ---- the library check --------------------------------------------------

    void libraryPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("taken");
        // Relative to <dir>: docs is the library, docs2 beside it, and
        // docs/Linked, docs/Dead and docs/第3章.txt are links to outside.
        QTest::newRow("the library itself") << "docs" << false << true << true;
        QTest::newRow("a document") << "docs/a.txt" << true << true << true;
        QTest::newRow("a new name in a new folder") << "docs/New/Sub/x.txt" << true << true << false;
        QTest::newRow("repeated separators") << "docs//Book///a.txt" << true << true << true;
        QTest::newRow("trailing separator") << "docs/Book/" << true << true << true;
        QTest::newRow("dot") << "docs/./a.txt" << true << true << true;
        // The parent exists, so it is taken, but it lies outside the library.
        QTest::newRow("the library's parent") << "docs/.." << false << false << true;
        QTest::newRow("sibling with the same beginning") << "docs2/s.txt" << false << false << true;
        QTest::newRow("sibling through dot-dot") << "docs/../docs2/s.txt" << false << false << true;
        QTest::newRow("linked book, as an entry") << "docs/Linked" << true << false << true;
        QTest::newRow("in a linked book") << "docs/Linked/第1章.txt" << false << false << true;
        // Resolved through the link, this points beside the link's target outside the library,
        // where nothing exists.
        QTest::newRow("dot-dot after a link") << "docs/Linked/../x.txt" << false << false << false;
        // The system finds nothing there: the path must not be read as
        // docs/a.txt (a delete once removed that document uncopied).
        QTest::newRow("dot-dot after a missing folder") << "docs/Gone/../a.txt" << false << false << false;
        QTest::newRow("dangling folder link") << "docs/Dead/x.txt" << false << false << false;
        QTest::newRow("dangling file link") << "docs/第3章.txt" << true << false << true;
        QTest::newRow("elsewhere") << "outside/Book/第1章.txt" << false << false << true;
    }

    // Whether a path is in the library, on resolved paths.
    void libraryPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, contains);
        QFETCH(bool, holds);
        QFETCH(bool, taken);
        // A fresh library for every row, with the links below made again each time.
        useDocuments({ QStringLiteral("a.txt"), QStringLiteral("Book/a.txt") });
        const QString base = m_dir->path();
        writeFile(base + QStringLiteral("/docs2/s.txt"), "s");
        writeFile(base + QStringLiteral("/outside/Book/第1章.txt"), "o");
        QVERIFY(QFile::link(base + QStringLiteral("/outside/Book"), m_root + QStringLiteral("/Linked")));
        QVERIFY(QFile::link(base + QStringLiteral("/outside/none"), m_root + QStringLiteral("/Dead")));
        // A link to a file that does not exist, to check that a dangling link entry still counts
        // as taken.
        QVERIFY(QFile::link(base + QStringLiteral("/outside/gone.txt"), m_root + QStringLiteral("/第3章.txt")));
        const QString full = base + QLatin1Char('/') + path;
        QCOMPARE(LibraryPath::contains(full), contains);
        QCOMPARE(LibraryPath::holds(full), holds);
        QCOMPARE(LibraryPath::taken(full), taken);
        // The stored folder with a trailing separator gives the same answers.
        global::setDocumentPath(m_root + QStringLiteral("/"));
        QCOMPARE(global::documentPath(), m_root);
        QCOMPARE(LibraryPath::contains(full), contains);
    }

    // ---- files --------------------------------------------------------------

    void newFileNumbering()
    {
        const QString root = useDocuments({ QStringLiteral("第1章.txt"), QStringLiteral("第3章.md"), QStringLiteral("notes.txt"),
                                            QStringLiteral("Empty/") });
        files f;
        // The number after the highest existing chapter is used across .txt and .md: with 第1章 and
        // 第3章.md the new file is 第4章.txt. notes.txt has no number and is not counted.
        QCOMPARE(f.newFile(), QUrl::fromLocalFile(root + QStringLiteral("/第4章.txt")));
        QVERIFY(QFileInfo(root + QStringLiteral("/第4章.txt")).isFile());

        f.setCurrentPath(QUrl::fromLocalFile(root + QStringLiteral("/Empty")));
        // An empty current folder starts again at 第1章.
        QCOMPARE(f.newFile(), QUrl::fromLocalFile(root + QStringLiteral("/Empty/第1章.txt")));

        // A vanished folder falls back to the document folder.
        QDir(root + QStringLiteral("/Empty")).removeRecursively();
        QSignalSpy pathSpy(&f, &files::currentPathChanged);
        // The vanished folder sends the new file to the root. 第4章 exists there now, so it becomes
        // 第5章. currentPath is moved back to the root with a single change signal.
        QCOMPARE(f.newFile(), QUrl::fromLocalFile(root + QStringLiteral("/第5章.txt")));
        QCOMPARE(pathSpy.count(), 1);
        QCOMPARE(f.currentPath(), QUrl::fromLocalFile(root));

        // A folder outside the document folder gets nothing.
        QTemporaryDir outside;
        f.setCurrentPath(QUrl::fromLocalFile(outside.path()));
        // Both the new chapter and the new book land in the root. The outside folder stays empty.
        QCOMPARE(f.newFile(), QUrl::fromLocalFile(root + QStringLiteral("/第6章.txt")));
        QCOMPARE(f.newDir(), root + QStringLiteral("/NewBook"));
        QVERIFY(listing(outside.path()).isEmpty());
    }

    void newDirNaming()
    {
        const QString root = useDocuments({ QStringLiteral("NewBook/"), QStringLiteral("NewBook1/") });
        files f;
        const QString made = f.newDir();
        // NewBook and NewBook1 are taken, so the next free name is NewBook2. It is created with an
        // empty index.txt and the current path is left as it was.
        QCOMPARE(made, root + QStringLiteral("/NewBook2"));
        QCOMPARE(listing(made), QStringList({ "index.txt" }));
        QCOMPARE(readFile(made + QStringLiteral("/index.txt")), QByteArray());
        QCOMPARE(f.currentPath(), QUrl::fromLocalFile(root));
    }

    void renameDocumentsAndBooks_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("old");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("after");
        const QStringList start { "Book", "a.txt", "b.txt", "index.txt" };
        // A book is renamed through its index.txt. The typed ".txt" is dropped, so "Novel.txt"
        // renames folder Book to Novel.
        QTest::newRow("book by its index") << "Novel.txt" << "Book/index.txt" << true << "" << QStringList { "Novel", "a.txt", "b.txt", "index.txt" };
        QTest::newRow("book same name") << "Book.txt" << "Book/index.txt" << true << "" << start;
        QTest::newRow("file") << "c.txt" << "a.txt" << true << "" << QStringList { "Book", "b.txt", "c.txt", "index.txt" };
        QTest::newRow("file same") << "a.txt" << "a.txt" << true << "" << start;
        QTest::newRow("file taken") << "b.txt" << "a.txt" << false << "无法重命名，指定名称的文件已存在" << start;
        // "b.txt.txt" on a book becomes folder name "b.txt", which clashes with the file b.txt and
        // gives the folder notice.
        QTest::newRow("book taken") << "b.txt.txt" << "Book/index.txt" << false << "无法重命名，指定名称的文件夹已存在" << start;
        QTest::newRow("slash") << "x/c.txt" << "a.txt" << false << "无法重命名" << start;
        QTest::newRow("dot dot") << ".." << "Book/index.txt" << false << "无法重命名" << start;
        QTest::newRow("hidden suffix only") << ".txt" << "Book/index.txt" << false << "无法重命名" << start;
        QTest::newRow("dots") << "..." << "a.txt" << false << "无法重命名" << start;
        QTest::newRow("missing") << "c.txt" << "nothing.txt" << false << "无法重命名" << start;
        // An empty name is refused without any notice.
        QTest::newRow("empty") << "" << "a.txt" << false << "" << start;
        // The root's index.txt is a document, never the whole library.
        QTest::newRow("root index") << "r.txt" << "index.txt" << true << "" << QStringList { "Book", "a.txt", "b.txt", "r.txt" };
    }

    void renameDocumentsAndBooks()
    {
        QFETCH(QString, newName);
        QFETCH(QString, old);
        QFETCH(bool, result);
        QFETCH(QString, notice);
        QFETCH(QStringList, after);
        const QString root = useDocuments({ QStringLiteral("Book/index.txt"), QStringLiteral("Book/ch.txt"), QStringLiteral("a.txt"),
                                            QStringLiteral("b.txt"), QStringLiteral("index.txt") });
        files f;
        QCOMPARE(f.renameFile(newName, root + QLatin1Char('/') + old), result);
        // Hidden entries are left out here, so a .History folder the program may create is not
        // part of the expected listing.
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), after);
        if (notice.isEmpty())
            QVERIFY(m_messages.isEmpty());
        else
            QVERIFY2(!m_messages.isEmpty() && m_messages.last().startsWith(notice), qPrintable(m_messages.join('|')));
    }

    void renameOutsideRefused()
    {
        useDocuments({ QStringLiteral("a.txt") });
        QTemporaryDir outside;
        writeFile(outside.path() + QStringLiteral("/Book/index.txt"));
        writeFile(outside.path() + QStringLiteral("/x.txt"));
        files f;
        QVERIFY(!f.renameFile(QStringLiteral("y.txt"), outside.path() + QStringLiteral("/x.txt")));
        QVERIFY(!f.renameFile(QStringLiteral("Other"), outside.path() + QStringLiteral("/Book/index.txt")));
        // "../docs" resolves to the library folder itself, which must not be renamed.
        QVERIFY(!f.renameFile(QStringLiteral("Other"), m_root + QStringLiteral("/../docs")));
        QCOMPARE(listing(outside.path()), QStringList({ "Book", "x.txt" }));
        QVERIFY(QFileInfo(m_root).isDir());
    }

    void deleteDocument()
    {
        const QString root = useDocuments({ QStringLiteral("a.txt"), QStringLiteral("b.txt") });
        files f;
        QSignalSpy closed(&f, &files::closeFile);

        // With nothing selected, delFile shows the about box and asks no question.
        f.delFile(); // nothing selected: the about box
        QCOMPARE(m_abouts, 1);
        QCOMPARE(m_questions, 0);

        f.setCurrentFile(QUrl::fromLocalFile(root + QStringLiteral("/a.txt")));
        m_answer = QMessageBox::No;
        f.delFile();
        QCOMPARE(m_questions, 1);
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/a.txt")));
        // Answering No leaves the document and makes no history copy.
        QCOMPARE(historyNames().size(), 0); // nothing copied on No

        m_answer = QMessageBox::Yes;
        f.delFile();
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/a.txt")));
        QCOMPARE(closed.count(), 1);
        // The deleted document's URL goes out through closeFile so its open tab can close.
        QCOMPARE(closed.at(0).at(0).toUrl(), QUrl::fromLocalFile(root + QStringLiteral("/a.txt")));
        const QStringList history = historyNames();
        QCOMPARE(history.size(), 1);
        // The copy holds "a.txt" because useDocuments wrote each file's relative path as its
        // contents.
        QCOMPARE(readFile(global::historyPath() + QLatin1Char('/') + history.last()), QByteArray("a.txt"));
        QVERIFY(m_messages.isEmpty());
    }

    void deleteBook()
    {
        const QString root = useDocuments({ QStringLiteral("Series/Book/index.txt"), QStringLiteral("Series/Book/ch1.txt"),
                                            QStringLiteral("Series/Book/part/ch2.md"), QStringLiteral("Series/Book/.hidden"),
                                            QStringLiteral("Series/Book/cover.jpg"), QStringLiteral("Series/Book/初稿.docx"),
                                            QStringLiteral("Series/Book/part/第2章.rtf"), QStringLiteral("Series/Book/巨著.md") });
        // The file is grown to 2 GiB plus one byte, and the question must name it among the files
        // without a copy even though it is a .md.
        QVERIFY(QFile::resize(root + QStringLiteral("/Series/Book/巨著.md"), (qint64(2) << 30) + 1));
        files f;
        QSignalSpy closed(&f, &files::closeFile);
        f.setCurrentFile(QUrl::fromLocalFile(root + QStringLiteral("/Series/Book/index.txt")));
        // The question names every file that gets no copy; No copies nothing.
        f.delFile();
        // The names the question lists come after its first blank line. ch1.txt gets a copy, so it
        // must not be named there.
        for (const char* name : { ".hidden", "cover.jpg", "初稿.docx", "part/第2章.rtf", "巨著.md" })
            QVERIFY2(m_question.section(QStringLiteral("\n\n"), 1).contains(QString::fromUtf8(name)), qPrintable(m_question));
        QVERIFY2(!m_question.section(QStringLiteral("\n\n"), 1).contains(QStringLiteral("ch1.txt")), qPrintable(m_question));
        QCOMPARE(historyNames(), QStringList());
        m_answer = QMessageBox::Yes;
        f.delFile();
        // Each delFile asks once: two calls, two questions.
        QCOMPARE(m_questions, 2);
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/Series/Book")));
        // The now-empty folder above stays.
        QVERIFY(QFileInfo(root + QStringLiteral("/Series")).isDir());
        QStringList urls;
        for (const QList<QVariant>& args : closed)
            urls << args.at(0).toUrl().toLocalFile().mid(root.size());
        for (const char* name : { "index.txt", "ch1.txt", "part/ch2.md", ".hidden" })
            QVERIFY(urls.contains(QStringLiteral("/Series/Book/") + QLatin1String(name)));
        // Each document has a history copy.
        QCOMPARE(historyNames().size(), 3);
        for (const char* name : { "ch1---", "ch2---", "Book---" })
            QCOMPARE(historyNames().filter(QLatin1String(name)).size(), 1);
    }

    // The real question box, answered with Enter: whatever a book holds it
    // fits the screen, names a few files and how many more, and Enter says No.
    void deleteQuestionFitsTheScreen_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("first"); // the first name the question lists
        QTest::addColumn<QString>("more");
        QStringList photos { QStringLiteral("Book/index.txt"), QStringLiteral("Book/第1章.txt") };
        for (int i = 400; i >= 1; --i)
            photos << QStringLiteral("Book/资料/照片%1.jpg").arg(i);
        // The 400 photos were written in descending order, yet 照片1 is listed first. With five
        // names shown, 395 remain for the "more" line.
        QTest::newRow("400 photos in a research folder") << photos << "资料/照片1.jpg" << "……以及另外 395 个文件";
        QStringList longNames { QStringLiteral("Book/index.txt") };
        for (int i = 0; i < 8; ++i)
            longNames << QStringLiteral("Book/%1%2.png").arg(i).arg(QString(80, QChar(0x5377)));
        // The 85-character name is cut to its first 30 characters, an ellipsis, and its last 26
        // characters plus ".png". Of eight such files, five are named and 3 are left for the
        // "more" line.
        const QString cut = "0" + QString(29, QChar(0x5377)) + QChar(0x2026) + QString(26, QChar(0x5377)) + ".png";
        QTest::newRow("names at the length limit") << longNames << cut << "……以及另外 3 个文件";
        // A lone document has nothing without a copy to name, so no name list and no "more" line
        // are expected.
        QTest::newRow("a long document name") << QStringList { QString(82, QChar(0x7AE0)) + ".txt" } << QString() << QString();
    }
    void deleteQuestionFitsTheScreen()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, first);
        QFETCH(QString, more);
        const QString root = useDocuments(entries);
        // Made before the snapshot, so the final comparison sees no new folder and checks only
        // that the library is untouched.
        global::historyPath(); // the program's own folder, made at start
        const QMap<QString, QByteArray> before = treeSnapshot(root);
        files f;
        f.setCurrentFile(QUrl::fromLocalFile(root + QLatin1Char('/') + entries.first()));
        QRect box, screen;
        bool enterSaysNo = false;
        QString text;
        // A std::function lets the lambda post itself again. It retries every 10 ms until the
        // question box is the visible modal widget, then records the box and presses Enter.
        std::function<void()> answer = [&] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!question || !question->isVisible())
                return QTimer::singleShot(10, answer);
            box = question->frameGeometry();
            screen = question->screen()->availableGeometry();
            // The default button, which Enter presses, must be No, so a stray Enter never deletes.
            enterSaysNo = question->standardButton(question->defaultButton()) == QMessageBox::No;
            text = question->text();
            QTest::keyClick(question, Qt::Key_Return);
        };
        // With the handler cleared, delFile opens the program's own modal box. The timer posted on
        // the next line runs inside that box's event loop.
        files::setQuestionHandler(nullptr); // the program's own box
        QTimer::singleShot(0, answer);
        f.delFile();
        // The recording handler is restored at once so later tests never meet a real box.
        answerQuestions();
        QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        QVERIFY(enterSaysNo);
        const QStringList listed = text.section(QStringLiteral("\n\n"), 1).split(QLatin1Char('\n'));
        QCOMPARE(listed.value(1), first);
        // The last listed line is the "more" line when there is a list at all. It is compared with
        // an empty string otherwise.
        QCOMPARE(listed.size() > 1 ? listed.last() : QString(), more);
        // Enter answered No, so the library must match the snapshot byte for byte.
        QVERIFY2(treeSnapshot(root) == before, qPrintable(snapshotDifference(before, treeSnapshot(root))));
    }

    void deleteNeverLeavesTheLibrary()
    {
        const QString root = useDocuments({ QStringLiteral("index.txt"), QStringLiteral("a.txt") });
        QTemporaryDir outside;
        writeFile(outside.path() + QStringLiteral("/Book/index.txt"));
        writeFile(outside.path() + QStringLiteral("/Book/ch.txt"), "keep");
        QVERIFY(QFile::link(outside.path() + QStringLiteral("/Book"), root + QStringLiteral("/Linked")));
        files f;
        m_answer = QMessageBox::Yes;

        // The root's index.txt is a document, not the library.
        f.setCurrentFile(QUrl::fromLocalFile(root + QStringLiteral("/index.txt")));
        f.delFile();
        // index.txt is gone and .History now exists. Linked and a.txt are untouched.
        QCOMPARE(listing(root), QStringList({ ".History", "Linked", "a.txt" }));

        // A file outside the document folder is refused.
        f.setCurrentFile(QUrl::fromLocalFile(outside.path() + QStringLiteral("/Book/index.txt")));
        f.delFile();
        QVERIFY(!m_messages.isEmpty());
        // The refused delete leaves the outside book in place and gives a notice.
        QVERIFY(QFileInfo::exists(outside.path() + QStringLiteral("/Book/ch.txt")));

        // A linked book is removed as a link; its target stays.
        f.setCurrentFile(QUrl::fromLocalFile(root + QStringLiteral("/Linked/index.txt")));
        f.delFile();
        // Deleting the linked book's index removes at most the link. The target's chapter keeps
        // its bytes.
        QCOMPARE(readFile(outside.path() + QStringLiteral("/Book/ch.txt")), QByteArray("keep"));
    }

    // A folder nobody may change (a read-only bind mount, which holds for
    // root too): the document stays and the failure is reported.
    void deleteFailureIsReported()
    {
        const QString root = useDocuments({ QStringLiteral("Locked/a.txt") });
        files f;
        ReadOnlyFolder readOnly(root + QStringLiteral("/Locked"));
        // ReadOnlyFolder needs to mount. If it could not, the test fails with that reason and does
        // not go on to a meaningless check.
        QVERIFY2(readOnly.isActive(), "the test needs to mount (run as root)");
        f.setCurrentFile(QUrl::fromLocalFile(root + QStringLiteral("/Locked/a.txt")));
        m_answer = QMessageBox::Yes;
        f.delFile();
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/Locked/a.txt")));
        QVERIFY(!m_messages.isEmpty());
    }

    void sortToggle()
    {
        useDocuments({});
        files f;
        global::instance()->setFilesSortType(true);
        QCOMPARE(f.sortIcon(), QString(QChar(0xE612)));
        // sortFile flips the order, changes the icon and stores the new value under
        // Files/SortType.
        f.sortFile();
        QVERIFY(!global::instance()->filesSortType());
        QCOMPARE(f.sortIcon(), QString(QChar(0xE613)));
        QCOMPARE(QSettings().value(QStringLiteral("Files/SortType")).toBool(), false);
        f.sortFile();
        QVERIFY(global::instance()->filesSortType());
        QCOMPARE(f.sortIcon(), QString(QChar(0xE612)));
    }

    void currentFileFollowedInTree()
    {
        const QString root = useDocuments({ QStringLiteral("A/B/C/doc.txt") });
        files f;
        // Waits until the initial loading has finished, so the expansions counted below all come
        // from setCurrentFile.
        QTRY_VERIFY(!f.loading());
        // Like the tree view: expanding a folder makes the model load it.
        // Indexes are read when they arrive (the proxy may re-sort later).
        QStringList expandedNames;
        QStringList shownNames;
        auto name = [&f, root](const QModelIndex& index) {
            return f.model()->data(index, QFileSystemModel::FilePathRole).toString().mid(root.size());
        };
        // This stands in for the tree view: every expand request triggers fetchMore, which lets
        // files reach the next folder down.
        connect(&f, &files::expand, this, [&](const QModelIndex& index) {
            expandedNames << name(index);
            if (f.model()->canFetchMore(index))
                f.model()->fetchMore(index);
        });
        connect(&f, &files::ensureVisible, this, [&](const QModelIndex& index) { shownNames << name(index); });
        QSignalSpy recent(&f, &files::recentFilesChanged);
        const QUrl doc = QUrl::fromLocalFile(root + QStringLiteral("/A/B/C/doc.txt"));
        f.setCurrentFile(doc);
        // The current path becomes the document's folder, and the document is added once to the
        // recent list.
        QCOMPARE(f.currentPath(), QUrl::fromLocalFile(root + QStringLiteral("/A/B/C")));
        QCOMPARE(recent.count(), 1);
        QCOMPARE(f.recentFiles().last(), doc.toLocalFile());
        // The tree loads one folder per expand until the document shows.
        QTRY_COMPARE_WITH_TIMEOUT(shownNames.size(), 1, 5000);
        QCOMPARE(shownNames.first(), QStringLiteral("/A/B/C/doc.txt"));
        // A folder may be asked to expand more than once while loads arrive. Only the order from
        // the root down to A/B/C is checked.
        expandedNames.removeDuplicates();
        QCOMPARE(expandedNames, QStringList({ "", "/A", "/A/B", "/A/B/C" }));
        QVERIFY(f.loadedFolders().contains(QStringLiteral("/A/B/C")));

        // The same file again does nothing.
        expandedNames.clear();
        shownNames.clear();
        // Setting the same file again changes nothing: no recent signal and no expansion.
        f.setCurrentFile(doc);
        QCOMPARE(recent.count(), 1);
        QCOMPARE(expandedNames.size(), 0);

        // A file outside the library is recorded but not shown in the tree.
        QTemporaryDir outside;
        writeFile(outside.path() + QStringLiteral("/x.txt"));
        // An outside file becomes current and recent, but the tree is not asked to expand or show
        // anything.
        f.setCurrentFile(QUrl::fromLocalFile(outside.path() + QStringLiteral("/x.txt")));
        QCOMPARE(f.currentPath(), QUrl::fromLocalFile(outside.path()));
        QCOMPARE(expandedNames.size(), 0);
        QCOMPARE(shownNames.size(), 0);
        QCOMPARE(recent.count(), 2);
    }

    void treeModelThroughTester()
    {
        const QString root = useDocuments({ QStringLiteral("第2章.txt"), QStringLiteral("第1章.txt"), QStringLiteral("Book/index.txt") });
        files f;
        QAbstractItemModelTester tester(f.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE_WITH_TIMEOUT(f.model()->rowCount(f.index()), 3, 5000);
        // The folder comes first, then the chapters by number, whatever the order they were
        // written in.
        QCOMPARE(rows(f.model(), f.index()), QStringList({ "Book", "第1章.txt", "第2章.txt" }));
        QCOMPARE(f.documentUrl(), QUrl::fromLocalFile(root));
        QSignalSpy spy(&f, &files::documentPathChanged);
        // Setting the same root still emits documentPathChanged once and stores it under
        // files/path.
        f.setDocumentPath(root);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("files/path")).toString(), root);
    }

    // ---- recent lists, notes, history -----------------------------------------

    void recentLists()
    {
        const QString root = useDocuments({ QStringLiteral("a.txt"), QStringLiteral("b.txt") });
        // The stored list is cleared so earlier tests' entries do not count.
        QSettings().remove(QStringLiteral("Files/RecentFiles"));
        files f;
        QSignalSpy spy(&f, &files::recentFilesChanged);
        const QUrl a = QUrl::fromLocalFile(root + QStringLiteral("/a.txt"));
        const QUrl b = QUrl::fromLocalFile(root + QStringLiteral("/b.txt"));
        f.setRecentFile(a);
        f.setRecentFile(b);
        QCOMPARE(spy.count(), 2);
        f.setRecentFile(b); // the same again: nothing written, no signal
        QCOMPARE(spy.count(), 2);
        f.setRecentFile(a); // an older entry moves to the end
        QCOMPARE(QSettings().value(QStringLiteral("Files/RecentFiles")).toStringList(), QStringList({ b.toLocalFile(), a.toLocalFile() }));
        // Eleven more entries push the stored list to its cap of 10, which now holds n1 to n10.
        for (int i = 0; i < 11; ++i) {
            writeFile(root + QStringLiteral("/n%1.txt").arg(i));
            f.setRecentFile(QUrl::fromLocalFile(root + QStringLiteral("/n%1.txt").arg(i)));
        }
        QCOMPARE(QSettings().value(QStringLiteral("Files/RecentFiles")).toStringList().size(), 10);
        QFile::remove(root + QStringLiteral("/n10.txt"));
        files again;
        // A new files object lists only the nine entries that still exist but leaves the stored
        // ten as they are.
        QCOMPARE(again.recentFiles().size(), 9); // gone from the list, still stored
        QCOMPARE(QSettings().value(QStringLiteral("Files/RecentFiles")).toStringList().size(), 10);

        QSignalSpy notes(&f, &files::recentNotesChanged);
        f.setRecentNote(a);
        QCOMPARE(QSettings().value(QStringLiteral("Note/RecentFiles")).toStringList(), QStringList({ a.toLocalFile() }));
        f.clearRecentNotes();
        QCOMPARE(f.recentNotes(), QStringList());
        // Two signals: one for setRecentNote and one for clearRecentNotes.
        QCOMPARE(notes.count(), 2);
    }

    void notes()
    {
        useDocuments({});
        // Without a stored current note, noteCurrentFile has to create one.
        QSettings().remove(QStringLiteral("Note/CurrentFile"));
        files f;
        const QString folder = global::notesPath();
        const QUrl first = f.noteCurrentFile(); // an empty folder gets note 1
        QCOMPARE(first, QUrl::fromLocalFile(folder + QStringLiteral("/新笔记 1.txt")));
        QCOMPARE(QSettings().value(QStringLiteral("Note/CurrentFile")).toString(), first.toLocalFile());
        writeFile(folder + QStringLiteral("/新笔记 3.txt"));
        // With note 3 present the next note is 4. The gap at 2 is not reused.
        QCOMPARE(f.newNoteFile(), QUrl::fromLocalFile(folder + QStringLiteral("/新笔记 4.txt")));

        QFile::remove(folder + QStringLiteral("/新笔记 1.txt"));
        QFile::remove(folder + QStringLiteral("/新笔记 4.txt"));
        f.setNoteCurrentFile(QUrl::fromLocalFile(folder + QStringLiteral("/新笔记 3.txt")));
        m_answer = QMessageBox::No;
        // Answering No returns an empty URL and keeps the note.
        QCOMPARE(f.deleteNoteFile(), QUrl());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/新笔记 3.txt")));
        m_answer = QMessageBox::Yes;
        // The only note: a new one takes its place; the deleted note's tab is
        // asked to close.
        QSignalSpy closed(&f, &files::closeFile);
        // Deleting the only note leaves a new note, here 新笔记 4, as current, and asks the old
        // note's tab to close.
        QCOMPARE(f.deleteNoteFile(), QUrl::fromLocalFile(folder + QStringLiteral("/新笔记 4.txt")));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toUrl(), QUrl::fromLocalFile(folder + QStringLiteral("/新笔记 3.txt")));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({ "新笔记 4.txt" }));
        QCOMPARE(f.noteCurrentFile(), QUrl::fromLocalFile(folder + QStringLiteral("/新笔记 4.txt")));
    }

    // A document's History: the copies noted as its (made through the program, followed through a rename), and
    // old copies without a note of exactly its copies' name (a book's also the old "index" ones).
    void historyOfOneDocument_data()
    {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QStringList>("copied"); // copies made through the program, of these documents, in turn
        QTest::addColumn<QString>("renamed"); // "from>to" after the copies, or none
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("listed"); // old copies by name; the program's by the text they hold
        QTest::addRow("old copies, by the exact name") << QStringList { "第1章.txt", "第10章.txt" } << QStringList() << "" << "第1章.txt" << QStringList { "第1章---100.txt", "第1章---200.md" };
        QTest::addRow("wildcards match themselves") << QStringList { "第1章.txt", "a[1]*.txt" } << QStringList() << "" << "a[1]*.txt" << QStringList { "a[1]*---3.txt" };
        QTest::addRow("a book, its old index copies too") << QStringList { "Book/index.txt" } << QStringList { "Book/index.txt" } << "" << "Book/index.txt" << QStringList { "Book---1.txt", "index---1.txt", "Book/index.txt" };
        QTest::addRow("Ch.1 never beside Ch.2") << QStringList { "Ch.1 Start.txt", "Ch.2 End.txt" } << QStringList { "Ch.1 Start.txt", "Ch.2 End.txt", "Ch.1 Start.txt" } << "" << "Ch.2 End.txt" << QStringList { "Ch.2 End.txt" };
        QTest::addRow("one name in two books") << QStringList { "B2/第1章.txt", "B3/第1章.txt" } << QStringList { "B3/第1章.txt", "B2/第1章.txt" } << "" << "B3/第1章.txt" << QStringList { "B3/第1章.txt", "第1章---100.txt", "第1章---200.md" }; // old ones: the writer's choice
        QTest::addRow("a renamed chapter keeps its copies") << QStringList { "Vol.1 第1章.txt", "Vol.2 第1章.txt" } << QStringList { "Vol.1 第1章.txt", "Vol.2 第1章.txt" } << "Vol.1 第1章.txt>序.txt" << "序.txt" << QStringList { "Vol.1 第1章.txt" };
        QTest::addRow("a renamed book's chapter") << QStringList { "B2/第1章.txt", "B3/第1章.txt" } << QStringList { "B2/第1章.txt", "B3/第1章.txt" } << "B2/index.txt>卷二" << "卷二/第1章.txt" << QStringList { "B2/第1章.txt", "第1章---100.txt", "第1章---200.md" };
        QTest::addRow("an old copy adopted by a rename") << QStringList { "第1章.txt", "第10章.txt" } << QStringList() << "第10章.txt>尾声.txt" << "尾声.txt" << QStringList { "第10章---100.txt" };
    }
    void historyOfOneDocument()
    {
        QFETCH(QStringList, documents);
        QFETCH(QStringList, copied);
        QFETCH(QString, renamed);
        QFETCH(QString, document);
        QFETCH(QStringList, listed);
        const QString root = useDocuments(documents);
        const QString history = global::historyPath();
        // Copies made the old way carry "old " and their own name as text, so they are reported by
        // file name. Copies made through saveTmpFile below are reported by the document path they
        // hold.
        for (const char* n : { "第1章---100.txt", "第10章---100.txt", "第11章---5.txt", "第1章---200.md", "第1章x---1.txt", "Book---1.txt", "index---1.txt", "a[1]*---3.txt" })
            writeFile(history + QLatin1Char('/') + QString::fromUtf8(n), "old " + QByteArray(n));
        // Each copy holds "path #i", so the text before " #" names the document it was made for.
        for (int i = 0; i < copied.size(); ++i)
            QVERIFY(global::saveTmpFile(root + '/' + copied.at(i), QStringLiteral("%1 #%2").arg(copied.at(i)).arg(i)));
        if (!renamed.isEmpty())
            QVERIFY(files().renameFile(renamed.section('>', 1), root + '/' + renamed.section('>', 0, 0)));
        QStringList shown;
        for (const QString& name : QDir(history).entryList(files::historyFilters(QUrl::fromLocalFile(root + '/' + document)), QDir::Files)) {
            const QByteArray text = readFile(history + '/' + name);
            // Reports an old copy by its file name and a program copy by the path written in it.
            shown << (text.startsWith("old ") ? name : QString::fromUtf8(text).section(" #", 0, 0));
        }
        shown.sort();
        listed.sort();
        QCOMPARE(shown, listed);
    }

    // The document a copy without a note under Tools → History goes back to, once the writer confirms: the current
    // one when its name fits, else the only one of that name, else (deleted since) a new one in the root; several of
    // that name are refused, told.
    void documentOfACopy_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("document"); // empty: refused
        QTest::addRow("the current document") << "第1章---5.txt" << "Book/第1章.txt" << "Book/第1章.txt";
        QTest::addRow("the only one of its name") << "Other---5.txt" << "Book/第1章.txt" << "Book/Other.md";
        QTest::addRow("a book's index") << "Book---5.txt" << "" << "Book/index.txt";
        QTest::addRow("deleted since") << "第9章---5.txt" << "" << "第9章.txt";
        QTest::addRow("several of its name") << "第1章---5.txt" << "" << "";
        // A note another hand wrote is not read: the copy is known by its name.
        QTest::addRow("noted out of the folder") << QStringLiteral("第9章---5.txt Bk/x%1y/../../e.txt").arg(QChar(0)) << "" << "第9章.txt";
        QTest::addRow("noted absolute") << "第9章---5.txt /tmp/abs6.txt" << "" << "第9章.txt";
        // The copy name is the 101 characters after "Book/": a hundred L's and "1".
        const QString longName = "Book/" + QString(100, 'L') + "1.txt"; // the question shows its end
        QTest::addRow("a long name") << longName.mid(5, 101) + "---5.txt" << longName << longName;
    }
    void documentOfACopy()
    {
        QFETCH(QString, copy);
        QFETCH(QString, current);
        QFETCH(QString, document);
        const QString root = useDocuments(QStringList { "第1章.txt", "Book/第1章.txt", "Book/index.txt", "Book/Other.md" } << (current.isEmpty() ? QStringLiteral("第1章.txt") : current));
        // The .sources file holds one line: the copy's name, and for the "noted" rows a path after
        // a space. The first word alone is then kept as the copy's name.
        writeFile(global::historyPath() + QStringLiteral("/.sources"), copy.toUtf8() + '\n');
        copy = copy.section(' ', 0, 0);
        files f;
        m_messages.clear();
        // Its name is all that is known of it: it goes only where the writer says yes to, asked naming the path.
        const auto found = [&] { return f.historyDocument(QUrl::fromLocalFile(global::historyPath() + '/' + copy), current.isEmpty() ? QUrl() : QUrl::fromLocalFile(root + '/' + current)); };
        // m_answer is still No from init, so even a document that fits is not returned.
        QCOMPARE(found(), QUrl());
        m_answer = QMessageBox::Yes;
        QCOMPARE(found(), document.isEmpty() ? QUrl() : QUrl::fromLocalFile(root + '/' + document));
        // When a document is found, each of the two calls asks once. A refusal asks nothing but
        // gives one notice per call, so two in all.
        QCOMPARE(m_questions, document.isEmpty() ? 0 : 2);
        // The question ends the path with its last 29 characters before the closing quote and
        // stays under 160 characters, however long the path is.
        QVERIFY2(document.isEmpty() || (m_question.contains(document.right(29) + "”") && m_question.size() < 160), qPrintable(m_question));
        QCOMPARE(m_messages.size(), document.isEmpty() ? 2 : 0);
    }

    void restoreKeepsTheCurrentText()
    {
        const QString root = useDocuments({});
        writeFile(root + QStringLiteral("/第1章.txt"), "current");
        const QString snapshot = global::historyPath() + QStringLiteral("/第1章---100.txt");
        writeFile(snapshot, QByteArray::fromHex("c4e3bac3")); // GBK text
        files f;
        QVERIFY(f.restoreHistory(QUrl::fromLocalFile(snapshot), QUrl::fromLocalFile(root + QStringLiteral("/第1章.txt"))));
        // The GBK snapshot is written back as UTF-8.
        QCOMPARE(readFile(root + QStringLiteral("/第1章.txt")), QStringLiteral("你好").toUtf8());
        const QStringList kept = QDir(global::historyPath()).entryList(QDir::Files);
        // Restoring first keeps the current text as a new copy beside the snapshot.
        QCOMPARE(kept.size(), 2);
        QString copy;
        for (const QString& n : kept) {
            if (n != QLatin1String("第1章---100.txt"))
                copy = n;
        }
        QCOMPARE(readFile(global::historyPath() + QLatin1Char('/') + copy), QByteArray("current"));
        // A missing snapshot returns false and leaves the document as it was.
        QVERIFY(!f.restoreHistory(QUrl::fromLocalFile(snapshot + QStringLiteral(".missing")), QUrl::fromLocalFile(root + QStringLiteral("/第1章.txt"))));
        QCOMPARE(readFile(root + QStringLiteral("/第1章.txt")), QStringLiteral("你好").toUtf8());
        // A copy's paragraph separators come back as they are.
        writeFile(snapshot, "a\xe2\x80\xa9\xe2\x80\xa9" "b\n");
        QVERIFY(f.restoreHistory(QUrl::fromLocalFile(snapshot), QUrl::fromLocalFile(root + QStringLiteral("/第1章.txt"))));
        QCOMPARE(readFile(root + QStringLiteral("/第1章.txt")), QByteArray("a\xe2\x80\xa9\xe2\x80\xa9" "b\n"));
        // Into a book that was deleted: the book is made again, with its index.
        QVERIFY(f.restoreHistory(QUrl::fromLocalFile(snapshot), QUrl::fromLocalFile(root + QStringLiteral("/Gone/第1章.txt"))));
        QVERIFY(QFileInfo(root + QStringLiteral("/Gone/index.txt")).isFile());
    }

    // ---- import and export --------------------------------------------------

    void importFolder()
    {
        const QString root = useDocuments({ QStringLiteral("Book/index.txt") });
        QTemporaryDir source;
        writeFile(source.path() + QStringLiteral("/a.txt"), "A");
        writeFile(source.path() + QStringLiteral("/b.md"), "B");
        writeFile(source.path() + QStringLiteral("/c.doc"), "C");
        writeFile(source.path() + QStringLiteral("/sub/d.txt"), "D");
        // A .doc file and a 临时文件 folder are in the source, and neither may be imported.
        writeFile(source.path() + QStringLiteral("/临时文件/t.txt"), "T");
        files f;
        f.importDir(QUrl::fromLocalFile(source.path()), QUrl::fromLocalFile(root + QStringLiteral("/Book")));
        QCOMPARE(readFile(root + QStringLiteral("/Book/a.txt")), QByteArray("A"));
        QCOMPARE(readFile(root + QStringLiteral("/Book/b.md")), QByteArray("B"));
        QCOMPARE(readFile(root + QStringLiteral("/Book/sub/d.txt")), QByteArray("D"));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/Book/c.doc")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/Book/临时文件")));
        // The notice counts the three imported files and names the target book.
        QCOMPARE(m_messages.last(), QStringLiteral("已将 3 个文件导入到 Book"));

        // Again: identical files are not copied; a changed one gets a free name.
        m_messages.clear();
        writeFile(source.path() + QStringLiteral("/a.txt"), "A2");
        f.importDir(QUrl::fromLocalFile(source.path()), QUrl::fromLocalFile(root + QStringLiteral("/Book")));
        QCOMPARE(readFile(root + QStringLiteral("/Book/a.txt")), QByteArray("A"));
        QCOMPARE(readFile(root + QStringLiteral("/Book/a (导入).txt")), QByteArray("A2"));
        // b.md and sub/d.txt are identical and skipped. Only the changed a.txt is imported, as "a
        // (导入).txt", so the count is 1.
        QVERIFY(m_messages.contains(QStringLiteral("已将 1 个文件导入到 Book")));

        // Outside the library: imported into the document folder instead.
        m_messages.clear();
        QTemporaryDir outside;
        f.importDir(QUrl::fromLocalFile(source.path() + QStringLiteral("/sub")), QUrl::fromLocalFile(outside.path()));
        QCOMPARE(readFile(root + QStringLiteral("/d.txt")), QByteArray("D"));
        // A target outside the library sends the import to the root, leaving the outside folder
        // empty.
        QVERIFY(QDir(outside.path()).isEmpty());

        // The same folder as the target, and a missing source.
        m_messages.clear();
        f.importDir(QUrl::fromLocalFile(root + QStringLiteral("/Book")), QUrl::fromLocalFile(root + QStringLiteral("/Book")));
        f.importDir(QUrl::fromLocalFile(source.path() + QStringLiteral("/none")));
        // Importing a folder into itself and importing a missing source each give one notice.
        QCOMPARE(m_messages.size(), 2);
    }

    void importFilesReportsWhatWasNot()
    {
        const QString root = useDocuments({ QStringLiteral("x.txt") });
        QTemporaryDir source;
        writeFile(source.path() + QStringLiteral("/x.txt"), "x.txt"); // same contents
        writeFile(source.path() + QStringLiteral("/y.txt"), "new");
        writeFile(root + QStringLiteral("/y.txt"), "old");
        files f;
        f.importFiles({ QUrl::fromLocalFile(source.path() + QStringLiteral("/x.txt")), QUrl::fromLocalFile(source.path() + QStringLiteral("/y.txt")),
                        QUrl::fromLocalFile(source.path() + QStringLiteral("/missing.txt")) });
        QCOMPARE(readFile(root + QStringLiteral("/y.txt")), QByteArray("old"));
        QCOMPARE(readFile(root + QStringLiteral("/y (导入).txt")), QByteArray("new"));
        QVERIFY(m_messages.contains(QStringLiteral("已将 1 个文件导入到 docs")));
        QVERIFY(std::any_of(m_messages.begin(), m_messages.end(), [](const QString& m) { return m.contains(QLatin1String("missing.txt")); }));
        // Both the identical x.txt and the missing file are named in notices as not imported.
        QVERIFY(std::any_of(m_messages.begin(), m_messages.end(), [](const QString& m) { return m.contains(QLatin1String("x.txt")); }));
    }

    void exportBook()
    {
        const QString root = useDocuments({});
        const QString book = root + QStringLiteral("/Book");
        writeFile(book + QStringLiteral("/index.txt"), "");
        writeFile(book + QStringLiteral("/第10章.txt"), "ten\n");
        writeFile(book + QStringLiteral("/第2章.txt"), QByteArray::fromHex("c4e3bac3")); // GBK
        writeFile(book + QStringLiteral("/part3/第1节.md"), "md");
        files f;
        const QString target = root + QStringLiteral("/book.txt");
        f.exportThisBook(QUrl::fromLocalFile(book), QUrl::fromLocalFile(target));
        // The chapters follow the book's natural order: index, 第2章, part3's 第1节, then 第10章. Each
        // title line is followed by the text, with CR LF between them.
        const QByteArray expected = QStringLiteral("index\r\n\r\n第2章\r\n你好\r\n第1节\r\nmd\r\n第10章\r\nten\n\r\n").toUtf8();
        // The export is written in the locale's codec, so the expected UTF-8 text is converted the
        // same way.
        QCOMPARE(readFile(target), QTextCodec::codecForLocale()->fromUnicode(QString::fromUtf8(expected)));

        // Never onto one of the book's own documents.
        m_messages.clear();
        // A target that is one of the book's own documents is refused. The file keeps its bytes
        // and one notice is given.
        f.exportThisBook(QUrl::fromLocalFile(book), QUrl::fromLocalFile(book + QStringLiteral("/第2章.txt")));
        QCOMPARE(readFile(book + QStringLiteral("/第2章.txt")), QByteArray::fromHex("c4e3bac3"));
        QCOMPARE(m_messages.size(), 1);
    }

    // Seeded random names (hanzi, Latin, digits, spaces) as UTF-8, GBK, or GBK with a stray byte: each reads as
    // one text (UTF-8 if whole, else GBK if whole, else stand-ins beyond ASCII), is listed by it, keeps its bytes.
    // The oracle knows the text it encoded; UTF-8 is told by its own rule, a stray byte's name by what it gives back.
    void fileNamesReadAsOneText()
    {
        const auto utf8 = [](const QByteArray& b) { // well-formed: no stray continuation, overlong form or surrogate
            for (int i = 0; i < b.size();) {
                const uchar c = uchar(b[i]);
                // n is the number of continuation bytes the lead byte needs, or -1 for a byte that
                // cannot begin a character, such as 0x80 to 0xC1 or 0xF5 and above.
                const int n = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xF0 && c < 0xF5 ? 3 : -1;
                // An ASCII byte (n = 0) can never fail this bound. A multi-byte lead fails when
                // its n continuation bytes would run past the end.
                if (n < 0 || i + n >= b.size() + (n ? 0 : 1))
                    return false;
                for (int k = 1; k <= n; ++k)
                    if ((uchar(b[i + k]) & 0xC0) != 0x80)
                        return false;
                const uchar d = n ? uchar(b[i + 1]) : 0;
                // The second byte excludes overlong three- and four-byte forms, UTF-16 surrogates
                // (0xED followed by 0xA0 or above) and code points past U+10FFFF (0xF4 followed by
                // 0x90 or above).
                if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90))
                    return false;
                i += n + 1;
            }
            return true;
        };
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        const QString pieces = QStringLiteral("第一二三七章节尾声初见重逢序卷回上下中大小人天日月水火山abcXYZ0129 ");
        std::mt19937 random(7);
        QTemporaryDir dir;
        for (int i = 0; i < 400; ++i) {
            QString text;
            for (int n = 1 + random() % 8; n > 0; --n)
                text += pieces.at(random() % pieces.size());
            // About two names in three are GBK, and about one in four gets a stray byte.
            const bool asGbk = random() % 3, stray = random() % 4 == 0;
            // The trimmed text plus the index keeps every name non-empty and unique within the
            // folder.
            text = text.trimmed() + QString::number(i);
            QByteArray bytes = asGbk ? gbk->fromUnicode(text) : text.toUtf8();
            // The insert position stops before the trailing index digits, so the number stays
            // intact. The stray byte is in 0x80 to 0xFF.
            if (stray)
                bytes.insert(random() % (bytes.size() - QByteArray::number(i).size() + 1), char(0x80 | random() % 0x80));
            // Each byte is turned into its own character: ASCII kept, anything else U+FFFD.
            QString standIns;
            for (const char c : bytes)
                standIns += uchar(c) < 0x80 ? QChar(c) : QChar(QChar::ReplacementCharacter);
            const QString name = QFile::decodeName(bytes), shown = FileNameCodec::shown(name);
            // Decoding and encoding the name must give back the exact bytes, whatever the shown
            // text is.
            QCOMPARE(QFile::encodeName(name), bytes);
            if (utf8(bytes))
                QVERIFY2(shown == QString::fromUtf8(bytes), bytes.toHex().constData());
            else if (!stray)
                QVERIFY2(shown == text, bytes.toHex().constData());
            else // GBK whole, given back byte for byte, or stand-ins
                QVERIFY2(shown == standIns || (!shown.contains(QChar(QChar::ReplacementCharacter)) && gbk->fromUnicode(shown) == bytes), bytes.toHex().constData());
            writeFile(dir.path() + QLatin1Char('/') + name);
            // The file must be listed under the decoded name, so writing and listing agree on it.
            QVERIFY2(QDir(dir.path()).entryList(QDir::Files).contains(name), bytes.toHex().constData());
        }
    }

    // Many seeded random runs of the tree's operations over a library with
    // linked books and a sibling folder (see randomlibrary.h). A failing
    // run names its seed; PENLARK_SEED runs that seed alone.
    void randomOperationsStayInTheLibrary()
    {
        // An unset or non-numeric variable reads as 0, which runs seeds 1 to 40.
        const int only = qEnvironmentVariableIntValue("PENLARK_SEED");
        const int first = only > 0 ? only : 1;
        const int last = only > 0 ? only : 40;
        for (int seed = first; seed <= last; ++seed) {
            // Printed before the run, so a crash leaves the failing seed in the log.
            qInfo("seed %d", seed);
            RandomLibrary library { quint32(seed) };
            // RandomLibrary writes each delete answer through this pointer, and the fixture's
            // question handler returns it. Each run makes 40 steps.
            const QString failure = library.run(40, &m_answer);
            QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
        }
    }
};

PENLARK_TEST_MAIN(TestFiles)
#include "tst_files.moc"
