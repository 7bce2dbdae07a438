/*
 * Drives a HookServer through real Unix sockets: a test starts a server, sends raw bytes as a
 * client, then checks the reply, the request given to the callback, and the socket file or the
 * log. The server's own threads read and answer clients, while parsed requests reach the callback,
 * and so the seen list, when the main thread runs its event loop. Tests therefore pump that loop
 * before they look at seen, and the ones about queue limits hold it still on purpose. A server has
 * to be started before a client connects, because the socket path is asked from it.
 */
#include "hook_server_fixture.h"
#include "hook_test_support.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// The complete reply, newline included. Comparing it with readUntilClosed() also shows that
// nothing else was sent before the close.
const QByteArray kOk = "{\"ok\":true}\n";

// A copy of what one callback got, kept so that a test can look at it after the callback has
// returned. The descriptor is stored as a bare number: -1 for a status line, 0 or more for a
// permission request whose client still waits for its answer.
struct Seen
{
    HookRequest::Kind kind;
    QJsonObject payload;
    QString name;
    int fd;
};

class TransportTest : public HookServerTest
{
protected:
    // Replaces the current server with a fresh one and waits for its start to finish. An empty
    // support leaves the folder chosen by config(). The result of the wait is ignored, because
    // some tests expect the start to fail and check isListening() themselves.
    HookServer &startServer(int receiveTimeoutMs = 5000, QString support = {})
    {
        HookServer::Config c = config(receiveTimeoutMs);
        if (!support.isEmpty())
            c.supportDir = support;
        // There is no lock around seen: requests arrive here while the main thread pumps its loop,
        // and the tests read the list on that same thread.
        c.onRequest = [this](const HookRequest &r, int fd) {
            seen.push_back({r.kind, r.payload, r.eventName, fd});
        };
        // Ends the old server first. The assignment below alone would build the new one while the
        // old one still lived, and both could then want the same socket path.
        server.reset();
        server = std::make_unique<HookServer>(c);
        server->start();
        server->waitUntilReady();
        return *server;
    }

    QString sock() const { return server->socketPath(); }

    std::vector<Seen> seen;
};

TEST_F(TransportTest, FolderAndSocketArePrivateToTheUser)
{
    startServer();
    ASSERT_TRUE(server->isListening());
    EXPECT_EQ(QFileInfo(server->supportDir()).fileName(), QStringLiteral("Brimlet"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(server->supportDir()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // lstat looks at the entry itself, so a symbolic link that leads to a socket would not pass.
    ASSERT_EQ(::lstat(QFile::encodeName(sock()).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(sock()).fileName(), QStringLiteral("bl.sock"));
}

TEST_F(TransportTest, SplitWritesJoinAndOnlyTheFirstLineCounts)
{
    startServer();
    HookClient client(sock());
    ASSERT_TRUE(client.connected());
    // The first piece ends between a key and its value and the second between a key and its colon,
    // so no piece parses alone. The pauses make it likely that the server receives them
    // separately.
    client.write("{\"hook_event_name\":");
    ::usleep(30000);
    client.write("\"Stop\",\"session_id\"");
    ::usleep(30000);
    client.write(":\"s1\"}\n{\"hook_event_name\":\"SessionEnd\"}\n");
    EXPECT_EQ(client.readUntilClosed(), kOk);
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));
    // pumpUntil returns as soon as one request is there. This extra time would let a wrongly
    // accepted SessionEnd show up as a second one.
    pumpFor(50);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, HookRequest::Kind::Event);
    EXPECT_EQ(seen[0].name, QStringLiteral("Stop"));
    EXPECT_EQ(seen[0].payload.value("session_id").toString(), QStringLiteral("s1"));
}

TEST_F(TransportTest, LineWithoutNewlineIsServedOnHalfClose)
{
    startServer();
    HookClient client(sock());
    client.write("{\"hook_event_name\":\"Notification\",\"message\":\"hi\"}");
    // Closing just the sending side gives the server its end of input, while the client can still
    // receive the reply.
    client.shutdownWrite();
    EXPECT_EQ(client.readUntilClosed(), kOk);
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].name, QStringLiteral("Notification"));
}

