/*
 * Turns rings and points on a rounded unit head into plane points and builds paths, eye frames and
 * brushes from them. A height and an angle become a surface point, which is rotated and scaled to
 * the head's radii, keeping its depth. The arc functions use that depth to pick the near side of a
 * ring, and the clip region is built on such an arc. Results depend on the arguments alone.
 */
#include "mascot/outfit_geometry.h"

#include "model/rgba_color.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Qt paths start out odd-even, which would leave holes where an outline overlaps itself.
QPainterPath windingPath()
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    return p;
}

// Samples the ring every 3 degrees, starting at the back; theta 0 faces the viewer. The first
// point is not repeated, because the arc walk wraps around by itself.
std::vector<P3> frontArcWith(const NubboH &H, double y, double s, P3 (*project)(const NubboH &, const P3 &))
{
    std::vector<P3> ring;
    ring.reserve(120);
    for (int i = 0; i < 120; ++i) {
        const double theta = double(i) / 120 * 2 * kPi - kPi;
        ring.push_back(project(H, mSurf(y, theta, s)));
    }
    return frontSilhouetteArc(ring);
}

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off and
// put back.
double signedPow(double v, double e)
{
    return v >= 0 ? std::pow(v, e) : -std::pow(-v, e);
}

} // namespace

// Solves |y|^2.7 + r^2.7 = 1 for r: 1 at y = 0, about 0.94 at 0.5 and 0 at the poles. Clamping |y|
// to 1 keeps the base of the outer power from going negative.
double mRingR(double y)
{
    const double a = std::min(1.0, std::abs(y));
    return std::pow(1 - std::pow(a, 2.7), 0.37037037037037035);
}

P3 mSurf(double y, double theta, double s)
{
    const double r = mRingR(y) * s;
    return {r * std::sin(theta), y, r * std::cos(theta)};
}

// Yaw comes first, then pitch acts on the turned depth z1; swapping them gives another pose. For a
// point facing the viewer, positive yaw moves it right and positive pitch moves it up.
P3 mRot3(const P3 &p, double yaw, double pitch)
{
    const double x1 = p.x * std::cos(yaw) + p.z * std::sin(yaw);
    const double z1 = p.z * std::cos(yaw) - p.x * std::sin(yaw);
    const double y2 = p.y * std::cos(pitch) + z1 * std::sin(pitch);
    const double z2 = z1 * std::cos(pitch) - p.y * std::sin(pitch);
    return {x1, y2, z2};
}

// With the default view of -0.3 and no pitch, the front point (0, 0, 1) lands about 0.3 ry below
// the centre, so the near side of a ring hangs lower than its far side. Depth stays in unit-head
// scale.
P3 mProj(const NubboH &H, const P3 &p)
{
    const P3 r = mRot3(p, H.yaw, H.view + 0.4 * H.pitch);
    return {r.x * H.rx, -(r.y * H.ry), r.z};
}

P3 mProjRoll(const NubboH &H, const P3 &p)
{
    const P3 r = mRot3(p, H.yaw, H.view + 0.4 * H.pitch + H.roll);
    return {r.x * H.rx, -(r.y * H.ry), r.z};
}

std::vector<P3> frontSilhouetteArc(const std::vector<P3> &pts)
{
    const int n = int(pts.size());
    if (n < 2)
        return pts;
    int iL = 0, iR = 0;
    for (int i = 1; i < n; ++i) {
        if (pts[i].x < pts[iL].x)
            iL = i;
        if (pts[i].x > pts[iR].x)
            iR = i;
    }
    // Both indices stay at 0 when all points share one x, so there are no two sides to compare.
    if (iL == iR)
        return {pts[iL]};
    auto walk = [&](int step) {
        std::vector<P3> run;
        int i = iL;
        while (true) {
            run.push_back(pts[i]);
            if (i == iR || int(run.size()) > n)
                break;
            // The second modulo brings a step back from index 0 to n - 1, since C++ keeps the
            // minus sign in -1 % n.
            i = ((i + step) % n + n) % n;
        }
        return run;
    };
    auto meanZ = [](const std::vector<P3> &run) {
        double sum = 0;
        for (const P3 &p : run)
            sum += p.z;
        return sum / std::max<std::size_t>(1, run.size());
    };
    std::vector<P3> a = walk(1);
    std::vector<P3> b = walk(-1);
    // On equal mean depth the run in the order of the input wins.
    return meanZ(a) >= meanZ(b) ? a : b;
}

std::vector<P3> mFrontArc(const NubboH &H, double y, double s)
{
    return frontArcWith(H, y, s, &mProj);
}

std::vector<P3> mFrontArcRoll(const NubboH &H, double y, double s)
{
    return frontArcWith(H, y, s, &mProjRoll);
}

std::vector<P3> mRingPoints(const NubboH &H, double y, double s, int n)
{
    std::vector<P3> ring;
    ring.reserve(std::size_t(std::max(0, n)) + 1);
    for (int i = 0; i <= n; ++i) {
        const double theta = double(i) / n * 2 * kPi - kPi;
        ring.push_back(mProj(H, mSurf(y, theta, s)));
    }
    return ring;
}

// The arc runs left to right, is extended sideways by rx at both ends and then closed over the
// top, at -3 ry by default; up is negative here.
QPainterPath mCapClip(const NubboH &H, double y, double s, double extraTop)
{
    QPainterPath path = windingPath();
    const std::vector<P3> arc = mFrontArc(H, y, s);
    if (arc.empty())
        return path;
    path.moveTo(arc.front().x - H.rx, arc.front().y);
    for (const P3 &p : arc)
        path.lineTo(p.x, p.y);
    path.lineTo(arc.back().x + H.rx, arc.back().y);
    path.lineTo(2 * H.rx, -H.ry * extraTop);
    path.lineTo(-2 * H.rx, -H.ry * extraTop);
    path.closeSubpath();
    return path;
}

