#pragma once

#include <QList>
#include <QRect>

// What the island's panel asks of the window system beyond what Qt's own
// window flags say: no taskbar or pager entry, on every desktop, above other
// windows, and an input region so that clicks outside the island reach the
// windows below. Window ids are native (X11) ids.
class WindowHints
{
public:
    virtual ~WindowHints() = default;

    // Before the window is first shown.
    virtual void applyPanelHints(quint32 window) = 0;
    // The parts of the window (window coordinates, device pixels) that take
    // the pointer; an empty list lets every click through.
    virtual void setInputRegion(quint32 window, const QList<QRect> &rects) = 0;
    // The window's outline (window coordinates, device pixels): nothing of
    // it shows outside. False when the window system cannot cut windows.
    virtual bool setBoundingRegion(quint32 window, const QList<QRect> &rects) = 0;
    // Whether a compositing manager draws translucent windows.
    virtual bool hasCompositor() = 0;
};

// Records what it was asked, for tests.
class FakeWindowHints : public WindowHints
{
public:
    QList<quint32> hinted;
    QList<QRect> inputRegion;
    int inputRegionCalls = 0;
    QList<QRect> boundingRegion;
    bool compositor = true;

    void applyPanelHints(quint32 window) override { hinted.append(window); }
    void setInputRegion(quint32, const QList<QRect> &rects) override
    {
        inputRegion = rects;
        ++inputRegionCalls;
    }
    bool setBoundingRegion(quint32, const QList<QRect> &rects) override
    {
        boundingRegion = rects;
        return true;
    }
    bool hasCompositor() override { return compositor; }
};
