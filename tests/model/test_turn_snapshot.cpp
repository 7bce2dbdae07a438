/*
 * Checks how a file diff is cut down to a short excerpt and how a whole turn goes to JSON and
 * back. Diffs made by hand or by DiffEngine pass through the TurnFile constructor; sampleTurn()
 * then supplies the turn that the encoding and decoding tests share. The failure cases edit the
 * encoded sample in place, so they rely on its shape: a first action without a file index, and a
 * first file with at least two lines.
 */
#include "model/record_codec.h"
#include "model/turn_snapshot.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QTimeZone>

#include <functional>

namespace {

using Kind = TurnDiffLine::Kind;

// Fixed to UTC, so that results do not depend on the time zone of the machine.
QDateTime at(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()); }

DiffHunk hunk(int first, int count)
{
    DiffHunk h{first, first, {}};
    for (int i = 0; i < count; ++i)
        h.lines.append({i % 2 ? DiffLine::Kind::added : DiffLine::Kind::removed,
                        QStringLiteral("line %1").arg(first + i), i % 2 ? -1 : first + i,
                        i % 2 ? first + i : -1});
    return h;
}

FileDiff threeHunks()
{
    FileDiff d;
    d.path = QStringLiteral("/repo/src/main.cpp");
    // The totals are set by hand and must agree with the hunks below: three hunks with one removed
    // and one added line in each.
    d.added = 3;
    d.removed = 3;
    d.hunks = {hunk(1, 2), hunk(20, 2), hunk(40, 2)};
    return d;
}

