#pragma once

#include "platform/clock.h"

#include <memory>
#include <unordered_map>

class QSocketNotifier;

// A scheduler whose delays run on CLOCK_BOOTTIME, which keeps counting
// while the computer sleeps (Qt's timers use CLOCK_MONOTONIC, which stops):
// a delay of 20 s ends 20 s after it was set, however long a suspend in
// between lasted. One timerfd per pending job; work runs on the thread that
// scheduled it (the main thread in the program).
class BootTimeScheduler final : public Scheduler
{
public:
    BootTimeScheduler();
    ~BootTimeScheduler() override;

    Token after(std::int64_t delayMs, std::function<void()> work) override;
    // After a suspend that spanned many rounds the work runs once, not once
    // for each round missed.
    Token every(std::int64_t intervalMs, std::function<void()> work) override;
    void cancel(Token token) override;

    static BootTimeScheduler &shared();

private:
    struct Job;
    Token schedule(std::int64_t delayMs, bool repeat, std::function<void()> work);
    void fire(Token token);
    Token m_next = 0;
    // The repeating job whose work runs now, and whether it was cancelled
    // meanwhile: its notifier cannot be deleted inside its own signal.
    Token m_running = 0;
    bool m_runningCancelled = false;
    std::unordered_map<Token, std::unique_ptr<Job>> m_jobs;
};
