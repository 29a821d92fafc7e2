#include "documentloader.h"

#include "function/function.h"
#include "function/message.h"
#include "support/log.h"
#include "textarea/documentfile.h"
#include "textarea/editorfile.h"
#include "textarea/editwindow.h"
#include "textarea/fileidentity.h"
#include "textarea/lineends.h"
#include "textarea/lineplaces.h"
#include "textarea/lazytextdocument.h"
#include "textarea/textfileform.h"
#include "textarea/typingrules.h"
#include "textarea/wholedocument.h"
#include "textarea/windowscroller.h"
#include "textarea/writerselection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <utility>

namespace {

// Steps of a long file's loading: the size from which it is put into the
// document in parts, and the characters of one part (about 0.1 s of work
// each).
qint64 stepLoadBytes = 4 * 1024 * 1024;
int stepLoadCharacters = 1 << 20;

// The lines of a text as the document's blocks will hold them (line feed,
// carriage return and both together end a line); empty when the text holds
// other block separators.
QStringList documentLines(const QString& text)
{
    QStringList lines;
    const QChar* data = text.constData();
    const int size = text.size();
    int start = 0;
    for (int i = 0; i < size; ++i) {
        const ushort c = data[i].unicode();
        if (c == QChar::ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1)
            return QStringList();
        if (c != '\n' && c != '\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == '\r' && i + 1 < size && data[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

// The file's text as the document takes it, and the file's form. Opened,
// every line, the last included, ends with a line break, so the document
// ends with one empty line and a saved file ends with a line end; reloaded
// (endLastLine false), the text is the file's as it is, so that nothing is
// typed after a line end the file does not have.
TextFileForm::Read documentText(const QByteArray& bytes, bool endLastLine = true)
{
    TextFileForm::Read read = TextFileForm::read(bytes);
    QString& text = read.text;
    if (endLastLine && !text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r'))
        && !text.endsWith(QChar::ParagraphSeparator))
        text += QLatin1Char('\n');
    return read;
}

// A text read with "\n" for each of its line ends, as the document counts
// them.
QString withLineFeeds(QString text)
{
    if (text.contains(QLatin1Char('\r')))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The offset in a text read of the document's offset at (a "\r\n" is one
// character there).
int fileOffset(const QString& text, int at)
{
    int offset = 0;
    for (int seen = 0; seen < at && offset < text.size(); ++seen, ++offset) {
        if (text.at(offset) == QLatin1Char('\r') && offset + 1 < text.size() && text.at(offset + 1) == QLatin1Char('\n'))
            ++offset;
    }
    return offset;
}

// The line end of the line at offset in a text read, else the file's usual
// one.
QString lineEndAt(const QString& text, int offset, const TextFileForm& form)
{
    const int end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n\\x{2029}]")), offset);
    if (end >= 0)
        return text.mid(end, text.midRef(end, 2) == QLatin1String("\r\n") ? 2 : 1);
    const TextFileForm::LineEnd usual = form.lineEnd();
    return usual == TextFileForm::LineEnd::Lf ? QStringLiteral("\n") : usual == TextFileForm::LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

// Whether a run of typing is one line's: what an Enter and typing after it
// make (line breaks and indentation, then words without a break). Words
// ended by an Enter were the writer's to save; unsaved, they go to a copy.
bool typedInOneLine(const QString& run)
{
    int lastBreak = run.size() - 1;
    while (lastBreak >= 0 && run.at(lastBreak) != QLatin1Char('\n') && run.at(lastBreak) != QChar::ParagraphSeparator)
        --lastBreak;
    for (int k = 0; k < lastBreak; ++k) {
        if (!run.at(k).isSpace())
            return false;
    }
    return true;
}

} // namespace

// A document's file as a reader thread found it.
struct DocumentRead {
    // Why it was not read; empty when it was.
    QString problem;
    // The file as it was when the read began, and the bytes read: a change
    // made during the read or after it shows when the file is compared
    // with it.
    FileIdentity identity;
    // As the document takes it, and how the file's bytes stand for it.
    QString text;
    TextFileForm form;
    // Longer than the step size: put in in parts, the counting given these
    // lines (instead of asking a million blocks on the GUI thread).
    bool isLong = false;
    QStringList lines;
    // A read ahead of a file that changed while it was read: read again.
    bool changed = false;
};

namespace {

// Off the GUI thread.
DocumentRead readDocument(const QString& path, qint64 longFrom, bool endLastLine = true)
{
    DocumentRead read;
    QFile file;
    if (!DocumentFile::open(file, path, &read.problem))
        return read;
    read.identity = FileIdentity::ofOpenFile(file.handle());
    // A file read in part (too large to hold, or a read that stops short)
    // would be shown cut short and saved over the file: it is refused.
    const qint64 size = file.size();
    if (DocumentFile::tooLarge(size)) {
        read.problem = DocumentFile::notReadWhole();
        return read;
    }
    const QByteArray bytes = file.readAll();
    // A text cut short by a failed read would be saved over the file.
    if (file.error() != QFileDevice::NoError) {
        read.problem = file.errorString();
        return read;
    }
    if (bytes.size() < size) {
        read.problem = DocumentFile::notReadWhole();
        return read;
    }
    read.identity.setContent(bytes);
    TextFileForm::Read taken = documentText(bytes, endLastLine);
    read.text = std::move(taken.text);
    read.form = taken.form;
    read.isLong = bytes.size() > longFrom;
    if (read.isLong)
        read.lines = documentLines(read.text);
    return read;
}

// A missing file is not made: a document deleted or moved away by another
// program is not brought back empty by opening it.
QFuture<DocumentRead> startReading(const QString& path, bool endLastLine = true)
{
    return QtConcurrent::run(DocumentLoader::readers(), [path, longFrom = stepLoadBytes, endLastLine] {
        return readDocument(path, longFrom, endLastLine);
    });
}

// The file a read ahead is of, as it was when the read began.
struct ReadAhead {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QFuture<DocumentRead> read;

    bool sameFile(const QFileInfo& info) const
    {
        return info.size() == size && info.lastModified() == modified;
    }
};

ReadAhead& pendingReadAhead()
{
    static ReadAhead ahead;
    return ahead;
}

} // namespace

DocumentLoader::DocumentLoader(const EditorParts& parts, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
{
    QTextDocument* whole = m_parts.whole->document();
    connect(whole, &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        const LineToMake line = std::exchange(m_lineToMake, LineToMake());
        if (line.at == position && removed == 0 && added > 0 && line.revision == m_parts.whole->revision())
            QTimer::singleShot(0, this, [this, line] { makeLine(line); });
        m_typed.noteChange(position, removed, added, m_parts.whole->revision());
    });
    // Saved, nothing is unsaved.
    connect(whole, &QTextDocument::modificationChanged, this, [this](bool modified) {
        if (!modified)
            m_typed = TypedRun();
    });
}

void DocumentLoader::TypedRun::noteChange(int position, int removed, int added, quint64 revision)
{
    const int end = position + removed;
    const auto shift = [&] {
        for (auto& kept : ends)
            kept.second = kept.second > position ? qMax(position, kept.second + added - removed) : kept.second;
    };
    if (removed >= 0 && from < to && position >= from && end <= to) {
        to += added - removed;
        shift();
    } else {
        // Saved text removed or replaced, or typing elsewhere: what the run
        // does not hold is left behind.
        other = other || from < to || removed != 0;
        if (removed == 0 && added > 0) {
            from = position, to = position + added, since = revision, ends.clear();
        } else if (removed >= 0 && end <= from) {
            from += added - removed, to += added - removed;
            shift();
        } else if (removed < 0 || position < to) {
            from = to = 0;
        }
    }
    ends.append({ revision + 1, to });
    if (ends.size() > 64)
        ends.removeFirst();
}

void DocumentLoader::TypedRun::saved(quint64 revision)
{
    if (revision <= since || from == to)
        return;
    for (const auto& kept : qAsConst(ends)) {
        if (kept.first == revision) {
            from = qMax(from, kept.second);
            if (from < to)
                return;
        }
    }
    // Not known how much of it: none of it is carried.
    from = to = 0;
}

void DocumentLoader::savedAt(quint64 revision)
{
    m_typed.saved(revision);
}

void DocumentLoader::makeLine(const LineToMake& line)
{
    // Only while the keys go on there, in their step of undo.
    WholeDocument* whole = m_parts.whole;
    const int cursor = m_parts.selection->whole().cursor;
    if (m_typed.from != line.at || !m_typed.holds(cursor))
        return;
    const int at = line.inFront ? m_typed.to : line.at;
    const int blocks = whole->blockCount();
    m_parts.selection->take();
    const int inserted = whole->replace(at, at, QStringLiteral("\n"), true);
    m_parts.selection->setWhole(m_parts.selection->whole().shifted(at, 0, inserted));
    m_parts.window->wholeEditedOutside(at, 0, inserted, whole->blockCount() - blocks);
    whole->announce(at, 0, inserted);
    m_parts.scroller->gotoPostionByAll(cursor + (line.inFront ? 0 : inserted));
}

bool DocumentLoader::typingSince(quint64 revision) const
{
    return !m_typed.other && m_typed.since <= revision && m_typed.holds(m_parts.selection->whole().cursor)
        && typedInOneLine(m_parts.whole->range(m_typed.from, m_typed.to));
}

DocumentLoader::~DocumentLoader() = default;

void DocumentLoader::cancel()
{
    ++m_generation;
    m_reloading = false;
    m_reading = nullptr;
    m_earlyUrl.clear();
    m_early = QFuture<DocumentRead>();
}

void DocumentLoader::readEarly(const QUrl& url)
{
    // The start's document may be read ahead already.
    if (url.isLocalFile() && url.toLocalFile() != pendingReadAhead().path) {
        m_earlyUrl = url;
        m_early = startReading(url.toLocalFile());
    }
}

QThreadPool* DocumentLoader::readers()
{
    // Left at exit on purpose: a pool's destruction waits for its reads.
    // Enough threads that reads stalled on one file system leave others
    // free for documents elsewhere.
    static QThreadPool* pool = [] {
        auto* readers = new QThreadPool;
        readers->setMaxThreadCount(qMax(8, QThread::idealThreadCount()));
        return readers;
    }();
    return pool;
}

void DocumentLoader::readAhead(const QUrl& url)
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() <= stepLoadBytes)
        return;
    ReadAhead ahead;
    ahead.path = path;
    ahead.size = info.size();
    ahead.modified = info.lastModified();
    const qint64 longFrom = stepLoadBytes;
    ahead.read = QtConcurrent::run(readers(), [ahead, longFrom] {
        DocumentRead read = readDocument(ahead.path, longFrom);
        read.changed = !ahead.sameFile(QFileInfo(ahead.path));
        return read;
    });
    pendingReadAhead() = ahead;
    // Not kept for a start that never opens it.
    QTimer::singleShot(30000, qApp, [] { pendingReadAhead() = ReadAhead(); });
}

void DocumentLoader::setStepLoading(qint64 fromBytes, int charactersPerStep)
{
    stepLoadBytes = fromBytes;
    stepLoadCharacters = qMax(1, charactersPerStep);
}

QString DocumentLoader::getCodecName(QIODevice* device)
{
    return function::getCodecName(device);
}

bool DocumentLoader::loadText(const QUrl& url, bool inSteps)
{
    // The first load uses a read ahead or nobody does.
    const ReadAhead ahead = std::exchange(pendingReadAhead(), ReadAhead());
    if (url.scheme() == QLatin1String("qrc")) {
        // Built into the program: nothing to wait for.
        QFile source(QLatin1Char(':') + url.path());
        if (!source.open(QIODevice::ReadOnly)) {
            logWarning(lcEditor) << "cannot open" << url << source.errorString();
            message::show(Message::Error, LazyTextDocument::tr("无法打开文件: ") + source.errorString(), 5000);
            return false;
        }
        DocumentRead read;
        read.text = documentText(source.readAll()).text;
        textRead(Load { ++m_generation, url }, read);
        return true;
    }
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (path.isEmpty()) {
        message::show(Message::Error, LazyTextDocument::tr("未支持的打开方式"), 5000);
        return false;
    }
    const bool readAlready = ahead.path == path && ahead.sameFile(QFileInfo(path));
    const QFuture<DocumentRead> early = std::exchange(m_early, QFuture<DocumentRead>());
    const bool readEarly = std::exchange(m_earlyUrl, QUrl()) == url;
    startRead(Load { ++m_generation, url, inSteps }, readAlready ? ahead.read : readEarly ? early : QFuture<DocumentRead>());
    return true;
}

// before: the file's read when it was started before (ahead or early),
// else a default future (which is a canceled one).
void DocumentLoader::startRead(const Load& load, const QFuture<DocumentRead>& before)
{
    // The deferred work is the document's, as all of its deferred work.
    auto* reading = new QFutureWatcher<DocumentRead>(m_parts.document);
    connect(reading, &QFutureWatcherBase::finished, m_parts.document, [this, reading, load] {
        reading->deleteLater();
        if (load.generation != m_generation)
            return;
        m_reading = nullptr;
        m_readingLoad = Load();
        const DocumentRead read = reading->result();
        if (read.changed)
            startRead(load, QFuture<DocumentRead>());
        else
            textRead(load, read);
    });
    m_reading = reading;
    m_readingLoad = load;
    reading->setFuture(!before.isCanceled() ? before : startReading(load.url.toLocalFile(), !load.reload()));
}

void DocumentLoader::textRead(const Load& load, const DocumentRead& read)
{
    EditorFile* file = m_parts.file;
    const bool resource = load.url.scheme() == QLatin1String("qrc");
    const QString path = resource ? load.url.toString() : load.url.toLocalFile();
    const bool reload = load.reload();
    if (reload)
        m_reloading = false;
    if (!read.problem.isEmpty()) {
        logWarning(lcEditor) << "cannot open" << path << read.problem;
        message::show(Message::Error, LazyTextDocument::tr("无法打开文件: ") + read.problem, 5000);
        // A reload keeps the text it had; a document never read stays
        // loading, so nothing is saved over the file.
        return;
    }
    EditWindow* window = m_parts.window;
    int cursorAt = load.cursor;
    QString text = read.text;
    bool carried = false;
    LineToMake lineToMake;
    // No keys while the file was read: the writer's text is all in the copy
    // taken before the reload.
    const bool copied = reload && m_parts.whole->revision() == load.revision;
    if (reload) {
        if (!file->isHtml())
            carried = carryWriter(load, read.form, &text, &cursorAt, &lineToMake);
        else
            cursorAt = LinePlaces(m_parts.whole->text(), withLineFeeds(read.text)).carry(m_parts.selection->whole().cursor);
        window->connectEditAndAllDocument(false);
        file->setTextLoaded(false);
        window->clear();
    }
    emit fileRead(read.identity, read.form);
    m_parts.whole->document()->setModified(false);
    file->setSavedRevision(m_parts.whole->revision());
    file->setIsModified(false);
    m_emptyFiller.clear();
    // What the writer puts into a file another program emptied is all the
    // writer's, saved or not, until that program's next text comes.
    m_othersEmptied = reload && read.text.isEmpty();
    if (!m_othersEmptied)
        m_aside.clear();
    if (load.inSteps && read.isLong && !file->isHtml()) {
        // A long file: put into the whole document a part at a time, the
        // event loop running between parts, so the window never freezes
        // for long. Until the last part is in, the document is loading.
        const bool hadText = beginTextReplacement();
        m_parts.whole->replaceAll(QString());
        // No undo history for the loaded text (as for any whole text).
        m_parts.whole->document()->setUndoRedoEnabled(false);
        insertStep(load.generation, read.text, read.lines, 0, hadText, path, m_parts.whole->revision());
        return;
    }
    // Only a file opened empty is shown indented: in one another program
    // emptied, nothing is put that the writer did not type.
    if (!reload && text.isEmpty() && m_parts.typing->add2SpaceAtFrontByEnter()) {
        text = m_emptyFiller = QStringLiteral("\u3000\u3000");
        file->setInitPosition(2);
    }
    setAllText(text);
    LineEnds::mark(m_parts.whole->document(), text, file->textForm());
    textTaken(path, resource, cursorAt);
    if (reload)
        window->connectEditAndAllDocument(true);
    // What the writer typed that the file has not got is the writer's to
    // save.
    if (reload && !carried && lineToMake.at >= 0) {
        lineToMake.revision = m_parts.whole->revision();
        m_lineToMake = lineToMake;
    }
    if (carried) {
        m_typed = m_carried;
        m_parts.whole->document()->setModified(true);
        if (copied)
            file->keptAsItIs();
    }
    if (reload)
        m_origin.left = { m_parts.whole->revision(), m_parts.selection->whole().cursor, m_typed.from, m_typed.to };
}

bool DocumentLoader::Origin::Left::operator==(const Left& other) const
{
    return revision == other.revision && cursor == other.cursor && from == other.from && to == other.to;
}

bool DocumentLoader::onlyFiller(const QString& text) const
{
    return !m_emptyFiller.isEmpty() && text == m_emptyFiller;
}

QString DocumentLoader::writersText() const
{
    QString text = m_parts.whole->text();
    const QString run = text.mid(m_typed.from, m_typed.to - m_typed.from);
    return m_aside + (onlyFiller(text.remove(m_typed.from, run.size())) ? run : m_parts.whole->text());
}

bool DocumentLoader::holdsWritersText() const
{
    return m_othersEmptied && (m_parts.whole->length() > 0 || !m_aside.isEmpty());
}

bool DocumentLoader::carryWriter(const Load& load, const TextFileForm& form, QString* text, int* cursorAt, LineToMake* line)
{
    QString now = m_parts.whole->text();
    const int cursor = m_parts.selection->whole().cursor;
    const bool modified = m_parts.whole->document()->isModified();
    const Origin::Left left { m_parts.whole->revision(), cursor, m_typed.from, m_typed.to };
    const bool idle = m_origin.left == left;
    // Another program emptied the file and its text comes now: what the
    // writer has there, saved or not, is the writer's (unless the file
    // starts with it already).
    const QString writers = m_othersEmptied && !text->isEmpty() ? m_aside + now : QString();
    const bool mine = !writers.isEmpty() && !withLineFeeds(*text).startsWith(writers);
    if (mine && (!idle || !m_aside.isEmpty())) {
        // Written there since, it stays the writer's own lines, as typed, in
        // front of the text that came.
        const QString lineEnd = lineEndAt(*text, 0, form);
        const bool ended = writers.endsWith(QLatin1Char('\n'));
        text->prepend(QString(writers).replace(QLatin1Char('\n'), lineEnd) + (ended ? QString() : lineEnd));
        *cursorAt = m_aside.size() + cursor;
        // At a further reload it goes in front again: the writer's place
        // was put in the emptied text.
        m_origin = { QString(), 0, {} };
        m_carried = { 0, writers.size(), m_parts.whole->revision(), false, { { m_parts.whole->revision(), writers.size() } } };
        return true;
    }
    // The writer's run of typing at the cursor goes along (all the text of
    // an emptied file when untouched since it was carried there, saved or
    // not); the place is that of its start in the text without it.
    const bool own = modified && m_typed.holds(cursor) && typedInOneLine(now.mid(m_typed.from, m_typed.to - m_typed.from));
    const TypedRun typed = mine ? TypedRun { 0, now.size(), m_parts.whole->revision() } : own ? m_typed : TypedRun();
    const QString run = now.mid(typed.from, typed.to - typed.from);
    now.remove(typed.from, run.size());
    // The file was empty: what the editor showed in it is none of the
    // writer's, so the text the writer left is empty, and keys typed there
    // are a line of their own, wherever in the filler they went.
    const bool emptied = onlyFiller(now);
    if (emptied)
        now.clear();
    // Emptied again: what the writer has there beside the run is not shown
    // (the file has it no more), but set aside for that program's next text.
    if (m_othersEmptied && text->isEmpty())
        m_aside += now;
    // Untouched since the last reload, the place is carried from where the
    // writer put it, not from the versions other programs wrote meanwhile.
    if (!idle)
        m_origin = { now, emptied ? 0 : run.isEmpty() ? cursor : typed.from, {} };
    const LinePlaces::Place place = LinePlaces(m_origin.text, withLineFeeds(*text)).place(m_origin.at);
    *cursorAt = place.at;
    // Keys typed while the file was read, not all in the run: the text as
    // the writer had it goes to the history, and the notice names it.
    if (modified && m_parts.whole->revision() != load.revision && (run.isEmpty() || typed.other)) {
        const QString kept = m_parts.file->keepUnsaved();
        logWarning(lcEditor) << "keys typed while" << m_parts.file->localPath() << "was reloaded kept in" << kept;
        message::show(Message::TipsError,
            kept.isEmpty() ? LazyTextDocument::tr("文件已被其他程序修改并重新载入，载入时输入的内容无处存放。")
                           : LazyTextDocument::tr("文件已被其他程序修改并重新载入，载入时输入的内容已存入：%1").arg(kept),
            8000);
    }
    // Nothing typed: no line is made until keys come.
    if (run.isEmpty()) {
        if (place.newLine != LinePlaces::Place::NewLine::None)
            *line = { place.at, place.newLine == LinePlaces::Place::NewLine::InFront };
        return false;
    }
    // The run's line breaks are the line's it goes into (the file's usual
    // one after a last line).
    const int offset = fileOffset(*text, place.at);
    const QString lineEnd = lineEndAt(*text, offset, form);
    QString inserted = run;
    int from = place.at;
    // In a line the other program removed, the run is a line of its own in
    // front of the first line or after the line before it.
    if (place.newLine == LinePlaces::Place::NewLine::InFront && !run.endsWith(QLatin1Char('\n')))
        inserted += QLatin1Char('\n');
    if (place.newLine == LinePlaces::Place::NewLine::After && !run.startsWith(QLatin1Char('\n')))
        inserted.prepend(QLatin1Char('\n')), ++from;
    text->insert(offset, QString(inserted).replace(QLatin1Char('\n'), lineEnd));
    *cursorAt = from + (cursor - typed.from);
    // The carried run is the writer's at the next reload too.
    m_carried = { from, from + run.size(), typed.since, false, { { m_parts.whole->revision(), from + run.size() } } };
    return true;
}

void DocumentLoader::insertStep(quint64 generation, const QString& text, const QStringList& lines, int from, bool hadText,
    const QString& path, quint64 revision)
{
    if (generation != m_generation)
        return;
    if (m_parts.whole->revision() != revision) {
        // Something edited the part already in: what follows would land
        // after it, and the shortened text be taken for the file's. The
        // parts go in again from the start.
        logWarning(lcEditor) << "the text was edited while" << path << "was loading; loading it again";
        m_parts.whole->replaceAll(QString());
        revision = m_parts.whole->revision();
        from = 0;
    }
    int to = qMin(text.size(), from + stepLoadCharacters);
    // A part ends after a line feed, so a "\r\n" is never cut in two.
    const int lineEnd = text.indexOf(QLatin1Char('\n'), to - 1);
    to = lineEnd < 0 ? text.size() : lineEnd + 1;
    m_parts.whole->appendRaw(text.mid(from, to - from));
    if (to < text.size()) {
        QTimer::singleShot(0, m_parts.document, [=] { insertStep(generation, text, lines, to, hadText, path, revision); });
        return;
    }
    QTextDocument* whole = m_parts.whole->document();
    LineEnds::mark(whole, text, m_parts.file->textForm());
    whole->setUndoRedoEnabled(true);
    if (lines.size() == whole->blockCount()) {
        whole->setProperty(LazyTextDocument::lineTextsProperty, lines);
        whole->setProperty(LazyTextDocument::lineTextsRevisionProperty, whole->revision());
    }
    endTextReplacement(hadText);
    whole->setProperty(LazyTextDocument::lineTextsProperty, QVariant());
    whole->setProperty(LazyTextDocument::lineTextsRevisionProperty, QVariant());
    textTaken(path, false);
}

// What follows a loaded text: unmodified, the cursor at the start
// position, read-only for resources.
void DocumentLoader::textTaken(const QString& path, bool resource, int cursorAt)
{
    EditorFile* file = m_parts.file;
    QTextDocument* whole = m_parts.whole->document();
    m_typed = TypedRun();
    whole->setModified(false);
    file->setSavedRevision(m_parts.whole->revision());
    file->setIsModified(false);
    const int length = whole->characterCount();
    const int initPosition = cursorAt >= 0 ? cursorAt : file->initPosition();
    const int cursor = initPosition < length ? qMax(0, initPosition) : length - 1;
    // Kept also when the text area comes later: the window is built there.
    m_parts.selection->setWhole(WindowMap::at(cursor));
    m_parts.scroller->gotoPostionByAll(cursor);
    // A file whose bytes would not come back is never written.
    file->setReadOnly(resource || !file->textForm().exact());
    logDebug(lcEditor) << "loaded" << path << whole->blockCount() << "lines";
    if (!resource)
        emit loaded();
}

void DocumentLoader::reloadText(int cursor)
{
    // The writer types on while the file is read; nothing is saved until
    // its text is in.
    m_reloading = true;
    Load load { ++m_generation, m_parts.file->fileName(), false, qMax(0, cursor) };
    load.revision = m_parts.whole->revision();
    startRead(load, QFuture<DocumentRead>());
}

bool DocumentLoader::finishReload()
{
    if (!m_reloading || !m_reading)
        return true;
    // A read stalled on its file system is not waited for long.
    QFuture<DocumentRead> future = m_reading->future();
    QElapsedTimer waited;
    waited.start();
    while (!future.isFinished() && waited.elapsed() < 2000)
        QThread::msleep(5);
    if (!future.isFinished())
        return false;
    QFutureWatcher<DocumentRead>* reading = std::exchange(m_reading, nullptr);
    reading->disconnect(m_parts.document);
    reading->deleteLater();
    textRead(std::exchange(m_readingLoad, Load()), future.result());
    return true;
}

void DocumentLoader::setAllText(const QString& text)
{
    const bool hadText = beginTextReplacement();
    m_parts.whole->replaceAll(text, m_parts.file->isHtml());
    endTextReplacement(hadText);
}

bool DocumentLoader::beginTextReplacement()
{
    const bool hadText = m_parts.file->textLoaded() || m_parts.whole->length() > 0;
    m_parts.window->empty();
    return hadText;
}

void DocumentLoader::endTextReplacement(bool hadText)
{
    EditorFile* file = m_parts.file;
    WholeDocument* whole = m_parts.whole;
    whole->document()->setModified(false);
    file->setLoading(false);
    // A reload replaces a counted text: everything is reported removed.
    emit whole->document()->contentsChange(0, hadText ? -1 : 0, whole->length());
    whole->settle(false);
    file->setTextLoaded(true);
    file->scheduleCopyAhead();
}
