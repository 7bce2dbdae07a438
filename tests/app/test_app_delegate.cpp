/*
 * Tests how AppDelegate orders start-up and shutdown, waits for the recorder, serves the menu and
 * opens the Monday recap. DelegateRig supplies services that mostly just append their name to one
 * `log`, so the order of calls can be compared as a list. The island controller is the real one:
 * launching calls makeIsland, which starts the rig and passes the controller on to the delegate.
 * Delays run on virtual time, so nothing happens after a wait until the test advances it.
 */
#include "support_island_fakes.h"

#include "app/app_delegate.h"
#include "recording/fake_recorder_platform.h"

#include <gtest/gtest.h>

namespace {

// A recorder whose shutdown finishes only when the test says so.
struct RecorderFakesHolder
{
    FakeRecorderPlatform fakes;
};

// The holder comes first among the bases so that `fakes` is built before ScreenRecorder's
// constructor takes its dependencies from it, and is destroyed after the recorder. As a plain
// member it would be built too late.
class SlowRecorder : private RecorderFakesHolder, public ScreenRecorder
{
public:
    SlowRecorder() : ScreenRecorder(fakes.dependencies(nullptr, nullptr, nullptr, QString())) {}
    bool busy = false;
    std::function<void()> pendingDone;
    bool isBusy() const override { return busy; }
    void shutdown(std::function<void()> done) override
    {
        // The base shutdown() is not called, so the flag has to be set here for isShuttingDown()
        // to be true.
        m_shuttingDown = true;
        // Only stored; nothing calls it before finish(). A second shutdown would replace it.
        pendingDone = std::move(done);
    }
    void finish()
    {
        // Cleared first, so the callback already finds the recorder idle. The exchange below
        // empties the callback before it runs, and a second finish() calls nothing.
        busy = false;
        if (auto d = std::exchange(pendingDone, {}))
            d();
    }
};

// The services capture `this`, so the rig has to be declared before the delegate and stay in place
// while that lives.
struct DelegateRig : IslandRig
{
    SlowRecorder recorder;
    QStringList log;
    std::function<void()> wake;
    bool summary = true;
    int quits = 0;

    AppDelegate::Services services()
    {
        AppDelegate::Services s;
        s.state = state.get();
        s.recorder = &recorder;
        s.scheduler = &time;
        s.clock = &time;
        s.center = &center;
        s.settings = &settings;
        // Makes a service that logs a fixed name on each call. It keeps the bare pointer, so the
        // name must be a string literal.
        auto rec = [this](const char *name) { return [this, name] { log.append(QString::fromLatin1(name)); }; };
        s.ignoreBrokenPipe = rec("sigpipe");
        s.loadSecrets = rec("secrets");
        s.accessoryPolicy = rec("accessory");
        s.setupMenuBarItem = [this](AppDelegate &) { log.append(QStringLiteral("menu")); };
        s.makeIsland = [this] {
            log.append(QStringLiteral("island"));
            start();
            auto *c = controller.get();
            // Wraps the handler the controller has set, to log entry into the pebblo state. The
            // old handler is still called at the end; without it the controller would miss its own
            // transitions.
            c->fsm.onTransition = [this, inner = c->fsm.onTransition](auto a, auto b) {
                if (b == IslandStateMachine::State::pebblo)
                    log.append(QStringLiteral("launch"));
                inner(a, b);
            };
            // Leaves the rig's `controller` null. From here on tests reach it through the
            // delegate, and pointAtIsland() can no longer be used.
            return std::move(controller);
        };
        s.startHookServer = rec("hooks");
        for (const char *p : {"n8n", "vercel", "resend", "github", "stripe", "calcom", "notion"})
            s.startPollers.push_back(rec(p));
        s.startMusic = rec("music");
        s.installQuickTask = rec("quicktask");
        s.startAgenda = rec("agenda");
        s.warmUpWorkspace = rec("workspace");
        s.startMail = rec("mail");
        s.addDebugMenu = rec("debugmenu");
        s.observeWake = [this](std::function<void()> f) {
            log.append(QStringLiteral("wake-observer"));
            // Kept so that a test can play the computer waking up by calling it.
            wake = std::move(f);
        };
        s.stopQuickTask = rec("stop-quicktask");
        s.stopAgenda = rec("stop-agenda");
        s.stopMail = rec("stop-mail");
        s.stopWorkspace = rec("stop-workspace");
        s.stopDemo = rec("stop-demo");
        s.unregisterHotKeys = rec("hotkeys-off");
        s.hasWeeklySummary = [this] { return summary; };
        // Counts instead of ending the process, so a double quit would show as 2.
        s.quit = [this] { ++quits; };
        return s;
    }
};

} // namespace

