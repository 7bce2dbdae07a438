/*
 * Builds the record of a turn and converts it to and from keyed JSON, with each nested type
 * converting itself. Encoding writes every field under a fixed key, and decoding reads the same
 * keys in the same order and stops at the first field that fails, returning that field's error. A
 * caller therefore gets a complete value or an error, never a half-filled record. A changed diff
 * enters through the TurnFile constructor that cuts it down to a bounded excerpt. A key renamed on
 * one side only would break the round trip.
 */
#include "model/turn_snapshot.h"

#include "model/record_codec.h"
#include "model/text_rules.h"

#include <QJsonObject>

namespace {
// Shared by recordName and pillIdFromRecordName, which must stay inverses: a changed prefix would
// make names built with the old one unrecognisable.
const QString kTurnPrefix = QStringLiteral("turn-");
} // namespace

// Leaves output empty and failed false. The parameters hide the members of the same name, so code
// added to the body would see moved-from strings unless it used this->.
TurnAction::TurnAction(QString tool, QString summary, QDateTime date,
                       std::optional<qint64> fileIndex)
    : tool(std::move(tool)), summary(std::move(summary)), date(std::move(date)),
      fileIndex(fileIndex)
{
}

TurnAction::TurnAction(QString tool, QString summary, QString output, bool failed,
                       QDateTime date, std::optional<qint64> fileIndex)
    : tool(std::move(tool)), summary(std::move(summary)), output(std::move(output)),
      failed(failed), date(std::move(date)), fileIndex(fileIndex)
{
}

QJsonValue TurnAction::toJson() const
{
    QJsonObject o;
    putField(o, QStringLiteral("tool"), tool);
    putField(o, QStringLiteral("summary"), summary);
    putField(o, QStringLiteral("output"), output);
    putField(o, QStringLiteral("failed"), failed);
    putDate(o, QStringLiteral("date"), date);
    putOptional(o, QStringLiteral("fileIndex"), fileIndex);
    return o;
}

// Every field but fileIndex is required, so a record without "output" or "failed" is refused
// rather than given defaults.
Decoded<TurnAction> TurnAction::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto tool = requiredField<QString>(*o, QStringLiteral("tool"));
    if (!tool)
        return tool.error();
    auto summary = requiredField<QString>(*o, QStringLiteral("summary"));
    if (!summary)
        return summary.error();
    auto output = requiredField<QString>(*o, QStringLiteral("output"));
    if (!output)
        return output.error();
    auto failed = requiredField<bool>(*o, QStringLiteral("failed"));
    if (!failed)
        return failed.error();
    auto date = requiredDate(*o, QStringLiteral("date"));
    if (!date)
        return date.error();
    auto fileIndex = optionalField<qint64>(*o, QStringLiteral("fileIndex"));
    if (!fileIndex)
        return fileIndex.error();
    // *fileIndex is itself an optional: the outer layer told a decoding error from success, the
    // inner one tells whether the action points at a file.
    return TurnAction(*tool, *summary, *output, *failed, *date, *fileIndex);
}

QJsonValue TurnDiffLine::toJson() const
{
    QJsonObject o;
    putField(o, QStringLiteral("kind"), kind);
    putField(o, QStringLiteral("text"), text);
    return o;
}

Decoded<TurnDiffLine> TurnDiffLine::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto kind = requiredField<Kind>(*o, QStringLiteral("kind"));
    if (!kind)
        return kind.error();
    auto text = requiredField<QString>(*o, QStringLiteral("text"));
    if (!text)
        return text.error();
    return TurnDiffLine{*kind, *text};
}

TurnFile::TurnFile(QString path, qint64 added, qint64 removed, bool isNew,
                   QList<TurnDiffLine> lines, bool truncated)
    : path(std::move(path)), added(added), removed(removed), isNew(isNew),
      lines(std::move(lines)), truncated(truncated)
{
}

// The added and removed counts come from the diff as a whole, so they can exceed the number of
// lines kept. A diff already marked too large starts out truncated, even if its hunks then fit.
TurnFile::TurnFile(const FileDiff &diff, qsizetype maxLines)
    : path(diff.path), added(diff.added), removed(diff.removed), isNew(diff.isNewFile),
      truncated(diff.tooLarge)
{
    using Kind = TurnDiffLine::Kind;
    for (qsizetype h = 0; h < diff.hunks.size(); ++h) {
        // Only later hunks get a gap line, so an excerpt never begins with one.
        if (h > 0)
            lines.append({Kind::gap, QString()});
        for (const DiffLine &line : diff.hunks[h].lines) {
            // The limit counts every line held so far, gap lines included.
            if (lines.size() >= maxLines) {
                // Set only when a further line exists, so a diff that fills the limit exactly is
                // not marked by it.
                truncated = true;
                // Leaves only the inner loop, so later hunks still add their gap. With maxLines 3
                // and hunks of 2, 2 and 1 lines, the first gives 2 entries, its follower's gap
                // makes 3, and the last gap makes 4: two diff lines and two gaps.
                break;
            }
            // Context is the fallback for any diff line that is neither added nor removed.
            Kind kind = Kind::context;
            if (line.kind == DiffLine::Kind::added)
                kind = Kind::added;
            else if (line.kind == DiffLine::Kind::removed)
                kind = Kind::removed;
            // A text of at most 400 UTF-16 units has at most 400 characters.
            lines.append({kind, line.text.size() <= maxLineCharacters
                                    ? line.text
                                    : graphemePrefix(line.text, maxLineCharacters)});
        }
    }
}

