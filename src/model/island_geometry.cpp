/*
 * Computes sizes, scales, colours and positions for the island from plain numbers, without
 * drawing. Its tables are built on first use and not changed afterwards. The CompactIslandGeometry
 * functions share one placement, centred in x and against the panel's largest y, so a change to
 * one needs the same change in the others.
 */
#include "model/island_geometry.h"

#include "model/text_rules.h"

#include <QHashSeed>

#include <algorithm>
#include <cmath>

IslandScreenGeometry::IslandScreenGeometry(double screenWidth, double safeAreaTop,
                                           std::optional<double> auxiliaryLeftWidth,
                                           std::optional<double> auxiliaryRightWidth,
                                           double menuBarHeight)
{
    hasNotch = safeAreaTop > 0;
    if (hasNotch) {
        height = safeAreaTop;
        width = fallbackNotchWidth;
        if (auxiliaryLeftWidth && auxiliaryRightWidth) {
            const double middle = screenWidth - *auxiliaryLeftWidth - *auxiliaryRightWidth;
            // Side areas that meet or overlap leave nothing, and two zero widths leave the whole
            // screen; in both cases the fallback stays. A screen of 1500 with 650 on each side
            // gives 200.
            if (middle > 0 && middle < screenWidth)
                width = middle;
        }
    } else {
        width = noNotchWidth;
        height = std::min(noNotchHeight, menuBarHeight);
    }
}

double IslandRestingLayout::botDiameter() const
{
    // Leaves 6 units of the height free: a height of 24 gives 18, 26 or more gives 20, 6 or less
    // gives 0.
    return std::min(20.0, std::max(0.0, height - 6));
}

double IslandRestingLayout::botCenterY() const
{
    return height / 2;
}

double IslandRestingLayout::miniGridScale() const
{
    // Reaches full size at height 32, is 0.5 at 18, and 0 at 4 or less.
    return std::min(1.0, std::max(0.0, height - 4) / 28);
}

double IslandRestingLayout::miniGridCenterX() const
{
    return width - 40;
}

const QHash<IslandView, ViewLayout> &IslandConst::viewLayouts()
{
    using V = IslandView;
    using A = AgentLayoutMode;
    const std::optional<double> centred;
    // Built once, so references handed out by viewLayout stay valid while the program runs. A
    // value added to IslandView needs a row here, or it gets the numbers of overview.
    static const QHash<IslandView, ViewLayout> layouts = {
        {V::overview, {160, 68, centred, 58, A::pills}},
        {V::empty, {160, 70, centred, 62, A::none}},
        {V::approval, {160, 62, centred, 56, A::column}},
        {V::question, {160, 62, centred, 56, A::column}},
        {V::error, {160, 62, centred, 58, A::column}},
        {V::finished, {160, 62, centred, 58, A::column}},
        {V::confused, {160, 76, centred, 66, A::column}},
        {V::upload, {176, 140, 104, 62, A::column}},
        {V::uploading, {176, 46, 118, 20, A::none}},
        {V::choose, {176, 60, 101, 52, A::column}},
        {V::mail, {240, 56, centred, 46, A::column}},
        {V::prompt, {220, 28, 190, 40, A::none}},
        {V::searching, {160, 52, centred, 44, A::column}},
        {V::result, {160, 52, centred, 44, A::column}},
        {V::note, {160, 60, centred, 50, A::column}},
        {V::settings, {160, 54, centred, 46, A::none}},
        {V::greeting, {150, 320, 90, 0, A::none}},
        {V::wardrobe, {160, 68, centred, 58, A::none}},
        {V::recap, {160, 62, centred, 58, A::column}},
        {V::tasks, {320, 0, centred, 0, A::none}},
        {V::sessions, {220, 28, 190, 40, A::none}},
        {V::announcement, {160, 68, centred, 58, A::none}},
    };
    return layouts;
}

const ViewLayout &IslandConst::viewLayout(IslandView view)
{
    const auto &layouts = viewLayouts();
    const auto it = layouts.constFind(view);
    // Every page has an entry; overview stands in should that ever break.
    return it != layouts.constEnd() ? *it : *layouts.constFind(IslandView::overview);
}

double IslandConst::presentationScale(IslandMode mode, IslandView view)
{
    if (mode != IslandMode::expanded)
        return 1;
    switch (view) {
    case IslandView::tasks:
    case IslandView::sessions:
    case IslandView::prompt:
    case IslandView::upload:
    case IslandView::uploading:
    case IslandView::choose:
    case IslandView::greeting:
        return 1;
    // An expanded page not named above shrinks to three quarters, so 200 units become 150. A new
    // page that must keep its size has to be listed.
    default:
        return 0.75;
    }
}

const QList<QPair<QString, QString>> &IslandConst::projectColors()
{
    // Names must be lower case, because colorForProject lowers its key before comparing. Order
    // counts too: the first name contained in the key wins, so "backend-infra" gets the backend
    // colour.
    static const QList<QPair<QString, QString>> colors = {
        // The program's own project folder, in the forms it is checked out as.
        {QStringLiteral("pebblo"), QStringLiteral("#EC4899")},
        {QStringLiteral("pebblo-app"), QStringLiteral("#EC4899")},
        {QStringLiteral("pebblo_app"), QStringLiteral("#EC4899")},
        {QStringLiteral("dotfiles"), QStringLiteral("#94A3B8")},
        {QStringLiteral("backend"), QStringLiteral("#A78BFA")},
        {QStringLiteral("frontend"), QStringLiteral("#38BDF8")},
        {QStringLiteral("website"), QStringLiteral("#FB923C")},
        {QStringLiteral("homepage"), QStringLiteral("#F472B6")},
        {QStringLiteral("infra"), QStringLiteral("#2DD4BF")},
        {QStringLiteral("playground"), QStringLiteral("#FACC15")},
    };
    return colors;
}

