/*
 * Carries the workspace page's requests to the desktop and sends the answers back. Page messages
 * enter through the delegate's script handler and go to m_bridge, which works with this object as
 * its host; the methods here draw on the delegate, the application state, optional hooks and
 * platform helpers. Capture and dictation answer later through m_bridge.reply with the request's
 * id, while dictation notices go out as page events. The delegate is this object's QObject parent,
 * and m_delegate is tested before use because it is already cleared while the delegate is being
 * destroyed.
 */
#include "workspace/workspace_bridge_host.h"

#include "platform/app_log.h"
#include "dictation/audio_input.h"
#include "dictation/pocketsphinx_backend.h"
#include "platform/app_registry.h"
#include "platform/audio_capture.h"
#include "platform/http_client.h"
#include "platform/url_opener.h"
#include "recording/recording_geometry.h"
#include "state/app_state.h"
#include "state/keychain_store.h"
#include "state/task_panel_dimensions.h"
#include "workspace/desktop_url_handlers.h"
#include "workspace/fenwa_delegate.h"
#include "workspace/sign_in_script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

// The bridge's clock and scheduler are read from m_deps, not from `deps`, which has been moved
// from by then. A null clock or scheduler selects the system one.
WorkspaceBridgeHost::WorkspaceBridgeHost(FenwaDelegate &delegate, AppState &state, Hooks hooks, Dependencies deps)
    : QObject(&delegate), m_delegate(&delegate), m_state(state), m_hooks(std::move(hooks)), m_deps(std::move(deps)),
      m_bridge(*this, m_deps.clock ? *m_deps.clock : Clock::system(),
               m_deps.scheduler ? *m_deps.scheduler : Scheduler::main(), this)
{
    auto reply = [this](const QString &id, const QJsonObject &result, const std::optional<QString> &error) {
        m_bridge.reply(id, result, error);
    };
    WorkspaceCapture::Hooks captureHooks;
    captureHooks.hideOwnWindows = [this] {
        // X11 cannot leave our windows out of a grab: they step aside for it.
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            // Only windows visible now are remembered, so showOwnWindows does not bring up one
            // that was hidden before the capture.
            if (window->isVisible()) {
                m_hiddenForCapture.append(window);
                window->hide();
            }
        }
    };
    captureHooks.showOwnWindows = [this] {
        // The list is emptied before any window is shown, so a second call shows nothing. A window
        // destroyed during the capture has a null pointer and is skipped.
        for (const QPointer<QWindow> &window : std::exchange(m_hiddenForCapture, {}))
            if (window)
                window->show();
    };
    m_capture = std::make_unique<WorkspaceCapture>(
        m_deps.capture ? m_deps.capture : std::make_shared<X11StillCaptureSource>(),
        [this, reply](const QString &id, const QJsonObject &result, const std::optional<QString> &error) {
            // Cleared before the reply goes out, so the delegate no longer counts a capture as
            // running when the page hears of the result.
            if (m_delegate)
                m_delegate->captureInFlight = false;
            reply(id, result, error);
        },
        captureHooks, m_deps.scheduler ? *m_deps.scheduler : Scheduler::main());
    // The page's dictation goes through the engine, which picks its languages.
    if (!m_deps.speech)
        m_deps.speech = std::make_shared<PocketsphinxBackend>();
    if (!m_deps.microphone)
        m_deps.microphone = std::make_shared<MicrophoneInput>(makeDefaultMicrophone());
    DictationEngine::Dependencies engineDeps;
    // The engine gets raw pointers; m_deps keeps the backend and microphone alive, so they must
    // stay there for as long as the engine exists.
    engineDeps.backend = m_deps.speech.get();
    engineDeps.audio = m_deps.microphone.get();
    engineDeps.settings = &m_state.settings();
    engineDeps.scheduler = m_deps.scheduler;
    m_dictationEngine = std::make_unique<DictationEngine>(std::move(engineDeps));
    m_dictation = std::make_unique<PageDictation>(
        *m_dictationEngine, reply, [this](const QJsonObject &notice) { event(notice); },
        m_deps.scheduler ? *m_deps.scheduler : Scheduler::main());

    // Both handlers capture this object, which is why the destructor replaces them with empty ones
    // while the delegate still stands.
    delegate.setScriptMessageHandler(
        [this](const QJsonValue &body, const QUrl &frameUrl, bool mainFrame) { m_bridge.receive(body, frameUrl, mainFrame); });
    delegate.setStopDictation([this](bool emitFinal) { m_dictation->stopDictation(emitFinal); });
}

