#pragma once

#include <QPointF>
#include <QRectF>

// Conversion from the desktop's y-up coordinates (origin at the bottom-left
// of the primary screen) to top-down ones (y measured down from the top of
// the first screen), in which the pointer and the look origin are kept.
struct DesktopSpace
{
    static QPointF topDown(QPointF point, double desktopTop) { return {point.x(), desktopTop - point.y()}; }
};

// The desktop mascot's pure rules: where its window may stand, which of its
// points are the mascot, when it sleeps, where its eyes look from.
struct DesktopNubboLogic
{
    static constexpr double panelSize = 120;
    static constexpr double sleepTimeout = 120;       // seconds without agent activity
    static constexpr double sleepMouseDistance = 150; // points from the window's centre
    static constexpr double clampMargin = 24;
    static constexpr double bodyRadiusFraction = 0.24;

    // The origin moved into the visible frame, margin from its edges; the
    // upper bound wins when the frame is too small. Works in either
    // coordinate system, as long as origin and frame share it.
    static QPointF clampOrigin(QPointF origin, double panelSize, const QRectF &visibleFrame, double margin);
    // A point relative to the window's corner lies on the body disc (its rim
    // included), where the window draws the body.
    static bool isOverBody(QPointF localPoint, double panelSize);
    static bool shouldSleep(double lastAgentActiveInterval, double mouseDistanceToPanelCenter);
    // The window's centre, top-down, from its y-up origin.
    static QPointF lookOrigin(double panelMinX, double panelMinY, double desktopTop, double panelSize);
    static bool shouldRetractOnLanding(bool alertActive) { return alertActive; }
};
