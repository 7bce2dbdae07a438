/*
 * Tests ServiceSnapshot with its sections, items and tones, and the conversion of dates to and
 * from JSON numbers. Most snapshot tests start from sample(), change one thing in a copy and check
 * what equality, sameContent() or the decoder makes of it. For nested decoding errors the sample
 * becomes a JSON object in which single keys are spoiled or removed, so that each failure has one
 * known cause.
 */
#include "model/record_codec.h"
#include "model/service_snapshot.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

QDateTime at(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()); }

// The first item has a date and a url, the second only a title, and the last section has no items.
// Tests reach into section 0 and its items 0 and 1 by index, so this order must not change without
// them.
ServiceSnapshot sample()
{
    return ServiceSnapshot{
        QStringLiteral("integration_github"),
        ServiceTone::warning,
        QStringLiteral("2 checks failing"),
        QStringLiteral("main is red since 10:02"),
        {ServiceSection{QStringLiteral("Pull requests"),
                        {ServiceItem(QStringLiteral("#12 Fix login"), QStringLiteral("review requested"),
                                     ServiceTone::info, at(1767150000250),
                                     QStringLiteral("https://example.test/pr/12")),
                         ServiceItem(QStringLiteral("#13 Docs"))}},
         ServiceSection{QStringLiteral("Empty"), {}}},
        at(1767150100000),
    };
}

TEST(ServiceTone, RawValues)
{
    // Fixes both the set of tones and their order. The loop below then sends each tone through its
    // raw text and back.
    EXPECT_EQ(allCases<ServiceTone>(),
              (QList<ServiceTone>{ServiceTone::ok, ServiceTone::warning, ServiceTone::error,
                                  ServiceTone::info, ServiceTone::idle}));
    for (ServiceTone t : allCases<ServiceTone>())
        EXPECT_EQ(fromRawValue<ServiceTone>(rawValue(t)), t);
    // Raw texts are matched exactly, with no trimming and no case folding, so both "OK" and " ok"
    // are refused.
    for (const char *bad : {"OK", "Warning", " ok", "", "none"})
        EXPECT_EQ(fromRawValue<ServiceTone>(QString::fromUtf8(bad)), std::nullopt) << bad;
}

TEST(ServiceSnapshot, RecordNames)
{
    EXPECT_EQ(ServiceSnapshot::recordType(), "Service");
    const QString name = ServiceSnapshot::recordName("integration_github");
    EXPECT_EQ(name, "service-integration_github");
    EXPECT_EQ(ServiceSnapshot::pillIdFromRecordName(name), "integration_github");
    EXPECT_EQ(ServiceSnapshot::recordName(QString()), "service-");
    // This optional holds an empty id; nullopt would not compare equal to an empty string.
    EXPECT_EQ(ServiceSnapshot::pillIdFromRecordName("service-"), QString());
    // The dash belongs to the prefix, so "service" alone is no record name.
    for (const char *bad : {"Service-x", "SERVICE-x", "turn-x", "detail-x", "service", ""})
        EXPECT_EQ(ServiceSnapshot::pillIdFromRecordName(QString::fromUtf8(bad)), std::nullopt) << bad;
}

TEST(ServiceSnapshot, SameContent)
{
    const ServiceSnapshot a = sample();
    ServiceSnapshot b = a;
    // sameContent() leaves out updatedAt while == counts it, so a snapshot that differs only in
    // its update time is unequal yet has the same content.
    b.updatedAt = at(0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.sameContent(b));

    ServiceSnapshot itemDate = a;
    // One millisecond later than in the sample. Unlike updatedAt, the date of an item is content.
    itemDate.sections[0].items[0].date = at(1767150000251);
    EXPECT_FALSE(a.sameContent(itemDate));

    ServiceSnapshot swapped = a;
    std::swap(swapped.sections[0].items[0], swapped.sections[0].items[1]);
    EXPECT_FALSE(a.sameContent(swapped));

    ServiceSnapshot headline = a;
    headline.headline += u'!';
    EXPECT_FALSE(a.sameContent(headline));
}

TEST(ServiceSnapshot, ItemDefaultsAndJson)
{
    const ServiceItem item(QStringLiteral("Only a title"));
    EXPECT_EQ(item.detail, QString());
    EXPECT_EQ(item.tone, ServiceTone::idle);
    EXPECT_EQ(item.date, std::nullopt);
    EXPECT_EQ(item.url, std::nullopt);
    // encodeJson() sorts the keys, so detail comes before title, whereas jsonText() below keeps
    // the field order. The absent date and url leave no key.
    EXPECT_EQ(encodeJson(item), QByteArray(R"({"detail":"","title":"Only a title","tone":"idle"})"));
}

