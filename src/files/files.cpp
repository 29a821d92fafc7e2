/*
 * Backs the file panels: a document tree (a LumoFileSystemModel seen through a FileFilterModel)
 * rooted at the document folder, notes and history trees built on first use, and the recent lists
 * kept in QSettings. Creating, renaming and deleting act only inside the library (LibraryPath).
 * Deleting first saves history copies and asks through a replaceable question handler. Both
 * deleting and renaming first emit changing, so open editors settle through offerOpenDocument.
 * m_currentFile and m_currentPath decide which row is revealed and where new documents go,
 * m_loadedFolders lets the reveal go on folder by folder as the tree loads, and doCloud hands each
 * sync start to cloudDisk.
 */
#include "files.h"

#include "data/global.h"
#include "data/settingsfile.h"
#include "files/cloudDisk/clouddisk.h"
#include "files/filefiltermodel.h"
#include "files/fileordermaplist.h"
#include "files/historyrestore.h"
#include "files/librarypath.h"
#include "files/lumofilesystemmodel.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "TovaUi/function/settingsgate.h"
#include "support/filenamecodec.h"
#include "support/log.h"
#include "support/userfile.h"
#include "support/writenotice.h"
#include "TovaUi/textarea/copyrecords.h"
#include "TovaUi/textarea/documentfile.h"
#include "TovaUi/textarea/historysnapshots.h"
#include "TovaUi/textarea/lazytextdocument.h"
#include "TovaUi/textarea/textfileform.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QCryptographicHash>
#include <QPointer>
#include <QThreadPool>
#include <QSet>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

#include <algorithm>
#include <cerrno>

namespace {
// The stored keys of the documents' and notes' recent lists and of the note last shown. Each list
// is kept oldest first, newest last, and never longer than kMaxRecentFiles.
const char kRecentFilesKey[] = "Files/RecentFiles";
const char kRecentNotesKey[] = "Note/RecentFiles";
const char kNoteCurrentKey[] = "Note/CurrentFile";
const int kMaxRecentFiles = 10;

// A stored recent list: the entries that still exist, the last 10.
QStringList loadRecent(const char* key)
{
    QStringList kept;
    const QStringList stored = QSettings().value(QLatin1String(key)).toStringList();
    for (const QString& path : stored) {
        // Entries whose file is gone are only left out of what is returned. The stored list is not
        // rewritten here, so they stay there until a push trims them away.
        if (!path.isEmpty() && QFileInfo::exists(path))
            kept.append(path);
    }
    while (kept.size() > kMaxRecentFiles)
        kept.removeFirst();
    return kept;
}

// Moves or appends an entry to the end of a stored recent list; false when it
// already was the last one (nothing written).
bool pushRecent(const char* key, const QString& path)
{
    // The gate is held from the read through the commit, so the list is read, changed and written
    // as one step.
    const SettingsGate gate;
    QSettings settings;
    QStringList list = settings.value(QLatin1String(key)).toStringList();
    // A path already listed moves to the end instead of appearing twice. When it is already last,
    // nothing is written, and the false answer lets setRecentFile skip its reload.
    if (list.contains(path)) {
        if (list.last() == path)
            return false;
        list.removeOne(path);
    }
    list.append(path);
    // Trimmed from the front, where the oldest entries are: ten stored entries plus a new one make
    // eleven, and the first is dropped.
    while (list.size() > kMaxRecentFiles)
        list.removeFirst();
    settings.setValue(QLatin1String(key), list);
    SettingsFile::commit(settings);
    return true;
}
// The document that stands for a book (a folder): the tree hides it, and a book's row is opened,
// revealed and deleted through it.
const QString kIndexFile = QStringLiteral("index.txt");

// Every question here asks before a delete or a write: No is the answer
// Enter gives.
int defaultQuestion(const QString& title, const QString& text)
{
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

// Names in a question or a notice, so that it fits any screen: in the
// tree's order, each cut in the middle to what a line shows, the first few
// and then how many more; several begin on a line of their own.
const int kNamesShown = 5;
const int kNameChars = 60;

// Names up to kNameChars are kept whole. A longer one keeps its first and last 30 UTF-16 units
// around an ellipsis, so a 75-unit name becomes 30, "…", 30.
QString shortName(const QString& name)
{
    if (name.size() <= kNameChars)
        return name;
    QString head = name.left(kNameChars / 2);
    QString tail = name.right(kNameChars / 2);
    // A cut may not split a surrogate pair: a high surrogate left at the head's end, or a low one
    // at the tail's start, is dropped, so that side comes out one unit shorter.
    if (head.at(head.size() - 1).isHighSurrogate())
        head.chop(1);
    if (tail.at(0).isLowSurrogate())
        tail.remove(0, 1);
    return head + QChar(0x2026) + tail;
}

// Paths are named relative to base and sorted with strLogicCompare before the first kNamesShown
// are taken. The names shown are therefore the first in that order, not the first found.
QString nameList(const QDir& base, const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << base.relativeFilePath(path);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return fileordermaplist::strLogicCompare(a, b) < 0; });
    QStringList shown;
    for (int i = 0; i < names.size() && i < kNamesShown; ++i)
        shown << shortName(names.at(i));
    // Eight names, for example, show five and then one line counting the other three.
    if (names.size() > kNamesShown)
        shown << files::tr("……以及另外 %n 个文件", nullptr, names.size() - kNamesShown);
    // With more than one name the list begins with a line break, so it stands below the message's
    // text. A single name follows the text directly.
    return (names.size() > 1 ? QStringLiteral("\n") : QString()) + shown.join(QLatin1Char('\n'));
}

void defaultAbout(const QString& title, const QString& text) { QMessageBox::about(nullptr, title, text); }

// Function-local statics, so the handlers exist on first use. setQuestionHandler and
// setAboutHandler replace what these references hold, and every question or notice of this file
// goes through them.
files::QuestionHandler& questionHandler()
{
    static files::QuestionHandler handler = defaultQuestion;
    return handler;
}

files::AboutHandler& aboutHandler()
{
    static files::AboutHandler handler = defaultAbout;
    return handler;
}

// Reveals a path in the desktop's file manager (the containing folder).
void revealInFileManager(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // A folder opens as itself, a file as the folder that holds it; the file is not selected.
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.isDir() ? info.absoluteFilePath() : info.absolutePath()));
}
} // namespace

// An empty handler puts the default dialog back, so the handler called is never empty.
void files::setQuestionHandler(QuestionHandler handler) { questionHandler() = handler ? handler : defaultQuestion; }
void files::setAboutHandler(AboutHandler handler) { aboutHandler() = handler ? handler : defaultAbout; }

// The cloudDisk signals are connected first, then the recent lists and paths are set. initModel
// runs last, rooting the tree and choosing its start index.
files::files(QObject* parent)
    : QObject(parent)
{
    m_fileSystemModel = new LumoFileSystemModel();
    m_model = new FileFilterModel(this);
    m_sortIcon = QString(QChar(0xE612));
    m_cloudDisk = new cloudDisk(180000);
    // The sync's state shows from the start, whoever starts the runs.
    connect(m_cloudDisk, &cloudDisk::updatingChanged, this, &files::setUpdating);
    connect(m_cloudDisk, &cloudDisk::cloudTipsChanged, this, &files::setCloudTips);
    qRegisterMetaType<QModelIndex>("QModelIndex");
    loadRecentFiles();
    loadRecentNotes();
    setHistoryPath(QUrl::fromLocalFile(global::historyPath()));
    setCurrentPath(QUrl::fromLocalFile(global::documentPath()));
    initModel();
}

