/*
 * Covers the path of a question from JSON input to answer and layout: parse() turns the input into
 * items or refuses it whole, buildAnswers() pairs items with selections by position, and
 * estimatedIslandHeight() computes the room they need. The JSON helpers feed the parsing tests,
 * while measuredItem() builds items directly, with text of chosen lengths, for the answer and
 * height tests. The last test uses a height held in static state, which it must leave absent.
 */
#include "model/ask_question.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// An undefined description leaves the key out altogether; other values, a number for instance, go
// in as they are, so malformed descriptions can be tested.
QJsonObject option(const QString &label, const QJsonValue &description = QJsonValue::Undefined)
{
    QJsonObject o{{"label", label}};
    if (!description.isUndefined())
        o.insert("description", description);
    return o;
}

QJsonObject item(const QString &question, int optionCount, bool multi = false)
{
    QJsonArray options;
    for (int i = 0; i < optionCount; ++i)
        options.append(option(QStringLiteral("Option %1").arg(i + 1)));
    return QJsonObject{{"question", question}, {"options", options}, {"multiSelect", multi}};
}

QJsonObject input(const QJsonArray &questions)
{
    return QJsonObject{{"questions", questions}};
}

QString chars(int n)
{
    // One plain letter repeated, so n is both the UTF-16 length and the count of visible
    // characters.
    return QString(n, u'q');
}

// Bypasses parse(), so its limits do not apply and the height tests can use very long texts.
// Labels count from zero (L0, L1), and options beyond descriptionLengths get an empty description.
AskQuestionItem measuredItem(int questionLength, int options, bool header, bool multi,
                             const QList<int> &descriptionLengths = {})
{
    AskQuestionItem it;
    it.question = chars(questionLength);
    it.header = header ? QStringLiteral("Tag") : QString();
    it.multiSelect = multi;
    for (int i = 0; i < options; ++i) {
        const int d = i < descriptionLengths.size() ? descriptionLengths.at(i) : 0;
        it.options.append(AskQuestionOption(QStringLiteral("L%1").arg(i), QString(d, u'd')));
    }
    return it;
}

double heightOf(const QList<AskQuestionItem> &items)
{
    return AskQuestion(items).estimatedIslandHeight();
}

} // namespace

TEST(AskQuestion, ParsesAWellFormedInput)
{
    const QJsonObject in = input({QJsonObject{
        {"question", "Which database?"},
        {"header", "Storage"},
        {"multiSelect", true},
        {"unknownKey", 1},
        {"options", QJsonArray{option("Postgres", "Relational"), option("SQLite")}}}});
    const auto q = AskQuestion::parse(in);
    ASSERT_TRUE(q);
    ASSERT_EQ(q->questions.size(), 1);
    const AskQuestionItem &it = q->questions.first();
    EXPECT_EQ(it.question, QStringLiteral("Which database?"));
    EXPECT_EQ(it.header, QStringLiteral("Storage"));
    EXPECT_TRUE(it.multiSelect);
    // A missing description becomes an empty string, and one described option is enough for
    // hasDescriptions(). The unknown key in the input is ignored.
    EXPECT_EQ(it.options,
              (QList<AskQuestionOption>{{"Postgres", "Relational"}, {"SQLite", ""}}));
    EXPECT_TRUE(it.hasDescriptions());
}