TEST(ServiceSnapshot, JsonInFieldOrderAndRoundTrip)
{
    const ServiceSnapshot s = sample();
    const QByteArray text = s.jsonText();
    EXPECT_TRUE(text.startsWith(R"({"pillId":"integration_github","tone":"warning","headline":"2 checks failing",)"
                                R"("reason":"main is red since 10:02","sections":[{"title":"Pull requests","items":[)"
                                R"({"title":"#12 Fix login","detail":"review requested","tone":"info","date":)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(R"({"title":"#13 Docs","detail":"","tone":"idle"})"));
    EXPECT_TRUE(text.contains(R"({"title":"Empty","items":[]})"));
    // 1767150100 - 978307200 = 788842900 seconds.
    EXPECT_TRUE(text.endsWith(R"(,"updatedAt":788842900})")) << text.toStdString();

    const auto back = decodeJson<ServiceSnapshot>(text);
    ASSERT_TRUE(back.ok()) << back.error().description().toStdString();
    EXPECT_EQ(*back, s);
    // The quarter second must return to the exact millisecond: 1767150000.25 is stored as
    // 788842800.25.
    EXPECT_EQ(back->sections[0].items[0].date, at(1767150000250));
}

TEST(ServiceSnapshot, DecodeFailures)
{
    struct Case {
        const char *name;
        const char *json;
        bool ok;
        DecodeError::Kind kind;
        const char *path;
    };
    // Short names for the table. In passing rows K is only a filler, as the kind is compared just
    // for failures.
    const auto K = DecodeError::Kind::keyNotFound;
    const auto T = DecodeError::Kind::typeMismatch;
    const auto C = DecodeError::Kind::dataCorrupted;
    // A tone that is text but not a known tone is dataCorrupted; a value of the wrong JSON type,
    // such as a number for url, is typeMismatch. The info tone passes without a date, so the two
    // are not tied together.
    const QList<Case> cases = {
        {"item tone not a tone", R"({"title":"t","detail":"","tone":"great"})", false, C, "tone"},
        {"item tone in capitals", R"({"title":"t","detail":"","tone":"Info"})", false, C, "tone"},
        {"item tone info without date", R"({"title":"t","detail":"","tone":"info"})", true, K, ""},
        {"item without detail", R"({"title":"t","tone":"ok"})", false, K, "detail"},
        {"item without tone", R"({"title":"t","detail":""})", false, K, "tone"},
        {"item url as number", R"({"title":"t","detail":"","tone":"ok","url":5})", false, T, "url"},
        {"item date as text", R"({"title":"t","detail":"","tone":"ok","date":"now"})", false, T, "date"},
        {"item with unknown key", R"({"title":"t","detail":"","tone":"ok","x":[1]})", true, K, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = decodeJson<ServiceItem>(QByteArray(c.json));
        ASSERT_EQ(r.ok(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(r.error().kind, c.kind);
            EXPECT_EQ(r.error().pathText(), QString::fromUtf8(c.path));
        }
    }
    EXPECT_EQ(decodeJson<ServiceItem>(R"({"title":"t","detail":"","tone":"info"})")->date, std::nullopt);

    // One bad item fails the whole snapshot; each snapshot key is required.
    QJsonObject good = QJsonDocument::fromJson(sample().jsonText()).object();
    // QJsonObject and QJsonArray are values, and toArray() and toObject() return copies. The
    // spoiled item must therefore be written back level by level, through items, section and
    // sections into the object. Leave out one step and bad stays equal to good.
    QJsonObject bad = good;
    QJsonArray sections = bad["sections"].toArray();
    QJsonObject section = sections[0].toObject();
    QJsonArray items = section["items"].toArray();
    QJsonObject item = items[1].toObject();
    item["tone"] = "meh";
    items[1] = item;
    section["items"] = items;
    sections[0] = section;
    bad["sections"] = sections;
    auto r = ServiceSnapshot::fromJson(bad);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().pathText(), "sections[0].items[1].tone");

    // Each round starts from a fresh copy of good, so exactly one key is missing and the path must
    // name it.
    for (const char *key : {"pillId", "tone", "headline", "reason", "sections", "updatedAt"}) {
        QJsonObject missing = good;
        missing.remove(key);
        r = ServiceSnapshot::fromJson(missing);
        ASSERT_FALSE(r.ok()) << key;
        EXPECT_EQ(r.error().kind, K);
        EXPECT_EQ(r.error().pathText(), QString::fromUtf8(key));
    }
    // The variables are filled again from an unspoiled copy, so the bad tone set above does not
    // reach this case and the missing items key is the only fault.
    QJsonObject noItems = good;
    sections = noItems["sections"].toArray();
    section = sections[0].toObject();
    section.remove("items");
    sections[0] = section;
    noItems["sections"] = sections;
    EXPECT_FALSE(ServiceSnapshot::fromJson(noItems).ok());
}

TEST(RecordDates, RoundTripAndRange)
{
    // The JSON number is a double in seconds. 1767150000123 ms becomes 788842800.123, which has no
    // exact binary form, yet must come back as the same whole millisecond. 978307199999 lies 1 ms
    // before the reference date and gives a negative number, -0.001.
    for (qint64 ms : {qint64(978307200000), qint64(0), qint64(1767150000123), qint64(-62135596800000),
                      qint64(253402300799999), qint64(978307199999)}) {
        const QDateTime d = at(ms);
        const auto back = dateFromJson(dateToJson(d));
        ASSERT_TRUE(back.ok()) << ms;
        EXPECT_EQ(*back, d) << ms;
        EXPECT_EQ(back->toMSecsSinceEpoch(), ms);
    }
    // The reference date is the zero point of the scale.
    EXPECT_EQ(dateToJson(recordReferenceDate()), QJsonValue(0.0));
    // 1e20 seconds are 1e23 milliseconds, more than a 64-bit count can hold, so both signs are
    // refused. The text "0" and the value true are not converted to numbers.
    for (const QJsonValue &bad : {QJsonValue(1e20), QJsonValue(-1e20), QJsonValue("0"), QJsonValue(true)})
        EXPECT_FALSE(dateFromJson(bad).ok());
}

} // namespace
