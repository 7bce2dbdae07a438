// The real program under a private X server with a compositing manager: the
// mascot back on the desktop at start, dragged to a new place with the real
// pointer, right-clicked for the wardrobe and double-clicked home. Composited,
// its window is not cut to the mascot's pixels, so only the pointer rule
// decides where it catches clicks.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QThread>

namespace {

const QString mascotTitle = QStringLiteral("Pebblo Mascot");

// The mascot's mapped window's geometry text, or empty.
QString mascotWindow(const Desktop &d)
{
    const QStringList ids = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                                  QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                  QStringLiteral("^") + mascotTitle + QStringLiteral("$")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return ids.size() == 1 ? geometry(d, ids[0]).simplified() : QString();
}

bool mascotAt(const Desktop &d, QPoint origin)
{
    const QString g = mascotWindow(d);
    return g.contains(QStringLiteral("Position: %1,%2 ").arg(origin.x()).arg(origin.y())) &&
           g.contains(QLatin1String("Geometry: 120x120"));
}

void xdotool(const Desktop &d, const QStringList &args)
{
    d.run(QStringList{QStringLiteral("xdotool")} + args);
}

QVariant storedValue(const QString &key)
{
    JsonSettingsStore store(JsonSettingsStore::defaultPath(), 0);
    return store.value(key).value_or(QVariant());
}

} // namespace

TEST(DesktopMascotX11, DraggedRightClickedAndDoubleClickedHome)
{
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready);
    Compositor compositor(d, QStringLiteral("xcompmgr"));
    ASSERT_TRUE(compositor.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {{QStringLiteral("nubboOnDesktop"), true},
                   {QStringLiteral("desktopNubboX"), 400.0},
                   {QStringLiteral("desktopNubboY"), 300.0}});
    // Out on the desktop where it stood last time, once the greeting is over.
    ASSERT_TRUE(waitFor([&] { return mascotAt(d, QPoint(400, 300)); }, 20000)) << mascotWindow(d).toStdString();
    d.shot(artifacts + QStringLiteral("/desktop-mascot-out.png"));

    // Pressed on its body and dragged: the window follows the pointer.
    xdotool(d, {QStringLiteral("mousemove"), QStringLiteral("460"), QStringLiteral("360")});
    ASSERT_TRUE(waitFor([&] { return windowTakesPointer(d, mascotTitle, QPoint(60, 60)); }, 4000)) << "landed, over its body";
    xdotool(d, {QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 12; ++step) {
        xdotool(d, {QStringLiteral("mousemove"), QString::number(460 + 300 * step / 12),
                    QString::number(360 + 200 * step / 12)});
        QThread::msleep(40);
    }
    EXPECT_TRUE(waitFor([&] { return mascotAt(d, QPoint(700, 500)); }, 3000)) << mascotWindow(d).toStdString();
    d.shot(artifacts + QStringLiteral("/desktop-mascot-dragged.png"));
    xdotool(d, {QStringLiteral("mouseup"), QStringLiteral("1")});
    // Dropped on the bare desktop: it stays and its place is saved.
    EXPECT_TRUE(waitFor([&] {
        return storedValue(QStringLiteral("desktopNubboX")).toDouble() == 700 &&
               storedValue(QStringLiteral("desktopNubboY")).toDouble() == 500;
    }, 3000)) << storedValue(QStringLiteral("desktopNubboX")).toString().toStdString();
    QThread::msleep(600); // past the double-click time: the release was no click
    EXPECT_TRUE(mascotAt(d, QPoint(700, 500)));

    // A right click on its body opens the island on the wardrobe.
    ASSERT_FALSE(dark(d.shot(), 640, 100)) << "the island is closed";
    ASSERT_TRUE(waitFor([&] { return windowTakesPointer(d, mascotTitle, QPoint(60, 60)); }, 4000));
    xdotool(d, {QStringLiteral("click"), QStringLiteral("3")});
    EXPECT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 4000)) << "the island did not open";
    QThread::msleep(800); // the spring settles
    d.shot(artifacts + QStringLiteral("/desktop-mascot-wardrobe.png"));

    // A click on a clear corner of its window reaches the desktop below.
    xdotool(d, {QStringLiteral("mousemove"), QStringLiteral("704"), QStringLiteral("614")});
    ASSERT_TRUE(waitFor([&] { return !windowTakesPointer(d, mascotTitle, QPoint(4, 114)); }, 4000)) << "not over its body";
    xdotool(d, {QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return catcher.clicks() == 1; }, 2000)) << catcher.clicks();
    d.shot(artifacts + QStringLiteral("/desktop-mascot-corner.png"));

    // A double-click on it sends it home.
    xdotool(d, {QStringLiteral("mousemove"), QStringLiteral("760"), QStringLiteral("560")});
    ASSERT_TRUE(waitFor([&] { return windowTakesPointer(d, mascotTitle, QPoint(60, 60)); }, 4000));
    xdotool(d, {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                QStringLiteral("120"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return mascotWindow(d).isEmpty(); }, 4000)) << mascotWindow(d).toStdString();
    EXPECT_TRUE(waitFor([&] { return storedValue(QStringLiteral("nubboOnDesktop")) == QVariant(false); }, 3000));
    EXPECT_EQ(catcher.clicks(), 1) << "no click on the mascot went through it";
}
