/*
 * Serves the entries of one folder to QML as a flat list model and leaves the listing to a
 * FileInfoThread owned by the private part. Property setters forward folder, filter and sort
 * settings to the thread. The thread's reports arrive queued in the _q_ slots, which drop a report
 * when its folder or filterSet no longer matches. A report is applied as a model reset, a
 * dataChanged range, or a removal of all rows followed by an insertion of all rows. setFolder
 * opens a reset that stays open until the first listing of the new folder arrives, or that closes
 * at once when the folder does not exist; componentComplete starts the thread.
 */
#include "qquickfolderlistmodel.h"

#include "files/librarypath.h"
#include "files/lumofilesystemmodel.h"
#include "folderlistmodel/fileinfothread.h"
#include "TovaUi/function/message.h"
#include "support/filenamecodec.h"
#include "support/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QQmlFile>

// Holds the model's settings and rows; settings are mirrored here so the getters answer without
// touching the thread's mutex.
class QQuickFolderListModelPrivate
{
public:
    explicit QQuickFolderListModelPrivate(QQuickFolderListModel* owner)
        : q(owner)
    {
    }

    void init();
    void updateSorting();
    // Steps of setFolder after the folder is chosen: hand an existing folder
    // to the thread (the reset ends when its listing arrives), otherwise
    // empty the list at once.
    void listFolder(const QUrl& previous);
    // Turns a file or qrc URL into a cleaned local path, or an empty string when it cannot.
    static QString resolvePath(const QUrl& url);
    void setFlag(bool& held, bool on, void (FileInfoThread::*setter)(bool), bool evenWhenEqual);
    // Sends new sort flags, and so brings a resort, only when the switch really changes.
    void setSortSwitch(bool& held, bool on)
    {
        if (on == held)
            return;
        held = on;
        updateSorting();
    }

    QQuickFolderListModel* q;
    QUrl currentDir;
    QUrl rootDir;
    FileInfoThread fileInfoThread;
    // The rows shown; only the report slots, listFolder and setNameFilters replace it.
    QList<FileProperty> data;
    QHash<int, QByteArray> roleNames;
    QQuickFolderListModel::SortField sortField = QQuickFolderListModel::Name;
    QStringList nameFilters { QStringLiteral("*") };
    QQuickFolderListModel::Status status = QQuickFolderListModel::Null;
    bool sortReversed = false;
    bool showFiles = true;
    bool showDirs = true;
    bool showDirsFirst = false;
    bool showDotAndDotDot = false;
    bool showOnlyReadable = false;
    bool showHidden = false;
    bool caseSensitive = true;
    bool sortCaseSensitive = true;
    QStringList excludeFiles;
    // A reset begun by setFolder and not yet ended.
    bool resetting = false;
    // The name filters' count (FileInfoThread::setNameFilters) whose
    // listings are shown.
    quint64 filterSet = 0;
};

void QQuickFolderListModelPrivate::init()
{
    // The reports cross threads by queued connections, which need these types registered.
    qRegisterMetaType<QList<FileProperty>>("QList<FileProperty>");
    qRegisterMetaType<QQuickFolderListModel::Status>("QQuickFolderListModel::Status");
    // FileUrlRole and FileURLRole return the same value under two role names.
    roleNames = {
        { QQuickFolderListModel::FileNameRole, "fileName" },
        { QQuickFolderListModel::FilePathRole, "filePath" },
        { QQuickFolderListModel::FileBaseNameRole, "fileBaseName" },
        { QQuickFolderListModel::FileSuffixRole, "fileSuffix" },
        { QQuickFolderListModel::FileSizeRole, "fileSize" },
        { QQuickFolderListModel::FileLastModifiedRole, "fileModified" },
        { QQuickFolderListModel::FileLastReadRole, "fileAccessed" },
        { QQuickFolderListModel::FileIsDirRole, "fileIsDir" },
        { QQuickFolderListModel::FileUrlRole, "fileUrl" },
        { QQuickFolderListModel::FileURLRole, "fileURL" },
        { QQuickFolderListModel::FileHistoryNameRole, "fileHistoryName" },
        { QQuickFolderListModel::FileHistoryTimeRole, "fileHistoryTime" },
    };
    QObject::connect(&fileInfoThread, &FileInfoThread::directoryChanged, q, &QQuickFolderListModel::_q_directoryChanged);
    QObject::connect(&fileInfoThread, &FileInfoThread::directoryUpdated, q, &QQuickFolderListModel::_q_directoryUpdated);
    QObject::connect(&fileInfoThread, &FileInfoThread::sortFinished, q, &QQuickFolderListModel::_q_sortFinished);
    QObject::connect(&fileInfoThread, &FileInfoThread::statusChanged, q, &QQuickFolderListModel::_q_statusChanged);
    // The model's row count signal is also emitted as countChanged.
    QObject::connect(q, &QQuickFolderListModel::rowCountChanged, q, &QQuickFolderListModel::countChanged);
}

