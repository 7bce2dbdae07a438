// The recorder's windows as the user sees them: the live preview card, the
// options, our monitor chooser, the island's recorder card, the tray icon
// and the camera overlay on a machine without a camera.

#include "recording/fake_recorder_platform.h"
#include "recording/recording_geometry.h"
#include "recording/recording_windows.h"
#include "recording/screen_recorder.h"

#include "platform/virtual_time.h"
#include "platform/window_hints.h"
#include "support/wait_for.h"

#include <QDir>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Searches depth first, the root included, and returns the first item with that objectName, or
// nullptr for a null root or an unknown name. It walks childItems, the visual tree, because
// delegates made by a Repeater need not be QObject children of the item that shows them.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Presses the middle of the item, mapped to the scene and so to window coordinates. A missing item
// fails the test but ends only this helper; the caller carries on with its next line.
void click(QQuickWindow *window, QQuickItem *item)
{
    ASSERT_NE(item, nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

// Keeps a picture for people to look at. The results of mkpath and save are not checked, so a
// picture that cannot be written does not fail the test.
void saveArtifact(const QImage &image, const QString &name)
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/recording");
    QDir().mkpath(dir);
    image.save(dir + "/" + name);
}

class RecordingViews : public ::testing::Test
{
protected:
    // The software renderer needs no graphics card. The choice has to be made before the first
    // Quick window exists, hence once for the whole suite.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

TEST_F(RecordingViews, ThePreviewCardShowsTheSpinnerThenThePictureAndStopsOnce)
{
    RecordingPreviewModel model;
    model.setHasMicrophone(true);
    model.setLevel(0.5);
    FakeWindowHints hints;
    QtRecordingPreviewPanel panel(&hints);
    int stops = 0;
    // A start 3599 s ago has to read 59:59, the last text before an hour appears.
    panel.show(&model, std::nullopt, QDateTime::currentDateTime().addSecs(-3599), [&] { ++stops; });
    QQuickView *window = panel.window();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->status(), QQuickView::Ready) << window->errors().value(0).toString().toStdString();
    EXPECT_EQ(window->geometry(), RecordingGeometry::previewCardFrame(QGuiApplication::primaryScreen()->availableGeometry()));
    // A compositor draws the clear corners: the window is not cut.
    EXPECT_TRUE(window->mask().isEmpty());
    QQuickItem *root = window->rootObject();
    EXPECT_TRUE(findItem(root, "previewSpinner")->isVisible());
    EXPECT_FALSE(findItem(root, "previewPicture")->isVisible());
    EXPECT_EQ(findItem(root, "elapsedText")->property("text").toString(), "59:59");
    EXPECT_TRUE(findItem(root, "micLevel")->isVisible());
    EXPECT_FALSE(findItem(root, "micOff")->isVisible());
    // A level of 0.5 lights the first three of the six bars.
    int lit = 0;
    for (int i = 0; i < 6; ++i)
        lit += findItem(root, QStringLiteral("micBar%1").arg(i))->property("on").toBool();
    EXPECT_EQ(lit, 3);

    // A grab as X delivers it: BGRX with the fourth byte 0.
    std::vector<std::uint32_t> pixels(640 * 360, 0x00336699u);
    VideoFrame grab;
    grab.width = 640;
    grab.height = 360;
    grab.stride = 640 * 4;
    grab.data = reinterpret_cast<const std::uint8_t *>(pixels.data());
    // Takes the sink's own way to a 320 by 180 picture, so the shot below also shows that a fourth
    // byte of 0 does not make the picture transparent.
    model.setFrame(RecordingPreviewSink::picture(grab));
    QTest::qWait(50);
    EXPECT_FALSE(findItem(root, "previewSpinner")->isVisible());
    EXPECT_TRUE(findItem(root, "previewPicture")->isVisible());
    // Grabbed from the rendered window, so the colour check covers what is painted and not just
    // what the model holds.
    const QImage shot = window->grabWindow();
    saveArtifact(shot, "preview_card.png");
    const QQuickItem *pic = findItem(root, "previewPicture");
    const QPointF centre = pic->mapToScene(QPointF(pic->width() / 2, pic->height() / 2));
    EXPECT_EQ(shot.pixelColor(centre.toPoint()), QColor(0x33, 0x66, 0x99));

    click(window, findItem(root, "stopButton"));
    EXPECT_EQ(findItem(root, "stopText")->property("text").toString(), QStringLiteral("Guardando…"));
    // The card already says that it is saving, so this second press must not ask for another stop.
    click(window, findItem(root, "stopButton"));
    EXPECT_EQ(stops, 1);

    // Without a microphone the crossed-out one stands in for the bars.
    model.setHasMicrophone(false);
    QTest::qWait(20);
    EXPECT_FALSE(findItem(root, "micLevel")->isVisible());
    EXPECT_TRUE(findItem(root, "micOff")->isVisible());
    panel.hide();
    EXPECT_FALSE(panel.isShown());
    // Hiding a card that is already gone has to do nothing.
    panel.hide();
}

TEST_F(RecordingViews, WithoutACompositorThePreviewCardIsCutToItsRoundedRectangle)
{
    RecordingPreviewModel model;
    FakeWindowHints hints;
    hints.compositor = false;
    QtRecordingPreviewPanel panel(&hints);
    panel.show(&model, std::nullopt, QDateTime::currentDateTime(), [] {});
    QQuickView *window = panel.window();
    ASSERT_NE(window, nullptr);
    const QRegion mask = window->mask();
    EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 232, 196));
    // The corners outside the 18-point rounding are cut; the edges' middles
    // and the rounding's start are kept.
    for (const QPoint &cut : {QPoint(0, 0), QPoint(3, 3), QPoint(231, 0), QPoint(228, 3), QPoint(0, 195),
                              QPoint(3, 192), QPoint(231, 195), QPoint(228, 192)})
        EXPECT_FALSE(mask.contains(cut)) << cut.x() << "," << cut.y();
    // The top left arc has its centre at (18, 18). The point (3, 3) lies about 21 from it, beyond
    // the radius of 18, and is cut, while (8, 8) lies about 14 away and stays.
    for (const QPoint &kept : {QPoint(116, 0), QPoint(0, 98), QPoint(231, 98), QPoint(116, 195), QPoint(18, 0),
                               QPoint(8, 8), QPoint(116, 98)})
        EXPECT_TRUE(mask.contains(kept)) << kept.x() << "," << kept.y();
    panel.hide();
}

