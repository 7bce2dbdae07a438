#include "platform/boot_time_scheduler.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

struct BootTimeScheduler::Job
{
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void()> work;
    bool repeat = false;
    ~Job()
    {
        notifier.reset();
        if (fd >= 0)
            ::close(fd);
    }
};

BootTimeScheduler::BootTimeScheduler() = default;
BootTimeScheduler::~BootTimeScheduler() = default;

BootTimeScheduler &BootTimeScheduler::shared()
{
    static BootTimeScheduler scheduler;
    return scheduler;
}

Scheduler::Token BootTimeScheduler::after(std::int64_t delayMs, std::function<void()> work)
{
    return schedule(delayMs, false, std::move(work));
}

Scheduler::Token BootTimeScheduler::every(std::int64_t intervalMs, std::function<void()> work)
{
    return schedule(intervalMs, true, std::move(work));
}

Scheduler::Token BootTimeScheduler::schedule(std::int64_t delayMs, bool repeat, std::function<void()> work)
{
    const Token token = ++m_next;
    auto job = std::make_unique<Job>();
    job->work = std::move(work);
    job->repeat = repeat;
    job->fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (job->fd < 0) {
        // No boot clock (very old kernels): the monotonic one is the best left.
        job->fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    }
    if (job->fd < 0)
        return token; // nothing can wake us; the job never runs
    const std::int64_t ms = std::max<std::int64_t>(1, delayMs); // 0 would disarm the timer
    itimerspec due{};
    due.it_value.tv_sec = ms / 1000;
    due.it_value.tv_nsec = (ms % 1000) * 1000000;
    if (repeat)
        due.it_interval = due.it_value;
    ::timerfd_settime(job->fd, 0, &due, nullptr);
    job->notifier = std::make_unique<QSocketNotifier>(job->fd, QSocketNotifier::Read);
    QObject::connect(job->notifier.get(), &QSocketNotifier::activated, job->notifier.get(),
                     [this, token] { fire(token); });
    m_jobs.emplace(token, std::move(job));
    return token;
}

void BootTimeScheduler::fire(Token token)
{
    auto it = m_jobs.find(token);
    if (it == m_jobs.end())
        return;
    std::uint64_t expirations = 0;
    (void)!::read(it->second->fd, &expirations, sizeof expirations);
    if (it->second->repeat) {
        // Saved for work that runs an event loop of its own.
        const Token outer = std::exchange(m_running, token);
        const bool outerCancelled = std::exchange(m_runningCancelled, false);
        it->second->work();
        const bool cancelled = m_runningCancelled;
        m_running = outer;
        m_runningCancelled = outerCancelled;
        if (cancelled) {
            // Cancelled from within: gone once its signal has returned.
            auto job = m_jobs.find(token);
            job->second->notifier->setEnabled(false);
            job->second->notifier.release()->deleteLater();
            m_jobs.erase(job);
        }
        return;
    }
    auto work = std::move(it->second->work);
    it->second->notifier->setEnabled(false);
    // The notifier cannot be deleted inside its own signal.
    it->second->notifier.release()->deleteLater();
    m_jobs.erase(it);
    if (work)
        work();
}

void BootTimeScheduler::cancel(Token token)
{
    if (token != 0 && token == m_running) {
        m_runningCancelled = true;
        return;
    }
    m_jobs.erase(token);
}
