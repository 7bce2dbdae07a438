#include "hooks/hook_server.h"

#include "platform/app_log.h"
#include "state/island_notifications.h"
#include "hooks/claude_plan_gauge.h"
#include "hooks/fd_watcher.h"
#include "hooks/hook_installer.h"
#include "hooks/hook_line_reader.h"
#include "hooks/hook_socket.h"
#include "platform/clock.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QSocketNotifier>
#include <QThread>

#include <chrono>
#include <deque>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

struct HookServer::Shared
{
    std::mutex connectionLock; // guards connectionCount, readers and writers
    int connectionCount = 0;
    // Connections whose request is still being read: the cap counts these.
    // A slot is freed once the request is read, before its reply goes out,
    // so a relay that reconnects the moment it has its answer finds it free.
    int readers = 0;
    int writers = 0; // background reply writers still running
    std::condition_variable idle;

    std::atomic<int> serverFD{-1};
    std::atomic<bool> stopping{false};

    std::mutex readyLock;
    std::condition_variable readyChanged;
    bool ready = false;

    // Connection threads stay for a while after their request and take the
    // next accepted connection, so a burst of events does not pay for a
    // new thread each. Each connection is still read by one thread alone.
    std::mutex poolLock; // guards queued, idleWorkers, workers
    std::condition_variable poolWake;
    std::condition_variable poolDone;
    std::deque<int> queued;
    int idleWorkers = 0;
    int workers = 0;

    // Lives on the main thread; requests are queued to it.
    std::unique_ptr<QObject> mainContext;

    // Work handed to the main thread. The items travel through this locked
    // queue rather than inside Qt's posted events, so the hand-over of a
    // request and its descriptor is ordered by a lock every thread sees.
    struct MainWork
    {
        std::function<void()> run;
        int heldFd = -1; // closed when the work is dropped without running
        qint64 cost = 0; // what a request keeps in memory until it runs
    };
    std::mutex mainLock; // guards mainQueue, queuedCost, queuedHeld
    std::deque<MainWork> mainQueue;
    // Requests waiting for the main thread, bounded so that a busy or
    // stalled main thread cannot make memory or descriptors grow.
    qint64 queuedCost = 0;
    int queuedHeld = 0;
    std::condition_variable roomOnMain;

    // Wakes the main thread: the other threads only write to this counter
    // and never call into the event loop themselves.
    int wakeFd = -1;

    ~Shared()
    {
        for (const MainWork &work : mainQueue)
            if (work.heldFd >= 0)
                ::close(work.heldFd);
        if (wakeFd >= 0)
            ::close(wakeFd);
    }

    void wakeMain()
    {
        const std::uint64_t one = 1;
        while (::write(wakeFd, &one, sizeof(one)) < 0 && errno == EINTR) {
        }
    }

    // Queues work for the main thread; runs in arrival order.
    void postToMain(std::function<void()> run)
    {
        {
            std::lock_guard<std::mutex> guard(mainLock);
            mainQueue.push_back(MainWork{std::move(run), -1, 0});
        }
        wakeMain();
    }

    enum class Admission { Queued, TooManyHeld, Stopping };

    // Queues a request for the main thread. Waits while the queue holds
    // more than maxQueuedBytes (the connection keeps its reader slot, so
    // new connections are turned away meanwhile); a held request finding
    // maxQueuedHeldRequests already waiting is not queued.
    Admission postRequest(std::function<void()> run, qint64 lineSize, int heldFd)
    {
        const qint64 cost = lineSize + HookServer::queuedRequestOverhead;
        {
            std::unique_lock<std::mutex> lock(mainLock);
            roomOnMain.wait(lock, [&] {
                return stopping.load() || queuedCost == 0 || queuedCost + cost <= HookServer::maxQueuedBytes;
            });
            if (stopping.load())
                return Admission::Stopping;
            if (heldFd >= 0 && queuedHeld >= HookServer::maxQueuedHeldRequests)
                return Admission::TooManyHeld;
            mainQueue.push_back(MainWork{std::move(run), heldFd, cost});
            queuedCost += cost;
            if (heldFd >= 0)
                ++queuedHeld;
        }
        wakeMain();
        return Admission::Queued;
    }

