/*
 * Turns the current task and the shared app state into what the integration card shows: its
 * layout, texts, rows, buttons and detail page. setTask() and the watched state signals run
 * refresh(), which caches whether the pill is configured and emits changed(); the getters then
 * work out their answers from content(), which picks one layout from the task's id, the state and
 * the detail flag. A getter that belongs to a different layout returns an empty value, so a view
 * can read it whatever is on screen. Clicks come back through trigger(), which takes an index into
 * the row built by actions().
 */
#include "island/integration_card_model.h"

#include "hooks/claude_host.h"
#include "hooks/hook_installer.h"
#include "island/agent_target_opener.h"
#include "island/overview_view_model.h"
#include "island/session_actions.h"
#include "model/pill_catalog.h"
#include "model/text_rules.h"
#include "recording/screen_recorder.h"
#include "integrations/safe_web_url.h"
#include "state/app_state.h"
#include "state/island_notifications.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>

namespace {

// These ids are compared exactly with the task's id and also key the tables below. An id that
// PillCatalog does not know ends as Content::unavailable, unless an earlier branch of content()
// takes it.
const QString kClaudePill = QStringLiteral("integration_claude");
const QString kCursorPill = QStringLiteral("agent_cursor");
const QString kCodexPill = QStringLiteral("agent_codex");
const QString kCursorBundle = QStringLiteral("com.todesktop.230313mzl4w4u92");
const QString kCodexBundle = QStringLiteral("com.openai.codex");
const QString kClaudeDesktopPill = QStringLiteral("agent_claude-desktop");
const QString kVercelPill = QStringLiteral("integration_vercel");
const QString kResendPill = QStringLiteral("integration_resend");
const QString kStripePill = QStringLiteral("integration_stripe");
const QString kCalcomPill = QStringLiteral("integration_calcom");
const QString kGithubPill = QStringLiteral("integration_github");
const QString kN8nPill = QStringLiteral("integration_n8n");
const QString kRecordPill = QStringLiteral("integration_record");
const QString kGooglePill = QStringLiteral("integration_google");
const QString kMusicPill = QStringLiteral("integration_music");
const QString kGreen = QStringLiteral("#22C55E");
const QString kRed = QStringLiteral("#F4505E");

// The secret that makes a service pill ready.
const QHash<QString, QString> &secretNames()
{
    // Maps a pill id to the name its key is stored under. A pill without an entry has no secret:
    // "integration_google" is missing here, unlike "ai_google", so secretFor() gives nothing for
    // it and readConfigured() ends in false.
    static const QHash<QString, QString> names = {
        {QStringLiteral("ai_google"), QStringLiteral("google-api-key")},
        {kResendPill, QStringLiteral("resend-api-key")},
        {kN8nPill, QStringLiteral("n8n-api-key")},
        {kVercelPill, QStringLiteral("vercel-token")},
        {kGithubPill, QStringLiteral("github-token")},
        {kStripePill, QStringLiteral("stripe-api-key")},
        {kCalcomPill, QStringLiteral("calcom-api-key")},
    };
    return names;
}

QString statusColor(bool success)
{
    return success ? kGreen : kRed;
}

} // namespace

// A null service falls back to the shared instance, and an empty hooksInstalled callback to the
// check on disk. A null recorder stays null until recorder() is called. Members are initialised in
// the order the class declares them, so m_state and m_actions must be declared before m_github and
// m_calcom, which are built from them.
IntegrationCardModel::IntegrationCardModel(Services services, QObject *parent)
    : QObject(parent),
      m_actions(services.actions ? *services.actions : SessionActions::shared()),
      m_hooksInstalled(services.hooksInstalled ? std::move(services.hooksInstalled) : hooksInstalledOnDisk),
      m_state(services.state ? *services.state : AppState::shared()),
      m_recorder(services.recorder),
      m_github(new GitHubCardModel(m_state, m_actions, this)),
      m_calcom(new CalcomCardModel(m_state, this))
{
    // The lambda is generic because the signals' types may differ. refresh() takes no arguments,
    // so Qt drops whatever a signal carries. A state value read by a getter shows up on the card
    // at the next changed(), which is why a value the layout depends on is listed here.
    const auto watch = [this](auto signal) { connect(&m_state, signal, this, &IntegrationCardModel::refresh); };
    watch(&AppState::vercelDeploymentsChanged);
    watch(&AppState::resendEmailsChanged);
    watch(&AppState::resendTotalChanged);
    watch(&AppState::stripePaymentsChanged);
    watch(&AppState::stripeDisplayBalanceChanged);
    watch(&AppState::stripeCurrencyChanged);
    watch(&AppState::stripeLoadedChanged);
    watch(&AppState::stripeErrorChanged);
    watch(&AppState::calcomLoadedChanged);
    watch(&AppState::calcomErrorChanged);
    watch(&AppState::githubPulseChanged);
    watch(&AppState::githubStatsChanged);
    watch(&AppState::githubSignedInChanged);
    watch(&AppState::calcomBookingsChanged);
    watch(&AppState::ollamaServerURLChanged);
    watch(&AppState::lmstudioServerURLChanged);
    watch(&AppState::ollamaChatModelChanged);
    watch(&AppState::lmstudioChatModelChanged);
    watch(&AppState::googleChatModelChanged);
    // Goes straight to changed(): the animation setting affects neither the layout nor the
    // configured flag, so hooks and secrets need not be read again.
    connect(&m_state, &AppState::animationsEnabledChanged, this, &IntegrationCardModel::changed);
}