TEST(TurnFile, FromDiffExcerpt)
{
    struct Case {
        qsizetype maxLines;
        QList<Kind> kinds;
        bool truncated;
    };
    // Six diff lines and two gaps make 8, so a limit of 8 still holds everything. With 5, the
    // first hunk and its gap take 3 and the second hunk takes 2; the gap before the third hunk is
    // still added, giving 6 entries. Gaps can therefore carry the list past the limit, down to two
    // bare gaps at 0.
    const QList<Case> cases = {
        {10, {Kind::removed, Kind::added, Kind::gap, Kind::removed, Kind::added, Kind::gap, Kind::removed, Kind::added}, false},
        {8, {Kind::removed, Kind::added, Kind::gap, Kind::removed, Kind::added, Kind::gap, Kind::removed, Kind::added}, false},
        // The held lines count toward the limit, gap lines included.
        {5, {Kind::removed, Kind::added, Kind::gap, Kind::removed, Kind::added, Kind::gap}, true},
        {1, {Kind::removed, Kind::gap, Kind::gap}, true},
        {0, {Kind::gap, Kind::gap}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.maxLines);
        const TurnFile f(threeHunks(), c.maxLines);
        QList<Kind> kinds;
        for (const TurnDiffLine &l : f.lines) {
            kinds << l.kind;
            if (l.kind == Kind::gap)
                EXPECT_TRUE(l.text.isEmpty());
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(f.truncated, c.truncated);
        // The counts describe the whole diff, so they stay at 3 however few lines are kept.
        EXPECT_EQ(f.added, 3);
        EXPECT_EQ(f.removed, 3);
        EXPECT_EQ(f.path, QStringLiteral("/repo/src/main.cpp"));
        EXPECT_EQ(f.name(), QStringLiteral("main.cpp"));
        EXPECT_FALSE(f.isNew);
    }
    // Index 3 is the first line after the first gap, which shows that text follows its own hunk.
    EXPECT_EQ(TurnFile(threeHunks(), 10).lines[3], (TurnDiffLine{Kind::removed, QStringLiteral("line 20")}));
}

TEST(TurnFile, CutsLongLinesByCharacters)
{
    // The closing newline ends the one line and does not start an empty second one.
    FileDiff d = DiffEngine::fromNew(QString(1000, u'x') + u'\n', QStringLiteral("/a/new.txt"));
    TurnFile f(d, 10);
    ASSERT_EQ(f.lines.size(), 1);
    EXPECT_EQ(f.lines[0], (TurnDiffLine{Kind::added, QString(400, u'x')}));
    EXPECT_FALSE(f.truncated) << "the character cut is not a truncation";
    EXPECT_TRUE(f.isNew);

    // 401 emoji (802 UTF-16 units): 400 kept, none split.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Cutting at 400 UTF-16 units would keep only 200 of these.
    d = DiffEngine::fromNew(grin.repeated(401), QString());
    f = TurnFile(d, 10);
    EXPECT_EQ(f.lines[0].text, grin.repeated(400));
    // A decomposed é is one character of two units.
    const QString e = QStringLiteral("e\u0301");
    // Unlike the emoji, each é here is two code points, so this case also fails a cut that counts
    // code points.
    d = DiffEngine::fromNew(e.repeated(401), QString());
    EXPECT_EQ(TurnFile(d, 10).lines[0].text, e.repeated(400));
}

TEST(TurnFile, TooLargeDiffKeepsCounts)
{
    FileDiff d = DiffEngine::fromEdit(QString(204800, u'a'), QStringLiteral("b\nc\n"), QStringLiteral("/big"));
    // Guards the premise: if the engine accepted a text of this size, the checks below would be
    // looking at an ordinary excerpt.
    ASSERT_TRUE(d.tooLarge);
    const TurnFile f(d, 100);
    EXPECT_TRUE(f.lines.isEmpty());
    EXPECT_TRUE(f.truncated);
    EXPECT_EQ(f.added, d.added);
    EXPECT_EQ(f.removed, d.removed);
}

TEST(TurnSnapshot, RecordNames)
{
    EXPECT_EQ(TurnSnapshot::recordType(), QStringLiteral("Turn"));
    EXPECT_EQ(TurnSnapshot::recordName(QStringLiteral("abc")), QStringLiteral("turn-abc"));
    EXPECT_EQ(TurnSnapshot::pillIdFromRecordName(QStringLiteral("turn-abc")), QStringLiteral("abc"));
    // The bare prefix gives an id that is present but empty. An empty optional would not compare
    // equal to QString(), so this differs from the nullopt of the next two cases, where the prefix
    // does not match; the match is case-sensitive.
    EXPECT_EQ(TurnSnapshot::pillIdFromRecordName(QStringLiteral("turn-")), QString());
    EXPECT_EQ(TurnSnapshot::pillIdFromRecordName(QStringLiteral("Turn-abc")), std::nullopt);
    EXPECT_EQ(TurnSnapshot::pillIdFromRecordName(QStringLiteral("service-abc")), std::nullopt);
}

// Holds both forms of action: one built without output, failure flag or file index, and one with
// all three, whose index 0 points at the only file. The times carry odd milliseconds, so a loss of
// precision in the round trip shows up as an inequality.
TurnSnapshot sampleTurn()
{
    TurnSnapshot t;
    t.pillId = QStringLiteral("agent_codex");
    t.sessionId = QStringLiteral("s-1");
    t.project = QStringLiteral("pebblo");
    t.prompt = QString::fromUtf8("Fix the «bug» 🐛");
    t.actions = {TurnAction(QStringLiteral("Bash"), QStringLiteral("ls"), at(1767150000123)),
                 TurnAction(QStringLiteral("Edit"), QStringLiteral("main.cpp"), QStringLiteral("ok"),
                            true, at(1767150001000), 0)};
    // A limit of 4 ends inside the second hunk, so the file is truncated, and its third entry is
    // the gap that JsonRoundTrip looks up.
    t.files = {TurnFile(threeHunks(), 4)};
    t.finalMessage = QStringLiteral("Done.");
    t.startedAt = at(1767149999999);
    return t;
}

TEST(TurnSnapshot, JsonRoundTrip)
{
    TurnSnapshot t = sampleTurn();
    // Runs once without an end time and once with one; a missing end must leave the key out rather
    // than write null.
    for (const std::optional<QDateTime> &ended : {std::optional<QDateTime>(), std::optional(at(1767150002500))}) {
        t.endedAt = ended;
        const QByteArray text = encodeJson(t);
        const QJsonObject o = QJsonDocument::fromJson(text).object();
        EXPECT_EQ(o.contains("endedAt"), ended.has_value());
        const QJsonObject first = o["actions"].toArray()[0].toObject();
        // A missing file index is left out, while output and failed are written with their
        // defaults even for the action built without them.
        EXPECT_FALSE(first.contains("fileIndex"));
        EXPECT_EQ(first["output"], QJsonValue(QString()));
        EXPECT_EQ(first["failed"], QJsonValue(false));
        EXPECT_EQ(o["actions"].toArray()[1].toObject()["fileIndex"], QJsonValue(0));
        EXPECT_EQ(o["files"].toArray()[0].toObject()["lines"].toArray()[2].toObject()["kind"],
                  QJsonValue("gap"));

        const Decoded<TurnSnapshot> back = decodeJson<TurnSnapshot>(text);
        // Must be an ASSERT, since the lines below dereference the decoded value.
        ASSERT_TRUE(back.ok()) << back.error().description().toStdString();
        EXPECT_EQ(*back, t);
        EXPECT_EQ(back->actions[0].fileIndex, std::nullopt);
    }
}

TEST(TurnSnapshot, DatesAreSecondsSince2001)
{
    TurnSnapshot t = sampleTurn();
    // One and a half seconds after the reference date gives 1.5, and one second before it gives
    // -1. Both are exact in binary, so plain equality is enough.
    t.startedAt = QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1, 500), QTimeZone::utc());
    t.endedAt = QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59), QTimeZone::utc());
    const QJsonObject o = QJsonDocument::fromJson(encodeJson(t)).object();
    EXPECT_EQ(o["startedAt"].toDouble(), 1.5);
    EXPECT_EQ(o["endedAt"].toDouble(), -1.0);
}

