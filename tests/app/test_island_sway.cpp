// The real program in a headless sway session, beside native Wayland
// windows: the island floats at the top centre of its output whatever sway
// does to it, clicks beside it reach the native window below, and the
// agent's terminal, a native window, is brought forward from the island.

#include "support/native_window_log.h"
#include "support/sway_session.h"

#include "app/window_targeting.h"
#include "platform/settings_store.h"
#include "platform/sway_window_system.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace {

const QString pebbloPath = QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo");
const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");
const QString nativeWindow = QStringLiteral(PEBBLO_SOURCE_DIR "/tests/support/native_click_window.py");

int countOf(const QList<QJsonObject> &lines, const QString &event)
{
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const QJsonObject &o) { return o.value(QLatin1String("event")).toString() == event; }));
}

int brightPixels(const QImage &img, const QRect &r)
{
    int n = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
    return n;
}

// The launch greeting on a 1280 wide output: the mascot large at the centre.
bool greetingShown(const QImage &img)
{
    return brightPixels(img, QRect(605, 85, 70, 25)) > 500;
}

// The open island's tabs: the grey "Sesiones" among them.
bool tabsShown(const QImage &img)
{
    return pixelsWhere(img, QRect(455, 12, 36, 12), [](QColor c) {
               return c.red() > 115 && c.green() > 115 && c.blue() > 115;
           }) > 15;
}

// The home page's first card is the Tasks one, with its yellow bee.
bool tasksCardShown(const QImage &img)
{
    return pixelsWhere(img, QRect(435, 55, 40, 40), [](QColor c) {
               return c.red() > 190 && c.green() > 150 && c.blue() < 100;
           }) > 100;
}

class IslandSway : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
        ASSERT_TRUE(s.ready()) << s.error().toStdString();
    }
    void TearDown() override
    {
        for (auto &p : programs) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(2000);
            }
        }
        programs.clear();
    }

    // A native window of the test's own, logging what it gets to `log`.
    QProcess *startNative(const QString &appId, const QString &log, const QMap<QString, QString> &env = {})
    {
        programs.push_back(s.start(QStringLiteral("/usr/bin/python3"),
                                   {s.reachable(nativeWindow), log, QStringLiteral("--app-id"), appId,
                                    QStringLiteral("--title"), appId},
                                   env));
        return programs.back().get();
    }
    bool nativeMapped(const QString &appId)
    {
        return SwaySession::waitUntil([&] { return s.viewWithAppId(appId).has_value(); }, 15000);
    }

    QProcess *startPebblo()
    {
        {
            JsonSettingsStore store(s.home() + QStringLiteral("/.config/Pebblo/settings.json"), 0);
            store.setValue(QStringLiteral("autoCloseInterval"), 1.0);
            store.flush();
        }
        s.chownToUser(s.home());
        // The test's own settings for the program (no workspace server).
        QMap<QString, QString> env;
        if (qEnvironmentVariableIsSet("PEBBLO_WORKSPACE_ROOT"))
            env.insert(QStringLiteral("PEBBLO_WORKSPACE_ROOT"), qEnvironmentVariable("PEBBLO_WORKSPACE_ROOT"));
        programs.push_back(s.start(s.reachable(pebbloPath), {}, env));
        pebblo = programs.back().get();
        return pebblo;
    }
    // The island's container: Pebblo's mapped XWayland window named Pebblo.
    std::optional<QJsonObject> island() const
    {
        if (!pebblo)
            return std::nullopt;
        const qint64 pid = pebblo->processId();
        return s.view([pid](const QJsonObject &n) {
            return n.value(QLatin1String("pid")).toInteger() == pid &&
                   n.value(QLatin1String("shell")).toString() == QLatin1String("xwayland") &&
                   n.value(QLatin1String("name")).toString() == QLatin1String("Pebblo");
        });
    }
    // Floating, borderless, sticky and at the top centre of a screen this
    // wide; `why` says what is not.
    bool islandPlaced(int screenWidth, std::string *why = nullptr) const
    {
        const auto node = island();
        if (!node) {
            if (why)
                *why = "no island window in the tree";
            return false;
        }
        const QRect r = SwaySession::rectOf(*node);
        const bool ok = node->value(QLatin1String("type")).toString() == QLatin1String("floating_con") &&
                        node->value(QLatin1String("border")).toString() == QLatin1String("none") &&
                        node->value(QLatin1String("sticky")).toBool() && r.y() == 0 &&
                        r.x() == (screenWidth - r.width()) / 2;
        if (why)
            *why = QJsonDocument(*node).toJson(QJsonDocument::Compact).left(600).toStdString();
        return ok;
    }

    SwaySession s;
    std::vector<std::unique_ptr<QProcess>> programs;
    QProcess *pebblo = nullptr;
};

} // namespace

