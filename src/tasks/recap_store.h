#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <map>
#include <optional>

class Clock;
class SettingsStore;

// One finished agent turn.
struct RecapTurn
{
    QString pillId;
    QString project;
    QDateTime start;
    QDateTime end;
    qint64 filesChanged = 0;
    qint64 linesAdded = 0;
    qint64 linesRemoved = 0;
    qint64 commandsRun = 0;
    qint64 questions = 0;
};

// One permission decision the user gave from the island.
struct RecapDecision
{
    QString pillId;
    QDateTime date;
    QString decision;
};

// The whole stored history.
struct RecapData
{
    QList<RecapTurn> turns;
    QList<RecapDecision> decisions;
    qint64 schemaVersion = 1;
};

// A turn still open, in memory only.
struct TurnDraft
{
    QString pillId;
    QString project;
    QDateTime start;
    QDateTime lastEvent;
    QSet<QString> changedPaths;
    qint64 linesAdded = 0;
    qint64 linesRemoved = 0;
    qint64 commandsRun = 0;
    qint64 questions = 0;

    RecapTurn turn(const QDateTime &end) const;
};

// The totals of one calendar week of the history.
struct WeeklySummary
{
    QDateTime weekStart;
    QDateTime weekEnd; // the last second of the week
    qint64 totalMinutes = 0;
    qint64 sessionCount = 0;
    qint64 filesChanged = 0;
    qint64 linesAdded = 0;
    qint64 linesRemoved = 0;
    qint64 commandsRun = 0;
    qint64 questionsAnswered = 0;
    qint64 permissionsAllowed = 0;
    qint64 permissionsDenied = 0;
    std::optional<QString> topAgent;
    std::optional<QString> topProject;
    std::optional<QString> busiestDay;
    qint64 longestSessionMinutes = 0;
};

// The local history of agent turns and permission decisions behind the
// weekly recap, kept in "Brimlet/recap.json" in the data folder. Memory is
// the authority once loaded; every recorded turn or decision rewrites the
// whole file atomically (folder 0700, file 0600). A file that cannot be read
// or decoded is set aside under a name of its own and never overwritten.
// Main thread only.
class RecapStore
{
public:
    struct Dependencies
    {
        SettingsStore *settings = nullptr; // the app state's settings when null
        const Clock *clock = nullptr;      // Clock::system() when null
        QString path;                      // defaultPath() when empty
    };

    static constexpr qint64 staleLimitSeconds = 7200;
    static constexpr int retentionWeeks = 12;
    // Larger files are not read; they are set aside like a corrupt one.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    static RecapStore &shared();
    RecapStore();
    explicit RecapStore(Dependencies deps);

    // $XDG_DATA_HOME/Brimlet/recap.json (~/.local/share by default).
    static QString defaultPath();
    QString storagePath() const { return m_path; }

    // "recapEnabled", read each time; absent or not a boolean counts as on.
    static bool isEnabled(const SettingsStore &settings);
    bool isEnabled() const;

    // Intake from the hook server (main thread).
    void userPromptSubmit(const QString &sessionId, const QString &pillId, const QString &project);
    void preToolUse(const QString &sessionId, const QString &tool);
    void recordFileDiff(const QString &sessionId, const QString &path, qint64 added, qint64 removed);
    void recordQuestionAnswered(const QString &sessionId);
    void stop(const QString &sessionId);
    void sessionEnd(const QString &sessionId);
    void recordDecision(const QString &pillId, const QString &decision);

    void clearHistory();

    // The previous complete ISO week without a date; else the seven calendar
    // days from that moment. None when no turn started in the week.
    std::optional<WeeklySummary> weeklySummary(std::optional<QDateTime> weekStart = std::nullopt) const;
    std::optional<WeeklySummary> demoSummaryOverride;

    const RecapData &data() const { return m_data; }
    const std::map<QString, TurnDraft> &drafts() const { return m_drafts; }
    // Where an unreadable file was put at load; empty when none was.
    QString setAsidePath() const { return m_setAside; }
    // False when an unreadable file could not be moved out of the way: the
    // history is then kept in memory only, so the file is not overwritten.
    bool canSave() const { return m_canSave; }
    // Whether the last write reached the file.
    bool lastSaveSucceeded() const { return m_lastSaveOk; }

    // The file's bytes for a history (compact JSON, fixed member order).
    static QByteArray encode(const RecapData &data);
    // None when the bytes are not exactly such a file.
    static std::optional<RecapData> decode(const QByteArray &bytes);
    static double referenceSeconds(const QDateTime &date); // since 2001-01-01 UTC
    static QDateTime fromReferenceSeconds(double seconds);

    static double mergedTotalSeconds(const QList<RecapTurn> &turns);
    static QString weekdayName(int calendarWeekday); // 1 Sunday ... 7 Saturday

private:
    void load();
    void setAside(const QString &why);
    void persist();
    void save();
    bool pruneStale();
    void prune();
    QDateTime now() const;
    template<typename F>
    void feed(const QString &sessionId, F change);

    SettingsStore *m_settings;
    const Clock *m_clock;
    QString m_path;
    RecapData m_data;
    std::map<QString, TurnDraft> m_drafts;
    QString m_setAside;
    bool m_canSave = true;
    bool m_lastSaveOk = true;
};
