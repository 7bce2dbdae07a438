#include "fenwa_fixture.h"

#include "support/held_port.h"
#include "workspace/fenwa_workspace_delegate.h"
#include "workspace/listener_owner.h"

#include <QDir>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

TEST(FenwaServer, StartsOurServerAndOpensThePageWithItsToken)
{
    FenwaFixture fx;
    // An earlier run's log is emptied and made private; the existing folder keeps its mode.
    const QString folder = QDir::homePath() + QStringLiteral("/.local/state/Pebblo/Fenwa");
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0750);
    {
        QFile old(folder + QStringLiteral("/server.log"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content that must go\n");
    }
    const QByteArray savedPath = qgetenv("PATH");
    qunsetenv("PATH"); // the server's PATH then ends with the fixed list, no empty element
    auto delegate = fx.started();
    ASSERT_TRUE(delegate->serverVerified());

    const QString token = delegate->token();
    EXPECT_EQ(token.size(), 72);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}){2}$"))
                    .match(token)
                    .hasMatch());
    EXPECT_NE(FenwaDelegate(fx.deps).token(), token);
    EXPECT_EQ(delegate->firstPageUrl().toString(),
              QStringLiteral("http://127.0.0.1:%1/?native=1#token=%2").arg(delegate->port()).arg(token));

    const QList<QJsonObject> starts = fx.report(QStringLiteral("start"));
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0]["cwd"].toString(), fx.deps.projectRoot);
    EXPECT_EQ(starts[0]["tokenLength"].toInt(), 72);
    EXPECT_EQ(starts[0]["path"].toString(),
              QDir::homePath() + QStringLiteral("/.local/bin:/usr/local/bin:/usr/bin:/bin"));
    // Every probe that reached the server carried the token.
    const QList<QJsonObject> requests = fx.report(QStringLiteral("request"));
    ASSERT_FALSE(requests.isEmpty());
    for (const QJsonObject &r : requests)
        EXPECT_TRUE(r["tokenOk"].toBool());

    const QString log = folder + QStringLiteral("/server.log");
    EXPECT_EQ(delegate->logPath(), log);
    EXPECT_EQ(modeOf(log), 0600u);
    EXPECT_EQ(modeOf(folder), 0750u);
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(logFile.readAll(), QByteArray("fixture server starting\n"));
    EXPECT_TRUE(fx.alerts.isEmpty());
    delegate->applicationWillTerminate();
    qputenv("PATH", savedPath);
}

TEST(FenwaServer, NewLogFolderIsPrivate)
{
    FenwaFixture fx;
    fx.deps.logFolder = fx.dir.path() + QStringLiteral("/logs/Fenwa");
    auto delegate = fx.started();
    EXPECT_EQ(modeOf(fx.dir.path() + QStringLiteral("/logs")), 0700u);
    EXPECT_EQ(modeOf(fx.deps.logFolder), 0700u);
    EXPECT_EQ(modeOf(fx.deps.logFolder + QStringLiteral("/server.log")), 0600u);
    delegate->applicationWillTerminate();
}

