/*
 * Parses one line as JSON and picks its kind by the first matching rule, leaving the default
 * Invalid and an empty payload when parsing fails.
 */
#include "hooks/hook_request.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

HookRequest HookRequest::classify(const QByteArray &line)
{
    HookRequest request;
    if (line.isEmpty())
        return request;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    // A top-level array parses without error but is still Invalid.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return request;
    request.payload = doc.object();
    const QJsonValue kind = request.payload.value(QLatin1String("pebblo_kind"));
    const QJsonValue name = request.payload.value(QLatin1String("hook_event_name"));
    request.eventName = name.isString() ? name.toString() : QString();
    // An unrecognised pebblo_kind falls through to the event name, and "{}" ends as an Event with
    // an empty name.
    if (kind.isString() && kind.toString() == QLatin1String("statusline"))
        request.kind = Kind::StatusLine;
    else if (kind.isString() && kind.toString() == QLatin1String("ask_user_question"))
        request.kind = Kind::Question;
    else if (request.eventName == QLatin1String("PermissionRequest"))
        request.kind = Kind::PermissionRequest;
    else
        request.kind = Kind::Event;
    return request;
}
