#include "copyrecords.h"

#include "support/log.h"
#include "support/userfile.h"
#include "textarea/fileidentity.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QUrl>

#include <atomic>
#include <utility>

namespace {

// Counts the writes of an index made here: a read kept from before one is
// read again even where the file system's times are too coarse to tell.
std::atomic<quint64> writes { 0 };

QString clean(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QByteArray stored(const QString& documentPath, const QString& library)
{
    const QString path = clean(documentPath), root = clean(library);
    const QString written = path.startsWith(root + QLatin1Char('/')) ? path.mid(root.size() + 1) : path;
    return QFile::encodeName(written).toPercentEncoding("/");
}

// A noted path read back: a document's path inside the document folder
// (root, cleaned), else empty. A line another hand wrote (a NUL that would
// cut it short, a path out of the folder or to no document) is refused as a
// whole.
QString loaded(const QByteArray& field, const QString& root)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(field);
    if (bytes.isEmpty() || bytes.contains('\0') || bytes.startsWith('/'))
        return QString();
    for (const QByteArray& segment : bytes.split('/')) {
        if (segment.isEmpty() || segment == "." || segment == "..")
            return QString();
    }
    const QString path = QFile::decodeName(bytes);
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) && !path.endsWith(QLatin1String(".md"), Qt::CaseInsensitive))
        return QString();
    return root + QLatin1Char('/') + path;
}

} // namespace

QString CopyRecords::indexPath(const QString& folder)
{
    return folder + QStringLiteral("/.sources");
}

QString CopyRecords::libraryOf(const QString& historyFolder)
{
    return QFileInfo(clean(historyFolder)).path();
}

struct CopyRecords::Read {
    UserFile::Stamp stamp; // null: no index was there
    quint64 writes = 0;
    QString library;
    QMap<QString, Entry> entries;
    bool endsLine = true; // the index ends with a whole line
};

QMutex& CopyRecords::lock()
{
    static QMutex mutex;
    return mutex;
}

CopyRecords::Read& CopyRecords::current(const QString& folder, const QString& library)
{
    // Read once while the index stays as it is (any write changes its
    // stamp): a list of thousands of copies asks for each row's document.
    static QHash<QString, Read> reads;
    const QString path = indexPath(folder);
    const quint64 written = writes;
    const UserFile::Stamp stamp = FileIdentity::ofPath(path).stamp();
    const auto known = reads.find(path);
    if (!stamp.isNull() && known != reads.end() && known->stamp == stamp && known->writes == written && known->library == library)
        return *known;
    Read read { stamp, written, library, {}, true };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.stamp = UserFile::Stamp();
        return *reads.insert(path, read);
    }
    const QString root = clean(library);
    const QByteArray bytes = file.readAll();
    // A last line cut short (a writer that ended midway) is refused by
    // its fields; the next note starts on a line of its own.
    read.endsLine = bytes.isEmpty() || bytes.endsWith('\n');
    // One line a copy: its name and its document's path, each
    // percent-encoded, a space between; then, for a deleted document, a
    // space and which deletion it was. A later line of a name replaces an
    // earlier one.
    for (const QByteArray& line : bytes.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2 || fields.first().isEmpty())
            continue;
        const QString document = loaded(fields.at(1), root);
        if (!document.isEmpty())
            read.entries.insert(QFile::decodeName(QByteArray::fromPercentEncoding(fields.at(0))), Entry { document, fields.value(2) });
    }
    return *reads.insert(path, read);
}

QMap<QString, CopyRecords::Entry> CopyRecords::entries(const QString& folder, const QString& library)
{
    const QMutexLocker locker(&lock());
    return current(folder, library).entries;
}

QMap<QString, QString> CopyRecords::read(const QString& folder, const QString& library)
{
    QMap<QString, QString> paths;
    const QMap<QString, Entry> all = entries(folder, library);
    for (auto it = all.constBegin(); it != all.constEnd(); ++it)
        paths.insert(it.key(), it->path);
    return paths;
}

bool CopyRecords::write(const QString& folder, const QMap<QString, Entry>& entries, const QString& library)
{
    QByteArray bytes;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        // An entry of a copy that is gone (cleaned away) goes with it.
        if (!QFileInfo::exists(folder + QLatin1Char('/') + it.key()))
            continue;
        bytes += QFile::encodeName(it.key()).toPercentEncoding() + ' ' + stored(it->path, library);
        if (!it->deletion.isEmpty())
            bytes += ' ' + it->deletion;
        bytes += '\n';
    }
    const UserFile::Result written = UserFile::write(indexPath(folder), bytes, UserFile::CreateFolder);
    ++writes;
    if (!written)
        logWarning(lcEditor) << "cannot note which documents the copies in" << folder << "are of:" << written.error;
    return written.ok;
}

