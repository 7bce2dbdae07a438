/*
 * Asks the codex program for the account's rate limits over its standard input and output, and
 * turns the answer into a reading, a label and a colour. fetch registers one shared Reading and
 * starts a detached worker, which finds the program, spawns it in its own process group, exchanges
 * the messages, ends the group and posts the result to the main thread. There finishOnMain parses
 * it and calls the waiting callbacks; a fetch made meanwhile joins the running Reading. The
 * in-flight slot, timers and waiters have no lock and belong to the main thread, while pid and
 * `finished` are guarded by Reading::lock. Callbacks arrive through the application's event loop,
 * so one must be running.
 */
#include "hooks/codex_plan_gauge.h"

#include "platform/fd_io.h"

#include "hooks/claude_plan_gauge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Done = std::function<void(std::optional<CodexPlanUsage>)>;

// Longest line accepted from the program; a longer one ends the reading.
constexpr qsizetype kMaxLineBytes = 4 * 1024 * 1024;

// stat follows links, so a link to an executable passes. The regular-file test is needed because
// directories usually carry the execute permission too.
bool isExecutableFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    return ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)
        && ::access(native.constData(), X_OK) == 0;
}

// Numeric text comparison: runs of digits compare by value.
int naturalCompare(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ie = i, je = j;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            while (je < b.size() && b[je].isDigit())
                ++je;
            QStringView ra = QStringView(a).mid(i, ie - i), rb = QStringView(b).mid(j, je - j);
            // Leading zeros go, but one digit stays so that "0" is not emptied. After that a
            // longer run is a larger number, and no conversion that could overflow is needed.
            while (ra.size() > 1 && ra.front() == u'0')
                ra = ra.mid(1);
            while (rb.size() > 1 && rb.front() == u'0')
                rb = rb.mid(1);
            // For "v9" and "v10" the "v" matches, then the runs "9" and "10" differ in length, so
            // "v9" is the smaller.
            if (ra.size() != rb.size())
                return ra.size() < rb.size() ? -1 : 1;
            if (const int c = ra.compare(rb); c != 0)
                return c < 0 ? -1 : 1;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j] ? -1 : 1;
            ++i;
            ++j;
        }
    }
    // One text is used up and the rest matched, so the longer one is larger: "v1" comes before
    // "v1.2".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

std::optional<qint64> integerValue(const QJsonValue &value)
{
    // JSON has one number type: a whole value counts as an integer (300.0
    // too), a fraction does not. Booleans are no numbers.
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The limit lies just under 2^53 (about 9.007e15), where a double still holds every whole
    // number exactly and the cast cannot overflow.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.0e15)
        return std::nullopt;
    return qint64(d);
}

std::optional<QDateTime> unixDate(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double seconds = value.toDouble();
    // Beyond year 9999 (and before year 1) there is no date to show.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 253402300799.0)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
}

// One reading, shared by the worker, the deadline and the waiting callers.
struct Reading
{
    std::mutex lock;
    bool finished = false; // the worker is ending the child: no more kills from outside
    // Also the id of the child's process group, as the child leads its own. It is -1 until the
    // spawn has succeeded, and signalGroup does nothing until then.
    pid_t pid = -1;

    // Main thread only.
    Scheduler *scheduler = nullptr;
    // Neither the scheduler nor the clock is owned; those passed in the options must live until
    // finishOnMain has run.
    const Clock *clock = nullptr;
    // For both tokens 0 means that no timer is armed.
    Scheduler::Token deadline = 0;
    Scheduler::Token grace = 0;
    std::int64_t killGraceMs = 0;
    std::vector<Done> waiters;

    // The lock is held across the kill, so the worker cannot set `finished` and go on to reap the
    // child between the test and the signal. Otherwise the id could already belong to an unrelated
    // group. The negative pid addresses the whole group.
    void signalGroup(int sig)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!finished && pid > 0)
            ::kill(-pid, sig);
    }
};

// Holds the running reading from fetch until finishOnMain. It is unlocked, so fetch and
// fetchInFlight must be called on the main thread.
std::shared_ptr<Reading> &inFlight()
{
    static std::shared_ptr<Reading> reading;
    return reading;
}

// Queued calls run in the order they were posted, so the worker's startDeadlineOnMain runs before
// its finishOnMain, which can then cancel the timer. Without an application object the work is
// dropped.
void onMain(std::function<void()> work)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

