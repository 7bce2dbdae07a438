// The real program under a private X server at the scale factors desktops
// set (QT_SCALE_FACTOR): the open island drawn whole inside its window and
// shape at the top centre, and the settings window's panes drawn at the
// window's scaled size.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cmath>

namespace {

constexpr int screenW = 2560;
constexpr int screenH = 1600;
constexpr int centreX = screenW / 2;
const QColor background(0x4A, 0x6A, 0x8A);

// Measured at a scale of 1 (the reference): the open overview island is
// 480 × 120 at the top centre; what it draws other than its black ground
// (cards, text, mascots) spans this box; this many of its pixels are pure
// black.
const QRect referenceContent(1048, 11, 465, 98);
constexpr double referenceBlack = 23106;
// The settings window's section title ("General") at a scale of 1: its ink,
// in the window.
const QRect referenceTitle(222, 24, 85, 43);

int px(double logical, double f) { return int(std::lround(logical * f)); }

QRect scaledAboutTopCentre(const QRect &r, double f)
{
    const double left = centreX - (centreX - r.left()) * f;
    const double right = centreX + (r.right() + 1 - centreX) * f;
    return QRect(int(std::lround(left)), int(std::lround(r.top() * f)), int(std::lround(right - left)),
                 int(std::lround(r.height() * f)));
}

bool near(const QRect &a, const QRect &b, int slack)
{
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
           std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

QString str(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window's X shape of that kind, as its rectangles (device pixels).
QList<QRect> shapeRects(const Desktop &d, const QString &id, xcb_shape_kind_t kind)
{
    QList<QRect> out;
    xcb_connection_t *c = xcb_connect(d.display().toUtf8().constData(), nullptr);
    if (!xcb_connection_has_error(c)) {
        xcb_shape_get_rectangles_reply_t *r =
            xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, id.toUInt(), kind), nullptr);
        const xcb_rectangle_t *rects = r ? xcb_shape_get_rectangles_rectangles(r) : nullptr;
        for (int i = 0; r && i < xcb_shape_get_rectangles_rectangles_length(r); ++i)
            out.append(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
        free(r);
    }
    xcb_disconnect(c);
    return out;
}

QRect bounds(const QList<QRect> &rects)
{
    QRect out;
    for (const QRect &r : rects)
        out |= r;
    return out;
}

// Position and size of a window on the root (device pixels).
QRect windowRect(const Desktop &d, const QString &id)
{
    const QString info = capture(d.display(), {QStringLiteral("xwininfo"), QStringLiteral("-id"), id});
    const auto num = [&](const QString &label) {
        const auto m = QRegularExpression(label + QStringLiteral(":\\s+(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return QRect(num(QStringLiteral("Absolute upper-left X")), num(QStringLiteral("Absolute upper-left Y")),
                 num(QStringLiteral("Width")), num(QStringLiteral("Height")));
}

// Rows of the shape's bottom-left corner that repeat the row above where the
// curve runs steeply (its edge moves 3 pixels or more over the two rows
// around): an outline cut in points and scaled up comes in such steps; one
// cut in device pixels follows the curve row by row.
QList<int> cornerSteps(const QList<QRect> &rects)
{
    const QRect all = bounds(rects);
    const auto leftAt = [&](int y) {
        int left = all.right() + 1;
        for (const QRect &r : rects)
            if (r.top() <= y && y <= r.bottom())
                left = std::min(left, r.left());
        return left;
    };
    QList<int> steps;
    for (int y = all.top() + all.height() / 2; y < all.bottom(); ++y) {
        const int above = leftAt(y - 1);
        if (above > all.left() && leftAt(y) == above && leftAt(y + 1) - above >= 3)
            steps.append(y);
    }
    return steps;
}

struct Drawn
{
    QRect content;     // what is neither the black ground nor the desktop
    double black = 0;  // pure black pixels
};

Drawn measure(const QImage &img, const QRect &area)
{
    Drawn out;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            if ((p & 0xFFFFFF) == 0) {
                ++out.black;
                continue;
            }
            if (QColor(p) == background)
                continue;
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) > 12)
                out.content |= QRect(x, y, 1, 1);
        }
    }
    return out;
}

QString factorName(double f)
{
    return QString::number(f).replace(QLatin1Char('.'), QLatin1Char('_'));
}

class IslandX11Scale : public ::testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
    }
    const QMap<QString, QString> scaled() const { return {{QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam())}}; }
};

} // namespace

