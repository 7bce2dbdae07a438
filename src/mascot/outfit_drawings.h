#pragma once

// The accessory drawings. Each paints one piece into the painter, whose
// origin is the centre of the mascot's body (x right, y down), from the
// head record and a few flags; it keeps no state and leaves the painter's
// state as it found it. Back pieces are drawn before the body, front
// pieces over it.

#include "mascot/outfit_geometry.h"

#include <QColor>
#include <QPainterPath>
#include <QStringView>

#include <vector>

class QPainter;

// Wool ball, and the furry trim along a polyline (only x and y are used).
void drawPompom(QPainter &ctx, double x, double y, double r, const QColor &base = QColor(255, 255, 255),
                const QColor &shade = QColor::fromRgbF(0.835f, 0.851f, 0.886f));
void drawFuzzyBand(QPainter &ctx, const std::vector<P3> &arc, double thick,
                   const QColor &base = QColor(255, 255, 255),
                   const QColor &shade = QColor::fromRgbF(0.855f, 0.867f, 0.894f));

// Knit and party hats (front).
void drawBeaniesFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath, bool simplified);
void drawSantaHatFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath);
void drawPartyHatFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath, bool simplified);

// Crown (side -1 the back half, +1 the front half), bow, bunny ears (back).
double crownYb(const NubboH &H);
void drawCrownPart(QPainter &ctx, const NubboH &H, double side, bool simplified);
void drawBowFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath);
void drawBunnyEarsBack(QPainter &ctx, const NubboH &H, double rollProgress);

// Witch hat (brim behind, the rest in front) and pumpkin (front).
std::vector<P3> witchBrimPts(const NubboH &H);
void drawWitchHatBack(QPainter &ctx, const NubboH &H);
void drawWitchHatFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath);
void drawPumpkinFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath, bool simplified);

// Glasses and scarf (front, or behind while the face looks away).
void drawSunglassesFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath);
void drawRoundGlassesFront(QPainter &ctx, const NubboH &H, const QPainterPath &bodyPath);
void drawScarfFront(QPainter &ctx, const NubboH &H);

// More hats (front).
void drawElfHatFront(QPainter &ctx, const NubboH &H, bool simplified);
void drawBaseballCapFront(QPainter &ctx, const NubboH &H, bool simplified);
void drawChefHatFront(QPainter &ctx, const NubboH &H, bool simplified);
void drawCowboyHatFront(QPainter &ctx, const NubboH &H);

// Ears, horns and bolts (back).
void drawDevilHornsBack(QPainter &ctx, const NubboH &H);
void drawCatEarsBack(QPainter &ctx, const NubboH &H);
void drawElfEarsBack(QPainter &ctx, const NubboH &H);
void drawFrankenBoltsBack(QPainter &ctx, const NubboH &H);

// Headphones (band behind, cups in front) and vampire (collar behind,
// fangs in front).
void drawHeadphonesBandBack(QPainter &ctx, const NubboH &H);
void drawHeadphonesCupsFront(QPainter &ctx, const NubboH &H);
void drawVampireCollarBack(QPainter &ctx, const NubboH &H);
void drawVampireFangsFront(QPainter &ctx, const NubboH &H);

// Bow tie and flower crown (front).
void drawBowTieFront(QPainter &ctx, const NubboH &H);
void drawFlowerCrownFront(QPainter &ctx, const NubboH &H, bool simplified);
void drawFlower(QPainter &ctx, double x, double y, double r, QStringView petal, QStringView petalDark,
                QStringView centre, double turn);
