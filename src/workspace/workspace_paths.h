#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Files and server paths that the workspace host reaches on the page's
// behalf. The page is not fully trusted, so both are held to fixed shapes.

// The sign-in scripts of the workspace project, the only files it may run.
inline const QStringList &signInScriptNames()
{
    static const QStringList names{QStringLiteral("Conectar-Claude.command"),
                                   QStringLiteral("Conectar-Codex.command"),
                                   QStringLiteral("Conectar-GitHub.command")};
    return names;
}

// The script `fileName` inside `projectRoot`, as a canonical path, when it is
// one of the fixed names, a regular file whose real location stays inside
// the project root, owned by root or this user and writable by nobody else.
// Otherwise nothing, with the reason in `why`.
std::optional<QString> signInScript(const QString &projectRoot, const QString &fileName, QString *why = nullptr);

// The argument list that runs a checked script in a terminal window of the
// desktop: the terminal, "-e", "/bin/sh", the script. Never a shell string.
QStringList signInScriptCommand(const QString &terminal, const QString &script);

// A workspace server path: accepted when it starts with "/api/", holds no
// empty, "." or ".." segment (also when percent-encoded), no query,
// fragment, backslash or control character. Returns the path unchanged.
std::optional<QString> workspaceServicePath(const QString &path);

// `base` followed by "/" and `segment` percent-encoded as one path segment
// (a "/", "?", "#" or "%" in it cannot change the path); nothing for an
// empty, "." or ".." segment.
std::optional<QString> appendPathSegment(const QString &base, const QString &segment);
