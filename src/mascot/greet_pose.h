#pragma once

// The greeting's clock and choreography: pure functions of time from which
// every frame of the greeting is drawn. Coordinates are those of a 640 x 150
// area, y downward, the island's centre line at x = 320.

#include "model/island_geometry.h"

#include <QRectF>

#include <vector>

// Seconds since the greeting started.
struct GT
{
    static constexpr double pop0 = 1.3;
    static constexpr double pop1 = 1.45;
    static constexpr double content0 = 2.4;
    static constexpr double tuck0 = 2.45;
    static constexpr double tuck1 = 2.7;
    static constexpr double badge = 2.72;
    static constexpr double down0 = 2.85;
    static constexpr double down1 = 3.45;
    static constexpr double blink2 = 3.7;
    static constexpr double tint0 = 3.85;
    static constexpr double tint1 = 4.15;
    static constexpr double end = 4.6;
    static constexpr double autoLeave = 4.9;
    static constexpr double COLLAPSE = 0.34;
};

// Layout of the greeting area, in points.
struct GreetLayout
{
    static constexpr double GC0x = 320, GC0y = 90;
    static constexpr double GHB = 58;
    static constexpr double GASP = 1.34;
    static constexpr double GEAR_X = 40;
    static constexpr double GEAR_HB = 17;
    static constexpr double GCARD_R = 20;
    static QRectF GCARD() { return QRectF(10, 36, 620, 104); }
};

enum class GEyeType { dot, happy, content };

struct GreetPose
{
    double hb = 0;
    double x = 0, y = 0;
    double sx = 1, sy = 1;
    GEyeType eye = GEyeType::dot;
    double open = 1;
    double lookX = 0, lookY = 0;
    double handL = 0, handR = 0;
    double wave = -1;
    double badge = 0;
    double tint = 0;
    double halo = 0;
    double haloBlue = 0;
    double minis = 0;
    double fx = 1;
    double card = 0;
    double iw = 0;
};

struct GWarpStreak
{
    double xNorm, speed, len, thick, alpha, t0;
};

struct GRingDot
{
    double a, j, s, al;
};

struct GreetParticles
{
    std::vector<GWarpStreak> warps;
    std::vector<GRingDot> ring;
};

// 70 streaks and 90 ring dots, the same on every run.
const GreetParticles &greetParticles();

double gClamp(double x, double lo, double hi);
double gLerp(double a, double b, double k);
double gSeg(double t, double a, double b);

struct GE
{
    static double out(double x);
    static double easeIn(double x);
    static double inOut(double x);
    static double back(double x);
};

GreetPose greetPose(double t, const IslandRestingLayout &compact);
GreetPose smallPose(const IslandRestingLayout &compact);
// The frame at time t when the collapse began at tc (infinity for none).
GreetPose pose(double t, double tc, const IslandRestingLayout &compact);