    // Main thread: runs what is queued, for a slice of time at most, so
    // that a steady stream of requests leaves the event loop its turns
    // (clicks, timers, drawing); the rest runs on the next turn.
    void runQueued()
    {
        std::uint64_t count;
        while (::read(wakeFd, &count, sizeof(count)) < 0 && errno == EINTR) {
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(HookServer::mainSliceMs);
        for (bool first = true;; first = false) {
            if (!first && std::chrono::steady_clock::now() >= until) {
                bool more = false;
                {
                    std::lock_guard<std::mutex> guard(mainLock);
                    more = !mainQueue.empty();
                }
                if (more)
                    wakeMain();
                return;
            }
            MainWork work;
            {
                std::lock_guard<std::mutex> guard(mainLock);
                if (mainQueue.empty())
                    return;
                work = std::move(mainQueue.front());
                mainQueue.pop_front();
                queuedCost -= work.cost;
                if (work.heldFd >= 0)
                    --queuedHeld;
            }
            roomOnMain.notify_all();
            if (work.run)
                work.run();
        }
    }
};

namespace {

void closeFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// A relay that stopped reading must not keep a reply writer (and the
// server's stop) waiting for ever.
void limitSendTime(int fd, int ms)
{
    timeval tv;
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
}

} // namespace

HookServer &HookServer::shared()
{
    static HookServer server([] {
        Config config;
        config.installHookScript = [] { HookInstaller::shared().installHookScript(); };
        return config;
    }());
    return server;
}

HookServer::HookServer(Config config)
    : m_supportDir(config.supportDir.isEmpty() ? defaultSupportDir() : config.supportDir)
    , m_config(std::move(config))
    , m_shared(std::make_shared<Shared>())
{
    m_shared->mainContext = std::make_unique<QObject>();
    m_shared->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto *wake = new QSocketNotifier(m_shared->wakeFd, QSocketNotifier::Read, m_shared->mainContext.get());
    std::weak_ptr<Shared> weak = m_shared;
    QObject::connect(wake, &QSocketNotifier::activated, m_shared->mainContext.get(), [weak] {
        if (auto shared = weak.lock())
            shared->runQueued();
    });
    if (QCoreApplication *app = QCoreApplication::instance())
        m_shared->mainContext->moveToThread(app->thread());
}

HookServer::~HookServer()
{
    stop();
    m_lifetime.reset();
    // Queued work for this server is dropped with its context, here on the
    // main thread.
    m_shared->mainContext.reset();
}

QString HookServer::defaultSupportDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/Brimlet");
}

QString HookServer::socketPath() const
{
    return m_supportDir + QLatin1String("/bl.sock");
}

QString HookServer::hookScriptPath() const
{
    return m_supportDir + QLatin1String("/bl-hook");
}

void HookServer::blLog(const QString &message)
{
    appendAppLog(QStringLiteral("bl.log"), message);
}

void HookServer::sendLine(int fd, const QString &text)
{
    HookSocket::sendLine(fd, text.toUtf8());
}

int HookServer::connectionCount() const
{
    std::lock_guard<std::mutex> guard(m_shared->connectionLock);
    return m_shared->connectionCount;
}

void HookServer::start()
{
    if (m_started.exchange(true))
        return;
    QDir().mkpath(m_supportDir);
    ::chmod(QFile::encodeName(m_supportDir).constData(), 0700);
    if (m_config.installHookScript) {
        m_config.installHookScript();
        watchRelayFiles();
    }
    m_serverThread = std::thread([this] { serverThread(); });
}