TEST_F(RecordingViews, TheOptionsSwitchTheRecorderAndShowItsLastError)
{
    QTemporaryDir home;
    VirtualTime time;
    FakeRecorderPlatform fakes;
    // One virtual clock serves all three time arguments, and the movie folder lies in the
    // temporary directory. The directory, the clock and the fakes are declared before the recorder
    // so that they outlive it.
    ScreenRecorder recorder(fakes.dependencies(&time, &time, &time, home.filePath("Videos")));
    RecorderUi ui(recorder);
    ui.openOptions(100, 100);
    QQuickView *window = ui.optionsWindow();
    ASSERT_EQ(window->status(), QQuickView::Ready) << window->errors().value(0).toString().toStdString();
    QQuickItem *root = window->rootObject();
    // Counts only what is visible in the column: five entries normally, and a sixth once there is
    // an error to show.
    auto visibleChildren = [&] {
        int n = 0;
        for (QQuickItem *child : findItem(root, "optionsColumn")->childItems())
            n += child->isVisible();
        return n;
    };
    QTest::qWait(30);
    EXPECT_EQ(visibleChildren(), 5);
    // The microphone starts switched on and the camera off, so one click on each moves them in
    // opposite directions.
    click(window, findItem(root, "microphoneSwitch"));
    EXPECT_FALSE(recorder.microphoneEnabled());
    click(window, findItem(root, "cameraSwitch"));
    EXPECT_TRUE(recorder.cameraEnabled());
    EXPECT_FALSE(findItem(root, "microphoneSwitch")->property("checked").toBool());
    EXPECT_TRUE(findItem(root, "cameraSwitch")->property("checked").toBool());
    // Closed and opened again: the switches show the recorder's values.
    window->hide();
    // Set on the recorder while the pop-up is hidden. The switch was clicked off earlier and has
    // to take over this value instead of keeping its own.
    recorder.setMicrophoneEnabled(true);
    ui.openOptions(100, 100);
    QTest::qWait(30);
    EXPECT_TRUE(findItem(root, "microphoneSwitch")->property("checked").toBool());

    recorder.start();
    // Answers the chooser that start has just asked for, so start has to come first.
    fakes.picker.failToStart(QStringLiteral("El selector no se ha podido abrir."));
    // The recorder's start closes the options, so they are opened again to see the error.
    ui.openOptions(100, 100);
    QTest::qWait(30);
    EXPECT_EQ(visibleChildren(), 6);
    EXPECT_EQ(findItem(root, "errorText")->property("text").toString(), QStringLiteral("El selector no se ha podido abrir."));
    saveArtifact(window->grabWindow(), "options.png");
}

