// The drag's ghost and outline windows offscreen: their fades on virtual
// time, the input region they ask for, the outline's picture and the
// ghost's mascot.

#include "island/drag_overlay_window.h"
#include "island/spring_curve.h"
#include "mascot/bot_canvas_view.h"

#include "island_test_support.h"
#include "platform/window_hints.h"

#include <QBitmap>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A Qt message handler is a plain function with no user pointer, so the messages it collects sit
// at file scope. SetUp empties the list, so a test sees its own warnings only.
QStringList qmlWarnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // Debug and info messages are dropped, and a warning counts only if its text names a QML
    // source. Nothing is passed on to the handler that was installed before, so other messages
    // stay silent while a test runs.
    if (type != QtDebugMsg && type != QtInfoMsg && (msg.contains("qrc:/") || msg.contains(".qml")))
        qmlWarnings.append(msg);
}

// Windows under test get the fake hints and the bench's virtual time. Both are fixture members, so
// they outlive the windows a test body holds, which keep raw pointers to them.
class DragOverlayTest : public ::testing::Test
{
protected:
    // The graphics API has to be chosen before the first QQuickWindow of the process sets up its
    // scene graph, so this runs once ahead of the tests. The software renderer needs no GL
    // context.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        qmlWarnings.clear();
        previous = qInstallMessageHandler(collectWarnings);
    }
    void TearDown() override { qInstallMessageHandler(previous); }

    // The same bench.time is both clock and scheduler: one advance() moves the time a fade reads
    // and runs the steps it has scheduled. With two separate sources, steps could run without
    // progress.
    std::unique_ptr<DragOverlayWindow> make(DragOverlay::Kind kind, const QRectF &frame)
    {
        DragOverlayWindow::Dependencies deps;
        deps.hints = &hints;
        deps.state = bench.state.get();
        deps.clock = &bench.time;
        deps.scheduler = &bench.time;
        return std::make_unique<DragOverlayWindow>(kind, frame, std::move(deps));
    }

    IslandTestState bench;
    FakeWindowHints hints;
    QtMessageHandler previous = nullptr;
};

// pixel() gives a premultiplied image's stored value back as it is. Alpha is the same either way,
// but colour channels read from such an image are already scaled by it.
double alphaAt(const QImage &img, int x, int y)
{
    return qAlpha(img.pixel(x, y)) / 255.0;
}

} // namespace

