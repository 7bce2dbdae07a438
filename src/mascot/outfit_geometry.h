#pragma once

// The geometry kit of the mascot's accessories: a pseudo-3D round head, its
// projection onto the drawing plane (origin at the body centre, x right,
// y down, points), rings and front arcs, clip regions, the body outline,
// eye frames, tapered ribbons and gradients. Nothing here draws.

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QStringView>

#include <initializer_list>
#include <vector>

// One drawing of the mascot's head. rx, ry and view follow from R.
struct NubboH
{
    double R = 0, rx = 0, ry = 0, yaw = 0, pitch = 0, view = -0.3;
    double physDx = 0, physDy = 0, roll = 0;

    explicit NubboH(double R_, double yaw_ = 0, double pitch_ = 0, double physDx_ = 0,
                    double physDy_ = 0, double roll_ = 0)
        : R(R_), rx(1.14 * R_), ry(0.88 * R_), yaw(yaw_), pitch(pitch_), physDx(physDx_),
          physDy(physDy_), roll(roll_)
    {
    }
};

// A point of head space (unit head, y up, z toward the viewer), or after
// projection a plane point with its depth z (positive faces the viewer).
struct P3
{
    double x = 0, y = 0, z = 0;
    QPointF pt() const { return {x, y}; }
};

struct EyeFrame
{
    double sd = 0, x = 0, y = 0, fx = 0, fy = 0;
    bool visible = false;
    double w = 0, h = 0;
};

struct EyePosition
{
    double ex = 0, ey = 0, fx = 0, fy = 0;
};

// A ribbon along a quadratic curve: outline, both edges and the centre line.
struct Taper
{
    QPainterPath path;
    std::vector<QPointF> L, R, mid;
};

struct HexStop
{
    QStringView hex;
    double at = 0;
};

double mRingR(double y);
P3 mSurf(double y, double theta, double s);
P3 mRot3(const P3 &p, double yaw, double pitch);
P3 mProj(const NubboH &H, const P3 &p);
P3 mProjRoll(const NubboH &H, const P3 &p);

// The half of a projected ring nearer the viewer, from its leftmost to its
// rightmost point.
std::vector<P3> frontSilhouetteArc(const std::vector<P3> &pts);
inline std::vector<P3> mFrontRun(const std::vector<P3> &pts) { return frontSilhouetteArc(pts); }
std::vector<P3> mFrontArc(const NubboH &H, double y, double s);
std::vector<P3> mFrontArcRoll(const NubboH &H, double y, double s);
// The whole ring, n + 1 points, the last repeating the first.
std::vector<P3> mRingPoints(const NubboH &H, double y, double s, int n = 72);

// The region above the front of the ring (y, s); empty when the arc is.
QPainterPath mCapClip(const NubboH &H, double y, double s, double extraTop = 3);
// Everything outside path within a wide box; its fill rule is even-odd.
QPainterPath mInvert(const QPainterPath &path, const NubboH &H);
// The body's superellipse outline (97 points).
QPainterPath nubboOutfitPath(double w, double h);

// Left eye, then right.
std::vector<EyeFrame> mEyeFrames(const NubboH &H);
std::vector<EyePosition> nubboEyePositions(double yaw, double pitch, double rx, double ry);

QPainterPath mPoly(const std::vector<P3> &pts);
QPainterPath mPolyline(const std::vector<QPointF> &pts);
Taper mTaper(QPointF p0, QPointF p1, QPointF p2, double w0, double w1, int n = 18);

// "#RRGGBB" as an opaque colour; black when the text does not read.
QColor hexColor(QStringView hex);
QLinearGradient mLin(std::initializer_list<HexStop> stops, QPointF start, QPointF end);
QRadialGradient mRad(std::initializer_list<HexStop> stops, QPointF centre, double radius);

// The shared outline colour of the accessories.
const QColor &kOutline();
