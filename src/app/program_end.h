#pragma once

#include <functional>

// Ends the program's shared services in order while the application object
// is still whole: they live in statics, and a static that is destroyed
// after the application must hold nothing of Qt's. Main thread, once the
// event loop has returned.
void endSharedServices();

// Qt's X11 plugin ends the program with exit(1) from inside the event loop
// when its connection to the X server breaks. exit() then runs the static
// destructors while the web engine's threads still run, and the program dies
// of a signal. While a watch is alive the broken connection is noticed in the
// warning Qt gives just before: `beforeLeaving` runs (stop the services,
// write what must be written) and the program leaves at once with status 1,
// past every static destructor. Made and destroyed on the main thread.
class LostDisplayWatch
{
public:
    explicit LostDisplayWatch(std::function<void()> beforeLeaving);
    ~LostDisplayWatch();
    LostDisplayWatch(const LostDisplayWatch &) = delete;
    LostDisplayWatch &operator=(const LostDisplayWatch &) = delete;

    static constexpr int exitCode = 1;
};
