/*
 * Keeps a list of open tasks in step with a JSON state file and decides when one of them is
 * announced. Each poll reloads through load(), parse() and apply() if the file or the local day
 * changed, then looks at reminders in either case. A nudge is considered when no reminder was
 * chosen, so one poll makes at most one announcement. Reminders, nudges and the demo all end in
 * announce(), which needs the task to be in m_items already; endAnnouncement() clears that state.
 * The poll and tick timers are one-shot callbacks that re-arm themselves, and a held token means
 * the timer is running.
 */
#include "tasks/task_agenda.h"

#include "model/text_rules.h"
#include "platform/app_log.h"
#include "platform/boot_time_scheduler.h"
#include "platform/distributed_notifications.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "state/island_notifications.h"

#include <QCoreApplication>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

#include <unistd.h>

const QString TaskAgenda::firedKey = QStringLiteral("pebbloTaskRemindersFired");
const QString TaskAgenda::demoNotification = QStringLiteral("pebblo.demoTaskAnnouncement");

namespace {

const QString kLog = QStringLiteral("tasks.log");

// The decimal numbers among the pieces of text split at sep (empty pieces
// and pieces that do not read dropped).
QList<qint64> numbersIn(const QString &text, QChar sep)
{
    QList<qint64> out;
    // Since bad pieces vanish, "10:xx" gives just 10; callers have to check how many numbers came
    // back.
    for (const QString &piece : text.split(sep, Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = piece.toLongLong(&ok, 10);
        if (ok)
            out.append(n);
    }
    return out;
}

int priorityRank(const QString &priority)
{
    if (priority == QLatin1String("high"))
        return 0;
    if (priority == QLatin1String("low"))
        return 2;
    // "medium" and any unknown value share the middle rank.
    return 1;
}

// Text key that sorts by time: "2025-03-04T10:00" comes before "2025-03-04T99:99" (that day, no
// time), and both come before "9999" (no date).
QString dateKey(const TaskAgenda::Item &item)
{
    if (!item.dueDate)
        return QStringLiteral("9999");
    return *item.dueDate + QLatin1Char('T') + item.dueTime.value_or(QStringLiteral("99:99"));
}

std::optional<QString> textField(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // A missing key and a value of another type both count as absent, while an empty string is
    // returned as a value.
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

} // namespace

TaskAgenda &TaskAgenda::shared()
{
    static TaskAgenda agenda;
    return agenda;
}

TaskAgenda::TaskAgenda() : TaskAgenda(Dependencies()) {}

// Members are initialised in declaration order, so m_clock is ready when m_lastAnnounce reads it.
// Starting from the present moment makes the first nudge wait a full nudgeInterval.
TaskAgenda::TaskAgenda(Dependencies deps, QObject *parent)
    : QObject(parent),
      m_file(deps.file.isEmpty() ? defaultFile() : deps.file),
      m_clock(deps.clock ? deps.clock : &Clock::system()),
      // The boot clock keeps counting while the machine sleeps.
      m_scheduler(deps.scheduler ? deps.scheduler : &BootTimeScheduler::shared()),
      m_settings(deps.settings ? deps.settings : &AppState::shared().settings()),
      m_center(deps.center ? deps.center : &NotificationCenter::defaultCenter()),
      m_distributed(deps.distributed),
      m_demoActive(std::move(deps.demoActive)),
      m_lastAnnounce(m_clock->now())
{
}

TaskAgenda::~TaskAgenda()
{
    // The poll and tick callbacks capture this, so neither may stay scheduled once the object is
    // gone.
    stop();
}

QString TaskAgenda::defaultFile()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG base directory rules ask for a relative path to be ignored, hence the same fallback
    // as for an unset variable.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Fenwa/state.json");
}

// ---- Polling -------------------------------------------------------------------------

void TaskAgenda::setDemoTrigger(DistributedNotificationCenter *center, std::function<bool()> demoActive)
{
    // start() subscribes once, to the centre held at that moment, so a centre set later gets no
    // observer. The predicate is read at each notification, so a new one takes effect at once.
    m_distributed = center;
    m_demoActive = std::move(demoActive);
}

void TaskAgenda::start()
{
    if (m_pollToken)
        return;
    if (m_distributed && !m_demoObserved) {
        // stop() leaves the subscription in place; without this flag, a restart would add a second
        // observer and announce the demo twice.
        m_demoObserved = true;
        m_distributed->addObserver(demoNotification, [this](uid_t poster) {
            // Only our own user's session, and only while the demo mode runs:
            // anything else on the bus could otherwise pop up an announcement.
            if (poster != ::getuid() || !m_demoActive || !m_demoActive())
                return;
            // The zero delay hands the work to the scheduler instead of changing the agenda inside
            // the notification callback.
            m_scheduler->after(0, [this] { announceDemo(); });
        });
    }
    // Polling once here fills the agenda without waiting for the first 20 s interval.
    poll();
    schedulePoll();
}

void TaskAgenda::schedulePoll()
{
    m_pollToken = m_scheduler->after(pollIntervalMs, [this] {
        // The token has fired and must not be cancelled any more. The next one is requested after
        // poll() returns, so the interval runs from the end of one poll to the start of the next.
        m_pollToken.reset();
        poll();
        schedulePoll();
    });
}

void TaskAgenda::stop()
{
    if (m_pollToken)
        m_scheduler->cancel(*m_pollToken);
    m_pollToken.reset();
    if (m_tickToken)
        m_scheduler->cancel(*m_tickToken);
    m_tickToken.reset();
}

void TaskAgenda::poll(std::optional<QDateTime> at)
{
    const QDateTime now = at.value_or(m_clock->now());
    std::optional<QDateTime> modified;
    const QFileInfo info(m_file);
    if (info.exists())
        modified = info.lastModified();
    const QString today = dayString(now);
    // The day counts as a change because labels such as "Hoy" and the due count go stale at
    // midnight even if the file is untouched. A missing file has no modification time, so its
    // appearing or vanishing also differs; m_lastDay starts empty, so the first poll loads.
    if (modified != m_lastModified || today != m_lastDay) {
        m_lastModified = modified;
        m_lastDay = today;
        load(now);
    }
    // Runs without a reload too, since a reminder falls due through time passing alone.
    checkReminders(now);
}

void TaskAgenda::refresh()
{
    // With the remembered time gone, an existing file looks changed and is read again.
    m_lastModified.reset();
    poll();
}

void TaskAgenda::logOnce(const QString &message)
{
    // The poll reads the file again only when it changed; still, one line
    // per new problem is enough.
    if (message == m_lastLog)
        return;
    m_lastLog = message;
    appendAppLog(kLog, message, QStringLiteral("yyyy-MM-dd HH:mm:ss"), *m_clock);
}

void TaskAgenda::load(const QDateTime &now)
{
    QFile file(m_file);
    if (!file.exists()) {
        logOnce(QStringLiteral("%1 does not exist: no tasks until the workspace writes it").arg(m_file));
        setUnreadable(false);
        apply({}, now);
        return;
    }
    // Stays empty in each failing branch below, so one test afterwards gives both the unreadable
    // flag and the empty agenda.
    std::optional<QList<Item>> parsed;
    // The size is checked before reading, and the read itself is capped at one byte more than the
    // limit, which bounds memory if the file grows in between.
    if (file.size() > maxFileBytes)
        logOnce(QStringLiteral("%1 is larger than %2 bytes: not read, no tasks").arg(m_file).arg(maxFileBytes));
    else if (!file.open(QIODevice::ReadOnly))
        logOnce(QStringLiteral("%1 cannot be read (%2): no tasks").arg(m_file, file.errorString()));
    else if (!(parsed = parse(file.read(maxFileBytes + 1))))
        logOnce(QStringLiteral("%1 has no list of tasks the agenda can read: no tasks").arg(m_file));
    // A good read forgets the last problem, so the same one is logged again if it comes back.
    if (parsed)
        m_lastLog.clear();
    // Set before apply() so that listeners to the list signals already see the matching flag.
    setUnreadable(!parsed);
    apply(parsed.value_or(QList<Item>()), now);
}

void TaskAgenda::setUnreadable(bool unreadable)
{
    if (unreadable == m_unreadable)
        return;
    m_unreadable = unreadable;
    emit unreadableChanged();
}

std::optional<QList<TaskAgenda::Item>> TaskAgenda::parse(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonValue tasks = doc.object().value(QLatin1String("tasks"));
    if (!tasks.isArray())
        return std::nullopt;
    QList<Item> items;
    for (const QJsonValue &v : tasks.toArray()) {
        // One element that is not an object rejects the whole list, whereas an object without a
        // text id or title is merely skipped below.
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const auto id = textField(o, "id");
        const auto title = textField(o, "title");
        if (!id || !title)
            continue;
        Item item;
        item.id = *id;
        item.title = *title;
        item.status = textField(o, "status").value_or(QStringLiteral("pending"));
        // Closed tasks are dropped here, so the ticker, counts, reminders and nudges need no
        // status check for them.
        if (item.status == QLatin1String("done") || item.status == QLatin1String("cancelled"))
            continue;
        item.priority = textField(o, "priority").value_or(QStringLiteral("medium"));
        item.dueDate = textField(o, "dueDate");
        item.dueTime = textField(o, "dueTime");
        const QJsonValue reminder = o.value(QLatin1String("reminder"));
        if (reminder.isDouble()) {
            // JSON numbers arrive as doubles: 10 is accepted, 10.5 leaves the task without a
            // reminder. Below 1e15 a double holds whole numbers exactly, and 60 times that still
            // fits in qint64.
            const double d = reminder.toDouble();
            // Minutes; a value whose offset in seconds would not fit is none.
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
                item.reminder = qint64(d);
        }
        item.fireDate = fireDate(item.dueDate, item.dueTime, item.reminder);
        items.append(item);
    }
    return items;
}

QList<TaskAgenda::Item> TaskAgenda::sorted(QList<Item> items)
{
    // Equal keys fall back to priority, and the stable sort then keeps input order, so ties stay
    // as the file lists them.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        const QString ka = dateKey(a), kb = dateKey(b);
        if (ka != kb)
            return ka < kb;
        return priorityRank(a.priority) < priorityRank(b.priority);
    });
    return items;
}

