#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Hosts the workspace's links are checked against. One value each, used both
// to recognise and to build addresses; changeable for tests and forks.
struct WorkspaceHosts
{
    QString claudeWeb = QStringLiteral("claude.ai");
    QString googleAccounts = QStringLiteral("accounts.google.com");
    QString notionMcp = QStringLiteral("mcp.notion.com");
};

// A pasted Claude or Codex conversation link as the deep link its desktop
// application opens, or nothing when the text is not such a link:
//   codex://threads/<UUID>                          -> codex://threads/<UUID>
//   https|claude://<claude host>/(chat|project)/<UUID> -> claude://<host>/<part>/<UUID>
// Comparisons are exact; query and fragment are dropped. Pure.
std::optional<QUrl> conversationURL(const QString &text, const WorkspaceHosts &hosts = {});

// True for a UUID in its 8-4-4-4-12 hexadecimal text form, either case, no braces.
bool isUuidText(const QString &text);

// New coding-session links: claude://code/new?folder=<path>[&q=<draft>] and
// codex://threads/new?path=<path>[&prompt=<draft>]. `folder` is written with
// its "." and ".." segments resolved. Query values are percent-encoded
// so that a draft cannot add items of its own.
enum class SessionProvider { claude, codex };
QUrl sessionURL(SessionProvider provider, const QString &folder, const QString &draft);

// The new Claude chat link: claude://<claude host>/new[?q=<draft>].
QUrl claudeChatURL(const QString &draft, const WorkspaceHosts &hosts = {});
