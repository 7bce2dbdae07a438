/*
 * Maps a key press to a command and works out which pill to focus, from the arguments alone;
 * acting on the result is left to the caller. decide first lets the text pages keep their keys,
 * then matches the Command shortcuts, and last a bare Escape.
 */
#include "app/island_keys.h"

#include "state/shortcut_logic.h"

namespace IslandKeys {

namespace {
// Other bits, such as Caps Lock, are masked out so that they cannot spoil the exact comparisons in
// decide.
constexpr quint64 relevantModifiers =
    ShortcutLogic::nsCommand | ShortcutLogic::nsControl | ShortcutLogic::nsOption | ShortcutLogic::nsShift;
}

std::optional<int> digitNumber(quint16 keyCode)
{
    // The codes do not rise with the digits (5 is 23 but 6 is 22), so the number cannot be had by
    // subtraction.
    switch (keyCode) {
    case 18: return 1;
    case 19: return 2;
    case 20: return 3;
    case 21: return 4;
    case 23: return 5;
    case 22: return 6;
    case 26: return 7;
    case 28: return 8;
    case 25: return 9;
    default: return std::nullopt;
    }
}

IslandKeyDecision decide(quint16 key, quint64 flags, IslandView view)
{
    const quint64 mods = flags & relevantModifiers;
    // An exact match: Command and Shift with P is not the pin shortcut and passes through.
    const bool commandOnly = mods == ShortcutLogic::nsCommand;

    // Text-entry pages keep typing for their fields.
    const bool textEntry = view == IslandView::tasks || view == IslandView::sessions || view == IslandView::prompt;
    if (textEntry) {
        // Being excepted only lets a key reach the checks below. A comma without Command matches
        // none of them and is typed as usual.
        const bool excepted = key == comma || key == escape
                              || (view == IslandView::prompt && commandOnly && (key == returnKey || key == k));
        if (!excepted)
            return {};
    }

    if (commandOnly) {
        switch (key) {
        case right: return {IslandKeyCommand::nextPill};
        case left: return {IslandKeyCommand::previousPill};
        case down: return {IslandKeyCommand::nextCardItem};
        case up: return {IslandKeyCommand::previousCardItem};
        case o: return {IslandKeyCommand::openCardSelection};
        case comma: return {IslandKeyCommand::openSettings};
        case p: return {IslandKeyCommand::togglePin};
        case e:
            if (view == IslandView::overview)
                return {IslandKeyCommand::toggleDiff};
            break;
        case returnKey:
            if (view == IslandView::prompt)
                return {IslandKeyCommand::sendMessage};
            break;
        case k:
            if (view == IslandView::prompt)
                return {IslandKeyCommand::newConversation};
            break;
        default:
            if (const auto n = digitNumber(key))
                return {IslandKeyCommand::switchToPill, *n};
            break;
        }
    }
    if (key == escape && mods == 0)
        return {IslandKeyCommand::escape};
    return {};
}

std::optional<QString> cycledFocus(const QList<AgentTask> &tasks, const std::optional<QString> &focusId, int step)
{
    const qsizetype count = tasks.size();
    if (count == 0)
        return std::nullopt;
    const QString current = focusId.value_or(QString());
    qsizetype index = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (tasks.at(i).id == current) {
            index = i;
            break;
        }
    }
    // The remainder keeps the sign of a negative step, hence the added count. Stepping back from
    // the first of three: -1 % 3 is -1, plus 3 is 2, the last pill.
    const qsizetype next = ((index + step) % count + count) % count;
    return tasks.at(next).id;
}

std::optional<QString> pillAt(const QList<AgentTask> &tasks, int number)
{
    if (number < 1 || number > tasks.size())
        return std::nullopt;
    return tasks.at(number - 1).id;
}

} // namespace IslandKeys
