// Random writing sessions on the real editor page beside the real chapter list, in a real window: keys, clicks, drags,
// wheel turns, input-method commits, resizes, chapter clicks and searches go to the window as a writer's would, and each
// edit also goes to a plain QString (the oracle). After every step the document equals the oracle, the window is a run of
// its whole lines, the text area shows the selection, the view shows the cursor and a saved file equals the oracle.
// PENLARK_EDITOR_SEEDS (default 20) sessions of PENLARK_EDITOR_STEPS (default 1000) steps from PENLARK_EDITOR_SEED
// (default 1), each a row; without PENLARK_EDITOR_SEED the recorded seeds that once failed replay too, as they were then.
#include "testenvironment.h"

#include "data/global.h"
#include "data/settings.h"
#include "document/count.h"
#include "document/counthandler.h"
#include "document/lumocounter.h"
#include "editorpage.h"
#include "mainengine.h"
#include "testfiles.h"
#include "TovaUi/textarea/lazytextdocument.h"
#include "TovaUi/tovaui.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

const QString kIndent = QStringLiteral("\u3000\u3000");

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The offset of a line in a text with "\n" between lines, -1 past the end.
int lineOffset(const QString& text, int line)
{
    int offset = 0;
    for (int i = 0; i < line; ++i) {
        offset = text.indexOf(QLatin1Char('\n'), offset);
        if (offset < 0)
            return -1;
        ++offset;
    }
    return offset;
}

// One of 400 Chinese characters (a small set keeps the glyph cache warm).
QChar commonCharacter(QRandomGenerator& random)
{
    return QChar(0x4e00 + 37 * random.bounded(400));
}

