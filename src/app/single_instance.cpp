/*
 * Lets one instance run per runtime folder and session bus, and carries the wishes of later
 * launches to the running one. claim takes the file lock first and the bus name second; a launch
 * that loses either sends a D-Bus call, if it has a bus, and reports how that went. Calls from the
 * bus come in through the slots and leave as Qt signals. askAction needs no object: it probes the
 * lock without keeping it and claims nothing. The destructor gives back whatever claim left held.
 */
#include "app/single_instance.h"

#include "platform/session_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QtDebug>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Asks the Pebblo that holds the lock for what this launch wanted. It takes
// its bus name just after the lock, so a launch racing its start waits for
// the name a little.
SingleInstance::Outcome askRunning(QDBusConnection &bus, SingleInstance::Request request)
{
    const QString name = QString::fromLatin1(SingleInstance::serviceName);
    QDBusConnectionInterface *names = bus.interface();
    const QDeadlineTimer deadline(5000);
    // Looks every 50 ms for up to 5 s. If the name has not appeared by then the call is sent all
    // the same, and the type of its reply decides the outcome.
    while (names && !names->isServiceRegistered(name).value() && !deadline.hasExpired())
        QThread::msleep(50);
    QDBusMessage call = QDBusMessage::createMethodCall(name, QString::fromLatin1(SingleInstance::objectPath), name,
                                                       request == SingleInstance::Request::openSettings
                                                           ? QStringLiteral("OpenSettings")
                                                           : QStringLiteral("OpenIsland"));
    // Blocks for at most 3 s. A timeout comes back as an error message, so it counts as
    // alreadyRunning.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage ? SingleInstance::Outcome::handedOver
                                                      : SingleInstance::Outcome::alreadyRunning;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    // The name goes before the lock, the reverse of claim, so a new launch that gets the freed
    // lock does not find the name still registered here.
    if (m_registered) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QString::fromLatin1(objectPath));
        bus.unregisterService(QString::fromLatin1(serviceName));
    }
    releaseLock();
}

SingleInstance::Lock SingleInstance::takeLock(const QString &lockDir)
{
    m_lockPath = lockFilePath(lockDir);
    if (m_lockPath.isEmpty())
        return Lock::unavailable;
    // flock: the kernel lets go when the process ends however it ends, so no
    // lock is ever stale and none can be taken from a running Pebblo.
    const int fd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qWarning().noquote() << "pebblo: cannot open" << m_lockPath << ":" << std::strerror(errno);
        return Lock::unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close(), which may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Lock::held;
        qWarning().noquote() << "pebblo: cannot lock" << m_lockPath << ":" << std::strerror(error);
        return Lock::unavailable;
    }
    // The lock lasts as long as this descriptor stays open. O_CLOEXEC keeps it out of programs
    // started from here, which could otherwise hold the lock on after this one has ended.
    m_lockFd = fd;
    // The holder's process id, for a person looking.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    // A failed write is ignored, since the lock alone counts. Truncating first clears a longer old
    // id: writing 99 over 12345 would otherwise leave a stray 45 on a second line.
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    return Lock::taken;
}

QString SingleInstance::lockFilePath(const QString &lockDir)
{
    QString dir = lockDir;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty path means there is no usable folder: takeLock then reports unavailable, and
    // askAction skips its lock probe.
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return {};
    return QDir(dir).filePath(QStringLiteral("pebblo.lock"));
}

void SingleInstance::releaseLock()
{
    // The -1 makes a repeated call harmless, such as the destructor's after claim has already let
    // go; the old number may by then belong to another open file.
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

SingleInstance::Outcome SingleInstance::claim(const QString &lockDir, Request request)
{
    const Lock lock = takeLock(lockDir);
    QDBusConnection bus = sessionBusIfAny();
    if (lock == Lock::held)
        return bus.isConnected() ? askRunning(bus, request) : Outcome::alreadyRunning;
    // With no bus the lock decides alone, and having neither is the one case that gives failed.
    if (!bus.isConnected())
        return lock == Lock::taken ? Outcome::first : Outcome::failed;
    // Without a lock file the bus name alone keeps a second one out.
    const QString name = QString::fromLatin1(serviceName);
    if (bus.registerService(name)) {
        bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportScriptableSlots);
        m_registered = true;
        return Outcome::first;
    }
    // A Pebblo of another runtime folder holds the name: it runs, so this
    // one does not.
    releaseLock();
    // The lock is already free here, so it does not stay blocked while this waits for the name and
    // the reply.
    return askRunning(bus, request);
}

void SingleInstance::OpenIsland()
{
    emit openIslandRequested();
}

void SingleInstance::OpenSettings()
{
    emit openSettingsRequested();
}

void SingleInstance::PerformAction(const QString &name)
{
    // The name must equal an action's raw value exactly; the first match is emitted and ends the
    // search.
    for (ShortcutAction a : allCases<ShortcutAction>()) {
        if (rawValue(a) == name) {
            emit actionRequested(a);
            return;
        }
    }
    // A direct C++ call has no D-Bus message to answer, so there an unknown name is simply
    // dropped.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("unknown action"));
}

SingleInstance::ActionOutcome SingleInstance::askAction(const QString &name, QString *error, const QString &lockDir)
{
    // A free lock: nothing runs (the lock is taken before the bus name and
    // kept to the end), and an action starts nothing.
    const QString path = lockFilePath(lockDir);
    if (!path.isEmpty()) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        // Opened without O_CREAT, so asking leaves no lock file behind. Open errors other than a
        // missing file prove nothing about a running instance and leave the question to the bus.
        if (fd < 0 && errno == ENOENT) {
            *error = QCoreApplication::translate("CommandLine", "Pebblo is not running.");
            return ActionOutcome::notRunning;
        }
        if (fd >= 0) {
            // Closing the descriptor ends the probe's own lock at once.
            const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            ::close(fd);
            if (free) {
                *error = QCoreApplication::translate("CommandLine", "Pebblo is not running.");
                return ActionOutcome::notRunning;
            }
        }
    }
    QDBusConnection bus = sessionBusIfAny();
    if (!bus.isConnected()) {
        *error = QCoreApplication::translate("CommandLine", "there is no session bus, so the running Pebblo cannot be asked.");
        return ActionOutcome::noBus;
    }
    const QString service = QString::fromLatin1(serviceName);
    // A Pebblo just starting takes its name a moment after its lock.
    QDBusConnectionInterface *names = bus.interface();
    // Without a lock path nothing hints at an instance that is just starting, so a deadline of 0
    // gives one look at the bus and no sleep.
    const QDeadlineTimer deadline(path.isEmpty() ? 0 : 5000);
    while (names && !names->isServiceRegistered(service).value() && !deadline.hasExpired())
        QThread::msleep(50);
    if (names && !names->isServiceRegistered(service).value()) {
        *error = QCoreApplication::translate("CommandLine", "Pebblo is not running on this session bus.");
        return ActionOutcome::notRunning;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, QString::fromLatin1(objectPath), service,
                                                       QStringLiteral("PerformAction"));
    call << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return ActionOutcome::performed;
    *error = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs")
                 ? QCoreApplication::translate("CommandLine", "the running Pebblo does not know the action '%1'.").arg(name)
                 : QCoreApplication::translate("CommandLine", "the running Pebblo did not answer (%1).").arg(reply.errorMessage());
    // PerformAction answers an unknown name with InvalidArgs, which is what becomes refused here.
    return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs") ? ActionOutcome::refused
                                                                                        : ActionOutcome::notRunning;
}
