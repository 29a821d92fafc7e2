/*
 * Stores an object as one file: a text header begins with a fixed magic line, then holds key,
 * etag, owner and type lines and ends with a blank line, and the body bytes follow. Writer first
 * writes the header with a zero-filled etag of the final width. It then appends the body while
 * hashing it with MD5, and at commit it overwrites that placeholder with the uppercase hex digest
 * before the file takes its path. open() parses the header and seeks past it; readMeta() and
 * read() build on it.
 */
#include "objectfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
const QByteArray magic = "PENLARK-OBJECT 1\n";
const QByteArray blankETag(32, '0');

QByteArray oneLine(QByteArray text)
{
    // Line breaks become spaces, so a value can neither add header lines nor end the header early.
    text.replace('\n', ' ');
    text.replace('\r', ' ');
    return text;
}

// Parses the header at the start of bytes; returns its length, or -1.
int parseHeader(const QByteArray& bytes, ObjectMeta* meta)
{
    if (!bytes.startsWith(magic))
        return -1;
    // The search starts on the magic's own trailing newline, so a header with no field lines still
    // ends at the following blank line.
    const int end = bytes.indexOf("\n\n", magic.size() - 1);
    if (end < 0)
        return -1;
    // The slice keeps the first newline of the pair, so the last line is split off like the
    // others; names that are empty or unknown are ignored.
    const QList<QByteArray> lines = bytes.mid(magic.size(), end - magic.size() + 1).split('\n');
    for (const QByteArray& line : lines) {
        const int space = line.indexOf(' ');
        const QByteArray name = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (name == "key")
            meta->key = value;
        else if (name == "etag")
            meta->etag = value;
        else if (name == "owner")
            meta->owner = value;
        else if (name == "type")
            meta->contentType = value;
    }
    // The length covers both newlines. A header without a key counts as not parsed.
    return meta->key.isEmpty() ? -1 : end + 2;
}
} // namespace

bool ObjectFile::Writer::open(const QString& temporaryFolder, const ObjectMeta& meta, QString* error)
{
    m_meta = meta;
    const QByteArray start = magic + "key " + oneLine(meta.key) + "\netag ";
    // The placeholder has the width of an MD5 hex digest, 32 characters, so the digest later
    // overwrites it in place without moving the body.
    const QByteArray header = start + QByteArray(blankETag.size(), '0') + "\nowner " + oneLine(meta.owner) + "\ntype "
        + oneLine(meta.contentType) + "\n\n";
    // Keeping the header within maxHeader matters because open() reads only that many bytes to
    // find the header's end.
    if (header.size() > maxHeader) {
        *error = QStringLiteral("the object's header is longer than %1 bytes").arg(maxHeader);
        return false;
    }
    // Offset of the etag value, just after "etag ", where commit() writes the digest.
    m_etagAt = start.size();
    m_headerSize = header.size();
    return m_file.open(temporaryFolder, error) && m_file.append(header.constData(), header.size());
}

bool ObjectFile::Writer::append(const char* data, qint64 size)
{
    m_md5.addData(data, int(size));
    return m_file.append(data, size);
}

bool ObjectFile::Writer::commit(const QString& path, ObjectMeta* stored, QString* error)
{
    m_meta.etag = m_md5.result().toHex().toUpper();
    m_meta.size = size();
    // A failed write is kept by the file, and commit() reports it.
    m_file.writeAt(m_etagAt, m_meta.etag);
    if (!m_file.commit(path, error))
        return false;
    m_meta.modified = QFileInfo(path).lastModified().toMSecsSinceEpoch();
    if (stored)
        *stored = m_meta;
    return true;
}

bool ObjectFile::write(const QString& path, const QString& temporaryFolder, const ObjectMeta& meta,
                       const QByteArray& body, QString* error)
{
    Writer writer;
    return writer.open(temporaryFolder, meta, error) && writer.append(body.constData(), body.size())
        && writer.commit(path, nullptr, error);
}

bool ObjectFile::readMeta(const QString& path, ObjectMeta* meta)
{
    QFile file;
    return open(path, meta, &file);
}

bool ObjectFile::open(const QString& path, ObjectMeta* meta, QFile* file)
{
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    const int length = parseHeader(file->read(maxHeader), meta);
    if (length < 0 || !file->seek(length))
        return false;
    // Size and time of the very file opened, not of what the path names
    // now: an upload may have put another version there meanwhile.
    struct stat opened;
    if (::fstat(file->handle(), &opened) != 0)
        return false;
    // The body size is the file's size less the header; a negative result makes open() fail.
    meta->size = qint64(opened.st_size) - length;
    meta->modified = qint64(opened.st_mtim.tv_sec) * 1000 + opened.st_mtim.tv_nsec / 1000000;
    return meta->size >= 0;
}

bool ObjectFile::read(const QString& path, ObjectMeta* meta, QByteArray* body)
{
    QFile file;
    if (!open(path, meta, &file))
        return false;
    *body = file.readAll();
    // Fewer bytes than the header's length implies make read() fail.
    return body->size() == meta->size;
}