// A server that never answers, or ends by itself, is started again; when it
// keeps failing the workspace says so and the island is never asked to quit.
TEST(FenwaServer, ProbeLoopModes)
{
    struct Case
    {
        const char *mode;
        const char *reason; // how the last failure is told
        int minProbes, maxProbes; // over both starts
    };
    const Case cases[] = {
        // The first attempts find nothing listening yet and send nothing.
        {"status401", "El servicio local no responde.", 10, 30},
        {"status500", "El servicio local no responde.", 10, 30},
        {"never", "El servicio local no responde.", 0, 0},
        {"exit0", "El servicio local ha terminado (estado 0).", 2, 28},
        {"exit1", "El servicio local ha terminado (estado 1).", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        FenwaFixture fx(QString::fromLatin1(c.mode));
        auto delegate = fx.make();
        QStringList failed;
        QObject::connect(delegate.get(), &FenwaDelegate::serverFailed, delegate.get(),
                         [&](const QString &reason) { failed.append(reason); });
        delegate->startServer();
        ASSERT_TRUE(waitFor([&] { return !fx.alerts.isEmpty(); }, 30000));
        QTest::qWait(400); // nothing more may follow
        EXPECT_EQ(fx.report(QStringLiteral("start")).size(), 2); // the first start and one more
        EXPECT_FALSE(delegate->serverVerified());
        EXPECT_TRUE(delegate->firstPageUrl().isEmpty());
        const int probes = fx.requestsTo(QStringLiteral("/api/state"));
        EXPECT_GE(probes, c.minProbes);
        EXPECT_LE(probes, c.maxProbes);
        ASSERT_EQ(fx.alerts.size(), 1);
        EXPECT_EQ(fx.alerts[0].first, QStringLiteral("El espacio de trabajo no está disponible"));
        EXPECT_TRUE(fx.alerts[0].second.startsWith(QString::fromUtf8(c.reason))) << fx.alerts[0].second.toStdString();
        ASSERT_EQ(failed.size(), 1);
        EXPECT_EQ(failed[0], fx.alerts[0].second);
        const QList<QJsonObject> stopped = fx.eventsNamed(QStringLiteral("serverError"));
        ASSERT_EQ(stopped.size(), 2);
        EXPECT_EQ(stopped[0]["error"].toString(), QStringLiteral("El servicio local se ha detenido; se está reiniciando."));
        EXPECT_EQ(stopped[1]["error"].toString(), fx.alerts[0].second);
        EXPECT_EQ(fx.quits, 0);
        EXPECT_EQ(fx.relaunches, 0);
        EXPECT_EQ(delegate->server()->state(), QProcess::NotRunning) << "a server given up on is not left running";
        delegate->applicationWillTerminate();
    }
}

// After its restarts the message holds the end of the server's log.
TEST(FenwaServer, AServerThatKeepsFailingIsGivenUpWithItsLog)
{
    FenwaFixture fx(QStringLiteral("exit1"));
    fx.deps.restartLimit = 3;
    auto delegate = fx.make();
    delegate->startServer();
    ASSERT_TRUE(waitFor([&] { return !fx.alerts.isEmpty(); }, 30000));
    QTest::qWait(300);
    EXPECT_EQ(fx.report(QStringLiteral("start")).size(), 4);
    ASSERT_EQ(fx.alerts.size(), 1);
    const QString text = fx.alerts[0].second;
    EXPECT_TRUE(text.contains(QStringLiteral("la isla sigue funcionando"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Consulta ~/.local/state/Pebblo/Fenwa/server.log."))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Últimas líneas del registro:\nfixture server starting\n"
                                             "fixture server: failing at start on purpose")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("puerto")));
    EXPECT_EQ(fx.quits, 0);
}

// A server killed while the island runs comes back on its own, with the page.
TEST(FenwaServer, AKilledServerIsStartedAgainAndThePageComesBack)
{
    FenwaFixture fx;
    int ready = 0, restarting = 0;
    auto delegate = fx.make();
    QObject::connect(delegate.get(), &FenwaDelegate::serverReady, delegate.get(), [&] { ++ready; });
    QObject::connect(delegate.get(), &FenwaDelegate::serverRestarting, delegate.get(), [&] { ++restarting; });
    delegate->startServer();
    ASSERT_TRUE(waitFor([&] { return ready == 1; }, 15000));
    const qint64 first = delegate->server()->processId();
    const QUrl firstUrl = delegate->firstPageUrl();
    ASSERT_EQ(::kill(pid_t(first), SIGKILL), 0);
    ASSERT_TRUE(waitFor([&] { return ready == 2; }, 15000)) << "the server was not started again";
    EXPECT_EQ(restarting, 1);
    EXPECT_TRUE(delegate->serverVerified());
    EXPECT_NE(delegate->server()->processId(), first);
    EXPECT_EQ(fx.report(QStringLiteral("start")).size(), 2);
    // The page is loaded again from the new server, with the same token.
    EXPECT_EQ(delegate->firstPageUrl().toString(),
              QStringLiteral("http://127.0.0.1:%1/?native=1#token=%2").arg(delegate->port()).arg(delegate->token()));
    EXPECT_EQ(firstUrl.fragment(), delegate->firstPageUrl().fragment());
    bool answered = false;
    delegate->serviceRequest(QStringLiteral("/api/echo"), QStringLiteral("GET"), std::nullopt,
                             [&](const ServiceResult &r) { answered = r.ok(); });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    EXPECT_TRUE(fx.alerts.isEmpty());
    EXPECT_EQ(fx.quits, 0);
    ASSERT_EQ(fx.eventsNamed(QStringLiteral("serverError")).size(), 1);

    // A server that had been up a while has its count forgotten: killed
    // again, it is again started instead of given up on (the limit is 1).
    fx.deps.stableMs = 0;
    auto steady = fx.make();
    ready = 0;
    QObject::connect(steady.get(), &FenwaDelegate::serverReady, steady.get(), [&] { ++ready; });
    delegate->applicationWillTerminate();
    steady->startServer();
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(waitFor([&] { return ready == round; }, 15000)) << round;
        ASSERT_EQ(::kill(pid_t(steady->server()->processId()), SIGKILL), 0);
    }
    ASSERT_TRUE(waitFor([&] { return ready == 4; }, 15000));
    EXPECT_TRUE(fx.alerts.isEmpty());
    steady->applicationWillTerminate();
}

