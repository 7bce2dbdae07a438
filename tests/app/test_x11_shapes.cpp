// The real program under openbox without a compositing manager, the default
// of many light desktops: there a window's clear pixels show black, so the
// quick-task button and the recording's preview card must show the desktop
// around their round shapes; and the desktop mascot's default place leaves
// the button in view.

#include "x11_desktop_support.h"

#include "support/tone_server.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

// ClickCatcher's colour.
const QColor desk(0x4A, 0x6A, 0x8A);

bool isDesk(const QColor &c)
{
    return std::abs(c.red() - desk.red()) <= 4 && std::abs(c.green() - desk.green()) <= 4 &&
           std::abs(c.blue() - desk.blue()) <= 4;
}

// The one mapped window of this title's frame on the screen, or a null rect.
QRect windowRect(const Desktop &d, const QString &title)
{
    const QStringList ids = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                                  QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                  QStringLiteral("^") + title + QStringLiteral("$")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (ids.size() != 1)
        return {};
    const auto m = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+) .*Geometry: (\\d+)x(\\d+)"))
                       .match(geometry(d, ids[0]).simplified());
    return m.hasMatch() ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                m.captured(4).toInt())
                        : QRect();
}

// Points of a window's area that lie outside its round shape, with what
// each shows in the picture when it is not the desktop; empty when all do.
std::string notDesk(const QImage &shot, const QRect &window, const QList<QPoint> &points)
{
    QStringList wrong;
    for (const QPoint &p : points) {
        const QColor c = shot.pixelColor(window.topLeft() + p);
        if (!isDesk(c))
            wrong << QStringLiteral("(%1,%2)=%3").arg(p.x()).arg(p.y()).arg(c.name());
    }
    return wrong.join(QLatin1Char(' ')).toStdString();
}

// The 64 × 64 button's corners, the margin around its 48-point circle and
// the soft shadow's place below it.
const QList<QPoint> buttonOutside = {{1, 1},   {62, 1},  {1, 62},  {62, 62}, {10, 10}, {53, 10},
                                     {10, 53}, {53, 53}, {32, 3},  {3, 32},  {60, 32}, {32, 60}};

bool buttonDrawn(const Desktop &d, const QRect &button)
{
    // The circle's mint fill beside the plus sign.
    const QColor c = d.shot().pixelColor(button.topLeft() + QPoint(20, 32));
    return c.green() > 200 && c.red() > 130 && c.red() < 180;
}

bool settingsWindowShown(const Desktop &d)
{
    return !windowRect(d, QStringLiteral("Pebblo Settings")).isNull();
}

void click(const Desktop &d, int x, int y)
{
    mouse(d, x, y);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
}

// The pink of the card's "Grabar pantalla" label, whose thin strokes are
// blended with the card's dark ground.
bool pink(const QColor &c)
{
    return c.red() > 180 && c.red() > c.green() + 80 && c.blue() > 120;
}

} // namespace

TEST(X11Shapes, TheQuickTaskButtonShowsTheDesktopAroundItsCircleBesideTheMascot)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ASSERT_FALSE(Compositor::owned(d.display().toUtf8()));
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    SessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    // The mascot out on the desktop at its default place.
    Pebblo app(d, {{QStringLiteral("nubboOnDesktop"), true}}, bus.address);

    QRect button;
    ASSERT_TRUE(waitFor([&] {
        button = windowRect(d, QStringLiteral("Nueva tarea"));
        return !button.isNull() && buttonDrawn(d, button);
    }, 20000)) << "no quick-task button: " << app.process.readAllStandardError().toStdString();
    EXPECT_EQ(button.size(), QSize(64, 64));
    QImage shot = d.shot(artifacts + QStringLiteral("/shapes-quick-task.png"));
    EXPECT_EQ(notDesk(shot, button, buttonOutside), "") << "around the button's circle";

    // The mascot lands at the bottom right and leaves the button in view.
    QRect mascot;
    ASSERT_TRUE(waitFor([&] {
        mascot = windowRect(d, QStringLiteral("Pebblo Mascot"));
        return mascot.size() == QSize(120, 120) && mascot.bottom() > 700;
    }, 20000)) << "the mascot did not come out";
    // Landed and still.
    QRect before;
    ASSERT_TRUE(waitFor([&] {
        const QRect now = windowRect(d, QStringLiteral("Pebblo Mascot"));
        const bool still = now == before;
        before = now;
        return still;
    }, 10000));
    mascot = before;
    shot = d.shot(artifacts + QStringLiteral("/shapes-quick-task-and-mascot.png"));
    EXPECT_FALSE(mascot.intersects(button)) << "mascot " << mascot.x() << "," << mascot.y() << " button "
                                            << button.x() << "," << button.y();
    EXPECT_TRUE(buttonDrawn(d, button)) << "the button is covered";
    EXPECT_EQ(notDesk(shot, button, buttonOutside), "") << "around the button beside the mascot";

    // The settings window opened (the desktop entry's action, as a second
    // launch): the button still shows the desktop around its circle.
    QProcess second;
    second.setProcessEnvironment(app.env);
    second.start(pebbloPath, {QStringLiteral("--settings")});
    ASSERT_TRUE(second.waitForFinished(10000));
    ASSERT_TRUE(waitFor([&] { return settingsWindowShown(d); }, 10000)) << "no settings window";
    QThread::msleep(500); // its first frames, whatever they do to the others
    shot = d.shot(artifacts + QStringLiteral("/shapes-quick-task-after-settings.png"));
    EXPECT_TRUE(buttonDrawn(d, button));
    EXPECT_EQ(notDesk(shot, button, buttonOutside), "") << "after the settings window opened";
    // Hovered (its tooltip comes) and left: still cut to its circle.
    mouse(d, button.x() + 32, button.y() + 32);
    QThread::msleep(800);
    mouse(d, 300, 500);
    QThread::msleep(500);
    shot = d.shot(artifacts + QStringLiteral("/shapes-quick-task-hovered.png"));
    EXPECT_EQ(notDesk(shot, button, buttonOutside), "") << "after a hover";
}

