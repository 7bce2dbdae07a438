/*
 * Checks how colour texts become numbers and colours. The hex functions agree on the channels but
 * differ in colour space and in what bad text yields. CSS rgb() and rgba() texts have their own
 * parser, which is also run over the island's wash colours.
 */
#include "model/island_geometry.h"
#include "model/rgba_color.h"
#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

std::optional<quint64> n(const char *text)
{
    return hexColorNumber(QString::fromUtf8(text));
}

} // namespace

TEST(RgbaColor, HexNumberRules)
{
    struct Case
    {
        const char *text;
        std::optional<quint64> value;
    };
    // Leading and trailing # are stripped, even doubled, and one plus may then precede the digits.
    // Sixteen F still fit in 64 bits; a 1 in front of them overflows and gives nullopt instead of
    // a wrapped value.
    const Case cases[] = {
        {"#E07950", 0xE07950},
        {"E07950", 0xE07950},
        {"##E07950##", 0xE07950},
        {"e07950", 0xE07950},
        {"#+E07950", 0xE07950},
        {"#FFF", 0xFFF},
        {"#11223344", 0x11223344},
        {"#FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFull},
        {"#1FFFFFFFFFFFFFFFF", std::nullopt}, // more than 64 bits
        {"#E0 7950", std::nullopt},
        {" #E07950", std::nullopt},
        {"#E07950 ", std::nullopt},
        {"#E0#7950", std::nullopt},
        {"0xE07950", std::nullopt},
        {"#-1", std::nullopt},
        {"#+", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"#\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16", std::nullopt}, // full-width digits
    };
    for (const Case &c : cases)
        EXPECT_EQ(n(c.text), c.value) << c.text;
}

TEST(RgbaColor, ThreeReadingsOfAColourText)
{
    // The bytes E0, 79 and 50 are 224, 121 and 80, each divided by 255.
    const RgbaColor expected{224 / 255.0, 121 / 255.0, 80 / 255.0, 1, RgbaColor::Space::sRGB};
    for (const char *text : {"#E07950", "E07950", "##E07950##"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(colorFromHex(QString::fromLatin1(text)), expected);
        const auto cg = cgColorFromHex(QString::fromLatin1(text));
        ASSERT_TRUE(cg);
        EXPECT_EQ(cg->space, RgbaColor::Space::genericRGB);
        EXPECT_DOUBLE_EQ(cg->red, 224 / 255.0);
        EXPECT_DOUBLE_EQ(cg->green, 121 / 255.0);
        EXPECT_DOUBLE_EQ(cg->blue, 80 / 255.0);
        EXPECT_EQ(cgColorFrom(QString::fromLatin1(text)), *cg);
    }
    // Bad text has three outcomes: colorFromHex() gives opaque black, cgColorFromHex() no value
    // and cgColorFrom() mid grey. Only the second reports the failure itself.
    const RgbaColor black{0, 0, 0, 1, RgbaColor::Space::sRGB};
    const RgbaColor grey{0.5, 0.5, 0.5, 1, RgbaColor::Space::genericGray};
    for (const char *bad : {"#E0 7950", "", "red"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(colorFromHex(QString::fromLatin1(bad)), black);
        EXPECT_FALSE(cgColorFromHex(QString::fromLatin1(bad)));
        EXPECT_EQ(cgColorFrom(QString::fromLatin1(bad)), grey);
    }
}

TEST(RgbaColor, ShortAndLongFormsAreReadAsNumbers)
{
    // Not CSS: "#FFF" is the small number 0xFFF.
    const RgbaColor shortForm = colorFromHex(u"#FFF");
    // 0xFFF is 0x000FFF, so red gets the byte 00, green 0F (15) and blue FF (255).
    EXPECT_DOUBLE_EQ(shortForm.red, 0);
    EXPECT_DOUBLE_EQ(shortForm.green, 15 / 255.0);
    EXPECT_DOUBLE_EQ(shortForm.blue, 1);
    // Eight digits: the first two are dropped, opacity stays 1.
    const RgbaColor eight = colorFromHex(u"#11223344");
    // 0x11223344 leaves 22, 33 and 44 as channels; the leading 11 is not read as alpha.
    EXPECT_EQ(eight, colorFromHex(u"#223344"));
    EXPECT_DOUBLE_EQ(eight.alpha, 1);
}

TEST(RgbaColor, CssRgbaTexts)
{
    const auto c = parseCssRgba(u"rgba(245,165,36,0.42)");
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->red, 245 / 255.0);
    EXPECT_DOUBLE_EQ(c->green, 165 / 255.0);
    EXPECT_DOUBLE_EQ(c->blue, 36 / 255.0);
    EXPECT_DOUBLE_EQ(c->alpha, 0.42);
    const auto spaced = parseCssRgba(u" rgba( 245 , 165 , 36 , .5 ) ");
    ASSERT_TRUE(spaced);
    EXPECT_DOUBLE_EQ(spaced->alpha, 0.5);
    const auto opaque = parseCssRgba(u"rgb(0,0,255)");
    ASSERT_TRUE(opaque);
    EXPECT_DOUBLE_EQ(opaque->blue, 1);
    EXPECT_DOUBLE_EQ(opaque->alpha, 1);

    // rgba() needs four parts and rgb() exactly three, channels end at 255, alpha stays within 0
    // to 1, and the function name must be lower case.
    for (const char *bad : {"rgba(245,165,36)", "rgba(256,0,0,1)", "rgba(1,2,3,1.5)",
                            "rgba(1,2,3,-0.1)", "rgba(1,2,3,0.4", "rgb(1,2,3,0.4)", "RGBA(1,2,3,1)",
                            "rgba(1,,3,1)", "rgba(a,2,3,1)", "#E07950", ""})
        EXPECT_FALSE(parseCssRgba(QString::fromLatin1(bad))) << bad;

    // Every page tint of the island reads.
    const auto &washes = IslandConst::washColors();
    // The fixed count keeps the loop below from passing on an empty map, and must change when a
    // colour is added or removed.
    EXPECT_EQ(washes.size(), 8);
    for (auto it = washes.cbegin(); it != washes.cend(); ++it)
        EXPECT_TRUE(parseCssRgba(it.value())) << it.value().toStdString();
}