TEST_F(TransportTest, SilentClientGetsOkAfterTheReceiveTimeout)
{
    // The program waits 5 s; the test shortens the wait.
    EXPECT_EQ(HookServer::Config().receiveTimeoutMs, HookServer::receiveTimeoutSeconds * 1000);
    EXPECT_EQ(HookServer::receiveTimeoutSeconds, 5);
    startServer(300);
    HookClient client(sock());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(client.readUntilClosed(3000), kOk);
    // The lower bound shows that the reply came from the time-out and not at once; 250 instead of
    // 300 leaves room for timer inaccuracy.
    EXPECT_GE(timer.elapsed(), 250);
    pumpFor(30);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TransportTest, TricklingClientIsServedWhenTheTimeOutEnds)
{
    startServer(300);
    HookClient client(sock());
    // One byte every 50 ms: each receive is well within the time-out, the
    // request as a whole is not.
    std::atomic<bool> stopWriting{false};
    // The line has 237 bytes, so at 50 ms each it would take almost 12 s to send. In 300 ms only a
    // handful of bytes get out, far from a full line.
    std::thread writer([&] {
        const QByteArray line = "{\"hook_event_name\":\"Stop\",\"message\":\"" + QByteArray(200, 'x');
        for (int i = 0; i < line.size() && !stopWriting.load(); ++i) {
            // The server closes while this thread may still be sending. MSG_NOSIGNAL turns that
            // into an error return; a SIGPIPE would end the whole test process.
            if (::send(client.fd(), line.constData() + i, 1, MSG_NOSIGNAL) <= 0)
                break;
            ::usleep(50000);
        }
    });
    QElapsedTimer timer;
    timer.start();
    const auto reply = client.readUntilClosed(5000);
    const qint64 took = timer.elapsed();
    stopWriting.store(true);
    writer.join();
    EXPECT_EQ(reply, kOk);
    EXPECT_GE(took, 250);
    // If the time-out began anew with each byte, the client would still be waiting when its own
    // limit of 5000 ms ran out.
    EXPECT_LT(took, 2000);
    pumpFor(30);
    EXPECT_TRUE(seen.empty()); // the cut line does not parse
}

TEST_F(TransportTest, NonObjectsAndGarbageAreAcknowledgedAndDropped)
{
    startServer();
    // An empty line, an array, scalars, a cut object, bytes that are not UTF-8 and an object with
    // one brace too many. The sender gets the normal answer for each of them, so a bad payload
    // looks no different to it than a good one.
    const QList<QByteArray> inputs = {"\n", "[1,2,3]\n", "42\n", "\"text\"\n", "null\n",
                                      "{\"a\":\n", "\xff\xfe{}\n", "{\"a\":1}}\n", "true\n"};
    for (const QByteArray &input : inputs) {
        HookClient client(sock());
        client.write(input);
        EXPECT_EQ(client.readUntilClosed(), kOk) << input.toStdString();
    }
    pumpFor(50);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TransportTest, StatusLineKindWinsOverTheEventName)
{
    startServer();
    HookClient client(sock());
    client.write("{\"pebblo_kind\":\"statusline\",\"hook_event_name\":\"PermissionRequest\"}\n");
    EXPECT_EQ(client.readUntilClosed(), kOk);
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].kind, HookRequest::Kind::StatusLine);
    // By its event name this would be a permission request, which is handed over with an open
    // descriptor. As a status line it is answered at once and carries none.
    EXPECT_EQ(seen[0].fd, -1);
}

