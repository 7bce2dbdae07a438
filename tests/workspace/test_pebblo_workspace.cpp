// The island's side of the web workspace: which page is shown where, what
// the page is told, and the island state kept in step with it.

#include "expect_rect.h"

#include "workspace/pebblo_workspace.h"
#include "workspace/workspace_sidebar_geometry.h"

#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/sound_engine.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QQuickItem>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Panel double that remembers what it was told instead of drawing. Visibility and key status are
// plain fields, so a test can put the panel in a given state by hand and then see whether the
// workspace changes it back.
class FakePanel : public WorkspaceSidebarWindow
{
public:
    // The log is optional. Panels given the same list write to it in turn, each line prefixed with
    // the panel's name, so the order of calls across panels is kept.
    explicit FakePanel(QStringList *log = nullptr, QString name = {}) : m_log(log), m_name(std::move(name)) {}
    bool isVisible() const override { return visible; }
    bool isKeyWindow() const override { return key; }
    // A hidden panel cannot stay key, so both flags drop together. Tests also call this directly
    // to imitate a sidebar closed earlier.
    void orderOut() override
    {
        visible = false;
        key = false;
        note("orderOut");
    }
    void makeKeyAndOrderFront() override
    {
        visible = true;
        key = true;
        ++fronted;
        note("front");
    }
    void setLevel(int l) override { level = l; }
    QScreen *screen() const override { return QGuiApplication::primaryScreen(); }
    // The count rises even when the rectangle is the same as before, which is how a test can tell
    // a repeated placement from no placement at all.
    void setFrame(const QRectF &f) override
    {
        frame_ = f;
        ++placed;
    }
    QRectF frame() const override { return frame_; }
    void setMaximumSize(const QSizeF &s) override { maxSize = s; }
    // Counted because the content must go in once per panel: presenting a second page reuses the
    // panel and must leave this at 1.
    void installContent() override { ++contentInstalls; }

    bool visible = true;
    bool key = false;
    int level = -1;
    int fronted = 0;
    int placed = 0;
    int contentInstalls = 0;
    QRectF frame_;
    QSizeF maxSize;

private:
    void note(const char *what)
    {
        if (m_log)
            m_log->append(m_name + ":" + what);
    }
    QStringList *m_log;
    QString m_name;
};

// Stands in for the running web page. It keeps each kind of message in its own list, so a test can
// tell starting a page from navigating to one, and both from notices and service requests.
class FakeDelegate : public WorkspaceDelegate
{
public:
    // The entry joins page and place, as in "tasks/side" or "chat/host". Panel and sidebar flag
    // are stored here too, since the workspace reads them back through panel() and
    // embeddedSidebar() and later changes them with the setters.
    QQuickItem *startEmbedded(WorkspacePanel *p, const QString &page, bool sidebar) override
    {
        starts.append(page + (sidebar ? "/side" : "/host"));
        m_panel = p;
        m_sidebar = sidebar;
        return &webItem;
    }
    void navigateEmbedded(const QString &page) override { navigations.append(page); }
    // Only the notice's name is kept; a notice without an "event" value would be recorded as an
    // empty string.
    void event(const QJsonObject &notice) override { events.append(notice.value("event").toString()); }
    // The cast is needed because the getter is const while the interface hands out a mutable item.
    // It is the same item startEmbedded() returned.
    QQuickItem *web() const override { return const_cast<QQuickItem *>(&webItem); }
    WorkspacePanel *panel() const override { return m_panel; }
    void setPanel(WorkspacePanel *p) override { m_panel = p; }
    bool embeddedSidebar() const override { return m_sidebar; }
    void setEmbeddedSidebar(bool s) override { m_sidebar = s; }
    void setActiveScreen(QScreen *s) override { activeScreen = s; }
    // The weights make one number carry both count and kind: a total of 1 can only be a single
    // stop with sendFinal true, while a stop without it adds 100.
    void stopDictation(bool sendFinal) override { dictationStops += sendFinal ? 1 : 100; }
    void applicationWillTerminate() override { ++terminations; }
    // Answers before returning, so a test can check the result on the next line without running an
    // event loop. The " body" suffix appears when a body was passed, whatever it holds.
    void serviceRequest(const QString &path, const QString &method, const Body &body, ServiceReply reply) override
    {
        requests.append(method + " " + path + (body ? " body" : ""));
        reply(QJsonObject{{"ok", true}}, {});
    }
    Status status() const override { return Status::ready; }