QString QQuickFolderListModelPrivate::resolvePath(const QUrl& url)
{
    if (url.isEmpty())
        return QString();
    const QString localPath = QQmlFile::urlToLocalFileOrQrc(url);
    if (localPath.isEmpty())
        return QString();
    // cleanPath turns "/a/b/../c/" into "/a/c"; the thread reports this form, and the slots
    // compare it against resolvePath(currentDir).
    return QDir::cleanPath(localPath);
}

void QQuickFolderListModelPrivate::listFolder(const QUrl& previous)
{
    const QString resolved = resolvePath(currentDir);
    // The old watch is removed before setPath, because removePath clears the thread's folderPath;
    // in the other order the new folder would be cleared again.
    if (!resolvePath(previous).isEmpty())
        fileInfoThread.removePath(resolvePath(previous));
    const QFileInfo info(resolved);
    if (!resolved.isEmpty() && info.exists() && info.isDir()) {
        // The reset opened by setFolder stays open until the thread's listing arrives.
        fileInfoThread.setPath(resolved);
        return;
    }
    // A missing folder or a non-folder empties the list, closes any open reset, marks the model
    // loaded and sets status to Null.
    data.clear();
    if (resetting) {
        resetting = false;
        q->endResetModel();
    }
    emit q->rowCountChanged();
    q->setLoaded(true);
    if (status != QQuickFolderListModel::Null) {
        status = QQuickFolderListModel::Null;
        emit q->statusChanged();
    }
}

void QQuickFolderListModelPrivate::updateSorting()
{
    QDir::SortFlags flags;
    // For Name the thread then orders entries by the numbers in their names; Unsorted, Time, Size
    // and Type keep QDir's order.
    switch (sortField) {
    case QQuickFolderListModel::Unsorted:
        flags |= QDir::Unsorted;
        break;
    case QQuickFolderListModel::Name:
        logDebug(lcFiles) << "sort by name:";
        flags |= QDir::Name;
        break;
    case QQuickFolderListModel::Time:
        flags |= QDir::Time;
        break;
    case QQuickFolderListModel::Size:
        flags |= QDir::Size;
        break;
    case QQuickFolderListModel::Type:
        flags |= QDir::Type;
        break;
    }
    if (sortReversed)
        flags |= QDir::Reversed;
    if (!sortCaseSensitive)
        flags |= QDir::IgnoreCase;
    logDebug(lcFiles) << "sort flags:" << flags;
    fileInfoThread.setSortFlags(flags);
}

// ---- the model --------------------------------------------------------------

QQuickFolderListModel::QQuickFolderListModel(QObject* parent)
    : QAbstractListModel(parent)
    , d(new QQuickFolderListModelPrivate(this))
{
    d->init();
}

// The private part stops the scanning thread and waits for it.
QQuickFolderListModel::~QQuickFolderListModel() = default;

QModelIndex QQuickFolderListModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 of the root is valid; any other position gives an invalid index.
    if (row >= 0 && row < d->data.size() && column == 0 && !parent.isValid())
        return createIndex(row, column);
    return QModelIndex();
}

int QQuickFolderListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : d->data.size();
}

QHash<int, QByteArray> QQuickFolderListModel::roleNames() const { return d->roleNames; }