files::~files() = default;

// ---- models -----------------------------------------------------------------

void files::initModel()
{
    // initModel may run many times, since index() calls it on each read. Each setting is changed
    // only when it differs and each connection is unique, so a repeated call leaves the model as
    // it is and only follows a changed document folder.
    const QString root = global::documentPath();
    if (m_fileSystemModel->rootPath() != root)
        m_fileSystemModel->setRootPath(root);
    connect(m_fileSystemModel, &QFileSystemModel::directoryLoaded, this, &files::onDirectoryLoaded, Qt::UniqueConnection);
    const QStringList filters { QStringLiteral("*.md"), QStringLiteral("*.txt") };
    if (m_fileSystemModel->nameFilters() != filters)
        m_fileSystemModel->setNameFilters(filters);
    // With filters not disabling, files that match neither pattern are hidden instead of shown
    // greyed out.
    m_fileSystemModel->setNameFilterDisables(false);
    m_fileSystemModel->setReadOnly(false);
    // Only after setModel(nullptr) is there no proxy; a new one is made and announced so views
    // take it.
    if (!m_model) {
        m_model = new FileFilterModel(this);
        emit modelChanged();
    }
    if (m_model->sourceModel() != m_fileSystemModel)
        m_model->setSourceModel(m_fileSystemModel);
    // Every kind of structural change funnels into announceTreeChange, which turns a burst of them
    // into one treeChanged.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &files::announceTreeChange, Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &files::announceTreeChange, Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &files::announceTreeChange, Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::modelReset, this, &files::announceTreeChange, Qt::UniqueConnection);
    // The start index is the proxy's row of the document folder. The sort follows the global sort
    // flag, with true meaning ascending.
    setIndex(m_model->mapFromSource(m_fileSystemModel->index(root)));
    m_model->sort(0, global::instance()->filesSortType() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

QModelIndex files::index()
{
    initModel();
    return m_index;
}

void files::setIndex(const QModelIndex& index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged(index);
}

FileFilterModel* files::model()
{
    if (!m_model)
        initModel();
    return m_model;
}

void files::setModel(FileFilterModel* model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

void files::setFileSystemIndex(const QModelIndex& index)
{
    if (m_fileSystemIndex == index)
        return;
    m_fileSystemIndex = index;
    emit fileSystemIndexChanged();
}

void files::announceTreeChange()
{
    // After the view has taken the change in: it is connected later.
    if (m_treeChangePending)
        return;
    // The flag makes the changes of one event-loop pass give a single signal. A rename's
    // rowsRemoved and rowsInserted, for example, emit treeChanged once, after both.
    m_treeChangePending = true;
    QTimer::singleShot(0, this, [this] {
        m_treeChangePending = false;
        emit treeChanged();
    });
}

QModelIndex files::treeIndex(const QUrl& file) const
{
    // An invalid index comes back for an empty or non-local URL, for the document folder itself,
    // for anything outside it and for a path LibraryPath::taken does not report.
    const QString local = file.toLocalFile();
    if (local.isEmpty() || !m_model)
        return QModelIndex();
    const QString root = QDir::cleanPath(m_fileSystemModel->rootPath());
    QString path = QDir::cleanPath(QFileInfo(local).absoluteFilePath());
    // The tree hides index.txt, so a book's index document is looked up as the book's own row.
    if (QFileInfo(path).fileName() == kIndexFile)
        path = QFileInfo(path).absolutePath();
    if (!path.startsWith(root + QLatin1Char('/')) || !LibraryPath::taken(path))
        return QModelIndex();
    return m_model->mapFromSource(m_fileSystemModel->index(path));
}

QModelIndex files::indexOfFile(const QString& path) const { return m_fileSystemModel->index(path); }

bool files::IndexIsDir(const QModelIndex& index) const { return m_fileSystemModel->isDir(index); }

QString files::relativeToDocuments(const QString& root, const QString& path)
{
    // From a root "/lib", "/lib/a/b" gives "/a/b" and "/lib" itself gives "/". A path outside the
    // root is kept whole, with its backslashes turned to slashes. This is the form of the keys in
    // m_loadedFolders.
    QString rest = path.startsWith(root) ? path.mid(root.size()) : path;
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return rest.isEmpty() ? QStringLiteral("/") : rest;
}

void files::onDirectoryLoaded(const QString& path)
{
    // A folder is loaded again after every save into it: the document
    // folder is looked up once for both uses.
    const QString root = global::documentPath();
    // Folders are remembered in the "/"-rooted form showIndexUnder builds while walking; the list
    // only grows.
    const QString relative = relativeToDocuments(root, path);
    if (!m_loadedFolders.contains(relative))
        m_loadedFolders.append(relative);
    const QString current = m_currentFile.toLocalFile();
    // Each load lets the walk to the current document go one folder further.
    if (!current.isEmpty() && QFileInfo::exists(current))
        showIndexUnder(current, root);
    setLoading(false);
}

void files::showCurrentIndex(const QString& localPath)
{
    if (localPath.isEmpty() || !QFileInfo::exists(localPath))
        return;
    showIndexUnder(localPath, global::documentPath());
}

void files::showIndexUnder(const QString& localPath, const QString& root)
{
    // Only a path under root is walked.
    const QString absolute = QFileInfo(localPath).absoluteFilePath();
    if (!absolute.startsWith(root) || !m_model)
        return;
    QString relative = absolute.mid(root.size());
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!relative.startsWith(QLatin1Char('/')))
        relative.prepend(QLatin1Char('/'));

    // The walk goes down from the root one part at a time, expanding each folder and bringing the
    // document's row into view. It stops after the first folder not yet loaded, since that
    // folder's rows do not exist yet; its directoryLoaded resumes the walk. For root "/lib" and
    // "/lib/A/c.txt" the steps are "/", "/A" and "/A/c.txt".
    QString walked;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        // The first part is empty, because relative starts with "/", and it makes walked "/".
        // After that, each part is joined with one slash.
        if (walked.endsWith(QLatin1Char('/')))
            walked += part;
        else
            walked += QLatin1Char('/') + part;
        const bool loaded = m_loadedFolders.contains(walked);
        // Before the root has loaded, nothing is emitted at all.
        if (walked == QLatin1String("/") && !loaded)
            return;
        const QString full = walked == QLatin1String("/") ? root : root + walked;
        const QModelIndex proxy = m_model->mapFromSource(m_fileSystemModel->index(full));
        if (QFileInfo(full).isFile()) {
            if (proxy.isValid())
                emit ensureVisible(proxy);
        } else {
            // expand is still emitted for a folder not yet loaded; the walk then stops and waits
            // for that folder's load.
            emit expand(proxy);
        }
        if (!loaded)
            return;
    }
}

// ---- plain properties -------------------------------------------------------

void files::setCurrentPath(const QUrl& path)
{
    if (m_currentPath == path)
        return;
    logDebug(lcFiles) << path;
    m_currentPath = path;
    emit currentPathChanged(path);
}

void files::setCurrentFile(const QUrl& file)
{
    if (m_currentFile == file)
        return;
    m_currentFile = file;
    emit currentFileChanged(file);
    // A set file also moves the folder for new documents next to it, reveals its row and makes it
    // the newest recent file. An empty or non-local URL changes only the property.
    const QString local = file.toLocalFile();
    if (local.isEmpty())
        return;
    setCurrentPath(QUrl::fromLocalFile(QFileInfo(local).path()));
    showCurrentIndex(local);
    setRecentFile(file);
}

void files::setHistoryPath(const QUrl& path)
{
    if (m_historyPath == path)
        return;
    m_historyPath = path;
    emit historyPathChanged(path);
}

void files::setCloudTips(const QString& tips)
{
    if (m_cloudTips == tips)
        return;
    m_cloudTips = tips;
    emit cloudTipsChanged(tips);
}

QString files::documentPath() const { return global::documentPath(); }

void files::setDocumentPath(const QString& path)
{
    // A refused folder has been told and changes nothing.
    if (m_documentPath == path || !global::setDocumentPath(path))
        return;
    // The global folder has already changed here. The tree is re-rooted and the folder for new
    // documents reset before the change is announced.
    m_documentPath = path;
    showDocumentFolder();
    emit documentUrlChanged(m_documentUrl);
    emit documentPathChanged(m_documentPath);
}

// The tree and the folder for new documents follow a new document folder at once.
void files::showDocumentFolder()
{
    initModel();
    setCurrentPath(QUrl::fromLocalFile(global::documentPath()));
}

QUrl files::documentUrl() const { return QUrl::fromLocalFile(global::documentPath()); }

void files::setDocumentUrl(const QUrl& url)
{
    // Works like setDocumentPath, starting from a URL: a refused or unchanged folder changes
    // nothing.
    if (m_documentUrl == url || !global::setDocumentPath(url.toLocalFile()))
        return;
    m_documentUrl = url;
    showDocumentFolder();
    emit documentUrlChanged(url);
    emit documentPathChanged(m_documentPath);
}

void files::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    m_updating = updating;
    emit updatingChanged(updating);
}