// The token reaches the server on a pipe, not in its environment, which
// its owner can read for as long as it runs.
TEST(FenwaServer, TheTokenIsNotInTheServersEnvironment)
{
    for (const char *root : {PEBBLO_SOURCE_DIR "/tests/workspace/fixtures/project", PEBBLO_SOURCE_DIR "/workspace"}) {
        SCOPED_TRACE(root);
        FenwaFixture fx;
        fx.deps.projectRoot = QString::fromLatin1(root);
        qputenv("FENWA_TOKEN", "an-inherited-token-that-must-not-reach-the-server-0123456789");
        auto delegate = fx.started();
        qunsetenv("FENWA_TOKEN");
        ASSERT_TRUE(delegate->serverVerified());
        QFile environ(QStringLiteral("/proc/%1/environ").arg(delegate->server()->processId()));
        ASSERT_TRUE(environ.open(QIODevice::ReadOnly));
        const QList<QByteArray> entries = environ.readAll().split('\0');
        ASSERT_GT(entries.size(), 3);
        for (const QByteArray &entry : entries) {
            EXPECT_FALSE(entry.contains(delegate->token().toLatin1())) << entry.constData();
            EXPECT_FALSE(entry.startsWith("FENWA_TOKEN=")) << entry.constData();
        }
        EXPECT_TRUE(entries.contains("FENWA_PORT=0"));
        delegate->applicationWillTerminate();
    }
}

// Another user's copy of the program, or any program, on the port that
// used to be the fixed one does not keep ours from its workspace.
TEST(FenwaServer, AnotherProgramOnTheOldPortDoesNotStopTheWorkspace)
{
    QTcpServer other;
    // Held by us or, on a shared machine, by someone else already: either way not ours.
    other.listen(QHostAddress(QStringLiteral("127.0.0.1")), 4381);
    ASSERT_NE(loopbackListenerOwner(::getpid(), 4381), ListenerOwner::none);
    FenwaFixture fx;
    auto delegate = fx.started();
    ASSERT_TRUE(delegate->serverVerified());
    EXPECT_NE(delegate->port(), 4381);
    EXPECT_EQ(loopbackListenerOwner(delegate->server()->processId(), delegate->port()), ListenerOwner::process);
    EXPECT_EQ(delegate->firstPageUrl().port(), delegate->port());
    EXPECT_TRUE(delegate->trusted(delegate->firstPageUrl()));
    EXPECT_FALSE(delegate->trusted(QUrl(QStringLiteral("http://127.0.0.1:4381/"))));
    // A second copy beside it gets a port of its own.
    FenwaFixture second;
    auto beside = second.started();
    ASSERT_TRUE(beside->serverVerified());
    EXPECT_NE(beside->port(), delegate->port());
    EXPECT_TRUE(fx.alerts.isEmpty());
    EXPECT_TRUE(second.alerts.isEmpty());
    beside->applicationWillTerminate();
    delegate->applicationWillTerminate();
}