    QQuickItem webItem;
    QStringList starts, navigations, events, requests;
    WorkspacePanel *m_panel = nullptr;
    bool m_sidebar = false;
    QScreen *activeScreen = nullptr;
    int dictationStops = 0;
    int terminations = 0;
};

// Joins a real AppState and a real PebbloWorkspace to fake panels, a fake delegate, in-memory
// settings and virtual time. The raw pointers to the sidebar and the delegate stay null until the
// workspace asks its factories for them, so a null pointer proves that nothing was created.
class WorkspaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppState::Dependencies sd;
        sd.settings = &settings;
        // One object serves as clock and scheduler, so the time that is read and the timers that
        // are run cannot drift apart.
        sd.clock = &time;
        sd.scheduler = &time;
        sd.sound = &sound;
        state = AppState::create(std::move(sd));
        make();
    }

    // Replaces the workspace but keeps the state, settings and host panel. The factories pass
    // ownership to the workspace and leave only a raw pointer here, so after a second call the old
    // pointers must not be used until the factories run again or the test sets them to null.
    void make(bool withDelegate = true)
    {
        PebbloWorkspace::Dependencies d;
        d.state = state.get();
        d.settings = &settings;
        // Left unset when withDelegate is false, which is how a workspace with no project behind
        // it is set up.
        if (withDelegate)
            d.makeDelegate = [this] {
                auto made = std::make_unique<FakeDelegate>();
                delegate = made.get();
                return made;
            };
        d.makeSidebar = [this] {
            auto made = std::make_unique<FakePanel>(&log, "sidebar");
            sidebar = made.get();
            return made;
        };
        // The same rectangle for whatever screen is asked about, so the expected frames do not
        // depend on the machine running the tests.
        d.visibleFrame = [this](QScreen *) { return visible; };
        // Read at each call rather than copied, so a test can switch the application between
        // active and inactive after the workspace exists.
        d.applicationIsActive = [this] { return appActive; };
        d.notifications = &notifications;
        ws = std::make_unique<PebbloWorkspace>(std::move(d));
        ws->attach(&host);
    }

    // The island moved to a view and mode: the window controller's two calls.
    void island(IslandView v, IslandMode m)
    {
        // The state is changed first, so it already agrees with the arguments when synchronize()
        // runs.
        state->setView(v);
        state->setMode(m);
        ws->synchronize(v, m);
    }

    MemorySettingsStore settings;
    NotificationCenter notifications;
    VirtualTime time;
    SoundEngine sound;
    std::unique_ptr<AppState> state;
    QStringList log;
    FakePanel host{&log, "host"};
    FakePanel *sidebar = nullptr;
    FakeDelegate *delegate = nullptr;
    // Declared after the state, settings, notifications and host panel it points to. Members are
    // destroyed in reverse order, so the workspace goes before them; moving it above them would
    // leave it with dangling pointers during teardown.
    std::unique_ptr<PebbloWorkspace> ws;
    QRectF visible{0, 25, 1440, 875};
    bool appActive = true;
};

// The fixture has already attached the host, so it is detached first. The second warmUp() must add
// neither a start nor a navigation: the page is named when the delegate starts, and telling it
// "chat" again would be a needless move.
TEST_F(WorkspaceTest, WarmUpStartsChatInTheIslandOnceAndOnlyWithAPanel)
{
    ws->attach(nullptr);
    ws->warmUp();
    EXPECT_EQ(delegate, nullptr);

    ws->attach(&host);
    ws->warmUp();
    ws->warmUp();
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->starts, QStringList{"chat/host"});
    EXPECT_EQ(delegate->panel(), &host);
    EXPECT_EQ(ws->page(), "chat");
    EXPECT_TRUE(delegate->navigations.isEmpty());
}

