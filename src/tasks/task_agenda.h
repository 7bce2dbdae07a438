#pragma once

#include "platform/clock.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DistributedNotificationCenter;
class NotificationCenter;
class SettingsStore;

// The user's open tasks from the web workspace's state file, in order, with
// one ticker line each, the rotating ticker position, reminders and nudges
// announced to the island. The file is only read; a missing or malformed one
// is an empty agenda, and one that is there but cannot be read or parsed is
// flagged as unreadable so the card can say so. Reminders are judged on the wall clock at every poll
// (and at once when the system wakes), so time spent suspended counts.
// Main thread only.
class TaskAgenda : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(int tickerIndex READ tickerIndex NOTIFY tickerIndexChanged)
    Q_PROPERTY(int dueTodayCount READ dueTodayCount NOTIFY dueTodayCountChanged)
    Q_PROPERTY(QString announcingId READ announcingIdText NOTIFY announcingChanged)
    Q_PROPERTY(bool announcing READ announcing NOTIFY announcingChanged)
    Q_PROPERTY(bool nudging READ nudging NOTIFY announcingChanged)
    Q_PROPERTY(QString announcingLabel READ announcingLabel NOTIFY announcingChanged)
    Q_PROPERTY(bool unreadable READ unreadable NOTIFY unreadableChanged)

public:
    struct Item
    {
        QString id;
        QString title;
        QString status;
        QString priority;
        std::optional<QString> dueDate;
        std::optional<QString> dueTime;
        std::optional<qint64> reminder;
        std::optional<QDateTime> fireDate;
        bool operator==(const Item &) const = default;
    };

    struct Dependencies
    {
        QString file;                                   // defaultFile() when empty
        const Clock *clock = nullptr;                   // Clock::system()
        Scheduler *scheduler = nullptr;                 // BootTimeScheduler::shared()
        SettingsStore *settings = nullptr;              // the app state's settings
        NotificationCenter *center = nullptr;           // the default centre
        DistributedNotificationCenter *distributed = nullptr; // none: no demo trigger
        // Whether the demonstration trigger is accepted now (the demo mode runs).
        std::function<bool()> demoActive;
    };

    static constexpr qint64 pollIntervalMs = 20000;
    static constexpr qint64 tickIntervalMs = 3200;
    static constexpr qint64 nudgeInterval = 600;
    static constexpr int nudgeFirstHour = 9;
    static constexpr int nudgeEndHour = 21;
    static constexpr qint64 catchUp = 21600;
    static constexpr qint64 firedKeep = 172800;
    static constexpr qint64 maxFileBytes = 8 * 1024 * 1024;
    static const QString firedKey;
    static const QString demoNotification;

    static TaskAgenda &shared();
    TaskAgenda();
    explicit TaskAgenda(Dependencies deps, QObject *parent = nullptr);
    ~TaskAgenda() override;

    // $XDG_DATA_HOME/Fenwa/state.json, where the workspace keeps its state.
    static QString defaultFile();
    QString file() const { return m_file; }

    // Where the demonstration announcement comes from, and whether it is
    // taken now; before start().
    void setDemoTrigger(DistributedNotificationCenter *center, std::function<bool()> demoActive);
    void start();
    void stop();
    bool started() const { return m_pollToken.has_value(); }
    void poll(std::optional<QDateTime> now = std::nullopt);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void tickerAppeared();
    Q_INVOKABLE void tickerDisappeared();
    Q_INVOKABLE void endAnnouncement();
    void announceDemo(std::optional<QDateTime> now = std::nullopt);

    const QList<Item> &items() const { return m_items; }
    const QStringList &lines() const { return m_lines; }
    int itemCount() const { return int(m_items.size()); }
    int tickerIndex() const { return m_tickerIndex; }
    int dueTodayCount() const { return m_dueTodayCount; }
    const std::optional<QString> &announcingId() const { return m_announcingId; }
    QString announcingIdText() const { return m_announcingId.value_or(QString()); }
    bool announcing() const { return m_announcingId.has_value(); }
    bool nudging() const { return m_nudging; }
    QString announcingLabel() const;
    int tickerClients() const { return m_tickerClients; }
    bool tickerRunning() const { return m_tickToken.has_value(); }
    int nudgeCount() const { return m_nudgeCount; }
    // The state file is there but could not be read or holds no task list
    // (a missing file is no problem: the workspace has not written it yet).
    bool unreadable() const { return m_unreadable; }

    // Pure rules, also for the views and tests.
    static QString dayString(const QDateTime &date);
    static std::optional<QDateTime> fireDate(const std::optional<QString> &dueDate,
                                             const std::optional<QString> &dueTime,
                                             const std::optional<qint64> &reminder);
    static QString line(const Item &item, const QString &today, const QDateTime &now);
    static std::optional<Item> nextNudge(const QList<Item> &items, const QDateTime &now, qint64 counter);
    // None when the bytes are not a state file with a "tasks" array of objects.
    static std::optional<QList<Item>> parse(const QByteArray &bytes);
    static QList<Item> sorted(QList<Item> items);

signals:
    void itemsChanged();
    void linesChanged();
    void tickerIndexChanged();
    void dueTodayCountChanged();
    void announcingChanged();
    void unreadableChanged();

private:
    void load(const QDateTime &now);
    void apply(const QList<Item> &parsed, const QDateTime &now);
    void checkReminders(const QDateTime &now);
    void checkNudge(const QDateTime &now);
    void announce(const Item &item, bool nudge, const QDateTime &now);
    void advance();
    void schedulePoll();
    void scheduleTick();
    void setTickerIndex(int index);
    void setAnnouncing(std::optional<QString> id, bool nudging);
    void logOnce(const QString &message);
    void setUnreadable(bool unreadable);

    QString m_file;
    const Clock *m_clock;
    Scheduler *m_scheduler;
    SettingsStore *m_settings;
    NotificationCenter *m_center;
    DistributedNotificationCenter *m_distributed;
    std::function<bool()> m_demoActive;

    QList<Item> m_items;
    QStringList m_lines;
    int m_tickerIndex = 0;
    int m_dueTodayCount = 0;
    std::optional<QString> m_announcingId;
    bool m_nudging = false;
    std::optional<Scheduler::Token> m_pollToken;
    std::optional<Scheduler::Token> m_tickToken;
    std::optional<QDateTime> m_lastModified;
    QString m_lastDay;
    int m_tickerClients = 0;
    std::optional<Item> m_demoItem;
    QDateTime m_lastAnnounce;
    int m_nudgeCount = 0;
    bool m_demoObserved = false;
    QString m_lastLog;
    bool m_unreadable = false;
};