TEST_F(TransportTest, StatusLineStoresPlanUsageAndABadOneKeepsIt)
{
    startServer();
    auto send = [&](const QByteArray &bytes) {
        HookClient client(sock());
        client.write(bytes);
        EXPECT_EQ(client.readUntilClosed(), kOk);
    };
    // Counted from the fixture's clock and not from the system's, so that the reset lies one hour
    // ahead of the time the test works with.
    const qint64 reset = time.now().toSecsSinceEpoch() + 3600;
    send("{\"pebblo_kind\":\"statusline\",\"session_id\":\"s\",\"rate_limits\":{\"five_hour\":"
         "{\"used_percentage\":42,\"resets_at\":" + QByteArray::number(reset) + "}}}\n");
    ASSERT_TRUE(pumpUntil([&] { return state->claudePlanUsage().has_value(); }));
    ASSERT_TRUE(state->claudePlanUsage()->fiveHour);
    EXPECT_EQ(state->claudePlanUsage()->fiveHour->usedPct, 42);
    send("{\"pebblo_kind\":\"statusline\",\"rate_limits\":{}}\n");
    // Both status lines are recorded, so a count of two shows that the second was handled. Without
    // this wait the check below could pass merely because the empty limits had not arrived yet.
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 2; }));
    ASSERT_TRUE(state->claudePlanUsage());
    EXPECT_EQ(state->claudePlanUsage()->fiveHour->usedPct, 42);
}

TEST_F(TransportTest, MissingOrNonStringEventNameIsAnEmptyNamedEvent)
{
    startServer();
    // Both inputs are valid objects, so they are delivered and not dropped like garbage. A name
    // that is absent and one that is the number 7 end up the same way: as an empty string.
    for (const QByteArray &input : {QByteArray("{}\n"), QByteArray("{\"hook_event_name\":7}\n")}) {
        HookClient client(sock());
        client.write(input);
        EXPECT_EQ(client.readUntilClosed(), kOk);
    }
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 2; }));
    for (const Seen &s : seen) {
        EXPECT_EQ(s.kind, HookRequest::Kind::Event);
        EXPECT_TRUE(s.name.isEmpty());
    }
}

TEST_F(TransportTest, OversizeLineStopsReadingAndIsAcknowledged)
{
    startServer();
    HookClient client(sock());
    // 3 MiB without a newline: the server stops after a bit over 1 MiB.
    std::thread writer([fd = client.fd()] {
        const QByteArray chunk(65536, 'x');
        // 48 chunks of 65536 bytes make 3 MiB. A failing send is expected here, since the server
        // may close long before the last chunk.
        for (int i = 0; i < 48; ++i)
            if (::send(fd, chunk.constData(), chunk.size(), MSG_NOSIGNAL) <= 0)
                break;
    });
    const auto reply = client.readUntilClosed(5000);
    ::shutdown(client.fd(), SHUT_RDWR);
    // The shutdown just above makes a send that is blocked on a full socket buffer fail. Without
    // it this join could wait forever. It comes after the reply was read, because it ends
    // receiving as well.
    writer.join();
    EXPECT_EQ(reply, kOk);
    pumpFor(30);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TransportTest, LargeButBoundedObjectIsServed)
{
    startServer();
    HookClient client(sock());
    // 1,000,040 bytes in all, which stays below 1 MiB (1,048,576), the region where the server
    // stops reading.
    const QByteArray body = "{\"hook_event_name\":\"Stop\",\"message\":\"" + QByteArray(1000000, 'm') + "\"}\n";
    std::thread writer([&] { client.write(body); });
    EXPECT_EQ(client.readUntilClosed(5000), kOk);
    writer.join();
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].payload.value("message").toString().size(), 1000000);
}

