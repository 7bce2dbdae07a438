/*
 * Paints one frame of the upload scene from plain values: a USFrame for pose and progress, a wall
 * time for the moving dashes, and the file's name, icon and failure text. drawScene() is the entry
 * point and layers the parts back to front; the drawing functions keep no state between calls.
 * Coordinates are scene units, which the painter's transform scales, and only the blurred layers
 * are worked out in device pixels. The text helpers choose and shorten wording by font metrics,
 * and stillFrame() supplies a frame when no sequence is running.
 */
#include "desktop/upload_scene.h"

#include "model/rgba_color.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QRadialGradient>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
// The choose panel's texts end here, inside the card.
constexpr double chooseTextRight = USC::CARD_X + USC::CARD_W - 20;

QColor hex(const char *text)
{
    const RgbaColor c = colorFromHex(QString::fromLatin1(text));
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.alpha));
}

QColor rgb(double r, double g, double b, double a = 1)
{
    // Only alpha is clamped, because callers multiply it by animated values; the colour channels
    // must already lie within 0 to 1.
    return QColor::fromRgbF(float(r), float(g), float(b), float(std::clamp(a, 0.0, 1.0)));
}

QString nameOr(const UploadSceneInputs &in)
{
    return in.fileName.isEmpty() ? QStringLiteral("file") : in.fileName;
}

enum class Anchor { leading, trailing, centre };

QFont sceneFont(const QPainter &p, double size, QFont::Weight weight)
{
    QFont font(QStringLiteral("Inter"));
    const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
    // Turns a size in scene units into points for the device, so text keeps its proportion to the
    // shapes. At 96 dpi a size of 13 becomes 9.75 points, which is 13 pixels again. A missing
    // device or a dpi of 0 counts as 96.
    font.setPointSizeF(size * 72.0 / (dpi > 0 ? dpi : 96));
    font.setWeight(weight);
    return font;
}

void drawText(QPainter &p, const QString &text, double size, QFont::Weight weight, const QColor &color,
              QPointF at, Anchor anchor)
{
    const QFont font = sceneFont(p, size, weight);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const double w = fm.horizontalAdvance(text);
    double x = at.x();
    if (anchor == Anchor::trailing)
        x -= w;
    else if (anchor == Anchor::centre)
        x -= w / 2;
    // The y passed in is the middle of the text, not its baseline. With an ascent of 12 and a
    // descent of 4 the baseline lands 4 below it, and the text reaches 8 to either side.
    const double baseline = at.y() + (fm.ascent() - fm.descent()) / 2;
    p.setPen(color);
    p.drawText(QPointF(x, baseline), text);
}

// A separable box blur run three times: close enough to a Gaussian.
void boxBlur(QImage &img, int radius)
{
    if (radius < 1)
        return;
    const int w = img.width(), h = img.height();
    // One buffer serves rows and columns, so it is sized for the longer side, with four ints per
    // pixel.
    std::vector<int> buf(std::max(w, h) * 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int dir = 0; dir < 2; ++dir) {
            const int lines = dir == 0 ? h : w;
            const int len = dir == 0 ? w : h;
            for (int l = 0; l < lines; ++l) {
                auto px = [&](int i) -> QRgb * {
                    return dir == 0 ? reinterpret_cast<QRgb *>(img.scanLine(l)) + i
                                    : reinterpret_cast<QRgb *>(img.scanLine(i)) + l;
                };
                // The line is copied out first because the results overwrite the same pixels,
                // while the sliding window still needs the old values behind it.
                for (int i = 0; i < len; ++i) {
                    const QRgb c = *px(i);
                    buf[i * 4] = qAlpha(c);
                    buf[i * 4 + 1] = qRed(c);
                    buf[i * 4 + 2] = qGreen(c);
                    buf[i * 4 + 3] = qBlue(c);
                }
                int sum[4] = {0, 0, 0, 0};
                const int span = 2 * radius + 1;
                // Fills the window around pixel 0. Positions outside the line add nothing, so
                // edges fade towards transparent; the clamp only keeps the index valid.
                for (int i = -radius; i <= radius; ++i) {
                    const int k = std::clamp(i, 0, len - 1) * 4;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += i >= 0 && i < len ? buf[k + c] : 0;
                }
                for (int i = 0; i < len; ++i) {
                    *px(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                    // Slides the window one pixel instead of summing it again, so the cost does
                    // not grow with the radius. With radius 1, after pixel 2 is written, entry 1
                    // leaves and entry 4 enters, which gives pixel 3 its entries 2 to 4.
                    const int out = i - radius, in = i + radius + 1;
                    for (int c = 0; c < 4; ++c) {
                        if (out >= 0)
                            sum[c] -= buf[out * 4 + c];
                        if (in < len)
                            sum[c] += buf[in * 4 + c];
                    }
                }
            }
        }
    }
}