// These pills talk to a server instead of using a key, so readConfigured() judges them by their
// server address and statusLabel() by whether they are connected.
bool IntegrationCardModel::isLocalChatPill(const QString &pillId)
{
    return pillId == QLatin1String("ai_ollama") || pillId == QLatin1String("ai_lmstudio");
}

// These pills get the accounts layout whether or not anything is stored for them; content() asks
// this before it looks at service data.
bool IntegrationCardModel::alwaysAccounts(const QString &pillId)
{
    return pillId == QLatin1String("ai_anthropic") || pillId == QLatin1String("ai_openai")
           || pillId == QLatin1String("integration_notion");
}

// Pills that are ready once their hooks are installed, not once a key is stored. An id added here
// also needs a branch in hooksInstalledOnDisk(); without one that method answers false and the
// card keeps saying "Hooks not installed".
bool IntegrationCardModel::isHookAgentPill(const QString &pillId)
{
    static const QSet<QString> ids = {
        kClaudePill,       QStringLiteral("agent_gemini"), QStringLiteral("agent_antigravity"),
        kCursorPill,       kCodexPill,                     QStringLiteral("agent_copilot"),
        QStringLiteral("agent_muse"), QStringLiteral("agent_opencode"), QStringLiteral("agent_amp"),
        QStringLiteral("agent_hermes"),
    };
    return ids.contains(pillId);
}

bool IntegrationCardModel::hooksInstalledOnDisk(const QString &pillId)
{
    // Read afresh every time: the user may install or remove hooks while
    // the card is on screen.
    const HookInstaller installer;
    // Both pills rest on the same check, so they turn configured and unconfigured together.
    if (pillId == kClaudePill || pillId == kCursorPill)
        return installer.claudeHooksInstalled();
    if (pillId == kCodexPill)
        return installer.codexHooksInstalled();
    if (pillId == QLatin1String("agent_gemini"))
        return installer.geminiHooksInstalled();
    if (pillId == QLatin1String("agent_antigravity"))
        return installer.agyHooksInstalled();
    if (pillId == QLatin1String("agent_copilot"))
        return installer.copilotHooksInstalled();
    if (pillId == QLatin1String("agent_muse"))
        return installer.museHooksInstalled();
    if (pillId == QLatin1String("agent_opencode"))
        return installer.openCodePluginInstalled();
    if (pillId == QLatin1String("agent_amp"))
        return installer.ampPluginInstalled();
    if (pillId == QLatin1String("agent_hermes"))
        return installer.hermesPluginInstalled();
    return false;
}

// A session can belong to a workspace or agent pill alone; a service pill that carries steps is
// still no session. An idle task counts while it has steps left, so a session that has just gone
// quiet keeps its card, and an idle task with no steps falls back to the generic layout.
bool IntegrationCardModel::agentSessionActive(const AgentTask &task)
{
    const auto definition = PillCatalog::definition(task.id);
    if (!definition
        || (definition->category != PillCategory::workspace && definition->category != PillCategory::agent))
        return false;
    return task.state != BotState::idle || !task.steps.isEmpty();
}

// Picks the settings section where the pill is set up. An id the catalog does not know and a
// service pill both end at "integrations".
QString IntegrationCardModel::settingsSection(const QString &pillId)
{
    const auto definition = PillCatalog::definition(pillId);
    if (!definition)
        return QStringLiteral("integrations");
    switch (definition->category) {
    case PillCategory::workspace:
    case PillCategory::agent:
        return QStringLiteral("agents");
    case PillCategory::ai:
        return QStringLiteral("chat");
    case PillCategory::service:
        break;
    }
    return QStringLiteral("integrations");
}

// The exchange stands last in the condition, so it runs for the record pill alone. The first time
// it returns false and the signal is connected; later it returns true and the connect is skipped,
// so one recorder change never causes several refreshes. The connection stays when another task is
// set, and then merely refreshes that card.
void IntegrationCardModel::setTask(const std::optional<AgentTask> &task)
{
    m_task = task;
    // The recorder is made only for its own pill: it owns windows and a
    // capture back end.
    if (m_task && m_task->id == kRecordPill && !std::exchange(m_recorderWatched, true))
        connect(&recorder(), &ScreenRecorder::changed, this, &IntegrationCardModel::refresh);
    refresh();
}

// The first call fetches the shared recorder, so callers check for the record pill beforehand, as
// statusDot(), statusLabel() and actions() do. trigger() reaches it through a button that
// actions() offers for that pill alone.
ScreenRecorder &IntegrationCardModel::recorder() const
{
    if (!m_recorder)
        m_recorder = &ScreenRecorder::shared();
    return *m_recorder;
}

// The order matters. m_configured must be fresh before changed() goes out, because listeners may
// call the getters at once and content() itself depends on the flag for GitHub. changed() is
// emitted even if the flag stayed the same, since the cause may be new rows or a new error text.
void IntegrationCardModel::refresh()
{
    // Hooks and secrets are read again whenever the card is drawn anew.
    m_configured = readConfigured();
    emit changed();
    contentChanged();
}

