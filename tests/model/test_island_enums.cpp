/*
 * Pins the names, order and numeric values of the interface enumerations. Two templates do most of
 * the work: expectExactRoundTrip compares cases with their raw text in both directions, and
 * expectMetaEnumMatchesRaw compares the Qt meta-object with the same names. Enumerations that
 * can't be listed or have no text form get tests of their own. Adding, renaming or moving a case
 * in a listed enumeration therefore means changing the lists here too.
 */
#include "model/eye_shape.h"
#include "model/island_enums.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QSet>

namespace {

// The strings must be given in declaration order, start with a small letter and not be empty,
// because the checks below change the first character and expect the result to be unknown. No
// string may be another one plus a final letter, or the shortened text would be found.
template <typename E>
void expectExactRoundTrip(const QStringList &rawStrings)
{
    const QList<E> cases = allCases<E>();
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next check.
    // Here it prevents at(i) from running past the shorter list.
    ASSERT_EQ(cases.size(), rawStrings.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(rawStrings.at(i).toStdString());
        // The values must run from 0 without gaps, so a case's number is also its place in the
        // list.
        EXPECT_EQ(static_cast<qsizetype>(cases.at(i)), i) << "declaration order";
        EXPECT_EQ(rawValue(cases.at(i)), rawStrings.at(i));
        EXPECT_EQ(fromRawValue<E>(rawStrings.at(i)), cases.at(i));
        // Exact text only: no case folding, no trimming.
        QString capital = rawStrings.at(i);
        // Only the first letter changes here, while the next check but one raises the whole word.
        capital[0] = capital.at(0).toUpper();
        EXPECT_EQ(fromRawValue<E>(capital), std::nullopt);
        EXPECT_EQ(fromRawValue<E>(rawStrings.at(i).toUpper()), std::nullopt);
        EXPECT_EQ(fromRawValue<E>(u' ' + rawStrings.at(i)), std::nullopt);
        EXPECT_EQ(fromRawValue<E>(rawStrings.at(i) + u' '), std::nullopt);
        EXPECT_EQ(fromRawValue<E>(rawStrings.at(i) + u'\n'), std::nullopt);
        EXPECT_EQ(fromRawValue<E>(rawStrings.at(i).chopped(1)), std::nullopt);
    }
    // Both the null and the empty string must give no case.
    EXPECT_EQ(fromRawValue<E>(QString()), std::nullopt);
    EXPECT_EQ(fromRawValue<E>(QStringLiteral("")), std::nullopt);
}

// The meta-object names (what QML sees) are the case names too.
template <typename E>
void expectMetaEnumMatchesRaw()
{
    // QMetaEnum::fromType works only for enumerations registered with Qt's meta-object system, so
    // dropping that registration already stops the build.
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    const auto &names = RawEnumTraits<E>::names;
    // The names array is indexed by key number below, so the counts have to agree first.
    ASSERT_EQ(meta.keyCount(), int(names.size()));
    for (int i = 0; i < meta.keyCount(); ++i) {
        // STREQ compares the characters. EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(meta.key(i), names[std::size_t(i)]);
        EXPECT_EQ(meta.value(i), i);
    }
}

} // namespace

TEST(IslandEnums, IslandModeRawStrings)
{
    expectExactRoundTrip<IslandMode>({"hidden", "compact", "expanded"});
    expectMetaEnumMatchesRaw<IslandMode>();
}

TEST(IslandEnums, IslandViewRawStringsAndOrder)
{
    // The order is part of the check: "searching" must be value 12, for example.
    const QStringList raw = {"overview", "empty",    "approval",  "question", "error",
                             "finished", "confused", "upload",    "uploading", "choose",
                             "mail",     "prompt",   "searching", "result",   "note",
                             "settings", "greeting", "wardrobe",  "recap",    "tasks",
                             "sessions", "announcement"};
    expectExactRoundTrip<IslandView>(raw);
    expectMetaEnumMatchesRaw<IslandView>();
    const QList<IslandView> all = allCases<IslandView>();
    EXPECT_EQ(all.size(), 22);
    EXPECT_EQ(all.first(), IslandView::overview);
    EXPECT_EQ(all.last(), IslandView::announcement);
}

