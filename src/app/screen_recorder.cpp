/*
 * Base recorder: shutdown raises its flag, then runs any callback before returning.
 */
#include "app/screen_recorder.h"

void ScreenRecorder::shutdown(std::function<void()> done)
{
    m_shuttingDown = true;
    if (done)
        done();
}

ScreenRecorder &ScreenRecorder::shared()
{
    static ScreenRecorder recorder;
    return recorder;
}
