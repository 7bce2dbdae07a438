#pragma once

#include <QRectF>

// How far below a screen's top edge a window at the top centre begins to be
// seen. GNOME Shell draws its top bar above every window, so there the
// island stands below the bar; every other desktop leaves the top edge to
// the island (their panels are windows a dock may stand over).
class DesktopTopInset
{
public:
    virtual ~DesktopTopInset() = default;
    // `frame` and `available` are the screen's and its work area (the
    // frame less the desktop's panels), in the desktop's coordinates.
    virtual double topInset(const QRectF &frame, const QRectF &available) const = 0;
};

// The running session's: on GNOME, the work area's top (mutter publishes
// the shell's struts as _NET_WORKAREA to XWayland); 0 elsewhere, and on a
// bare mutter, whose work area is the whole screen.
class SessionTopInset final : public DesktopTopInset
{
public:
    SessionTopInset();
    double topInset(const QRectF &frame, const QRectF &available) const override;

private:
    bool m_gnome = false;
};

// A fixed inset for tests, on every screen.
class FakeTopInset final : public DesktopTopInset
{
public:
    explicit FakeTopInset(double inset = 0) : inset(inset) {}
    double topInset(const QRectF &, const QRectF &) const override { return inset; }
    double inset;
};
