#pragma once

#include "model/agent_task.h"
#include "model/island_enums.h"

#include <QList>
#include <QString>

#include <optional>

// What a key typed into the island panel does. Keys are macOS virtual key
// codes of the US layout (physical keys), modifiers AppKit bits; only
// command, control, option and shift count.
enum class IslandKeyCommand {
    passThrough, // the key goes on to the focused control
    nextPill,
    previousPill,
    nextCardItem,
    previousCardItem,
    openCardSelection,
    toggleDiff,
    sendMessage,
    newConversation,
    openSettings,
    togglePin,
    switchToPill, // with pillNumber
    escape,       // offer cancel to the focused control, then maybe collapse
};

struct IslandKeyDecision
{
    IslandKeyCommand command = IslandKeyCommand::passThrough;
    int pillNumber = 0;
    // True when the key must not reach the panel.
    bool swallowed() const { return command != IslandKeyCommand::passThrough; }
};

namespace IslandKeys {
constexpr quint16 escape = 53, returnKey = 36, left = 123, right = 124, down = 125, up = 126, comma = 43, e = 14,
                  k = 40, o = 31, p = 35;

// 1 to 9 for the digit keys, none for every other key (there is no 0).
std::optional<int> digitNumber(quint16 keyCode);
IslandKeyDecision decide(quint16 keyCode, quint64 nsFlags, IslandView view);
// Whether Escape may close an expanded island.
inline bool escapeMayCollapse(bool pinned, bool approvalPending)
{
    return !pinned || approvalPending;
}
// The identifier to focus after stepping through the tasks, wrapping both
// ways; an unknown focus counts as the first. None without tasks.
std::optional<QString> cycledFocus(const QList<AgentTask> &tasks, const std::optional<QString> &focusId, int step);
// The task at a 1-based pill number, none outside the list.
std::optional<QString> pillAt(const QList<AgentTask> &tasks, int number);
} // namespace IslandKeys
