#pragma once

#include <QDateTime>

#include <cstdint>
#include <functional>

// Wall and monotonic time. The program uses Clock::system(); tests inject a
// VirtualTime so that long delays run in no real time.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // now() in milliseconds since the epoch, without working out the zone.
    virtual std::int64_t epochMs() const { return now().toMSecsSinceEpoch(); }
    // Milliseconds on a clock that never goes backwards.
    virtual std::int64_t monotonicMs() const = 0;

    static Clock &system();
};

// Runs work later on the thread that owns the scheduler (the main thread in
// the program). A cancelled or fired token is never run again.
class Scheduler
{
public:
    using Token = std::uint64_t;
    virtual ~Scheduler() = default;
    virtual Token after(std::int64_t delayMs, std::function<void()> work) = 0;
    // Runs work every intervalMs (at least 1), the first time one interval
    // from now, until the token is cancelled (also from within the work).
    virtual Token every(std::int64_t intervalMs, std::function<void()> work) = 0;
    virtual void cancel(Token token) = 0;

    static Scheduler &main();
};
