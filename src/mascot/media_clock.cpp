/*
 * Gives media time in seconds from two sources: the steady clock, or a Clock's monotonic
 * milliseconds.
 */
#include "mascot/media_clock.h"

#include "platform/clock.h"

#include <chrono>

namespace {

class SteadyMediaClock final : public MediaClock
{
public:
    double now() const override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace

MediaClock &MediaClock::system()
{
    static SteadyMediaClock clock;
    return clock;
}

double ClockMediaClock::now() const
{
    // Divides as double to keep the fraction: 1500 ms gives 1.5.
    return static_cast<double>(m_clock.monotonicMs()) / 1000.0;
}