// Even-odd filling turns the path into a hole in the box. The path has to stay within 4 rx and 4
// ry of the centre, as parts beyond the box would be filled instead.
QPainterPath mInvert(const QPainterPath &path, const NubboH &H)
{
    QPainterPath out;
    out.setFillRule(Qt::OddEvenFill);
    out.addRect(-4 * H.rx, -4 * H.ry, 8 * H.rx, 8 * H.ry);
    out.addPath(path);
    out.setFillRule(Qt::OddEvenFill);
    return out;
}

// The exponent is 2 / 2.7, so this traces the same curve as mRingR, scaled to w and h.
QPainterPath nubboOutfitPath(double w, double h)
{
    QPainterPath path = windingPath();
    for (int i = 0; i <= 96; ++i) {
        const double t = double(i) / 96 * 2 * kPi;
        const QPointF p(w * signedPow(std::cos(t), 0.7407407407407407),
                        h * signedPow(std::sin(t), 0.7407407407407407));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Eyes sit 0.37 radians either side of the yaw and 0.12 below the pitch, and follow the full
// pitch, unlike mProj. Both entries are returned even when hidden.
std::vector<EyeFrame> mEyeFrames(const NubboH &H)
{
    std::vector<EyeFrame> frames;
    frames.reserve(2);
    for (double sd : {-1.0, 1.0}) {
        const double a = H.yaw + 0.37 * sd;
        const double p = H.pitch - 0.12;
        const double cp = std::cos(p);
        EyeFrame f;
        f.sd = sd;
        f.visible = std::cos(a) * cp > 0.04;
        f.x = std::sin(a) * cp * H.rx;
        f.y = -(std::sin(p) * H.ry);
        // The floor keeps an eye near the edge from being squeezed to nothing or mirrored.
        f.fx = std::max(0.18, std::cos(a));
        f.fy = std::max(0.18, cp);
        f.w = 0.25 * H.R;
        f.h = 0.27 * H.R;
        frames.push_back(f);
    }
    return frames;
}

// Hidden eyes are dropped, so an index does not tell left from right. Dividing by 1.14 recovers R
// from rx; the vertical radius then follows from R, not from the last argument.
std::vector<EyePosition> nubboEyePositions(double yaw, double pitch, double rx, double)
{
    std::vector<EyePosition> out;
    for (const EyeFrame &f : mEyeFrames(NubboH(rx / 1.14, yaw, pitch))) {
        if (f.visible)
            out.push_back({f.x, f.y, f.fx, f.fy});
    }
    return out;
}

QPainterPath mPoly(const std::vector<P3> &pts)
{
    QPainterPath path = windingPath();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            path.moveTo(pts[i].x, pts[i].y);
        else
            path.lineTo(pts[i].x, pts[i].y);
    }
    return path;
}

QPainterPath mPolyline(const std::vector<QPointF> &pts)
{
    QPainterPath path = windingPath();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            path.moveTo(pts[i]);
        else
            path.lineTo(pts[i]);
    }
    return path;
}

// n must be at least 1, because u divides by it.
Taper mTaper(QPointF p0, QPointF p1, QPointF p2, double w0, double w1, int n)
{
    Taper t;
    t.path = windingPath();
    t.L.reserve(std::size_t(n) + 1);
    t.R.reserve(std::size_t(n) + 1);
    t.mid.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double u = double(i) / n;
        const QPointF q = (1 - u) * (1 - u) * p0 + 2 * (1 - u) * u * p1 + u * u * p2;
        const QPointF d = 2 * (1 - u) * (p1 - p0) + 2 * u * (p2 - p1);
        // Coinciding control points give a zero tangent; the floor avoids dividing by zero.
        const double len = std::max(0.0001, std::hypot(d.x(), d.y()));
        // w0 and w1 are full widths. From 10 to 0, the middle is about 4.45 wide, so hw is about
        // 2.23.
        const double hw = (w0 + (w1 - w0) * std::pow(u, 0.85)) / 2;
        t.L.push_back(q + QPointF(-d.y(), d.x()) / len * hw);
        t.R.push_back(q + QPointF(d.y(), -d.x()) / len * hw);
        t.mid.push_back(q);
    }
    t.path.moveTo(t.L[0]);
    for (std::size_t i = 1; i < t.L.size(); ++i)
        t.path.lineTo(t.L[i]);
    // Going back along the other edge keeps the outline from crossing itself at the tip.
    for (std::size_t i = t.R.size(); i-- > 0;)
        t.path.lineTo(t.R[i]);
    t.path.closeSubpath();
    return t;
}

QColor hexColor(QStringView hex)
{
    const RgbaColor c = colorFromHex(hex);
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), 1.0f);
}

QLinearGradient mLin(std::initializer_list<HexStop> stops, QPointF start, QPointF end)
{
    QLinearGradient g(start, end);
    for (const HexStop &s : stops)
        g.setColorAt(s.at, hexColor(s.hex));
    return g;
}

QRadialGradient mRad(std::initializer_list<HexStop> stops, QPointF centre, double radius)
{
    QRadialGradient g(centre, std::max(0.001, radius));
    for (const HexStop &s : stops)
        g.setColorAt(s.at, hexColor(s.hex));
    return g;
}

const QColor &kOutline()
{
    static const QColor c = QColor::fromRgbF(0.08f, 0.04f, 0.04f, 0.28f);
    return c;
}
