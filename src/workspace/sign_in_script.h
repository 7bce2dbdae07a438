#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The page may ask for a provider's sign-in; it is not fully trusted, so
// only these files, checked, are ever run.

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
