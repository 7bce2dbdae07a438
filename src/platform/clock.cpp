#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {

class SystemClock final : public Clock
{
public:
    SystemClock() { m_timer.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::int64_t epochMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    std::int64_t monotonicMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

class QtScheduler final : public Scheduler
{
public:
    Token after(std::int64_t delayMs, std::function<void()> work) override
    {
        const Token token = ++m_next;
        QTimer *timer = makeTimer(token);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [this, token, work = std::move(work)] {
            auto it = m_timers.find(token);
            if (it == m_timers.end())
                return;
            it->second->deleteLater();
            m_timers.erase(it);
            work();
        });
        timer->start(static_cast<int>(std::max<std::int64_t>(0, delayMs)));
        return token;
    }

    Token every(std::int64_t intervalMs, std::function<void()> work) override
    {
        const Token token = ++m_next;
        // One timer for the whole run: a new one per round would cost an
        // object, a connection and a deferred delete each time.
        QTimer *timer = makeTimer(token);
        QObject::connect(timer, &QTimer::timeout, timer, [work = std::move(work)] { work(); });
        timer->start(static_cast<int>(std::clamp<std::int64_t>(intervalMs, 1, std::numeric_limits<int>::max())));
        return token;
    }

    void cancel(Token token) override
    {
        auto it = m_timers.find(token);
        if (it == m_timers.end())
            return;
        // Null once the application that owned it is gone.
        if (QTimer *timer = it->second) {
            timer->stop();
            timer->deleteLater();
        }
        m_timers.erase(it);
    }

private:
    QTimer *makeTimer(Token token)
    {
        auto *timer = new QTimer;
        timer->setTimerType(Qt::PreciseTimer);
        // Owned by the application, so work still pending when it goes away
        // is released with it instead of being leaked.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            timer->moveToThread(app->thread());
            timer->setParent(app);
        }
        m_timers.emplace(token, timer);
        return timer;
    }

    Token m_next = 0;
    std::unordered_map<Token, QPointer<QTimer>> m_timers;
};

} // namespace

Clock &Clock::system()
{
    // Never destroyed: what is logged as the program ends still reads it.
    static auto *clock = new SystemClock;
    return *clock;
}

Scheduler &Scheduler::main()
{
    static QtScheduler scheduler;
    return scheduler;
}