TEST(AppDelegate, StartUpAndShutdownOrder)
{
    DelegateRig rig;
    AppDelegate delegate(rig.services());
    delegate.applicationDidFinishLaunching();
    // "launch" between "island" and "hooks" shows that the greeting starts before the hook server
    // and the pollers.
    EXPECT_EQ(rig.log, (QStringList{"sigpipe", "secrets", "accessory", "menu", "island", "launch", "hooks", "n8n",
                                    "vercel", "resend", "github", "stripe", "calcom", "notion", "wake-observer",
                                    "music", "quicktask", "agenda", "workspace", "mail", "debugmenu"}));
    ASSERT_TRUE(delegate.islandController);
    EXPECT_TRUE(rig.panel->isVisible());
    EXPECT_EQ(rig.state->view(), IslandView::greeting);

    rig.log.clear();
    // The recorder is idle, so shutdown and quit happen inside this call, with no time advanced.
    delegate.requestTermination();
    EXPECT_EQ(rig.log, (QStringList{"stop-quicktask", "stop-agenda", "stop-mail", "stop-workspace", "stop-demo",
                                    "hotkeys-off"}));
    EXPECT_EQ(rig.quits, 1);
    // The loop's own end runs the shutdown once only.
    delegate.applicationWillTerminate();
    // Still the six entries of the first shutdown; a second run would make it twelve.
    EXPECT_EQ(rig.log.size(), 6);
}

TEST(AppDelegate, MissingServicesAreSkippedInTheirPlace)
{
    DelegateRig rig;
    AppDelegate::Services s = rig.services();
    s.startPollers.clear();
    // An unset service is an empty std::function, and calling one throws, so the delegate has to
    // test each before use. The other names must keep their order: ten of the 21 entries drop out
    // and eleven remain.
    s.startMusic = nullptr;
    s.installQuickTask = nullptr;
    s.startMail = nullptr;
    AppDelegate delegate(s);
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(rig.log, (QStringList{"sigpipe", "secrets", "accessory", "menu", "island", "launch", "hooks",
                                    "wake-observer", "agenda", "workspace", "debugmenu"}));
}

TEST(AppDelegate, RecorderPillFollowsOnlyLaterChanges)
{
    DelegateRig rig;
    AgentTask record;
    record.id = QStringLiteral("integration_record");
    record.name = QStringLiteral("Recorder");
    // The task has to be there before launch, since the pill is read from this entry's state.
    rig.state->setTasks({record});
    rig.recorder.isRecording.publish(false);
    AppDelegate delegate(rig.services());
    // Searches the current tasks on each call, because a reference to one could go stale when the
    // state changes.
    auto pill = [&] {
        for (const AgentTask &t : rig.state->tasks())
            if (t.id == record.id)
                return t.state;
        return BotState::sleeping;
    };
    const BotState before = pill();
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(pill(), before) << "the value current at launch is skipped";
    rig.recorder.isRecording.publish(true);
    rig.recorder.isRecording.exchange(true);
    EXPECT_EQ(pill(), BotState::working);
    rig.recorder.isRecording.publish(false);
    rig.recorder.isRecording.exchange(false);
    // After a recording the pill rests at idle, even if it was in another state before launch.
    EXPECT_EQ(pill(), BotState::idle);
}

