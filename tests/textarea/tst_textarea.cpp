// The windowed editor document: window moves, mirroring of window edits into
// the whole document, change notifications, loading, saving, snapshots and
// file watching.
#include "randomhistory.h"
#include "smalldisk.h"
#include "testenvironment.h"

#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "TovaUi/textarea/lazytextdocument.h"
#include "TovaUi/textarea/lineplaces.h"

#include <QClipboard>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <csignal>
#include <numeric>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Raw text from QTextDocument marks each block break with U+2029, so expected raw strings use this
// character where the file has '\n'.
const QChar separator(QChar::ParagraphSeparator);

// Plays the QML text area's text edit: owns the window document and a
// cursor on it, which the window's edits move like the real one's. Its
// cursorPosition, selectionStart and selectionEnd are properties whose
// change signals come in a different order each time, and, like the real
// text area, it scrolls to its cursor in the middle of them. Content height:
// 20 pixels a line.
class FakeTextArea : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionEndChanged)

public:
    // Sets the view height, a one-line content height and a zero scroll offset first, and only
    // then hands over the window document and this object as the text edit. A window of the
    // default 400 pixels shows 20 lines of 20 pixels.
    explicit FakeTextArea(LazyTextDocument* document, int height = 400)
        : doc(document)
    {
        // QTextDocument builds its layout lazily; asking for it here makes the window laid out
        // from the start, as a shown text edit's document is.
        window.documentLayout();
        cursor = QTextCursor(&window);
        // Edits the document makes through its own cursors also move this cursor, and Qt reports
        // that through cursorPositionChanged. Only a notice about this very cursor is turned into
        // the area's property signals; notices about other cursors are dropped.
        connect(&window, &QTextDocument::cursorPositionChanged, this, [this](const QTextCursor& moved) {
            if (moved.isCopyOf(cursor))
                report();
        });
        // Both the edit-position and ensure-visible requests end in the same scroll. The scroll
        // only moves the view when the cursor's line lies outside it.
        connect(doc, &LazyTextDocument::sendEditPostion, this, [this] { scrollToCursor(); });
        connect(doc, &LazyTextDocument::ensureVisible, this, [this] { scrollToCursor(); });
        // Mirrors the QML bindings of contentHeight and lineCount: every window change resends
        // both values. With 20 pixels per block, a 52-block window reports 1040.
        connect(&window, &QTextDocument::contentsChanged, this, [this] {
            doc->setContentHeight(window.blockCount() * 20);
            doc->setEditLineCount(window.blockCount());
        });
        // Set before the window document is attached, so the first window the document builds
        // already knows the view height.
        doc->setEditHeight(height);
        doc->setContentHeight(20);
        doc->setContentY(0);
        doc->setEditDocument(&window);
        doc->setTextEdit(this);
    }

    int cursorPosition() const { return cursor.position(); }
    int selectionStart() const { return cursor.selectionStart(); }
    int selectionEnd() const { return cursor.selectionEnd(); }
    // Accepts positions 0 up to characterCount() - 1. The last of these is the slot before the
    // window's final block end; for window text "ab", characterCount is 3 and 0..2 are accepted.
    // Setting the same position with no selection emits nothing, like an unchanged property. The
    // same position with a selection clears the selection and reports.
    void setCursorPosition(int p)
    {
        if (p < 0 || p >= window.characterCount() || (cursor.position() == p && !cursor.hasSelection()))
            return;
        cursor.setPosition(p);
        report();
    }
    // Both ends are checked against the last valid position. A start greater than the end is
    // allowed and gives a backward selection, with the anchor at start and the cursor at end.
    // Q_INVOKABLE lets the document call it through Qt's meta-object system, as it would call the
    // QML method.
    Q_INVOKABLE void select(int start, int end)
    {
        const int length = window.characterCount() - 1;
        if (start < 0 || end < 0 || start > length || end > length)
            return;
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        report();
    }

    void place(int p) { setCursorPosition(p); }
    // QTextCursor::insertText replaces a selection if there is one, so typing over a selection is
    // one edit.
    void type(const QString& text)
    {
        cursor.insertText(text);
        report();
    }
    // The document hears Enter before the block break is inserted, in the same order the QML
    // Keys.onPressed handler sees the key before TextEdit acts on it.
    void enter()
    {
        doc->enterPressed();
        cursor.insertBlock();
        report();
    }
    // With a selection, backspace removes exactly the selected text; otherwise it removes the one
    // character before the cursor.
    void backspace()
    {
        if (cursor.hasSelection())
            cursor.removeSelectedText();
        else
            cursor.deletePreviousChar();
        report();
    }
    QString text() const { return window.toRawText(); }
    // Lets the document's deferred window maintenance run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The three change signals in turn, one of them first each time, with a
    // scroll to the cursor after the first, as the real text area's cursor
    // signal makes it.
    void report()
    {
        // The counter is static, so the rotation goes on across every instance and test. Turn 4
        // gives first = 1: the order is selectionStart, selectionEnd, cursorPosition, with the
        // scroll right after selectionStart.
        static int turn = 0;
        const int first = turn++ % 3;
        for (int i = 0; i < 3; ++i) {
            switch ((first + i) % 3) {
            case 0: emit cursorPositionChanged(); break;
            case 1: emit selectionStartChanged(); break;
            default: emit selectionEndChanged(); break;
            }
            if (i == 0)
                scrollToCursor();
        }
    }
    // Scrolls the least distance that shows the cursor's whole line. With height 400 and contentY
    // 0, a cursor in block 25 has y = 500; since 520 > 400, contentY becomes 120. A line above the
    // view is brought to the view's top.
    void scrollToCursor()
    {
        const int y = cursor.blockNumber() * 20;
        const int height = doc->editHeight();
        if (y < doc->contentY())
            doc->setContentY(y);
        else if (y + 20 > doc->contentY() + height)
            doc->setContentY(y + 20 - height);
    }

signals:
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();

public:
    // Public so that the tests can drive the cursor and read the window directly.
    LazyTextDocument* doc;
    QTextDocument window;
    QTextCursor cursor;
};

QString bookText(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i % 300 == 0)
            text += QStringLiteral("第%1章 风起\n").arg(i / 300 + 1);
        else
            text += QStringLiteral("　　第%1行，山河远阔，人间烟火。abc\n").arg(i);
    }
    return text;
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE only return from this helper, so a failed write here is recorded as a
// failure but the caller goes on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Applies every whole-document change notification to a shadow text, the
// way the counting handler reads them, and counts them.
class ChangeFollower : public QObject
{
public:
    explicit ChangeFollower(QTextDocument* document)
        : doc(document)
        , shadow(document->toRawText())
    {
        connect(doc, &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
            ++count;
            const QString now = doc->toRawText();
            // A removed count of -1 is taken to mean that the whole content was replaced; the
            // shadow becomes the added span read from the current text.
            if (removed == -1)
                shadow = now.mid(position, added);
            else
                shadow = shadow.left(position) + now.mid(position, added) + shadow.mid(position + removed);
        });
    }
    QTextDocument* doc;
    QString shadow;
    int count = 0;
};

} // namespace