TEST_F(RecordingViews, TheOptionsCloseOnTheGearAgainEscapeAPressOutsideAndARecordingsStart)
{
    QTemporaryDir home;
    VirtualTime time;
    FakeRecorderPlatform fakes;
    ScreenRecorder recorder(fakes.dependencies(&time, &time, &time, home.filePath("Videos")));
    RecorderUi ui(recorder);
    // openOptions closes a pop-up that is already open, so this may be called only while it is
    // closed. The window it returns stays in use through the whole test.
    const auto reopen = [&] {
        ui.openOptions(100, 100);
        EXPECT_TRUE(ui.optionsOpen());
        return ui.optionsWindow();
    };
    QQuickView *window = reopen();
    ui.openOptions(100, 100); // the gear again
    EXPECT_FALSE(ui.optionsOpen());

    reopen();
    // Keys and presses are sent only once the window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(ui.optionsOpen());

    // A press inside is the pop-up's own; one beside it closes it.
    reopen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(ui.optionsOpen());
    // The position is in window coordinates, so this press lands 20 pixels left of the pop-up but
    // is still delivered to it.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(-20, window->height() / 2));
    EXPECT_FALSE(ui.optionsOpen());

    reopen();
    recorder.start();
    EXPECT_FALSE(ui.optionsOpen());
    // Opened during the chooser it stays until something closes it.
    reopen();
    // The pop-up closes at the moment of the start, not because a recording is under way: choosing
    // a monitor moves the recorder on and leaves the options open.
    fakes.picker.choose();
    EXPECT_TRUE(ui.optionsOpen());
}

TEST_F(RecordingViews, TheChooserAnswersOnceWithTheMonitorOrACancel)
{
    QtScreenPicker picker;
    std::vector<CaptureDisplay> chosen;
    int cancels = 0;
    picker.setObserver({[&](const CaptureDisplay &d) { chosen.push_back(d); }, [&] { ++cancels; }, [](const QString &) {}});
    const std::vector<CaptureDisplay> monitors = {{1, "DP-1", QRect(0, 0, 1920, 1080), 1.0},
                                                  {2, "HDMI-1", QRect(1920, 0, 2560, 1440), 1.0}};
    // The picker is made active before it presents anything; the end of the test takes this back
    // while the window is open.
    picker.setActive(true);
    picker.present(monitors);
    QQuickView *window = picker.window();
    ASSERT_EQ(window->status(), QQuickView::Ready) << window->errors().value(0).toString().toStdString();
    QTest::qWait(30);
    QQuickItem *root = window->rootObject();
    // The item names count from 0, so monitor1 is the second entry, whose id is 2. Its text gives
    // the size in pixels and leaves out the position.
    EXPECT_EQ(findItem(root, "monitor1")->property("text").toString(), QStringLiteral("HDMI-1  ·  2560 × 1440"));
    saveArtifact(window->grabWindow(), "chooser.png");
    click(window, findItem(root, "monitor1"));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], monitors[1]);
    EXPECT_FALSE(window->isVisible());
    // The click has settled this round. Neither another choice nor a cancel may reach the observer
    // until present opens a new one.
    picker.choose(0); // the chooser answered already
    picker.cancel();
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(cancels, 0);

    picker.present(monitors);
    QTest::qWait(30);
    // The window pointer from the first round is used again, so present has to show the same
    // window each time. Escape and the cancel button must both count as one cancel.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    picker.present(monitors);
    QTest::qWait(30);
    click(window, findItem(window->rootObject(), "cancelButton"));
    EXPECT_EQ(cancels, 2);
    picker.present(monitors);
    picker.setActive(false); // withdrawn: the window goes, nobody is answered
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(cancels, 2);
}