WorkspaceBridgeHost::~WorkspaceBridgeHost()
{
    // Cleared already when the delegate itself is going.
    if (m_delegate) {
        m_delegate->setScriptMessageHandler({});
        m_delegate->setStopDictation({});
    }
    // The page dictation was built on a reference to the engine, so it has to go first.
    m_dictation.reset();
    m_dictationEngine.reset();
}

// Converts Qt's coordinates, with y growing downwards from the top, to ones with y growing upwards
// from the bottom of the primary screen. On a primary screen 1080 high, a frame at y 100 with
// height 300 gets y 1080 - 100 - 300 = 680. Frames on other screens use the same primary height,
// so positions stay comparable. x and the size do not change.
QRectF WorkspaceBridgeHost::flipped(const QRect &frame)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const int height = primary ? primary->geometry().height() : 0;
    return QRectF(frame.x(), height - frame.y() - frame.height(), frame.width(), frame.height());
}

// Null when there is no delegate, no web view, or a web view that is not in a window at the
// moment.
QWindow *WorkspaceBridgeHost::webWindow() const
{
    QQuickItem *web = m_delegate ? m_delegate->web() : nullptr;
    return web ? web->window() : nullptr;
}

bool WorkspaceBridgeHost::trusted(const QUrl &pageUrl) const { return m_delegate && m_delegate->trusted(pageUrl); }

void WorkspaceBridgeHost::event(const QJsonObject &detail)
{
    if (m_delegate)
        m_delegate->event(detail);
}

bool WorkspaceBridgeHost::embedded() const { return m_delegate && m_delegate->embedded(); }
QString WorkspaceBridgeHost::embeddedPage() const { return m_delegate ? m_delegate->embeddedPage() : QString(); }
bool WorkspaceBridgeHost::embeddedSidebar() const { return m_delegate && m_delegate->embeddedSidebar; }
int WorkspaceBridgeHost::embeddedNavigationRevision() const
{
    return m_delegate ? m_delegate->embeddedNavigationRevision() : 0;
}

bool WorkspaceBridgeHost::webViewInPanel() const { return m_delegate && m_delegate->panel && webWindow(); }

// The window is asked to activate and the panel is shown before the item takes focus, since an
// item has active focus only inside an active window. A view that already has it is left alone.
void WorkspaceBridgeHost::focusWebView()
{
    activateApplication();
    makePanelKeyAndFront();
    if (QQuickItem *web = m_delegate ? m_delegate->web() : nullptr; web && !web->hasActiveFocus())
        web->forceActiveFocus(Qt::OtherFocusReason);
}

void WorkspaceBridgeHost::workspaceActivity(const QString &state, const std::optional<QString> &message)
{
    if (m_hooks.activity)
        m_hooks.activity(state, message);
}

void WorkspaceBridgeHost::openBig(const QString &page)
{
    if (m_hooks.openBig)
        m_hooks.openBig(page);
}

void WorkspaceBridgeHost::closeSidebar()
{
    if (m_hooks.closeSidebar)
        m_hooks.closeSidebar();
}

bool WorkspaceBridgeHost::consumeQuickTask() { return m_hooks.consumeQuickTask && m_hooks.consumeQuickTask(); }
QString WorkspaceBridgeHost::consumeContext() { return m_hooks.consumeContext ? m_hooks.consumeContext() : QString(); }

// A hook takes over the size completely; the state is written directly only when there is none.
void WorkspaceBridgeHost::updateIslandTaskSize(QSizeF size)
{
    if (m_hooks.updateTaskSize)
        m_hooks.updateTaskSize(size);
    else
        m_state.setTaskPanelSize(size);
}

