/*
 * Checks the outfit geometry against values worked out by hand or by closed formula, mostly for a
 * head with R 10 centred on the origin. The helpers build on one another: a height gives a ring
 * radius, height and angle give a point on a unit surface, and rotation and projection bring that
 * point to head-sized coordinates with y growing downward. Sampled rings of such points then
 * become arcs and clip regions. Body outline, eyes, ribbons and gradients are checked separately.
 * The tests share only a constant, so they can run in any order.
 */
#include "mascot/outfit_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

TEST(OutfitGeometry, HeadRecordDerivesItsHalfAxesAndViewFromR)
{
    // The half axes are 1.14 R and 0.88 R, so R 10 gives 11.4 and 8.8.
    const NubboH H(10);
    EXPECT_DOUBLE_EQ(H.rx, 11.4);
    EXPECT_DOUBLE_EQ(H.ry, 8.8);
    EXPECT_DOUBLE_EQ(H.view, -0.3);
    EXPECT_EQ(H.yaw, 0);
    EXPECT_EQ(H.pitch, 0);
    EXPECT_EQ(H.physDx, 0);
    EXPECT_EQ(H.physDy, 0);
    EXPECT_EQ(H.roll, 0);
}

TEST(OutfitGeometry, RingRadiusFollowsTheSuperellipseProfile)
{
    struct Case { double y, r; };
    // Heights at or beyond the poles give radius 0 instead of taking a root of a negative number.
    // At 0.5 the profile gives (1 - 0.154)^(1/2.7), about 0.94, where a plain circle would give
    // 0.87.
    const Case cases[] = {
        {0, 1}, {1, 0}, {-1, 0}, {-1.5, 0}, {2, 0},
        {0.5, std::pow(1 - std::pow(0.5, 2.7), 1 / 2.7)},
        {-0.5, std::pow(1 - std::pow(0.5, 2.7), 1 / 2.7)},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(mRingR(c.y), c.r, 1e-12) << "y " << c.y;
}

TEST(OutfitGeometry, SurfacePointsFaceTheViewerAtThetaZero)
{
    const P3 front = mSurf(0, 0, 1);
    EXPECT_NEAR(front.x, 0, 1e-12);
    EXPECT_NEAR(front.z, 1, 1e-12);
    // The third argument widens x and z but leaves the height alone: x becomes 1.2 * 0.94, about
    // 1.13, while y stays 0.5.
    const P3 right = mSurf(0.5, kPi / 2, 1.2);
    EXPECT_NEAR(right.x, 1.2 * mRingR(0.5), 1e-12);
    EXPECT_DOUBLE_EQ(right.y, 0.5);
    EXPECT_NEAR(right.z, 0, 1e-12);
}

TEST(OutfitGeometry, RotationTurnsYawFirstThenPitch)
{
    struct Case { P3 in; double yaw, pitch; P3 out; };
    // Quarter turns fix the signs: positive yaw carries the front to +x, positive pitch carries it
    // to +y. The last case fixes the order, because pitching first would send the front point to
    // (0, 1, 0), which yaw then leaves there.
    const Case cases[] = {
        {{0, 0, 1}, kPi / 2, 0, {1, 0, 0}},
        {{1, 0, 0}, kPi / 2, 0, {0, 0, -1}},
        {{0, 0, 1}, 0, kPi / 2, {0, 1, 0}},
        {{0, 1, 0}, 0, kPi / 2, {0, 0, -1}},
        // yaw then pitch: the front point goes right, then pitch leaves it there
        {{0, 0, 1}, kPi / 2, kPi / 2, {1, 0, 0}},
    };
    for (const Case &c : cases) {
        const P3 r = mRot3(c.in, c.yaw, c.pitch);
        EXPECT_NEAR(r.x, c.out.x, 1e-12);
        EXPECT_NEAR(r.y, c.out.y, 1e-12);
        EXPECT_NEAR(r.z, c.out.z, 1e-12);
    }
}

TEST(OutfitGeometry, ProjectionScalesToTheHeadAndTiltsTheView)
{
    const NubboH H(10);
    const P3 front = mProj(H, {0, 0, 1});
    EXPECT_NEAR(front.x, 0, 1e-12);
    EXPECT_NEAR(front.y, std::sin(0.3) * H.ry, 1e-12); // below the centre
    EXPECT_NEAR(front.z, std::cos(0.3), 1e-12);

    const P3 top = mProj(H, {0, 1, 0});
    EXPECT_NEAR(top.y, -H.ry * std::cos(0.3), 1e-12);

    // Pitch enters at 40 %; roll only through the rolling projection.
    const NubboH nod(10, 0, 0.5, 3, 4, 0.7);
    // The tilt is -0.3 + 0.4 * 0.5 = -0.1, which puts the point about 0.88 below the centre. With
    // the roll of 0.7 added it is 0.6, and the point rises to about 4.97 above. The displacements
    // 3 and 4 do not enter y in either case.
    const P3 a = mProj(nod, {0, 0, 1});
    EXPECT_NEAR(a.y, -std::sin(-0.3 + 0.2) * nod.ry, 1e-12);
    const P3 b = mProjRoll(nod, {0, 0, 1});
    EXPECT_NEAR(b.y, -std::sin(-0.3 + 0.2 + 0.7) * nod.ry, 1e-12);

    const NubboH turned(10, kPi / 2);
    const P3 side = mProj(turned, {0, 0, 1});
    EXPECT_NEAR(side.x, turned.rx, 1e-9);
    EXPECT_NEAR(side.z, 0, 1e-12);

    // Half a turn of roll sends the front point behind the head, z about -0.96. The plain
    // projection ignores roll and keeps it at +0.96, so code that must notice a face turned away
    // needs the rolling one.
    const NubboH rolled(10, 0, 0, 0, 0, -kPi);
    EXPECT_LT(mProjRoll(rolled, {0, 0, 1}).z, 0);
    EXPECT_GT(mProj(rolled, {0, 0, 1}).z, 0);
}

TEST(OutfitGeometry, SilhouetteArcPicksTheNearerHalfFromLeftToRight)
{
    // A square ring: left (x -1), front (z 1), right (x 1), back (z -1).
    const std::vector<P3> ring = {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0.5, 1}};
    // From the leftmost point, index 0, to the rightmost, index 2, the ring can be walked through
    // index 1 at depth -1 or backward through index 3 at depth 1. The result starts at the left
    // whichever walk wins.
    const auto arc = frontSilhouetteArc(ring);
    ASSERT_EQ(arc.size(), 3u);
    EXPECT_EQ(arc[0].x, -1);
    EXPECT_EQ(arc[1].z, 1); // the backward walk, through the front
    EXPECT_EQ(arc[2].x, 1);

    // Equal mean depths go to the forward walk.
    const std::vector<P3> flat = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 2, 0}};
    const auto tie = frontSilhouetteArc(flat);
    ASSERT_EQ(tie.size(), 3u);
    EXPECT_EQ(tie[1].y, 1);

    // Ties in x take the first index.
    const std::vector<P3> twins = {{0, 0, 1}, {-1, 7, 0}, {-1, 8, 0}, {1, 0, 0}};
    EXPECT_EQ(frontSilhouetteArc(twins).front().y, 7);

    // Fewer than two points come back as they are; all at one x give one point.
    EXPECT_TRUE(frontSilhouetteArc({}).empty());
    EXPECT_EQ(frontSilhouetteArc({{3, 4, 5}}).size(), 1u);
    // With every x equal, the first-index rule makes index 0 both the leftmost and the rightmost
    // point, so the walk ends where it starts.
    EXPECT_EQ(frontSilhouetteArc({{1, 0, 0}, {1, 2, 0}, {1, 3, 0}}).size(), 1u);
}

