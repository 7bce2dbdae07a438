#pragma once

#include "island/drag_overlay.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class AppState;
class Clock;
class IslandScreens;
class SoundEngine;

// The mascot out on the desktop: where a drag out of the island drops it,
// or where the desktop shortcut sends it. It sits in a 120-point window of
// its own at that place; a double-click or the shortcut brings it home.
// Main thread only.
class DesktopNubboController
{
public:
    enum class Phase { home, onDesktop };

    static constexpr double panelSize = 120;
    static constexpr double margin = 24;
    static constexpr double doubleClickSeconds = 0.4;

    struct Dependencies
    {
        AppState *state = nullptr;            // required
        IslandScreens *screens = nullptr;     // required
        DragOverlayFactory makePanel;         // required
        SoundEngine *sound = nullptr;         // SoundEngine::shared() when null
        Clock *clock = nullptr;               // Clock::system() when null
        std::function<bool()> pinnedToEdge;   // the workspace's edge docking; never when null
    };

    explicit DesktopNubboController(Dependencies deps);
    ~DesktopNubboController();

    // The program's controller; null until the shell installs one.
    static DesktopNubboController *shared();
    static void setShared(DesktopNubboController *controller);

    Phase phase() const { return m_phase; }
    DragOverlay *panel() const { return m_panel.get(); }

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

private:
    void land(std::unique_ptr<DragOverlay> panel, const QRectF &frame);
    void persistPosition();
    void clicked();

    Dependencies m_deps;
    Phase m_phase = Phase::home;
    std::unique_ptr<DragOverlay> m_panel;
    std::optional<double> m_lastClick;
};
