#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

class QCoreApplication;

// Paints mascot frames on a thread of Qt's global thread pool while the
// main thread waits for the picture. Qt's raster engine hands large fills to
// that pool and waits on each, unless the painting thread is one of its own:
// there it fills inline, so a frame costs one hand-off instead of many.
// One task on the pool serves the frames while they come and ends after a
// short idle time. Used from the main thread only.
class PoolFramePainter
{
public:
    static PoolFramePainter &shared();

    // Runs `work` on the painter's pool thread and returns once it is done.
    // False, and `work` not run, off the main thread, without an
    // application, while it quits, or when no pool thread is free at once:
    // the caller then paints itself rather than wait behind other work.
    bool runAndWait(const std::function<void()> &work);

    // How long the painter's task waits for the next frame before it gives
    // its thread back to the pool.
    void setIdleMs(int ms);
    int idleMs() const;
    // Whether the painter's task holds a pool thread now.
    bool serving() const;
    // Ends the painter's task and waits for it; the next frame starts
    // another. The application's end calls it, before Qt waits for the pool.
    void stop();

private:
    PoolFramePainter() = default;
    void serve();
    static void appEnding();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;     // work came, or stop
    std::condition_variable m_finished; // work done, or the task ended
    const std::function<void()> *m_work = nullptr;
    std::exception_ptr m_error;
    bool m_done = false;
    bool m_alive = false;
    bool m_stopping = false;
    int m_idleMs = 1000;
    QCoreApplication *m_app = nullptr;
};
