/*
 * Checks the flight of the incoming-mail envelope, first as pure calculation and then as a view
 * that plays it. The calculation takes the seconds elapsed and the canvas size, so its tests
 * sample chosen instants and compare quantities or count painted pixels. The view turns a changed
 * trigger into a flight that starts at zero, once componentComplete() has run. Its tests replace
 * the clock and call tick() themselves, so time passes only when they move it. Both halves share
 * one timeline: landing at 0.82 s, fading from 1.2 s, gone at 1.65 s.
 */
#include "island/incoming_mail_view.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QSizeF canvas(100, 100);

int litPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// A new QImage holds undefined pixels, so it is cleared first; otherwise litPixels would count
// leftovers as drawing.
QImage frameAt(double elapsed, QSize size = QSize(100, 100))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    IncomingMailMath::drawMail(p, QSizeF(size), elapsed);
    return image;
}

struct FakeClock
{
    qint64 ms = 1000;
};

} // namespace

TEST(IncomingMailMath, FlightQuantities)
{
    auto f = IncomingMailMath::frame(0, canvas);
    EXPECT_EQ(f.centre, QPointF(86, 8));
    EXPECT_EQ(f.fadeIn, 0);
    EXPECT_EQ(f.W, 32);
    EXPECT_DOUBLE_EQ(f.H, 22.4);

    f = IncomingMailMath::frame(0.82, canvas);
    EXPECT_DOUBLE_EQ(f.travel, 1);
    EXPECT_NEAR(f.centre.x(), 51, 1e-9);
    EXPECT_NEAR(f.centre.y(), 55, 1e-9);
    EXPECT_NEAR(f.wobble, 0, 1e-12);

    f = IncomingMailMath::frame(1.2, canvas);
    EXPECT_EQ(f.fadeOut, 0);
    // Halfway through the fade: 1.425 lies midway between 1.2 and 1.65, hence a visibility of 0.5.
    f = IncomingMailMath::frame(1.425, canvas);
    EXPECT_NEAR(f.visible, 0.5, 1e-9);
    f = IncomingMailMath::frame(1.65, canvas);
    EXPECT_NEAR(f.visible, 0, 1e-9);

    // A small canvas still gets an envelope 10 points wide.
    EXPECT_EQ(IncomingMailMath::frame(0.5, QSizeF(20, 30)).W, 10);
    // The curve is the quadratic Bézier through its control point.
    EXPECT_EQ(IncomingMailMath::position(0.5, canvas), QPointF(0.25 * 86 + 0.5 * 20 + 0.25 * 51,
                                                               0.25 * 8 + 0.5 * 2 + 0.25 * 55));
}

TEST(IncomingMailMath, FramesDrawTrailEnvelopeAndSparkles)
{
    // At the very start everything has zero opacity.
    EXPECT_EQ(litPixels(frameAt(0)), 0);
    EXPECT_GT(litPixels(frameAt(0.4)), 100);
    // After landing the sparkles appear beside and above the envelope.
    const QImage landed = frameAt(1.0);
    const auto f = IncomingMailMath::frame(1.0, canvas);
    // At 1.0 s the landing is 0.18 s old, and 0.18 / 0.55 puts the sparkle about a third of the
    // way along its outward path.
    const QPoint leftSpark(int(f.centre.x() - f.W * (0.62 + 0.25 * (0.18 / 0.55))),
                           int(f.centre.y() - f.H * (0.42 + 0.38 * (0.18 / 0.55))));
    EXPECT_GT(qAlpha(landed.pixel(leftSpark)), 0);
    EXPECT_EQ(litPixels(frameAt(1.65)), 0);
}

TEST(IncomingMailView, TriggerStartsRestartsAndEnds)
{
    FakeClock clock;
    IncomingMailView view;
    view.nowMs = [&] { return clock.ms; };
    view.setTrigger(3); // the value it is built with
    view.componentComplete();
    EXPECT_FALSE(view.playing());
    EXPECT_FALSE(view.timerRunning());

    view.setTrigger(4);
    EXPECT_TRUE(view.playing());
    EXPECT_TRUE(view.timerRunning());
    clock.ms += 1000;
    view.tick();
    EXPECT_NEAR(*view.elapsed(), 1.0, 1e-9);
    // A new notice restarts the flight.
    view.setTrigger(5);
    EXPECT_NEAR(*view.elapsed(), 0, 1e-9);
    // One millisecond short of the end the flight still plays; the next one reaches 1650 and stops
    // the timer too.
    clock.ms += 1649;
    view.tick();
    EXPECT_TRUE(view.playing());
    clock.ms += 1;
    view.tick();
    EXPECT_FALSE(view.playing());
    EXPECT_FALSE(view.timerRunning());
}

TEST(IncomingMailView, NoMotionNoEnvelope)
{
    FakeClock clock;
    IncomingMailView view;
    view.nowMs = [&] { return clock.ms; };
    view.componentComplete();
    view.setTrigger(1);
    ASSERT_TRUE(view.playing());
    // Motion switched off mid-flight ends the animation at once.
    view.setMotionEnabled(false);
    EXPECT_FALSE(view.playing());
    view.setTrigger(2);
    EXPECT_FALSE(view.playing());
    // The trigger that came while motion was off is not kept for later: a flight needs a new
    // change.
    view.setMotionEnabled(true);
    view.setReduceMotion(true);
    view.setTrigger(3);
    EXPECT_FALSE(view.playing());
}
