/*
 * Decides which workspace page is shown, in which panel, and keeps the island's state in step with
 * it. Requests to open a page end in present(), which picks the host panel or the sidebar, creates
 * the delegate on first use and otherwise moves or navigates the existing view. The delegate has
 * one web view, so m_page and the sidebar flag record where it stands. Chat activity flows the
 * other way, into tasks, notes and the state override, while quick tasks and prompt context wait
 * here until they are consumed.
 */
#include "workspace/pebblo_workspace.h"

#include "workspace/workspace_sidebar_geometry.h"

#include "state/app_state.h"
#include "state/island_notifications.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

namespace {

const QString kPanorama = QStringLiteral("panorama");
const QString kCentro = QStringLiteral("centro");
const QString kTasks = QStringLiteral("tasks");
const QString kChat = QStringLiteral("chat");
const QString kAccounts = QStringLiteral("accounts");

std::unique_ptr<PebbloWorkspace> &sharedSlot()
{
    static std::unique_ptr<PebbloWorkspace> workspace;
    return workspace;
}

// Any other name falls back to idle, which activity() treats as a reason not to create a task.
BotState mappedState(const QString &name)
{
    if (name == QLatin1String("thinking"))
        return BotState::thinking;
    if (name == QLatin1String("finished"))
        return BotState::finished;
    if (name == QLatin1String("error"))
        return BotState::error;
    if (name == QLatin1String("question"))
        return BotState::question;
    return BotState::idle;
}

} // namespace

// Fills in only the hooks that were left empty, so later code can call these three without
// checking them. makeDelegate, makeSidebar and islandScreen stay optional and are tested where
// they are used.
PebbloWorkspace::PebbloWorkspace(Dependencies deps, QObject *parent) : QObject(parent), m_deps(std::move(deps))
{
    if (!m_deps.mainScreen)
        m_deps.mainScreen = [] { return QGuiApplication::primaryScreen(); };
    if (!m_deps.visibleFrame)
        m_deps.visibleFrame = [](QScreen *s) { return QRectF(s->availableGeometry()); };
    if (!m_deps.applicationIsActive)
        m_deps.applicationIsActive = [] { return QGuiApplication::focusWindow() != nullptr; };
}

PebbloWorkspace::PebbloWorkspace() : PebbloWorkspace(Dependencies{}) {}

PebbloWorkspace::~PebbloWorkspace() = default;

PebbloWorkspace &PebbloWorkspace::shared()
{
    std::unique_ptr<PebbloWorkspace> &slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<PebbloWorkspace>();
    return *slot;
}

void PebbloWorkspace::configureShared(Dependencies deps)
{
    // Replaces and destroys any earlier instance, so references obtained from shared() before this
    // call no longer hold.
    sharedSlot() = std::make_unique<PebbloWorkspace>(std::move(deps));
}

bool PebbloWorkspace::isBig(const QString &page)
{
    return page == kPanorama || page == kCentro;
}

bool PebbloWorkspace::isSidebarPage(const QString &page)
{
    return page == kTasks || isBig(page);
}

// The stored size counts only as a pair: a missing value reads as 0, and 400 by 300 gives the
// default because the height is under 360, although the width would do.
QSizeF PebbloWorkspace::savedSidebarSize(const SettingsStore &settings)
{
    const double w = settings.numberValue(QLatin1String(widthKey)).value_or(0);
    const double h = settings.numberValue(QLatin1String(heightKey)).value_or(0);
    if (w >= 320 && h >= 360)
        return {w, h};
    return defaultSidebarSize;
}

bool PebbloWorkspace::bigVisible() const
{
    return isBig(m_page) && m_sidebar && m_sidebar->isVisible();
}

WorkspaceDelegate::Status PebbloWorkspace::status() const
{
    // Without a delegate yet, the answer depends on whether one can ever be made: starting if so,
    // missingProject if not.
    if (m_bridge)
        return m_bridge->status();
    return m_deps.makeDelegate ? WorkspaceDelegate::Status::starting : WorkspaceDelegate::Status::missingProject;
}

QString PebbloWorkspace::statusText() const
{
    if (m_bridge)
        return m_bridge->statusText();
    return m_deps.makeDelegate ? QString() : QCoreApplication::translate("Workspace", "Este Pebblo se ha compilado sin el espacio de trabajo.");
}

AppState &PebbloWorkspace::state() const
{
    // Resolved on first use: the island's models reach the shared host
    // long before anything is shown.
    return m_deps.state ? *m_deps.state : AppState::shared();
}

SettingsStore &PebbloWorkspace::settings() const
{
    return m_deps.settings ? *m_deps.settings : state().settings();
}

// ---- Showing a page -------------------------------------------------------------------------

