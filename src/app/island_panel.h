#pragma once

#include "model/island_geometry.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>

class QScreen;

// The island's window: a fixed 720 × 440 canvas at the top of a screen, of
// which only the island is visible (the window itself may cover only that
// part of it). Frames are the canvas's, in the desktop's top-down
// coordinates; so are the panel coordinates of the pointer callbacks.
class IslandPanel
{
public:
    static constexpr double width = 720;
    static constexpr double height = 440;

    virtual ~IslandPanel() = default;

    double notchWidth = IslandConst::notchWidth;
    double notchHeight = IslandConst::notchHeight;

    virtual QRectF frame() const = 0;
    virtual void setFrame(const QRectF &frame) = 0;

    // While ignoring, every click falls through to the windows below; while
    // taking the pointer, the given part of the panel (panel coordinates)
    // takes it and the rest still lets clicks through.
    virtual bool ignoresMouseEvents() const = 0;
    virtual void setIgnoresMouseEvents(bool ignore, const QRectF &takeRect) = 0;

    virtual bool isVisible() const = 0;
    // Shows the panel above other windows, whichever program is active.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    // Takes keyboard focus (for the pages with text input) and gives it back.
    virtual void makeKeyAndActivate() = 0;
    virtual void resignKey() = 0;
    // The screen the window is on, and whether it has the keyboard.
    virtual QScreen *screen() const { return nullptr; }
    virtual bool isActive() const { return false; }
    // The pointer shape under the pointer is worked out again.
    virtual void invalidateCursorRects() {}

    // Left button presses, moves with the left button held (the press's
    // grab keeps them coming outside the panel) and releases, and right
    // button presses, all in panel coordinates.
    std::function<void(QPointF)> onMouseDown;
    std::function<void(QPointF)> onMouseDragged;
    std::function<void(QPointF)> onMouseUp;
    std::function<void(QPointF)> onRightMouseDown;
    // A key typed while the panel has the keyboard: macOS key code and AppKit
    // modifier bits; true when it was used and must not reach the page.
    std::function<bool(quint16 keyCode, quint64 nsFlags)> onKey;
};
