// A pill's colour picked in Active pills as a person does: the pointer on
// the row's dot, then on a swatch, through the X server.
#include "model/pill_catalog.h"
#include "settings/settings_window.h"
#include "state/app_state.h"

#include "support/quick_items.h"
#include "support/window_pointer.h"
#include "support/wait_for.h"
#include "support/x_test_child.h"

#include <QProcess>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(PillColorPaletteX11, ChildPicksAndResetsAColourWithThePointer)
{
    if (qEnvironmentVariableIsEmpty("PEBBLO_PALETTE_X_CHILD"))
        GTEST_SKIP() << "only run by OnARealXServer";
    SettingsWindow::shared().open(QStringLiteral("activepills"));
    QQuickWindow *window = SettingsWindow::shared().window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);

    // The first row whose dot is in view.
    QQuickItem *dot = nullptr;
    QString pillId;
    for (QQuickItem *row : findAll(window->contentItem(), [](QQuickItem *i) {
             return i->objectName().startsWith(QStringLiteral("pillRow_")) && shown(i);
         })) {
        QQuickItem *d = findNamed(row, QStringLiteral("colorDot"));
        const QRectF r = sceneRect(d);
        if (d && r.top() > 0 && r.bottom() < window->height()) {
            dot = d;
            pillId = row->objectName().mid(QStringLiteral("pillRow_").size());
            break;
        }
    }
    ASSERT_TRUE(dot) << "no pill row in view";
    AppState &state = AppState::shared();
    ASSERT_FALSE(state.pillColors().contains(pillId));

    clickAt(window, dot);
    QQuickItem *swatch = nullptr;
    ASSERT_TRUE(waitFor([&] { return (swatch = shownNamed(window, QStringLiteral("swatch_3"))) != nullptr; }))
        << "the palette did not open";
    QTest::qWait(200);
    clickAt(window, swatch);
    const QString picked = PillColors::palette().at(3);
    EXPECT_TRUE(waitFor([&] { return state.pillColors().value(pillId) == picked; }))
        << "stored: " << state.pillColors().value(pillId).toStdString();
    EXPECT_TRUE(waitFor([&] { return !shownNamed(window, QStringLiteral("swatch_3")); })) << "the palette stays open";

    // A colour of the user's own offers "Default", which gives the catalogue's back.
    // The rows are made anew with the new colour.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *row = shownNamed(window, QStringLiteral("pillRow_") + pillId);
        return row && (dot = findNamed(row, QStringLiteral("colorDot")));
    }));
    QTest::qWait(200);
    clickAt(window, dot);
    QQuickItem *reset = nullptr;
    ASSERT_TRUE(waitFor([&] { return (reset = shownNamed(window, QStringLiteral("defaultColor"))) != nullptr; }));
    QTest::qWait(200);
    clickAt(window, reset);
    EXPECT_TRUE(waitFor([&] { return !state.pillColors().contains(pillId); }));
    window->close();
}

TEST(PillColorPaletteX11, OnARealXServer)
{
    if (!qEnvironmentVariableIsEmpty("PEBBLO_PALETTE_X_CHILD"))
        GTEST_SKIP();
    runTestOnX(QStringLiteral("PillColorPaletteX11.ChildPicksAndResetsAColourWithThePointer"), "PEBBLO_PALETTE_X_CHILD");
}

} // namespace