// Walks one delegate and one sidebar through island, tasks and big pages. The navigation list is
// never cleared, so each check also proves that no extra message came in between.
TEST_F(WorkspaceTest, SidebarPagesMoveTheViewAndNavigateOnlyOnChange)
{
    ws->warmUp();
    ws->present("tasks");
    ASSERT_NE(sidebar, nullptr);
    EXPECT_EQ(sidebar->contentInstalls, 1);
    EXPECT_EQ(delegate->panel(), sidebar);
    EXPECT_TRUE(delegate->embeddedSidebar());
    EXPECT_EQ(sidebar->level, WorkspacePanel::mainMenuLevel + 2);
    EXPECT_EQ(delegate->navigations, QStringList{"tasks"});
    EXPECT_TRUE(sidebar->key);

    // Again: placed and brought forward, but the page is not told.
    const int placed = sidebar->placed;
    // Cleared by hand, since the first present() left the panel key and the later check would
    // otherwise pass without the panel being brought forward.
    sidebar->key = false;
    ws->present("tasks");
    EXPECT_EQ(delegate->navigations, QStringList{"tasks"});
    EXPECT_GT(sidebar->placed, placed);
    EXPECT_TRUE(sidebar->key);
    EXPECT_EQ(sidebar->contentInstalls, 1);

    // Back into the island: the sidebar goes, the page follows.
    ws->present("chat");
    EXPECT_FALSE(sidebar->visible);
    EXPECT_FALSE(delegate->embeddedSidebar());
    EXPECT_EQ(delegate->panel(), &host);
    EXPECT_EQ(delegate->navigations, (QStringList{"tasks", "chat"}));

    // A big page and then tasks: the level rises, the big flag drops.
    ws->present("panorama");
    EXPECT_TRUE(state->workspaceBig());
    // Big pages sit at the normal window level, while the tasks sidebar floats two above the main
    // menu. The level therefore has to be set on each change of page, not just when the panel is
    // made.
    EXPECT_EQ(sidebar->level, WorkspacePanel::normalLevel);
    ws->present("tasks");
    EXPECT_FALSE(state->workspaceBig());
    EXPECT_TRUE(delegate->embeddedSidebar());
    EXPECT_EQ(sidebar->level, WorkspacePanel::mainMenuLevel + 2);
    EXPECT_EQ(delegate->navigations, (QStringList{"tasks", "chat", "panorama", "tasks"}));
}

// Whichever page is asked for first becomes the start page, in its own place, so no navigation
// follows the start.
TEST_F(WorkspaceTest, TheFirstPresentCreatesTheDelegateWhenNoWarmUpRan)
{
    ws->present("tasks");
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->starts, QStringList{"tasks/side"});
    EXPECT_TRUE(delegate->navigations.isEmpty());

    // Without a host panel a host page shows nowhere and creates nothing.
    make();
    ws->attach(nullptr);
    // The pointer is reset so that a null afterwards speaks for the new workspace alone. The
    // pending quick task is still dropped although no page could be shown.
    delegate = nullptr;
    ws->quickTaskPending = true;
    ws->present("chat");
    EXPECT_EQ(delegate, nullptr);
    EXPECT_FALSE(ws->quickTaskPending);
}

struct SyncCase
{
    const char *name;
    // Presented before the call; its sidebar, if one was made, is then ordered out, so the
    // "centro" row starts from a big page that is remembered but closed.
    QString pageBefore;
    IslandView view;
    IslandMode mode;
    QString pageAfter;  // the page shown after the call
    bool navigates;     // a "navigate" was sent
    bool dictationStops;
};

TEST_F(WorkspaceTest, SynchronizeFollowsTheIslandsViewAndMode)
{
    const SyncCase cases[] = {
        {"sessions shows chat", "tasks", IslandView::sessions, IslandMode::expanded, "chat", true, false},
        {"prompt shows chat", "chat", IslandView::prompt, IslandMode::expanded, "chat", false, false},
        {"accounts kept for sessions", "accounts", IslandView::sessions, IslandMode::expanded, "accounts", false,
         false},
        {"tasks view shows tasks", "chat", IslandView::tasks, IslandMode::expanded, "tasks", true, false},
        {"tasks view brings a closed big page back", "centro", IslandView::tasks, IslandMode::expanded, "centro",
         false, false},
        {"compact leaves the page alone", "chat", IslandView::tasks, IslandMode::compact, "chat", false, false},
        {"other views stop dictation", "chat", IslandView::overview, IslandMode::expanded, "chat", false, true},
    };
    // Each row gets a fresh workspace, so the page remembered from one row cannot decide the next.
    // In the first row, warmUp() gives chat, present() moves to tasks, the sidebar is hidden, and
    // synchronize() with the sessions view must send a navigation back to chat.
    for (const SyncCase &c : cases) {
        SCOPED_TRACE(c.name);
        make();
        ws->warmUp();
        ws->present(c.pageBefore);
        if (sidebar)
            sidebar->orderOut(); // a big page closed earlier
        // The setup itself may navigate or stop dictation. Clearing both records here leaves only
        // what synchronize() does.
        delegate->navigations.clear();
        delegate->dictationStops = 0;
        ws->synchronize(c.view, c.mode);
        EXPECT_EQ(ws->page(), c.pageAfter);
        EXPECT_EQ(!delegate->navigations.isEmpty(), c.navigates);
        EXPECT_EQ(delegate->dictationStops > 0, c.dictationStops);
        // The next make() destroys the panel this points to. A row that opens no sidebar, such as
        // the one starting from "chat", would otherwise call orderOut() on a dead object.
        sidebar = nullptr;
    }
}