// Compares the layout with the one seen last time, so it has to run after whatever can move
// content(): both refresh() and setShowingDetail() end with it. For example, new bookings that
// arrive while the calendar is shown go from calcom to calcom and leave the chosen month alone,
// while going from generic to calcom restarts it.
void IntegrationCardModel::contentChanged()
{
    const Content now = content();
    const Content before = std::exchange(m_lastContent, now);
    // The GitHub lists count their rows for the keyboard while shown.
    m_github->setDetailShown(now == Content::githubDetail);
    // A calendar shown anew starts at the current month.
    if (before != Content::calcom && now == Content::calcom)
        m_calcom->restart();
}

// The flag is a wish, not a layout: content() heeds it where a detail page exists and ignores it
// elsewhere. Hooks and secrets are not read again, since opening a page does not change them.
// Setting the same value twice emits nothing.
void IntegrationCardModel::setShowingDetail(bool on)
{
    if (m_showingDetail == on)
        return;
    m_showingDetail = on;
    emit changed();
    contentChanged();
}

// The section is set first, so that the page already has the right one when changed() announces
// it. If the page is open already, setShowingDetail() returns early and just the section changes.
void IntegrationCardModel::openSection(const QString &section)
{
    m_github->setSection(GitHubCard::sectionFromName(section));
    setShowingDetail(true);
}

void IntegrationCardModel::openDetail()
{
    setShowingDetail(true);
}

void IntegrationCardModel::closeDetail()
{
    setShowingDetail(false);
}

// The selection lives in the GitHub sub-model, so on any other layout this does nothing.
void IntegrationCardModel::activateSelection()
{
    if (content() == Content::githubDetail)
        m_github->activateSelection();
}

// True for a run that has ended, well or badly; a run still in progress does not count. The check
// for steps is what lets actions() and the detail page use the first step as the run's name.
bool IntegrationCardModel::n8nHasActivity() const
{
    return m_task && m_task->id == kN8nPill && !m_task->steps.isEmpty()
           && (m_task->state == BotState::finished || m_task->state == BotState::error);
}

// An empty result can mean that the pill has no entry in the table or that no value was found for
// its entry; readConfigured() treats the two alike.
std::optional<QString> IntegrationCardModel::secretFor(const QString &pillId) const
{
    const auto name = secretNames().constFind(pillId);
    if (name == secretNames().constEnd())
        return std::nullopt;
    return m_actions.secret(*name);
}

// Called from refresh() alone, which stores the answer for isConfigured(). The first rule that
// fits a pill decides: hooks for agents, nothing to set up for Claude Desktop and music, a server
// address for local chat, and a stored secret for the rest.
bool IntegrationCardModel::readConfigured() const
{
    if (!m_task)
        return false;
    const QString &id = m_task->id;
    if (isHookAgentPill(id))
        return m_hooksInstalled(id);
    if (id == kClaudeDesktopPill || id == QLatin1String("integration_music"))
        return true;
    if (id == QLatin1String("ai_ollama"))
        return !m_state.ollamaServerURL().isEmpty();
    if (id == QLatin1String("ai_lmstudio"))
        return !m_state.lmstudioServerURL().isEmpty();
    // The poller's rule (a stored token, else the GitHub CLI's), and data
    // already there (the demo's samples) is shown whatever the token.
    if (id == kGithubPill && (m_state.githubSignedIn() || m_state.githubPulse() || m_state.githubStats()))
        return true;
    // An empty stored value counts: the key was set.
    return secretFor(id).has_value();
}

// Returns the value cached by the last refresh(). The getters ask for it several times while one
// card is drawn, and reading the disk or the secrets each time would be slow and could give two
// answers within one drawing.
bool IntegrationCardModel::isConfigured() const
{
    return m_configured;
}

// An empty result means there is no page to open, and then actions() offers no link button. The
// n8n address comes from the user's settings and may be rejected by safeWebURL(), so a missing
// button is a normal case there.
std::optional<QUrl> IntegrationCardModel::openURL() const
{
    if (!m_task)
        return std::nullopt;
    static const QHash<QString, QString> pages = {
        {QStringLiteral("integration_google"), QStringLiteral("https://drive.google.com/")},
        {kResendPill, QStringLiteral("https://resend.com/emails")},
        {kVercelPill, QStringLiteral("https://vercel.com/dashboard")},
        {kGithubPill, QStringLiteral("https://github.com")},
        {kStripePill, QStringLiteral("https://dashboard.stripe.com/payments")},
        {kCalcomPill, QStringLiteral("https://app.cal.com/bookings")},
    };
    if (m_task->id == kN8nPill) // the user's own server: only a web page is opened
        return safeWebURL(m_actions.secret(QStringLiteral("n8n-url")));
    const auto page = pages.constFind(m_task->id);
    if (page == pages.constEnd())
        return std::nullopt;
    return QUrl(*page);
}