void files::setConflictVisible(bool value)
{
    if (m_conflictVisible == value)
        return;
    m_conflictVisible = value;
    emit conflictVisibleChanged(value);
}

void files::setLocalText(const QString& text)
{
    if (m_localText == text)
        return;
    m_localText = text;
    emit localTextChanged(text);
}

void files::setServerText(const QString& text)
{
    if (m_serverText == text)
        return;
    m_serverText = text;
    emit serverTextChanged(text);
}

void files::setCheckValue(const QString& value)
{
    if (m_checkValue == value)
        return;
    logDebug(lcFiles) << value;
    m_checkValue = value;
    emit checkValueChanged(value);
}

void files::setSortIcon(const QString& icon)
{
    if (m_sortIcon == icon)
        return;
    m_sortIcon = icon;
    emit sortIconChanged(icon);
}

void files::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged(loading);
}

// ---- recent files -----------------------------------------------------------

void files::setRecentFiles(const QStringList& list)
{
    if (m_recentFiles == list)
        return;
    m_recentFiles = list;
    emit recentFilesChanged();
}

void files::loadRecentFiles() { setRecentFiles(loadRecent(kRecentFilesKey)); }

void files::setRecentFile(const QUrl& file)
{
    // Nothing is reloaded when the file already was the newest entry.
    if (pushRecent(kRecentFilesKey, file.toLocalFile()))
        loadRecentFiles();
}

void files::clearRecentFiles()
{
    // The store holds an empty list, which the reload then shows.
    SettingsFile::store(QLatin1String(kRecentFilesKey), QStringList());
    loadRecentFiles();
}

void files::setRecentNotes(const QStringList& list)
{
    if (m_recentNotes == list)
        return;
    m_recentNotes = list;
    emit recentNotesChanged();
}

void files::loadRecentNotes() { setRecentNotes(loadRecent(kRecentNotesKey)); }

void files::setRecentNote(const QUrl& file)
{
    if (pushRecent(kRecentNotesKey, file.toLocalFile()))
        loadRecentNotes();
}

void files::clearRecentNotes()
{
    SettingsFile::store(QLatin1String(kRecentNotesKey), QStringList());
    loadRecentNotes();
}

// ---- creating ---------------------------------------------------------------

QString files::targetOf(const QString& path)
{
    // A book's "index.txt" stands for the book: the path as written up to
    // its folder, so that nothing is cleaned away before it is resolved.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/lib/Book/index.txt" gives "/lib/Book" when that folder is an entry inside the library
    // other than its root. The root's own index.txt and every other file come back unchanged, and
    // slash > 0 keeps a bare "/index.txt" as it is.
    if (slash > 0 && path.mid(slash + 1) == kIndexFile) {
        const QString folder = LibraryPath::entry(path.left(slash));
        if (!folder.isEmpty() && folder != LibraryPath::root() && LibraryPath::contains(folder))
            return path.left(slash);
    }
    return path;
}

QString files::creationFolder()
{
    // Falls back to the document folder when the current folder is unset, is not a folder, or is
    // not held by the library. That choice is stored as the current path.
    const QString folder = m_currentPath.toLocalFile();
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !LibraryPath::holds(folder))
        setCurrentPath(QUrl::fromLocalFile(global::documentPath()));
    return m_currentPath.toLocalFile();
}

QUrl files::newFile()
{
    const QString folder = creationFolder();
    // The new chapter takes one more than the largest number read from the folder's readable .txt
    // and .md names. Names reading 3 and 7 give 8, and an empty folder gives 1.
    int largest = 0;
    const QStringList names = QDir(folder).entryList({ QStringLiteral("*.txt"), QStringLiteral("*.md") }, QDir::Files | QDir::Readable);
    for (const QString& name : names)
        largest = qMax(largest, FileFilterModel::numberFromText(name));
    const QString path = folder + QDir::separator() + tr("第%1章").arg(largest + 1) + QStringLiteral(".txt");
    // Never over an existing entry (an unreadable file or a link is not listed).
    if (!LibraryPath::createEmptyFile(path))
        logWarning(lcFiles) << "cannot create" << path;
    // A program-started, quiet sync follows each new document. The URL is returned even when the
    // file could not be made.
    doCloud(false);
    return QUrl::fromLocalFile(path);
}

QString files::newDir()
{
    const QString base = creationFolder() + QDir::separator() + tr("NewBook");
    // A taken name gets a counter: with "NewBook" and "NewBook1" taken, the book becomes
    // "NewBook2".
    QString path = base;
    for (int i = 1; LibraryPath::taken(path); ++i)
        path = base + QString::number(i);
    // A path outside the library is returned without anything being made.
    if (!LibraryPath::contains(path))
        return path;
    if (!QDir().mkpath(path)) {
        // errno is read right after mkpath fails, before the notice's own calls could change it.
        const int reason = errno;
        WriteNotice::show(QCoreApplication::translate("LibraryPath", "无法新建文件夹："), path, qt_error_string(reason));
        return path;
    }
    // The new book gets its index document, so opening the book has something to open.
    const QString index = path + QStringLiteral("/index.txt");
    if (!LibraryPath::taken(index) && !LibraryPath::createEmptyFile(index))
        logWarning(lcFiles) << "creat file fail";
    return path;
}

// ---- deleting ---------------------------------------------------------------