// The tasks sidebar belongs to the tasks view and goes when the island moves to another one. A
// visible big page is independent: going to sessions, which would otherwise bring back chat,
// neither hides it nor changes its page.
TEST_F(WorkspaceTest, SynchronizeHidesTheTasksSidebarButLeavesABigPageAlone)
{
    ws->warmUp();
    island(IslandView::tasks, IslandMode::expanded);
    ASSERT_TRUE(sidebar->visible);
    // Collapsing keeps the tasks sidebar on screen.
    island(IslandView::tasks, IslandMode::compact);
    EXPECT_TRUE(sidebar->visible);
    island(IslandView::overview, IslandMode::expanded);
    EXPECT_FALSE(sidebar->visible);
    // One stop over all three moves, so collapsing to compact did not stop dictation; leaving for
    // the overview did.
    EXPECT_EQ(delegate->dictationStops, 1);

    ws->openBig("panorama");
    ASSERT_TRUE(ws->bigVisible());
    delegate->navigations.clear();
    island(IslandView::sessions, IslandMode::expanded);
    EXPECT_TRUE(sidebar->visible);
    EXPECT_EQ(ws->page(), "panorama");
    EXPECT_TRUE(delegate->navigations.isEmpty());
}

// Opening accounts moves the island to sessions, and that move leads to a synchronize() which
// would normally show chat. The accounts page must survive it, and the request flag must be down
// again once the page is shown, with a single navigation in all.
TEST_F(WorkspaceTest, OpenAccountsSurvivesTheIslandsOwnSynchronisation)
{
    ws->warmUp();
    ws->openAccounts();
    EXPECT_EQ(state->view(), IslandView::sessions);
    EXPECT_EQ(state->mode(), IslandMode::expanded);
    EXPECT_EQ(ws->page(), "accounts");
    EXPECT_FALSE(ws->accountsRequested);
    ws->synchronize(IslandView::sessions, IslandMode::expanded);
    EXPECT_EQ(ws->page(), "accounts");
    EXPECT_EQ(delegate->navigations, QStringList{"accounts"});
}

// The notice only says that a task is waiting; the flag holds it until consumeQuickTask() takes
// it, which succeeds once. No warm-up ran here, so openQuickTask() also has to start the delegate,
// directly on tasks in the sidebar.
TEST_F(WorkspaceTest, QuickTaskIsPendingUntilTakenAndTheLiveDelegateIsTold)
{
    ws->openQuickTask();
    EXPECT_EQ(state->view(), IslandView::tasks);
    EXPECT_EQ(state->mode(), IslandMode::expanded);
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->starts, QStringList{"tasks/side"});
    EXPECT_EQ(delegate->events, QStringList{"quickTaskAvailable"});
    EXPECT_TRUE(ws->consumeQuickTask());
    EXPECT_FALSE(ws->consumeQuickTask());

    // Opening a big page or a host page drops a pending task.
    ws->openQuickTask();
    ws->openBig("centro");
    EXPECT_FALSE(ws->consumeQuickTask());
}

// Names are matched exactly, so "Panorama" is refused like an empty or unknown one. "tasks" is a
// real page but not a big one. A refused name leaves chat in place and does not even create the
// sidebar.
TEST_F(WorkspaceTest, OpenBigTakesOnlyBigPages)
{
    ws->warmUp();
    for (const char *page : {"home", "", "Panorama", "tasks"}) {
        ws->openBig(page);
        EXPECT_EQ(ws->page(), "chat") << page;
    }
    EXPECT_EQ(sidebar, nullptr);
}

// A toggle closes the page only when the application is active and that same page is already
// showing. In other cases it brings the page forward or switches to it, so a page hidden behind
// another program is not closed by mistake.
TEST_F(WorkspaceTest, ToggleClosesOnlyAFrontmostBigPage)
{
    ws->warmUp();
    ws->togglePanorama();
    ASSERT_TRUE(ws->bigVisible());
    // Kept as a baseline, because the first toggle has already fronted the panel.
    const int fronted = sidebar->fronted;

    // Another program is active: the toggle brings the page forward.
    appActive = false;
    ws->togglePanorama();
    EXPECT_TRUE(sidebar->visible);
    EXPECT_EQ(sidebar->fronted, fronted + 1);

    appActive = true;
    ws->toggleCentro(); // another big page: shown, not closed
    EXPECT_EQ(ws->page(), "centro");
    EXPECT_TRUE(sidebar->visible);
    ws->toggleCentro();
    EXPECT_FALSE(sidebar->visible);
    EXPECT_FALSE(state->workspaceBig());
}

