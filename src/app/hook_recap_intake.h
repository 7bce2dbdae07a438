#pragma once

#include "hooks/hook_server.h"

#include <functional>

class RecapStore;

// What the hook server reports of the agents' sessions goes to the recap
// store; the demo mode's part stays with the demo mode (absent until it is
// there).
class HookRecapIntake final : public HookCollaborators
{
public:
    explicit HookRecapIntake(RecapStore &store, std::function<bool()> demoActive = {})
        : m_store(store), m_demoActive(std::move(demoActive))
    {
    }

    void recapUserPromptSubmit(const QString &sessionId, const QString &pillId, const QString &project) override;
    void recapPreToolUse(const QString &sessionId, const QString &tool) override;
    void recapRecordFileDiff(const QString &sessionId, const QString &path, qint64 added, qint64 removed) override;
    void recapStop(const QString &sessionId) override;
    void recapSessionEnd(const QString &sessionId) override;
    void recapRecordDecision(const QString &pillId, const QString &decision) override;
    void recapRecordQuestionAnswered(const QString &sessionId) override;
    bool demoIsActive() const override { return m_demoActive && m_demoActive(); }

private:
    RecapStore &m_store;
    std::function<bool()> m_demoActive;
};
