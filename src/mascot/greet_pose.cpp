/*
 * Computes the whole greeting pose for a given moment from chains of eased segments, carrying
 * nothing over between frames. greetPose plays the timed choreography and smallPose gives the
 * resting figure near the island's left edge. pose joins the two: before tc it returns the
 * choreography, and from tc on it blends the pose frozen at tc into the resting one. The
 * pseudo-random particle values are made once and then shared.
 */
#include "mascot/greet_pose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

double gClamp(double x, double lo, double hi) { return std::max(lo, std::min(hi, x)); }
double gLerp(double a, double b, double k) { return a + (b - a) * k; }
// Progress of t from a to b, held to 0..1: gSeg(0.4, 0.2, 0.6) is 0.5. The span is the divisor, so
// a and b must differ.
double gSeg(double t, double a, double b) { return gClamp((t - a) / (b - a), 0, 1); }

double GE::out(double x) { return 1 - std::pow(1 - x, 3); }
double GE::easeIn(double x) { return x * x * x; }
double GE::inOut(double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }
// Runs from 0 to 1 but peaks near 1.1 around x = 0.58, so values driven by it pass their target
// before settling.
double GE::back(double x)
{
    const double d = x - 1;
    return 1 + 2.70158 * d * d * d + 1.70158 * d * d;
}

namespace {

double pulse(double t, double a, double b)
{
    return (a <= t && t < b) ? std::sin(M_PI * gSeg(t, a, b)) : 0;
}

// Openness dips from 1 to 0.06 halfway through the 0.12 s after s, and is 1 outside that window.
double blinkCurve(double t, double s)
{
    const double k = gSeg(t, s, s + 0.12);
    return (0 < k && k < 1) ? 1 - 0.94 * std::sin(M_PI * k) : 1;
}

} // namespace