void PebbloWorkspace::createBridge()
{
    if (!m_deps.makeDelegate)
        return;
    m_bridge = m_deps.makeDelegate();
    if (m_bridge)
        m_bridge->onStatusChanged = [this] { emit statusChanged(); };
}

// Shows one page and brings its panel to the front. The order matters: the sidebar must exist
// before it can be the target, the delegate must be bound to the target before it navigates, and
// the sidebar's content is installed last.
void PebbloWorkspace::present(const QString &requested)
{
    // view() reads this flag so that content built during this call does not start a second
    // presentation; the earlier value returns on every exit.
    const QScopedValueRollback<bool> presenting(m_presenting, true);
    // A pending accounts request overrides the page asked for, once: openAccounts() sets it and
    // the next line uses it up.
    const QString p = accountsRequested ? kAccounts : requested;
    accountsRequested = false;
    const bool side = isSidebarPage(p);
    state().setWorkspaceBig(isBig(p));
    // Chat and accounts drop a waiting quick task; the big pages are sidebar pages and do not pass
    // here, so openBig() clears it itself.
    if (!side)
        quickTaskPending = false;

    bool created = false;
    if (side && !m_sidebar && m_deps.makeSidebar) {
        m_sidebar = m_deps.makeSidebar();
        created = m_sidebar != nullptr;
        // The page is passed explicitly because m_page still names the previous one at this point.
        if (created)
            positionSidebar(p);
    }

    // Stays null when no host panel is set or no sidebar could be made; nothing is shown then,
    // though the flags above have already changed.
    WorkspacePanel *target = side ? static_cast<WorkspacePanel *>(m_sidebar.get()) : m_hostPanel;
    if (!target)
        return;

    if (side) {
        // Big pages sit at the level of ordinary windows, while the tasks sidebar floats above the
        // menu level.
        target->setLevel(isBig(p) ? WorkspacePanel::normalLevel : WorkspacePanel::mainMenuLevel + 2);
        positionSidebar(p);
    } else if (m_sidebar) {
        m_sidebar->orderOut();
    }

    if (m_bridge) {
        // Changing between host panel and sidebar navigates even if the page is the same;
        // presenting the same page in the same place only raises the panel and leaves the page as
        // it is.
        const bool moved = m_bridge->embeddedSidebar() != side;
        m_bridge->setPanel(target);
        m_bridge->setEmbeddedSidebar(side);
        m_bridge->setActiveScreen(screenFor(target));
        if (m_page != p || moved) {
            m_page = p;
            m_bridge->navigateEmbedded(p);
        }
    } else {
        createBridge();
        // Set before startEmbedded, so anything that asks for the current page during the start
        // gets the new one.
        m_page = p;
        if (m_bridge)
            m_bridge->startEmbedded(target, p, side);
        emit statusChanged();
    }

    // Installed only now because the content may ask view() for the web view, which needs the
    // delegate created above.
    if (created)
        m_sidebar->installContent();
    activate(target);
}

void PebbloWorkspace::activate(WorkspacePanel *target)
{
    target->makeKeyAndOrderFront();
}

QScreen *PebbloWorkspace::screenFor(WorkspacePanel *panel) const
{
    QScreen *s = panel ? panel->screen() : nullptr;
    return s ? s : m_deps.mainScreen();
}

// Starts the delegate on the chat page in the host panel without raising the panel, so a later
// present() finds it already there. Does nothing once a delegate exists or while there is no host
// panel.
void PebbloWorkspace::warmUp()
{
    if (m_bridge || !m_hostPanel)
        return;
    createBridge();
    m_page = kChat;
    if (m_bridge)
        m_bridge->startEmbedded(m_hostPanel, kChat, false);
    emit statusChanged();
}

// Tells the delegate to end but keeps the objects; shutDown() is what destroys them.
void PebbloWorkspace::stop()
{
    if (m_bridge)
        m_bridge->applicationWillTerminate();
}

void PebbloWorkspace::shutDown()
{
    // The delegate goes first because it may still point at the sidebar's panel.
    m_bridge.reset();
    m_sidebar.reset();
}

void PebbloWorkspace::suspendInput()
{
    if (m_bridge)
        m_bridge->stopDictation(true);
}

void PebbloWorkspace::openQuickTask()
{
    quickTaskPending = true;
    // A leftover accounts request would make present() show accounts instead of the tasks.
    accountsRequested = false;
    state().setView(IslandView::tasks);
    state().setMode(IslandMode::expanded);
    present(kTasks);
    if (m_bridge)
        m_bridge->event(QJsonObject{{QStringLiteral("event"), QStringLiteral("quickTaskAvailable")}});
}

