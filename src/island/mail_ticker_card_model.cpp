/*
 * Turns the watcher's mailboxes into one ticker line each and a summary, and steps an index
 * through the lines while the card is visible. Each change of the mailboxes and each appearance
 * may start the ticker through scheduleTick(), which keeps at most one tick pending. Hiding or
 * destroying the card cancels that tick, whose callback uses this object.
 */
#include "island/mail_ticker_card_model.h"

#include "model/text_rules.h"
#include "platform/clock.h"

MailTickerCardModel::MailTickerCardModel(QObject *parent) : MailTickerCardModel(nullptr, nullptr, parent) {}

MailTickerCardModel::MailTickerCardModel(GmailWatcher *watcher, Scheduler *scheduler, QObject *parent)
    : QObject(parent),
      m_watcher(watcher ? watcher : GmailWatcher::shared()),
      m_scheduler(scheduler ? scheduler : &Scheduler::main())
{
    if (m_watcher)
        connect(m_watcher, &GmailWatcher::mailboxesChanged, this, &MailTickerCardModel::refresh);
    refresh();
}

MailTickerCardModel::~MailTickerCardModel()
{
    cancelTick();
}

QStringList MailTickerCardModel::linesFor(const QList<GmailWatcher::Mailbox> &mailboxes)
{
    QStringList lines;
    for (const GmailWatcher::Mailbox &m : mailboxes) {
        QString state;
        // An unset count means the mailbox was not read; it must be tested before the count is
        // dereferenced.
        if (!m.unread)
            state = tr("no se pudo leer");
        else if (*m.unread == 0)
            state = tr("sin correo nuevo");
        else if (*m.unread == 1)
            state = tr("1 sin leer");
        else
            state = tr("%1 sin leer").arg(*m.unread);
        lines.append(visibleText(m.email) + QStringLiteral(" · ") + state);
    }
    return lines;
}

QString MailTickerCardModel::subtitleFor(const QList<GmailWatcher::Mailbox> &mailboxes)
{
    if (mailboxes.isEmpty())
        return tr("Sin cuentas de Google conectadas");
    qint64 total = 0;
    bool counted = false;
    for (const GmailWatcher::Mailbox &m : mailboxes) {
        if (m.unread) {
            total += *m.unread;
            counted = true;
        }
    }
    // With no count known the subtitle stays empty instead of claiming there is no new mail.
    // Counts of 2, unset and 3 give 5.
    if (!counted)
        return QString();
    return total == 0 ? tr("Sin correo nuevo") : tr("%1 sin leer").arg(total);
}

QString MailTickerCardModel::subtitle() const
{
    return m_subtitle;
}

void MailTickerCardModel::refresh()
{
    const QList<GmailWatcher::Mailbox> mailboxes = m_watcher ? m_watcher->mailboxes() : QList<GmailWatcher::Mailbox>();
    m_lines = linesFor(mailboxes);
    m_subtitle = subtitleFor(mailboxes);
    // A shorter list may leave the index past the end; one still in range keeps its place.
    if (m_index >= m_lines.size())
        m_index = 0;
    emit changed();
    scheduleTick();
}

void MailTickerCardModel::appeared()
{
    m_visible = true;
    scheduleTick();
}

void MailTickerCardModel::disappeared()
{
    m_visible = false;
    cancelTick();
}

void MailTickerCardModel::scheduleTick()
{
    // A pending tick is left to run, so a refresh neither restarts the interval nor starts a
    // second chain.
    if (!m_visible || m_lines.size() < 2 || m_tick)
        return;
    m_tick = m_scheduler->after(tickIntervalMs, [this] {
        // Cleared first, or scheduleTick() below would take this fired tick for a pending one and
        // the ticker would stop.
        m_tick.reset();
        if (m_lines.size() >= 2) {
            m_index = (m_index + 1) % int(m_lines.size());
            emit changed();
        }
        scheduleTick();
    });
}

void MailTickerCardModel::cancelTick()
{
    if (m_tick)
        m_scheduler->cancel(*m_tick);
    m_tick.reset();
}
