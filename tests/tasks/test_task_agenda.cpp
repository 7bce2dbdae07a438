/*
 * Exercises TaskAgenda without a desktop, a real clock or real waiting. A Rig joins the agenda to
 * a temporary JSON file, in-memory settings, a virtual clock that is also its scheduler, and two
 * notification centers. Most tests write the file, poll or advance the clock, then check the
 * items, lines and posted reminder ids. The sorting, line, fire date and nudge choice functions
 * are called directly with hand-built items and dates. Dates are local, so those direct tests set
 * up a LocalZone when they depend on the zone, and Rig holds one of its own.
 */
#include "tasks/task_agenda.h"

#include "platform/distributed_notifications.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/island_notifications.h"

#include "local_zone.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <ctime>
#include <unistd.h>
#include <utime.h>

namespace {

using Item = TaskAgenda::Item;

// The id doubles as the title, so a sorted list can be checked by id and a rendered line by the
// same text. The two trailing optionals stay empty, which leaves these items without a reminder.
Item item(const QString &id, std::optional<QString> day = std::nullopt, std::optional<QString> time = std::nullopt,
          const QString &status = QStringLiteral("pending"), const QString &priority = QStringLiteral("medium"))
{
    return Item{id, id, status, priority, day, time, std::nullopt, std::nullopt};
}

// Empty strings leave their key out of the object instead of writing an empty value, so the
// defaults describe a task that has just an id and a title. The reminder is tested for presence,
// not value: a reminder of 0 would still be written.
QJsonObject task(const QString &id, const QString &due = {}, const QString &time = {}, std::optional<int> reminder = {},
                 const QString &status = {})
{
    QJsonObject o{{"id", id}, {"title", "Task " + id}};
    if (!due.isEmpty())
        o.insert("dueDate", due);
    if (!time.isEmpty())
        o.insert("dueTime", time);
    if (reminder)
        o.insert("reminder", *reminder);
    if (!status.isEmpty())
        o.insert("status", status);
    return o;
}

struct Rig
{
    // Member order matters here. The zone comes first so that it is in place before the local
    // start time below is built, and the agenda comes last so that it is destroyed before the
    // clock, settings and centers it was given pointers to.
    LocalZone zone{"Europe/Madrid"};
    QTemporaryDir dir;
    MemorySettingsStore settings;
    VirtualTime time{QDateTime(QDate(2025, 3, 4), QTime(8, 0))};
    NotificationCenter center;
    FakeDistributedNotificationCenter distributed;
    bool demo = false;
    QStringList posted;
    std::unique_ptr<TaskAgenda> agenda;

    // Lies in a subdirectory that does not exist until the first write, so a new Rig starts with
    // no state file at all.
    QString file() const { return dir.filePath(QStringLiteral("Fenwa/state.json")); }

    Rig()
    {
        // Registered once on the center, not on the agenda, so the list goes on collecting across
        // make(). The lambda holds this, so a Rig has to stay where it was built.
        center.addObserver(IslandNotification::tasksReminder,
                           [this](const QVariant &o) { posted.append(o.toString()); });
        make();
    }
    // Stands for a restart of the program: the file, settings, clock and posted list carry over,
    // while whatever the agenda held in memory is gone. Signal connections made to the previous
    // agenda end with it.
    void make()
    {
        // Destroys the old agenda before the new one is built. Assigning over it would keep both
        // alive for a moment on the same clock and centers.
        agenda.reset();
        TaskAgenda::Dependencies deps;
        deps.file = file();
        deps.clock = &time;
        deps.scheduler = &time;
        deps.settings = &settings;
        deps.center = &center;
        deps.distributed = &distributed;
        // Reads the flag when asked, so a test can switch demo on after the agenda has been
        // created.
        deps.demoActive = [this] { return demo; };
        agenda = std::make_unique<TaskAgenda>(deps);
    }
    void writeRaw(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile f(file());
        // A failed assertion returns from this helper but not from the calling test. ASSERT macros
        // also require the function to return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Has to follow close(): the flush there would stamp the file with the real time and
        // overwrite the date set by bump().
        bump();
    }
    void write(const QJsonArray &tasks) { writeRaw(QJsonDocument(QJsonObject{{"tasks", tasks}}).toJson()); }
    // A new modification date, as a later write would have.
    void bump()
    {
        // Shared by all rigs in the process, so each date is later than the one before:
        // 1700000010, then 1700000020. Two writes within the same real second therefore still
        // differ, and poll() can notice the second.
        static int n = 0;
        const time_t t = 1700000000 + (++n) * 10;
        utimbuf times{t, t};
        ::utime(QFile::encodeName(file()).constData(), &times);
    }
    QStringList ids() const
    {
        QStringList out;
        for (const Item &i : agenda->items())
            out.append(i.id);
        return out;
    }
};

} // namespace