// The first match wins, so the order of the tests is the rule. Special layouts come first, then
// accounts, detail pages, service data, a running session, and last the generic card for whatever
// the catalog knows. A service that is configured but has no data yet falls through to generic,
// where statusLabel() says that it is loading.
IntegrationCardModel::Content IntegrationCardModel::content() const
{
    if (!m_task)
        return Content::none;
    const QString &id = m_task->id;
    if (id == QLatin1String("integration_tasks"))
        return Content::tasks;
    if (id == QLatin1String("integration_gmail"))
        return Content::mail;
    // GitHub asks for an account just while it is unconfigured. Since readConfigured() also
    // accepts a pulse or stats, data that is already there is shown without a token.
    if (alwaysAccounts(id) || (id == kGithubPill && !isConfigured()))
        return Content::accounts;
    if (m_showingDetail && n8nHasActivity())
        return Content::n8nDetail;
    // The list must not be empty for either Vercel layout. The detail getters rely on this when
    // they call first() on the deployments without a check of their own.
    const bool vercel = id == kVercelPill && !m_state.vercelDeployments().isEmpty();
    if (m_showingDetail && vercel)
        return Content::vercelDetail;
    if (vercel)
        return Content::vercelList;
    if (id == kResendPill && !m_state.resendEmails().isEmpty())
        return Content::resend;
    // The pulse wins when both it and the stats are present, and it alone has a detail page; with
    // stats only, the detail flag has no effect.
    if (id == kGithubPill && m_state.githubPulse())
        return m_showingDetail ? Content::githubDetail : Content::githubPulse;
    if (id == kGithubPill && m_state.githubStats())
        return Content::githubStats;
    // The test is whether loading has finished, not whether there are payments, so an account
    // without payments still shows its balance. Until then the generic card stays, where
    // statusLabel() can show the service's error.
    if (id == kStripePill && m_state.stripeLoaded())
        return Content::stripe;
    if (id == kCalcomPill && m_state.calcomLoaded())
        return Content::calcom;
    // Spotify's own card always stands in for this one; the music pill's
    // card does while it knows a title (the generic layout says the rest).
    if (id == QLatin1String("integration_spotify"))
        return Content::unavailable;
    if (agentSessionActive(*m_task))
        return Content::agent;
    if (PillCatalog::definition(id))
        return Content::generic;
    return Content::unavailable;
}

// Names the layout for the view. The switch has no default, so a compiler that checks enum
// switches can report a layout added without a name; at run time such a layout would give the same
// empty string as none.
QString IntegrationCardModel::contentName() const
{
    switch (content()) {
    case Content::none: return QString();
    case Content::accounts: return QStringLiteral("accounts");
    case Content::vercelList: return QStringLiteral("vercelList");
    case Content::resend: return QStringLiteral("resend");
    case Content::stripe: return QStringLiteral("stripe");
    case Content::agent: return QStringLiteral("agent");
    case Content::generic: return QStringLiteral("generic");
    case Content::unavailable: return QStringLiteral("unavailable");
    case Content::tasks: return QStringLiteral("tasks");
    case Content::mail: return QStringLiteral("mail");
    case Content::n8nDetail: return QStringLiteral("n8nDetail");
    case Content::vercelDetail: return QStringLiteral("vercelDetail");
    case Content::githubDetail: return QStringLiteral("githubDetail");
    case Content::githubPulse: return QStringLiteral("githubPulse");
    case Content::githubStats: return QStringLiteral("githubStats");
    case Content::calcom: return QStringLiteral("calcom");
    }
    return QString();
}

QString IntegrationCardModel::title() const
{
    if (!m_task)
        return QString();
    // A session's name is its folder's: hidden characters in it are shown,
    // so that it cannot pass for another project.
    if (content() == Content::agent)
        return visibleText(m_task->name);
    if (content() == Content::accounts)
        return m_task->name;
    // Without a session the Claude pill's title depends on the app that hosts it, so it is settled
    // before the catalog's fixed name is used.
    if (m_task->id == kClaudePill)
        return ClaudeHost::pillName(m_task->hostApp);
    const auto definition = PillCatalog::definition(m_task->id);
    // The catalog's own names need no treatment; a name that comes with an unknown task passes
    // through visibleText().
    return definition ? definition->name : visibleText(m_task->name);
}

// A session uses the catalog's session wording, another known pill its usual subtitle, and an id
// the catalog does not know the translated word "Integration".
QString IntegrationCardModel::subtitle() const
{
    if (!m_task)
        return QString();
    const auto definition = PillCatalog::definition(m_task->id);
    if (content() == Content::agent)
        return definition ? definition->sessionSubtitle() : QString();
    return definition ? definition->subtitle : QCoreApplication::translate("Island", "Integration");
}

QString IntegrationCardModel::stepCounter() const
{
    if (!m_task || content() != Content::agent)
        return QString();
    return OverviewViewModel::stepCounter(m_task->stepIndex, m_task->steps.size());
}

// The special pills come before the general rule because "configured" does not describe them. The
// Google pill, for instance, has no key entry and would turn red under the last line, though it is
// just a web link. A service error is tested before the flag, so a pill with a stored key is still
// red while its service fails.
QString IntegrationCardModel::statusDot() const
{
    if (!m_task || content() != Content::generic)
        return QString();
    if (m_task->id == kRecordPill)
        return recorder().recording() ? QStringLiteral("#FF3B30") : m_task->color;
    if (m_task->id == kGooglePill)
        return QStringLiteral("#8E939C");
    if (m_task->id == kMusicPill)
        return m_state.musicPlaying() ? QStringLiteral("#FA2D48") : QStringLiteral("#22C55E");
    const auto definition = PillCatalog::definition(m_task->id);
    if (definition && definition->comingSoon)
        return QStringLiteral("#6B7079");
    if (serviceError())
        return kRed;
    return statusColor(isConfigured());
}

