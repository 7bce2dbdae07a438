/*
 * Checks names and paths handed over by the page and gives back either a usable value or nullopt.
 * A script name must pass the fixed list first, then it is resolved on disk, and the resolved file
 * is what gets inspected and returned. Building the command repeats none of these checks, so it
 * must be given that returned path.
 */
#include "workspace/workspace_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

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
    // Resolved as well because the containment test compares it with a resolved script path; a
    // root reached through a symlink would otherwise not be its prefix.
    const QString root = QFileInfo(projectRoot).canonicalFilePath();
    if (root.isEmpty())
        return refuse("project root missing");
    const QString real = QFileInfo(root + QLatin1Char('/') + fileName).canonicalFilePath();
    if (real.isEmpty())
        return refuse("script missing");
    // The added slash keeps siblings out: with root /home/u/app, a link to /home/u/app2/x is
    // refused.
    if (!real.startsWith(root + QLatin1Char('/')))
        return refuse("script lies outside the project");
    struct stat st {};
    if (::stat(QFile::encodeName(real).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return refuse("script is not a regular file");
    if (st.st_uid != 0 && st.st_uid != ::getuid())
        return refuse("script owned by another user");
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return refuse("script writable by others");
    return real;
}

QStringList signInScriptCommand(const QString &terminal, const QString &script)
{
    return {terminal, QStringLiteral("-e"), QStringLiteral("/bin/sh"), script};
}

namespace {

bool dotOrEmpty(const QString &segment)
{
    // Decoded first, so "%2E%2e" is caught as "..".
    const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
    return decoded.isEmpty() || decoded == QLatin1String(".") || decoded == QLatin1String("..");
}

} // namespace

std::optional<QString> workspaceServicePath(const QString &path)
{
    if (!path.startsWith(QLatin1String("/api/")))
        return std::nullopt;
    for (const QChar c : path) {
        if (c.unicode() < 0x21 || c.unicode() == 0x7f || c == QLatin1Char('?') || c == QLatin1Char('#')
            || c == QLatin1Char('\\'))
            return std::nullopt;
    }
    // Dropping the leading slash avoids an empty first segment; "/api/" alone still splits into
    // "api" and "" and is refused.
    const QStringList segments = path.mid(1).split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        if (dotOrEmpty(segment))
            return std::nullopt;
    }
    return path;
}

std::optional<QString> appendPathSegment(const QString &base, const QString &segment)
{
    if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
        return std::nullopt;
    QString joined = base;
    if (!joined.endsWith(QLatin1Char('/')))
        joined += QLatin1Char('/');
    return joined + QString::fromLatin1(QUrl::toPercentEncoding(segment));
}
