/*
 * Answers from environment variables alone, read afresh on each call.
 */
#include "platform/desktop_session.h"

#include <QString>
#include <QStringList>

namespace DesktopSession {

bool isWayland()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

bool isGnome()
{
    // "ubuntu:GNOME" splits into two names and the second matches; an unset variable gives an
    // empty list, hence false.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &d : desktops)
        if (d.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace DesktopSession
