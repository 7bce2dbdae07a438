// The real program under a private X server with the fixture workspace
// project: the island's sessions page shows the workspace page inside the
// island once the fixture server answers.

#include "x11_desktop_support.h"

#include "support/held_port.h"

#include <gtest/gtest.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

namespace {

// The fixture server's report lines of one kind.
QList<QJsonObject> reported(const QString &path, const QString &kind)
{
    QList<QJsonObject> found;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.value(QStringLiteral("kind")).toString() == kind ||
            (kind == QStringLiteral("loaded") && o.value(QStringLiteral("event")).toString() == kind))
            found.append(o);
    }
    return found;
}

bool white(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

} // namespace

TEST(IslandX11Workspace, TheSessionsPageShowsTheWorkspacePageInsideTheIsland)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    const QString shots = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/workspace");
    QDir().mkpath(shots);
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    const QString report = QDir::homePath() + QStringLiteral("/report.jsonl");
    Pebblo app(d, {}, QString(), QString(), {},
               {{QStringLiteral("PEBBLO_WORKSPACE_ROOT"), QStringLiteral(PEBBLO_SOURCE_DIR "/tests/workspace/fixtures/project")},
                {QStringLiteral("FIXTURE_MODE"), QStringLiteral("ok")},
                {QStringLiteral("FIXTURE_REPORT"), report}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
    // The page loads at launch, before the island is ever opened.
    ASSERT_TRUE(waitFor([&] {
        QFile f(report);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"loaded\"");
    }, 20000)) << "the workspace page never loaded";
    // The program's bridge answers the page's first post in the page.
    ASSERT_TRUE(waitFor([&] {
        QFile f(report);
        return f.open(QIODevice::ReadOnly)
               && f.readAll().contains(QStringLiteral(R"("detail":{"error":"Acción nativa desconocida.","id":"early"})").toUtf8());
    }, 10000)) << "the page's post was not answered";

    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    QThread::msleep(800);
    // The "Sesiones" tab of the open island's header.
    mouse(d, 466, 18);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    // The fixture page is white: it fills the island's page area and
    // nothing beyond the island.
    ASSERT_TRUE(waitFor([&] { return white(d.shot(), 700, 120); }, 8000)) << "no page inside the island";
    QThread::msleep(1500); // the page springs in
    const QImage sessions = d.shot(shots + QStringLiteral("/island-sessions.png"));
    EXPECT_TRUE(white(sessions, 840, 60));
    EXPECT_TRUE(white(sessions, 700, 190));
    EXPECT_FALSE(white(sessions, 700, 260));
    EXPECT_FALSE(white(sessions, 380, 120));
    EXPECT_FALSE(white(sessions, 900, 120));
    EXPECT_TRUE(dark(sessions, 640, 24)) << "the island's header stays above the page";

    // The "Tasks" tab moves the one page into the sidebar at the screen's left edge.
    mouse(d, 561, 24);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return white(d.shot(), 180, 400); }, 8000)) << "no page in the sidebar";
    QThread::msleep(1000);
    const QImage tasks = d.shot(shots + QStringLiteral("/sidebar-tasks.png"));
    EXPECT_TRUE(white(tasks, 20, 400));
    EXPECT_FALSE(white(tasks, 400, 400)) << "the sidebar is 360 wide";
    EXPECT_FALSE(white(tasks, 180, 100)) << "the sidebar is 480 high, centred";
    EXPECT_FALSE(white(tasks, 700, 120)) << "the page has left the island";
}