void TaskAgenda::apply(const QList<Item> &parsed, const QDateTime &now)
{
    QList<Item> input;
    // The demo task is not in the file, so it is put in again at each apply() and survives a
    // reload until endAnnouncement() drops it.
    if (m_demoItem)
        input.append(*m_demoItem);
    input.append(parsed);
    const QString today = dayString(now);
    const QList<Item> list = sorted(input);
    const bool differs = list != m_items;
    std::optional<QString> rememberedId;
    // The id under the ticker has to be taken before m_items is replaced, because the old index
    // means nothing in the new list.
    if (differs) {
        if (m_tickerIndex >= 0 && m_tickerIndex < m_items.size())
            rememberedId = m_items[m_tickerIndex].id;
        m_items = list;
        emit itemsChanged();
    }
    // Lines are rebuilt even when the items are equal, as their labels also depend on the day and
    // the locale.
    QStringList lines;
    int due = 0;
    for (const Item &item : list) {
        lines.append(line(item, today, now));
        // Overdue tasks count as well. Undated ones compare as "9999", which is after a date such
        // as "2025-03-04".
        if (item.dueDate.value_or(QStringLiteral("9999")) <= today)
            ++due;
    }
    m_lines = lines;
    emit linesChanged();
    m_dueTodayCount = due;
    emit dueTodayCountChanged();
    if (differs) {
        // Keeps the ticker on the same task: if it showed b at index 1 and the new order is c, a,
        // b, the index becomes 2. If the task is gone, it returns to 0.
        int index = 0;
        if (rememberedId) {
            for (int i = 0; i < m_items.size(); ++i) {
                if (m_items[i].id == *rememberedId) {
                    index = i;
                    break;
                }
            }
        }
        setTickerIndex(index);
        // An announcement ends by itself when its task leaves the list, for example once it is
        // marked done.
        if (m_announcingId) {
            const bool present = std::any_of(m_items.begin(), m_items.end(),
                                              [&](const Item &i) { return i.id == *m_announcingId; });
            if (!present)
                setAnnouncing(std::nullopt, m_nudging);
        }
    }
}