std::optional<PlanUsage> WorkspaceBridgeHost::claudePlanUsage() const { return m_state.claudePlanUsage(); }
QSizeF WorkspaceBridgeHost::persistedTaskSize() const { return TaskPanelDimensions::persisted(m_state.settings()); }

void WorkspaceBridgeHost::saveTaskSize(QSizeF size)
{
    if (!TaskPanelDimensions::save(size, m_state.settings()))
        appendAppLog(QStringLiteral("workspace.log"), QStringLiteral("the task panel size could not be saved"));
}

QString WorkspaceBridgeHost::edge() const
{
    return dockEdgeRawValue(m_delegate ? m_delegate->edge : DockEdge::right);
}

// A value that names no dock edge is ignored and the current edge stays.
void WorkspaceBridgeHost::setEdge(const QString &edge)
{
    if (const auto value = dockEdgeFromRawValue(edge); value && m_delegate)
        m_delegate->edge = *value;
}

void WorkspaceBridgeHost::savePosition()
{
    if (m_hooks.savePosition)
        m_hooks.savePosition();
}

void WorkspaceBridgeHost::positionWindow()
{
    if (m_hooks.positionWindow)
        m_hooks.positionWindow();
}

bool WorkspaceBridgeHost::expanded() const { return m_delegate && m_delegate->expanded; }

void WorkspaceBridgeHost::setExpanded(bool expanded)
{
    if (m_delegate)
        m_delegate->expanded = expanded;
}

QString WorkspaceBridgeHost::activeView() const { return m_delegate ? m_delegate->activeView : QString(); }

void WorkspaceBridgeHost::setActiveView(const QString &view)
{
    if (m_delegate)
        m_delegate->activeView = view;
}

void WorkspaceBridgeHost::startDrag()
{
    if (m_hooks.startDrag)
        m_hooks.startDrag();
}

// An empty rectangle means that the web view is not in the workspace's own panel.
QRectF WorkspaceBridgeHost::panelFrame() const
{
    QWindow *window = webViewInPanel() ? webWindow() : nullptr;
    return window ? flipped(window->geometry()) : QRectF();
}

QRectF WorkspaceBridgeHost::screenFrame() const
{
    QScreen *screen = m_delegate && m_delegate->activeScreen ? m_delegate->activeScreen.data()
                                                             : QGuiApplication::primaryScreen();
    return screen ? flipped(screen->geometry()) : QRectF();
}

void WorkspaceBridgeHost::makePanelKeyAndFront()
{
    if (m_delegate)
        m_delegate->showPanel();
}

void WorkspaceBridgeHost::activateApplication()
{
    if (QWindow *window = webWindow())
        window->requestActivate();
}

void WorkspaceBridgeHost::hidePanel()
{
    // The island stays where it is: only the workspace's own panel steps aside.
    if (m_hooks.hidePanel && !embedded())
        m_hooks.hidePanel();
    else if (!embedded())
        if (QWindow *window = webWindow())
            window->hide();
}

// The hook replaces the rest of the method, including the delegate's showPanel. While embedded,
// the hook and the window are both passed over and only the delegate is asked.
void WorkspaceBridgeHost::showPanel()
{
    if (m_hooks.showPanel && !embedded()) {
        m_hooks.showPanel();
        return;
    }
    if (!embedded())
        if (QWindow *window = webWindow())
            window->show();
    if (m_delegate)
        m_delegate->showPanel();
}

