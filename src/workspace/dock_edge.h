#pragma once

#include <QString>

#include <array>
#include <optional>

// The screen edge of the workspace's dock panel; the page is told its raw value.
enum class DockEdge { left, right, top, bottom };

inline constexpr std::array<DockEdge, 4> allDockEdges{DockEdge::left, DockEdge::right, DockEdge::top,
                                                      DockEdge::bottom};

inline QString dockEdgeRawValue(DockEdge edge)
{
    switch (edge) {
    case DockEdge::left:
        return QStringLiteral("left");
    case DockEdge::right:
        return QStringLiteral("right");
    case DockEdge::top:
        return QStringLiteral("top");
    case DockEdge::bottom:
        return QStringLiteral("bottom");
    }
    return QStringLiteral("right");
}

// Case-sensitive: "Left" names no edge.
inline std::optional<DockEdge> dockEdgeFromRawValue(const QString &raw)
{
    for (DockEdge edge : allDockEdges)
        if (dockEdgeRawValue(edge) == raw)
            return edge;
    return std::nullopt;
}

inline bool isSideEdge(DockEdge edge) { return edge == DockEdge::left || edge == DockEdge::right; }