void TaskAgenda::setTickerIndex(int index)
{
    if (m_tickerIndex == index)
        return;
    m_tickerIndex = index;
    emit tickerIndexChanged();
}

void TaskAgenda::setAnnouncing(std::optional<QString> id, bool nudging)
{
    // There is no equality check, so announcing the same task again still notifies listeners.
    m_announcingId = std::move(id);
    m_nudging = nudging;
    emit announcingChanged();
}

// ---- Days and lines ---------------------------------------------------------------

QString TaskAgenda::dayString(const QDateTime &date)
{
    const QDate d = date.toLocalTime().date();
    // Zero padding makes text order equal date order, which the comparisons with due dates rely
    // on. 5 March 2025 gives "2025-03-05"; an invalid date gives "0000-00-00".
    return QString::asprintf("%04d-%02d-%02d", d.isValid() ? d.year() : 0, d.isValid() ? d.month() : 0,
                             d.isValid() ? d.day() : 0);
}

QString TaskAgenda::line(const Item &item, const QString &today, const QDateTime &now)
{
    // Times and days as the chosen language writes them ("5 dic", "Dec 5",
    // "2:30 PM"); a time that does not read as HH:mm is shown as stored.
    const QLocale locale;
    QString clockFormat = locale.timeFormat(QLocale::ShortFormat);
    clockFormat.remove(QStringLiteral(":ss")); // a due time has no seconds
    const auto clock = [&locale, &clockFormat](const QString &stored) {
        const QTime t = QTime::fromString(stored, QStringLiteral("HH:mm"));
        return t.isValid() ? locale.toString(t, clockFormat) : stored;
    };
    QString label;
    if (item.dueDate) {
        const QString &due = *item.dueDate;
        // Adds a calendar day in local time rather than 24 hours, so a clock change does not shift
        // the result. If the sum is invalid, tomorrow equals today, which the earlier branch has
        // already handled.
        const QDateTime next = now.toLocalTime().addDays(1);
        const QString tomorrow = dayString(next.isValid() ? next : now);
        if (due < today) {
            label = QCoreApplication::translate("Island", "Vencida");
        } else if (due == today) {
            label = item.dueTime ? clock(*item.dueTime) : QCoreApplication::translate("Island", "Hoy");
        } else if (due == tomorrow) {
            label = QCoreApplication::translate("Island", "Mañana");
            if (item.dueTime)
                label += QLatin1Char(' ') + clock(*item.dueTime);
        } else {
            const QStringList pieces = due.split(QLatin1Char('-'), Qt::SkipEmptyParts);
            bool okMonth = false, okDay = false;
            // "2025-12-05" gives month 12 and day 5. With other than three pieces, or a month
            // outside 1 to 12, the label stays empty and the status may supply one.
            const int month = pieces.size() == 3 ? pieces[1].toInt(&okMonth, 10) : 0;
            const int day = pieces.size() == 3 ? pieces[2].toInt(&okDay, 10) : 0;
            if (okMonth && okDay && month >= 1 && month <= 12)
                label = monthDayText(month, day);
        }
    }
    // The status is shown when no date label came out; "pending" has no label, so such a task
    // shows its bare title.
    if (label.isEmpty()) {
        if (item.status == QLatin1String("in_progress"))
            label = QCoreApplication::translate("Island", "En curso");
        else if (item.status == QLatin1String("waiting"))
            label = QCoreApplication::translate("Island", "En espera");
        else if (item.status == QLatin1String("blocked"))
            label = QCoreApplication::translate("Island", "Bloqueada");
        else if (item.status == QLatin1String("review"))
            label = QCoreApplication::translate("Island", "En revisión");
    }
    return label.isEmpty() ? item.title : label + QStringLiteral(" · ") + item.title;
}

