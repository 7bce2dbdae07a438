/*
 * Pins down the behaviour of QuestionPayload: the fingerprint that identifies a set of questions,
 * the JSON text that carries it, and the selections that answer it. Payloads are built through one
 * small helper, so the tests vary little more than question, mode and labels. The fingerprint
 * tests start with fixed digests and go on to pairs that must differ or agree. An answer is
 * checked in two stages: decoding looks at the shape of the text, and accepts() then holds the
 * lists against the items.
 */
#include "model/question_payload.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Option = QuestionPayload::Option;
using Item = QuestionPayload::Item;

// Derives each description from its label, so {"A", "B"} becomes A with "about A" and B with
// "about B".
Item item(const QString &q, bool multi, const QStringList &labels, const QString &header = "H")
{
    // Aggregate initialisation: question, header, options and mode must stay in the member order
    // of Item. The options start empty and are filled by the loop.
    Item i{q, header, {}, multi};
    for (const QString &l : labels)
        i.options.append(Option{l, QStringLiteral("about ") + l});
    return i;
}

// Fixed digests catch what relative comparisons miss. A changed separator or mode word would move
// both sides of an EXPECT_NE together, but it breaks these values.
TEST(QuestionPayload, FingerprintKnownVectors)
{
    // A payload without items hashes zero bytes, and this is the well-known SHA-256 of empty
    // input.
    EXPECT_EQ(QuestionPayload{}.fingerprint(),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(QuestionPayload{{item("Q", false, {"A", "B"})}}.fingerprint(),
              "6d2c95fe487a6fd0ce5bd2287afc93bca6214be5845e868ffc47c63ff89baa36");
    // Same question and labels as above with only the mode changed, so the mode must be part of
    // the hashed text.
    EXPECT_EQ(QuestionPayload{{item("Q", true, {"A", "B"})}}.fingerprint(),
              "de294626b9280fd0604192dbce863adb2b5bdfac6cd4710f903212519a225cd1");
    // Two items joined by U+001E; UTF-8 bytes of non-ASCII text.
    EXPECT_EQ((QuestionPayload{{item("Q", false, {"A", "B"}),
                                item(QString::fromUtf8("¿Sí?"), true, {QString::fromUtf8("✓")})}})
                  .fingerprint(),
              "8165f12799c7b79f1692aa95f260d56770477899f5ae9fcf24d865e6f32725d8");
}

// Questions and labels may contain the separator characters themselves. The second pair shows this
// across items: the label A, U+001E, R, U+001F, multi would read like a first item ending in A,
// followed by a multi-select item R without options.
TEST(QuestionPayload, FingerprintSeparatorsInTextCannotForgeAnotherQuestion)
{
    // U+001F stands between the fields of an item, U+001E between items. In the first pair a plain
    // join gives A, single, B, single on both sides: once from a long question without options,
    // once from question A with the options B and single.
    const QString us(QChar(0x1F)), rs(QChar(0x1E));
    // Joined plainly, each pair would give the same text and the same digest.
    const QList<std::pair<QuestionPayload, QuestionPayload>> pairs = {
        {QuestionPayload{{item("A" + us + "single" + us + "B", false, {})}},
         QuestionPayload{{item("A", false, {"B", "single"})}}},
        {QuestionPayload{{item("Q", false, {"A" + rs + "R" + us + "multi"})}},
         QuestionPayload{{item("Q", false, {"A"}), item("R", true, {})}}},
        {QuestionPayload{{item("Q", false, {"A" + QString(QChar(0x1B)), "B"})}},
         QuestionPayload{{item("Q", false, {"A" + QString(QChar(0x1B)) + us + "B"})}}},
    };
    for (const auto &[a, b] : pairs) {
        EXPECT_NE(a.fingerprint(), b.fingerprint());
        // 32 digest bytes written as hex give 64 characters.
        EXPECT_EQ(a.fingerprint().size(), 64);
    }
}

TEST(QuestionPayload, FingerprintIgnoresHeadersAndDescriptionsNotOrder)
{
    const QuestionPayload base{{item("Q1", false, {"A", "B"}), item("Q2", true, {"C", "D"})}};
    QuestionPayload relabelled = base;
    relabelled.items[0].header = QStringLiteral("Other");
    relabelled.items[1].options[0].description = QStringLiteral("changed");
    EXPECT_EQ(relabelled.fingerprint(), base.fingerprint());
    // Equality is stricter than the fingerprint, as it also sees headers and descriptions. Equal
    // fingerprints therefore do not prove equal payloads.
    EXPECT_NE(relabelled, base);

    // Order counts on both levels: the same two items reversed, or the labels B, A instead of A,
    // B, give another digest.
    QuestionPayload swappedItems{{base.items[1], base.items[0]}};
    EXPECT_NE(swappedItems.fingerprint(), base.fingerprint());
    QuestionPayload swappedOptions = base;
    std::swap(swappedOptions.items[0].options[0], swappedOptions.items[0].options[1]);
    EXPECT_NE(swappedOptions.fingerprint(), base.fingerprint());
}

TEST(QuestionPayload, JsonRoundTrip)
{
    // The emoji takes two QString units and would show a broken UTF-8 conversion. The second
    // header is a null QString; Qt treats null and empty strings as equal, so it may come back as
    // an empty one.
    const QuestionPayload p{{item(QString::fromUtf8("Which one? 🙂"), false, {"A", "B"}),
                             item("Both?", true, {"x", "y", "z"}, QString())}};
    const QString text = p.json();
    ASSERT_FALSE(text.isEmpty());
    const auto back = QuestionPayload::decode(text);
    // Ends the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, p);
    EXPECT_EQ(back->fingerprint(), p.fingerprint());

    const QJsonObject first = QJsonDocument::fromJson(text.toUtf8())
                                  .object()["items"].toArray()[0].toObject();
    // QJsonObject::keys() returns sorted keys, so this checks which keys exist, not the order in
    // which they were written.
    EXPECT_EQ(first.keys(), QStringList({"header", "multiSelect", "options", "question"}));
    EXPECT_EQ(first["options"].toArray()[0].toObject().keys(), QStringList({"description", "label"}));
}

// Sends each broken text through both entry points: decode(), which yields a value or nothing, and
// decodeJson(), whose error also has a kind and a path.
TEST(QuestionPayload, DecodeFailures)
{
    const char *good = R"({"items":[{"question":"Q","header":"H","multiSelect":false,
                           "options":[{"label":"A","description":"d"}]}],"extra":1})";
    EXPECT_TRUE(QuestionPayload::decode(QString::fromUtf8(good)).has_value()) << "unknown keys are ignored";

    struct Case {
        const char *name;
        const char *json;
        DecodeError::Kind kind;
        const char *path;
    };
    // A missing key, a null and a wrong type are three different kinds. Failures at the top level
    // have an empty path: [] is valid JSON of the wrong type, while the cut-off text is not JSON
    // at all.
    const QList<Case> cases = {
        {"no header", R"({"items":[{"question":"Q","multiSelect":false,"options":[]}]})",
         DecodeError::Kind::keyNotFound, "items[0].header"},
        {"no description", R"({"items":[{"question":"Q","header":"H","multiSelect":false,"options":[{"label":"A"}]}]})",
         DecodeError::Kind::keyNotFound, "items[0].options[0].description"},
        {"multiSelect as text", R"({"items":[{"question":"Q","header":"H","multiSelect":"true","options":[]}]})",
         DecodeError::Kind::typeMismatch, "items[0].multiSelect"},
        {"items not an array", R"({"items":{}})", DecodeError::Kind::typeMismatch, "items"},
        {"label null", R"({"items":[{"question":"Q","header":"H","multiSelect":true,"options":[{"label":null,"description":""}]}]})",
         DecodeError::Kind::valueNotFound, "items[0].options[0].label"},
        {"top level array", R"([])", DecodeError::Kind::typeMismatch, ""},
        {"not JSON", R"({"items":)", DecodeError::Kind::dataCorrupted, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(QuestionPayload::decode(QString::fromUtf8(c.json)).has_value());
        const Decoded<QuestionPayload> typed = decodeJson<QuestionPayload>(QByteArray(c.json));
        // error() is read only after ok() is known to be false.
        ASSERT_FALSE(typed.ok());
        EXPECT_EQ(typed.error().kind, c.kind);
        EXPECT_EQ(typed.error().pathText(), QString::fromUtf8(c.path));
        EXPECT_FALSE(typed.error().description().isEmpty());
    }
    EXPECT_FALSE(QuestionPayload::decode(QString()).has_value());
}

