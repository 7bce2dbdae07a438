/*
 * Checks the two pure functions of ApprovalPolicy with tables of cases. One picks the command text
 * out of a tool call's JSON input, or gives nothing when there is none to show; the other turns a
 * decision word into a one-line JSON reply. Both match names and words exactly.
 */
#include "model/approval_policy.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The extra description key shows that other members of the input do not disturb the lookup.
QJsonValue withCommand(const QJsonValue &command)
{
    return QJsonObject{{"command", command}, {"description", "list files"}};
}

} // namespace

TEST(ApprovalPolicy, CommandToPresent)
{
    struct Case
    {
        const char *what;
        QString tool;
        QJsonValue input;
        std::optional<QString> expected;
    };
    // Expected back unchanged: blanks decide whether a command counts as empty, but are not cut
    // from the text presented.
    const QString padded = QStringLiteral("  rm -rf build\n");
    const Case cases[] = {
        {"Bash", "Bash", withCommand("ls -la"), QStringLiteral("ls -la")},
        {"shell", "shell", withCommand("ls"), QStringLiteral("ls")},
        {"kept untrimmed", "Bash", withCommand(padded), padded},
        {"lower-case bash", "bash", withCommand("ls"), std::nullopt},
        {"Shell", "Shell", withCommand("ls"), std::nullopt},
        {"other tool", "Edit", withCommand("ls"), std::nullopt},
        {"tool with blank", "Bash ", withCommand("ls"), std::nullopt},
        {"no input", "Bash", QJsonValue(QJsonValue::Undefined), std::nullopt},
        {"null input", "Bash", QJsonValue(QJsonValue::Null), std::nullopt},
        {"input is text", "Bash", QJsonValue("ls"), std::nullopt},
        {"input is array", "Bash", QJsonArray{"ls"}, std::nullopt},
        {"no command", "Bash", QJsonObject{{"cmd", "ls"}}, std::nullopt},
        {"command is number", "Bash", withCommand(42), std::nullopt},
        {"command is null", "Bash", withCommand(QJsonValue::Null), std::nullopt},
        {"command is array", "Bash", withCommand(QJsonArray{"ls"}), std::nullopt},
        {"empty command", "Bash", withCommand(""), std::nullopt},
        {"blanks and line ends", "Bash", withCommand(" \t\n\r\n "), std::nullopt},
        {"unicode blanks", "Bash", withCommand(QStringLiteral("\u00A0\u0085\u2028\u2029\u3000")),
         std::nullopt},
        {"zero-width space is not blank", "Bash", withCommand(QStringLiteral("\u200B")),
         QStringLiteral("\u200B")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ApprovalPolicy::commandToPresent(c.tool, c.input), c.expected) << c.what;
}

TEST(ApprovalPolicy, ResponseLines)
{
    const QString allow = QStringLiteral(R"({"permissionDecision":"allow"})");
    const QString ask = QStringLiteral(R"({"permissionDecision":"ask"})");
    const QString deny = QStringLiteral(R"({"permissionDecision":"deny"})");
    // Unknown words, the empty one included, fall to deny. Case and stray blanks matter, so "allow
    // " is denied, and "always" yields ask rather than allow.
    const std::pair<const char *, QString> cases[] = {
        {"allow", allow}, {"always", ask},  {"ask", ask},      {"deny", deny},
        {"Allow", deny},  {"allow ", deny}, {" allow", deny},  {"ALWAYS", deny},
        {"", deny},       {"yes", deny},    {"allow\n", deny},
    };
    for (const auto &[word, line] : cases)
        EXPECT_EQ(ApprovalPolicy::response(QString::fromLatin1(word)), line) << '"' << word << '"';
    // The reply has no line end of its own; a writer that separates messages by lines must add
    // one.
    EXPECT_FALSE(ApprovalPolicy::response(QStringLiteral("allow")).contains(u'\n'));
}
