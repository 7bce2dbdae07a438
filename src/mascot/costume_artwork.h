#pragma once

// The costume pictures this program draws itself, for the costumes whose
// picture file is not installed: the mascot's round body in the costume's
// colours with its costume's mark (ears, hat, helmet, fin ...), framed so
// that the catalogue's eye openings fall on the face.

#include "state/outfit.h"

#include <QImage>

// A picture `width` pixels wide and aspect × width high; null for a
// costume the catalogue does not have.
QImage drawnCostumePicture(const QString &id, int width = 256);
