/*
 * Checks the icon table, the fonts and colour helpers, and the easing curves, each by calling
 * static functions directly. The symbol test joins three sources: the list of names in use, the
 * variable list installed with the icon font, and SymbolTable, so a change to one of them must be
 * matched in the others. The spring tests take DampedSpring as the reference and compare the
 * easing curve with it at sampled times. No test depends on another having run.
 */
#include "island/island_kit.h"
#include "island/spring_curve.h"
#include "model/symbol_table.h"

#include "model/damped_spring.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Every system symbol name the program's views draw.
const QStringList symbolsInUse = {
    "arrow.branch", "arrow.clockwise", "arrow.triangle.pull", "arrow.up.and.down.and.arrow.left.and.right",
    "arrow.up.right", "backward.fill", "bubble.left.and.bubble.right.fill", "bubble.left.fill", "checklist",
    "checkmark", "checkmark.circle.fill", "checkmark.seal.fill", "chevron.left", "chevron.right", "chevron.up",
    "circle.fill", "circle.hexagongrid.fill", "ellipsis", "envelope.badge", "envelope.fill", "exclamationmark",
    "exclamationmark.triangle.fill", "eye", "eye.slash", "forward.fill", "gearshape", "gearshape.fill",
    "house.fill", "keyboard.fill", "mic.slash", "minus", "music.note", "note.text", "pause.fill", "person.fill",
    "play.fill", "plus", "puzzlepiece.extension.fill", "repeat", "shuffle", "speaker.slash", "speaker.slash.fill",
    "speaker.wave.1.fill", "speaker.wave.2", "speaker.wave.2.fill", "speaker.wave.3.fill",
    "square.grid.2x2.fill", "square.stack.fill", "star.fill", "terminal.fill", "text.bubble.fill", "timer",
    "xmark", "xmark.octagon.fill",
};

// The icon font's own name-to-codepoint list, as Debian ships it.
QHash<QString, char32_t> fontCodepoints()
{
    // The map stays empty when the file can't be opened; the caller turns that into a message
    // about the missing package.
    QHash<QString, char32_t> map;
    QFile f("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss");
    if (!f.open(QIODevice::ReadOnly))
        return map;
    // Captures a quoted name and the bare hex digits after the colon: a line such as "abc": f1a
    // gives the key abc and the value 0xf1a.
    const QRegularExpression line(R"re("([a-z0-9_]+)":\s*([0-9a-f]+))re");
    for (const auto &m : line.globalMatch(QString::fromUtf8(f.readAll())))
        map.insert(m.captured(1), char32_t(m.captured(2).toUInt(nullptr, 16)));
    return map;
}

} // namespace

TEST(SymbolTable, EverySymbolInUseHasAGlyphOfTheFont)
{
    const auto codepoints = fontCodepoints();
    // Stops here because with an empty map each lookup below would compare against 0 and bury the
    // real cause under one failure per symbol.
    ASSERT_FALSE(codepoints.isEmpty()) << "fonts-material-design-icons-iconfont is not installed";
    const QRawFont font(SymbolTable::fontPath(), 16);
    ASSERT_TRUE(font.isValid());
    for (const QString &name : symbolsInUse) {
        SCOPED_TRACE(name.toStdString());
        const auto entry = SymbolTable::lookup(name);
        // Fatal, since the optional is dereferenced in the lines after it.
        ASSERT_TRUE(entry.has_value());
        // A material name missing from the font's list yields 0 from value(), so a misspelt name
        // fails here as well as a wrong codepoint.
        EXPECT_EQ(codepoints.value(entry->materialName), entry->codepoint) << entry->materialName.toStdString();
        EXPECT_TRUE(font.supportsCharacter(entry->codepoint));
        EXPECT_FALSE(SymbolTable::glyph(name).isEmpty());
    }
    // The table holds nothing beyond the names in use.
    EXPECT_EQ(SymbolTable::entries().size(), symbolsInUse.size());
    // An unknown name gives an empty string, not a placeholder glyph.
    EXPECT_TRUE(SymbolTable::glyph("no.such.symbol").isEmpty());
}

