// Frames painted on the thread pool's painter: the same pixels as painted on
// the main thread, painted here instead when the pool has no free thread,
// and no wait at the application's end.

#include "mascot/bot_canvas_view.h"
#include "mascot/greeting_canvas_view.h"
#include "mascot/mini_bot_canvas_view.h"
#include "mascot/pool_frame_painter.h"
#include "mascot/tolvo_view.h"
#include "mascot_test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

#undef emit

namespace {

// Notes the thread each frame is painted on.
struct PaintThread
{
    std::atomic<QThread *> paintedOn{nullptr};
    std::atomic<int> mainThreadPaints{0};
    // Painted into a picture of the scene graph's own (a pixmap), not an image.
    std::atomic<int> pixmapPaints{0};
};

template <class Canvas>
class Noting final : public Canvas, public PaintThread
{
public:
    using Canvas::Canvas;
    void paintFrame(QPainter &painter, const QSizeF &size) override
    {
        paintedOn = QThread::currentThread();
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++mainThreadPaints;
        if (painter.device() && painter.device()->devType() == QInternal::Pixmap)
            ++pixmapPaints;
        Canvas::paintFrame(painter, size);
    }
};

bool onPoolThread(QThread *t) { return t && QThreadPool::globalInstance()->contains(t); }

int visiblePixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

// Qt's raster engine, handing a large fill to the pool in parts, can round
// a pixel of an edge a few levels apart from the same fill done whole.
struct Difference
{
    int pixels = 0;
    int largest = 0;
};

Difference difference(const QImage &a, const QImage &b)
{
    Difference d;
    if (a.size() != b.size() || a.format() != b.format())
        return {a.width() * a.height() + b.width() * b.height(), 255};
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            ++d.pixels;
            d.largest = std::max({d.largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return d;
}

class PoolPainterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        vt.advance(10000);
        state = plainAppState(settings, vt);
        state->setTasks({});
        state->setNotchWidth(184);
        state->setNotchHeight(32);
        MascotSound::setPlayer([](const QString &) {});
        MascotSound::setFader([](const QString &, double) {});
    }
    void TearDown() override
    {
        MascotSound::setPlayer(nullptr);
        MascotSound::setFader(nullptr);
    }

    template <class Canvas>
    Noting<Canvas> *setUp(Noting<Canvas> *c)
    {
        c->setMediaClock(&clock);
        c->setScheduler(&vt);
        return c;
    }
    std::unique_ptr<Noting<BotCanvasView>> bot(bool desktop, bool asleep, const char *outfit)
    {
        auto c = std::make_unique<Noting<BotCanvasView>>();
        setUp(c.get());
        c->setEngineDeps({&clock, &vt, 3});
        if (outfit)
            state->setNubboOutfitSelection(*Outfit::fromRawValue(QString::fromLatin1(outfit)));
        c->setAppState(state.get());
        c->setDesktopMascot(desktop);
        c->setDesktopSleeping(asleep);
        c->appear();
        return c;
    }
    // The desktop mascot's canvas in a shown window of its size.
    Noting<BotCanvasView> *desktopInWindow(QQuickWindow &window, int side = 160)
    {
        window.resize(side, side);
        auto *c = setUp(new Noting<BotCanvasView>(window.contentItem()));
        c->setEngineDeps({&clock, &vt, 5});
        c->setAppState(state.get());
        c->setSize(QSizeF(side, side));
        c->setDesktopMascot(true);
        window.show();
        return c;
    }
    // Steps a canvas without a window for ms, in frames of 16 ms.
    void run(MascotFrameItem &c, int ms)
    {
        for (int t = 0; t < ms; t += 16) {
            vt.advance(16);
            c.step();
        }
    }

    VirtualTime vt;
    ClockMediaClock clock{vt};
    MemorySettingsStore settings;
    std::unique_ptr<AppState> state;
};

TEST_F(PoolPainterTest, PaintsOnAPoolThreadTheSamePixelsAsOnTheMainThread)
{
    using Make = std::function<std::unique_ptr<MascotFrameItem>(PaintThread *&)>;
    struct Case
    {
        const char *name;
        QSize size;
        Make make;
    };
    // The desktop mascot after 3 s: asleep its particles are out, a
    // costume has come on.
    const auto desktop = [this](bool asleep, const char *outfit) -> Make {
        return [=, this](PaintThread *&noted) {
            auto c = bot(true, asleep, outfit);
            run(*c, 3000);
            if (asleep)
                EXPECT_FALSE(c->engine().particles.empty());
            if (outfit)
                EXPECT_GT(c->engine().outfitPresence, 0.9);
            noted = c.get();
            return std::unique_ptr<MascotFrameItem>(std::move(c));
        };
    };
    const Case cases[] = {
        {"island mascot working", QSize(160, 200),
         [this](PaintThread *&noted) {
             state->setMode(IslandMode::compact);
             state->setTasks({AgentTask(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("#123456"),
                                        BotState::working, 0, QStringList(), AgentSource::claudeCode, false)});
             auto c = bot(false, false, "crown");
             run(*c, 1500);
             noted = c.get();
             return std::unique_ptr<MascotFrameItem>(std::move(c));
         }},
        {"desktop mascot asleep", QSize(160, 160), desktop(true, nullptr)},
        {"desktop mascot asleep, large", QSize(240, 240), desktop(true, nullptr)},
        {"desktop mascot in costume", QSize(160, 160), desktop(false, "costume.dino")},
        {"desktop mascot in costume, asleep, large", QSize(240, 240), desktop(true, "costume.frog")},
        {"mini mascot", QSize(160, 160),
         [this](PaintThread *&noted) {
             auto c = std::make_unique<Noting<MiniBotCanvasView>>();
             setUp(c.get());
             c->setAppState(state.get());
             AgentTask t(QStringLiteral("m"), QStringLiteral("m"), QStringLiteral("#10A37F"), BotState::thinking, 0,
                         QStringList(), AgentSource::claudeCode, false);
             c->setTask(t);
             run(*c, 1000);
             noted = c.get();
             return std::unique_ptr<MascotFrameItem>(std::move(c));
         }},
        {"greeting", QSize(640, 150),
         [this](PaintThread *&noted) {
             auto c = std::make_unique<Noting<GreetingCanvasView>>();
             setUp(c.get());
             c->setAppState(state.get());
             c->appear();
             vt.advance(1300);
             noted = c.get();
             return std::unique_ptr<MascotFrameItem>(std::move(c));
         }},
        {"tolvo", QSize(240, 240),
         [this](PaintThread *&noted) {
             auto c = std::make_unique<Noting<TolvoView>>();
             setUp(c.get());
             c->setClock(&vt);
             noted = c.get();
             return std::unique_ptr<MascotFrameItem>(std::move(c));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaintThread *noted = nullptr;
        std::unique_ptr<MascotFrameItem> canvas = c.make(noted);
        ASSERT_TRUE(canvas->paintsOffMainThread());
        const QImage pooled = canvas->renderFrame(c.size, false);
        EXPECT_TRUE(onPoolThread(noted->paintedOn)) << "painted on the main thread";
        canvas->setPaintsOffMainThread(false);
        const QImage inlined = canvas->renderFrame(c.size, false);
        EXPECT_EQ(noted->paintedOn, QThread::currentThread());
        EXPECT_GT(visiblePixels(inlined), c.size.width() * c.size.height() / 20);
        const Difference d = difference(pooled, inlined);
        EXPECT_LE(d.pixels, 2) << "largest channel difference " << d.largest;
        EXPECT_LE(d.largest, 4) << d.pixels << " pixels differ";
    }

    // A frame the engine fills without the pool is painted here.
    auto mini = std::make_unique<Noting<MiniBotCanvasView>>();
    setUp(mini.get());
    mini->setAppState(state.get());
    for (const QSize size : {QSize(20, 20), QSize(30, 70), QSize(70, 31), QSize(120, 150), QSize(1000, 31)}) {
        mini->renderFrame(size, false);
        EXPECT_EQ(mini->paintedOn, QThread::currentThread()) << size.width() << "x" << size.height();
    }
    mini->renderFrame(QSize(160, 150), false);
    EXPECT_TRUE(onPoolThread(mini->paintedOn));
}

// A frame too small for the pool's painter, in a window whose scene graph
// paints on the main thread: drawn straight into the scene graph's picture
// when the window draws, and the same pixels as a frame drawn on its own.
TEST_F(PoolPainterTest, SmallFramesAreDrawnStraightIntoTheWindowsPicture)
{
    for (const char *outfit : {"costume.dino", "none"}) {
        SCOPED_TRACE(outfit);
        state->setNubboOutfitSelection(*Outfit::fromRawValue(QString::fromLatin1(outfit)));
        QQuickWindow window;
        // A window's picture comes back without its alpha: shown over white.
        window.setColor(Qt::white);
        auto *canvas = desktopInWindow(window, 120);
        ASSERT_TRUE(nextFrameShown(window));
        for (int frame = 0; frame < 3; ++frame) {
            const int straight = canvas->pixmapPaints;
            // The eyes follow the pointer: a frame even when it stands still.
            state->setMousePosition(QPointF(300 * (frame + 1), 40));
            vt.advance(100);
            ASSERT_TRUE(nextFrameShown(window));
            EXPECT_EQ(canvas->pixmapPaints, straight + 1) << "frame " << frame;
        }
        EXPECT_EQ(canvas->paintedOn, QThread::currentThread());
        const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        const QImage alone = canvas->renderFrame(QSize(120, 120), false);
        EXPECT_GT(visiblePixels(alone), 120 * 120 / 20);
        QImage aloneOnWhite(alone.size(), QImage::Format_RGB32);
        aloneOnWhite.fill(Qt::white);
        QPainter(&aloneOnWhite).drawImage(0, 0, alone);
        const Difference d = difference(shown, aloneOnWhite);
        EXPECT_LE(d.pixels, 2) << "largest channel difference " << d.largest;
        EXPECT_LE(d.largest, 4) << d.pixels << " pixels differ";
        // What the window shows, asked for, is that frame again.
        const Difference kept = difference(canvas->lastFrame(), alone);
        EXPECT_EQ(kept.pixels, 0);

        // One that keeps its frames (for a window shaped to them) draws each
        // into a picture of its own, and that picture is the frame shown.
        canvas->setKeepsFrames(true);
        const int straight = canvas->pixmapPaints;
        vt.advance(100);
        ASSERT_TRUE(nextFrameShown(window));
        EXPECT_EQ(canvas->pixmapPaints, straight);
        const QImage shownFrame = canvas->lastFrame();
        EXPECT_GT(visiblePixels(shownFrame), 120 * 120 / 20);
        EXPECT_EQ(shownFrame.cacheKey(), canvas->lastFrame().cacheKey()) << "drawn again when asked";
    }
}

// In a window, as on the desktop: the frames drawn for the screen come from
// the pool's painter, and are the pictures painted here.
TEST_F(PoolPainterTest, FramesForTheScreenArePaintedOnThePainterAndMatch)
{
    state->setNubboOutfitSelection(*Outfit::fromRawValue(QStringLiteral("costume.dino")));
    QQuickWindow window;
    auto *canvas = desktopInWindow(window);
    vt.advance(2000);
    for (bool asleep : {false, true}) {
        SCOPED_TRACE(asleep ? "asleep" : "awake");
        canvas->setDesktopSleeping(asleep);
        const std::uint64_t before = canvas->drawnFrames();
        vt.advance(3000);
        EXPECT_GE(canvas->drawnFrames() - before, 25u);
        EXPECT_TRUE(onPoolThread(canvas->paintedOn));
        canvas->setPaintsOffMainThread(false);
        const Difference d = difference(canvas->lastFrame(), canvas->renderFrame(QSize(160, 160), false));
        EXPECT_LE(d.pixels, 2);
        EXPECT_LE(d.largest, 4);
        canvas->setPaintsOffMainThread(true);
    }
}

TEST_F(PoolPainterTest, WithEveryPoolThreadBusyFramesArePaintedHereWithoutWaiting)
{
    QQuickWindow window;
    auto *canvas = desktopInWindow(window);
    canvas->setDesktopSleeping(true);
    vt.advance(1000);
    ASSERT_TRUE(onPoolThread(canvas->paintedOn));

    // Other work holds every thread of the pool, for far longer than a
    // frame; it lets go after 1.5 s.
    PoolFramePainter::shared().stop();
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    QSemaphore started, release, ended;
    for (int i = 0; i < threads; ++i) {
        pool->start([&] {
            started.release();
            release.tryAcquire(1, 20000);
            ended.release();
        });
    }
    ASSERT_TRUE(started.tryAcquire(threads, 10000));
    const int paintsBefore = canvas->mainThreadPaints;
    std::atomic<int> paintsAtRelease{-1};
    std::thread releaser([&] {
        QThread::msleep(1500);
        paintsAtRelease = canvas->mainThreadPaints.load();
        release.release(threads);
    });

    const std::uint64_t before = canvas->drawnFrames();
    vt.advance(1000);
    const std::uint64_t drawn = canvas->drawnFrames() - before;
    releaser.join();
    ASSERT_TRUE(ended.tryAcquire(threads, 10000));
    EXPECT_GE(drawn, 9u);
    // The frame was begun here while the pool was still busy: nothing of
    // ours waited for a thread. (Qt's own fills still queue on the pool.)
    EXPECT_GT(paintsAtRelease - paintsBefore, 0) << "the frame waited behind the pool's work";

    // With threads free again the painter takes the frames back.
    vt.advance(500);
    EXPECT_TRUE(onPoolThread(canvas->paintedOn));
}

TEST(PoolFramePainter, ServesFramesOnOneThreadUntilIdleAndRefusesOtherThreads)
{
    PoolFramePainter &painter = PoolFramePainter::shared();
    const int idle = painter.idleMs();
    painter.setIdleMs(200);
    QThread *first = nullptr, *second = nullptr;
    ASSERT_TRUE(painter.runAndWait([&] { first = QThread::currentThread(); }));
    ASSERT_TRUE(painter.runAndWait([&] { second = QThread::currentThread(); }));
    EXPECT_TRUE(onPoolThread(first));
    EXPECT_EQ(first, second); // one task serves the frames
    EXPECT_TRUE(painter.serving());
    // Idle, it gives its thread back to the pool.
    QThread::msleep(600);
    EXPECT_FALSE(painter.serving());
    painter.setIdleMs(idle);

    // Only the main thread hands frames over.
    bool ran = false, handed = true;
    std::thread other([&] { handed = painter.runAndWait([&] { ran = true; }); });
    other.join();
    EXPECT_FALSE(handed);
    EXPECT_FALSE(ran);
}

// The application ends while the painter waits for a frame with a long idle
// time ahead: Qt waits for the pool's tasks as it ends, so the painter must
// end at once.
TEST(PoolFramePainter, TheApplicationEndsPromptlyWhileThePainterWaits)
{
    if (qEnvironmentVariableIsSet("PEBBLO_PAINTER_END_CHILD")) {
        PoolFramePainter::shared().setIdleMs(120000);
        ASSERT_TRUE(PoolFramePainter::shared().runAndWait([] {}));
        ASSERT_TRUE(PoolFramePainter::shared().serving());
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PEBBLO_PAINTER_END_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer wall;
    wall.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PoolFramePainter.TheApplicationEndsPromptlyWhileThePainterWaits")});
    ASSERT_TRUE(child.waitForStarted(5000));
    const bool finished = child.waitForFinished(60000);
    const QString out = QString::fromUtf8(child.readAll());
    if (!finished)
        child.kill();
    ASSERT_TRUE(finished) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    EXPECT_LT(wall.elapsed(), 15000);
}

} // namespace
