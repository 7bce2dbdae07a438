/*
 * Picks out the shell command to show the user and turns the user's decision into the JSON reply.
 */
#include "model/approval_policy.h"

#include "model/text_rules.h"

#include <QJsonObject>

std::optional<QString> ApprovalPolicy::commandToPresent(const QString &tool,
                                                        const QJsonValue &input)
{
    if (tool != u"Bash" && tool != u"shell")
        return std::nullopt;
    if (!input.isObject())
        return std::nullopt;
    const QJsonValue command = input.toObject().value(QStringLiteral("command"));
    if (!command.isString())
        return std::nullopt;
    const QString text = command.toString();
    // Trimming serves this blank test alone; the returned text keeps its spaces and line ends.
    if (trimmedWhitespaceAndNewlines(text).isEmpty())
        return std::nullopt;
    return text;
}

QString ApprovalPolicy::response(const QString &decision)
{
    if (decision == u"allow")
        return QStringLiteral(R"({"permissionDecision":"allow"})");
    if (decision == u"always" || decision == u"ask")
        return QStringLiteral(R"({"permissionDecision":"ask"})");
    // The fallback for unknown words; matching is case-sensitive, so "Allow" or an empty string
    // ends here.
    return QStringLiteral(R"({"permissionDecision":"deny"})");
}