GreetPose greetPose(double t, const IslandRestingLayout &L)
{
    using E = GE;
    GreetPose p;
    p.hb = t < 0.2 ? 0 : gLerp(8.7, 58, E::back(gSeg(t, 0.2, 0.6)));

    if (t < 0.85)
        p.x = 320;
    else if (t < 1.2)
        p.x = gLerp(320, 310.72, E::inOut(gSeg(t, 0.85, 1.2)));
    else if (t < 1.3)
        p.x = gLerp(310.72, 293.9, E::easeIn(gSeg(t, 1.2, 1.3)));
    else if (t < 1.45)
        p.x = gLerp(293.9, 286.94, E::inOut(gSeg(t, 1.3, 1.45)));
    else if (t < 2.4)
        p.x = gLerp(286.94, 270.7, E::inOut(gSeg(t, 1.45, 2.4)));
    else if (t < 2.85)
        p.x = 270.7;
    else
        p.x = gLerp(270.7, 320, E::inOut(gSeg(t, 2.85, 3.45)));

    const double cy = L.botCenterY();
    if (t < 0.2)
        p.y = cy;
    else if (t < 0.6)
        p.y = gLerp(cy, 96.96, E::easeIn(gSeg(t, 0.2, 0.6)));
    else if (t < 0.73)
        p.y = gLerp(96.96, 81.3, E::out(gSeg(t, 0.6, 0.73)));
    else if (t < 0.9)
        p.y = gLerp(81.3, 90, E::inOut(gSeg(t, 0.73, 0.9)));
    else if (t < 1.2)
        p.y = 90;
    else if (t < 1.3)
        p.y = gLerp(90, 110.88, E::easeIn(gSeg(t, 1.2, 1.3)));
    else if (t < 1.45)
        p.y = gLerp(110.88, 84.2, E::out(gSeg(t, 1.3, 1.45)));
    else if (t < 1.6)
        p.y = gLerp(84.2, 90, E::inOut(gSeg(t, 1.45, 1.6)));
    else if (t < 2.4)
        p.y = 90;
    else if (t < 2.7)
        p.y = gLerp(90, 107.4, E::inOut(gSeg(t, 2.4, 2.7)));
    else if (t < 2.85)
        p.y = 107.4;
    else
        p.y = gLerp(107.4, 90, E::inOut(gSeg(t, 2.85, 3.45)));
    if (1.45 <= t && t < 2.45) {
        const double w = t - 1.45;
        // Amplitude is 0.02 * 58 = 1.16 points, ramped in over 0.08 s. Five full cycles fit the
        // one-second window, so the sine is back at 0 when the window closes and y does not jump.
        p.y += std::sin(2 * M_PI * 5 * w) * 0.02 * 58 * gClamp(w / 0.08, 0, 1);
    }

    const double a1 = pulse(t, 0.52, 0.68), a2 = pulse(t, 0.62, 0.84);
    const double a3 = pulse(t, 1.18, 1.42), a4 = pulse(t, 1.3, 1.46);
    const double a6 = pulse(t, 3.7, 3.82);
    double a5 = 0;
    if (2.38 <= t && t < 2.7)
        a5 = E::inOut(gSeg(t, 2.38, 2.7));
    else if (2.7 <= t && t < 2.85)
        a5 = 1 - E::inOut(gSeg(t, 2.7, 2.85));
    // The two scales take each pulse with opposite signs, so the body widens as it flattens and
    // narrows as it stretches. With all pulses at 0 both scales are 1.
    p.sx = 1 + 0.14 * a1 - 0.1 * a2 + 0.12 * a3 - 0.18 * a4 + 0.18 * a5 + 0.08 * a6;
    p.sy = 1 - 0.14 * a1 + 0.18 * a2 - 0.12 * a3 + 0.25 * a4 - 0.14 * a5 - 0.07 * a6;

    if (0.55 <= t && t < 0.8)
        p.eye = GEyeType::happy;
    else if (2.4 <= t && t < 2.7)
        p.eye = GEyeType::content;
    else
        p.eye = GEyeType::dot;
    p.open = std::min({blinkCurve(t, 1.95), blinkCurve(t, 3.05), blinkCurve(t, 3.7)});

    if (t < 1.45) {
        p.lookX = 0;
        p.lookY = 0;
    } else if (t < 2.4) {
        p.lookX = 0.55;
        p.lookY = -0.45;
    } else if (t < 2.85) {
        p.lookX = -0.3;
        p.lookY = 0.6;
    } else if (t < 3.45) {
        p.lookX = 0.3;
        p.lookY = 0.6;
    } else {
        const double k = E::inOut(gSeg(t, 3.45, 3.8));
        p.lookX = gLerp(0.3, 0, k);
        p.lookY = gLerp(0.6, 0, k);
    }

    p.handL = t < 2.45 ? E::back(gSeg(t, 1.3, 1.44)) : 1 - E::easeIn(gSeg(t, 2.45, 2.67));
    p.handR = t < 2.45 ? E::back(gSeg(t, 1.34, 1.48)) : 1 - E::easeIn(gSeg(t, 2.48, 2.7));
    p.wave = (1.45 <= t && t < 2.45) ? t - 1.45 : -1;

    p.badge = E::back(gSeg(t, 2.72, 3.0));
    p.tint = 0.6 * E::inOut(gSeg(t, 3.85, 4.15));
    p.haloBlue = gSeg(t, 3.85, 4.15);
    p.halo = E::out(gSeg(t, 0.3, 0.7));
    p.card = gSeg(t, 0.18, 0.45);
    p.minis = 0;
    p.fx = 1;
    const double pp = gSeg(t, 0, 0.5);
    // Reaches exactly 1 at pp = 1 after passing it slightly, about 1.003 at pp = 0.95.
    const double Ew = std::sin(M_PI * pp / 2) + 0.04 * std::sin(M_PI * pp) * pp;
    p.iw = gLerp(L.width - 160, 640, Ew);
    return p;
}