TEST(AskQuestion, ParseLimitsAndRejections)
{
    const auto many = [](int n, int options) {
        QJsonArray a;
        for (int i = 0; i < n; ++i)
            a.append(item(QStringLiteral("Q%1").arg(i), options));
        return input(a);
    };
    // The first question is well formed and the fault sits in the second: one bad entry refuses
    // the whole input instead of being dropped.
    QJsonObject emptyLabel = input({item("Q1", 2), QJsonObject{
        {"question", "Q2"}, {"options", QJsonArray{option(""), option("B")}}}});
    QJsonObject numberLabel = input({QJsonObject{
        {"question", "Q"}, {"options", QJsonArray{QJsonObject{{"label", 1}}, option("B")}}}});
    QJsonObject optionNotObject = input({QJsonObject{
        {"question", "Q"}, {"options", QJsonArray{option("A"), "B"}}}});
    QJsonObject entryNotObject = input({item("Q1", 2), "Q2"});
    QJsonObject emptyQuestion = input({item("", 2)});
    QJsonObject numberQuestion = input({QJsonObject{
        {"question", 7}, {"options", QJsonArray{option("A"), option("B")}}}});
    QJsonObject noOptions = input({QJsonObject{{"question", "Q"}}});

    struct Case
    {
        const char *what;
        QJsonObject in;
        bool parses;
    };
    // The first rows take both sides of the limits: one to four questions, with two to four
    // options.
    const Case cases[] = {
        {"1 question of 2 options", many(1, 2), true},
        {"4 questions of 4 options", many(4, 4), true},
        {"5 questions", many(5, 2), false},
        {"no questions", many(0, 2), false},
        {"1 option", many(1, 1), false},
        {"5 options", many(1, 5), false},
        {"empty label anywhere", emptyLabel, false},
        {"label not text", numberLabel, false},
        {"option not an object", optionNotObject, false},
        {"entry not an object", entryNotObject, false},
        {"empty question", emptyQuestion, false},
        {"question not text", numberQuestion, false},
        {"options missing", noOptions, false},
        {"questions missing", QJsonObject{{"question", "Q"}}, false},
        {"questions not an array", QJsonObject{{"questions", "Q"}}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AskQuestion::parse(c.in).has_value(), c.parses) << c.what;
}

TEST(AskQuestion, HeaderAndFlagsAreReadLeniently)
{
    // An undefined argument leaves its key out of the entry, which separates "missing" from "wrong
    // type" in the checks below.
    const auto parseOne = [](const QJsonValue &header, const QJsonValue &multi,
                             const QJsonValue &description) {
        QJsonObject entry{{"question", "Q"},
                          {"options", QJsonArray{option("A", description), option("B")}}};
        if (!header.isUndefined())
            entry.insert("header", header);
        if (!multi.isUndefined())
            entry.insert("multiSelect", multi);
        const auto q = AskQuestion::parse(input({entry}));
        EXPECT_TRUE(q);
        // EXPECT_TRUE goes on after a failure, so the empty optional must not be dereferenced
        // here; a default item lets the remaining checks run.
        return q ? q->questions.first() : AskQuestionItem();
    };
    const QJsonValue none(QJsonValue::Undefined);
    // Twenty letters are cut to the first twelve.
    EXPECT_EQ(parseOne(QStringLiteral("abcdefghijklmnopqrst"), none, none).header,
              QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(parseOne(12, none, none).header, QString());
    EXPECT_EQ(parseOne(none, none, none).header, QString());
    // The cut counts user-perceived characters: an accent stays on its letter.
    const QString accented = QString(11, u'x') + QStringLiteral("e\u0301") + QStringLiteral("zz");
    // Eleven x and the accented e make 12 visible characters but 13 UTF-16 units; a cut at 12
    // units would lose the accent.
    EXPECT_EQ(parseOne(accented, none, none).header, QString(11, u'x') + QStringLiteral("e\u0301"));
    // One family is three emoji of two units plus two joiners, 8 units that show as one character.
    // Thirteen families are cut to twelve, which is 96 units.
    const QString emoji = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467").repeated(13);
    EXPECT_EQ(parseOne(emoji, none, none).header,
              QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467").repeated(12));

    // Just a JSON true switches multiSelect on; the text "true" and the number 1 are not
    // converted.
    EXPECT_FALSE(parseOne(none, QStringLiteral("true"), none).multiSelect);
    EXPECT_FALSE(parseOne(none, 1, none).multiSelect);
    EXPECT_FALSE(parseOne(none, none, none).multiSelect);
    EXPECT_TRUE(parseOne(none, true, none).multiSelect);

    // A description of the wrong type is read as empty, unlike a label of the wrong type, which
    // refuses the input.
    EXPECT_EQ(parseOne(none, none, 5).options.first().description, QString());
    EXPECT_FALSE(parseOne(none, none, 5).hasDescriptions());
}

TEST(AskQuestion, BuildAnswers)
{
    // The lengths 5, 6 and 7 give three different question texts, which serve as the keys of the
    // answer object. The middle item is the multi-select one.
    const QList<AskQuestionItem> items = {
        measuredItem(5, 2, false, false),
        measuredItem(6, 3, false, true),
        measuredItem(7, 2, false, false),
    };
    // Three items, two selection lists: the third is left out.
    const QJsonObject two = AskQuestion::buildAnswers(items, {{"L1", "L0"}, {"L0", "typed text"}});
    // A single-select answer is a bare string and a multi-select one an array. "typed text"
    // matches no option label and still passes through.
    EXPECT_EQ(two, (QJsonObject{{chars(5), "L1"}, {chars(6), QJsonArray{"L0", "typed text"}}}));

    // An empty selection leaves its item out.
    const QJsonObject gap = AskQuestion::buildAnswers(items, {{}, {"L2"}, {"L1"}});
    // Pairing stays by position after the gap: L2 belongs to the second item and L1 to the third.
    // The multi-select answer is an array even with one entry.
    EXPECT_EQ(gap, (QJsonObject{{chars(6), QJsonArray{"L2"}}, {chars(7), "L1"}}));

    EXPECT_TRUE(AskQuestion::buildAnswers(items, {}).isEmpty());
    EXPECT_TRUE(AskQuestion::buildAnswers({}, {{"x"}}).isEmpty());

    // Same question text twice: the later item wins.
    QList<AskQuestionItem> same = {measuredItem(4, 2, false, false),
                                   measuredItem(4, 2, false, true)};
    // Both items write to the same key. The value is an array because the later item is
    // multi-select.
    EXPECT_EQ(AskQuestion::buildAnswers(same, {{"first"}, {"second"}}),
              (QJsonObject{{chars(4), QJsonArray{"second"}}}));

    // Free text with quotes and line breaks goes out unchanged and as JSON.
    const QString tricky = QStringLiteral("say \"hi\"\n\\ }");
    const QJsonObject free = AskQuestion::buildAnswers({items.first()}, {{tricky}});
    const QJsonObject back = QJsonDocument::fromJson(QJsonDocument(free).toJson()).object();
    EXPECT_EQ(back.value(chars(5)).toString(), tricky);
}

TEST(AskQuestion, LineThresholds)
{
    // 71 * 7 = 497 fits a line, 72 * 7 = 504 does not.
    EXPECT_EQ(heightOf({measuredItem(71, 2, false, false)}), 160);
    EXPECT_EQ(measuredItem(71, 2, false, false).question.size(), 71);
    // One more question line adds 17, so 192 here against 175 below. Multi-select adds 34 and
    // lifts both sums above the minimum of 160; as single-select they would be 158 and 141, and
    // both would read 160.
    EXPECT_EQ(heightOf({measuredItem(72, 2, false, true)}), 20 + 34 + 64 + 40 + 34);
    EXPECT_EQ(heightOf({measuredItem(71, 2, false, true)}), 20 + 17 + 64 + 40 + 34);
    // 78 * 6.4 = 499.2 fits, 79 * 6.4 = 505.6 does not.
    EXPECT_EQ(heightOf({measuredItem(10, 2, false, false, {78})}), 101 + 34 + 14 + 34 + 40);
    // The second description line adds 14, taking 223 to 237.
    EXPECT_EQ(heightOf({measuredItem(10, 2, false, false, {79})}), 101 + 34 + 28 + 34 + 40);
    // Characters, not UTF-16 units: 71 emoji take one line.
    AskQuestionItem emoji = measuredItem(1, 2, false, true);
    // This emoji takes two UTF-16 units, so the text has 142; counting those would give 994 and a
    // second line.
    emoji.question = QString::fromUtf8("\U0001F600").repeated(71);
    EXPECT_EQ(heightOf({emoji}), 20 + 17 + 64 + 40 + 34);
}

TEST(AskQuestion, HeightEstimates)
{
    EXPECT_EQ(heightOf({measuredItem(10, 2, false, false)}), 160); // 141, raised to 160
    // The third option adds 34 to the unraised 141.
    EXPECT_EQ(heightOf({measuredItem(10, 3, false, false)}), 175);
    // 100 * 7 = 700 needs two lines: 20 + 34 + 98 + 40 + 34 = 226, and the header brings the last
    // 14.
    EXPECT_EQ(heightOf({measuredItem(100, 3, true, true)}), 240);
    // 80 * 6.4 = 512 takes two lines, hence the same height as for 79 characters above.
    EXPECT_EQ(heightOf({measuredItem(10, 2, false, false, {80, 0})}), 237);
    EXPECT_EQ(heightOf({}), 160);
    // The tallest item sets the height.
    EXPECT_EQ(heightOf({measuredItem(10, 2, false, false), measuredItem(100, 3, true, true),
                        measuredItem(10, 3, false, false)}),
              240);
    // Capped at 560.
    EXPECT_EQ(heightOf({measuredItem(2000, 4, true, true, {900, 900, 900, 900})}), 560);
}

TEST(AskQuestion, LayoutHeightIsSharedAndStartsAbsent)
{
    EXPECT_FALSE(QuestionLayout::height);
    QuestionLayout::height = 240;
    EXPECT_EQ(QuestionLayout::height, 240);
    // The value is static and outlives the test, so without this reset a repeated run in the same
    // process would fail at the first check.
    QuestionLayout::height.reset();
    EXPECT_FALSE(QuestionLayout::height);
}
