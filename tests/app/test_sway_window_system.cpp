// sway's IPC as Pebblo reads it: the framing of its messages, the windows of
// a tree sway 1.7 gave (front-most first, what does not show counted as
// minimized), the window under a point of a drop, and what the island's
// placement asks of sway for each state a panel's window can be in.

#include "app/window_targeting.h"
#include "platform/sway_ipc.h"
#include "platform/sway_window_placement.h"
#include "platform/sway_window_system.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

QJsonObject fixtureTree()
{
    QFile f(QStringLiteral(PEBBLO_FIXTURES "/sway/tree-floating-tabbed-scratchpad.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

QStringList classes(const QList<WindowInfo> &windows)
{
    QStringList out;
    for (const WindowInfo &w : windows)
        out << w.wmClass;
    return out;
}

} // namespace

TEST(SwayIpcMessage, FramesAndTakesWholeMessagesOnly)
{
    const QByteArray one = SwayIpcMessage::frame(SwayIpcMessage::getTree, "{}");
    ASSERT_EQ(one.size(), 14 + 2);
    EXPECT_TRUE(one.startsWith("i3-ipc"));

    // Two messages and part of a third, as a socket may hand them over.
    const QByteArray event = SwayIpcMessage::frame(SwayIpcMessage::windowEvent, R"({"change":"new"})");
    QByteArray buffer = one + event + event.left(9);
    SwayIpcMessage::Message m;
    ASSERT_EQ(SwayIpcMessage::take(buffer, m), SwayIpcMessage::Parse::message);
    EXPECT_EQ(m.type, SwayIpcMessage::getTree);
    EXPECT_EQ(m.payload, "{}");
    ASSERT_EQ(SwayIpcMessage::take(buffer, m), SwayIpcMessage::Parse::message);
    EXPECT_EQ(m.type, SwayIpcMessage::windowEvent);
    EXPECT_EQ(m.payload, R"({"change":"new"})");
    EXPECT_EQ(SwayIpcMessage::take(buffer, m), SwayIpcMessage::Parse::incomplete);
    buffer += event.mid(9);
    EXPECT_EQ(SwayIpcMessage::take(buffer, m), SwayIpcMessage::Parse::message);
    EXPECT_TRUE(buffer.isEmpty());

    // Not sway: another magic, or a length no reply of sway's has.
    QByteArray other("HTTP/1.1 200 OK\r\n");
    EXPECT_EQ(SwayIpcMessage::take(other, m), SwayIpcMessage::Parse::invalid);
    QByteArray huge = SwayIpcMessage::frame(0, {});
    huge[6] = char(0xff);
    huge[9] = char(0x7f);
    EXPECT_EQ(SwayIpcMessage::take(huge, m), SwayIpcMessage::Parse::invalid);
    QByteArray part("i3-");
    EXPECT_EQ(SwayIpcMessage::take(part, m), SwayIpcMessage::Parse::incomplete);
}

// The fixture: on workspace 1, app.a tiled under the floating app.c and,
// above it, the focused app.b; app.d in the scratchpad; on workspace 2 (not
// shown) app.e and app.f in tabs.
TEST(SwayWindowSystem, TreeGivesEveryWindowFrontMostFirst)
{
    const auto tree = SwayWindowSystem::parseTree(fixtureTree());
    EXPECT_EQ(classes(tree.windows),
              (QStringList{"app.b", "app.c", "app.a", "app.d", "app.e", "app.f"}));
    ASSERT_TRUE(tree.focused);
    EXPECT_EQ(tree.focused->wmClass, QStringLiteral("app.b"));
    EXPECT_EQ(tree.focused->title, QStringLiteral("Window B"));
    EXPECT_EQ(tree.focused->id, 8u);
    EXPECT_GT(tree.focused->pid, 0);
    EXPECT_EQ(tree.focused->frame, QRect(50, 60, 300, 200));
    // A tab's bar above the window counts as its frame's top.
    const auto e = std::find_if(tree.windows.begin(), tree.windows.end(),
                                [](const WindowInfo &w) { return w.wmClass == QLatin1String("app.e"); });
    ASSERT_NE(e, tree.windows.end());
    EXPECT_EQ(e->frame, QRect(0, 0, 1280, 800));
    for (const WindowInfo &w : tree.windows) {
        const bool shown = w.wmClass == QLatin1String("app.a") || w.wmClass == QLatin1String("app.b") ||
                           w.wmClass == QLatin1String("app.c");
        EXPECT_EQ(w.minimized, !shown) << w.wmClass.toStdString();
        EXPECT_TRUE(w.ordinary);
    }
}

TEST(SwayWindowSystem, TheWindowUnderADropIsTheTopMostShownThere)
{
    FakeWindowSystem windows;
    windows.list = SwayWindowSystem::parseTree(fixtureTree()).windows;
    const auto pidOf = [&](const char *cls) {
        for (const WindowInfo &w : windows.list)
            if (w.wmClass == QLatin1String(cls))
                return w.pid;
        return qint64(0);
    };
    const struct
    {
        QPoint at;
        const char *owner; // nullptr: none
    } cases[] = {
        {{60, 70}, "app.b"},   // only b
        {{200, 150}, "app.b"}, // b over c
        {{450, 350}, "app.c"}, // c beside b
        {{900, 700}, "app.a"}, // the tiled window under the floating ones
        {{2000, 10}, nullptr}, // off the output
    };
    for (const auto &c : cases) {
        const auto target = windowTargetAt(c.at, windows, /*ownPid*/ 1);
        if (!c.owner) {
            EXPECT_FALSE(target) << c.at.x() << "," << c.at.y();
            continue;
        }
        ASSERT_TRUE(target) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(target->pid, pidOf(c.owner)) << c.at.x() << "," << c.at.y();
    }
    // Our own windows never count: under b lies c, then a.
    EXPECT_EQ(windowTargetAt({200, 150}, windows, pidOf("app.b"))->pid, pidOf("app.c"));
}

namespace {

// A tree of two outputs side by side, with one XWayland window (X id 0x400007)
// in the shape sway gives it.
QJsonObject treeWith(const QJsonObject &window, bool floating, const char *onOutput = "A")
{
    const auto rect = [](int x, int y, int w, int h) {
        return QJsonObject{{"x", x}, {"y", y}, {"width", w}, {"height", h}};
    };
    const auto output = [&](const char *name, int x, bool holds) {
        QJsonObject ws{{"type", "workspace"}, {"name", name}, {"rect", rect(x, 0, 1280, 800)},
                       {"nodes", QJsonArray{}}, {"floating_nodes", QJsonArray{}}};
        if (holds)
            ws[floating ? "floating_nodes" : "nodes"] = QJsonArray{window};
        return QJsonObject{{"type", "output"}, {"name", name}, {"rect", rect(x, 0, 1280, 800)},
                           {"nodes", QJsonArray{ws}}, {"floating_nodes", QJsonArray{}}};
    };
    return QJsonObject{{"type", "root"},
                       {"nodes", QJsonArray{output("A", 0, QLatin1String(onOutput) == QLatin1String("A")),
                                            output("B", 1280, QLatin1String(onOutput) == QLatin1String("B"))}}};
}

QJsonObject xWindow(const char *type, const char *border, bool sticky, QRect r)
{
    return QJsonObject{{"id", 42}, {"type", type}, {"pid", 77}, {"window", 0x400007}, {"shell", "xwayland"},
                       {"border", border}, {"sticky", sticky},
                       {"rect", QJsonObject{{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}}}};
}

} // namespace

TEST(SwayWindowPlacement, AsksOnlyForWhatIsNotSoYet)
{
    const quint32 x = 0x400007;
    const std::optional<QPoint> none;
    const struct
    {
        const char *what;
        QJsonObject tree;
        std::optional<QPoint> wanted;
        QString expected;
    } cases[] = {
        {"tiled with a border, as sway maps it", treeWith(xWindow("con", "normal", false, {533, 25, 533, 875}), false),
         QPoint(280, 0), "[con_id=42] floating enable, border none, sticky enable, move absolute position 280 0"},
        {"floated and centred, as sway leaves it after a resize",
         treeWith(xWindow("floating_con", "none", true, {280, 180, 720, 440}), true), QPoint(280, 0),
         "[con_id=42] move absolute position 280 0"},
        {"in place", treeWith(xWindow("floating_con", "none", true, {520, 0, 240, 24}), true), QPoint(520, 0), {}},
        {"bordered again", treeWith(xWindow("floating_con", "pixel", true, {520, 0, 240, 24}), true), QPoint(520, 0),
         "[con_id=42] border none, move absolute position 520 0"},
        {"asked onto the second output", treeWith(xWindow("floating_con", "none", true, {520, 0, 240, 24}), true),
         QPoint(1800, 0), "[con_id=42] move absolute position 1800 0"},
        {"no place asked: the top centre of its output",
         treeWith(xWindow("floating_con", "none", true, {1300, 300, 240, 24}), true, "B"), none,
         "[con_id=42] move absolute position 1800 0"},
        {"no place asked, tiled: centred by its tiled width",
         treeWith(xWindow("con", "normal", false, {533, 25, 533, 875}), false), none,
         "[con_id=42] floating enable, border none, sticky enable, move absolute position 373 0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SwayWindowPlacement::commandFor(c.tree, x, c.wanted), c.expected) << c.what;
    // Not mapped yet: nothing to ask.
    EXPECT_EQ(SwayWindowPlacement::commandFor(cases[0].tree, 0x500001, QPoint(280, 0)), QString());
}
