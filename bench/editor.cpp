// Editor benchmark on a generated 20 MB Chinese book (about 7 M characters,
// 100 000 lines, a chapter title every 300 lines), in a temporary folder.
// Prints one figure a line as "name: value unit", and each time figure's
// ratio to a plain QFile read + UTF-8 decode of the same file.
#include "support/memorytuning.h"
#include "data/global.h"
#include "data/settings.h"
#include "TovaUi/function/qmlkey.h"
#include "i18n/i18n.h"
#include "registertype/registertype.h"
#include "TovaUi/textarea/lazytextdocument.h"

#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "benchbook.h"
#include "mainwindow.h"

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Median time from choosing a file to its text in the whole document and
// in the window, over five fresh documents: a chapter short enough to be
// read whole rather than in steps.
double openChapterMs(const QString& path)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        LazyTextDocument doc;
        QTextDocument window;
        doc.setEditHeight(600);
        doc.setContentHeight(20);
        doc.setContentY(0);
        doc.setEditDocument(&window);
        QElapsedTimer timer;
        timer.start();
        doc.setFileName(QUrl::fromLocalFile(path));
        while (!doc.textLoaded() || doc.loading() || window.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
        times.push_back(msSince(timer));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}


// The whole road of a keystroke in the real program: the main window opens
// the book as its current file, and each key event goes to the window, then
// the time until the next frame is on screen is taken.
int keyToFrame(const QString& path)
{
    QQmlApplicationEngine engine;
    QQuickWindow* window = openMainWindow(engine, path);
    if (!window)
        return 5;
    QElapsedTimer wait;
    wait.start();
    auto textEdit = [&]() { return window->activeFocusItem(); };
    auto* document = [&]() -> LazyTextDocument* {
        for (;;) {
            const auto documents = window->findChildren<LazyTextDocument*>();
            for (LazyTextDocument* d : documents) {
                if (d->textLoaded() && !d->loading())
                    return d;
            }
            if (wait.elapsed() > 60000)
                return nullptr;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }();
    if (!document || document->lineCount() < 100000)
        return 6;
    document->gotoLine(50000);
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!textEdit() || !textEdit()->inherits("QQuickTextEdit"))
        return 7;

    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    std::vector<double> times;
    std::vector<double> handling;
    int keyIndex = 0;
    if (qEnvironmentVariableIsSet("TRACE_CHANGES")) {
        QObject::connect(document->editDocument(), &QTextDocument::contentsChange, [&](int p, int r, int a) {
            if (keyIndex > 20 && keyIndex < 26) std::printf("key %d window change %d -%d +%d (blocks %d)\n", keyIndex, p, r, a, document->editDocument()->blockCount());
        });
    }
    const int before = document->allTextDocument()->characterCount();
    for (int i = 0; i < 300; ++i) {
        const int key = Qt::Key_A + i % 26;
        const QString text = QString(QChar('a' + i % 26));
        swapped = false;
        keyIndex = i;
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &release);
        handling.push_back(msSince(timer));
        while (!swapped && timer.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        times.push_back(msSince(timer));
    }
    // Every key reached the whole document (typed or already saved).
    if (document->allTextDocument()->characterCount() != before + 300)
        return 8;
    std::sort(times.begin(), times.end());
    std::sort(handling.begin(), handling.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    print("key_event_handling_median", handling[handling.size() / 2], "ms");
    print("key_event_to_frame_mean", sum / times.size(), "ms");
    print("key_event_to_frame_median", times[times.size() / 2], "ms");
    print("key_event_to_frame_p95", times[times.size() * 95 / 100], "ms");
    std::printf("key_event_to_frame_target: 16.000 ms\n");
    global::instance()->setEngine(nullptr);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    giveBackLargeBlocks();
    // --write-book PATH: only writes the benchmark book (for bench/peers.sh).
    if (argc == 3 && qstrcmp(argv[1], "--write-book") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        const QByteArray bytes = makeBook().toUtf8();
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
    }
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    useHome(root.path());
    QApplication app(argc, argv);

    const QString path = root.path() + QStringLiteral("/book.txt");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(makeBook().toUtf8());
    }
    const double fileMb = QFileInfo(path).size() / (1024.0 * 1024.0);
    print("file_size", fileMb, "MB");

    // Baseline: plain read and decode, best of three.
    double baseline = 1e9;
    int characters = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        characters = text.size();
        baseline = qMin(baseline, msSince(timer));
    }
    print("characters", characters / 1e6, "M");
    print("baseline_read_decode", baseline, "ms");

    LazyTextDocument doc;
    // The window is laid out at a text area's width, as in the editor. No
    // text edit is set: the document's own window cursor stands for the
    // text area's.
    QTextDocument window;
    window.setTextWidth(800);
    window.documentLayout();
    QObject::connect(&window, &QTextDocument::contentsChanged, [&] { doc.setContentHeight(window.blockCount() * 20); });
    doc.setEditHeight(600);
    doc.setContentHeight(20);
    doc.setContentY(0);
    doc.setEditDocument(&window);
    auto report = [&](const char* name, double ms) {
        print(name, ms, "ms");
        std::printf("%s_ratio: %.3f x\n", name, ms / baseline);
    };

    // Open: from choosing the file to an editable window (the 5 ms
    // deferral included).
    QElapsedTimer timer;
    timer.start();
    doc.setFileName(QUrl::fromLocalFile(path));
    while (!doc.textLoaded() || window.isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
    report("open", msSince(timer));
    print("lines", doc.lineCount(), "lines");

    // Keystrokes in the middle of the window: window edit + mirror.
    doc.gotoLine(50000);
    doc.gotoPostionByAll(doc.startPosition() + window.findBlockByNumber(150).position() + 10);
    const int strokes = 2000;
    timer.restart();
    for (int i = 0; i < strokes; ++i)
        doc.insertAtEditCursor(QStringLiteral("字"));
    report("keystroke", msSince(timer) / strokes);

    // The same keystrokes in a detached copy of the window: what the text
    // area's own document costs without the mirror.
    {
        QTextDocument copy;
        copy.setTextWidth(800);
        copy.documentLayout();
        copy.setPlainText(window.toPlainText());
        QTextCursor c(&copy);
        c.setPosition(copy.findBlockByNumber(150).position() + 10);
        timer.restart();
        for (int i = 0; i < strokes; ++i)
            c.insertText(QStringLiteral("字"));
        report("keystroke_window_only", msSince(timer) / strokes);
    }

    // Enter: the line break, the indentation and the save of the file.
    double enter = 0;
    const int enters = 5;
    for (int i = 0; i < enters; ++i) {
        timer.restart();
        doc.enterPressed();
        QTextCursor area(&window);
        area.setPosition(doc.editCursorPostion());
        area.insertBlock();
        enter += msSince(timer);
        // The write itself runs on the writer thread.
        doc.waitForSaves();
        if (doc.isModified())
            return 2;
    }
    report("enter_save", enter / enters);

    timer.restart();
    doc.gotoLine(90000);
    report("jump_line_90000", msSince(timer));
    if (doc.startLine() != 90000 - 40) // 40 lines either side of a jump
        return 3;

    // Replace-all of a character that occurs about 100 000 times, with the
    // save and the rebuilt window.
    doc.setSelectedText(QStringLiteral("天"));
    doc.setReplaceText(QStringLiteral("地"));
    timer.restart();
    doc.doReplaceAll();
    report("replace_all_100k", msSince(timer));
    doc.waitForSaves();
    if (doc.allRawText().contains(QStringLiteral("天")) || doc.isModified())
        return 9;

    // Another program appends a line to the book: from the append to its
    // text in the document, the writer's place carried into it.
    {
        const int lines = doc.lineCount();
        doc.gotoLine(50000);
        QFile file(path);
        timer.restart();
        if (!file.open(QIODevice::Append) || file.write("另一个程序写的一行\n") <= 0)
            return 1;
        file.close();
        while (doc.lineCount() != lines + 1)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
        report("reload_after_append", msSince(timer));
        if (doc.isModified() || doc.cursorLineNumber() != 50000)
            return 10;
    }

    // The writer types on (ten keys a second) while another program appends
    // to the book every second: per reload, the CPU time of the process and
    // the bytes written to the History.
    {
        const QString history = root.path() + QStringLiteral("/history");
        doc.setHistoryPath(QUrl::fromLocalFile(history));
        doc.gotoLine(60000);
        const auto cpuMs = [] {
            struct rusage usage;
            ::getrusage(RUSAGE_SELF, &usage);
            return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        };
        const double cpuBefore = cpuMs();
        const int reloads = 8;
        for (int i = 0; i < reloads; ++i) {
            const int lines = doc.lineCount();
            QFile file(path);
            if (!file.open(QIODevice::Append) || file.write("又一行\n") <= 0)
                return 1;
            file.close();
            for (int key = 0; key < 10; ++key) {
                doc.insertAtEditCursor(QStringLiteral("字"));
                for (QElapsedTimer step; !step.isValid() || step.elapsed() < 100;) {
                    if (!step.isValid())
                        step.start();
                    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
                }
            }
            while (doc.lineCount() != lines + 1)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
        }
        qint64 bytes = 0;
        for (QDirIterator it(history, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            bytes += QFileInfo(it.next()).size();
        print("typing_reload_cpu", (cpuMs() - cpuBefore) / reloads, "ms");
        print("typing_reload_history", bytes / (1024.0 * 1024.0) / reloads, "MB");
        doc.waitForSaves();
    }

    // Select all and delete through the text area.
    timer.restart();
    doc.selectAll();
    QTextCursor area(&window);
    area.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    area.removeSelectedText();
    report("select_all_delete", msSince(timer));
    if (!doc.allRawText().isEmpty())
        return 4;

    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    const double peakMb = usage.ru_maxrss / 1024.0;
    print("peak_memory", peakMb, "MB");
    std::printf("peak_memory_to_file_size: %.3f x\n", peakMb / fileMb);

    // Chapters below the step size: a 3 MB one and a 20 KB one.
    const QByteArray bookBytes = makeBook().toUtf8();
    for (const auto& chapter : { std::make_pair("open_chapter_3mb", 3 * 1000 * 1000), std::make_pair("open_chapter_20kb", 20 * 1000) }) {
        const QString chapterPath = root.path() + QStringLiteral("/%1.txt").arg(QLatin1String(chapter.first));
        QFile file(chapterPath);
        const int end = bookBytes.indexOf('\n', chapter.second) + 1;
        if (!file.open(QIODevice::WriteOnly) || file.write(bookBytes.left(end)) != end)
            return 1;
        file.close();
        print(chapter.first, openChapterMs(chapterPath), "ms");
    }

    // A fresh copy of the book for the real window (the one above was
    // edited and emptied).
    const QString book = root.path() + QStringLiteral("/book2.txt");
    {
        QFile file(book);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(makeBook().toUtf8());
    }
    return keyToFrame(book);
}
