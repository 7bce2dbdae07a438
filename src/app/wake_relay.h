#pragma once

#include <QObject>

#include <functional>

// Receives logind's PrepareForSleep signal and runs the callback when the
// system has woken (the signal's argument false).
class WakeRelay final : public QObject
{
    Q_OBJECT
public:
    WakeRelay(std::function<void()> onWake, QObject *parent = nullptr)
        : QObject(parent), m_onWake(std::move(onWake))
    {
    }

public slots:
    void prepareForSleep(bool goingToSleep)
    {
        if (!goingToSleep && m_onWake)
            m_onWake();
    }

private:
    std::function<void()> m_onWake;
};
