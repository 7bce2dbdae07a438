/*
 * Follows a ServiceDetail record from construction to its JSON text and back, and covers its
 * names, its lookup of offered actions, and its equality and hashing. Small helpers build times
 * and actions, and sample() joins them into one record that the JSON and equality tests start
 * from. Dates go in as Unix milliseconds but appear in the JSON as seconds from a later reference
 * point, so the expected numbers differ from those passed in. Decoding is stricter than
 * construction: a field with a constructor default can still be a required key.
 */
#include "model/service_detail.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimeZone>

#include <unordered_set>

namespace {

// Fixes the zone to UTC, so that results do not depend on the time zone of the machine running the
// tests.
QDateTime at(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()); }

// Leaves destructive and confirm to the constructor's defaults, false and absent. A test that
// needs either one calls the constructor itself.
ServiceActionDef action(const char *kind, const char *target, const char *title = "Do")
{
    return ServiceActionDef(QString::fromUtf8(kind), QString::fromUtf8(title),
                            QStringLiteral("arrow.clockwise"), QString::fromUtf8(target));
}

// Mixes full and minimal parts: one item has date, url, badge and two actions, the other only a
// title; one section has a footer, the other has neither footer nor items. The JSON tests thus see
// these keys both written and left out.
ServiceDetail sample()
{
    // The time ends in half a second, so the fraction has to survive into the JSON number.
    DetailItem deploy(QStringLiteral("web@a1b2c3"), QStringLiteral("Ready"), ServiceTone::ok,
                      at(1767150000500), QStringLiteral("https://example.test/d/1"),
                      QStringLiteral("prod"),
                      {action("redeploy", "d1", "Redeploy"),
                       ServiceActionDef(QStringLiteral("cancel"), QStringLiteral("Cancel"),
                                        QStringLiteral("xmark"), QStringLiteral("d1"), true,
                                        QStringLiteral("Cancel this deployment?"))});
    return ServiceDetail(QStringLiteral("integration_vercel"),
                         {DetailStat(QStringLiteral("Deploys"), QStringLiteral("12"), ServiceTone::info),
                          DetailStat(QStringLiteral("Errors"), QStringLiteral("0"))},
                         {DetailSection(QStringLiteral("Recent"), {deploy, DetailItem(QStringLiteral("web@000"))},
                                        QStringLiteral("2 more")),
                          DetailSection(QStringLiteral("Nothing"), {})},
                         at(1767150001000), QStringLiteral("rate limited"),
                         ServiceActionResult{QStringLiteral("Redeploy"), true, QStringLiteral("Started"),
                                             at(1767150002000)});
}

TEST(ServiceDetail, ConstantsAndRecordNames)
{
    EXPECT_EQ(ServiceDetail::recordType(), "ServiceDetail");
    EXPECT_EQ(ServiceDetail::requestType(), "ServiceAction");
    EXPECT_EQ(ServiceDetail::refreshKind(), "refresh");
    // A record name is the prefix "detail-" plus the pill id. The way back strips the prefix and
    // does not judge the id, so even an empty one passes.
    EXPECT_EQ(ServiceDetail::recordName("integration_github"), "detail-integration_github");
    EXPECT_EQ(ServiceDetail::pillIdFromRecordName("detail-integration_github"), "integration_github");
    EXPECT_EQ(ServiceDetail::recordName(QString()), "detail-");
    // A bare prefix gives an optional that holds an empty id. Callers must keep that apart from
    // nullopt, which means the name lacks the prefix.
    const auto empty = ServiceDetail::pillIdFromRecordName("detail-");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    // The prefix is compared case-sensitively, and the prefix of another record type is not taken.
    for (const char *bad : {"service-integration_github", "Detail-x", "DETAIL-x", ""})
        EXPECT_EQ(ServiceDetail::pillIdFromRecordName(QString::fromUtf8(bad)), std::nullopt) << bad;
}

TEST(ServiceDetail, Defaults)
{
    const DetailItem item(QStringLiteral("t"));
    EXPECT_EQ(item.subtitle, QString());
    EXPECT_EQ(item.tone, ServiceTone::idle);
    // The three optionals are absent rather than empty or zero, which is why their keys do not
    // show up in the JSON of such an item.
    EXPECT_FALSE(item.date || item.url || item.badge);
    EXPECT_TRUE(item.actions.isEmpty());
    const ServiceActionDef a = action("k", "t");
    EXPECT_FALSE(a.destructive);
    EXPECT_EQ(a.confirm, std::nullopt);
    const ServiceDetail d(QStringLiteral("p"), at(5));
    EXPECT_TRUE(d.stats.isEmpty() && d.sections.isEmpty());
    EXPECT_FALSE(d.error || d.lastAction);
    // The JSON counts seconds from 978307200 s after the Unix epoch, so 5 ms becomes 0.005 -
    // 978307200 = -978307199.995. Empty lists are still written as [], while an absent error or
    // lastAction leaves no key.
    EXPECT_EQ(d.jsonText(), QByteArray(R"({"pillId":"p","stats":[],"sections":[],"fetchedAt":-978307199.995})"));
}