TEST_F(RecordingViews, TheIslandCardRecordsAndOffersTheOptions)
{
    QTemporaryDir home;
    VirtualTime time;
    FakeRecorderPlatform fakes;
    ScreenRecorder recorder(fakes.dependencies(&time, &time, &time, home.filePath("Videos")));
    // Declared after the recorder and before the view, so that the view goes first, then the
    // engine, and last the recorder that the registered types were given.
    QQmlEngine engine;
    registerRecordingTypes(&engine, &recorder);
    QQuickView view(&engine, nullptr);
    view.setSource(QUrl("qrc:/Pebblo/Recording/RecorderCardView.qml"));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.resize(220, 80);
    view.show();
    QTest::qWait(30);
    QQuickItem *root = view.rootObject();
    EXPECT_EQ(findItem(root, "recorderText")->property("text").toString(), QStringLiteral("Pantalla y voz · guardado local"));
    click(&view, findItem(root, "recordButton"));
    // The press only asks for a monitor. Recording begins after the choice and the back end's
    // answers, which the next lines play by hand.
    EXPECT_EQ(fakes.picker.presentations, 1);
    fakes.picker.choose();
    fakes.backend.last().completeStart();
    fakes.backend.last().writerStarted();
    QTest::qWait(20);
    EXPECT_EQ(findItem(root, "recorderText")->property("text").toString(), QStringLiteral("Grabando pantalla y voz"));
    saveArtifact(view.grabWindow(), "island_card.png");
    // The same button now stops. The recorder remains in its stopping state because nothing here
    // plays the end of the movie.
    click(&view, findItem(root, "recordButton"));
    EXPECT_TRUE(recorder.isStopping());
}

TEST_F(RecordingViews, TheTrayIconCarriesTheRedRecText)
{
    const QImage icon = TrayRecordingIndicator::iconImage();
    saveArtifact(icon, "tray_icon.png");
    // Counts pixels instead of comparing with a stored picture, as text is drawn differently from
    // one machine to another. A pixel counts when it is nearly opaque, strongly red and low in
    // green, and more than 100 of them are required.
    int red = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            red += c.alpha() > 200 && c.red() > 200 && c.green() < 100;
        }
    EXPECT_GT(red, 100);
    TrayRecordingIndicator indicator;
    bool stopped = false;
    indicator.show([&] { stopped = true; });
    ASSERT_NE(indicator.menu(), nullptr);
    ASSERT_EQ(indicator.menu()->actions().size(), 1);
    EXPECT_EQ(indicator.menu()->actions()[0]->text(), QStringLiteral("Detener y guardar grabación"));
    // Triggering the action stands for the user's choice, so the test needs no tray to click in.
    indicator.menu()->actions()[0]->trigger();
    EXPECT_TRUE(stopped);
    indicator.hide();
}

// Expects a machine without a camera, where the overlay has to answer with an error and stay
// hidden.
TEST_F(RecordingViews, WithoutACameraTheOverlaySaysSoAndOpensNothing)
{
    QtCameraOverlay camera;
    std::optional<QString> error;
    bool answered = false;
    camera.show({1, "X", QRect(0, 0, 800, 600), 1.0}, [&](std::optional<QString> e) {
        answered = true;
        error = e;
    });
    // The answer may arrive through the event loop after show has returned, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return answered; }, 6000));
    EXPECT_EQ(error, QStringLiteral("No hay una cámara disponible."));
    EXPECT_FALSE(camera.isShown());
    // Hiding is allowed for an overlay that never appeared, and more than once.
    camera.hide();
    camera.hide();
    bool drained = false;
    // The callback has to come even when there is nothing to wind down, or a caller waiting for it
    // would never go on.
    camera.drain([&] { drained = true; });
    EXPECT_TRUE(waitFor([&] { return drained; }, 2000));
}

} // namespace