// ---- Reading the file ------------------------------------------------------------------------

TEST(TaskAgendaFile, WhatIsListed)
{
    Rig rig;
    // No file: empty, and a line in the log says why.
    rig.agenda->poll();
    EXPECT_TRUE(rig.agenda->items().isEmpty());
    EXPECT_TRUE(rig.agenda->lines().isEmpty());
    EXPECT_EQ(rig.agenda->dueTodayCount(), 0);
    // The log is kept under XDG_STATE_HOME and not in the rig's directory, so the environment
    // running the tests has to provide that variable.
    QFile log(QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath("Brimlet/tasks.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("does not exist"));

    // Six elements go in and two come out. Finished and cancelled tasks are left out, and so are
    // objects lacking an id or a title. Wrong types in the other fields do not cost a task its
    // place: status 3 and priority true fall back to the defaults, while the number as a date and
    // the fractional reminder 1.5 count as absent.
    rig.write({task("a"), task("done", {}, {}, {}, "done"), task("gone", {}, {}, {}, "cancelled"),
               QJsonObject{{"title", "no id"}}, QJsonObject{{"id", "no title"}},
               QJsonObject{{"id", "typed"}, {"title", "T"}, {"status", 3}, {"priority", true}, {"dueDate", 5},
                           {"reminder", 1.5}}});
    rig.agenda->poll();
    ASSERT_EQ(rig.ids(), (QStringList{"a", "typed"}));
    const Item &typed = rig.agenda->items()[1];
    EXPECT_EQ(typed.status, QStringLiteral("pending"));
    EXPECT_EQ(typed.priority, QStringLiteral("medium"));
    EXPECT_FALSE(typed.dueDate);
    EXPECT_FALSE(typed.reminder);
}

TEST(TaskAgendaFile, MalformedFilesAreAnEmptyAgenda)
{
    // The last case marks the limit of tolerance: an object without an id is merely skipped, but
    // an element that is no object spoils the whole file, including the valid task "a" before it.
    const QList<std::pair<const char *, QByteArray>> bad = {
        {"not JSON", "{tasks"},
        {"top level array", "[]"},
        {"no tasks", R"({"other": []})"},
        {"tasks not an array", R"({"tasks": {}})"},
        {"one element a number", R"({"tasks": [{"id": "a", "title": "A"}, 3]})"},
    };
    for (const auto &[name, bytes] : bad) {
        SCOPED_TRACE(name);
        Rig rig;
        // A good file is loaded first, so the empty list further down proves that old items are
        // cleared, not that nothing was ever read.
        rig.write({task("old")});
        rig.agenda->poll();
        ASSERT_EQ(rig.agenda->items().size(), 1);
        EXPECT_FALSE(rig.agenda->unreadable());
        rig.writeRaw(bytes);
        rig.agenda->poll();
        EXPECT_TRUE(rig.agenda->items().isEmpty());
        EXPECT_TRUE(rig.agenda->lines().isEmpty());
        EXPECT_TRUE(rig.agenda->unreadable());
    }
}

// The card tells "no tasks" from "the file cannot be read": the flag is up
// while the file is there and unusable, and down again once it parses or is
// gone (the workspace not having written it yet is no problem).
TEST(TaskAgendaFile, UnreadableUntilTheFileParsesAgain)
{
    Rig rig;
    int signalled = 0;
    // Counts changes of the flag, not reads. The connection belongs to this agenda object, so
    // calling make() in this test would silently stop the count.
    QObject::connect(rig.agenda.get(), &TaskAgenda::unreadableChanged, [&] { ++signalled; });
    rig.agenda->poll();
    EXPECT_FALSE(rig.agenda->unreadable());

    rig.writeRaw(R"({"tasks": [{"id": "a", "title": "A"},)");
    rig.agenda->poll();
    EXPECT_TRUE(rig.agenda->unreadable());
    EXPECT_EQ(signalled, 1);
    // Polled again unchanged, or reread by a card appearing: still unreadable, no new signal.
    rig.agenda->poll();
    rig.agenda->refresh();
    EXPECT_TRUE(rig.agenda->unreadable());
    EXPECT_EQ(signalled, 1);

    rig.write({task("a"), task("b")});
    rig.agenda->poll();
    EXPECT_FALSE(rig.agenda->unreadable());
    EXPECT_EQ(rig.ids(), (QStringList{"a", "b"}));
    EXPECT_EQ(signalled, 2);

    // Larger than the agenda reads.
    rig.writeRaw(QByteArray(TaskAgenda::maxFileBytes + 1, ' '));
    rig.agenda->poll();
    EXPECT_TRUE(rig.agenda->unreadable());
    EXPECT_TRUE(rig.agenda->items().isEmpty());

    // A file the user may not read (root reads everything: skipped then).
    rig.write({task("c")});
    rig.agenda->poll();
    EXPECT_FALSE(rig.agenda->unreadable());
    if (::geteuid() != 0) {
        // Changing permissions does not touch the modification date, so the reread is asked for
        // with refresh() instead of being left to poll().
        ASSERT_TRUE(QFile::setPermissions(rig.file(), QFileDevice::WriteOwner));
        rig.agenda->refresh();
        EXPECT_TRUE(rig.agenda->unreadable());
        EXPECT_TRUE(rig.agenda->items().isEmpty());
    }

    // Removing a file needs write access to its directory, not to the file, so this works although
    // the permissions may just have been reduced.
    ASSERT_TRUE(QFile::remove(rig.file()));
    rig.agenda->poll();
    EXPECT_FALSE(rig.agenda->unreadable());
    EXPECT_TRUE(rig.agenda->items().isEmpty());
}

TEST(TaskAgendaFile, SortOrder)
{
    // Expected order: earlier days first, timed tasks before untimed ones on the same day, then
    // high to low priority, and undated tasks at the end. The unknown priority "urgent" comes
    // after high and ahead of the medium task that follows it in the input.
    const QList<Item> in = {item("none"),
                            item("04-free", "2025-03-04"),
                            item("04-low", "2025-03-04", "09:00", "pending", "low"),
                            item("04-odd", "2025-03-04", "09:00", "pending", "urgent"),
                            item("04-high", "2025-03-04", "09:00", "pending", "high"),
                            item("04-medium", "2025-03-04", "09:00"),
                            item("03-free", "2025-03-03")};
    QStringList out;
    for (const Item &i : TaskAgenda::sorted(in))
        out.append(i.id);
    EXPECT_EQ(out, (QStringList{"03-free", "04-high", "04-odd", "04-medium", "04-low", "04-free", "none"}));
}

TEST(TaskAgendaFile, ReloadsFollowTheTickerAndTheAnnouncement)
{
    Rig rig;
    rig.write({task("a", "2025-03-05"), task("b", "2025-03-06"), task("c", "2025-03-07")});
    rig.agenda->poll();
    ASSERT_EQ(rig.ids(), (QStringList{"a", "b", "c"}));
    // Point at b, then reorder: the index follows b.
    rig.agenda->tickerAppeared();
    rig.time.advance(TaskAgenda::tickIntervalMs);
    ASSERT_EQ(rig.agenda->tickerIndex(), 1);
    // The due days are exchanged along with the array positions, because the agenda sorts by day.
    // Task b moves from index 1 to index 2, and the ticker has to move with it.
    rig.write({task("c", "2025-03-05"), task("a", "2025-03-06"), task("b", "2025-03-07")});
    rig.agenda->poll();
    EXPECT_EQ(rig.ids(), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(rig.agenda->tickerIndex(), 2);
    // b gone: back to 0.
    rig.write({task("c", "2025-03-05"), task("a", "2025-03-06")});
    rig.agenda->poll();
    EXPECT_EQ(rig.agenda->tickerIndex(), 0);
    // Touching the file alone changes nothing observers see.
    int itemSignals = 0;
    QObject::connect(rig.agenda.get(), &TaskAgenda::itemsChanged, [&] { ++itemSignals; });
    // Gives the file a new date with the same content, so the poll has reason to read it but finds
    // an equal list.
    rig.bump();
    rig.agenda->poll();
    EXPECT_EQ(itemSignals, 0);
}

TEST(TaskAgendaFile, MidnightRelabelsWithoutAChangedFile)
{
    Rig rig;
    // Ten seconds before midnight; the later advance of 20 seconds ends at 00:00:10 on the 5th.
    // Sorted by day the order is b, a, d, c, which is why task a is looked up at index 1.
    rig.time.setNow(QDateTime(QDate(2025, 3, 4), QTime(23, 59, 50)));
    rig.write({task("a", "2025-03-05"), task("b", "2025-03-03"), task("c"), task("d", "2025-03-06")});
    rig.agenda->poll();
    // Overdue tasks count as due today: b from the 3rd counts on both days, and a joins it after
    // midnight, giving 2.
    EXPECT_EQ(rig.agenda->dueTodayCount(), 1); // yesterday's only
    EXPECT_EQ(rig.agenda->lines()[1], QStringLiteral("Mañana · Task a"));
    rig.time.advance(20000);
    rig.agenda->poll();
    EXPECT_EQ(rig.agenda->dueTodayCount(), 2);
    EXPECT_EQ(rig.agenda->lines()[1], QStringLiteral("Hoy · Task a"));
}

// ---- Lines ---------------------------------------------------------------------------------------

// The default locale, as the program sets it at start, for one test.
struct DefaultLocale
{
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved); }
    // Default construction copies the default locale in force, and members are initialized before
    // the constructor body runs, so this holds the value from before setDefault().
    QLocale saved;
};

TEST(TaskAgendaLines, Labels)
{
    LocalZone zone("Europe/Madrid");
    DefaultLocale spanish(QLocale(QLocale::Spanish, QLocale::Spain));
    const QDateTime now(QDate(2025, 3, 4), QTime(12, 0));
    const QString today = TaskAgenda::dayString(now);
    ASSERT_EQ(today, QStringLiteral("2025-03-04"));
    struct Case
    {
        Item item;
        QString line;
    };
    // Being overdue outranks both the time and the status, as the blocked task at 10:00 shows. A
    // task due today with a time shows the time alone. A one-digit month is accepted, but month 13
    // and a date without a day give no day label, so the line falls back to the status label, or
    // to the bare title when the status is pending.
    const QList<Case> cases = {
        {item("Pay rent", "2025-03-03", "10:00", "blocked"), "Vencida · Pay rent"},
        {item("Pay rent", "2025-03-04"), "Hoy · Pay rent"},
        {item("Pay rent", "2025-03-04", "14:30"), "14:30 · Pay rent"},
        {item("Pay rent", "2025-03-05"), "Mañana · Pay rent"},
        {item("Pay rent", "2025-03-05", "08:15"), "Mañana 8:15 · Pay rent"},
        {item("Pay rent", "2025-12-05"), "5 dic · Pay rent"},
        {item("Pay rent", "2025-13-05"), "Pay rent"},
        {item("Pay rent", "2025-3-07"), "7 mar · Pay rent"},
        {item("Pay rent", "2025-04"), "Pay rent"},
        {item("Pay rent", "2025-04", {}, "in_progress"), "En curso · Pay rent"},
        {item("Pay rent", {}, {}, "waiting"), "En espera · Pay rent"},
        {item("Pay rent", {}, {}, "review"), "En revisión · Pay rent"},
        {item("Pay rent"), "Pay rent"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(TaskAgenda::line(c.item, today, now), c.line);
    }
    // Days and times are written as the chosen language writes them.
    {
        DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(TaskAgenda::line(item("Pay rent", "2025-12-05"), today, now), "Dec 5 · Pay rent");
        // Checked by its two ends because the space before PM may be an ordinary or a narrow
        // no-break one, depending on the locale data.
        const QString afternoon = TaskAgenda::line(item("Pay rent", "2025-03-04", "14:30"), today, now);
        EXPECT_TRUE(afternoon.startsWith("2:30") && afternoon.endsWith("PM · Pay rent")) << afternoon.toStdString();
        // A time that cannot be parsed is shown as it was written.
        EXPECT_EQ(TaskAgenda::line(item("Pay rent", "2025-03-04", "soon"), today, now), "soon · Pay rent");
        // The guards nest and unwind in reverse: this one restores English, then the outer one
        // restores Spanish for the checks below.
        DefaultLocale french(QLocale(QLocale::French, QLocale::France));
        EXPECT_EQ(TaskAgenda::line(item("Pay rent", "2025-12-05"), today, now), QString::fromUtf8("5 déc. · Pay rent"));
    }
    // The day after 30 December is found by the calendar.
    const QDateTime dec30(QDate(2025, 12, 30), QTime(23, 0));
    EXPECT_EQ(TaskAgenda::line(item("x", "2025-12-31"), TaskAgenda::dayString(dec30), dec30), "Mañana · x");
    // Across a change to summer time the day after still is one day on.
    const QDateTime mar28(QDate(2026, 3, 28), QTime(23, 30));
    // Madrid's 29 March 2026 has 23 hours, so 23:30 on the 28th plus 24 hours is 00:30 on the
    // 30th. Adding hours instead of a calendar day would miss the 29th.
    EXPECT_EQ(TaskAgenda::line(item("x", "2026-03-29"), TaskAgenda::dayString(mar28), mar28), "Mañana · x");
}

// ---- Ticker and announcements -------------------------------------------------------------------

TEST(TaskAgendaTicker, RotatesWhileShownAndCountsItsViews)
{
    Rig rig;
    rig.write({task("a", "2025-03-05"), task("b", "2025-03-06"), task("c", "2025-03-07")});
    rig.agenda->poll();
    rig.agenda->tickerAppeared();
    // A second view must not start a second rotation: with two views shown the index still moves
    // one step per interval, 1, 2, 0, 1.
    rig.agenda->tickerAppeared();
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        rig.time.advance(TaskAgenda::tickIntervalMs);
        seen.append(rig.agenda->tickerIndex());
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 0, 1}));
    rig.agenda->tickerDisappeared();
    EXPECT_TRUE(rig.agenda->tickerRunning());
    rig.agenda->tickerDisappeared();
    EXPECT_FALSE(rig.agenda->tickerRunning());
    // One call more than there were views. The count stops at 0; if it went to -1, the next view
    // to appear would bring it just to 0 and the ticker would not be seen as shown.
    rig.agenda->tickerDisappeared();
    EXPECT_EQ(rig.agenda->tickerClients(), 0);
    // With no view left the index stays where the last tick put it, however much time passes.
    rig.time.advance(TaskAgenda::tickIntervalMs * 3);
    EXPECT_EQ(rig.agenda->tickerIndex(), 1);

    // One line: it never moves.
    rig.write({task("a", "2025-03-05")});
    rig.agenda->poll();
    rig.agenda->tickerAppeared();
    rig.time.advance(TaskAgenda::tickIntervalMs * 3);
    EXPECT_EQ(rig.agenda->tickerIndex(), 0);
}

