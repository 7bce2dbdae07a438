#pragma once

// The island's small closed vocabularies. IslandMode, IslandView, BotState
// and BotEmote have a text form (rawValue / fromRawValue / allCases from
// raw_enum.h); PillBadge, AgentSource and AgentLayoutMode exist only inside
// the running program.

#include "model/raw_enum.h"

#include <QHashFunctions>
#include <QObject>

namespace IslandEnums {
Q_NAMESPACE

// How far the island is open.
enum class IslandMode {
    hidden,
    compact,
    expanded,
};
Q_ENUM_NS(IslandMode)

// The page shown by the open island.
enum class IslandView {
    overview,
    empty,
    approval,
    question,
    error,
    finished,
    confused,
    upload,
    uploading,
    choose,
    mail,
    prompt,
    searching,
    result,
    note,
    settings,
    greeting,
    wardrobe,
    recap,
    tasks,
    sessions,
    announcement,
};
Q_ENUM_NS(IslandView)

// Activity of a task, of the island override, and of the drawn mascot.
enum class BotState {
    idle,
    working,
    thinking,
    searching,
    approval,
    question,
    error,
    finished,
    ratelimit,
    sleeping,
    dizzy,
};
Q_ENUM_NS(BotState)

// A one-off facial expression.
enum class BotEmote {
    love,
    surprised,
    proud,
    wink,
    yawn,
    happy,
    annoyed,
};
Q_ENUM_NS(BotEmote)

// Badge drawn on a task's pill.
enum class PillBadge {
    approval,
    finished,
    error,
};
Q_ENUM_NS(PillBadge)

// The kind of producer of a task.
enum class AgentSource {
    claudeCode,
    n8n,
    agent,
};
Q_ENUM_NS(AgentSource)

// How a page arranges the figures of the running agents.
enum class AgentLayoutMode {
    none,
    grid,
    pills,
    column,
};
Q_ENUM_NS(AgentLayoutMode)


// Hashing for QHash/QSet keys; found by argument-dependent lookup.
inline size_t qHash(IslandMode v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }
inline size_t qHash(IslandView v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }
inline size_t qHash(BotState v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }
inline size_t qHash(BotEmote v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }
inline size_t qHash(PillBadge v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }
inline size_t qHash(AgentSource v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }
inline size_t qHash(AgentLayoutMode v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }

} // namespace IslandEnums

using IslandMode = IslandEnums::IslandMode;
using IslandView = IslandEnums::IslandView;
using BotState = IslandEnums::BotState;
using BotEmote = IslandEnums::BotEmote;
using PillBadge = IslandEnums::PillBadge;
using AgentSource = IslandEnums::AgentSource;
using AgentLayoutMode = IslandEnums::AgentLayoutMode;

PEBBLO_RAW_ENUM_TRAITS(IslandMode, true, "hidden", "compact", "expanded")
PEBBLO_RAW_ENUM_TRAITS(IslandView, true, "overview", "empty", "approval", "question", "error",
                       "finished", "confused", "upload", "uploading", "choose", "mail",
                       "prompt", "searching", "result", "note", "settings", "greeting",
                       "wardrobe", "recap", "tasks", "sessions", "announcement")
PEBBLO_RAW_ENUM_TRAITS(BotState, true, "idle", "working", "thinking", "searching", "approval",
                       "question", "error", "finished", "ratelimit", "sleeping", "dizzy")
PEBBLO_RAW_ENUM_TRAITS(BotEmote, true, "love", "surprised", "proud", "wink", "yawn", "happy",
                       "annoyed")
