// links: pebblo_hooks pebblo_state pebblo_model pebblo_platform
//
// The hook server over real sockets: ordinary events per second with 1 and
// 32 concurrent relays, the write-to-reply latency of one event, and the time
// from a decision on the approval card to the reply bytes at the relay.
// The main thread runs the event loop (where requests are applied); the
// benchmarks run on a thread of their own. Concurrent relays are separate
// processes, as the agents' relays are (this program started again with
// --relay): threads of the benchmark's own process would measure its
// scheduling more than the server.
//
//   bench_hook_server [benchmark flags]
//   bench_hook_server --relay <socket> <milliseconds>   (one relay process)

#include "state/island_notifications.h"
#include "hooks/hook_server.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

HookServer *g_server = nullptr;
AppState *g_state = nullptr;
sockaddr_un g_addr;

const QByteArray kEvent = QByteArrayLiteral(
    "{\"hook_event_name\":\"PreToolUse\",\"session_id\":\"bench-session\",\"cwd\":\"/home/u/proj\","
    "\"term_program\":\"vscode\",\"tool_name\":\"Bash\",\"tool_input\":{\"command\":\"make -j8\"}}\n");

int connectClient()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&g_addr), sizeof(g_addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One relay exchange; returns false when no full reply line came back.
bool exchange(const QByteArray &line, char *reply, size_t cap, size_t *got)
{
    const int fd = connectClient();
    if (fd < 0)
        return false;
    if (::send(fd, line.constData(), line.size(), MSG_NOSIGNAL) != line.size()) {
        ::close(fd);
        return false;
    }
    size_t n = 0;
    while (n < cap) {
        const ssize_t r = ::recv(fd, reply + n, cap - n, 0);
        if (r <= 0)
            break;
        n += static_cast<size_t>(r);
        if (std::memchr(reply, '\n', n))
            break;
    }
    ::close(fd);
    *got = n;
    return n > 0 && reply[n - 1] == '\n';
}

// One relay process: exchanges events for `ms` milliseconds, then writes
// each exchange's microseconds (doubles) and its failure count to stdout.
int relayMain(const char *socketPath, int ms)
{
    std::memset(&g_addr, 0, sizeof(g_addr));
    g_addr.sun_family = AF_UNIX;
    std::strncpy(g_addr.sun_path, socketPath, sizeof(g_addr.sun_path) - 1);
    std::vector<double> samples;
    samples.reserve(1 << 16);
    double failures = 0;
    char reply[64];
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        size_t got = 0;
        const auto start = Clock::now();
        if (!exchange(kEvent, reply, sizeof(reply), &got) || got != 12 || std::memcmp(reply, "{\"ok\":true}\n", 12) != 0)
            failures += 1;
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    samples.push_back(failures);
    const char *p = reinterpret_cast<const char *>(samples.data());
    size_t left = samples.size() * sizeof(double);
    while (left > 0) {
        const ssize_t w = ::write(1, p, left);
        if (w <= 0)
            return 1;
        p += w;
        left -= size_t(w);
    }
    return 0;
}

std::mutex g_latencyLock;
std::vector<double> g_latencies; // microseconds

void reportPercentiles(benchmark::State &state, std::vector<double> &samples)
{
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[std::min(samples.size() - 1, size_t(q * samples.size()))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = samples.back();
}

template <typename F>
void onMain(F &&f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<F>(f), Qt::BlockingQueuedConnection);
}

// Waits until the main thread has applied every request queued so far, so
// one benchmark's backlog does not load the next.
void drainMain()
{
    onMain([] {});
}

std::string g_self;
std::string g_socketPath;

// `relays` relay processes at once for `ms` milliseconds: events per second
// over all of them and the percentiles of their exchanges.
void BM_RelayProcesses(benchmark::State &state)
{
    drainMain();
    const int relays = int(state.range(0));
    const int ms = 2000;
    std::vector<double> all;
    double failures = 0;
    double seconds = 0;
    for (auto _ : state) {
        struct Child
        {
            pid_t pid = -1;
            int out = -1;
            std::string bytes;
        };
        std::vector<Child> children(static_cast<size_t>(relays));
        const std::string msText = std::to_string(ms);
        const auto start = Clock::now();
        for (Child &c : children) {
            int fds[2];
            if (::pipe(fds) != 0)
                continue;
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
            posix_spawn_file_actions_addclose(&actions, fds[0]);
            char *args[] = {g_self.data(), const_cast<char *>("--relay"), g_socketPath.data(),
                            const_cast<char *>(msText.c_str()), nullptr};
            if (posix_spawn(&c.pid, g_self.c_str(), &actions, nullptr, args, environ) != 0)
                c.pid = -1;
            posix_spawn_file_actions_destroy(&actions);
            ::close(fds[1]);
            c.out = fds[0];
        }
        // Read every pipe as it fills, so that no relay blocks on a full one.
        std::vector<pollfd> open;
        for (Child &c : children)
            if (c.out >= 0)
                open.push_back({c.out, POLLIN, 0});
        char buf[1 << 16];
        while (!open.empty()) {
            ::poll(open.data(), open.size(), -1);
            for (size_t i = 0; i < open.size();) {
                if (open[i].revents == 0) {
                    ++i;
                    continue;
                }
                const ssize_t r = ::read(open[i].fd, buf, sizeof(buf));
                auto it = std::find_if(children.begin(), children.end(), [&](const Child &c) { return c.out == open[i].fd; });
                if (r > 0) {
                    it->bytes.append(buf, size_t(r));
                    ++i;
                } else {
                    ::close(open[i].fd);
                    open.erase(open.begin() + long(i));
                }
            }
        }
        for (Child &c : children) {
            if (c.pid > 0)
                ::waitpid(c.pid, nullptr, 0);
            const size_t n = c.bytes.size() / sizeof(double);
            if (n == 0) {
                failures += 1;
                continue;
            }
            const auto *d = reinterpret_cast<const double *>(c.bytes.data());
            all.insert(all.end(), d, d + n - 1);
            failures += d[n - 1];
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["relays"] = relays;
    state.counters["events_per_s"] = seconds > 0 ? double(all.size()) / seconds : 0;
    state.counters["failures"] = failures;
    reportPercentiles(state, all);
}

void BM_OrdinaryEvents(benchmark::State &state)
{
    if (state.thread_index() == 0)
        drainMain();
    if (state.thread_index() == 0) {
        std::lock_guard<std::mutex> guard(g_latencyLock);
        g_latencies.clear();
    }
    std::vector<double> local;
    local.reserve(1 << 16);
    char reply[64];
    int64_t failures = 0;
    for (auto _ : state) {
        size_t got = 0;
        const auto start = Clock::now();
        if (!exchange(kEvent, reply, sizeof(reply), &got) || got != 12 || std::memcmp(reply, "{\"ok\":true}\n", 12) != 0)
            ++failures;
        local.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["events_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["failures"] = double(failures);
    {
        std::lock_guard<std::mutex> guard(g_latencyLock);
        g_latencies.insert(g_latencies.end(), local.begin(), local.end());
    }
}

// Write-to-reply latency alone: the relay is connected before the clock starts.
void BM_EventWriteToReply(benchmark::State &state)
{
    drainMain();
    std::vector<double> samples;
    char reply[64];
    for (auto _ : state) {
        const int fd = connectClient();
        const auto start = Clock::now();
        ::send(fd, kEvent.constData(), kEvent.size(), MSG_NOSIGNAL);
        size_t n = 0;
        while (n < sizeof(reply)) {
            const ssize_t r = ::recv(fd, reply + n, sizeof(reply) - n, 0);
            if (r <= 0 || std::memchr(reply, '\n', n + r)) {
                n += r > 0 ? r : 0;
                break;
            }
            n += r;
        }
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        ::close(fd);
    }
    reportPercentiles(state, samples);
}

// From the decision on the approval card to the reply bytes in the relay's
// socket: the whole sendApprovalDecision call is timed on the main thread,
// and right after it returns the relay's socket must already hold the line
// (checked without waiting; "late" counts the times it did not).
void BM_DecisionToWire(benchmark::State &state)
{
    drainMain();
    std::vector<double> samples;
    int n = 0;
    int64_t late = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray request = QByteArrayLiteral(
            "{\"hook_event_name\":\"PermissionRequest\",\"session_id\":\"s") + QByteArray::number(n++) +
            QByteArrayLiteral("\",\"cwd\":\"/home/u/proj\",\"term_program\":\"vscode\",\"tool_name\":\"Bash\","
                              "\"tool_input\":{\"command\":\"rm -rf build\"}}\n");
        const int fd = connectClient();
        ::send(fd, request.constData(), request.size(), MSG_NOSIGNAL);
        bool held = false;
        while (!held) {
            onMain([&] { held = g_server->hasRealPendingApproval(); });
            if (!held)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        state.ResumeTiming();
        double us = 0;
        onMain([&] {
            const auto start = Clock::now();
            g_server->sendApprovalDecision(QStringLiteral("allow"));
            us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        });
        state.PauseTiming();
        char buf[64];
        if (::recv(fd, buf, sizeof(buf), MSG_DONTWAIT) != 31)
            ++late;
        samples.push_back(us);
        ::close(fd);
        state.ResumeTiming();
    }
    state.counters["late"] = double(late);
    reportPercentiles(state, samples);
}

// What applying one ordinary event costs the main thread (AppState updates),
// so that the main thread keeps up with the socket.
void BM_ApplyEventOnMain(benchmark::State &state)
{
    const QJsonObject payload = QJsonDocument::fromJson(kEvent).object();
    const QString name = payload.value(QLatin1String("hook_event_name")).toString();
    for (auto _ : state) {
        onMain([&] {
            for (int i = 0; i < 1000; ++i)
                g_server->processEvent(name, payload);
        });
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_OrdinaryEventsLatencyReport(benchmark::State &state)
{
    for (auto _ : state) {
    }
    std::lock_guard<std::mutex> guard(g_latencyLock);
    reportPercentiles(state, g_latencies);
}

BENCHMARK(BM_OrdinaryEvents)->Threads(1)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_OrdinaryEventsLatencyReport)->Iterations(1);
BENCHMARK(BM_RelayProcesses)->Arg(1)->Arg(32)->Iterations(1)->UseRealTime();
BENCHMARK(BM_EventWriteToReply)->Iterations(20000)->UseRealTime();
BENCHMARK(BM_DecisionToWire)->Iterations(2000)->UseRealTime();
BENCHMARK(BM_ApplyEventOnMain)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--relay") == 0)
        return relayMain(argv[2], std::atoi(argv[3]));
    g_self = QFile::encodeName(QFileInfo(QFile::decodeName(argv[0])).absoluteFilePath()).toStdString();
    QTemporaryDir home;
    const QByteArray root = home.path().toUtf8();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_STATE_HOME", (root + "/state").constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    MemorySettingsStore settings;
    VirtualTime time;
    AppState::Dependencies deps;
    deps.settings = &settings;
    deps.clock = &time;
    deps.scheduler = &time;
    auto state = AppState::create(std::move(deps));
    g_state = state.get();
    NotificationCenter notifications;
    HookServer::Config config;
    config.supportDir = home.path() + QStringLiteral("/Brimlet");
    config.state = g_state;
    config.scheduler = &time;
    config.notifications = &notifications;
    HookServer server(config);
    g_server = &server;
    server.start();
    if (!server.waitUntilReady())
        return 1;
    std::memset(&g_addr, 0, sizeof(g_addr));
    g_addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(server.socketPath());
    std::memcpy(g_addr.sun_path, path.constData(), path.size());
    g_socketPath = path.toStdString();

    std::thread runner([&] {
        benchmark::RunSpecifiedBenchmarks();
        QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    app.exec();
    runner.join();
    server.stop();
    benchmark::Shutdown();
    return 0;
}