TEST(FenwaServer, NodeThatCannotStartIsReported)
{
    FenwaFixture fx;
    fx.deps.nodePath = fx.dir.path() + QStringLiteral("/no-such-node");
    auto delegate = fx.make();
    delegate->startServer();
    ASSERT_EQ(fx.alerts.size(), 1);
    EXPECT_EQ(fx.alerts[0].first, QStringLiteral("No se pudo iniciar Node.js"));
    EXPECT_FALSE(fx.alerts[0].second.isEmpty());
    EXPECT_EQ(delegate->server(), nullptr);
    EXPECT_EQ(fx.quits, 0);
}

TEST(FenwaServer, UnwritableLogFolderIsReported)
{
    FenwaFixture fx;
    const QString blocker = fx.dir.path() + QStringLiteral("/file");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    fx.deps.logFolder = blocker + QStringLiteral("/Fenwa"); // a folder inside a plain file
    auto delegate = fx.make();
    delegate->startServer();
    ASSERT_EQ(fx.alerts.size(), 1);
    EXPECT_EQ(fx.alerts[0].first, QStringLiteral("No se pudo iniciar Node.js"));
    EXPECT_EQ(delegate->server(), nullptr);
    EXPECT_TRUE(fx.report(QStringLiteral("start")).isEmpty());
    EXPECT_EQ(fx.quits, 0);
}

// Another program on the port gets neither a probe nor the token, and the
// page is never loaded from it.
TEST(FenwaServer, PortHeldByAnotherProgramGetsNoToken)
{
    for (const char *mode : {"ok", "never"}) {
        SCOPED_TRACE(mode);
        FenwaFixture fx(QString::fromLatin1(mode));
        const HeldPort held(HeldPort::forAServer);
        fx.deps.port = held.port(); // asked for a port that another program then takes
        QTcpServer squatter;
        ASSERT_TRUE(squatter.listen(QHostAddress(QStringLiteral("127.0.0.1")), fx.deps.port));
        QByteArray seen;
        int connections = 0;
        QObject::connect(&squatter, &QTcpServer::newConnection, &squatter, [&] {
            while (QTcpSocket *s = squatter.nextPendingConnection()) {
                ++connections;
                QObject::connect(s, &QTcpSocket::readyRead, s, [&seen, s] {
                    seen += s->readAll();
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
                });
            }
        });
        auto delegate = fx.make();
        delegate->startServer();
        ASSERT_TRUE(waitFor([&] { return !fx.alerts.isEmpty(); }, 30000));
        QTest::qWait(300);
        EXPECT_EQ(connections, 0);
        EXPECT_FALSE(seen.contains("X-Fenwa-Token"));
        EXPECT_TRUE(delegate->firstPageUrl().isEmpty());
        EXPECT_FALSE(delegate->serverVerified());
        EXPECT_EQ(fx.alerts[0].first, QStringLiteral("El espacio de trabajo no está disponible"));
        EXPECT_EQ(fx.quits, 0);
        if (QByteArray(mode) == "never")
            EXPECT_TRUE(fx.alerts[0].second.startsWith(
                QStringLiteral("Otro programa escucha en el puerto %1 del servicio local.").arg(fx.deps.port)))
                << fx.alerts[0].second.toStdString();
        // Nor does a service call reach it.
        bool answered = false;
        delegate->serviceRequest(QStringLiteral("/api/echo"), QStringLiteral("GET"), std::nullopt,
                                 [&](const ServiceResult &r) {
                                     answered = true;
                                     ASSERT_TRUE(r.error);
                                     EXPECT_EQ(r.error->description,
                                               QStringLiteral("El servicio de Pebblo aún no ha arrancado."));
                                 });
        ASSERT_TRUE(waitFor([&] { return answered; }));
        EXPECT_EQ(connections, 0);
        delegate->applicationWillTerminate();
    }
}

TEST(FenwaServer, ListenerOwnerReadsTheKernelTables)
{
    const HeldPort held(HeldPort::forAServer);
    const quint16 port = held.port();
    ASSERT_NE(port, 0);
    EXPECT_EQ(loopbackListenerOwner(::getpid(), port), ListenerOwner::none);
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QStringLiteral("127.0.0.1")), port));
    EXPECT_EQ(loopbackListenerOwner(::getpid(), port), ListenerOwner::process);
    EXPECT_EQ(loopbackListenerOwner(::getppid(), port), ListenerOwner::other);
    server.close();
    // Any-address listeners take loopback connections too.
    for (const QHostAddress &any : {QHostAddress(QHostAddress::AnyIPv4), QHostAddress(QHostAddress::Any)}) {
        QTcpServer wide;
        ASSERT_TRUE(wide.listen(any, port));
        EXPECT_EQ(loopbackListenerOwner(::getppid(), port), ListenerOwner::other);
    }
}