TEST_F(TransportTest, ThirtyThirdReaderIsClosedUntilASlotFrees)
{
    // The silent clients must keep their slots for the whole test. With a short time-out they
    // would be answered and closed, and the limit would no longer be reached.
    startServer(10000);
    std::vector<std::unique_ptr<HookClient>> slow;
    for (int i = 0; i < HookServer::maxConnections; ++i) {
        slow.push_back(std::make_unique<HookClient>(sock()));
        ASSERT_TRUE(slow.back()->connected());
    }
    // A connect succeeds as soon as the kernel has queued it, before the server accepts it.
    // Waiting for the count makes sure that all slots are really taken before the extra client
    // comes. The literal 32 also pins the value of maxConnections.
    ASSERT_TRUE(pumpUntil([&] { return server->connectionCount() == 32; }));

    HookClient extra(sock());
    ASSERT_TRUE(extra.connected());
    EXPECT_EQ(extra.readUntilClosed(2000), QByteArray()); // closed, nothing written

    slow[0]->write("{\"hook_event_name\":\"Stop\"}\n");
    EXPECT_EQ(slow[0]->readUntilClosed(), kOk);
    // The answered client has given its slot back although its object still exists on this side;
    // the next client depends on that.
    ASSERT_TRUE(pumpUntil([&] { return server->connectionCount() == 31; }));

    HookClient next(sock());
    next.write("{\"hook_event_name\":\"Stop\"}\n");
    EXPECT_EQ(next.readUntilClosed(), kOk);
    for (auto &c : slow)
        c->closeNow();
    EXPECT_TRUE(pumpUntil([&] { return server->connectionCount() == 0; }));
}

TEST_F(TransportTest, RelaysReconnectingTheMomentTheyHaveTheirAnswerAreAllServed)
{
    // As many relays as the cap, each sending its next event as soon as the
    // last one is answered: the answered connection's slot is already free.
    startServer(5000);
    constexpr int rounds = 60;
    std::atomic<int> answered{0}, refused{0}, done{0};
    std::vector<std::thread> relays;
    for (int i = 0; i < HookServer::maxConnections; ++i) {
        relays.emplace_back([&] {
            for (int r = 0; r < rounds; ++r) {
                // readLine returns with the answer and does not wait for the close, so the next
                // round reconnects as early as a client can. Whatever differs from the plain ok,
                // an empty reply included, counts as refused.
                HookClient c(sock());
                c.write("{\"hook_event_name\":\"Notification\"}\n");
                (c.readLine(5000) == kOk ? answered : refused)++;
            }
            ++done;
        });
    }
    // The loop has to run while the relays work, since their events are queued for the main thread
    // and a full queue holds answers back. Joining first would stop the pumping. With 32 relays
    // and 60 rounds, 1920 requests pass through.
    EXPECT_TRUE(pumpUntil([&] { return done == HookServer::maxConnections; }, 60000));
    for (auto &t : relays)
        t.join();
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(answered.load(), HookServer::maxConnections * rounds);
}

TEST_F(TransportTest, ClientOfAnotherUserIsClosedWithoutReply)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a client as another user";
    startServer();
    // Let the other user reach the socket, so only the peer check stops it.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(server->supportDir()).constData(), 0755);
    ::chmod(QFile::encodeName(sock()).constData(), 0666);

    // Everything the child needs is prepared here: after fork() in a
    // threaded process it only makes plain system calls.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(sock());
    // The path is copied without its terminating null; the zero-filled struct supplies it as long
    // as the path is shorter than the field.
    std::memcpy(addr.sun_path, p.constData(), p.size());
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        // The child reports one letter through the pipe: E when it could not change its user, N
        // when it could not connect, C when it was closed without a reply, R when it got a reply,
        // X for another receive error.
        char result = 'E';
        // The group goes first: once the process has given up root, it may no longer change its
        // group.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0) {
                const char line[] = "{\"hook_event_name\":\"SessionStart\"}\n";
                ::send(fd, line, sizeof(line) - 1, MSG_NOSIGNAL);
                char buf[64];
                const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
                // Closed unread, the kernel may report a reset: no reply either way.
                result = (n == 0 || (n < 0 && errno == ECONNRESET)) ? 'C' : n > 0 ? 'R' : 'X';
            } else {
                result = 'N';
            }
        }
        ::write(pipeFds[1], &result, 1);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char result = 0;
    // The parent has closed its own write end, so a child that dies without reporting gives an end
    // of file here, and the check fails instead of hanging.
    ASSERT_EQ(::read(pipeFds[0], &result, 1), 1);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(result, 'C'); // connected, then closed with no reply
    pumpFor(50);
    EXPECT_TRUE(seen.empty());

    // The own user is still served.
    HookClient own(sock());
    own.write("{}\n");
    EXPECT_EQ(own.readUntilClosed(), kOk);
}