class TestTextarea : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    // A per-run counter that gives each test a fresh file name, so no test reads another's
    // leftovers.
    int m_file = 0;

    // Pre-increments the counter, so the first name is doc1 with the given suffix.
    QString newPath(const QString& suffix = QStringLiteral("txt"))
    {
        return m_dir + QStringLiteral("/doc%1.%2").arg(++m_file).arg(suffix);
    }

    // Write errors are ignored and the path is returned anyway; later comparisons catch a file
    // that was not written.
    QString fileWith(const QByteArray& bytes)
    {
        const QString path = newPath();
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    // Opens a file through the deferred load and waits until it is loaded.
    static void open(LazyTextDocument& doc, const QString& path)
    {
        // The load is deferred, so QTRY_VERIFY keeps processing events until the document reports
        // the text loaded and no load running, or times out.
        doc.setFileName(QUrl::fromLocalFile(path));
        QTRY_VERIFY(doc.textLoaded() && !doc.loading());
    }

    // Checks the three window invariants. The window's text is the slice of the whole text at
    // startPosition. startPosition is where block startLine begins in the whole document. endLine
    // counts the window's blocks from startLine.
    static void checkWindow(LazyTextDocument& doc, FakeTextArea& area)
    {
        const QString whole = doc.allRawText();
        const QString window = area.text();
        QCOMPARE(whole.mid(doc.startPosition(), window.size()), window);
        QCOMPARE(doc.startPosition(), doc.allTextDocument()->findBlockByNumber(doc.startLine()).position());
        QCOMPARE(doc.endLine(), doc.startLine() + area.window.blockCount() - 1);
    }

    // The text area shows the part of the whole selection that lies in the
    // window (a cursor outside it at its edge); a selection lies in it at
    // least partly.
    static void checkShown(LazyTextDocument& doc, FakeTextArea& area)
    {
        const WindowMap::Selection whole = doc.wholeSelection();
        const int start = doc.startPosition();
        const int length = area.window.characterCount() - 1;
        // Maps whole-document positions into window coordinates, clamped to the window. With start
        // 1000 and length 500, a whole anchor at 800 shows at 0 and a whole cursor at 1700 shows
        // at 500.
        auto clip = [&](int p) { return qBound(0, p - start, length); };
        QCOMPARE(area.cursor.anchor(), clip(whole.anchor));
        QCOMPARE(area.cursor.position(), clip(whole.cursor));
        if (whole.anchor != whole.cursor)
            QVERIFY(area.cursor.hasSelection());
    }

    // The QML text property gives line breaks as '\n'; they are turned back into U+2029 to compare
    // with the raw whole text.
    static void checkText(LazyTextDocument& doc, const QString& windowText)
    {
        QString window = windowText;
        window.replace(QLatin1Char('\n'), separator);
        QCOMPARE(doc.allRawText().mid(doc.startPosition(), window.size()), window);
    }

    // Lines of the text area's window whose layout drops its shaped text,
    // which every read of the cursor rectangle would then shape again.
    static int linesDroppingShapes(QQuickItem* edit)
    {
        // QML TextEdit exposes its QTextDocument through the QQuickTextDocument in its
        // textDocument property.
        auto* quick = edit->property("textDocument").value<QQuickTextDocument*>();
        int count = 0;
        for (QTextBlock block = quick->textDocument()->firstBlock(); block.isValid(); block = block.next()) {
            // Counts each block whose layout has its cache turned off.
            if (!block.layout()->cacheEnabled())
                ++count;
        }
        return count;
    }

private slots:
    void initTestCase()
    {
        // Every test file is created under this folder, through newPath.
        m_dir = QDir::homePath() + QStringLiteral("/docs");
        QDir().mkpath(m_dir);
        ::signal(SIGXFSZ, SIG_IGN);
    }

    void loadShowsWindowAroundCursor()
    {
        const QString path = fileWith(bookText(10000).toUtf8());
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        // Watches the whole document from before the load, so the load's own notification is
        // counted.
        QSignalSpy changes(doc.allTextDocument(), &QTextDocument::contentsChange);
        open(doc, path);
        QCOMPARE(doc.lineCount(), 10001);
        // Loading arrives as one notification at position 0 with nothing removed, rather than one
        // per line.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toInt(), 0);
        QCOMPARE(changes.first().at(1).toInt(), 0);
        // 40 lines after the cursor's, and a window shorter than five view
        // heights gets 11 more (from the window's upkeep, which runs once
        // the events of the load are delivered).
        QCOMPARE(doc.startLine(), 0);
        QTRY_COMPARE(doc.endLine(), 51);
        QVERIFY(!doc.isModified());
        checkWindow(doc, area);
        // allText gives '\n' line ends again, so it equals the generated text exactly.
        QCOMPARE(doc.allText(), bookText(10000));
    }

    void windowMovesInChunks()
    {
        const QString path = fileWith(bookText(10000).toUtf8());
        LazyTextDocument doc;
        FakeTextArea area(&doc, 400);
        open(doc, path);
        QTRY_COMPARE(area.window.blockCount(), 52);

        // Near the bottom: 41 lines appended (11 more while the window is
        // shorter than five view heights; none below while the view is
        // within 2 view heights of line 0); once the view is 4 view heights
        // below the top, 40 are dropped there with the view moved up by
        // their height.
        for (int step = 0; doc.startLine() == 0; ++step) {
            QVERIFY(step < 20);
            const int lastEnd = doc.endLine();
            const int y = area.window.blockCount() * 20 - 400 - 300;
            doc.setContentY(y);
            FakeTextArea::settle();
            const int grown = doc.endLine() - lastEnd;
            // 52 is the case where both additions land within one step.
            QVERIFY2(grown == 41 || grown == 11 || grown == 52, qPrintable(QString::number(grown)));
            if (doc.startLine() != 0) {
                QCOMPARE(doc.startLine(), 40);
                // Dropping 40 lines at the top moves the view up by 800 pixels, so the same text
                // stays on screen.
                QCOMPARE(doc.contentY(), y - 40 * 20);
            } else {
                QCOMPARE(doc.contentY(), y);
            }
            checkWindow(doc, area);
        }

        // Near the top: 40 lines inserted above, view moved down by them;
        // a window then long enough below drops 40 lines there.
        const int end = doc.endLine();
        // Scrolling near the top adds 40 lines above the window and moves the view down by their
        // 800 pixels, to 900.
        doc.setContentY(100);
        FakeTextArea::settle();
        QCOMPARE(doc.startLine(), 0);
        QCOMPARE(doc.contentY(), 100 + 40 * 20);
        // Pixels of window below the view's bottom after that shift. The test expects 40 lines
        // dropped at the bottom only when this reaches four view heights, 1600 pixels.
        const int below = (end + 1) * 20 - (100 + 40 * 20) - 400;
        QCOMPARE(doc.endLine(), below >= 4 * 400 ? end - 40 : end);
        checkWindow(doc, area);

        // At line 0 nothing more is loaded above.
        doc.setContentY(0);
        FakeTextArea::settle();
        QCOMPARE(doc.startLine(), 0);
        checkWindow(doc, area);

        // A jump outside the window rebuilds it 40 lines either side; a
        // jump inside only moves the cursor.
        const int line5000 = doc.allTextDocument()->findBlockByNumber(5000).position();
        QVERIFY(doc.gotoPostionByAll(line5000 + 3));
        QCOMPARE(doc.startLine(), 4960);
        QCOMPARE(doc.endLine(), 5040);
        QCOMPARE(doc.allCursorPostion(), line5000 + 3);
        QCOMPARE(doc.cursorLineNumber(), 5000);
        QCOMPARE(area.cursor.position(), line5000 + 3 - doc.startPosition());
        // A target inside the window only moves the cursor; the window keeps its start.
        QVERIFY(doc.gotoPostionByAll(line5000 + 10));
        QCOMPARE(doc.startLine(), 4960);
        // A position past the end of the whole document is refused and returns false.
        QVERIFY(!doc.gotoPostionByAll(doc.allTextDocument()->characterCount() + 5));
        checkWindow(doc, area);

        // The last line is reachable by scrolling, even when one line is left.
        doc.gotoLine(9860);
        // Each pass scrolls 300 pixels short of the window's end until the window reaches the last
        // block, 10000. The pass limit stops a window that never gets there.
        for (int step = 0; doc.endLine() < 10000 && step < 20; ++step) {
            doc.setContentY(area.window.blockCount() * 20 - 400 - 300);
            FakeTextArea::settle();
        }
        QCOMPARE(doc.endLine(), 10000);
        checkWindow(doc, area);
    }

    void shortFileIsShownWhole()
    {
        // Two lines with a final line end give three blocks; the window holds all of them, the
        // last one empty.
        const QString path = fileWith("one\ntwo\n");
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        QCOMPARE(area.text(), QStringLiteral("one") + separator + QStringLiteral("two") + separator);
        // Scrolling a window that already holds the whole document leaves it unchanged.
        doc.setContentY(5);
        FakeTextArea::settle();
        QCOMPARE(doc.startLine(), 0);
        QCOMPARE(doc.endLine(), 2);
    }

    // Random edits at the top, middle and end of the window and at its
    // boundaries, with scrolling and jumps between them: the whole document
    // always equals the oracle, and every edit raises exactly one change
    // notification that describes it.
    void randomEditsKeepWholeDocumentExact()
    {
        const QString path = fileWith(bookText(10000).toUtf8());
        LazyTextDocument doc;
        // With both options on, Enter inserts two block breaks and two ideographic spaces, as the
        // oracle's insert below spells out.
        doc.setAddEmptyLineAtEndByEnter(true);
        doc.setAdd2SpaceAtFrontByEnter(true);
        FakeTextArea area(&doc, 400);
        open(doc, path);
        QString oracle = doc.allRawText();
        ChangeFollower follower(doc.allTextDocument());
        // A fixed seed makes every run repeat the same edits, so a failure can be reproduced.
        QRandomGenerator random(20240521);
        // The pieces cover one wide character, ASCII, a piece spanning a block break, a no-break
        // space and a bare block break.
        const QStringList pieces = { QStringLiteral("字"), QStringLiteral("ab"), QStringLiteral("一行") + separator + QStringLiteral("二行"),
                                     QStringLiteral("\u00a0"), QString(separator) };

        for (int step = 0; step < 400; ++step) {
            // kind 0 jumps to a line and kind 1 scrolls, one in ten each. Kinds 2 to 5 type, kinds
            // 6 and 7 delete a selection, and kinds 8 and 9 press Enter.
            const int kind = random.bounded(10);
            if (kind == 0) {
                doc.gotoLine(random.bounded(doc.lineCount()));
            } else if (kind == 1) {
                doc.setContentY(random.bounded(qMax(1, doc.contentHeight())));
                FakeTextArea::settle();
            } else {
                const int length = area.window.characterCount() - 1;
                // Chooses the window's start, its end, a random spot, the start of its last block,
                // or the end of its first block, so the window's edges are edited often.
                const int where = random.bounded(5);
                int p = where == 0 ? 0 : where == 1 ? length : where == 2 ? random.bounded(length + 1)
                    : where == 3 ? area.window.lastBlock().position() : area.window.firstBlock().length() - 1;
                // A last block starting at 0 or a first-block end of -1 would leave the range;
                // clamping keeps every pick within the window.
                p = qBound(0, p, length);
                const int before = follower.count;
                const int whole = doc.startPosition() + p;
                if (kind < 6) {
                    const QString piece = pieces.at(random.bounded(pieces.size()));
                    area.place(p);
                    area.type(piece);
                    oracle.insert(whole, piece);
                } else if (kind < 8) {
                    // The deletion ends inside the window. A zero-length range skips the step with
                    // continue, so the checks below are not run for it.
                    const int end = qMin(length, p + random.bounded(1, 200));
                    if (end == p)
                        continue;
                    // The selection is set directly and reported once, so backspace removes
                    // exactly p..end.
                    area.cursor.setPosition(p);
                    area.cursor.setPosition(end, QTextCursor::KeepAnchor);
                    area.report();
                    area.backspace();
                    oracle.remove(whole, end - p);
                } else {
                    area.place(p);
                    area.enter();
                    oracle.insert(whole, separator + QString(separator) + QStringLiteral("\u3000\u3000"));
                    // Enter starts a save; waiting for it makes the unmodified check below
                    // deterministic.
                    doc.waitForSaves();
                    QVERIFY(!doc.isModified()); // Enter saved the file
                }
                // Enter is expected to raise two notifications, and every other edit one.
                QCOMPARE(follower.count - before, kind >= 8 ? 2 : 1);
            }
            FakeTextArea::settle();
            QCOMPARE(doc.allRawText(), oracle);
            QCOMPARE(follower.shadow, oracle);
            checkWindow(doc, area);
            checkShown(doc, area);
        }
        // The final save must give back the oracle with '\n' line ends, encoded as UTF-8.
        QVERIFY(doc.save());
        QString expected = oracle;
        expected.replace(separator, QLatin1Char('\n'));
        QCOMPARE(readAll(path), expected.toUtf8());
    }

    void selectAllThenTypeOrDelete_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::newRow("type at top") << 0 << QStringLiteral("x");
        // An empty typed string means the selection is removed with backspace instead of typed
        // over.
        QTest::newRow("delete at top") << 0 << QString();
        QTest::newRow("type in the middle") << 5000 << QStringLiteral("y");
        QTest::newRow("delete in the middle") << 5000 << QString();
    }

    void selectAllThenTypeOrDelete()
    {
        QFETCH(int, line);
        QFETCH(QString, typed);
        const QString path = fileWith(bookText(10000).toUtf8());
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        doc.gotoLine(line);
        ChangeFollower follower(doc.allTextDocument());
        QSignalSpy changes(doc.allTextDocument(), &QTextDocument::contentsChange);
        // The selection spans the whole document while the window holds only part of it, yet the
        // area's cursor must show a selection.
        doc.selectAll();
        QVERIFY(doc.isSelectedAll());
        QVERIFY(area.cursor.hasSelection());
        if (typed.isEmpty())
            area.backspace();
        else
            area.type(typed);
        QCOMPARE(doc.allRawText(), typed);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toInt(), 0);
        // Replacing everything is reported as one notification at 0 with -1 removed, which
        // ChangeFollower takes as whole-content replacement.
        QCOMPARE(changes.first().at(1).toInt(), -1);
        QCOMPARE(follower.shadow, typed);
        QVERIFY(doc.isModified());
        // Releasing Backspace afterwards finds nothing left to remove.
        doc.removeSelect();
        QCOMPARE(doc.allRawText(), typed);
        QCOMPARE(changes.count(), 1);
        QCoreApplication::processEvents();
        checkWindow(doc, area);
        // Typing afterwards appends to what is left, so the cursor sits at the end of it.
        area.type(QStringLiteral("z"));
        QCOMPARE(doc.allRawText(), typed + QStringLiteral("z"));
    }

    // Lines selected through the whole document (the chapter selection);
    // the window shows only their beginning.
    void selectionBeyondWindow_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed over") << 100 << 600 << QStringLiteral("新");
        QTest::newRow("removed") << 10 << 900 << QString();
    }

    void selectionBeyondWindow()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, typed);
        const QString path = fileWith(bookText(2000).toUtf8());
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        QString oracle = doc.allRawText();
        ChangeFollower follower(doc.allTextDocument());
        doc.selectLine(first, last);
        const int s = doc.allTextDocument()->findBlockByNumber(first).position();
        const int e = doc.allTextDocument()->findBlockByNumber(last).position();
        QVERIFY(area.cursor.hasSelection());
        if (typed.isEmpty())
            doc.removeSelect(false);
        else
            area.type(typed);
        oracle.replace(s, e - s, typed);
        QCOMPARE(doc.allRawText(), oracle);
        QCOMPARE(follower.shadow, oracle);
        // Whether typed over or removed, the change raises exactly one notification.
        QCOMPARE(follower.count, 1);
        QCoreApplication::processEvents();
        checkWindow(doc, area);
        // The cursor ends right after the typed text; after a removal it is at s.
        QCOMPARE(doc.allCursorPostion(), s + typed.size());
    }

    void modifiedFollowsEveryEdit()
    {
        const QString path = fileWith("abc\n");
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        // Each change of the modified flag is counted: set by the edit, cleared by the save, and
        // set again by backspace, three in all.
        QSignalSpy modified(&doc, &LazyTextDocument::isModifiedChanged);
        QVERIFY(!doc.isModified());
        area.place(1);
        area.type(QStringLiteral("x"));
        QVERIFY(doc.isModified());
        QVERIFY(doc.isTmpModified());
        QVERIFY(doc.save());
        QVERIFY(!doc.isModified());
        // The inserted x lands at position 1 of "abc".
        QCOMPARE(readAll(path), QByteArray("axbc\n"));
        area.backspace();
        QVERIFY(doc.isModified());
        QCOMPARE(modified.count(), 3);
        // The snapshot flag is set again by every edit after a snapshot.
        doc.setHistoryPath(QUrl::fromLocalFile(m_dir + QStringLiteral("/hist-modified")));
        // A snapshot clears the snapshot flag while the saved file is untouched.
        QVERIFY(doc.saveTmpFile());
        QVERIFY(!doc.isTmpModified());
        area.type(QStringLiteral("y"));
        QVERIFY(doc.isTmpModified());
    }

    void undoRedoRaiseOneChange()
    {
        const QString path = fileWith(bookText(600).toUtf8());
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        // The window's typing comes first; every later count includes it as notification 1.
        const QString original = doc.allRawText();
        ChangeFollower follower(doc.allTextDocument());
        area.place(5);
        area.type(QStringLiteral("甲乙"));
        const QString edited = doc.allRawText();
        QVERIFY(doc.isUndoAvailable());
        // Undo and redo each count as one notification: 2 after undo and 3 after redo. Undo also
        // returns the modified flag to false.
        doc.undo();
        QCOMPARE(doc.allRawText(), original);
        QCOMPARE(follower.count, 2);
        QCOMPARE(follower.shadow, original);
        QVERIFY(!doc.isModified());
        doc.redo();
        QCOMPARE(doc.allRawText(), edited);
        QCOMPARE(follower.count, 3);
        QCOMPARE(follower.shadow, edited);
        checkWindow(doc, area);
    }

    void pasteShortAndLong_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("backwards");
        // 2000 and 2001 sit on either side of the length where the test names say a paste stops
        // going through the window and goes into the whole document.
        QTest::newRow("2000 through the window") << 2000 << false;
        QTest::newRow("2001 into the whole document") << 2001 << false;
        QTest::newRow("2001 over a selection made backwards") << 2001 << true;
        QTest::newRow("short over a selection made backwards") << 10 << true;
    }

    void pasteShortAndLong()
    {
        QFETCH(int, length);
        QFETCH(bool, backwards);
        const QString path = fileWith(bookText(1000).toUtf8());
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        doc.gotoLine(500);
        QString oracle = doc.allRawText();
        ChangeFollower follower(doc.allTextDocument());
        // length copies of one character, so the expected position after the paste is just at +
        // length.
        const QString text = QString(length, QChar(0x6587));
        QGuiApplication::clipboard()->setText(text);
        const int at = doc.allCursorPostion() + 4;
        const int p = at - doc.startPosition();
        if (backwards) {
            // The anchor goes six characters past p and the cursor back to p, a backward selection
            // of six characters that the paste replaces.
            area.cursor.setPosition(p + 6);
            area.cursor.setPosition(p, QTextCursor::KeepAnchor);
            area.report();
            oracle.replace(at, 6, text);
        } else {
            area.place(p);
            oracle.insert(at, text);
        }
        doc.paste();
        QCOMPARE(doc.allRawText(), oracle);
        QCOMPARE(follower.count, 1);
        QCOMPARE(follower.shadow, oracle);
        QCOMPARE(doc.allCursorPostion(), at + length);
        checkWindow(doc, area);
    }

    void enterSavesAndCounts()
    {
        const QString path = fileWith(QStringLiteral("　　开头\n").toUtf8());
        LazyTextDocument doc;
        doc.setAddEmptyLineAtEndByEnter(true);
        doc.setAdd2SpaceAtFrontByEnter(true);
        FakeTextArea area(&doc);
        open(doc, path);
        // Position 4 is the end of the first line: two ideographic spaces and two characters.
        area.place(4);
        for (int i = 1; i <= 5; ++i) {
            area.enter();
            // The document counts consecutive Enter presses, 1 to 5 here.
            QCOMPARE(doc.seriseEnterNumber(), i);
        }
        doc.waitForSaves();
        QVERIFY(!doc.isModified());
        // Each Enter adds an empty line and then an indented new line, so "\n\n" plus two
        // ideographic spaces, five times, before the file's own final line end.
        const QString expected = QStringLiteral("　　开头") + QStringLiteral("\n\n　　").repeated(5) + QStringLiteral("\n");
        QCOMPARE(QString::fromUtf8(readAll(path)), expected);
        // The chapter name goes in after the last indentation, before the final line end, and the
        // Enter count is reset to 0.
        doc.addChapterName(6);
        QCOMPARE(doc.allText(), QStringLiteral("　　开头") + QStringLiteral("\n\n　　").repeated(5) + QStringLiteral("第6章\n"));
        QCOMPARE(doc.seriseEnterNumber(), 0);
    }

    // Whoever reacts to a new cursor line or column (the word counter) reads
    // the text before the cursor that belongs to it, not the previous one.
    void cursorLineTextIsFreshOnEveryCursorSignal()
    {
        const QString path = fileWith("abc\nde\n");
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        QStringList seen;
        auto record = [&] {
            // The expected pre-text is the cursor line's text up to its column; a mismatch records
            // the text actually read, so the joined list names it.
            const QString line = doc.cursorLineNumber() == 0 ? QStringLiteral("abc") : QStringLiteral("de");
            seen << (doc.cursorLinePreText() == line.left(doc.cursorLinePostion()) ? QStringLiteral("ok")
                                                                                    : doc.cursorLinePreText());
        };
        connect(&doc, &LazyTextDocument::cursorLinePostionChanged, this, record);
        connect(&doc, &LazyTextDocument::cursorLineNumberChanged, this, record);
        // 3 is the end of the first line, 4 the start of the second, 6 its end. The moves cross
        // lines both ways and change the column without changing the line.
        for (int p : { 3, 2, 0, 4, 6, 1 })
            area.place(p);
        QVERIFY(!seen.isEmpty());
        // Every recorded read must be "ok"; the expected string is "ok," repeated and stripped of
        // its last comma.
        QCOMPARE(seen.join(QLatin1Char(',')), QStringLiteral("ok,").repeated(seen.size()).chopped(1));
    }

    void loadEncodingsAndSaveBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("saved");
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        const QString chinese = QStringLiteral("第一章 山河\n春风又绿江南岸\n");
        QTest::newRow("gbk written back as gbk") << gbk->fromUnicode(chinese) << chinese << gbk->fromUnicode(chinese);
        // A file without a final line end loads with one, and the save writes it.
        QTest::newRow("no final line feed") << QByteArray("a\nb") << QStringLiteral("a\nb\n") << QByteArray("a\nb\n");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n") << QByteArray("a\r\nb\r\n");
        // A lone CR counts as a line end; the save keeps CR and adds one at the end.
        QTest::newRow("lone cr, no final line end") << QByteArray("a\rb") << QStringLiteral("a\nb\n") << QByteArray("a\rb\r");
        QTest::newRow("utf-8 mark") << QByteArray("\xef\xbb\xbf" "a\n") << QStringLiteral("a\n") << QByteArray("\xef\xbb\xbf" "a\n");
        QTest::newRow("no-break space kept") << QByteArray("a\xc2\xa0" "b\n") << QStringLiteral("a\u00a0b\n") << QByteArray("a\xc2\xa0" "b\n");
        // Nine ASCII bytes put the three-byte character across the tenth byte, so the first ten
        // bytes end in the middle of it; it must still load whole.
        QTest::newRow("utf-8 cut after 10 bytes") << QByteArray("abcdefghi\xe4\xb8\xad\n") << QStringLiteral("abcdefghi中\n")
                                                  << QByteArray("abcdefghi\xe4\xb8\xad\n");
    }

    void loadEncodingsAndSaveBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(QByteArray, saved);
        const QString path = fileWith(file);
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        QCOMPARE(doc.allText(), text);
        // The final line end leaves an empty last block, hence one line more than the '\n' count.
        QCOMPARE(doc.lineCount(), text.count(QLatin1Char('\n')) + 1);
        // A save writes the file's own form once the document is modified.
        area.place(0);
        // Typing and deleting one character leaves the text as loaded but marks it modified, so
        // the save below actually writes.
        area.type(QStringLiteral("x"));
        area.backspace();
        QVERIFY(doc.save());
        QCOMPARE(readAll(path), saved);
    }

    // A document deleted or moved away by another program is not brought
    // back empty by opening it: nothing is made, shown or saved.
    void missingFileIsNotCreated()
    {
        const QString path = newPath();
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        QSignalSpy notices(function::instance()->getMessage(), &Message::showMessage);
        doc.setFileName(QUrl::fromLocalFile(path));
        // The failure arrives as a message notice once the deferred open has run.
        QTRY_VERIFY(!notices.isEmpty());
        QVERIFY(notices.last().at(0).toString().startsWith(LazyTextDocument::tr("无法打开文件: ")));
        // The document stays in its loading state with no text, which the test expects to block
        // any write.
        QVERIFY(doc.loading() && !doc.textLoaded());
        // Saving reports success but writes nothing, and nor does the save that Enter starts, so
        // the file never appears.
        QVERIFY(doc.save());
        area.enter();
        doc.waitForSaves();
        QVERIFY(!QFileInfo::exists(path));
    }

    void failedSaveKeepsOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("short write") << QStringLiteral("short");
        QTest::newRow("missing folder") << QStringLiteral("folder");
        QTest::newRow("file nobody may change") << QStringLiteral("readonly");
    }

    void failedSaveKeepsOldFile()
    {
        QFETCH(QString, how);
        QString path = newPath();
        const QByteArray old = QByteArray("old text\n");
        writeAll(path, old);
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        QSignalSpy notices(function::instance()->getMessage(), &Message::showMessage);
        area.place(0);
        // 20000 characters make the file larger than the 4096-byte limit used by the short-write
        // case.
        area.type(QString(20000, QLatin1Char('n')));
        QVERIFY(doc.isModified());

        bool ok = true;
        if (how == QLatin1String("short")) {
            struct rlimit saved;
            ::getrlimit(RLIMIT_FSIZE, &saved);
            struct rlimit small = saved;
            small.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &small);
            ok = doc.save();
            ::setrlimit(RLIMIT_FSIZE, &saved);
        } else if (how == QLatin1String("folder")) {
            // The folder does not exist; afterwards the test expects the file name to stay the old
            // one.
            ok = doc.saveAs(QUrl::fromLocalFile(m_dir + QStringLiteral("/no/such/folder/x.txt")));
        } else if (::geteuid() == 0) {
            // Permissions do not bind the superuser; an immutable file does.
            ImmutableFile immutable(path);
            // The immutable file only holds while this object lives, within this branch.
            QVERIFY2(immutable.isActive(), "chattr +i");
            ok = doc.save();
        } else {
            // Owner-read-only; write permission is given back right after the save.
            QFile::setPermissions(path, QFileDevice::ReadOwner);
            ok = doc.save();
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QVERIFY(!ok);
        QVERIFY(doc.isModified());
        QCOMPARE(readAll(path), old);
        QVERIFY(!notices.isEmpty());
        // Every failure case gives the same error notice prefix at Error level.
        QVERIFY(notices.last().at(0).toString().startsWith(QStringLiteral("Cannot save: ")));
        QCOMPARE(notices.last().at(1).toInt(), int(Message::Error));
        QCOMPARE(doc.fileName(), QUrl::fromLocalFile(path));
        // The next save, with room again, succeeds.
        QVERIFY(doc.save());
        // The retried save writes the whole text: 20000 typed characters plus the 9 bytes of "old
        // text\n".
        QCOMPARE(readAll(path).size(), 20000 + old.size());
    }

    void snapshotsNamesTimerAndRules()
    {
        const QString history = m_dir + QStringLiteral("/.History");
        // The base name holds a dot, so the snapshot name must keep "Tale.v2" whole and not cut it
        // at the first dot.
        const QString path = m_dir + QStringLiteral("/Tale.v2.txt");
        writeAll(path, "once upon a time\n");
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        auto* timer = doc.findChild<QTimer*>(QStringLiteral("historyTimer"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        // A history interval of 10 minutes by default, in milliseconds; setHistoryTime takes
        // minutes and leaves the timer running.
        QCOMPARE(timer->interval(), 10 * 60000);
        doc.setHistoryTime(3);
        QCOMPARE(timer->interval(), 3 * 60000);
        QVERIFY(timer->isActive());

        QVERIFY(!doc.saveTmpFile()); // no history folder
        doc.setHistoryPath(QUrl::fromLocalFile(history));
        // Second precision; the number in the snapshot name must not be earlier than this.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(doc.saveTmpFile());
        const QStringList names = QDir(history).entryList(QDir::Files);
        QCOMPARE(names.size(), 1);
        // Snapshot names are the base name, three dashes, a number of seconds and the extension.
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Tale\\.v2---(\\d+)\\.txt$")).match(names.first());
        QVERIFY(match.hasMatch());
        QVERIFY(match.captured(1).toLongLong() >= before);
        QCOMPARE(readAll(history + QLatin1Char('/') + names.first()), QByteArray("once upon a time\n"));
        QVERIFY(!doc.isTmpModified());

        // No edit since: nothing written.
        QVERIFY(doc.saveTmpFile());
        QCOMPARE(QDir(history).entryList(QDir::Files).size(), 1);
        // Edits within the same second never replace the first snapshot.
        area.place(0);
        area.type(QStringLiteral("Twice "));
        // A second snapshot in the same second is written under a new name, and the first file
        // keeps its content.
        QVERIFY(doc.saveTmpFile());
        QCOMPARE(QDir(history).entryList(QDir::Files).size(), 2);
        QCOMPARE(readAll(history + QLatin1Char('/') + names.first()), QByteArray("once upon a time\n"));
        // A document inside the history folder is never snapshotted.
        QVERIFY(!doc.saveTmpFile(history + QStringLiteral("/Tale---1.txt"), QStringLiteral("x"), history));
        // Blank text is not snapshotted.
        QVERIFY(!doc.saveTmpFile(path, QStringLiteral(" \n\u3000"), history));
        // "index.txt" takes its folder's name.
        QCOMPARE(LazyTextDocument::getNameFromUrl(QUrl::fromLocalFile(QStringLiteral("/b/MyBook/index.txt"))), QStringLiteral("MyBook"));
    }

    // The masking sheet tells the writer that the text before masking is in
    // the history: the snapshot comes first, and without it the masked text
    // is not taken.
    void maskingTakesSnapshotFirst()
    {
        const QString history = m_dir + QStringLiteral("/hist-mask");
        const QString path = fileWith(QStringLiteral("坏蛋来了\n好人\n").toUtf8());
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        doc.setHistoryPath(QUrl::fromLocalFile(history));
        // The masked text arrives with CRLF line ends; the document holds it with '\n'.
        QVERIFY(doc.subtleFinish(QStringLiteral("**来了\r\n好人\r\n")));
        const QStringList names = QDir(history).entryList(QDir::Files);
        QCOMPARE(names.size(), 1);
        QCOMPARE(QString::fromUtf8(readAll(history + QLatin1Char('/') + names.first())), QStringLiteral("坏蛋来了\n好人\n"));
        QCOMPARE(doc.allText(), QStringLiteral("**来了\n好人\n"));
        QVERIFY(doc.isModified());

        // The history folder cannot be made (a file is in its place).
        area.place(0);
        area.type(QStringLiteral("x"));
        // A path below a regular file, where no folder can be made.
        doc.setHistoryPath(QUrl::fromLocalFile(path + QStringLiteral("/history")));
        QSignalSpy notices(function::instance()->getMessage(), &Message::showMessage);
        QVERIFY(!doc.subtleFinish(QStringLiteral("masked")));
        QCOMPARE(doc.allText(), QStringLiteral("x**来了\n好人\n"));
        // The warning may be delivered through the event loop, so events are processed before the
        // notices are scanned.
        QCoreApplication::processEvents();
        bool refused = false;
        // Looks for a Warn notice that carries the refusal text.
        for (const QList<QVariant>& notice : notices)
            refused |= notice.at(1).toInt() == int(Message::Warn) && notice.at(0).toString().contains(QStringLiteral("未应用"));
        QVERIFY(refused);
    }

    // Seeded random runs of writing, outside rewrites, renames, deletes, restores, typesetting and masking
    // over names that collide (see randomhistory.h). A failing run names its seed; PENLARK_SEED runs it alone.
    void randomHistoryKeepsEveryReplacedText()
    {
        // A positive PENLARK_SEED runs only that seed; otherwise seeds 1 to 8 run.
        const int only = qEnvironmentVariableIntValue("PENLARK_SEED");
        for (int seed = only > 0 ? only : 1; seed <= (only > 0 ? only : 8); ++seed) {
            RandomHistory<FakeTextArea> run { quint32(seed) };
            // run returns an empty string on success and a description of the failure otherwise.
            const QString failure = run.run(40);
            QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
        }
    }

    void outsideChangeReloads()
    {
        const QString path = fileWith("first\nsecond\n");
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        // Later the typed A moves the cursor to 1, which is where the expected position after
        // reload comes from.
        doc.setAllCursorPostion(3);
        QSignalSpy deleted(&doc, &LazyTextDocument::fileDeleted);
        // An own save causes no reload.
        area.place(0);
        area.type(QStringLiteral("A"));
        QVERIFY(doc.save());
        // Leaves time for any watcher notice after the document's own save; the text must still be
        // the saved one.
        QTest::qWait(200);
        QCOMPARE(doc.allText(), QStringLiteral("Afirst\nsecond\n"));

        QTest::qWait(20);
        writeAll(path, "outside\nchange\n");
        QTRY_COMPARE(doc.allText(), QStringLiteral("outside\nchange\n")); // no line added: the place in the first line's successor
        QCOMPARE(doc.allCursorPostion(), 1);
        QVERIFY(!doc.isModified());
        // Any fileDeleted notices raised during the reload must carry false as their second
        // argument.
        for (const QList<QVariant>& args : deleted)
            QVERIFY(!args.at(1).toBool());
    }

    void outsideChangeKeepsUnsavedEditsInHistory()
    {
        const QString history = m_dir + QStringLiteral("/hist-outside");
        const QString path = fileWith("mine\n");
        LazyTextDocument doc;
        doc.setHistoryPath(QUrl::fromLocalFile(history));
        FakeTextArea area(&doc);
        open(doc, path);
        area.place(4);
        // Unsaved typing at the end of "mine", so the line reads "mine unsaved" when the outside
        // write comes.
        area.type(QStringLiteral(" unsaved"));
        QVERIFY(doc.isModified());
        QTest::qWait(20);
        writeAll(path, "theirs\n");
        // The snapshot keeps the document's own text from before the reload, unsaved typing
        // included.
        QTRY_COMPARE(doc.allText(), QStringLiteral("theirs unsaved\n")); // the run typed, whole at the changed line's end
        const QStringList names = QDir(history).entryList(QDir::Files);
        QCOMPARE(names.size(), 1);
        QCOMPARE(readAll(history + QLatin1Char('/') + names.first()), QByteArray("mine unsaved\n"));
    }

    void outsideChangeWithoutHistoryKeepsEdits()
    {
        const QString path = fileWith("mine\n");
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        QSignalSpy notices(function::instance()->getMessage(), &Message::showMessage);
        area.place(4);
        area.type(QStringLiteral("!"));
        QTest::qWait(20);
        writeAll(path, "theirs\n");
        // With no history folder the reload is not done: a notice appears and the unsaved text and
        // modified flag stay.
        QTRY_VERIFY(!notices.isEmpty());
        QCOMPARE(doc.allText(), QStringLiteral("mine!\n"));
        QVERIFY(doc.isModified());
    }

    void outsideDeletion()
    {
        const QString path = fileWith("short lived\n");
        LazyTextDocument doc;
        FakeTextArea area(&doc);
        open(doc, path);
        QSignalSpy deleted(&doc, &LazyTextDocument::fileDeleted);
        QVERIFY(QFile::remove(path));
        QTRY_VERIFY(!deleted.isEmpty());
        QCOMPARE(deleted.last().at(0).toUrl(), QUrl::fromLocalFile(path));
        // The second argument is true for a real deletion, and the text in memory is kept.
        QVERIFY(deleted.last().at(1).toBool());
        QCOMPARE(doc.allText(), QStringLiteral("short lived\n"));
    }

    // The document bound to a real QML text area, as the editor control
    // binds it; keys go through the window.
    void realTextArea()
    {
        // Registers the type so the QML below can create the document.
        qmlRegisterType<LazyTextDocument>("PenlarkTest", 1, 0, "LazyTextDocument");
        const QString path = fileWith(bookText(3000).toUtf8());
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick 2.15
            import QtQuick.Window 2.15
            import PenlarkTest 1.0
            Window {
                width: 500; height: 400; visible: true
                property alias document: doc
                property alias edit: edit
                Flickable {
                    id: flick
                    anchors.fill: parent
                    contentHeight: edit.contentHeight
                    onContentYChanged: doc.contentY = contentY
                    TextEdit {
                        id: edit
                        width: flick.width
                        focus: true
                        wrapMode: TextEdit.Wrap
                        Keys.onPressed: if (event.key === Qt.Key_Return) doc.enterPressed()
                    }
                }
                LazyTextDocument {
                    id: doc
                    document: edit.textDocument
                    editHeight: flick.height
                    contentHeight: edit.contentHeight
                    editLineCount: edit.lineCount
                    textEdit: edit
                    addEmptyLineAtEndByEnter: false
                    add2SpaceAtFrontByEnter: true
                    onSendEditPostion: edit.forceActiveFocus()
                    onContentYChanged: if (Math.floor(flick.contentY) !== contentY) flick.contentY = contentY
                }
            })",
                          QUrl());
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.data());
        auto* doc = root->property("document").value<LazyTextDocument*>();
        auto* edit = root->property("edit").value<QQuickItem*>();
        QVERIFY(window && doc && edit);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        doc->setContentY(0);
        open(*doc, path);
        QTRY_VERIFY(!edit->property("text").toString().isEmpty());
        // Loading must not leave any window line with its layout cache off.
        QCOMPARE(linesDroppingShapes(edit), 0);
        QString oracle = doc->allRawText();
        ChangeFollower follower(doc->allTextDocument());
        edit->forceActiveFocus();

        // Typing in the middle of a window that starts far down the book.
        doc->gotoLine(2000);
        QTRY_VERIFY(doc->startLine() > 1500);
        int at = doc->allCursorPostion();
        for (char c : QByteArray("abc")) QTest::keyClick(window, c);
        oracle.insert(at, QStringLiteral("abc"));
        QCOMPARE(doc->allRawText(), oracle);
        // Each key press is one notification: three for "abc".
        QCOMPARE(follower.count, 3);
        QCOMPARE(linesDroppingShapes(edit), 0);
        QTest::keyClick(window, Qt::Key_Backspace);
        // Backspace removes the c, the last of the three typed characters.
        oracle.remove(at + 2, 1);
        QCOMPARE(doc->allRawText(), oracle);

        // Enter: a line break, the indentation, and the file written.
        at = doc->allCursorPostion();
        QTest::keyClick(window, Qt::Key_Return);
        // This QML sets addEmptyLineAtEndByEnter false, so Enter adds one break plus the two-space
        // indent.
        oracle.insert(at, separator + QStringLiteral("　　"));
        QCOMPARE(doc->allRawText(), oracle);
        QTRY_VERIFY(!doc->isModified()); // written on the writer thread
        QCOMPARE(QString::fromUtf8(readAll(path)), QString(oracle).replace(separator, QLatin1Char('\n')));
        QCOMPARE(follower.shadow, oracle);
        checkText(*doc, edit->property("text").toString());
        QCOMPARE(linesDroppingShapes(edit), 0);

        // Scrolling down and up moves the window in chunks; typing after
        // each move lands where the text area's cursor is.
        for (int i = 0; i < 8; ++i) {
            const int startLine = doc->startLine();
            // A scroll comes as a series of small moves; the first one after
            // a drop at the bottom only ends that move.
            for (int step = 0; step < 2 && doc->startLine() == startLine; ++step) {
                // The first four rounds scroll near the window's bottom and the rest near its top.
                // The second step's one-pixel change counts as a further scroll move when the
                // first did not move the window.
                if (i < 4)
                    doc->setContentY(qMax(0, doc->contentHeight() - doc->editHeight() - 10 - step));
                else
                    doc->setContentY(10 + step);
                FakeTextArea::settle();
            }
            QVERIFY(doc->startLine() != startLine);
            at = doc->allCursorPostion();
            // One key after each window move must land at the whole-document cursor position.
            for (char c : QByteArray("q")) QTest::keyClick(window, c);
            oracle.insert(at, QStringLiteral("q"));
            QCOMPARE(doc->allRawText(), oracle);
            QCOMPARE(follower.shadow, oracle);
            checkText(*doc, edit->property("text").toString());
            QCOMPARE(linesDroppingShapes(edit), 0);
        }

        // Select all, then one character: the whole book is that character.
        doc->selectAll();
        // One key over a whole-document selection replaces the entire book with that character.
        for (char c : QByteArray("z")) QTest::keyClick(window, c);
        QCOMPARE(doc->allRawText(), QStringLiteral("z"));
        QCOMPARE(follower.shadow, QStringLiteral("z"));
        QCoreApplication::processEvents();
        for (char c : QByteArray("y")) QTest::keyClick(window, c);
        QCOMPARE(doc->allRawText(), QStringLiteral("zy"));
        QCOMPARE(linesDroppingShapes(edit), 0);
    }

    // A place carried between versions of a text ('|' marks it in both): its line and column where both hold
    // the line; in a changed line, that line's successor (the column clamped, or its end); else the end of the
    // nearest line before it that both hold.
    void linePlaces_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addRow("a line inserted above") << "a\nb|c\nd" << "x\na\nb|c\nd";
        QTest::addRow("a line removed above, one inserted below") << "a\nb\nc|d\ne" << "a\nc|d\nx\ne";
        QTest::addRow("the writer's line removed") << "　　第1行\n　　第2行|\n　　第3行" << "　　第1行|\n　　第3行";
        QTest::addRow("the writer's line changed, the column clamped") << "a\nbb|b\nc" << "a\nB|\nc";
        QTest::addRow("the first line changed") << "ab|c\nd" << "xb|c\nd";
        QTest::addRow("the first line retitled, at its end") << "old title|\nbody" << "a longer new title|\nbody";
        QTest::addRow("a word taken from the line's end") << "a\nline WORD|\nc" << "a\nline|\nc";
        QTest::addRow("and put back") << "a\nline|\nc" << "a\nline WORD|\nc";
        QTest::addRow("three lines made two: the last") << "a\nx\ny\nzz|z\nb" << "a\nP\nQQ|\nb";
        QTest::addRow("an empty line changed") << "a\n|\nb" << "x\na\n|\nb";
        QTest::addRow("the other program's line after the writer's") << "a\n　　|" << "a\n　　另一行|\n";
        QTest::addRow("no final line end, the top changed") << "a\nlast|" << "A\nlast|";
        QTest::addRow("a final line end added") << "a\nlast|" << "a\nlast|\n";
        QTest::addRow("after the final line end") << "a\n|" << "b\na\n|";
        QTest::addRow("the last line removed") << "a\nb|" << "a|";
        QTest::addRow("everything new") << "a\nb|" << "c\nd|";
        QTest::addRow("an emptied text written back") << "|" << "|a\nb";
        QTest::addRow("a text emptied") << "a\nb|" << "|";
    }

    void linePlaces()
    {
        // Each string marks the place with '|'; its index in before is the place, and its index in
        // after the expected one.
        QFETCH(QString, before);
        QFETCH(QString, after);
        const int at = before.indexOf(QLatin1Char('|'));
        const int expected = after.indexOf(QLatin1Char('|'));
        // remove drops the marks in place, so both texts are compared without them.
        QCOMPARE(LinePlaces(before.remove(at, 1), after.remove(expected, 1)).carry(at), expected);
    }

    // Random versions of a book: lines inserted, removed and changed anywhere, most around the writer's line,
    // places at line ends; each change carried there and back (a stash and its pop). The oracle knows which
    // lines the change kept and says the rule plainly.
    void linePlacesRandom()
    {
        using NewLine = LinePlaces::Place::NewLine;
        struct Expected { int at; NewLine newLine; };
        // For each line of `to`, the line of `from` it is (or -1); the place in line `line` at `column`.
        const auto oracle = [](const QStringList& from, const QStringList& to, const QVector<int>& kept, int line, int column) {
            // A one-empty-line version counts as an empty text; writing into an emptied text puts
            // the place in front.
            const bool emptied = from == QStringList { QString() }, empty = to == QStringList { QString() };
            if (emptied && !empty)
                return Expected { 0, NewLine::InFront };
            int offset = 0, previous = -1, next = to.size();
            QVector<int> offsets;
            for (int i = 0; i < to.size(); offset += to.at(i).size() + 1, ++i) {
                offsets << offset;
                if (kept.at(i) == line)
                    return Expected { offset + column, NewLine::None };
                if (kept.at(i) >= 0 && kept.at(i) < line)
                    previous = i;
                if (kept.at(i) > line && next == to.size())
                    next = i;
            }
            const int index = line - (previous >= 0 ? kept.at(previous) + 1 : 0), count = next - previous - 1;
            if (count > 0) {
                const int successor = previous + 1 + qMin(index, count - 1), length = to.at(successor).size();
                return Expected { offsets.at(successor) + (column == from.at(line).size() ? length : qMin(column, length)), NewLine::None };
            }
            if (previous < 0)
                return Expected { 0, empty ? NewLine::None : NewLine::InFront };
            return Expected { offsets.at(previous) + to.at(previous).size(), NewLine::After };
        };
        // Turns an offset into line and column. An offset equal to a line's length stays on that
        // line as its end.
        const auto lineAndColumn = [](const QStringList& lines, int at) {
            int line = 0;
            while (at > lines.at(line).size())
                at -= lines.at(line++).size() + 1;
            return qMakePair(line, at);
        };
        for (quint32 seed = 1; seed <= 1000; ++seed) {
            QRandomGenerator random(seed);
            QStringList lines;
            for (int i = random.bounded(1, 30); i > 0; --i)
                lines << QStringLiteral("　　第%1行").arg(lines.size()) + QString(random.bounded(4), QChar(0x5c71));
            const int line = random.bounded(lines.size());
            // Half the time the column is the line's end, where the column rule differs.
            const int column = random.bounded(2) ? lines.at(line).size() : random.bounded(lines.at(line).size() + 1);
            QVector<int> kept(lines.size()); // for each line of after, the line of before it is, or -1
            std::iota(kept.begin(), kept.end(), 0);
            QStringList after = lines;
            int fresh = 0;
            for (int change = random.bounded(1, 6); change > 0; --change) {
                // Edits cluster within two lines of the writer's line where it still exists, else
                // around the middle.
                const int near = kept.indexOf(line) >= 0 ? kept.indexOf(line) : after.size() / 2;
                const int at = random.bounded(3) ? qBound(0, near + random.bounded(-2, 3), after.size()) : random.bounded(after.size() + 1);
                const int kind = random.bounded(3);
                for (int k = random.bounded(1, 4); k > 0; --k) {
                    // Inserts, removes (never the last remaining line) or rewrites k lines at one
                    // spot; kept follows every change, with -1 for new text.
                    if (kind == 0)
                        after.insert(at, random.bounded(2) ? QString() : QStringLiteral("新%1").arg(++fresh)), kept.insert(at, -1);
                    else if (kind == 1 && at < after.size() && after.size() > 1)
                        after.removeAt(at), kept.removeAt(at);
                    else if (kind == 2 && at < after.size())
                        after[at] = QStringLiteral("改%1").arg(++fresh) + QString(random.bounded(8), QChar(0x6c34)), kept[at] = -1;
                }
            }
            // The inverse of kept, used to check the return trip with before and after swapped.
            QVector<int> back(lines.size(), -1); // for each line of before, the line of after it is
            for (int i = 0; i < after.size(); ++i)
                if (kept.at(i) >= 0)
                    back[kept.at(i)] = i;
            const QString beforeText = lines.join(QLatin1Char('\n')), afterText = after.join(QLatin1Char('\n'));
            // The place's offset: the joined lines above, plus one for the line end, plus the
            // column.
            const int at = (line ? QStringList(lines.mid(0, line)).join(QLatin1Char('\n')).size() + 1 : 0) + column;
            const QString where = QStringLiteral("seed %1").arg(seed);
            const Expected there = oracle(lines, after, kept, line, column);
            const LinePlaces::Place carried = LinePlaces(beforeText, afterText).place(at);
            QVERIFY2(carried.at == there.at && carried.newLine == there.newLine, qPrintable(where + QStringLiteral(": %1 for %2").arg(carried.at).arg(there.at)));
            // And back, as a stash's pop or an undo: where the writer's line had a successor it took whole, the
            // place is where it was.
            const auto place = lineAndColumn(after, there.at);
            const Expected again = oracle(after, lines, back, place.first, place.second);
            const LinePlaces::Place returned = LinePlaces(afterText, beforeText).place(there.at);
            QVERIFY2(returned.at == again.at && returned.newLine == again.newLine, qPrintable(where + QStringLiteral(" back: %1 for %2").arg(returned.at).arg(again.at)));
            int previous = place.first - 1; // the line both hold before the successor
            while (previous >= 0 && kept.at(previous) < 0)
                --previous;
            // Whether the successor stands at the same distance from the previous kept line as the
            // writer's line did, so carrying back picks the writer's line again.
            const bool sameIndex = place.first - previous == line - (previous >= 0 ? kept.at(previous) : -1);
            // The place must come back exactly when the line was kept. It must also come back when
            // it went to a new successor at the same index without a line-end flag, with a column
            // at the end of the line or inside the successor.
            if (kept.at(place.first) == line || (there.newLine == NewLine::None && kept.at(place.first) < 0 && sameIndex
                    && (column == lines.at(line).size() || column < after.at(place.first).size())))
                QVERIFY2(returned.at == at, qPrintable(where + QStringLiteral(" not back: %1 for %2").arg(returned.at).arg(at)));
        }
    }

    // Without a text edit, only the window document is given, to check the block format that line
    // spacing sets.
    void paragraphFormat()
    {
        LazyTextDocument doc;
        QTextDocument window;
        QFont font;
        font.setPointSize(16);
        window.setDefaultFont(font);
        doc.setEditDocument(&window);
        doc.setLineSpacing(1.5);
        const QTextBlockFormat format = window.firstBlock().blockFormat();
        // Spacing 1.5 at a 16-point default font is expected to give a fixed line distance of
        // 20.8, compared within a small tolerance, with no top margin.
        QCOMPARE(format.lineHeightType(), int(QTextBlockFormat::LineDistanceHeight));
        QVERIFY(qAbs(format.lineHeight() - 20.8) < 1e-9);
        QCOMPARE(format.topMargin(), 0.0);
    }
};

PENLARK_TEST_MAIN(TestTextarea)
#include "tst_textarea.moc"
