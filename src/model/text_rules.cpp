#include "model/text_rules.h"

#include <QLocale>
#include <QRegularExpression>

#include <QChar>
#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Grapheme ends (UTF-16 offsets after each character), in order. Qt 6.4
// pairs regional indicators wrongly after an emoji, splitting flags; inside
// a run of regional indicators the ends are therefore set here: one after
// every second indicator.
QList<qsizetype> graphemeEnds(QStringView text)
{
    QList<qsizetype> ends;
    if (text.isEmpty())
        return ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype at;
    while ((at = finder.toNextBoundary()) != -1)
        ends.append(at);

    const auto indicatorAt = [&text](qsizetype i) {
        return i + 1 < text.size() && text.at(i).isHighSurrogate()
               && text.at(i + 1).isLowSurrogate()
               && isRegionalIndicator(QChar::surrogateToUcs4(text.at(i), text.at(i + 1)));
    };
    bool changed = false;
    for (qsizetype i = 0; i < text.size();) {
        if (!indicatorAt(i)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (indicatorAt(i))
            i += 2;
        if (i - start < 4)
            continue; // a lone indicator: nothing to pair
        ends.removeIf([&](qsizetype e) { return e > start && e < i; });
        for (qsizetype pair = start + 4; pair < i; pair += 4)
            ends.append(pair);
        changed = true;
    }
    if (changed)
        std::sort(ends.begin(), ends.end());
    return ends;
}

} // namespace

qsizetype graphemeCount(QStringView text)
{
    return graphemeEnds(text).size();
}

QString graphemePrefix(const QString &text, qsizetype count)
{
    if (count <= 0)
        return QString();
    const QList<qsizetype> ends = graphemeEnds(text);
    if (count >= ends.size())
        return text;
    return text.left(ends.at(count - 1));
}

bool isBlank(char32_t c)
{
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

bool isWhitespaceOrNewline(char32_t c)
{
    return isBlank(c) || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

namespace {

template <typename Pred>
QString trimmedBy(const QString &text, Pred pred)
{
    // Every character these sets hold is in the basic plane, so a surrogate
    // is never trimmed and the ends are safe to test unit by unit.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && pred(text.at(start).unicode()))
        ++start;
    while (end > start && pred(text.at(end - 1).unicode()))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString trimmedBlanks(const QString &text)
{
    return trimmedBy(text, [](char16_t c) { return isBlank(c); });
}

QString trimmedWhitespaceAndNewlines(const QString &text)
{
    return trimmedBy(text, [](char16_t c) { return isWhitespaceOrNewline(c); });
}

bool isHiddenCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x00AD || c == 0x061C || c == 0x180E
        || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069)
        || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xD800 && c <= 0xDFFF);
}

QString visibleText(const QString &text, bool keepLayout)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (isHiddenCharacter(c) && !(keepLayout && (c == U'\n' || c == U'\t')))
            out += QStringLiteral("\u27E8U+%1\u27E9").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString monthDayText(int month, int day)
{
    const QLocale locale;
    const QString longFormat = locale.dateFormat(QLocale::LongFormat);
    // The day of the month, not the weekday's "dddd".
    static const QRegularExpression dayNumber(QStringLiteral("(?<!d)dd?(?!d)"));
    const bool monthFirst = longFormat.indexOf(QLatin1Char('M')) < longFormat.indexOf(dayNumber);
    const QString name = locale.standaloneMonthName(month, QLocale::ShortFormat);
    const QString number = locale.toString(day);
    return monthFirst ? name + QLatin1Char(' ') + number : number + QLatin1Char(' ') + name;
}

QString yearlessDateFormat(const QLocale &locale, int format)
{
    QString f = locale.dateFormat(QLocale::FormatType(format));
    // A year that leads ("yyyy/M/d", "yyyy年M月d日") takes what follows it;
    // any other takes the separators before it (", yyyy", " 'de' yyyy", the
    // Arabic comma, the right-to-left mark before "/yyyy") and a quoted word
    // after it (" 'г'.").
    static const QRegularExpression leading(QStringLiteral(R"(^y+(?:\x{5E74}|[\s./\-]+))"));
    static const QRegularExpression trailing(
        QStringLiteral(R"((?:[\s,\x{060C}./\-\x{200F}]|'[^']*')*y+(?:\s*'[^']*'\.?)?)"));
    f.remove(f.startsWith(QLatin1Char('y')) ? leading : trailing);
    return f.trimmed();
}