TEST(QuestionPayload, Selections)
{
    using S = QuestionPayload::Selections;
    EXPECT_EQ(QuestionPayload::encodeSelections({}), "[]");
    EXPECT_EQ(QuestionPayload::encodeSelections({{"A"}, {"x", "y"}}), R"([["A"],["x","y"]])");

    struct Case {
        const char *text;
        std::optional<S> expected;
    };
    // Decoding is all or nothing: one null or number in an inner list rejects the whole text.
    // Labels are not checked here, and [[]] decodes to one empty list, which accepts() refuses for
    // an item.
    const QList<Case> cases = {
        {"[]", S{}},
        {"[[]]", S{QStringList{}}},
        {R"([["A"],["x","y"]])", S{{"A"}, {"x", "y"}}},
        {"[1,2]", std::nullopt},
        {"[[1]]", std::nullopt},
        {R"([["A",null]])", std::nullopt},
        {R"(["A"])", std::nullopt},
        {"{}", std::nullopt},
        {"", std::nullopt},
        {"[[\"A\"]] trailing", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuestionPayload::decodeSelections(QString::fromUtf8(c.text)), c.expected);
    }
}

// Lists match items by position: one list per item, not empty, holding labels of that very item. C
// is a label of the second item, so it fails for the first.
TEST(QuestionPayload, Accepts)
{
    const QuestionPayload p{{item("One", false, {"A", "B"}), item("Many", true, {"C", "D"})}};
    struct Case {
        const char *name;
        QuestionPayload::Selections selections;
        bool accepted;
    };
    const QList<Case> cases = {
        {"one each", {{"A"}, {"D"}}, true},
        {"two on multi-select", {{"B"}, {"C", "D"}}, true},
        {"same label twice on multi-select", {{"B"}, {"C", "C"}}, true},
        {"two on single choice", {{"A", "B"}, {"C"}}, false},
        {"empty inner list", {{"A"}, {}}, false},
        {"label of another item", {{"C"}, {"C"}}, false},
        {"case differs", {{"a"}, {"C"}}, false},
        {"too few lists", {{"A"}}, false},
        {"too many lists", {{"A"}, {"C"}, {"C"}}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(p.accepts(c.selections), c.accepted) << c.name;

    // Without items, no lists at all is the complete answer, and a single empty list is already
    // one too many.
    EXPECT_TRUE(QuestionPayload{}.accepts({}));
    EXPECT_FALSE(QuestionPayload{}.accepts({{}}));
}

} // namespace