TEST(IslandEnums, BotStateRawStringsAndOrder)
{
    expectExactRoundTrip<BotState>({"idle", "working", "thinking", "searching", "approval",
                                    "question", "error", "finished", "ratelimit", "sleeping",
                                    "dizzy"});
    expectMetaEnumMatchesRaw<BotState>();
    EXPECT_EQ(fromRawValue<BotState>(u"idle"), BotState::idle);
    EXPECT_EQ(fromRawValue<BotState>(u"Idle"), std::nullopt);
    EXPECT_EQ(fromRawValue<BotState>(u" idle"), std::nullopt);
    EXPECT_EQ(allCases<BotState>().size(), 11);
    EXPECT_EQ(allCases<BotState>().first(), BotState::idle);
    EXPECT_EQ(allCases<BotState>().last(), BotState::dizzy);
}

TEST(IslandEnums, BotEmoteRawStrings)
{
    expectExactRoundTrip<BotEmote>({"love", "surprised", "proud", "wink", "yawn", "happy",
                                    "annoyed"});
    expectMetaEnumMatchesRaw<BotEmote>();
}

TEST(IslandEnums, SharedWordsBelongToTheirOwnEnumeration)
{
    // "searching" names a page and a mascot state; the two stay unrelated.
    for (const char *word : {"searching", "approval", "question", "error", "finished"}) {
        SCOPED_TRACE(word);
        const auto view = fromRawValue<IslandView>(QString::fromLatin1(word));
        const auto state = fromRawValue<BotState>(QString::fromLatin1(word));
        // Both lookups must have found a case before they are dereferenced.
        ASSERT_TRUE(view && state);
        EXPECT_EQ(rawValue(*view), rawValue(*state));
    }
    // The page has value 12 and the mascot state value 3, so casting one enumeration to the other
    // would pick a different case. The shared text is the only link.
    EXPECT_NE(int(IslandView::searching), int(BotState::searching));
    // A state-only word is no page, and the other way round.
    EXPECT_EQ(fromRawValue<IslandView>(u"idle"), std::nullopt);
    EXPECT_EQ(fromRawValue<BotState>(u"overview"), std::nullopt);
}

TEST(IslandEnums, EyeShapeRawStrings)
{
    const QStringList raw = {"pill", "wide",   "dot",   "line", "flat",  "happy", "closed",
                             "spiral", "heart", "star", "tired", "wink", "cup"};
    ASSERT_EQ(RawEnumTraits<EyeShape>::names.size(), std::size_t(13));
    // The trait marks this enumeration as not iterable, so the test walks its own list and leaves
    // out expectExactRoundTrip, which calls allCases.
    static_assert(!RawEnumTraits<EyeShape>::iterable);
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const auto shape = fromRawValue<EyeShape>(raw.at(i));
        ASSERT_TRUE(shape) << raw.at(i).toStdString();
        // The list above must therefore follow the declaration order, from pill at 0 to cup at 12.
        EXPECT_EQ(int(*shape), int(i));
        EXPECT_EQ(rawValue(*shape), raw.at(i));
    }
    EXPECT_EQ(fromRawValue<EyeShape>(u"Pill"), std::nullopt);
    EXPECT_EQ(fromRawValue<EyeShape>(u"square"), std::nullopt);
    expectMetaEnumMatchesRaw<EyeShape>();
}

TEST(IslandEnums, EnumerationsWithoutTextFormHashByCase)
{
    // These hold at compile time, so giving one of the three a text form breaks the build here and
    // not a test run.
    static_assert(!RawEnumTraits<PillBadge>::hasText);
    static_assert(!RawEnumTraits<AgentSource>::hasText);
    static_assert(!RawEnumTraits<AgentLayoutMode>::hasText);
    // approval is given twice, and the set must keep it once, which needs equal hashes for equal
    // cases.
    const QSet<PillBadge> badges = {PillBadge::approval, PillBadge::finished, PillBadge::error,
                                    PillBadge::approval};
    EXPECT_EQ(badges.size(), 3);
    const QSet<AgentLayoutMode> modes = {AgentLayoutMode::none, AgentLayoutMode::grid,
                                         AgentLayoutMode::pills, AgentLayoutMode::column};
    EXPECT_EQ(modes.size(), 4);
    const QList<IslandView> all = allCases<IslandView>();
    // A set of the full list keeps its size only if no two cases compare equal.
    const QSet<IslandView> views(all.cbegin(), all.cend());
    EXPECT_EQ(views.size(), 22);
}
