/*
 * Runs queued work by moving a millisecond counter, without real waiting. after() and every() fill
 * one map sorted by due time, and advance() empties it from the front. The wall clock is a start
 * date plus that counter.
 */
#include "platform/virtual_time.h"

VirtualTime::VirtualTime(QDateTime start)
    : m_start(std::move(start))
{
}

QDateTime VirtualTime::now() const
{
    return m_start.addMSecs(m_elapsedMs);
}

Scheduler::Token VirtualTime::after(std::int64_t delayMs, std::function<void()> work)
{
    const Token token = ++m_next;
    m_queue.emplace(std::make_pair(m_elapsedMs + std::max<std::int64_t>(0, delayMs), token), std::move(work));
    return token;
}

Scheduler::Token VirtualTime::every(std::int64_t intervalMs, std::function<void()> work)
{
    // With an interval of 0, advance() would requeue the work at the same time and never end.
    const std::int64_t interval = std::max<std::int64_t>(1, intervalMs);
    const Token token = ++m_next;
    m_intervals.emplace(token, interval);
    m_queue.emplace(std::make_pair(m_elapsedMs + interval, token), std::move(work));
    return token;
}

void VirtualTime::cancel(Token token)
{
    // Work that cancels itself is out of the queue while it runs; erasing its interval is what
    // stops the next round.
    m_intervals.erase(token);
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (it->first.second == token) {
            m_queue.erase(it);
            return;
        }
    }
}

void VirtualTime::advance(std::int64_t ms)
{
    const std::int64_t target = m_elapsedMs + std::max<std::int64_t>(0, ms);
    while (!m_queue.empty() && m_queue.begin()->first.first <= target) {
        auto node = m_queue.extract(m_queue.begin());
        m_elapsedMs = node.key().first;
        const Token token = node.key().second;
        node.mapped()();
        // The next round of repeating work, on its own grid.
        if (auto it = m_intervals.find(token); it != m_intervals.end()) {
            // Counted from the due time: every(10) and then advance(25) runs at 10 and 20, and
            // leaves 30 queued.
            node.key().first += it->second;
            m_queue.insert(std::move(node));
        }
    }
    m_elapsedMs = target;
}

void VirtualTime::setNow(const QDateTime &now)
{
    m_start = now.addMSecs(-m_elapsedMs);
}