void PebbloWorkspace::openAccounts()
{
    // Raised before the state changes, so a present() run in response to them already lands on
    // accounts rather than chat.
    accountsRequested = true;
    state().setMode(IslandMode::expanded);
    state().setView(IslandView::sessions);
    present(kAccounts);
}

void PebbloWorkspace::openBig(const QString &page)
{
    if (!isBig(page))
        return;
    quickTaskPending = false;
    accountsRequested = false;
    present(page);
}

void PebbloWorkspace::toggleBig(const QString &page)
{
    // Closes only when this very page is in front and has the keyboard in the active application.
    // If it is merely visible behind another window, the call brings it forward instead.
    if (m_page == page && m_sidebar && m_sidebar->isVisible() && m_sidebar->isKeyWindow()
        && m_deps.applicationIsActive()) {
        closeSidebar();
        return;
    }
    openBig(page);
}

void PebbloWorkspace::closeSidebar()
{
    // Read before orderOut(), since bigVisible() turns false once the sidebar is hidden.
    const bool wasBig = bigVisible();
    if (m_sidebar)
        m_sidebar->orderOut();
    suspendInput();
    state().setWorkspaceBig(false);
    // A big page stands apart from the island, so closing it leaves the island's view and mode
    // alone; closing the tasks sidebar folds the island to compact.
    if (wasBig)
        return;
    state().setView(state().tasks().isEmpty() ? IslandView::empty : IslandView::overview);
    state().setMode(IslandMode::compact);
}

// Follows a change of the island's view or mode. A visible big page blocks it entirely; a view
// without a workspace hides the sidebar and ends dictation; the remaining views present a page
// only when the island is expanded.
void PebbloWorkspace::synchronize(IslandView v, IslandMode m)
{
    if (bigVisible())
        return;
    const bool workspaceView = v == IslandView::tasks || v == IslandView::sessions || v == IslandView::prompt;
    if (!workspaceView) {
        if (m_sidebar)
            m_sidebar->orderOut();
        suspendInput();
        return;
    }
    if (v != IslandView::tasks && m_sidebar)
        m_sidebar->orderOut();
    if (m != IslandMode::expanded)
        return;
    QString page;
    // Keeps the page last used in that place: with m_page at accounts, a sessions or prompt view
    // stays on accounts, and from any other page it goes to chat.
    if (v == IslandView::tasks)
        page = isBig(m_page) ? m_page : kTasks;
    else
        page = m_page == kAccounts ? kAccounts : kChat;
    present(page);
}

// ---- Sidebar placement ---------------------------------------------------------------------------

void PebbloWorkspace::positionSidebar(std::optional<QString> page)
{
    if (!m_sidebar)
        return;
    const QString p = page.value_or(m_page);
    // The island's screen comes first, then the host panel's, then the main one; with none of them
    // the sidebar keeps its place.
    QScreen *screen = m_deps.islandScreen ? m_deps.islandScreen() : nullptr;
    if (!screen && m_hostPanel)
        screen = m_hostPanel->screen();
    if (!screen)
        screen = m_deps.mainScreen();
    if (!screen)
        return;
    const SidebarPlacement placement =
        sidebarPlacement(p, m_deps.visibleFrame(screen), savedSidebarSize(settings()));
    // The limit is set before the frame so that the new frame is applied under the new page's
    // maximum, not the last one's.
    m_sidebar->setMaximumSize(placement.maximumSize);
    m_sidebar->setFrame(placement.frame);
    if (m_bridge)
        m_bridge->setActiveScreen(screen);
}

void PebbloWorkspace::resetSidebarSize()
{
    settings().remove(QLatin1String(widthKey));
    settings().remove(QLatin1String(heightKey));
    positionSidebar();
}

void PebbloWorkspace::sidebarResized(const QRectF &frame)
{
    // Only the tasks size is remembered; a big page's frame would otherwise become the size of the
    // tasks sidebar.
    if (isBig(m_page))
        return;
    settings().setDouble(QLatin1String(widthKey), frame.width());
    settings().setDouble(QLatin1String(heightKey), frame.height());
}

// ---- Hand-offs to the page -------------------------------------------------------------------------

bool PebbloWorkspace::consumeQuickTask()
{
    // Reads and clears in one step, so a quick task is handed out once.
    return std::exchange(quickTaskPending, false);
}

void PebbloWorkspace::updateTaskSize(const QSizeF &size)
{
    state().setTaskPanelSize(size);
}

