#pragma once

#include "state/island_display_choice.h"

#include <QList>
#include <QString>

#include <optional>

// One screen as the display choice sees it, in the system's order.
struct IslandDisplayCandidate
{
    std::optional<QString> uuid;
    bool hasNotch = false;
    bool containsMouse = false;
};

// Turns the user's display choice into the index of one of the screens
// present; none when the choice names nothing that is there.
class IslandDisplayResolver
{
public:
    IslandDisplayResolver() = delete;
    static std::optional<qsizetype> index(const IslandDisplayChoice &choice,
                                          const QList<IslandDisplayCandidate> &candidates);
};