TEST_F(DragOverlayTest, WindowsAreMadeHiddenAtTheirFrameWithPanelHintsAndNoInput)
{
    const double side = 200.0 / 3;
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(400 - side / 2, 300 - side / 2, side, side));
    EXPECT_EQ(ghost->kind(), DragOverlay::Kind::ghost);
    EXPECT_FALSE(ghost->isVisible());
    EXPECT_EQ(ghost->opacity(), 0);
    EXPECT_EQ(ghost->frame(), QRectF(400 - side / 2, 300 - side / 2, side, side));
    // The origin is 400 - 33.33 = 366.67 and 300 - 33.33 = 266.67, rounded to 367 and 267. The
    // side of 66.67 becomes 67, while frame() keeps the fractions.
    EXPECT_EQ(ghost->window()->geometry(), QRect(367, 267, 67, 67));
    EXPECT_TRUE(ghost->window()->flags() & Qt::WindowDoesNotAcceptFocus);
    // The window manager leaves such a window alone, so it neither moves it nor gives it a frame.
    EXPECT_TRUE(ghost->window()->flags() & Qt::X11BypassWindowManagerHint);
    ASSERT_EQ(hints.hinted.size(), 1);
    EXPECT_EQ(hints.hinted[0], quint32(ghost->window()->winId()));
    EXPECT_TRUE(hints.inputRegion.isEmpty());
    // An empty region could also be the fake's untouched starting value. The count shows that the
    // window really asked for it, and did so once.
    EXPECT_EQ(hints.inputRegionCalls, 1);

    auto outline = make(DragOverlay::Kind::outline, QRectF(100, 80, 500, 300));
    EXPECT_EQ(outline->kind(), DragOverlay::Kind::outline);
    EXPECT_EQ(outline->window()->geometry(), QRect(100, 80, 500, 300));
    EXPECT_EQ(hints.hinted.size(), 2);
    EXPECT_TRUE(hints.inputRegion.isEmpty());
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(DragOverlayTest, FrameRoundsTheOriginAndKeepsTheSizeAsItMoves)
{
    const double side = 200.0 / 3;
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(0, 0, side, side));
    // Origin and size are rounded apart from each other. Were the two edges rounded instead, x =
    // 10.5 would run from 11 to 77 (77.17) and be 66 wide, and the window would flicker by a pixel
    // as it moves. lround takes halves away from zero, and -3.7 gives -4.
    for (double x : {10.0, 10.4, 10.5, 10.6, 11.49, -3.7}) {
        ghost->setFrame(QRectF(x, x * 2, side, side));
        EXPECT_EQ(ghost->frame(), QRectF(x, x * 2, side, side));
        EXPECT_EQ(ghost->window()->geometry(), QRect(int(std::lround(x)), int(std::lround(x * 2)), 67, 67)) << x;
    }
    // Frames the X server cannot hold are bounded, not wrapped.
    EXPECT_EQ(DragOverlayWindow::windowRect(QRectF(qQNaN(), 5, qInf(), -4)), QRect(0, 5, 1, 1));
    // Coordinates in the X protocol are signed 16-bit numbers, hence the bound of 32767. A size is
    // never below 1, since X refuses a window without width or height: 0.2 gives 1, as do the
    // negative and the infinite size above.
    EXPECT_EQ(DragOverlayWindow::windowRect(QRectF(-1e9, 1e9, 1e9, 0.2)), QRect(-32767, 32767, 32767, 1));
    // The outline follows its target's size as well.
    auto outline = make(DragOverlay::Kind::outline, QRectF(0, 0, 200, 100));
    outline->setFrame(QRectF(50, 60, 640, 480));
    EXPECT_EQ(outline->window()->geometry(), QRect(50, 60, 640, 480));
    outline->setFrame(QRectF(50, 60, 120, 90));
    EXPECT_EQ(outline->window()->size(), QSize(120, 90));
}

TEST_F(DragOverlayTest, FadeInShowsTransparentThenEasesOutToOpaque)
{
    auto outline = make(DragOverlay::Kind::outline, QRectF(10, 10, 300, 200));
    // The window is mapped by this call itself, at opacity 0, before any time has passed.
    outline->fadeIn(0.14);
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->opacity(), 0);
    // Ease-out: ahead of a straight line at the middle, never past 1.
    bench.time.advance(64);
    // 64 of 140 ms is a progress of 0.457. A straight fade would stand at 0.457 as well, so a
    // value above 0.55 can only come from a curve that starts fast.
    const double early = outline->opacity();
    EXPECT_GT(early, 0.55);
    EXPECT_LT(early, 1);
    EXPECT_NEAR(early, DragOverlayWindow::easeOut().valueForProgress(64.0 / 140), 0.02);
    // This makes 124 ms, still short of the end. The next 40 ms pass 140, and the opacity must
    // stop at exactly 1.
    bench.time.advance(60);
    EXPECT_GT(outline->opacity(), early);
    EXPECT_LT(outline->opacity(), 1);
    bench.time.advance(40);
    EXPECT_EQ(outline->opacity(), 1);
    EXPECT_TRUE(outline->isVisible());
    // A finished fade leaves no step scheduled; one that kept ticking would show here.
    EXPECT_EQ(bench.time.pending(), 0u);

    // Shown again (an adopted ghost, say): from transparent once more.
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(10, 10, 66, 66));
    ghost->fadeIn(0.18);
    bench.time.advance(200);
    EXPECT_EQ(ghost->opacity(), 1);
    ghost->fadeIn(0.18);
    EXPECT_EQ(ghost->opacity(), 0);
    // Exactly the fade's length: the last step falls on the end itself, not on some later tick.
    bench.time.advance(180);
    EXPECT_EQ(ghost->opacity(), 1);
}