TEST(FenwaServer, RestartStopsTheServerOnceAndRelaunches)
{
    FenwaFixture fx;
    auto delegate = fx.started();
    int dictationStops = 0;
    delegate->setStopDictation([&](bool tell) { dictationStops += tell ? 1 : 100; });
    delegate->restart();
    delegate->restart(); // ignored while the first runs
    ASSERT_TRUE(waitFor([&] { return fx.relaunches > 0; }));
    QTest::qWait(200);
    EXPECT_EQ(fx.relaunches, 1);
    EXPECT_EQ(fx.quits, 1);
    EXPECT_EQ(dictationStops, 1);
    EXPECT_TRUE(fx.eventsNamed(QStringLiteral("serverError")).isEmpty()); // a requested end is silent
    EXPECT_TRUE(fx.alerts.isEmpty());
    EXPECT_FALSE(delegate->serverVerified());
}

TEST(FenwaServer, RestartOfAServerThatIgnoresTerminationGivesUp)
{
    FenwaFixture fx(QStringLiteral("ignoreterm"));
    auto delegate = fx.started();
    delegate->restart();
    ASSERT_TRUE(waitFor([&] { return !fx.eventsNamed(QStringLiteral("serverError")).isEmpty(); }));
    EXPECT_EQ(fx.eventsNamed(QStringLiteral("serverError"))[0]["error"].toString(),
              QStringLiteral("El servicio no termina. Cierra Pebblo y vuelve a abrirlo."));
    EXPECT_FALSE(delegate->restarting());
    EXPECT_EQ(fx.relaunches, 0);
    EXPECT_EQ(fx.report(QStringLiteral("sigterm")).size(), 1);
    // A later restart is taken again.
    delegate->restart();
    EXPECT_TRUE(delegate->restarting());
    // Shutdown does not leave it holding the port.
    const qint64 pid = delegate->server()->processId();
    delegate->applicationWillTerminate();
    EXPECT_EQ(delegate->server()->state(), QProcess::NotRunning);
    EXPECT_NE(::kill(pid_t(pid), 0), 0);
    EXPECT_EQ(fx.eventsNamed(QStringLiteral("serverError")).size(), 1); // the end at shutdown is not reported
}

TEST(FenwaServer, RestartWhoseRelaunchFailsKeepsRunning)
{
    FenwaFixture fx;
    fx.relaunchSucceeds = false;
    fx.deps.relaunch = [&fx](QString *error) {
        ++fx.relaunches;
        *error = QStringLiteral("no se pudo abrir");
        return false;
    };
    auto delegate = fx.started();
    delegate->applicationWillTerminate(); // the server has already ended
    delegate->restart();
    EXPECT_EQ(fx.relaunches, 1); // at once, no waiting
    EXPECT_FALSE(delegate->restarting());
    EXPECT_EQ(fx.quits, 0);
    ASSERT_EQ(fx.eventsNamed(QStringLiteral("serverError")).size(), 1);
    EXPECT_EQ(fx.eventsNamed(QStringLiteral("serverError"))[0]["error"].toString(), QStringLiteral("no se pudo abrir"));
}

