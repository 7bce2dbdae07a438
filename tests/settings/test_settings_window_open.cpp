// The program's own settings window, on the program's shared state (in the
// test's private HOME).
#include "platform/settings_store.h"
#include "settings/settings_view.h"
#include "settings/settings_window.h"
#include "state/app_state.h"

#include "support/xvfb_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Works on the shared instance, which outlives the test. Its parts follow one another: the second
// open() needs the window of the first, and the last one relies on "chat" having been stored.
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
    // The window is not gone when close() returns. The event loop has to run before window() gives
    // null and the next open() makes a new window.
    QTest::qWait(50);
    EXPECT_FALSE(settings.window());
    settings.open();
    ASSERT_TRUE(settings.window());
    EXPECT_EQ(settings.view()->statusMessage(), ""); // a new window, a new view
    EXPECT_EQ(settings.view()->sectionTitle(), "Chat"); // the section last chosen
    // Closed again because the instance is shared: a window left open would be reused by a later
    // open() in the same process.
    settings.window()->close();
    QTest::qWait(50);
}

// Run by the test below inside the private X server: opens the window and
// keeps it up until the picture is taken.
TEST(SettingsWindowOpen, ChildOnTheXServer)
{
    // The variable does two jobs: being set marks the child process, and its value is the path of
    // the file that tells the parent the window is up.
    if (qEnvironmentVariableIsEmpty("PEBBLO_SETTINGS_X_CHILD"))
        GTEST_SKIP() << "only run by WindowOnARealXServer";
    SettingsWindow::shared().open(QStringLiteral("agents"));
    ASSERT_TRUE(SettingsWindow::shared().window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(SettingsWindow::shared().window()));
    QFile ready(qEnvironmentVariable("PEBBLO_SETTINGS_X_CHILD"));
    ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
    ready.close();
    // The parent polls every 50 ms, waits another 500 ms and then runs import and xwininfo. All of
    // that has to fit into these 3 s, or the window is gone from the picture.
    QTest::qWait(3000);
}

// The window as a person sees it: under Xvfb with a window manager, framed,
// titled and at its size.
TEST(SettingsWindowOpen, WindowOnARealXServer)
{
    if (!qEnvironmentVariableIsEmpty("PEBBLO_SETTINGS_X_CHILD"))
        GTEST_SKIP();
    if (QStandardPaths::findExecutable("openbox").isEmpty() || QStandardPaths::findExecutable("import").isEmpty())
        GTEST_SKIP() << "needs openbox and ImageMagick's import";
    XvfbServer x;
    if (x.display().isEmpty())
        GTEST_SKIP() << "Xvfb did not start";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    QProcess wm;
    wm.setProcessEnvironment(env);
    wm.start("openbox", {});
    ASSERT_TRUE(wm.waitForStarted(5000));
    QTest::qWait(500);

    const QString ready = QDir::tempPath() + "/settings-window-ready-" + QString::number(QCoreApplication::applicationPid());
    // The file's existence is the signal, so a leftover from an earlier run with the same process
    // id would end the wait too early.
    QFile::remove(ready);
    QProcess child;
    QProcessEnvironment childEnv = env;
    // The child must use the X11 platform plugin whatever the parent runs on, and the software
    // backend spares it the need for OpenGL on the virtual server.
    childEnv.insert("QT_QPA_PLATFORM", "xcb");
    childEnv.insert("QT_QUICK_BACKEND", "software");
    childEnv.insert("PEBBLO_SETTINGS_X_CHILD", ready);
    child.setProcessEnvironment(childEnv);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SettingsWindowOpen.ChildOnTheXServer"});
    ASSERT_TRUE(child.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    // Ends on the signal, after 10 s, or as soon as the child exits, so a crash is reported at
    // once together with the child's output.
    while (!QFile::exists(ready) && clock.elapsed() < 10000 && child.state() == QProcess::Running)
        QTest::qWait(50);
    ASSERT_TRUE(QFile::exists(ready)) << child.readAll().toStdString();
    QTest::qWait(500);

    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/settings");
    QDir().mkpath(dir);
    EXPECT_EQ(x.run("import", {"-window", "root", dir + "/x11-window.png"}), 0);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start("xwininfo", {"-root", "-tree"});
    probe.waitForFinished(5000);
    const QString tree = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(tree.contains(SettingsView::text("settings.window.title"))) << tree.toStdString();
    // xwininfo prints sizes as width x height. The window manager's frame is a separate, larger
    // window, so 720x560 is the client area the program asked for.
    EXPECT_TRUE(tree.contains("720x560")) << tree.toStdString();

    // The child ends by itself once its wait is over. Exit code 0 means that its own assertions
    // held too.
    child.waitForFinished(10000);
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    wm.terminate();
    wm.waitForFinished(3000);
    QFile::remove(ready);
}

} // namespace