// Stripe and Cal.com are the services whose errors are read here; for other pills the result is
// empty and both the dot and the label go by the configured flag.
std::optional<QString> IntegrationCardModel::serviceError() const
{
    if (m_task && m_task->id == kStripePill)
        return m_state.stripeError();
    if (m_task && m_task->id == kCalcomPill)
        return m_state.calcomError();
    return std::nullopt;
}

// Follows the same order as statusDot(), so that the text and the colour tell the same story; a
// pill that gets a special case in one usually needs it in the other. Layouts other than generic
// and unavailable have no status line.
QString IntegrationCardModel::statusLabel() const
{
    if (!m_task)
        return QString();
    if (content() == Content::unavailable)
        return QCoreApplication::translate("Island", "This card is not available in this version yet.");
    if (content() != Content::generic)
        return QString();
    // An error takes the place of the status text for as long as the recorder reports one.
    if (m_task->id == kRecordPill)
        return recorder().hasError() ? visibleText(recorder().error()) : recorder().status();
    if (m_task->id == kGooglePill)
        return QCoreApplication::translate("Island", "Acceso web");
    if (m_task->id == kMusicPill) {
        // A known title brings the player's own card: here none is known.
        return m_state.musicPlaying()
            ? QCoreApplication::translate("Island", "Playing \u00B7 %@")
                  .replace(QLatin1String("%@"), QCoreApplication::translate("Island", "Unknown"))
            : QCoreApplication::translate("Island", "Not playing");
    }
    const auto definition = PillCatalog::definition(m_task->id);
    if (definition && definition->comingSoon)
        return QCoreApplication::translate("Island", "Coming soon");
    if (const auto error = serviceError())
        return visibleText(*error); // may quote the service
    const QString &id = m_task->id;
    if (isHookAgentPill(id))
        return isConfigured() ? QCoreApplication::translate("Island", "Hooks installed") : QCoreApplication::translate("Island", "Hooks not installed");
    if (id == kClaudeDesktopPill)
        return QCoreApplication::translate("Island", "Ready \u00B7 no setup needed");
    if (isLocalChatPill(id)) {
        if (!isConfigured())
            return QCoreApplication::translate("Island", "Not connected");
        // isLocalChatPill() has let just two ids through, so whatever is not Ollama here is LM
        // Studio.
        return QCoreApplication::translate("Island", "Connected \u00B7 %1")
            .arg(visibleText(id == QLatin1String("ai_ollama") ? m_state.ollamaChatModel() : m_state.lmstudioChatModel()));
    }
    // Pills that need no key have returned by now, so a false flag here can be worded as a missing
    // key.
    if (!isConfigured())
        return QCoreApplication::translate("Island", "Key not configured");
    if (id == QLatin1String("ai_google"))
        return QCoreApplication::translate("Island", "Key configured \u00B7 %1").arg(visibleText(m_state.googleChatModel()));
    // A run has come in: nothing is loading any more.
    if (n8nHasActivity())
        return m_task->state == BotState::finished ? QCoreApplication::translate("Island", "Connected \u00B7 last run succeeded")
                                                   : QCoreApplication::translate("Island", "Connected \u00B7 last run failed");
    // Reached by a configured pill that has neither an error nor data: once data comes in,
    // content() usually leaves the generic layout and this text goes away.
    return QCoreApplication::translate("Island", "Connected \u00B7 loading\u2026");
}