QString QQuickFolderListModel::formatHistoryName(const QString& text)
{
    // Example: "notes---60" gives "notes"; text without exactly one "---", such as "a---b---c", is
    // returned unchanged.
    const QStringList parts = text.split(QStringLiteral("---"));
    return parts.size() == 2 ? parts.at(0) : text;
}

QString QQuickFolderListModel::formatHistoryTime(const QString& text)
{
    const QStringList parts = text.split(QStringLiteral("---"));
    if (parts.size() != 2)
        return text;
    // A part that is not a number reads as 0 seconds; the time is shown in local time.
    const int seconds = parts.at(1).toInt();
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QVariant QQuickFolderListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= d->data.size())
        return QVariant();
    const FileProperty& p = d->data.at(index.row());
    switch (role) {
    case FileNameRole:
        // Name roles pass through FileNameCodec::shown, while path, URL and suffix roles keep the
        // stored text.
        return FileNameCodec::shown(p.fileName);
    case FilePathRole:
        return p.filePath;
    case FileBaseNameRole:
        return FileNameCodec::shown(p.completeBaseName);
    case FileSuffixRole:
        return p.suffix;
    case FileSizeRole:
        return p.size;
    case FileLastModifiedRole:
        return p.lastModified;
    case FileLastReadRole:
        return p.lastRead;
    case FileIsDirRole:
        return p.isDir;
    case FileUrlRole:
    case FileURLRole:
        return QUrl::fromLocalFile(p.filePath);
    case FileHistoryNameRole:
        return FileNameCodec::shown(formatHistoryName(p.completeBaseName));
    case FileHistoryTimeRole:
        return formatHistoryTime(p.completeBaseName);
    default:
        return QVariant();
    }
}

void QQuickFolderListModel::classBegin() {}

void QQuickFolderListModel::componentComplete()
{
    const QString path = QQuickFolderListModelPrivate::resolvePath(d->currentDir);
    // An unset folder or one that is not a directory falls back to the process's current
    // directory.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        setFolder(QUrl::fromLocalFile(QDir::currentPath()));
    // A folder set before start is not lost: setPath has already marked the scan as due, so run()
    // lists it first.
    if (!d->fileInfoThread.isRunning())
        d->fileInfoThread.start(QThread::LowPriority);
}

QUrl QQuickFolderListModel::folder() const { return d->currentDir; }

void QQuickFolderListModel::setFolder(const QUrl& folder)
{
    if (folder == d->currentDir)
        return;
    // A second setFolder before the listing arrives reuses the reset that is already open.
    if (!d->resetting) {
        beginResetModel();
        d->resetting = true;
    }
    const QUrl previous = d->currentDir;
    d->currentDir = folder;
    d->listFolder(previous);
    // The folder did change: bindings on it follow at once.
    emit folderChanged(folder);
}

QUrl QQuickFolderListModel::rootFolder() const { return d->rootDir; }

void QQuickFolderListModel::setRootFolder(const QUrl& path)
{
    // An empty URL, or one that is not an existing directory, leaves the root unchanged; the new
    // root takes effect at the next scan.
    if (path.isEmpty())
        return;
    const QString resolved = QQuickFolderListModelPrivate::resolvePath(path);
    if (QFileInfo(resolved).isDir()) {
        d->fileInfoThread.setRootPath(resolved);
        d->rootDir = path;
    }
}

QUrl QQuickFolderListModel::parentFolder() const
{
    const QString local = d->currentDir.toLocalFile();
    if (!local.isEmpty()) {
        QDir dir(local);
        // A root directory, or a failed cdUp, gives an empty URL.
        if (dir.isRoot() || !dir.cdUp())
            return QUrl();
        return QUrl::fromLocalFile(dir.path());
    }
    const QString path = d->currentDir.path();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // Example: path "/a/b" gives "/a"; "/a" or a path without a slash gives an empty URL.
    if (slash <= 0)
        return QUrl();
    return QUrl::fromLocalFile(path.left(slash));
}

QStringList QQuickFolderListModel::nameFilters() const { return d->nameFilters; }