// A support folder whose socket path has exactly `length` bytes.
QString supportDirForSocketLength(const QString &base, int length)
{
    QString dir = base;
    const int tail = 8; // "/bl.sock"
    while (dir.size() + tail < length) {
        // Bytes left for a folder name after its slash. With a base of 20 bytes and a length of
        // 108, the first round has room for 79 and adds 40, the second has room for 38 and adds
        // them: 20 + 41 + 39 = 100, and the tail of 8 makes 108. A base that is already too long
        // comes back unchanged, so callers check the length.
        const int room = length - tail - dir.size() - 1;
        dir += QLatin1Char('/') + QString(std::min(room, 40), QLatin1Char('d'));
        // Room is 0 when a single byte is missing; the slash alone has then filled it.
        if (room <= 0)
            break;
    }
    return dir;
}

TEST_F(TransportTest, SocketPathOfTheFieldSizeIsAcceptedOneMoreIsRefused)
{
    const int cap = static_cast<int>(sizeof(sockaddr_un::sun_path));
    // A path of 108 bytes fills the field to its last byte and leaves no place for a terminating
    // null. The server has to take it all the same and refuse 109. The expected log text contains
    // this number too.
    ASSERT_EQ(cap, 108);
    const QString exact = supportDirForSocketLength(dir.path(), cap);
    ASSERT_EQ((exact + "/bl.sock").size(), cap);
    startServer(5000, exact);
    ASSERT_TRUE(server->isListening());
    {
        HookClient client(sock());
        ASSERT_TRUE(client.connected());
        client.write("{}\n");
        EXPECT_EQ(client.readUntilClosed(), kOk);
    }
    server.reset();

    const QString over = supportDirForSocketLength(dir.path() + "/o", cap + 1);
    ASSERT_EQ((over + "/bl.sock").size(), cap + 1);
    startServer(5000, over);
    EXPECT_FALSE(server->isListening());
    EXPECT_FALSE(QFileInfo::exists(over + "/bl.sock"));
    EXPECT_TRUE(appLogText().contains(QStringLiteral("HookServer: socket path too long (%1 bytes, max 108): %2")
                                          .arg(cap + 1).arg(over + "/bl.sock").toUtf8()));
}

TEST_F(TransportTest, StaleSocketIsReplacedWithAPrivateOne)
{
    const QString support = dir.path() + "/Brimlet";
    QDir().mkpath(support);
    const QByteArray path = QFile::encodeName(support + "/bl.sock");
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), path.size());
        // Binding creates the socket file and closing the descriptor does not remove it, so the
        // path stays behind as after a crash.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
        ::close(fd); // left behind, nobody listening
        ::chmod(path.constData(), 0644);
    }
    startServer(5000, support);
    ASSERT_TRUE(server->isListening());
    struct stat st;
    ASSERT_EQ(::lstat(path.constData(), &st), 0);
    // The leftover had 0644, so 0600 shows that its mode was not carried over.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    HookClient client(sock());
    client.write("{}\n");
    EXPECT_EQ(client.readUntilClosed(), kOk);
}

TEST_F(TransportTest, RegularFileAtTheSocketPathIsLeftAloneAndReported)
{
    const QString support = dir.path() + "/Brimlet";
    QDir().mkpath(support);
    QFile file(support + "/bl.sock");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    startServer(5000, support);
    EXPECT_FALSE(server->isListening());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
    EXPECT_TRUE(appLogText().contains("exists and is not a socket"));
}

