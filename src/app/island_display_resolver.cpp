/*
 * Turns the user's display choice into an index into the candidate list, falling back to the first
 * display with a notch when the pointer or the chosen display isn't found.
 */
#include "app/island_display_resolver.h"

std::optional<qsizetype> IslandDisplayResolver::index(const IslandDisplayChoice &choice,
                                                      const QList<IslandDisplayCandidate> &candidates)
{
    if (candidates.isEmpty())
        return std::nullopt;
    std::optional<qsizetype> notch;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (candidates[i].hasNotch) {
            notch = i;
            break;
        }
    }
    switch (choice.kind()) {
    case IslandDisplayChoice::Kind::notch:
        // Empty when no candidate has a notch, so callers must handle no result even for a
        // non-empty list.
        return notch;
    case IslandDisplayChoice::Kind::menuBar:
        return 0;
    case IslandDisplayChoice::Kind::followMouse:
        for (qsizetype i = 0; i < candidates.size(); ++i)
            if (candidates[i].containsMouse)
                return i;
        return notch;
    case IslandDisplayChoice::Kind::display:
        for (qsizetype i = 0; i < candidates.size(); ++i)
            if (candidates[i].uuid && *candidates[i].uuid == choice.uuid())
                return i;
        // With two displays, the second notched, an unknown uuid gives 1.
        return notch;
    }
    return notch;
}
