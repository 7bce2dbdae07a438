#pragma once

#include <QJsonObject>
#include <QLatin1String>
#include <QString>

#include <optional>

// Reading the fields of a hook payload: outside data, so every field may be
// missing or of another type.
struct HookPayload
{
    // The field's text, empty when it is absent or not a text.
    static QString text(const QJsonObject &payload, QLatin1String key);
    static std::optional<QString> optionalText(const QJsonObject &payload, QLatin1String key);
    static QJsonObject object(const QJsonObject &payload, QLatin1String key);
    // "session_id", else "conversation_id", else "unknown".
    static QString session(const QJsonObject &payload);
    // The session's project: the folder's name, cut to the 255 characters a
    // real folder name can have, "Session" without one, then aliased.
    static QString projectName(const QString &cwd);
    // How a note names the agent that answered a request itself.
    static QString agentName(const QString &pillId, const QString &claudeHost);
};
