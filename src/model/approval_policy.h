#pragma once

// Which permission requests the island presents, and the reply line that
// goes back to the agent's hook relay for the user's decision.

#include <QJsonValue>
#include <QString>

#include <optional>

class ApprovalPolicy
{
public:
    ApprovalPolicy() = delete;

    // The command to show for a "Bash" or "shell" request whose input holds
    // a non-blank "command" text, exactly as received; none otherwise.
    // `input` is Undefined when the request carried none.
    static std::optional<QString> commandToPresent(const QString &tool, const QJsonValue &input);

    // Reply line for a decision word, without a line end. Only "allow"
    // allows; "always" and "ask" ask; every other word denies.
    static QString response(const QString &decision);
};