bool CopyRecords::note(const QString& copyPath, const QString& documentPath, const QString& library)
{
    // A document outside the document folder is known by its copies' name only.
    if (!clean(documentPath).startsWith(clean(library) + QLatin1Char('/')))
        return true;
    const QFileInfo copy(copyPath);
    const QString folder = copy.absolutePath(), path = indexPath(folder);
    const Entry entry { clean(documentPath), QByteArray() };
    const QMutexLocker locker(&lock());
    Read& read = current(folder, library);
    if (read.stamp.isNull() || read.stamp.size <= 0) {
        QMap<QString, Entry> all = read.entries;
        all.insert(copy.fileName(), entry);
        return write(folder, all, library);
    }
    // The notes as they stand are copied by the system, this one added
    // after them; the index is replaced whole, as every user file is, and
    // only while it is the one read.
    QByteArray line = read.endsLine ? QByteArray() : QByteArray("\n");
    line += QFile::encodeName(copy.fileName()).toPercentEncoding() + ' ' + stored(documentPath, library) + '\n';
    UserFile::Kept kept;
    kept.bytes = read.stamp.size;
    kept.stamp = read.stamp;
    bool given = false;
    const UserFile::Result written = UserFile::writePieces(
        path, [&](QByteArray& piece) { piece = line; return !std::exchange(given, true); }, UserFile::CreateFolder, kept, read.stamp);
    const quint64 count = ++writes;
    if (written.keptStale || (!written && written.replacedChanged)) {
        // Changed since it was read: read again and written whole.
        QMap<QString, Entry> all = current(folder, library).entries;
        all.insert(copy.fileName(), entry);
        return write(folder, all, library);
    }
    if (!written) {
        logWarning(lcEditor) << "cannot note which document" << copyPath << "is of:" << written.error;
        return false;
    }
    read.stamp = written.stamp;
    read.writes = count;
    read.endsLine = true;
    read.entries.insert(copy.fileName(), entry);
    return true;
}

bool CopyRecords::tidy(const QString& folder, const QString& library)
{
    return !QFileInfo::exists(indexPath(folder)) || write(folder, entries(folder, library), library);
}

QString CopyRecords::sourceOf(const QString& copyPath, const QString& library, bool* deleted)
{
    const QFileInfo copy(copyPath);
    const Entry entry = entries(copy.absolutePath(), library).value(copy.fileName());
    if (deleted)
        *deleted = !entry.deletion.isEmpty();
    return entry.path;
}

QStringList CopyRecords::copiesOf(const QString& folder, const QString& documentPath, const QString& library)
{
    const QString document = clean(documentPath);
    QStringList names;
    const QMap<QString, Entry> all = entries(folder, library);
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        if (it->path == document && it->deletion.isEmpty())
            names << it.key();
    }
    return names;
}

bool CopyRecords::moved(const QString& folder, const QString& from, const QString& to, const QString& library)
{
    const QString old = clean(from), now = clean(to);
    QMap<QString, Entry> all = entries(folder, library);
    bool changed = false;
    for (Entry& entry : all) {
        // A deleted document that was at from does not move.
        if (entry.deletion.isEmpty() && (entry.path == old || entry.path.startsWith(old + QLatin1Char('/')))) {
            entry.path = now + entry.path.mid(old.size());
            changed = true;
        }
    }
    return !changed || write(folder, all, library);
}

bool CopyRecords::deleted(const QString& folder, const QString& path, const QString& library)
{
    const QString gone = clean(path);
    const QByteArray deletion = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    QMap<QString, Entry> all = entries(folder, library);
    bool changed = false;
    for (Entry& entry : all) {
        if (entry.deletion.isEmpty() && (entry.path == gone || entry.path.startsWith(gone + QLatin1Char('/')))
            && !QFileInfo::exists(entry.path)) {
            entry.deletion = deletion;
            changed = true;
        }
    }
    return !changed || write(folder, all, library);
}

bool CopyRecords::restored(const QString& copyPath, const QString& library, const QString& also)
{
    const QFileInfo copy(copyPath);
    const QString folder = copy.absolutePath();
    QMap<QString, Entry> all = entries(folder, library);
    const Entry back = all.value(copy.fileName());
    if (back.deletion.isEmpty())
        return true;
    const QString alsoBack = also.isEmpty() ? QString() : clean(also);
    for (Entry& entry : all) {
        if ((entry.path == back.path || entry.path == alsoBack) && entry.deletion == back.deletion)
            entry.deletion.clear();
    }
    return write(folder, all, library);
}
