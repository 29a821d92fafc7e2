/*
 * Stores each object as one file at a path derived from its key and mirrors the metadata in an
 * ordered index that open() rebuilds from disk. Uploads run begin(), then appends to the writer,
 * then finish(). finish() and remove() hold a per-key mutex while they check their condition and
 * change the file and the index, so the condition sees the state that is acted on. get() and
 * open() read the file, not the index.
 */
#include "objectstore.h"

#include "serverlog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// No key holds this byte (keys are UTF-8), so key + it is past every key
// that begins with key.
const char pastPrefix = '\xff';
} // namespace

bool ObjectStore::open(const QString& root, QString* error)
{
    m_root = root;
    m_temporary = root + QStringLiteral("/tmp");
    // mkpath creates root along with the temporary folder inside it.
    if (!QDir().mkpath(m_temporary)) {
        *error = QStringLiteral("cannot create ") + m_temporary;
        return false;
    }
    // Left over from writes that a crash interrupted.
    for (const QString& name : QDir(m_temporary).entryList(QDir::Files))
        QFile::remove(m_temporary + QLatin1Char('/') + name);
    std::unique_lock<std::shared_mutex> lock(m_indexMutex);
    m_index.clear();
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(m_temporary + QLatin1Char('/')))
            continue;
        ObjectMeta meta;
        // A file counts only when its header reads and its key hashes to the very path it was
        // found at; anything else is logged and left out of the index.
        if (ObjectFile::readMeta(path, &meta) && pathFor(meta.key) == path)
            m_index[meta.key] = meta;
        else
            ServerLog::warning(QStringLiteral("not an object file: ") + path);
    }
    return true;
}

QString ObjectStore::pathFor(const QByteArray& key) const
{
    // The first two of the 40 hex digits pick one of up to 256 folders: a hash beginning "3f"
    // lands at <root>/3f/<all 40 digits>.
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return m_root + QLatin1Char('/') + QString::fromLatin1(hash.left(2)) + QLatin1Char('/') + QString::fromLatin1(hash);
}

std::mutex& ObjectStore::lockFor(const QByteArray& key)
{
    // Keys whose hashes agree modulo 64 share a mutex, so unrelated keys may briefly wait on each
    // other.
    return m_keyLocks[qHash(key) % (sizeof(m_keyLocks) / sizeof(m_keyLocks[0]))];
}

bool ObjectStore::begin(ObjectFile::Writer* writer, const QByteArray& key, const QByteArray& contentType,
                        const QByteArray& owner, QString* error) const
{
    ObjectMeta meta;
    meta.key = key;
    meta.owner = owner;
    meta.contentType = contentType;
    return writer->open(m_temporary, meta, error);
}

ObjectStore::Placing ObjectStore::finish(ObjectFile::Writer& writer, ObjectMeta* stored, QString* error,
                                         const Condition& condition)
{
    const QByteArray key = writer.meta().key;
    const QString path = pathFor(key);
    // Held from the condition check through the index update, so no other finish() or remove() of
    // this key can come between them; the index mutex is only taken inside it, as in remove().
    std::lock_guard<std::mutex> keyLock(lockFor(key));
    if (condition) {
        ObjectMeta current;
        const QString refusal = condition(find(key, &current) ? &current : nullptr);
        if (!refusal.isEmpty()) {
            *error = refusal;
            return Placing::Refused;
        }
    }
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *error = QStringLiteral("cannot create the object folder");
        return Placing::Failed;
    }
    ObjectMeta meta;
    if (!writer.commit(path, &meta, error))
        return Placing::Failed;
    {
        // The index changes only after commit succeeded, so it never names a file that is not in
        // place.
        std::unique_lock<std::shared_mutex> lock(m_indexMutex);
        m_index[key] = meta;
    }
    if (stored)
        *stored = meta;
    return Placing::Stored;
}

bool ObjectStore::put(const QByteArray& key, const QByteArray& body, const QByteArray& contentType,
                      const QByteArray& owner, ObjectMeta* stored, QString* error)
{
    ObjectFile::Writer writer;
    return begin(&writer, key, contentType, owner, error) && writer.append(body.constData(), body.size())
        && finish(writer, stored, error) == Placing::Stored;
}

