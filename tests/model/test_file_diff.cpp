/*
 * Checks the line diff, its size limits and fallback counts, the one-line summary of a text and
 * the marked text form of a diff step. Hand-written cases fix the exact hunks, while random ones
 * compare the engine with a slow reference built from referenceLines and referenceHunks. That
 * reference is itself checked against bruteForceLcs on short inputs. Step tests send makeDiffStep
 * output back through parseDiffStep and make sure that plain text can't pass for a step.
 */
#include "model/file_diff.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Kind = DiffLine::Kind;

// These three build expected lines. Numbers count from 1, and -1 stands for the side on which the
// line does not exist, so an added line has no old number and a removed one no new number.
DiffLine ctx(const char *t, qint64 o, qint64 n) { return {Kind::context, QString::fromUtf8(t), o, n}; }
DiffLine add(const char *t, qint64 n) { return {Kind::added, QString::fromUtf8(t), -1, n}; }
DiffLine rem(const char *t, qint64 o) { return {Kind::removed, QString::fromUtf8(t), o, -1}; }

// Ends every line with a break, the last one too. An empty list has to give an empty text, because
// a lone break would count as one empty line.
QString lines(const QStringList &l) { return l.isEmpty() ? QString() : l.join(u'\n') + u'\n'; }

// Gives distinct lines such as l0, l1, l2. Two lists with different letter prefixes share no line,
// which the limit tests use for a diff without any match.
QStringList numbered(const char *prefix, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return out;
}

// The textbook form of the line diff: the full (n+1)x(m+1) table and its
// backtrack, written out plainly so the engine can be checked against it.
QList<DiffLine> referenceLines(const QList<QString> &a, const QList<QString> &b)
{
    const qsizetype n = a.size(), m = b.size();
    // L[i][j] is the length of the longest common subsequence of the first i old and first j new
    // lines. Row 0 and column 0 stay zero, so the loops can start at 1 and look back without a
    // bounds check.
    std::vector<std::vector<int>> L(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j)
            L[i][j] = a[i - 1] == b[j - 1] ? L[i - 1][j - 1] + 1 : std::max(L[i - 1][j], L[i][j - 1]);
    std::vector<std::pair<qsizetype, qsizetype>> pairs;
    qsizetype i = n, j = m;
    while (i > 0 && j > 0) {
        if (a[i - 1] == b[j - 1]) {
            pairs.emplace_back(i - 1, j - 1);
            --i;
            --j;
        } else if (L[i - 1][j] < L[i][j - 1]) {
            --j;
        } else {
            // A tie ends up here and steps back in the old lines. For old a, b and new b, a, both
            // neighbours of the last cell hold 1, so old b is dropped and a is matched. The result
            // is added b, context a, removed b. The engine must break ties the same way, or its
            // hunks differ although they are just as short.
            --i;
        }
    }
    // The backtrack finds the pairs from the end, but the output below needs them in text order.
    std::reverse(pairs.begin(), pairs.end());
    QList<DiffLine> out;
    // Indexes of the next old and new line not yet written out. They count from 0, hence the + 1
    // wherever a line number is stored.
    qsizetype no = 0, nn = 0;
    for (auto [x, y] : pairs) {
        // Old lines before the next match are written first, then the new ones, so removals come
        // before additions within a stretch.
        for (; no < x; ++no) out.append({Kind::removed, a[no], no + 1, -1});
        for (; nn < y; ++nn) out.append({Kind::added, b[nn], -1, nn + 1});
        out.append({Kind::context, a[x], x + 1, y + 1});
        no = x + 1;
        nn = y + 1;
    }
    for (; no < n; ++no) out.append({Kind::removed, a[no], no + 1, -1});
    for (; nn < m; ++nn) out.append({Kind::added, b[nn], -1, nn + 1});
    return out;
}

