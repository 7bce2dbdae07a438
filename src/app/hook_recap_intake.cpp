/*
 * Passes each session event straight to the recap store with its arguments unchanged; nothing is
 * buffered, filtered or reordered, so the store sees events in the order the hook server reports
 * them.
 */
#include "app/hook_recap_intake.h"

#include "tasks/recap_store.h"

void HookRecapIntake::recapUserPromptSubmit(const QString &sessionId, const QString &pillId, const QString &project)
{
    m_store.userPromptSubmit(sessionId, pillId, project);
}

void HookRecapIntake::recapPreToolUse(const QString &sessionId, const QString &tool)
{
    m_store.preToolUse(sessionId, tool);
}

void HookRecapIntake::recapRecordFileDiff(const QString &sessionId, const QString &path, qint64 added, qint64 removed)
{
    m_store.recordFileDiff(sessionId, path, added, removed);
}

void HookRecapIntake::recapStop(const QString &sessionId)
{
    m_store.stop(sessionId);
}

void HookRecapIntake::recapSessionEnd(const QString &sessionId)
{
    m_store.sessionEnd(sessionId);
}

// A decision arrives with a pill id alone; recapUserPromptSubmit is the call that hands the store
// a session and its pill together.
void HookRecapIntake::recapRecordDecision(const QString &pillId, const QString &decision)
{
    m_store.recordDecision(pillId, decision);
}

void HookRecapIntake::recapRecordQuestionAnswered(const QString &sessionId)
{
    m_store.recordQuestionAnswered(sessionId);
}