// exec() runs a nested event loop, so other events, including the destruction of objects, can be
// handled before this returns. Cancelling or choosing nothing gives no value.
std::optional<QString> WorkspaceBridgeHost::chooseFolder(const QString &title, const QString &acceptLabel)
{
    QFileDialog dialog(nullptr, title, QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// The hook takes precedence, and the delegate's own quit runs only without it.
void WorkspaceBridgeHost::quit()
{
    if (m_hooks.quit)
        m_hooks.quit();
    else if (m_delegate)
        m_delegate->quit();
}

void WorkspaceBridgeHost::restart()
{
    if (m_delegate)
        m_delegate->restart();
}

bool WorkspaceBridgeHost::captureInFlight() const { return m_capture->inFlight(); }

// Stores the screen that later calls to capture() and screenFrame() use. Without a panel, or with
// a panel on no screen, it is the primary one.
void WorkspaceBridgeHost::selectPanelScreen()
{
    if (!m_delegate)
        return;
    QScreen *screen = m_delegate->panel ? m_delegate->panel->screen() : nullptr;
    m_delegate->activeScreen = screen ? screen : QGuiApplication::primaryScreen();
}

void WorkspaceBridgeHost::capture(const QString &id, bool all)
{
    // Stays empty when no active screen is set, leaving the capture without a chosen display.
    std::optional<std::uint32_t> selected;
    if (m_delegate && m_delegate->activeScreen)
        selected = RecordingGeometry::displayIDOf(m_delegate->activeScreen);
    // Set before the capture starts: if the capture finished within the call, setting it
    // afterwards would undo the clearing done by its callback and leave the flag on.
    if (m_delegate)
        m_delegate->captureInFlight = true;
    m_capture->capture(id, all, selected);
}

void WorkspaceBridgeHost::startDictation(const QString &id) { m_dictation->startDictation(id); }
void WorkspaceBridgeHost::stopDictation(bool emitFinal) { m_dictation->stopDictation(emitFinal); }
QJsonObject WorkspaceBridgeHost::dictationLanguageMenu() const { return m_dictation->languageMenu(); }
bool WorkspaceBridgeHost::chooseDictationLanguage(const QString &value) { return m_dictation->chooseLanguage(value); }

bool WorkspaceBridgeHost::hasUrlHandler(const QUrl &url) const { return DesktopUrlHandlers::hasHandler(url); }

// Web links go to the injected opener or the desktop's, and other schemes go to the desktop's
// registered handlers. Only a failure of the latter is logged here, with the scheme but not the
// full link.
bool WorkspaceBridgeHost::openUrl(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) {
        UrlOpener &opener = m_deps.opener ? *m_deps.opener : UrlOpener::desktop();
        return opener.open(url);
    }
    QString error;
    if (DesktopUrlHandlers::open(url, &error))
        return true;
    appendAppLog(QStringLiteral("workspace.log"), QStringLiteral("no application opened a %1 link: %2").arg(url.scheme(), error));
    return false;
}

void WorkspaceBridgeHost::openPrivacySettings(const QString &anchor)
{
    // Only the microphone has a privacy switch of the desktop's own (GNOME);
    // X11 gates neither screen pictures nor speech.
    if (anchor != QLatin1String("Privacy_Microphone"))
        return;
    const QString settings = QStandardPaths::findExecutable(QStringLiteral("gnome-control-center"));
    if (!settings.isEmpty())
        QProcess::startDetached(settings, {QStringLiteral("microphone")});
}

// The order of the list is the order of preference: the first id with a desktop file wins.
std::optional<QString> WorkspaceBridgeHost::installedApplication(const QStringList &desktopIds) const
{
    for (const QString &id : desktopIds)
        if (AppRegistry::shared().desktopFile(id))
            return id;
    return std::nullopt;
}

void WorkspaceBridgeHost::launchApplication(const QString &desktopId, std::function<void(std::optional<QString>)> done)
{
    const bool started = AppRegistry::shared().launch(desktopId);
    // The launch has already happened, but `done` runs on a later turn of the event loop, so the
    // caller is not re-entered from inside its own call. Because this object is the timer's
    // context, `done` is not called if the host is destroyed first.
    QTimer::singleShot(0, this, [done = std::move(done), started] {
        done(started ? std::nullopt : std::optional<QString>(QStringLiteral("No se pudo abrir la aplicación.")));
    });
}

// Expects a script path that signInScript has already accepted. The terminal is the configured
// one, else x-terminal-emulator, else xterm. True means that the terminal process started; it says
// nothing about how the sign-in ended.
bool WorkspaceBridgeHost::runSignInScript(const QString &script, const QString &workingFolder)
{
    QString terminal = m_deps.terminal;
    if (terminal.isEmpty())
        terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
    if (terminal.isEmpty())
        terminal = QStandardPaths::findExecutable(QStringLiteral("xterm"));
    if (terminal.isEmpty()) {
        appendAppLog(QStringLiteral("workspace.log"), QStringLiteral("no terminal to run a sign-in script in"));
        return false;
    }
    const QStringList command = signInScriptCommand(terminal, script);
    return QProcess::startDetached(command.first(), command.mid(1), workingFolder);
}

QString WorkspaceBridgeHost::projectRoot() const { return m_delegate ? m_delegate->projectRoot() : QString(); }

// `done` receives either an object with an empty error, or no object and an error text. Without a
// delegate the failure is still delivered from the event loop, not inside this call.
void WorkspaceBridgeHost::serviceRequest(const QString &path, const QByteArray &method, const QJsonObject &body,
                                         ServiceDone done)
{
    if (!m_delegate) {
        QTimer::singleShot(0, this, [done = std::move(done)] { done(std::nullopt, QStringLiteral("No se pudo comprobar la conexión.")); });
        return;
    }
    // An empty body is passed on as no fields at all. Otherwise only string values travel: {"a":
    // "x", "n": 3} becomes a single field, a = x. A body that has members but no strings gives an
    // empty map, which differs from no fields.
    std::optional<QMap<QString, QString>> fields;
    if (!body.isEmpty()) {
        fields.emplace();
        for (auto it = body.begin(); it != body.end(); ++it)
            if (it.value().isString())
                fields->insert(it.key(), it.value().toString());
    }
    m_delegate->serviceRequest(path, QString::fromLatin1(method), fields, [done = std::move(done)](const ServiceResult &r) {
        if (r.ok())
            done(r.object, {});
        else
            done(std::nullopt, r.error->description);
    });
}

// Reports whether the stored token is accepted, by asking for the account it belongs to. A missing
// secret store, a missing token and an empty token all give the same answer, without a network
// request.
void WorkspaceBridgeHost::githubStatus(std::function<void(QJsonObject)> done)
{
    auto status = [](bool authenticated, const QString &message) {
        return QJsonObject{{QStringLiteral("authenticated"), authenticated},
                           {QStringLiteral("available"), true},
                           {QStringLiteral("message"), message}};
    };
    const std::optional<QString> token =
        m_state.secrets() ? m_state.secrets()->get(QStringLiteral("github-token")) : std::nullopt;
    if (!token || token->isEmpty()) {
        QTimer::singleShot(0, this, [done = std::move(done), s = status(false, QStringLiteral("Pulsa Conectar para iniciar sesión en GitHub"))] {
            done(s);
        });
        return;
    }
    HttpRequest request;
    request.url = m_deps.githubUser;
    request.headers.append(HttpHeader("Accept", "application/vnd.github+json"));
    request.headers.append(HttpHeader("User-Agent", "Pebblo"));
    // The token goes in secretHeaders, apart from the ordinary headers, and redirects are turned
    // off so that it is not carried on to another address.
    request.secretHeaders.append(HttpHeader("Authorization", "Bearer " + token->toUtf8()));
    request.maxRedirects = 0;
    HttpClient &http = m_deps.http ? *m_deps.http : HttpClient::shared();
    // The callback captures only `done` and the stateless `status` helper, so it does not depend
    // on this host still existing when the response arrives.
    http.send(request, [done = std::move(done), status](const HttpResponse &response) {
        const QString login =
            QJsonDocument::fromJson(response.body).object().value(QLatin1String("login")).toString();
        // Success needs a login name as well as a good response. A body that is not a JSON object
        // parses to an empty one, yields an empty login and ends in the failure message.
        if (response.isSuccess() && !login.isEmpty())
            done(status(true, QStringLiteral("GitHub conectado · ") + login));
        else
            done(status(false, QStringLiteral("No se pudo verificar GitHub. Comprueba la conexión o vuelve a iniciar sesión.")));
    });
}