TEST(TaskAgendaTicker, DemonstrationFromOurSessionOnlyWhileTheDemoRuns)
{
    Rig rig;
    // The rig's clock stands at 08:00 and the preview item carries 10:00, so these two times make
    // it sort between a and b.
    rig.write({task("a", "2025-03-04", "09:00"), task("b", "2025-03-04", "11:00")});
    rig.agenda->start();
    // Not in demo mode, or from another user: nothing.
    rig.distributed.postAs(TaskAgenda::demoNotification, ::getuid());
    rig.demo = true;
    rig.distributed.postAs(TaskAgenda::demoNotification, ::getuid() + 1);
    rig.time.advance(0);
    EXPECT_TRUE(rig.posted.isEmpty());
    EXPECT_FALSE(rig.agenda->announcing());

    rig.distributed.postAs(TaskAgenda::demoNotification, ::getuid());
    rig.time.advance(0);
    // Repeating the request while the preview is open posts its id again but does not add a second
    // item, as the list of three ids shows.
    rig.distributed.postAs(TaskAgenda::demoNotification, ::getuid());
    rig.time.advance(0);
    EXPECT_EQ(rig.ids(), (QStringList{"a", "demo-preview", "b"}));
    EXPECT_EQ(rig.agenda->tickerIndex(), 1);
    EXPECT_EQ(rig.agenda->announcingId(), QStringLiteral("demo-preview"));
    EXPECT_EQ(rig.agenda->announcingLabel(), QStringLiteral("Te toca"));
    EXPECT_EQ(rig.agenda->lines()[1].left(8), QStringLiteral("10:00 · "));
    EXPECT_EQ(rig.posted, (QStringList{"demo-preview", "demo-preview"}));
    // Ending the announcement also takes the preview item out of the list, leaving just the tasks
    // from the file.
    rig.agenda->endAnnouncement();
    EXPECT_EQ(rig.ids(), (QStringList{"a", "b"}));
    EXPECT_FALSE(rig.agenda->announcing());
}

