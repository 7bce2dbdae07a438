// A recording on a KDE Plasma Wayland desktop: the program asks KDE's
// ScreenCast portal (xdg-desktop-portal-kde, started by the session's bus),
// whose own chooser picks the screen, and KWin streams it through PipeWire.

#include "kwin_desktop_support.h"

#include "platform/settings_store.h"
#include "support/pipewire_daemons.h"
#include "support/tone_server.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDir>

#include <csignal>

namespace {

const QString kArtifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/app");

// The native window's #268c40.
bool nativeGreen(const QColor &c)
{
    return std::abs(c.red() - 0x26) < 14 && std::abs(c.green() - 0x8c) < 14 && std::abs(c.blue() - 0x40) < 14;
}

// Rows of an area that hold the light grey of a card's text.
int textRows(const QImage &img, const QRect &area)
{
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 70 && std::abs(c.red() - c.blue()) < 25 && std::abs(c.red() - c.green()) < 20) {
                ++rows;
                break;
            }
        }
    return rows;
}

QString recorderLog()
{
    QFile f(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Brimlet/recorder.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(no recorder log)");
}

class IslandKWinRecording : public IslandKWin
{
protected:
    void SetUp() override
    {
        IslandKWin::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        QDir().mkpath(kArtifacts);
        QString error;
        ASSERT_TRUE(startPipeWire(session->runtimeDir, [&](const QString &program) { session->run(program, {}); }, &error))
            << qPrintable(error);
        // The portals the bus starts see the session's displays.
        QDBusMessage update = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        const QMap<QString, QString> activation{{QStringLiteral("WAYLAND_DISPLAY"), session->waylandDisplay},
                                                {QStringLiteral("DISPLAY"), session->x11Display},
                                                {QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE")},
                                                {QStringLiteral("XDG_RUNTIME_DIR"), session->runtimeDir},
                                                {QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")},
                                                {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")},
                                                // Its steps, for a failure's message.
                                                {QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("xdp-kde*.debug=true;kpipewire*.debug=true")}};
        qDBusRegisterMetaType<QMap<QString, QString>>();
        update.setArguments({QVariant::fromValue(activation)});
        const QDBusMessage r = session->bus().call(update);
        ASSERT_NE(r.type(), QDBusMessage::ErrorMessage) << qPrintable(r.errorMessage());
    }

    void shot(const QString &name) { session->screenshot().save(kArtifacts + QStringLiteral("/kwin-recording-") + name + QStringLiteral(".png")); }

    // From the record card to the portal's answer: the island, its record
    // pill, then "Grabar pantalla".
    void pressRecord()
    {
        const int c = 640;
        ASSERT_TRUE(session->click(QPoint(c, 10)));
        ASSERT_TRUE(kwin_test::waitUntil([&] { return dark(session->screenshot(), c, 100); }, 8000)) << "the island did not open" << (shot(QStringLiteral("not-open")), " (kwin-recording-not-open.png)");
        kwin_test::waitUntil([] { return false; }, 800);
        ASSERT_TRUE(session->click(QPoint(c + 175, 71)));
        QPoint button;
        kwin_test::waitUntil([&] { return !(button = recordButton(session->screenshot())).isNull(); }, 8000);
        shot(QStringLiteral("card"));
        ASSERT_FALSE(button.isNull()) << "no record button";
        ASSERT_TRUE(session->click(button));
    }
};

// Debian 12's KWin 5.27 on its virtual output: KDE's portal asks, the screen
// is chosen and shared, KWin's stream of it connects through PipeWire (its
// log: "Stream format found", memory buffers, "streaming"), and then sends no
// frame: a window moving sends none, and a pointer moving (the pointer drawn
// into the picture) crashes KWin in GLFramebuffer::blitFromFramebuffer from
// AbstractEglBackend::textureForOutput. So no movie can be made here: what
// the user must get is the program's message in the record card, no movie
// and no partial file, and the record button back.
TEST_F(IslandKWinRecording, KWinsSharedScreenSendsNoPictureAndTheRecordCardSaysSoAndWritesNoMovie)
{
    ToneServer tone;
    if (!tone.ready())
        GTEST_SKIP() << "no pulseaudio to run a private sound server";
    {
        // The card stays open while the desktop's dialog asks.
        JsonSettingsStore store;
        store.setValue(QStringLiteral("autoCloseInterval"), 60.0);
        store.flush();
    }
    startNative(QStringLiteral("at work"));
    ASSERT_TRUE(session->placeWindow(QStringLiteral("at work"), QRect(0, 0, 1280, 800)));
    QProcess &pebblo = startPebblo();
    ASSERT_TRUE(restsCompact(*session))
        << "the island did not come to rest compact";
    ASSERT_NO_FATAL_FAILURE(pressRecord());

    // KDE's own chooser: the screen there is (the card without a name; the
    // first offers a new virtual output), then Share with the Return key.
    const QString dialogTitle = QStringLiteral("Screen Sharing \u2014 Portal");
    ASSERT_TRUE(kwin_test::waitUntil([&] { return session->window(dialogTitle).has_value(); }, 20000))
        << "no dialog of KDE's portal: " << recorderLog().toStdString() << qPrintable(session->log(QStringLiteral("bus")).right(3000));
    const QJsonObject d = *session->window(dialogTitle);
    const QRect frame(d.value(QLatin1String("x")).toInt(), d.value(QLatin1String("y")).toInt(),
                      d.value(QLatin1String("width")).toInt(), d.value(QLatin1String("height")).toInt());
    const QPoint screenCard = frame.topLeft() + QPoint(406, 250);
    ASSERT_TRUE(kwin_test::waitUntil([&] { return session->screenshot().pixelColor(screenCard) == QColor(Qt::white); }, 5000))
        << "the dialog's screen card is not where it was";
    shot(QStringLiteral("portal-dialog"));
    ASSERT_TRUE(session->click(screenCard));
    // Chosen: the card takes the selection's pale blue.
    ASSERT_TRUE(kwin_test::waitUntil([&] {
        const QColor c = session->screenshot().pixelColor(screenCard);
        return c.blue() > 220 && c.red() < 215 && c.red() > 150;
    }, 5000)) << "the screen card was not chosen";
    const QImage preparing = session->screenshot();
    preparing.save(kArtifacts + QStringLiteral("/kwin-recording-preparing.png"));
    // From here the pointer stays still: a move would take KWin down.
    ASSERT_TRUE(session->input({QStringLiteral("key"), QStringLiteral("28")}));
    EXPECT_TRUE(kwin_test::waitUntil([&] { return !session->window(dialogTitle).has_value(); }, 5000)) << "the dialog stayed";

    ASSERT_TRUE(kwin_test::waitUntil([&] { return recorderLog().contains(QStringLiteral("fail:")); }, 25000))
        << recorderLog().toStdString();
    EXPECT_TRUE(recorderLog().contains(QStringLiteral("fail: The desktop has sent no picture of the screen.")))
        << recorderLog().toStdString();
    EXPECT_TRUE(session->log().contains(QStringLiteral("Stream format found"))) << "KWin's stream never connected";
    kwin_test::waitUntil([] { return false; }, 800);
    const QImage failed = session->screenshot();
    failed.save(kArtifacts + QStringLiteral("/kwin-recording-failed.png"));

    // The card says it where its status was: the message takes two lines
    // where "Preparing recording…" took one.
    EXPECT_GT(textRows(failed, QRect(488, 58, 150, 22)), textRows(preparing, QRect(488, 58, 150, 22)) + 4);
    // And the record button is there to try again, lit.
    EXPECT_FALSE(recordButton(failed).isNull()) << "no record button after the failure";

    // No movie, and nothing half-written left behind.
    const QString folder = QDir::homePath() + QStringLiteral("/Videos/Pebblo");
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    EXPECT_EQ(pebblo.state(), QProcess::Running);
    ::kill(pid_t(pebblo.processId()), SIGTERM);
    EXPECT_TRUE(pebblo.waitForFinished(20000));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