bool files::removeTree(const QString& folder, const QString& spelled, QStringList* failed)
{
    // Depth-first: a folder's contents go before the folder itself. failed collects every path
    // that could not be removed, file or folder.
    bool ok = true;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        // shown is the entry as the tabs name it, below the spelled path rather than a resolved
        // one, so closeFile reaches their tabs.
        const QString shown = spelled + QLatin1Char('/') + entry.fileName();
        // Links are removed as links and never followed.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!removeTree(path, shown, failed))
                ok = false;
            continue;
        }
        const bool removed = QFile::remove(path);
        // The tab is told for every file, whether or not its removal worked.
        emit closeFile(QUrl::fromLocalFile(shown));
        if (!removed) {
            failed->append(path);
            ok = false;
        }
    }
    // Only the folder itself; the folders above it stay, even when empty.
    if (ok && !QDir().rmdir(folder)) {
        failed->append(folder);
        ok = false;
    }
    return ok;
}

void files::delFile()
{
    // With no current file, the about handler says so and nothing else happens.
    const QString local = m_currentFile.toLocalFile();
    if (local.isEmpty()) {
        aboutHandler()(tr("Tips"), tr("没有选中的文件"));
        return;
    }
    // Resolved once: the check, the history copies and the removal all act
    // on this entry. `spelled` is the same entry as the tree and the tabs
    // name it.
    const QString raw = targetOf(local);
    // raw keeps the path as written, target is what LibraryPath::entry resolves it to, and spelled
    // is raw made absolute for the tabs.
    const QString target = LibraryPath::entry(raw);
    const QString spelled = QFileInfo(raw).absoluteFilePath();
    const QFileInfo info(target);
    // A link that leads nowhere still counts as present, and it is removed as a link.
    if (target.isEmpty() || (!info.exists() && !info.isSymLink()))
        return;
    if (!LibraryPath::contains(target)) {
        message::show(Message::Error, tr("只能删除文档文件夹中的文件：%1").arg(target), 5000);
        return;
    }
    // The question names what goes (the document, or the book with all of
    // its documents; a linked book only loses its link), where the copies
    // are, and every file that gets none.
    const bool book = info.isDir() && !info.isSymLink();
    // A link to a folder is not a book: it goes through QFile::remove, so only the link is
    // removed.
    QStringList documents;
    const QStringList uncopied = removedFiles(target, book, &documents);
    const QDir library(LibraryPath::root());
    const QString shown = shortName(library.relativeFilePath(target));
    QString question;
    // When there is no document (a single non-document file, or one too large to copy), the
    // question warns that nothing can be restored. A book, or a document that will be copied, is
    // told where its copy goes.
    if (!book && documents.isEmpty())
        question = tr("是否要删除“%1”？删除后不能恢复。").arg(shown);
    else
        question = book ? tr("是否确认删除书“%1”及其中的全部文档？删除前的副本保存在历史记录中（工具 → 历史记录）。").arg(shown)
                        : tr("是否确认删除“%1”？删除前的副本保存在历史记录中（工具 → 历史记录）。").arg(shown);
    // Only a book lists its uncopied files; for a single file, the first question already said
    // there is no copy.
    if (book && !uncopied.isEmpty())
        question += QStringLiteral("\n\n") + tr("以下文件不保存副本，删除后无法恢复：%1").arg(nameList(QDir(target), uncopied));
    if (questionHandler()(tr("caution"), question) != QMessageBox::Yes)
        return;
    // The copies, after the answer: an open tab's copy is its text, unsaved
    // typing included. Without all of them nothing is removed.
    const QStringList notKept = keepCopies(target, documents);
    if (!notKept.isEmpty()) {
        const QString what = nameList(library, notKept);
        message::show(Message::Error, book ? tr("无法保存历史记录，文件夹未删除：%1").arg(what) : tr("无法保存历史记录，文件未删除：%1").arg(what), 5000);
        return;
    }

    if (!book) {
        // The document's tab closes before the file goes, so no save writes it back.
        emit closeFile(QUrl::fromLocalFile(spelled));
        if (!QFile::remove(target)) {
            logWarning(lcFiles) << "remove failed" << target;
            message::show(Message::Error, tr("删除失败：%1").arg(shown), 5000);
            return;
        }
        logDebug(lcFiles) << "removed" << target;
        // For a single document, HistoryRestore::deleted runs only after a successful removal.
        HistoryRestore::deleted(target);
        return;
    }
    // The book's own tab is its index document's.
    emit closeFile(QUrl::fromLocalFile(spelled + QStringLiteral("/index.txt")));
    QStringList failed;
    const bool removed = removeTree(target, spelled, &failed);
    // For a book it runs even when some removals failed, since part of the book may be gone.
    HistoryRestore::deleted(target);
    if (!removed) {
        logWarning(lcFiles) << "remove failed" << failed;
        message::show(Message::Error, tr("删除失败：%1").arg(nameList(library, failed)), 5000);
    }
}

QStringList files::removedFiles(const QString& target, bool book, QStringList* documents)
{
    // Lists what a deletion takes away and sorts it into documents, which get a history copy, and
    // the returned files, which do not.
    QStringList removed;
    if (!book) {
        removed << target;
    } else {
        // Hidden and system files are listed too, so the question counts what is really removed.
        QDirIterator it(target, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // A link is removed as a link: what it leads to stays.
            if (!QFileInfo(path).isSymLink())
                removed << path;
        }
    }
    QStringList uncopied;
    for (const QString& path : qAsConst(removed)) {
        const QFileInfo info(path);
        // The suffix check ignores case, so "A.TXT" counts as a document. A .txt too large for
        // DocumentFile goes to the uncopied list.
        const QString suffix = info.suffix().toLower();
        // Only documents have a place in the history, and only one that can
        // be read whole.
        if ((suffix == QLatin1String("txt") || suffix == QLatin1String("md")) && !DocumentFile::tooLarge(info.size()))
            documents->append(path);
        else
            uncopied.append(path);
    }
    return uncopied;
}

QStringList files::keepCopies(const QString& target, const QStringList& documents)
{
    // Open tabs are settled first, so the copies see their saves; a modified tab gives its text
    // instead of the file's.
    const QHash<QString, QString> open = settleOpenDocuments(target, true);
    QStringList notKept;
    QStringList made;
    // The note of which document each copy is of, as it was.
    QFile index(CopyRecords::indexPath(global::historyPath()));
    const bool indexed = index.open(QIODevice::ReadOnly);
    const QByteArray noted = indexed ? index.readAll() : QByteArray();
    index.close();
    // A tab's text is copied as typed, and a plain file is copied with no text given. Anything
    // else, such as a dangling link, gets no copy and does not count as a failure.
    for (const QString& path : documents) {
        const auto text = open.constFind(path);
        QString copy;
        // A link that leads nowhere holds nothing to copy.
        if (text != open.constEnd() ? !global::saveTmpFile(path, *text, &copy)
                                    : QFileInfo(path).isFile() && !global::saveTmpFile(path, QString(), &copy))
            notKept << path;
        else if (!copy.isEmpty())
            made << copy;
    }
    // A refused delete leaves the disk as it found it: the copies made for
    // it go again.
    if (!notKept.isEmpty()) {
        for (const QString& copy : qAsConst(made)) {
            if (!QFile::remove(copy))
                logWarning(lcFiles) << "a history copy of a refused delete stays:" << copy;
        }
        // The index is restored only when copies were made. It is rewritten with the old bytes
        // when it could be read before; otherwise it is removed if it now exists.
        if (!made.isEmpty() && !(indexed ? bool(UserFile::write(index.fileName(), noted)) : !index.exists() || index.remove()))
            logWarning(lcFiles) << "the notes of a refused delete's copies stay in" << index.fileName();
    }
    return notKept;
}