TEST(AppDelegate, QuitWaitsForTheRecorderWhetherRecordingOrBusy)
{
    // Either condition alone must hold back the quit, so each gets a fresh rig with just one of
    // them set.
    for (bool recording : {true, false}) {
        DelegateRig rig;
        AppDelegate delegate(rig.services());
        delegate.applicationDidFinishLaunching();
        rig.log.clear();
        if (recording)
            rig.recorder.isRecording.exchange(true);
        else
            rig.recorder.busy = true;
        delegate.requestTermination();
        EXPECT_TRUE(rig.recorder.isShuttingDown());
        // None of the stop services may run while the recorder is still finishing.
        EXPECT_TRUE(rig.log.isEmpty());
        EXPECT_EQ(rig.quits, 0);
        // A second request while waiting changes nothing.
        delegate.requestTermination();
        // A whole minute without a quit: no timeout within that span gives up on the recorder.
        rig.time.advance(60'000);
        EXPECT_EQ(rig.quits, 0);
        // finish() clears `busy` but not the recording flag, so this is reset by hand before the
        // completion runs.
        rig.recorder.isRecording.exchange(false);
        rig.recorder.finish();
        // One millisecond is enough for work the completion may have put on the scheduler.
        rig.time.advance(1);
        EXPECT_EQ(rig.log.first(), QStringLiteral("stop-quicktask"));
        EXPECT_EQ(rig.log.last(), QStringLiteral("hotkeys-off"));
        EXPECT_EQ(rig.quits, 1);
    }
    DelegateRig idle;
    AppDelegate delegate(idle.services());
    EXPECT_EQ(delegate.applicationShouldTerminate(), AppDelegate::TerminateReply::now);
}

TEST(AppDelegate, MenuEntriesAndActions)
{
    const auto &entries = AppDelegate::menuEntries();
    QStringList titles;
    // Separators have an empty title and still take an index, which is why Settings is entry 5 and
    // Quit entry 7.
    for (const auto &e : entries)
        titles.append(e.title.isEmpty() ? QStringLiteral("-") : e.title);
    EXPECT_EQ(titles, (QStringList{"Demo mode", "-", "Open Pebblo", "-", "Weekly recap", "Settings…", "-", "Quit"}));
    EXPECT_EQ(entries[5].shortcut, QStringLiteral(","));
    EXPECT_EQ(entries[7].action, QStringLiteral("terminate:"));
    EXPECT_EQ(entries[7].shortcut, QStringLiteral("q"));

    DelegateRig rig;
    bool demo = false;
    AppDelegate::Services s = rig.services();
    // Both lambdas share the local flag, so starting the demo changes what the delegate reads for
    // the menu title.
    s.demoIsActive = [&demo] { return demo; };
    s.startDemo = [&demo] { demo = true; };
    AppDelegate delegate(s);
    EXPECT_EQ(delegate.demoMenuTitle(), QStringLiteral("Demo mode"));
    delegate.triggerMenuAction(QStringLiteral("toggleDemoMode"));
    EXPECT_TRUE(demo);
    EXPECT_NE(delegate.demoMenuTitle(), QStringLiteral("Demo mode"));
    EXPECT_FALSE(delegate.canPerform(QStringLiteral("openSettings")));

    delegate.applicationDidFinishLaunching();
    // Taken from the delegate, because the rig gave its controller away during launch.
    auto &c = *delegate.islandController;
    // Reopen opens the island on the overview, told to the machine.
    EXPECT_TRUE(delegate.applicationShouldHandleReopen());
    EXPECT_EQ(rig.state->view(), IslandView::overview);
    EXPECT_EQ(rig.state->mode(), IslandMode::expanded);
    // During the greeting the machine keeps its state; from petit it is home.
    EXPECT_EQ(c.fsm.state, IslandStateMachine::State::pebblo);
    c.collapse();
    delegate.openIsland();
    EXPECT_EQ(c.fsm.state, IslandStateMachine::State::home);
    delegate.triggerMenuAction(QStringLiteral("openWeeklyRecap"));
    EXPECT_EQ(rig.state->view(), IslandView::recap);
    // Settings while open collapses the island first; the section is stored.
    rig.center.post(IslandNotification::openFullSettings, QStringLiteral("activepills"));
    EXPECT_EQ(rig.state->mode(), IslandMode::compact);
    EXPECT_EQ(rig.settings.value(QStringLiteral("settingsSection")), QVariant(QStringLiteral("activepills")));
}

TEST(AppDelegate, WeekKeyUsesTheIsoYearOfTheWeek)
{
    // The key is the ISO year times 100 plus the week: week 3 of 2025 gives 202503.
    EXPECT_EQ(AppDelegate::weekKey(QDate(2025, 1, 15)), 202503);
    EXPECT_EQ(AppDelegate::weekKey(QDate(2024, 12, 30)), 202501); // Monday of week 1 of 2025
    // This Friday still belongs to week 53 of 2026, so the calendar year would give a wrong key.
    EXPECT_EQ(AppDelegate::weekKey(QDate(2027, 1, 1)), 202653);
    // Monday 5 January 2026: one second before eight is too early, eight sharp counts. The Tuesday
    // below fails although its hour is late enough.
    EXPECT_FALSE(AppDelegate::isRecapTime(QDateTime(QDate(2026, 1, 5), QTime(7, 59, 59))));
    EXPECT_TRUE(AppDelegate::isRecapTime(QDateTime(QDate(2026, 1, 5), QTime(8, 0))));
    EXPECT_FALSE(AppDelegate::isRecapTime(QDateTime(QDate(2026, 1, 6), QTime(9, 0))));
}

TEST(AppDelegate, MondayRecapOpensOncePerWeek)
{
    DelegateRig rig; // virtual time starts on Monday 2026-01-05 09:00
    AppDelegate delegate(rig.services());
    delegate.applicationDidFinishLaunching();
    rig.center.post(IslandNotification::checkMondayRecap);
    // Together with the 200 ms below this brackets the delay: closed at 1,400 ms, open by 1,600
    // ms.
    rig.time.advance(1'400);
    EXPECT_NE(rig.state->view(), IslandView::recap);
    rig.time.advance(200);
    EXPECT_EQ(rig.state->view(), IslandView::recap);
    // 1 January 2026 is a Thursday and so lies in week 1, which makes Monday the 5th the start of
    // week 2.
    EXPECT_EQ(rig.settings.value(QStringLiteral("recapLastShownWeek")), QVariant(202602));
    // The same week again: nothing.
    rig.state->setView(IslandView::overview);
    ASSERT_TRUE(rig.wake);
    // Waking runs the check again. The view was set back to the overview first, so a second recap
    // would be visible.
    rig.wake();
    rig.time.advance(2'000);
    EXPECT_EQ(rig.state->view(), IslandView::overview);

    // An approval arising during the wait: nothing opened, nothing stored.
    DelegateRig late;
    AppDelegate d2(late.services());
    d2.applicationDidFinishLaunching();
    late.center.post(IslandNotification::checkMondayRecap);
    // Halfway through the wait. The approval comes after the check has begun, so this passes only
    // if the conditions are looked at again when the wait ends, at 1,700 ms in total.
    late.time.advance(700);
    late.state->setPendingApproval(ApprovalInfo());
    late.time.advance(1'000);
    EXPECT_NE(late.state->view(), IslandView::recap);
    // With the week not stored, a later check can still show the recap.
    EXPECT_FALSE(late.settings.contains(QStringLiteral("recapLastShownWeek")));

    // No summary for last week: nothing.
    DelegateRig empty;
    // Read by the service when it is called, so it may be set after the rig is built.
    empty.summary = false;
    AppDelegate d3(empty.services());
    d3.applicationDidFinishLaunching();
    d3.checkMondayRecap();
    empty.time.advance(2'000);
    EXPECT_FALSE(empty.settings.contains(QStringLiteral("recapLastShownWeek")));
}
