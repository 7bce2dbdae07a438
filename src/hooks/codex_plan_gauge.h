#pragma once

#include "platform/clock.h"
#include "state/plan_usage.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

// The Codex plan reading: runs the user's own `codex app-server`, sends
// initialize / initialized / account/rateLimits/read as newline JSON on its
// stdin and reads its stdout up to the answer with id 2.
//
// The child runs in a process group of its own and the whole group is ended
// when the reading ends: on the answer, on end of output, and at the latest
// by the deadline (15 s), so a wrapper whose grandchild keeps stdout open
// cannot keep a reading alive. Only one child runs at a time: a fetch asked
// for while one is running waits for that reading and gets its result.
struct CodexFetchOptions
{
    // Empty: the user's home folder and this process's PATH.
    QString home;
    std::optional<QString> pathVariable;
    std::int64_t deadlineMs = 15000;
    // Between the polite end (SIGTERM) and SIGKILL of the group.
    std::int64_t killGraceMs = 1000;
    // Null: Clock::system() / Scheduler::main(). The deadline runs on the
    // scheduler (main thread); the reading itself on a worker thread.
    const Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
};

class CodexPlanGauge
{
public:
    CodexPlanGauge() = delete;

    // Where codex is looked for, in order: ~/.local/bin, /usr/local/bin,
    // /usr/bin, ~/.npm-global/bin, ~/.volta/bin, ~/.bun/bin,
    // ~/.local/share/pnpm, ~/.nvm/versions/node/<highest version first>/bin,
    // then each absolute PATH entry.
    static QStringList candidates(const QString &home, const QString &pathVariable);
    // The first candidate that is an executable regular file.
    static std::optional<QString> codexExecutable(const QString &home, const QString &pathVariable);
    static std::optional<QString> codexExecutable();

    // Calls `done` exactly once on the main thread, later: with nothing when
    // no codex is found or the reading fails. Main thread only. Fits
    // CodexPlanFetcher.
    static void fetch(std::function<void(std::optional<CodexPlanUsage>)> done);
    static void fetch(std::function<void(std::optional<CodexPlanUsage>)> done,
                      const CodexFetchOptions &options);
    // True while a child is running for a reading.
    static bool fetchInFlight();

    // The "result" of the rate-limit answer; nothing without a usable window.
    static std::optional<CodexPlanUsage> parse(const QJsonObject &result,
                                               const Clock &clock = Clock::system());

    // "Codex 42%" from the dominant percentage, "Codex —" without one.
    static QString pillLabel(const std::optional<CodexPlanUsage> &usage,
                             const Clock &clock = Clock::system());
    static QString color(const std::optional<CodexPlanUsage> &usage,
                         const Clock &clock = Clock::system());

    // The three request lines, written in one go.
    static QByteArray requestBytes();
    // Entries of the nvm folder, highest version first (numeric runs compared
    // by value).
    static QStringList sortedVersions(QStringList names);
};
