/*
 * Turns an old and a new text into hunks of numbered diff lines, shortens markdown messages to one
 * line, and writes and reads diff steps. An edit is first checked against size limits and gets
 * only rough counts past them. Otherwise its lines become integer ids, LcsWalk pairs equal ones,
 * and the pairs become a full line list from which hunks are cut. Pairs count lines from 0,
 * results from 1. makeDiffStep and parseDiffStep must keep to one layout.
 */
#include "model/file_diff.h"

#include "model/text_rules.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Bounds the time of the walk. It can bite before maxLines does: 500 old and 3000 new lines are
// only 3500 lines but 1500000 cells.
constexpr qsizetype kMaxTableCells = 1000000; // old lines times new lines
constexpr qsizetype kContext = 3;

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A: case 0x000B: case 0x000C: case 0x000D:
    case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// Spaces and tabs: the Unicode space separators and the tab (all in the BMP).
bool isSpaceOrTab(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedSpaces(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isSpaceOrTab(s[b]))
        ++b;
    while (e > b && isSpaceOrTab(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Wants three or more of one character and nothing else: "---" and "****" are rules, "--", "-*-"
// and "- - -" are not.
bool isRule(QStringView line)
{
    if (line.size() < 3)
        return false;
    const QChar first = line[0];
    if (first != u'-' && first != u'*' && first != u'_')
        return false;
    return std::all_of(line.begin(), line.end(), [first](QChar c) { return c == first; });
}

// Longest-common-subsequence walk of the engine, with the same tie-break as
// a backtrack over the full (n+1)x(m+1) table, but holding only a few table
// rows at a time: a strip of rows is split in half, the middle row is
// computed forward from the strip's top row, the lower half is walked first
// (the walk runs from the end), then the upper half from where the walk
// left it. Small strips are walked over a full local table.
class LcsWalk
{
public:
    // Keeps references to both id lists, so they must outlive the walk and stay unchanged.
    LcsWalk(const std::vector<int> &a, const std::vector<int> &b, qsizetype cellBudget)
        : m_a(a), m_b(b), m_budget(cellBudget)
    {
    }

    // Matched (row, column) pairs, last pair first.
    std::vector<std::pair<int, int>> run()
    {
        const int n = int(m_a.size());
        const int m = int(m_b.size());
        std::vector<int> top(size_t(m) + 1, 0);
        walk(0, n, top, m);
        // Moves the result out, so an instance is good for one run.
        return std::move(m_pairs);
    }

private:
    // cur = the row of old line `row` (1-based) from prev, columns 0..width-1.
    void fillRow(int row, const int *prev, int *cur, int width) const
    {
        const int line = m_a[size_t(row) - 1];
        const int *b = m_b.data();
        // prev and cur must be different rows, because prev[j - 1] is still read after cur[j - 1]
        // is written.
        cur[0] = 0;
        int left = 0;
        for (int j = 1; j < width; ++j) {
            int v;
            if (b[j - 1] == line)
                v = prev[j - 1] + 1;
            else
                v = std::max(prev[j], left);
            cur[j] = v;
            left = v;
        }
    }

    // Walks back from (bot, jEnd) through rows bot..top+1; `topRow` holds the
    // table row `top` (at least jEnd+1 cells). Returns the column at which
    // the walk reaches row top (0 when it ran out of new lines first).
    int walk(int top, int bot, const std::vector<int> &topRow, int jEnd)
    {
        if (jEnd == 0 || top == bot)
            return jEnd;
        const int rows = bot - top;
        const int width = jEnd + 1;
        // One row cannot be halved, since mid would equal top and the lower strip would be the
        // same strip again, so it is walked over a table whatever the budget.
        if (rows == 1 || qsizetype(rows) * width <= m_budget)
            return walkTable(top, bot, topRow, jEnd);

        const int mid = top + rows / 2;
        int exitColumn;
        {
            // Two rows are enough here. When the loop ends, prev holds row mid, the top row of the
            // lower half.
            std::vector<int> prev(topRow.begin(), topRow.begin() + width);
            std::vector<int> cur(size_t(width), 0);
            for (int i = top + 1; i <= mid; ++i) {
                fillRow(i, prev.data(), cur.data(), width);
                prev.swap(cur);
            }
            // The lower half goes first because the column where it leaves row mid is the right
            // edge of the upper half, which then needs no cells beyond it.
            exitColumn = walk(mid, bot, prev, jEnd);
        }
        return walk(top, mid, topRow, exitColumn);
    }

    int walkTable(int top, int bot, const std::vector<int> &topRow, int jEnd)
    {
        const int rows = bot - top;
        const size_t width = size_t(jEnd) + 1;
        m_table.assign(size_t(rows + 1) * width, 0);
        // Starting from the strip's real top row keeps the counts equal to those of the full
        // table, so the comparisons below come out the same.
        std::copy(topRow.begin(), topRow.begin() + qsizetype(width), m_table.begin());
        for (int r = 1; r <= rows; ++r)
            fillRow(top + r, &m_table[size_t(r - 1) * width], &m_table[size_t(r) * width],
                    int(width));

        auto cell = [&](int i, int j) { return m_table[size_t(i - top) * width + size_t(j)]; };
        int i = bot, j = jEnd;
        while (i > top && j > 0) {
            // Equal lines are paired at once. Otherwise the step goes towards the larger count,
            // and a tie goes up, past the old line. With old lines x, y and new lines y, x both
            // neighbours of the last cell hold 1, so old y is passed and x is paired: the diff
            // reads +y, x, -y. With <= below, y would be paired instead.
            if (m_a[size_t(i) - 1] == m_b[size_t(j) - 1]) {
                m_pairs.emplace_back(i - 1, j - 1);
                --i;
                --j;
            } else if (cell(i - 1, j) < cell(i, j - 1)) {
                --j;
            } else {
                --i;
            }
        }
        return j;
    }

    const std::vector<int> &m_a;
    const std::vector<int> &m_b;
    const qsizetype m_budget;
    std::vector<int> m_table;
    std::vector<std::pair<int, int>> m_pairs;
};

// Matched (old index, new index) pairs in ascending order.
std::vector<std::pair<int, int>> matchLines(const QList<QString> &oldLines,
                                            const QList<QString> &newLines)
{
    const int n = int(oldLines.size());
    const int m = int(newLines.size());

    // Lines become small integers so the table compares numbers, not texts.
    QHash<QString, int> ids;
    ids.reserve(n + m);
    std::vector<int> a(static_cast<size_t>(n)), b(static_cast<size_t>(m));
    auto idOf = [&ids](const QString &line) {
        auto it = ids.constFind(line);
        // size() is read before the insert, so ids run 0, 1, 2 in order of first appearance.
        if (it == ids.constEnd())
            it = ids.insert(line, int(ids.size()));
        return it.value();
    };
    for (int i = 0; i < n; ++i)
        a[size_t(i)] = idOf(oldLines[i]);
    const int oldIdCount = int(ids.size());
    for (int j = 0; j < m; ++j)
        b[size_t(j)] = idOf(newLines[j]);

    // A common tail is matched line by line by the walk from the end, so it
    // needs no table.
    int tail = 0;
    while (tail < n && tail < m && a[size_t(n - 1 - tail)] == b[size_t(m - 1 - tail)])
        ++tail;
    const int n2 = n - tail;
    const int m2 = m - tail;

    // An old line that occurs nowhere among the new lines is a table row equal
    // to the row above it; the walk passes it straight upwards, so leaving it
    // out changes no match. (New lines cannot be left out this way.)
    std::vector<char> inNew(size_t(oldIdCount), 0);
    // Only new lines before the tail count. For old a, b, c and new a, x, c the tail is 1, and of
    // the old lines a and b only a is kept as a row.
    for (int j = 0; j < m2; ++j) {
        if (b[size_t(j)] < oldIdCount)
            inNew[size_t(b[size_t(j)])] = 1;
    }
    std::vector<int> rows, rowOrigin;
    for (int i = 0; i < n2; ++i) {
        if (inNew[size_t(a[size_t(i)])]) {
            rows.push_back(a[size_t(i)]);
            rowOrigin.push_back(i);
        }
    }
    // LcsWalk takes its width from the size of b, so the tail must be cut off before the walk is
    // built.
    b.resize(size_t(m2));

    std::vector<std::pair<int, int>> pairs;
    if (!rows.empty() && m2 > 0) {
        // Lets memory grow with the number of lines and not with their product: 1000 lines on each
        // side give a local table of about 8000 cells instead of a million.
        const qsizetype budget = std::max<qsizetype>(4096, 4 * qsizetype(n + m));
        LcsWalk walk(rows, b, budget);
        pairs = walk.run();
        // The walk reports from the end, while buildDiffLines relies on ascending pairs. The tail
        // pairs appended below are higher than all of these.
        std::reverse(pairs.begin(), pairs.end());
        for (auto &p : pairs)
            p.first = rowOrigin[size_t(p.first)];
    }
    for (int t = 0; t < tail; ++t)
        pairs.emplace_back(n2 + t, m2 + t);
    return pairs;
}

QList<DiffLine> buildDiffLines(const QList<QString> &oldLines, const QList<QString> &newLines)
{
    const auto pairs = matchLines(oldLines, newLines);
    QList<DiffLine> out;
    out.reserve(oldLines.size() + newLines.size() - qsizetype(pairs.size()));
    qsizetype nextOld = 0, nextNew = 0;
    // Between two matches the removed lines come first, then the added ones, so a replaced block
    // reads as old text followed by new.
    auto emitUpTo = [&](qsizetype oldEnd, qsizetype newEnd) {
        for (; nextOld < oldEnd; ++nextOld)
            out.append({DiffLine::Kind::removed, oldLines[nextOld], nextOld + 1, -1});
        for (; nextNew < newEnd; ++nextNew)
            out.append({DiffLine::Kind::added, newLines[nextNew], -1, nextNew + 1});
    };
    for (const auto &[oi, ni] : pairs) {
        emitUpTo(oi, ni);
        out.append({DiffLine::Kind::context, oldLines[oi], qint64(oi) + 1, qint64(ni) + 1});
        nextOld = oi + 1;
        nextNew = ni + 1;
    }
    emitUpTo(oldLines.size(), newLines.size());
    return out;
}

// Gives each changed line a window of `context` lines on both sides and joins windows that overlap
// or touch. With context 3, changes at indexes 10 and 17 give 7..13 and 14..20, which become one
// hunk 7..20; changes at 10 and 18 leave index 14 out and stay two hunks.
QList<DiffHunk> buildHunks(const QList<DiffLine> &lines, qsizetype context)
{
    QList<DiffHunk> hunks;
    const qsizetype count = lines.size();
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    for (qsizetype k = 0; k < count; ++k) {
        if (lines[k].kind == DiffLine::Kind::context)
            continue;
        const qsizetype lo = std::max<qsizetype>(0, k - context);
        const qsizetype hi = std::min(count - 1, k + context);
        if (!ranges.empty() && lo <= ranges.back().second + 1)
            ranges.back().second = std::max(ranges.back().second, hi);
        else
            ranges.emplace_back(lo, hi);
    }
    for (const auto &[lo, hi] : ranges) {
        DiffHunk hunk;
        hunk.lines = lines.mid(lo, hi - lo + 1);
        // Added lines carry -1 as their old number, so the start comes from the first line that
        // has one. With none, as after an empty old text, it is 1.
        auto firstOld = std::find_if(hunk.lines.cbegin(), hunk.lines.cend(),
                                     [](const DiffLine &l) { return l.origLine > 0; });
        auto firstNew = std::find_if(hunk.lines.cbegin(), hunk.lines.cend(),
                                     [](const DiffLine &l) { return l.newLine > 0; });
        hunk.origStart = firstOld != hunk.lines.cend() ? firstOld->origLine : 1;
        hunk.newStart = firstNew != hunk.lines.cend() ? firstNew->newLine : 1;
        hunks.append(std::move(hunk));
    }
    return hunks;
}

// Judges by membership, not order: a non-empty line counts as added if its text occurs nowhere in
// the old text. Old lines a, b and new lines b, a, c, c give 2 added and 0 removed, as the move is
// not seen and both copies of c count.
FileDiff countFallback(const QString &oldText, const QString &newText, const QString &path,
                       bool tooLarge)
{
    const QList<QStringView> oldPieces = QStringView(oldText).split(u'\n');
    const QList<QStringView> newPieces = QStringView(newText).split(u'\n');
    const QSet<QStringView> oldSet(oldPieces.cbegin(), oldPieces.cend());
    const QSet<QStringView> newSet(newPieces.cbegin(), newPieces.cend());
    FileDiff diff;
    diff.path = path;
    for (QStringView piece : newPieces) {
        if (!piece.isEmpty() && !oldSet.contains(piece))
            ++diff.added;
    }
    for (QStringView piece : oldPieces) {
        if (!piece.isEmpty() && !newSet.contains(piece))
            ++diff.removed;
    }
    diff.tooLarge = tooLarge;
    diff.isNewFile = false;
    return diff;
}

const QRegularExpression &numberedListPrefix()
{
    static const QRegularExpression re(QStringLiteral("^\\d+\\.\\s+"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// Takes off hashes at the very start of the line, then a single list mark. "## 1. Plan" becomes
// "Plan", while "- 1. Plan" keeps its number.
QString cleanLine(QStringView line)
{
    qsizetype hashes = 0;
    while (hashes < line.size() && line[hashes] == u'#')
        ++hashes;
    QStringView s = trimmedSpaces(line.mid(hashes));
    if (s.startsWith(u"- ") || s.startsWith(u"* ") || s.startsWith(u"\u2022 ")) {
        s = s.mid(2);
    } else {
        const auto match = numberedListPrefix().match(s);
        if (match.hasMatch())
            s = s.mid(match.capturedLength());
    }
    return trimmedSpaces(s).toString();
}

// Joins the lines of a block into single-spaced text: "# **Done**" and "- run `make`" give "Done
// run make". A block holding only marks gives an empty text.
QString flattenBlock(const QList<QStringView> &block)
{
    QString joined;
    for (qsizetype i = 0; i < block.size(); ++i) {
        if (i)
            joined += u'\n';
        joined += block[i];
    }
    // Goes before the line cleaning so that a list mark inside bold text stands at the line's
    // start when cleanLine looks: "**1. Setup**" becomes "1. Setup", then "Setup". Single
    // asterisks and underscores stay.
    joined.remove(QStringLiteral("**"));
    joined.remove(QStringLiteral("__"));
    joined.remove(u'`');

    QString cleaned;
    for (QStringView line : QStringView(joined).split(u'\n')) {
        const QString c = cleanLine(line);
        if (c.isEmpty())
            continue;
        if (!cleaned.isEmpty())
            cleaned += u' ';
        cleaned += c;
    }

    QString words;
    qsizetype i = 0;
    const qsizetype size = cleaned.size();
    while (i < size) {
        while (i < size && isSpaceOrTab(cleaned[i]))
            ++i;
        const qsizetype start = i;
        while (i < size && !isSpaceOrTab(cleaned[i]))
            ++i;
        if (i > start) {
            if (!words.isEmpty())
                words += u' ';
            words += QStringView(cleaned).mid(start, i - start);
        }
    }
    return words;
}

// Optional sign, ASCII digits only, within 64 bits.
std::optional<qint64> parseDecimal(QStringView s)
{
    bool negative = false;
    if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) {
        negative = s[0] == u'-';
        s = s.mid(1);
    }
    if (s.isEmpty())
        return std::nullopt;
    // Accumulate negatively so that the smallest value fits too.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tests for overflow before it happens. The division rounds towards zero, so for digit 8
        // the bound is -922337203685477580, and that value may still take the 8 and reach exactly
        // the lowest number. For digit 9 the bound is one higher and the same value is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace

QString FileDiff::name() const
{
    return lastPathComponent(path);
}

// For "/a/b/" end stops at 4, the slash before it is at 2, and one character from 3 remains.
// Without a slash lastIndexOf gives -1, so the name starts at 0. A path of slashes alone gives
// "/".
QString lastPathComponent(const QString &path)
{
    qsizetype end = path.size();
    while (end > 0 && path[end - 1] == u'/')
        --end;
    if (end == 0)
        return path.isEmpty() ? QString() : QStringLiteral("/");
    const qsizetype slash = path.lastIndexOf(u'/', end - 1);
    return path.mid(slash + 1, end - slash - 1);
}

qsizetype DiffEngine::utf8Size(const QString &text)
{
    qsizetype bytes = 0;
    const qsizetype size = text.size();
    const QChar *d = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = d[i].unicode();
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(d[i + 1].unicode())) {
            // A surrogate pair is one character of four bytes, so its second half is skipped.
            bytes += 4;
            ++i;
        } else {
            bytes += 3; // a lone surrogate is written as U+FFFD
        }
    }
    return bytes;
}

// An empty text gives no lines, "a\nb\n" gives two, and "a\n\n" gives "a" and an empty line. A
// missing final line break is thus not seen as a difference.
QList<QString> DiffEngine::splitLines(const QString &text)
{
    QString folded = text;
    folded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QList<QString> lines = folded.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

FileDiff DiffEngine::fromEdit(const QString &oldText, const QString &newText, const QString &path)
{
    // Comes before the splitting, so a text over the byte limit is never turned into a list of
    // lines here. A sum exactly at the limit passes.
    if (utf8Size(oldText) + utf8Size(newText) > FileDiff::maxBytes)
        return countFallback(oldText, newText, path, true);
    const QList<QString> oldLines = splitLines(oldText);
    const QList<QString> newLines = splitLines(newText);
    if (oldLines.size() + newLines.size() > FileDiff::maxLines)
        return countFallback(oldText, newText, path, true);
    // The line limit above keeps this product at 4000000 or less, so it cannot overflow.
    if (oldLines.size() * newLines.size() > kMaxTableCells)
        return countFallback(oldText, newText, path, true);

    const QList<DiffLine> lines = buildDiffLines(oldLines, newLines);
    FileDiff diff;
    diff.path = path;
    for (const DiffLine &line : lines) {
        if (line.kind == DiffLine::Kind::added)
            ++diff.added;
        else if (line.kind == DiffLine::Kind::removed)
            ++diff.removed;
    }
    diff.hunks = buildHunks(lines, kContext);
    return diff;
}

FileDiff DiffEngine::fromNew(const QString &content, const QString &path)
{
    FileDiff diff;
    diff.path = path;
    diff.isNewFile = true;
    if (utf8Size(content) > FileDiff::maxBytes) {
        diff.added = content.count(u'\n') + 1;
        diff.tooLarge = true;
        return diff;
    }
    const QList<QString> lines = splitLines(content);
    diff.added = lines.size();
    if (lines.size() > FileDiff::maxLines) {
        diff.tooLarge = true;
        return diff;
    }
    if (!lines.isEmpty()) {
        DiffHunk hunk;
        // 0 goes with there being no old text; buildHunks would give 1.
        hunk.origStart = 0;
        hunk.newStart = 1;
        hunk.lines.reserve(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            hunk.lines.append({DiffLine::Kind::added, lines[i], -1, i + 1});
        diff.hunks.append(std::move(hunk));
    }
    return diff;
}

QString DiffEngine::toOneLine(const QString &text, qsizetype maxChars)
{
    // CRLF messages flatten like LF ones, and so do the other line ends, so
    // the result is one line; the diff-step marker is dropped so that a
    // message can never pass for a diff step.
    QString source = plainStepText(text);
    // Must precede the loop: otherwise "\r\n" would turn into two line breaks, and the empty line
    // between them would end the paragraph.
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar &c : source) {
        if (isLineBreak(c))
            c = u'\n';
    }

    QList<QList<QStringView>> blocks;
    QList<QStringView> current;
    // The blocks hold views into source, so it must not change from here on.
    for (QStringView line : QStringView(source).split(u'\n')) {
        const QStringView trimmed = trimmedSpaces(line);
        // Blank lines, rules and table rows end a block and are dropped themselves. From "---", "|
        // a | b |", "", "## Result", "All good" only the last two lines form a block, giving
        // "Result All good".
        if (trimmed.isEmpty() || isRule(trimmed) || trimmed.startsWith(u'|')) {
            if (!current.isEmpty()) {
                blocks.append(current);
                current.clear();
            }
            continue;
        }
        current.append(line);
    }
    if (!current.isEmpty())
        blocks.append(current);

    // A block made only of marks flattens to nothing, so the search goes on to the next one.
    for (const auto &block : blocks) {
        const QString flat = flattenBlock(block);
        if (!flat.isEmpty())
            return graphemePrefix(flat, maxChars);
    }
    return QString();
}

QString makeDiffStep(const QString &filename, qint64 added, qint64 removed, qint64 diffId)
{
    QString name = filename;
    for (QChar &c : name) {
        if (c == u'\t' || isLineBreak(c))
            c = u' ';
    }
    // For "a.txt" with 3 added, 1 removed and id 7, the marker is followed by "a.txt", a tab and
    // "3:1:7".
    return diffStepMarker + name + u'\t' + QString::number(added) + u':' + QString::number(removed)
        + u':' + QString::number(diffId);
}

QString plainStepText(const QString &text)
{
    if (!text.contains(diffStepMarker))
        return text;
    QString out = text;
    out.remove(diffStepMarker);
    return out;
}

bool isDiffStep(const QString &text)
{
    return parseDiffStep(text).has_value();
}

std::optional<DiffStep> parseDiffStep(const QString &text)
{
    if (text.isEmpty() || text[0] != diffStepMarker)
        return std::nullopt;
    const QStringView rest = QStringView(text).mid(1);
    // The first tab ends the name, as makeDiffStep leaves none inside it. A second tab falls among
    // the numbers and makes them fail.
    const qsizetype tab = rest.indexOf(u'\t');
    if (tab < 0)
        return std::nullopt;
    const QStringView name = rest.left(tab);
    if (std::any_of(name.begin(), name.end(), isLineBreak))
        return std::nullopt;
    const QStringView numbers = rest.mid(tab + 1);
    const qsizetype c1 = numbers.indexOf(u':');
    if (c1 < 0)
        return std::nullopt;
    const qsizetype c2 = numbers.indexOf(u':', c1 + 1);
    if (c2 < 0)
        return std::nullopt;
    const auto added = parseDecimal(numbers.left(c1));
    const auto removed = parseDecimal(numbers.mid(c1 + 1, c2 - c1 - 1));
    // Takes all that is left, so a third colon, a space or trailing text makes the parse fail.
    const auto diffId = parseDecimal(numbers.mid(c2 + 1));
    if (!added || !removed || !diffId)
        return std::nullopt;
    return DiffStep{name.toString(), *added, *removed, *diffId};
}