// The real workspace page: a chat with a local server that is not running
// ends on the island's note page, which shows the page's reason.
TEST(IslandX11Workspace, AFailedChatShowsItsReasonOnTheNotePage)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    const QString shots = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/workspace");
    QDir().mkpath(shots);
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    const HeldPort dead(HeldPort::refusing);
    ASSERT_NE(dead.port(), 0);
    Pebblo app(d,
               {{QStringLiteral("chatProvider"), QStringLiteral("ollama")},
                {QStringLiteral("ollamaServerURL"), QStringLiteral("http://127.0.0.1:%1").arg(dead.port())},
                {QStringLiteral("ollamaChatModel"), QStringLiteral("llama3.2")}},
               QString(), QString(), {},
               {{QStringLiteral("PEBBLO_WORKSPACE_ROOT"), QStringLiteral(PEBBLO_SOURCE_DIR "/workspace")}});
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));

    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    QThread::msleep(800);
    mouse(d, 466, 18); // "Sesiones"
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    // The page's orange "Enviar" button, wherever the page's layout puts
    // it in the island: the centre of its orange, or a null point.
    auto sendButton = [](const QImage &img) {
        qint64 sx = 0, sy = 0, n = 0;
        for (int y = 30; y < 240; ++y)
            for (int x = 400; x < 880; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 90 && c.green() < 150 && c.blue() < 110) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        return n > 300 ? QPoint(int(sx / n), int(sy / n)) : QPoint();
    };
    ASSERT_TRUE(waitFor([&] { return !sendButton(d.shot()).isNull(); }, 20000)) << "no chat page in the island";
    // The page springs in: the button is aimed at once it stands still.
    QPoint send;
    ASSERT_TRUE(waitFor([&] {
        const QPoint before = sendButton(d.shot());
        QThread::msleep(250);
        send = sendButton(d.shot());
        return !send.isNull() && send == before;
    }, 15000)) << "the chat page did not come to rest";
    d.shot(shots + QStringLiteral("/island-chat.png"));

    // The field lies left of the buttons.
    mouse(d, send.x() - 150, send.y() + 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(300);
    d.run({QStringLiteral("xdotool"), QStringLiteral("type"), QStringLiteral("hola")});
    mouse(d, send.x(), send.y());
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    const bool left = waitFor([&] { return sendButton(d.shot()).isNull(); }, 10000);
    d.shot(shots + QStringLiteral("/island-chat-after-send.png"));
    ASSERT_TRUE(left) << "the island stayed on the chat page";
    QThread::msleep(1000);
    const QImage note = d.shot(shots + QStringLiteral("/island-chat-error-note.png"));
    EXPECT_TRUE(dark(note, 640, 24)) << "the island stays open";
    // The note's two lines of light text beside the mascot.
    int light = 0;
    for (int y = 56; y < 88; ++y)
        for (int x = 490; x < 860; ++x)
            light += white(note, x, y) ? 1 : 0;
    EXPECT_GT(light, 400) << "the note page shows no text";
}

// The workspace server killed while the program runs: the program starts
// it again and the page loads anew, and the island stays up.
TEST(IslandX11Workspace, AKilledWorkspaceServerComesBackAndTheIslandStays)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    const QString report = QDir::homePath() + QStringLiteral("/report-killed.jsonl");
    QFile::remove(report);
    Pebblo app(d, {}, QString(), QString(), {},
               {{QStringLiteral("PEBBLO_WORKSPACE_ROOT"), QStringLiteral(PEBBLO_SOURCE_DIR "/tests/workspace/fixtures/project")},
                {QStringLiteral("FIXTURE_MODE"), QStringLiteral("ok")},
                {QStringLiteral("FIXTURE_REPORT"), report}});
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000));
    ASSERT_TRUE(waitFor([&] { return reported(report, QStringLiteral("loaded")).size() == 1; }, 20000))
        << "the workspace page never loaded";
    const QList<QJsonObject> starts = reported(report, QStringLiteral("start"));
    ASSERT_EQ(starts.size(), 1);
    const qint64 pid = starts[0].value(QStringLiteral("pid")).toInteger();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(waitFor([&] { return reported(report, QStringLiteral("loaded")).size() == 2; }, 30000))
        << "the page did not come back";
    EXPECT_EQ(reported(report, QStringLiteral("start")).size(), 2);
    EXPECT_EQ(app.process.state(), QProcess::Running);
    EXPECT_TRUE(compactShown(d, 640)) << "the island is gone";
    // No message box stands in front of the island (in English, or in the
    // Spanish of the source texts).
    const QString boxes = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--name"), QStringLiteral("Could not|No se pudo")});
    EXPECT_TRUE(boxes.trimmed().isEmpty()) << boxes.toStdString();
}