TEST_F(TransportTest, BindFailureIsLogged)
{
    // A plain file stands where a parent folder is needed, so neither the folder nor the socket
    // below it can be created.
    QFile blocker(dir.path() + "/notadir");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    startServer(5000, dir.path() + "/notadir/Brimlet");
    EXPECT_FALSE(server->isListening());
    EXPECT_TRUE(appLogText().contains("HookServer: bind failed: Not a directory"));
}

TEST_F(TransportTest, SecondInstanceLeavesTheLiveSocketToTheFirst)
{
    startServer();
    ASSERT_TRUE(server->isListening());
    HookServer::Config secondConfig = config();
    // Both servers want the same path. The second lives only inside the block, so its destructor
    // has run before the client connects and must have left the first one's socket in place.
    secondConfig.supportDir = server->supportDir();
    {
        HookServer second(secondConfig);
        second.start();
        EXPECT_FALSE(second.waitUntilReady());
    }
    EXPECT_TRUE(appLogText().contains("another Pebblo is already listening on"));
    // The first still owns and serves the path, also after the second went away.
    HookClient client(sock());
    ASSERT_TRUE(client.connected());
    client.write("{\"hook_event_name\":\"Stop\"}\n");
    EXPECT_EQ(client.readUntilClosed(), kOk);
}

TEST_F(TransportTest, AcceptSurvivesRunningOutOfDescriptors)
{
    startServer();
    // Made in advance, because the client side could not get a descriptor either once they have
    // run out.
    const int spare = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(spare, 0);

    rlimit old;
    ::getrlimit(RLIMIT_NOFILE, &old);
    rlimit low = old;
    // Test and server share one process and so one limit. Lowering the soft limit keeps the number
    // of fillers small; min() makes sure it is not raised.
    low.rlim_cur = std::min<rlim_t>(old.rlim_cur, 4096);
    ::setrlimit(RLIMIT_NOFILE, &low);
    std::vector<int> fillers;
    for (;;) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            break;
        fillers.push_back(fd);
        if (fillers.size() > 200000)
            break;
    }
    // Read directly after the failed open, before another call can change errno. If the loop ended
    // at its size guard instead, this stops the test.
    ASSERT_EQ(errno, EMFILE);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(sock());
    std::memcpy(addr.sun_path, p.constData(), p.size());
    // Connecting an existing socket needs no new descriptor, so it succeeds and waits in the
    // kernel's queue. Accepting it does need one, and that is what fails in the server.
    ASSERT_EQ(::connect(spare, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
    ::usleep(300000); // accept fails meanwhile
    for (int fd : fillers)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &old);
    const char line[] = "{}\n";
    ::send(spare, line, 3, MSG_NOSIGNAL);
    char buf[32];
    pollfd pfd{spare, POLLIN, 0};
    ASSERT_GT(::poll(&pfd, 1, 3000), 0);
    const ssize_t n = ::recv(spare, buf, sizeof(buf), 0);
    ::close(spare);
    EXPECT_EQ(QByteArray(buf, n > 0 ? n : 0), kOk);
    // The accept after that one failed while the descriptors were gone; a
    // later relay must still be served.
    HookClient later(sock());
    later.write("{}\n");
    EXPECT_EQ(later.readUntilClosed(), kOk);
    // Logging itself needs a descriptor, so the line is written on recovery.
    EXPECT_TRUE(appLogText().contains("HookServer: accept failed (Too many open files)"));
}

// Reads what the server sends until it closes, without running the main
// thread's event loop; nullopt when still open after ms.
std::optional<QByteArray> readWithoutMainLoop(int fd, int ms)
{
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // Worked out anew in each round, so that interrupted calls and data arriving in pieces do
        // not extend the deadline.
        const int left = ms - static_cast<int>(timer.elapsed());
        if (left <= 0)
            return std::nullopt;
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, left) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // The end of the stream and a receive error both count as closed. An empty result thus
        // means closed without a reply, which differs from nullopt, still open.
        if (n <= 0)
            return got;
        got.append(buf, n);
    }
}