QHash<QString, QString> files::settleOpenDocuments(const QString& target, bool wantTexts)
{
    // m_changing and m_wantTexts are set only for the length of the emit. offerOpenDocument calls
    // made while changing is emitted add to m_openTexts; later ones find m_changing empty and do
    // nothing. The gathered texts are handed out and the member is left empty.
    m_changing = target;
    m_wantTexts = wantTexts;
    m_openTexts.clear();
    emit changing(QUrl::fromLocalFile(target));
    m_changing.clear();
    return std::exchange(m_openTexts, {});
}

void files::offerOpenDocument(QObject* document)
{
    auto* doc = qobject_cast<LazyTextDocument*>(document);
    if (!doc || m_changing.isEmpty() || !doc->fileName().isLocalFile())
        return;
    // Only local LazyTextDocuments under the entry being changed are touched, meaning the entry
    // itself or a path below it. They are compared after LibraryPath::entry, so a link's spelling
    // still matches.
    const QString entry = LibraryPath::entry(doc->fileName().toLocalFile());
    if (entry != m_changing && !entry.startsWith(m_changing + QLatin1Char('/')))
        return;
    // Every matching document waits for its saves, also when no texts are wanted, as in renaming.
    // Only a modified one gives its text, keyed by the same resolved path keepCopies looks up.
    doc->waitForSaves();
    if (m_wantTexts && doc->isModified())
        m_openTexts.insert(entry, doc->allText());
}

// ---- renaming ---------------------------------------------------------------

bool files::renameFile(const QString& newBaseName, const QString& oldFullName)
{
    if (newBaseName.isEmpty() || oldFullName.isEmpty())
        return false;
    const QString raw = targetOf(oldFullName);
    const QString old = LibraryPath::entry(raw);
    const QFileInfo info(old);
    if (old.isEmpty() || !info.exists() || !LibraryPath::contains(old)) {
        message::show(Message::Warn, tr("无法重命名"), 5000);
        return false;
    }
    const QString parent = info.absolutePath();
    const bool isDir = info.isDir();
    QString name = newBaseName;
    // A book's name loses a trailing ".txt" and then a ".md", so "Draft.md.txt" becomes "Draft".
    if (isDir) {
        if (name.endsWith(QLatin1String(".txt")))
            name.chop(4);
        if (name.endsWith(QLatin1String(".md")))
            name.chop(3);
    }
    // A name shown otherwise than its bytes (not UTF-8) kept as it was.
    if (info.fileName() == name || FileNameCodec::shown(info.fileName()) == name)
        return true;

    // nameProblem judges the name within the parent; an empty answer means the name may be used.
    QString problem = LumoFileSystemModel::nameProblem(parent, name, info.fileName(), isDir);
    // The tree lists ".txt" and ".md" documents only.
    if (problem.isEmpty() && !isDir && !name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
        && !name.endsWith(QLatin1String(".md"), Qt::CaseInsensitive))
        problem = tr("文档名须以“.txt”或“.md”结尾");
    const QString taken = isDir ? tr("无法重命名，指定名称的文件夹已存在") : tr("无法重命名，指定名称的文件已存在");
    if (!problem.isEmpty()) {
        // When the name is already taken the notice says so; otherwise it gives the problem found.
        const bool exists = !name.trimmed().isEmpty() && LibraryPath::taken(parent + QLatin1Char('/') + name);
        message::show(Message::Warn, exists ? taken : tr("无法重命名") + QStringLiteral("：") + problem, 5000);
        return false;
    }
    // Saves in flight of the documents that move land first: none of them
    // brings the old name back afterwards.
    settleOpenDocuments(old, false);
    // History copies are adopted under the old path before the move; for a book, those of its
    // index document.
    HistoryRestore::adoptOldCopies(isDir ? old + QStringLiteral("/index.txt") : old);
    const QString target = parent + QLatin1Char('/') + name;
    // A book is renamed within its parent by name, a document by full paths. A failed rename is
    // reported with the "already exists" notice.
    const bool renamed = isDir ? QDir(parent).rename(info.fileName(), name) : QFile::rename(old, target);
    if (!renamed) {
        message::show(Message::Warn, taken, 5000);
        return false;
    }
    const QString from = QFileInfo(raw).absoluteFilePath();
    // The move is followed from the path as written, so tabs, recents and current paths spelled
    // through a link follow too.
    followMove(from, QFileInfo(from).absolutePath() + QLatin1Char('/') + name);
    return true;
}

void files::followMove(const QString& from, const QString& to)
{
    // Maps a path equal to or below from onto to, and returns a null string for any other. With
    // from "/lib/A" and to "/lib/B", "/lib/A/c.txt" becomes "/lib/B/c.txt", while "/lib/AB/c.txt"
    // is left alone because the prefix includes the slash.
    auto follow = [&](const QString& path) -> QString {
        if (path.isEmpty())
            return QString();
        const QString clean = QDir::cleanPath(path);
        if (clean == from)
            return to;
        if (clean.startsWith(from + QLatin1Char('/')))
            return to + clean.mid(from.size());
        return QString();
    };
    bool changed = false;
    {
        const SettingsGate gate;
        QSettings settings;
        // Only the documents' recent list is rewritten here, within the gate. It is committed only
        // when an entry moved.
        QStringList recent = settings.value(QLatin1String(kRecentFilesKey)).toStringList();
        for (QString& entry : recent) {
            const QString now = follow(entry);
            if (!now.isEmpty()) {
                entry = now;
                changed = true;
            }
        }
        if (changed) {
            settings.setValue(QLatin1String(kRecentFilesKey), recent);
            SettingsFile::commit(settings);
        }
    }
    if (changed)
        loadRecentFiles();
    HistoryRestore::followMove(from, to);
    // Open tabs follow first, so nothing is saved under the old name.
    emit moved(QUrl::fromLocalFile(from), QUrl::fromLocalFile(to));
    // The current file and folder follow last, after the tabs, and each only when it lay under the
    // moved entry.
    const QString current = follow(m_currentFile.toLocalFile());
    if (!current.isEmpty())
        setCurrentFile(QUrl::fromLocalFile(current));
    const QString folder = follow(m_currentPath.toLocalFile());
    if (!folder.isEmpty())
        setCurrentPath(QUrl::fromLocalFile(folder));
}

// ---- notes -----------------------------------------------------------------

QUrl files::noteRootUrl() const { return QUrl::fromLocalFile(global::notesPath()); }

QUrl files::notesPath() const { return QUrl::fromLocalFile(global::notesPath()); }

namespace {
QStringList noteNames()
{
    // The notes folder's readable .txt and .md names, in QDir's default order.
    return QDir(global::notesPath()).entryList({ QStringLiteral("*.txt"), QStringLiteral("*.md") }, QDir::Files | QDir::Readable);
}
} // namespace

QUrl files::newNoteFile()
{
    // New notes are numbered like chapters: one past the largest number read from the note names.
    int largest = 0;
    for (const QString& name : noteNames())
        largest = qMax(largest, FileFilterModel::numberFromText(name));
    const QString path = global::notesPath() + QDir::separator() + tr("新笔记 %1").arg(largest + 1) + QStringLiteral(".txt");
    // The outcome is not checked; the URL is returned either way.
    LibraryPath::createEmptyFile(path);
    return QUrl::fromLocalFile(path);
}