TEST(TurnSnapshot, DecodeFailures)
{
    // The starting point of each case. The assertion proves that it decodes unedited, so a failure
    // below comes from the one edit made there.
    const QJsonObject good = QJsonDocument::fromJson(encodeJson(sampleTurn())).object();
    ASSERT_TRUE(decodeJson<TurnSnapshot>(QJsonDocument(good).toJson()).ok());

    struct Case {
        const char *name;
        std::function<void(QJsonObject &)> edit;
        DecodeError::Kind kind;
        const char *path;
    };
    // An undefined value means that the key is to be removed. Qt's JSON containers hand out
    // copies, so the changed action is put back into the array and the array into the object;
    // otherwise the edit would be lost. The inner lambda captures by value because it outlives
    // this call.
    auto editAction = [](const char *key, QJsonValue v) {
        return [=](QJsonObject &o) {
            QJsonArray actions = o["actions"].toArray();
            QJsonObject a = actions[0].toObject();
            if (v.isUndefined()) a.remove(key); else a[key] = v;
            actions[0] = a;
            o["actions"] = actions;
        };
    };
    // The same write-back as in editAction, through two more levels, ending at the second line of
    // the first file.
    auto editLine = [](const char *key, QJsonValue v) {
        return [=](QJsonObject &o) {
            QJsonArray files = o["files"].toArray();
            QJsonObject f = files[0].toObject();
            QJsonArray lines = f["lines"].toArray();
            QJsonObject l = lines[1].toObject();
            if (v.isUndefined()) l.remove(key); else l[key] = v;
            lines[1] = l;
            f["lines"] = lines;
            files[0] = f;
            o["files"] = files;
        };
    };
    // The kinds keep four faults apart: a missing key, a null where a value is required, a wrong
    // JSON type, and a right type with an unusable value. A fileIndex of 1.5 is a number, so it is
    // corrupted data, whereas "1" is a type mismatch.
    const QList<Case> cases = {
        {"action without output", editAction("output", QJsonValue::Undefined), DecodeError::Kind::keyNotFound, "actions[0].output"},
        {"action without failed", editAction("failed", QJsonValue::Undefined), DecodeError::Kind::keyNotFound, "actions[0].failed"},
        {"date as text", editAction("date", "2026-01-01"), DecodeError::Kind::typeMismatch, "actions[0].date"},
        {"fileIndex with a fraction", editAction("fileIndex", 1.5), DecodeError::Kind::dataCorrupted, "actions[0].fileIndex"},
        {"fileIndex as text", editAction("fileIndex", "1"), DecodeError::Kind::typeMismatch, "actions[0].fileIndex"},
        {"unknown line kind", editLine("kind", "Added"), DecodeError::Kind::dataCorrupted, "files[0].lines[1].kind"},
        {"line without text", editLine("text", QJsonValue::Undefined), DecodeError::Kind::keyNotFound, "files[0].lines[1].text"},
        {"file without truncated", [](QJsonObject &o) {
             QJsonArray files = o["files"].toArray();
             QJsonObject f = files[0].toObject();
             f.remove("truncated");
             files[0] = f;
             o["files"] = files;
         }, DecodeError::Kind::keyNotFound, "files[0].truncated"},
        {"no finalMessage", [](QJsonObject &o) { o.remove("finalMessage"); }, DecodeError::Kind::keyNotFound, "finalMessage"},
        {"startedAt null", [](QJsonObject &o) { o["startedAt"] = QJsonValue::Null; }, DecodeError::Kind::valueNotFound, "startedAt"},
        {"endedAt out of range", [](QJsonObject &o) { o["endedAt"] = 1e300; }, DecodeError::Kind::dataCorrupted, "endedAt"},
        {"added as text", [](QJsonObject &o) {
             QJsonArray files = o["files"].toArray();
             QJsonObject f = files[0].toObject();
             f["added"] = "3";
             files[0] = f;
             o["files"] = files;
         }, DecodeError::Kind::typeMismatch, "files[0].added"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Edits a fresh copy, so that the cases do not pile up on one another.
        QJsonObject o = good;
        c.edit(o);
        const Decoded<TurnSnapshot> r = decodeJson<TurnSnapshot>(QJsonDocument(o).toJson());
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().kind, c.kind) << r.error().description().toStdString();
        EXPECT_EQ(r.error().pathText(), QString::fromUtf8(c.path));
    }

    // Unknown keys are ignored at every level; endedAt null reads as absent.
    QJsonObject extra = good;
    extra["mood"] = "happy";
    // The required startedAt refuses the same null in the cases above.
    extra["endedAt"] = QJsonValue::Null;
    const auto r = decodeJson<TurnSnapshot>(QJsonDocument(extra).toJson());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->endedAt, std::nullopt);
}

} // namespace
