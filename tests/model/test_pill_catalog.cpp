/*
 * Checks the table of pills, the lookups on it and the colours a user can give to single pills.
 * The catalogue supplies a default colour, and a settings map under one key holds the overrides.
 * Colour text goes through normalized(), which yields one upper-case form or nothing, so parsing,
 * picking and drawing agree on what is valid. Tests that touch settings use a fixture that
 * installs an in-memory store as the standard one, because PillDefinition::color() takes no store
 * argument and reads from there.
 */
#include "model/chat_provider.h"
#include "model/pill_catalog.h"
#include "model/rgba_color.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QVariantHash>

namespace {

// Takes UTF-8 so that the table of cases can hold full-width characters and line separators.
std::optional<QString> norm(const char *text)
{
    return PillColors::normalized(QString::fromUtf8(text));
}

// Each test gets its own store as the standard one.
class PillColorsStored : public testing::Test
{
protected:
    void SetUp() override { DefaultsStore::setStandard(&store); }
    // The pointer is withdrawn while the store still exists; googletest destroys the fixture and
    // its members after TearDown.
    void TearDown() override { DefaultsStore::setStandard(nullptr); }
    // Googletest builds a new fixture object for each test, so the store starts out empty.
    MemoryDefaultsStore store;
};

} // namespace

TEST(PillCategory, RawValuesAndTitles)
{
    const QList<PillCategory> all = allCases<PillCategory>();
    // The loop below indexes the rows by position, so the count has to be right before it starts.
    ASSERT_EQ(all.size(), 4);
    const std::pair<const char *, const char *> rows[] = {
        {"workspace", "Where you code"},
        {"agent", "Agents"},
        {"ai", "AI for the chat"},
        {"service", "Services"},
    };
    // The order of allCases is part of the check, because row i is compared with case i.
    for (qsizetype i = 0; i < all.size(); ++i) {
        EXPECT_EQ(rawValue(all.at(i)), QString::fromLatin1(rows[i].first));
        EXPECT_EQ(title(all.at(i)), QString::fromLatin1(rows[i].second));
        EXPECT_EQ(fromRawValue<PillCategory>(QString::fromLatin1(rows[i].first)), all.at(i));
    }
    // Raw values are matched exactly: neither a capital letter nor the plural is accepted.
    EXPECT_EQ(fromRawValue<PillCategory>(u"Agent"), std::nullopt);
    EXPECT_EQ(fromRawValue<PillCategory>(u"services"), std::nullopt);
}

TEST(PillCatalog, CatalogueShape)
{
    const auto &all = PillCatalog::all();
    // A hard stop, since first() and last() need a list that is not empty.
    ASSERT_EQ(all.size(), 39);
    EXPECT_EQ(all.first().id, QStringLiteral("integration_claude"));
    EXPECT_EQ(all.last().id, QStringLiteral("integration_docusign"));
    // No pill is marked as coming soon, which the loop below confirms, so the available list
    // equals the full one.
    EXPECT_EQ(PillCatalog::available(), all);
    EXPECT_EQ(PillCatalog::available().size(), 39);

    QSet<QString> ids;
    for (const PillDefinition &d : all) {
        SCOPED_TRACE(d.id.toStdString());
        // Ids are the lookup key and the key of the colour map, so two pills may not share one.
        EXPECT_FALSE(ids.contains(d.id));
        ids.insert(d.id);
        EXPECT_FALSE(d.comingSoon);
        // Catalogue colours are already in normalised form.
        EXPECT_EQ(PillColors::normalized(d.defaultColor), d.defaultColor);
        // Prefix and category agree.
        if (d.id.startsWith(u"ai_"))
            EXPECT_EQ(d.category, PillCategory::ai);
        // The rule runs in one direction only: services have the integration_ prefix, but so does
        // integration_claude, which is a workspace.
        if (d.category == PillCategory::service)
            EXPECT_TRUE(d.id.startsWith(u"integration_"));
    }
    // Categories come in table order, as the settings window lists them.
    PillCategory last = PillCategory::workspace;
    for (const PillDefinition &d : all) {
        // Comparing enumerator numbers with >= allows many pills in a row from one category, but
        // no return to an earlier one.
        EXPECT_GE(int(d.category), int(last)) << d.id.toStdString();
        last = d.category;
    }
}

