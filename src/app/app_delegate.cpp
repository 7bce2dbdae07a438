/*
 * Runs the program from launch to quit by calling injected callbacks in a fixed order: the
 * start-up steps, the island with its observers, and the stop steps at the end. A quit goes
 * through requestTermination, which shuts down at once or leaves that to a callback of the
 * recorder. Menu actions arrive as strings and lead to the island controller, the settings window
 * or the demo. Callbacks that may outlive the delegate hold a weak pointer to m_alive and leave
 * the delegate alone once it no longer locks. The recap check keeps a week key in the settings to
 * skip a week already handled.
 */
#include "app/app_delegate.h"

#include <QCoreApplication>
#include "state/island_notifications.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "state/app_state.h"

AppDelegate::AppDelegate(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (!m_services.recorder)
        m_services.recorder = &ScreenRecorder::shared();
    if (!m_services.scheduler)
        m_services.scheduler = &Scheduler::main();
    if (!m_services.clock)
        m_services.clock = &Clock::system();
    if (!m_services.center)
        m_services.center = &NotificationCenter::defaultCenter();
    // The state is dereferenced here, so it must be set whenever no settings store is given.
    if (!m_services.settings)
        m_services.settings = &m_services.state->settings();
}

AppDelegate::~AppDelegate()
{
    *m_alive = false;
    // The observers capture this, so their tokens are handed back here. The callbacks test whether
    // their weak pointer still locks, not the bool behind it, and it stops locking only when
    // m_alive itself is destroyed, after this body.
    for (auto token : m_observers)
        m_services.center->removeObserver(token);
}

namespace {
void run(const std::function<void()> &f)
{
    if (f)
        f();
}
} // namespace

void AppDelegate::applicationDidFinishLaunching()
{
    // 1. The recorder pill follows later changes of the recording flag, not
    //    the value current now.
    bool first = true;
    AppState *state = m_services.state;
    // The lambda swallows its first call through its own copy of first, which mutable lets it
    // change; the local variable stays true. Each later call sets the task to working or idle.
    recordingSubscription = m_services.recorder->isRecording.sink([state, first](const bool &recording) mutable {
        if (std::exchange(first, false))
            return;
        state->updateTask(QStringLiteral("integration_record"), recording ? BotState::working : BotState::idle);
    });
    run(m_services.ignoreBrokenPipe);  // 2
    run(m_services.loadSecrets);       // 3
    run(m_services.accessoryPolicy);   // 4
    if (m_services.setupMenuBarItem)   // 5
        m_services.setupMenuBarItem(*this);
    setupIsland();                     // 6
    run(m_services.installQuickTask);  // 7
    run(m_services.startAgenda);       // 8
    run(m_services.warmUpWorkspace);   // 9 (needs the panel of step 6)
    run(m_services.startMail);         // 10
    run(m_services.addDebugMenu);      // 11
}

void AppDelegate::setupIsland()
{
    if (m_services.makeIsland) {
        islandController = m_services.makeIsland();
        if (islandController && islandController->islandPanel())
            islandController->islandPanel()->orderFront();
    }
    // Launched even when the controller has no panel, and before the hook server and the pollers
    // start, so they find the island already running.
    if (islandController)
        islandController->fsm.launch();
    run(m_services.startHookServer);
    for (const auto &start : m_services.startPollers)
        run(start);

    auto alive = std::weak_ptr<bool>(m_alive);
    NotificationCenter &nc = *m_services.center;
    m_observers.push_back(nc.addObserver(IslandNotification::openFullSettings, [this, alive](const QVariant &o) {
        if (alive.lock())
            openSettingsFromNotification(o);
    }));
    // Copied out of the services, so the callback needs no delegate to run it; it goes before the
    // recap check.
    auto fly = m_services.launchFlyIfNeeded;
    m_observers.push_back(nc.addObserver(IslandNotification::greetComplete, [this, alive, fly](const QVariant &) {
        run(fly);
        if (alive.lock())
            checkMondayRecap();
    }));
    // No token comes back from this hook, so the destructor cannot remove it. The weak pointer
    // alone keeps a late wake-up from reaching a destroyed delegate.
    if (m_services.observeWake) {
        m_services.observeWake([this, alive] {
            if (alive.lock())
                checkMondayRecap();
        });
    }
    m_observers.push_back(nc.addObserver(IslandNotification::checkMondayRecap, [this, alive](const QVariant &) {
        if (alive.lock())
            checkMondayRecap();
    }));
    run(m_services.startMusic);
}

// More than a question: when the recorder is recording or busy, this starts its shutdown and
// returns later. Nothing else has been stopped by then; the stop steps and quit follow from the
// recorder's callback.
AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate()
{
    ScreenRecorder *recorder = m_services.recorder;
    if (recorder->isRecording.value() || recorder->isBusy()) {
        auto alive = std::weak_ptr<bool>(m_alive);
        recorder->shutdown([this, alive] {
            if (!alive.lock())
                return;
            // The recorder is done: the pending request is answered yes.
            m_services.scheduler->after(0, [this, alive] {
                // Tested again because the delegate may have gone, or applicationWillTerminate may
                // have been called directly, between the recorder's callback and this turn of the
                // scheduler.
                if (!alive.lock() || m_terminated)
                    return;
                applicationWillTerminate();
                run(m_services.quit);
            });
        });
        return TerminateReply::later;
    }
    return TerminateReply::now;
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    // Set before the steps run, so a call made from inside one of them returns at once and no step
    // runs twice.
    m_terminated = true;
    run(m_services.stopQuickTask);
    run(m_services.stopAgenda);
    run(m_services.stopMail);
    run(m_services.stopWorkspace);
    run(m_services.stopDemo);
    run(m_services.unregisterHotKeys);
}

