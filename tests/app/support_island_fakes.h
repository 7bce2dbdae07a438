/*
 * Lets tests run the island and desktop mascot controllers without real windows or a real pointer.
 * A test builds an IslandRig, may change its screens or state, and then calls start(), which
 * creates both controllers and hands them the fakes. What the controllers do to windows ends up in
 * `panel` and `overlays`, sounds in `sound`. Input goes the other way: the test sets the pointer
 * or presses on an overlay, then advances the shared virtual time so that scheduled work runs.
 */
#pragma once

// Doubles for the island window's tests: a panel that only keeps what it is
// told, screens and a pointer set by the test, and a sound engine that
// records the cues.

#include "app/desktop_nubbo_controller.h"
#include "island/drag_overlay.h"
#include "app/island_panel.h"
#include "app/island_screens.h"
#include "platform/desktop_top_inset.h"
#include "app/island_window_controller.h"
#include "workspace/pebblo_workspace.h"
#include "platform/global_input_monitor.h"
#include "platform/memory_settings_store.h"
#include "platform/window_system.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// Visibility and keyboard focus are independent flags here: orderOut() leaves `key` as it was, so
// a test sees whether the code gave the keyboard back by its own call.
class FakeIslandPanel : public IslandPanel
{
public:
    explicit FakeIslandPanel(const QRectF &frame) : m_frame(frame) {}

    QRectF frame() const override { return m_frame; }
    void setFrame(const QRectF &frame) override
    {
        m_frame = frame;
        // Counts calls, not differences: setting the same frame again still adds one.
        ++frameChanges;
    }
    bool ignoresMouseEvents() const override { return m_ignores; }
    void setIgnoresMouseEvents(bool ignore, const QRectF &takeRect) override
    {
        m_ignores = ignore;
        // The parameter hides the member of the same name, so `this->` is needed for the value to
        // be kept.
        this->takeRect = takeRect;
        ++ignoreChanges;
    }
    bool isVisible() const override { return visible; }
    void orderFront() override
    {
        visible = true;
        ++frontOrders;
    }
    void orderOut() override { visible = false; }
    void makeKeyAndActivate() override { key = true; }
    void resignKey() override { key = false; }

    QRectF takeRect;
    int frameChanges = 0;
    int ignoreChanges = 0;
    int frontOrders = 0;
    bool visible = false;
    bool key = false;

private:
    QRectF m_frame;
    bool m_ignores = false;
};

// A floating window of the mascot drag; what happened to each one made
// stays readable in the log after it is gone.
struct OverlayLog
{
    struct Entry
    {
        DragOverlay::Kind kind;
        QRectF frame;
        // -1 means no fade was asked for, which keeps it apart from a fade of 0 seconds.
        double fadeIn = -1;
        double fadeOut = -1;
        bool closed = false;
        bool deleted = false;
        bool takesMouse = false;
        bool paused = false;
        bool sleeping = false;
        bool desktopMascot = false;
        // The poll's period its frames follow, 0 while they keep their own.
        double framesFollowPollMs = 0;
        int pollTicks = 0;
        struct Emote
        {
            BotEmote emote;
            double duration;
            bool silent;
            bool operator==(const Emote &) const = default;
        };
        std::vector<Emote> emotes;
        int slaps = 0;
    };
    // In order of creation. Entries are marked closed or deleted but not removed, so an index
    // stays valid for the life of the log.
    std::vector<Entry> entries;
    // Counts the overlays of one kind still on screen; each matching entry adds true, that is 1.
    int open(DragOverlay::Kind kind) const
    {
        int n = 0;
        for (const Entry &e : entries)
            n += e.kind == kind && !e.closed && !e.deleted;
        return n;
    }
};

class FakeDragOverlay : public DragOverlay
{
public:
    // The index is taken before the entry is added, so the first overlay gets 0 and the push_back
    // below fills exactly that slot.
    FakeDragOverlay(OverlayLog &log, Kind kind, const QRectF &frame)
        : m_log(log), m_index(log.entries.size())
    {
        log.entries.push_back({kind, frame});
    }
    ~FakeDragOverlay() override { entry().deleted = true; }
    Kind kind() const override { return m_log.entries[m_index].kind; }
    QRectF frame() const override { return m_log.entries[m_index].frame; }
    void setFrame(const QRectF &frame) override { entry().frame = frame; }
    void fadeIn(double seconds) override { entry().fadeIn = seconds; }
    // Fades are logged but not played, so the opacity does not follow fadeIn().
    double opacity() const override { return 1; }
    void close() override { entry().closed = true; }
    // Visible from construction on, with no separate show call, until close() or a fade-out marks
    // the entry closed.
    bool isVisible() const override { return !m_log.entries[m_index].closed; }
    void setTakesMouse(bool takes) override { entry().takesMouse = takes; }
    void becomeDesktopMascot() override { entry().desktopMascot = true; }
    void setMascotPaused(bool paused) override { entry().paused = paused; }
    void setMascotSleeping(bool sleeping) override { entry().sleeping = sleeping; }
    void setFramesFollowPoll(bool on, double pollMs) override { entry().framesFollowPollMs = on ? pollMs : 0; }
    void pollTicked() override { ++entry().pollTicks; }
    void triggerEmote(BotEmote emote, double duration, bool silent) override
    {
        entry().emotes.push_back({emote, duration, silent});
    }
    void slap() override { ++entry().slaps; }
    OverlayLog::Entry &entry() { return m_log.entries[m_index]; }

