/*
 * Lets a test run a scripted codex process and watch it without blocking the Qt event loop. A test
 * writes kFakeCodex to disk with writeExecutable() and puts a "mode" file beside it before the
 * start, since the script reads it first. The script leaves "started" and "stdin" files in the
 * same folder for readFile(). Except in mode "exit" it loops until it is killed, and in mode
 * "silent" it also ignores SIGTERM.
 */
#pragma once

// A stand-in codex program and the helpers its tests share.

#include "support/proc_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <functional>
#include <sys/stat.h>

namespace codexfake {

// The condition is tested before the clock, so one that already holds gives true even with ms at
// 0.
inline bool spinUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        // Events must be handled here, or signals and timers the condition depends on would not
        // arrive.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

inline void spinFor(int ms)
{
    // The condition never holds, so the loop runs its full time and the false result is dropped.
    spinUntil([] { return false; }, ms);
}

inline bool writeExecutable(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Written and closed before the execute bit is set, so the program cannot be started half
    // written.
    f.write(text);
    f.close();
    return ::chmod(QFile::encodeName(path).constData(), 0755) == 0;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file and an empty one look the same to the caller.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gone, or a zombie waiting for a parent that is not us.
inline bool processGone(qint64 pid)
{
    // Signal 0 delivers nothing and only asks whether the process can be signalled. A zombie still
    // answers, so its state is checked next.
    if (::kill(pid_t(pid), 0) != 0)
        return true;
    return procState(pid) == 'Z';
}

// A stand-in for `codex app-server`: records its start, reads the three
// request lines and then behaves as the file "mode" beside it says.
inline const QByteArray kFakeCodex = R"PY(#!/usr/bin/python3
import json, os, signal, sys, time
here = os.path.dirname(os.path.abspath(__file__))
mode = open(os.path.join(here, 'mode')).read().strip()
with open(os.path.join(here, 'started'), 'a') as f:
    f.write('%d|%s|%s\n' % (os.getpid(), ' '.join(sys.argv[1:]), os.environ.get('PATH', '')))
if mode == 'exit':
    sys.exit(0)
if mode == 'silent':
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
data = b''
while data.count(b'\n') < 3:
    chunk = os.read(0, 4096)
    if not chunk:
        break
    data += chunk
open(os.path.join(here, 'stdin'), 'wb').write(data)
out = sys.stdout.buffer
def send(b):
    out.write(b)
    out.flush()
answer = json.dumps({"id": 2, "result": {
    "rateLimits": {"planType": "plus",
                   "primary": {"usedPercent": 42, "resetsAt": 1780000000, "windowDurationMins": 300},
                   "secondary": {"usedPercent": 7.5, "resetsAt": 1780500000, "windowDurationMins": 10080}},
    "rateLimitResetCredits": {"availableCount": 2, "credits": [
        {"status": "available", "expiresAt": 1790000000},
        {"status": "used", "expiresAt": 1700000000},
        {"status": "available", "expiresAt": 1785000000}]}}}).encode() + b'\n'
if mode in ('normal', 'slow'):
    if mode == 'slow':
        time.sleep(0.4)
    # Several messages in one write: the id-1 answer, noise, a notification,
    # an id that is text; then the answer split over two writes.
    send(b'{"id":1,"result":{"userAgent":"fake"}}\nnot json\n[1,2]\n{"method":"account/updated"}\n{"id":"2","result":{}}\n')
    send(answer[:25])
    time.sleep(0.05)
    send(answer[25:])
elif mode == 'error':
    send(b'{"id":2,"error":{"code":-32600,"message":"not signed in"}}\n')
while True:
    time.sleep(1)
)PY";

} // namespace codexfake
