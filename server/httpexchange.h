#ifndef HTTPEXCHANGE_H
#define HTTPEXCHANGE_H

#include <QByteArray>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QFile;

// One request as its handler sees it: method, target and header fields as
// they arrived, and a body read whole (routes that take their body piece by
// piece read it through RequestContext::body instead).
struct HttpRequest
{
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string remoteAddress;

    // The value of the first field called name (in any case), or empty.
    QByteArray header(const char* name) const;
    bool isForm() const;
};

// One part of a form upload, as its head names it.
struct FormPart
{
    std::string name;
    std::string filename;
    std::string contentType;
};

// A handler's answer: a status, header fields, and a body held in memory
// or length bytes of a file from offset, read as they are sent. Status 0
// ends the connection without an answer.
struct HttpAnswer
{
    int status = 404;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::shared_ptr<QFile> file;
    qint64 fileOffset = 0;
    qint64 fileLength = 0;

    // Sets the field called name, replacing one set before.
    void setHeader(const char* name, const char* value);
    QByteArray header(const char* name) const;
    qint64 bodyLength() const { return file ? fileLength : qint64(body.size()); }
};

#endif
