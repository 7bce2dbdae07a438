// The real program when its settings cannot be saved.

#include "platform/app_log.h"
#include "x11_desktop_support.h"

#include <gtest/gtest.h>

namespace {

// The note page's line of white text in the open island's card.
bool noteShown(const Desktop &d)
{
    const QImage img = d.shot();
    if (img.isNull() || !dark(img, 640, 100))
        return false;
    int white = 0;
    for (int y = 60; y < 82; ++y)
        for (int x = 490; x < 790; ++x) {
            const QColor c = img.pixelColor(x, y);
            white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
    return white > 100;
}

} // namespace

// Past the file size limit every save fails: the island says so, with the
// cause, and the log and stderr have it once for the whole streak.
TEST(ProgramSettingsSave, AFailedSaveIsShownOnTheIslandWithItsCause)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ClickCatcher backdrop(d.display().toUtf8(), 1280, 800);
    // A settings file past the limit (sh counts it in 512-byte blocks), so
    // that the saves of the start fail.
    Pebblo app(d, {{QStringLiteral("padding"), QString(6000, QLatin1Char('x'))}}, QString(),
               QStringLiteral("ulimit -f 8"));
    const bool shown = waitFor([&] { return noteShown(d) || app.process.state() == QProcess::NotRunning; }, 20000);
    QDir().mkpath(artifacts);
    d.shot(artifacts + QStringLiteral("/settings-not-saved.png"));
    ASSERT_EQ(app.process.state(), QProcess::Running);
    EXPECT_TRUE(shown) << "no note on the island";

    const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/Pebblo/settings.json");
    const QByteArray line = "settings: cannot write " + QFile::encodeName(settings) + ": File too large";
    QFile log(appLogFolder() + QStringLiteral("/pebblo.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count(line), 1);
    app.process.terminate();
    ASSERT_TRUE(app.process.waitForFinished(10000));
    EXPECT_EQ(app.process.readAllStandardError().count(line), 1);
}