TEST_F(IslandSway, IslandFloatsAtTheTopCentreAndStaysThere)
{
    const QString log = s.home() + QStringLiteral("/native.log");
    startNative(QStringLiteral("pebblo.test.native"), log);
    ASSERT_TRUE(nativeMapped(QStringLiteral("pebblo.test.native")));
    startPebblo();
    std::string why;
    ASSERT_TRUE(SwaySession::waitUntil([&] { return islandPlaced(1280, &why); }, 20000)) << why;
    s.shot(artifacts + QStringLiteral("/sway-island-placed.png"));

    // Through the greeting, as the island opens and closes again.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 4000) {
        ASSERT_TRUE(islandPlaced(1280, &why)) << "after " << t.elapsed() << " ms: " << why;
        QThread::msleep(100);
    }
    // The native window keeps its tile: the island is not tiled beside it.
    const auto native = s.viewWithAppId(QStringLiteral("pebblo.test.native"));
    ASSERT_TRUE(native);
    EXPECT_EQ(SwaySession::rectOf(*native).width(), 1280)
        << "a window of Pebblo's is tiled beside it: " << s.readFile(s.logFile(pebbloPath)).right(3000).toStdString();

    // sway moves it (a person dragging it with the modifier key, say): it
    // goes back.
    const qint64 con = island()->value(QLatin1String("id")).toInteger();
    ASSERT_TRUE(s.command(QStringLiteral("[con_id=%1] move absolute position 100 300").arg(con)));
    EXPECT_TRUE(SwaySession::waitUntil([&] { return islandPlaced(1280, &why); }, 5000)) << why;

    // Another workspace shows it too.
    ASSERT_TRUE(s.command(QStringLiteral("workspace 2")));
    EXPECT_TRUE(SwaySession::waitUntil([&] {
        const QJsonObject tree = s.tree();
        // The island's container sits in the shown workspace's floating list.
        for (const QJsonValue &out : tree.value(QLatin1String("nodes")).toArray())
            for (const QJsonValue &w : out.toObject().value(QLatin1String("nodes")).toArray())
                if (w.toObject().value(QLatin1String("name")).toString() == QLatin1String("2"))
                    for (const QJsonValue &f : w.toObject().value(QLatin1String("floating_nodes")).toArray())
                        if (f.toObject().value(QLatin1String("id")).toInteger() == con)
                            return true;
        return false;
    }, 5000)) << "the island stayed on workspace 1";
    EXPECT_TRUE(islandPlaced(1280, &why)) << why;
    ASSERT_TRUE(s.command(QStringLiteral("workspace 1")));

    // The output changes size: the island goes to its new top centre.
    ASSERT_TRUE(s.command(QStringLiteral("output HEADLESS-1 resolution 1600x900")));
    EXPECT_TRUE(SwaySession::waitUntil([&] { return islandPlaced(1600, &why); }, 8000)) << why;
    s.shot(artifacts + QStringLiteral("/sway-island-wider-output.png"));
}

