// Pebblo: the island at the top of the screen and its menu-bar item.

#include "app/app_delegate.h"
#include "app/app_language.h"
#include "platform/settings_store.h"
#include "app/command_line.h"
#include "platform/app_log.h"
#include "platform/desktop_session.h"
#include "app/desktop_entry.h"
#include "app/desktop_nubbo_controller.h"
#include "app/hook_recap_intake.h"
#include "demo/demo_engine.h"
#include "app/hot_key_center.h"
#include "app/island_hot_keys.h"
#include "app/island_panel_window.h"
#include "app/island_screens.h"
#include "workspace/pebblo_workspace.h"
#include "workspace/fenwa_workspace_delegate.h"
#include "app/workspace_bridge_setup.h"
#include "app/workspace_standalone.h"
#include "app/workspace_warm_up.h"
#include "island/workspace_sidebar_panel.h"
#include "island/island_frame_model.h"
#include "app/program_end.h"
#include "app/single_instance.h"
#include "app/status_item.h"
#include "desktop/file_drop_handler.h"
#include "desktop/screen_saver_watcher.h"
#include "desktop/upload_sequence_engine.h"
#include "app/wake_relay.h"
#include "chat/provider_model_client.h"

#include "hooks/codex_plan_gauge.h"
#include "hooks/hook_server.h"
#include "integrations/github_poller.h"
#include "integrations/gmail_watcher.h"
#include "integrations/n8n_poller.h"
#include "integrations/service_pollers.h"
#include "island/drag_overlay_window.h"
#include "island/island_kit.h"
#include "recording/recording_windows.h"
#include "recording/screen_recorder.h"
#include "mascot/mascot_sound.h"
#include "media/qt_sound_sink.h"
#include "media/sound_clip.h"
#include "music/music_controller.h"
#include "music/spotify_controller.h"
#include "platform/dbus_mpris_bus.h"
#include "settings/settings_view.h"
#include "settings/settings_window.h"
#include "state/sound_engine.h"
#include "mascot/mascot_types.h"
#include "platform/http_client.h"
#include "platform/distributed_notifications.h"
#include "platform/quit_signals.h"
#include "platform/session_bus.h"
#include "platform/kwin_window_system.h"
#include "platform/sway_window_placement.h"
#include "platform/sway_window_system.h"
#include "platform/window_system.h"
#include "platform/x11_window_system.h"
#include "platform/x11_display.h"
#include "platform/x11_input_monitor.h"
#include "platform/x11_window_hints.h"
#include "state/app_state.h"
#include "state/desktop_shortcut_binder.h"
#include "state/shortcut_logic.h"
#include "state/keychain_store.h"
#include "tasks/quick_task_shortcut.h"
#include "tasks/recap_store.h"
#include "tasks/task_agenda.h"
#include "tasks/task_ticker_model.h"

#include <QApplication>
#include <QDBusConnection>
#include <QOpenGLContext>
#include <QPointer>
#include <QTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>

#include <algorithm>
#include <malloc.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <unistd.h>

namespace {

// Long enough for the warm-up's pages and the workspace's page to be made.
constexpr int releaseAfterWarmUpMs = 20000;

void waitForRestartedCopy()
{
    bool ok = false;
    const qint64 pid = qEnvironmentVariable("PEBBLO_RESTART_AFTER").toLongLong(&ok);
    ::unsetenv("PEBBLO_RESTART_AFTER");
    if (!ok || pid <= 1)
        return;
    for (int i = 0; i < 150; ++i) {
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return;
        ::usleep(100 * 1000);
    }
}

// Whether the desktop's scale factor (Qt's own variables, which desktops
// set) is below 1 on some screen.
bool scaledBelowOne()
{
    bool ok = false;
    double global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || global <= 0)
        global = 1;
    double screen = 0;
    // "1.5;0.75" or "DP-1=1.5;HDMI-1=0.75"
    for (const QString &factor : qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const double f = factor.section(QLatin1Char('='), -1).toDouble(&ok);
        if (ok && f > 0)
            screen = screen > 0 ? std::min(screen, f) : f;
    }
    return global * (screen > 0 ? screen : 1) < 1;
}

