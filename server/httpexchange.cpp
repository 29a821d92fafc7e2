/*
 * Finds and sets header fields by name for requests and answers alike, comparing names without
 * regard to case. find returns the first match, and setHeader replaces the first match or else
 * appends a new field.
 */
#include "httpexchange.h"

#include <strings.h>

namespace {
template<class Fields>
QByteArray find(const Fields& fields, const char* name)
{
    for (const auto& f : fields)
        if (::strcasecmp(f.first.c_str(), name) == 0)
            return QByteArray(f.second.data(), int(f.second.size()));
    return QByteArray();
}
} // namespace

QByteArray HttpRequest::header(const char* name) const { return find(headers, name); }

bool HttpRequest::isForm() const
{
    // Trimming and lowercasing let " Multipart/Form-Data; boundary=x" count as a form.
    return header("Content-Type").trimmed().toLower().startsWith("multipart/form-data");
}

void HttpAnswer::setHeader(const char* name, const char* value)
{
    for (auto& f : headers) {
        if (::strcasecmp(f.first.c_str(), name) == 0) {
            f.second = value;
            return;
        }
    }
    headers.emplace_back(name, value);
}

QByteArray HttpAnswer::header(const char* name) const { return find(headers, name); }
