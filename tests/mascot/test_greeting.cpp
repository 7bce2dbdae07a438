// The greeting: its pure timeline, its drawing and the view's lifecycle on
// virtual time.

#include "state/island_notifications.h"
#include "mascot/greeting_canvas_view.h"
#include "mascot/mascot_sound.h"
#include "mascot/media_clock.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The same 184 by 32 notch that the view fixture sets up below, with 80 added on either side: 184
// + 160 = 344.
const IslandRestingLayout L(184 + 160, 32);

// Flattens a pose into plain numbers so that two whole poses can be compared with a single ==,
// which is exact and has no tolerance. The eye type goes in as its enum value. A pose field left
// out of this list would take no part in those comparisons.
std::vector<double> numbers(const GreetPose &p)
{
    return {p.hb, p.x, p.y, p.sx, p.sy, double(int(p.eye)), p.open, p.lookX, p.lookY, p.handL,
            p.handR, p.wave, p.badge, p.tint, p.halo, p.haloBlue, p.minis, p.fx, p.card, p.iw};
}

} // namespace

TEST(GreetPose, BeforeThePopNothingIsDrawn)
{
    // The mascot already has its resting position while its size hb is still 0, so it grows in
    // place and does not jump there.
    for (double t : {0.0, 0.1, 0.19}) {
        const GreetPose p = greetPose(t, L);
        EXPECT_DOUBLE_EQ(p.hb, 0) << t;
        EXPECT_DOUBLE_EQ(p.x, 320);
        EXPECT_DOUBLE_EQ(p.y, L.botCenterY());
    }
    // The card only starts at 0.18 s, and the island widens from the very start.
    EXPECT_DOUBLE_EQ(greetPose(0.17, L).card, 0);
    EXPECT_GT(greetPose(0.19, L).card, 0);
    // The island starts at the bare notch width, 344 - 160 = 184.
    EXPECT_DOUBLE_EQ(greetPose(0, L).iw, L.width - 160);
    EXPECT_GT(greetPose(0.1, L).iw, L.width - 160);
}

TEST(GreetPose, StillFrameAtContentEyes)
{
    const GreetPose p = greetPose(GT::content0, L);
    EXPECT_DOUBLE_EQ(p.hb, 58);
    EXPECT_DOUBLE_EQ(p.x, 270.7);
    // The wave's bob still applies at 2.4 s: 90 + sin(2 pi 5 0.95) 1.16 = 88.84.
    EXPECT_NEAR(p.y, 88.84, 1e-9);
    EXPECT_EQ(p.eye, GEyeType::content);
    EXPECT_DOUBLE_EQ(p.handL, 1);
    EXPECT_DOUBLE_EQ(p.handR, 1);
    EXPECT_NEAR(p.wave, 0.95, 1e-12);
    // The wave and the badge are compared with a tiny tolerance because they come out of
    // floating-point arithmetic; the fields beside them land on their end values.
    EXPECT_NEAR(p.badge, 0, 1e-15);
    EXPECT_DOUBLE_EQ(p.tint, 0);
    EXPECT_DOUBLE_EQ(p.halo, 1);
    EXPECT_DOUBLE_EQ(p.haloBlue, 0);
    EXPECT_DOUBLE_EQ(p.card, 1);
    EXPECT_DOUBLE_EQ(p.iw, 640);
    EXPECT_NEAR(p.sx, 1.000176, 1e-6);
}

TEST(GreetPose, RestingAfterTheTint)
{
    // The pose at 4.15 s is the reference, and later times must equal it bit for bit. A term that
    // still drifted or oscillated after the tint would show up here, even far below what the eye
    // could see.
    const auto settled = numbers(greetPose(4.15, L));
    EXPECT_EQ(numbers(greetPose(4.6, L)), settled);
    EXPECT_EQ(numbers(greetPose(12, L)), settled);
    const GreetPose p = greetPose(5, L);
    EXPECT_DOUBLE_EQ(p.hb, 58);
    EXPECT_DOUBLE_EQ(p.x, 320);
    EXPECT_DOUBLE_EQ(p.y, 90);
    EXPECT_DOUBLE_EQ(p.sx, 1);
    EXPECT_DOUBLE_EQ(p.sy, 1);
    EXPECT_EQ(p.eye, GEyeType::dot);
    EXPECT_DOUBLE_EQ(p.open, 1);
    EXPECT_DOUBLE_EQ(p.lookX, 0);
    EXPECT_DOUBLE_EQ(p.handL, 0);
    // At rest the wave reads -1, outside the range of a running wave such as the 0.95 at 2.4 s.
    // The hands are at 0 by then.
    EXPECT_DOUBLE_EQ(p.wave, -1);
    EXPECT_DOUBLE_EQ(p.badge, 1);
    EXPECT_DOUBLE_EQ(p.tint, 0.6);
    EXPECT_DOUBLE_EQ(p.haloBlue, 1);
    EXPECT_DOUBLE_EQ(p.minis, 0);
}