QJsonValue TurnFile::toJson() const
{
    QJsonObject o;
    putField(o, QStringLiteral("path"), path);
    putField(o, QStringLiteral("added"), added);
    putField(o, QStringLiteral("removed"), removed);
    putField(o, QStringLiteral("isNew"), isNew);
    putField(o, QStringLiteral("lines"), lines);
    putField(o, QStringLiteral("truncated"), truncated);
    return o;
}

Decoded<TurnFile> TurnFile::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    auto path = requiredField<QString>(*o, QStringLiteral("path"));
    if (!path)
        return path.error();
    auto added = requiredField<qint64>(*o, QStringLiteral("added"));
    if (!added)
        return added.error();
    auto removed = requiredField<qint64>(*o, QStringLiteral("removed"));
    if (!removed)
        return removed.error();
    auto isNew = requiredField<bool>(*o, QStringLiteral("isNew"));
    if (!isNew)
        return isNew.error();
    auto lines = requiredField<QList<TurnDiffLine>>(*o, QStringLiteral("lines"));
    if (!lines)
        return lines.error();
    auto truncated = requiredField<bool>(*o, QStringLiteral("truncated"));
    if (!truncated)
        return truncated.error();
    return TurnFile(*path, *added, *removed, *isNew, *lines, *truncated);
}

const QString &TurnSnapshot::recordType()
{
    static const QString type = QStringLiteral("Turn");
    return type;
}

QString TurnSnapshot::recordName(const QString &pillId)
{
    return kTurnPrefix + pillId;
}

std::optional<QString> TurnSnapshot::pillIdFromRecordName(const QString &recordName)
{
    if (!recordName.startsWith(kTurnPrefix))
        return std::nullopt;
    // "turn-abc" gives "abc". The bare prefix "turn-" gives an empty id, not nullopt, so a caller
    // that needs a real id has to test for that.
    return recordName.mid(kTurnPrefix.size());
}

QJsonValue TurnSnapshot::toJson() const
{
    QJsonObject o;
    putField(o, QStringLiteral("pillId"), pillId);
    putField(o, QStringLiteral("sessionId"), sessionId);
    putField(o, QStringLiteral("project"), project);
    putField(o, QStringLiteral("prompt"), prompt);
    putField(o, QStringLiteral("actions"), actions);
    putField(o, QStringLiteral("files"), files);
    putField(o, QStringLiteral("finalMessage"), finalMessage);
    putDate(o, QStringLiteral("startedAt"), startedAt);
    putOptionalDate(o, QStringLiteral("endedAt"), endedAt);
    return o;
}

Decoded<TurnSnapshot> TurnSnapshot::fromJson(const QJsonValue &json)
{
    auto o = jsonObject(json);
    if (!o)
        return o.error();
    TurnSnapshot t;
    // The result is inverted compared with the other decoders: nullopt means success and a value
    // is the error. The target is written only on success.
    auto text = [&o](const char *key, QString &out) -> std::optional<DecodeError> {
        auto v = requiredField<QString>(*o, QString::fromLatin1(key));
        if (!v)
            return v.error();
        out = *v;
        return std::nullopt;
    };
    // std::pair turns the literals into const char*, which gives the four elements one common type
    // although the literals differ in length.
    for (auto [key, field] : {std::pair{"pillId", &t.pillId}, std::pair{"sessionId", &t.sessionId},
                              std::pair{"project", &t.project}, std::pair{"prompt", &t.prompt}}) {
        if (auto e = text(key, *field))
            return *e;
    }
    auto actions = requiredField<QList<TurnAction>>(*o, QStringLiteral("actions"));
    if (!actions)
        return actions.error();
    t.actions = *actions;
    auto files = requiredField<QList<TurnFile>>(*o, QStringLiteral("files"));
    if (!files)
        return files.error();
    t.files = *files;
    if (auto e = text("finalMessage", t.finalMessage))
        return *e;
    auto startedAt = requiredDate(*o, QStringLiteral("startedAt"));
    if (!startedAt)
        return startedAt.error();
    t.startedAt = *startedAt;
    // Two layers again: an error ends the decoding, while a missing end time is a valid result and
    // marks a turn still running.
    auto endedAt = optionalDate(*o, QStringLiteral("endedAt"));
    if (!endedAt)
        return endedAt.error();
    t.endedAt = *endedAt;
    return t;
}
