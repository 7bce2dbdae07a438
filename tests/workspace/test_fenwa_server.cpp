#include "fenwa_fixture.h"

#include "workspace/listener_owner.h"

#include <QDir>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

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
              QStringLiteral("http://127.0.0.1:%1/?native=1#token=%2").arg(fx.deps.port).arg(token));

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

TEST(FenwaServer, ProbeLoopModes)
{
    struct Case
    {
        const char *mode;
        const char *alertTitle; // empty: no alert
        bool serverError;       // the page is told the server stopped
        int minProbes, maxProbes;
    };
    const Case cases[] = {
        // The first attempts find nothing listening yet and send nothing.
        {"status401", "El servicio no responde", false, 5, 15},
        {"status500", "El servicio no responde", false, 5, 15},
        {"never", "El servicio no responde", false, 0, 0},
        {"exit0", "", true, 1, 14},
        {"exit1", "No se pudo iniciar Pebblo", true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        FenwaFixture fx(QString::fromLatin1(c.mode));
        auto delegate = fx.make();
        delegate->startServer();
        const bool expectAlert = *c.alertTitle != 0;
        if (expectAlert)
            ASSERT_TRUE(waitFor([&] { return !fx.alerts.isEmpty(); }, 20000));
        else
            ASSERT_TRUE(waitFor([&] { return !fx.eventsNamed(QStringLiteral("serverError")).isEmpty(); }, 20000));
        QTest::qWait(400); // nothing more may follow
        EXPECT_FALSE(delegate->serverVerified());
        EXPECT_TRUE(delegate->firstPageUrl().isEmpty());
        const int probes = fx.requestsTo(QStringLiteral("/api/state"));
        EXPECT_GE(probes, c.minProbes);
        EXPECT_LE(probes, c.maxProbes);
        ASSERT_EQ(fx.alerts.size(), expectAlert ? 1 : 0);
        if (expectAlert)
            EXPECT_EQ(fx.alerts[0].first, QString::fromUtf8(c.alertTitle));
        const QList<QJsonObject> stopped = fx.eventsNamed(QStringLiteral("serverError"));
        ASSERT_EQ(stopped.size(), c.serverError ? 1 : 0);
        if (c.serverError)
            EXPECT_EQ(stopped[0]["error"].toString(),
                      QStringLiteral("El servicio local se ha detenido. Cierra y vuelve a abrir Pebblo."));
        delegate->applicationWillTerminate();
    }
}

TEST(FenwaServer, AlertTextsNameThePortAndTheLog)
{
    FenwaFixture fx(QStringLiteral("exit1"));
    auto delegate = fx.make();
    delegate->startServer();
    ASSERT_TRUE(waitFor([&] { return !fx.alerts.isEmpty(); }));
    EXPECT_EQ(fx.alerts[0].second, QStringLiteral("El puerto %1 puede estar ocupado. Consulta "
                                                  "~/.local/state/Pebblo/Fenwa/server.log.")
                                       .arg(fx.deps.port));
    // The page hears of it before the alert.
    EXPECT_EQ(fx.eventsNamed(QStringLiteral("serverError")).size(), 1);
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
}

// Another program on the port gets neither a probe nor the token, and the
// page is never loaded from it.
TEST(FenwaServer, PortHeldByAnotherProgramGetsNoToken)
{
    for (const char *mode : {"ok", "never"}) {
        SCOPED_TRACE(mode);
        FenwaFixture fx(QString::fromLatin1(mode));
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
        ASSERT_TRUE(waitFor([&] { return !fx.alerts.isEmpty(); }, 20000));
        QTest::qWait(300);
        EXPECT_EQ(connections, 0);
        EXPECT_FALSE(seen.contains("X-Fenwa-Token"));
        EXPECT_TRUE(delegate->firstPageUrl().isEmpty());
        EXPECT_FALSE(delegate->serverVerified());
        EXPECT_EQ(fx.alerts[0].first, QStringLiteral("No se pudo iniciar Pebblo"));
        EXPECT_TRUE(fx.alerts[0].second.contains(QString::number(fx.deps.port)));
        if (QByteArray(mode) == "never")
            EXPECT_EQ(fx.alerts[0].second,
                      QStringLiteral("El puerto %1 lo usa otro programa. Ciérralo y vuelve a abrir Pebblo.")
                          .arg(fx.deps.port));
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