TEST(OutfitGeometry, FrontArcRunsOverTheFrontOfTheRing)
{
    const NubboH H(10);
    const auto arc = mFrontArc(H, 0, 1);
    ASSERT_EQ(arc.size(), 61u);
    EXPECT_NEAR(arc.front().x, -H.rx, 1e-9);
    EXPECT_NEAR(arc.back().x, H.rx, 1e-9);
    for (std::size_t i = 1; i < arc.size(); ++i)
        EXPECT_GT(arc[i].x, arc[i - 1].x);
    // Index 30 is the middle of 61 points and sits at the ring's front, where only the view tilt
    // lowers the depth: cos 0.3 is about 0.955.
    EXPECT_GT(arc[30].z, 0.9);

    // Turned by a quarter, the arc runs from the back point through the
    // head's left side to the point that faced the viewer.
    const NubboH side(10, kPi / 2);
    const auto turned = mFrontArc(side, 0, 1);
    EXPECT_NEAR(turned.front().x, -side.rx, 1e-9);
    EXPECT_NEAR(turned.back().x, side.rx, 1e-9);
    EXPECT_GT(turned[turned.size() / 2].z, 0.9);

    // The rolling arc is the plain arc with the roll added to the pitch.
    const NubboH rolled(10, 0.4, 0, 0, 0, 1.2);
    // Projection takes only 40 % of the pitch, so a pitch of 1.2 / 0.4 = 3 tilts the head exactly
    // as much as a roll of 1.2.
    const NubboH nodded(10, 0.4, 1.2 / 0.4);
    const auto a = mFrontArcRoll(rolled, 0.5, 1.1);
    const auto b = mFrontArc(nodded, 0.5, 1.1);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-9);
        EXPECT_NEAR(a[i].y, b[i].y, 1e-9);
    }

    // A ring of coinciding points gives a one-point arc.
    EXPECT_EQ(mFrontArc(H, 1, 1).size(), 1u);
}

