#pragma once

// PipeWire with WirePlumber on a test session's runtime folder: where a
// screen cast's stream goes between the compositor's side and the program.
// `spawn` starts a program the session's way (its user, environment, log)
// and keeps it for the session to stop.

#include "support/wait_for.h"

#include <QFile>
#include <QString>

#include <functional>

inline bool startPipeWire(const QString &runtimeDir, const std::function<void(const QString &program)> &spawn,
                          QString *error)
{
    spawn(QStringLiteral("pipewire"));
    if (!waitFor([&] { return QFile::exists(runtimeDir + QStringLiteral("/pipewire-0")); }, 10000)) {
        *error = QStringLiteral("pipewire did not start");
        return false;
    }
    spawn(QStringLiteral("wireplumber"));
    return true;
}