// The relay files put back whenever they go (the support folder deleted or
// emptied while agents run). The folder and its parent are watched, since
// a deleted folder drops out of the watch and is added again once remade.
void HookServer::watchRelayFiles()
{
    auto *watch = new QFileSystemWatcher(m_shared->mainContext.get());
    const QString parent = QFileInfo(m_supportDir).absolutePath();
    const auto check = [this, watch, parent] {
        if (!QFileInfo::exists(hookScriptPath()) || !QFileInfo::exists(m_supportDir + QLatin1String("/bl-hook.py"))) {
            QDir().mkpath(m_supportDir);
            ::chmod(QFile::encodeName(m_supportDir).constData(), 0700);
            m_config.installHookScript();
            blLog(QStringLiteral("HookServer: the relay files were gone and are put back"));
        }
        // The socket went with the folder: listen again in its place.
        struct stat st;
        if (m_listening.load() && !m_shared->stopping.load()
            && ::lstat(QFile::encodeName(socketPath()).constData(), &st) != 0)
            relisten();
        for (const QString &dir : {parent, m_supportDir})
            if (!watch->directories().contains(dir) && QFileInfo(dir).isDir())
                watch->addPath(dir);
    };
    QObject::connect(watch, &QFileSystemWatcher::directoryChanged, watch, check);
    check();
}

bool HookServer::waitUntilReady(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_shared->readyLock);
    m_shared->readyChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [this] { return m_shared->ready; });
    return m_listening.load();
}

