#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

class QScreen;

// Placement of the recorder's small windows, in Qt's screen coordinates
// (origin at the top left), and the texts of the preview card.
namespace RecordingGeometry {

// The camera overlay: 196 × 148, 28 points from the right and bottom edges.
QRect cameraOverlayFrame(const QRect &screenFrame);
// The preview card: 232 × 196, 16 points left of and 12 below the top right
// corner of the screen's available area.
QRect previewCardFrame(const QRect &availableArea);
// The screen recorded as `displayID`, or the primary screen.
QScreen *screenFor(std::optional<std::uint32_t> displayID);
std::uint32_t displayIDOf(const QScreen *screen);

// "mm:ss" under an hour, "h:mm:ss" from then; negative times read 00:00.
QString elapsed(double seconds);
// Bar i (0 to 5) of the microphone meter is lit above i / 6.
bool micBarLit(int index, double level);

} // namespace RecordingGeometry
