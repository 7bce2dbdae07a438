/*
 * Draws a costumed mascot figure as a transparent image at a requested width. An id selects a row
 * of colours and a Mark from a fixed table, while the costume catalogue supplies the aspect ratio
 * and the eye positions that fix where the body goes. Painting runs from back to front: marks
 * behind the body, the shaded body with its clipped patterns, then marks over it. This happens on
 * a canvas three times the final size, and the result is then measured and shrunk to fit the
 * picture. No eyes are drawn here.
 */
#include "mascot/costume_artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Selects which shapes drawnCostumePicture adds. A value may have a case in the switch before the
// body, in the clipped body section, in the switch after it, or in several: catEars puts ears
// behind the body and a band over it.
enum class Mark {
    spikes, roundEars, bumps, fin, comb, nori, dome, visor, horns, antennae, pandaEars,
    cowSpots, patch, mask, headset, catEars, floppyEars, gills, wizardHat, santaHat,
    deerstalker, goggles, cowboyHat, alienAntennae
};

// One costume's drawing recipe, with colours held as "#RRGGBB" text that hex() parses at drawing
// time.
struct Look
{
    // Compared exactly with the requested id, and the catalogue must know the same id, or no
    // picture is drawn.
    const char *id;
    const char *body;
    // Besides the belly, this colours the inside of the round ears and the mask's eye opening.
    const char *belly;
    // Used for marks that take neither the body colour nor a colour fixed in the drawing code.
    const char *accent;
    Mark mark;
};

// Ids must stay unique: the lookup does not stop at a match, so a later duplicate would win.
const Look looks[] = {
    {"dino", "#6CC36A", "#CDEBB0", "#3E8E41", Mark::spikes},
    {"bear", "#A9754B", "#E3C29D", "#7A5132", Mark::roundEars},
    {"frog", "#7ED957", "#D8F5B8", "#4E9A2F", Mark::bumps},
    {"shark", "#7D98B3", "#EEF2F6", "#5A7591", Mark::fin},
    {"chicken", "#F7F3EA", "#FFE9A8", "#E8463A", Mark::comb},
    {"sushi", "#FAFAF5", "#FFFFFF", "#FF8A5B", Mark::nori},
    {"astronaut", "#E9EDF2", "#FFFFFF", "#8FB8E8", Mark::dome},
    {"knight", "#B8BEC8", "#DDE1E7", "#C0392B", Mark::visor},
    {"dragon", "#9B6BD6", "#E6D5F7", "#F2B84B", Mark::horns},
    {"bee", "#F9C93A", "#FDE68A", "#2B2B2B", Mark::antennae},
    {"panda", "#FAFAFA", "#FFFFFF", "#2B2B2B", Mark::pandaEars},
    {"cow", "#FAFAFA", "#FFD6DE", "#2F2F2F", Mark::cowSpots},
    {"pirate", "#E9D8B8", "#F5EBD7", "#2B2B2B", Mark::patch},
    {"ninja", "#2F3440", "#E9D6C0", "#C0392B", Mark::mask},
    {"gamer", "#5C6BC0", "#C5CAE9", "#263238", Mark::headset},
    {"catHoodie", "#F2A65A", "#FCE3C6", "#C46B21", Mark::catEars},
    {"dog", "#C89B6D", "#F1DEC6", "#7B5234", Mark::floppyEars},
    {"axolotl", "#F6A5C0", "#FCD9E5", "#E0527E", Mark::gills},
    {"wizard", "#5B4BB7", "#D9D2F7", "#F7D046", Mark::wizardHat},
    {"christmas", "#D63A3A", "#FFFFFF", "#FFFFFF", Mark::santaHat},
    {"detective", "#A58D6A", "#E8DCC7", "#6B5638", Mark::deerstalker},
    {"pilot", "#8D6E4C", "#E9DCC9", "#79C2E8", Mark::goggles},
    {"cowboy", "#D9A066", "#F3DDBF", "#8B5A2B", Mark::cowboyHat},
    {"alien", "#8EE07E", "#D7F6CF", "#B46CF0", Mark::alienAntennae},
};

QColor hex(const char *h) { return QColor(QLatin1String(h)); }

