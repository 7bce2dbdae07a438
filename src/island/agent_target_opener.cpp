/*
 * Decides by a task's id what opens when the user follows its pill, and hands the work to
 * SessionActions or AppState. openAgentTarget tries the island's own tasks page first, then the
 * table of web pages, then the ids with an action of their own. What is left is told apart by its
 * source: n8n tasks open the user's n8n address, and the rest go to a terminal.
 */
#include "island/agent_target_opener.h"

#include "state/island_notifications.h"
#include "island/session_actions.h"
#include "state/app_state.h"

#include <QHash>

// Both are kept as references, so they must outlive the opener.
AgentTargetOpener::AgentTargetOpener(AppState &state, SessionActions &actions)
    : m_state(state), m_actions(actions)
{
}

// The table is built once, on the first call. An unknown id gives an empty QUrl, which is not
// valid, and openAgentTarget takes that as the sign to go on to its other cases.
QUrl AgentTargetOpener::webPage(const QString &pillId)
{
    static const QHash<QString, QString> pages = {
        {QStringLiteral("integration_gmail"), QStringLiteral("https://mail.google.com/")},
        {QStringLiteral("integration_google"), QStringLiteral("https://drive.google.com/")},
        {QStringLiteral("integration_resend"), QStringLiteral("https://resend.com/emails")},
        {QStringLiteral("integration_vercel"), QStringLiteral("https://vercel.com/dashboard")},
        {QStringLiteral("integration_github"), QStringLiteral("https://github.com/pulls")},
        {QStringLiteral("integration_stripe"), QStringLiteral("https://dashboard.stripe.com/payments")},
        {QStringLiteral("integration_notion"), QStringLiteral("https://www.notion.so")},
        {QStringLiteral("integration_calcom"), QStringLiteral("https://app.cal.com/bookings")},
    };
    const auto it = pages.constFind(pillId);
    return it == pages.constEnd() ? QUrl() : QUrl(*it);
}

std::optional<QUrl> AgentTargetOpener::n8nAddress(const std::optional<QString> &secret)
{
    if (!secret)
        return std::nullopt;
    const QUrl url(secret->trimmed(), QUrl::StrictMode);
    // Only web pages: a file: or custom-scheme address would open local
    // files or programs.
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return std::nullopt;
    return url;
}

// Without a usable address, nothing opens.
void AgentTargetOpener::openN8n()
{
    if (const auto url = n8nAddress(m_actions.secret(QStringLiteral("n8n-url"))))
        m_actions.openUrl(*url);
}

void AgentTargetOpener::openCodeEditor()
{
    const QString vscode = QStringLiteral("com.microsoft.VSCode");
    // Launching is only the fallback for when activateRunning reports false.
    if (m_actions.activateRunning(vscode))
        return;
    m_actions.launchApplication(vscode);
}

void AgentTargetOpener::openAgentTarget(const std::optional<AgentTask> &task)
{
    if (!task)
        return;
    const QString &id = task->id;
    if (id == QLatin1String("integration_tasks")) {
        m_state.setMode(IslandMode::expanded);
        m_state.setView(IslandView::tasks);
        return;
    }
    // Ids in the table end here, so a branch added below for one of them would never run.
    if (const QUrl page = webPage(id); page.isValid()) {
        m_actions.openUrl(page);
        return;
    }
    if (id == QLatin1String("integration_record")) {
        m_actions.toggleRecording();
    } else if (id == QLatin1String("integration_claude")) {
        // The editor opens only when the task's own host could not be brought forward.
        if (!m_actions.activateClaudeHost(task->hostApp))
            openCodeEditor();
    } else if (id == QLatin1String("integration_n8n")) {
        openN8n();
    } else if (id == QLatin1String("agent_cursor")) {
        m_actions.launchApplication(QStringLiteral("com.todesktop.230313mzl4w4u92"));
    } else if (id == QLatin1String("agent_codex")) {
        m_actions.launchApplication(QStringLiteral("com.openai.codex"));
    } else if (id == QLatin1String("agent_claude-desktop")) {
        openClaudeDesktopApp();
    } else if (id == QLatin1String("agent_gemini") || id == QLatin1String("agent_antigravity")
               || id == QLatin1String("agent_copilot") || id == QLatin1String("agent_muse")
               || id == QLatin1String("agent_opencode") || id == QLatin1String("agent_amp")) {
        // These agents pass no bundle id, unlike the last branch, which passes the one their
        // session recorded.
        m_actions.activateTerminal(std::nullopt);
    } else if (id == QLatin1String("ai_anthropic")) {
        switchChatProvider(ChatProvider::anthropic);
    } else if (id == QLatin1String("ai_google")) {
        switchChatProvider(ChatProvider::google);
    } else if (id == QLatin1String("ai_openai")) {
        switchChatProvider(ChatProvider::openai);
    } else if (id == QLatin1String("ai_ollama")) {
        switchChatProvider(ChatProvider::ollama);
    } else if (id == QLatin1String("ai_lmstudio")) {
        switchChatProvider(ChatProvider::lmstudio);
    } else if (id == QLatin1String("integration_music")) {
        m_actions.openMusic();
    } else if (id == QLatin1String("integration_spotify")) {
        // Catches n8n tasks whose id is not "integration_n8n"; it has to stay ahead of the
        // terminal fallback.
        m_actions.openSpotify();
    } else if (task->source == AgentSource::n8n) {
        openN8n();
    } else {
        m_actions.activateTerminal(task->sessionBundleId);
    }
}

void AgentTargetOpener::openClaudeDesktopApp()
{
    m_actions.launchApplication(QString::fromLatin1(claudeDesktopBundleId));
}

// The emote and the sound mark a real change, so choosing the current provider again only shows
// the prompt page. The new provider is stored before either goes out.
void AgentTargetOpener::switchChatProvider(ChatProvider provider)
{
    if (provider != m_state.chatProvider()) {
        m_state.setChatProvider(provider);
        m_actions.post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::surprised));
        m_actions.playSound(QStringLiteral("pop"));
    }
    m_state.setView(IslandView::prompt);
}
