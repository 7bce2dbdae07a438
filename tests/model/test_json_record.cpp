/*
 * Checks how records are turned into JSON and back, and which error each kind of bad input gives.
 * Two small records stand for real ones: Sample has required and optional fields, and Holder nests
 * a list of Samples so that error paths gain several parts. Their toJson and fromJson are used
 * through encodeJson and decodeJson, which add the text parsing. Decoding returns either a value
 * or an error with a kind and a path, so ok() is checked before either is read.
 */
#include "model/island_enums.h"
#include "model/json_record.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

// A small record written the way every model record is.
struct Sample
{
    QString name;
    qint64 count = 0;
    // The optional fields tell "not given" apart from an empty text or false.
    std::optional<QString> note;
    std::optional<bool> flag;
    QStringList tags;

    // Memberwise comparison lets a round trip be checked in one step, and it takes in fields added
    // later.
    bool operator==(const Sample &) const = default;

    QJsonValue toJson() const
    {
        QJsonObject o;
        putField(o, QStringLiteral("name"), name);
        putField(o, QStringLiteral("count"), count);
        putOptional(o, QStringLiteral("note"), note);
        putOptional(o, QStringLiteral("flag"), flag);
        putField(o, QStringLiteral("tags"), tags);
        return o;
    }

    // Fields are read one at a time and the first failure is returned, so with several bad fields
    // the order here decides which one is reported.
    static Decoded<Sample> fromJson(const QJsonValue &json)
    {
        const auto object = jsonObject(json);
        if (!object)
            return object.error();
        Sample s;
        auto name = requiredField<QString>(*object, QStringLiteral("name"));
        if (!name)
            return name.error();
        auto count = requiredField<qint64>(*object, QStringLiteral("count"));
        if (!count)
            return count.error();
        auto note = optionalField<QString>(*object, QStringLiteral("note"));
        if (!note)
            return note.error();
        auto flag = optionalField<bool>(*object, QStringLiteral("flag"));
        if (!flag)
            return flag.error();
        auto tags = requiredField<QStringList>(*object, QStringLiteral("tags"));
        if (!tags)
            return tags.error();
        // The record is filled only after all fields have decoded, so no half-filled Sample leaves
        // this function.
        s.name = *name;
        s.count = *count;
        s.note = *note;
        s.flag = *flag;
        s.tags = *tags;
        return s;
    }
};

struct Holder
{
    QList<Sample> items;

    QJsonValue toJson() const
    {
        QJsonObject o;
        putField(o, QStringLiteral("items"), items);
        return o;
    }
    static Decoded<Holder> fromJson(const QJsonValue &json)
    {
        const auto object = jsonObject(json);
        if (!object)
            return object.error();
        // A failure inside an element comes back with the list's key and the element's index in
        // front of its own path.
        auto items = requiredField<QList<Sample>>(*object, QStringLiteral("items"));
        if (!items)
            return items.error();
        return Holder{*items};
    }
};

} // namespace

TEST(JsonRecord, AbsentOptionalsAreLeftOutNotNull)
{
    const Sample s{QStringLiteral("a"), 3, std::nullopt, std::nullopt, {}};
    const QJsonObject o = s.toJson().toObject();
    EXPECT_FALSE(o.contains(u"note"));
    EXPECT_FALSE(o.contains(u"flag"));
    // QJsonObject keeps its keys sorted, so count comes before name although name was put first.
    // The empty tag list is still written because decoding requires the key.
    EXPECT_EQ(encodeJson(s), QByteArray(R"({"count":3,"name":"a","tags":[]})"));

    // A flag of false must survive the trip as false and not turn into an unset flag.
    const Sample full{QStringLiteral("a"), 3, QStringLiteral("n"), false, {QStringLiteral("x")}};
    const Decoded<Sample> back = decodeJson<Sample>(encodeJson(full));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, full);
}