// The mascot's superellipse outline around a centre.
QPainterPath blob(QPointF c, double w, double h)
{
    // With exponent 2/2.7 the points satisfy |x/w|^2.7 + |y/h|^2.7 = 1, which is squarer than an
    // ellipse: at 45 degrees x is about 0.77 w instead of 0.71 w. w and h are half extents, so the
    // shape is 2w wide.
    QPainterPath p;
    for (int i = 0; i <= 96; ++i) {
        const double t = i / 96.0 * 2 * M_PI;
        const double cs = std::cos(t), sn = std::sin(t);
        // The power is taken of the absolute value and the sign put back afterwards, because pow
        // of a negative base with a fractional exponent gives NaN.
        const double x = w * std::copysign(std::pow(std::fabs(cs), 2 / 2.7), cs);
        const double y = h * std::copysign(std::pow(std::fabs(sn), 2 / 2.7), sn);
        if (i == 0)
            p.moveTo(c.x() + x, c.y() + y);
        else
            p.lineTo(c.x() + x, c.y() + y);
    }
    p.closeSubpath();
    return p;
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

// Joins the points in order and closes the shape. Two points give a line there and back, which
// callers stroke for antennae, straps and ties instead of filling.
QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF &q : pts) {
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
    p.closeSubpath();
    return p;
}

// The figure drawn in `whole` (the picture's size three times over, the
// picture in its middle) shrunk about the face, where the catalogue puts
// the eyes, until it lies inside the picture with a pixel to spare.
QImage fittedPicture(const QImage &whole, QSize size, QPointF face)
{
    // Bounds of the visible pixels, with right and bottom exclusive. They start inverted, so right
    // stays -1 when nothing was painted.
    int left = whole.width(), right = -1, top = whole.height(), bottom = -1;
    for (int y = 0; y < whole.height(); ++y) {
        // Reading a row as QRgb needs a 32-bit image, which the ARGB32_Premultiplied canvas
        // provides.
        const QRgb *row = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x) {
            // Even the faintest antialiased pixel counts, so soft edges are not cut off.
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // An empty figure gives a fully transparent picture of the requested size, not a null image.
    if (right < 0)
        return img;
    const double pad = 2;
    // The same face point in the big canvas, where the picture starts one width across and one
    // height down.
    const QPointF f = face + QPointF(size.width(), size.height());
    // Starts at 1 and can only fall, so a figure that already fits is not enlarged.
    double k = 1;
    // room is the space from the face to a border, reach is how far the figure extends that way.
    // In a picture 100 wide with the face at 50, the right side has room 48; a reach of 60 gives k
    // = 0.8. A reach of zero or less is skipped, which also avoids dividing by zero.
    auto fit = [&k](double room, double reach) {
        if (reach > 0 && room < reach)
            k = std::min(k, std::max(room, 0.0) / reach);
    };
    fit(face.x() - pad, f.x() - left);
    fit(size.width() - pad - face.x(), right - f.x());
    fit(face.y() - pad, f.y() - top);
    // The bottom keeps one pixel clear where the other sides keep two, leaving the standing figure
    // closer to its ground edge.
    fit(size.height() - 1 - face.y(), bottom - f.y());
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Together the three transforms send a canvas point q to face + k * (q - f). The face centre
    // therefore keeps its catalogue position at any scale; changing their order would move it.
    p.translate(face);
    p.scale(k, k);
    p.translate(-f);
    p.drawImage(QPointF(0, 0), whole);
    p.end();
    return img;
}

} // namespace

