/*
 * Decides whether a sign-in script of the workspace project may run, and builds the command that
 * runs it. The checks go from the name to the resolved path to the file's owner and mode, and the
 * first one that fails ends the search with a reason.
 */
#include "workspace/sign_in_script.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

std::optional<QString> signInScript(const QString &projectRoot, const QString &fileName, QString *why)
{
    auto refuse = [why](const char *reason) -> std::optional<QString> {
        if (why)
            *why = QString::fromLatin1(reason);
        return std::nullopt;
    };
    if (!signInScriptNames().contains(fileName))
        return refuse("not a sign-in script name");
    if (projectRoot.isEmpty() || !QDir::isAbsolutePath(projectRoot))
        return refuse("no project root");
    // canonicalFilePath resolves symbolic links and gives an empty string for a path that does not
    // exist.
    const QString root = QFileInfo(projectRoot).canonicalFilePath();
    if (root.isEmpty())
        return refuse("project root missing");
    const QString real = QFileInfo(root + QLatin1Char('/') + fileName).canonicalFilePath();
    if (real.isEmpty())
        return refuse("script missing");
    // The slash is part of the prefix: with root /work/app, a link leading to /work/app-old/x is
    // refused.
    if (!real.startsWith(root + QLatin1Char('/')))
        return refuse("script lies outside the project");
    struct stat st {};
    if (::stat(QFile::encodeName(real).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return refuse("script is not a regular file");
    if (st.st_uid != 0 && st.st_uid != ::getuid())
        return refuse("script owned by another user");
    // Mode 0644 or 0755 passes, 0664 does not.
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return refuse("script writable by others");
    return real;
}

QStringList signInScriptCommand(const QString &terminal, const QString &script)
{
    // A path with spaces stays one argument, and the script needs no execute bit because sh reads
    // it.
    return {terminal, QStringLiteral("-e"), QStringLiteral("/bin/sh"), script};
}