bool ObjectStore::find(const QByteArray& key, ObjectMeta* meta) const
{
    std::shared_lock<std::shared_mutex> lock(m_indexMutex);
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return false;
    *meta = it->second;
    return true;
}

bool ObjectStore::get(const QByteArray& key, ObjectMeta* meta, QByteArray* body) const
{
    // A file at the key's path whose header names another key counts as not found.
    return ObjectFile::read(pathFor(key), meta, body) && meta->key == key;
}

bool ObjectStore::open(const QByteArray& key, ObjectMeta* meta, QFile* file) const
{
    return ObjectFile::open(pathFor(key), meta, file) && meta->key == key;
}

ObjectStore::Removal ObjectStore::remove(const QByteArray& key, QString* error, const Condition& condition)
{
    std::lock_guard<std::mutex> keyLock(lockFor(key));
    ObjectMeta current;
    const bool exists = find(key, &current);
    if (condition) {
        const QString refusal = condition(exists ? &current : nullptr);
        if (!refusal.isEmpty()) {
            *error = refusal;
            return Removal::Refused;
        }
    }
    if (!exists)
        return Removal::Absent;
    // A file that is already gone (ENOENT) still counts as removed, and its index entry is
    // dropped; any other error leaves both file and entry as they were.
    if (::unlink(QFile::encodeName(pathFor(key)).constData()) != 0 && errno != ENOENT) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return Removal::Failed;
    }
    std::unique_lock<std::shared_mutex> lock(m_indexMutex);
    m_index.erase(key);
    return Removal::Removed;
}

ListPage ObjectStore::list(const QByteArray& prefix, const QByteArray& marker, const QByteArray& delimiter,
                           int maxKeys) const
{
    ListPage page;
    std::shared_lock<std::shared_mutex> lock(m_indexMutex);
    auto it = marker.isEmpty() || marker < prefix ? m_index.lower_bound(prefix) : m_index.upper_bound(marker);
    int count = 0;
    QByteArray last;
    while (it != m_index.end() && it->first.startsWith(prefix)) {
        const QByteArray& key = it->first;
        // Example: prefix "a/", delimiter "/", keys "a/b/1", "a/b/2", "a/c": "a/b/1" rolls up into
        // "a/b/", the jump past "a/b/\xff" skips "a/b/2", and "a/c" is listed as itself, giving
        // two entries.
        const int at = delimiter.isEmpty() ? -1 : key.indexOf(delimiter, prefix.size());
        if (at >= 0) {
            const QByteArray common = key.left(at + delimiter.size());
            // A common prefix not after the marker was on an earlier page.
            if (common <= marker || common == last) {
                // A page that ended on a common prefix passes that prefix back as marker;
                // upper_bound then lands inside that group, which is skipped here.
                it = m_index.lower_bound(common + pastPrefix);
                continue;
            }
            // This is checked only when one more entry exists, so truncated means something
            // follows; with maxKeys 0, any match gives an empty, truncated page with an empty
            // nextMarker.
            if (count == maxKeys) {
                page.truncated = true;
                break;
            }
            page.commonPrefixes << common;
            last = common;
            ++count;
            it = m_index.lower_bound(common + pastPrefix);
            continue;
        }
        if (count == maxKeys) {
            page.truncated = true;
            break;
        }
        page.contents << it->second;
        last = key;
        ++count;
        ++it;
    }
    if (page.truncated)
        page.nextMarker = last;
    return page;
}

bool ObjectStore::clear()
{
    std::unique_lock<std::shared_mutex> lock(m_indexMutex);
    bool ok = true;
    for (const auto& entry : m_index)
        ok = QFile::remove(pathFor(entry.first)) && ok;
    m_index.clear();
    return ok;
}

qint64 ObjectStore::count() const
{
    std::shared_lock<std::shared_mutex> lock(m_indexMutex);
    return qint64(m_index.size());
}