// ---- Reminders and nudges -------------------------------------------------------------------------

TEST(TaskAgendaReminders, FireDates)
{
    LocalZone zone("Europe/Madrid");
    const auto at = [](int y, int m, int d, int h, int min) { return QDateTime(QDate(y, m, d), QTime(h, min)); };
    // The moment is the due time minus the reminder in minutes: 10:00 less 15 is 09:45. Without a
    // time the day is taken to start at 09:00, so 30 minutes gives 08:30. A bare "10" reads as
    // 10:00, and a negative reminder falls after the due time.
    EXPECT_EQ(TaskAgenda::fireDate("2025-03-04", "10:00", 15), at(2025, 3, 4, 9, 45));
    EXPECT_EQ(TaskAgenda::fireDate("2025-03-04", std::nullopt, 30), at(2025, 3, 4, 8, 30));
    EXPECT_EQ(TaskAgenda::fireDate("2025-03-04", "10", 0), at(2025, 3, 4, 10, 0));
    EXPECT_EQ(TaskAgenda::fireDate("2025-03-04", "10:00", -5), at(2025, 3, 4, 10, 5));
    // Month 13 rolls over into January of the next year here, whereas a line label treats such a
    // date as no date.
    EXPECT_EQ(TaskAgenda::fireDate("2025-13-01", "10:00", 0), at(2026, 1, 1, 10, 0));
    EXPECT_FALSE(TaskAgenda::fireDate(std::nullopt, "10:00", 5));
    EXPECT_FALSE(TaskAgenda::fireDate("2025-03", "10:00", 5));
    EXPECT_FALSE(TaskAgenda::fireDate("2025-03-04", "10:00", std::nullopt));
    // Turning this many minutes into seconds would overflow 64 bits, so the result has to be no
    // date instead of a wrapped one.
    EXPECT_FALSE(TaskAgenda::fireDate("2025-03-04", "10:00", std::numeric_limits<qint64>::max() / 2));
}

