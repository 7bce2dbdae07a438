#pragma once

#include "model/island_enums.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>

// The small floating windows of the mascot drag: the ghost that follows the
// pointer (it later becomes the desktop mascot's window) and the outline over
// the window under it. Frames are in the desktop's top-down coordinates.
// Both ignore the pointer unless told otherwise, so the windows below stay
// reachable while they float.
class DragOverlay
{
public:
    enum class Kind {
        ghost,   // the mascot's canvas, popping from 0.35 to full size when shown
        outline, // a white rounded outline with a glow, inset 2 points
    };

    virtual ~DragOverlay() = default;

    virtual Kind kind() const = 0;
    virtual QRectF frame() const = 0;
    // Moves and sizes the window; the outline redraws at its next frame.
    virtual void setFrame(const QRectF &frame) = 0;
    // Shows the window above others, fully transparent, and fades it to
    // opaque over the given seconds on an ease-out curve.
    virtual void fadeIn(double seconds) = 0;
    virtual double opacity() const = 0;
    // Fades to transparent on an ease-in curve, then closes and deletes the
    // window itself: the caller lets go of it when calling this.
    static void fadeOutAndClose(std::unique_ptr<DragOverlay> overlay, double seconds);
    // Closes at once.
    virtual void close() = 0;
    virtual bool isVisible() const = 0;

    // A ghost adopted as the desktop mascot takes clicks; the rest of the
    // time it lets them through.
    virtual void setTakesMouse(bool takes) = 0;
    // The ghost becomes the desktop mascot: drawn by the desktop's rules,
    // its eyes following the pointer from the window's centre.
    virtual void becomeDesktopMascot() {}
    // The desktop mascot's drawing stops (screen locked) or goes on.
    virtual void setMascotPaused(bool) {}
    // The desktop mascot sleeps, or wakes into the agents' state.
    virtual void setMascotSleeping(bool) {}
    // While the desktop mascot's window is polled every pollMs, its frames
    // come at the poll's ticks (pollTicked()), in the same wake-up, instead
    // of at timers of their own.
    virtual void setFramesFollowPoll(bool /*on*/, double /*pollMs*/) {}
    virtual void pollTicked() {}
    // The desktop mascot's reactions, on its own engine.
    virtual void triggerEmote(BotEmote, double /*duration*/, bool /*silent*/) {}
    virtual void slap() {}

    // The mouse on a window that takes it. Once the left button went down
    // on the window, its moves and its release come here wherever the
    // pointer is (the window system gives the pressed window the pointer),
    // and `lost` ends the press when that hold is taken away.
    struct PointerEvent
    {
        enum class Type { press, move, release, rightPress, lost };
        Type type = Type::press;
        QPointF global;     // desktop coordinates
        int clickCount = 1; // on a release: 2 for the second click of a double-click
    };
    std::function<void(const PointerEvent &)> onPointer;

protected:
    // Fades out, closes, then deletes this.
    virtual void fadeOutAndDelete(double seconds) = 0;
};

using DragOverlayFactory = std::function<std::unique_ptr<DragOverlay>(DragOverlay::Kind, const QRectF &frame)>;

inline void DragOverlay::fadeOutAndClose(std::unique_ptr<DragOverlay> overlay, double seconds)
{
    if (overlay)
        overlay.release()->fadeOutAndDelete(seconds);
}