// Closing has two outcomes. From a big page the island keeps its view and mode, and the page is
// remembered for the tasks view. From the tasks sidebar the island itself is collapsed, and with
// no tasks left its view becomes empty.
TEST_F(WorkspaceTest, CloseSidebarFromABigPageLeavesTheIslandAlone)
{
    ws->warmUp();
    state->setView(IslandView::sessions);
    state->setMode(IslandMode::expanded);
    ws->openBig("centro");
    ws->closeSidebar();
    EXPECT_FALSE(sidebar->visible);
    EXPECT_FALSE(state->workspaceBig());
    EXPECT_EQ(state->view(), IslandView::sessions);
    EXPECT_EQ(state->mode(), IslandMode::expanded);
    // Hiding the page must also end dictation, once and with the final text sent.
    EXPECT_EQ(delegate->dictationStops, 1);

    // The closed big page comes back on the tasks view.
    island(IslandView::tasks, IslandMode::expanded);
    EXPECT_TRUE(ws->bigVisible());
    EXPECT_EQ(ws->page(), "centro");

    // From the tasks sidebar with no tasks: the island goes compact and empty.
    state->setTasks({});
    ws->present("tasks");
    ws->closeSidebar();
    EXPECT_EQ(state->view(), IslandView::empty);
    EXPECT_EQ(state->mode(), IslandMode::compact);
}

// The workspace appears in the island as one task with a fixed id. Reports update that entry
// instead of adding more, which is why the size is still 1 after the whole mapping has run.
TEST_F(WorkspaceTest, ActivityShowsTheWorkspaceTask)
{
    state->setTasks({});
    state->setView(IslandView::overview);
    ws->activity("working");
    // A "working" report on its own creates no task; "thinking" does.
    EXPECT_TRUE(state->tasks().isEmpty());

    ws->activity("thinking");
    ASSERT_EQ(state->tasks().size(), 1);
    const AgentTask t = state->tasks().first();
    EXPECT_EQ(t.id, "pebblo_workspace");
    EXPECT_EQ(t.name, "Tasks · Sesiones");
    EXPECT_EQ(t.color, "#b8cbb6");
    EXPECT_EQ(t.state, BotState::thinking);

    // Names are matched by case, and those not recognised fall back to idle: "Thinking" gives idle
    // and "thinking" gives thinking. "working" is also idle here although a BotState might be
    // expected for it.
    const std::pair<const char *, BotState> mapping[] = {
        {"finished", BotState::finished}, {"error", BotState::error}, {"question", BotState::question},
        {"working", BotState::idle},      {"Thinking", BotState::idle}, {"thinking", BotState::thinking},
    };
    for (const auto &[name, expected] : mapping) {
        ws->activity(name);
        EXPECT_EQ(state->tasks().first().state, expected) << name;
    }
    EXPECT_EQ(state->tasks().size(), 1);

    // On the sessions view the task takes the focus.
    state->setFocusId(std::nullopt);
    state->setView(IslandView::overview);
    ws->activity("thinking");
    // The same report is sent on both views, so the view alone decides whether focus moves. On
    // sessions it moves even though the task was already thinking.
    EXPECT_FALSE(state->focusId() == std::optional<QString>("pebblo_workspace"));
    state->setView(IslandView::sessions);
    ws->activity("thinking");
    EXPECT_EQ(state->focusId(), std::optional<QString>("pebblo_workspace"));
}

