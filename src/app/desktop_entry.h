#pragma once

#include <QByteArray>
#include <QString>

// The program's entry in the desktop's application list
// (~/.local/share/applications/pebblo.desktop): starts Pebblo, and its
// "Settings" action opens the settings window of the running one, which
// is the way in on desktops without a tray.
class DesktopEntry
{
public:
    DesktopEntry() = delete;

    static constexpr const char *fileName = "pebblo.desktop";

    // The entry for the program at `program` (an absolute path).
    static QByteArray content(const QString &program);
    // A path as one argument of an Exec line.
    static QString execArgument(const QString &path);
    // Writes the entry into `applicationsDir` when it differs from what is
    // there. A file of the same name that this program did not write is the
    // user's and is left alone. False with `error` set when writing failed
    // (the old file stays as it was).
    static bool install(const QString &applicationsDir, const QString &program, QString *error = nullptr);
};
