/*
 * Collects agent activity into open drafts, turns each finished draft into a stored turn, and
 * derives one week's totals from the stored turns and decisions. A prompt opens a draft for its
 * session, tool, diff and question events add to it, and stop() moves it into m_data, which is
 * then pruned and written to disk. Drafts live in memory only; one that goes quiet too long is
 * closed by the sweep in pruneStale(). The constructor loads the file first, since every later
 * write replaces it with the contents of memory.
 */
#include "tasks/recap_store.h"

#include "hooks/agent_file_writer.h"
#include "model/pill_catalog.h"
#include "platform/app_log.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "state/app_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kLog = QStringLiteral("recap.log");
// 2001-01-01 00:00:00 UTC in seconds since 1970.
constexpr qint64 kReferenceEpoch = 978307200;

// Tool names that count as a command run. The match is exact and case-sensitive.
const QStringList &commandTools()
{
    static const QStringList tools = {QStringLiteral("Bash"), QStringLiteral("Execute"),
                                      QStringLiteral("mcp__ide__executeCode")};
    return tools;
}

QByteArray jsonString(const QString &text)
{
    // A one-element array is the shortest way to Qt's own string escaping.
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Drops the array's brackets and keeps the quotes: the text a"b gives ["a\"b"], which leaves
    // "a\"b".
    return array.mid(1, array.size() - 2);
}

QByteArray jsonNumber(double v)
{
    // The shortest digits that read back as the same double, so a time does not drift however
    // often the file is loaded and rewritten.
    return QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
}