// Steps: "page <state> [message]" is the page's report, "set <state>|none"
// another source's override, "view sessions" the user going back to the chat.
TEST_F(WorkspaceTest, ChatActivityDrivesTheMascotAndTheNotePage)
{
    using Override = std::optional<BotState>;
    // One chat told as steps, with the state expected at the end: the mascot's override, the
    // island's view, the note text and the emotes sent.
    struct Case
    {
        const char *name;
        QStringList steps;
        Override override;
        IslandView view;
        std::optional<QString> note;
        // Happy emotes count 1 and anything else 100, so 1 means exactly one happy emote and
        // nothing more.
        int emotes;
    };
    const std::optional<QString> none;
    // The workspace changes an override only while it is the one it set. With "page thinking",
    // "page error X", "view sessions", "page thinking", "page finished" the override goes
    // thinking, error, error, thinking, none; the note text X stays. If dizzy is set in between,
    // the reply or error leaves dizzy alone, though the happy emote or the note page still comes.
    // A thinking override put back by another source counts as the workspace's own again.
    const Case cases[] = {
        {"a reply", {"page thinking", "page finished"}, std::nullopt, IslandView::sessions, none, 1},
        {"thinking while it streams", {"page thinking"}, BotState::thinking, IslandView::sessions, none, 0},
        {"a failure", {"page thinking", "page error Falta la clave de OpenAI."}, BotState::error, IslandView::note,
         QString("Falta la clave de OpenAI."), 0},
        {"a failure reported alone", {"page error X"}, BotState::error, IslandView::note, QString("X"), 0},
        {"a failure without a reason", {"page thinking", "page error"}, BotState::error, IslandView::note,
         QString("El chat no ha podido responder."), 0},
        {"the error stays until the next reply", {"page thinking", "page error X", "view sessions", "page thinking"},
         BotState::thinking, IslandView::sessions, QString("X"), 0},
        {"and the next reply clears it", {"page thinking", "page error X", "view sessions", "page thinking", "page finished"},
         std::nullopt, IslandView::sessions, QString("X"), 1},
        {"a stop ends thinking", {"page thinking", "page idle"}, std::nullopt, IslandView::sessions, none, 0},
        {"a stop leaves an error", {"page thinking", "page error X", "page idle"}, BotState::error, IslandView::note,
         QString("X"), 0},
        {"dizzy meanwhile is not cleared by the reply", {"page thinking", "set dizzy", "page finished"},
         BotState::dizzy, IslandView::sessions, none, 1},
        {"dizzy meanwhile is not replaced by the error", {"page thinking", "set dizzy", "page error X"},
         BotState::dizzy, IslandView::note, QString("X"), 0},
        {"dizzy over, the reply clears nothing", {"page thinking", "set dizzy", "set none", "page finished"},
         std::nullopt, IslandView::sessions, none, 1},
        {"the demo's override is kept through a chat", {"set question", "page thinking", "page finished"},
         BotState::question, IslandView::sessions, none, 1},
        {"the demo restoring ours: the reply clears it", {"page thinking", "set none", "set thinking", "page finished"},
         std::nullopt, IslandView::sessions, none, 1},
        {"other pages' states leave the mascot alone", {"page question", "page working"}, std::nullopt,
         IslandView::sessions, none, 0},
    };
    for (const Case &c : cases) {
        // A new workspace forgets which override the last case set. The AppState is shared between
        // cases, so its override, note, view and focus are reset by hand below.
        make();
        state->setTasks({});
        state->setStateOverride(std::nullopt);
        state->setNoteMessage(std::nullopt);
        state->setMode(IslandMode::expanded);
        state->setView(IslandView::sessions);
        // A focus on something else, so that the check at the end proves the page's report moved
        // it.
        state->setFocusId(QString("elsewhere"));
        int emotes = 0;
        notifications.addObserver(IslandNotification::triggerEmote, [&emotes](const QVariant &o) {
            const BotEmote *e = NotificationCenter::objectAs<BotEmote>(o);
            emotes += e && *e == BotEmote::happy ? 1 : 100;
        }, ws.get());
        for (const QString &step : c.steps) {
            const QStringList w = step.split(' ');
            if (w[0] == "page") {
                // The step was split at spaces, so the rest is joined again: "page error Falta la
                // clave de OpenAI." gives the state "error" and the full sentence. With nothing
                // after the state, no message is passed and the workspace must supply its own
                // text.
                const QString message = w.mid(2).join(' ');
                ws->activity(w[1], message.isEmpty() ? std::nullopt : std::optional<QString>(message));
            } else if (w[0] == "set") {
                // Written straight to the state, past the workspace, which has to notice by itself
                // that its override was replaced.
                state->setStateOverride(w[1] == "none" ? Override() : fromRawValue<BotState>(w[1]));
            } else {
                state->setView(IslandView::sessions);
            }
        }
        EXPECT_EQ(state->stateOverride(), c.override) << c.name;
        EXPECT_EQ(state->view(), c.view) << c.name;
        EXPECT_EQ(state->noteMessage(), c.note) << c.name;
        EXPECT_EQ(emotes, c.emotes) << c.name;
        // The page's task took the focus from the sessions view, before any note page.
        EXPECT_EQ(state->focusId(), std::optional<QString>("pebblo_workspace")) << c.name;
    }
}

