/*
 * Finds out which process accepts connections to a loopback port by joining two views of the proc
 * file system. The TCP tables give the socket inodes that listen on the port, and a process's fd
 * folder gives the inodes it holds open. Comparing the two sets yields the owner, and the root
 * folder is a parameter so that other trees can be read.
 */
#include "workspace/listener_owner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr auto listenState = "0A";

bool coversLoopback(const QByteArray &address, bool v6)
{
    if (!v6)
        return address == "0100007F" || address == "00000000";
    if (address == QByteArray(32, '0'))
        return true;
    // ::ffff:127.0.0.1 and ::ffff:0.0.0.0 as the kernel prints them.
    return address == "0000000000000000FFFF00000100007F" || address == "0000000000000000FFFF000000000000";
}

void readTable(const QString &path, bool v6, quint16 port, QSet<quint64> &inodes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The tables are a few hundred lines at most; bound them anyway.
    const QByteArray text = file.read(8 * 1024 * 1024);
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        // The rows are padded with spaces; collapsing them keeps the column numbers fixed: 1 is
        // the local address, 3 the state, 9 the inode. The loop starts at 1 to skip the heading
        // row.
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 10 || fields[3] != listenState)
            continue;
        const QList<QByteArray> local = fields[1].split(':');
        if (local.size() != 2)
            continue;
        bool ok = false;
        // The port is hexadecimal: 1F90 matches 8080.
        if (local[1].toUInt(&ok, 16) != port || !ok)
            continue;
        if (!coversLoopback(local[0].toUpper(), v6))
            continue;
        const quint64 inode = fields[9].toULongLong(&ok);
        if (ok && inode != 0)
            inodes.insert(inode);
    }
}

} // namespace

QSet<quint64> loopbackListenerInodes(quint16 port, const QString &procRoot)
{
    QSet<quint64> inodes;
    readTable(procRoot + QStringLiteral("/net/tcp"), false, port, inodes);
    readTable(procRoot + QStringLiteral("/net/tcp6"), true, port, inodes);
    return inodes;
}

QSet<quint64> processSocketInodes(qint64 pid, const QString &procRoot)
{
    QSet<quint64> inodes;
    if (pid <= 0)
        return inodes;
    const QString folder = procRoot + QStringLiteral("/%1/fd").arg(pid);
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QString target = QFile::symLinkTarget(folder + QLatin1Char('/') + entry);
        // symLinkTarget makes the text absolute against the folder.
        const QString name = QFileInfo(target).fileName();
        if (!name.startsWith(QStringLiteral("socket:[")) || !name.endsWith(QLatin1Char(']')))
            continue;
        bool ok = false;
        // Drops the 8 characters of the prefix and the closing bracket: socket:[12345] has 14
        // characters, so mid(8, 5) gives 12345.
        const quint64 inode = name.mid(8, name.size() - 9).toULongLong(&ok);
        if (ok)
            inodes.insert(inode);
    }
    return inodes;
}

ListenerOwner loopbackListenerOwner(qint64 pid, quint16 port, const QString &procRoot)
{
    const QSet<quint64> listeners = loopbackListenerInodes(port, procRoot);
    if (listeners.isEmpty())
        return ListenerOwner::none;
    const QSet<quint64> own = processSocketInodes(pid, procRoot);
    // One listener outside the process is enough for other: with listeners 10 and 11 and only 10
    // among its files, the answer is other. The same follows when the fd folder cannot be listed,
    // since the process's set is then empty.
    for (quint64 inode : listeners)
        if (!own.contains(inode))
            return ListenerOwner::other;
    return ListenerOwner::process;
}