// A missing key yields an undefined value, which is not a string, so absent and wrongly typed
// members both give none. An empty string is a valid result.
std::optional<QString> stringMember(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<double> numberMember(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return std::nullopt;
    return v.toDouble();
}

// Accepts a number only if it is whole and fits 64 bits: 3 and 3.0 pass, 3.5 and "3" give none.
std::optional<qint64> integerMember(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // 2^63 is the first double past the 64-bit range.
    if (!std::isfinite(d) || d != std::floor(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
        return std::nullopt;
    // Read from the JSON value rather than from d, because a double cannot hold every integer
    // above 2^53 exactly.
    return v.toInteger();
}

// Moves from to to unless to exists; true when moved.
bool moveWithoutReplacing(const QString &from, const QString &to)
{
    // On failure errno still describes the call that failed; setAside() uses it to tell a taken
    // name from other errors.
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two codes lead to the fallback. Others, EEXIST among them, are a real answer
    // about this move and go back to the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the flag: a hard link fails on an existing name.
    if (::link(f.constData(), t.constData()) != 0)
        return false;
    ::unlink(f.constData());
    return true;
}

template<typename Key>
std::optional<Key> mostCounted(const std::map<Key, int> &counts)
{
    // Ties go to the smallest key, so the result never depends on order.
    std::optional<Key> best;
    // Starting at 0 with a strict comparison keeps the first of several equal counts, and the map
    // runs in ascending key order. With {2: 3, 4: 3} the result is 2. An empty map gives none.
    int bestCount = 0;
    for (const auto &[key, count] : counts) {
        if (count > bestCount) {
            best = key;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

// The caller picks the end: stop() passes the current time, pruneStale() the draft's last event.
// Paths are held in a set, so a file changed several times counts once.
RecapTurn TurnDraft::turn(const QDateTime &end) const
{
    return RecapTurn{pillId, project, start, end, qint64(changedPaths.size()), linesAdded, linesRemoved,
                     commandsRun, questions};
}

RecapStore &RecapStore::shared()
{
    static RecapStore store;
    return store;
}

RecapStore::RecapStore() : RecapStore(Dependencies()) {}

RecapStore::RecapStore(Dependencies deps)
    : m_settings(deps.settings ? deps.settings : &AppState::shared().settings()),
      m_clock(deps.clock ? deps.clock : &Clock::system()),
      m_path(deps.path.isEmpty() ? defaultPath() : deps.path)
{
    // Runs after the settings, clock and path are set, because load() needs the path and, through
    // prune() and setAside(), the clock.
    load();
}

QString RecapStore::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask; otherwise the
    // history would depend on the working directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Brimlet/recap.json");
}

bool RecapStore::isEnabled(const SettingsStore &settings)
{
    return settings.boolValue(QStringLiteral("recapEnabled")).value_or(true);
}

bool RecapStore::isEnabled() const
{
    return isEnabled(*m_settings);
}

QDateTime RecapStore::now() const
{
    return m_clock->now();
}

// ---- File ----------------------------------------------------------------------

double RecapStore::referenceSeconds(const QDateTime &date)
{
    // The subtraction is done in whole milliseconds before converting to double. 1.5 seconds after
    // the reference moment gives 1500 / 1000.0 = 1.5.
    return double(date.toMSecsSinceEpoch() - kReferenceEpoch * 1000) / 1000.0;
}

QDateTime RecapStore::fromReferenceSeconds(double seconds)
{
    // Rounds instead of truncating, since seconds * 1000.0 can land just below the whole
    // millisecond that was written.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)) + kReferenceEpoch * 1000,
                                          QTimeZone::utc());
}

// Built by hand because QJsonObject would sort the members by key. An empty history gives
// {"turns":[],"decisions":[],"schemaVersion":1}. A member added here must also be read in
// decode(), or it is lost on the next load and write.
QByteArray RecapStore::encode(const RecapData &data)
{
    QByteArray out = "{\"turns\":[";
    for (qsizetype i = 0; i < data.turns.size(); ++i) {
        const RecapTurn &t = data.turns[i];
        if (i)
            out += ',';
        out += "{\"pillId\":" + jsonString(t.pillId) + ",\"project\":" + jsonString(t.project)
               + ",\"start\":" + jsonNumber(referenceSeconds(t.start)) + ",\"end\":"
               + jsonNumber(referenceSeconds(t.end)) + ",\"filesChanged\":" + QByteArray::number(t.filesChanged)
               + ",\"linesAdded\":" + QByteArray::number(t.linesAdded) + ",\"linesRemoved\":"
               + QByteArray::number(t.linesRemoved) + ",\"commandsRun\":" + QByteArray::number(t.commandsRun)
               + ",\"questions\":" + QByteArray::number(t.questions) + '}';
    }
    out += "],\"decisions\":[";
    for (qsizetype i = 0; i < data.decisions.size(); ++i) {
        const RecapDecision &d = data.decisions[i];
        if (i)
            out += ',';
        out += "{\"pillId\":" + jsonString(d.pillId) + ",\"date\":" + jsonNumber(referenceSeconds(d.date))
               + ",\"decision\":" + jsonString(d.decision) + '}';
    }
    out += "],\"schemaVersion\":" + QByteArray::number(data.schemaVersion) + '}';
    return out;
}

// All or nothing: a single entry with a missing or mistyped member rejects the whole file, and
// load() then sets it aside. Unknown extra members are ignored, so they vanish at the next write.
// The schema version may be any integer and is kept as read.
std::optional<RecapData> RecapStore::decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject top = doc.object();
    const QJsonValue turns = top.value(QLatin1String("turns"));
    const QJsonValue decisions = top.value(QLatin1String("decisions"));
    const auto version = integerMember(top, "schemaVersion");
    if (!turns.isArray() || !decisions.isArray() || !version)
        return std::nullopt;
    RecapData data;
    data.schemaVersion = *version;
    for (const QJsonValue &v : turns.toArray()) {
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const auto pill = stringMember(o, "pillId");
        const auto project = stringMember(o, "project");
        const auto start = numberMember(o, "start");
        const auto end = numberMember(o, "end");
        const auto files = integerMember(o, "filesChanged");
        const auto added = integerMember(o, "linesAdded");
        const auto removed = integerMember(o, "linesRemoved");
        const auto commands = integerMember(o, "commandsRun");
        const auto questions = integerMember(o, "questions");
        if (!pill || !project || !start || !end || !files || !added || !removed || !commands || !questions)
            return std::nullopt;
        data.turns.append(RecapTurn{*pill, *project, fromReferenceSeconds(*start), fromReferenceSeconds(*end),
                                    *files, *added, *removed, *commands, *questions});
    }
    for (const QJsonValue &v : decisions.toArray()) {
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const auto pill = stringMember(o, "pillId");
        const auto date = numberMember(o, "date");
        const auto decision = stringMember(o, "decision");
        if (!pill || !date || !decision)
            return std::nullopt;
        data.decisions.append(RecapDecision{*pill, fromReferenceSeconds(*date), *decision});
    }
    return data;
}

void RecapStore::load()
{
    const QByteArray name = QFile::encodeName(m_path);
    // Opened with the system call so that errno can tell a missing file from an unreadable one.
    // The type and size checks below use this same descriptor, so they apply to the very file that
    // is read.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that is not there means an empty history.
        if (errno != ENOENT)
            setAside(QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    QFile file;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setAside(QStringLiteral("is not a regular file"));
        return;
    }
    if (st.st_size > maxFileBytes) {
        ::close(fd);
        setAside(QStringLiteral("is larger than %1 bytes").arg(maxFileBytes));
        return;
    }
    // Once this succeeds, QFile owns the descriptor and file.close() closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setAside(QStringLiteral("cannot be read"));
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so the error state decides. It is taken
    // before close(), which can reset it.
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        setAside(QStringLiteral("cannot be read"));
        return;
    }
    auto decoded = decode(bytes);
    if (!decoded) {
        setAside(QStringLiteral("is not a recap history"));
        return;
    }
    m_data = std::move(*decoded);
    // Trims memory only; expired entries stay in the file until the next write.
    prune();
}

void RecapStore::setAside(const QString &why)
{
    const QFileInfo info(m_path);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".corrupt-")
                         + now().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A name already taken gets a counter: an earlier set-aside file is
    // never replaced.
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = n == 1 ? stem : stem + QLatin1Char('-') + QString::number(n);
        if (moveWithoutReplacing(m_path, candidate)) {
            m_setAside = candidate;
            appendAppLog(kLog, QStringLiteral("%1 %2; moved to %3, starting an empty history")
                                   .arg(m_path, why, candidate));
            return;
        }
        // Another name helps only when this one was taken. Nothing that could change errno may
        // come between the move and this test.
        if (errno != EEXIST)
            break;
    }
    // Nothing sets this back to true, so this store writes no file for the rest of its life.
    m_canSave = false;
    appendAppLog(kLog, QStringLiteral("%1 %2 and cannot be moved aside (%3); it is left as it is and the history "
                                      "is kept in memory only")
                           .arg(m_path, why, QString::fromLocal8Bit(std::strerror(errno))));
}