// ---- Ticker and announcements -----------------------------------------------------------

void TaskAgenda::tickerAppeared()
{
    // Several views can share the one tick timer; it is started by the first and cancelled when
    // the last leaves.
    ++m_tickerClients;
    if (!m_tickToken)
        scheduleTick();
}

void TaskAgenda::scheduleTick()
{
    m_tickToken = m_scheduler->after(tickIntervalMs, [this] {
        m_tickToken.reset();
        advance();
        scheduleTick();
    });
}

void TaskAgenda::tickerDisappeared()
{
    // Clamped at zero so that an unmatched call cannot make the count negative and upset later
    // pairs.
    m_tickerClients = std::max(0, m_tickerClients - 1);
    if (m_tickerClients == 0 && m_tickToken) {
        m_scheduler->cancel(*m_tickToken);
        m_tickToken.reset();
    }
}

void TaskAgenda::advance()
{
    // The size check also keeps the remainder from dividing by zero. With three lines, index 2
    // wraps to 0.
    if (m_lines.size() > 1)
        setTickerIndex(int((m_tickerIndex + 1) % m_lines.size()));
}

void TaskAgenda::announce(const Item &item, bool nudge, const QDateTime &now)
{
    int index = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == item.id) {
            index = i;
            break;
        }
    }
    // A task that is not in the list is not announced, and the nudge interval is left alone.
    if (index < 0)
        return;
    setTickerIndex(index);
    // Reminders, nudges and the demo all restart the nudge interval here.
    m_lastAnnounce = now;
    setAnnouncing(item.id, nudge);
    // Posted last, so observers find the ticker index and the announcing state already in place.
    m_center->post(IslandNotification::tasksReminder, item.id);
}