void HookServer::stop()
{
    if (!m_started.load() || m_shared->stopping.exchange(true))
        return;
    {
        // Wakes connection threads waiting for room on the main thread.
        std::lock_guard<std::mutex> guard(m_shared->mainLock);
    }
    m_shared->roomOnMain.notify_all();
    if (const int listening = m_shared->serverFD.load(); listening >= 0)
        ::shutdown(listening, SHUT_RDWR); // wakes the blocked accept
    if (m_serverThread.joinable())
        m_serverThread.join();
    // The thread may have stored the descriptor after the look above; it
    // then saw the stop and left without accepting.
    const int fd = m_shared->serverFD.load();
    if (fd >= 0) {
        ::close(fd);
        m_shared->serverFD.store(-1);
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
    m_listening.store(false);
    {
        std::unique_lock<std::mutex> lock(m_shared->poolLock);
        m_shared->poolWake.notify_all();
        m_shared->poolDone.wait(lock, [this] { return m_shared->workers == 0; });
    }
    {
        std::unique_lock<std::mutex> lock(m_shared->connectionLock);
        m_shared->idle.wait(lock, [this] {
            return m_shared->connectionCount == 0 && m_shared->writers == 0;
        });
    }
    // Requests not yet applied are dropped; like the held connections
    // below, their connections end without a reply and the agents ask.
    std::deque<Shared::MainWork> dropped;
    {
        std::lock_guard<std::mutex> guard(m_shared->mainLock);
        dropped.swap(m_shared->mainQueue);
        m_shared->queuedCost = 0;
        m_shared->queuedHeld = 0;
    }
    for (Shared::MainWork &work : dropped) {
        if (work.heldFd >= 0)
            ::close(work.heldFd);
    }
    dropped.clear();
    // Held connections end without a reply; their relays ask in the agent.
    approvalFDSource.reset();
    questionFDSource.reset();
    pendingApprovalFD = -1;
    pendingQuestionFD = -1;
    m_approvalToken = m_questionToken = 0;
}

void HookServer::relisten()
{
    const HookSocket::Result bound = HookSocket::listenAt(QFile::encodeName(socketPath()), 0600, maxConnections);
    if (bound.outcome != HookSocket::Outcome::Listening) {
        blLog(QStringLiteral("HookServer: the socket was deleted and could not be made again: ") + bound.message);
        return;
    }
    // The server thread, woken on the old socket, moves to the new one.
    const int old = m_shared->serverFD.exchange(bound.fd);
    if (old >= 0)
        ::shutdown(old, SHUT_RDWR);
    blLog(QStringLiteral("HookServer: the socket was deleted; listening again"));
}

void HookServer::serverThread()
{
    auto markReady = [this](bool listening) {
        m_listening.store(listening);
        std::lock_guard<std::mutex> guard(m_shared->readyLock);
        m_shared->ready = true;
        m_shared->readyChanged.notify_all();
    };

    const QByteArray path = QFile::encodeName(socketPath());
    const HookSocket::Result bound = HookSocket::listenAt(path, 0600, maxConnections);
    if (bound.outcome != HookSocket::Outcome::Listening) {
        const QString line = QStringLiteral("HookServer: ") + bound.message;
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        blLog(line);
        markReady(false);
        return;
    }
    m_shared->serverFD.store(bound.fd);
    markReady(true);

    const uid_t ownUid = ::geteuid();
    int failedAccepts = 0;
    QString lastAcceptError;
    int listening = bound.fd;
    for (;;) {
        if (m_shared->stopping.load())
            break;
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (m_shared->stopping.load()) {
            closeFd(fd);
            break;
        }
        if (fd < 0) {
            const int err = errno;
            // A new socket took the place of one whose file was deleted.
            if (const int now = m_shared->serverFD.load(); now >= 0 && now != listening) {
                ::close(listening);
                listening = now;
                continue;
            }
            if (err == EINTR || err == ECONNABORTED || err == EPROTO || err == EPERM)
                continue;
            if (err == EMFILE || err == ENFILE || err == ENOBUFS || err == ENOMEM) {
                // Out of descriptors or memory: the waiting relay stays in the
                // backlog; try again shortly instead of giving up for good.
                // The log may need a descriptor too: report once served again.
                lastAcceptError = QString::fromLocal8Bit(std::strerror(err));
                ++failedAccepts;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            blLog(QStringLiteral("HookServer: accept failed: %1; no longer serving")
                      .arg(QString::fromLocal8Bit(std::strerror(err))));
            break;
        }
        if (failedAccepts > 0) {
            blLog(QStringLiteral("HookServer: accept failed (%1) %2 times; accepting again")
                      .arg(lastAcceptError).arg(failedAccepts));
            failedAccepts = 0;
        }
        if (!HookSocket::peerHasUid(fd, ownUid)) {
            ::close(fd);
            continue;
        }
        int n;
        {
            std::lock_guard<std::mutex> guard(m_shared->connectionLock);
            n = m_shared->readers;
            if (n < maxConnections) {
                m_shared->readers = n + 1;
                ++m_shared->connectionCount;
            }
        }
        if (n >= maxConnections) {
            ::close(fd);
            continue;
        }
        bool handed = false;
        {
            std::lock_guard<std::mutex> guard(m_shared->poolLock);
            if (m_shared->idleWorkers > static_cast<int>(m_shared->queued.size())) {
                m_shared->queued.push_back(fd);
                handed = true;
            } else {
                ++m_shared->workers;
            }
        }
        if (handed) {
            m_shared->poolWake.notify_one();
            continue;
        }
        try {
            std::thread([this, fd] { connectionThread(fd); }).detach();
        } catch (const std::system_error &) {
            ::close(fd);
            {
                std::lock_guard<std::mutex> guard(m_shared->poolLock);
                --m_shared->workers;
            }
            std::lock_guard<std::mutex> guard(m_shared->connectionLock);
            --m_shared->connectionCount;
            --m_shared->readers;
            m_shared->idle.notify_all();
        }
    }
    // Replaced at the stop, before this thread moved over: stop() closes
    // only the newest socket.
    if (listening != m_shared->serverFD.load())
        ::close(listening);
}

void HookServer::connectionThread(int fd)
{
    for (;;) {
        handleClient(fd);
        std::unique_lock<std::mutex> lock(m_shared->poolLock);
        ++m_shared->idleWorkers;
        m_shared->poolWake.wait_for(lock, std::chrono::seconds(10), [this] {
            return !m_shared->queued.empty() || m_shared->stopping.load();
        });
        --m_shared->idleWorkers;
        if (m_shared->queued.empty())
            break;
        fd = m_shared->queued.front();
        m_shared->queued.pop_front();
    }
    std::lock_guard<std::mutex> guard(m_shared->poolLock);
    --m_shared->workers;
    m_shared->poolDone.notify_all();
}

int HookServer::replyTimeoutMs() const
{
    return m_config.receiveTimeoutMs > 0 ? m_config.receiveTimeoutMs : receiveTimeoutSeconds * 1000;
}

void HookServer::handleClient(int fd)
{
    const int ms = replyTimeoutMs();
    auto setReceiveTimeout = [fd](qint64 limitMs) {
        timeval tv;
        tv.tv_sec = static_cast<time_t>(limitMs / 1000);
        tv.tv_usec = static_cast<suseconds_t>((limitMs % 1000) * 1000);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    };
    setReceiveTimeout(ms);

    // The time-out also bounds the whole request: a peer that trickles a
    // byte now and then would otherwise keep its reader slot for hours.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    HookLineReader reader(maxPayload);
    char buffer[HookLineReader::chunkSize];
    for (bool first = true;; first = false) {
        if (!first) {
            const qint64 left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now())
                                    .count();
            if (left <= 0)
                break;
            setReceiveTimeout(left);
        }
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || reader.feed(buffer, static_cast<std::size_t>(n)))
            break;
    }

    bool reading = true;
    auto doneReading = [this, &reading] {
        if (!reading)
            return;
        reading = false;
        std::lock_guard<std::mutex> guard(m_shared->connectionLock);
        --m_shared->readers;
    };

    const qint64 lineSize = reader.line().size();
    HookRequest request = HookRequest::classify(reader.line());
    bool held = false;
    switch (request.kind) {
    case HookRequest::Kind::Invalid:
        doneReading();
        HookSocket::sendLine(fd, kHookOkReply);
        break;
    case HookRequest::Kind::StatusLine:
    case HookRequest::Kind::Event: {
        const auto admitted = m_shared->postRequest(
            [this, request = std::move(request)]() mutable { dispatchOnMain(std::move(request), -1, nullptr); },
            lineSize, -1);
        doneReading();
        // Acknowledges receipt only: the handler has not run yet.
        if (admitted == Shared::Admission::Queued)
            HookSocket::sendLine(fd, kHookOkReply);
        break;
    }
    case HookRequest::Kind::Question: {
        const QJsonValue input = request.payload.value(QLatin1String("tool_input"));
        auto parsed = AskQuestion::parse(input.isObject() ? input.toObject() : QJsonObject());
        if (!parsed) {
            doneReading();
            HookSocket::sendLine(fd, kHookAskReply);
            break;
        }
        const auto admitted = m_shared->postRequest(
            [this, request = std::move(request), fd, parsed = std::move(*parsed)]() mutable {
                dispatchOnMain(std::move(request), fd, &parsed);
            },
            lineSize, fd);
        held = admitted == Shared::Admission::Queued;
        doneReading();
        // Too many waiting already: the agent asks in its own terminal.
        if (admitted == Shared::Admission::TooManyHeld)
            HookSocket::sendLine(fd, kHookAskReply);
        break;
    }
    case HookRequest::Kind::PermissionRequest: {
        const auto admitted = m_shared->postRequest(
            [this, request = std::move(request), fd]() mutable { dispatchOnMain(std::move(request), fd, nullptr); },
            lineSize, fd);
        held = admitted == Shared::Admission::Queued;
        doneReading();
        if (admitted == Shared::Admission::TooManyHeld)
            HookSocket::sendLine(fd, kHookAskReply);
        break;
    }
    }
    if (!held)
        ::close(fd);
    doneReading();

    std::lock_guard<std::mutex> guard(m_shared->connectionLock);
    --m_shared->connectionCount;
    m_shared->idle.notify_all();
}

