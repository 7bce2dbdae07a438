#pragma once

class Clock;

// The clock the mascot animates on: seconds that never go backwards, with
// sub-millisecond resolution in the program. Tests use a VirtualTime through
// VirtualMediaClock so that engine clocks and scheduled steps agree.
class MediaClock
{
public:
    virtual ~MediaClock() = default;
    virtual double now() const = 0;

    static MediaClock &system();
};

// Media time read from a Clock's monotonic milliseconds.
class ClockMediaClock final : public MediaClock
{
public:
    explicit ClockMediaClock(const Clock &clock) : m_clock(clock) {}
    double now() const override;

private:
    const Clock &m_clock;
};
