#pragma once

#include <QLockFile>
#include <QObject>

#include <memory>

// One Pebblo per user. The first instance takes the name "org.pebblo.Pebblo"
// on the session bus and answers OpenIsland and OpenSettings; a later launch
// asks it to open the island (or, with --settings, the settings window) and
// leaves. Without a session bus a lock file in the runtime
// folder keeps the second one out (it cannot reach the first then).
class SingleInstance final : public QObject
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

    // lockDir: where the lock file goes without a bus (the runtime folder
    // when empty).
    Outcome claim(const QString &lockDir = QString(), Request request = Request::openIsland);
    QString lockPath() const { return m_lockPath; }

public slots:
    Q_SCRIPTABLE void OpenIsland();
    Q_SCRIPTABLE void OpenSettings();

signals:
    void openIslandRequested();
    void openSettingsRequested();

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockPath;
    bool m_registered = false;
};
