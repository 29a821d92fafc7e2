#ifndef JSONREPLY_H
#define JSONREPLY_H

#include <QJsonObject>
#include <QString>

struct HttpAnswer;

// The JSON answers of the account server: {"ok": true, "data": ...} on
// success and {"ok": false, "err"/"error": ...} on failure, as the client
// reads them.
class JsonReply
{
public:
    static void send(HttpAnswer& response, int status, const QJsonObject& object);
    static void data(HttpAnswer& response, const QJsonValue& data);
    // "err" carries identifiers and sentences of sign-up and settings.
    static void err(HttpAnswer& response, const QString& text);
    // "error" carries the text of points and tokens failures.
    static void error(HttpAnswer& response, int status, const QString& text);
};

#endif