TEST(OutfitGeometry, WholeRingClosesOnItselfBehindTheHead)
{
    const NubboH H(10);
    const auto ring = mRingPoints(H, 0.3, 1.1);
    // The default 72 steps need 73 points because the starting point is repeated at the end;
    // likewise 8 steps give 9.
    ASSERT_EQ(ring.size(), 73u);
    EXPECT_NEAR(ring.front().x, ring.back().x, 1e-9);
    EXPECT_NEAR(ring.front().y, ring.back().y, 1e-9);
    EXPECT_NEAR(ring.front().x, 0, 1e-9);
    EXPECT_LT(ring.front().z, 0);
    EXPECT_EQ(mRingPoints(H, 0.3, 1.1, 8).size(), 9u);
}

TEST(OutfitGeometry, CapClipCoversTheHeadAboveItsRing)
{
    const NubboH H(10);
    const QPainterPath cap = mCapClip(H, 0.3, 1);
    // The clip's lower edge is the projected front of the ring, here only about 0.04 below the
    // head's centre because the view tilt lowers it. One unit less in y is therefore above the
    // edge and inside.
    const double ringY = mProj(H, mSurf(0.3, 0, 1)).y;
    EXPECT_TRUE(cap.contains(QPointF(0, ringY - 1)));
    EXPECT_FALSE(cap.contains(QPointF(0, ringY + 1)));
    EXPECT_TRUE(cap.contains(QPointF(0, -2.9 * H.ry)));
    EXPECT_FALSE(cap.contains(QPointF(0, -3.1 * H.ry)));
    // widened by rx beyond the arc's ends
    EXPECT_TRUE(cap.contains(QPointF(-1.9 * H.rx, -2 * H.ry)));

    // A one-point arc still gives a closed region.
    const QPainterPath top = mCapClip(H, 1, 1);
    EXPECT_FALSE(top.isEmpty());
    // The arc has shrunk to a single x, yet the region must stay wide, or a clip at the very top
    // would cut away everything beside the pole.
    EXPECT_GT(top.boundingRect().width(), 3.9 * H.rx);
    const double topY = mProj(H, {0, 1, 0}).y;
    EXPECT_TRUE(top.contains(QPointF(0, topY - 1)));
    EXPECT_FALSE(top.contains(QPointF(0, topY + 1)));
}

TEST(OutfitGeometry, InvertSelectsTheOutsideOfAPath)
{
    const NubboH H(10);
    QPainterPath square;
    square.addRect(-5, -5, 10, 10);
    const QPainterPath out = mInvert(square, H);
    // Under the odd-even rule the square lies inside the surrounding area and is counted twice,
    // which drops it out. The outside is finite: x 20 belongs to it, x 46.74 no longer does.
    EXPECT_EQ(out.fillRule(), Qt::OddEvenFill);
    EXPECT_FALSE(out.contains(QPointF(0, 0)));
    EXPECT_TRUE(out.contains(QPointF(20, 0)));
    EXPECT_FALSE(out.contains(QPointF(4.1 * H.rx, 0)));
}

