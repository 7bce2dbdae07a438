/*
 * Pins down how text is counted, cut and trimmed in user-perceived characters rather than UTF-16
 * units. The shared constants are one-character strings built from several code units, so a rule
 * that works on units gives a different answer for them. The trim test shows which code points the
 * two trim functions remove and which they leave in place.
 */
#include "model/text_rules.h"
#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

const QString kDecomposedE = QStringLiteral("e\u0301");                     // é as e + accent
const QString kFamily = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // ZWJ
const QString kFlag = QString::fromUtf8("\U0001F1EA\U0001F1F8");            // two regional indicators

} // namespace

TEST(TextRules, CountsUserPerceivedCharacters)
{
    struct Case
    {
        QString text;
        qsizetype count;
    };
    // kFamily alone is three surrogate pairs and two joiners, 8 units that must count as 1.
    const Case cases[] = {
        {QString(), 0},
        {QStringLiteral("abc"), 3},
        {kDecomposedE, 1},
        {kFamily, 1},
        {kFlag, 1},
        {QStringLiteral("\r\n"), 1},
        {QStringLiteral("a\r\nb"), 3},
        {QString::fromUtf8("\U0001F600"), 1}, // surrogate pair
        {kDecomposedE + kFamily + QStringLiteral("x"), 3},
        {QString::fromUtf8("\U0001F600") + kFlag, 2},  // flag after an emoji
        {kFamily + kFlag + kFlag, 3},
        {kFlag + QString::fromUtf8("\U0001F1EA"), 2}, // a lone third indicator
    };
    for (const Case &c : cases)
        EXPECT_EQ(graphemeCount(c.text), c.count) << c.text.toStdString();
}

TEST(TextRules, PrefixNeverSplitsACharacter)
{
    const QString text = kDecomposedE + kFamily + kFlag + QStringLiteral("xyz");
    // QString's == treats null and empty alike, so this does not say which of the two comes back.
    EXPECT_EQ(graphemePrefix(text, 0), QString());
    EXPECT_EQ(graphemePrefix(text, 1), kDecomposedE);
    EXPECT_EQ(graphemePrefix(text, 2), kDecomposedE + kFamily);
    EXPECT_EQ(graphemePrefix(text, 3), kDecomposedE + kFamily + kFlag);
    EXPECT_EQ(graphemePrefix(text, 4), kDecomposedE + kFamily + kFlag + u'x');
    // The text has 2 + 8 + 4 + 3 = 17 units but six characters, so a limit of 6 keeps it whole.
    EXPECT_EQ(graphemePrefix(text, 6), text);
    EXPECT_EQ(graphemePrefix(text, 100), text);
    EXPECT_EQ(graphemePrefix(QString(), 5), QString());
    // CR LF is one character, so a limit of 2 keeps three units.
    EXPECT_EQ(graphemePrefix(QStringLiteral("a\r\nb"), 2), QStringLiteral("a\r\n"));
}

TEST(TextRules, TrimSets)
{
    // Blanks: space separators and tab; line ends are not blanks.
    EXPECT_EQ(trimmedBlanks(QStringLiteral(" \t\u00A0\u3000x y\u2003 ")), QStringLiteral("x y"));
    EXPECT_EQ(trimmedBlanks(QStringLiteral("\nx\n")), QStringLiteral("\nx\n"));
    // White space and new lines add U+000A-U+000D, U+0085, U+2028, U+2029.
    EXPECT_EQ(trimmedWhitespaceAndNewlines(
                  QStringLiteral("\n\r\u000B\u000C\u0085\u2028\u2029 \tx\t \n")),
              QStringLiteral("x"));
    // Neither trims zero-width or other format characters.
    EXPECT_EQ(trimmedWhitespaceAndNewlines(QStringLiteral("\u200Bx")), QStringLiteral("\u200Bx"));
    EXPECT_EQ(trimmedWhitespaceAndNewlines(QStringLiteral(" \n ")), QString());
}