QUrl files::noteCurrentFile()
{
    const QStringList notes = noteNames();
    // A notes folder with no note gets a new one, which becomes the current note.
    if (notes.isEmpty()) {
        const QUrl note = newNoteFile();
        setNoteCurrentFile(note);
        return note;
    }
    QString path = QSettings().value(QLatin1String(kNoteCurrentKey)).toString();
    // A stored note that is gone falls back to the first listed note.
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = global::notesPath() + QDir::separator() + notes.first();
    return QUrl::fromLocalFile(path);
}

void files::setNoteCurrentFile(const QUrl& url)
{
    SettingsFile::store(QLatin1String(kNoteCurrentKey), url.toLocalFile());
    emit noteCurrentFileChanged(url);
}

QUrl files::deleteNoteFile()
{
    // The note deleted is the stored current one. After the question, the next current note is the
    // first other note listed, or, when none is left, a new one numbered one past the deleted
    // note's number.
    const QString current = QSettings().value(QLatin1String(kNoteCurrentKey)).toString();
    const QString name = QFileInfo(current).fileName();
    if (questionHandler()(tr("Notes"), tr("是否要删除“%1”？删除后不能恢复。").arg(shortName(name))) != QMessageBox::Yes)
        return QUrl();
    const QString folder = global::notesPath();
    QString next;
    for (const QString& entry : QDir(folder).entryList({ QStringLiteral("*.txt"), QStringLiteral("*.md") })) {
        if (entry != name) {
            next = folder + QDir::separator() + entry;
            break;
        }
    }
    if (next.isEmpty()) {
        next = folder + QDir::separator() + tr("新笔记 %1").arg(FileFilterModel::numberFromText(name) + 1) + QStringLiteral(".txt");
        LibraryPath::createEmptyFile(next);
    }
    // The current note moves on before the removal. It already points at the next note even when
    // the removal below does not happen and an empty URL comes back.
    setNoteCurrentFile(QUrl::fromLocalFile(next));
    // Only a note inside the notes folder is ever removed; its editor tab
    // closes first, so nothing writes it back.
    if (current.isEmpty() || QFileInfo(current).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return QUrl();
    emit closeFile(QUrl::fromLocalFile(current));
    if (!QFile::remove(current))
        return QUrl();
    return QUrl::fromLocalFile(next);
}

FileFilterModel* files::notesModel()
{
    // Built once, so later calls return the same proxy. The root index is announced only when it
    // changed.
    if (m_notesModel)
        return m_notesModel;
    auto* fs = new LumoFileSystemModel();
    fs->setRootPath(global::notesPath());
    fs->setNameFilters({ QStringLiteral("*.txt"), QStringLiteral("*.md") });
    fs->setNameFilterDisables(false);
    fs->setReadOnly(false);
    m_notesModel = new FileFilterModel();
    m_notesModel->setSourceModel(fs);
    const QModelIndex root = m_notesModel->mapFromSource(fs->index(global::notesPath()));
    if (root != m_notesIndex) {
        m_notesIndex = root;
        emit notesIndexChanged(root);
    }
    m_notesModel->sort(0, global::instance()->filesSortType() ? Qt::AscendingOrder : Qt::DescendingOrder);
    return m_notesModel;
}

void files::setNotesModel(FileFilterModel* model)
{
    if (m_notesModel == model)
        return;
    m_notesModel = model;
    emit notesModelChanged(model);
}

void files::setNotesIndex(const QModelIndex& index)
{
    if (m_notesIndex == index)
        return;
    m_notesIndex = index;
    emit notesIndexChanged(index);
}

// ---- history ----------------------------------------------------------------

FileFilterModel* files::historyModel()
{
    // Built once, over a history source model that is also made only once.
    if (m_historyModel)
        return m_historyModel;
    if (!m_historyFileSystemModel) {
        m_historyFileSystemModel = new LumoFileSystemModel();
        m_historyFileSystemModel->setRootPath(global::historyPath());
        m_historyFileSystemModel->setNameFilters({ QStringLiteral("*.txt"), QStringLiteral("*.md") });
    }
    m_historyModel = new FileFilterModel(this);
    m_historyModel->setSourceModel(m_historyFileSystemModel);
    emit historyIndexChanged();
    m_historyModel->sort(0, global::instance()->filesSortType() ? Qt::AscendingOrder : Qt::DescendingOrder);
    return m_historyModel;
}

void files::setHistoryModel(FileFilterModel* model)
{
    if (m_historyModel == model)
        return;
    logDebug(lcFiles) << model;
    m_historyModel = model;
    emit historyModelChanged(m_historyModel);
}

QModelIndex files::historyIndex()
{
    logDebug(lcFiles) << "history index";
    FileFilterModel* model = historyModel();
    // The history tree's root row in the proxy; reading it builds the model first.
    return model->mapFromSource(m_historyFileSystemModel->index(m_historyFileSystemModel->rootPath()));
}

// Only logs the URL.
void files::showFileHistory(const QString& url) { logDebug(lcFiles) << url; }

QStringList files::historyFilters(const QUrl& document, const QUrl& folder)
{
    // An empty folder means the history folder. The document folder is passed along to
    // HistoryRestore.
    return HistoryRestore::filters(document, folder.isEmpty() ? global::historyPath() : folder.toLocalFile(), global::documentPath());
}

void files::findHistoryFilters(const QUrl& document, const QUrl& folder, int ticket)
{
    // The paths are read here, on this thread, and captured by value for the worker.
    const QString where = folder.isEmpty() ? global::historyPath() : folder.toLocalFile(), library = global::documentPath();
    // Thousands of copies take a while to list: on a worker thread, the
    // answer back on this one (unless this object is gone by then).
    const QPointer<files> self(this);
    // The worker runs HistoryRestore::filters, and the result is posted to the application object,
    // so the emit happens on that object's thread. ticket comes back unchanged, so the caller can
    // match each answer to its request.
    QThreadPool::globalInstance()->start([self, document, folder, ticket, where, library] {
        const QStringList filters = HistoryRestore::filters(document, where, library);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, document, folder, ticket, filters] {
            if (self)
                emit self->historyFiltersFound(document, folder, ticket, filters);
        }, Qt::QueuedConnection);
    });
}

