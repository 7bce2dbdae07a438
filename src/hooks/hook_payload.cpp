/*
 * Checks the type of each JSON field before reading it, so a number or null under a text key
 * counts as missing instead of being converted.
 */
#include "hooks/hook_payload.h"

#include "hooks/hook_server.h"
#include "model/file_diff.h"
#include "model/text_rules.h"

#include <QJsonValue>

QString HookPayload::text(const QJsonObject &payload, QLatin1String key)
{
    const QJsonValue value = payload.value(key);
    return value.isString() ? value.toString() : QString();
}

std::optional<QString> HookPayload::optionalText(const QJsonObject &payload, QLatin1String key)
{
    const QJsonValue value = payload.value(key);
    // An empty string still counts as present here, while text() gives the same result for empty
    // and missing.
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QJsonObject HookPayload::object(const QJsonObject &payload, QLatin1String key)
{
    const QJsonValue value = payload.value(key);
    return value.isObject() ? value.toObject() : QJsonObject();
}

QString HookPayload::session(const QJsonObject &payload)
{
    // The demo mode knows its own cards by this id; an agent that happens to
    // use it gets it renamed, so that the demo never clears its request.
    static const QString reserved = QStringLiteral("demo_session");
    // Applies to both id fields: "demo_session" becomes "demo_session (agent)", and other ids pass
    // unchanged.
    const auto named = [](const QString &s) { return s == reserved ? s + QStringLiteral(" (agent)") : s; };
    // An empty session_id is returned as it is; only a missing or non-string one falls through to
    // conversation_id.
    if (auto s = optionalText(payload, QLatin1String("session_id")))
        return named(*s);
    if (auto s = optionalText(payload, QLatin1String("conversation_id")))
        return named(*s);
    return QStringLiteral("unknown");
}

QString HookPayload::projectName(const QString &cwd)
{
    QString name = graphemePrefix(lastPathComponent(cwd), 255);
    if (name.isEmpty())
        name = QStringLiteral("Session");
    // The fallback is set before this call, so "Session" goes through the aliasing too.
    return HookServer::aliasProjectName(name);
}

QString HookPayload::agentName(const QString &pillId, const QString &claudeHost)
{
    if (pillId == QLatin1String("agent_cursor"))
        return QStringLiteral("Cursor");
    if (pillId == QLatin1String("agent_codex"))
        return QStringLiteral("Codex");
    if (pillId == QLatin1String("agent_copilot"))
        return QStringLiteral("Copilot CLI");
    if (pillId == QLatin1String("agent_muse"))
        return QStringLiteral("Muse Code");
    if (pillId == QLatin1String("agent_hermes"))
        return QStringLiteral("Hermes");
    // Ids are compared exactly, so an empty or unlisted one ends here with the caller's text.
    return claudeHost;
}