// view() stages the prompt's context as a text draft and sends a notice; consumeContext() hands
// the draft over and clears both it and the state's context. Calling view() again with the same
// context must not send a second notice, and a second hand-over gives an empty string.
TEST_F(WorkspaceTest, PromptContextIsStagedOnceAndHandedOverOnce)
{
    ws->warmUp();
    state->setView(IslandView::prompt);
    state->setPromptContext(PromptContext::window("Firefox", "Docs", QString("https://example.org")));
    ws->view("chat");
    ws->view("chat");
    EXPECT_EQ(delegate->events, QStringList{"workspaceContextAvailable"});
    EXPECT_EQ(ws->contextDraft, "Contexto adjunto: Firefox — Docs\nURL: https://example.org");
    EXPECT_EQ(ws->consumeContext(), "Contexto adjunto: Firefox — Docs\nURL: https://example.org");
    EXPECT_FALSE(state->promptContext());
    EXPECT_EQ(ws->consumeContext(), "");

    // Without a URL the second line is left out rather than printed empty.
    state->setPromptContext(PromptContext::window("Terminal", "zsh"));
    ws->view("chat");
    EXPECT_EQ(ws->contextDraft, "Contexto adjunto: Terminal — zsh");

    // Replaces the Terminal draft, which nobody has taken. The path is shown as a plain local path
    // with its space, not in the URL's percent-encoded form.
    state->setPromptContext(PromptContext::file("a b.txt", QUrl::fromLocalFile("/tmp/a b.txt")));
    ws->view("chat");
    EXPECT_EQ(ws->contextDraft, "Archivo adjunto: a b.txt\nRuta local: /tmp/a b.txt\n"
                                "Puedes leer este archivo para responder si está accesible.");
    // A file known only by name gets neither the path nor the sentence offering to read it.
    state->setPromptContext(PromptContext::file("notes"));
    ws->view("chat");
    EXPECT_EQ(ws->contextDraft, "Archivo adjunto: notes");

    // Away from the prompt nothing is staged, and an empty hand-over keeps the context.
    ws->contextDraft.clear();
    state->setView(IslandView::sessions);
    ws->view("chat");
    EXPECT_EQ(ws->consumeContext(), "");
    EXPECT_TRUE(state->promptContext());
}

// view() starts the delegate when there is none, using the page it was given. After that the
// argument no longer moves anything: asking for "tasks" returns the same item and the page is
// still chat, because changing page is left to present().
TEST_F(WorkspaceTest, ViewReturnsTheOneWebViewWithoutChangingThePage)
{
    QQuickItem *web = ws->view("chat");
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(web, &delegate->webItem);
    EXPECT_EQ(delegate->starts, QStringList{"chat/host"});
    EXPECT_EQ(ws->view("tasks"), &delegate->webItem);
    EXPECT_EQ(ws->page(), "chat");
}

TEST_F(WorkspaceTest, ServiceFailsPlainlyUntilTheWorkspaceRuns)
{
    QString error;
    bool answered = false;
    ws->service("/api/state", "GET", std::nullopt, [&](std::optional<QJsonObject> r, QString e) {
        answered = true;
        EXPECT_FALSE(r);
        error = e;
    });
    // Checked right after the call: without a delegate the reply must come at once, with no result
    // and an error text, so a caller is not left waiting.
    EXPECT_TRUE(answered);
    EXPECT_EQ(error, "El servicio de Pebblo aún no ha arrancado.");

    ws->warmUp();
    std::optional<QJsonObject> result;
    // The map counts as a body, so the recorded request ends in " body". Path and method must
    // reach the delegate unchanged.
    ws->service("/api/anthropic", "PUT", std::map<QString, QString>{{"key", "k"}},
                [&](std::optional<QJsonObject> r, QString) { result = r; });
    EXPECT_EQ(delegate->requests, QStringList{"PUT /api/anthropic body"});
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->value("ok").toBool());
}

// The first two calls come before any delegate exists and must do nothing. Totals of 1 afterwards
// show that they were not saved up and passed on once the delegate started.
TEST_F(WorkspaceTest, StopAndSuspendReachTheDelegateOnlyWhenThereIsOne)
{
    ws->stop();
    ws->suspendInput();
    ws->warmUp();
    ws->suspendInput();
    ws->stop();
    EXPECT_EQ(delegate->dictationStops, 1);
    EXPECT_EQ(delegate->terminations, 1);
}

// With no factory for the delegate, warmUp() creates nothing even though a host panel is attached,
// and the status has to explain why. Only the presence of a text is checked, not its wording.
TEST_F(WorkspaceTest, WithoutAWorkspaceTheStatusSaysSo)
{
    make(false);
    ws->warmUp();
    EXPECT_FALSE(ws->hasDelegate());
    EXPECT_EQ(ws->status(), WorkspaceDelegate::Status::missingProject);
    EXPECT_FALSE(ws->statusText().isEmpty());
}