// Groups the changes of a full diff into hunks with up to three context lines on either side. The
// range lo to hi is the open window, and lo of -1 means that none is open yet.
QList<DiffHunk> referenceHunks(const QList<DiffLine> &l)
{
    QList<DiffHunk> out;
    qsizetype lo = -1, hi = -1;
    auto flush = [&] {
        if (lo < 0) return;
        DiffHunk h;
        h.lines = l.mid(lo, hi - lo + 1);
        // The start stays 1 when no line in the hunk has a number on that side, as in a diff from
        // an empty text.
        h.origStart = 1;
        h.newStart = 1;
        for (const auto &x : h.lines) if (x.origLine > 0) { h.origStart = x.origLine; break; }
        for (const auto &x : h.lines) if (x.newLine > 0) { h.newStart = x.newLine; break; }
        out.append(h);
    };
    for (qsizetype k = 0; k < l.size(); ++k) {
        if (l[k].kind == Kind::context) continue;
        const qsizetype s = std::max<qsizetype>(0, k - 3), e = std::min(l.size() - 1, k + 3);
        // Windows that overlap or just touch are joined. Take a replaced line at entries 0 and 1,
        // which makes hi 4. With six unchanged lines after it the next change is entry 8, its
        // window starts at 5 and joins. With seven it is entry 9, starts at 6 and opens a new
        // hunk.
        if (lo >= 0 && s <= hi + 1) {
            hi = std::max(hi, e);
        } else {
            flush();
            lo = s;
            hi = e;
        }
    }
    // The last window is still open here. Without any change lo is still -1 and nothing is added.
    flush();
    return out;
}

// Longest common subsequence by trying every subset of the old lines.
int bruteForceLcs(const QList<QString> &a, const QList<QString> &b)
{
    int best = 0;
    // Each bit picks one old line, so the list must be shorter than the bits of an unsigned. The
    // caller passes at most 9 lines, which makes 512 subsets.
    for (unsigned mask = 0; mask < (1u << a.size()); ++mask) {
        // Each picked line takes the earliest equal new line still free. That leaves the most room
        // for later ones, so if this fails, the subset is no common subsequence.
        qsizetype j = 0;
        int taken = 0;
        bool ok = true;
        for (qsizetype i = 0; i < a.size() && ok; ++i) {
            if (!(mask & (1u << i))) continue;
            while (j < b.size() && b[j] != a[i]) ++j;
            if (j == b.size()) ok = false;
            else { ++j; ++taken; }
        }
        if (ok) best = std::max(best, taken);
    }
    return best;
}

