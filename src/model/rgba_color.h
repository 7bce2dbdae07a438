#pragma once

// Colours as the model reads them from text. Colour texts ("#RRGGBB") are
// read by our own rules, not by QColor's parser, which reads "#FFF" and
// eight-digit forms differently; translucent page tints come as CSS rgba()
// texts, which Qt does not read at all.

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

class RgbaColor
{
    Q_GADGET
    Q_PROPERTY(double red MEMBER red)
    Q_PROPERTY(double green MEMBER green)
    Q_PROPERTY(double blue MEMBER blue)
    Q_PROPERTY(double alpha MEMBER alpha)
    Q_PROPERTY(Space space MEMBER space)

public:
    // The colour space the value was made in; the components are the same
    // 0..1 values whichever it is (a grey has red = green = blue).
    enum class Space { sRGB, genericRGB, genericGray };
    Q_ENUM(Space)

    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    Space space = Space::sRGB;

    bool operator==(const RgbaColor &) const = default;
};

// The number a colour text stands for: every "#" at both ends removed, the
// rest read as an unsigned 64-bit hexadecimal number (either case, an
// optional leading "+", nothing else). None when it does not read.
std::optional<quint64> hexColorNumber(QStringView text);

// Bits 16-23, 8-15 and 0-7 as red, green and blue, opacity 1; black for a
// text that does not read. sRGB.
RgbaColor colorFromHex(QStringView text);
// The same colour in generic RGB, or none for a text that does not read.
std::optional<RgbaColor> cgColorFromHex(QStringView text);
// As cgColorFromHex, but a 50 % grey (generic grey) for a text that does not read.
RgbaColor cgColorFrom(QStringView text);

// "rgba(r,g,b,a)" or "rgb(r,g,b)": channels 0..255, alpha 0..1, blanks
// allowed around the numbers. None for anything else.
std::optional<RgbaColor> parseCssRgba(QStringView text);

Q_DECLARE_METATYPE(RgbaColor)
