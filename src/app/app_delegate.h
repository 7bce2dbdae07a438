#pragma once

#include "app/island_window_controller.h"
#include "recording/screen_recorder.h"

#include "model/island_enums.h"
#include "state/published.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppState;
class Clock;
class NotificationCenter;
class Scheduler;
class SettingsStore;

// One entry of the menu-bar item's menu; an empty title is a separator.
struct StatusMenuEntry
{
    QString title;
    QString action;   // the delegate's action name, or "terminate:"
    QString shortcut; // with the primary modifier, e.g. "q"
    bool operator==(const StatusMenuEntry &) const = default;
};

// The program's start-up and shutdown order, its lasting observers, the
// menu-bar item's actions, deferred quitting while the screen recorder
// finishes, and the weekly recap check. Services that the program does not
// have yet are left empty and skipped in their place. Main thread only.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        AppState *state = nullptr;             // required
        ScreenRecorder *recorder = nullptr;     // ScreenRecorder::shared() when null
        Scheduler *scheduler = nullptr;         // Scheduler::main() when null
        Clock *clock = nullptr;                 // Clock::system() when null
        NotificationCenter *center = nullptr;   // the default centre when null
        SettingsStore *settings = nullptr;      // the state's settings when null

        // Start-up, in order.
        std::function<void()> ignoreBrokenPipe;
        std::function<void()> loadSecrets;
        std::function<void()> accessoryPolicy;
        std::function<void(AppDelegate &)> setupMenuBarItem;
        std::function<std::unique_ptr<IslandWindowController>()> makeIsland;
        std::function<void()> startHookServer;
        // n8n, Vercel, Resend, GitHub, Stripe, Cal.com, Notion.
        std::vector<std::function<void()>> startPollers;
        std::function<void()> startMusic;
        std::function<void()> installQuickTask;
        std::function<void()> startAgenda;
        std::function<void()> warmUpWorkspace;
        std::function<void()> startMail;
        std::function<void()> addDebugMenu;
        // Observed for the life of the process: the system woke from sleep.
        std::function<void(std::function<void()>)> observeWake;

        // Shutdown, in order.
        std::function<void()> stopQuickTask;
        std::function<void()> stopAgenda;
        std::function<void()> stopMail;
        std::function<void()> stopWorkspace;
        std::function<void()> stopDemo;
        std::function<void()> unregisterHotKeys;

        // Neighbours the actions use.
        std::function<void()> launchFlyIfNeeded;
        std::function<bool()> hasWeeklySummary; // the recap store has last week's summary
        std::function<bool()> demoIsActive;
        std::function<void()> startDemo;
        std::function<void(AppDelegate &)> showSettingsWindow;
        // Ends the event loop once the shutdown has run.
        std::function<void()> quit;
    };

    enum class TerminateReply { now, later };

    explicit AppDelegate(Services services, QObject *parent = nullptr);
    ~AppDelegate() override;

    // ---- Fields ---------------------------------------------------------------
    std::unique_ptr<IslandWindowController> islandController;
    Subscription recordingSubscription;

    // ---- Lifecycle ----------------------------------------------------------------
    void applicationDidFinishLaunching();
    TerminateReply applicationShouldTerminate();
    void applicationWillTerminate();
    bool applicationShouldHandleReopen();
    // A quit from the menu, a signal or the session: asks, waits for the
    // recorder when it must, then shuts down and ends the loop. Further
    // requests while one is pending are ignored.
    void requestTermination();
    bool terminationPending() const { return m_terminationPending; }
    bool terminated() const { return m_terminated; }

    // ---- Menu-bar item -------------------------------------------------------------
    static const QList<StatusMenuEntry> &menuEntries();
    // Title of the demo entry when the menu opens.
    QString demoMenuTitle() const;
    void triggerMenuAction(const QString &action);
    // Whether the action has what it needs (the demo, the settings window).
    bool canPerform(const QString &action) const;
    void toggleDemoMode();
    void openIsland();
    void openWeeklyRecap();
    void openSettings();
    void openSettingsFromNotification(const QVariant &object);

    // ---- Weekly recap on Monday --------------------------------------------------------
    // ISO year of the week × 100 + ISO week number.
    static int weekKey(const QDate &date);
    static bool isRecapTime(const QDateTime &now);
    void checkMondayRecap();

private:
    void setupIsland();
    bool pendingHold() const;

    Services m_services;
    std::vector<quint64> m_observers;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_terminationPending = false;
    bool m_terminated = false;
};