TEST(PillCatalog, SampleRows)
{
    struct Row
    {
        const char *id, *name, *color;
        PillCategory category;
        // Subtitles may contain letters outside ASCII, as in "Grabación", so they are read as
        // UTF-8 below.
        const char *subtitle;
        AgentSource source;
        bool githubOnly;
    };
    const Row rows[] = {
        {"integration_claude", "VS Code", "#F5F6F8", PillCategory::workspace, "Integration",
         AgentSource::claudeCode, false},
        {"agent_codex", "Codex", "#2DD4BF", PillCategory::workspace, "Integration",
         AgentSource::agent, true},
        {"agent_claude-desktop", "Claude Desktop", "#D97757", PillCategory::agent, "Agent",
         AgentSource::agent, false},
        {"ai_google", "Google AI", "#4285F4", PillCategory::ai, "Chat", AgentSource::n8n, false},
        {"integration_record", "Grabar", "#F472B6", PillCategory::service, "Grabación",
         AgentSource::agent, false},
        {"integration_gmail", "Gmail", "#EA4335", PillCategory::service, "Correo",
         AgentSource::agent, false},
        {"integration_music", "Music", "#FA2D48", PillCategory::service, "Integration",
         AgentSource::n8n, true},
        {"integration_1password", "1Password", "#0094F5", PillCategory::service, "Integration",
         AgentSource::n8n, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.id);
        const auto d = PillCatalog::definition(QString::fromLatin1(r.id));
        // Stops the test at an unknown id, because the lines after it dereference the result.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->name, QString::fromUtf8(r.name));
        EXPECT_EQ(d->defaultColor, QString::fromLatin1(r.color));
        EXPECT_EQ(d->category, r.category);
        EXPECT_EQ(d->subtitle, QString::fromUtf8(r.subtitle));
        EXPECT_EQ(d->source, r.source);
        EXPECT_EQ(d->githubOnly, r.githubOnly);
    }
    // The flag adds 1 for each pill that has it, which also covers pills without a sample row.
    int githubOnly = 0;
    for (const PillDefinition &d : PillCatalog::all())
        githubOnly += d.githubOnly;
    EXPECT_EQ(githubOnly, 10);
}

TEST(PillCatalog, ChatPillsWearProviderAccents)
{
    // Each provider needs a pill of its own in the catalogue, in the provider's accent colour.
    // Adding a provider without a pill fails here.
    for (ChatProvider p : allCases<ChatProvider>()) {
        const auto d = PillCatalog::definition(pillID(p));
        ASSERT_TRUE(d) << pillID(p).toStdString();
        EXPECT_EQ(d->defaultColor, accentHex(p));
        EXPECT_EQ(d->category, PillCategory::ai);
        EXPECT_EQ(d->source, AgentSource::n8n);
    }
}

TEST(PillCatalog, LookupAndSessions)
{
    // Lookup compares whole ids exactly, so other case, a trailing blank or an empty id finds
    // nothing.
    EXPECT_TRUE(PillCatalog::definition(u"integration_github"));
    EXPECT_FALSE(PillCatalog::definition(u"Integration_GitHub"));
    EXPECT_FALSE(PillCatalog::definition(u"integration_github "));
    EXPECT_FALSE(PillCatalog::definition(u""));

    // Chat and service pills are not sessions, while integration_claude is one in spite of its
    // prefix. A key of another form, such as some-session-key, counts as a session, and so does
    // AI_OPENAI because case matters.
    const std::pair<const char *, bool> sessions[] = {
        {"agent_codex", true},        {"integration_claude", true}, {"agent_gemini", true},
        {"ai_openai", false},         {"integration_github", false}, {"integration_tasks", false},
        {"agent_unknown-tool", true}, {"some-session-key", true},     {"AI_OPENAI", true},
    };
    for (const auto &[id, expected] : sessions)
        EXPECT_EQ(PillCatalog::isSession(QString::fromLatin1(id)), expected) << id;
}

