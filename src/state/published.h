#pragma once

// The value of one observable property of AppState and the sinks that watch
// it. A sink is called with the current value when it subscribes and then
// with every assigned value BEFORE it is stored, so a sink that reads the
// property at that moment still sees the old value. Equal values are
// delivered too: nothing is de-duplicated.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Ends a subscription when destroyed (or when reset() is called).
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription &&other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription &operator=(Subscription &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription() { reset(); }

    void reset()
    {
        if (auto cancel = std::exchange(m_cancel, {}))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};

template <typename T>
class Published
{
public:
    using Sink = std::function<void(const T &)>;

    Published() = default;
    explicit Published(T value) : m_value(std::move(value)) {}
    Published(const Published &) = delete;
    Published &operator=(const Published &) = delete;
    ~Published() { *m_alive = false; }

    const T &value() const { return m_value; }

    // Subscribes; the sink sees the current value at once. A sink may end its
    // own or another subscription while it is being called.
    [[nodiscard]] Subscription sink(Sink fn)
    {
        auto entry = std::make_shared<Entry>(Entry{std::move(fn), true});
        m_sinks.push_back(entry);
        entry->fn(m_value);
        std::weak_ptr<Entry> weak = entry;
        std::weak_ptr<bool> alive = m_alive;
        return Subscription([this, weak, alive] {
            const auto owner = alive.lock();
            const auto e = weak.lock();
            if (!owner || !*owner || !e)
                return;
            e->active = false;
            std::erase(m_sinks, e);
        });
    }

    std::size_t sinkCount() const { return m_sinks.size(); }

    // Steps of an assignment, run by the owner in this order.
    void publish(const T &next) const
    {
        if (m_sinks.empty())
            return;
        const auto sinks = m_sinks; // a sink may unsubscribe while we walk
        for (const auto &entry : sinks) {
            if (entry->active)
                entry->fn(next);
        }
    }
    T exchange(T next) { return std::exchange(m_value, std::move(next)); }
    // Sets the value without telling anyone (construction only).
    void initialise(T value) { m_value = std::move(value); }

private:
    struct Entry
    {
        Sink fn;
        bool active;
    };
    T m_value{};
    std::vector<std::shared_ptr<Entry>> m_sinks;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