void HookServer::dispatchOnMain(HookRequest request, int fd, const AskQuestion *question)
{
    if (m_config.onRequest)
        m_config.onRequest(request, fd);
    switch (request.kind) {
    case HookRequest::Kind::Invalid:
        break;
    case HookRequest::Kind::StatusLine:
        processStatusLine(request.payload);
        break;
    case HookRequest::Kind::Event:
        processEvent(request.eventName, request.payload);
        break;
    case HookRequest::Kind::PermissionRequest:
        processPermissionRequest(fd, request.payload);
        break;
    case HookRequest::Kind::Question:
        if (question)
            processQuestionRequest(fd, *question, request.payload);
        else
            ::close(fd);
        break;
    }
}

void HookServer::processStatusLine(const QJsonObject &payload)
{
    if (auto usage = ClaudePlanGauge::parse(payload, m_config.clock ? *m_config.clock : Clock::system()))
        state().setClaudePlanUsage(*usage);
}

AppState &HookServer::state() const
{
    return m_config.state ? *m_config.state : AppState::shared();
}

HookCollaborators &HookServer::collaborators() const
{
    static HookCollaborators none;
    return m_config.collaborators ? *m_config.collaborators : none;
}

Scheduler &HookServer::scheduler() const
{
    return m_config.scheduler ? *m_config.scheduler : Scheduler::main();
}

