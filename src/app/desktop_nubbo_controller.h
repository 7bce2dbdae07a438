#pragma once

#include "island/drag_overlay.h"

#include <QMetaObject>
#include <QPointF>
#include <QRectF>

#include <cstdint>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppState;
class Clock;
class IslandScreens;
class Scheduler;
class SoundEngine;

// The mascot out on the desktop: where a drag out of the island drops it,
// or where the desktop shortcut sends it. It sits in a 120-point window of
// its own at that place; a double-click or the shortcut brings it home.
// When an agent asks for an answer it flies back to the island and comes
// out again once answered; it sleeps when agents are quiet and the pointer
// is far, and pauses while the screen is locked. Main thread only.
class DesktopNubboController
{
public:
    enum class Phase { home, flyingOut, onDesktop, retracting, alertResolvedDuringRetract, atNotchForAlert };

    static constexpr double panelSize = 120;
    static constexpr double margin = 24;
    static constexpr double doubleClickSeconds = 0.4;
    static constexpr double flightSeconds = 0.45;
    static constexpr double returnDelaySeconds = 0.6;
    static constexpr int pollMs = 16;

    struct Dependencies
    {
        AppState *state = nullptr;            // required
        IslandScreens *screens = nullptr;     // required
        DragOverlayFactory makePanel;         // required
        SoundEngine *sound = nullptr;         // SoundEngine::shared() when null
        Clock *clock = nullptr;               // Clock::system() when null
        Scheduler *scheduler = nullptr;       // Scheduler::main() when null
        std::function<bool()> pinnedToEdge;   // the workspace's edge docking; never when null
    };

    explicit DesktopNubboController(Dependencies deps);
    ~DesktopNubboController();

    // The program's controller; null until the shell installs one.
    static DesktopNubboController *shared();
    static void setShared(DesktopNubboController *controller);

    Phase phase() const { return m_phase; }
    DragOverlay *panel() const { return m_panel.get(); }
    bool isSleeping() const { return m_isSleeping; }
    bool screenSleeping() const { return m_screenSleeping; }

    // The screen locked or unlocked (or the displays slept and woke): the
    // mascot's drawing pauses meanwhile.
    void setScreenSleeping(bool sleeping);

    // The desktop shortcut: out when home (the wish is remembered), home
    // when out; nothing while the workspace is docked to an edge.
    void flyOutOrHome();
    // Sends the mascot out when the user wants it there and nothing is
    // asking for an answer.
    void launchFlyIfNeeded();
    // The mascot dropped outside the island: takes the drag's ghost (or a new
    // window when none) and sets the mascot down at the point, inside the
    // nearest screen. With the mascot already out the ghost is closed.
    void install(std::unique_ptr<DragOverlay> ghostPanel, QPointF at);
    void flyHome();

    // Clamps a window origin into the visible frame of the screen nearest
    // to it, 24 points from the edges.
    QPointF clampToVisibleFrame(QPointF origin) const;
    QPointF defaultPosition() const;
    QPointF loadSavedPosition() const;

    // The island's middle at the top of its screen, where flights end.
    QRectF notchFrame() const;

private:
    void land(std::unique_ptr<DragOverlay> panel, const QRectF &frame);
    void startLife();
    void stopLife();
    void persistPosition();
    void clicked();
    bool alertPending() const;
    void alertChanged(bool pending);
    void alertWaitEnded();
    void retractForAlert();
    void pollFrame();
    // Moves a leaving window to the notch, fading it, then closes it.
    void flyToNotchAndClose(std::unique_ptr<DragOverlay> panel, std::function<void()> done);

    Dependencies m_deps;
    Phase m_phase = Phase::home;
    std::unique_ptr<DragOverlay> m_panel;
    // Windows on their way to the notch.
    std::vector<std::unique_ptr<DragOverlay>> m_leaving;
    std::optional<double> m_lastClick;
    bool m_lastAlert = false;
    QMetaObject::Connection m_alertConnections[2];
    bool m_isSleeping = false;
    bool m_screenSleeping = false;
    double m_lastAgentActive = -1e9; // seconds on the monotonic clock; never
    std::optional<std::uint64_t> m_pollToken;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