// Waits until pred() has held for 20 ms in a row.
bool waitWithoutMainLoop(const std::function<bool()> &pred, int ms = 3000)
{
    // The count is also 0 before the server has accepted a client. Asking for 20 ms in a row keeps
    // that short gap from passing as finished.
    return holdsFor(pred, 20, ms, 1);
}

TEST_F(TransportTest, HeldRequestsBeyondTheQueueBoundAreAskedAtOnce)
{
    startServer();
    // The main thread is busy (the test does not run its loop): held
    // requests pile up only to the bound, later ones go back to the agent.
    const int extra = 10;
    std::vector<std::unique_ptr<HookClient>> clients;
    // In batches well under the reader limit, so none is turned away.
    for (int i = 0; i < HookServer::maxQueuedHeldRequests + extra; ++i) {
        clients.push_back(std::make_unique<HookClient>(sock()));
        ASSERT_TRUE(clients.back()->connected());
        clients.back()->write("{\"hook_event_name\":\"PermissionRequest\"}\n");
        if (i % 8 == 7)
            ASSERT_TRUE(waitWithoutMainLoop([&] { return server->connectionCount() == 0; }));
    }
    // Readers run side by side, so which ones were queued first is open.
    int asked = 0, waiting = 0;
    for (auto &client : clients) {
        // The first client gets 500 ms, in which the answers to all the others can arrive too;
        // after that 20 ms each is enough. A reply other than "ask" is counted in neither sum, so
        // the totals below would not match.
        const auto reply = readWithoutMainLoop(client->fd(), asked + waiting == 0 ? 500 : 20);
        if (!reply)
            ++waiting;
        else if (*reply == "{\"permissionDecision\":\"ask\"}\n")
            ++asked;
    }
    EXPECT_EQ(waiting, HookServer::maxQueuedHeldRequests);
    EXPECT_EQ(asked, extra);
    EXPECT_TRUE(seen.empty());
    // Once the main thread runs, the queued ones are handed over.
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == std::size_t(HookServer::maxQueuedHeldRequests); }));
    pumpFor(30);
    EXPECT_EQ(seen.size(), std::size_t(HookServer::maxQueuedHeldRequests));
    for (const Seen &s : seen)
        EXPECT_GE(s.fd, 0);
}

TEST_F(TransportTest, EventsWaitWhileTheMainThreadIsBehind)
{
    startServer();
    const QByteArray line = "{\"hook_event_name\":\"Notification\",\"message\":\"" + QByteArray(1000000, 'm') + "\"}\n";
    // The reader counts the line without its newline.
    const qint64 cost = (line.size() - 1) + HookServer::queuedRequestOverhead;
    // Rounded down, so this many requests fit in the queue and the next one goes over the limit.
    const int fit = int(HookServer::maxQueuedBytes / cost);
    ASSERT_GE(fit, 2);
    auto send = [&](HookClient &client) {
        std::thread writer([&] { client.write(line); });
        writer.join();
    };
    for (int i = 0; i < fit; ++i) {
        HookClient client(sock());
        send(client);
        EXPECT_EQ(readWithoutMainLoop(client.fd(), 5000), kOk) << i;
    }
    // The queue is full: this one is read but waits, unanswered.
    HookClient waiting(sock());
    send(waiting);
    EXPECT_EQ(readWithoutMainLoop(waiting.fd(), 500), std::nullopt);
    EXPECT_EQ(server->connectionCount(), 1); // still holds its reader slot
    EXPECT_TRUE(seen.empty());
    // The main thread catches up; nothing was lost.
    EXPECT_EQ(waiting.readUntilClosed(5000), kOk);
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == std::size_t(fit + 1); }, 10000));
    for (const Seen &s : seen)
        EXPECT_EQ(s.payload.value("message").toString().size(), 1000000);
}