// The position of a button is its identity: trigger() gets an index and builds this row again to
// find the action. The long if chain adds the pill's own buttons, first match first, and the two
// tests after it add more. A configured Stripe pill without data gets "Open" at 0 and "Refresh" at
// 1.
QList<CardAction> IntegrationCardModel::actions() const
{
    QList<CardAction> row;
    if (!m_task || content() != Content::generic)
        return row;
    const QString &id = m_task->id;
    using K = CardAction::Kind;
    using L = CardAction::Look;
    if (id == kRecordPill) {
        const ScreenRecorder &r = recorder();
        // The same button starts and stops a recording, and just its title changes. It is disabled
        // while the recorder is busy, when neither would make sense.
        row.append({K::record, r.recording() ? QCoreApplication::translate("Island", "Detener") : QCoreApplication::translate("Island", "Grabar pantalla"), L::accent,
                    0.85, !r.isBusy()});
        // Options can be opened only between recordings, so this asks for more than the button
        // before it: not busy and not recording.
        row.append({K::recorderOptions, QCoreApplication::translate("Island", "Opciones\u2026"), L::muted, 1, !r.isBusy() && !r.recording()});
        // The last video is offered once it has a valid address, and hidden again while a new
        // recording runs.
        if (r.savedURL().isValid() && !r.recording())
            row.append({K::showVideo, QCoreApplication::translate("Island", "Ver vídeo"), L::muted, 1});
    } else if (id == kClaudePill && m_task->hostApp) {
        // A session whose host app is known leads back to that app; without one the next branch
        // offers an editor instead.
        row.append({K::openHost, QStringLiteral("Open ") + ClaudeHost::name(m_task->hostApp), L::accent, 0.7});
    } else if (id == kClaudePill) {
        // Offered only where an editor is there to open, as for Cursor and Codex.
        if (installedEditor())
            row.append({K::openVSCode, QCoreApplication::translate("Island", "Open Visual Studio Code"), L::accent, 0.7});
    } else if (id == kCursorPill) {
        if (m_actions.isApplicationInstalled(kCursorBundle))
            row.append({K::openCursor, QCoreApplication::translate("Island", "Open Cursor"), L::accent, 0.85});
    } else if (id == kCodexPill) {
        if (m_actions.isApplicationInstalled(kCodexBundle))
            row.append({K::openCodex, QCoreApplication::translate("Island", "Open Codex"), L::accent, 0.85});
    } else if (chatProviderFromPillID(id)) {
        // The branch is taken for a chat pill even when it is not configured, so such a pill gets
        // no chat button and does not go on to the branches below.
        if (isConfigured())
            row.append({K::chat, QCoreApplication::translate("Island", "Chat with %@")
                                     .replace(QLatin1String("%@"), m_task->name), L::accent, 0.85});
    } else if (n8nHasActivity()) {
        // The chip carries the run's name and opens the detail page. It comes before the page
        // link, so an n8n pill with a finished run shows the run and not the link to its server.
        row.append({K::n8nRun, visibleText(m_task->steps.first()), L::accent, 1});
    } else if (openURL()) {
        row.append({K::pageLink, QStringLiteral("Open ") + m_task->name, L::accent, 0.85});
    }
    if ((id == kStripePill || id == kCalcomPill) && isConfigured())
        row.append({K::refresh, QCoreApplication::translate("Island", "Refresh"), L::accent, 0.85});
    // Leaves out the pills for which the settings button is not wanted although they count as
    // unconfigured: the catalog's local pills, Cursor, Codex and music.
    if (!isConfigured() && !PillCatalog::localPillIds().contains(id) && id != kCursorPill && id != kCodexPill
        && id != QLatin1String("integration_music"))
        row.append({K::settings, QStringLiteral("Settings\u2026"), L::muted, 1});
    return row;
}

// Keeps the order of actions(), so the position of an entry in this list can be passed to
// trigger() unchanged. The kind is filled in for the recorder's options alone, because the view
// opens those itself and must recognise the button; for the rest it stays empty.
QVariantList IntegrationCardModel::actionList() const
{
    QVariantList list;
    for (const CardAction &a : actions()) {
        const bool chip = a.kind == CardAction::Kind::n8nRun;
        QString color;
        // m_task is not tested here: actions() returns an empty row without a task, so the loop
        // body does not run.
        if (chip)
            color = m_task->state == BotState::finished ? kGreen : kRed;
        else if (a.kind == CardAction::Kind::refresh)
            color = m_task->id == kStripePill ? QStringLiteral("#0570DE") : QStringLiteral("#C9956A");
        list.append(QVariantMap{{QStringLiteral("title"), a.title},
                                {QStringLiteral("muted"), a.look == CardAction::Look::muted},
                                {QStringLiteral("opacity"), a.opacity},
                                {QStringLiteral("chip"), chip},
                                {QStringLiteral("color"), color},
                                {QStringLiteral("kind"), a.kind == CardAction::Kind::recorderOptions
                                                             ? QStringLiteral("recorderOptions") : QString()},
                                {QStringLiteral("enabled"), a.enabled}});
    }
    return list;
}

namespace {
// The order is the order of preference: installedEditor() returns the first one installed, and
// openVSCode() tries running editors in the same sequence.
const QStringList &editorCandidates()
{
    static const QStringList candidates = {QStringLiteral("com.microsoft.VSCode"),
                                           QStringLiteral("com.microsoft.VSCodeInsiders"),
                                           QStringLiteral("com.vscodium.codium")};
    return candidates;
}
} // namespace

std::optional<QString> IntegrationCardModel::installedEditor() const
{
    for (const QString &bundle : editorCandidates())
        if (m_actions.isApplicationInstalled(bundle))
            return bundle;
    return std::nullopt;
}

// Expects a task, which trigger() has checked. There are three tries, and the first that works
// ends it: open the session's folder in the preferred installed editor, bring a running editor
// forward, start the installed one. For example, with no folder, VS Code installed but closed and
// VSCodium running, VSCodium comes forward and VS Code is not started. If no editor is installed
// or running, nothing happens.
void IntegrationCardModel::openVSCode()
{
    const QStringList &candidates = editorCandidates();
    const std::optional<QString> installed = installedEditor();
    // The session's folder in the first installed editor; else a running
    // editor comes forward before an installed one is started.
    // A folder that is not an existing absolute one is refused there; the
    // editor still comes forward.
    if (installed && m_task->sessionCwd && !m_task->sessionCwd->isEmpty()
        && m_actions.openFolderInApplication(*installed, *m_task->sessionCwd))
        return;
    for (const QString &bundle : candidates)
        if (m_actions.activateRunning(bundle))
            return;
    if (installed)
        m_actions.launchApplication(*installed);
}