const QStringList &IslandConst::fallbackColors()
{
    static const QStringList colors = {
        QStringLiteral("#22C55E"),
        QStringLiteral("#EAB308"),
        QStringLiteral("#60A5FA"),
        QStringLiteral("#E879F9"),
    };
    return colors;
}

QString IslandConst::colorForProject(const QString &name)
{
    const QString key = trimmedBlanks(name.toLower());
    const auto &pinned = projectColors();
    // The exact pass comes first so that a pinned name beats a shorter one it contains. Among the
    // present names only the pebblo ones overlap, and they share a colour.
    for (const auto &entry : pinned) {
        if (entry.first == key)
            return entry.second;
    }
    for (const auto &entry : pinned) {
        if (key.contains(entry.first))
            return entry.second;
    }
    // Seeded per process: stable for the run only.
    const size_t h = qHash(name, QHashSeed::globalSeed());
    // The remainder is taken while the hash is unsigned, so the index stays within the list: a
    // hash of 10 with four colours gives index 2, "#60A5FA".
    return fallbackColors().at(qsizetype(h % size_t(fallbackColors().size())));
}

const QHash<IslandView, QString> &IslandConst::washColors()
{
    static const QHash<IslandView, QString> colors = {
        {IslandView::approval, QStringLiteral("rgba(245,165,36,0.42)")},
        {IslandView::question, QStringLiteral("rgba(34,211,238,0.38)")},
        {IslandView::error, QStringLiteral("rgba(244,80,94,0.55)")},
        {IslandView::finished, QStringLiteral("rgba(52,211,153,0.5)")},
        {IslandView::confused, QStringLiteral("rgba(244,114,182,0.55)")},
        {IslandView::searching, QStringLiteral("rgba(99,102,241,0.5)")},
        {IslandView::result, QStringLiteral("rgba(52,211,153,0.22)")},
        {IslandView::prompt, QStringLiteral("rgba(99,102,241,0.22)")},
    };
    return colors;
}

const QStringList &CompanionLayout::colors()
{
    static const QStringList colors = {
        QStringLiteral("#38BDF8"), QStringLiteral("#FB7185"), QStringLiteral("#FBBF24"),
        QStringLiteral("#A78BFA"), QStringLiteral("#34D399"), QStringLiteral("#FB923C"),
        QStringLiteral("#E879F9"), QStringLiteral("#CBD5E1"),
    };
    return colors;
}

int CompanionLayout::clamp(int count)
{
    // 0 and negative counts become 1; the upper bound equals the number of entries in colors().
    return std::min(std::max(1, count), 8);
}

// Fills a square row by row with equal square cells and centres each row. Five in a size of 90
// give 3 columns, 2 rows and cells of 30: the first row starts at x 0, y 15, and the second holds
// two cells and starts at x 15, y 45.
QList<QRectF> CompanionLayout::frames(int count, double size)
{
    const int n = clamp(count);
    const int columns = n <= 2 ? n : (n <= 4 ? 2 : 3);
    const int rows = (n + columns - 1) / columns;
    const double cell = size / double(std::max(columns, rows));
    QList<QRectF> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const int inRow = std::min(columns, n - row * columns);
        const double x = (size - inRow * cell) / 2 + column * cell;
        const double y = (size - rows * cell) / 2 + row * cell;
        out.append(QRectF(x, y, cell, cell));
    }
    return out;
}

// A 200 by 40 island at scale 0.5 in a 400 by 100 panel gives x 150, y 80, width 100, height 20.
QRectF CompactIslandGeometry::frame(QSizeF logicalSize, QSizeF panelSize, double scale)
{
    const double w = logicalSize.width() * scale;
    const double h = logicalSize.height() * scale;
    return QRectF((panelSize.width() - w) / 2, panelSize.height() - h, w, h);
}

// Logical y runs against window y, starting from the panel's largest y. With the sizes used for
// frame(), point (10, 20) maps to 150 + 5 and 100 - 10, so (155, 90).
QPointF CompactIslandGeometry::windowPoint(QPointF logicalPoint, double logicalWidth,
                                           QSizeF panelSize, double scale)
{
    const double left = (panelSize.width() - logicalWidth * scale) / 2;
    return QPointF(left + logicalPoint.x() * scale, panelSize.height() - logicalPoint.y() * scale);
}

// Undoes windowPoint when given the same width, panel and scale: (155, 90) comes back as (10, 20).
// The scale must not be 0, as both coordinates are divided by it.
QPointF CompactIslandGeometry::logicalPoint(QPointF windowPoint, double logicalWidth,
                                            QSizeF panelSize, double scale)
{
    const double left = (panelSize.width() - logicalWidth * scale) / 2;
    return QPointF((windowPoint.x() - left) / scale, (panelSize.height() - windowPoint.y()) / scale);
}
