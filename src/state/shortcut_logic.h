#pragma once

#include <QtGlobal>

#include <algorithm>
#include <optional>

struct ShortcutLogic
{
    // Keyboard movement through the items of a card. From no selection a
    // forward step picks the first item and any other step the last.
    static std::optional<qint64> navigate(std::optional<qint64> selection, qint64 delta,
                                          qint64 itemCount)
    {
        if (itemCount <= 0)
            return std::nullopt;
        if (!selection)
            return delta > 0 ? 0 : itemCount - 1;
        return std::clamp<qint64>(*selection + delta, 0, itemCount - 1);
    }
};