QUrl files::keptCopiesPath() const
{
    const QString folder = HistorySnapshots::fallbackFolder();
    // An empty URL when there is no fallback folder.
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

QString files::historySource(const QUrl& copy) { return HistoryRestore::source(copy); }

QUrl files::historyDocument(const QUrl& copy, const QUrl& preferred)
{
    QString reason;
    bool unknown = false;
    const QUrl document = HistoryRestore::documentOf(copy, preferred, &reason, &unknown);
    // An empty document means the copy cannot be restored: the reason is shown and the empty URL
    // returned.
    if (document.isEmpty())
        message::show(Message::Error, tr("未恢复：") + reason, 5000);
    // Never silently into a document that merely shares the copy's name.
    if (unknown && !document.isEmpty()) {
        const QString place = QDir(LibraryPath::root()).relativeFilePath(document.toLocalFile());
        // Long names lose their middle, not the end that tells two apart.
        const QString question = tr("“%1”没有记下它来自哪个文档。恢复到“%2”？")
                                     .arg(shortName(FileNameCodec::shown(QFileInfo(copy.toLocalFile()).fileName())),
                                         shortName(FileNameCodec::shown(place)));
        if (questionHandler()(tr("历史记录"), question) != QMessageBox::Yes)
            return QUrl();
    }
    return document;
}

bool files::historyPlace(const QUrl& document)
{
    QString reason;
    bool bookBack = false;
    if (document.isLocalFile() && HistoryRestore::makePlace(document.toLocalFile(), &reason, &bookBack))
        return true;
    message::show(Message::Error, tr("恢复失败：%1").arg(document.toLocalFile()) + QStringLiteral(" (") + reason + QLatin1Char(')'), 5000);
    return false;
}

QVariant files::historyText(const QUrl& copy)
{
    QString reason;
    const QString text = HistoryRestore::text(copy, &reason);
    // A null text means the copy could not be read. An empty but non-null text is a readable empty
    // copy and is returned as it is.
    if (!text.isNull())
        return text;
    message::show(Message::Error, tr("无法读取历史记录：%1").arg(copy.toLocalFile()) + QStringLiteral(" (") + reason + QLatin1Char(')'), 5000);
    return QVariant();
}

QString files::historyPreview(const QUrl& copy)
{
    QString reason;
    // The preview ignores the reason; a failed read shows as whatever TextFileForm::shown makes of
    // a null text.
    return TextFileForm::shown(HistoryRestore::text(copy, &reason));
}

bool files::restoreHistory(const QUrl& snapshot, const QUrl& document)
{
    QString notice;
    bool keptBefore = false;
    if (document.isLocalFile() && HistoryRestore::restoreInto(snapshot, document.toLocalFile(), &notice, &keptBefore))
        return true;
    // The notice from restoreInto is preferred; the generic one is used only when it gave none.
    message::show(Message::Error, notice.isEmpty() ? tr("恢复失败：%1").arg(document.toString()) : notice, 5000);
    return false;
}

// ---- import and export ------------------------------------------------------

void files::getAllFiles(const QString& path, QStringList& out)
{
    // Collects every .txt and .md file below path, each folder's subfolders before its files, in
    // the order the file system lists them (NoSort).
    QSet<QString> visited;
    std::function<void(const QString&)> walk = [&](const QString& folder) {
        const QFileInfo info(folder);
        if (!info.isDir())
            return;
        // Folders are remembered by canonical path, so a link back to a folder already walked is
        // entered only once, and the walk ends.
        const QString canonical = info.canonicalFilePath();
        if (visited.contains(canonical))
            return;
        visited.insert(canonical);
        const QDir dir(folder);
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort))
            walk(folder + QLatin1Char('/') + sub);
        for (const QString& name : dir.entryList({ QStringLiteral("*.txt"), QStringLiteral("*.md") }, QDir::Files, QDir::NoSort))
            out.append(folder + QLatin1Char('/') + name);
    };
    walk(path);
}

QStringList files::getFileListByPath(const QString& folder, const QStringList& nameFilters)
{
    return function::getFileListByPath(QUrl::fromLocalFile(folder), nameFilters);
}

namespace {
// "二" .. "九十九": the count in a free name has no digit, so the number
// order (the tree's, the export's, new chapters') reads the chapter's own
// number and keeps the copy beside its original.
QString chineseCount(int n)
{
    // Below 10 the count is one digit. From 10 to 19 it starts with the tens character alone, and
    // from 20 the tens digit leads: 10 gives "十", 15 "十五", 23 "二十三". Callers pass 2 to 99.
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (n < 10)
        return digits.at(n);
    QString text = (n >= 20 ? QString(digits.at(n / 10)) : QString()) + QStringLiteral("十");
    if (n % 10)
        text += digits.at(n % 10);
    return text;
}

// A free name beside a taken one: "第1章 (导入).txt", "第1章 (导入二).txt", ...
// Empty when one of them already holds the same bytes (`sameFound` set) or
// all are taken.
QString freeImportName(const QString& taken, const QString& sourceMd5, bool* sameFound)
{
    // completeBaseName keeps the inner dots: for "a.b.txt" the stem is "a.b" and the suffix
    // ".txt". A name without a suffix gets none.
    const QFileInfo info(taken);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Marks are tried in order, first without a count and then with 二 to 九十九, and the first free
    // one wins. Candidates before it are compared with the source, and one with the same MD5 ends
    // the search with sameFound set. "第1章 (导入).txt" taken with other bytes and "第1章 (导入二).txt"
    // free give the latter.
    for (int i = 1; i < 100; ++i) {
        const QString mark = i == 1 ? files::tr("导入") : files::tr("导入") + chineseCount(i);
        const QString candidate = stem + QStringLiteral(" (") + mark + QLatin1Char(')') + suffix;
        if (!LibraryPath::taken(candidate))
            return candidate;
        // An empty MD5, for a source that could not be hashed, never counts as the same.
        if (!sourceMd5.isEmpty() && QFileInfo(candidate).isFile() && function::fileMd5(candidate) == sourceMd5) {
            *sameFound = true;
            return QString();
        }
    }
    return QString();
}
} // namespace

files::ImportResult files::importOne(const QString& source, const QString& destination, QString* written, QString* error)
{
    // Never outside the library, also not through a linked folder on the way.
    if (!LibraryPath::contains(destination)) {
        *error = tr("不在文件目录内");
        return ImportResult::Failed;
    }
    QString target = destination;
    if (LibraryPath::taken(destination)) {
        const QString sourceMd5 = function::fileMd5(source);
        // Identical bytes at the destination itself mean nothing is copied.
        if (!sourceMd5.isEmpty() && QFileInfo(destination).isFile() && sourceMd5 == function::fileMd5(destination))
            return ImportResult::Same;
        bool same = false;
        target = freeImportName(destination, sourceMd5, &same);
        if (same)
            return ImportResult::Same;
        if (target.isEmpty()) {
            *error = tr("没有空闲的文件名");
            return ImportResult::Failed;
        }
    }
    // written is set only after this copy succeeds; on failure the copy's error becomes the
    // reason.
    const UserFile::Result copied = UserFile::copy(source, target, UserFile::NewFileOnly | UserFile::CreateFolder);
    if (!copied) {
        *error = copied.error;
        return ImportResult::Failed;
    }
    *written = target;
    return ImportResult::Copied;
}

void files::reportImport(int copied, const QStringList& same, const QStringList& failed, const QString& target, bool notes)
{
    // The target's last path part names it. An empty name, and two folder names checked here (the
    // second only for notes), are shown as the root label instead.
    QString name = QDir::fromNativeSeparators(target).section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String("Penlark") || (notes && name == QLatin1String(".Notes")))
        name = tr("根目录");
    // The count is told even when nothing was copied; the same and failed lists follow as separate
    // notices.
    message::show(Message::Tips, tr("已将 %n 个文件导入到 %1", nullptr, copied).arg(name), 5000);
    if (!same.isEmpty())
        message::show(Message::Note, tr("已存在相同内容，未导入：%1").arg(same.join(QStringLiteral(", "))), 5000);
    if (!failed.isEmpty())
        message::show(Message::Error, tr("未能导入：%1").arg(failed.join(QStringLiteral(", "))), 5000);
}