// The program's own directory comes first, so a codex script in an nvm version's bin directory
// finds the node installed beside it, even when the inherited PATH lacks it.
QByteArray childPathVariable(const QString &program, const QString &ownPath)
{
    QStringList entries{QFileInfo(program).absolutePath(), QStringLiteral("/usr/local/bin"),
                        QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
    // An empty PATH is left out rather than joined as an empty entry, which
    // would mean the working directory.
    if (!ownPath.isEmpty())
        entries << ownPath;
    return QFile::encodeName(entries.join(QLatin1Char(':')));
}

// A write to a pipe whose reader is gone raises SIGPIPE; it is blocked on
// this thread and a pending one is taken away so it never reaches the process.
void swallowPendingSigpipe()
{
    sigset_t pipeSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigset_t pending;
    if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
        timespec zero{0, 0};
        // The zero timeout takes the pending signal without waiting. This relies on SIGPIPE being
        // blocked in the calling thread.
        sigtimedwait(&pipeSet, nullptr, &zero);
    }
}

// On success the caller owns the child and both descriptors. On failure it returns -1, leaves the
// two output arguments as they were and has closed every pipe end it opened.
pid_t spawnCodex(const QString &program, const QByteArray &pathValue, int &stdinFd, int &stdoutFd)
{
    int in[2], out[2];
    // Close-on-exec keeps the original pipe ends out of the child, and out of other programs
    // started at the same time. The copies that dup2 makes as descriptors 0 and 1 do not carry the
    // flag and stay open.
    if (::pipe2(in, O_CLOEXEC) != 0)
        return -1;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return -1;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setpgroup(&attr, 0); // a group of its own, led by the child
    // A signal mask and ignored signals both survive exec. The worker has SIGPIPE blocked, so the
    // child is given an empty mask, and the listed signals return to their default action; with
    // SIGTERM ignored, endGroup would have to wait out its whole grace time.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK
                                        | POSIX_SPAWN_SETSIGDEF);

    // The inherited PATH is left out so that the child sees exactly one. envStore owns the strings
    // and is filled completely before pointers into it are taken; it must outlive the posix_spawn
    // call.
    std::vector<QByteArray> envStore;
    for (char **e = environ; e && *e; ++e) {
        if (std::strncmp(*e, "PATH=", 5) != 0)
            envStore.emplace_back(*e);
    }
    envStore.push_back("PATH=" + pathValue);
    std::vector<char *> envp;
    for (QByteArray &entry : envStore)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    QByteArray path = QFile::encodeName(program);
    QByteArray arg = "app-server";
    char *argv[] = {path.data(), arg.data(), nullptr};

    pid_t pid = -1;
    const int rc = posix_spawn(&pid, path.constData(), &actions, &attr, argv, envp.data());
    // After the spawn the parent also gives up the child's pipe ends. If it kept out[1], reading
    // would never report the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(in[0]);
    ::close(out[1]);
    if (rc != 0) {
        ::close(in[1]);
        ::close(out[0]);
        return -1;
    }
    stdinFd = in[1];
    stdoutFd = out[0];
    return pid;
}

// Reads answer lines until the one with id 2: its "result" object, or
// nothing (end of output, error answer, oversized line, backstop expiry).
std::optional<QJsonObject> readAnswer(int fd, std::int64_t backstopMs)
{
    using Steady = std::chrono::steady_clock;
    // A steady clock keeps the limit unaffected by changes to the system time.
    const auto giveUp = Steady::now() + std::chrono::milliseconds(backstopMs);
    QByteArray buffer;
    char chunk[16384];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Steady::now()).count();
        if (left <= 0)
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        // The wait is cut to at most a minute so that it fits an int. A timeout here is not final:
        // the loop goes round and checks the remaining time again.
        const int ready = ::poll(&p, 1, int(std::min<long long>(left, 60000)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return std::nullopt;
        if (ready == 0)
            continue;
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the output, which is also how a reading ends after the deadline has
        // killed the group.
        if (n <= 0)
            return std::nullopt;
        buffer.append(chunk, n);
        qsizetype nl;
        // One read may bring several lines or only part of one. Complete lines are taken off the
        // front, and the remainder waits in the buffer for the next read.
        while ((nl = buffer.indexOf('\n')) >= 0) {
            const QByteArray line = buffer.left(nl);
            buffer.remove(0, nl + 1);
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject())
                continue;
            const QJsonObject message = doc.object();
            // An absent or non-integer id gives an empty optional, which also differs from 2, so
            // notifications and the answer to request 1 are both passed over.
            if (integerValue(message.value(QLatin1String("id"))) != 2)
                continue;
            const QJsonValue result = message.value(QLatin1String("result"));
            // An error answer carries id 2 but no result object, so the reading ends here instead
            // of waiting for the deadline.
            if (!result.isObject())
                return std::nullopt;
            return result.toObject();
        }
        // Checked after the complete lines are gone, so only an unfinished line counts, not the
        // total output.
        if (buffer.size() > kMaxLineBytes)
            return std::nullopt;
    }
}