TEST_F(IslandSway, ClickBesideTheIslandReachesTheNativeWindowBelow)
{
    const QString log = s.home() + QStringLiteral("/native.log");
    startNative(QStringLiteral("pebblo.test.native"), log);
    ASSERT_TRUE(nativeMapped(QStringLiteral("pebblo.test.native")));
    startPebblo();
    std::string why;
    ASSERT_TRUE(SwaySession::waitUntil([&] { return islandPlaced(1280, &why); }, 20000)) << why;
    // The greeting over, the island rests compact (240 × 24 at the top).
    ASSERT_TRUE(SwaySession::waitUntil([&] {
        const auto node = island();
        return node && SwaySession::rectOf(*node).height() <= 60;
    }, 20000)) << "the island's window never came down to the compact island: "
               << QJsonDocument(island().value_or(QJsonObject())).toJson(QJsonDocument::Compact).left(400).toStdString();
    s.shot(artifacts + QStringLiteral("/sway-island-compact.png"));

    // Where the old 720 × 440 window lay, beside and below the island.
    const int before = countOf(logLines(log), QStringLiteral("press"));
    for (const QPoint p : {QPoint(640, 200), QPoint(330, 100), QPoint(950, 30)}) {
        ASSERT_TRUE(s.click(p));
    }
    EXPECT_TRUE(SwaySession::waitUntil([&] { return countOf(logLines(log), QStringLiteral("press")) == before + 3; }, 5000))
        << "presses that reached the native window: " << countOf(logLines(log), QStringLiteral("press")) - before;
    // The island itself still takes its own clicks.
    const int reached = countOf(logLines(log), QStringLiteral("press"));
    ASSERT_TRUE(s.click(QPoint(640, 10)));
    QThread::msleep(500);
    EXPECT_EQ(countOf(logLines(log), QStringLiteral("press")), reached) << "a click on the island went through it";
    // and opens on it, drawn where sway shows the window: sway keeps a
    // floating window at least 50 high and re-centres it when asked for less,
    // which once left the content drawn out of sight.
    EXPECT_TRUE(SwaySession::waitUntil([&] { return tabsShown(s.shot()); }, 8000))
        << "the island did not open: " << s.shot(artifacts + QStringLiteral("/sway-island-not-opened.png")).isNull();
}

// The IPC client on the real sway: requests answered, events delivered to a
// subscriber as windows come and go.
TEST_F(IslandSway, IpcAnswersAndDeliversWindowEvents)
{
    SwayIpc ipc(s.swaySock());
    EXPECT_TRUE(ipc.answers());
    EXPECT_FALSE(ipc.command(QStringLiteral("no_such_command")));
    SwayIpcEvents events({QStringLiteral("window")}, s.swaySock());
    ASSERT_TRUE(SwaySession::waitUntil([&] { return events.subscribed(); }, 3000));
    QStringList changes;
    QObject::connect(&events, &SwayIpcEvents::event, [&](quint32 type, const QJsonDocument &doc) {
        if (type == SwayIpcMessage::windowEvent &&
            doc.object().value(QLatin1String("container")).toObject().value(QLatin1String("app_id")).toString() ==
                QLatin1String("pebblo.test.events"))
            changes << doc.object().value(QLatin1String("change")).toString();
    });
    QProcess *native = startNative(QStringLiteral("pebblo.test.events"), s.home() + QStringLiteral("/events.log"));
    EXPECT_TRUE(SwaySession::waitUntil([&] { return changes.contains(QLatin1String("new")); }, 15000));
    native->terminate();
    EXPECT_TRUE(SwaySession::waitUntil([&] { return changes.contains(QLatin1String("close")); }, 8000))
        << changes.join(QLatin1Char(' ')).toStdString();
}