TEST(PillCatalog, FixedSets)
{
    EXPECT_EQ(PillCatalog::defaultMainPillId(), QStringLiteral("integration_claude"));
    EXPECT_EQ(PillCatalog::maximumActivePills, 7);
    // Compared as a set, so the order does not matter here. The phone services below are a list,
    // and their order does.
    EXPECT_EQ(PillCatalog::localPillIds(),
              (QSet<QString>{"integration_tasks", "integration_gmail", "integration_google",
                             "integration_record"}));
    EXPECT_EQ(PillCatalog::phoneServices(),
              (QStringList{"integration_github", "integration_stripe", "integration_vercel",
                           "integration_resend", "integration_calcom", "integration_n8n",
                           "integration_notion"}));
    // The ids in that list are plain text, so this confirms that each still leads to a pill.
    for (const QString &id : PillCatalog::phoneServices())
        EXPECT_TRUE(PillCatalog::definition(id)) << id.toStdString();
    EXPECT_EQ(PillColors::palette(),
              (QStringList{"#F5F6F8", "#F4505E", "#F29B38", "#FACC15", "#4ADE80", "#2DD4BF",
                           "#38BDF8", "#818CF8", "#C084FC", "#E879F9"}));
}

// A few coding tools have a subtitle of their own and the rest read "Agent", even a service such
// as GitHub. Ids in these rows must be in the catalogue, because the lookup result is used without
// a check.
TEST(PillCatalog, SessionSubtitles)
{
    const std::pair<const char *, const char *> rows[] = {
        {"integration_claude", "Claude Code"}, {"agent_cursor", "Cursor"},
        {"agent_codex", "Codex"},              {"agent_hermes", "Hermes"},
        {"agent_claude-desktop", "Claude Desktop"}, {"agent_gemini", "Agent"},
        {"integration_github", "Agent"},
    };
    for (const auto &[id, subtitle] : rows)
        EXPECT_EQ(PillCatalog::definition(QString::fromLatin1(id))->sessionSubtitle(),
                  QString::fromLatin1(subtitle))
            << id;
}

