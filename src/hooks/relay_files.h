#pragma once

#include <QByteArray>
#include <QString>

// The relay that every agent hook runs: the POSIX shell wrapper "bl-hook"
// and the Python relay "bl-hook.py" beside it, built into the program.
class RelayFiles
{
public:
    static QByteArray blHookShellWrapper();
    static QByteArray blHookPythonGitHub();

    // Puts both files into the support folder (0700) with mode 0755,
    // replacing whatever is there. False (and logged) when a file could not
    // be written; a file that was there before stays as it was.
    static bool install(const QString &supportDir);
};