// Draws what paint() paints, blurred by radius scene points and moved by
// offset, under the painter's current transform and opacity.
template<typename Paint>
void drawBlurred(QPainter &p, const QRectF &sceneBounds, double radius, QPointF offset, Paint paint)
{
    const QTransform world = p.worldTransform();
    // The square root of the determinant is the mean scale of both axes, so a single radius serves
    // an unevenly scaled painter too.
    const double scale = std::sqrt(std::abs(world.determinant()));
    const int r = std::max(1, int(std::lround(radius * scale / 2)));
    // Each of the three blur passes spreads by r pixels, hence the margin of 3 * r. A radius of 8
    // at scale 1 gives r = 4 and 12 extra pixels on each side; with less, the blur would be cut
    // off at the layer's edge.
    const QRect dev = world.mapRect(sceneBounds).toAlignedRect().adjusted(-3 * r, -3 * r, 3 * r, 3 * r);
    if (dev.isEmpty())
        return;
    // Premultiplied 32-bit pixels are what boxBlur() expects: it reads the lines as QRgb and
    // averages all four channels alike, which would let transparent pixels tint the edges in a
    // plain ARGB image.
    QImage layer(dev.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // The caller's transform comes first, then the shift that puts the layer's corner at its
        // origin, so paint() can keep using scene coordinates.
        lp.setTransform(world * QTransform::fromTranslate(-dev.x(), -dev.y()));
        paint(lp);
    }
    boxBlur(layer, r);
    p.save();
    p.resetTransform();
    // Mapping the offset as a difference of two points drops the translation and leaves a pure
    // direction in device pixels. The painter's opacity applies here, once, to the finished layer.
    const QPointF devOffset = world.map(offset) - world.map(QPointF(0, 0));
    p.drawImage(QPointF(dev.topLeft()) + devOffset, layer);
    p.restore();
}

} // namespace