TEST(X11Shapes, TheRecordingPreviewCardShowsTheDesktopAtItsRoundedCorners)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ASSERT_FALSE(Compositor::owned(d.display().toUtf8()));
    // The microphone: a tone on a sound server of the test's own.
    ToneServer tone;
    if (!tone.ready())
        GTEST_SKIP() << "no pulseaudio to run a private sound server";
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 1.0}});
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << app.process.readAllStandardError().toStdString();

    // The island opened on the record pill, its record button pressed.
    click(d, 640, 10);
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    QThread::msleep(800); // the pill row takes its place once the spring settles
    click(d, 815, 71);
    QThread::msleep(500);
    d.shot(artifacts + QStringLiteral("/shapes-recorder-card.png"));
    // "Grabar pantalla": the pink label in the card's left part.
    QPoint record;
    ASSERT_TRUE(waitFor([&] {
        const QImage shot = d.shot();
        QRect label;
        // Rows of text, not the small pink dots above it.
        for (int y = 40; y < 120; ++y) {
            QRect row;
            for (int x = 480; x < 640; ++x)
                if (pink(shot.pixelColor(x, y)))
                    row = row.united(QRect(x, y, 1, 1));
            if (row.width() > 40)
                label = label.united(row);
        }
        record = label.center();
        return label.width() > 40;
    }, 5000)) << "no record button";
    click(d, record.x(), record.y());
    // Our chooser: its first monitor's button, in its own coordinates.
    QStringList chooser;
    ASSERT_TRUE(waitFor([&] {
        chooser = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--name"),
                                        QStringLiteral("^Record screen$")}) // its English title
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return !chooser.isEmpty();
    }, 8000)) << "no monitor chooser";
    QThread::msleep(300);
    d.run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QStringLiteral("--window"), chooser.first(),
           QStringLiteral("180"), QStringLiteral("54")});
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});

    // The preview card floats at the top right, drawn: its dark top edge.
    QRect card;
    ASSERT_TRUE(waitFor([&] {
        card = windowRect(d, QStringLiteral("Recording"));
        return !card.isNull() && dark(d.shot(), card.x() + card.width() / 2, card.y() + 4);
    }, 15000)) << "no preview card";
    EXPECT_EQ(card.size(), QSize(232, 196));
    QThread::msleep(1500); // the live picture and the elapsed time come in
    const QImage shot = d.shot(artifacts + QStringLiteral("/shapes-recording-preview.png"));
    const int r = card.width() - 1, b = card.height() - 1;
    // Each corner's pixel and the one a step inside it along the diagonal,
    // both outside the 18-point rounding.
    EXPECT_EQ(notDesk(shot, card, {{0, 0}, {2, 2}, {r, 0}, {r - 2, 2}, {0, b}, {2, b - 2}, {r, b}, {r - 2, b - 2}}),
              "");
    // The card itself is there at its edges' middles.
    for (const QPoint &p : {QPoint(card.width() / 2, 3), QPoint(3, card.height() / 2),
                            QPoint(r - 3, card.height() / 2), QPoint(card.width() / 2, b - 3)})
        EXPECT_FALSE(isDesk(shot.pixelColor(card.topLeft() + p))) << p.x() << "," << p.y();
}