GreetPose smallPose(const IslandRestingLayout &L)
{
    GreetPose p;
    p.hb = 17 * L.botDiameter() / 20;
    p.x = 320 - L.width / 2 + 40;
    p.y = L.botCenterY();
    p.sx = p.sy = 1;
    p.eye = GEyeType::dot;
    p.open = 1;
    p.lookX = p.lookY = 0;
    p.handL = p.handR = 0;
    p.wave = -1;
    p.badge = 1;
    p.tint = 0.6;
    p.halo = 0.6;
    p.haloBlue = 1;
    p.minis = 1;
    p.fx = 1;
    p.card = 0;
    p.iw = L.width;
    return p;
}

GreetPose pose(double t, double tc, const IslandRestingLayout &L)
{
    // An infinite tc always leaves here. Further down, gSeg would subtract infinity from infinity
    // and fill the pose with NaN.
    if (t < tc)
        return greetPose(std::min(t, 14.6), L);
    const GreetPose G = greetPose(tc, L);
    const GreetPose S = smallPose(L);
    const double k = GE::inOut(gSeg(t, tc, tc + 0.34));
    GreetPose r = G;
    r.hb = gLerp(G.hb, S.hb, k);
    r.x = gLerp(G.x, S.x, k);
    r.y = gLerp(G.y, S.y, k);
    r.iw = gLerp(G.iw, S.iw, k);
    r.badge = gLerp(G.badge, S.badge, k);
    r.tint = gLerp(G.tint, S.tint, k);
    r.halo = gLerp(G.halo, S.halo, k);
    r.haloBlue = gLerp(G.haloBlue, S.haloBlue, k);
    r.sx = gLerp(G.sx, 1, k);
    r.sy = gLerp(G.sy, 1, k);
    r.lookX = G.lookX * (1 - k);
    r.lookY = G.lookY * (1 - k);
    r.card = G.card * (1 - gSeg(t, tc, tc + 0.18));
    r.handL = G.handL * (1 - gSeg(t, tc, tc + 0.15));
    r.handR = G.handR * (1 - gSeg(t, tc, tc + 0.15));
    // The wave phase stays frozen, so a hand caught in mid-wave shrinks where it is instead of
    // jumping to its rest offset.
    r.wave = G.wave;
    r.eye = GEyeType::dot;
    const double k2 = gSeg(t, tc + 0.14, tc + 0.26);
    r.open = (0 < k2 && k2 < 1) ? 1 - 0.94 * std::sin(M_PI * k2) : 1;
    // The minis start 0.24 s into the collapse and finish at 0.42 s, after the body has settled at
    // 0.34 s.
    r.minis = GE::back(gSeg(t, tc + 0.24, tc + 0.42));
    r.fx = 1 - gSeg(t, tc, tc + 0.2);
    return r;
}

const GreetParticles &greetParticles()
{
    static const GreetParticles particles = [] {
        std::uint32_t s = 7;
        auto next = [&s] {
            // Relies on unsigned 32-bit wraparound; the mask then keeps 31 bits. From seed 7 the
            // first state is 1282168116, which gives about 0.597.
            s = s * 1103515245u + 12345u;
            s &= 2147483647u;
            return double(s) / 2147483647.0;
        };
        GreetParticles out;
        out.warps.reserve(70);
        for (int i = 0; i < 70; ++i) {
            const double r1 = next(), r2 = next(), r3 = next(), r4 = next(), r5 = next(),
                         r6 = next();
            // Values are matched to GWarpStreak's fields by position and all are doubles, so
            // reordering the struct would swap them silently.
            out.warps.push_back({r1, 400 + 300 * r2, 6 + 16 * r3, 1 + 0.5 * r4,
                                 0.25 + 0.55 * r5, 0.35 * r6});
        }
        out.ring.reserve(90);
        for (int i = 0; i < 90; ++i) {
            const double r1 = next(), r2 = next(), r3 = next(), r4 = next();
            out.ring.push_back({2 * M_PI * r1, (r2 - 0.5) * 0.22, 0.7 + 0.9 * r3,
                                0.45 + 0.55 * r4});
        }
        return out;
    }();
    return particles;
}