TEST(DiffEngine, FromEditCases)
{
    struct Case {
        const char *name;
        QString oldText, newText;
        qint64 added, removed;
        QList<DiffHunk> hunks;
    };
    // Whole hunks are compared, including both start numbers and the order of lines. In "one line
    // changed" the added B is the third entry of its hunk but carries new line number 2.
    const QList<Case> cases = {
        {"both empty", "", "", 0, 0, {}},
        {"identical", "a\nb\n", "a\nb\n", 0, 0, {}},
        {"one line changed", "a\nb\nc\n", "a\nB\nc\n", 1, 1,
         {{1, 1, {ctx("a", 1, 1), rem("b", 2), add("B", 2), ctx("c", 3, 3)}}}},
        {"tie-break steps back in the old lines", "a\nb\n", "b\na\n", 1, 1,
         {{1, 1, {add("b", 1), ctx("a", 1, 2), rem("b", 2)}}}},
        {"from nothing: no old line gives start 1", "", "x\n", 1, 0, {{1, 1, {add("x", 1)}}}},
        {"to nothing", "x\ny\n", "", 0, 2, {{1, 1, {rem("x", 1), rem("y", 2)}}}},
        {"removals before additions in a stretch", "a\nx\ny\nb\n", "a\np\nq\nb\n", 2, 2,
         {{1, 1, {ctx("a", 1, 1), rem("x", 2), rem("y", 3), add("p", 2), add("q", 3), ctx("b", 4, 4)}}}},
        {"CRLF folds, a lone CR stays", "a\r\nb\r\n", "a\nb\r\n", 0, 0, {}},
        {"lone CR is part of the line", "a\rb\n", "a\n", 1, 1, {{1, 1, {rem("a\rb", 1), add("a", 1)}}}},
        {"no final line break", "a\nb", "a\nb\n", 0, 0, {}},
        {"two line breaks give an empty line", "a\n\n", "a\n", 0, 1, {{1, 1, {ctx("a", 1, 1), rem("", 2)}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FileDiff d = DiffEngine::fromEdit(c.oldText, c.newText, QStringLiteral("/p/f.txt"));
        EXPECT_EQ(d.added, c.added);
        EXPECT_EQ(d.removed, c.removed);
        EXPECT_EQ(d.hunks, c.hunks);
        EXPECT_FALSE(d.tooLarge);
        // An edit that starts from an empty text is still an edit, so the flag stays false for the
        // "from nothing" row too.
        EXPECT_FALSE(d.isNewFile);
        EXPECT_EQ(d.id, 0);
        EXPECT_EQ(d.path, QStringLiteral("/p/f.txt"));
    }
}

TEST(DiffEngine, HunksSplitAtSevenUnchangedLines)
{
    // Changes on lines 1 and 9 (7 unchanged lines between) give two hunks;
    // on lines 1 and 8 (6 between) one.
    const QStringList base = numbered("l", 20);
    for (const auto &[second, hunks] : {std::pair{8, 2}, std::pair{7, 1}}) {
        QStringList changed = base;
        changed[0] = QStringLiteral("X");
        changed[second] = QStringLiteral("Y");
        const FileDiff d = DiffEngine::fromEdit(lines(base), lines(changed), QString());
        SCOPED_TRACE(second);
        ASSERT_EQ(d.hunks.size(), hunks);
        // A replaced line counts once as added and once as removed.
        EXPECT_EQ(d.added, 2);
        EXPECT_EQ(d.removed, 2);
        EXPECT_EQ(d.hunks[0].origStart, 1);
        if (hunks == 2) {
            // Window of the second change starts 3 lines before it.
            EXPECT_EQ(d.hunks[1].origStart, second + 1 - 3);
            // Both starts agree because the first change swaps one line for one and shifts
            // nothing.
            EXPECT_EQ(d.hunks[1].newStart, second + 1 - 3);
            // Three context lines, the removed and the added line, then three more context lines.
            EXPECT_EQ(d.hunks[1].lines.size(), 3 + 2 + 3);
        }
    }
}

TEST(DiffEngine, Limits)
{
    // The byte limit applies to both texts together. Two halves make exactly 204,800 bytes, which
    // still passes, and one more line break goes over.
    const QString half(102400, u'x');
    struct Case {
        const char *name;
        QString oldText, newText;
        bool tooLarge;
    };
    // The line rows show two separate limits. 1,000 x 1,001 fails on the product although it has
    // only 2,001 lines, and 1 + 4,000 fails on the sum although the product is just 4,000.
    const QList<Case> cases = {
        {"204,800 bytes", half, QString(102399, u'x') + u'\n', false},
        {"204,801 bytes", half, half + u'\n', true},
        {"two-byte characters count twice", QString(51200, QChar(0xE9)), QString(51200, QChar(0xE9)), false},
        {"two-byte characters past the limit", QString(51200, QChar(0xE9)), QString(51201, QChar(0xE9)), true},
        {"1,000 x 1,000 lines", lines(numbered("a", 1000)), lines(numbered("b", 1000)), false},
        {"1,000 x 1,001 lines", lines(numbered("a", 1000)), lines(numbered("b", 1001)), true},
        {"1 + 3,999 lines", "x\n", lines(numbered("b", 3999)), false},
        {"1 + 4,000 lines", "x\n", lines(numbered("b", 4000)), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FileDiff d = DiffEngine::fromEdit(c.oldText, c.newText, QString());
        EXPECT_EQ(d.tooLarge, c.tooLarge);
        // Hunks may be missing for two reasons: the input was too large, or the texts are equal,
        // as in the row with 51,200 two-byte characters on each side.
        EXPECT_EQ(d.hunks.isEmpty(), c.tooLarge || c.oldText == c.newText);
        EXPECT_FALSE(d.isNewFile);
    }
    // Emoji outside the BMP: 4 bytes each, 2 UTF-16 units.
    EXPECT_EQ(DiffEngine::utf8Size(QString::fromUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")), 1 + 2 + 3 + 4);

    // This sits exactly on the product limit with no line in common, so nothing separates the
    // changes and one hunk holds them all.
    const FileDiff worst = DiffEngine::fromEdit(lines(numbered("a", 1000)), lines(numbered("b", 1000)), QString());
    EXPECT_EQ(worst.added, 1000);
    EXPECT_EQ(worst.removed, 1000);
    ASSERT_EQ(worst.hunks.size(), 1);
    EXPECT_EQ(worst.hunks[0].lines.size(), 2000);
}

TEST(DiffEngine, CountFallback)
{
    // Past the byte limit: pieces split at "\n" only, moved lines count for
    // nothing, repeated new lines count each time, empty pieces never.
    const QString pad = QString(204800, u'p');
    // The padding alone fills the byte limit, so any further character brings in the fallback. It
    // stands on both sides and cancels out, as does y, which only moved.
    FileDiff d = DiffEngine::fromEdit(QStringLiteral("x\ny\n") + pad, QStringLiteral("y\nz\nz\n") + pad, QStringLiteral("/f"));
    EXPECT_TRUE(d.tooLarge);
    EXPECT_TRUE(d.hunks.isEmpty());
    EXPECT_EQ(d.added, 2);   // z twice
    EXPECT_EQ(d.removed, 1); // x
    EXPECT_FALSE(d.isNewFile);

    // No CRLF folding in the fallback: "a\r" and "a" differ.
    d = DiffEngine::fromEdit(QStringLiteral("a\r\n") + pad, QStringLiteral("a\n") + pad, QString());
    // The ordinary line diff folds CRLF and would report no change for these first lines.
    EXPECT_EQ(d.added, 1);
    EXPECT_EQ(d.removed, 1);
}

TEST(DiffEngine, FromNew)
{
    FileDiff d = DiffEngine::fromNew(QString(), QStringLiteral("/n.txt"));
    // An empty new file has no lines and therefore no hunk, yet it is still marked as new.
    EXPECT_EQ(d.added, 0);
    EXPECT_TRUE(d.hunks.isEmpty());
    EXPECT_TRUE(d.isNewFile);
    EXPECT_FALSE(d.tooLarge);

    d = DiffEngine::fromNew(QStringLiteral("one\n"), QStringLiteral("/n.txt"));
    ASSERT_EQ(d.hunks.size(), 1);
    // The old start is 0 here, whereas fromEdit with an empty old text gives 1.
    EXPECT_EQ(d.hunks[0], (DiffHunk{0, 1, {add("one", 1)}}));
    EXPECT_EQ(d.added, 1);
    EXPECT_EQ(d.removed, 0);

    // Over the byte limit every "\n" piece counts, the empty last one too.
    d = DiffEngine::fromNew(QString(204799, u'a') + QStringLiteral("\nb\n"), QString());
    EXPECT_TRUE(d.tooLarge);
    // The pieces are the long run, b and the empty rest after the last break. The ordinary line
    // count would give 2.
    EXPECT_EQ(d.added, 3);
    EXPECT_TRUE(d.hunks.isEmpty());

    // Over the line limit, the line count.
    d = DiffEngine::fromNew(lines(numbered("l", 4001)), QString());
    EXPECT_TRUE(d.tooLarge);
    EXPECT_EQ(d.added, 4001);
    d = DiffEngine::fromNew(lines(numbered("l", 4000)), QString());
    EXPECT_FALSE(d.tooLarge);
    ASSERT_EQ(d.hunks.size(), 1);
    EXPECT_EQ(d.hunks[0].lines.size(), 4000);
    EXPECT_EQ(d.hunks[0].lines.last(), add("l3999", 4000));
}

// Random small edits: the engine must equal the plain full-table algorithm,
// whose matching must be a longest common subsequence, and every hunk must
// be consistent with both texts.
TEST(DiffEngine, PropertyAgainstBruteForce)
{
    // The fixed seed lets a failing round be repeated.
    std::mt19937 rng(20261231);
    // So few different lines give many repeats and therefore many ties. The empty line and "a "
    // make sure that neither blank lines nor trailing spaces get lost.
    const QStringList alphabet = {"a", "b", "c", "", "a "};
    auto randomLines = [&](int maxCount) {
        QList<QString> out;
        const int count = std::uniform_int_distribution<int>(0, maxCount)(rng);
        for (int i = 0; i < count; ++i)
            out << alphabet[std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(rng)];
        return out;
    };
    // Builds a text that splits back into exactly the given lines. The break style is drawn per
    // text, so old and new may differ in it and must still match.
    auto join = [&](const QList<QString> &l) {
        if (l.isEmpty()) return QString();
        const bool crlf = rng() % 4 == 0;
        QString t = l.join(crlf ? QStringLiteral("\r\n") : QStringLiteral("\n"));
        // The final break is optional unless the last line is empty. The lines "a" and "" joined
        // give "a\n", which reads as one line, and only the added break keeps the second.
        if (rng() % 2 || l.last().isEmpty()) t += crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        return t;
    };
    for (int round = 0; round < 3000; ++round) {
        const QList<QString> a = randomLines(9), b = randomLines(9);
        const QString oldText = join(a), newText = join(b);
        // The reference works on the lists and the engine on the texts, so comparing them means
        // something only if both see the same lines.
        ASSERT_EQ(DiffEngine::splitLines(oldText), a);
        ASSERT_EQ(DiffEngine::splitLines(newText), b);

        const QList<DiffLine> full = referenceLines(a, b);
        // Context lines are the matched pairs, so their number is the length of the common
        // subsequence the reference chose.
        const int matched = int(std::count_if(full.begin(), full.end(),
                                               [](const DiffLine &l) { return l.kind == Kind::context; }));
        ASSERT_EQ(matched, bruteForceLcs(a, b)) << oldText.toStdString() << "|" << newText.toStdString();

        const FileDiff d = DiffEngine::fromEdit(oldText, newText, QString());
        ASSERT_EQ(d.hunks, referenceHunks(full)) << oldText.toStdString() << "|" << newText.toStdString();
        // A line without a partner counts as a change on its own side, hence list size minus
        // matches.
        EXPECT_EQ(d.added, b.size() - matched);
        EXPECT_EQ(d.removed, a.size() - matched);

        qint64 added = 0, removed = 0;
        for (const DiffHunk &h : d.hunks) {
            // These run along the two texts. A context line moves both on, a removed line only o
            // and an added line only n, so a gap or a repeated number within a hunk shows up at
            // once.
            qint64 o = h.origStart, n = h.newStart;
            for (const DiffLine &l : h.lines) {
                if (l.kind != Kind::added) {
                    ASSERT_EQ(l.origLine, o++);
                    ASSERT_EQ(l.text, a[l.origLine - 1]);
                }
                if (l.kind != Kind::removed) {
                    ASSERT_EQ(l.newLine, n++);
                    ASSERT_EQ(l.text, b[l.newLine - 1]);
                }
                added += l.kind == Kind::added;
                removed += l.kind == Kind::removed;
            }
        }
        // The totals must equal what the hunks hold, so no change may be left outside them.
        EXPECT_EQ(added, d.added);
        EXPECT_EQ(removed, d.removed);
    }
}

// Large random inputs go through the engine's split walk; it must still
// pick exactly the matching of the full-table backtrack.
TEST(DiffEngine, LargeInputsMatchFullTable)
{
    std::mt19937 rng(7);
    // The sizes stay within both limits: 250 x 3,750 is 937,500 pairs and 4,000 lines. Few symbols
    // give many ties, while 700 symbols for 700 lines give few matches.
    for (const auto &[n, m, symbols] : {std::tuple{1000, 1000, 4}, std::tuple{900, 1100, 30},
                                        std::tuple{250, 3750, 3}, std::tuple{3750, 250, 8},
                                        std::tuple{700, 700, 700}}) {
        auto make = [&](int count) {
            QList<QString> out;
            for (int i = 0; i < count; ++i)
                out << QString::number(std::uniform_int_distribution<int>(0, symbols - 1)(rng));
            return out;
        };
        const QList<QString> a = make(n), b = make(m);
        const QString oldText = a.join(u'\n') + u'\n', newText = b.join(u'\n') + u'\n';
        const FileDiff d = DiffEngine::fromEdit(oldText, newText, QString());
        SCOPED_TRACE(testing::Message() << n << "x" << m << "/" << symbols);
        // An input over the limit has no hunks, so the comparison below would no longer test the
        // matching.
        ASSERT_FALSE(d.tooLarge);
        EXPECT_EQ(d.hunks, referenceHunks(referenceLines(a, b)));
    }
}

TEST(DiffEngine, ToOneLine)
{
    struct Case {
        const char *name;
        QString text;
        QString expected;
    };
    // Marks are removed before a paragraph is judged empty. In "rule, table row and marks" the
    // first paragraph leaves nothing, so the second one is used. A heading followed by a blank
    // line is a paragraph of its own, and the body after it is not read.
    const QList<Case> cases = {
        {"empty", "", ""},
        {"heading then body: first paragraph only", "# Title\n\nBody", "Title"},
        {"rule, table row and marks", "---\n| a | b |\n\nSome **bold** and `code`  here", "Some bold and code here"},
        {"numbered lines", "1. First step\n2. Second", "First step Second"},
        {"bullets", "- one\n\u2022 two\n* three", "one two three"},
        {"Arabic-Indic number with a tab", "\u0661\u0662.\tItem", "Item"},
        {"number without white space stays", "3.14 is pi", "3.14 is pi"},
        {"indented hash stays", "  # not heading", "# not heading"},
        {"underscores removed", "__init__ done", "init done"},
        {"rule needs 3 characters", "--\nx", "-- x"},
        {"mixed rule is text", "-*-\nx", "-*- x"},
        {"blank paragraphs are skipped", "**\n\n``\n\nreal", "real"},
        {"non-breaking space trims", "\u00A0\u00A0\nword\u00A0\u00A0two", "word two"},
        {"CRLF paragraph break", "First para\r\nstill first\r\n\r\nSecond", "First para still first"},
        {"CRLF with blank-looking line", "One\r\n   \r\nTwo", "One"},
        {"diff-step marker dropped", "\uE001notes.txt\t1:2:3", "notes.txt 1:2:3"},
        {"lone CR line ends", "One\rstill\r\rTwo", "One still"},
        {"Unicode line separators", "a\u2028b\u0085c\u000Bd\u000Ce\u2029\u2029next", "a b c d e"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DiffEngine::toOneLine(c.text), c.expected);
        // A summary must not read as a diff step, even when the input starts with the marker.
        EXPECT_FALSE(isDiffStep(DiffEngine::toOneLine(c.text)));
    }

    const QString para(300, u'w');
    // Without a second argument the cut comes at 200 characters.
    EXPECT_EQ(DiffEngine::toOneLine(para), QString(200, u'w'));
    EXPECT_EQ(DiffEngine::toOneLine(para, 0), QString());
    // Cut by user-perceived characters: a ZWJ family and a decomposed é are one each.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString eAcute = QStringLiteral("e\u0301");
    // One family takes 8 UTF-16 units, so a cut after two units would end inside the first one.
    EXPECT_EQ(DiffEngine::toOneLine(family + family + family, 2), family + family);
    EXPECT_EQ(DiffEngine::toOneLine(eAcute + eAcute + u'x', 2), eAcute + eAcute);
}

TEST(DiffStep, Parse)
{
    const QString m(diffStepMarker);
    struct Case {
        const char *name;
        QString text;
        std::optional<DiffStep> expected;
    };
    // A step is the marker, a name, one tab and three whole numbers with colons between them.
    // Signs are allowed, and "-0" reads as 0. The largest 64-bit value passes, while one more
    // gives no step rather than a wrapped number.
    const QList<Case> cases = {
        {"plain", m + QStringLiteral("notes.txt\t12:3:7"), DiffStep{"notes.txt", 12, 3, 7}},
        {"colon in the name", m + QStringLiteral("a:b.txt\t1:2:3"), DiffStep{"a:b.txt", 1, 2, 3}},
        {"empty name", m + QStringLiteral("\t0:0:0"), DiffStep{"", 0, 0, 0}},
        {"signs", m + QStringLiteral("x\t-1:+2:-0"), DiffStep{"x", -1, 2, 0}},
        {"64-bit range", m + QStringLiteral("x\t9223372036854775807:-9223372036854775808:0"),
         DiffStep{"x", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), 0}},
        {"two numbers", m + QStringLiteral("x\t1:2"), std::nullopt},
        {"four numbers", m + QStringLiteral("x\t1:2:3:4"), std::nullopt},
        {"empty number", m + QStringLiteral("x\t1::3"), std::nullopt},
        {"no tab", m + QStringLiteral("x 1:2:3"), std::nullopt},
        {"no marker", QStringLiteral("x\t1:2:3"), std::nullopt},
        {"marker not first", QStringLiteral(" ") + m + QStringLiteral("x\t1:2:3"), std::nullopt},
        {"sign alone", m + QStringLiteral("x\t+:2:3"), std::nullopt},
        {"space in number", m + QStringLiteral("x\t1 :2:3"), std::nullopt},
        {"non-ASCII digits", m + QStringLiteral("x\t\u0661:2:3"), std::nullopt},
        {"overflow", m + QStringLiteral("x\t9223372036854775808:2:3"), std::nullopt},
        {"line break in name", m + QStringLiteral("a\nb\t1:2:3"), std::nullopt},
        {"trailing line", m + QStringLiteral("x\t1:2:3\nmore"), std::nullopt},
        {"marker alone", m, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseDiffStep(c.text), c.expected);
        // The quick test must agree with the parser, so the marker alone does not make a step.
        EXPECT_EQ(isDiffStep(c.text), c.expected.has_value());
    }
}

TEST(DiffStep, MakeRoundTripsAndSanitisesNames)
{
    EXPECT_EQ(makeDiffStep(QStringLiteral("notes.txt"), 12, 3, 7),
              QString(diffStepMarker) + QStringLiteral("notes.txt\t12:3:7"));
    EXPECT_EQ(makeDiffStep(QStringLiteral("n"), -4, 0, -1), QString(diffStepMarker) + QStringLiteral("n\t-4:0:-1"));

    struct Case {
        QString name;
        QString shown;
    };
    // Tabs and line breaks in a name would break the format, so each such character becomes one
    // space. That is why "\r\n" leaves two.
    const QList<Case> cases = {
        {"plain.txt", "plain.txt"},
        {"tab\there.txt", "tab here.txt"},
        {"forged\t9:9:9", "forged 9:9:9"},
        {"line\nbreak\r\n.txt", "line break  .txt"},
        {"sep\u2028par\u2029nel\u0085.txt", "sep par nel .txt"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString step = makeDiffStep(c.name, 5, 6, 42);
        const auto parsed = parseDiffStep(step);
        ASSERT_TRUE(parsed.has_value());
        // For the name "forged\t9:9:9" the parser must return 5, 6 and 42, not the numbers hidden
        // in the name.
        EXPECT_EQ(*parsed, (DiffStep{c.shown, 5, 6, 42}));
        EXPECT_EQ(step.count(u'\t'), 1);
    }
}

TEST(DiffStep, PlainStepTextNeverParses)
{
    const QString forged = makeDiffStep(QStringLiteral("x"), 1, 2, 3);
    ASSERT_TRUE(isDiffStep(forged));
    EXPECT_FALSE(isDiffStep(plainStepText(forged)));
    EXPECT_EQ(plainStepText(forged), QStringLiteral("x\t1:2:3"));
    EXPECT_EQ(plainStepText(QStringLiteral("Edit main.cpp")), QStringLiteral("Edit main.cpp"));
    // Every marker has to go. If only the first were removed, the rest would again be a valid
    // step.
    EXPECT_FALSE(plainStepText(QString(diffStepMarker) + diffStepMarker + QStringLiteral("a\t1:1:1")).contains(diffStepMarker));
}

TEST(FileDiffName, LastPathComponent)
{
    // Slashes at the end are ignored, so "/a/b/" gives b. A path of slashes alone gives one slash,
    // and an empty path stays empty.
    const QList<std::pair<QString, QString>> cases = {
        {"/a/b/notes.txt", "notes.txt"}, {"/a/b/", "b"}, {"notes.txt", "notes.txt"},
        {"/", "/"}, {"//", "/"}, {"", ""}, {"a//b//", "b"}, {"/.hidden", ".hidden"},
    };
    for (const auto &[path, name] : cases) {
        FileDiff d;
        d.path = path;
        EXPECT_EQ(d.name(), name) << path.toStdString();
    }
}

} // namespace
