#ifndef RANDOMHISTORY_H
#define RANDOMHISTORY_H

// A seeded random run of typing, snapshots, saves, outside rewrites, renames, deletes, restores, typesetting
// and masking over names that collide (dots, brackets, GBK bytes, one name in two books), with days passing
// and the program quitting (its copies pruned), and another program removing or renaming a whole book while
// a chapter of it is open. The run notes which document each copy came from. After every replacing step each
// text the document held just before (on disk, in its editor) is in its History, and a restore wrote only to
// the document its copy came from. Every text the program said it kept is in a file or a copy until its keep
// time ends. The run saves when it says so: the editors' own timed saves are parked, so that its outcome is
// its seed's alone.

#include "testfiles.h"

#include "data/global.h"
#include "files/files.h"
#include "TovaUi/textarea/lazytextdocument.h"
#include "TovaUi/textarea/textfileform.h"

#include <QDirIterator>
#include <QMessageBox>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <map>
#include <memory>
#include <random>

template <typename TextArea>
class RandomHistory
{
public:
    explicit RandomHistory(quint32 seed)
        : m_random(seed)
    {
    }

    QString run(int steps)
    {
        // The program's own document folder (of the test's home), emptied.
        m_root = global::documentPath();
        if (m_root.isEmpty() || !QDir(m_root).removeRecursively() || !QDir().mkpath(m_root))
            return QStringLiteral("no document folder");
        const QByteArray gbkName = QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("第一章.txt"));
        for (const QString& name : { QStringLiteral("Ch.1 Start.txt"), QStringLiteral("Ch.2 End.txt"), QStringLiteral("Vol.1 第1章.txt"),
                                     QStringLiteral("[注] 前言.txt"), QStringLiteral("B2/index.txt"), QStringLiteral("B2/第1章.txt"),
                                     QStringLiteral("B3/index.txt"), QStringLiteral("B3/第1章.txt"), QFile::decodeName(gbkName) })
            write(name, text());
        files::setQuestionHandler([](const QString&, const QString&) { return int(QMessageBox::Yes); });
        files tree;
        // An old copy, made before copies were noted: its name is all it has.
        QDir().mkpath(global::historyPath());
        write(QStringLiteral(".History/[注] 前言---100.txt"), text());
        m_owner.insert(QStringLiteral("[注] 前言---100.txt"), QStringLiteral("[注] 前言.txt"));
        for (int step = 0; step < steps; ++step) {
            QString problem = operate(tree);
            if (problem.isEmpty())
                problem = broken();
            if (!problem.isEmpty())
                return QStringLiteral("step %1, %2").arg(step).arg(problem);
        }
        return QString();
    }