TEST(OutfitGeometry, BodyOutlineIsTheSuperellipse)
{
    const QPainterPath body = nubboOutfitPath(11.4, 8.8);
    EXPECT_EQ(body.fillRule(), Qt::WindingFill);
    // Elements 0, 12 and 24 lie at 0, 45 and 90 degrees, so a full turn takes 96 steps.
    ASSERT_GE(body.elementCount(), 97);
    EXPECT_NEAR(body.elementAt(0).x, 11.4, 1e-9);
    EXPECT_NEAR(body.elementAt(0).y, 0, 1e-9);
    EXPECT_GT(body.elementAt(1).y, 0); // downward first
    EXPECT_NEAR(body.elementAt(24).x, 0, 1e-9);
    EXPECT_NEAR(body.elementAt(24).y, 8.8, 1e-9);
    // The superellipse is fuller than the ellipse at 45 degrees.
    const double c = std::pow(std::cos(kPi / 4), 2 / 2.7);
    EXPECT_NEAR(body.elementAt(12).x, 11.4 * c, 1e-9);
    // The outline crosses this diagonal at about 0.774 of each half axis, so 0.75 is inside and
    // 0.85 outside. A plain ellipse would cross at 0.707 and fail the first check.
    EXPECT_TRUE(body.contains(QPointF(0.75 * 11.4, 0.75 * 8.8)));
    EXPECT_FALSE(body.contains(QPointF(0.85 * 11.4, 0.85 * 8.8)));
}

TEST(OutfitGeometry, EyeFramesTurnWithYawAndPitch)
{
    const NubboH H(10);
    const auto eyes = mEyeFrames(H);
    ASSERT_EQ(eyes.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const double sd = i == 0 ? -1 : 1;
        EXPECT_EQ(eyes[i].sd, sd);
        EXPECT_TRUE(eyes[i].visible);
        // For R 10 the eyes sit about 4.09 to either side and 1.05 below the centre.
        EXPECT_NEAR(eyes[i].x, sd * std::sin(0.37) * std::cos(0.12) * H.rx, 1e-12);
        EXPECT_NEAR(eyes[i].y, std::sin(0.12) * H.ry, 1e-12);
        EXPECT_NEAR(eyes[i].fx, std::cos(0.37), 1e-12);
        EXPECT_NEAR(eyes[i].fy, std::cos(0.12), 1e-12);
        EXPECT_DOUBLE_EQ(eyes[i].w, 2.5);
        EXPECT_DOUBLE_EQ(eyes[i].h, 2.7);
    }

    const auto turned = mEyeFrames(NubboH(10, 1.3));
    EXPECT_TRUE(turned[0].visible);  // a = 0.93
    EXPECT_FALSE(turned[1].visible); // a = 1.67
    // The cosine of 1.67 is about -0.1, but fx stops at 0.18 and never turns negative here. The
    // hidden eye still has its entry, so callers must look at the visible flag.
    EXPECT_DOUBLE_EQ(turned[1].fx, 0.18);

    // view, roll and the spring displacements do not move the eyes
    const auto moved = mEyeFrames(NubboH(10, 0, 0, 5, 5, 2));
    EXPECT_DOUBLE_EQ(moved[0].x, eyes[0].x);
    EXPECT_DOUBLE_EQ(moved[0].y, eyes[0].y);

}

TEST(OutfitGeometry, EyePositionsKeepTheVisibleEyesAndIgnoreRy)
{
    // R is recovered from rx as 11.4 / 1.14 = 10, and the vertical half axis follows from it as
    // 8.8, whatever ry says.
    const auto both = nubboEyePositions(0, 0, 11.4, 1000);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0].ex, -std::sin(0.37) * std::cos(0.12) * 11.4, 1e-12);
    EXPECT_NEAR(both[0].ey, std::sin(0.12) * 8.8, 1e-12);
    const auto one = nubboEyePositions(1.3, 0, 11.4, 8.8);
    // Unlike the eye frames, this list drops a hidden eye, so its size has to be checked before a
    // second entry is read.
    ASSERT_EQ(one.size(), 1u);
    EXPECT_LT(one[0].ex, 11.4);
}