TEST(GreetPose, BlinksAndEyes)
{
    EXPECT_EQ(greetPose(0.6, L).eye, GEyeType::happy);
    // The two 0.06 are unrelated: the first is seconds into the blink, the second is how far the
    // eyes are still open at that moment. The blinks therefore start at 1.95 s and 3.05 s and
    // leave a thin slit, not a closed eye.
    EXPECT_NEAR(greetPose(1.95 + 0.06, L).open, 0.06, 1e-12);
    EXPECT_NEAR(greetPose(3.05 + 0.06, L).open, 0.06, 1e-12);
    EXPECT_DOUBLE_EQ(greetPose(1.5, L).open, 1);
}

TEST(GreetPose, ClockCapAndNoCollapse)
{
    // With none as the collapse time, pose() must add nothing of its own to the plain timeline.
    for (double t : {0.3, 1.7, 3.0, 9.0})
        EXPECT_EQ(numbers(pose(t, GreetingCanvasView::none, L)), numbers(greetPose(t, L)));
    EXPECT_EQ(numbers(pose(30, GreetingCanvasView::none, L)), numbers(greetPose(14.6, L)));
}

TEST(GreetPose, CollapseIntoTheCompactPose)
{
    // The collapse starts at 6 s, when the pose is already settled, and 0.42 s later it must have
    // arrived at smallPose(). The badge, the tint and the blue halo keep their resting values,
    // while the card and the hands go to 0.
    const double tc = 6;
    const GreetPose s = smallPose(L);
    const GreetPose p = pose(tc + 0.42, tc, L);
    for (auto [a, b] : {std::pair{p.hb, s.hb}, {p.x, s.x}, {p.y, s.y}, {p.iw, s.iw}})
        EXPECT_NEAR(a, b, 1e-9);
    EXPECT_NEAR(p.badge, 1, 1e-9);
    EXPECT_NEAR(p.tint, 0.6, 1e-9);
    EXPECT_NEAR(p.halo, 0.6, 1e-9);
    EXPECT_NEAR(p.haloBlue, 1, 1e-9);
    EXPECT_DOUBLE_EQ(p.sx, 1);
    EXPECT_DOUBLE_EQ(p.card, 0);
    EXPECT_DOUBLE_EQ(p.handL, 0);
    EXPECT_DOUBLE_EQ(p.fx, 0);
    EXPECT_NEAR(p.minis, 1, 1e-12);
    EXPECT_EQ(p.eye, GEyeType::dot);
    EXPECT_DOUBLE_EQ(p.open, 1);
    // The collapse has its own blink, which reaches the same slit of 0.06 about halfway through,
    // 0.2 s after the start.
    EXPECT_NEAR(pose(tc + 0.2, tc, L).open, 0.06, 1e-12);
    // With the 344 wide layout this is 320 - 172 + 40 = 188: the small mascot sits 40 in from the
    // island's left end.
    EXPECT_DOUBLE_EQ(s.x, 320 - L.width / 2 + 40);
}

TEST(GreetPose, RestingSizeFollowsTheNotch)
{
    // The size is proportional to the second layout argument: 17/32 of it gives 17 for 32 and 8.5
    // for 16.
    EXPECT_DOUBLE_EQ(smallPose(IslandRestingLayout(344, 32)).hb, 17);
    EXPECT_DOUBLE_EQ(smallPose(IslandRestingLayout(344, 16)).hb, 8.5);
}

TEST(GreetPose, ParticleTablesAreFixed)
{
    const GreetParticles &g = greetParticles();
    ASSERT_EQ(g.warps.size(), 70u);
    ASSERT_EQ(g.ring.size(), 90u);
    // Pinning the first entry of both tables catches a change in how their numbers are produced,
    // which would alter the look of the particles without changing the table sizes.
    EXPECT_NEAR(g.warps[0].xNorm, 0.5970560557, 1e-9);
    EXPECT_NEAR(g.warps[0].speed, 489.7794496, 1e-6);
    EXPECT_NEAR(g.warps[0].len, 11.3067948, 1e-6);
    EXPECT_NEAR(g.warps[0].thick, 1.3459867, 1e-6);
    EXPECT_NEAR(g.warps[0].alpha, 0.7960315, 1e-6);
    EXPECT_NEAR(g.warps[0].t0, 0.0359476, 1e-6);
    EXPECT_NEAR(g.ring[0].a, 4.3659337, 1e-6);
    EXPECT_NEAR(g.ring[0].j, 0.1081786, 1e-6);
    EXPECT_NEAR(g.ring[0].s, 1.4449260, 1e-6);
    EXPECT_NEAR(g.ring[0].al, 0.8752884, 1e-6);
    // Repeated calls return the same object, so the tables are not rebuilt for a frame and
    // references to them stay usable.
    EXPECT_EQ(&greetParticles(), &g);
}

