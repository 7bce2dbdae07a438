#pragma once

// What the mascot engine needs of the wardrobe: a costume's figure (picture
// proportions and eyes), its picture and idle motion, the head description
// and eye frames, and the accessory layers.

#include "mascot/mascot_model.h"
#include "mascot/outfit_frame.h"
#include "mascot/outfit_geometry.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

using NubboCostumeEye = NubboCostume::Eye;
using NubboCostumePose = NubboCostume::Pose;

struct NubboCostumeFigure
{
    NubboCostume costume;
    QString name;
    double aspect = 1; // picture height over width
    std::vector<NubboCostumeEye> eyes;
};

// The full-body costume of an outfit; none for accessories, none and auto.
std::optional<NubboCostumeFigure> outfitCostume(const Outfit &outfit);

// The picture costumes/<id>.png from the resource folder, else the
// program's own drawing of the costume; made once and then cached (until
// the folder is set again). Null only for an id the catalogue lacks.
QImage nubboCostumeImage(const QString &id);
void setNubboCostumeFolder(const QString &folder);
QString nubboCostumeFolder();
