#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// One worker thread running jobs one after the other in the order they were
// queued. A queue with a bound refuses jobs while that many wait, so a slow
// consumer never holds on to more than a few frames. The destructor runs
// what is queued, then joins.
class SerialQueue
{
public:
    explicit SerialQueue(std::string label, std::size_t bound = 0) : m_label(std::move(label)), m_bound(bound)
    {
        m_thread = std::thread([this] { loop(); });
    }
    ~SerialQueue()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    const std::string &label() const { return m_label; }

    // False when the queue is full and the job was dropped.
    bool post(std::function<void()> job)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_bound && m_jobs.size() >= m_bound)
                return false;
            m_jobs.push_back(std::move(job));
        }
        m_changed.notify_one();
        return true;
    }

private:
    void loop()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::string m_label;
    std::size_t m_bound;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_closing = false;
    std::thread m_thread;
};