// Accepted text is six hexadecimal digits with at most one # in front, after blanks at both ends
// are removed; the result has the # and capital letters. A blank after the #, a second # at either
// end and the short three-digit form are refused. Only ASCII digits and letters count, so the
// full-width forms fail although Unicode treats them as digits and letters.
TEST(PillColors, Normalized)
{
    struct Case
    {
        const char *text;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"#F4505E", QStringLiteral("#F4505E")},
        {"#f4505e", QStringLiteral("#F4505E")},
        {"f4505e", QStringLiteral("#F4505E")},
        {"  #a1b2c3 \n", QStringLiteral("#A1B2C3")},
        {"\t\r\nabcdef\u2028", QStringLiteral("#ABCDEF")},
        {"#FFF", std::nullopt},
        {"##F4505E", std::nullopt},
        {"#F4505E0", std::nullopt},
        {"#F4505G", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"# F4505E", std::nullopt},
        {"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16", std::nullopt}, // full-width digits
        {"#\uFF21BCDEF", std::nullopt},                          // full-width A
        {"#F4505E#", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(norm(c.text), c.expected) << c.text;
    // No text gives no colour, so callers can pass on an optional without testing it first.
    EXPECT_EQ(PillColors::normalized(std::nullopt), std::nullopt);
}

TEST(PillColors, Parsed)
{
    // Two of the six entries survive and are normalised. The others are dropped one by one without
    // spoiling the rest: an empty id, a number, a colour name, and a byte array, which is refused
    // although its bytes spell a valid colour.
    const QVariantMap raw = {
        {"integration_github", "#f4505e"},
        {"agent_codex", " 2dd4bf "},
        {"", "#FFFFFF"},
        {"ai_openai", 123},
        {"ai_google", "blue"},
        {"integration_n8n", QByteArray("#F29B38")},
    };
    EXPECT_EQ(PillColors::parsed(raw),
              (PillColorMap{{"integration_github", "#F4505E"}, {"agent_codex", "#2DD4BF"}}));
    // A QVariantHash is accepted as well as a QVariantMap, while other types, lists included, give
    // an empty map.
    QVariantHash hash;
    hash.insert("agent_amp", "#abcdef");
    EXPECT_EQ(PillColors::parsed(hash), (PillColorMap{{"agent_amp", "#ABCDEF"}}));
    EXPECT_TRUE(PillColors::parsed(QVariant()).isEmpty());
    EXPECT_TRUE(PillColors::parsed(QStringLiteral("#FFFFFF")).isEmpty());
    EXPECT_TRUE(PillColors::parsed(QVariantList{"#FFFFFF"}).isEmpty());
}

TEST(PillColors, ColourForAPill)
{
    const QString id = QStringLiteral("integration_github");
    const QString catalog = QStringLiteral("#F4505E");
    // The override wins when it is valid and is normalised on the way out. With no entry, a broken
    // entry or an entry for another pill only, the catalogue colour is used.
    EXPECT_EQ(PillColors::color(id, catalog, {}), catalog);
    EXPECT_EQ(PillColors::color(id, catalog, {{id, "#a1b2c3"}}), QStringLiteral("#A1B2C3"));
    EXPECT_EQ(PillColors::color(id, catalog, {{id, "not a colour"}}), catalog);
    EXPECT_EQ(PillColors::color(id, catalog, {{"agent_codex", "#000000"}}), catalog);
    // The catalogue colour is returned as given, not normalised.
    EXPECT_EQ(PillColors::color(id, QStringLiteral("f4505e"), {}), QStringLiteral("f4505e"));
}

TEST(PillColors, Picking)
{
    const QString id = QStringLiteral("integration_github");
    const QString catalog = QStringLiteral("#F4505E");
    // Holds a lower-case entry for another pill, an older choice for this one and an entry that is
    // no colour, to show what happens to each.
    const PillColorMap current = {{"agent_codex", "#2dd4bf"}, {id, "#000000"}, {"x", "bad"}};
    // The result is a cleaned map: the other pill's colour is normalised, this pill's is replaced,
    // and the bad entry is gone.
    EXPECT_EQ(PillColors::picking(QStringLiteral("#38bdf8"), id, catalog, current),
              (PillColorMap{{"agent_codex", "#2DD4BF"}, {id, "#38BDF8"}}));
    // The map stores only differences from the catalogue. Picking the catalogue colour in any
    // spelling, picking nothing or picking invalid text therefore removes the pill's entry, so the
    // older #000000 must not stay.
    for (const std::optional<QString> &picked :
         {std::optional<QString>(QStringLiteral("#F4505E")),
          std::optional<QString>(QStringLiteral("f4505e")),
          std::optional<QString>(QStringLiteral(" #f4505E ")), std::optional<QString>(),
          std::optional<QString>(QStringLiteral("garbage"))}) {
        EXPECT_EQ(PillColors::picking(picked, id, catalog, current),
                  (PillColorMap{{"agent_codex", "#2DD4BF"}}))
            << (picked ? picked->toStdString() : "none");
    }
    // A catalogue colour in lower case still counts as the catalogue colour.
    EXPECT_EQ(PillColors::picking(QStringLiteral("#F4505E"), id, QStringLiteral("f4505e"), {}),
              PillColorMap{});
}

TEST_F(PillColorsStored, StoredReadsAndWritesTheSettingsKey)
{
    EXPECT_TRUE(PillColors::stored().isEmpty());
    // A value of the wrong type under the key reads as no overrides.
    store.setValue(PillColors::storageKey, QStringLiteral("not a map"));
    EXPECT_TRUE(PillColors::stored().isEmpty());

    PillColors::setStored({{"integration_github", "#38BDF8"}});
    // The key is written out here and not taken from storageKey, because renaming it would lose
    // colours already saved.
    EXPECT_EQ(store.value(QStringLiteral("pillColors")).toMap(),
              (QVariantMap{{"integration_github", "#38BDF8"}}));
    EXPECT_EQ(PillColors::stored(), (PillColorMap{{"integration_github", "#38BDF8"}}));

    // The drawn colour follows the stored override on every read.
    const auto github = PillCatalog::definition(u"integration_github");
    ASSERT_TRUE(github);
    EXPECT_EQ(github->color(), QStringLiteral("#38BDF8"));
    // Writes past setStored() to put a bad colour into the settings. The definition fetched
    // earlier is used again and has to fall back to its catalogue colour.
    store.setValue(PillColors::storageKey, QVariantMap{{"integration_github", "oops"}});
    EXPECT_EQ(github->color(), QStringLiteral("#F4505E"));

    // Storing an empty map removes the key instead of leaving an empty value behind.
    PillColors::setStored({});
    EXPECT_FALSE(store.contains(QStringLiteral("pillColors")));
    EXPECT_EQ(github->color(), QStringLiteral("#F4505E"));
}

TEST_F(PillColorsStored, ExplicitStoreLeavesTheStandardOneAlone)
{
    // A second store passed as an argument must receive the write and answer the read, while the
    // fixture's standard store stays untouched.
    MemoryDefaultsStore other;
    PillColors::setStored({{"agent_amp", "#000000"}}, other);
    EXPECT_EQ(PillColors::stored(other), (PillColorMap{{"agent_amp", "#000000"}}));
    EXPECT_FALSE(store.contains(QStringLiteral("pillColors")));
}
