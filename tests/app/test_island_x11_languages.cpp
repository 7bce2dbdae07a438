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
    const SettingsShot arabic = openSettings(d, language("ar"), QString::fromUtf8("إعدادات Pebblo"), QStringLiteral("languages-ar"));
    ASSERT_FALSE(arabic.window.isEmpty());
    EXPECT_GT(arabic.badgeX, arabic.window.right() - 100) << "the sidebar is not on the right";
}

// The real program's island in Arabic (mirrored) and Chinese: still centred
// at the top of the screen, compact after its greeting and open on hover;
// pictures of both to look at.
TEST_F(IslandX11Languages, TheIslandInArabicAndChineseStaysCentredAtTheTop)
{
    for (const char *code : {"ar", "zh-Hans"}) {
        SCOPED_TRACE(code);
        Desktop d;
        ASSERT_TRUE(d.ready);
        ClickCatcher background(d.display().toUtf8(), 1280, 800);
        Pebblo app(d, {{QStringLiteral("AppleLanguages"), QVariantList{QString::fromLatin1(code)}},
                       {QStringLiteral("openOnHover"), true}});
        ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }, 15000))
            << app.process.readAllStandardError().toStdString();
        EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); }, 20000)) << "not compact at the top centre";
        d.shot(artifacts + QStringLiteral("/island-") + QString::fromLatin1(code) + QStringLiteral("-compact.png"));
        mouse(d, 640, 10);
        EXPECT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "hover did not open the island";
        QThread::msleep(600); // its page is laid out
        const QImage open = d.shot(artifacts + QStringLiteral("/island-") + QString::fromLatin1(code) + QStringLiteral("-open.png"));
        // Open, it spreads as far to each side of the screen's centre.
        int left = -1, right = -1;
        for (int x = 0; x < open.width(); ++x)
            if (dark(open, x, 100)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        ASSERT_GE(left, 0);
        EXPECT_LE(std::abs((left + right) / 2 - 640), 2) << left << ".." << right;
        mouse(d, 640, 700);
    }
}
