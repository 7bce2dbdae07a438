#pragma once

// The frame around every accessory drawing: where on the body it goes, how
// it fades, pops, slides or grows in, which layer it belongs to while the
// face looks away, the hats' tumble during a roll, and which drawing an
// outfit uses. Costumes, auto and none draw nothing here.
//
// An accessory is painted once into an image for its head pose and scale
// and then reused while they stay the same: a mascot at rest does not
// repaint its hat every frame.

#include "mascot/outfit_geometry.h"
#include "state/outfit.h"

class QPainter;

void drawOutfitBehindStatic(QPainter &context, const Outfit &outfit, const NubboH &H, double cx,
                            double cy, double tilt, double sx, double sy, double roll,
                            double morph, bool isMini, double presence = 1, double rollTurns = 1);
void drawOutfitFrontStatic(QPainter &context, const Outfit &outfit, const NubboH &H, double cx,
                           double cy, double tilt, double sx, double sy, double roll,
                           double morph, bool isMini, double presence = 1, double rollTurns = 1);

// The context moved to the body centre, turned by tilt and squashed.
void outfitBodyTransform(QPainter &context, double cx, double cy, double tilt, double sx, double sy);

// The drawings of vampire, elf hat, cap, headphones, chef's and cowboy
// hats, flower crown and bow tie (front), and of the horns, cat ears,
// vampire collar, bolts, elf ears and headphone band (back).
void drawMoreOutfitsFront(QPainter &ctx, const Outfit &outfit, const NubboH &H, bool simplified);
void drawMoreOutfitsBack(QPainter &ctx, const Outfit &outfit, const NubboH &H);

// Whether the face looks at the viewer (it may be rolled away).
bool outfitFaceLooksAtViewer(const NubboH &H);

// How many accessory pictures were painted afresh on this thread (tests
// and benchmarks check that a resting mascot paints none).
int outfitLayerPaintCount();