TEST_P(IslandX11Scale, TheOpenIslandIsDrawnWholeAtTheTopCentre)
{
    const double f = GetParam();
    Desktop d(QStringLiteral("%1x%2x24").arg(screenW).arg(screenH));
    ASSERT_TRUE(d.ready);
    ClickCatcher desk(d.display().toUtf8(), screenW, screenH);
    Pebblo app(d, {}, QString(), QString(), {}, scaled());
    QString id;
    ASSERT_TRUE(waitFor([&] { return !(id = panelWindow(d)).isEmpty(); }, 15000)) << "no island window";

    // The window lies at the top centre inside the panel's 720 × 440 points,
    // covering only the island's part of them.
    const QRect canvas(centreX - px(360, f), 0, px(720, f), px(440, f));
    const QRect first = windowRect(d, id);
    EXPECT_TRUE(canvas.adjusted(-1, -1, 1, 1).contains(first)) << str(first).toStdString();
    EXPECT_EQ(first.top(), 0) << str(first).toStdString();
    EXPECT_LE(std::abs(first.center().x() - centreX), 2) << str(first).toStdString();

    // The greeting, then the compact island (240 × 24 points).
    const auto compact = [&] {
        const QImage img = d.shot();
        return !img.isNull() && dark(img, centreX - px(100, f), px(12, f)) &&
               !dark(img, centreX - px(160, f), px(12, f)) && !dark(img, centreX - px(100, f), px(60, f));
    };
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), centreX - px(230, f), px(100, f)); }, 20000)) << "no greeting";
    ASSERT_TRUE(waitFor(compact, 20000)) << "the island did not come to rest compact";

    // A click on it opens the overview: a shape of 480 × 120 points.
    mouse(d, centreX, px(8, f));
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    const QRect island(centreX - px(240, f), 0, px(480, f), px(120, f));
    QRect shape;
    EXPECT_TRUE(waitFor(
        [&] {
            shape = bounds(shapeRects(d, id, XCB_SHAPE_SK_BOUNDING)).translated(windowRect(d, id).topLeft());
            return near(shape, island, 1);
        },
        10000))
        << "shape " << str(shape).toStdString() << ", expected " << str(island).toStdString();

    // Its rounded corners are cut in device pixels.
    const QList<QRect> outline = shapeRects(d, id, XCB_SHAPE_SK_BOUNDING);
    const QList<int> steps = cornerSteps(outline);
    QString rows;
    for (const QRect &r : outline)
        rows += str(r) + QLatin1Char(' ');
    EXPECT_TRUE(steps.isEmpty()) << "the corner comes in steps at rows " << steps.size() << ": "
                                 << rows.toStdString();

    // Settled, it draws what the reference draws, scaled: the same box of
    // content and, in proportion, as much black (parts left undrawn are
    // black without a compositor).
    const QRect expected = scaledAboutTopCentre(referenceContent, f);
    Drawn drawn;
    QImage img;
    const bool settled = waitFor(
        [&] {
            img = d.shot();
            drawn = measure(img, island);
            return near(drawn.content, expected, 2 + int(std::ceil(f))) &&
                   std::abs(drawn.black / (referenceBlack * f * f) - 1) < 0.12;
        },
        8000);
    img.save(artifacts + QStringLiteral("/island-scale-%1.png").arg(factorName(f)));
    EXPECT_TRUE(settled) << "content " << str(drawn.content).toStdString() << ", expected " << str(expected).toStdString()
                         << "; black " << drawn.black << ", expected " << referenceBlack * f * f;
    // Nothing drawn outside the island.
    EXPECT_EQ(img.pixelColor(centreX - px(300, f), px(60, f)), background);
    EXPECT_EQ(img.pixelColor(centreX, px(140, f)), background);
}

TEST_P(IslandX11Scale, TheSettingsWindowsPanesAreDrawnAtItsScaledSize)
{
    const double f = GetParam();
    Desktop d(QStringLiteral("%1x%2x24").arg(screenW).arg(screenH));
    ASSERT_TRUE(d.ready);
    ClickCatcher desk(d.display().toUtf8(), screenW, screenH);
    Pebblo app(d, {}, QString(), QString(), {QStringLiteral("--settings")}, scaled());
    QString id;
    ASSERT_TRUE(waitFor(
        [&] {
            id = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), QStringLiteral("^Pebblo Settings$")})
                     .trimmed();
            return !id.isEmpty() && !id.contains(QLatin1Char('\n'));
        },
        15000))
        << "no settings window";
    // 720 × 560 points.
    const QRect window = windowRect(d, id);
    EXPECT_NEAR(window.width(), 720 * f, 1) << str(window).toStdString();
    EXPECT_NEAR(window.height(), 560 * f, 1) << str(window).toStdString();

    // The sidebar is 200 points wide, the section's title drawn at the
    // scale inside the detail column.
    int sidebar = 0;
    QRect title;
    QImage img;
    const QRect expectedTitle(window.left() + px(referenceTitle.left(), f), window.top() + px(referenceTitle.top(), f),
                              px(referenceTitle.width(), f), px(referenceTitle.height(), f));
    const bool drawn = waitFor(
        [&] {
            img = d.shot();
            if (img.isNull())
                return false;
            const int y = window.top() + px(400, f);
            const QColor side = img.pixelColor(window.left() + px(4, f), y);
            sidebar = 0;
            while (sidebar < window.width()) {
                const QColor c = img.pixelColor(window.left() + sidebar, y);
                if (std::abs(c.red() - side.red()) + std::abs(c.green() - side.green()) + std::abs(c.blue() - side.blue()) > 12)
                    break;
                ++sidebar;
            }
            title = QRect();
            for (int ty = window.top(); ty < window.top() + px(70, f); ++ty)
                for (int tx = window.left() + px(204, f); tx < window.right(); ++tx)
                    if (std::max({qRed(img.pixel(tx, ty)), qGreen(img.pixel(tx, ty)), qBlue(img.pixel(tx, ty))}) < 100)
                        title |= QRect(tx, ty, 1, 1);
            return std::abs(sidebar - 200 * f) <= 2 && near(title, expectedTitle, 3);
        },
        10000);
    img.copy(window).save(artifacts + QStringLiteral("/settings-scale-%1.png").arg(factorName(f)));
    EXPECT_TRUE(drawn) << "sidebar " << sidebar << ", expected " << 200 * f << "; title "
                       << str(title.translated(-window.topLeft())).toStdString() << ", expected "
                       << str(expectedTitle.translated(-window.topLeft())).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Factors, IslandX11Scale, ::testing::Values(1.0, 0.75, 1.25, 1.5, 2.0),
                         [](const auto &info) { return factorName(info.param).toStdString(); });
