#pragma once

#include <QLockFile>
#include <QObject>

#include <memory>

// One Pebblo per user. The first instance takes the name "org.pebblo.Pebblo"
// on the session bus and answers OpenIsland; a later launch asks it to open
// the island and leaves. Without a session bus a lock file in the runtime
// folder keeps the second one out (it cannot reach the first then).
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pebblo.Pebblo")
public:
    static constexpr const char *serviceName = "org.pebblo.Pebblo";
    static constexpr const char *objectPath = "/org/pebblo/Pebblo";

    enum class Outcome { first, handedOver, alreadyRunning, failed };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // lockDir: where the lock file goes without a bus (the runtime folder
    // when empty).
    Outcome claim(const QString &lockDir = QString());
    QString lockPath() const { return m_lockPath; }

public slots:
    Q_SCRIPTABLE void OpenIsland();

signals:
    void openIslandRequested();

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockPath;
    bool m_registered = false;
};