void AppDelegate::requestTermination()
{
    if (m_terminationPending || m_terminated)
        return;
    // Never cleared: once a quit has been accepted there is no way back to a running state.
    m_terminationPending = true;
    if (applicationShouldTerminate() == TerminateReply::now) {
        applicationWillTerminate();
        run(m_services.quit);
    }
}

bool AppDelegate::applicationShouldHandleReopen()
{
    openIsland();
    return true;
}

// ---- Menu -----------------------------------------------------------------------

const QList<StatusMenuEntry> &AppDelegate::menuEntries()
{
    // Built at the first call and kept, titles included, so the translator has to be installed
    // before anyone asks for the entries. The demo entry's changing title comes from demoMenuTitle
    // instead.
    static const QList<StatusMenuEntry> entries = {
        {QCoreApplication::translate("Tray", "Demo mode"), QStringLiteral("toggleDemoMode"), {}},
        {},
        {QCoreApplication::translate("Tray", "Open Pebblo"), QStringLiteral("openIsland"), {}},
        {},
        {QCoreApplication::translate("Tray", "Weekly recap"), QStringLiteral("openWeeklyRecap"), {}},
        {QCoreApplication::translate("Tray", "Settings…"), QStringLiteral("openSettings"), QStringLiteral(",")},
        {},
        {QCoreApplication::translate("Tray", "Quit"), QStringLiteral("terminate:"), QStringLiteral("q")},
    };
    return entries;
}

QString AppDelegate::demoMenuTitle() const
{
    const bool active = m_services.demoIsActive && m_services.demoIsActive();
    return active ? QCoreApplication::translate("Tray", "Stop demo") : QCoreApplication::translate("Tray", "Demo mode");
}

void AppDelegate::triggerMenuAction(const QString &action)
{
    if (action == QLatin1String("toggleDemoMode"))
        toggleDemoMode();
    else if (action == QLatin1String("openIsland"))
        openIsland();
    else if (action == QLatin1String("openWeeklyRecap"))
        openWeeklyRecap();
    else if (action == QLatin1String("openSettings"))
        openSettings();
    else if (action == QLatin1String("terminate:"))
        requestTermination();
}

bool AppDelegate::canPerform(const QString &action) const
{
    if (action == QLatin1String("toggleDemoMode"))
        return bool(m_services.startDemo);
    if (action == QLatin1String("openSettings"))
        return bool(m_services.showSettingsWindow);
    // Also the answer for an unknown action, which triggerMenuAction then ignores, and for the
    // island actions without a controller, which do nothing.
    return true;
}

void AppDelegate::toggleDemoMode()
{
    // Without demoIsActive the demo counts as stopped, so every toggle asks for a start.
    if (m_services.demoIsActive && m_services.demoIsActive())
        run(m_services.stopDemo);
    else
        run(m_services.startDemo);
}

void AppDelegate::openIsland()
{
    if (!islandController)
        return;
    islandController->fsm.openedExternally();
    islandController->expand(IslandView::overview);
}

void AppDelegate::openWeeklyRecap()
{
    if (islandController)
        islandController->expand(IslandView::recap);
}

void AppDelegate::openSettings()
{
    // An expanded island is collapsed before the window is asked for, and also when there is no
    // settings window to show.
    if (m_services.state->mode() == IslandMode::expanded && islandController)
        islandController->collapse(false);
    if (m_services.showSettingsWindow)
        m_services.showSettingsWindow(*this);
}

void AppDelegate::openSettingsFromNotification(const QVariant &object)
{
    // An object that is not a string leaves the stored section as it was. The section is written
    // first, so it is in place when the window is shown.
    if (const QString *section = NotificationCenter::objectAs<QString>(object))
        m_services.settings->setValue(QStringLiteral("settingsSection"), *section);
    openSettings();
}

// ---- Weekly recap -------------------------------------------------------------------

int AppDelegate::weekKey(const QDate &date)
{
    int year = 0;
    const int week = date.weekNumber(&year);
    // Takes the year from weekNumber, not from the date, since early January can belong to the
    // last week of the year before: week 53 of 2026 gives 2026 * 100 + 53 = 202653.
    return year * 100 + week;
}

bool AppDelegate::isRecapTime(const QDateTime &now)
{
    // True from 08:00 to the end of Monday; 07:59 is too early.
    return now.date().dayOfWeek() == Qt::Monday && now.time().hour() >= 8;
}

bool AppDelegate::pendingHold() const
{
    return m_services.state->pendingApproval().has_value() || m_services.state->pendingQuestion().has_value();
}

void AppDelegate::checkMondayRecap()
{
    const QDateTime now = m_services.clock->now();
    // A pending approval or question ends the check without storing the week, so a later trigger
    // can try again. The same holds when there is no summary yet.
    if (!isRecapTime(now) || pendingHold())
        return;
    const int key = weekKey(now.date());
    const auto stored = m_services.settings->value(QStringLiteral("recapLastShownWeek"));
    if (stored && stored->toInt() == key)
        return;
    if (!m_services.hasWeeklySummary || !m_services.hasWeeklySummary())
        return;
    auto alive = std::weak_ptr<bool>(m_alive);
    SettingsStore *settings = m_services.settings;
    AppState *state = m_services.state;
    // Opens after 1.5 seconds. The key was computed before the wait, so the week stored is the one
    // that was checked.
    m_services.scheduler->after(1500, [this, alive, state, settings, key] {
        // Something pending now: the week stays open for a later check.
        if (state->pendingApproval() || state->pendingQuestion())
            return;
        if (alive.lock() && islandController)
            islandController->expand(IslandView::recap);
        settings->setValue(QStringLiteral("recapLastShownWeek"), key);
    });
}