private:
    struct Editor { LazyTextDocument doc; TextArea area { &doc }; bool gone = false; };
    struct Promise { QString text; qint64 at; QString what; };
    static constexpr qint64 keepTime = 30 * 86400; // the program's pruning at quit (cleanHistoryPath)
    std::mt19937 m_random;
    QString m_root;
    int m_counter = 0;
    std::map<QString, std::unique_ptr<Editor>> m_editors; // by document
    QMap<QString, QString> m_owner; // copy name -> the document it came from
    QMap<QString, int> m_gone; // copy name -> the delete of its document, until it is back
    QStringList m_unnoted { QStringLiteral("[注] 前言---100.txt") }; // until its document is renamed
    int m_deletes = 0;
    QString m_done;
    QList<Promise> m_promises; // the texts the program said it kept, and when
    qint64 m_now = 0; // seconds the run has moved the days on

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    QString at(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }
    QString text() { return QStringLiteral("text %1\nline\n").arg(++m_counter); }
    void write(const QString& relative, const QString& text, bool gbk = false) // in place at once, as a sync client puts it
    {
        writeTestFile(at(relative) + QStringLiteral(".part"), gbk ? QTextCodec::codecForName("GBK")->fromUnicode(text) : text.toUtf8());
        QFile::remove(at(relative));
        QFile::rename(at(relative) + QStringLiteral(".part"), at(relative));
    }
    static QString textOf(const QByteArray& bytes) { return TextFileForm::read(bytes).text.remove(QLatin1Char('\r')); }
    static QString copyPath(const QString& copy) { return global::historyPath() + QLatin1Char('/') + copy; }
    static bool within(const QString& path, const QString& entry) { return path == entry || path.startsWith(entry + QLatin1Char('/')); }

    QMap<QString, QByteArray> documents() const
    {
        QMap<QString, QByteArray> out;
        QDirIterator it(m_root, { QStringLiteral("*.txt"), QStringLiteral("*.md") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            out.insert(QDir(m_root).relativeFilePath(path), readTestFile(path));
        }
        return out;
    }
    QStringList copies() const { return QDir(global::historyPath()).entryList({ QStringLiteral("*---*") }, QDir::Files); }
    QStringList own(const QString& doc) const { return QDir(global::historyPath()).entryList(files::historyFilters(QUrl::fromLocalFile(at(doc))), QDir::Files); }
    Editor* open(const QString& document)
    {
        auto& editor = m_editors[document];
        if (!editor) {
            editor.reset(new Editor);
            editor->doc.setHistoryPath(QUrl::fromLocalFile(global::historyPath()));
            editor->doc.template findChild<QTimer*>(QStringLiteral("saveTimer"))->setInterval(std::numeric_limits<int>::max());
            Editor* e = editor.get();
            QObject::connect(&e->doc, &LazyTextDocument::fileDeleted, [e](const QUrl&, bool gone) { e->gone = gone; });
            editor->doc.setFileName(QUrl::fromLocalFile(at(document)));
            QTest::qWaitFor([&] { return editor->doc.textLoaded() && !editor->doc.loading(); }, 5000);
        }
        return editor.get();
    }
    // Editors of a document or book that the tree changes are saved and closed first.
    void close(const QString& entry)
    {
        for (auto it = m_editors.begin(); it != m_editors.end();) {
            if (within(it->first, entry))
                it->second->doc.save();
            it = within(it->first, entry) ? m_editors.erase(it) : std::next(it);
        }
    }
    void promise(const QStringList& texts)
    {
        for (const QString& text : texts)
            if (!text.trimmed().isEmpty())
                m_promises << Promise { text, m_now, m_done };
    }
    // Each text the program said it kept, within its keep time, is in a document or a copy.
    QString broken()
    {
        QSet<QString> there;
        for (const QByteArray& bytes : documents())
            there << textOf(bytes);
        for (const QString& copy : copies())
            there << textOf(readTestFile(copyPath(copy)));
        for (const Promise& p : qAsConst(m_promises))
            if (m_now - p.at < keepTime && !there.contains(p.text))
                return QStringLiteral("%1: kept by %2 %3 days before, now in no file:\n%4").arg(m_done, p.what).arg((m_now - p.at) / 86400).arg(p.text);
        return QString();
    }
    // The editors with the writer's unsaved text in the entry: that text is kept as the file goes.
    QStringList unsaved(const QString& entry)
    {
        QStringList texts;
        for (auto& [document, editor] : m_editors)
            if (within(document, entry) && editor->doc.isModified())
                texts << editor->doc.allText();
        return texts;
    }
    // The copies of documents now gone from the entry are a deleted document's (not those of one later there).
    void markGone(const QString& entry)
    {
        ++m_deletes;
        for (auto it = m_owner.cbegin(); it != m_owner.cend(); ++it)
            if (!m_unnoted.contains(it.key()) && !m_gone.contains(it.key()) && !QFileInfo::exists(at(*it)) && within(*it, entry))
                m_gone.insert(it.key(), m_deletes);
    }

    // What the document holds just before its text is replaced.
    QStringList held(const QString& document)
    {
        const QString disk = textOf(readTestFile(at(document)));
        return m_editors.count(document) ? QStringList { disk, m_editors[document]->doc.allText() } : QStringList { disk };
    }
    QString kept(const QString& document, const QStringList& before)
    {
        QStringList texts;
        for (const QString& name : own(document))
            texts << textOf(readTestFile(copyPath(name)));
        for (const QString& text : before)
            if (!text.trimmed().isEmpty() && !texts.contains(text))
                return QStringLiteral("%1: the text before is not in the history of %2:\n%3").arg(m_done, document, text);
        return QString();
    }

    // A copy put back through the road the History page takes: into its tab (its book made again when gone),
    // else into its file.
    QString restore(files& tree, const QString& copy, const QUrl& preferred)
    {
        const QUrl copyUrl = QUrl::fromLocalFile(copyPath(copy));
        const QUrl target = tree.historyDocument(copyUrl, preferred);
        const QString into = QDir(m_root).relativeFilePath(target.toLocalFile());
        m_done = QStringLiteral("restore of %1 into %2").arg(copy, into);
        // A deleted document's copy never goes to another document now at its place.
        const bool gone = m_gone.contains(copy);
        if (gone && QFileInfo::exists(at(m_owner.value(copy))))
            return target.isEmpty() ? QString() : m_done + QStringLiteral(": a deleted document's copy, another document there");
        if (m_owner.contains(copy) && (target.isEmpty() || into != m_owner.value(copy)))
            return m_done + QStringLiteral(": it came from ") + m_owner.value(copy);
        if (target.isEmpty())
            return QString();
        const QStringList was = held(into);
        QMap<QString, QByteArray> others = documents();
        others.remove(into);
        bool replaced = false, written = false;
        if (!m_editors.count(into))
            replaced = written = tree.restoreHistory(copyUrl, target);
        else if ((replaced = m_editors[into]->doc.restoreText(tree.historyText(copyUrl).toString())))
            written = QFileInfo::exists(at(into)) ? m_editors[into]->doc.save() : tree.historyPlace(target) && m_editors[into]->doc.saveAs(target);
        QMap<QString, QByteArray> now = documents();
        now.remove(into);
        const QString index = into.section('/', 0, -2) + QStringLiteral("/index.txt"); // its book made again
        const bool bookBack = into.contains('/') && !others.contains(index) && now.contains(index) && now.value(index).isEmpty();
        if (bookBack)
            now.remove(index);
        if (now != others)
            return m_done + QStringLiteral(": another document changed");
        if (!replaced) // refused (a file of bytes it cannot write back): nothing said
            return QString();
        promise(was);
        if (!written)
            return m_done + QStringLiteral(": not written");
        m_owner.insert(copy, m_owner.value(copy, into));
        // Back at its place: the copies of that delete are its own again, and its book's index's when the
        // book was made again with it.
        const int deleted = gone && QFileInfo::exists(at(into)) ? m_gone.take(copy) : 0;
        for (auto it = m_gone.begin(); deleted && it != m_gone.end();)
            it = *it == deleted && (m_owner.value(it.key()) == into || (bookBack && m_owner.value(it.key()) == index)) ? m_gone.erase(it) : std::next(it);
        return kept(into, was);
    }

    // The saves the editors handed to their writer thread (typesetting's, a jump's) land, and their results
    // are taken, before the run looks at the files: what it sees is its seed's, not the machine's speed.
    void settle()
    {
        for (auto& [path, editor] : m_editors)
            editor->doc.waitForSaves();
        QCoreApplication::processEvents();
    }

    QString operate(files& tree)
    {
        settle();
        const QStringList docs = documents().keys();
        const QString document = docs.at(pick(docs.size()));
        const QStringList before = copies();
        // A document, or a book (its index names it), for renames and deletes.
        const bool book = document.endsWith(QLatin1String("/index.txt"));
        const QString entry = book ? document.section(QLatin1Char('/'), 0, -2) : document;
        QString problem;
        switch (pick(13)) {
        case 0:
            m_done = QStringLiteral("open and type in ") + document;
            open(document)->area.type(QStringLiteral("t%1").arg(++m_counter));
            break;
        case 1: {
            m_done = QStringLiteral("snapshot and save of ") + document;
            Editor* editor = open(document);
            const bool changed = editor->doc.isTmpModified();
            if (editor->doc.saveTmpFile() && changed)
                promise({ editor->doc.allText() });
            editor->doc.save();
            break;
        }
        case 2: {
            m_done = QStringLiteral("outside rewrite of ") + document;
            promise(unsaved(document));
            const QString now = text();
            write(document, now, pick(2));
            // The other program's text, but for the writer's unsaved typing: kept in its line where that line
            // stays, else in a line of its own (an empty one for its next keys when the writer's line is gone).
            const auto reloaded = [&](const QString& shown) {
                for (auto typed = QRegularExpression(QStringLiteral("(?:[tu]\\d+)*\n?")).globalMatch(shown); typed.hasNext();) {
                    const QRegularExpressionMatch m = typed.next();
                    if (QString(shown).remove(m.capturedStart(), m.capturedLength()) == now)
                        return true;
                }
                const QStringList lines = shown.split(QLatin1Char('\n'));
                for (int i = 0; i < lines.size(); ++i) {
                    QStringList rest = lines;
                    rest.removeAt(i);
                    if (QRegularExpression(QStringLiteral("^([tu]\\d+)*$")).match(lines.at(i)).hasMatch() && rest.join(QLatin1Char('\n')) == now)
                        return true;
                }
                return shown == now;
            };
            if (m_editors.count(document) && !QTest::qWaitFor([&] { return reloaded(m_editors[document]->doc.allText()); }, 5000))
                return m_done + QStringLiteral(": not reloaded");
            break;
        }
        case 3: {
            const QString name = QStringLiteral("R%1.%2").arg(++m_counter).arg(book ? QStringLiteral("卷") : QStringLiteral("txt"));
            m_done = QStringLiteral("rename of ") + entry + QStringLiteral(" to ") + name;
            close(entry);
            const QString parent = entry.contains(QLatin1Char('/')) ? entry.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') : QString();
            const bool renamed = tree.renameFile(name, at(document));
            for (auto it = m_owner.begin(); renamed && it != m_owner.end(); ++it)
                if (!m_gone.contains(it.key()) && within(*it, entry))
                    *it = parent + name + it->mid(entry.size()), m_unnoted.removeOne(it.key());
            return QString();
        }
        case 4: {
            // The document, or now and then the whole book it is in.
            const QString index = document.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/index.txt");
            const bool whole = book || (document.contains(QLatin1Char('/')) && QFileInfo::exists(at(index)) && pick(2));
            const QString removed = whole ? index.section(QLatin1Char('/'), 0, 0) : entry;
            m_done = QStringLiteral("delete of ") + removed;
            close(removed);
            const QMap<QString, QByteArray> was = documents();
            tree.setCurrentFile(QUrl::fromLocalFile(at(whole ? index : document)));
            tree.delFile();
            // Each copy the delete made holds one of its documents' bytes; each of its texts is kept.
            for (const QString& copy : copies())
                if (!before.contains(copy))
                    m_owner.insert(copy, was.key(readTestFile(copyPath(copy))));
            for (auto it = was.cbegin(); it != was.cend(); ++it)
                if (within(it.key(), removed))
                    promise({ textOf(*it) });
            // Its noted copies stay its own, not those of a document later at its place.
            markGone(removed);
            // A deleted book's chapters come back (a copy of each), then its own introduction.
            QMap<QString, QString> chapters; // document -> copy
            QString introduction;
            for (auto it = m_gone.cbegin(); whole && it != m_gone.cend(); ++it)
                if (*it == m_deletes)
                    (m_owner.value(it.key()) == index ? introduction : chapters[m_owner.value(it.key())]) = it.key();
            const QStringList order = chapters.values() + QStringList { introduction };
            for (const QString& copy : order)
                if (whole && problem.isEmpty() && !copy.isEmpty() && pick(4))
                    problem = restore(tree, copy, QUrl());
            return problem;
        }
        case 5:
        case 6: {
            // From the document's own History, or from all copies.
            const bool mine = pick(2);
            const QStringList list = mine ? own(document) : copies();
            if (list.isEmpty())
                return QString();
            problem = restore(tree, list.at(pick(list.size())), mine ? QUrl::fromLocalFile(at(document)) : QUrl());
            break;
        }
        case 7:
        case 8: {
            Editor* editor = open(document);
            const bool makeup = pick(2);
            // Typesetting saves the writer's text first: what it replaces is that text.
            const QStringList was = makeup ? QStringList { editor->doc.allText() } : held(document);
            const QString old = editor->doc.allText();
            m_done = (makeup ? QStringLiteral("typesetting of ") : QStringLiteral("masking of ")) + document;
            if (makeup)
                editor->doc.makeup(), QTest::qWaitFor([&] { return editor->doc.allText() != old; }, 3000);
            else
                editor->doc.subtleFinish(QStringLiteral("masked %1\n").arg(++m_counter));
            promise(was);
            problem = kept(document, was);
            break;
        }
        case 9: {
            // Days pass; the program quits (its tabs saved) and prunes its copies past the keep time.
            const int days = pick(3) ? 1 + pick(6) : 27 + pick(6); // now and then across the keep time at once
            m_done = QStringLiteral("%1 days on, a quit").arg(days);
            for (auto& [path, editor] : m_editors)
                if (QFileInfo::exists(at(path)))
                    editor->doc.save();
            m_editors.clear();
            for (const QString& copy : copies()) {
                QFile file(copyPath(copy));
                if (!file.open(QIODevice::ReadOnly) || !file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addDays(-days), QFileDevice::FileModificationTime))
                    return m_done + QStringLiteral(": cannot date ") + copy;
            }
            m_now += days * 86400;
            global::cleanHistoryPath();
            return QString();
        }
        case 10: {
            // Another program removes or renames a whole book while a chapter of it is open.
            if (!document.contains(QLatin1Char('/')))
                return QString();
            const QString whole = document.section(QLatin1Char('/'), 0, 0);
            open(document)->area.type(QStringLiteral("t%1").arg(++m_counter));
            const bool removed = pick(2);
            m_done = (removed ? QStringLiteral("outside removal of ") : QStringLiteral("outside rename of ")) + whole;
            promise(unsaved(whole));
            if (!(removed ? QDir(at(whole)).removeRecursively() : QDir(m_root).rename(whole, QStringLiteral("X%1").arg(++m_counter))))
                return m_done + QStringLiteral(": not done");
            for (auto& [path, editor] : m_editors)
                if (within(path, whole) && !QTest::qWaitFor([&] { return editor->gone; }, 5000))
                    return m_done + QStringLiteral(": not seen by the tab of ") + path;
            // The tabs with unsaved text kept it as the file went: their copies are a deleted document's.
            for (auto& [path, editor] : m_editors)
                for (const QString& copy : copies())
                    if (within(path, whole) && !before.contains(copy) && textOf(readTestFile(copyPath(copy))) == editor->doc.allText())
                        m_owner.insert(copy, path);
            for (auto& [path, editor] : m_editors)
                if (within(path, whole) && editor->doc.isModified())
                    markGone(path);
            break;
        }
        default:
            m_done = QStringLiteral("typing in ") + document;
            if (m_editors.count(document))
                m_editors[document]->area.type(QStringLiteral("u%1").arg(++m_counter));
            break;
        }
        // The copies the step made are of the document it acted on.
        for (const QString& copy : copies())
            if (!before.contains(copy) && !m_owner.contains(copy))
                m_owner.insert(copy, m_done.startsWith(QLatin1String("restore")) ? m_done.section(QStringLiteral(" into "), 1) : document);
        return problem;
    }
};

#endif
