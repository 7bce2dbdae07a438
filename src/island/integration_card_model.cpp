#include "island/integration_card_model.h"

#include "hooks/claude_host.h"
#include "hooks/hook_installer.h"
#include "island/overview_view_model.h"
#include "island/session_actions.h"
#include "model/pill_catalog.h"
#include "model/text_rules.h"
#include "state/island_notifications.h"

#include <QHash>

namespace {

const QString kClaudePill = QStringLiteral("integration_claude");
const QString kCursorPill = QStringLiteral("agent_cursor");
const QString kCodexPill = QStringLiteral("agent_codex");
const QString kCursorBundle = QStringLiteral("com.todesktop.230313mzl4w4u92");
const QString kCodexBundle = QStringLiteral("com.openai.codex");
const QString kClaudeDesktopPill = QStringLiteral("agent_claude-desktop");

} // namespace

IntegrationCardModel::IntegrationCardModel(Services services, QObject *parent)
    : QObject(parent),
      m_actions(services.actions ? *services.actions : SessionActions::shared()),
      m_hooksInstalled(services.hooksInstalled ? std::move(services.hooksInstalled) : hooksInstalledOnDisk)
{
}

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

bool IntegrationCardModel::agentSessionActive(const AgentTask &task)
{
    const auto definition = PillCatalog::definition(task.id);
    if (!definition
        || (definition->category != PillCategory::workspace && definition->category != PillCategory::agent))
        return false;
    return task.state != BotState::idle || !task.steps.isEmpty();
}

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

void IntegrationCardModel::setTask(const std::optional<AgentTask> &task)
{
    m_task = task;
    m_configured = m_task && isHookAgentPill(m_task->id) && m_hooksInstalled(m_task->id);
    emit changed();
}

bool IntegrationCardModel::isConfigured() const
{
    if (!m_task)
        return false;
    return m_task->id == kClaudeDesktopPill || m_configured;
}

IntegrationCardModel::Content IntegrationCardModel::content() const
{
    if (!m_task)
        return Content::none;
    if (m_task->id == QLatin1String("integration_tasks"))
        return Content::tasks;
    if (agentSessionActive(*m_task))
        return Content::agent;
    // The coding agents' cards are drawn here; the services' own cards
    // (accounts, tickers, dashboards) are not part of this version yet.
    if (isHookAgentPill(m_task->id) || m_task->id == kClaudeDesktopPill)
        return Content::generic;
    // The screen recorder draws its own card below the title.
    if (m_task->id == QLatin1String("integration_record"))
        return Content::recorder;
    return Content::unavailable;
}

QString IntegrationCardModel::contentName() const
{
    switch (content()) {
    case Content::none: return QString();
    case Content::agent: return QStringLiteral("agent");
    case Content::generic: return QStringLiteral("generic");
    case Content::unavailable: return QStringLiteral("unavailable");
    case Content::recorder: return QStringLiteral("recorder");
    case Content::tasks: return QStringLiteral("tasks");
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
    if (m_task->id == kClaudePill)
        return ClaudeHost::pillName(m_task->hostApp);
    const auto definition = PillCatalog::definition(m_task->id);
    return definition ? definition->name : visibleText(m_task->name);
}

QString IntegrationCardModel::subtitle() const
{
    if (!m_task)
        return QString();
    const auto definition = PillCatalog::definition(m_task->id);
    if (content() == Content::agent)
        return definition ? definition->sessionSubtitle() : QString();
    return definition ? definition->subtitle : QStringLiteral("Integration");
}

QString IntegrationCardModel::stepCounter() const
{
    if (!m_task || content() != Content::agent)
        return QString();
    return OverviewViewModel::stepCounter(m_task->stepIndex, m_task->steps.size());
}

QString IntegrationCardModel::statusDot() const
{
    if (!m_task || content() != Content::generic)
        return QString();
    const auto definition = PillCatalog::definition(m_task->id);
    if (definition && definition->comingSoon)
        return QStringLiteral("#6B7079");
    return isConfigured() ? QStringLiteral("#22C55E") : QStringLiteral("#F4505E");
}

QString IntegrationCardModel::statusLabel() const
{
    if (!m_task)
        return QString();
    if (content() == Content::unavailable)
        return QStringLiteral("This card is not available in this version yet.");
    if (content() != Content::generic)
        return QString();
    const auto definition = PillCatalog::definition(m_task->id);
    if (definition && definition->comingSoon)
        return QStringLiteral("Coming soon");
    if (m_task->id == kClaudeDesktopPill)
        return QStringLiteral("Ready \u00B7 no setup needed");
    return isConfigured() ? QStringLiteral("Hooks installed") : QStringLiteral("Hooks not installed");
}

QList<CardAction> IntegrationCardModel::actions() const
{
    QList<CardAction> row;
    if (!m_task || content() != Content::generic)
        return row;
    const QString &id = m_task->id;
    using K = CardAction::Kind;
    using L = CardAction::Look;
    if (id == kClaudePill && m_task->hostApp) {
        row.append({K::openHost, QStringLiteral("Open ") + ClaudeHost::name(m_task->hostApp), L::accent, 0.7});
    } else if (id == kClaudePill) {
        row.append({K::openVSCode, QStringLiteral("Open Visual Studio Code"), L::accent, 0.7});
    } else if (id == kCursorPill) {
        if (m_actions.isApplicationInstalled(kCursorBundle))
            row.append({K::openCursor, QStringLiteral("Open Cursor"), L::accent, 0.85});
    } else if (id == kCodexPill) {
        if (m_actions.isApplicationInstalled(kCodexBundle))
            row.append({K::openCodex, QStringLiteral("Open Codex"), L::accent, 0.85});
    }
    if (!isConfigured() && !PillCatalog::localPillIds().contains(id) && id != kCursorPill && id != kCodexPill
        && id != QLatin1String("integration_music"))
        row.append({K::settings, QStringLiteral("Settings\u2026"), L::muted, 1});
    return row;
}

QVariantList IntegrationCardModel::actionList() const
{
    QVariantList list;
    for (const CardAction &a : actions())
        list.append(QVariantMap{{QStringLiteral("title"), a.title},
                                {QStringLiteral("muted"), a.look == CardAction::Look::muted},
                                {QStringLiteral("opacity"), a.opacity}});
    return list;
}

void IntegrationCardModel::openVSCode()
{
    static const QStringList candidates = {QStringLiteral("com.microsoft.VSCode"),
                                           QStringLiteral("com.microsoft.VSCodeInsiders"),
                                           QStringLiteral("com.vscodium.codium")};
    std::optional<QString> installed;
    for (const QString &bundle : candidates) {
        if (m_actions.isApplicationInstalled(bundle)) {
            installed = bundle;
            break;
        }
    }
    // The session's folder in the first installed editor; else a running
    // editor comes forward before an installed one is started.
    if (installed && m_task->sessionCwd && !m_task->sessionCwd->isEmpty()) {
        m_actions.openFolderInApplication(*installed, *m_task->sessionCwd);
        return;
    }
    for (const QString &bundle : candidates)
        if (m_actions.activateRunning(bundle))
            return;
    if (installed)
        m_actions.launchApplication(*installed);
}

void IntegrationCardModel::trigger(int index)
{
    const QList<CardAction> row = actions();
    if (!m_task || index < 0 || index >= row.size())
        return;
    switch (row[index].kind) {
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
    case CardAction::Kind::settings:
        m_actions.post(IslandNotification::openFullSettings, settingsSection(m_task->id));
        break;
    }
}