void QQuickFolderListModel::setNameFilters(const QStringList& filters)
{
    if (filters == d->nameFilters)
        return;
    // The new count is stored before any report can arrive, so listings made under the old filters
    // are dropped in the slots.
    d->filterSet = d->fileInfoThread.setNameFilters(filters);
    d->nameFilters = filters;
    // The rows the old filters let through go at once, and the list is
    // not loaded until a listing under the new ones comes: it never shows
    // what they leave out.
    if (!d->resetting)
        beginResetModel();
    d->resetting = false;
    d->data.clear();
    endResetModel();
    emit rowCountChanged();
    setLoaded(false);
    // An empty previous URL removes no watch; the folder is handed to the thread again, which
    // starts a scan under the new filters.
    d->listFolder(QUrl());
    emit nameFiltersChanged(filters);
}

QQuickFolderListModel::SortField QQuickFolderListModel::sortField() const { return d->sortField; }

void QQuickFolderListModel::setSortField(SortField field)
{
    logDebug(lcFiles) << "SortField:" << field;
    // Setting the same field again sends nothing to the thread.
    if (field == d->sortField)
        return;
    d->sortField = field;
    d->updateSorting();
}

bool QQuickFolderListModel::sortReversed() const { return d->sortReversed; }

void QQuickFolderListModel::setSortReversed(bool rev) { d->setSortSwitch(d->sortReversed, rev); }

bool QQuickFolderListModel::sortCaseSensitive() const { return d->sortCaseSensitive; }

void QQuickFolderListModel::setSortCaseSensitive(bool on) { d->setSortSwitch(d->sortCaseSensitive, on); }

// The show flags go to the thread, which applies them at its next scan. Some
// are handed over even when unchanged (that brings a rescan).
void QQuickFolderListModelPrivate::setFlag(bool& held, bool on, void (FileInfoThread::*setter)(bool), bool evenWhenEqual)
{
    // Example: setShowFiles(true) while files are already shown still forwards the flag and so
    // rescans; setShowHidden with an unchanged value does nothing.
    if (on == held && !evenWhenEqual)
        return;
    (fileInfoThread.*setter)(on);
    held = on;
}

bool QQuickFolderListModel::showFiles() const { return d->showFiles; }
void QQuickFolderListModel::setShowFiles(bool on) { d->setFlag(d->showFiles, on, &FileInfoThread::setShowFiles, true); }
bool QQuickFolderListModel::showDirs() const { return d->showDirs; }
void QQuickFolderListModel::setShowDirs(bool on) { d->setFlag(d->showDirs, on, &FileInfoThread::setShowDirs, true); }
bool QQuickFolderListModel::showDirsFirst() const { return d->showDirsFirst; }
void QQuickFolderListModel::setShowDirsFirst(bool on) { d->setFlag(d->showDirsFirst, on, &FileInfoThread::setShowDirsFirst, true); }
bool QQuickFolderListModel::showDotAndDotDot() const { return d->showDotAndDotDot; }
void QQuickFolderListModel::setShowDotAndDotDot(bool on) { d->setFlag(d->showDotAndDotDot, on, &FileInfoThread::setShowDotAndDotDot, false); }
bool QQuickFolderListModel::showHidden() const { return d->showHidden; }
void QQuickFolderListModel::setShowHidden(bool on) { d->setFlag(d->showHidden, on, &FileInfoThread::setShowHidden, false); }
bool QQuickFolderListModel::showOnlyReadable() const { return d->showOnlyReadable; }
void QQuickFolderListModel::setShowOnlyReadable(bool on) { d->setFlag(d->showOnlyReadable, on, &FileInfoThread::setShowOnlyReadable, false); }
bool QQuickFolderListModel::caseSensitive() const { return d->caseSensitive; }
void QQuickFolderListModel::setCaseSensitive(bool on) { d->setFlag(d->caseSensitive, on, &FileInfoThread::setCaseSensitive, false); }

QQuickFolderListModel::Status QQuickFolderListModel::status() const { return d->status; }

QStringList QQuickFolderListModel::excludeFiles() const { return d->excludeFiles; }

