#pragma once

#include "model/island_enums.h"
#include "model/island_geometry.h"

#include <QRectF>
#include <QSizeF>

// The island's logical size by mode and page. The progress argument is
// accepted for the callers' sake and does not change the result.
QSizeF islandSize(IslandMode mode, IslandView view, double progress = 0,
                  double nw = IslandConst::notchWidth, double nh = IslandConst::notchHeight);

// Where the visible island sits inside the panel, in the panel's own
// coordinates (origin top left, y down): centred horizontally, hanging from
// the top edge, drawn at the presentation scale.
QRectF islandFrameInPanel(IslandMode mode, IslandView view, double progress, double nw, double nh,
                          QSizeF panelSize);

// The area of the panel that takes the pointer: the island itself on a
// screen without a notch while not expanded, else the island grown by 6
// points on every side.
QRectF islandHitRect(const QRectF &islandFrame, bool hasNotch, IslandMode mode);