void RecapStore::persist()
{
    if (!m_canSave)
        return;
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(dir)) {
        m_lastSaveOk = false;
        appendAppLog(kLog, QStringLiteral("cannot create %1").arg(dir));
        return;
    }
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    AgentFileWriter::Options options;
    options.mode = 0600;
    options.followLinks = false;
    const auto outcome = AgentFileWriter::replace(m_path, encode(m_data), options);
    // Logs only the first of a run of failures; a successful write arms the message again.
    if (!outcome.ok && m_lastSaveOk)
        appendAppLog(kLog, QStringLiteral("cannot write %1: %2; the history stays in memory and is written with "
                                          "the next change")
                               .arg(m_path, outcome.errorText()));
    m_lastSaveOk = outcome.ok;
}

// Open drafts go too, so later events of those sessions are ignored until their next prompt. The
// file is removed rather than rewritten, which load() reads as an empty history, but a file that
// could not be set aside is left alone.
void RecapStore::clearHistory()
{
    m_data = RecapData();
    m_drafts.clear();
    if (m_canSave)
        QFile::remove(m_path);
}

// ---- Intake ----------------------------------------------------------------------

template<typename F>
void RecapStore::feed(const QString &sessionId, F change)
{
    // An event for a session without a draft is dropped: only a prompt opens one. Each event that
    // finds its draft also refreshes lastEvent, which keeps the sweep from closing it.
    auto it = m_drafts.find(sessionId);
    if (it == m_drafts.end())
        return;
    it->second.lastEvent = now();
    change(it->second);
}

void RecapStore::userPromptSubmit(const QString &sessionId, const QString &pillId, const QString &project)
{
    if (!isEnabled())
        return;
    // Must come before the lookup. If the session's last event was at 09:00 and this prompt comes
    // at 11:30, the old draft is closed with its end at 09:00 and a new one starts at 11:30.
    // Without the sweep, the idle hours would become part of one long turn.
    pruneStale();
    const QDateTime t = now();
    auto it = m_drafts.find(sessionId);
    // A further prompt while the draft is open belongs to the same turn: start, pill and project
    // stay as first given.
    if (it == m_drafts.end())
        m_drafts.emplace(sessionId, TurnDraft{pillId, project, t, t, {}, 0, 0, 0, 0});
    else
        it->second.lastEvent = t;
}

