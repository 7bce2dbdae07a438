#pragma once

#include "state/shortcut_action.h"

#include <QDBusContext>
#include <QObject>
#include <QString>

// One Pebblo per user. The first instance holds a lock on "pebblo.lock" in
// the runtime folder and, where there is a session bus, the name
// "org.pebblo.Pebblo" on it, where it answers OpenIsland and OpenSettings. A
// later launch finds the lock held and, through the bus, asks the running
// one to open the island (or, with --settings, the settings window; with
// --action, what a shortcut does: PerformAction) and
// leaves; without a bus it can only leave. The lock is kept with a bus too:
// two launches that reach different buses (or none) still exclude each other.
class SingleInstance final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pebblo.Pebblo")
public:
    static constexpr const char *serviceName = "org.pebblo.Pebblo";
    static constexpr const char *objectPath = "/org/pebblo/Pebblo";

    enum class Outcome { first, handedOver, alreadyRunning, failed };
    // What a later launch asks the running one for.
    enum class Request { openIsland, openSettings };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // lockDir: where the lock file goes (the runtime folder when empty).
    Outcome claim(const QString &lockDir = QString(), Request request = Request::openIsland);

    enum class ActionOutcome { performed, refused, notRunning, noBus };
    // Asks the running Pebblo to do a shortcut's action; starts none. What
    // went wrong, for a person, in `error`.
    static ActionOutcome askAction(const QString &name, QString *error, const QString &lockDir = QString());
    QString lockPath() const { return m_lockPath; }

public slots:
    Q_SCRIPTABLE void OpenIsland();
    Q_SCRIPTABLE void OpenSettings();
    // Another process names the action: an unknown name is answered with
    // an error and does nothing.
    Q_SCRIPTABLE void PerformAction(const QString &name);

signals:
    void openIslandRequested();
    void openSettingsRequested();
    void actionRequested(ShortcutAction action);

private:
    enum class Lock { taken, held, unavailable };
    Lock takeLock(const QString &lockDir);
    static QString lockFilePath(const QString &lockDir);
    void releaseLock();

    int m_lockFd = -1;
    QString m_lockPath;
    bool m_registered = false;
};
