/*
 * Checks the activity record and the rules that fill its text fields. A bot state and two flags
 * give an urgency number, and that number gives the tone and, together with the state and step,
 * the status text. The record stores the results as plain text, and botState() and isActive() read
 * them back. The later tests cover its JSON form, where key order, optional fields and error paths
 * matter. Tests that change a record work on a copy of the shared placeholder.
 */
#include "model/nubbo_activity_state.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <limits>

namespace {

using S = NubboActivityState;

// Lower numbers are more urgent. The waiting flag wins over the question flag, and both win over
// the state: working with both flags set gives 0, and idle with only a question gives 1. Without
// flags the state alone decides, from approval at 0 to idle and sleeping at 5.
TEST(NubboActivityState, Urgency)
{
    struct Case {
        BotState state;
        bool waiting, question;
        int urgency;
    };
    const QList<Case> cases = {
        {BotState::working, true, true, 0},   {BotState::approval, false, false, 0},
        {BotState::idle, false, true, 1},     {BotState::question, false, false, 1},
        {BotState::error, false, false, 2},   {BotState::ratelimit, false, false, 2},
        {BotState::dizzy, false, false, 2},   {BotState::working, false, false, 3},
        {BotState::thinking, false, false, 3}, {BotState::searching, false, false, 3},
        {BotState::finished, false, false, 4}, {BotState::idle, false, false, 5},
        {BotState::sleeping, false, false, 5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(S::urgency(c.state, c.waiting, c.question), c.urgency) << rawValue(c.state).toStdString();
}

TEST(NubboActivityState, Tone)
{
    // Numbers outside 0 to 4 fall back to idle, negative ones and both ends of the qint64 range
    // included.
    const QList<std::pair<qint64, QString>> cases = {
        {0, "waiting"}, {1, "question"}, {2, "error"}, {3, "working"}, {4, "done"},
        {5, "idle"}, {-1, "idle"}, {std::numeric_limits<qint64>::max(), "idle"},
        {std::numeric_limits<qint64>::min(), "idle"},
    };
    for (const auto &[u, tone] : cases)
        EXPECT_EQ(S::toneFor(u), tone) << u;
}

// Urgency is looked at before the state: at 0 even a sleeping bot says it waits for an OK, and at
// 1 a working one has a question. After that the state picks the text. The step index counts from
// 0 and is shown from 1, so index 2 of 7 reads 3/7, and an index past the end shows the last step.
// With a count of 0 the step is left out.
TEST(NubboActivityState, StatusText)
{
    // Adding 1 to this index would overflow, so it has to be limited to the count before it is
    // turned into a step number.
    const qint64 big = std::numeric_limits<qint64>::max();
    struct Case {
        BotState state;
        qint64 urgency, index, count;
        const char *text;
    };
    const QList<Case> cases = {
        {BotState::working, 3, 2, 7, "working · 3/7"},
        {BotState::thinking, 3, 2, 7, "working · 3/7"},
        {BotState::searching, 3, 9, 7, "working · 7/7"},
        {BotState::working, 3, big, 7, "working · 7/7"},
        {BotState::working, 3, 0, 0, "working"},
        {BotState::sleeping, 0, 0, 0, "waiting for your OK"},
        {BotState::working, 1, 2, 7, "has a question"},
        {BotState::finished, 4, 0, 0, "✓ done"},
        {BotState::error, 2, 0, 0, "error"},
        {BotState::ratelimit, 2, 0, 0, "rate limited"},
        {BotState::sleeping, 5, 0, 0, "asleep"},
        {BotState::dizzy, 2, 0, 0, "dizzy"},
        {BotState::approval, 3, 0, 0, "idle"},
        {BotState::question, 2, 0, 0, "idle"},
        {BotState::idle, 5, 0, 0, "idle"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(S::statusTextFor(c.state, c.urgency, c.index, c.count), QString::fromUtf8(c.text));
    // The separator is blank, U+00B7, blank; the check mark is U+2713.
    EXPECT_EQ(S::statusTextFor(BotState::working, 3, 0, 1), QStringLiteral("working \u00B7 1/1"));
    EXPECT_EQ(S::statusTextFor(BotState::finished, 4, 0, 0), QStringLiteral("\u2713 done"));
}

TEST(NubboActivityState, PlaceholderAgreesWithTheRules)
{
    const S &p = S::placeholder();
    EXPECT_EQ(p.pillId, "integration_claude");
    EXPECT_EQ(p.agent, "VS Code");
    EXPECT_EQ(p.color, "#4A86E8");
    EXPECT_EQ(p.state, "working");
    // The literal texts in the placeholder must match what the rules give for the same state,
    // urgency and step.
    EXPECT_EQ(p.statusText, S::statusTextFor(BotState::working, 3, 2, 7));
    EXPECT_EQ(p.tone, S::toneFor(3));
    EXPECT_EQ(p.stepIndex, 2);
    EXPECT_EQ(p.stepCount, 7);
    EXPECT_EQ(p.others, 1);
    EXPECT_EQ(p.since, std::nullopt);
    EXPECT_EQ(p.approval, std::nullopt);
    // Each call returns the same object, so a reference to it can be kept.
    EXPECT_EQ(&S::placeholder(), &p);
}

TEST(NubboActivityState, DerivedValues)
{
    // A copy, so that the changes below do not reach the shared placeholder.
    S s = S::placeholder();
    // The state text is matched exactly, and text that names no state reads as idle instead of
    // failing.
    for (const auto &[state, expected] : {std::pair{"finished", BotState::finished},
                                          std::pair{"Working", BotState::idle},
                                          std::pair{"", BotState::idle}}) {
        s.state = QString::fromUtf8(state);
        EXPECT_EQ(s.botState(), expected) << state;
    }
    // Four tones count as active, error among them. Different case or an empty tone counts as
    // inactive.
    for (const auto &[tone, active] : {std::pair{"waiting", true}, std::pair{"question", true},
                                       std::pair{"working", true}, std::pair{"error", true},
                                       std::pair{"done", false}, std::pair{"idle", false},
                                       std::pair{"Error", false}, std::pair{"", false}}) {
        s.tone = QString::fromUtf8(tone);
        EXPECT_EQ(s.isActive(), active) << tone;
    }
}

TEST(NubboActivityState, JsonInFieldOrder)
{
    S s = S::placeholder();
    // The keys appear in field order, not in the alphabetical order a QJsonObject would give, so
    // the text cannot come straight from one. The two unset optional fields are left out.
    EXPECT_EQ(s.jsonText(),
              QByteArray(R"({"pillId":"integration_claude","agent":"VS Code","color":"#4A86E8",)"
                         R"("state":"working","statusText":"working · 3/7","tone":"working",)"
                         R"("stepIndex":2,"stepCount":7,"others":1})"));
    s.since = 1767150000;
    s.approval = QStringLiteral("rm -rf \"build\"");
    const QByteArray text = s.jsonText();
    EXPECT_TRUE(text.endsWith(R"("others":1,"since":1767150000,"approval":"rm -rf \"build\""})")) << text.toStdString();

    // Run once without and once with the optional fields, since each form must decode to an equal
    // record.
    for (const S &record : {S::placeholder(), s}) {
        const auto back = decodeJson<S>(record.jsonText());
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(*back, record);
        // Equal records must have equal hashes, or a QSet would keep both.
        EXPECT_EQ(qHash(*back), qHash(record));
    }
    // Records work as set members: the two differ only in optional fields.
    EXPECT_EQ((QSet<S>{S::placeholder(), s, s}).size(), 2);
}

TEST(NubboActivityState, DecodeFailures)
{
    // Each row starts from this valid object and changes one key, so a failure can be traced to
    // that key.
    const QJsonObject good = QJsonDocument::fromJson(S::placeholder().jsonText()).object();
    struct Case {
        const char *name;
        const char *key;
        QJsonValue value; // undefined removes the key
        bool ok;
    };
    // The last five rows must decode. Since may be absent or null, other keys are ignored, and 7.0
    // is a whole number while 7.5 is not. The state is kept as text, so an unknown one is no
    // decoding error; botState() deals with it later.
    const QList<Case> cases = {
        {"no others", "others", QJsonValue::Undefined, false},
        {"no pillId", "pillId", QJsonValue::Undefined, false},
        {"stepIndex as text", "stepIndex", "2", false},
        {"stepCount fractional", "stepCount", 7.5, false},
        {"state as number", "state", 3, false},
        {"tone null", "tone", QJsonValue::Null, false},
        {"since as text", "since", "yesterday", false},
        {"no since", "since", QJsonValue::Undefined, true},
        {"since null", "since", QJsonValue::Null, true},
        {"unknown state text is kept", "state", "dancing", true},
        {"unknown key", "mood", "x", true},
        {"stepCount written 7.0", "stepCount", 7.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject o = good;
        if (c.value.isUndefined())
            o.remove(c.key);
        else
            o[c.key] = c.value;
        const auto r = S::fromJson(o);
        // The description is read only on failure, because a successful result has no error to
        // describe.
        EXPECT_EQ(r.ok(), c.ok) << (r.ok() ? "" : r.error().description().toStdString());
        if (!r.ok())
            EXPECT_EQ(r.error().pathText(), QString::fromUtf8(c.key));
    }
    // One key is present and the rest are not, so the first absent one ends the decoding.
    EXPECT_EQ(S::fromJson(QJsonObject{{"pillId", "x"}}).error().kind, DecodeError::Kind::keyNotFound);
    EXPECT_EQ(decodeJson<S>("[1]").error().kind, DecodeError::Kind::typeMismatch);
}

} // namespace