// The row is built anew, so the index refers to the buttons as they are now, which may differ from
// those on screen if the state has just changed. The bounds and the enabled flag are therefore
// tested here as well, and an index that no longer fits is ignored.
void IntegrationCardModel::trigger(int index)
{
    const QList<CardAction> row = actions();
    if (!m_task || index < 0 || index >= row.size() || !row[index].enabled)
        return;
    switch (row[index].kind) {
    case CardAction::Kind::record:
        m_actions.toggleRecording();
        break;
    case CardAction::Kind::recorderOptions:
        break; // the view opens the options under its button
    case CardAction::Kind::showVideo:
        // The address is read again at the click rather than kept from when the button was built,
        // and it is tested once more before it is opened.
        if (const QUrl saved = recorder().savedURL(); saved.isValid())
            m_actions.openUrl(saved);
        break;
    case CardAction::Kind::openHost:
        m_actions.activateClaudeHost(m_task->hostApp);
        break;
    case CardAction::Kind::openVSCode:
        openVSCode();
        break;
    case CardAction::Kind::openCursor:
        m_actions.launchApplication(kCursorBundle);
        break;
    case CardAction::Kind::openCodex:
        m_actions.launchApplication(kCodexBundle);
        break;
    case CardAction::Kind::chat:
        if (const auto provider = chatProviderFromPillID(m_task->id))
            AgentTargetOpener(m_state, m_actions).switchChatProvider(*provider);
        break;
    case CardAction::Kind::n8nRun:
        // No n8n page is named here: the flag is enough, because content() turns it into n8nDetail
        // for a pill with a finished or failed run.
        setShowingDetail(true);
        break;
    case CardAction::Kind::pageLink:
        if (const auto url = openURL())
            m_actions.openUrl(*url);
        break;
    case CardAction::Kind::refresh:
        // Asks for a poll and returns. The card changes later, when the app state signals new data
        // and refresh() runs.
        m_actions.pollNow(m_task->id);
        break;
    case CardAction::Kind::settings:
        m_actions.post(IslandNotification::openFullSettings, settingsSection(m_task->id));
        break;
    }
}

// Serves the accounts layout, for which actions() is empty and trigger() therefore has nothing to
// find.
void IntegrationCardModel::openAccounts()
{
    // Keys and accounts are set in the settings window's sections.
    if (m_task)
        m_actions.post(IslandNotification::openFullSettings, settingsSection(m_task->id));
}

QString IntegrationCardModel::accountsHint() const
{
    if (!m_task || content() != Content::accounts)
        return QString();
    if (m_task->id == QLatin1String("integration_notion"))
        return QCoreApplication::translate("Island", "Conecta tu espacio y busca páginas desde Cuentas.");
    return QCoreApplication::translate("Island", "Accede mediante tu cuenta desde Cuentas.");
}

// The three list layouts share one header made of this dot, headerTitle() and headerSubtitle(). A
// new list layout needs a case in all three, or part of its header stays blank.
QString IntegrationCardModel::headerDot() const
{
    switch (content()) {
    case Content::vercelList: return QStringLiteral("#7C5CFF");
    case Content::resend: return kGreen;
    case Content::stripe: return QStringLiteral("#0570DE");
    default: return QString();
    }
}

QString IntegrationCardModel::headerTitle() const
{
    switch (content()) {
    case Content::vercelList: return QStringLiteral("Vercel");
    case Content::resend: return QStringLiteral("Resend");
    case Content::stripe: return QStringLiteral("Stripe");
    default: return QString();
    }
}

QString IntegrationCardModel::headerSubtitle() const
{
    switch (content()) {
    case Content::vercelList: return QCoreApplication::translate("Island", "Deployments");
    case Content::resend: return QCoreApplication::translate("Island", "Emails");
    case Content::stripe: return QCoreApplication::translate("Island", "Payments");
    default: return QString();
    }
}

QList<IntegrationCardModel::Row> IntegrationCardModel::rows() const
{
    QList<Row> out;
    // Read once, so the ages of all rows are measured against the same moment.
    const QDateTime now = m_state.now();
    switch (content()) {
    // out.isEmpty() is evaluated before the row is appended, so it is true for the first row and
    // false for the others. mid(0, 3) gives fewer rows when there are fewer than three
    // deployments.
    case Content::vercelList:
        // The latest deployment and the two before it.
        for (const VercelDeployment &d : m_state.vercelDeployments().mid(0, 3))
            out.append({statusColor(d.isSuccess()), visibleText(d.projectName), d.timeAgo(now), {}, {}, out.isEmpty()});
        break;
    case Content::resend:
        // Just the first email carries its subject; the later rows leave it empty.
        for (const ResendEmail &e : m_state.resendEmails().mid(0, 3))
            out.append({statusColor(e.isDelivered()), visibleText(e.recipientShort()), e.timeAgo(now),
                        out.isEmpty() ? visibleText(e.subject) : QString(), {}, out.isEmpty()});
        break;
    case Content::stripe:
        // Payments are not cut to three and none is marked as first. A payment without a
        // description is listed under the translated word "Payment".
        for (const StripePayment &p : m_state.stripePayments())
            out.append({statusColor(p.isSuccess()), visibleText(p.description.value_or(QCoreApplication::translate("Island", "Payment"))),
                        p.timeAgo(now), {}, QStringLiteral("+") + p.amountFormatted(), false});
        break;
    default:
        break;
    }
    return out;
}

