/*
 * Carries out what the session views do beyond themselves by passing calls on to the hook server,
 * the desktop or a shared service. The hook server, application registry and notification centre
 * can be supplied through Services, with the shared ones standing in for null; recorder, players,
 * pollers, secrets and sounds are always the shared ones. Launching and finding applications
 * starts from a bundle identifier, which desktopIdFor turns into the desktop-file id that the
 * registry is asked for.
 */
#include "island/session_actions.h"

#include "platform/desktop_session.h"

#include "recording/screen_recorder.h"

#include "state/island_notifications.h"
#include "hooks/claude_host.h"
#include "hooks/hook_server.h"
#include "integrations/github_poller.h"
#include "integrations/service_pollers.h"
#include "music/music_controller.h"
#include "music/spotify_controller.h"
#include "platform/app_registry.h"
#include "state/app_state.h"
#include "state/keychain_store.h"
#include "state/sound_engine.h"

#include <QDir>
#include <QFileInfo>

#include <QDesktopServices>
#include <QHash>
#include <QProcess>

namespace {
// Borrowed, never deleted here; null means the built-in actions apply.
SessionActions *g_shared = nullptr;
}

SessionActions &SessionActions::shared()
{
    if (g_shared)
        return *g_shared;
    // Created at the first request that finds nothing installed, then kept until the program ends.
    static DesktopSessionActions actions;
    return actions;
}

// The caller keeps ownership and has to pass null before destroying the object, or shared() would
// return a dangling reference. References handed out earlier are not redirected.
void SessionActions::setShared(SessionActions *actions)
{
    g_shared = actions;
}

DesktopSessionActions::DesktopSessionActions() = default;

// The struct is copied but its pointers are not owned, so the services must outlive this object.
DesktopSessionActions::DesktopSessionActions(Services services) : m_services(services) {}

HookServer &DesktopSessionActions::hooks() const
{
    // Chosen at each call and not in the constructor, so creating the actions does not yet touch
    // the shared server.
    return m_services.hooks ? *m_services.hooks : HookServer::shared();
}

AppState &DesktopSessionActions::state() const
{
    return m_services.state ? *m_services.state : AppState::shared();
}

AppRegistry &DesktopSessionActions::registry() const
{
    return m_services.registry ? *m_services.registry : AppRegistry::shared();
}

void DesktopSessionActions::sendApprovalDecision(const QString &decision)
{
    hooks().sendApprovalDecision(decision);
}

void DesktopSessionActions::sendQuestionAnswers(const QJsonObject &answers)
{
    hooks().sendQuestionAnswers(answers);
}

void DesktopSessionActions::sendQuestionAsk()
{
    hooks().sendQuestionAsk();
}

void DesktopSessionActions::releaseQuestionFD()
{
    hooks().releaseQuestionFD();
}

bool DesktopSessionActions::startDetached(const QString &program, const QStringList &args)
{
    // True means only that the process was started, not that it did its work. It runs on
    // independently, even after this program exits.
    return QProcess::startDetached(program, args);
}

void DesktopSessionActions::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

bool DesktopSessionActions::activateClaudeHost(const std::optional<QString> &hostApp)
{
    return ClaudeHost::activate(hostApp, registry());
}

bool DesktopSessionActions::raisesOtherWindows() const
{
    return DesktopSession::raisesOtherWindows();
}

bool DesktopSessionActions::activateTerminal(const std::optional<QString> &sessionBundleId)
{
    return TerminalTarget::activate(sessionBundleId, registry());
}

QString DesktopSessionActions::desktopIdFor(const QString &bundleId)
{
    // Callers use macOS bundle identifiers, while Linux knows applications by the names of their
    // desktop files.
    static const QHash<QString, QString> table = {
        {QStringLiteral("com.anthropic.claudefordesktop"), QStringLiteral("claude-desktop")},
        {QStringLiteral("com.openai.codex"), QStringLiteral("codex")},
        {QStringLiteral("com.todesktop.230313mzl4w4u92"), QStringLiteral("cursor")},
        {QStringLiteral("com.microsoft.VSCode"), QStringLiteral("code")},
        {QStringLiteral("com.microsoft.VSCodeInsiders"), QStringLiteral("code-insiders")},
        {QStringLiteral("com.vscodium.codium"), QStringLiteral("codium")},
        {QStringLiteral("com.spotify.client"), QStringLiteral("spotify")},
    };
    // An unlisted identifier passes through unchanged, so a desktop-file id works as well:
    // "com.microsoft.VSCode" becomes "code", and "code" stays "code".
    return table.value(bundleId, bundleId);
}

