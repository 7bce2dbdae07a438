#pragma once

#include "desktop/upload_sequence_engine.h"
#include "model/island_enums.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

class QFontMetricsF;
class QPainter;

// What the upload scene shows besides the frame: the dropped file's name
// and, once loaded, its icon.
struct UploadSceneInputs
{
    QString fileName; // empty: "file"
    QImage fileIcon;  // null: the generic document glyph
    // Why the copy into the inbox failed: the panel says so and offers
    // nothing to do with the file. Empty: the file is ready.
    QString copyFailure;
};

// Paints one frame of the upload scene in its 640 x 176 logical space; the
// painter's transform maps that space onto the target.
namespace UploadScene {

QPainterPath roundedRect(const QRectF &rect, double r);

struct BodyPath
{
    QPainterPath path;
    double rx = 0;
    double ry = 0;
};
BodyPath usBodyPath(double m, double R);

// The frame shown without motion, from the island's page.
USFrame stillFrame(IslandView view, double uploadProgress);

void drawScene(QPainter &p, const USFrame &f, double wallTime, const UploadSceneInputs &in);
void drawDropText(QPainter &p, const USFrame &f);
void drawProgressBar(QPainter &p, const USFrame &f, const UploadSceneInputs &in);
void drawChooseView(QPainter &p, const USFrame &f, const UploadSceneInputs &in);
void drawNubbo(QPainter &p, const USFrame &f);
void drawFile(QPainter &p, const USFrame &f, const UploadSceneInputs &in);

// The choose panel's title, one line or two: the file is ready, or could
// not be copied; a name too long for two lines is shortened in the middle
// of the second, so the card holds it.
QStringList chooseTitleLines(const QFontMetricsF &metrics, const UploadSceneInputs &in);

// The bar's label: the name shortened in its middle, clear of the percentage.
QString uploadLabel(const QFontMetricsF &metrics, const UploadSceneInputs &in);

// The percentage shown on the bar (99 at 0.999, never past 100).
int percentFor(double progress);

// The two choose pills, which the canvas's buttons lie over.
inline QRectF askPillRect() { return {114, 113, 168, 26}; }
inline QRectF mailPillRect() { return {290, 113, 120, 26}; }

} // namespace UploadScene
