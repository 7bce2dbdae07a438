#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Waits until cond holds or ms have passed, running the event loop; the
// answer is the last look at cond, taken once (a condition that flickers,
// such as a frame of an animation, is not asked twice).
inline bool waitFor(const std::function<bool()> &cond, int ms = 8000)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (cond())
            return true;
        if (t.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
}

// Waits until cond has held in every look for holdMs in a row, looking every
// pollMs without running the event loop (at most ms in all).
inline bool holdsFor(const std::function<bool()> &cond, int holdMs, int ms, int pollMs)
{
    QElapsedTimer clock, held;
    clock.start();
    bool holding = false;
    while (clock.elapsed() < ms) {
        if (!cond()) {
            holding = false;
        } else if (!holding) {
            holding = true;
            held.start();
        } else if (held.elapsed() >= holdMs) {
            return true;
        }
        QThread::msleep(pollMs);
    }
    return false;
}