TEST_F(DragOverlayTest, FadeOutEasesInThenClosesAndDeletesTheWindow)
{
    auto owned = make(DragOverlay::Kind::outline, QRectF(10, 10, 300, 200));
    owned->fadeIn(0.14);
    bench.time.advance(150);
    ASSERT_EQ(owned->opacity(), 1);
    // fadeOutAndClose takes the window over, so the unique_ptr is empty afterwards. The QPointers
    // own nothing and turn null when their object is deleted, which makes the end of the fade
    // visible to the test.
    QPointer<DragOverlayWindow> overlay = owned.get();
    QPointer<QWindow> window = owned->window();
    DragOverlay::fadeOutAndClose(std::move(owned), 0.12);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->opacity(), 1);
    // Ease-in: still mostly opaque half way.
    bench.time.advance(64);
    ASSERT_TRUE(overlay);
    EXPECT_GT(overlay->opacity(), 0.55);
    // 64 of 120 ms is a progress of 0.533. A straight fade would have left 0.467, below the 0.55
    // asked for above.
    EXPECT_NEAR(overlay->opacity(), 1 - DragOverlayWindow::easeIn().valueForProgress(64.0 / 120), 0.02);
    EXPECT_TRUE(overlay->isVisible());
    // 64 + 55 = 119 ms: the window must still live one millisecond before its end. The next one
    // completes the 120 and deletes it.
    bench.time.advance(55);
    ASSERT_TRUE(overlay);
    bench.time.advance(1);
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(window);
    EXPECT_EQ(bench.time.pending(), 0u);

    // A window closed at once leaves no fade behind.
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(10, 10, 66, 66));
    ghost->fadeIn(0.18);
    bench.time.advance(50);
    // Closed 50 ms into a fade of 180, with a step still scheduled. close() has to cancel that
    // step, or it would later run on a hidden or deleted window.
    ghost->close();
    EXPECT_FALSE(ghost->isVisible());
    EXPECT_EQ(bench.time.pending(), 0u);
    // And one faded out without time goes at once.
    QPointer<DragOverlayWindow> quick = ghost.get();
    // With no time to fade, the window is gone when the call returns, without a step of the
    // scheduler. The null passed below must simply do nothing.
    DragOverlay::fadeOutAndClose(std::move(ghost), 0);
    EXPECT_FALSE(quick);
    DragOverlay::fadeOutAndClose(nullptr, 0.12);
}

TEST_F(DragOverlayTest, FadeOutDuringFadeInStartsFromWhereItIs)
{
    auto owned = make(DragOverlay::Kind::outline, QRectF(10, 10, 300, 200));
    owned->fadeIn(0.14);
    bench.time.advance(32);
    const double reached = owned->opacity();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    QPointer<DragOverlayWindow> overlay = owned.get();
    DragOverlay::fadeOutAndClose(std::move(owned), 0.12);
    bench.time.advance(16);
    ASSERT_TRUE(overlay);
    // A fade-out that began at 1 would jump above the value reached and flash. It has to begin at
    // the current opacity, and 16 ms on it can only be equal or lower.
    EXPECT_LE(overlay->opacity(), reached);
    bench.time.advance(120);
    EXPECT_FALSE(overlay);
}

TEST_F(DragOverlayTest, TakingTheMouseSetsTheWholeWindowAsInputRegion)
{
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(100, 100, 200.0 / 3, 200.0 / 3));
    ghost->setTakesMouse(true);
    EXPECT_TRUE(ghost->takesMouse());
    // The region is in the window's own coordinates, so it begins at (0, 0) although the window is
    // at (100, 100).
    ASSERT_EQ(hints.inputRegion.size(), 1);
    EXPECT_EQ(hints.inputRegion[0], QRect(0, 0, 67, 67));
    // A larger window takes all of itself.
    ghost->setFrame(QRectF(100, 100, 120, 90));
    // A resize has to ask for the region again. With the old 67 by 67 one, clicks on the rest of
    // the 120 by 90 window would pass through.
    ASSERT_EQ(hints.inputRegion.size(), 1);
    EXPECT_EQ(hints.inputRegion[0], QRect(0, 0, 120, 90));
    ghost->setTakesMouse(false);
    EXPECT_TRUE(hints.inputRegion.isEmpty());
    // A resize must not bring the region back while the window does not take the mouse.
    ghost->setFrame(QRectF(200, 200, 80, 80));
    EXPECT_TRUE(hints.inputRegion.isEmpty());
}