// Returns a null image when the id is missing from the catalogue or the table, or when width is
// below 8. The height follows from the costume's aspect.
QImage drawnCostumePicture(const QString &id, int width)
{
    const auto costume = NubboCostume::named(id);
    const Look *look = nullptr;
    for (const Look &l : looks)
        if (id == QLatin1String(l.id))
            look = &l;
    if (!costume || !look || width < 8)
        return QImage();

    const double W = width;
    // Rounded to whole pixels so that the translate below equals the integer offset fittedPicture
    // uses to find the face again.
    const double Hh = std::round(W * costume->aspect);
    // Drawn first with room all round: a hat, an ear or a fin may reach
    // past the picture, which then takes the figure in whole.
    QImage whole(3 * int(W), 3 * int(Hh), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter p(&whole);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(W, Hh);

    // The face sits where the catalogue puts the eyes; the body stands on
    // the picture's bottom edge.
    double ex = 0, ey = 0;
    // Averages the eye centres, given as fractions of the picture's width and height. The costume
    // needs at least one eye, both for this division and for front() further down.
    for (const NubboCostume::Eye &e : costume->eyes) {
        ex += e.cx;
        ey += e.cy;
    }
    ex /= double(costume->eyes.size());
    ey /= double(costume->eyes.size());
    // An eye at 0.38 moves the face centre to 0.50, and the patch, drawn another 0.12 along, lands
    // at 0.62.
    if (costume->eyes.size() == 1)
        ex += 0.12; // the other eye is under the patch
    const double bottom = 0.985 * Hh;
    const double bw = 0.36 * W;
    // bh is half the body's height. Eyes at 0.7 of the height give 0.9 * 0.285 + 0.16, about 0.42
    // Hh; eyes above roughly 0.61 hit the cap of 0.5 Hh, where the body alone spans the whole
    // picture height.
    const double bh = std::min(0.9 * (bottom - ey * Hh) + 0.16 * Hh, 0.5 * Hh);
    const QPointF c(ex * W, bottom - bh);
    const QPainterPath body = blob(c, bw, bh);
    const QColor base = hex(look->body), belly = hex(look->belly), accent = hex(look->accent);
    const QPointF top(c.x(), c.y() - bh);
    const double u = bw; // the mark's size unit

    // Fills a mark and edges it with a translucent dark line whose thickness follows the picture
    // width, about 1.6 pixels at width 200.
    auto outline = [&](const QPainterPath &path, const QColor &fill) {
        p.fillPath(path, fill);
        p.strokePath(path, QPen(QColor(20, 10, 10, 70), W * 0.008));
    };

    // Marks behind the body.
    switch (look->mark) {
    case Mark::roundEars:
    case Mark::pandaEars:
        for (double s : {-1.0, 1.0}) {
            const QPointF e(c.x() + s * 0.72 * u, c.y() - 0.95 * bh);
            outline(ellipse(e, 0.26 * u, 0.26 * u), look->mark == Mark::pandaEars ? accent : base);
            // The panda's inner disc takes the ear's own colour, so its ears look solid.
            p.fillPath(ellipse(e, 0.13 * u, 0.13 * u), look->mark == Mark::pandaEars ? accent : belly);
        }
        break;
    case Mark::catEars:
        for (double s : {-1.0, 1.0})
            outline(polygon({QPointF(c.x() + s * 0.35 * u, c.y() - 0.8 * bh),
                             QPointF(c.x() + s * 0.8 * u, c.y() - 1.28 * bh),
                             QPointF(c.x() + s * 0.88 * u, c.y() - 0.5 * bh)}), base);
        break;
    case Mark::floppyEars:
        for (double s : {-1.0, 1.0})
            outline(ellipse(QPointF(c.x() + s * 0.95 * u, c.y() - 0.2 * bh), 0.2 * u, 0.55 * bh), accent);
        break;
    case Mark::spikes:
        for (int i = 0; i < 4; ++i) {
            const double x = c.x() - 0.55 * u + i * 0.37 * u;
            // The outer two spikes start at 0.77 bh above the centre and the inner two at 0.87,
            // following the curve of the head. Their bases dip inside the body, which is painted
            // over them.
            const double yb = c.y() - bh * (0.92 - 0.1 * std::fabs(i - 1.5));
            outline(polygon({QPointF(x - 0.15 * u, yb + 0.05 * bh), QPointF(x, yb - 0.35 * bh),
                             QPointF(x + 0.15 * u, yb + 0.05 * bh)}), accent);
        }
        break;
    case Mark::horns:
        for (double s : {-1.0, 1.0})
            outline(polygon({QPointF(c.x() + s * 0.3 * u, c.y() - 0.85 * bh),
                             QPointF(c.x() + s * 0.62 * u, c.y() - 1.45 * bh),
                             QPointF(c.x() + s * 0.6 * u, c.y() - 0.72 * bh)}), accent);
        break;
    case Mark::fin:
        outline(polygon({QPointF(c.x() - 0.35 * u, c.y() - 0.9 * bh), QPointF(c.x() - 0.05 * u, c.y() - 1.6 * bh),
                         QPointF(c.x() + 0.3 * u, c.y() - 0.92 * bh)}), accent);
        break;
    case Mark::comb:
        for (int i = 0; i < 3; ++i)
            outline(ellipse(QPointF(c.x() - 0.22 * u + i * 0.22 * u, c.y() - 1.02 * bh - (i == 1 ? 0.1 * bh : 0)),
                            0.13 * u, 0.2 * bh), accent);
        break;
    case Mark::bumps:
        for (double s : {-1.0, 1.0}) {
            const QPointF e(c.x() + s * 0.5 * u, c.y() - 0.85 * bh);
            outline(ellipse(e, 0.3 * u, 0.3 * u), base);
        }
        break;
    case Mark::antennae:
    case Mark::alienAntennae:
        for (double s : {-1.0, 1.0}) {
            const QPointF tip(c.x() + s * 0.55 * u, c.y() - 1.55 * bh);
            // The stem is stroked before the tip so that the ball covers its end.
            p.strokePath(polygon({QPointF(c.x() + s * 0.2 * u, c.y() - 0.9 * bh), tip}),
                         QPen(look->mark == Mark::antennae ? accent : base, W * 0.02, Qt::SolidLine, Qt::RoundCap));
            outline(ellipse(tip, 0.1 * u, 0.1 * u), accent);
        }
        break;
    case Mark::gills:
        for (double s : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i) {
                // Gives -0.5, 0 and 0.5, spreading three gills 0.175 bh apart on each side.
                const double a = (-0.5 + 0.5 * i);
                const QPointF root(c.x() + s * 0.85 * u, c.y() - 0.35 * bh + a * 0.35 * bh);
                outline(ellipse(QPointF(root.x() + s * 0.22 * u, root.y() - 0.1 * bh), 0.2 * u, 0.08 * bh), accent);
            }
        break;
    default:
        break;
    }

    // The body: its colour, a lighter belly, the rim shade and a sheen.
    QLinearGradient g(QPointF(c.x() + 0.6 * bw, c.y() - bh), QPointF(c.x() - 0.7 * bw, c.y() + bh));
    g.setColorAt(0, base.lighter(112));
    g.setColorAt(1, base.darker(112));
    p.fillPath(body, g);
    p.save();
    p.setClipPath(body);
    p.fillPath(ellipse(QPointF(c.x(), c.y() + 0.55 * bh), 0.62 * bw, 0.55 * bh), belly);
    if (look->mark == Mark::cowSpots) {
        p.fillPath(ellipse(QPointF(c.x() - 0.6 * u, c.y() - 0.5 * bh), 0.3 * u, 0.25 * bh), accent);
        p.fillPath(ellipse(QPointF(c.x() + 0.75 * u, c.y() + 0.1 * bh), 0.22 * u, 0.3 * bh), accent);
    }
    if (look->mark == Mark::pandaEars)
        for (const NubboCostume::Eye &e : costume->eyes)
            p.fillPath(ellipse(QPointF(e.cx * W, e.cy * Hh), 2.2 * e.rx * W, 1.5 * e.ry * Hh), accent);
    // Dark stripes and bands keep clear of the face: the eyes are drawn in
    // ink, and on black they cannot be seen.
    const double eyeTop = (ey - 1.8 * costume->eyes.front().ry) * Hh;
    const double eyeBottom = (ey + 1.8 * costume->eyes.front().ry) * Hh;
    if (look->mark == Mark::nori)
        p.fillRect(QRectF(c.x() - 1.2 * bw, std::max(c.y() + 0.45 * bh, eyeBottom), 2.4 * bw, 0.3 * bh), hex("#1F3B2C"));
    if (look->mark == Mark::antennae) {
        const double stripe = 0.16 * bh;
        // The offsets are in stripe heights: the second stripe begins 1.1 above the eye zone and
        // is 1 high, so it ends 0.1 short of it. The third begins 0.4 below the zone.
        for (const double y : {eyeTop - 2.6 * stripe, eyeTop - 1.1 * stripe, eyeBottom + 0.4 * stripe})
            p.fillRect(QRectF(c.x() - 1.2 * bw, y, 2.4 * bw, stripe), accent);
    }
    if (look->mark == Mark::mask)
        p.fillRect(QRectF(c.x() - 1.2 * bw, std::min(ey * Hh - 0.2 * bh, eyeTop), 2.4 * bw,
                          std::max(ey * Hh + 0.2 * bh, eyeBottom) - std::min(ey * Hh - 0.2 * bh, eyeTop)),
                   belly);
    // Position 0 lies at radius 0.1 bw and position 1 at 1.25 bw, so the shade begins near 0.79
    // bw. At the body's side, radius bw, its alpha has reached only about 23 of the final 50.
    QRadialGradient rim(c, 1.25 * bw, c, 0.1 * bw);
    rim.setColorAt(0, QColor(0, 0, 0, 0));
    rim.setColorAt(0.6, QColor(0, 0, 0, 0));
    rim.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillPath(body, rim);
    QRadialGradient hl(QPointF(c.x() + 0.34 * bw, c.y() - 0.5 * bh), 0.4 * bw);
    hl.setColorAt(0, QColor(255, 255, 255, 120));
    hl.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(body, hl);
    // Lifts the clip before the outline is stroked; otherwise the outer half of the line would be
    // cut away.
    p.restore();
    p.strokePath(body, QPen(QColor(20, 10, 10, 70), W * 0.008));

    // Marks over the body.
    switch (look->mark) {
    case Mark::nori: {
        // The topping on the rice.
        QPainterPath fish = ellipse(QPointF(c.x(), c.y() - 0.82 * bh), 0.95 * u, 0.28 * bh);
        outline(fish, accent);
        for (int i = -1; i <= 1; ++i)
            p.strokePath(polygon({QPointF(c.x() + i * 0.35 * u - 0.1 * u, c.y() - 1.0 * bh),
                                  QPointF(c.x() + i * 0.35 * u + 0.1 * u, c.y() - 0.65 * bh)}),
                         QPen(QColor(255, 255, 255, 150), W * 0.012));
        break;
    }
    case Mark::dome: {
        QPainterPath glass = blob(c, 1.12 * bw, 1.1 * bh);
        // The glass is stroked and given a fading shine, not filled with a colour, so the body
        // stays visible through it.
        p.strokePath(glass, QPen(accent, W * 0.025));
        QRadialGradient shine(QPointF(c.x() - 0.4 * bw, c.y() - 0.6 * bh), 0.4 * bw);
        shine.setColorAt(0, QColor(255, 255, 255, 150));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillPath(glass, shine);
        break;
    }
    case Mark::visor:
        outline(polygon({QPointF(c.x() - 0.95 * u, c.y() - 0.35 * bh), QPointF(c.x() + 0.95 * u, c.y() - 0.35 * bh),
                         QPointF(c.x() + 0.8 * u, c.y() - 1.0 * bh), QPointF(c.x() - 0.8 * u, c.y() - 1.0 * bh)}),
                hex("#8E96A3"));
        outline(polygon({QPointF(c.x() - 0.05 * u, c.y() - 1.0 * bh), QPointF(c.x() + 0.2 * u, c.y() - 1.45 * bh),
                         QPointF(c.x() + 0.3 * u, c.y() - 1.0 * bh)}), accent);
        break;
    case Mark::patch:
        p.strokePath(polygon({QPointF(c.x() - 0.95 * u, c.y() - 0.7 * bh), QPointF(c.x() + 0.95 * u, c.y() - 0.1 * bh)}),
                     QPen(accent, W * 0.012));
        // Drawn after the strap to cover it, and before the hat, which goes on top of both.
        outline(ellipse(QPointF((ex + 0.12) * W, ey * Hh), 0.09 * W, 0.07 * Hh), accent);
        outline(polygon({QPointF(c.x() - 1.0 * u, c.y() - 0.7 * bh), QPointF(c.x(), c.y() - 1.45 * bh),
                         QPointF(c.x() + 1.0 * u, c.y() - 0.7 * bh)}), hex("#2B2B2B"));
        break;
    case Mark::mask: {
        // The headband just above the eye opening.
        const double band = std::min(ey * Hh - 0.2 * bh, eyeTop);
        p.strokePath(polygon({QPointF(c.x() - 0.9 * u, band - 0.05 * bh), QPointF(c.x() - 1.25 * u, band - 0.25 * bh)}),
                     QPen(accent, W * 0.03, Qt::SolidLine, Qt::RoundCap));
        p.fillRect(QRectF(c.x() - 0.98 * bw, band - 0.1 * bh, 1.96 * bw, 0.08 * bh), accent);
        break;
    }
    case Mark::headset: {
        QPainterPath band;
        band.moveTo(c.x() - 0.9 * u, c.y() - 0.2 * bh);
        // A curve does not reach its control points: these, at 1.45 bh, put the band's peak about
        // 1.14 bh above the centre, just clear of the head. The ear cups come afterwards and hide
        // its ends.
        band.cubicTo(c.x() - 0.9 * u, c.y() - 1.45 * bh, c.x() + 0.9 * u, c.y() - 1.45 * bh, c.x() + 0.9 * u, c.y() - 0.2 * bh);
        p.strokePath(band, QPen(accent, W * 0.03));
        for (double s : {-1.0, 1.0})
            outline(ellipse(QPointF(c.x() + s * 0.95 * u, c.y() - 0.15 * bh), 0.15 * u, 0.3 * bh), accent);
        break;
    }
    case Mark::catEars:
        outline(polygon({QPointF(c.x() - 1.0 * u, c.y() - 0.55 * bh), QPointF(c.x() + 1.0 * u, c.y() - 0.55 * bh),
                         QPointF(c.x() + 0.95 * u, c.y() - 0.42 * bh), QPointF(c.x() - 0.95 * u, c.y() - 0.42 * bh)}), accent);
        break;
    case Mark::wizardHat:
    case Mark::santaHat: {
        const bool santa = look->mark == Mark::santaHat;
        const QColor hat = santa ? hex("#C62828") : hex("#3A2E8C");
        // The hat tip is 1.75 bh above the centre. With bh at its cap that is about 0.39 of the
        // picture height beyond the top edge, which the canvas margin holds until fittedPicture
        // shrinks the figure.
        outline(polygon({QPointF(c.x() - 0.75 * u, c.y() - 0.78 * bh), QPointF(c.x() + (santa ? 0.55 : 0.15) * u, c.y() - 1.75 * bh),
                         QPointF(c.x() + 0.75 * u, c.y() - 0.78 * bh)}), hat);
        // The brim follows the cone so that it hides the cone's straight base.
        outline(ellipse(QPointF(c.x(), c.y() - 0.78 * bh), 0.85 * u, 0.12 * bh), santa ? hex("#FFFFFF") : hat.lighter(130));
        if (santa)
            outline(ellipse(QPointF(c.x() + 0.55 * u, c.y() - 1.75 * bh), 0.12 * u, 0.12 * u), hex("#FFFFFF"));
        else
            outline(polygon({QPointF(c.x() + 0.05 * u, c.y() - 1.25 * bh), QPointF(c.x() + 0.12 * u, c.y() - 1.1 * bh),
                             QPointF(c.x() + 0.28 * u, c.y() - 1.08 * bh), QPointF(c.x() + 0.14 * u, c.y() - 0.98 * bh),
                             QPointF(c.x() + 0.2 * u, c.y() - 0.82 * bh), QPointF(c.x() + 0.05 * u, c.y() - 0.92 * bh),
                             QPointF(c.x() - 0.1 * u, c.y() - 0.82 * bh), QPointF(c.x() - 0.04 * u, c.y() - 0.98 * bh),
                             QPointF(c.x() - 0.18 * u, c.y() - 1.08 * bh), QPointF(c.x() - 0.02 * u, c.y() - 1.1 * bh)}), accent);
        break;
    }
    case Mark::deerstalker:
        outline(blob(QPointF(c.x(), c.y() - 0.85 * bh), 0.85 * u, 0.35 * bh), accent);
        outline(ellipse(QPointF(c.x() + 0.7 * u, c.y() - 0.62 * bh), 0.35 * u, 0.07 * bh), accent.darker(120));
        break;
    case Mark::goggles: {
        outline(blob(QPointF(c.x(), c.y() - 0.8 * bh), 0.92 * u, 0.42 * bh), base.darker(115));
        for (double s : {-1.0, 1.0})
            outline(ellipse(QPointF(c.x() + s * 0.35 * u, c.y() - 0.9 * bh), 0.22 * u, 0.16 * bh), accent);
        break;
    }
    case Mark::cowboyHat:
        outline(ellipse(QPointF(c.x(), c.y() - 0.8 * bh), 1.25 * u, 0.14 * bh), accent);
        outline(blob(QPointF(c.x(), c.y() - 1.1 * bh), 0.6 * u, 0.32 * bh), accent);
        p.fillRect(QRectF(c.x() - 0.6 * u, c.y() - 0.98 * bh, 1.2 * u, 0.08 * bh), hex("#4A2E14"));
        break;
    default:
        break;
    }
    p.end();
    // The size and face point are in picture coordinates, without the canvas margin, which
    // fittedPicture adds itself.
    return fittedPicture(whole, QSize(int(W), int(Hh)), QPointF(ex * W, ey * Hh));
}
