// The real program under a private X server: the ways into the settings
// window without a tray (the island's gear, a second launch with
// --settings as the desktop entry's action runs it).

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

bool settingsWindowShown(const Desktop &d)
{
    return !capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--name"), QStringLiteral("^Pebblo Settings$")})
                .trimmed()
                .isEmpty();
}

class IslandX11Settings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
    }
};

} // namespace

TEST_F(IslandX11Settings, TheGearOpensTheIslandsSettingsPageWhoseLinkOpensTheWindow)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    QThread::msleep(800); // the spring settles
    EXPECT_FALSE(settingsWindowShown(d));
    // The gear sits in the open island's header, left of the sound button:
    // panel (474, 18).
    mouse(d, 280 + 474, 18);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(800); // the page springs in
    EXPECT_FALSE(settingsWindowShown(d)) << "the gear opens the island's own page";
    d.shot(artifacts + QStringLiteral("/island-settings-page.png"));
    // "Settings…" at the right end of the page's last row: panel (558, 100).
    mouse(d, 280 + 558, 100);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return settingsWindowShown(d); }, 8000)) << "no settings window";
    d.shot(artifacts + QStringLiteral("/settings-from-gear.png"));
}

TEST_F(IslandX11Settings, TheDesktopEntrysSettingsActionOpensTheWindowInTheRunningProgram)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    SessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    {
        Pebblo first(d, {}, bus.address);
        ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
        ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
        EXPECT_FALSE(settingsWindowShown(d));

        // The entry in the application list, with its Settings action.
        const QString entryPath = QDir::homePath() + QStringLiteral("/.local/share/applications/pebblo.desktop");
        QByteArray entry;
        ASSERT_TRUE(waitFor([&] {
            QFile f(entryPath);
            return f.open(QIODevice::ReadOnly) && !(entry = f.readAll()).isEmpty();
        }));
        const QString text = QString::fromUtf8(entry);
        const auto action = QRegularExpression(QStringLiteral("\\[Desktop Action Settings\\]\\nName=Settings\\nExec=\"([^\"]+)\" (.+)\\n"))
                                .match(text);
        ASSERT_TRUE(action.hasMatch()) << text.toStdString();
        EXPECT_EQ(QFileInfo(action.captured(1)).canonicalFilePath(), QFileInfo(pebbloPath).canonicalFilePath());

        // What the desktop runs for the action: a second launch that hands
        // the request to the first and leaves.
        QProcess second;
        second.setProcessEnvironment(first.env);
        second.start(action.captured(1), {action.captured(2)});
        ASSERT_TRUE(second.waitForFinished(5000));
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(waitFor([&] { return settingsWindowShown(d); }, 8000)) << "the running Pebblo showed no settings";
        d.shot(artifacts + QStringLiteral("/settings-from-action.png"));
        EXPECT_EQ(first.process.state(), QProcess::Running);
    }
    bus.stop();

    // Without a session bus the running one cannot be reached: it says so.
    Pebblo first(d, {});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    QProcess second;
    second.setProcessEnvironment(first.env);
    second.start(pebbloPath, {QStringLiteral("--settings")});
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("cannot be asked to open its settings"));
}