bool DesktopSessionActions::launchApplication(const QString &bundleId)
{
    const QString id = desktopIdFor(bundleId);
    AppRegistry &apps = registry();
    // Looked up first, so an application without a desktop file gives false and no launch is
    // attempted.
    if (!apps.desktopFile(id))
        return false;
    return apps.launch(id);
}

bool DesktopSessionActions::isApplicationInstalled(const QString &bundleId)
{
    return registry().desktopFile(desktopIdFor(bundleId)).has_value();
}

bool DesktopSessionActions::openFolderInApplication(const QString &bundleId, const QString &folder)
{
    // The folder comes from an agent's hook event: only a real folder, and
    // always as one argument, so that it can never read as an option.
    const QFileInfo info(folder);
    // A relative path would be resolved against this program's working directory, not the agent's,
    // so it is refused before the directory test can count. A missing path or a plain file fails
    // isDir().
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !info.isDir())
        return false;
    const QString id = desktopIdFor(bundleId);
    AppRegistry &apps = registry();
    if (!apps.desktopFile(id))
        return false;
    // The absolute path keeps symbolic links as they are, so the application opens the folder
    // under the name the event gave.
    return apps.launch(id, info.absoluteFilePath());
}

bool DesktopSessionActions::activateRunning(const QString &bundleId)
{
    const QString id = desktopIdFor(bundleId);
    AppRegistry &apps = registry();
    // The first match decides: its activation result is returned even if false, and later
    // processes of the same application are not tried.
    for (const AppProcess &app : apps.runningProcesses()) {
        const auto known = ClaudeHost::bundleIdOf(app);
        // A process matches by the bundle identifier ClaudeHost finds for it or by its desktop id.
        // The emptiness test stops a process without a desktop id from matching when the wanted id
        // is empty too.
        if ((known && *known == bundleId) || (!app.desktopId.isEmpty() && app.desktopId == id))
            return apps.activate(app, true);
    }
    return false;
}

// Started without arguments, so this opens a new terminal and does not look for a running one;
// activateTerminal() serves a session's own.
void DesktopSessionActions::openTerminalApplication()
{
    // Debian's alternatives name the user's terminal.
    QProcess::startDetached(QStringLiteral("x-terminal-emulator"), {});
}

void DesktopSessionActions::toggleRecording()
{
    ScreenRecorder::shared().toggle();
}

void DesktopSessionActions::openMusic()
{
    // The player the music pill follows.
    MusicController::shared().openMusic();
}

void DesktopSessionActions::openSpotify()
{
    SpotifyController::shared().openSpotify();
}

std::optional<QString> DesktopSessionActions::secret(const QString &name)
{
    return KeychainStore::shared().get(name);
}

// An injected centre receives the post alone; the default one is not informed as well.
void DesktopSessionActions::post(const QString &name, const QVariant &object)
{
    (m_services.notifications ? *m_services.notifications : NotificationCenter::defaultCenter())
        .post(name, object);
}

void DesktopSessionActions::playSound(const QString &name)
{
    SoundEngine::shared().play(name);
}

void DesktopSessionActions::pollNow(const QString &pillId)
{
    // Only these two pills can be polled from here. Any other id is ignored silently, so a further
    // service needs its own branch.
    if (pillId == QLatin1String("integration_stripe"))
        StripePoller::shared().pollNow();
    else if (pillId == QLatin1String("integration_calcom"))
        CalcomPoller::shared().pollNow();
}

void DesktopSessionActions::refreshGithubIfStale(int maxAgeSeconds)
{
    // The age limit is passed on as it is; the poller, which is shared with the activity refresh
    // below, judges what is stale.
    GithubPoller::shared().refreshIfStale(maxAgeSeconds);
}

void DesktopSessionActions::refreshGithubActivityIfStale(int maxAgeSeconds)
{
    GithubPoller::shared().refreshActivityIfStale(maxAgeSeconds);
}