namespace UploadScene {

QPainterPath roundedRect(const QRectF &rect, double r)
{
    // Limits the radius to half the shorter side, so a progress fill 4 wide and 6 high asked for
    // radius 3 gets 2.
    const double rr = std::clamp(r, 0.0, std::min(rect.width(), rect.height()) / 2);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(rect, rr, rr);
    return path;
}

BodyPath usBodyPath(double m, double R)
{
    const double mm = std::clamp(m, 0.0, 1.0);
    // The outline is a superellipse with exponent n, from 2.15 (nearly an ellipse) at m = 0 to 5.5
    // (a rounded square) at m = 1. At 45 degrees the outline reaches about 0.72 of rx in the first
    // case and 0.88 in the second.
    const double n = 2.15 + 3.35 * mm;
    BodyPath out;
    out.rx = R * (1.04 - 0.04 * mm);
    out.ry = R * (0.97 - 0.03 * mm);
    out.path.setFillRule(Qt::WindingFill);
    // pow() of a negative base with a fractional exponent is NaN, so the power is taken of the
    // absolute value and the sign put back afterwards.
    auto sgn = [](double v) { return double((v > 0) - (v < 0)); };
    for (int i = 0; i <= 96; ++i) {
        const double a = 2 * pi * i / 96;
        const double c = std::cos(a), s = std::sin(a);
        const QPointF pt(out.rx * sgn(c) * std::pow(std::abs(c), 2 / n), out.ry * sgn(s) * std::pow(std::abs(s), 2 / n));
        if (i == 0)
            out.path.moveTo(pt);
        else
            out.path.lineTo(pt);
    }
    out.path.closeSubpath();
    return out;
}

USFrame stillFrame(IslandView view, double uploadProgress)
{
    // Fields not set below keep USFrame's defaults, and views without a case of their own get the
    // default frame whole.
    USFrame f;
    switch (view) {
    case IslandView::upload:
        f.morph = 1;
        break;
    case IslandView::uploading:
        f.x = USC::BAR_X0;
        f.y = USC::BAR_Y;
        f.d = 20;
        f.zoneAlpha = 0;
        f.textAlpha = 0;
        f.barReveal = 1;
        f.barAlpha = 1;
        f.progress = uploadProgress;
        break;
    case IslandView::choose:
        f.x = USC::CHOOSE_X;
        f.y = USC::CHOOSE_Y;
        f.d = USC::CHOOSE_D;
        f.zoneAlpha = 0;
        f.textAlpha = 0;
        f.chooseAlpha = 1;
        break;
    default:
        break;
    }
    return f;
}

QStringList chooseTitleLines(const QFontMetricsF &metrics, const UploadSceneInputs &in)
{
    const QString pattern = in.copyFailure.isEmpty() ? QCoreApplication::translate("Island", "%1 is ready.") : QCoreApplication::translate("Island", "%1 could not be copied.");
    // 114 is the x at which drawChooseView() starts these lines; the two must stay equal for the
    // width to be right.
    const double room = chooseTextRight - 114;
    const QString full = pattern.arg(nameOr(in));
    if (metrics.horizontalAdvance(full) <= room)
        return {full};
    // Cut between characters as the reader sees them, never inside one.
    QList<qsizetype> cuts;
    // Collects the inner boundaries only: the start and the end of the text are no cuts, and the
    // -1 returned after the last boundary ends the loop.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, full);
    for (qsizetype at = graphemes.toNextBoundary(); at > 0 && at < full.size(); at = graphemes.toNextBoundary())
        cuts.append(at);
    // The longest start that fits, then back to its last space when there is one.
    qsizetype lo = 0, hi = cuts.size();
    // lo counts the cuts known to fit. Rounding mid up makes lo = mid always advance, so the loop
    // ends. With 5 cuts of which 3 fit, mid is 3 (lo becomes 3), then 4 (hi becomes 3), and
    // cuts[2] is taken.
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (metrics.horizontalAdvance(full.left(cuts[mid - 1])) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    // When not even the first character fits it is taken anyway, so the first line gets something;
    // a text with no inner boundary stays whole.
    qsizetype cut = lo > 0 ? cuts[lo - 1] : (cuts.isEmpty() ? full.size() : cuts.first());
    // Backs up to a word's start unless the cut already sits on a space. In "report final.pdf is
    // ready." a cut at 9 falls inside "final", so it moves to the space at 6 and the lines start
    // with "report" and "final.pdf". A space at index 0 is not used, as it would leave the first
    // line empty.
    const qsizetype space = full.lastIndexOf(QLatin1Char(' '), cut);
    if (space > 0 && cut < full.size() && full.at(cut) != QLatin1Char(' '))
        cut = space;
    const QString first = full.left(cut).trimmed();
    const QString rest = full.mid(cut).trimmed();
    // The second line keeps the name's end and what follows it.
    return {first, metrics.elidedText(rest, Qt::ElideMiddle, room)};
}

QString uploadLabel(const QFontMetricsF &metrics, const UploadSceneInputs &in)
{
    // The name gives way to the percentage at its widest, 8 points apart.
    const QString pattern = QCoreApplication::translate("Island", "Uploading %1");
    // Measuring against 100 whatever the progress is keeps the shortened name from changing while
    // the number grows. The pattern is measured without its placeholder, so a translation of any
    // length is allowed for.
    const double room = USC::BAR_X1 - USC::BAR_X0 - 8 - metrics.horizontalAdvance(QCoreApplication::translate("Island", "%1 %").arg(100)) -
                        metrics.horizontalAdvance(QString(pattern).remove(QLatin1String("%1")));
    return pattern.arg(metrics.elidedText(nameOr(in), Qt::ElideMiddle, std::max(room, 0.0)));
}

int percentFor(double progress)
{
    // Neither the clamp nor the conversion to int copes with NaN, so it is turned into 0 first,
    // and so are the infinities.
    if (!std::isfinite(progress))
        return 0;
    // Truncates rather than rounds, so 100 appears only at full progress: 0.999 gives 99.
    return int(std::clamp(progress, 0.0, 1.0) * 100);
}

void drawScene(QPainter &p, const USFrame &f, double wallTime, const UploadSceneInputs &in)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, USC::W, USC::ISL_H), Qt::black);
    const QRectF card(USC::CARD_X, USC::CARD_Y, USC::CARD_W, USC::CARD_H);
    p.save();
    // The clip rounds the corners of both the card's fill and the green wash; the restore below
    // lifts it before the border is drawn.
    p.setClipPath(roundedRect(card, USC::CARD_R));
    p.fillRect(card, rgb(0.051, 0.055, 0.063));
    if (f.greenWash > 0) {
        QRadialGradient g(QPointF(USC::CARD_X + USC::CARD_W / 2, USC::CARD_Y + USC::CARD_H), 1.5 * USC::CARD_H);
        g.setColorAt(0, rgb(0.157, 0.831, 0.51, 0.9 * f.greenWash));
        g.setColorAt(0.55, rgb(0.157, 0.831, 0.51, 0.3 * f.greenWash));
        g.setColorAt(1, rgb(0.157, 0.831, 0.51, 0));
        p.fillRect(card, g);
    }
    p.restore();
    if (f.zoneAlpha > 0) {
        p.save();
        p.setOpacity(std::clamp(f.zoneAlpha, 0.0, 1.0));
        QPen pen(f.zoneOver ? rgb(0.204, 0.831, 0.6, 0.55) : rgb(1, 1, 1, 0.14), 1.5);
        // Qt counts dashes in pen widths.
        pen.setDashPattern({6 / 1.5, 5 / 1.5});
        // A dash and its gap take 6 + 5 = 11 units, so wrapping at 11 moves the dashes on without
        // a jump and keeps the offset small however large wallTime gets.
        pen.setDashOffset(std::fmod(wallTime * 20, 11.0) / 1.5);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Half the pen's width of 1.5 is 0.75, so the inset puts the outer edge of the stroke on
        // the card's edge.
        p.drawPath(roundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), USC::CARD_R - 0.5));
        p.restore();
    }
    if (f.zoneAlpha > 0 && f.textAlpha > 0)
        drawDropText(p, f);
    if (f.barAlpha > 0 || f.barReveal > 0)
        drawProgressBar(p, f, in);
    if (f.chooseAlpha > 0)
        drawChooseView(p, f, in);
    // Drawn after the panels, so the body covers the bar and texts it passes, and before the file,
    // which must lie over the mouth that swallows it.
    drawNubbo(p, f);
    if (f.fileVisible)
        drawFile(p, f, in);
}