namespace {

// Claude Code in foot, working in `project`: the relay Pebblo wrote into its
// support folder, run as Claude Code runs it, with the payload on stdin.
bool sendHook(const SwaySession &s, const QString &fixture, const QString &project)
{
    QFile f(QStringLiteral(PEBBLO_FIXTURES "/agents/") + fixture);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    o.insert(QStringLiteral("cwd"), project);
    const QString relay = s.home() + QStringLiteral("/.local/share/Brimlet/bl-hook");
    auto hook = s.start(relay, {},
                        {{QStringLiteral("TERM_PROGRAM"), QStringLiteral("foot")},
                         {QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"), QStringLiteral("/usr/share/applications/foot.desktop")},
                         {QStringLiteral("CLAUDE_PROJECT_DIR"), project}});
    hook->write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    hook->closeWriteChannel();
    return hook->waitForFinished(10000) && hook->exitCode() == 0;
}

} // namespace

// The agent's terminal is a native window (foot, as the desktop launched
// it); another native window has the keyboard. From the island's session,
// Pebblo brings the terminal forward and gives it the keyboard.
TEST_F(IslandSway, TheAgentsTerminalIsBroughtForwardFromTheIsland)
{
    const QString terminalLog = s.home() + QStringLiteral("/terminal.log");
    const QString editorLog = s.home() + QStringLiteral("/editor.log");
    // As the desktop starts foot from its desktop file: the launch
    // variables name the process that is the application.
    programs.push_back(s.start(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"),
                                QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE_PID=$$ exec /usr/bin/python3 \"$0\" \"$1\" "
                                               "--app-id pebblo.test.terminal --title terminal"),
                                s.reachable(nativeWindow), terminalLog},
                               {{QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"),
                                 QStringLiteral("/usr/share/applications/foot.desktop")},
                                {QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE_PID"), QStringLiteral("0")}}));
    const qint64 terminalPid = programs.back()->processId();
    ASSERT_TRUE(nativeMapped(QStringLiteral("pebblo.test.terminal")));
    startNative(QStringLiteral("pebblo.test.editor"), editorLog);
    ASSERT_TRUE(nativeMapped(QStringLiteral("pebblo.test.editor")));
    ASSERT_TRUE(s.command(QStringLiteral("[app_id=pebblo.test.editor] focus")));
    ASSERT_TRUE(SwaySession::waitUntil([&] {
        const auto f = s.focusedView();
        return f && f->value(QLatin1String("app_id")).toString() == QLatin1String("pebblo.test.editor");
    }));
    EXPECT_EQ(s.viewWithAppId(QStringLiteral("pebblo.test.terminal"))->value(QLatin1String("pid")).toInteger(),
              terminalPid);

    startPebblo();
    std::string why;
    ASSERT_TRUE(SwaySession::waitUntil([&] { return islandPlaced(1280, &why); }, 20000)) << why;
    const QString relay = s.home() + QStringLiteral("/.local/share/Brimlet/bl-hook");
    ASSERT_TRUE(SwaySession::waitUntil([&] { return QFileInfo(relay).isExecutable(); }, 10000));
    // Pebblo's windows appearing left the keyboard where it was.
    EXPECT_TRUE(SwaySession::waitUntil([&] {
        const auto f = s.focusedView();
        return f && f->value(QLatin1String("app_id")).toString() == QLatin1String("pebblo.test.editor");
    }, 3000)) << QJsonDocument(s.focusedView().value_or(QJsonObject())).toJson(QJsonDocument::Compact).left(300).toStdString();
    const QString project = s.home() + QStringLiteral("/pebble-garden");
    ASSERT_TRUE(QDir().mkpath(project));
    s.chownToUser(project);
    ASSERT_TRUE(sendHook(s, QStringLiteral("claude.SessionStart.json"), project));
    ASSERT_TRUE(sendHook(s, QStringLiteral("claude.UserPromptSubmit.json"), project));

    // The launch greeting (the mascot large at the centre) over, the island
    // rests compact; a click on it opens it on its home page, the session's
    // Tasks card first.
    ASSERT_TRUE(SwaySession::waitUntil([&] { return greetingShown(s.shot()); }, 20000)) << "no greeting";
    // Over when the window is the compact bar's again: one frame of the
    // greeting can read as no greeting while its mascot moves.
    ASSERT_TRUE(SwaySession::waitUntil([&] {
        const auto node = island();
        return node && SwaySession::rectOf(*node).height() <= 60 && !greetingShown(s.shot());
    }, 20000)) << "the greeting stayed";
    ASSERT_TRUE(s.click(QPoint(640, 10)));
    ASSERT_TRUE(SwaySession::waitUntil([&] { return tabsShown(s.shot()); }, 8000))
        << "the island did not open: " << s.shot(artifacts + QStringLiteral("/sway-not-open.png")).isNull();
    // Its tabs still (the page below has its own animations).
    ASSERT_FALSE(s.settledPart(QRect(400, 8, 480, 22)).isNull()) << "the island never came to rest open";
    s.shot(artifacts + QStringLiteral("/sway-island-open.png"));

    // The session's pill puts its card first; the card's open button brings
    // the terminal forward with the keyboard.
    // A session already at work when the island opens has its card first.
    if (tasksCardShown(s.shot())) {
        ASSERT_TRUE(s.click(QPoint(720, 47)));
        ASSERT_TRUE(SwaySession::waitUntil([&] { return !tasksCardShown(s.shot()); }, 5000))
            << "the session's card did not come first";
    }
    // The card's corner button (its open button) in place.
    ASSERT_FALSE(s.settledPart(QRect(620, 36, 30, 24)).isNull()) << "the card never settled";
    const QList<QJsonObject> linesBefore = logLines(terminalLog);
    const int focusesBefore = int(std::count_if(linesBefore.begin(), linesBefore.end(), [](const QJsonObject &o) {
        return o.value(QLatin1String("event")).toString() == QLatin1String("focus") && o.value(QLatin1String("in")).toBool();
    }));
    ASSERT_TRUE(s.click(QPoint(635, 47)));
    EXPECT_TRUE(SwaySession::waitUntil([&] {
        const auto f = s.focusedView();
        return f && f->value(QLatin1String("app_id")).toString() == QLatin1String("pebblo.test.terminal");
    }, 5000)) << "focused: "
              << QJsonDocument(s.focusedView().value_or(QJsonObject())).toJson(QJsonDocument::Compact).left(300).toStdString();
    EXPECT_TRUE(SwaySession::waitUntil([&] {
        const QList<QJsonObject> lines = logLines(terminalLog);
        int gained = 0;
        bool last = false;
        for (const QJsonObject &o : lines) {
            if (o.value(QLatin1String("event")).toString() != QLatin1String("focus"))
                continue;
            last = o.value(QLatin1String("in")).toBool();
            gained += last;
        }
        return gained > focusesBefore && last;
    }, 5000)) << s.readFile(terminalLog).toStdString();
    s.shot(artifacts + QStringLiteral("/sway-terminal-raised.png"));
}

// The window system Pebblo uses under sway, on the real one: two native
// windows side by side, listed with their programs and frames, the one
// under a point found, and the other one focused on request.
TEST_F(IslandSway, WindowSystemListsFindsAndFocusesNativeWindows)
{
    QProcess *left = startNative(QStringLiteral("pebblo.test.left"), s.home() + QStringLiteral("/left.log"));
    ASSERT_TRUE(nativeMapped(QStringLiteral("pebblo.test.left")));
    QProcess *right = startNative(QStringLiteral("pebblo.test.right"), s.home() + QStringLiteral("/right.log"));
    ASSERT_TRUE(nativeMapped(QStringLiteral("pebblo.test.right")));

    SwayWindowSystem windows(s.swaySock());
    ASSERT_TRUE(windows.connected());
    const QList<WindowInfo> list = windows.windows();
    ASSERT_EQ(list.size(), 2);
    const auto find = [&](const QString &appId) {
        for (const WindowInfo &w : list)
            if (w.wmClass == appId)
                return w;
        return WindowInfo{};
    };
    const WindowInfo l = find(QStringLiteral("pebblo.test.left"));
    const WindowInfo r = find(QStringLiteral("pebblo.test.right"));
    EXPECT_EQ(l.pid, left->processId());
    EXPECT_EQ(r.pid, right->processId());
    EXPECT_EQ(l.title, QStringLiteral("pebblo.test.left"));
    // Tiled side by side, title bars included.
    EXPECT_EQ(l.frame, QRect(0, 0, 640, 800));
    EXPECT_EQ(r.frame, QRect(640, 0, 640, 800));
    ASSERT_TRUE(windows.activeWindow());
    EXPECT_EQ(windows.activeWindow()->id, r.id) << "the window mapped last has the focus";

    // A drop at a point lands on the window there.
    const auto target = windowTargetAt(QPoint(200, 400), windows, /*ownPid*/ 1);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->pid, left->processId());

    EXPECT_TRUE(windows.activate(l.id));
    EXPECT_TRUE(SwaySession::waitUntil([&] {
        const auto f = windows.activeWindow();
        return f && f->id == l.id;
    }));
    EXPECT_TRUE(SwaySession::waitUntil([&] {
        const QList<QJsonObject> lines = logLines(s.home() + QStringLiteral("/left.log"));
        return !lines.isEmpty() && lines.last().value(QLatin1String("event")).toString() == QLatin1String("focus") &&
               lines.last().value(QLatin1String("in")).toBool();
    })) << s.readFile(s.home() + QStringLiteral("/left.log")).toStdString();
    EXPECT_FALSE(windows.activate(999999)) << "a container that is not there";
}
