// The real program under a private X server with a stand-in `codex` on its
// PATH: the open island's header shows the Codex plan that codex reports.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

namespace {

// Answers account/rateLimits/read with 42 % of the five-hour window used,
// resetting in an hour; records how it was started and what it was asked.
const QByteArray kCodex = R"PY(#!/usr/bin/python3
import json, os, sys, time
here = os.path.dirname(os.path.abspath(__file__))
open(os.path.join(here, "started"), "a").write(" ".join(sys.argv[1:]) + "\n")
asked = b""
while asked.count(b"\n") < 3:
    chunk = os.read(0, 4096)
    if not chunk:
        break
    asked += chunk
open(os.path.join(here, "asked"), "wb").write(asked)
soon = int(time.time()) + 3600
print(json.dumps({"id": 1, "result": {}}), flush=True)
print(json.dumps({"id": 2, "result": {"rateLimits": {"planType": "plus",
      "primary": {"usedPercent": 42, "resetsAt": soon, "windowDurationMins": 300}}}}), flush=True)
time.sleep(30)
)PY";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A pixel of the plan's traffic-light green (#22C55E) in the header row
// (8 to 42 points from the top, drawn at three quarters), above the cards.
bool greenInHeader(const QImage &img)
{
    for (int y = 2; y < 32; ++y) {
        for (int x = 300; x < 980; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - 0x22) < 24 && std::abs(c.green() - 0xC5) < 24 && std::abs(c.blue() - 0x5E) < 24)
                return true;
        }
    }
    return false;
}

// Starts the program with the Codex pill on, opens the island with a
// click and gives the pill time to ask; the header as it then shows.
QImage openHeader(Desktop &d, const QString &pathPrefix, const QString &shot)
{
    QMap<QString, QString> env;
    if (!pathPrefix.isEmpty())
        env.insert(QStringLiteral("PATH"), pathPrefix);
    Pebblo app(d, {{QStringLiteral("showCodexPlanInNotch"), true}}, QString(), QString(), {}, env);
    if (!waitFor([&] { return !panelWindow(d).isEmpty(); }) || !waitFor([&] { return compactShown(d, 640); }, 15000))
        return {};
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    if (!waitFor([&] { return dark(d.shot(), 640, 100); }, 8000))
        return {};
    // Keep the pointer on the island so that it stays open.
    mouse(d, 640, 200);
    QImage img;
    waitFor([&] { return greenInHeader(img = d.shot()); }, 6000);
    img.save(artifacts + shot);
    return img;
}

} // namespace

TEST(IslandX11Codex, TheHeaderShowsTheCodexPlanThatTheCodexOnPathReports)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    QDir().mkpath(artifacts);
    Desktop d;
    ASSERT_TRUE(d.ready);
    // A light background, so that the island's dark shape can be told apart.
    ClickCatcher background(d.display().toUtf8(), 1280, 800);

    // No codex anywhere: the pill has no figure, so no colour.
    const QImage none = openHeader(d, QString(), QStringLiteral("/codex-none.png"));
    ASSERT_FALSE(none.isNull()) << "the island did not open";
    EXPECT_FALSE(greenInHeader(none));

    const QString bin = QDir::homePath() + QStringLiteral("/fake-bin");
    QDir().mkpath(bin);
    QFile codex(bin + QStringLiteral("/codex"));
    ASSERT_TRUE(codex.open(QIODevice::WriteOnly));
    codex.write(kCodex);
    codex.close();
    codex.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QImage shown = openHeader(d, bin, QStringLiteral("/codex-42.png"));
    ASSERT_FALSE(shown.isNull()) << "the island did not open";
    EXPECT_TRUE(readAll(bin + QStringLiteral("/started")).startsWith("app-server\n"));
    EXPECT_TRUE(readAll(bin + QStringLiteral("/asked")).contains("\"method\":\"account/rateLimits/read\""));
    EXPECT_TRUE(greenInHeader(shown)) << "the header did not show the 42 % reading";
}
