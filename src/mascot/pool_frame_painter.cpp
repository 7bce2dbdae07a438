#include "mascot/pool_frame_painter.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <chrono>

PoolFramePainter &PoolFramePainter::shared()
{
    // The pool is made first so that it outlives the painter.
    QThreadPool::globalInstance();
    static PoolFramePainter painter;
    return painter;
}

void PoolFramePainter::setIdleMs(int ms)
{
    std::lock_guard lock(m_mutex);
    m_idleMs = std::max(0, ms);
}

int PoolFramePainter::idleMs() const
{
    std::lock_guard lock(m_mutex);
    return m_idleMs;
}

bool PoolFramePainter::serving() const
{
    std::lock_guard lock(m_mutex);
    return m_alive;
}

void PoolFramePainter::appEnding()
{
    PoolFramePainter &p = shared();
    p.stop();
    std::lock_guard lock(p.m_mutex);
    p.m_app = nullptr;
}

bool PoolFramePainter::runAndWait(const std::function<void()> &work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    std::unique_lock lock(m_mutex);
    if (m_stopping)
        return false;
    if (m_app != app) {
        // Qt's application waits for the pool's tasks as it ends; the
        // painter's must not sit out its idle time then.
        m_app = app;
        qAddPostRoutine(&PoolFramePainter::appEnding);
    }
    if (!m_alive) {
        m_alive = true;
        lock.unlock();
        // Only a free thread: a busy pool's queue would put the frame
        // behind file copies and the like.
        const bool started = QThreadPool::globalInstance()->tryStart([this] { serve(); });
        lock.lock();
        if (!started) {
            m_alive = false;
            return false;
        }
    }
    m_work = &work;
    m_done = false;
    m_error = nullptr;
    m_wake.notify_one();
    m_finished.wait(lock, [this] { return m_done; });
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
    return true;
}

void PoolFramePainter::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, std::chrono::milliseconds(m_idleMs), [this] { return m_work || m_stopping; });
        if (!m_work) {
            // Idle or stopped: the thread goes back to the pool.
            m_alive = false;
            m_finished.notify_all();
            return;
        }
        const std::function<void()> *work = m_work;
        lock.unlock();
        std::exception_ptr error;
        try {
            (*work)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_work = nullptr;
        m_error = error;
        m_done = true;
        m_finished.notify_all();
    }
}

void PoolFramePainter::stop()
{
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_wake.notify_all();
    m_finished.wait(lock, [this] { return !m_alive; });
    m_stopping = false;
}