TEST(GreetDrawing, Helpers)
{
    const QColor c = gHex(QStringLiteral("#3BA0F5"));
    EXPECT_NEAR(c.redF(), 59 / 255.0, 1e-6);
    EXPECT_NEAR(c.greenF(), 160 / 255.0, 1e-6);
    EXPECT_NEAR(c.blueF(), 245 / 255.0, 1e-6);
    // Text that is not a hex colour gives black, not an invalid colour.
    EXPECT_EQ(gHex(QStringLiteral("zebra")), QColor(0, 0, 0));
    // A radius over half the side is limited; a negative one gives square corners.
    const QRectF big = gRR(0, 0, 20, 10, 50).boundingRect();
    EXPECT_NEAR(big.width(), 20, 1e-9);
    EXPECT_TRUE(gRR(0, 0, 20, 10, -3).contains(QPointF(0.2, 0.2)));
    // With radius 5 the corner's circle is centred at (5, 5). The point (0.2, 0.2) is 4.8 away on
    // both axes, about 6.8 in a straight line, so it falls outside the rounding.
    EXPECT_FALSE(gRR(0, 0, 20, 10, 5).contains(QPointF(0.2, 0.2)));
    EXPECT_EQ(nubboPath(10, 8).elementCount(), 97 + 1);
}

namespace {

// Draws one moment of the greeting on a clear canvas of 640 by 150. One pixel is one drawing unit,
// so the tests can use pose coordinates as pixel positions.
QImage frame(double t, double tc, const IslandRestingLayout &l = L)
{
    QImage img(640, 150, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawGreeting(p, t, tc, l);
    return img;
}

} // namespace

TEST(GreetDrawing, FramesOfTheGreeting)
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/mascot");
    QDir().mkpath(dir);
    const double inf = GreetingCanvasView::none;
    // Before 0.18 s: nothing at all.
    const QImage early = frame(0.1, inf);
    for (int y = 0; y < 150; y += 3)
        for (int x = 0; x < 640; x += 3)
            ASSERT_EQ(early.pixelColor(x, y).alpha(), 0);
    // At 2.4 s: the dark card, Nubbo's light body left of centre, its eyes.
    const QImage still = frame(2.4, inf);
    still.save(dir + "/greeting_2_4.png");
    // This spot lies on the card and away from the mascot. The collapsed frame and the motion-off
    // test sample it again to tell whether the card is there.
    const QColor card = still.pixelColor(60, 120);
    EXPECT_EQ(card.alpha(), 255);
    EXPECT_LT(card.red(), 40);
    // The body's centre is at about (271, 89) at this time, so the sample is 11 below it.
    const QColor body = still.pixelColor(271, 100);
    EXPECT_GT(body.red(), 200);
    EXPECT_GT(body.blue(), 200);
    EXPECT_EQ(still.pixelColor(2, 2).alpha(), 0);
    // Resting: tinted, with its chat badge.
    const QImage rest = frame(5, inf);
    rest.save(dir + "/greeting_rest.png");
    // The 29 is half the body size of 58. The sample comes out at x = 320 - 30.3, so 289, and y =
    // 90 - 20.88 + 4, so 73: up and to the left of the body's centre.
    const QColor badge = rest.pixelColor(int(320 - 0.78 * 1.34 * 29), int(90 - 0.72 * 29 + 4));
    EXPECT_GT(badge.blue(), 180);
    // Collapsed: the small mascot and the four blobs, no card.
    const QImage small = frame(6.5, 6);
    small.save(dir + "/greeting_compact.png");
    EXPECT_EQ(small.pixelColor(60, 120).alpha(), 0);
    // The grid's centre is measured from the island's left end, which is at 320 - 172 = 148. Going
    // 6 left and 6 up from it reaches the upper left blob of the four.
    const double cx = 320 - L.width / 2 + L.miniGridCenterX();
    const QColor blob = small.pixelColor(int(cx - 6), int(L.botCenterY() - 6));
    EXPECT_GT(blob.red(), 200); // "#E86A6A"
    EXPECT_LT(blob.green(), 140);
}

// ---------------------------------------------------------------- view

class GreetingViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One VirtualTime serves as clock and scheduler for both the state and the view, so timers
        // and frames move together and nothing depends on real time.
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &vt;
        deps.scheduler = &vt;
        state = AppState::create(std::move(deps));
        state->setNotchWidth(184);
        state->setNotchHeight(32);
        view = std::make_unique<GreetingCanvasView>();
        view->setMediaClock(&clock);
        view->setScheduler(&vt);
        view->setAppState(state.get());
        token = NotificationCenter::defaultCenter().addObserver(
            IslandNotification::greetComplete, [this](const QVariant &) { ++completes; });
        MascotSound::setPlayer([this](const QString &n) { sounds << n; });
        MascotSound::setFader([this](const QString &n, double d) { fades << n + "@" + QString::number(d); });
    }
    void TearDown() override
    {
        // The notification centre and the sound hooks outlive the fixture, and their callbacks
        // capture it. They must be detached here, or a later test would call into a destroyed
        // object.
        NotificationCenter::defaultCenter().removeObserver(token);
        MascotSound::setPlayer(nullptr);
        MascotSound::setFader(nullptr);
        view.reset();
    }
    // Frames of 16 ms, as the timeline would give them.
    void play(std::int64_t ms)
    {
        // Time moves first, so that step() sees the new moment. The length is rounded up to whole
        // frames: play(4580) runs 287 of them, which is 4592 ms.
        for (std::int64_t done = 0; done < ms; done += 16) {
            vt.advance(16);
            view->step();
        }
    }

    // The order of these members matters: the media clock is built on vt, and the state and the
    // view hold pointers to what is declared above them, so they have to be destroyed first.
    VirtualTime vt;
    ClockMediaClock clock{vt};
    MemorySettingsStore settings;
    std::unique_ptr<AppState> state;
    std::unique_ptr<GreetingCanvasView> view;
    NotificationCenter::Token token = 0;
    int completes = 0;
    QStringList sounds, fades;
};

TEST_F(GreetingViewTest, PlaysToItsEndAndAnnouncesOnce)
{
    view->appear();
    EXPECT_EQ(sounds, QStringList({"greeting"}));
    play(4580);
    EXPECT_EQ(completes, 0);
    // Three more frames reach 4640 ms. The motion-off test shows that the fallback has not fired
    // by then, so this completion comes from the frames.
    play(48);
    EXPECT_EQ(completes, 1);
    play(2000);
    // Asking for the completion directly must not announce it a second time.
    view->fireGreetComplete();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(vt.pending(), 0u); // the fallback was cancelled
}

TEST_F(GreetingViewTest, EarlyInterruptSuppressesTheCompletion)
{
    view->appear();
    play(2000);
    NotificationCenter::defaultCenter().post(IslandNotification::greetingInterrupt);
    EXPECT_NEAR(view->tc(), 2.0, 0.02);
    EXPECT_TRUE(fades.contains("greeting@0.25"));
    const double tc = view->tc();
    play(300);
    NotificationCenter::defaultCenter().post(IslandNotification::greetingInterrupt);
    EXPECT_DOUBLE_EQ(view->tc(), tc); // the earlier collapse stays
    NotificationCenter::defaultCenter().post(IslandNotification::greetingHover);
    EXPECT_DOUBLE_EQ(view->tc(), tc);
    // This runs past both the end of the timeline and the fallback's time, so the interrupt has to
    // silence both.
    play(6000);
    EXPECT_EQ(completes, 0);
}

TEST_F(GreetingViewTest, LateInterruptIsUndoneByAHover)
{
    // Unlike the interrupt at 2 s, this one comes after the completion was announced, and a hover
    // may then bring the greeting back. The collapse time returns to infinity, which means no
    // collapse.
    view->appear();
    play(6000);
    EXPECT_EQ(completes, 1);
    view->onGreetingInterrupt();
    EXPECT_NEAR(view->tc(), 6.0, 0.02);
    view->onGreetingHover();
    EXPECT_TRUE(std::isinf(view->tc()));
}

TEST_F(GreetingViewTest, MotionOffShowsTheStillFrameAndUsesTheFallback)
{
    state->setAnimationsEnabled(false);
    view->appear();
    EXPECT_FALSE(view->running());
    EXPECT_DOUBLE_EQ(view->frameTime(), 2.4);
    // No frames run here, so the completion can only come from the scheduled fallback, which is
    // due after 4640 ms and by 4660 ms.
    vt.advance(4640);
    EXPECT_EQ(completes, 0);
    vt.advance(20);
    EXPECT_EQ(completes, 1);
    const QImage img = view->renderFrame(QSize(640, 150), false);
    EXPECT_EQ(img.pixelColor(60, 120).alpha(), 255); // the card of 2.4 s
}

TEST_F(GreetingViewTest, DisappearingCancelsTheFallback)
{
    state->setAnimationsEnabled(false);
    view->appear();
    vt.advance(1000);
    view->disappear();
    EXPECT_TRUE(fades.contains("greeting@0.2"));
    vt.advance(10000);
    EXPECT_EQ(completes, 0);
    // The second appearance must arm a new fallback counted from now and forget the earlier
    // cancellation.
    view->appear(); // a new appearance starts over
    vt.advance(4700);
    EXPECT_EQ(completes, 1);
}