void QQuickFolderListModel::setExcludeFiles(const QStringList& excludeFiles)
{
    if (excludeFiles == d->excludeFiles)
        return;
    // The thread treats the next listing as a change report.
    d->fileInfoThread.setExcludeFiles(excludeFiles);
    d->excludeFiles = excludeFiles;
}

void QQuickFolderListModel::setLoaded(bool loaded)
{
    // Separate from the thread's own loaded flag; only this model's value reaches bindings.
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged(loaded);
}

// ---- reports of the scanning thread ----------------------------------------

void QQuickFolderListModel::_q_directoryChanged(const QString& directory, const QList<FileProperty>& list, quint64 filterSet)
{
    // A listing of a folder left meanwhile is of no use.
    if (directory != QQuickFolderListModelPrivate::resolvePath(d->currentDir) || filterSet != d->filterSet)
        return;
    // A reset opened by setFolder is closed here; otherwise a fresh reset is opened and closed
    // around the new rows.
    if (!d->resetting)
        beginResetModel();
    d->resetting = false;
    d->data = list;
    endResetModel();
    emit rowCountChanged();
    setLoaded(true);
    // folderChanged is emitted a second time, once the rows for the folder are in place.
    emit folderChanged(d->currentDir);
}

void QQuickFolderListModel::_q_directoryUpdated(const QString& directory, const QList<FileProperty>& list, int fromIndex, int toIndex, quint64 filterSet)
{
    if (directory != QQuickFolderListModelPrivate::resolvePath(d->currentDir) || filterSet != d->filterSet)
        return;
    // The first listing after setFolder may come as an update: it ends the
    // reset that setFolder began. Into an empty list (the first under new
    // filters) it comes as a reset too, which views take at once.
    if (d->resetting || d->data.isEmpty()) {
        _q_directoryChanged(directory, list, filterSet);
        return;
    }
    // With an unchanged size the rows are replaced in place and only the reported range is
    // signalled; a fromIndex of -1 is clamped to 0.
    if (list.size() == d->data.size()) {
        d->data = list;
        if (!list.isEmpty()) {
            const int from = qBound(0, fromIndex, list.size() - 1);
            const int to = qBound(from, toIndex, list.size() - 1);
            emit dataChanged(index(from, 0), index(to, 0));
        }
        setLoaded(true);
        return;
    }
    // Any change of size replaces all rows, e.g. 3 rows becoming 5 removes rows 0..2, then inserts
    // 0..4.
    if (!d->data.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, d->data.size() - 1);
        d->data.clear();
        endRemoveRows();
    }
    if (!list.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, list.size() - 1);
        d->data = list;
        endInsertRows();
    }
    emit rowCountChanged();
    setLoaded(true);
}

void QQuickFolderListModel::_q_sortFinished(const QList<FileProperty>& list, quint64 filterSet)
{
    // Only filterSet is checked here; a sort report carries no folder.
    if (filterSet != d->filterSet)
        return;
    if (d->resetting) {
        // While a reset is open, the current folder's path is passed, so the folder check in
        // _q_directoryChanged passes.
        _q_directoryChanged(QQuickFolderListModelPrivate::resolvePath(d->currentDir), list, filterSet);
        return;
    }
    const int before = d->data.size();
    if (!d->data.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, d->data.size() - 1);
        d->data.clear();
        endRemoveRows();
    }
    if (!list.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, list.size() - 1);
        d->data = list;
        endInsertRows();
    }
    // Row-count bindings are notified only when the count changed; a pure reorder keeps it.
    if (before != d->data.size())
        emit rowCountChanged();
    setLoaded(true);
}

void QQuickFolderListModel::_q_statusChanged(QQuickFolderListModel::Status s)
{
    // Repeated statuses from the thread are not emitted again.
    if (d->status == s)
        return;
    d->status = s;
    emit statusChanged();
}

// ---- reading and renaming ---------------------------------------------------