// Mirrors the chat in the island's task list under one fixed id, so repeated reports update a
// single task. An idle report without an existing task adds nothing.
void PebbloWorkspace::activity(const QString &stateName, const std::optional<QString> &message)
{
    const BotState s = mappedState(stateName);
    const QString id = QLatin1String(taskId);
    bool present = false;
    for (const AgentTask &t : state().tasks())
        present = present || t.id == id;
    if (present || s != BotState::idle) {
        if (present)
            state().updateTask(id, s);
        else
            state().addTask(AgentTask(id, QStringLiteral("Tasks · Sesiones"), QStringLiteral("#b8cbb6"), s, {},
                                      AgentSource::agent));
        if (state().view() == IslandView::tasks || state().view() == IslandView::sessions)
            state().setFocusId(id);
    }
    // After the task: the note page must not keep the failed chat's task from the focus.
    chatActivity(s, message);
}

// Touches the state override only when it is unset or still holds the value the chat put there. If
// another part has set error while the chat last set thinking, ours and free are both false and
// the override stays.
void PebbloWorkspace::chatActivity(BotState s, const std::optional<QString> &message)
{
    AppState &st = state();
    const bool ours = m_chatOverride && st.stateOverride() == m_chatOverride;
    const bool free = !st.stateOverride() || ours;
    auto override = [&](std::optional<BotState> v) {
        st.setStateOverride(v);
        m_chatOverride = v;
    };
    switch (s) {
    case BotState::thinking:
        if (free)
            override(BotState::thinking);
        break;
    case BotState::finished: {
        // Only the chat's own override is lifted, but the happy emote is posted in either case.
        if (ours)
            override(std::nullopt);
        NotificationCenter &centre = m_deps.notifications ? *m_deps.notifications : NotificationCenter::defaultCenter();
        centre.post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::happy));
        break;
    }
    case BotState::error:
        // The override may be taken by someone else, yet the note with the message is shown
        // regardless. The chat's own error lasts until a later thinking replaces it or finished
        // clears it; idle leaves it.
        if (free)
            override(BotState::error);
        st.setNoteMessage(message.value_or(QStringLiteral("El chat no ha podido responder.")));
        st.setView(IslandView::note);
        break;
    case BotState::idle:
        // Stopped by the user: no reply comes, so the chat's own "thinking" ends here.
        if (ours && st.stateOverride() == BotState::thinking)
            override(std::nullopt);
        break;
    default:
        break;
    }
}

// Turns the island's prompt context into a text draft and tells the page that one is waiting. The
// page fetches the text through consumeContext(); the event itself carries none.
void PebbloWorkspace::stageContext()
{
    if (state().view() != IslandView::prompt || !state().promptContext())
        return;
    const PromptContext &c = *state().promptContext();
    QString text;
    if (c.kind == PromptContext::Kind::window) {
        text = QStringLiteral("Contexto adjunto: ") + c.appName + QStringLiteral(" — ") + c.title;
        if (c.url)
            text += QStringLiteral("\nURL: ") + *c.url;
    } else {
        text = QStringLiteral("Archivo adjunto: ") + c.name;
        if (c.fileURL)
            text += QStringLiteral("\nRuta local: ") + c.fileURL->path()
                    + QStringLiteral("\nPuedes leer este archivo para responder si está accesible.");
    }
    // view() calls this each time, so an unchanged draft must not be announced again.
    if (text == contextDraft)
        return;
    contextDraft = text;
    if (m_bridge)
        m_bridge->event(QJsonObject{{QStringLiteral("event"), QStringLiteral("workspaceContextAvailable")}});
}

QString PebbloWorkspace::consumeContext()
{
    const QString taken = std::exchange(contextDraft, QString());
    // The source is cleared with the draft; otherwise the next stageContext() would find an empty
    // draft and stage the same context again.
    if (!taken.isEmpty())
        state().setPromptContext(std::nullopt);
    return taken;
}

// Gives a container the shared web view, presenting the page first if there is no delegate yet.
// With a delegate in place the page argument has no effect, and the result is null if none could
// be made.
QQuickItem *PebbloWorkspace::view(const QString &page)
{
    stageContext();
    // A container made while a page is being presented (the sidebar's own
    // content) must not present again from inside, and without a way to
    // make the delegate there is nothing to present.
    if (!m_bridge && !m_presenting && m_deps.makeDelegate)
        present(page);
    return m_bridge ? m_bridge->web() : nullptr;
}

void PebbloWorkspace::service(const QString &path, const QString &method, const WorkspaceDelegate::Body &body,
                              WorkspaceDelegate::ServiceReply reply)
{
    if (m_bridge) {
        m_bridge->serviceRequest(path, method, body, std::move(reply));
        return;
    }
    // Without a delegate the reply runs at once, before this call returns, so callers must be
    // ready for an immediate answer.
    reply(std::nullopt, QStringLiteral("El servicio de Pebblo aún no ha arrancado."));
}
