#pragma once

// Eye shapes of the mascot. AgentTask carries one as the eye of a task's
// small mascot, so the type lives with the model.

#include "model/raw_enum.h"

#include <QHashFunctions>
#include <QObject>

namespace EyeShapes {
Q_NAMESPACE

enum class EyeShape {
    pill,
    wide,
    dot,
    line,
    flat,
    happy,
    closed,
    spiral,
    heart,
    star,
    tired,
    wink,
    cup,
};
Q_ENUM_NS(EyeShape)

inline size_t qHash(EyeShape v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }

} // namespace EyeShapes

using EyeShape = EyeShapes::EyeShape;

// Not iterable: the mascot picks eyes by name, never by walking the list.
PEBBLO_RAW_ENUM_TRAITS(EyeShape, false, "pill", "wide", "dot", "line", "flat", "happy",
                       "closed", "spiral", "heart", "star", "tired", "wink", "cup")