TEST_F(WorkspaceTest, TaskSizeGoesToTheState)
{
    ws->updateTaskSize(QSizeF(400, 300));
    EXPECT_EQ(state->taskPanelSize(), QSizeF(400, 300));
}

// ---- Sidebar size and placement ---------------------------------------------------------------

TEST(SidebarSize, StoredSizeIsUsedOnlyWhenBothSidesAreLargeEnough)
{
    struct Case
    {
        std::optional<double> w, h;
        QSizeF expected;
    } cases[] = {
        {std::nullopt, std::nullopt, {360, 480}},
        {319, 600, {360, 480}},
        {500, 359, {360, 480}},
        {320, 360, {320, 360}},
        {500, 700, {500, 700}},
        {500, std::nullopt, {360, 480}},
    };
    for (const Case &c : cases) {
        MemorySettingsStore s;
        // A side without a value is not written at all, so the row tests a missing key and not a
        // stored zero.
        if (c.w)
            s.setDouble("sidebarWidth", *c.w);
        if (c.h)
            s.setDouble("sidebarHeight", *c.h);
        EXPECT_EQ(PebbloWorkspace::savedSidebarSize(s), c.expected) << c.w.value_or(0) << "x" << c.h.value_or(0);
    }
}

// Placement is worked out from page, visible area and saved size alone. Tasks on the laptop area:
// x is 0 and y is 25 + (875 - 700) / 2 = 112.5. On the small area the height of 700 is cut to 600.
// Big pages ignore the saved size; panorama is 1180.8 wide, so x is (1440 - 1180.8) / 2 = 129.6.
// On the small area they fill it completely.
TEST(SidebarPlacement, TasksAtTheLeftEdgeAndBigPagesCentred)
{
    const QRectF laptop(0, 25, 1440, 875);
    const QRectF small(0, 0, 800, 600);
    struct Case
    {
        const char *page;
        QRectF visible;
        QSizeF saved;
        QRectF frame;
        QSizeF maximum;
    } cases[] = {
        {"tasks", laptop, {500, 700}, {0, 112.5, 500, 700}, {900, 2000}},
        {"tasks", small, {500, 700}, {0, 0, 500, 600}, {900, 2000}},
        {"centro", laptop, {360, 480}, {21.6, 25 + 21.875, 1396.8, 831.25}, {4000, 2400}},
        {"panorama", laptop, {360, 480}, {129.6, 25 + 61.25, 1180.8, 752.5}, {4000, 2400}},
        {"centro", small, {360, 480}, small, {4000, 2400}},
        {"panorama", small, {360, 480}, small, {4000, 2400}},
        {"accounts", laptop, {360, 480}, {0, 222.5, 360, 480}, {900, 2000}},
    };
    for (const Case &c : cases) {
        const SidebarPlacement p = sidebarPlacement(c.page, c.visible, c.saved);
        SCOPED_TRACE(c.page);
        // The expected values are fractions such as 21.6 and 831.25, hence a helper for
        // rectangles; the maximum sizes are whole numbers and compared directly.
        expectRect(p.frame, c.frame);
        EXPECT_EQ(p.maximumSize, c.maximum);
    }
}

// A big page uses the same panel, so its resizes reach the same method and must not overwrite the
// size saved for tasks.
TEST_F(WorkspaceTest, ResizingStoresTheTasksSizeOnlyAndResetSnapsBack)
{
    ws->warmUp();
    ws->present("panorama");
    ws->sidebarResized(QRectF(0, 0, 700, 800));
    EXPECT_FALSE(settings.contains("sidebarWidth"));

    ws->present("tasks");
    ws->sidebarResized(QRectF(0, 0, 420, 640));
    // Presented again so that the panel is placed from the stored size, which proves that the size
    // was both saved and read back.
    ws->present("tasks");
    EXPECT_EQ(sidebar->frame().size(), QSizeF(420, 640));

    ws->resetSidebarSize();
    EXPECT_FALSE(settings.contains("sidebarWidth"));
    EXPECT_FALSE(settings.contains("sidebarHeight"));
    // No present() comes before this check: the reset itself must move the open panel. The default
    // height of 480 centres at 25 + (875 - 480) / 2 = 222.5.
    EXPECT_EQ(sidebar->frame(), QRectF(0, 222.5, 360, 480));
}

} // namespace
