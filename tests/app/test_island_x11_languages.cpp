// The real program started in a chosen language: its settings window is
// titled and laid out in that language, System follows LANGUAGE, and Arabic
// puts the window's sidebar on the right.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

// The geometry of the visible window of that exact name, or an empty rect.
QRect namedWindowGeometry(const Desktop &d, const QString &name)
{
    const QString id = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                             QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                             QStringLiteral("^") + QRegularExpression::escape(name) + u'$'})
                           .section(u'\n', 0, 0)
                           .trimmed();
    return id.isEmpty() ? QRect() : windowGeometry(d, id);
}

// The program's badge: "P" on a blue square.
bool blue(const QColor &c)
{
    return c.blue() > c.red() + 80 && c.blue() > 180;
}

struct SettingsShot
{
    QRect window;
    int badgeX = -1; // where the sidebar's blue badge stands, or -1
};

SettingsShot openSettings(const Desktop &d, const QVariantMap &settings, const QString &title, const QString &picture,
                          const QMap<QString, QString> &env = {})
{
    Pebblo app(d, settings, QString(), QString(), {QStringLiteral("--settings")}, env);
    SettingsShot run;
    if (!waitFor([&] { return !(run.window = namedWindowGeometry(d, title)).isEmpty(); }, 15000)) {
        ADD_FAILURE() << "no settings window titled \"" << title.toStdString()
                      << "\": " << app.process.readAllStandardError().toStdString();
        return run;
    }
    QThread::msleep(700); // its panes are laid out
    const QImage shot = d.shot(artifacts + QStringLiteral("/") + picture + QStringLiteral(".png"));
    // The badge lies in the window's top band, below the window manager's
    // (bluish) title bar and inside its borders.
    for (int y = run.window.top(); y < run.window.top() + 60 && run.badgeX < 0; ++y)
        for (int x = std::max(0, run.window.left() + 4); x < std::min(shot.width(), run.window.right() - 4); ++x)
            if (blue(shot.pixelColor(x, y))) {
                run.badgeX = x;
                break;
            }
    return run;
}

class IslandX11Languages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
    }
};

} // namespace

TEST_F(IslandX11Languages, TheSettingsWindowSpeaksTheChosenLanguageAndArabicMirrorsIt)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher background(d.display().toUtf8(), 1280, 800);
    const auto language = [](const char *code) {
        return QVariantMap{{QStringLiteral("AppleLanguages"), QVariantList{QString::fromLatin1(code)}}};
    };
    const SettingsShot english = openSettings(d, language("en"), QStringLiteral("Pebblo Settings"), QStringLiteral("languages-en"));
    ASSERT_FALSE(english.window.isEmpty());
    // Left to right: the sidebar, and its badge, on the left.
    EXPECT_GE(english.badgeX, 0);
    EXPECT_LT(english.badgeX, english.window.left() + 100);
    const SettingsShot spanish = openSettings(d, language("es"), QStringLiteral("Ajustes de Pebblo"), QStringLiteral("languages-es"));
    EXPECT_FALSE(spanish.window.isEmpty());
    // System: LANGUAGE picks the table.
    const SettingsShot system = openSettings(d, {}, QStringLiteral("Ajustes de Pebblo"), QStringLiteral("languages-system-es"),
                                             {{QStringLiteral("LANGUAGE"), QStringLiteral("es")}});
    EXPECT_FALSE(system.window.isEmpty());
    const SettingsShot arabic = openSettings(d, language("ar"), QStringLiteral("إعدادات Pebblo"), QStringLiteral("languages-ar"));
    ASSERT_FALSE(arabic.window.isEmpty());
    EXPECT_GT(arabic.badgeX, arabic.window.right() - 100) << "the sidebar is not on the right";
}