TEST_F(DragOverlayTest, ThePointerIsReportedOnlyWhileTakingTheMouseAndToTheEndOfAPress)
{
    using T = DragOverlay::PointerEvent::Type;
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(100, 100, 80, 80));
    struct Seen { T type; QPointF global; int clicks; };
    std::vector<Seen> seen;
    ghost->onPointer = [&seen](const DragOverlay::PointerEvent &e) { seen.push_back({e.type, e.global, e.clickCount}); };
    ghost->fadeIn(0);
    // QTest hands its events straight to the window, past any input region. What drops these
    // clicks is the window's own check of whether it takes the mouse.
    QTest::mouseClick(ghost->window(), Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseClick(ghost->window(), Qt::RightButton, {}, QPoint(30, 40));
    EXPECT_TRUE(seen.empty()) << "clicks go through a window that does not take the mouse";
    ghost->setTakesMouse(true);
    QTest::mousePress(ghost->window(), Qt::RightButton, {}, QPoint(30, 40));
    QTest::mouseRelease(ghost->window(), Qt::RightButton, {}, QPoint(30, 40));
    // A right click yields one event, on the press; its release adds none. The point reported is
    // on the desktop: the frame's (100, 100) plus (30, 40).
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, T::rightPress);
    EXPECT_EQ(seen[0].global, QPointF(130, 140));
    // A press, then moves and the release even once the window stops
    // taking the mouse: the press holds the pointer.
    seen.clear();
    QTest::mousePress(ghost->window(), Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseMove(ghost->window(), QPoint(50, 60));
    ghost->setTakesMouse(false);
    // The point is outside the 80 by 80 window, as in a drag that leaves it. It is still reported,
    // as (100 + 150, 100 + 70).
    QTest::mouseMove(ghost->window(), QPoint(150, 70));
    QTest::mouseRelease(ghost->window(), Qt::LeftButton, {}, QPoint(150, 70));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, T::press);
    EXPECT_EQ(seen[1].type, T::move);
    EXPECT_EQ(seen[1].global, QPointF(150, 160));
    EXPECT_EQ(seen[2].type, T::move);
    EXPECT_EQ(seen[3].type, T::release);
    EXPECT_EQ(seen[3].global, QPointF(250, 170));
    EXPECT_EQ(seen[3].clicks, 1);
    // A release or a move without a press is nothing.
    seen.clear();
    ghost->setTakesMouse(true);
    QTest::mouseMove(ghost->window(), QPoint(20, 20));
    QTest::mouseRelease(ghost->window(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(seen.empty());
    // The second click of a double-click counts two; a press cut short by
    // its window going away ends as lost.
    QTest::mouseDClick(ghost->window(), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().type, T::release);
    EXPECT_EQ(seen.back().clicks, 2);
    seen.clear();
    // The delay sets this press apart from the double-click just before it. The press is left
    // without a release so that close() has one to end.
    QTest::mousePress(ghost->window(), Qt::LeftButton, {}, QPoint(40, 40), 1000);
    ghost->close();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, T::lost);
}

TEST_F(DragOverlayTest, EmotesAndSlapsReachTheGhostsOwnMascot)
{
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(100, 100, 120, 120));
    ASSERT_TRUE(ghost->ghostView());
    auto *canvas = ghost->ghostView()->findChild<BotCanvasView *>(QStringLiteral("ghostCanvas"));
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(canvas->engine().eyeOverride);
    ghost->triggerEmote(BotEmote::surprised, 1.8, false);
    EXPECT_TRUE(canvas->engine().eyeOverride);
    const size_t slaps = canvas->engine().slapTimes.size();
    ghost->slap();
    EXPECT_EQ(canvas->engine().slapTimes.size(), slaps + 1);
}

