/*
 * Hands one request body, held in memory or in a spool file, to callbacks in bounded pieces: raw
 * through read(), or as multipart form parts through readForm(), each allowed once per object.
 * Both read by offset through fetch(). readForm() slides a window over the body to find boundary
 * lines, and keep() copies the first bytes of the body, or of each part, for the journal.
 */
#include "requestbody.h"

#include <cerrno>
#include <unistd.h>

namespace {
const size_t pieceSize = 64 * 1024;
const int longestPartHead = 16 * 1024;

std::string text(const QByteArray& b) { return std::string(b.constData(), size_t(b.size())); }

// A parameter of a header value: name="value" or name=value.
QByteArray parameter(const QByteArray& value, const QByteArray& name)
{
    // Example: for form-data; name="file"; filename="a.txt" and name "name", the item "filename"
    // does not match because the whole name before '=' is compared, and "file" comes back without
    // its quotes. The name passed must be lower case.
    for (const QByteArray& item : value.split(';')) {
        const QByteArray t = item.trimmed();
        const int eq = t.indexOf('=');
        if (eq < 0 || t.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray v = t.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return QByteArray();
}

bool partHead(const QByteArray& head, FormPart* part)
{
    bool formData = false;
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.left(line.size() - 1) : line;
        const int colon = l.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = l.left(colon).trimmed().toLower();
        const QByteArray value = l.mid(colon + 1).trimmed();
        if (name == "content-disposition") {
            formData = value.toLower().startsWith("form-data");
            part->name = text(parameter(value, "name"));
            part->filename = text(parameter(value, "filename"));
        } else if (name == "content-type") {
            part->contentType = text(value);
        }
    }
    return formData;
}
} // namespace

// m_source is a reference, so the source must outlive this object. Without a boundary parameter,
// m_boundary is empty and readForm() refuses.
RequestBody::RequestBody(const SpoolBody::value_type& source, const QByteArray& contentType)
    : m_source(source)
    , m_boundary(parameter(contentType, "boundary"))
{
}

bool RequestBody::fetch(qint64 offset, size_t length, std::string* out) const
{
    if (!m_source.spooled()) {
        const std::string& m = m_source.memory();
        // append clamps length to what remains, so a read past the end yields fewer bytes, or
        // none.
        out->append(m, size_t(std::min<qint64>(offset, qint64(m.size()))), length);
        return true;
    }
    const size_t start = out->size();
    out->resize(start + length);
    size_t got = 0;
    while (got < length) {
        // pread leaves the file offset alone; an interrupted call is retried, and a zero read ends
        // the loop with a short result.
        const ssize_t n = ::pread(m_source.fd(), &(*out)[start + got], length - got, off_t(offset + qint64(got)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out->resize(start + got);
            return false;
        }
        if (n == 0)
            break;
        got += size_t(n);
    }
    out->resize(start + got);
    return true;
}

bool RequestBody::read(const Piece& piece)
{
    if (m_started)
        return false;
    m_started = true;
    std::string buffer;
    // An empty fetch before size() is reached fails the read; after refuse() the loop stops and
    // reports success.
    for (qint64 at = 0; at < size() && !m_refused; at += qint64(buffer.size())) {
        buffer.clear();
        if (!fetch(at, pieceSize, &buffer) || buffer.empty())
            return false;
        // Kept before the callback, so the journal holds the bytes even when the piece is refused.
        keep(buffer.data(), buffer.size());
        if (!piece(buffer.data(), buffer.size()))
            return false;
    }
    return true;
}

bool RequestBody::readForm(const PartStart& start, const Piece& piece)
{
    if (m_started || m_boundary.isEmpty())
        return false;
    m_started = true;
    const std::string dash = "--" + text(m_boundary);
    const std::string delimiter = "\r\n" + dash;
    std::string window;
    qint64 next = 0;
    const auto more = [&] {
        const size_t before = window.size();
        if (next >= size() || !fetch(next, pieceSize, &window))
            return false;
        next += qint64(window.size() - before);
        return window.size() > before;
    };
    // The first boundary, after a preamble if there is one.
    size_t at = 0;
    // A boundary at the very start needs no preceding CRLF; anywhere later it must follow one.
    while ((at = window.find(window.compare(0, dash.size(), dash) == 0 ? dash : delimiter)) == std::string::npos) {
        if (window.size() > pieceSize)
            window.erase(0, window.size() - delimiter.size());
        if (!more())
            return false;
    }
    window.erase(0, at + (window.compare(at, dash.size(), dash) == 0 ? dash.size() : delimiter.size()));
    for (;;) {
        // After a boundary: "--" ends the form, CRLF starts a part.
        while (window.size() < 2)
            if (!more())
                return false;
        if (window.compare(0, 2, "--") == 0)
            return true;
        if (window.compare(0, 2, "\r\n") != 0)
            return false;
        size_t end;
        while ((end = window.find("\r\n\r\n")) == std::string::npos) {
            if (window.size() > size_t(longestPartHead) || !more())
                return false;
        }
        FormPart part;
        if (!partHead(QByteArray(window.data() + 2, int(end) - 2), &part))
            return false;
        window.erase(0, end + 4);
        m_keptParts << RequestJournal::Part { QByteArray::fromStdString(part.name), QByteArray::fromStdString(part.filename),
                                              QByteArray::fromStdString(part.contentType), QByteArray() };
        if (!m_refused && !start(part))
            return false;
        for (;;) {
            const size_t found = window.find(delimiter);
            // Only bytes that cannot begin a delimiter are handed on. Example: with a 14-byte
            // delimiter and 100 bytes that lack it, 87 go out and the last 13 wait for more data,
            // since they may be the start of a delimiter.
            const size_t sure = found != std::string::npos ? found
                : window.size() >= delimiter.size()        ? window.size() - delimiter.size() + 1
                                                           : 0;
            if (sure > 0)
                keep(window.data(), sure);
            if (sure > 0 && !m_refused && !piece(window.data(), sure))
                return false;
            window.erase(0, sure);
            if (found != std::string::npos) {
                window.erase(0, delimiter.size());
                break;
            }
            if (!more())
                return false;
        }
    }
}

void RequestBody::keep(const char* data, size_t length)
{
    QByteArray& kept = m_keptParts.isEmpty() ? m_kept : m_keptParts.last().content;
    // Each target holds at most bodyLimit bytes: with 1,048,000 already kept, a 64 KiB piece adds
    // only 576.
    kept.append(data, int(qMin<qint64>(qint64(length), RequestJournal::bodyLimit - kept.size())));
}

std::string RequestBody::whole() const
{
    std::string all;
    fetch(0, size_t(size()), &all);
    return all;
}