// A book of different lines: a chapter title every 300 lines, some empty lines and some long ones that wrap.
QString makeBook(int lines, QRandomGenerator& random)
{
    QString text;
    text.reserve(lines * 40);
    for (int i = 0; i < lines; ++i) {
        if (i % 300 == 0)
            text += QStringLiteral("第%1章 远行").arg(i / 300 + 1);
        else if (i % 7 == 3)
            ; // an empty line
        else {
            text += kIndent + QStringLiteral("第%1行，山河远阔").arg(i);
            const int more = random.bounded(20) == 0 ? 120 : random.bounded(12);
            for (int k = 0; k < more; ++k)
                text += commonCharacter(random);
            text += QStringLiteral("。");
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// Line breaks as the text document takes them: "\r\n", "\r" and "\n" each end a line.
QString normalised(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

struct Selection {
    int anchor = 0;
    int cursor = 0;
    int start() const { return qMin(anchor, cursor); }
    int end() const { return qMax(anchor, cursor); }
    bool isEmpty() const { return anchor == cursor; }
};

// One edit of the oracle, kept for undo and redo.
struct Edit {
    int position = 0;
    QString removed;
    QString inserted;
};

// What a step does to the view.
enum class View { Follows, Scrolls, Stays };

class Session
{
public:
    Session(QQmlEngine* engine, quint32 seed, bool edgeSteps, const QString& folder)
        : m_seed(seed)
        , m_edgeSteps(edgeSteps)
        , m_random(seed)
        , m_path(folder + QStringLiteral("/book%1.txt").arg(seed))
        , m_engine(engine)
    {
    }

    // Opens a new book in a new editor page; an error text, empty when fine.
    QString open()
    {
        const int lines = 20000 + m_random.bounded(1000);
        m_oracle = makeBook(lines, m_random);
        if (!writeTestFile(m_path, m_oracle.toUtf8()))
            return QStringLiteral("cannot write the book");
        // The chapter list jumps through the window's gotoLine, as in the program's main window.
        QQmlComponent component(m_engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport \"qrc:/qml/page\"\n"
                          "Window { id: applicationWindow; width: 900; height: 480; visible: true\n"
                          "  signal gotoLine(int line)\n"
                          "  onGotoLine: editor.gotoLine(line)\n"
                          "  property alias editor: editor\n"
                          "  property alias chapters: chapters\n"
                          "  AutoChapterPage { id: chapters; width: 260; height: parent.height }\n"
                          "  LazyEdit { id: editor; x: 260; width: parent.width - 260; height: parent.height; isMainEdit: false } }",
            QUrl(QStringLiteral("qrc:/qml/page/editordifftest.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!m_window)
            return component.errorString();
        m_window->requestActivate();
        if (!QTest::qWaitForWindowExposed(m_window.data()))
            return QStringLiteral("window not exposed");
        m_page = m_window->property("editor").value<QObject*>();
        m_doc = qobject_cast<LazyTextDocument*>(m_page->property("document").value<QObject*>());
        m_area = m_page->property("textArea").value<QQuickItem*>();
        m_edit = m_area->property("textEdit").value<QQuickItem*>();
        if (!m_doc || !m_area || !m_edit)
            return QStringLiteral("page parts missing");
        m_chapterList = m_window->property("chapters").value<QObject*>()->findChild<QQuickItem*>(QStringLiteral("chapterList"));
        m_findBar = m_page->property("findWidget").value<QObject*>();
        if (!m_chapterList || !m_findBar)
            return QStringLiteral("chapter list or find bar missing");
        openFile();
        QElapsedTimer wait;
        wait.start();
        while (!(m_doc->textLoaded() && !m_doc->loading()) && wait.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!m_doc->textLoaded())
            return QStringLiteral("book not loaded");
        m_edit->forceActiveFocus();
        settle();
        m_selection = Selection { shownWhole().anchor, shownWhole().cursor };
        m_lastSave = m_doc->lastModification();
        return check(QStringLiteral("open"));
    }

    void openFile() // in the page and the chapter list, as the program opens its current file
    {
        m_page->setProperty("fileName", QUrl::fromLocalFile(m_path));
        m_engine->rootContext()->contextProperty(QStringLiteral("wordCountModel")).value<QObject*>()->setProperty("currentFile", QUrl::fromLocalFile(m_path));
    }

    // One random step; an error text, empty when fine.
    QString step(int number)
    {
        m_step = number;
        const QString error = beforeStep();
        if (!error.isEmpty())
            return error;
        // Each action with its weight in a thousand and whether the view follows the cursor, scrolls away or stays.
        struct Choice {
            int weight;
            Action action;
            View view;
        };
        static const Choice choices[] = {
            { 150, &Session::arrowKey, View::Follows }, { 35, &Session::homeOrEnd, View::Follows },
            { 25, &Session::documentEdge, View::Follows }, { 60, &Session::pageKey, View::Scrolls },
            { 30, &Session::wheel, View::Scrolls }, { 60, &Session::click, View::Follows },
            { 30, &Session::drag, View::Follows }, { 12, &Session::selectAll, View::Scrolls },
            { 140, &Session::typeCharacter, View::Follows }, { 40, &Session::commitInputMethod, View::Follows },
            { 45, &Session::enter, View::Follows }, { 55, &Session::backspace, View::Follows },
            { 35, &Session::deleteKey, View::Follows }, { 40, &Session::pasteShort, View::Follows },
            { 8, &Session::pasteLong, View::Follows }, { 18, &Session::cut, View::Follows },
            { 12, &Session::copy, View::Follows }, { 35, &Session::undo, View::Follows },
            { 20, &Session::redo, View::Follows }, { 45, &Session::typingRun, View::Follows },
            { 15, &Session::removeWholeWindow, View::Follows }, { 25, &Session::chapterJump, View::Follows },
            { 25, &Session::find, View::Follows }, { 15, &Session::resize, View::Stays },
            { 25, &Session::save, View::Stays },
            { 30, &Session::dragPastView, View::Follows }, { 30, &Session::removeBeyondWindow, View::Follows }, // edge steps
            { 4, &Session::reopen, View::Follows },
        };
        int roll = m_random.bounded(m_edgeSteps ? 1064 : 1000);
        const Choice* choice = choices;
        while (roll >= choice->weight) {
            roll -= choice->weight;
            ++choice;
        }
        const QString action = (this->*choice->action)(); // (one that stopped short, "no …", may have scrolled)
        if (choice->view != View::Stays)
            m_viewOnCursor = choice->view == View::Follows && !action.startsWith(QLatin1String("no "));
        m_log.append(QStringLiteral("%1: %2").arg(number).arg(action));
        if (m_log.size() > 12)
            m_log.removeFirst();
        if (action.startsWith(QLatin1String("error")))
            return action;
        return check(action);
    }

    // What the session went through, for the log.
    QString summary() const
    {
        return QStringLiteral("%1 steps began with the cursor away from the window, %2 with a selection reaching "
                              "beyond it; %3 saved files checked")
            .arg(m_awaySteps).arg(m_beyondSteps).arg(m_savesChecked);
    }

    QString replay() const
    {
        const QString how = m_edgeSteps ? QStringLiteral("PENLARK_EDITOR_SEED=%1 PENLARK_EDITOR_SEEDS=1").arg(m_seed) : QStringLiteral("recorded, its own row");
        return QStringLiteral("seed %1 (%2), step %3; last actions:\n  %4").arg(m_seed).arg(how).arg(m_step).arg(m_log.join(QStringLiteral("\n  ")));
    }

private:
    using Action = QString (Session::*)();

    // ---- reading the page ----------------------------------------------------

    QTextDocument* windowDocument() const
    {
        return m_edit->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    }
    QString windowText() const
    {
        return windowDocument()->toRawText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    }
    // The window's place in the oracle: the offset of the first line the document says it holds.
    int windowStart() const
    {
        const int line = m_doc->startLine();
        if (line != m_cachedLine || m_oracleRevision != m_cachedRevision) {
            m_cachedLine = line;
            m_cachedRevision = m_oracleRevision;
            m_cachedStart = lineOffset(m_oracle, line);
        }
        return m_cachedStart;
    }

    // What the text area shows, in window offsets.
    Selection shown() const
    {
        const int start = m_edit->property("selectionStart").toInt();
        const int end = m_edit->property("selectionEnd").toInt();
        const int cursor = m_edit->property("cursorPosition").toInt();
        return Selection { cursor == start ? end : start, cursor };
    }
    Selection shownWhole() const
    {
        const int w = windowStart();
        const Selection s = shown();
        return Selection { w + s.anchor, w + s.cursor };
    }
    // What the text area should show of a whole selection.
    Selection clip(const Selection& whole) const
    {
        const int w = windowStart();
        const int length = windowDocument()->characterCount() - 1;
        return Selection { qBound(0, whole.anchor - w, length), qBound(0, whole.cursor - w, length) };
    }

    // Lets the deferred work of the page run (window moves, queued saves).
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // ---- sending events --------------------------------------------------------

    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QCoreApplication::sendEvent(m_window.data(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
        QCoreApplication::sendEvent(m_window.data(), &release);
    }
    QRectF rectangleAt(int windowPosition) const
    {
        QRectF r;
        QMetaObject::invokeMethod(m_edit, "positionToRectangle", Q_RETURN_ARG(QRectF, r), Q_ARG(int, windowPosition));
        return r;
    }
    void mouse(QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, at, m_window->mapToGlobal(at.toPoint()), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
        QCoreApplication::sendEvent(m_window.data(), &event);
    }
    void mouseClick(const QPointF& at, Qt::KeyboardModifiers modifiers)
    {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
    }

    // ---- the oracle ----------------------------------------------------------------

    // Replaces the selection by text (or inserts it at the cursor); the cursor ends after it.
    void oracleReplace(const Selection& selection, const QString& text)
    {
        Edit edit { selection.start(), m_oracle.mid(selection.start(), selection.end() - selection.start()), text };
        applyEdit(edit);
        m_selection = Selection { edit.position + text.size(), edit.position + text.size() };
    }
    void applyEdit(const Edit& edit)
    {
        if (edit.removed == edit.inserted)
            return;
        m_oracle.replace(edit.position, edit.removed.size(), edit.inserted);
        ++m_oracleRevision;
        m_edits.resize(m_applied);
        m_edits.append(edit);
        ++m_applied;
    }
    QString selectedText() const { return m_oracle.mid(m_selection.start(), m_selection.end() - m_selection.start()); }

    // A cursor move, read from the text area right after its event: with Shift the anchor stays where the writer set it,
    // also beyond the window; a key that moved nothing changes nothing; a click puts the cursor where it lands.
    void takeMove(bool shift, const Selection& before, const Selection& shownBefore, bool click = false)
    {
        const Selection now = shownWhole();
        // (The key may have brought the window back to the cursor first.)
        const Selection unmoved = clip(m_selection);
        const Selection live = shown();
        if (!(click && !shift) && ((now.anchor == shownBefore.anchor && now.cursor == shownBefore.cursor)
                                   || (live.anchor == unmoved.anchor && live.cursor == unmoved.cursor)))
            return;
        if (shift && !now.isEmpty())
            m_selection = Selection { before.isEmpty() ? before.cursor : before.anchor, now.cursor };
        else
            m_selection = now;
    }

    // ---- checks ------------------------------------------------------------------------

    QString beforeStep()
    {
        if (cursorAway())
            ++m_awaySteps;
        else if (!m_selection.isEmpty() && (m_selection.start() < windowStart() || m_selection.end() > windowStart() + windowDocument()->characterCount() - 1))
            ++m_beyondSteps;
        // The text area shows the selection, which the document holds.
        const Selection s = shown();
        const Selection expected = clip(m_selection);
        if (s.anchor != expected.anchor || s.cursor != expected.cursor)
            return QStringLiteral("the text area shows %1..%2, the selection %3..%4 (window at %5) should show as %6..%7")
                .arg(s.anchor).arg(s.cursor).arg(m_selection.anchor).arg(m_selection.cursor).arg(windowStart())
                .arg(expected.anchor).arg(expected.cursor);
        return QString();
    }

    QString check(const QString& action)
    {
        settle();
        const QString whole = m_doc->allText();
        if (whole != m_oracle) {
            int at = 0;
            while (at < whole.size() && at < m_oracle.size() && whole.at(at) == m_oracle.at(at))
                ++at;
            return QStringLiteral("after %1 the document differs from the oracle at %2 (lengths %3 and %4): %5 | %6")
                .arg(action).arg(at).arg(whole.size()).arg(m_oracle.size())
                .arg(whole.mid(qMax(0, at - 10), 30), m_oracle.mid(qMax(0, at - 10), 30));
        }
        // The window is a run of whole lines of the oracle at the place the document names.
        const int w = windowStart();
        const QString window = windowText();
        if (w < 0 || m_oracle.mid(w, window.size()) != window)
            return QStringLiteral("after %1 the window (line %2, offset %3) is not the oracle's text there").arg(action).arg(m_doc->startLine()).arg(w);
        if ((w > 0 && m_oracle.at(w - 1) != QLatin1Char('\n'))
            || (w + window.size() < m_oracle.size() && m_oracle.at(w + window.size()) != QLatin1Char('\n')))
            return QStringLiteral("after %1 the window does not hold whole lines").arg(action);
        // A selection nothing of which is shown any more is only its cursor (which stays where the writer left it).
        if (!m_selection.isEmpty() && clip(m_selection).isEmpty())
            m_selection = Selection { m_selection.cursor, m_selection.cursor };
        const Selection visible = clip(m_selection);
        const Selection s = shown();
        if (s.anchor != visible.anchor || s.cursor != visible.cursor) {
            if (!visible.isEmpty() || !s.isEmpty())
                return QStringLiteral("after %1 the text area shows %2..%3, the selection %4..%5 shows as %6..%7")
                    .arg(action).arg(s.anchor).arg(s.cursor).arg(m_selection.anchor).arg(m_selection.cursor)
                    .arg(visible.anchor).arg(visible.cursor);
        }
        const Selection held { m_doc->allSelectionStart(), m_doc->allSelectionEnd() };
        if (held.start() != m_selection.start() || held.end() != m_selection.end() || m_doc->allCursorPostion() != m_selection.cursor)
            return QStringLiteral("after %1 the document holds %2..%3 (cursor %4), the writer selected %5..%6")
                .arg(action).arg(held.start()).arg(held.end()).arg(m_doc->allCursorPostion())
                .arg(m_selection.anchor).arg(m_selection.cursor);
        if (m_page->property("countHandler").value<QObject*>()->property("selectedText").toString().replace(QChar::ParagraphSeparator, QLatin1Char('\n')) != m_oracle.mid(m_selection.start(), m_selection.end() - m_selection.start()))
            return QStringLiteral("after %1 the selection counted is not the writer's").arg(action);
        // After a step that moved the cursor or edited, the view shows the cursor.
        if (m_viewOnCursor && m_selection.cursor >= w && m_selection.cursor <= w + windowDocument()->characterCount() - 1) {
            const QRectF r = m_edit->property("cursorRectangle").toRectF();
            const double top = m_area->property("contentY").toDouble();
            if (r.top() < top - 1 || r.bottom() > top + m_area->height() + 1)
                return QStringLiteral("after %1 the view (%2 to %3) does not show the cursor (%4 to %5)")
                    .arg(action).arg(top).arg(top + m_area->height()).arg(r.top()).arg(r.bottom());
        }
        // Whenever the document has been saved, the file is the oracle.
        if (!m_doc->isModified() && m_doc->lastModification() != m_lastSave) {
            m_lastSave = m_doc->lastModification();
            if (QString::fromUtf8(readTestFile(m_path)) != m_oracle)
                return QStringLiteral("after %1 the saved file differs from the oracle").arg(action);
            ++m_savesChecked;
        }
        return QString();
    }

    // ---- actions -------------------------------------------------------------------------

    bool shiftRoll() { return m_random.bounded(3) == 0; }

    QString arrowKey()
    {
        static const int keys[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };
        const int code = keys[m_random.bounded(4)];
        const bool shift = shiftRoll();
        const int times = m_random.bounded(1, 6);
        for (int i = 0; i < times; ++i) {
            const Selection before = m_selection;
            const Selection shownBefore = shownWhole();
            key(code, shift ? Qt::ShiftModifier : Qt::NoModifier);
            takeMove(shift, before, shownBefore);
            settle();
        }
        return QStringLiteral("%1%2 x%3").arg(shift ? QStringLiteral("shift+") : QString())
            .arg(code == Qt::Key_Left ? "left" : code == Qt::Key_Right ? "right" : code == Qt::Key_Up ? "up" : "down")
            .arg(times);
    }

    QString homeOrEnd()
    {
        const bool home = m_random.bounded(2) == 0;
        const bool shift = shiftRoll();
        const Selection before = m_selection;
        const Selection shownBefore = shownWhole();
        key(home ? Qt::Key_Home : Qt::Key_End, shift ? Qt::ShiftModifier : Qt::NoModifier);
        takeMove(shift, before, shownBefore);
        return QStringLiteral("%1%2").arg(shift ? "shift+" : "", home ? "home" : "end");
    }

    // Ctrl+Home and Ctrl+End reach the start and the end of the book.
    QString documentEdge()
    {
        const bool home = m_random.bounded(2) == 0;
        return edgeKey(home, shiftRoll());
    }
    QString edgeKey(bool home, bool shift)
    {
        const Selection before = m_selection;
        key(home ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier | (shift ? Qt::ShiftModifier : Qt::NoModifier));
        const int target = home ? 0 : m_oracle.size();
        m_selection = Selection { shift ? (before.isEmpty() ? before.cursor : before.anchor) : target, target };
        if (m_selection.isEmpty())
            m_selection = Selection { target, target };
        return QStringLiteral("%1ctrl+%2").arg(shift ? "shift+" : "", home ? "home" : "end");
    }

    QString pageKey()
    {
        const bool up = m_random.bounded(2) == 0;
        // Sometimes far enough for the window to leave the cursor behind.
        const int times = m_random.bounded(4) == 0 ? m_random.bounded(12, 40) : m_random.bounded(1, 12);
        for (int i = 0; i < times; ++i) {
            key(up ? Qt::Key_PageUp : Qt::Key_PageDown);
            settle();
        }
        return QStringLiteral("%1 x%2").arg(up ? "pageup" : "pagedown").arg(times);
    }

    QString wheel()
    {
        const QPointF point = m_area->mapToScene(QPointF(m_area->width() / 2, m_area->height() / 2));
        const int notches = (m_random.bounded(2) == 0 ? -1 : 1) * m_random.bounded(1, 15);
        for (int i = 0; i < qAbs(notches); ++i) {
            QWheelEvent event(point, m_window->mapToGlobal(point.toPoint()), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_window.data(), &event);
            settle();
        }
        return QStringLiteral("wheel %1").arg(notches);
    }

    // A click on a visible line, or on the window's first or last line scrolled into view just before.
    QString click()
    {
        const bool shift = m_random.bounded(4) == 0;
        const Selection before = m_selection;
        const Selection shownBefore = shownWhole();
        const int where = m_random.bounded(4);
        QPointF point;
        QString what;
        if (where < 2) {
            const double x = 30 + m_random.bounded(qMax(1, int(m_area->width()) - 60));
            const double y = 5 + m_random.bounded(qMax(1, int(m_area->height()) - 10));
            point = m_area->mapToScene(QPointF(x, y));
            what = QStringLiteral("on the view");
        } else {
            QTextDocument* window = windowDocument();
            const bool first = where == 2;
            const int position = first ? m_random.bounded(window->firstBlock().length())
                                       : window->lastBlock().position() + m_random.bounded(window->lastBlock().length());
            const QRectF r = rectangleAt(position);
            const double viewHeight = m_area->height();
            const double y = first ? qMax(0.0, r.y() - 20) : qMax(0.0, r.y() + r.height() + 20 - viewHeight);
            m_area->setProperty("contentY", y);
            point = m_edit->mapToScene(QPointF(r.x() + 1, r.y() + r.height() / 2));
            what = first ? QStringLiteral("on the window's first line") : QStringLiteral("on the window's last line");
        }
        if (onMarkButton(point))
            return QStringLiteral("no click (the mark button is there)");
        mouseClick(point, shift ? Qt::ShiftModifier : Qt::NoModifier);
        takeMove(shift, before, shownBefore, true);
        return QStringLiteral("%1click %2").arg(shift ? "shift+" : "", what);
    }

    QString selectAll()
    {
        key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        m_selection = Selection { 0, m_oracle.size() };
        return QStringLiteral("select all");
    }

    QString randomCharacters(int n)
    {
        static const QString pool = QStringLiteral("abcxyz 019，。\u3000山河远阔人间烟火");
        QString text;
        for (int i = 0; i < n; ++i)
            text += m_random.bounded(3) == 0 ? commonCharacter(m_random) : pool.at(m_random.bounded(pool.size()));
        return text;
    }

    QString typeCharacter()
    {
        const QString text = randomCharacters(1);
        const QChar c = text.at(0);
        const int code = c.isLetter() && c.unicode() < 128 ? Qt::Key_A + (c.toLower().unicode() - 'a')
            : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown;
        const Selection at = m_selection;
        key(code, Qt::NoModifier, text);
        oracleReplace(at, text);
        return QStringLiteral("type %1").arg(text);
    }

    QString commitInputMethod()
    {
        const QString text = randomCharacters(m_random.bounded(1, 5));
        QObject* target = QGuiApplication::focusObject();
        if (!target)
            return QStringLiteral("error: no focus object for the input method");
        if (m_random.bounded(2) == 0) {
            // Composing starts by removing the selection (an edit of its own).
            QInputMethodEvent preedit(QStringLiteral("pin"), {});
            QCoreApplication::sendEvent(target, &preedit);
            if (!m_selection.isEmpty())
                oracleReplace(m_selection, QString());
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(target, &commit);
        oracleReplace(m_selection, text);
        return QStringLiteral("input method %1").arg(text);
    }

    QString enter()
    {
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // A line break, an empty line and the indentation, saved at once.
        oracleReplace(m_selection, QStringLiteral("\n\n") + kIndent);
        m_doc->waitForSaves(); // (the writer thread's)
        if (m_doc->isModified())
            return QStringLiteral("error: Enter did not save the file");
        if (QString::fromUtf8(readTestFile(m_path)) != m_oracle)
            return QStringLiteral("error: the file saved on Enter differs from the text");
        return QStringLiteral("enter");
    }

    // The writer's cursor is outside the window (the view was scrolled away from it).
    bool cursorAway() const
    {
        const int w = windowStart();
        return m_selection.isEmpty() && (m_selection.cursor < w || m_selection.cursor > w + windowDocument()->characterCount() - 1);
    }

    // Backspace and Delete act at the writer's cursor, wherever the window is (also on the line beyond it).
    QString backspace()
    {
        const Selection s = m_selection;
        key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        if (!s.isEmpty())
            oracleReplace(s, QString());
        else if (s.cursor > 0)
            oracleReplace(Selection { s.cursor - 1, s.cursor }, QString());
        return QStringLiteral("backspace%1").arg(clip(s).cursor == 0 ? " at the window's start" : "");
    }

    QString deleteKey()
    {
        const Selection s = m_selection;
        const bool atWindowEnd = clip(s).cursor >= windowDocument()->characterCount() - 1;
        key(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        if (!s.isEmpty())
            oracleReplace(s, QString());
        else if (s.cursor < m_oracle.size())
            oracleReplace(Selection { s.cursor, s.cursor + 1 }, QString());
        return QStringLiteral("delete%1").arg(atWindowEnd ? " at the window's end" : "");
    }

    // The window's whole text selected by a click and a Shift+click (scrolled to each), then Backspace or Delete.
    QString removeWholeWindow()
    {
        QTextDocument* window = windowDocument();
        const QRectF first = rectangleAt(0);
        const QRectF last = rectangleAt(window->characterCount() - 1);
        const Selection before = m_selection;
        Selection shownBefore = shownWhole();
        m_area->setProperty("contentY", qMax(0.0, first.y() - 20));
        mouseClick(m_edit->mapToScene(QPointF(first.x() + 1, first.center().y())), Qt::NoModifier);
        takeMove(false, before, shownBefore, true);
        shownBefore = shownWhole();
        m_area->setProperty("contentY", qMax(0.0, last.bottom() + 20 - m_area->height()));
        mouseClick(m_edit->mapToScene(QPointF(last.x() + 8, last.center().y())), Qt::ShiftModifier);
        takeMove(true, m_selection, shownBefore, true);
        const bool whole = shown().start() == 0 && shown().end() == window->characterCount() - 1;
        const QString removal = m_random.bounded(2) == 0 ? backspace() : deleteKey();
        return QStringLiteral("%1 with %2 selected").arg(removal, whole ? "the whole window" : "part of the window");
    }

    QString pasteShort() { return paste(false); }
    QString pasteLong() { return paste(true); }
    QString paste(bool isLong)
    {
        QString text;
        // A long paste holds more lines than the window (301).
        const int lines = isLong ? m_random.bounded(320, 900) : m_random.bounded(1, 4);
        for (int i = 0; i < lines; ++i) {
            if (i > 0)
                text += m_random.bounded(4) == 0 ? QStringLiteral("\r\n") : QStringLiteral("\n");
            text += randomCharacters(isLong ? m_random.bounded(10, 60) : m_random.bounded(0, 30));
        }
        if (text.isEmpty())
            text = QStringLiteral("x");
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        oracleReplace(m_selection, normalised(text));
        return QStringLiteral("paste %1 characters").arg(text.size());
    }

    QString cut()
    {
        const QString selected = selectedText();
        QGuiApplication::clipboard()->setText(QStringLiteral("(before cut)"));
        key(Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
        if (!selected.isEmpty()) {
            if (QGuiApplication::clipboard()->text() != selected)
                return QStringLiteral("error: cut copied something else than the selection");
            oracleReplace(m_selection, QString());
        }
        return QStringLiteral("cut %1 characters").arg(selected.size());
    }

    QString copy()
    {
        const QString selected = selectedText();
        QGuiApplication::clipboard()->setText(QStringLiteral("(before copy)"));
        key(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
        if (!selected.isEmpty() && QGuiApplication::clipboard()->text() != selected)
            return QStringLiteral("error: copy took something else than the selection");
        return QStringLiteral("copy %1 characters").arg(selected.size());
    }

    QString undo() { return undoOrRedo(true); }
    QString redo() { return undoOrRedo(false); }
    // Undo brings back a text the writer had before, redo the text undone; the cursor goes to the change.
    QString undoOrRedo(bool undo)
    {
        const bool available = undo ? m_doc->isUndoAvailable() : m_doc->isRedoAvailable();
        if (undo)
            key(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
        else
            key(Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19"));
        settle();
        const QString now = m_doc->allText();
        if (!available) {
            if (now != m_oracle)
                return QStringLiteral("error: %1 without a step changed the text").arg(undo ? "undo" : "redo");
            return undo ? QStringLiteral("undo (none)") : QStringLiteral("redo (none)");
        }
        QString candidate = m_oracle;
        if (undo) {
            for (int k = m_applied - 1; k >= 0; --k) {
                const Edit& e = m_edits.at(k);
                candidate.replace(e.position, e.inserted.size(), e.removed);
                if (candidate == now) {
                    m_oracle = candidate;
                    ++m_oracleRevision;
                    m_applied = k;
                    break;
                }
            }
        } else {
            for (int k = m_applied; k < m_edits.size(); ++k) {
                const Edit& e = m_edits.at(k);
                candidate.replace(e.position, e.removed.size(), e.inserted);
                if (candidate == now) {
                    m_oracle = candidate;
                    ++m_oracleRevision;
                    m_applied = k + 1;
                    break;
                }
            }
        }
        if (m_oracle != now)
            return QStringLiteral("error: %1 gave a text the writer never had").arg(undo ? "undo" : "redo");
        m_selection = shownWhole();
        return undo ? QStringLiteral("undo") : QStringLiteral("redo");
    }

    // A quick run of typed characters (or Backspaces) is undone in one step, with at most the same kind before it; redo brings it back whole.
    QString typingRun()
    {
        const bool deleting = m_random.bounded(3) == 0;
        const int n = m_random.bounded(2, 9);
        const int runStart = m_applied;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < n; ++i) {
            deleting ? backspace() : typeCharacter();
            settle();
        }
        const bool quick = clock.elapsed() < TypingRun::pauseMs - 500;
        const int runEnd = m_applied;
        const QString written = m_oracle;
        const QString undone = undoOrRedo(true);
        if (undone.startsWith(QLatin1String("error")) || runEnd == runStart)
            return undone;
        if (quick && m_applied > runStart)
            return QStringLiteral("error: undo took back %1 of the run's %2 edits").arg(runEnd - m_applied).arg(runEnd - runStart);
        for (int k = m_applied; k < runStart; ++k) {
            const Edit& e = m_edits.at(k);
            // (The first of them may have replaced a selection.)
            if (deleting ? !e.inserted.isEmpty() || (e.removed.size() != 1 && k > m_applied)
                         : e.inserted.isEmpty() || e.inserted.contains(QLatin1Char('\n')) || (!e.removed.isEmpty() && k > m_applied))
                return QStringLiteral("error: undo after a run also took back an earlier step of another kind");
        }
        if (m_random.bounded(2) == 0)
            return QStringLiteral("%1 x%2, undo").arg(deleting ? "backspace" : "type").arg(n);
        const QString redone = undoOrRedo(false);
        if (quick && m_oracle != written)
            return QStringLiteral("error: redo after a run did not bring the run back whole");
        return redone.startsWith(QLatin1String("error")) ? redone : QStringLiteral("%1 x%2, undo, redo").arg(deleting ? "backspace" : "type").arg(n);
    }

    // A click on a chapter of the chapter list once the counting rests: it stands on a title, the cursor goes there, the text takes the keyboard.
    QString chapterJump()
    {
        auto* counter = qobject_cast<CountHandler*>(m_page->property("countHandler").value<QObject*>())->counter();
        if (!QTest::qWaitFor([counter] { return counter->isIdle(); }, 20000))
            return QStringLiteral("error: the counting did not come to rest");
        counter->doSentData();
        settle();
        const int count = m_chapterList->property("count").toInt();
        if (count == 0)
            return QStringLiteral("no chapter to jump to");
        const int row = m_random.bounded(count);
        QMetaObject::invokeMethod(m_chapterList, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1)); // centred
        settle();
        QQuickItem* delegate = nullptr;
        QMetaObject::invokeMethod(m_chapterList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, row));
        auto* model = m_chapterList->property("model").value<QAbstractItemModel*>();
        const int line = model->data(model->index(row, 0), model->roleNames().key("line")).toInt();
        mouseClick(delegate->mapToScene(QPointF(delegate->width() / 2, delegate->height() / 2)), Qt::NoModifier);
        if (!m_edit->hasActiveFocus())
            return QStringLiteral("error: after a click on a chapter the text does not have the keyboard");
        const int at = lineOffset(m_oracle, line);
        if (at < 0 || (line > 0 && !count::isChapterTitle(m_oracle.mid(at, m_oracle.indexOf(QLatin1Char('\n'), at) - at), count::chapterPatterns())))
            return QStringLiteral("error: chapter row %1 stands on line %2, no title of the book").arg(row).arg(line);
        m_selection = Selection { at, at };
        return QStringLiteral("chapter list: row %1, line %2").arg(row).arg(line);
    }

    // The find bar's key, a word typed, Enter (the next match, else the start), Escape (the text has the keyboard).
    QString find()
    {
        key(Qt::Key_F, Qt::ControlModifier, QStringLiteral("\x06"));
        const QString word = QStringLiteral("第%1行").arg(m_random.bounded(20000)); // a line the book has (or had)
        for (const QChar c : word)
            key(Qt::Key_unknown, Qt::NoModifier, QString(c));
        const int from = m_selection.end();
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        settle();
        key(Qt::Key_Escape);
        const int found = m_oracle.indexOf(word, from);
        m_selection = found >= 0 ? Selection { found, found + word.size() } : Selection { 0, 0 };
        if (m_findBar->property("findField").value<QObject*>()->property("text").toString() != word
            || m_findBar->property("visible").toBool() || !m_edit->hasActiveFocus())
            return QStringLiteral("error: the search for %1 was not typed, or Escape did not give the text the keyboard").arg(word);
        return QStringLiteral("find %1").arg(word);
    }

    // The mark button floats over a selection; a press on it is none on the text.
    bool onMarkButton(const QPointF& point) const
    {
        auto* button = m_page->findChild<QQuickItem*>(QStringLiteral("markButton"));
        return button && button->isVisible()
            && button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).adjusted(-2, -2, 2, 2).contains(point);
    }

    QString drag() { return dragAcross(false); }
    QString dragPastView() { return dragAcross(true); }
    // A drag from a line in view across the window's first or last line, or held past the view's edge and back.
    QString dragAcross(bool pastView)
    {
        const bool up = m_random.bounded(2) == 0;
        const QRectF edge = rectangleAt(up ? 0 : windowDocument()->characterCount() - 1);
        if (!pastView)
            m_area->setProperty("contentY", up ? qMax(0.0, edge.y() - 20) : qMax(0.0, edge.bottom() + 20 - m_area->height()));
        settle();
        const QPointF from = m_area->mapToScene(QPointF(30 + m_random.bounded(qMax(1, int(m_area->width()) - 60)),
            5 + m_random.bounded(qMax(1, int(m_area->height()) - 10))));
        const QPointF to = pastView ? m_area->mapToScene(QPointF(from.x() - m_area->x(), up ? -10 : m_area->height() + 10))
                                    : m_edit->mapToScene(QPointF(edge.x() + (up ? -4 : 8), up ? edge.top() - 6 : edge.bottom() + 6));
        if (onMarkButton(from) || !m_edit->contains(m_edit->mapFromScene(from)))
            return QStringLiteral("no drag (the press would miss the text)");
        const Selection shownBefore = shownWhole();
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        takeMove(false, m_selection, shownBefore, true);
        const int anchor = m_selection.cursor;
        int cursor = anchor;
        const int steps = m_random.bounded(2, 6);
        const int held = pastView ? m_random.bounded(10, 150) : 0;
        QPointF at = to;
        for (int i = 1; i <= steps + held + (pastView ? 1 : 0); ++i) {
            at = i <= steps ? from + (to - from) * (double(i) / steps) : i <= steps + held ? to : (from + to) / 2;
            mouse(QEvent::MouseMove, at, Qt::LeftButton);
            cursor = shownWhole().cursor;
            settle();
        }
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        m_selection = Selection { anchor, cursor };
        return QStringLiteral("drag %1 %2 (%3 to %4)").arg(pastView ? "past and back the view's" : "across the window's", up ? "top" : "bottom").arg(anchor).arg(cursor);
    }

    // A selection larger than the window (to the book's start or end, or a drag past the view) removed.
    QString removeBeyondWindow()
    {
        const int how = m_random.bounded(3);
        const QString selected = how == 2 ? dragAcross(true) : edgeKey(how == 0, true);
        const int removal = m_random.bounded(3);
        return (removal == 0 ? cut() : removal == 1 ? backspace() : deleteKey()) + QStringLiteral(" after ") + selected;
    }

    // The book opened again: while its parts go in, keys and commands edit nothing and their entries are off.
    QString reopen()
    {
        if (m_oracle.size() < 100000)
            return QStringLiteral("no reopen (a short book loads at once)");
        m_oracle += m_oracle.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n"); // as a load ends its last line
        m_path = m_path.chopped(4) + QStringLiteral("-%1.txt").arg(m_step);
        if (!writeTestFile(m_path, m_oracle.toUtf8()))
            return QStringLiteral("error: cannot write the book");
        LazyTextDocument::setStepLoading(100000, 8000); // in parts, keys coming in between
        openFile();
        m_doc->setSelectedText(QStringLiteral("山河"));
        m_doc->setReplaceText(QStringLiteral("江湖"));
        const QString book = m_oracle;
        static const Action keys[] = { &Session::typeCharacter, &Session::commitInputMethod, &Session::enter, &Session::backspace,
            &Session::deleteKey, &Session::pasteShort, &Session::selectAll, &Session::cut };
        static const char* const commands[] = { "paste", "cut", "undo", "makeup" };
        QElapsedTimer wait;
        wait.start();
        for (int arrived = -1; m_doc->loading() && wait.elapsed() < 20000; QCoreApplication::processEvents()) {
            if (std::exchange(arrived, m_doc->allTextDocument()->characterCount()) == arrived)
                continue;
            for (const char* entry : { "isUndoAvailable", "isCutAvailable", "isPasteAvailable", "isMakeupAvailable", "isSelectAllAvailable" })
                if (m_page->property(entry).toBool())
                    return QStringLiteral("error: %1 while the book loads").arg(entry);
            (this->*keys[m_random.bounded(8)])();
            QMetaObject::invokeMethod(m_page, commands[m_random.bounded(4)]);
            m_doc->doReplaceAll();
        }
        LazyTextDocument::setStepLoading(4 * 1024 * 1024, 1 << 20);
        settle(); // in, without undo history, the cursor where the page puts it
        m_oracle = book;
        ++m_oracleRevision;
        m_selection = Selection { m_doc->allCursorPostion(), m_doc->allCursorPostion() };
        m_edits.clear();
        m_applied = 0;
        return m_doc->textLoaded() && !m_doc->loading() ? QStringLiteral("reopen") : QStringLiteral("error: the book did not load again");
    }

    QString resize()
    {
        const QSize size(600 + m_random.bounded(500), 250 + m_random.bounded(450));
        m_window->resize(size);
        settle();
        return QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height());
    }

    QString save()
    {
        QVariant saved;
        QMetaObject::invokeMethod(m_page, "save", Q_RETURN_ARG(QVariant, saved));
        if (!saved.toBool() || m_doc->isModified())
            return QStringLiteral("error: the save failed");
        return QStringLiteral("save");
    }

    const quint32 m_seed;
    const bool m_edgeSteps;
    QRandomGenerator m_random;
    QString m_path;
    QQmlEngine* m_engine;
    QScopedPointer<QQuickWindow> m_window;
    QObject* m_page = nullptr;
    QQuickItem* m_chapterList = nullptr;
    QObject* m_findBar = nullptr;
    LazyTextDocument* m_doc = nullptr;
    QQuickItem* m_area = nullptr;
    QQuickItem* m_edit = nullptr;

    QString m_oracle;
    int m_oracleRevision = 0;
    mutable int m_cachedLine = -1;
    mutable int m_cachedRevision = -1;
    mutable int m_cachedStart = 0;
    Selection m_selection;
    // Whether the view is to show the cursor (no step since the last move or edit only scrolled).
    bool m_viewOnCursor = true;
    QVector<Edit> m_edits;
    int m_applied = 0;
    QDateTime m_lastSave;
    int m_step = 0;
    QStringList m_log;
    int m_awaySteps = 0;
    int m_beyondSteps = 0;
    int m_savesChecked = 0;
};

} // namespace

// Seeds whose sessions once failed, replayed as they were then.
const QVector<quint32> kRecordedSeeds = { 109, 118, 124, 133, 165, 196, 211, 222, 240, 247, 274, 5023, 5040, 5079 };

class TestEditorDiff : public QObject
{
    Q_OBJECT

public:
    // Qt's watchdog bounds the one function of all sessions: its bound grows with their number.
    TestEditorDiff()
    {
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000 + 20000 * (environmentNumber("PENLARK_EDITOR_SEEDS", 20) + kRecordedSeeds.size())));
    }

private slots:
    void initTestCase()
    {
        // The counting's diagnostics would flood the log.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        setUpMainEngine(m_engine, &m_engine);
        // The key filter the program installs (Enter and Backspace signals).
        auto* filter = qobject_cast<TovaUi*>(m_engine.rootContext()->contextProperty(QStringLiteral("qmlKey")).value<QObject*>());
        QVERIFY(filter);
        filter->installSignal(qApp);
        Settings* settings = global::instance()->settings();
        settings->setIsMakeupParagraphSpacing(true);
        settings->setIsMakeupFirstLineIndentation(true);
        settings->setIsAutoAddChapterName(false);
        settings->setIsTypewriter(false);
        settings->setSearchMode(0);
        settings->setMatchCaseSensitive(false);
        m_folder = QDir::homePath() + QStringLiteral("/books");
        QDir().mkpath(m_folder);
    }

    // One row a seed; the recorded seeds replay their sessions as they were, without the steps added since.
    void randomSessions_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("edgeSteps");
        const int seeds = environmentNumber("PENLARK_EDITOR_SEEDS", 20);
        const quint32 first = quint32(environmentNumber("PENLARK_EDITOR_SEED", 1));
        for (quint32 seed = first; seed < first + quint32(seeds); ++seed)
            QTest::addRow("seed %u", seed) << seed << true;
        for (const quint32 seed : qEnvironmentVariableIsSet("PENLARK_EDITOR_SEED") ? QVector<quint32>() : kRecordedSeeds)
            QTest::addRow("recorded seed %u", seed) << seed << false;
    }

    void randomSessions()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, edgeSteps);
        const int steps = environmentNumber("PENLARK_EDITOR_STEPS", 1000);
        Session session(&m_engine, seed, edgeSteps, m_folder);
        const QString opened = session.open();
        QVERIFY2(opened.isEmpty(), qPrintable(opened + QStringLiteral("\n") + session.replay()));
        for (int step = 1; step <= steps; ++step) {
            const QString error = session.step(step);
            QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral("\n") + session.replay()));
        }
        qInfo().noquote() << session.summary();
    }

    // Another program changes the open chapter while the writer has typed in it: a random book of mixed line ends,
    // with or without a final one, lines inserted, removed or changed anywhere (the writer's line and both ends too).
    // After the reload the writer types a marker, Enter and a word on the real page and saves: the marker stands in the
    // writer's line, kept with the writer's typing, or at the end of the nearest line before it that both versions
    // hold (a line of its own at the start when none); every other byte is the other program's, and the new line break is the end of the
    // line it split. The oracle knows which lines the change kept.
    void reloadsCarryTheWriter()
    {
        // A paragraph separator is a line end too, never the most frequent one.
        const QString ends[] = { QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\u2029") };
        const auto bare = [](const QString& line) { return line.left(line.indexOf(QRegularExpression(QStringLiteral("[\r\n\u2029]|$")))); };
        EditorPage page;
        const auto type = [&](const char* keys) { for (; *keys; ++keys) QTest::keyClick(page.window.data(), *keys); };
        for (quint32 seed = 1; seed <= quint32(environmentNumber("PENLARK_RELOAD_SEEDS", 200)); ++seed) {
            QRandomGenerator random(seed);
            const auto line = [&](const QString& text) { return text + ends[random.bounded(4)]; };
            QStringList book; // each line with its end
            for (int i = random.bounded(1, 25); i > 0; --i)
                book << line(QStringLiteral("　　第%1行").arg(book.size()) + QString(random.bounded(4), QChar(0x5c71)));
            if (random.bounded(2))
                book.last() = bare(book.last());
            const QString path = m_folder + QStringLiteral("/reload%1.txt").arg(seed);
            QVERIFY(page.open(&m_engine, path, book.join(QString())));
            const int writer = random.bounded(book.size()), column = random.bounded(bare(book.at(writer)).size() + 1);
            QVERIFY(QMetaObject::invokeMethod(page.document, "gotoPostionByAll", Q_ARG(int, normalised(book.mid(0, writer).join(QString())).size() + column)));
            type("Qu");
            QVector<int> kept; // for each line of theirs, the line of the book it is, or -1
            for (int i = 0; i < book.size(); ++i)
                kept << i;
            QStringList theirs = book;
            for (int change = random.bounded(1, 5), fresh = 0; change > 0; --change) {
                const int kind = random.bounded(3), last = theirs.size() - 1;
                int at = random.bounded(theirs.size() + 1);
                if (at > last && (kind || bare(theirs.last()) == theirs.last()))
                    at = last; // nothing is glued to a last line without an end
                for (int k = random.bounded(1, 3); k > 0 && at < theirs.size(); --k) {
                    if (kind == 0)
                        theirs.insert(at, line(QStringLiteral("新%1").arg(++fresh))), kept.insert(at, -1);
                    else if (kind == 1 && theirs.size() > 1)
                        theirs.removeAt(at), kept.removeAt(at);
                    else if (kind == 2)
                        theirs[at] = QStringLiteral("改%1").arg(++fresh) + theirs.at(at).mid(bare(theirs.at(at)).size()), kept[at] = -1;
                }
            }
            if (theirs == book) // a change it is
                theirs.prepend(line(QStringLiteral("新"))), kept.prepend(-1);
            // Where the marker goes (in the document and in the file), with the writer's typing: the writer's line,
            // or its successor in a changed hunk (same index, the last when fewer; the column clamped, or its
            // end), or for a line removed outright the end of the nearest line before it both hold; and the end
            // the Enter makes: the line's own, or for a last line without one the file's most frequent.
            int place = 0, head = 0, best = -1, counts[3] = { 0, 0, 0 }, first = -1, previous = -1, next = theirs.size();
            QString own, end;
            QVector<int> offsets, raws;
            for (int i = 0, offset = 0, raw = 0; i < theirs.size(); offset += normalised(theirs.at(i)).size(), raw += theirs.at(i).size(), ++i) {
                offsets << offset, raws << raw;
                const QString lineEnd = theirs.at(i).mid(bare(theirs.at(i)).size());
                for (int e = 0; e < 3; ++e)
                    counts[e] += lineEnd == ends[e] && (first >= 0 || (first = e) >= 0);
                if (kept.at(i) >= 0 && kept.at(i) <= writer)
                    previous = i;
                if (kept.at(i) > writer && next == theirs.size())
                    next = i;
            }
            const int index = writer - (previous >= 0 ? kept.at(previous) + 1 : 0), count = next - previous - 1;
            const int successor = previous >= 0 && kept.at(previous) == writer ? previous : count > 0 ? previous + 1 + qMin(index, count - 1) : -1;
            if (successor >= 0) {
                const int length = bare(theirs.at(successor)).size();
                const int at = column == bare(book.at(writer)).size() ? length : qMin(column, length);
                place = offsets.at(successor) + at, head = raws.at(successor) + at, best = writer, end = theirs.at(successor).mid(length);
            } else if (previous >= 0) {
                place = offsets.at(previous) + bare(theirs.at(previous)).size(), head = raws.at(previous) + bare(theirs.at(previous)).size();
                best = kept.at(previous), end = theirs.at(previous).mid(bare(theirs.at(previous)).size());
            }
            if (best < 0)
                end = theirs.first().mid(bare(theirs.first()).size());
            for (int e = 0, most = qMax(0, first); e < 3 && end.isEmpty(); ++e) // the first found of the most frequent
                most = counts[e] > counts[most] ? e : most, end = e == 2 ? ends[most] : QString();
            const QString file = theirs.join(QString());
            QSaveFile outside(path);
            QVERIFY(outside.open(QIODevice::WriteOnly) && outside.write(file.toUtf8()) && outside.commit());
            const bool moved = best != writer; // the writer's typing then in a line of its own
            own = QStringLiteral("Qu");
            const QString shown = normalised(file).insert(place, !moved ? own : best < 0 ? own + QStringLiteral("\n") : QStringLiteral("\n") + own), where = QStringLiteral("seed %1").arg(seed);
            QVERIFY2(QTest::qWaitFor([&] { return page.document->property("allText").toString() == shown; }, 5000), qPrintable(where));
            type("Mk");
            QTest::keyClick(page.window.data(), Qt::Key_Return);
            type("Nx");
            QVERIFY(QMetaObject::invokeMethod(page.document, "save"));
            // With no line before it both hold, the writer's lines are their own, in front of the other's first.
            const QString saved = QString::fromUtf8(readTestFile(path)), before = file.left(head) + (moved && best >= 0 ? end : QString()) + own + QStringLiteral("Mk") + end;
            const QString made = saved.mid(before.size(), saved.size() - before.size() - (file.size() - head));
            QVERIFY2(saved.startsWith(before) && saved.endsWith(file.mid(head))
                    && QRegularExpression(QStringLiteral("^(\r\n|\r|\n|\u2029)?\u3000*Nx") + (best < 0 ? QRegularExpression::escape(end) : QString()) + QStringLiteral("$")).match(made).hasMatch()
                    && saved.size() >= before.size() + file.size() - head,
                qPrintable(where + QStringLiteral(": ") + QString::fromLatin1(saved.toUtf8().toPercentEncoding())));
        }
        // Round trips: the file emptied, half written, the writer's line shortened or another line changed, one to
        // three times, then the book written back, the writer idle between (with unsaved typing or none). The place
        // is back where it was: the keys typed next stand there, and nothing else changes.
        for (quint32 seed = 1; seed <= quint32(environmentNumber("PENLARK_RELOAD_SEEDS", 200)) / 2; ++seed) {
            QRandomGenerator random(seed + 500);
            QStringList lines;
            for (int i = random.bounded(1, 12); i > 0; --i)
                lines << QStringLiteral("　　第%1行").arg(lines.size()) + QString(random.bounded(6), QChar(0x5c71));
            const QString book = lines.join(QLatin1Char('\n')) + (random.bounded(2) ? QStringLiteral("\n") : QString());
            const QString path = m_folder + QStringLiteral("/trip%1.txt").arg(seed), where = QStringLiteral("trip seed %1").arg(seed);
            QVERIFY(page.open(&m_engine, path, book));
            const int writer = random.bounded(lines.size()), column = random.bounded(2) ? lines.at(writer).size() : random.bounded(lines.at(writer).size() + 1);
            const int at = QStringList(lines.mid(0, writer)).join(QLatin1Char('\n')).size() + (writer ? 1 : 0) + column;
            QVERIFY(QMetaObject::invokeMethod(page.document, "gotoPostionByAll", Q_ARG(int, at)));
            const QString own = random.bounded(2) ? QStringLiteral("Qu") : QString();
            type(own.toLatin1().constData());
            // Shown: the file's text, with the writer's run in it, on a line of its own or not.
            const auto shows = [&](const QString& file) {
                QString text = page.document->property("allText").toString();
                const int run = own.isEmpty() ? -1 : text.indexOf(own);
                if (run >= 0)
                    text.remove(run, own.size());
                return text == file || (file.isEmpty() && text == QStringLiteral("　　"))
                    || (run >= 0 && text.mid(run, 1) == QStringLiteral("\n") && text.remove(run, 1) == file)
                    || (run > 0 && text.mid(run - 1, 1) == QStringLiteral("\n") && text.remove(run - 1, 1) == file);
            };
            QStringList versions;
            for (int step = random.bounded(1, 4); step > 0; --step) {
                QStringList changed = lines;
                const int kind = random.bounded(4);
                if (kind == 2)
                    changed[writer] = changed.at(writer).left(random.bounded(changed.at(writer).size() + 1));
                else if (kind == 3)
                    changed[random.bounded(changed.size())] = QStringLiteral("改%1").arg(step);
                const QString whole = changed.join(QLatin1Char('\n'));
                QString version = kind == 0 ? QString() : kind == 1 ? whole.left(random.bounded(whole.size())) : whole;
                if (version == book || version == versions.value(versions.size() - 1, book)) // each a change
                    version += QStringLiteral("改%1").arg(step);
                versions << version;
            }
            versions << book;
            for (const QString& version : qAsConst(versions)) {
                QSaveFile outside(path);
                QVERIFY(outside.open(QIODevice::WriteOnly) && outside.write(version.toUtf8()) >= 0 && outside.commit());
                QVERIFY2(QTest::qWaitFor([&] { return shows(version); }, 5000), qPrintable(where + QStringLiteral(": ") + version));
            }
            type("Mk");
            QVERIFY(QMetaObject::invokeMethod(page.document, "save"));
            QCOMPARE(QString::fromUtf8(readTestFile(path)), QString(book).insert(at, own + QStringLiteral("Mk")));
        }
        // Then at a writer's pace: words typed at the end of the book with spaces, pauses, saves and now and then an
        // Enter, while another program changes the lines before the writer's every 0.5 to 2 s (never one holding the
        // writer's words). Every word is whole, in order, in the chapter, and so is every other line of the other
        // program's last version.
        for (quint32 seed = 1; seed <= quint32(environmentNumber("PENLARK_RELOAD_PACE_SEEDS", 2)); ++seed) {
            QRandomGenerator random(seed + 1000);
            QStringList book;
            for (int i = 0; i < 30; ++i)
                book << QStringLiteral("　　第%1行，山河远阔。").arg(i);
            const QString path = m_folder + QStringLiteral("/pace%1.txt").arg(seed), where = QStringLiteral("pace seed %1").arg(seed);
            QVERIFY(page.open(&m_engine, path, book.join(QLatin1Char('\n')) + QLatin1Char('\n')));
            QVERIFY(QMetaObject::invokeMethod(page.document, "gotoEnd"));
            auto* document = qobject_cast<LazyTextDocument*>(page.document);
            QString last;
            QElapsedTimer clock;
            clock.start();
            qint64 next = random.bounded(500, 2001);
            const auto otherProgram = [&] {
                if (clock.elapsed() < next)
                    return;
                next = clock.elapsed() + random.bounded(500, 2001);
                document->waitForSaves(); // its read and write come between two of the editor's
                QStringList lines = QString::fromUtf8(readTestFile(path)).split(QLatin1Char('\n'));
                int writers = 0;
                while (writers < lines.size() - 1 && !lines.at(writers).contains(QLatin1String("Qz")))
                    ++writers;
                const int at = random.bounded(writers), kind = writers > 10 ? random.bounded(3) : 0;
                if (kind == 0)
                    lines.insert(at, QStringLiteral("新%1").arg(clock.elapsed()));
                else if (kind == 1)
                    lines.removeAt(at);
                else
                    lines[at] = QStringLiteral("改%1").arg(clock.elapsed());
                last = lines.join(QLatin1Char('\n'));
                QSaveFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(last.toUtf8()) && file.commit());
            };
            const auto pause = [&](int ms) {
                QElapsedTimer paused;
                paused.start();
                do {
                    QTest::qWait(qMin(20, ms));
                    otherProgram();
                } while (paused.elapsed() < ms);
            };
            QStringList words;
            while (clock.elapsed() < 8000) {
                words << QStringLiteral("Qz%1w").arg(words.size()) + QString(random.bounded(1, 5), QLatin1Char('a' + char(random.bounded(26))));
                for (const QChar c : words.last()) {
                    QTest::keyClick(page.window.data(), c.toLatin1());
                    pause(random.bounded(60, 180));
                }
                const int then = random.bounded(10);
                QTest::keyClick(page.window.data(), then == 0 ? Qt::Key_Return : Qt::Key_Space);
                if (then <= 1) // an Enter is saved at once, as Ctrl+S is
                    QVERIFY(QMetaObject::invokeMethod(page.document, "save"));
                else if (then == 2)
                    pause(random.bounded(300, 1500));
            }
            // Settled: the last change read, and the writer's text saved.
            pause(2500);
            QVERIFY(QTest::qWaitFor([&] {
                QMetaObject::invokeMethod(page.document, "save");
                return !document->loading() && !document->isModified() && QString::fromUtf8(readTestFile(path)) == document->allText();
            }, 10000));
            const QString chapter = document->allText();
            for (int w = 0, from = 0; w < words.size(); ++w) {
                from = chapter.indexOf(words.at(w), from);
                QVERIFY2(from >= 0, qPrintable(where + QStringLiteral(": ") + words.at(w) + QStringLiteral(" in ") + chapter.right(300)));
            }
            const QStringList lines = chapter.split(QLatin1Char('\n'));
            for (const QString& line : last.split(QLatin1Char('\n')))
                QVERIFY2(line.contains(QLatin1String("Qz")) || line.trimmed().isEmpty() || lines.contains(line), qPrintable(where + QStringLiteral(": ") + line));
        }
    }

private:
    QQmlApplicationEngine m_engine;
    QString m_folder;
};

PENLARK_TEST_MAIN(TestEditorDiff)
#include "tst_editordiff.moc"