int QQuickFolderListModel::roleFromString(const QString& roleName) const
{
    // Linear search over the role names; an unknown name gives -1.
    for (auto it = d->roleNames.cbegin(); it != d->roleNames.cend(); ++it) {
        if (QString::fromLatin1(it.value()) == roleName)
            return it.key();
    }
    return -1;
}

QVariant QQuickFolderListModel::get(int idx, const QString& property) const
{
    const int role = roleFromString(property);
    // An index out of range makes index() invalid, so data() returns an empty QVariant.
    if (role >= 0 && idx >= 0)
        return data(index(idx, 0), role);
    return QVariant();
}

bool QQuickFolderListModel::isFolder(int index) const
{
    if (index < 0 || index >= d->data.size())
        return false;
    return d->data.at(index).isDir;
}

int QQuickFolderListModel::indexOf(const QUrl& file) const
{
    const QFileInfo info(file.toLocalFile());
    for (int i = 0; i < d->data.size(); ++i) {
        // Matches by file name and by folder-or-file only, not by full path, and returns the first
        // such row.
        if (d->data.at(i).fileName == info.fileName() && d->data.at(i).isDir == info.isDir())
            return i;
    }
    return -1;
}

void QQuickFolderListModel::fileRename(const QString& newName, const QString& oldName)
{
    QDir::Filters filters;
    if (d->caseSensitive)
        filters |= QDir::CaseSensitive;
    if (d->showFiles)
        filters |= QDir::Files;
    if (d->showDirs)
        filters |= QDir::AllDirs | QDir::Drives;
    if (!d->showDotAndDotDot)
        filters |= QDir::NoDot | QDir::NoDotDot;
    if (d->showHidden)
        filters |= QDir::Hidden;
    if (d->showOnlyReadable)
        filters |= QDir::Readable;
    // Lists the folder with the model's own filters, not the thread's copy, to find the entry
    // named oldName.
    const QDir::SortFlags sort = d->showDirsFirst ? QDir::DirsFirst : QDir::NoSort;
    const QString folder = QQuickFolderListModelPrivate::resolvePath(d->currentDir);
    const QFileInfoList entries = QDir(folder).entryInfoList(d->nameFilters, filters, sort);
    const QString failure = tr("重命名失败，请检查是否有重名或者文件夹是否有写权限");
    for (const QFileInfo& info : entries) {
        if (info.fileName() != oldName || info.fileName() == QLatin1String(".") || info.fileName() == QLatin1String(".."))
            continue;
        logDebug(lcFiles) << info.fileName() << info.completeBaseName() << info.absolutePath() << info.filePath() << newName << oldName;
        QString name = newName;
        // A file keeps its suffix: renaming "a.jpg" to "photo" gives "photo.jpg", while
        // "photo.jpg" stays as it is.
        if (info.isFile() && !name.endsWith(info.suffix()))
            name += QLatin1Char('.') + info.suffix();
        // Names that would leave the folder, hide the entry or replace
        // another entry are refused before anything is renamed, and so is
        // an entry that is not in the library.
        const QString problem = LumoFileSystemModel::nameProblem(info.absolutePath(), name, QString(), info.isDir());
        // Refused names and entries outside the library get a warning with the reason, and nothing
        // is renamed.
        if (!problem.isEmpty() || !LibraryPath::contains(info.absoluteFilePath())) {
            logDebug(lcFiles) << "重命名失败" << problem;
            message::show(Message::Warn, failure, 5000, problem);
            return;
        }
        bool ok = false;
        if (info.isFile()) {
            ok = QFile::rename(info.filePath(), info.absolutePath() + QLatin1Char('/') + name);
        } else if (info.isDir()) {
            // A folder is renamed through its parent directory, reached by cdUp from the folder's
            // own path.
            QDir parent(info.filePath());
            ok = parent.cdUp() && parent.rename(info.filePath(), parent.path() + QLatin1Char('/') + name);
        } else {
            // An entry that is neither a file nor a folder is left alone without a message.
            return;
        }
        if (!ok) {
            logDebug(lcFiles) << "重命名失败";
            message::show(Message::Warn, failure, 5000);
        }
        // Only the first entry named oldName is handled; if none matches, nothing happens and no
        // message is shown.
        return;
    }
}