TEST_F(DragOverlayTest, OutlinePictureIsAnInsetRoundedWhiteStrokeWithAGlow)
{
    const QImage img = DragOverlayWindow::renderOutline(QSize(400, 300), 1);
    ASSERT_EQ(img.size(), QSize(400, 300));
    // The stroke: white at 75 % over its own glow, centred 2 points in.
    for (const QPoint p : {QPoint(200, 2), QPoint(200, 297), QPoint(2, 150), QPoint(397, 150)}) {
        // The stroke's 0.75 is the floor, and glow beneath it adds a share of the remaining
        // quarter: 0.75 + 0.25 g stays under 0.9 as long as the glow g is under 0.6.
        const double a = alphaAt(img, p.x(), p.y());
        EXPECT_GT(a, 0.75) << p.x() << "," << p.y();
        EXPECT_LT(a, 0.9) << p.x() << "," << p.y();
        const QRgb px = img.pixel(p);
        // In premultiplied form, white has each colour channel equal to its alpha. Any tint would
        // break the equality.
        EXPECT_EQ(qRed(px), qAlpha(px));
        EXPECT_EQ(qBlue(px), qAlpha(px));
    }
    // Outside the stroke the glow fades with distance, never as bright.
    const double g8 = alphaAt(img, 200, 12), g16 = alphaAt(img, 200, 20), g40 = alphaAt(img, 200, 44);
    EXPECT_GT(g8, 0.015);
    EXPECT_LT(g8, 0.1);
    EXPECT_GT(g8, g16);
    EXPECT_GT(g16, 0);
    EXPECT_EQ(g40, 0);
    EXPECT_EQ(alphaAt(img, 200, 150), 0);
    // Rounded corners: the inset rectangle's corner point is not stroked,
    // the arc's middle is.
    EXPECT_LT(alphaAt(img, 2, 2), 0.2);
    // The corner's circle has radius 12 and its centre at (14, 14). Its point on the diagonal is
    // 14 - 8.49 = 5.51, so pixel (5, 5) is on the stroke, while (2, 2) is about 5 away from it.
    const double arc = 2 + 12 - 12 / std::sqrt(2.0);
    EXPECT_GT(alphaAt(img, int(arc), int(arc)), 0.5);
}

TEST_F(DragOverlayTest, OutlineFromTilesMatchesTheFullDrawing)
{
    for (const QSize size : {QSize(400, 300), QSize(90, 1200), QSize(83, 83)}) {
        for (double dpr : {1.0, 2.0}) {
            const QImage tiled = DragOverlayWindow::renderOutline(size, dpr);
            const QImage full = DragOverlayWindow::renderOutlineDirect(size, dpr);
            // The loops below read both images by the size of the full one, so a mismatch has to
            // end the test here.
            ASSERT_EQ(tiled.size(), full.size());
            int worst = 0;
            for (int y = 0; y < full.height(); ++y) {
                for (int x = 0; x < full.width(); ++x)
                    worst = std::max(worst, std::abs(qAlpha(tiled.pixel(x, y)) - qAlpha(full.pixel(x, y))));
            }
            // Two steps of 255 leave room for rounding in the tiles' drawing, under one per cent.
            // A seam or a shifted tile would differ by far more. Comparing alpha is enough, since
            // the picture is white throughout.
            EXPECT_LE(worst, 2) << size.width() << "x" << size.height() << " @" << dpr;
        }
    }
    // Too small for tiles: drawn in full, and nothing at all when the
    // inset leaves no rectangle.
    EXPECT_GT(alphaAt(DragOverlayWindow::renderOutline(QSize(40, 30), 1), 20, 2), 0.75);
    // An inset of 2 on either side leaves 4 - 2 - 2 = 0.
    const QImage none = DragOverlayWindow::renderOutline(QSize(4, 4), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qAlpha(none.pixel(x, y)), 0);
}

// Without a compositor the ghost's window is shaped to this region of each
// frame: the same pixels as the picture's alpha mask.
TEST_F(DragOverlayTest, OpaqueRegionIsThePicturesAlphaMask)
{
    auto maskRegion = [](const QImage &img) { return QRegion(QBitmap::fromImage(img.createAlphaMask())); };
    // A width of 97 is 12 bytes and one bit in a mask of one bit per pixel, so a row's last byte
    // is only partly used.
    QImage drawn(97, 61, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        // The painter lives in a block of its own, so that it has finished with the image before
        // the image is copied and read.
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(10.3, 8.6, 60.2, 40.1));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QRectF(30.5, 20.5, 9, 9)); // a hole
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawRect(QRectF(80.5, 2.5, 12, 50)); // half clear, apart
    }
    // Every alpha from 0 to 255 across, shifted on each row.
    QImage ramp(256, 8, QImage::Format_ARGB32);
    // Row 1 starts at alpha 17 and row 7 at 119, so each column meets eight different alphas. A
    // cut-off that depended on the position would not match the mask. This image is also the one
    // that is not premultiplied.
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgba(200, 10, 10, (x + 17 * y) % 256));
    QImage clear(20, 20, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QImage opaque(20, 20, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::black);
    for (const QImage &img : {drawn, ramp, clear, opaque}) {
        const QRegion region = DragOverlayWindow::opaqueRegion(img);
        // The exclusive-or is empty only if both regions cover the same pixels, with nothing extra
        // and nothing left out.
        EXPECT_TRUE((region ^ maskRegion(img)).isEmpty()) << img.width() << "x" << img.height();
    }
    EXPECT_TRUE(DragOverlayWindow::opaqueRegion(clear).isEmpty());
    EXPECT_EQ(DragOverlayWindow::opaqueRegion(opaque), QRegion(0, 0, 20, 20));
    const QRegion shape = DragOverlayWindow::opaqueRegion(drawn);
    // (35, 25) is the middle of the cleared hole, (20, 28) is in the solid ellipse, and (86, 30)
    // is in the separate bar, whose alpha of 140 is enough to count as opaque.
    EXPECT_FALSE(shape.contains(QPoint(35, 25)));
    EXPECT_TRUE(shape.contains(QPoint(20, 28)));
    EXPECT_TRUE(shape.contains(QPoint(86, 30)));
}