void RecapStore::preToolUse(const QString &sessionId, const QString &tool)
{
    if (!isEnabled())
        return;
    // Tools outside the list add nothing to the count but still mark the draft as active.
    feed(sessionId, [&](TurnDraft &d) {
        if (commandTools().contains(tool))
            ++d.commandsRun;
    });
}

void RecapStore::recordFileDiff(const QString &sessionId, const QString &path, qint64 added, qint64 removed)
{
    if (!isEnabled())
        return;
    feed(sessionId, [&](TurnDraft &d) {
        d.changedPaths.insert(path);
        d.linesAdded += added;
        d.linesRemoved += removed;
    });
}

void RecapStore::recordQuestionAnswered(const QString &sessionId)
{
    if (!isEnabled())
        return;
    feed(sessionId, [](TurnDraft &d) { ++d.questions; });
}

void RecapStore::stop(const QString &sessionId)
{
    if (!isEnabled())
        return;
    auto it = m_drafts.find(sessionId);
    if (it == m_drafts.end())
        return;
    m_data.turns.append(it->second.turn(now()));
    // Erased before save(), whose sweep would otherwise find a long quiet draft still here and
    // record the same turn a second time.
    m_drafts.erase(it);
    prune();
    save();
}

// Discards an unfinished draft without recording it. After stop() there is none left, and erasing
// an absent key does nothing.
void RecapStore::sessionEnd(const QString &sessionId)
{
    m_drafts.erase(sessionId);
}

void RecapStore::recordDecision(const QString &pillId, const QString &decision)
{
    if (!isEnabled())
        return;
    // The decision text is stored as given; weeklySummary() counts only "allow", "always" and
    // "deny".
    m_data.decisions.append(RecapDecision{pillId, now(), decision});
    prune();
    save();
}

// Closes drafts quiet for more than staleLimitSeconds; exactly that long is still open. Returns
// whether it closed any and so has already called persist(), which save() relies on to avoid a
// second write.
bool RecapStore::pruneStale()
{
    const QDateTime cutoff = now().addSecs(-staleLimitSeconds);
    bool closed = false;
    for (auto it = m_drafts.begin(); it != m_drafts.end();) {
        if (it->second.lastEvent < cutoff) {
            // Ends at the last event, not now, so the silence is not counted as work.
            m_data.turns.append(it->second.turn(it->second.lastEvent));
            it = m_drafts.erase(it);
            closed = true;
        } else {
            ++it;
        }
    }
    if (closed) {
        prune();
        persist();
    }
    return closed;
}

void RecapStore::prune()
{
    // Twelve calendar weeks back in local time: the time of day stays.
    const QDateTime cutoff = now().toLocalTime().addDays(-7 * retentionWeeks);
    if (!cutoff.isValid())
        return;
    // Age is judged by the start alone, and an entry exactly at the cutoff stays.
    m_data.turns.removeIf([&](const RecapTurn &t) { return t.start < cutoff; });
    m_data.decisions.removeIf([&](const RecapDecision &d) { return d.date < cutoff; });
}

void RecapStore::save()
{
    // A sweep that closed drafts has just written the same bytes.
    if (!pruneStale())
        persist();
}

// ---- Weekly summary -------------------------------------------------------------

QString RecapStore::weekdayName(int calendarWeekday)
{
    static const char *names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    if (calendarWeekday < 1 || calendarWeekday > 7)
        return {};
    return QString::fromLatin1(names[calendarWeekday - 1]);
}

