#pragma once

// Text rules shared by the model: lengths and cuts count user-perceived
// characters (grapheme clusters), never bytes or UTF-16 units, so no cut can
// split a character; trimming uses exact character sets.

#include <QString>

class QLocale;
#include <QStringView>

// Number of user-perceived characters.
qsizetype graphemeCount(QStringView text);
// The first `count` user-perceived characters (all of them when fewer).
QString graphemePrefix(const QString &text, qsizetype count);

// Unicode space separators and the tab.
bool isBlank(char32_t c);
// Blanks plus the line ends U+000A to U+000D, U+0085, U+2028 and U+2029.
bool isWhitespaceOrNewline(char32_t c);

// Without blanks (space separators and tabs) at both ends.
QString trimmedBlanks(const QString &text);
// Without white space and line ends at both ends.
QString trimmedWhitespaceAndNewlines(const QString &text);

// A character that can hide or disguise outside text on screen: controls
// (C0, DEL, C1), direction marks, embeddings, overrides and isolates, line
// and paragraph separators, and zero-width or other invisible characters.
bool isHiddenCharacter(char32_t c);
// Outside text (a command, a folder name) as shown: every hidden character
// as "⟨U+XXXX⟩", so that nothing can hide what the text says. With
// keepLayout, line feeds and tabs stay as they are.
QString visibleText(const QString &text, bool keepLayout = false);

// A day of a month as the default locale writes it in a short label:
// "5 dic", "Dec 5", the month before the day where that language's own
// dates put it; the number of the month counts from 1.
QString monthDayText(int month, int day);
// A locale's date format (QLocale::ShortFormat "d/M/yy", LongFormat "dddd,
// d 'de' MMMM 'de' yyyy") without its year and the separators that go with
// it: "d/M", "dddd, d 'de' MMMM", "M月d日dddd".
QString yearlessDateFormat(const QLocale &locale, int format);
