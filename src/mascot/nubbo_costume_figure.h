#pragma once

// What the mascot engine needs of the wardrobe: a costume's figure (picture
// proportions and eyes), its picture and idle motion, the head description
// and eye frames, and the accessory layers.

#include "mascot/mascot_model.h"
#include "mascot/outfit_geometry.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

struct NubboCostumeEye
{
    double cx = 0, cy = 0, rx = 0, ry = 0;
};

// One moment of a costume's idle motion.
struct NubboCostumePose
{
    double dx = 0, dy = 0, rot = 0, sx = 1, sy = 1, shadow = 1, blush = 0;
    bool happy = false;
};

struct NubboCostumeFigure
{
    NubboCostume costume;
    QString name;
    double aspect = 1; // picture height over width
    std::vector<NubboCostumeEye> eyes;
};

// The full-body costume of an outfit; none for accessories, none and auto.
std::optional<NubboCostumeFigure> outfitCostume(const Outfit &outfit);

// The picture costumes/<id>.png from the resource folder, read once and then
// cached; a null image when it cannot be read (also cached, until the
// folder is set again).
QImage nubboCostumeImage(const QString &id);
void setNubboCostumeFolder(const QString &folder);
QString nubboCostumeFolder();
// h = h * 31 + byte over the UTF-8 bytes, wrapping at 32 bits.
std::uint32_t nubboCostumeHash(const QString &s);
NubboCostumePose nubboCostumePose(double t, BotState state, std::uint32_t seed, bool moving);

// The accessory layers behind and in front of the body. The accessory
// pictures are the wardrobe's; these gate them by outfit and visibility.
void drawOutfitBehindStatic(QPainter &context, const Outfit &outfit, const NubboH &H, double cx,
                            double cy, double tilt, double sx, double sy, double roll,
                            double morph, bool isMini, double presence, double rollTurns);
void drawOutfitFrontStatic(QPainter &context, const Outfit &outfit, const NubboH &H, double cx,
                           double cy, double tilt, double sx, double sy, double roll,
                           double morph, bool isMini, double presence, double rollTurns);
// How visible an accessory is at this morph and presence, 0 to 1.
double outfitVisibility(double morph, double presence);