void drawDropText(QPainter &p, const USFrame &f)
{
    p.save();
    p.setOpacity(std::clamp(f.textAlpha, 0.0, 1.0));
    drawText(p, QCoreApplication::translate("Island", "Drop your files here"), 13, QFont::Medium, hex("#D5D7DB"), {USC::TEXT_X, USC::TEXT_Y - 4},
             Anchor::leading);
    double x = USC::TEXT_X;
    for (const char *label : {"PDF", "Images", "Code", "Docs"}) {
        const QString text = QString::fromLatin1(label);
        // The width comes from the character count, not from metrics: "PDF" gives 3 * 6.5 + 16 =
        // 35.5, and the next label starts 6 units after that.
        const double w = text.size() * 6.5 + 16;
        p.fillPath(roundedRect(QRectF(x, USC::TEXT_Y + 9, w, 18), 9), rgb(1, 1, 1, 0.07));
        drawText(p, text, 11, QFont::Medium, hex("#B9BDC4"), {x + 8, USC::TEXT_Y + 18}, Anchor::leading);
        x += w + 6;
    }
    p.restore();
}

void drawProgressBar(QPainter &p, const USFrame &f, const UploadSceneInputs &in)
{
    p.save();
    // The caller also comes here while only barReveal is above 0, so the opacity can be at its
    // floor of 0.001.
    p.setOpacity(std::max(std::clamp(f.barAlpha, 0.0, 1.0), 0.001));
    const double trackW = (USC::BAR_X1 - USC::BAR_X0) * f.barReveal;
    drawText(p, uploadLabel(QFontMetricsF(sceneFont(p, 12.5, QFont::Medium), p.device()), in), 12.5, QFont::Medium,
             hex("#A9ADB5"),
             {USC::BAR_X0, USC::BAR_Y - 30}, Anchor::leading);
    // The tick takes the percentage's place at the right end and grows from its own centre, since
    // the translation comes before the scale.
    if (f.check > 0) {
        p.save();
        p.translate(USC::BAR_X1 - 8, USC::BAR_Y - 30);
        p.scale(f.check, f.check);
        p.setPen(Qt::NoPen);
        p.setBrush(hex("#34D399"));
        p.drawEllipse(QPointF(0, 0), 8, 8);
        QPen pen(rgb(0.027, 0.075, 0.055), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QPointF mark[] = {{-3.6, 0.2}, {-1, 2.8}, {3.8, -2.6}};
        p.drawPolyline(mark, 3);
        p.restore();
    } else {
        drawText(p, QCoreApplication::translate("Island", "%1 %").arg(percentFor(f.progress)), 12.5, QFont::Medium, hex("#A9ADB5"),
                 {USC::BAR_X1, USC::BAR_Y - 30}, Anchor::trailing);
    }
    if (trackW > 0)
        p.fillPath(roundedRect(QRectF(USC::BAR_X0, USC::BAR_Y - 3, trackW, 6), 3), rgb(1, 1, 1, 0.08));
    const double fillEnd = usLerp(USC::BAR_X0, USC::BAR_X1, f.progress);
    // A fill of one unit or less is left out.
    if (fillEnd > USC::BAR_X0 + 1) {
        const QColor end = rgb(usLerp(0.204, 0.431, f.flash), usLerp(0.827, 0.906, f.flash), usLerp(0.6, 0.718, f.flash));
        QLinearGradient g(QPointF(USC::BAR_X0, 0), QPointF(fillEnd, 0));
        g.setColorAt(0, hex("#1FA87A"));
        g.setColorAt(1, end);
        p.fillPath(roundedRect(QRectF(USC::BAR_X0, USC::BAR_Y - 3, fillEnd - USC::BAR_X0, 6), 3), g);
    }
    if (f.progress > 0.01 && f.progress < 1) {
        // The slope of the progress curve, taken over a step of 0.01, sets the glow's length:
        // standing still gives 8, a speed of 0.5 gives 28, and from 0.65 on it stays at 34. It
        // follows f.t and f.progEnd, not f.progress.
        const double speed = (usProgressAt(f.t + 0.01, USC::T_PROG_START, f.progEnd) -
                              usProgressAt(f.t, USC::T_PROG_START, f.progEnd)) / 0.01;
        const double gl = std::clamp(8 + 40 * speed, 8.0, 34.0);
        // The glow ends at the fill's tip and trails to the left, brightest at the tip.
        const QRectF glow(fillEnd - gl, USC::BAR_Y - 4, gl, 8);
        drawBlurred(p, glow, 3, QPointF(0, 0), [&](QPainter &lp) {
            QLinearGradient g(QPointF(fillEnd - gl, 0), QPointF(fillEnd, 0));
            g.setColorAt(0, rgb(0.204, 0.831, 0.6, 0));
            g.setColorAt(1, rgb(0.431, 0.906, 0.718, 0.6));
            lp.fillPath(roundedRect(glow, 4), g);
        });
    }
    p.restore();
}

void drawChooseView(QPainter &p, const USFrame &f, const UploadSceneInputs &in)
{
    p.save();
    p.setOpacity(std::clamp(f.chooseAlpha, 0.0, 1.0));
    // The panel rises into place as it fades in: 4 units low at alpha 0, 2 at 0.5, none at 1.
    p.translate(0, (1 - f.chooseAlpha) * 4);
    const QFont titleFont = sceneFont(p, 14, QFont::DemiBold);
    const QFontMetricsF titleMetrics(titleFont, p.device());
    const QStringList title = chooseTitleLines(titleMetrics, in);
    // A second line goes above: the question and the pills keep their places.
    for (qsizetype i = 0; i < title.size(); ++i)
        drawText(p, title[i], 14, QFont::DemiBold, hex("#F5F6F8"),
                 {114, 80 - double(title.size() - 1 - i) * titleMetrics.lineSpacing()}, Anchor::leading);
    if (!in.copyFailure.isEmpty()) {
        // Nothing to ask about or send: the file is not in the inbox.
        const QFont reasonFont = sceneFont(p, 12.5, QFont::Normal);
        const QString reason = QFontMetricsF(reasonFont, p.device())
                                   .elidedText(in.copyFailure, Qt::ElideRight, chooseTextRight - 114);
        drawText(p, reason, 12.5, QFont::Normal, hex("#F0A3A3"), {114, 100}, Anchor::leading);
        // This early return needs its own restore, or the opacity and shift would carry over to
        // whatever is drawn next.
        p.restore();
        return;
    }
    drawText(p, QCoreApplication::translate("Island", "What do you want to do with it?"), 12.5, QFont::Normal, hex("#9398A1"), {114, 100},
             Anchor::leading);
    // The label below is centred on fixed coordinates, not on askPillRect(), so moving the pill
    // means moving the label too. The same goes for the mail pill.
    p.fillPath(roundedRect(askPillRect(), 13), hex("#F5F6F8"));
    drawText(p, QCoreApplication::translate("Island", "Ask a question about it"), 12.5, QFont::Medium, rgb(0.043, 0.047, 0.055), {198, 126},
             Anchor::centre);
    p.fillPath(roundedRect(mailPillRect(), 13), rgb(1, 1, 1, 0.09));
    drawText(p, QCoreApplication::translate("Island", "Send by email"), 12.5, QFont::Medium, hex("#F1F2F4"), {350, 126}, Anchor::centre);
    p.restore();
}

namespace {

void drawEyeShape(QPainter &p, USEyeShape shape, double w, double h)
{
    // Each shape is drawn around the origin; the caller has already moved the painter to the eye's
    // centre.
    const QColor colour = rgb(0.055, 0.059, 0.071);
    switch (shape) {
    case USEyeShape::pill:
        p.fillPath(roundedRect(QRectF(-w / 2, -h / 2, w, h), w / 2), colour);
        break;
    case USEyeShape::cup: {
        // A flat top with straight sides that run into a half circle of diameter w, whose lowest
        // point is at hh / 2.
        const double hh = 0.55 * h;
        QPainterPath path;
        path.moveTo(-w / 2, -hh / 2);
        path.lineTo(w / 2, -hh / 2);
        path.lineTo(w / 2, hh / 2 - w / 2);
        // Qt's angles turn counter-clockwise on screen: -180 sweeps through the bottom.
        path.arcTo(QRectF(-w / 2, hh / 2 - w, w, w), 0, -180);
        path.closeSubpath();
        p.fillPath(path, colour);
        break;
    }
    case USEyeShape::content: {
        const double r = 0.85 * w;
        const QPointF c(0, -0.12 * h);
        QPainterPath path;
        // From -27 degrees, at the lower right, the arc sweeps 126 degrees clockwise through the
        // bottom to -153 at the lower left. Both ends are 63 degrees from the lowest point, so the
        // curve is symmetric.
        path.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -27);
        path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -27, -126);
        p.save();
        p.setPen(QPen(colour, 0.5 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
        break;
    }
    }
}

} // namespace

void drawNubbo(QPainter &p, const USFrame &f)
{
    // usBodyPath() makes the unmorphed body 1.04 * R wide on each side, and dividing by 1.04 here
    // makes its full width exactly f.d. With d = 52, R is 25 and rx is 26; fully morphed, the
    // width is 50.
    const double R = f.d / 2 / 1.04;
    const double m = std::clamp(f.morph, 0.0, 1.0);
    p.save();
    // From here on the origin is the body's centre. Points are stretched first, then tilted, then
    // moved, so the stretch follows the body's own axes.
    p.translate(f.x, f.y + f.hop);
    p.rotate(f.tilt * 180 / pi);
    p.scale(f.sx, f.sy);
    const BodyPath body = usBodyPath(m, R);
    const double rx = body.rx, ry = body.ry;
    QLinearGradient fill(QPointF(0.7 * rx, -0.9 * ry), QPointF(-0.8 * rx, 0.9 * ry));
    fill.setColorAt(0, hex("#EDEDEF"));
    fill.setColorAt(1, hex("#C4C5CA"));
    p.fillPath(body.path, fill);
    QRadialGradient rim(QPointF(0, 0), 1.3 * R, QPointF(0, 0), 0.2 * R);
    rim.setColorAt(0, Qt::transparent);
    rim.setColorAt(0.62, Qt::transparent);
    rim.setColorAt(1, rgb(0, 0, 0, 0.12));
    p.fillPath(body.path, rim);
    p.save();
    // Keeps the highlight, mouth and eyes inside the outline, however far the look offsets push
    // the eyes.
    p.setClipPath(body.path, Qt::IntersectClip);
    if (m > 0.3) {
        // The highlight on the top edge fades in over the last 70 percent of the morph: at m =
        // 0.65, s is 0.5 and the alpha 0.3.
        const double s = std::clamp((m - 0.3) / 0.7, 0.0, 1.0);
        p.setPen(QPen(rgb(1, 1, 1, 0.6 * s), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-0.72 * rx, -ry + 0.9), QPointF(0.72 * rx, -ry + 0.9));
    }
    // Scaling by m keeps the mouth shut on an unmorphed body; openings up to 0.3 units are not
    // drawn.
    const double mh = f.mouth * R * m;
    if (mh > 0.3) {
        const double mw = 2 * rx - 0.24 * R, mx = -mw / 2, my = 0.1 * R - ry;
        const double corner = std::min(mw / 2, mh / 2);
        QLinearGradient g(QPointF(0, my), QPointF(0, my + mh));
        g.setColorAt(0, rgb(0.012, 0.012, 0.016));
        g.setColorAt(1, rgb(0.063, 0.067, 0.078));
        p.fillPath(roundedRect(QRectF(mx, my, mw, mh), corner), g);
        if (mh > 4) {
            p.setPen(QPen(rgb(1, 1, 1, 0.55), 1, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(mx + corner, my + mh + 0.5), QPointF(mx + mw - corner, my + mh + 0.5));
        }
    }
    // While morphing, the eyes get shorter (0.62 to 0.46 of R) and move down (0.02 to 0.30 of R),
    // away from the mouth near the top edge. The look offsets below shrink along with them.
    const double ew = 0.25 * R, eh = R * (0.62 - 0.16 * m), ey = R * (0.02 + 0.28 * m), es = 0.3 * R;
    const double gx = f.lookX * R * (0.34 - 0.08 * m), gy = f.lookY * R * (0.16 - 0.09 * m);
    for (int side : {-1, 1}) {
        p.save();
        p.translate(side * es + gx, ey + gy);
        drawEyeShape(p, f.eye, ew, eh);
        p.restore();
    }
    p.restore();
    p.restore();
}

namespace {

struct Glyph
{
    QPainterPath page, fold;
    QRectF label;
    QRectF bounds;
};

Glyph glyphAt(double cx, double cy, double wsc, double hsc)
{
    const double W = 34 * wsc, H = 42 * hsc, x0 = cx - W / 2, y0 = cy - H / 2, r = 2;
    // The smaller scale sets the folded corner, so it stays at 45 degrees when the page is
    // squeezed: at wsc 0.5 and hsc 1 the page is 17 by 42 and the fold 4 by 4.
    const double k = 8 * std::min(wsc, hsc);
    Glyph g;
    g.page.moveTo(x0 + r, y0);
    g.page.lineTo(x0 + W - k, y0);
    g.page.lineTo(x0 + W, y0 + k);
    g.page.lineTo(x0 + W, y0 + H - r);
    g.page.quadTo(x0 + W, y0 + H, x0 + W - r, y0 + H);
    g.page.lineTo(x0 + r, y0 + H);
    g.page.quadTo(x0, y0 + H, x0, y0 + H - r);
    g.page.lineTo(x0, y0 + r);
    g.page.quadTo(x0, y0, x0 + r, y0);
    g.page.closeSubpath();
    g.fold.moveTo(x0 + W - k, y0);
    g.fold.lineTo(x0 + W - k, y0 + k);
    g.fold.lineTo(x0 + W, y0 + k);
    g.fold.closeSubpath();
    g.label = QRectF(x0 + 0.18 * W, y0 + 0.58 * H, 0.64 * W, 0.16 * H);
    g.bounds = QRectF(x0, y0, W, H);
    return g;
}

const QColor pageColour = QColor::fromRgbF(0.957f, 0.957f, 0.965f);
const QColor foldColour = QColor::fromRgbF(0.835f, 0.839f, 0.859f);
const QColor labelColour = QColor::fromRgbF(0.231f, 0.51f, 0.961f);

void drawShadow(QPainter &p, const QPainterPath &shape)
{
    drawBlurred(p, shape.boundingRect(), 8, QPointF(0, 3),
                [&](QPainter &lp) { lp.fillPath(shape, QColor::fromRgbF(0, 0, 0, 0.45f)); });
}

void drawDoc(QPainter &p, double cx, double cy, double wsc, double hsc, bool roundLabel, const QImage &icon)
{
    const Glyph g = glyphAt(cx, cy, wsc, hsc);
    // An icon replaces the drawn page altogether. It is stretched to the page's bounds, so it
    // narrows along with wsc, and its shadow is that of the whole rectangle.
    if (!icon.isNull()) {
        QPainterPath box;
        box.addRect(g.bounds);
        drawShadow(p, box);
        p.drawImage(g.bounds, icon);
        return;
    }
    drawShadow(p, g.page);
    p.fillPath(g.page, pageColour);
    p.fillPath(g.fold, foldColour);
    if (roundLabel)
        p.fillPath(UploadScene::roundedRect(g.label, 2), labelColour);
    else
        p.fillRect(g.label, labelColour);
}

} // namespace

void drawFile(QPainter &p, const USFrame &f, const UploadSceneInputs &in)
{
    const double cx = f.cursorX, cy = f.cursorY + 14;
    // Before the suction starts, the plain page hangs 14 units below the cursor; the file's own
    // icon is used only in the bands further down.
    if (f.suck <= 0) {
        p.save();
        p.setOpacity(0.92);
        drawDoc(p, cx, cy, 1, 1, true, QImage());
        p.restore();
        return;
    }
    const USMouthRect &mr = f.mouthRect;
    const double s = f.suck;
    const double eIn = usEIn(s), eOut = usEOut(s), eIO = usEInOut(s);
    // 21 is half the page's height of 42, so the move starts at the resting page's top edge and
    // ends 2 units above the mouth.
    const double top = usLerp(cy - 21, mr.y - 2, eIO);
    const double sc = usLerp(1.08, 0.55, eIO);
    const double Hs = 42 * sc;
    const double narrow = usLerp(1, 0.55, eIn);
    const double gx = usLerp(cx, mr.x + mr.w / 2, eOut);
    // A tilt in radians, at most 0.1, that swings to one side and then the other over the course
    // of suck and starts from 0.
    const double wobble = std::sin(2 * pi * s) * 0.1 * (1 - eIn);
    const double cutY = mr.y + mr.h / 2;
    p.save();
    // Cuts off whatever falls below the middle of the mouth, so the file seems to go inside.
    p.setClipRect(QRectF(0, 0, USC::W, cutY), Qt::IntersectClip);
    // Bends the file into a funnel: each of the 28 bands draws the whole document at its own width
    // and clips it to one strip. As eOut grows, lower bands narrow towards 0.22 of the mouth's
    // width while the top keeps 0.92, both times narrow.
    for (int i = 0; i < 28; ++i) {
        const double u = i / 28.0;
        const double wf = usLerp(1, usLerp(0.92, 0.22 * mr.w / 34, std::pow(u, 1.2)), eOut) * narrow;
        const double bandY = top + u * Hs;
        // The extra 0.6 makes neighbouring bands overlap, which hides seams between them.
        const double bh = Hs / 28 + 0.6;
        p.save();
        p.translate(gx, bandY);
        p.rotate(wobble * 180 / pi);
        p.setClipRect(QRectF(-34 * wf / 2, 0, 34 * wf, bh), Qt::IntersectClip);
        // Undoes the move but not the rotation, so drawDoc() can take scene coordinates while the
        // band stays turned about its own top centre.
        p.translate(-gx, -bandY);
        drawDoc(p, gx, top + Hs / 2, wf, sc, false, in.fileIcon);
        p.restore();
    }
    p.restore();
    for (int j = 0; j < 4; ++j) {
        const double angle = 2 * pi * 0.25 * j + 0.6;
        // Each dot starts 0.08 of suck after the one before and lives for 0.7 of it, so the last
        // runs from 0.24 to 0.94 and none is left at 1. Dots not yet started or already done are
        // skipped.
        const double pp = std::clamp((s - 0.08 * j) / 0.7, 0.0, 1.0);
        if (!(pp > 0 && pp < 1))
            continue;
        const QPointF start(cx + 24 * std::cos(angle), cy + 24 * std::sin(angle));
        const QPointF target(mr.x + 0.5 * mr.w, mr.y + 0.3 * mr.h);
        // The exponent puts the dot ahead of its fade: at pp = 0.5 it has covered about 0.62 of
        // the way. The sine lifts the path by up to 6 units midway.
        const double q = std::pow(pp, 0.7);
        const QPointF pos(usLerp(start.x(), target.x(), q), usLerp(start.y(), target.y(), q) - 6 * std::sin(pi * pp));
        const double radius = (1 - 0.5 * pp) * 2.2;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0.204, 0.831, 0.6, 1 - pp));
        p.drawEllipse(pos, radius, radius);
        p.restore();
    }
}

} // namespace UploadScene