void files::importFolder(const QUrl& url, const QUrl& localPath, bool notes)
{
    const QString source = QFileInfo(url.toLocalFile()).absoluteFilePath();
    // With no target given, the notes or the document folder is used, depending on notes.
    QString target = localPath.isEmpty() ? (notes ? global::notesPath() : global::documentPath()) : localPath.toLocalFile();
    if (url.toLocalFile().isEmpty() || !QFileInfo(source).isDir()) {
        message::show(Message::Error, tr("Directory not exists"), 5000);
        return;
    }
    // A target outside the library falls back to the document folder, with a notice.
    if (!LibraryPath::holds(target)) {
        message::show(Message::Error, tr("目标文件夹不在文件目录下, 默认导入到文件目录下"), 5000);
        target = global::documentPath();
    }
    const QString resolvedSource = LibraryPath::resolved(source);
    const QString resolvedTarget = LibraryPath::resolved(target);
    // Importing a folder into itself is refused for documents only; a notes import goes on.
    if (!notes && resolvedSource == resolvedTarget) {
        message::show(Message::Error, tr("您要导入的文件夹与目标文件夹相同,不用导入这个文件夹"), 5000);
        return;
    }
    QStringList candidates;
    // The files are listed before anything is copied, so a file this import writes is never picked
    // up again.
    getAllFiles(source, candidates);
    // A path is skipped when it contains any of these names anywhere, also inside a longer name:
    // "my.notes-old/a.txt" is skipped for ".notes".
    static const QStringList skipped { QStringLiteral(".note"), QStringLiteral(".history"), QStringLiteral("临时文件"),
                                       QStringLiteral(".MetaData"), QStringLiteral(".notes"), QStringLiteral(".History") };
    int copied = 0;
    QStringList same;
    QStringList failed;
    for (const QString& path : qAsConst(candidates)) {
        if (std::any_of(skipped.begin(), skipped.end(), [&](const QString& s) { return path.contains(s); }))
            continue;
        // relative is the path below source, e.g. "A/c.txt" for "<source>/A/c.txt"; the same
        // relative path is used under target.
        const QString relative = path.mid(source.size() + 1);
        // Never copy a file into itself (the target inside the source).
        if (resolvedTarget.startsWith(resolvedSource + QLatin1Char('/'))
            && LibraryPath::resolved(path).startsWith(resolvedTarget + QLatin1Char('/')))
            continue;
        // Failures are told once, all together, by reportImport.
        if (!QFileInfo::exists(path)) {
            failed.append(relative + QStringLiteral(" (") + tr("File not exists") + QLatin1Char(')'));
            continue;
        }
        QString written;
        QString error;
        switch (importOne(path, target + QLatin1Char('/') + relative, &written, &error)) {
        case ImportResult::Copied:
            ++copied;
            break;
        case ImportResult::Same:
            same.append(relative);
            break;
        case ImportResult::Failed:
            failed.append(relative + QStringLiteral(" (") + error + QLatin1Char(')'));
            break;
        }
    }
    reportImport(copied, same, failed, target, notes);
}

void files::importFileList(const QList<QUrl>& list, const QUrl& localUrl, bool notes)
{
    QString target = localUrl.isEmpty() ? (notes ? global::notesPath() : global::documentPath()) : localUrl.toLocalFile();
    if (!LibraryPath::holds(target)) {
        message::show(Message::Error, tr("目标文件夹不在文件目录下, 默认导入到文件目录下"), 5000);
        target = global::documentPath();
    }
    int copied = 0;
    QStringList same;
    QStringList failed;
    for (const QUrl& url : list) {
        const QString source = url.toLocalFile();
        const QString name = QFileInfo(source).fileName();
        QString written;
        // error starts with the text for a missing file, which is what a source that is not a file
        // reports.
        QString error = tr("File not exists");
        switch (QFileInfo(source).isFile() ? importOne(source, target + QLatin1Char('/') + name, &written, &error) : ImportResult::Failed) {
        case ImportResult::Copied:
            ++copied;
            break;
        case ImportResult::Same:
            same.append(name);
            break;
        case ImportResult::Failed:
            // Told once, all together, by reportImport.
            failed.append(name + QStringLiteral(" (") + error + QLatin1Char(')'));
            break;
        }
    }
    reportImport(copied, same, failed, target, notes);
}

void files::importDir(const QUrl& url, const QUrl& localPath) { importFolder(url, localPath, false); }
void files::importNotesDir(const QUrl& url, const QUrl& localPath) { importFolder(url, localPath, true); }
void files::importFiles(const QList<QUrl>& list, const QUrl& localUrl) { importFileList(list, localUrl, false); }
void files::importNotesFiles(const QList<QUrl>& list, const QUrl& localUrl) { importFileList(list, localUrl, true); }

void files::exportThisBook(const QUrl& path, const QUrl& filename)
{
    const QString book = path.toLocalFile();
    const QString target = filename.toLocalFile();
    // Writes every document of the book into one file: for each, its base name on a line, then its
    // decoded text, then a line break.
    if (book.isEmpty())
        return;
    const QStringList documents = getFileListByPath(book, { QStringLiteral("*.txt"), QStringLiteral("*.md") });
    // The export never replaces one of the book's own documents, nor any
    // file of the library.
    const QString targetPath = LibraryPath::resolved(target);
    for (const QString& relative : documents) {
        // Paths are compared resolved, so a target spelled through a link is still caught.
        if (LibraryPath::resolved(book + QLatin1Char('/') + relative) == targetPath) {
            message::show(Message::Error, tr("不能导出到书中的文档：%1").arg(target), 5000);
            return;
        }
    }
    // Outside the library an existing file may be replaced; inside it, only a new file is written.
    if (LibraryPath::contains(target) && LibraryPath::taken(target)) {
        message::show(Message::Error, tr("不能覆盖文档库中已有的文件：%1").arg(target), 5000);
        return;
    }
    QString text;
    for (const QString& relative : documents) {
        QFile in(book + QLatin1Char('/') + relative);
        // A document that cannot be opened is left out without a notice.
        if (!in.open(QIODevice::ReadOnly))
            continue;
        // baseName stops at the first dot, so "第1章.txt" heads its part as "第1章" and "a.b.txt" as
        // "a".
        text += QFileInfo(relative).baseName() + QStringLiteral("\r\n") + function::decodeText(in.readAll()) + QStringLiteral("\r\n");
    }
    // The text is encoded with the locale's codec, or as UTF-8 when there is none.
    QTextCodec* codec = QTextCodec::codecForLocale();
    const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toUtf8();
    const UserFile::Result written = UserFile::write(target, bytes, UserFile::NoOptions);
    if (!written)
        message::show(Message::Error, tr("导出失败：%1").arg(target) + QStringLiteral(" (") + written.error + QLatin1Char(')'), 5000);
}

// ---- other commands ---------------------------------------------------------

void files::sortFile()
{
    global* g = global::instance();
    // FileFilterModel resorts on the global flag's change signal. Here only the flag flips, and
    // the icon follows it.
    g->setFilesSortType(!g->filesSortType());
    setSortIcon(QString(QChar(g->filesSortType() ? 0xE612 : 0xE613)));
}

void files::showInFinder()
{
    const QString path = m_currentFile.toLocalFile();
    logDebug(lcFiles) << path;
    revealInFileManager(path);
}

void files::doCloud(bool showError)
{
    // showError true starts the sync as the writer, so cloudDisk shows what stands in its way.
    // False starts it as the program, quietly.
    m_cloudDisk->sync(showError ? cloudDisk::Writer : cloudDisk::Program);
}
