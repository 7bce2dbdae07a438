#pragma once

#include "island/drag_overlay.h"
#include "state/island_notifications.h"
#include "app/island_panel.h"
#include "app/island_screens.h"
#include "app/island_state_machine.h"
#include "app/island_view_model.h"

#include "model/island_enums.h"
#include "state/prompt_context.h"
#include "state/published.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppState;
class Clock;
class DesktopNubboController;
class GlobalInputMonitor;
class IslandDisplayChoice;
class PebbloWorkspace;
class Scheduler;
class SoundEngine;
class WindowSystem;
class WorkspacePanel;

// Owns the island's panel: where it sits, how large the island is, the
// state machine that opens and closes it, and the pointer poll that makes
// the panel clickable only under the island. Main thread only.
class IslandWindowController : public QObject
{
    Q_OBJECT
public:
    using PanelFactory = std::function<std::unique_ptr<IslandPanel>(const QRectF &frame, IslandViewModel &model)>;

    struct Dependencies
    {
        AppState *state = nullptr;            // required
        IslandScreens *screens = nullptr;     // required
        PanelFactory makePanel;               // required
        Scheduler *scheduler = nullptr;       // Scheduler::main() when null
        Clock *clock = nullptr;               // Clock::system() when null
        NotificationCenter *center = nullptr; // the default centre when null
        SoundEngine *sound = nullptr;         // SoundEngine::shared() when null
        PebbloWorkspace *workspace = nullptr; // PebbloWorkspace::shared() when null
        // The mascot drag: its floating windows, the windows it can be dropped
        // on, and the desktop mascot that takes it elsewhere. Without a
        // factory no drag starts; without windows nothing is a drop target.
        DragOverlayFactory makeOverlay;
        const WindowSystem *windows = nullptr;
        DesktopNubboController *desktop = nullptr;
        qint64 ownPid = 0;                     // this process when 0
        // Whether `windows` can tell another program's window under a drop:
        // GNOME's Wayland session shows no program its native windows. Yes
        // when null.
        std::function<bool()> findsWindowsUnderDrop;
        // Keys, releases and window activation outside our windows.
        GlobalInputMonitor *input = nullptr;
        // Whether the island's panel has the keyboard, whose own key handling
        // then answers Escape (the panel's own activity when null).
        std::function<bool()> hasKeyboard;
        // Ends the task agenda's announcement once the island's is over.
        std::function<void()> endTasksAnnouncement;
        std::function<void()> endMailAnnouncement;
    };

    static constexpr double fastPoll = 1.0 / 60;
    static constexpr double idlePoll = 0.125;
    static constexpr double activityRadius = 120;
    static constexpr double loveDelay = 1.9;
    static constexpr double loveCoolDown = 6;
    static constexpr double restTolerance = 40;
    // How long the note after a drop that found no window stays up.
    static constexpr double dropNoteSeconds = 6;

    explicit IslandWindowController(Dependencies deps);
    ~IslandWindowController() override;

    IslandPanel *islandPanel() const { return m_panel.get(); }
    IslandStateMachine fsm;
    IslandViewModel &viewModel() { return m_viewModel; }
    AppState &state() const { return *m_deps.state; }
    PebbloWorkspace &workspace() const { return *m_deps.workspace; }

    // ---- Fields other parts of the island read or set -----------------------
    bool wasInIsland = false;
    bool silentNextReveal = false;
    bool botHovering = false;
    double lastLoveTime = 0; // seconds on the monotonic clock
    QPointF botHoverStartPos;
    std::optional<QPointF> attachDragStart;
    bool pendingIslandClick = false;
    bool inAttachDrag = false;
    bool toldDropFindsNoWindow = false;
    std::unique_ptr<DragOverlay> dragGhostPanel;
    double dragGhostSize = 0;
    QPointF ghostCurrentOrigin; // top-left, desktop coordinates
    std::unique_ptr<DragOverlay> highlightPanel;
    qint64 highlightWindowPid = 0;
    double notchW = IslandConst::notchWidth;
    double notchH = IslandConst::notchHeight;
    bool hasNotch = true;
    double pollInterval = 0;
    bool hiddenByUser = false;

    // ---- Panel and geometry ---------------------------------------------------
    // Panel coordinates (top-down) to the island's logical coordinates.
    QPointF windowToIsland(QPointF p) const;
    void updatePanelExtent();
    // The visible island inside the panel, panel coordinates.
    QRectF currentIslandFrame() const;

