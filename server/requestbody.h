#ifndef REQUESTBODY_H
#define REQUESTBODY_H

#include "httpexchange.h"
#include "requestjournal.h"
#include "spoolbody.h"

#include <QByteArray>
#include <QList>

#include <functional>

// The body of one request, whole in memory or in its spool file by the
// time a handler runs, taken piece by piece so that an upload goes to its
// file without ever being held whole. A form body is taken part by part
// (multipart/form-data, its boundary from the Content-Type).
class RequestBody
{
public:
    using Piece = std::function<bool(const char* data, size_t length)>;
    using PartStart = std::function<bool(const FormPart& part)>;

    RequestBody(const SpoolBody::value_type& source, const QByteArray& contentType);

    // Each piece in order; false when a piece was refused or the body
    // could not be read.
    bool read(const Piece& piece);
    // A form body: each part's head, then its content in pieces; false
    // also for a form that is not well formed.
    bool readForm(const PartStart& start, const Piece& piece);
    // The rest of the body is not wanted: its pieces are not handed on.
    void refuse() { m_refused = true; }

    bool started() const { return m_started; }
    qint64 size() const { return m_source.size(); }
    // For the request journal: the first bytes handed on, or each form part's.
    const QByteArray& kept() const { return m_kept; }
    const QList<RequestJournal::Part>& keptParts() const { return m_keptParts; }
    // The whole body, for handlers that read it at once.
    std::string whole() const;

private:
    // length bytes from offset; fewer at the end.
    bool fetch(qint64 offset, size_t length, std::string* out) const;
    void keep(const char* data, size_t length);

    const SpoolBody::value_type& m_source;
    QByteArray m_boundary;
    bool m_started = false;
    bool m_refused = false;
    QByteArray m_kept;
    QList<RequestJournal::Part> m_keptParts;
};

#endif
