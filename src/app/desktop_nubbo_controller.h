#pragma once

#include "app/island_screens.h"
#include "island/drag_overlay.h"
#include "model/island_enums.h"
#include "platform/clock.h"

#include <QEasingCurve>
#include <QMetaObject>
#include <QPointF>
#include <QRectF>

#include <cstdint>

#include <functional>
#include <memory>
#include <optional>

class AppState;
class IslandWindowController;
class NotificationCenter;
class SoundEngine;

// The mascot out on the desktop: it flies out of the notch to its saved
// place (the desktop shortcut, or at start when it was out last time), or
// lands where a drag out of the island drops it. It sits in a 120-point
// window of its own that takes the pointer only over its body: it can be
// dragged anywhere on the screens, slapped with a click, sent home with a
// double-click or a drop on the island, dropped on another program's window
// to attach that window to the island's prompt, and right-clicked for the
// wardrobe. When an agent asks for an answer it flies back to the notch and
// comes out again once answered; it sleeps when agents are quiet and the
// pointer is far, and pauses while the screen is locked. Main thread only.
//
// Frames and points are in the desktop's top-down coordinates.
class DesktopNubboController
{
public:
    enum class Phase { home, flyingOut, onDesktop, retracting, alertResolvedDuringRetract, atNotchForAlert };

    static constexpr double panelSize = 120;
    static constexpr double margin = 24;
    static constexpr double flightSeconds = 0.45;
    static constexpr double dropSeconds = 0.25;
    static constexpr double alertWaitSeconds = 0.45;
    static constexpr double returnDelaySeconds = 0.6;
    static constexpr double dragThreshold = 3;
    static constexpr int pollMs = 16;
    // Where the pointer's motion is told: the poll's period while the
    // pointer rests (warps, the agents' quiet, the screens), and how long it
    // rests before the poll slows to it.
    static constexpr int restingPollMs = 100; // a sleeping mascot's frame period too
    static constexpr int restAfterMs = 100;
    static constexpr int animationStepMs = 16;

    struct Dependencies
    {
        AppState *state = nullptr;            // required
        IslandScreens *screens = nullptr;     // required
        DragOverlayFactory makePanel;         // required
        SoundEngine *sound = nullptr;         // SoundEngine::shared() when null
        Clock *clock = nullptr;               // Clock::system() when null
        Scheduler *scheduler = nullptr;       // Scheduler::main() when null
        NotificationCenter *center = nullptr; // the default centre when null
        std::function<bool()> pinnedToEdge;   // the workspace's edge docking; never when null
        // The island, for drops on it or on the windows it can attach; none when null.
        std::function<IslandWindowController *()> island;
        // Milliseconds; the desktop's double-click interval when null.
        std::function<int()> doubleClickInterval;
    };

    explicit DesktopNubboController(Dependencies deps);
    ~DesktopNubboController();
    DesktopNubboController(const DesktopNubboController &) = delete;
    DesktopNubboController &operator=(const DesktopNubboController &) = delete;

    // The program's controller; null until the shell installs one.
    static DesktopNubboController *shared();
    static void setShared(DesktopNubboController *controller);

    Phase phase() const { return m_phase; }
    // The window once it has landed (also while it flies home).
    DragOverlay *panel() const { return m_panel.get(); }
    // The window on its way out of the notch or down from a drop.
    DragOverlay *arriving() const { return m_arriving.get(); }
    bool isSleeping() const { return m_isSleeping; }
    bool isDragging() const { return m_isDragging; }
    bool screenSleeping() const { return m_screenSleeping; }

    // The screen locked or unlocked (or the displays slept and woke): the
    // mascot's drawing pauses meanwhile.
    void setScreenSleeping(bool sleeping);

    // The desktop shortcut: out when home (the wish is remembered), home
    // when out; nothing while the workspace is docked to an edge.
    void flyOutOrHome();
    // Flies the mascot out of the notch when the user wants it out and
    // nothing is asking for an answer.
    void launchFlyIfNeeded();
    // The mascot dropped outside the island: takes the drag's ghost (or a new
    // window when none) and sets it down at the point, inside the nearest
    // screen. With the mascot already out the ghost is closed.
    void install(std::unique_ptr<DragOverlay> ghostPanel, QPointF at);
    void flyHome();

    // Clamps a window origin into the visible frame of the screen nearest
    // to it, 24 points from the edges.
    QPointF clampToVisibleFrame(QPointF origin) const;
    QPointF defaultPosition() const;
    QPointF loadSavedPosition() const;

    // Centred on the top edge of the island's screen, where flights end.
    QRectF notchFrame() const;

    static QEasingCurve easeInEaseOut();
    // The drop's landing, overshooting a little.
    static QEasingCurve landingCurve();

private:
    void setUpMascot(DragOverlay &panel);
    void land(std::unique_ptr<DragOverlay> panel);
    void fullTearDown();
    void startLife();
    void stopLife();
    void observeLifecycle();
    void persistPosition();
    bool alertPending() const;
    void alertChanged(bool pending);
    void scheduleAlertWait();
    void alertWaitEnded();
    void retractForAlert();
    void pollFrame();
    // The poll every `ms`, replacing the one before.
    void pollEvery(int ms);
    void paceFrames();
    void pointerMoved();
    void pointer(const DragOverlay::PointerEvent &event);
    void handleClick(int clickCount);
    void handleDragRelease(QPointF point);
    void cancelSlap();
    IslandWindowController *island() const;
    // Moves (and sizes) a window to a frame over the given seconds.
    void animate(DragOverlay *panel, const QRectF &to, double seconds, const QEasingCurve &curve,
                 std::function<void()> done);
    void cancel(std::optional<Scheduler::Token> &token);
    std::optional<Scheduler::Token> after(double seconds, std::function<void()> work);

    Dependencies m_deps;
    Phase m_phase = Phase::home;
    std::unique_ptr<DragOverlay> m_panel;
    std::unique_ptr<DragOverlay> m_arriving;
    bool m_isDragging = false;
    std::optional<QPointF> m_dragMouseStart; // the last press on the window
    QPointF m_dragOriginAtStart;
    bool m_takesMouse = false;
    bool m_living = false;
    bool m_lastAlert = false;
    QMetaObject::Connection m_alertConnections[2];
    QMetaObject::Connection m_lifeConnections[3];
    bool m_motionTold = false;
    int m_pollEveryMs = 0;
    int m_framesFollowMs = 0; // the poll's period when frames come in its wake-ups
    PointerRest m_pointerRest;
    BotState m_lifeState = BotState::idle;
    bool m_isSleeping = false;
    bool m_screenSleeping = false;
    double m_lastAgentActive = -1e9; // seconds on the monotonic clock; never
    std::optional<Scheduler::Token> m_pollToken;
    std::optional<Scheduler::Token> m_slapToken;
    std::optional<Scheduler::Token> m_animationToken;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