TEST(IslandKit, FontsAreAvailable)
{
    EXPECT_TRUE(IslandKit::loadFonts());
    EXPECT_TRUE(QFontDatabase::hasFamily(IslandKit::fontFamily()));
    EXPECT_TRUE(QFontDatabase::hasFamily(IslandKit::monoFamily()));
    EXPECT_TRUE(QFontDatabase::hasFamily(IslandKit::emojiFamily()));
    EXPECT_TRUE(QFontDatabase::hasFamily(IslandKit::symbolFamily()));
}

TEST(IslandKit, Colours)
{
    EXPECT_EQ(IslandKit::color("#22D3EE"), QColor(0x22, 0xD3, 0xEE));
    // Hash signs are dropped from both ends, so the digits 141518 are what gets parsed.
    EXPECT_EQ(IslandKit::color("##141518#"), QColor(0x14, 0x15, 0x18));
    // Text that isn't a colour falls back to opaque black; the label test in QML relies on the
    // same fallback.
    EXPECT_EQ(IslandKit::color("not a colour"), QColor(0, 0, 0));
    EXPECT_NEAR(IslandKit::colorAlpha("#F4505E", 0.55).alphaF(), 0.55, 1e-3);
    // The amount is added to each channel and capped at 1: 0.2 + 0.3 = 0.5, 0.5 + 0.3 = 0.8, and
    // 0.8 + 0.3 = 1.1 becomes 1. Alpha is left at 1.
    const QColor lit = IslandKit::lighter(QColor::fromRgbF(0.2f, 0.8f, 0.5f), 0.3);
    EXPECT_NEAR(lit.redF(), 0.5, 1e-3);
    EXPECT_NEAR(lit.greenF(), 1.0, 1e-3);
    EXPECT_NEAR(lit.blueF(), 0.8, 1e-3);
    EXPECT_EQ(lit.alphaF(), 1);
}

TEST(SpringCurve, FollowsTheDampedSpring)
{
    struct Case
    {
        double response, damping;
    };
    for (const Case c : {Case{0.5, 0.72}, Case{0.3, 0.8}, Case{0.42, 0.62}, Case{0.25, 0.55}}) {
        const DampedSpring spring(c.response, c.damping);
        const int ms = SpringCurve::durationMs(c.response, c.damping);
        // The duration is in whole milliseconds and the settling time in seconds, so 2 ms of slack
        // covers the rounding.
        EXPECT_NEAR(ms / 1000.0, spring.settlingTime(0.001), 0.002);
        const QEasingCurve curve = SpringCurve::curve(c.response, c.damping);
        for (double p : {0.0, 0.1, 0.25, 0.5, 0.9}) {
            // Progress is a fraction of the duration: with 800 ms, p = 0.25 is compared with the
            // spring at 0.2 s.
            EXPECT_NEAR(curve.valueForProgress(p), spring.value(p * ms / 1000.0), 0.002)
                << c.response << "/" << c.damping << " at " << p;
        }
        // The end must be exactly 1, without the tolerance of the other points, so that an
        // animated property lands on its target.
        EXPECT_DOUBLE_EQ(curve.valueForProgress(1), 1);
    }
    // Under-damped springs overshoot.
    const QEasingCurve open = SpringCurve::curve(0.5, 0.72);
    double peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, open.valueForProgress(i / 100.0));
    EXPECT_GT(peak, 1.01);
    // Two springs keep their own shapes.
    EXPECT_NE(SpringCurve::valueAt(0.5, 0.72, 0.1), SpringCurve::valueAt(0.2, 0.7, 0.1));
}

TEST(SpringCurve, CubicCurve)
{
    // The arguments are the two control points (0.45, 0) and (0.2, 1): a slow start and an early
    // arrival, about 0.94 at progress 0.7.
    const QEasingCurve ease = SpringCurve::cubic(0.45, 0, 0.2, 1);
    EXPECT_DOUBLE_EQ(ease.valueForProgress(0), 0);
    EXPECT_NEAR(ease.valueForProgress(1), 1, 1e-9);
    EXPECT_LT(ease.valueForProgress(0.2), 0.2);
    EXPECT_GT(ease.valueForProgress(0.7), 0.9);
}
