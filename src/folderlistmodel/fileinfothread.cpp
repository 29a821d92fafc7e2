/*
 * Keeps a folder listing up to date on its own thread. Setters run on the GUI thread: they store
 * the folder, filters and sort flags under one mutex, mark a rescan as due and wake the worker.
 * The watcher's change signals go through the same path. The loop in run() sleeps until a scan is
 * due, copies the settings, lists the folder with the mutex released, orders the entries and
 * reports them through one of three signals. If the folder or filterSet changed during the
 * unlocked listing, the result is dropped and the folder is listed again.
 */
#include "fileinfothread.h"

#include "files/filefiltermodel.h"
#include "support/log.h"

#include <QMutexLocker>

#include <algorithm>

FileInfoThread::FileInfoThread(QObject* parent)
    : QThread(parent)
{
    // The watcher and this object belong to the constructing thread, so these slots run there and
    // take the mutex like any other setter.
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &FileInfoThread::dirChanged);
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &FileInfoThread::updateFile);
}

FileInfoThread::~FileInfoThread()
{
    {
        // The flag is set and the worker woken under the mutex, so the worker cannot test
        // abortRequested and only then start waiting; wait() returns at once if the thread never
        // started.
        QMutexLocker lock(&mutex);
        abortRequested = true;
        wakeCondition.wakeAll();
    }
    wait();
}

void FileInfoThread::initiateScan()
{
    // Also marked as due: a change that arrives while the worker is scanning
    // finds no sleeper, and the worker then scans again instead of sleeping.
    rescanDue = true;
    // Every caller holds the mutex; the woken worker runs only after that caller unlocks.
    wakeCondition.wakeAll();
}

void FileInfoThread::setPath(const QString& path)
{
    QMutexLocker lock(&mutex);
    // Qt resource paths (leading ':') are not watched, and a folder already watched is not added
    // twice.
    if (!path.startsWith(QLatin1Char(':')) && !watcher.directories().contains(path))
        watcher.addPath(path);
    folderPath = path;
    initiateScan();
}

void FileInfoThread::removePath(const QString& path)
{
    QMutexLocker lock(&mutex);
    if (!path.startsWith(QLatin1Char(':')) && watcher.directories().contains(path))
        watcher.removePath(path);
    // The worker is not woken: if asleep it stays asleep; if scanning, the path check after its
    // listing drops the result and its next pass reports Null.
    folderPath.clear();
}

void FileInfoThread::setRootPath(const QString& path)
{
    QMutexLocker lock(&mutex);
    // Read at the next scan, where it keeps ".." out of the root folder's listing; no rescan is
    // requested.
    rootPath = path;
}

void FileInfoThread::setSortFlags(QDir::SortFlags flags)
{
    QMutexLocker lock(&mutex);
    sortFlags = flags;
    // The next scan reports through sortFinished, unless a content change (reportChanges) is
    // pending, which takes precedence.
    reportResort = true;
    initiateScan();
}

// Each generated setter stores its flag, marks the next listing as a change report and wakes the
// worker.
#define PENLARK_FLAG_SETTER(name, member) \
    void FileInfoThread::name(bool value)         \
    {                                             \
        QMutexLocker lock(&mutex);                \
        member = value;                           \
        reportChanges = true;                     \
        initiateScan();                           \
    }

PENLARK_FLAG_SETTER(setShowFiles, showFiles)
PENLARK_FLAG_SETTER(setShowDirs, showDirs)
PENLARK_FLAG_SETTER(setShowDirsFirst, showDirsFirst)
PENLARK_FLAG_SETTER(setShowDotAndDotDot, showDotAndDotDot)
PENLARK_FLAG_SETTER(setShowHidden, showHidden)
PENLARK_FLAG_SETTER(setShowOnlyReadable, showOnlyReadable)
PENLARK_FLAG_SETTER(setCaseSensitive, caseSensitive)
#undef PENLARK_FLAG_SETTER

quint64 FileInfoThread::setNameFilters(const QStringList& filters)
{
    QMutexLocker lock(&mutex);
    nameFilters = filters;
    reportChanges = true;
    initiateScan();
    // The first call returns 1, so listings made before any call carry 0.
    return ++filterSet;
}

void FileInfoThread::setExcludeFiles(const QStringList& files)
{
    QMutexLocker lock(&mutex);
    excludeFiles = files;
    reportChanges = true;
    initiateScan();
}

void FileInfoThread::dirChanged(const QString& directoryPath)
{
    updateFile(directoryPath);
}

void FileInfoThread::updateFile(const QString& path)
{
    // Which path changed is ignored: any change relists the whole folder and reports the rows that
    // differ.
    Q_UNUSED(path)
    QMutexLocker lock(&mutex);
    reportChanges = true;
    initiateScan();
}

bool FileInfoThread::loaded() const
{
    QMutexLocker lock(&mutex);
    return m_loaded;
}

void FileInfoThread::setLoaded(bool loaded)
{
    {
        QMutexLocker lock(&mutex);
        if (m_loaded == loaded)
            return;
        m_loaded = loaded;
    }
    emit loadedChanged(loaded);
}

int FileInfoThread::numberOf(const FileProperty& p) { return FileFilterModel::numberFromText(p.fileName); }

bool FileInfoThread::lessThen(const FileProperty& a, const FileProperty& b) { return numberOf(a) > numberOf(b); }

bool FileInfoThread::moreThen(const FileProperty& a, const FileProperty& b) { return numberOf(a) <= numberOf(b); }

