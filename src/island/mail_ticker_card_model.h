#pragma once

#include "integrations/gmail_watcher.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <optional>

class Scheduler;

// The Gmail pill's card: the unread count of each connected mailbox as a
// rolling ticker, or, with none connected, the way to connect one. Only
// counts are shown, never a sender or a subject.
class MailTickerCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool showsTicker READ showsTicker NOTIFY changed)
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed)
    Q_PROPERTY(int tickerIndex READ tickerIndex NOTIFY changed)

public:
    static constexpr qint64 tickIntervalMs = 3200; // as the tasks card rolls

    // The shared watcher and scheduler when null.
    explicit MailTickerCardModel(QObject *parent = nullptr);
    MailTickerCardModel(GmailWatcher *watcher, Scheduler *scheduler, QObject *parent = nullptr);
    ~MailTickerCardModel() override;

    QString subtitle() const;
    bool showsTicker() const { return !m_lines.isEmpty(); }
    QStringList lines() const { return m_lines; }
    int tickerIndex() const { return m_index; }

    static QStringList linesFor(const QList<GmailWatcher::Mailbox> &mailboxes);
    static QString subtitleFor(const QList<GmailWatcher::Mailbox> &mailboxes);

    // The card is on screen, or no longer: the ticker rolls only meanwhile.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();

signals:
    void changed();

private:
    void refresh();
    void scheduleTick();
    void cancelTick();

    QPointer<GmailWatcher> m_watcher;
    Scheduler *m_scheduler;
    QStringList m_lines;
    QString m_subtitle;
    int m_index = 0;
    bool m_visible = false;
    std::optional<std::uint64_t> m_tick;
};
