#include "app/single_instance.h"

#include "platform/session_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    if (m_registered) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QString::fromLatin1(objectPath));
        bus.unregisterService(QString::fromLatin1(serviceName));
    }
}

SingleInstance::Outcome SingleInstance::claim(const QString &lockDir, Request request)
{
    QDBusConnection bus = sessionBusIfAny();
    if (bus.isConnected()) {
        const QString name = QString::fromLatin1(serviceName);
        if (bus.registerService(name)) {
            bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportScriptableSlots);
            m_registered = true;
            return Outcome::first;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(name, QString::fromLatin1(objectPath), name,
                                                           request == Request::openSettings
                                                               ? QStringLiteral("OpenSettings")
                                                               : QStringLiteral("OpenIsland"));
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        return reply.type() == QDBusMessage::ReplyMessage ? Outcome::handedOver : Outcome::alreadyRunning;
    }
    QString dir = lockDir;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return Outcome::failed;
    m_lockPath = QDir(dir).filePath(QStringLiteral("pebblo.lock"));
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock left by a process that has died is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Outcome::first;
    return m_lock->error() == QLockFile::LockFailedError ? Outcome::alreadyRunning : Outcome::failed;
}

void SingleInstance::OpenIsland()
{
    emit openIslandRequested();
}

void SingleInstance::OpenSettings()
{
    emit openSettingsRequested();
}
