#pragma once

#include <QImage>
#include <QRegion>

class QWindow;

// Without a compositing manager the X server shows a translucent window's
// clear pixels as black: such a window is cut (its X shape, through
// QWindow::setMask) to the pixels it draws.
namespace WindowShape {

// The pixels of a picture that are at least half opaque, in its pixels.
QRegion opaqueRegion(const QImage &picture);

// Cuts the window to the opaque pixels of a picture of it drawn at its
// device pixel ratio (the picture's own ratio says which).
void cutTo(QWindow &window, const QImage &picture);

} // namespace WindowShape
