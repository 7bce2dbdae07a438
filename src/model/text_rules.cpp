#include "model/text_rules.h"

#include <QChar>
#include <QTextBoundaryFinder>

qsizetype graphemeCount(QStringView text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString graphemePrefix(const QString &text, qsizetype count)
{
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    qsizetype end = 0;
    while (taken < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            return text;
        end = next;
        ++taken;
    }
    return text.left(end);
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