// Ends the child's whole group: SIGTERM, up to `graceMs` for the child to
// exit (checked without reaping, so the group id stays ours), SIGKILL for
// whatever is left, then the child is reaped.
void endGroup(pid_t pid, std::int64_t graceMs)
{
    ::kill(-pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
    for (;;) {
        siginfo_t info{};
        // With WNOHANG, waitid also returns 0 when the child is still running. `info` is zeroed
        // for each try, so si_pid equals pid only after a real exit. WNOWAIT leaves the child
        // unreaped.
        if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            break;
        if (std::chrono::steady_clock::now() >= until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(-pid, SIGKILL);
    // Reaping comes last because it frees the pid for reuse. The SIGKILL before it is sent even if
    // the child left in time, since processes it started may remain in the group.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

void finishOnMain(const std::shared_ptr<Reading> &reading, std::optional<QJsonObject> result)
{
    // A timer that has already fired has set its token to 0, so only timers still armed are
    // cancelled.
    if (reading->deadline)
        reading->scheduler->cancel(reading->deadline);
    if (reading->grace)
        reading->scheduler->cancel(reading->grace);
    reading->deadline = reading->grace = 0;
    // The slot is emptied before the callbacks run, so a callback that calls fetch again starts a
    // new reading instead of joining this finished one.
    if (inFlight() == reading)
        inFlight().reset();
    std::optional<CodexPlanUsage> usage;
    if (result)
        usage = CodexPlanGauge::parse(*result, *reading->clock);
    std::vector<Done> waiters;
    // The callbacks run from a local list, so nothing they do can alter the vector being walked.
    // Each gets the same reading, or none if the program, the exchange or the parsing failed.
    waiters.swap(reading->waiters);
    for (Done &done : waiters)
        done(usage);
}

// Arms two stages: SIGTERM to the group after deadlineMs, then SIGKILL after killGraceMs more. The
// timers do not call the waiters themselves; killing the group ends the output, and the worker
// then finishes the reading in the usual way.
void startDeadlineOnMain(const std::shared_ptr<Reading> &reading, std::int64_t deadlineMs)
{
    // A weak pointer keeps an armed timer from prolonging the life of the reading.
    std::weak_ptr<Reading> weak = reading;
    reading->deadline = reading->scheduler->after(deadlineMs, [weak] {
        auto r = weak.lock();
        if (!r)
            return;
        r->deadline = 0;
        r->signalGroup(SIGTERM);
        r->grace = r->scheduler->after(r->killGraceMs, [weak] {
            if (auto r2 = weak.lock()) {
                r2->grace = 0;
                r2->signalGroup(SIGKILL);
            }
        });
    });
}

void runReading(std::shared_ptr<Reading> reading, QString home, QString ownPath,
                std::int64_t deadlineMs, std::int64_t graceMs)
{
    // The block is per thread and lasts as long as this worker. If codex exits before reading its
    // input, writing fails with an error instead of ending the whole application.
    sigset_t pipeSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, nullptr);

    const std::optional<QString> program = CodexPlanGauge::codexExecutable(home, ownPath);
    if (!program) {
        onMain([reading] { finishOnMain(reading, std::nullopt); });
        return;
    }
    int in = -1, out = -1;
    const pid_t pid = spawnCodex(*program, childPathVariable(*program, ownPath), in, out);
    if (pid < 0) {
        onMain([reading] { finishOnMain(reading, std::nullopt); });
        return;
    }
    {
        std::lock_guard<std::mutex> guard(reading->lock);
        // Published before the deadline is posted, so the timer's signalGroup finds a group to
        // signal.
        reading->pid = pid;
    }
    onMain([reading, deadlineMs] { startDeadlineOnMain(reading, deadlineMs); });

    std::optional<QJsonObject> result;
    // The input pipe stays open until the group has ended, so the program sees no end of input
    // while it is still answering.
    if (writeAllToFd(in, CodexPlanGauge::requestBytes())) {
        // The deadline normally ends the group long before this; it only
        // matters when something outside the group still holds the pipe.
        result = readAnswer(out, deadlineMs + graceMs + 5000);
    } else {
        swallowPendingSigpipe();
    }
    {
        std::lock_guard<std::mutex> guard(reading->lock);
        // From here only endGroup signals the group. This must come before it, because endGroup
        // reaps the child and the pid may then be reused.
        reading->finished = true;
    }
    endGroup(pid, graceMs);
    ::close(in);
    ::close(out);
    // Posted after endGroup, so the child is already reaped when the waiters are called. A child
    // slow to react to SIGTERM therefore delays even a good answer by up to graceMs.
    onMain([reading, result] { finishOnMain(reading, result); });
}

} // namespace

// Lists places to look without checking that they exist; the order decides which installation
// wins, with fixed locations ahead of PATH. A path may appear twice, which only costs a second
// test.
QStringList CodexPlanGauge::candidates(const QString &home, const QString &pathVariable)
{
    QStringList list{
        home + QStringLiteral("/.local/bin/codex"),
        QStringLiteral("/usr/local/bin/codex"),
        QStringLiteral("/usr/bin/codex"),
        home + QStringLiteral("/.npm-global/bin/codex"),
        home + QStringLiteral("/.volta/bin/codex"),
        home + QStringLiteral("/.bun/bin/codex"),
        home + QStringLiteral("/.local/share/pnpm/codex"),
    };
    const QString nvm = home + QStringLiteral("/.nvm/versions/node");
    // A missing nvm directory gives an empty list and adds nothing.
    const QStringList versions = sortedVersions(
        QDir(nvm).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort));
    for (const QString &version : versions)
        list << nvm + QLatin1Char('/') + version + QStringLiteral("/bin/codex");
    for (const QString &entry : pathVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Relative entries would depend on the working directory.
        if (QDir::isAbsolutePath(entry))
            list << QDir::cleanPath(entry) + QStringLiteral("/codex");
    }
    return list;
}

QStringList CodexPlanGauge::sortedVersions(QStringList names)
{
    // Sorts the highest version first: v9.1.0, v20.0.0, v18.2.0 becomes v20, v18, v9, where plain
    // text order would put v9 on top. Names that compare equal, such as "v07" and "v7", keep their
    // given order.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return naturalCompare(a, b) > 0; });
    return names;
}

// The first candidate that is an executable file wins; it is not run to see whether it works.
std::optional<QString> CodexPlanGauge::codexExecutable(const QString &home, const QString &pathVariable)
{
    for (const QString &candidate : candidates(home, pathVariable)) {
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<QString> CodexPlanGauge::codexExecutable()
{
    return codexExecutable(QDir::homePath(), qEnvironmentVariable("PATH"));
}

// One JSON message per line, all sent at once without waiting for the first answer. readAnswer
// looks for id 2, so the last request's id and that test must change together.
QByteArray CodexPlanGauge::requestBytes()
{
    return QByteArrayLiteral(
        "{\"id\":1,\"method\":\"initialize\",\"params\":{\"clientInfo\":{\"name\":\"pebblo\",\"version\":\"1\"}}}\n"
        "{\"method\":\"initialized\"}\n"
        "{\"id\":2,\"method\":\"account/rateLimits/read\"}\n");
}

bool CodexPlanGauge::fetchInFlight()
{
    return bool(inFlight());
}

void CodexPlanGauge::fetch(Done done)
{
    fetch(std::move(done), CodexFetchOptions{});
}

void CodexPlanGauge::fetch(Done done, const CodexFetchOptions &options)
{
    // A call that joins a running reading has its own options ignored; the deadline, clock and
    // paths of the first call apply.
    if (auto &running = inFlight()) {
        running->waiters.push_back(std::move(done));
        return;
    }
    const QString home = options.home.isEmpty() ? QDir::homePath() : options.home;
    const QString ownPath = options.pathVariable ? *options.pathVariable : qEnvironmentVariable("PATH");
    // The static initialiser makes the connection once per process, and the handler looks up
    // whatever reading is running at that time. It sends SIGKILL straight away, as no event loop
    // will be left to run the grace timer.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // A reading cut short by quitting leaves no codex behind.
        static const bool watching = [app] {
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
                if (const auto &running = inFlight())
                    running->signalGroup(SIGKILL);
            });
            return true;
        }();
        Q_UNUSED(watching);
    }
    auto reading = std::make_shared<Reading>();
    reading->scheduler = options.scheduler ? options.scheduler : &Scheduler::main();
    reading->clock = options.clock ? options.clock : &Clock::system();
    reading->killGraceMs = options.killGraceMs;
    reading->waiters.push_back(std::move(done));
    // Registered before the thread starts, so a later fetch joins. The result comes back as a
    // queued call, so `done` does not run before this function returns to the event loop.
    inFlight() = reading;
    // The search for the program and the exchange both run off the main thread.
    std::thread(runReading, reading, home, ownPath, options.deadlineMs, options.killGraceMs).detach();
}