TEST_F(DragOverlayTest, GhostDrawsTheStatesMascotAndPopsOutWhenFirstShown)
{
    const double side = 200.0 / 3;
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(300, 300, side, side));
    QQuickItem *view = ghost->ghostView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(view->property("canvasSize").toDouble(), side);
    EXPECT_DOUBLE_EQ(view->width(), side);
    EXPECT_EQ(view->transformOrigin(), QQuickItem::Center);
    auto *canvas = view->findChild<BotCanvasView *>(QStringLiteral("ghostCanvas"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(&canvas->appState(), bench.state.get());
    EXPECT_EQ(canvas->particleOverhang(), 0);
    EXPECT_FALSE(canvas->lookOriginOverride().has_value());
    EXPECT_DOUBLE_EQ(canvas->width(), side);
    EXPECT_DOUBLE_EQ(view->scale(), 0.35);

    ghost->fadeIn(0.18);
    // The spring overshoots on its way and settles at full size.
    const int springMs = SpringCurve::durationMs(0.28, 0.55);
    double peak = 0;
    // The pop runs on real time, so bench.time would not move it; the loop has to wait and sample.
    QElapsedTimer t;
    t.start();
    // A scale of 1 does not end the loop before the spring's time is over, because an overshooting
    // spring also passes through 1 on its way up and back. The extra 1500 ms bound the wait on a
    // slow machine.
    while (t.elapsed() < springMs + 1500 && !(t.elapsed() > springMs && view->scale() == 1)) {
        peak = std::max(peak, view->scale());
        QTest::qWait(5);
    }
    EXPECT_DOUBLE_EQ(view->scale(), 1);
    EXPECT_GT(peak, 1.02);

    // Shown again, it does not pop a second time.
    ghost->close();
    ghost->fadeIn(0.18);
    // A second pop would start from 0.35 again and still be under way after 30 ms.
    QTest::qWait(30);
    EXPECT_DOUBLE_EQ(view->scale(), 1);

    // Adopted as the desktop mascot's 120-point window, it draws at that size.
    ghost->setFrame(QRectF(500, 500, 120, 120));
    EXPECT_DOUBLE_EQ(view->property("canvasSize").toDouble(), 120);
    EXPECT_DOUBLE_EQ(canvas->width(), 120);
}

TEST_F(DragOverlayTest, FactoryMakesEitherKindOnTheGivenTime)
{
    DragOverlayFactory factory = dragOverlayFactory(hints, *bench.state, &bench.time, &bench.time);
    auto ghost = factory(DragOverlay::Kind::ghost, QRectF(10, 10, 50, 50));
    auto second = factory(DragOverlay::Kind::ghost, QRectF(10, 10, 50, 50));
    auto outline = factory(DragOverlay::Kind::outline, QRectF(0, 0, 300, 200));
    ASSERT_TRUE(ghost && second && outline);
    EXPECT_EQ(ghost->kind(), DragOverlay::Kind::ghost);
    EXPECT_EQ(outline->kind(), DragOverlay::Kind::outline);
    // The factory returns the DragOverlay interface, and ghostView() belongs to the concrete
    // window.
    auto *g = dynamic_cast<DragOverlayWindow *>(ghost.get());
    auto *s = dynamic_cast<DragOverlayWindow *>(second.get());
    ASSERT_TRUE(g && s && g->ghostView() && s->ghostView());
    // One engine for the ghosts.
    EXPECT_EQ(qmlEngine(g->ghostView()), qmlEngine(s->ghostView()));
    EXPECT_EQ(&g->ghostView()->findChild<BotCanvasView *>(QStringLiteral("ghostCanvas"))->appState(),
              bench.state.get());
    outline->fadeIn(0.14);
    bench.time.advance(140);
    EXPECT_EQ(outline->opacity(), 1);
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(DragOverlayTest, AsTheDesktopMascotTheGhostLooksFromItsWindowsCentre)
{
    auto ghost = make(DragOverlay::Kind::ghost, QRectF(1000, 400, 120, 120));
    auto *canvas = ghost->ghostView()->findChild<BotCanvasView *>(QStringLiteral("ghostCanvas"));
    ASSERT_NE(canvas, nullptr);
    // While dragged it looks from its own place, as the island's mascot does.
    ghost->setFrame(QRectF(1000, 400, 120, 120.5));
    EXPECT_FALSE(canvas->lookOriginOverride().has_value());
    EXPECT_FALSE(canvas->desktopMascot());

    ghost->setFrame(QRectF(1000, 400, 120, 120));
    ghost->becomeDesktopMascot();
    EXPECT_TRUE(canvas->desktopMascot());
    EXPECT_EQ(canvas->maxFrameRate(), BotCanvasView::desktopAwakeFps);
    BotEngine &e = canvas->engine();
    struct Case
    {
        QPointF mouse;
        // Each axis is the tanh of the distance from the centre, over 260 across and over 200
        // down, with up as positive. A pointer at x = 1320 is 260 to the right and gives tanh(1);
        // y = 660 is 200 below and gives -tanh(1). Far away, tanh flattens out at 1.
        double lookX, lookY;
    };
    // The pointer top-down; the window's centre is (1060, 460).
    const Case cases[] = {
        {{1060, 460}, 0, 0},
        {{1320, 460}, std::tanh(1.0), 0},
        {{540, 460}, -std::tanh(2.0), 0},
        {{1060, 660}, 0, -std::tanh(1.0)},
        {{1060, 360}, 0, std::tanh(0.5)},
        {{9000, -5000}, 1, 1},
    };
    for (const Case &c : cases) {
        bench.state->setMousePosition(c.mouse);
        // step() is called by hand, so the engine takes in the new pointer position at once and no
        // frame has to be awaited.
        canvas->step();
        EXPECT_NEAR(e.lookX, c.lookX, 1e-6) << c.mouse.x() << "," << c.mouse.y();
        EXPECT_NEAR(e.lookY, c.lookY, 1e-6) << c.mouse.x() << "," << c.mouse.y();
    }
    // Moved, it looks from its new centre.
    ghost->setFrame(QRectF(200, 100, 120, 120));
    // The new centre is (260, 160). The pointer is put 260 right of it and 200 below, so a centre
    // kept from the old frame would give other values.
    bench.state->setMousePosition(QPointF(260 + 260, 160 + 200));
    canvas->step();
    EXPECT_NEAR(e.lookX, std::tanh(1.0), 1e-6);
    EXPECT_NEAR(e.lookY, -std::tanh(1.0), 1e-6);

    // Locked screen and sleep reach the canvas.
    ghost->setMascotPaused(true);
    EXPECT_TRUE(canvas->paused());
    ghost->setMascotPaused(false);
    EXPECT_FALSE(canvas->paused());
    ghost->setMascotSleeping(true);
    EXPECT_TRUE(canvas->desktopSleeping());
    EXPECT_EQ(canvas->maxFrameRate(), BotCanvasView::desktopAsleepFps);
    EXPECT_EQ(e.state, BotState::sleeping);
    // Waking does not restore a remembered state: the engine goes back to whatever the app state
    // says is in effect now.
    ghost->setMascotSleeping(false);
    EXPECT_EQ(canvas->maxFrameRate(), BotCanvasView::desktopAwakeFps);
    EXPECT_EQ(e.state, bench.state->effectiveState());
}