void HookServer::playSound(const QString &name) const
{
    (m_config.sound ? *m_config.sound : SoundEngine::shared()).play(name);
}

void HookServer::post(const QString &name, const QVariant &object) const
{
    (m_config.notifications ? *m_config.notifications : NotificationCenter::defaultCenter()).post(name, object);
}

void HookServer::later(qint64 ms, std::function<void()> work)
{
    std::weak_ptr<int> alive = m_lifetime;
    scheduler().after(ms, [alive, work = std::move(work)] {
        if (!alive.expired())
            work();
    });
}

// A reply line normally fits the socket buffer at once: it is sent from
// here without waiting, so a decision is on the wire within microseconds.
// Only what does not fit (a relay that stopped reading) is left to a
// background writer, so a slow relay never blocks the island.
void HookServer::answerAndClose(int fd, const QByteArray &line)
{
    const QByteArray bytes = line + '\n';
    const qsizetype sent = HookSocket::sendNow(fd, bytes);
    if (sent < 0 || sent == bytes.size()) {
        ::close(fd);
        return;
    }
    auto shared = m_shared;
    {
        std::lock_guard<std::mutex> guard(shared->connectionLock);
        ++shared->writers;
    }
    try {
        std::thread([shared, fd, rest = bytes.mid(sent), ms = replyTimeoutMs()] {
            limitSendTime(fd, ms);
            HookSocket::sendAll(fd, rest);
            ::close(fd);
            std::lock_guard<std::mutex> guard(shared->connectionLock);
            --shared->writers;
            shared->idle.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        ::close(fd);
        std::lock_guard<std::mutex> guard(shared->connectionLock);
        --shared->writers;
        shared->idle.notify_all();
    }
}

void HookServer::answerAndRelease(std::unique_ptr<FdWatcher> watcher, const QByteArray &line)
{
    if (!watcher)
        return;
    watcher->pause();
    const int fd = watcher->fd();
    const QByteArray bytes = line + '\n';
    const qsizetype sent = HookSocket::sendNow(fd, bytes);
    if (sent < 0 || sent == bytes.size()) {
        // Written (or the relay is gone): the watcher closes the descriptor.
        watcher.reset();
        return;
    }
    auto shared = m_shared;
    {
        std::lock_guard<std::mutex> guard(shared->connectionLock);
        ++shared->writers;
    }
    auto held = std::make_shared<std::unique_ptr<FdWatcher>>(std::move(watcher));
    try {
        std::thread([shared, fd, rest = bytes.mid(sent), held, ms = replyTimeoutMs()]() mutable {
            limitSendTime(fd, ms);
            HookSocket::sendAll(fd, rest);
            // The descriptor is closed on the main thread, after the write.
            shared->postToMain([held = std::move(held)] { held->reset(); });
            std::lock_guard<std::mutex> guard(shared->connectionLock);
            --shared->writers;
            shared->idle.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        held->reset();
        std::lock_guard<std::mutex> guard(shared->connectionLock);
        --shared->writers;
        shared->idle.notify_all();
    }
}

// The recap and the demo mode are not part of the hook server: without them
// nothing is recorded and no demo runs.
void HookCollaborators::recapUserPromptSubmit(const QString &, const QString &, const QString &) {}
void HookCollaborators::recapPreToolUse(const QString &, const QString &) {}
void HookCollaborators::recapRecordFileDiff(const QString &, const QString &, qint64, qint64) {}
void HookCollaborators::recapStop(const QString &) {}
void HookCollaborators::recapSessionEnd(const QString &) {}
void HookCollaborators::recapRecordDecision(const QString &, const QString &) {}
void HookCollaborators::recapRecordQuestionAnswered(const QString &) {}
bool HookCollaborators::demoIsActive() const { return false; }
void HookCollaborators::demoHandleApprovalDecision(const QString &) {}
void HookCollaborators::demoHandleQuestionAnswered(const QJsonObject &) {}

