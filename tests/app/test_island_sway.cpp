// The real program in a headless sway session, beside native Wayland
// windows: the island floats at the top centre of its output whatever sway
// does to it, clicks beside it reach the native window below, and the
// agent's terminal, a native window, is brought forward from the island.

#include "support/sway_session.h"

#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

const QString pebbloPath = QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo");
const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");
const QString nativeWindow = QStringLiteral(PEBBLO_SOURCE_DIR "/tests/support/native_click_window.py");

QList<QJsonObject> logLines(const QString &path)
{
    QFile f(path);
    QList<QJsonObject> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out << QJsonDocument::fromJson(line).object();
    return out;
}

int countOf(const QList<QJsonObject> &lines, const QString &event)
{
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const QJsonObject &o) { return o.value(QLatin1String("event")).toString() == event; }));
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
        programs.push_back(s.start(s.reachable(pebbloPath), {}));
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
