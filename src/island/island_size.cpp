/*
 * Works out the island's size from its mode and page, places it in the panel and widens it for the
 * pointer. islandFrameInPanel() starts from islandSize(), and its result has the form that
 * islandHitRect() takes.
 */
#include "island/island_size.h"

#include "model/ask_question.h"

#include <algorithm>

QSizeF islandSize(IslandMode mode, IslandView view, double progress, double nw, double nh)
{
    Q_UNUSED(progress);
    switch (mode) {
    case IslandMode::hidden:
        return {nw, nh};
    case IslandMode::compact:
        return {nw + 160, nh};
    case IslandMode::expanded:
        break;
    }
    switch (view) {
    case IslandView::tasks:
        return {480, 120};
    case IslandView::sessions:
    case IslandView::prompt:
        return {480, 220};
    case IslandView::question:
        // A height set in QuestionLayout replaces the page's own, up to the cap; while unset, the
        // general rule below applies.
        if (QuestionLayout::height)
            return {IslandConst::expandedWidth, std::min(*QuestionLayout::height, IslandConst::compactExpandedHeight)};
        break;
    default:
        break;
    }
    return {IslandConst::expandedWidth,
            std::min(IslandConst::viewLayout(view).height, IslandConst::compactExpandedHeight)};
}

QRectF islandFrameInPanel(IslandMode mode, IslandView view, double progress, double nw, double nh,
                          QSizeF panelSize)
{
    const QSizeF size = islandSize(mode, view, progress, nw, nh);
    const double scale = IslandConst::presentationScale(mode, view);
    // The shared geometry counts y up from the bottom; turn it over.
    const QRectF up = CompactIslandGeometry::frame(size, panelSize, scale);
    // up.y() is the bottom edge's distance from the panel's bottom: in a panel 300 high, a frame
    // at 180 with height 120 gets y = 0, the top.
    return QRectF(up.x(), panelSize.height() - up.y() - up.height(), up.width(), up.height());
}

QRectF islandHitRect(const QRectF &islandFrame, bool hasNotch, IslandMode mode)
{
    if (!hasNotch && mode != IslandMode::expanded)
        return islandFrame;
    return islandFrame.adjusted(-6, -6, 6, 6);
}