// KWin's window list in a Wayland session where KWin answers on the bus;
// nothing elsewhere (plain X11, other compositors), or when KWin refuses
// the script.
std::unique_ptr<KWinWindowSystem> startKWinWindows()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland"))
        return nullptr;
    QDBusConnection bus = sessionBusIfAny();
    if (!KWinWindowSystem::available(bus))
        return nullptr;
    auto kwin = std::make_unique<KWinWindowSystem>(bus);
    QString error;
    if (!kwin->start(&error)) {
        std::fprintf(stderr, "pebblo: KWin's window list is not available (%s): other programs' windows cannot be "
                             "raised or found under a drop.\n",
                     qPrintable(error));
        return nullptr;
    }
    return kwin;
}

// The language stored for the program, read before anything else runs: no
// writer thread, as the store of the running program has.
QString storedLaunchLanguage()
{
    return AppState::storedLanguage(JsonSettingsStore(JsonSettingsStore::defaultPath(), 0));
}

} // namespace

int main(int argc, char **argv)
{
    // The command line first: --help and --version answer without a display,
    // and a mistyped option starts nothing.
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = CommandLine::parse(rawArguments);
    switch (commandLine.action) {
    case CommandLine::Action::help:
    case CommandLine::Action::error: {
        // The help and the mistakes in the chosen language: read again once
        // its table is installed.
        QCoreApplication core(argc, argv);
        AppLanguage::install(storedLaunchLanguage());
        const CommandLine told = CommandLine::parse(rawArguments);
        if (told.action == CommandLine::Action::help) {
            std::fputs(CommandLine::usage().toLocal8Bit().constData(), stdout);
            return 0;
        }
        std::fprintf(stderr, "pebblo: %s\n\n%s", told.error.toLocal8Bit().constData(),
                     CommandLine::usage().toLocal8Bit().constData());
        return 2;
    }
    case CommandLine::Action::version:
        std::fputs(CommandLine::version().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::perform: {
        // A key binding of the desktop's asks the running Pebblo; nothing
        // here needs a display.
        QCoreApplication core(argc, argv);
        AppLanguage::install(storedLaunchLanguage());
        QString error;
        switch (SingleInstance::askAction(commandLine.shortcutAction, &error)) {
        case SingleInstance::ActionOutcome::performed:
            return 0;
        case SingleInstance::ActionOutcome::refused:
            std::fprintf(stderr, "pebblo: %s\n", error.toLocal8Bit().constData());
            return 2;
        case SingleInstance::ActionOutcome::notRunning:
        case SingleInstance::ActionOutcome::noBus:
            std::fprintf(stderr, "pebblo: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
        return 1;
    }
    case CommandLine::Action::run:
        break;
    }
    // Past the file size limit a write must fail with EFBIG and take the
    // failed-write paths (the old file kept), not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Everything the island does (placement over the top panel, the pointer
    // poll, click-through, hot keys) needs X11; under Wayland that is XWayland.
    if (x11DisplayProblem()) {
        // Told in the chosen language: asked again once its table is in.
        QCoreApplication core(argc, argv);
        AppLanguage::install(storedLaunchLanguage());
        if (const auto problem = x11DisplayProblem()) {
            std::fprintf(stderr, "pebblo: %s\n", problem->toLocal8Bit().constData());
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The island is a few flat shapes: the software renderer starts faster
    // and keeps no GPU context around. It paints with QPainter, which never
    // draws a logical pixel smaller than a device pixel: below a scale of 1
    // its windows would come out unscaled and cut, so those get the GL one.
    const bool softwareScene =
        (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !scaledBelowOne()) ||
        qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
    if (softwareScene && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // A window redraws in the wake-up that changed it, not in one of its own
    // 5 ms later (Qt's default wait for more changes): our canvases change
    // together on one grid, so waiting only costs a wake-up a frame.
    // Animations keep their own pace. Qt reads this once, at a window's
    // first update.
    const bool ownUpdateWait = !qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME");
    if (ownUpdateWait)
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

    // Chromium's sandbox refuses to run as root.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web engine is loaded with the workspace's page, after the start. On
    // a GL scene graph it shares the island's context, which must be asked
    // for before the application object; on the software one it draws in
    // software and a shared context would load the GL driver for nothing.
    if (!softwareScene)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Nothing of ours draws through GL then: without the X server's GL
    // integration no GL driver (and none of its threads) is ever loaded,
    // even when the web engine asks what GL can do.
    const bool withoutGl = softwareScene && qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION");
    if (withoutGl)
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The language chosen for this launch; the web engine's pages are told
    // the same one.
    const QString chosenLanguage = storedLaunchLanguage();
    {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--lang="))
            flags += (flags.isEmpty() ? "" : " ") + QByteArray("--lang=") +
                     AppLanguage::webName(AppLanguage::tableFor(chosenLanguage)).toLatin1();
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    QtSoundSink::chooseMediaBackend();
    // The web engine sets this one for Mesa as it starts: already there, it
    // is only replaced then.
    if (!qEnvironmentVariableIsSet("force_s3tc_enable"))
        qputenv("force_s3tc_enable", "true");
    // Every variable above is set before the first thread starts: glibc's
    // getenv, which the libraries' threads call, can crash while setenv
    // grows the environment on another thread.

    // A restart: the copy that started us ends first, so that this one can
    // take over its place (and the workspace's port).
    waitForRestartedCopy();

    QApplication app(argc, argv);
    if (withoutGl) {
        // Asking settles the integration for this process; the programs we
        // start (a browser, the user's tools) get the user's own setting.
        (void)QOpenGLContext::supportsThreadedOpenGL();
        qunsetenv("QT_XCB_GL_INTEGRATION");
    }
    QApplication::setApplicationName(QStringLiteral("Pebblo"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Its string table before any window or text is made.
    const QString language = AppLanguage::install(chosenLanguage);

    // The workspace on its own, at a screen edge, without the island.
    if (commandLine.workspace)
        return runStandaloneWorkspace(commandLine.workspaceArguments());

    // The desktop entry's Settings action: the settings window of the running
    // Pebblo, or of this one once it has started.
    const bool settingsAsked = commandLine.settings;
    SingleInstance instance;
    switch (instance.claim(QString(), settingsAsked ? SingleInstance::Request::openSettings
                                                    : SingleInstance::Request::openIsland)) {
    case SingleInstance::Outcome::first:
        break;
    case SingleInstance::Outcome::handedOver:
        return 0;
    case SingleInstance::Outcome::alreadyRunning:
        if (sessionBusIfAny().isConnected()) {
            std::fprintf(stderr, "pebblo: Pebblo is already running and did not answer.\n");
            return 1;
        }
        // Without a session bus the running one cannot be asked for anything.
        std::fprintf(stderr, settingsAsked ? "pebblo: Pebblo is already running; without a session bus it cannot be "
                                             "asked to open its settings.\n"
                                           : "pebblo: Pebblo is already running.\n");
        return 1;
    case SingleInstance::Outcome::failed:
        std::fprintf(stderr, "pebblo: cannot tell whether Pebblo is already running (no session bus and no "
                             "runtime folder).\n");
        return 1;
    }

    // Sound output before anything plays; the mascot's fades go through the
    // same engine.
    QtSoundSink::installShared();
    MascotSound::setFader([](const QString &name, double duration) { SoundEngine::shared().fadeOut(name, duration); });
    registerMascotTypes();

    X11WindowHints hints;
    // Other programs' windows: activation of agents' terminals, the window
    // attached to the prompt.
    // Under Wayland XWayland lists only our own windows; on Plasma a script
    // of ours in KWin tells of the others, and of the pointer over them;
    // under sway its IPC knows every window.
    std::unique_ptr<SwayWindowSystem> swayWindows;
    if (!qEnvironmentVariableIsEmpty("SWAYSOCK")) {
        swayWindows = std::make_unique<SwayWindowSystem>();
        if (!swayWindows->connected())
            swayWindows.reset();
    }
    std::unique_ptr<KWinWindowSystem> kwin = swayWindows ? nullptr : startKWinWindows();
    X11WindowSystem x11Windows;
    WindowSystem &windows = swayWindows ? static_cast<WindowSystem &>(*swayWindows)
                            : kwin      ? static_cast<WindowSystem &>(*kwin)
                                        : x11Windows;
    // sway tiles an X window like any other and centres a floating one:
    // our panels are kept floating where we put them.
    std::unique_ptr<SwayWindowPlacement> swayPlacement;
    if (swayWindows)
        swayPlacement = std::make_unique<SwayWindowPlacement>();
    WindowSystemActivator activator(windows);
    // Escape typed elsewhere, a drag released over another program, the
    // last other program the user worked in.
    X11InputMonitor input;
    if (!input.hasRawInput())
        std::fprintf(stderr, "pebblo: this X server has no X Input 2.2: Escape typed in other programs will not "
                             "close the island.\n");
    ProcAppRegistry registry;
    registry.setActivator(&activator);
    AppRegistry::setShared(&registry);
    std::unique_ptr<IslandHotKeys> hotKeys;
    // On GNOME and sway under Wayland the shortcuts can only be the
    // desktop's own bindings, added from the shortcuts pane with consent.
    DesktopShortcutBinder desktopBindings(DesktopShortcutBinder::forSession(), AppState::shared().settings(),
                                          QCoreApplication::applicationFilePath(),
                                          [](ShortcutAction a) { return SettingsView::text(ShortcutLogic::displayName(a)); });
    {
        QString error;
        if (!desktopBindings.update(&error))
            appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("The desktop's key bindings: ") + error);
    }
    QtIslandScreens screens;
    if (kwin)
        screens.setPointerSource(&kwin->pointer());
    AppState &state = AppState::shared();
    // The greeting's cue is decoded while the island is made: its decoder
    // loads meanwhile on a thread of its own.
    if (state.soundEnabled() && QtSoundSink::soundServerReachable())
        preloadSoundDecoder();
    // The Codex plan pill asks the user's own codex program.
    state.setCodexPlanFetcher([](std::function<void(std::optional<CodexPlanUsage>)> done) {
        CodexPlanGauge::fetch(std::move(done));
    });
    // The chat's model picker lists through the program's one HTTP client.
    ProviderModelClient modelClient(HttpClient::shared());
    state.setModelLister(&modelClient);
    // The web workspace: its server and page start when the island warms it
    // up; the sidebar window is made the first time a sidebar page shows.
    IslandWindowController *islandController = nullptr;
    {
        PebbloWorkspace::Dependencies ws;
        ws.state = &state;
        ws.makeDelegate = [&state, &islandController, language]() -> std::unique_ptr<WorkspaceDelegate> {
            FenwaDelegate::Dependencies fenwa;
            fenwa.settings = &state.settings();
            fenwa.language = AppLanguage::webName(language);
            // The page is made in the island's engine: a second engine would
            // cost another loader thread and its own copy of the types.
            fenwa.qmlEngine = [&islandController]() -> QQmlEngine * {
                auto *panel = islandController ? dynamic_cast<IslandPanelWindow *>(islandController->islandPanel())
                                               : nullptr;
                return panel && panel->window() ? panel->window()->engine() : nullptr;
            };
            // Tests run the program beside other workspace servers.
            bool portOk = false;
            const uint port = qEnvironmentVariable("PEBBLO_WORKSPACE_PORT").toUInt(&portOk);
            if (portOk && port > 0 && port < 65536)
                fenwa.port = static_cast<quint16>(port);
            auto fenwaDelegate = std::make_unique<FenwaDelegate>(std::move(fenwa));
            installIslandWorkspaceBridge(*fenwaDelegate, state);
            return std::make_unique<FenwaWorkspaceDelegate>(std::move(fenwaDelegate));
        };
        ws.makeSidebar = [&state]() -> std::unique_ptr<WorkspaceSidebarWindow> {
            return std::make_unique<WorkspaceSidebarPanel>(PebbloWorkspace::shared(), state);
        };
        ws.islandScreen = [&islandController]() -> QScreen * {
            const auto info = islandController ? islandController->currentScreen() : std::nullopt;
            if (info)
                for (QScreen *s : QGuiApplication::screens())
                    if (s->name() == info->name)
                        return s;
            return nullptr;
        };
        PebbloWorkspace::configureShared(std::move(ws));
        IslandFrameModel::defaultWorkspaceBigVisible = [] { return PebbloWorkspace::shared().bigVisible(); };
        IslandFrameModel::defaultCloseWorkspaceSidebar = [] { PebbloWorkspace::shared().closeSidebar(); };
    }
    // The mascot drag's floating windows; the desktop mascot lives in one.
    DragOverlayFactory makeOverlay = dragOverlayFactory(hints, state);
    DesktopNubboController::Dependencies desktopDeps;
    desktopDeps.state = &state;
    desktopDeps.screens = &screens;
    desktopDeps.makePanel = makeOverlay;
    desktopDeps.pinnedToEdge = [] { return PebbloWorkspace::pinnedToEdge; };
    desktopDeps.island = [&islandController] { return islandController; };
    DesktopNubboController desktop(desktopDeps);
    DesktopNubboController::setShared(&desktop);
    // A locked screen, and a machine going to sleep, pause the desktop
    // mascot; the last of these events decides.
    ScreenSaverWatcher screenSaver(sessionBusIfAny());
    QObject::connect(&screenSaver, &ScreenSaverWatcher::lockChanged, &screenSaver,
                     [&desktop](bool locked) { desktop.setScreenSleeping(locked); });
    screenSaver.watchSystemSleep(QDBusConnection::systemBus());
    QObject::connect(&screenSaver, &ScreenSaverWatcher::sleepChanged, &screenSaver,
                     [&desktop](bool asleep) { desktop.setScreenSleeping(asleep); });
    std::unique_ptr<StatusItem> statusItem;
    QuitSignals quitSignals;
    // The agents' turns and decisions for the weekly recap, from the hook server.
    // The demo engine is made when first asked for: a hook event or the demo entry.
    HookRecapIntake recapIntake(
        RecapStore::shared(),
        {[] { return DemoEngine::shared().isActive(); },
         [](const QString &decision) { DemoEngine::shared().handleApprovalDecision(decision); },
         [](const QJsonObject &answers) { DemoEngine::shared().handleQuestionAnswered(answers); }});
    // The demonstration announcement of the agenda comes over the session bus.
    DBusDistributedNotificationCenter distributed;
    std::unique_ptr<QuickTaskShortcut> quickTask;
    TaskTickerModel::setDefaults(&Scheduler::main(), [&state] { return state.animationsEnabled(); });
    // Files dropped on the island: copied into the inbox of the support
    // folder while the upload scene plays.
    FileDropHandler::Dependencies dropDeps;
    dropDeps.state = &state;
    dropDeps.inboxDir = HookServer::defaultSupportDir() + QStringLiteral("/inbox");
    FileDropHandler dropHandler(dropDeps);

    // The players on the session bus, made before any view asks for them.
    // Each controller has its own line to the bus, so a player that hangs
    // holds up only its own controller.
    DBusMprisBus spotifyBus(sessionBusIfAny());
    DBusMprisBus musicBus(connectToSessionBus(QStringLiteral("pebblo-music")));
    SpotifyController::Dependencies spotifyDeps;
    spotifyDeps.state = &state;
    spotifyDeps.bus = &spotifyBus;
    SpotifyController spotify(spotifyDeps);
    SpotifyController::setShared(&spotify);
    MusicController::Dependencies musicDeps;
    musicDeps.state = &state;
    musicDeps.bus = &musicBus;
    MusicController music(musicDeps);
    MusicController::setShared(&music);

    // New mail in the Google accounts the workspace has connected.
    GmailWatcher gmail([] {
        GmailWatcher::Dependencies deps;
        deps.fetchStatus = [](std::function<void(std::optional<QJsonObject>)> done) {
            PebbloWorkspace::shared().service(QStringLiteral("/api/google/status"), QStringLiteral("GET"), std::nullopt,
                                              [done](std::optional<QJsonObject> status, QString) { done(status); });
        };
        return deps;
    }());
    GmailWatcher::setShared(&gmail);

    AppDelegate::Services services;
    services.state = &state;
    services.ignoreBrokenPipe = [] { std::signal(SIGPIPE, SIG_IGN); };
    services.loadSecrets = [] { (void)KeychainStore::shared(); };
    // No taskbar entry: the panel carries skip-taskbar hints, and the
    // program has no other window at start.
    services.setupMenuBarItem = [&statusItem](AppDelegate &delegate) {
        statusItem = std::make_unique<StatusItem>(delegate);
    };
    services.makeIsland = [&] {
        IslandWindowController::Dependencies deps;
        deps.state = &state;
        deps.screens = &screens;
        deps.makeOverlay = makeOverlay;
        deps.windows = &windows;
        deps.desktop = &desktop;
        deps.findsWindowsUnderDrop = [] { return DesktopSession::findsWindowsUnderPoint(); };
        deps.input = &input;
        deps.endTasksAnnouncement = [] { TaskAgenda::shared().endAnnouncement(); };
        deps.endMailAnnouncement = [&gmail] { gmail.endAnnouncement(); };
        deps.makePanel = [&hints, &state, &hotKeys, &windows, ownUpdateWait, swayPlacement = swayPlacement.get()](const QRectF &frame,
                                          IslandViewModel &model) -> std::unique_ptr<IslandPanel> {
            IslandPanelWindow::Content content;
            content.source = QUrl(QStringLiteral("qrc:/Pebblo/Island/IslandPanelRoot.qml"));
            content.prepare = [&state](QQmlEngine &engine) {
                registerIslandTypes(&engine);
                registerRecordingTypes(&engine, &ScreenRecorder::shared());
                engine.rootContext()->setContextProperty(QStringLiteral("islandAppState"), &state);
                engine.rootContext()->setContextProperty(QStringLiteral("islandDemo"), &DemoEngine::shared());
            };
            content.afterFirstFrame = [ownUpdateWait](QQmlEngine &engine) {
                // Read by now (the first frame was asked for): the programs
                // we start get the user's own setting.
                if (ownUpdateWait)
                    qunsetenv("QT_QPA_UPDATE_IDLE_TIME");
                prepareOpenIslandViews(engine);
            };
            auto panel = std::make_unique<IslandPanelWindow>(frame, model, hints, std::move(content));
            panel->setWindowSystem(&windows);
            if (swayPlacement) {
                swayPlacement->adopt(panel->window());
                panel->setWindowGeometry = [swayPlacement](QWindow *window, const QRect &rect) {
                    swayPlacement->setGeometry(window, rect);
                };
            }
            panel->onKey = [&hotKeys](quint16 key, quint64 flags) { return hotKeys && hotKeys->handleIslandKey(key, flags); };
            return panel;
        };
        auto controller = std::make_unique<IslandWindowController>(deps);
        islandController = controller.get();
        UploadSequenceEngine &upload = UploadSequenceEngine::shared();
        controller->uploadEnterZone = [&upload](QPointF p) { upload.enterZone(p.x(), p.y()); };
        controller->uploadUpdateCursor = [&upload](QPointF p) { upload.updateCursor(p.x(), p.y()); };
        controller->uploadExitZone = [&upload] { upload.exitZone(); };
        controller->handleDroppedFiles = [&dropHandler](const QList<QUrl> &urls) { dropHandler.handle(urls); };
        IslandHotKeys::Dependencies keys;
        keys.controller = controller.get();
        keys.sound = &SoundEngine::shared();
        keys.center = &NotificationCenter::defaultCenter();
        keys.windows = &windows;
        keys.registry = &registry;
        hotKeys = std::make_unique<IslandHotKeys>(keys);
        HotKeyCenter::shared().start([&hotKeys](ShortcutAction action) { hotKeys->handleHotKey(action); });
        return controller;
    };
    services.launchFlyIfNeeded = [&desktop] { desktop.launchFlyIfNeeded(); };
    services.showSettingsWindow = [](AppDelegate &) { SettingsWindow::shared().open(); };
    services.startHookServer = [&recapIntake] {
        HookServer::shared().setCollaborators(&recapIntake);
        HookServer::shared().start();
    };
    services.hasWeeklySummary = [] { return RecapStore::shared().weeklySummary().has_value(); };
    services.installQuickTask = [&quickTask, &hints] {
        QuickTaskShortcut::Dependencies deps;
        deps.hints = &hints;
        deps.activate = [] { PebbloWorkspace::shared().openQuickTask(); };
        quickTask = std::make_unique<QuickTaskShortcut>(deps);
    };
    services.stopQuickTask = [&quickTask] {
        if (quickTask)
            quickTask->stop();
    };
    services.startAgenda = [&distributed, &services] {
        TaskAgenda &agenda = TaskAgenda::shared();
        agenda.setDemoTrigger(&distributed, [&services] { return services.demoIsActive && services.demoIsActive(); });
        agenda.start();
        // Reminders are judged on the wall clock: look at once after a sleep.
        if (services.observeWake)
            services.observeWake([] { TaskAgenda::shared().poll(); });
    };
    services.stopAgenda = [] { TaskAgenda::shared().stop(); };
    services.startPollers = {
        [] { N8nPoller::shared().start(); },    [] { VercelPoller::shared().start(); },
        [] { ResendPoller::shared().start(); }, [] { GithubPoller::shared().start(); },
        [] { StripePoller::shared().start(); }, [] { CalcomPoller::shared().start(); },
        [] { NotionPoller::shared().start(); },
    };
    services.startMusic = [] {
        (void)SpotifyController::shared();
        (void)MusicController::shared();
    };
    services.startMail = [&gmail] { gmail.start(); };
    services.stopMail = [&gmail] { gmail.stop(); };
    services.demoIsActive = [] { return DemoEngine::shared().isActive(); };
    services.startDemo = [] { DemoEngine::shared().start(); };
    services.stopDemo = [] { DemoEngine::shared().stop(); };
    // The warm-up waits for the launch greeting to end (see WorkspaceWarmUp).
    // The start-up benchmark holds it back to measure the island alone.
    WorkspaceWarmUp workspaceWarmUp({&NotificationCenter::defaultCenter(), &Scheduler::main(), [&islandController] {
                                         PebbloWorkspace::shared().warmUp();
                                         // The island's pages with it: a card or a click then
                                         // opens onto pages already made.
                                         auto *panel = islandController ? dynamic_cast<IslandPanelWindow *>(
                                                                              islandController->islandPanel())
                                                                        : nullptr;
                                         if (panel && panel->window() && panel->window()->rootObject())
                                             panel->window()->rootObject()->setProperty("warmPages", true);
                                         // The start and the warm-up grow the heap and free much of it
                                         // again; glibc keeps what it freed unless asked to give it back.
                                         QPointer<QQuickView> view = panel ? panel->window() : nullptr;
                                         QTimer::singleShot(releaseAfterWarmUpMs, qApp, [view] {
                                             if (view)
                                                 view->engine()->collectGarbage();
                                             ::malloc_trim(0);
                                         });
                                     }});
    services.warmUpWorkspace = [&workspaceWarmUp] {
        if (!qEnvironmentVariableIsSet("PEBBLO_BENCH_HOLD_WARMUP"))
            workspaceWarmUp.arm();
    };
    services.stopWorkspace = [] { PebbloWorkspace::shared().stop(); };
    services.unregisterHotKeys = [] { HotKeyCenter::shared().unregisterAll(); };
    services.quit = [] { QCoreApplication::quit(); };
    // The system woke: logind's PrepareForSleep(false) on the system bus.
    QObject wakeReceiver;
    services.observeWake = [&wakeReceiver](std::function<void()> onWake) {
        QDBusConnection system = QDBusConnection::systemBus();
        if (!system.isConnected())
            return;
        auto *relay = new WakeRelay(std::move(onWake), &wakeReceiver);
        system.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), relay,
                       SLOT(prepareForSleep(bool)));
    };

    AppDelegate delegate(services);
    {
        SettingsViewDependencies settingsDeps;
        settingsDeps.reregisterHotKey = [](ShortcutAction a) { HotKeyCenter::shared().reregister(a); };
        settingsDeps.hotKeyConflicts = [] { return HotKeyCenter::shared().conflicts(); };
        settingsDeps.desktopBindings = &desktopBindings;
        settingsDeps.screens = [&screens] {
            QList<std::pair<QString, QString>> list;
            for (const IslandScreenInfo &s : screens.screens())
                if (s.uuid)
                    list.append({*s.uuid, s.name});
            return list;
        };
        settingsDeps.quit = [&delegate] { delegate.requestTermination(); };
        settingsDeps.clearRecapHistory = [] { RecapStore::shared().clearHistory(); };
        settingsDeps.demo = &DemoEngine::shared();
        settingsDeps.workspaceService = [](const QString &path, const QString &method,
                                           const std::optional<std::map<QString, QString>> &body,
                                           WorkspaceServiceReply reply) {
            PebbloWorkspace::shared().service(path, method, body, std::move(reply));
        };
        settingsDeps.openAccounts = [] { PebbloWorkspace::shared().openAccounts(); };
        settingsDeps.resetSidebarSize = [] { PebbloWorkspace::shared().resetSidebarSize(); };
        settingsDeps.githubTokenChanged = [] { GithubPoller::shared().triggerPulseNow(); };
        settingsDeps.musicPlayer = &music;
        SettingsWindow::shared().setDependencies(std::move(settingsDeps));
    }
    // The island's settings page opens the accounts the workspace keeps.
    NotificationCenter::defaultCenter().addObserver(IslandNotification::openAccounts,
                                                    [](const QVariant &) { PebbloWorkspace::shared().openAccounts(); });
    QObject::connect(&instance, &SingleInstance::openIslandRequested, &delegate,
                     [&delegate] { delegate.applicationShouldHandleReopen(); });
    QObject::connect(&instance, &SingleInstance::openSettingsRequested, &delegate,
                     [&delegate] { delegate.openSettings(); });
    // `pebblo --action NAME`: the same as the shortcut's press.
    QObject::connect(&instance, &SingleInstance::actionRequested, &delegate, [&hotKeys](ShortcutAction action) {
        if (hotKeys)
            hotKeys->handleHotKey(action);
    });
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &delegate,
                     [&delegate](int) { delegate.requestTermination(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     [&delegate] { delegate.applicationWillTerminate(); });

    delegate.applicationDidFinishLaunching();
    if (settingsAsked)
        delegate.openSettings();
    // Without a tray the application list is the other way in.
    QString entryError;
    if (!DesktopEntry::install(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                               QCoreApplication::applicationFilePath(), &entryError))
        appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Could not write the desktop entry: ") + entryError);
    int code = 0;
    {
        // A lost X server: the services stop and the settings are written
        // before the program leaves.
        LostDisplayWatch lostDisplay([&delegate, &state] {
            delegate.applicationWillTerminate();
            state.settings().flush();
        });
        code = app.exec();
    }
    endSharedServices();
    return code;
}