QVariantList IntegrationCardModel::rowList() const
{
    QVariantList list;
    for (const Row &r : rows())
        list.append(QVariantMap{{QStringLiteral("dot"), r.dot},
                                {QStringLiteral("name"), r.name},
                                {QStringLiteral("age"), r.age},
                                {QStringLiteral("subject"), r.subject},
                                {QStringLiteral("amount"), r.amount},
                                {QStringLiteral("first"), r.first}});
    return list;
}

// An unknown total gives an empty string, which differs from a known total of zero, shown as "0".
QString IntegrationCardModel::total() const
{
    if (content() != Content::resend || !m_state.resendTotal())
        return QString();
    return QString::number(*m_state.resendTotal());
}

// The amount is kept in the currency's smallest unit, such as cents, so the currency must go along
// for it to be formatted.
QString IntegrationCardModel::balance() const
{
    if (content() != Content::stripe)
        return QString();
    return formatMinorUnits(m_state.stripeDisplayBalance(), m_state.stripeCurrency());
}

// Currency codes are shown in capitals, so "usd" becomes "USD".
QString IntegrationCardModel::currency() const
{
    return content() == Content::stripe ? m_state.stripeCurrency().toUpper() : QString();
}

bool IntegrationCardModel::animate() const
{
    return m_state.animationsEnabled();
}

// ---- The n8n run and Vercel deployment detail pages -------------------------

QString IntegrationCardModel::detailName() const
{
    if (content() == Content::n8nDetail)
        return m_task->steps.isEmpty() ? QCoreApplication::translate("Island", "Workflow") : visibleText(m_task->steps.first());
    // The detail page is about the newest deployment, the first in the list. content() has made
    // sure that there is one, here and in the other Vercel getters below.
    if (content() == Content::vercelDetail)
        return visibleText(m_state.vercelDeployments().first().projectName);
    return QString();
}

QString IntegrationCardModel::detailAccent() const
{
    // On this page the run has either finished or failed, because n8nHasActivity() lets no other
    // state through; "not finished" can therefore be read as failed, here as in detailStatus() and
    // detailText().
    if (content() == Content::n8nDetail)
        return statusColor(m_task->state == BotState::finished);
    if (content() == Content::vercelDetail)
        return statusColor(m_state.vercelDeployments().first().isSuccess());
    return QString();
}

QString IntegrationCardModel::detailStatus() const
{
    if (content() == Content::n8nDetail)
        return QCoreApplication::translate("Island", m_task->state == BotState::finished ? "Success" : "Failed");
    if (content() == Content::vercelDetail)
        return m_state.vercelDeployments().first().statusLabel();
    return QString();
}

bool IntegrationCardModel::hasDetailText() const
{
    // An empty second step is still the run's text.
    return content() == Content::n8nDetail && m_task->steps.size() >= 2;
}

QString IntegrationCardModel::detailText() const
{
    if (content() != Content::n8nDetail)
        return QString();
    // The first step is the run's name and the second its text. With two steps the second is used
    // even if it is empty; with one, such as just a name on a failed run, the fallback "No error
    // details available." is shown.
    if (hasDetailText())
        return visibleText(m_task->steps.at(1), true);
    return QCoreApplication::translate("Island", m_task->state == BotState::finished ? "Completed successfully."
                                                                                     : "No error details available.");
}

// A deployment without a commit message gives an empty string, the same as any other layout does.
QString IntegrationCardModel::commitMessage() const
{
    return content() == Content::vercelDetail
               ? visibleText(m_state.vercelDeployments().first().commitMessage.value_or(QString()), true)
               : QString();
}

QString IntegrationCardModel::branch() const
{
    return content() == Content::vercelDetail ? visibleText(m_state.vercelDeployments().first().branch.value_or(QString()))
                                              : QString();
}

QString IntegrationCardModel::detailAge() const
{
    if (content() != Content::vercelDetail)
        return QString();
    const QString age = m_state.vercelDeployments().first().timeAgo(m_state.now());
    // " ago" is added to a measured age, so "5m" would become "5m ago", but not to "just now". The
    // test compares translated texts, so it holds as long as timeAgo() uses this same translation.
    return age == QCoreApplication::translate("Island", "just now") ? age : age + QStringLiteral(" ago");
}

// This is the text to read. deploymentURL() starts from the raw value instead, since a text
// altered for display might no longer be the address.
QString IntegrationCardModel::link() const
{
    return content() == Content::vercelDetail ? visibleText(m_state.vercelDeployments().first().url) : QString();
}

std::optional<QUrl> IntegrationCardModel::deploymentURL() const
{
    if (content() != Content::vercelDetail)
        return std::nullopt;
    // The service's address, checked like every other one it sends.
    return safeWebURL(QStringLiteral("https://") + m_state.vercelDeployments().first().url.trimmed());
}

void IntegrationCardModel::openDeployment()
{
    if (const auto url = deploymentURL())
        m_actions.openUrl(*url);
}
