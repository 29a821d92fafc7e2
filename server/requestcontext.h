#ifndef REQUESTCONTEXT_H
#define REQUESTCONTEXT_H

#include <QByteArray>
#include <QString>

class RequestBody;
struct HttpAnswer;
struct HttpRequest;

// A credential its route's head check found right, kept for the handler
// so that it is checked, and counted, once.
struct CheckedCredential
{
    QString name;
    QString password;
    bool isValid() const { return !name.isEmpty(); }
};

// What the server worked out about one request before its handler runs,
// and what the handler leaves for the log line.
struct RequestContext
{
    QByteArray path;    // percent-decoded path
    QByteArray query;   // query text as received
    QString publicBase; // "http://host:port" as the client reached the server
    QString remote;     // the client's address
    QByteArray range;   // a GET's Range header, applied by the answer (ByteRange)
    RequestBody* body = nullptr; // on routes that take their body piece by piece
    CheckedCredential checked;   // by the route's head check, if it ran
    QString account;    // for the log: the account the request acted for
    QString note;       // for the log: an error code or a short remark
};

#endif
