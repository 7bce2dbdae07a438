// The real program when its settings cannot be saved.

#include "platform/app_log.h"
#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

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

// A hand edit of the settings file made while the program runs (the README
// sends users there for `musicPlayer`) survives the program's next save of
// a setting changed in the island.
TEST(ProgramSettingsSave, AHandEditWhileRunningSurvivesTheNextSave)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    ClickCatcher backdrop(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    ASSERT_TRUE(waitForCompactAfterGreeting(d, 640)) << "the island did not settle after its greeting";

    const QString path = JsonSettingsStore::defaultPath();
    const auto read = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    };
    const auto entry = [&read](const QString &key) {
        return read().value(QStringLiteral("values")).toObject().value(key).toObject().value(QStringLiteral("value"));
    };
    {
        QJsonObject root = read();
        ASSERT_TRUE(root.value(QStringLiteral("values")).isObject());
        QJsonObject values = root.value(QStringLiteral("values")).toObject();
        values.insert(QStringLiteral("musicPlayer"),
                      QJsonObject{{QStringLiteral("kind"), QStringLiteral("text")}, {QStringLiteral("value"), QStringLiteral("vlc")}});
        root.insert(QStringLiteral("values"), values);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(root).toJson());
    }

    // Open the island and press its header's sound button.
    mouse(d, 640, 10);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
    QThread::msleep(800); // the spring settles
    mouse(d, 780, 18);
    QThread::msleep(150);
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return entry(QStringLiteral("soundEnabled")) == QJsonValue(false); }, 8000))
        << "the sound button's change was not saved";
    EXPECT_EQ(entry(QStringLiteral("musicPlayer")), QJsonValue(QStringLiteral("vlc")));
}
