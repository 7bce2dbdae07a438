#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What the desktop knows of one running application process. The fields are
// raw facts; which product they mean is decided by the host table of the
// hook server (hooks/claude_host.h).
struct AppProcess
{
    qint64 pid = 0;
    // Desktop-file id without ".desktop" ("org.gnome.Terminal"), when the
    // process was itself launched from that desktop file.
    QString desktopId;
    // File name of the program ("gnome-terminal-server", "kitty").
    QString executable;
    // X11 WM_CLASS class of its windows, when a window-system registry knows it.
    QString wmClass;

    bool operator==(const AppProcess &) const = default;
};

// Brings a running application's window to the front. The X11 shell provides
// the real one (_NET_ACTIVE_WINDOW); without one nothing can be activated.
class WindowActivator
{
public:
    virtual ~WindowActivator() = default;
    // ignoringOtherApps: take the focus even from the active application.
    virtual bool activate(qint64 pid, bool ignoringOtherApps) = 0;
};

// Running applications, installed applications and their activation.
class AppRegistry
{
public:
    virtual ~AppRegistry() = default;

    // The user's own running applications, in a stable order (by pid).
    virtual QList<AppProcess> runningProcesses() const = 0;
    virtual bool activate(const AppProcess &app, bool ignoringOtherApps) = 0;
    // The desktop file of an installed application, by desktop id.
    virtual std::optional<QString> desktopFile(const QString &desktopId) const = 0;
    // Starts an installed application from its desktop file; no shell.
    // A file (a folder) goes to the entry's file or URL field, as one
    // argument.
    virtual bool launch(const QString &desktopId, const QString &file = QString()) = 0;

    // The program's registry (ProcAppRegistry unless one was installed).
    static AppRegistry &shared();
    // Replaces the program's registry (the X11 shell at start-up, tests);
    // null restores the default. The registry must outlive its use.
    static void setShared(AppRegistry *registry);
};

// Linux registry from /proc and the XDG data folders: processes of this user
// with their launch desktop file (GIO_LAUNCHED_DESKTOP_FILE, counted only for
// the process it names) and program name. Activation goes to the installed
// WindowActivator.
class ProcAppRegistry : public AppRegistry
{
public:
    explicit ProcAppRegistry(QString procRoot = QStringLiteral("/proc"));

    QList<AppProcess> runningProcesses() const override;
    bool activate(const AppProcess &app, bool ignoringOtherApps) override;
    std::optional<QString> desktopFile(const QString &desktopId) const override;
    bool launch(const QString &desktopId, const QString &file = QString()) override;

    void setActivator(WindowActivator *activator) { m_activator = activator; }

    // The argument list of a desktop file's Exec line (quoting rules of the
    // desktop entry format); the first file or URL field code takes `file`,
    // the other field codes are removed; empty when unusable.
    static QStringList execArguments(const QString &exec, const QString &file = QString());
    // $XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS/applications.
    static QStringList applicationFolders();

private:
    QString m_procRoot;
    WindowActivator *m_activator = nullptr;
};

// A registry for tests: set the running and installed apps, see what was
// activated and launched.
class FakeAppRegistry : public AppRegistry
{
public:
    QList<AppProcess> running;
    QStringList installed;        // desktop ids
    bool activationResult = true; // what activate answers
    QList<std::pair<AppProcess, bool>> activated;
    QStringList launched;

    QList<AppProcess> runningProcesses() const override { return running; }
    bool activate(const AppProcess &app, bool ignoringOtherApps) override
    {
        activated.append({app, ignoringOtherApps});
        return activationResult;
    }
    std::optional<QString> desktopFile(const QString &desktopId) const override
    {
        if (installed.contains(desktopId))
            return QStringLiteral("/fake/applications/") + desktopId + QStringLiteral(".desktop");
        return std::nullopt;
    }
    bool launch(const QString &desktopId, const QString &file = QString()) override
    {
        if (!installed.contains(desktopId))
            return false;
        launched.append(file.isEmpty() ? desktopId : desktopId + QLatin1Char(' ') + file);
        return true;
    }
};
