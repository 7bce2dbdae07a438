#pragma once

#include "model/agent_task.h"
#include "model/chat_provider.h"

#include <QUrl>

#include <optional>

class AppState;
class SessionActions;

// Takes the user to what a pill stands for: an agent's application or
// terminal, an integration's web page, a player, the recorder, a chat
// provider or an island page.
class AgentTargetOpener
{
public:
    static constexpr const char *claudeDesktopBundleId = "com.anthropic.claudefordesktop";

    AgentTargetOpener(AppState &state, SessionActions &actions);

    void openAgentTarget(const std::optional<AgentTask> &task);
    void openClaudeDesktopApp();
    void switchChatProvider(ChatProvider provider);

    // The web page of an integration pill; empty for other ids.
    static QUrl webPage(const QString &pillId);
    // The user's n8n address, when it is an http or https address.
    static std::optional<QUrl> n8nAddress(const std::optional<QString> &secret);

private:
    void openN8n();
    void openCodeEditor();

    AppState &m_state;
    SessionActions &m_actions;
};
