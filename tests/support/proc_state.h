#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The state letter of a process or thread from its /proc stat file ('R',
// 'S', 'T', 'Z' and so on), or 0 when it cannot be read. The state follows
// the name, which is in parentheses and may hold any byte.
inline char procState(const QString &statPath)
{
    QFile stat(statPath);
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

inline char procState(qint64 pid)
{
    return procState(QStringLiteral("/proc/%1/stat").arg(pid));
}