// Length of the union of the turns, so parallel sessions are not counted twice. 10:00-10:30,
// 10:20-10:50 and 11:00-11:10 merge into 50 and 10 minutes: 3600 seconds, where a plain sum gives
// 70 minutes. Turns that do not end after their start are left out.
double RecapStore::mergedTotalSeconds(const QList<RecapTurn> &turns)
{
    QList<RecapTurn> kept;
    for (const RecapTurn &t : turns)
        if (t.end > t.start)
            kept.append(t);
    // The single pass below compares each turn with the current span only, which works only in
    // order of start.
    std::stable_sort(kept.begin(), kept.end(), [](const RecapTurn &a, const RecapTurn &b) { return a.start < b.start; });
    double total = 0;
    std::optional<std::pair<QDateTime, QDateTime>> current;
    for (const RecapTurn &t : kept) {
        if (!current) {
            current = std::make_pair(t.start, t.end);
        } else if (t.start <= current->second) {
            // The maximum matters when a turn lies wholly inside the span: its earlier end must
            // not shorten it.
            current->second = std::max(current->second, t.end);
        } else {
            total += double(current->first.msecsTo(current->second)) / 1000.0;
            current = std::make_pair(t.start, t.end);
        }
    }
    // The last span has no successor to close it, so it is added here.
    if (current)
        total += double(current->first.msecsTo(current->second)) / 1000.0;
    return total;
}

std::optional<WeeklySummary> RecapStore::weeklySummary(std::optional<QDateTime> weekStart) const
{
    // When set, this wins over the requested week and the stored history.
    if (demoSummaryOverride)
        return demoSummaryOverride;
    QDateTime start;
    if (weekStart) {
        start = weekStart->toLocalTime();
    } else {
        const QDate today = now().toLocalTime().date();
        // dayOfWeek() is 1 for Monday. On Wednesday the 17th it is 3, so monday is the 15th and
        // start the 8th at midnight; the week ends just before the 15th.
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        start = QDateTime(monday, QTime(0, 0)).addDays(-7);
    }
    const QDateTime end = start.addDays(7);

    QList<RecapTurn> turns;
    // A turn belongs to the week it started in, even if it runs past the end. The end is
    // exclusive, so adjacent weeks never share a turn.
    for (const RecapTurn &t : m_data.turns)
        if (t.start >= start && t.start < end)
            turns.append(t);
    // Decisions alone do not make a summary.
    if (turns.isEmpty())
        return std::nullopt;

    WeeklySummary s;
    s.weekStart = start;
    s.weekEnd = end.addSecs(-1);
    // Overlapping turns count once here, and the part minute is dropped: 119 seconds give 1.
    s.totalMinutes = qint64(mergedTotalSeconds(turns) / 60.0);
    // Counts turns, so one agent session with three finished turns adds 3.
    s.sessionCount = turns.size();
    std::map<QString, int> agents, projects;
    // Keyed 1 to 7 from Sunday, as weekdayName() expects: Qt's Sunday, 7, becomes 7 % 7 + 1 = 1
    // and Monday becomes 2. On a tie the lower number wins, so Sunday beats Monday.
    std::map<int, int> days;
    double longest = 0;
    for (const RecapTurn &t : turns) {
        s.filesChanged += t.filesChanged;
        s.linesAdded += t.linesAdded;
        s.linesRemoved += t.linesRemoved;
        s.commandsRun += t.commandsRun;
        s.questionsAnswered += t.questions;
        ++agents[t.pillId];
        // Turns without a project are skipped, or the empty name could come out as the top
        // project.
        if (!t.project.isEmpty())
            ++projects[t.project];
        // Calendar weekday numbers: 1 is Sunday.
        ++days[t.start.toLocalTime().date().dayOfWeek() % 7 + 1];
        // The longest single turn, without merging overlaps. Starting from 0 means a turn whose
        // end precedes its start has no effect.
        longest = std::max(longest, double(t.start.msecsTo(t.end)) / 1000.0);
    }
    for (const RecapDecision &d : m_data.decisions) {
        if (d.date < start || d.date >= end)
            continue;
        if (d.decision == QLatin1String("allow") || d.decision == QLatin1String("always"))
            ++s.permissionsAllowed;
        else if (d.decision == QLatin1String("deny"))
            ++s.permissionsDenied;
    }
    if (const auto agent = mostCounted(agents)) {
        // A pill id missing from the catalog is shown as it is.
        const auto def = PillCatalog::definition(*agent);
        // A pill's name can be its host's ("VS Code" for Claude Code's sessions).
        s.topAgent = !def ? *agent : def->sessionSubtitle() != u"Agent" ? def->sessionSubtitle() : def->name;
    }
    s.topProject = mostCounted(projects);
    if (const auto day = mostCounted(days))
        s.busiestDay = weekdayName(*day);
    s.longestSessionMinutes = qint64(longest / 60.0);
    return s;
}