    // The mouse as the real window reports it: presses only while it takes
    // the mouse, moves and the release only after a press it reported.
    // Each returns whether the window saw it.
    using Pointer = PointerEvent::Type;
    bool press(QPointF global) { return pressed(Pointer::press, global); }
    bool rightPress(QPointF global) { return pressed(Pointer::rightPress, global); }
    // Without a reported left press before it, a move stops at m_down: nothing is sent and the
    // result is false.
    bool move(QPointF global) { return m_down && send(Pointer::move, global); }
    bool release(QPointF global, int clickCount = 1)
    {
        // The exchange clears m_down before the handler runs, so a second release returns false.
        // No member is touched after the handler, which matters if that ends in
        // fadeOutAndDelete().
        return std::exchange(m_down, false) && send(Pointer::release, global, clickCount);
    }
    bool lose(QPointF global) { return std::exchange(m_down, false) && send(Pointer::lost, global); }

protected:
    // The overlay is gone at once instead of after `seconds`. It must live on the heap and no
    // longer be held by a unique_ptr when this runs, or it would be deleted twice.
    void fadeOutAndDelete(double seconds) override
    {
        entry().fadeOut = seconds;
        entry().closed = true;
        delete this;
    }

private:
    bool pressed(Pointer type, QPointF global)
    {
        if (!entry().takesMouse || entry().closed)
            return false;
        // A right press is sent but leaves m_down false, so no move or release follows it; it also
        // ends a left press still held.
        m_down = type == Pointer::press;
        return send(type, global);
    }
    bool send(Pointer type, QPointF global, int clickCount = 1)
    {
        // Without a handler the event is dropped, yet the result is true, because it tells that
        // the window saw the mouse and not that someone reacted.
        if (onPointer)
            onPointer({type, global, clickCount});
        return true;
    }

    OverlayLog &m_log;
    // An index and not a pointer, because the vector may move its entries when a later overlay is
    // added.
    size_t m_index;
    bool m_down = false;
};

// Another program's window on the fake desktop.
inline WindowInfo window(quint32 id, qint64 pid, const QString &cls, const QString &title, QRect frame)
{
    WindowInfo w;
    w.id = id;
    w.pid = pid;
    w.wmClass = cls;
    w.title = title;
    w.frame = frame;
    return w;
}

class FakeInputMonitor : public GlobalInputMonitor
{
};

class FakeIslandScreens : public IslandScreens
{
public:
    QList<IslandScreenInfo> list;
    // Starts far outside the rig's screen, so the pointer is over nothing until the test places
    // it.
    QPointF mouse{-5000, -5000};
    // Mutable because pointer() is const; lets a test count how often the pointer is polled.
    mutable int reads = 0; // of the pointer
    // As the program's screens do: each screen's top inset from the desktop.
    const DesktopTopInset *topInset = nullptr;

    QList<IslandScreenInfo> screens() const override
    {
        // The insets go into a copy and are worked out again on each call, so `list` keeps what
        // the test set and a changed desktop inset shows up at the next read.
        QList<IslandScreenInfo> out = list;
        if (topInset)
            for (IslandScreenInfo &s : out)
                s.topInset = topInset->topInset(s.frame, s.available);
        return out;
    }
    std::optional<qsizetype> mainScreen() const override
    {
        // The first screen in `list` is the main one; an empty list means no screen at all.
        return list.isEmpty() ? std::nullopt : std::optional<qsizetype>(0);
    }
    bool tellsMotion = false;
    QPointF pointer() const override
    {
        ++reads;
        return mouse;
    }
    bool tellsPointerMotion() const override { return tellsMotion; }
    // The pointer goes there, as a mouse moves it.
    void moveTo(QPointF p)
    {
        // The position is stored before the signal, so a slot that calls pointer() reads the new
        // place. Assigning `mouse` directly emits nothing and is noticed by a poll at most.
        mouse = p;
        emit pointerMoved();
    }
    void changed() { emit screensChanged(); }