TEST(OutfitGeometry, TaperRibbonsNarrowFromW0ToW1)
{
    const QPointF p0(0, 0), p1(0, -10), p2(0, -20);
    const Taper even = mTaper(p0, p1, p2, 4, 4);
    // The default is 18 steps, which gives 19 samples on each edge and on the middle line.
    ASSERT_EQ(even.L.size(), 19u);
    ASSERT_EQ(even.R.size(), 19u);
    ASSERT_EQ(even.mid.size(), 19u);
    for (std::size_t i = 0; i < even.L.size(); ++i)
        EXPECT_NEAR(QLineF(even.L[i], even.R[i]).length(), 4, 1e-9);
    // L lies to the right of a stroke that travels upward.
    EXPECT_GT(even.L[5].x(), even.mid[5].x());
    EXPECT_NEAR(even.mid[18].y(), -20, 1e-12);

    const Taper point = mTaper(p0, QPointF(5, -10), p2, 6, 0, 10);
    ASSERT_EQ(point.L.size(), 11u);
    EXPECT_NEAR(QLineF(point.L[0], point.R[0]).length(), 6, 1e-9);
    // With an end width of 0 both edges meet in p2, so the ribbon closes to a point.
    EXPECT_NEAR(point.L.back().x(), p2.x(), 1e-9);
    EXPECT_NEAR(point.L.back().y(), p2.y(), 1e-9);
    EXPECT_NEAR(point.R.back().x(), p2.x(), 1e-9);
    // Width follows t^0.85 between the ends.
    const double hw5 = (6 + (0 - 6) * std::pow(0.5, 0.85)) / 2;
    // Halfway along, 0.5^0.85 is about 0.555, so the width is 6 - 3.33 = 2.67 and the half width
    // 1.34; a linear taper would give 1.5.
    EXPECT_NEAR(QLineF(point.mid[5], point.L[5]).length(), hw5, 1e-9);
    // outline: L forward, R back, closed
    EXPECT_TRUE(point.path.contains(point.mid[3]));
    ASSERT_GE(even.path.elementCount(), 38);
    // Elements 0 to 18 are L, then 19 to 37 are R from its last sample to its first. Walking R
    // forward instead would make the outline cross itself.
    EXPECT_EQ(QPointF(even.path.elementAt(18)), even.L[18]);
    EXPECT_EQ(QPointF(even.path.elementAt(19)), even.R[18]);
    EXPECT_EQ(QPointF(even.path.elementAt(37)), even.R[0]);
}

TEST(OutfitGeometry, OpenPathsIgnoreDepthAndStayOpen)
{
    EXPECT_TRUE(mPoly({}).isEmpty());
    EXPECT_TRUE(mPolyline({}).isEmpty());
    const QPainterPath p = mPoly({{1, 2, 9}, {3, 4, -9}, {5, 6, 0}});
    // Closing the path would add a line back to (1, 2) and make a fourth element.
    ASSERT_EQ(p.elementCount(), 3);
    EXPECT_EQ(p.elementAt(2).x, 5);
    EXPECT_EQ(p.elementAt(2).y, 6);
    EXPECT_EQ(mPolyline({{1, 2}, {3, 4}}).elementCount(), 2);
}

TEST(OutfitGeometry, GradientsReadHexStopsInOrder)
{
    const QLinearGradient lin = mLin({{u"#FF0000", 0}, {u"#00FF00", 0.5}, {u"nonsense", 1}},
                                     {0, -1}, {0, 1});
    ASSERT_EQ(lin.stops().size(), 3);
    EXPECT_EQ(lin.stops()[0].second, QColor(255, 0, 0));
    EXPECT_EQ(lin.stops()[1].second, QColor(0, 255, 0));
    // A colour that cannot be read becomes black, and its stop stays in place.
    EXPECT_EQ(lin.stops()[2].second, QColor(0, 0, 0));
    EXPECT_EQ(lin.start(), QPointF(0, -1));
    EXPECT_EQ(lin.finalStop(), QPointF(0, 1));

    const QRadialGradient rad = mRad({{u"#FFFFFF", 0}, {u"#000000", 1}}, {2, 3}, 0);
    // A radius of 0 is raised to 0.001, while 7 passes through unchanged.
    EXPECT_DOUBLE_EQ(rad.radius(), 0.001);
    EXPECT_EQ(rad.center(), QPointF(2, 3));
    EXPECT_DOUBLE_EQ(mRad({{u"#FFFFFF", 0}}, {0, 0}, 7).radius(), 7);

    // The tolerance leaves room for colour channels rounded to 8 bits, which are off by at most
    // about 0.002.
    EXPECT_NEAR(kOutline().alphaF(), 0.28, 0.005);
    EXPECT_NEAR(kOutline().redF(), 0.08, 0.005);
}