QString TaskAgenda::announcingLabel() const
{
    if (m_nudging && m_announcingId) {
        for (const Item &i : m_items) {
            if (i.id == *m_announcingId)
                return i.status == QLatin1String("in_progress") ? QCoreApplication::translate("Island", "En curso") : QCoreApplication::translate("Island", "Te toca");
        }
    }
    return QCoreApplication::translate("Island", "Te toca");
}

void TaskAgenda::endAnnouncement()
{
    if (m_demoItem) {
        // Cleared before refresh(), since apply() would otherwise put the demo task back into the
        // list.
        m_demoItem.reset();
        refresh();
    }
    setAnnouncing(std::nullopt, false);
}

void TaskAgenda::announceDemo(std::optional<QDateTime> at)
{
    const QDateTime now = at.value_or(m_clock->now());
    Item demo;
    demo.id = QStringLiteral("demo-preview");
    demo.title = QStringLiteral("Llamar a Lucía por el presupuesto");
    demo.status = QStringLiteral("pending");
    demo.priority = QStringLiteral("high");
    demo.dueDate = dayString(now);
    demo.dueTime = QStringLiteral("10:00");
    demo.reminder = 10;
    // fireDate is left unset, so checkReminders() passes over this task; it is announced directly
    // below.
    m_demoItem = demo;
    // m_items may still hold the demo task from an earlier run, and apply() adds it itself, so it
    // is filtered out to avoid a duplicate.
    QList<Item> rest;
    for (const Item &i : m_items)
        if (i.id != demo.id)
            rest.append(i);
    apply(rest, now);
    announce(demo, false, now);
}

// ---- Reminders and nudges ------------------------------------------------------------

std::optional<QDateTime> TaskAgenda::fireDate(const std::optional<QString> &dueDate,
                                              const std::optional<QString> &dueTime,
                                              const std::optional<qint64> &reminder)
{
    // A task due 2025-03-05 at 10:00 with a reminder of 10 fires at 09:50 local time. A negative
    // reminder fires after the due time.
    if (!dueDate || !reminder)
        return std::nullopt;
    const QList<qint64> day = numbersIn(*dueDate, QLatin1Char('-'));
    if (day.size() != 3)
        return std::nullopt;
    // Without a due time the base is 09:00; a lone "10" reads as 10:00.
    const QList<qint64> time = numbersIn(dueTime.value_or(QStringLiteral("09:00")), QLatin1Char(':'));
    const qint64 hour = time.isEmpty() ? 9 : time[0];
    const qint64 minute = time.size() >= 2 ? time[1] : 0;
    // Out-of-range parts carry over as a calendar does (month 13 is January).
    const qint64 limit = 1000000;
    // These bounds keep the narrowing to int and the conversion to seconds below from overflowing.
    if (std::abs(day[0]) > limit || std::abs(day[1]) > limit || std::abs(day[2]) > limit
        || std::abs(hour) > limit * 24 || std::abs(minute) > limit * 1440)
        return std::nullopt;
    // QDate has no year 0, so that year is turned down here.
    const QDate first(int(day[0]), 1, 1);
    if (!first.isValid())
        return std::nullopt;
    // Counting on from 1 January lets excess parts roll over: 2025-02-30 is 1 February plus 29
    // days, which is 2 March.
    const QDate date = first.addMonths(int(day[1] - 1)).addDays(day[2] - 1);
    if (!date.isValid())
        return std::nullopt;
    const QDateTime base = QDateTime(date, QTime(0, 0)).addSecs(hour * 3600 + minute * 60);
    if (!base.isValid())
        return std::nullopt;
    // An offset whose seconds do not fit, or that leaves the calendar, is no date.
    qint64 offset = 0;
    if (__builtin_mul_overflow(*reminder, qint64(60), &offset))
        return std::nullopt;
    const QDateTime fire = base.addSecs(-offset);
    if (!fire.isValid() || std::abs(fire.date().year()) > 100000)
        return std::nullopt;
    return fire;
}

