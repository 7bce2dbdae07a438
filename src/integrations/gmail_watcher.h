#pragma once

// Watches the Google mailboxes connected in the web workspace: every minute
// it reads their unread counts from the workspace server and, when one
// rises, asks the island to announce new mail once. Only counts are read;
// never a sender, a subject or a message. Quiet while the demo runs and
// while the workspace is not there. Main thread.

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class NotificationCenter;
class Scheduler;

class GmailWatcher : public QObject
{
    Q_OBJECT
public:
    // One connected mailbox at the last look, in the workspace's order; no
    // count while the workspace could not read it.
    struct Mailbox
    {
        QString email;
        std::optional<qint64> unread;
        bool operator==(const Mailbox &) const = default;
    };

    // Reads the workspace's Google status object; none on any failure.
    using FetchStatus = std::function<void(std::function<void(std::optional<QJsonObject>)>)>;
    struct Dependencies
    {
        Scheduler *scheduler = nullptr;       // Scheduler::main() when null
        NotificationCenter *center = nullptr; // the default centre when null
        FetchStatus fetchStatus;              // none: nothing is watched
    };

    static constexpr qint64 firstRunMs = 8000;
    static constexpr qint64 periodMs = 60000;

    explicit GmailWatcher(Dependencies deps);
    ~GmailWatcher() override;
    GmailWatcher(const GmailWatcher &) = delete;
    GmailWatcher &operator=(const GmailWatcher &) = delete;

    // A first look 8 s later, then one a minute; nothing when running.
    void start();
    void stop();
    // The island has shown the announcement.
    void endAnnouncement() { m_announcing = false; }
    bool isRunning() const { return m_running; }
    bool isAnnouncing() const { return m_announcing; }
    const QList<Mailbox> &mailboxes() const { return m_mailboxes; }

    // The program's watcher, for the mail card; null until one is installed.
    static GmailWatcher *shared();
    static void setShared(GmailWatcher *watcher);

signals:
    void mailboxesChanged();

private:
    void schedule(qint64 delayMs);
    void run();
    void read(const QJsonObject &status);

    Dependencies m_deps;
    bool m_running = false;
    bool m_announcing = false;
    bool m_inFlight = false;
    std::optional<quint64> m_timer;
    // Unread messages by address at the last look; none before the first.
    std::optional<QHash<QString, qint64>> m_unread;
    QList<Mailbox> m_mailboxes;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
