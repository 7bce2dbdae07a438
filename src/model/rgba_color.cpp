/*
 * Turns colour texts into components of 0..1. A hexadecimal text passes through hexColorNumber to
 * a 64-bit number, from which fromNumber cuts the three channels; the functions built on that pair
 * differ in the colour space they record and in what they give for an unreadable text. CSS texts
 * take a separate path, which splits the list at its commas and checks each number with
 * plainDecimal. No state is kept between calls.
 */
#include "model/rgba_color.h"

#include "model/text_rules.h"

#include <QList>

namespace {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Bits above 23 are ignored and short numbers are not widened: "#FFF" is 0xFFF, which gives red 0,
// green 15/255 and blue 1.
RgbaColor fromNumber(quint64 value, RgbaColor::Space space)
{
    RgbaColor color;
    color.red = double((value >> 16) & 0xFF) / 255.0;
    color.green = double((value >> 8) & 0xFF) / 255.0;
    color.blue = double(value & 0xFF) / 255.0;
    color.alpha = 1;
    color.space = space;
    return color;
}

// A decimal number made of ASCII digits with at most one point.
std::optional<double> plainDecimal(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool seenPoint = false;
    bool seenDigit = false;
    for (QChar c : text) {
        if (c == u'.') {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
        } else if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            seenDigit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    bool ok = false;
    const double value = text.toString().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::optional<quint64> hexColorNumber(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u'#')
        ++start;
    // Stopping at start leaves a text made up of "#" alone empty, which then does not read.
    while (end > start && text.at(end - 1) == u'#')
        --end;
    QStringView digits = text.mid(start, end - start);
    if (digits.startsWith(u'+'))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        // The shift below needs the top four bits free: sixteen F digits fit and a seventeenth
        // fails, while leading zeros may run to any length.
        if (value > (~quint64(0) >> 4))
            return std::nullopt; // more than 64 bits
        value = (value << 4) | quint64(d);
    }
    return value;
}

RgbaColor colorFromHex(QStringView text)
{
    if (auto value = hexColorNumber(text))
        return fromNumber(*value, RgbaColor::Space::sRGB);
    return RgbaColor{0, 0, 0, 1, RgbaColor::Space::sRGB};
}

std::optional<RgbaColor> cgColorFromHex(QStringView text)
{
    if (auto value = hexColorNumber(text))
        return fromNumber(*value, RgbaColor::Space::genericRGB);
    return std::nullopt;
}

RgbaColor cgColorFrom(QStringView text)
{
    if (auto color = cgColorFromHex(text))
        return *color;
    return RgbaColor{0.5, 0.5, 0.5, 1, RgbaColor::Space::genericGray};
}

std::optional<RgbaColor> parseCssRgba(QStringView text)
{
    // body and parts are views into this string, so it has to outlive them.
    const QString trimmed = trimmedWhitespaceAndNewlines(text.toString());
    QStringView body(trimmed);
    qsizetype expected = 0;
    if (body.startsWith(u"rgba(")) {
        body = body.mid(5);
        expected = 4;
    } else if (body.startsWith(u"rgb(")) {
        body = body.mid(4);
        expected = 3;
    } else {
        return std::nullopt;
    }
    if (!body.endsWith(u')'))
        return std::nullopt;
    body.chop(1);
    const QList<QStringView> parts = body.split(u',');
    // split keeps empty parts, so "rgb(1,,3)" passes this count and fails later in plainDecimal.
    if (parts.size() != expected)
        return std::nullopt;
    double channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto value = plainDecimal(QStringView(trimmedBlanks(parts[i].toString())));
        if (!value || *value > 255)
            return std::nullopt;
        channels[i] = *value / 255.0;
    }
    double alpha = 1;
    if (expected == 4) {
        const auto value = plainDecimal(QStringView(trimmedBlanks(parts[3].toString())));
        if (!value || *value > 1)
            return std::nullopt;
        alpha = *value;
    }
    return RgbaColor{channels[0], channels[1], channels[2], alpha, RgbaColor::Space::sRGB};
}