// The kinds separate the causes: a required key that is absent is keyNotFound, null in a required
// field is valueNotFound, and the wrong JSON type is typeMismatch. A value of the right type that
// cannot be used, such as 1.5 for a whole number, is dataCorrupted, and so is text that does not
// parse. Unknown keys are ignored, and null in an optional field counts as unset.
TEST(JsonRecord, DecodingRules)
{
    struct Case
    {
        const char *json;
        bool ok;
        // In rows that decode, the kind and path are fillers and are not compared.
        DecodeError::Kind kind;
        QStringList path;
    };
    using K = DecodeError::Kind;
    const Case cases[] = {
        {R"({"name":"a","count":1,"tags":[],"unknown":{"x":1}})", true, K::dataCorrupted, {}},
        {R"({"name":"a","count":1,"tags":[],"note":null})", true, K::dataCorrupted, {}},
        {R"({"count":1,"tags":[]})", false, K::keyNotFound, {"name"}},
        {R"({"name":null,"count":1,"tags":[]})", false, K::valueNotFound, {"name"}},
        {R"({"name":5,"count":1,"tags":[]})", false, K::typeMismatch, {"name"}},
        {R"({"name":"a","count":"1","tags":[]})", false, K::typeMismatch, {"count"}},
        {R"({"name":"a","count":1.5,"tags":[]})", false, K::dataCorrupted, {"count"}},
        {R"({"name":"a","count":1,"tags":[],"flag":1})", false, K::typeMismatch, {"flag"}},
        {R"({"name":"a","count":1,"tags":[],"note":false})", false, K::typeMismatch, {"note"}},
        {R"({"name":"a","count":1,"tags":["x",2]})", false, K::typeMismatch, {"tags", "[1]"}},
        {R"({"name":"a","count":1,"tags":"x"})", false, K::typeMismatch, {"tags"}},
        {R"(["name"])", false, K::typeMismatch, {}},
        {R"({"name":"a",)", false, K::dataCorrupted, {}},
        {"", false, K::dataCorrupted, {}},
        {R"({"name":"a","count":1,"tags":[]} {})", false, K::dataCorrupted, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const Decoded<Sample> d = decodeJson<Sample>(QByteArray(c.json));
        ASSERT_EQ(d.ok(), c.ok);
        if (c.ok)
            continue;
        EXPECT_EQ(d.error().kind, c.kind);
        // Errors about the document as a whole, such as an array in place of an object, carry an
        // empty path.
        EXPECT_EQ(d.error().codingPath, c.path);
        EXPECT_FALSE(d.error().description().isEmpty());
    }
}

TEST(JsonRecord, LargeWholeNumbersKeepTheirValue)
{
    // This is 2^53 + 1, the first whole number a double cannot hold. Passing it through a double
    // would give ...992.
    const auto big = decodeJson<Sample>(R"({"name":"a","count":9007199254740993,"tags":[]})");
    ASSERT_TRUE(big.ok());
    EXPECT_EQ(big->count, 9007199254740993LL);
    // The value counts and not its spelling, so 2.0 is accepted as 2 while 1.5 is refused above.
    const auto whole = decodeJson<Sample>(R"({"name":"a","count":2.0,"tags":[]})");
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole->count, 2);
    // 1e30 is whole but far beyond the qint64 maximum of about 9.2e18, so it has to fail instead
    // of being cut down.
    const auto huge = decodeJson<Sample>(R"({"name":"a","count":1e30,"tags":[]})");
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().kind, DecodeError::Kind::dataCorrupted);
}

TEST(JsonRecord, NestedErrorsNameTheirPath)
{
    const auto d = decodeJson<Holder>(R"({"items":[{"name":"a","count":1,"tags":[]},{"count":2,"tags":[]}]})");
    ASSERT_FALSE(d.ok());
    EXPECT_EQ(d.error().kind, DecodeError::Kind::keyNotFound);
    EXPECT_EQ(d.error().codingPath, (QStringList{"items", "[1]", "name"}));
    // In the text form an index follows its key directly, and a dot comes only before a key.
    EXPECT_EQ(d.error().pathText(), QStringLiteral("items[1].name"));
    EXPECT_TRUE(d.error().description().contains(u"items[1].name"));
}

TEST(JsonRecord, TopLevelScalarsAndSizeLimit)
{
    // Single values need their own check because a JSON document in Qt is traditionally an object
    // or an array.
    EXPECT_EQ(serializeJsonValue(QJsonValue(QStringLiteral("a\"b"))), QByteArray(R"("a\"b")"));
    EXPECT_EQ(serializeJsonValue(QJsonValue(true)), QByteArray("true"));
    const auto text = parseJsonValue("  \"x\"  ");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text->toString(), QStringLiteral("x"));
    // Both texts would parse if they were simply put between brackets, as [1,2] and [1],[2] inside
    // a list. They are not one value each, so they must be refused.
    EXPECT_FALSE(parseJsonValue("1,2").ok());
    EXPECT_FALSE(parseJsonValue("1],[2").ok());

    const QByteArray big(100, ' ');
    // The limit counts bytes, blanks included, and is inclusive: 100 blanks and a digit make 101
    // and are refused, while 99 and a digit make exactly 100 and pass.
    const auto refused = parseJsonValue(big + "1", 100);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, DecodeError::Kind::dataCorrupted);
    EXPECT_TRUE(parseJsonValue(big.left(99) + "1", 100).ok());
}

TEST(JsonRecord, EnumerationsTravelAsTheirText)
{
    for (BotState s : allCases<BotState>()) {
        const QJsonValue json = JsonCodec<BotState>::encode(s);
        EXPECT_EQ(json.toString(), rawValue(s));
        const auto back = JsonCodec<BotState>::decode(json);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(*back, s);
    }
    // Matching is case-sensitive, and the error names the enumeration so that the message makes
    // sense on its own.
    const auto wrongCase = JsonCodec<BotState>::decode(QJsonValue("Idle"));
    ASSERT_FALSE(wrongCase.ok());
    EXPECT_EQ(wrongCase.error().kind, DecodeError::Kind::dataCorrupted);
    EXPECT_TRUE(wrongCase.error().description().contains(u"BotState"));
    // A number is refused even where it would be a valid position in the enumeration, since only
    // the text form is accepted.
    const auto number = JsonCodec<BotState>::decode(QJsonValue(0));
    ASSERT_FALSE(number.ok());
    EXPECT_EQ(number.error().kind, DecodeError::Kind::typeMismatch);
}
