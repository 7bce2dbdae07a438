// `pebblo --workspace` under a private X server with a window manager: the
// dock's page, driven with the real pointer, widens the panel, drags it to
// another edge and places it on a third one.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace {

const int screenW = 1280;
const int screenH = 800;

// The dock panel's frame as the X server has it; empty while it is not mapped.
QRect dockFrame(const Desktop &d)
{
    const QStringList ids = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                                  QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                  QStringLiteral("^Pebblo$")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    static const QRegularExpression form(QStringLiteral(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const QString &id : ids) {
        const QRegularExpressionMatch m = form.match(geometry(d, id));
        if (m.hasMatch())
            return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    }
    return {};
}

// The buttons' own colour (the page's --panel), not the page behind them.
bool buttonAt(const QImage &img, QPoint p)
{
    const QColor c = img.pixelColor(p);
    return std::abs(c.red() - 0x1f) <= 4 && std::abs(c.green() - 0x21) <= 4 && std::abs(c.blue() - 0x27) <= 4;
}

void click(const Desktop &d, QPoint p)
{
    mouse(d, p.x(), p.y());
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

TEST(WorkspaceStandaloneX11, TheDocksPageWidensDragsAndPlacesThePanel)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    const QString shots = qEnvironmentVariable("PEBBLO_ARTIFACTS", artifacts);
    QDir().mkpath(shots);
    Desktop d(QStringLiteral("%1x%2x24").arg(screenW).arg(screenH));
    ASSERT_TRUE(d.ready);
    Pebblo app(d, {}, QString(), QString(), {QStringLiteral("--workspace")},
               {{QStringLiteral("PEBBLO_WORKSPACE_ROOT"), QStringLiteral(PEBBLO_SOURCE_DIR "/workspace")}});

    // The strip on the right edge, once its page has drawn its buttons.
    QRect f;
    ASSERT_TRUE(waitFor([&] {
        f = dockFrame(d);
        return f.size() == QSize(120, 480) && f.right() == screenW - 1;
    }, 20000)) << "no 120 × 480 strip on the right edge: " << text(f).toStdString();
    const QPoint chat = f.topLeft() + QPoint(14, 60);
    ASSERT_TRUE(waitFor([&] { return buttonAt(d.shot(), chat); }, 40000)) << "the strip's page never drew its buttons";
    d.shot(shots + QStringLiteral("/standalone-1-strip.png"));

    // "Ampliar", above the edge buttons: the panel widens on the same edge.
    click(d, f.topLeft() + QPoint(60, 399));
    ASSERT_TRUE(waitFor([&] {
        f = dockFrame(d);
        return f.width() > 120 && f.right() == screenW - 1;
    }, 15000)) << "the panel did not widen: " << text(f).toStdString();
    EXPECT_EQ(f.size(), QSize(360, 320)) << "the tasks page at its default size";
    ASSERT_TRUE(waitFor([&] { return buttonAt(d.shot(), f.topLeft() + QPoint(10, 10)); }, 15000))
        << "the widened page shows no handle";
    d.shot(shots + QStringLiteral("/standalone-2-expanded.png"));

    // The handle at the bar's left end, pressed and carried to the left edge.
    const QRect before = f;
    mouse(d, f.x() + 18, f.y() + 18);
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int x = f.x(); x >= 10; x -= 120)
        mouse(d, x, 400);
    mouse(d, 10, 400);
    const bool docked = waitFor([&] {
        f = dockFrame(d);
        return f.x() == 0;
    }, 15000);
    d.run({QStringLiteral("xdotool"), QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(docked) << "the drag did not take the panel to the left edge: " << text(f).toStdString();
    EXPECT_EQ(f.size(), before.size());
    EXPECT_NE(f.topLeft(), before.topLeft());
    d.shot(shots + QStringLiteral("/standalone-3-dragged-left.png"));

    // "Contraer" at the bar's right end: back to the strip, still on the left.
    mouse(d, 640, 700);
    ASSERT_TRUE(waitFor([&] { return dockFrame(d).x() == 0; }, 3000)) << "the panel left the edge after the drag";
    click(d, f.topLeft() + QPoint(f.width() - 40, 18));
    ASSERT_TRUE(waitFor([&] {
        f = dockFrame(d);
        return f.size() == QSize(120, 480) && f.x() == 0;
    }, 15000)) << "no strip on the left edge: " << text(f).toStdString();
    ASSERT_TRUE(waitFor([&] { return buttonAt(d.shot(), f.topLeft() + QPoint(14, 60)); }, 15000));

    // The last edge button places the strip flat along the bottom.
    click(d, f.topLeft() + QPoint(102, 432));
    ASSERT_TRUE(waitFor([&] {
        f = dockFrame(d);
        return f.size() == QSize(480, 120) && f.bottom() == screenH - 1;
    }, 15000)) << "the strip is not on the bottom edge: " << text(f).toStdString();
    ASSERT_TRUE(waitFor([&] { return buttonAt(d.shot(), f.topLeft() + QPoint(70, 20)); }, 15000))
        << "the flat strip shows no buttons";
    d.shot(shots + QStringLiteral("/standalone-4-bottom.png"));
}
