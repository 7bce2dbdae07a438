#pragma once

#include "platform/clock.h"

#include <map>
#include <utility>

// A clock and scheduler on virtual time, for tests: nothing happens until
// advance() moves time on, and work runs in due order, ties in the order it
// was scheduled.
class VirtualTime final : public Clock, public Scheduler
{
public:
    explicit VirtualTime(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC));

    QDateTime now() const override;
    std::int64_t monotonicMs() const override { return m_elapsedMs; }
    Token after(std::int64_t delayMs, std::function<void()> work) override;
    Token every(std::int64_t intervalMs, std::function<void()> work) override;
    void cancel(Token token) override;

    // Moves time forward by ms, running everything that falls due on the way
    // (also work scheduled by work that ran).
    void advance(std::int64_t ms);
    // Sets the wall clock without running anything (time zones, midnights).
    void setNow(const QDateTime &now);
    std::size_t pending() const { return m_queue.size(); }

private:
    QDateTime m_start;
    std::int64_t m_elapsedMs = 0;
    Token m_next = 0;
    // (due time, token) -> work
    std::map<std::pair<std::int64_t, Token>, std::function<void()>> m_queue;
    // Repeating work: token -> interval. Its next round is queued once the
    // current one has run, unless it was cancelled meanwhile.
    std::map<Token, std::int64_t> m_intervals;
};