    static IslandScreenInfo screen(const QString &name, QRectF frame, double topPanel = 0)
    {
        IslandScreenInfo s;
        s.name = name;
        s.uuid = QStringLiteral("UUID-") + name;
        s.frame = frame;
        // Only the top edge moves: a frame of 1280 × 800 with a topPanel of 27 leaves an available
        // area from y 27 with height 773.
        s.available = frame.adjusted(0, topPanel, 0, 0);
        return s;
    }
};

class RecordingSoundEngine : public SoundEngine
{
public:
    QStringList played;
    void play(const QString &name) override { played.append(name); }
};

// A controller on virtual time with one 1280 × 800 screen and a 27-point
// top panel, unless the test sets the screens before start().
struct IslandRig
{
    VirtualTime time;
    MemorySettingsStore settings;
    RecordingSoundEngine sound;
    FakeIslandScreens screens;
    NotificationCenter center;
    std::unique_ptr<AppState> state;
    std::unique_ptr<IslandWindowController> controller;
    // Not owned, and null until the controller asks for its panel; global() must not be called
    // before that.
    FakeIslandPanel *panel = nullptr;
    OverlayLog overlays;
    FakeWindowSystem windows;
    FakeInputMonitor input;
    bool keyboardOurs = false;
    bool findsWindowsUnderDrop = true;
    int mailAnnouncementsEnded = 0;
    std::unique_ptr<DesktopNubboController> desktop;

    IslandRig()
    {
        screens.list = {FakeIslandScreens::screen(QStringLiteral("A"), QRectF(0, 0, 1280, 800), 27)};
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        // Made here and not in start(), so a test can set tasks or views before any controller
        // exists.
        state = AppState::create(deps);
    }

    IslandWindowController &start()
    {
        IslandWindowController::Dependencies deps;
        deps.state = state.get();
        deps.screens = &screens;
        deps.scheduler = &time;
        deps.clock = &time;
        deps.center = &center;
        deps.sound = &sound;
        deps.makePanel = [this](const QRectF &frame, IslandViewModel &) {
            auto p = std::make_unique<FakeIslandPanel>(frame);
            // Kept before the panel is handed over, as its owner is then whoever called the
            // factory.
            panel = p.get();
            return p;
        };
        deps.makeOverlay = [this](DragOverlay::Kind kind, const QRectF &frame) {
            return std::make_unique<FakeDragOverlay>(overlays, kind, frame);
        };
        deps.windows = &windows;
        deps.input = &input;
        deps.ownPid = 4242;
        // This and the lambdas below read the rig's fields when called, so a test may flip them
        // after start(). They hold `this`, so the rig must stay where it is.
        deps.hasKeyboard = [this] { return keyboardOurs; };
        deps.endMailAnnouncement = [this] { ++mailAnnouncementsEnded; };
        deps.findsWindowsUnderDrop = [this] { return findsWindowsUnderDrop; };
        DesktopNubboController::Dependencies d;
        d.state = state.get();
        d.screens = &screens;
        d.sound = &sound;
        d.clock = &time;
        d.scheduler = &time;
        // The same factory as for the drag, so the desktop mascot's window is logged in `overlays`
        // too; tell them apart by `kind`.
        d.makePanel = deps.makeOverlay;
        d.pinnedToEdge = [] { return PebbloWorkspace::pinnedToEdge; };
        d.center = &center;
        // Looked up at call time because the controller is made only after the desktop one; until
        // then this gives null.
        d.island = [this] { return controller.get(); };
        d.doubleClickInterval = [] { return 400; };
        // Must exist before the island controller, whose dependencies take a pointer to it.
        desktop = std::make_unique<DesktopNubboController>(d);
        deps.desktop = desktop.get();
        controller = std::make_unique<IslandWindowController>(deps);
        return *controller;
    }

    // Global point of a point in the panel.
    QPointF global(QPointF local) const { return panel->frame().topLeft() + local; }
    // The pointer over the middle of the visible island.
    void pointAtIsland()
    {
        // Needs `controller`, so it works after start() and while the rig still owns the
        // controller. No pointerMoved is emitted; a tick() afterwards lets the poll see it.
        screens.mouse = global(controller->currentIslandFrame().center());
    }
    // Still on the default screen, near its lower left corner, so the pointer leaves the island
    // but not the screen.
    void pointAway() { screens.mouse = QPointF(40, 700); }
    // Runs the poll for a while.
    void tick(int ms = 200) { time.advance(ms); }
};