// The workspace project of this tree answers the host as its contract says.
TEST(FenwaServer, WorkspaceProjectOfThisTree)
{
    FenwaFixture fx;
    fx.deps.projectRoot = QStringLiteral(PEBBLO_SOURCE_DIR "/workspace");
    auto delegate = fx.started();
    ASSERT_TRUE(delegate->serverVerified());
    std::optional<ServiceResult> account, sync;
    delegate->serviceRequest(QStringLiteral("/api/account"), QStringLiteral("GET"), std::nullopt,
                             [&](const ServiceResult &r) { account = r; });
    delegate->serviceRequest(QStringLiteral("/api/account/sync"), QStringLiteral("POST"), std::nullopt,
                             [&](const ServiceResult &r) { sync = r; });
    ASSERT_TRUE(waitFor([&] { return account && sync; }, 10000));
    ASSERT_TRUE(account->ok()) << account->error->description.toStdString();
    EXPECT_EQ(account->object.value(QStringLiteral("signedIn")), QJsonValue(false));
    ASSERT_TRUE(sync->error);
    EXPECT_EQ(sync->error->domain, QStringLiteral("Pebblo"));
    EXPECT_FALSE(sync->error->description.isEmpty());
    EXPECT_NE(sync->error->description, QStringLiteral("No se pudo comprobar la conexión."));
    delegate->applicationWillTerminate();
    EXPECT_TRUE(fx.alerts.isEmpty());
    EXPECT_TRUE(fx.eventsNamed(QStringLiteral("serverError")).isEmpty());
}

// The program's own relaunch: a second copy with the same arguments, told
// which copy to wait for. Here the copy is this test program, which notes
// what it was given and ends.
TEST(FenwaServer, RelaunchStartsACopyThatWaitsForThisOne)
{
    const QString mark = qEnvironmentVariable("FENWA_RELAUNCH_MARK");
    if (qEnvironmentVariableIsSet("PEBBLO_RESTART_AFTER")) {
        QFile out(mark);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(qgetenv("PEBBLO_RESTART_AFTER") + '\n' +
                  QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toUtf8());
        return;
    }
    FenwaFixture fx;
    fx.deps.relaunch = nullptr; // the program's own
    const QString markPath = fx.dir.path() + QStringLiteral("/relaunched");
    qputenv("FENWA_RELAUNCH_MARK", markPath.toUtf8());
    // The test main has taken its own options out of the arguments: the
    // copy runs this test alone by the environment.
    const QByteArray filter = qgetenv("GTEST_FILTER");
    qputenv("GTEST_FILTER", "FenwaServer.RelaunchStartsACopyThatWaitsForThisOne");
    auto delegate = fx.started();
    delegate->restart();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(markPath) && QFileInfo(markPath).size() > 0; }, 20000));
    QTest::qWait(200);
    QFile in(markPath);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = in.readAll().split('\n');
    EXPECT_EQ(lines.value(0), QByteArray::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(lines.value(1), QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toUtf8());
    EXPECT_EQ(fx.quits, 1); // this copy then ends
    qunsetenv("FENWA_RELAUNCH_MARK");
    if (filter.isEmpty())
        qunsetenv("GTEST_FILTER");
    else
        qputenv("GTEST_FILTER", filter);
}

// What the island's pages show follows the server: opening again while it
// is started anew, and the reason once it is given up on.
TEST(FenwaServer, TheIslandsPagesFollowRestartsAndTheEnd)
{
    for (const char *mode : {"ok", "exit1"}) {
        SCOPED_TRACE(mode);
        FenwaFixture fx(QString::fromLatin1(mode));
        FenwaWorkspaceDelegate workspace(fx.make());
        QList<WorkspaceDelegate::Status> seen;
        workspace.onStatusChanged = [&] { seen.append(workspace.status()); };
        workspace.fenwa().startServer();
        using S = WorkspaceDelegate::Status;
        if (QByteArray(mode) == "ok") {
            ASSERT_TRUE(waitFor([&] { return workspace.status() == S::ready; }, 15000));
            ASSERT_EQ(::kill(pid_t(workspace.fenwa().server()->processId()), SIGKILL), 0);
            ASSERT_TRUE(waitFor([&] { return seen.size() == 3; }, 15000));
            EXPECT_EQ(seen, (QList<S>{S::ready, S::starting, S::ready}));
        } else {
            ASSERT_TRUE(waitFor([&] { return workspace.status() == S::failed; }, 15000));
            EXPECT_EQ(seen, (QList<S>{S::failed}));
            EXPECT_EQ(workspace.statusText(), fx.alerts.value(0).second);
            EXPECT_TRUE(workspace.statusText().contains(QStringLiteral("failing at start on purpose")));
        }
        EXPECT_EQ(fx.quits, 0);
        workspace.applicationWillTerminate();
    }
}
