/*
 * Builds the task and approval records and exposes a task's optional fields to Qt's property
 * system. The Q_PROPERTY readers in the header call the *Value() methods, which all go through
 * optionalValue(). Those properties have no setter, so the optional fields are changed from C++
 * through the public members.
 */
#include "model/agent_task.h"

#include <utility>

namespace {

// A present value keeps its own type in the QVariant. An optional holding an empty string gives a
// valid QVariant, so it stays distinct from an absent one.
template <typename T>
QVariant optionalValue(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

// sessionKey is not a parameter: it starts absent and is set on the member afterwards, though
// operator== does compare it.
AgentTask::AgentTask(QString id, QString name, QString color, BotState state, qint64 stepIndex,
                     QStringList steps, AgentSource source, bool isIntegration,
                     std::optional<BotEmote> emote, std::optional<EyeShape> miniEye,
                     std::optional<PillBadge> pillBadge, std::optional<QString> sessionCwd,
                     std::optional<QString> sessionBundleId, std::optional<QString> finalLine,
                     std::optional<QString> hostApp)
    : id(std::move(id)), name(std::move(name)), color(std::move(color)), state(state),
      stepIndex(stepIndex), steps(std::move(steps)), source(source),
      isIntegration(isIntegration), emote(emote), miniEye(miniEye), pillBadge(pillBadge),
      sessionCwd(std::move(sessionCwd)), sessionBundleId(std::move(sessionBundleId)),
      finalLine(std::move(finalLine)), hostApp(std::move(hostApp))
{
}

// Passes 0 for stepIndex and leaves the rest to the default arguments of the full constructor.
AgentTask::AgentTask(QString id, QString name, QString color, BotState state, QStringList steps,
                     AgentSource source)
    : AgentTask(std::move(id), std::move(name), std::move(color), state, 0, std::move(steps),
                source)
{
}

QVariant AgentTask::emoteValue() const { return optionalValue(emote); }
QVariant AgentTask::miniEyeValue() const { return optionalValue(miniEye); }
QVariant AgentTask::pillBadgeValue() const { return optionalValue(pillBadge); }
QVariant AgentTask::sessionCwdValue() const { return optionalValue(sessionCwd); }
QVariant AgentTask::sessionBundleIdValue() const { return optionalValue(sessionBundleId); }
QVariant AgentTask::finalLineValue() const { return optionalValue(finalLine); }
QVariant AgentTask::hostAppValue() const { return optionalValue(hostApp); }

ApprovalInfo::ApprovalInfo(QString sessionId, QString tool, QString command, QString inputKey,
                           QString pillId)
    : sessionId(std::move(sessionId)), tool(std::move(tool)), command(std::move(command)),
      inputKey(std::move(inputKey)), pillId(std::move(pillId))
{
}
