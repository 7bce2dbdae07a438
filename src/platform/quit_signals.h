#pragma once

#include <QObject>

class QSocketNotifier;

// SIGINT and SIGTERM turned into a signal on the main thread, through a
// self-pipe (the handler itself only writes one byte).
class QuitSignals final : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    bool installed() const { return m_notifier != nullptr; }

signals:
    void quitRequested(int signalNumber);

private:
    void readPipe();
    QSocketNotifier *m_notifier = nullptr;
};
