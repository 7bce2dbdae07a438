#pragma once

// Fixed measures and small pure functions from which the island window and
// views build the island's shape, size and placement. Lengths in points.

#include "model/island_enums.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Size of a screen's notch, or of the area that stands in for it.
class IslandScreenGeometry
{
public:
    static constexpr double fallbackNotchWidth = 184;

    bool hasNotch = false;
    double width = 0;
    double height = 0;

    IslandScreenGeometry(double screenWidth, double safeAreaTop,
                         std::optional<double> auxiliaryLeftWidth,
                         std::optional<double> auxiliaryRightWidth, double menuBarHeight);

private:
    static constexpr double noNotchWidth = 80;
    static constexpr double noNotchHeight = 24;
};

// The closed island.
class IslandRestingLayout
{
    Q_GADGET
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double botDiameter READ botDiameter)
    Q_PROPERTY(double botCenterY READ botCenterY)
    Q_PROPERTY(double miniGridScale READ miniGridScale)
    Q_PROPERTY(double miniGridCenterX READ miniGridCenterX)

public:
    double width = 0;
    double height = 0;

    IslandRestingLayout() = default;
    IslandRestingLayout(double width, double height) : width(width), height(height) {}

    double botDiameter() const;
    double botCenterY() const;
    double miniGridScale() const;
    double miniGridCenterX() const;
};

// Layout of one page of the open island.
class ViewLayout
{
    Q_GADGET
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double botX MEMBER botX)
    Q_PROPERTY(QVariant botY READ botYValue) // invalid: centre vertically
    Q_PROPERTY(double botDiameter MEMBER botDiameter)
    Q_PROPERTY(AgentLayoutMode agentMode MEMBER agentMode)

public:
    double height = 0;
    double botX = 0;
    std::optional<double> botY; // absent: centred in the page's content area
    double botDiameter = 0;     // 0 on pages without a mascot
    AgentLayoutMode agentMode = AgentLayoutMode::none;

    ViewLayout() = default;
    ViewLayout(double height, double botX, std::optional<double> botY, double botDiameter,
               AgentLayoutMode agentMode)
        : height(height), botX(botX), botY(botY), botDiameter(botDiameter), agentMode(agentMode)
    {
    }

    QVariant botYValue() const { return botY ? QVariant(*botY) : QVariant(); }

    bool operator==(const ViewLayout &) const = default;
};

class IslandConst
{
public:
    IslandConst() = delete;

    static constexpr double notchWidth = IslandScreenGeometry::fallbackNotchWidth;
    static constexpr double notchHeight = 32;
    static constexpr double expandedWidth = 640;
    // Drawn at 0.75 this is 160 points on screen.
    static constexpr double compactExpandedHeight = 160.0 / 0.75;
    static constexpr double earRadius = 14;
    static constexpr double roundedCorner = 14;
    static constexpr double expandedCorner = 22;

    // One entry for every page.
    static const QHash<IslandView, ViewLayout> &viewLayouts();
    static const ViewLayout &viewLayout(IslandView view);

    // Scale at which the island is drawn.
    static double presentationScale(IslandMode mode, IslandView view);

    // Lower-case project name to colour, in the order entries are tried.
    static const QList<QPair<QString, QString>> &projectColors();
    static const QStringList &fallbackColors();
    // Colour of a new agent task the pill catalogue has no entry for. The
    // fallback colour of a name is stable for the run, not across runs.
    static QString colorForProject(const QString &name);

    // Translucent page tints as CSS rgba() texts; pages without a tint are absent.
    static const QHash<IslandView, QString> &washColors();
};

// The companion mascots, 1 to 8.
class CompanionLayout
{
public:
    CompanionLayout() = delete;

    static const QStringList &colors();
    static int clamp(int count);
    // Square cells in a centred grid inside a square of side `size`.
    static QList<QRectF> frames(int count, double size);
};

// The panel has its origin at the bottom left with y up; the island's
// logical coordinates start at its top left with y down. The island is
// scaled, centred horizontally, and hangs from the panel's top edge.
class CompactIslandGeometry
{
public:
    CompactIslandGeometry() = delete;

    static QRectF frame(QSizeF logicalSize, QSizeF panelSize, double scale);
    static QPointF windowPoint(QPointF logicalPoint, double logicalWidth, QSizeF panelSize,
                               double scale);
    // Inverse of windowPoint; meaningless for a scale of 0.
    static QPointF logicalPoint(QPointF windowPoint, double logicalWidth, QSizeF panelSize,
                                double scale);
};

Q_DECLARE_METATYPE(IslandRestingLayout)
Q_DECLARE_METATYPE(ViewLayout)
