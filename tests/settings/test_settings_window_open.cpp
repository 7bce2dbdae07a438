// The program's own settings window, on the program's shared state (in the
// test's private HOME).
#include "platform/settings_store.h"
#include "settings/settings_view.h"
#include "settings/settings_window.h"
#include "state/app_state.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SettingsWindowOpen, OpensOnASectionIsRaisedAgainAndStartsAfreshAfterClosing)
{
    SettingsWindow &settings = SettingsWindow::shared();
    settings.open(QStringLiteral("agents"));
    QQuickWindow *window = settings.window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->title(), SettingsView::text("settings.window.title"));
    ASSERT_TRUE(settings.view());
    EXPECT_EQ(settings.view()->sectionTitle(), "Agents");

    settings.view()->setStatusMessage("kept while open");
    settings.open(QStringLiteral("chat")); // already open: raised, switched
    EXPECT_EQ(settings.window(), window);
    EXPECT_EQ(settings.view()->sectionTitle(), "Chat");
    EXPECT_EQ(settings.view()->statusMessage(), "kept while open");
    EXPECT_EQ(AppState::shared().settings().textValue("settingsSection"), "chat");

    window->close();
    QTest::qWait(50);
    EXPECT_FALSE(settings.window());
    settings.open();
    ASSERT_TRUE(settings.window());
    EXPECT_EQ(settings.view()->statusMessage(), ""); // a new window, a new view
    EXPECT_EQ(settings.view()->sectionTitle(), "Chat"); // the section last chosen
    settings.window()->close();
    QTest::qWait(50);
}

} // namespace