TEST(ServiceDetail, JsonInFieldOrderAndRoundTrip)
{
    const ServiceDetail d = sample();
    const QByteArray text = d.jsonText();
    // These fragments are compared byte for byte, so key order and the lack of spaces count as
    // much as the values.
    EXPECT_TRUE(text.startsWith(R"({"pillId":"integration_vercel","stats":[{"label":"Deploys","value":"12","tone":"info"},)"))
        << text.toStdString();
    // The date is 1767150000.5 - 978307200 = 788842800.5. Of the two actions only the one with a
    // confirm text writes that key.
    EXPECT_TRUE(text.contains(R"({"title":"web@a1b2c3","subtitle":"Ready","tone":"ok","date":788842800.5,)"
                              R"("url":"https://example.test/d/1","badge":"prod","actions":[)"
                              R"({"kind":"redeploy","title":"Redeploy","symbol":"arrow.clockwise","target":"d1","destructive":false},)"
                              R"({"kind":"cancel","title":"Cancel","symbol":"xmark","target":"d1","destructive":true,"confirm":"Cancel this deployment?"}]})"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(R"({"title":"web@000","subtitle":"","tone":"idle","actions":[]})"));
    EXPECT_TRUE(text.contains(R"(],"footer":"2 more"},{"title":"Nothing","items":[]}])"));
    // Whole seconds are written without a decimal point: 1767150001 - 978307200 gives 788842801,
    // not 788842801.0.
    EXPECT_TRUE(text.endsWith(R"("fetchedAt":788842801,"error":"rate limited",)"
                              R"("lastAction":{"title":"Redeploy","ok":true,"message":"Started","date":788842802}})"))
        << text.toStdString();

    const auto back = decodeJson<ServiceDetail>(text);
    // The streamed text is evaluated only if the assertion fails, so error() is not called on a
    // good result.
    ASSERT_TRUE(back.ok()) << back.error().description().toStdString();
    EXPECT_EQ(*back, d);
    // The sorted-key writer gives the same record back too.
    EXPECT_EQ(*decodeJson<ServiceDetail>(encodeJson(d)), d);

    // Clearing both optionals must remove their keys, not write null. The search for the quoted
    // word error relies on the sample having no error tone, which could put the same word into the
    // text.
    ServiceDetail bare = d;
    bare.error.reset();
    bare.lastAction.reset();
    const QByteArray bareText = bare.jsonText();
    EXPECT_FALSE(bareText.contains("\"error\"") || bareText.contains("lastAction"));
    EXPECT_EQ(*decodeJson<ServiceDetail>(bareText), bare);
}

// Each row says whether the text decodes and, if not, which path the error must name. A group
// bears the name of the type its texts are decoded as.
TEST(ServiceDetail, DecodeFailures)
{
    struct Case {
        const char *name;
        const char *json;
        bool ok;
        const char *path;
    };
    // Constructor defaults do not help the decoder: subtitle, tone, actions and destructive must
    // be present. Null counts as absent for optional keys such as badge or confirm, but fails for
    // title. Paths carry list indexes, so actions[0].title is the title of the first action. In
    // the lastAction row message and date are missing too, yet the path names ok, the first gap.
    const QList<std::pair<const char *, QList<Case>>> groups = {
        {"DetailItem",
         {{"all fields", R"({"title":"t","subtitle":"","tone":"ok","actions":[]})", true, ""},
          {"no subtitle", R"({"title":"t","tone":"ok","actions":[]})", false, "subtitle"},
          {"no tone", R"({"title":"t","subtitle":"","actions":[]})", false, "tone"},
          {"no actions", R"({"title":"t","subtitle":"","tone":"ok"})", false, "actions"},
          {"title null", R"({"title":null,"subtitle":"","tone":"ok","actions":[]})", false, "title"},
          {"badge null is absent", R"({"title":"t","subtitle":"","tone":"ok","actions":[],"badge":null})", true, ""},
          {"badge as number", R"({"title":"t","subtitle":"","tone":"ok","actions":[],"badge":1})", false, "badge"},
          {"bad nested action", R"({"title":"t","subtitle":"","tone":"ok","actions":[{"kind":"k"}]})", false, "actions[0].title"},
          {"unknown key", R"({"title":"t","subtitle":"","tone":"ok","actions":[],"extra":{"a":1}})", true, ""}}},
        {"ServiceActionDef",
         {{"no destructive", R"({"kind":"k","title":"t","symbol":"s","target":"x"})", false, "destructive"},
          {"confirm null", R"({"kind":"k","title":"t","symbol":"s","target":"x","destructive":false,"confirm":null})", true, ""},
          {"destructive as text", R"({"kind":"k","title":"t","symbol":"s","target":"x","destructive":"no"})", false, "destructive"}}},
        {"DetailStat",
         {{"tone warning", R"({"label":"l","value":"v","tone":"warning"})", true, ""},
          {"tone in capitals", R"({"label":"l","value":"v","tone":"Warning"})", false, "tone"},
          {"value as number", R"({"label":"l","value":3,"tone":"ok"})", false, "value"}}},
        {"DetailSection",
         {{"no footer", R"({"title":"t","items":[]})", true, ""},
          {"no items", R"({"title":"t"})", false, "items"}}},
        {"ServiceActionResult",
         {{"no date", R"({"title":"t","ok":true,"message":"m"})", false, "date"},
          {"ok as number", R"({"title":"t","ok":1,"message":"m","date":0})", false, "ok"}}},
        {"ServiceDetail",
         {{"no stats", R"({"pillId":"p","sections":[],"fetchedAt":0})", false, "stats"},
          {"no sections", R"({"pillId":"p","stats":[],"fetchedAt":0})", false, "sections"},
          {"no fetchedAt", R"({"pillId":"p","stats":[],"sections":[]})", false, "fetchedAt"},
          {"without error and lastAction", R"({"pillId":"p","stats":[],"sections":[],"fetchedAt":0})", true, ""},
          {"error and lastAction null", R"({"pillId":"p","stats":[],"sections":[],"fetchedAt":0,"error":null,"lastAction":null})", true, ""},
          {"bad lastAction", R"({"pillId":"p","stats":[],"sections":[],"fetchedAt":0,"lastAction":{"title":"t"}})", false, "lastAction.ok"},
          {"stats element null", R"({"pillId":"p","stats":[null],"sections":[],"fetchedAt":0})", false, "stats[0]"}}},
    };
    for (const auto &[type, cases] : groups) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << type << ": " << c.name);
            const QByteArray json(c.json);
            QString path;
            bool ok = false;
            // Generic, because each type yields a different Decoded<T>. It copies the outcome into
            // ok and path, and leaves path empty on success, which is why passing rows expect an
            // empty path.
            auto check = [&](auto decoded) {
                ok = decoded.ok();
                if (!ok)
                    path = decoded.error().pathText();
            };
            const QString t = QString::fromUtf8(type);
            // These names must match the group names exactly. Any other name falls through to
            // ServiceDetail, so a new group needs its own branch before the last one.
            if (t == "DetailItem") check(decodeJson<DetailItem>(json));
            else if (t == "ServiceActionDef") check(decodeJson<ServiceActionDef>(json));
            else if (t == "DetailStat") check(decodeJson<DetailStat>(json));
            else if (t == "DetailSection") check(decodeJson<DetailSection>(json));
            else if (t == "ServiceActionResult") check(decodeJson<ServiceActionResult>(json));
            else check(decodeJson<ServiceDetail>(json));
            // EXPECT lets the remaining rows run after a mismatch, and the trace above names the
            // row.
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(path, QString::fromUtf8(c.path));
        }
    }
    const auto item = decodeJson<DetailItem>(R"({"title":"t","subtitle":"","tone":"ok","actions":[]})");
    EXPECT_FALSE(item->date || item->url || item->badge);
}