    // ---- Screens ----------------------------------------------------------------
    std::optional<IslandScreenInfo> targetScreen(const IslandDisplayChoice &choice) const;
    std::optional<IslandScreenInfo> notchScreen() const;
    std::optional<IslandScreenInfo> islandScreen() const;
    std::optional<IslandScreenInfo> currentScreen() const { return m_currentScreen; }
    void moveToTargetScreen(const IslandDisplayChoice &choice);
    void relocate(const IslandScreenInfo &screen);
    void followMouseIfNeeded(QPointF mouse);
    // Top of the first screen: the origin of the saved top-down pointer position.
    double desktopTop() const;

    // ---- Modes -------------------------------------------------------------------
    void setMode(IslandMode mode);
    IslandView defaultView() const;
    void expand(IslandView view);
    void collapse(bool allowPendingApproval = false);
    void hideCompletely();
    // Playback started: the island opens, without a sound, unless it is
    // already open; a panel the user hid comes back for it.
    void openForPlayback();
    void announce(const QString &pillId, BotEmote emote, std::function<void()> onEnd);

    // ---- Pointer --------------------------------------------------------------------
    void startPolling(double interval = fastPoll);
    void pollFrame();
    void adjustPollRate(QPointF mouse, const QRectF &panelFrame);
    bool isBotHit(QPointF windowPoint) const;
    // The panel's mouse: a left press, a move with the left button held, a
    // left release and a right press (panel coordinates), and a left release
    // anywhere on the desktop.
    void islandMouseDown(QPointF windowPoint);
    void islandMouseDragged(QPointF windowPoint);
    void islandMouseUp(QPointF windowPoint);
    void islandRightMouseDown(QPointF windowPoint);
    void globalMouseUp();

    // ---- Keyboard and commands from outside ------------------------------------------
    // The Escape key typed elsewhere, the island's notifications, the mouse
    // monitors and the last other application; once, from the panel set-up.
    void startKeyMonitor();
    void globalKeyDown(quint16 macKeyCode);
    void activeWindowChanged();

    // ---- The mascot drag ---------------------------------------------------------------
    void showDragGhost();
    void updateDragGhost();
    void updateWindowHighlight();
    void hideDragGhost();
    void finishDrag();
    std::optional<PromptContext> windowContextAtPoint(QPointF desktopPoint) const;
    // A drop of the mascot that found no window to attach: where the desktop
    // hides the windows under a point, the island says why the mascot only
    // landed (once a run: after that the user knows).
    void explainDropFoundNoWindow();
    void handleDizzy();

    // ---- Files dragged onto the island ---------------------------------------------
    // Panel coordinates; each runs after the drag event has been handled.
    void fileDragEntered(QPointF windowPoint);
    void fileDragUpdated(QPointF windowPoint);
    void fileDragExited();
    void filesDropped(const QList<QUrl> &urls);
    // The upload animation and the drop handler, when the program has them.
    std::function<void(QPointF islandPoint)> uploadEnterZone;
    std::function<void(QPointF islandPoint)> uploadUpdateCursor;
    std::function<void()> uploadExitZone;
    std::function<void(const QList<QUrl> &)> handleDroppedFiles;

    // Installed at the end of the panel set-up, in order: the keyboard
    // monitors and hot keys of the island keyboard handling.
    std::vector<std::function<void(IslandWindowController &)>> inputInstallers;

private:
    void setupPanel(const IslandScreenInfo &screen);
    void publishNotchGeometry();
    void wireFSM();
    void handleTransition(IslandStateMachine::State from, IslandStateMachine::State to);
    void installSubscriptions();
    void refreshViewModel(bool animate = true);
    void applyMouseRegion(bool wantsMouse, bool inIsland);
    void botHoverIn(QPointF mousePos);
    void botHoverOut();
    void scheduleLoveTimer();
    void cancel(std::optional<quint64> &work);
    void play(const QString &sound);
    void post(const QString &name, const QVariant &object = QVariant());
    void defer(std::function<void()> work);
    double nowSeconds() const;
    bool loveCooledDown() const;

    Dependencies m_deps;
    IslandViewModel m_viewModel;
    std::unique_ptr<IslandPanel> m_panel;
    std::unique_ptr<WorkspacePanel> m_workspacePanel;
    std::optional<IslandScreenInfo> m_currentScreen;
    std::optional<quint64> m_frameTimer;
    // Where the pointer's motion is told, the poll runs fast for the desktop
    // mascot's eyes only while the pointer moves.
    PointerRest m_pointerRest;
    std::optional<quint64> m_botHoverTimer;
    std::optional<quint64> m_reminderResetWork;
    std::optional<quint64> m_confusedRecoveryTimer;
    // Set when a drag begins, cleared at the next press: our own release can
    // arrive after the desktop-wide one has already dropped the mascot.
    bool m_draggedSincePress = false;
    std::vector<Subscription> m_subscriptions;
    std::vector<NotificationCenter::Token> m_observers;
    QRectF m_takeRect;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