void TaskAgenda::checkReminders(const QDateTime &now)
{
    QVariantMap record;
    if (const auto stored = m_settings->mapValue(firedKey)) {
        // The record maps "id|fire second" to the time it was noted. A single value that is not a
        // number discards the whole stored map.
        bool numbers = true;
        for (auto it = stored->begin(); it != stored->end(); ++it) {
            const auto type = it.value().typeId();
            numbers = numbers && (type == QMetaType::Double || type == QMetaType::LongLong);
        }
        if (numbers)
            record = *stored;
    }
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    for (auto it = record.begin(); it != record.end();) {
        // Entries are kept for two days, far longer than the six-hour catch-up window, so one is
        // dropped only when its reminder can no longer qualify.
        if (nowSeconds - it.value().toDouble() >= double(firedKeep))
            it = record.erase(it);
        else
            ++it;
    }
    std::optional<Item> chosen;
    for (const Item &item : m_items) {
        // A reminder for 09:50 is still taken at 15:49 but not from 15:50 on, when the 21600 s of
        // catchUp have passed.
        if (!item.fireDate || *item.fireDate > now || item.fireDate->secsTo(now) >= catchUp)
            continue;
        const qint64 fire = item.fireDate->toMSecsSinceEpoch();
        // Whole seconds toward zero, also before 1970.
        const QString key = item.id + QLatin1Char('|') + QString::number(fire / 1000);
        if (record.contains(key))
            continue;
        // Each due reminder is marked, but just the first in list order is announced, so several
        // due together do not queue up over the next polls.
        record.insert(key, nowSeconds);
        if (!chosen)
            chosen = item;
    }
    m_settings->setMap(firedKey, record);
    if (chosen)
        announce(*chosen, false, now);
    else
        checkNudge(now);
}

void TaskAgenda::checkNudge(const QDateTime &now)
{
    // A nudge must not replace an announcement that is still showing.
    if (m_announcingId)
        return;
    if (m_lastAnnounce.secsTo(now) < nudgeInterval)
        return;
    const auto item = nextNudge(m_items, now, m_nudgeCount);
    if (!item)
        return;
    // Counted only once a task was found, so quiet hours and empty lists do not move the rotation
    // on.
    ++m_nudgeCount;
    announce(*item, true, now);
}

std::optional<TaskAgenda::Item> TaskAgenda::nextNudge(const QList<Item> &items, const QDateTime &now, qint64 counter)
{
    const int hour = now.toLocalTime().time().hour();
    // Local hours 9 to 20 are allowed: 20:59 may nudge, 21:00 may not.
    if (hour < nudgeFirstHour || hour >= nudgeEndHour)
        return std::nullopt;
    const QString today = dayString(now);
    QList<Item> first, rest;
    for (const Item &i : items) {
        // Tasks in progress go first whatever their date, followed by those due today or overdue,
        // each group in agenda order.
        if (i.status == QLatin1String("in_progress"))
            first.append(i);
        else if (i.dueDate && *i.dueDate <= today)
            rest.append(i);
    }
    first.append(rest);
    if (first.isEmpty())
        return std::nullopt;
    const qint64 n = first.size();
    // Adding n before the second remainder keeps the index in range for a negative counter: with
    // three tasks, 4 picks index 1 and -1 picks index 2.
    return first[int(((counter % n) + n) % n)];
}