// offered() walks sections, items and actions in list order and returns the first action whose
// kind and target both match exactly.
TEST(ServiceDetail, Offered)
{
    ServiceDetail d(QStringLiteral("p"), at(0));
    // A record without sections offers nothing, not even a refresh of its own pill.
    EXPECT_EQ(d.offered("refresh", "p"), std::nullopt);

    // The same kind and target are planted more than once under different titles, so the title
    // found tells which copy won. open/a sits in first and later, open/b twice within first, and
    // open/c in second and later. A walk in another order would return one of the other titles.
    DetailItem first(QStringLiteral("first"));
    first.actions = {action("open", "a", "first-open"), action("open", "b", "first-open-b"),
                     action("open", "b", "first-open-b-again")};
    DetailItem second(QStringLiteral("second"));
    second.actions = {action("open", "c", "second-open-c"), action("refresh", "p", "second-refresh")};
    DetailItem later(QStringLiteral("later"));
    later.actions = {action("open", "c", "later-open-c"), action("open", "a", "later-open-a")};
    d.sections = {DetailSection(QStringLiteral("one"), {first, second}),
                  DetailSection(QStringLiteral("two"), {later})};

    struct Case {
        const char *kind, *target;
        std::optional<QString> title;
    };
    const QList<Case> cases = {
        {"open", "a", "first-open"},           // earlier section wins
        {"open", "b", "first-open-b"},         // earlier action in one item
        {"open", "c", "second-open-c"},        // earlier item in one section
        {"refresh", "p", "second-refresh"},    // no special case for refresh
        {"open", "z", std::nullopt},           // kind offered with another target
        {"Open", "a", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto found = d.offered(QString::fromUtf8(c.kind), QString::fromUtf8(c.target));
        // Reduces the action to its title and keeps "not found" as nullopt, so hits and misses
        // share one comparison.
        EXPECT_EQ(found ? std::optional(found->title) : std::nullopt, c.title) << c.kind << c.target;
    }
    EXPECT_EQ(d.offered("open", "a")->symbol, "arrow.clockwise");
}

TEST(ServiceDetail, EqualityAndHashing)
{
    const ServiceDetail d = sample();
    ServiceDetail other = d;
    // One millisecond is enough to make two records differ, since equality includes the fetch
    // time.
    other.fetchedAt = other.fetchedAt.addMSecs(1);
    EXPECT_NE(d, other);

    ServiceActionDef a = action("k", "t");
    ServiceActionDef b = a;
    b.symbol = QStringLiteral("xmark");
    EXPECT_NE(a, b);

    // Sections hold ordered lists: the same two items the other way round make a different
    // section.
    DetailSection s(QStringLiteral("s"), {DetailItem(QStringLiteral("x")), DetailItem(QStringLiteral("y"))});
    DetailSection reordered(QStringLiteral("s"), {DetailItem(QStringLiteral("y")), DetailItem(QStringLiteral("x"))});
    EXPECT_NE(s, reordered);

    // Canonically equivalent texts are equal and hash alike: é composed and decomposed.
    ServiceActionDef composed(QStringLiteral("k"), QStringLiteral("Caf\u00E9"), QStringLiteral("s"),
                              QStringLiteral("t"), false, QStringLiteral("S\u00FBr ?"));
    // The composed é is one code unit, while e plus U+0301 is two, so a plain comparison of code
    // units would call these unequal. Both title and confirm are checked this way.
    ServiceActionDef decomposed(QStringLiteral("k"), QStringLiteral("Cafe\u0301"), QStringLiteral("s"),
                                QStringLiteral("t"), false, QStringLiteral("Su\u0302r ?"));
    EXPECT_EQ(composed, decomposed);
    // Equal values must hash alike, or a hash container could keep both. QSet uses qHash and
    // std::unordered_set uses std::hash, so each needs its own check.
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    EXPECT_EQ(std::hash<ServiceActionDef>()(composed), std::hash<ServiceActionDef>()(decomposed));
    // Four values, three entries: composed and decomposed fall together, while a and b differ in
    // their symbol.
    EXPECT_EQ((QSet<ServiceActionDef>{composed, decomposed, a, b}).size(), 3);
    EXPECT_EQ((std::unordered_set<ServiceActionDef>{composed, decomposed}).size(), 1u);
    ServiceActionDef noConfirm = composed;
    noConfirm.confirm.reset();
    EXPECT_NE(noConfirm, composed);
    ServiceActionDef emptyConfirm = composed;
    // Assigning a null QString still gives the optional a value, so confirm is now present but
    // empty.
    emptyConfirm.confirm = QString();
    EXPECT_NE(noConfirm, emptyConfirm) << "absent and empty differ";

    // The same text rule holds for item titles and, below, for the pill id of a whole record.
    DetailItem i1(QStringLiteral("r\u00E9sum\u00E9"));
    DetailItem i2(QStringLiteral("re\u0301sume\u0301"));
    EXPECT_EQ(i1, i2);
    EXPECT_EQ(ServiceDetail(QStringLiteral("\u00E9"), at(1)), ServiceDetail(QStringLiteral("e\u0301"), at(1)));
}

} // namespace
