// The History page among 20 000 kept copies (500 chapters, 40 copies each,
// every copy noted): the time until one chapter's History lists its copies
// with their rows drawn (the first time, the page compiled with it; then
// another chapter's), and until Tools → History lists all of them, each
// with the GUI thread's longest stall meanwhile; as a baseline in the same
// run, a bare listing of the folder, and the ratios to it. Then keeps among
// them (a new text of a chapter, as before typesetting or a restore), each
// holding the GUI thread: the longest, against the notes written whole and
// read again (what every keep cost when it rewrote them).
#include "data/global.h"
#include "files/files.h"
#include "TovaUi/function/function.h"
#include "TovaUi/textarea/copyrecords.h"
#include "TovaUi/textarea/historysnapshots.h"
#include "TovaUi/theme/lumotheme.h"
#include "support/stallprobe.h"

#include "mainwindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
const int kChapters = 500;
const int kCopies = 40;

void print(const char* name, double value, const char* unit) { std::printf("%s: %.1f %s\n", name, value, unit); }

QString chapter(int i) { return QStringLiteral("第%1章.txt").arg(i); }

// The chapters, their copies and the notes that name them, as the program writes them.
bool makeCopies(const QString& root, const QString& history)
{
    QByteArray notes;
    for (int i = 0; i < kChapters; ++i) {
        QFile document(root + QLatin1Char('/') + chapter(i));
        if (!document.open(QIODevice::WriteOnly) || document.write("text\n") != 5)
            return false;
        for (int j = 0; j < kCopies; ++j) {
            const QString name = HistorySnapshots::fileName(chapter(i), 1700000000 + i * kCopies + j);
            QFile copy(history + QLatin1Char('/') + name);
            if (!copy.open(QIODevice::WriteOnly) || copy.write("copy\n") != 5)
                return false;
            notes += QFile::encodeName(name).toPercentEncoding() + ' ' + QFile::encodeName(chapter(i)).toPercentEncoding("/") + '\n';
        }
    }
    QFile index(CopyRecords::indexPath(history));
    return index.open(QIODevice::WriteOnly) && index.write(notes) == notes.size();
}

// Opens the page on document (empty: every copy, the whole history) and waits until it lists rows copies with its rows drawn.
qint64 openPage(QQmlEngine& engine, QQuickWindow& window, const QUrl& document, int rows, const char* name)
{
    StallProbe probe;
    QElapsedTimer timer;
    timer.start();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/page/HistoryPage.qml")));
    QObject* object = component.beginCreate(engine.rootContext());
    auto* page = qobject_cast<QQuickItem*>(object);
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    page->setProperty("document", document);
    page->setProperty("everyCopy", document.isEmpty());
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    component.completeCreate();
    QQuickItem* list = page->findChild<QQuickItem*>(QStringLiteral("historyList"));
    while ((!page->property("loaded").toBool() || page->property("count").toInt() < rows
            || list->property("contentItem").value<QQuickItem*>()->childItems().size() < 10)
           && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::string label = name;
    print((label + "_open").c_str(), timer.elapsed(), "ms");
    print((label + "_rows").c_str(), page->property("count").toInt(), "rows");
    print((label + "_longest_gui_stall").c_str(), probe.longestMs(), "ms");
    delete page;
    return timer.elapsed();
}
} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    useHome(home.path());
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    const QString root = global::documentPath(), history = global::historyPath();
    QElapsedTimer made;
    made.start();
    if (!QDir().mkpath(root) || !QDir().mkpath(history) || !makeCopies(root, history))
        return 1;
    print("history_copies", kChapters * kCopies, "copies");
    print("history_made", made.elapsed(), "ms");

    QQmlApplicationEngine engine;
    RegisterType::Register(&engine);
    files tree;
    engine.rootContext()->setContextProperty(QStringLiteral("files"), &tree);
    engine.rootContext()->setContextProperty(QStringLiteral("functions"), function::instance());
    engine.rootContext()->setContextProperty(QStringLiteral("g_theme"), new LumoTheme(&engine));
    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    QElapsedTimer listed;
    listed.start();
    const int names = QDir(history).entryList(QDir::Files).size();
    const double baseline = qMax<qint64>(1, listed.elapsed());
    print("baseline_list_folder", baseline, "ms");
    const qint64 chapterOpen = openPage(engine, window, QUrl::fromLocalFile(root + QLatin1Char('/') + chapter(kChapters / 2)), kCopies, "history_chapter");
    // Once the page is compiled: what the copies alone cost.
    openPage(engine, window, QUrl::fromLocalFile(root + QLatin1Char('/') + chapter(7)), kCopies, "history_chapter_again");
    const qint64 allOpen = openPage(engine, window, QUrl(), names, "history_all");

    double longest = 0;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer kept;
        kept.start();
        if (HistorySnapshots::keep(history, root + QLatin1Char('/') + chapter(i * 7), "kept " + QByteArray::number(i) + '\n', root).path.isEmpty())
            return 1;
        longest = qMax(longest, kept.nsecsElapsed() / 1e6);
    }
    QElapsedTimer rewritten;
    rewritten.start();
    if (!CopyRecords::tidy(history, root) || CopyRecords::read(history, root).size() < kChapters * kCopies)
        return 1;
    const double rewrite = qMax(0.1, rewritten.nsecsElapsed() / 1e6);
    print("history_keep_longest_stall", longest, "ms");
    print("history_keep_notes_rewritten_baseline", rewrite, "ms");
    print("history_keep_to_rewrite", longest / rewrite, "x");
    print("history_chapter_open_to_baseline", chapterOpen / baseline, "x");
    print("history_all_open_to_baseline", allOpen / baseline, "x");
    return 0;
}
