/*
 * Implements the hook server's collaborator interface by splitting its calls between two
 * receivers: session events go to a recap store, answers to demo cards go to optional callbacks.
 * It keeps no state of its own between calls.
 */
#pragma once

#include "hooks/hook_server.h"

#include <functional>

class RecapStore;

// What the hook server reports of the agents' sessions goes to the recap
// store; the answers to the demo's own cards go to the demo mode.
class HookRecapIntake final : public HookCollaborators
{
public:
    // Each callback may be left empty: without isActive the demo counts as off, and without a
    // handler its answer is dropped.
    struct Demo
    {
        std::function<bool()> isActive;
        std::function<void(const QString &)> approvalDecision;
        std::function<void(const QJsonObject &)> questionAnswered;
    };

    explicit HookRecapIntake(RecapStore &store, Demo demo = {}) : m_store(store), m_demo(std::move(demo)) {}

    void recapUserPromptSubmit(const QString &sessionId, const QString &pillId, const QString &project) override;
    void recapPreToolUse(const QString &sessionId, const QString &tool) override;
    void recapRecordFileDiff(const QString &sessionId, const QString &path, qint64 added, qint64 removed) override;
    void recapStop(const QString &sessionId) override;
    void recapSessionEnd(const QString &sessionId) override;
    void recapRecordDecision(const QString &pillId, const QString &decision) override;
    void recapRecordQuestionAnswered(const QString &sessionId) override;
    // The callback is tested before the call because invoking an empty std::function throws
    // std::bad_function_call.
    bool demoIsActive() const override { return m_demo.isActive && m_demo.isActive(); }
    void demoHandleApprovalDecision(const QString &decision) override
    {
        if (m_demo.approvalDecision)
            m_demo.approvalDecision(decision);
    }
    void demoHandleQuestionAnswered(const QJsonObject &answers) override
    {
        if (m_demo.questionAnswered)
            m_demo.questionAnswered(answers);
    }

private:
    // Held by reference and not owned, so the store has to outlive this object.
    RecapStore &m_store;
    Demo m_demo;
};