TEST_F(TransportTest, StopClosesHeldRequestsNotYetHandedOver)
{
    startServer();
    HookClient client(sock());
    client.write("{\"hook_event_name\":\"PermissionRequest\"}\n");
    // Read and queued; the main thread has not taken it yet.
    ASSERT_TRUE(waitWithoutMainLoop([&] { return server->connectionCount() == 0; }));
    server->stop();
    EXPECT_EQ(readWithoutMainLoop(client.fd(), 1000), QByteArray()); // closed, no reply
    // Gives a handover that was already on its way to the main thread the chance to arrive, which
    // must not happen after stop().
    pumpFor(30);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TransportTest, StopRightAfterStartEndsTheServer)
{
    // A stop that comes before the thread listens must still end it.
    std::atomic<bool> done{false};
    // A stop() that hangs would block the test for good, so this thread ends the process after
    // about 20 s (2000 waits of 10 ms). The flag is checked again after the loop, in case stop()
    // returned during the last wait.
    std::thread watchdog([&] {
        for (int i = 0; i < 2000 && !done.load(); ++i)
            ::usleep(10000);
        if (!done.load()) {
            std::fprintf(stderr, "stop() did not return\n");
            std::abort();
        }
    });
    for (int i = 0; i < 20; ++i) {
        HookServer s(config());
        s.start();
        s.stop();
        EXPECT_FALSE(s.isListening());
        EXPECT_FALSE(QFileInfo::exists(s.socketPath())) << i;
    }
    done.store(true);
    watchdog.join();
}

TEST_F(TransportTest, StopUnlinksTheSocketAndEndsTheThreads)
{
    startServer();
    HookClient pending(sock()); // a reader that is still waiting
    ASSERT_TRUE(pumpUntil([&] { return server->connectionCount() == 1; }));
    // Whether the reader still gets this line before the stop is open, so the test makes no claim
    // about a reply.
    pending.write("{}\n");
    server->stop();
    EXPECT_EQ(server->connectionCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(sock()));
}

} // namespace

// The relay files deleted while the server runs (one of them, then the whole
// support folder) are put back, so that agents' hooks find them again.
TEST_F(TransportTest, RelayFilesDeletedWhileRunningArePutBack)
{
    startServerWithRelay();
    const QString support = server->supportDir();
    const QString wrapper = support + QStringLiteral("/bl-hook");
    const QString relay = support + QStringLiteral("/bl-hook.py");
    ASSERT_TRUE(QFileInfo::exists(wrapper) && QFileInfo::exists(relay));
    // Waits up to 5 s for both files to exist at the same time, and runs the event loop meanwhile
    // so that work due on the main thread can be done.
    const auto back = [&] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (QFileInfo::exists(wrapper) && QFileInfo::exists(relay))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(QFile::remove(relay));
    EXPECT_TRUE(back()) << "one relay file removed";
    // Being back is not enough: the relay must have its execute permission again.
    EXPECT_EQ(QFileInfo(relay).permissions() & QFileDevice::ExeOwner, QFileDevice::ExeOwner);
    ASSERT_TRUE(QDir(support).removeRecursively());
    EXPECT_TRUE(back()) << "the support folder deleted";
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(support).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The socket went with the folder: the server listens again in its place.
    ASSERT_TRUE(pumpUntil([&] { return QFileInfo::exists(sock()); }, 5000));
    HookClient client(sock());
    ASSERT_TRUE(client.connected());
    client.write("{\"hook_event_name\":\"Stop\",\"session_id\":\"s1\"}\n");
    EXPECT_EQ(client.readUntilClosed(), kOk);
    // And again: the remade folder is watched too.
    ASSERT_TRUE(QFile::remove(wrapper));
    EXPECT_TRUE(back()) << "removed from the remade folder";
}