void FileInfoThread::orderListing(QList<FileProperty>& list, QDir::SortFlags flags)
{
    // QDir::Unsorted holds the bits of Time and Size.
    if (flags & (QDir::Time | QDir::Size | QDir::Type)) {
        if (!list.isEmpty())
            logDebug(lcFiles) << "sort by time";
        return;
    }
    // Each number is computed once per entry rather than once per comparison.
    QVector<QPair<int, FileProperty>> keyed;
    keyed.reserve(list.size());
    for (const FileProperty& p : qAsConst(list))
        keyed.append({ numberOf(p), p });
    if (flags & QDir::Reversed) {
        // Numbers descend; equal numbers keep the listing's order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    } else {
        // Numbers ascend; equal numbers come out in the reverse of the
        // listing's order (a before b when its number is not greater).
        std::reverse(keyed.begin(), keyed.end());
        // Example: entries a, b, c with numbers 1, 2, 1 are reversed to c, b, a and then come out
        // as c, a, b.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    list.clear();
    for (const auto& entry : qAsConst(keyed))
        list.append(entry.second);
}

void FileInfoThread::changeRange(const QList<FileProperty>& previous, const QList<FileProperty>& list, int& fromIndex, int& toIndex)
{
    // With nothing shown before, every new row counts as changed; for two empty lists toIndex is
    // -1.
    if (previous.isEmpty()) {
        fromIndex = 0;
        toIndex = list.size() - 1;
        return;
    }
    const int common = qMin(previous.size(), list.size());
    // A list that only grows or shrinks reports from its last shared row, e.g. previous [a,b] and
    // list [a,b,c] give 1..2; an empty new list gives fromIndex -1.
    fromIndex = common - 1;
    for (int i = 0; i < common; ++i) {
        if (previous.at(i) != list.at(i)) {
            fromIndex = i;
            break;
        }
    }
    // Example: previous [a,b,c] and list [a,x,c,d] give fromIndex 1, toIndex 3.
    toIndex = qMax(previous.size(), list.size()) - 1;
}

void FileInfoThread::run()
{
    QMutexLocker lock(&mutex);
    for (;;) {
        if (abortRequested)
            return;
        // After any wake, spurious ones included, a set folder is listed again.
        if (folderPath.isEmpty() || !rescanDue) {
            // Emitted on this thread, so the model receives it queued.
            emit statusChanged(folderPath.isEmpty() ? QQuickFolderListModel::Null : QQuickFolderListModel::Ready);
            wakeCondition.wait(&mutex);
            if (abortRequested)
                return;
        }
        if (!folderPath.isEmpty()) {
            emit statusChanged(QQuickFolderListModel::Loading);
            getFileInfos(lock, folderPath);
        }
    }
}

void FileInfoThread::getFileInfos(QMutexLocker& lock, const QString& path)
{
    QDir::Filters filters;
    if (caseSensitive)
        filters |= QDir::CaseSensitive;
    if (showFiles)
        filters |= QDir::Files;
    if (showDirs)
        filters |= QDir::AllDirs | QDir::Drives;
    if (!showDotAndDotDot)
        filters |= QDir::NoDot | QDir::NoDotDot;
    else if (path == rootPath)
        filters |= QDir::NoDotDot;
    if (showHidden)
        filters |= QDir::Hidden;
    if (showOnlyReadable)
        filters |= QDir::Readable;
    // DirsFirst is added to the stored sortFlags, so it stays in them for later scans.
    if (showDirsFirst)
        sortFlags |= QDir::DirsFirst;
    const QDir::SortFlags flags = sortFlags;
    const QStringList filterPatterns = nameFilters;
    const quint64 set = filterSet;
    const QStringList excluded = excludeFiles;
    // Cleared before unlocking, so a setter that runs during the listing sets it again and the
    // loop scans once more.
    rescanDue = false;

    // The listing runs without the lock, so the GUI thread's setters never
    // wait for a large folder; what they change marks another scan.
    lock.unlock();
    const QFileInfoList infos = QDir(path).entryInfoList(filterPatterns, filters, flags);
    QList<FileProperty> list;
    for (const QFileInfo& info : infos) {
        if (!excluded.contains(info.fileName()))
            list.append(FileProperty(info));
    }
    orderListing(list, flags);
    lock.relock();

    // A listing under filters no longer set is of no use: never reported.
    if (abortRequested || path != folderPath || set != filterSet) {
        // The loop then lists again with the current settings instead of sleeping.
        rescanDue = true;
        return;
    }
    if (reportChanges) {
        int fromIndex = 0;
        int toIndex = 0;
        // When nothing was listed, the whole previous listing, 0..lastListing.size()-1, is
        // reported as changed.
        if (infos.isEmpty()) {
            fromIndex = 0;
            toIndex = lastListing.size() - 1;
        } else {
            changeRange(lastListing, list, fromIndex, toIndex);
        }
        reportChanges = false;
        emit directoryUpdated(path, list, fromIndex, toIndex, set);
    } else if (!infos.isEmpty() && reportResort) {
        reportResort = false;
        emit sortFinished(list, set);
    } else {
        emit directoryChanged(path, list, set);
    }
    // Kept as the base for the next changeRange, whichever signal carried this listing.
    lastListing = list;
    if (!m_loaded) {
        // Set directly because this thread already holds the mutex, which setLoaded would try to
        // lock again.
        m_loaded = true;
        emit loadedChanged(true);
    }
}
