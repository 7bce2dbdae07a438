// The KWin script's report read into windows, with no KWin: order, ids
// that stay with a window, the active one, and entries that do not parse.

#include "platform/kwin_window_system.h"

#include <gtest/gtest.h>

namespace {

QByteArray report(const char *json) { return QByteArray(json); }

TEST(KWinWindowSystem, ReportsBecomeWindowsFrontMostFirstWithStableIds)
{
    // No report has been applied yet, and reported() tells that state apart from a report with an
    // empty list.
    KWinWindowSystem kwin{QDBusConnection(QString())};
    EXPECT_FALSE(kwin.reported());
    kwin.applyReport(report(R"([
        {"id":"{a}","pid":10,"resourceClass":"foot","caption":"one","x":0,"y":0,"width":100,"height":50,
         "minimized":false,"ordinary":true,"stacking":0,"active":false},
        {"id":"{b}","pid":20,"resourceClass":"plasmashell","caption":"panel","x":0,"y":760,"width":1280,"height":40,
         "minimized":false,"ordinary":false,"stacking":2,"active":false},
        {"id":"{c}","pid":-5,"resourceClass":"x","caption":"\"); evil(","x":10.4,"y":20.6,"width":30,"height":40,
         "minimized":true,"ordinary":true,"stacking":1,"active":true},
        {"pid":30,"caption":"no id"},
        "not an object"
    ])"));
    ASSERT_TRUE(kwin.reported());
    const QList<WindowInfo> list = kwin.windows();
    // Five entries come in and three stay: the one without an id and the bare string are skipped
    // without spoiling the rest.
    ASSERT_EQ(list.size(), 3);
    // Higher stacking comes first, so the order is 2, 1, 0: the panel, the minimized window, then
    // foot. Windows that are not ordinary are listed too, with their flag.
    EXPECT_EQ(list[0].title, QStringLiteral("panel"));
    EXPECT_FALSE(list[0].ordinary);
    // The quote and bracket in the caption must come through as plain text.
    EXPECT_EQ(list[1].title, QStringLiteral("\"); evil("));
    EXPECT_EQ(list[1].pid, 0) << "a negative pid is no pid";
    // Fractional positions are rounded to the nearest pixel: 10.4 gives 10 and 20.6 gives 21.
    EXPECT_EQ(list[1].frame, QRect(10, 21, 30, 40));
    EXPECT_TRUE(list[1].minimized);
    EXPECT_EQ(list[2].wmClass, QStringLiteral("foot"));
    EXPECT_EQ(list[2].pid, 10);
    ASSERT_TRUE(kwin.activeWindow().has_value());
    EXPECT_EQ(kwin.activeWindow()->title, QStringLiteral("\"); evil("));

    // The next report keeps each window's id; a window gone loses its own.
    const quint32 one = list[2].id;
    // Both ids are copied before the next report replaces the list.
    const quint32 panel = list[0].id;
    kwin.applyReport(report(R"([{"id":"{a}","pid":10,"caption":"one renamed","stacking":5},
                                {"id":"{d}","pid":40,"caption":"new","stacking":1}])"));
    const QList<WindowInfo> next = kwin.windows();
    ASSERT_EQ(next.size(), 2);
    // Window {a} moved from last to first and changed its caption, yet keeps its number, because
    // the id follows KWin's own id and not the position or title.
    EXPECT_EQ(next[0].id, one);
    EXPECT_EQ(next[0].title, QStringLiteral("one renamed"));
    EXPECT_NE(next[1].id, one);
    // The new window must not take over the number of the panel that has just gone, or a caller
    // still holding it would reach the wrong window.
    EXPECT_NE(next[1].id, panel);
    // No entry in this report is marked active, so the earlier active window is forgotten.
    EXPECT_FALSE(kwin.activeWindow().has_value());

    // A report that is not a list changes nothing.
    kwin.applyReport("{\"id\":\"{a}\"}");
    // The top level here is an object, so the two windows from before stay.
    EXPECT_EQ(kwin.windows().size(), 2);
}

TEST(KWinWindowSystem, WithoutKWinNothingStartsAndNothingIsRaised)
{
    KWinWindowSystem kwin{QDBusConnection(QString())};
    QString error;
    EXPECT_FALSE(kwin.start(&error));
    EXPECT_FALSE(error.isEmpty());
    kwin.applyReport(R"([{"id":"{a}","pid":10,"caption":"one"}])");
    // The id is a known one, so the refusal comes from the missing start and not from the lookup.
    EXPECT_FALSE(kwin.activate(kwin.windows().first().id)) << "not started: no script to raise it";
    EXPECT_FALSE(kwin.activate(999));
}

} // namespace
