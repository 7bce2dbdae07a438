#include "mascot/banded_blit.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

void drawImageInBands(QPainter &painter, QPointF topLeft, const QImage &image)
{
    // Only a plain copy is sliced: a scaled picture is sampled, and its
    // slices could differ at their seams.
    if (image.devicePixelRatio() != 1 || painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.drawImage(topLeft, image);
        return;
    }
    constexpr int bandRows = 64;
    for (int top = 0; top < image.height(); top += bandRows) {
        const int rows = std::min(bandRows, image.height() - top);
        painter.drawImage(QPointF(topLeft.x(), topLeft.y() + top), image, QRectF(0, top, image.width(), rows));
    }
}
