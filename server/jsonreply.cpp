/*
 * Wraps a JSON object as a compact body of type application/json through HttpServer::reply. data()
 * sends 200 with ok true, err() sends 200 with ok false, and error() sends ok false under the
 * given status.
 */
#include "jsonreply.h"

#include "httpserver.h"

#include <QJsonDocument>

#include "httpexchange.h"

void JsonReply::send(HttpAnswer& response, int status, const QJsonObject& object)
{
    HttpServer::reply(response, status, QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json");
}

void JsonReply::data(HttpAnswer& response, const QJsonValue& data)
{
    send(response, 200, QJsonObject { { QStringLiteral("ok"), true }, { QStringLiteral("data"), data } });
}

void JsonReply::err(HttpAnswer& response, const QString& text)
{
    send(response, 200, QJsonObject { { QStringLiteral("ok"), false }, { QStringLiteral("err"), text } });
}

void JsonReply::error(HttpAnswer& response, int status, const QString& text)
{
    send(response, status, QJsonObject { { QStringLiteral("ok"), false }, { QStringLiteral("error"), text } });
}