// The window for late reminders is open at its end: against 09:45, a start at 15:44 is 5 hours 59
// minutes late and still announces, while 15:45 is exactly six hours late and does not. The silent
// cases run for five minutes, short of the ten after launch at which a nudge for the same task
// could be posted.
TEST(TaskAgendaReminders, OncePerTaskAndMomentAcrossRestartsOnTheWallClock)
{
    struct Case
    {
        const char *name;
        QTime start;        // when the program starts
        qint64 runMinutes;  // how long it polls
        QStringList announced;
    };
    // Task due 10:00 with a reminder of 15 minutes: fires at 09:45.
    const QList<Case> cases = {
        {"before, then through the moment", QTime(9, 40), 10, {"r"}},
        {"five hours late", QTime(14, 40), 1, {"r"}},
        {"just under six hours late", QTime(15, 44), 1, {"r"}},
        {"six hours late", QTime(15, 45), 5, {}},
        {"long after", QTime(15, 46), 5, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.time.setNow(QDateTime(QDate(2025, 3, 4), c.start));
        rig.write({task("r", "2025-03-04", "10:00", 15)});
        // The Rig constructor already built an agenda at 08:00. It is replaced once the clock is
        // set, so that the launch time is the case's own.
        rig.make();
        rig.agenda->start();
        rig.time.advance(c.runMinutes * 60000);
        EXPECT_EQ(rig.posted, c.announced);
        // A restart within the same run of reminders announces nothing again.
        rig.posted.clear();
        // The settings survive this restart, and with them the record of fired reminders. That
        // record is what keeps the new agenda silent although the moment still lies inside the six
        // hours.
        rig.make();
        rig.agenda->start();
        rig.time.advance(60000);
        EXPECT_TRUE(rig.posted.isEmpty());
    }
}

TEST(TaskAgendaReminders, SuspendedThroughTheMoment)
{
    // The machine sleeps at 09:30 and wakes at 11:00: the monotonic poll
    // timer did not run, the wall clock did; the poll at wake announces.
    Rig rig;
    rig.time.setNow(QDateTime(QDate(2025, 3, 4), QTime(9, 30)));
    rig.write({task("r", "2025-03-04", "10:00", 15), task("late", "2025-03-04", "10:00", 15 + 7 * 60)});
    rig.make();
    rig.agenda->start();
    rig.time.advance(1000);
    EXPECT_TRUE(rig.posted.isEmpty()); // "late" fired at 02:45: over six hours before
    // Moves the wall clock without running the polls in between, unlike advance(). At 11:00 the
    // reminder of 09:45 is 75 minutes late, well inside the window.
    rig.time.setNow(QDateTime(QDate(2025, 3, 4), QTime(11, 0)));
    rig.agenda->poll();
    EXPECT_EQ(rig.posted, QStringList{"r"});
}

TEST(TaskAgendaReminders, MovedTimesFireAgainAndSimultaneousOnesOnlyOnce)
{
    // Before nine in the morning: no nudge comes in between.
    Rig rig;
    rig.time.setNow(QDateTime(QDate(2025, 3, 4), QTime(6, 44)));
    // Both reminders fall at 06:45. One announcement is posted, for a, and b does not follow once
    // it is closed, since its moment counts as used too.
    rig.write({task("a", "2025-03-04", "07:00", 15), task("b", "2025-03-04", "07:00", 15)});
    rig.make();
    rig.agenda->start();
    rig.time.advance(5 * 60000);
    EXPECT_EQ(rig.posted, QStringList{"a"});
    rig.agenda->endAnnouncement();
    // Moving a to 08:00 creates a new moment at 07:45, which the hour's advance to 07:49 passes.
    // The record goes by task and moment together, so a is announced again while b, unchanged, is
    // not.
    rig.write({task("a", "2025-03-04", "08:00", 15), task("b", "2025-03-04", "07:00", 15)});
    rig.time.advance(60 * 60000);
    EXPECT_EQ(rig.posted, (QStringList{"a", "a"}));
    // Records older than 48 hours are dropped; other kinds of record are replaced.
    const QVariantMap record = *rig.settings.mapValue(TaskAgenda::firedKey);
    // The three entries are a and b at 06:45 and a at 07:45.
    EXPECT_EQ(record.size(), 3);
    // The constant is in seconds and advance() takes milliseconds. The clock ends at 07:49 two
    // days later, four minutes past the age limit of the newest entry, which leaves time for a
    // poll to drop it.
    rig.time.advance(qint64(TaskAgenda::firedKeep) * 1000);
    EXPECT_TRUE(rig.settings.mapValue(TaskAgenda::firedKey)->isEmpty());
    rig.settings.setText(TaskAgenda::firedKey, "junk");
    rig.time.advance(TaskAgenda::pollIntervalMs);
    EXPECT_TRUE(rig.settings.mapValue(TaskAgenda::firedKey));
}

TEST(TaskAgendaNudges, Choice)
{
    LocalZone zone("Europe/Madrid");
    const QDateTime day(QDate(2025, 3, 4), QTime(12, 0));
    // Three of the five qualify: A is in progress, B is due today and C is overdue. A task due
    // later and one with neither date nor progress are not candidates.
    const QList<Item> items = {item("B", "2025-03-04"), item("A", {}, {}, "in_progress"), item("C", "2025-03-01"),
                               item("later", "2025-03-05"), item("free")};
    QStringList walk;
    // The counter wraps around the three candidates, so 3 gives A again.
    for (int counter = 0; counter < 4; ++counter)
        walk.append(TaskAgenda::nextNudge(items, day, counter)->id);
    EXPECT_EQ(walk, (QStringList{"A", "B", "C", "A"}));
    // In C++ -1 % 3 is -1, so a negative counter needs wrapping of its own to land on the last
    // candidate and not outside the list.
    EXPECT_EQ(TaskAgenda::nextNudge(items, day, -1)->id, QStringLiteral("C"));
    // Nudges keep to daytime: 08:59 and 21:00 yield none, while 20:59 still does.
    EXPECT_FALSE(TaskAgenda::nextNudge(items, QDateTime(QDate(2025, 3, 4), QTime(8, 59)), 0));
    EXPECT_FALSE(TaskAgenda::nextNudge(items, QDateTime(QDate(2025, 3, 4), QTime(21, 0)), 0));
    EXPECT_TRUE(TaskAgenda::nextNudge(items, QDateTime(QDate(2025, 3, 4), QTime(20, 59)), 0));
    EXPECT_FALSE(TaskAgenda::nextNudge({item("later", "2025-03-05"), item("free")}, day, 0));
}

TEST(TaskAgendaNudges, RateLimitedAndNotDuringAnAnnouncement)
{
    Rig rig;
    rig.time.setNow(QDateTime(QDate(2025, 3, 4), QTime(10, 0)));
    rig.write({task("A", {}, {}, {}, "in_progress"), task("B", "2025-03-04")});
    rig.make();
    rig.agenda->start();
    rig.time.advance(9 * 60000);
    EXPECT_TRUE(rig.posted.isEmpty()); // ten minutes after launch first
    // Brings the clock to 10:10:01, one second beyond the ten minutes, so that the poll due at
    // that mark has run.
    rig.time.advance(61000);
    ASSERT_EQ(rig.posted, QStringList{"A"});
    EXPECT_TRUE(rig.agenda->nudging());
    // The label follows the reason for the nudge: a task in progress gets this one, while B,
    // merely due today, gets the same label as the demo preview.
    EXPECT_EQ(rig.agenda->announcingLabel(), QStringLiteral("En curso"));
    rig.time.advance(30 * 60000);
    EXPECT_EQ(rig.posted.size(), 1); // still open
    // The ten minutes run from the announcement, long past: the next poll.
    rig.agenda->endAnnouncement();
    rig.time.advance(TaskAgenda::pollIntervalMs);
    EXPECT_EQ(rig.posted, (QStringList{"A", "B"}));
    EXPECT_EQ(rig.agenda->announcingLabel(), QStringLiteral("Te toca"));
    rig.agenda->endAnnouncement();
    // Counted from B's announcement, nine minutes are too few. The 61 seconds after them complete
    // the ten, and with two candidates the turn returns to A.
    rig.time.advance(9 * 60000);
    EXPECT_EQ(rig.posted.size(), 2);
    rig.time.advance(61000);
    EXPECT_EQ(rig.posted, (QStringList{"A", "B", "A"}));
}
