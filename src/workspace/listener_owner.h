#pragma once

#include <QSet>
#include <QString>

// Who listens on the loopback port: the socket inodes of every listening
// TCP socket that takes connections made to 127.0.0.1:port (bound to
// 127.0.0.1, to any address, or IPv6 any / mapped loopback), read from
// procRoot/net/tcp and tcp6.
QSet<quint64> loopbackListenerInodes(quint16 port, const QString &procRoot = QStringLiteral("/proc"));

// The socket inodes among the open files of process pid.
QSet<quint64> processSocketInodes(qint64 pid, const QString &procRoot = QStringLiteral("/proc"));

enum class ListenerOwner { none, process, other };

// Whether connections to 127.0.0.1:port reach only process pid: none when
// nothing listens, other when any listener there is not among its files.
ListenerOwner loopbackListenerOwner(qint64 pid, quint16 port, const QString &procRoot = QStringLiteral("/proc"));