// Windows are sorted by their duration, not by being primary or secondary. A window lacking a
// numeric percentage or a usable reset time is skipped on its own.
std::optional<CodexPlanUsage> CodexPlanGauge::parse(const QJsonObject &result, const Clock &clock)
{
    const QJsonValue limitsValue = result.value(QLatin1String("rateLimits"));
    if (!limitsValue.isObject())
        return std::nullopt;
    const QJsonObject limits = limitsValue.toObject();

    CodexPlanUsage usage;
    if (const QJsonValue plan = limits.value(QLatin1String("planType")); plan.isString())
        usage.planType = plan.toString();
    usage.updatedAt = clock.now();

    for (const char *key : {"primary", "secondary"}) {
        const QJsonValue windowValue = limits.value(QLatin1String(key));
        if (!windowValue.isObject())
            continue;
        const QJsonObject window = windowValue.toObject();
        const QJsonValue used = window.value(QLatin1String("usedPercent"));
        const std::optional<QDateTime> resets = unixDate(window.value(QLatin1String("resetsAt")));
        if (!used.isDouble() || !resets)
            continue;
        // Out-of-range percentages are clamped, not refused: -3 becomes 0 and 120 becomes 100.
        const PlanWindow plan{std::min(100.0, std::max(0.0, used.toDouble())), *resets};
        const std::optional<qint64> minutes = integerValue(window.value(QLatin1String("windowDurationMins")));
        // 1440 minutes is one day: 300 goes to fiveHour and 10080 to sevenDay. A missing or
        // fractional duration goes to sevenDay. If both windows fall on the same side, the
        // secondary one replaces the primary.
        if (minutes && *minutes <= 1440)
            usage.fiveHour = plan;
        else
            usage.sevenDay = plan;
    }

    if (const QJsonValue creditsValue = result.value(QLatin1String("rateLimitResetCredits"));
        creditsValue.isObject()) {
        const QJsonObject credits = creditsValue.toObject();
        usage.resetCredits = integerValue(credits.value(QLatin1String("availableCount")));
        // A missing or mistyped list becomes an empty array, so the count can be known without an
        // expiry date.
        const QJsonArray list = credits.value(QLatin1String("credits")).toArray();
        for (const QJsonValue &item : list) {
            if (!item.isObject())
                continue;
            const QJsonObject credit = item.toObject();
            if (credit.value(QLatin1String("status")) != QLatin1String("available"))
                continue;
            const std::optional<QDateTime> expires = unixDate(credit.value(QLatin1String("expiresAt")));
            // Keeps the earliest expiry among the available credits; one without a usable date is
            // left out of the comparison.
            if (expires && (!usage.resetCreditExpiresAt || *expires < *usage.resetCreditExpiresAt))
                usage.resetCreditExpiresAt = expires;
        }
    }

    // Plan type or credits alone do not make a reading; at least one window is required.
    if (!usage.fiveHour && !usage.sevenDay)
        return std::nullopt;
    return usage;
}

QString CodexPlanGauge::pillLabel(const std::optional<CodexPlanUsage> &usage, const Clock &clock)
{
    if (usage) {
        // Rounds to the nearest whole number, halves upwards: 42.5 shows as 43%. The colour uses
        // the unrounded value, so 49.6 shows as 50% but keeps the colour below 50.
        if (const auto pct = ClaudePlanGauge::dominantPct(usage->planUsage(), clock))
            return QStringLiteral("Codex %1%").arg(qint64(std::round(*pct)));
    }
    return QStringLiteral("Codex \u2014");
}

QString CodexPlanGauge::color(const std::optional<CodexPlanUsage> &usage, const Clock &clock)
{
    // A missing reading is passed on as no percentage, which gets the neutral colour for "none".
    return ClaudePlanGauge::color(usage ? ClaudePlanGauge::dominantPct(usage->planUsage(), clock)
                                        : std::nullopt);
}
