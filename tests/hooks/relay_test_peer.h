#pragma once
// A Unix-socket peer speaking the hook socket's line protocol, and a runner
// for the installed relay, for the relay and installer tests.

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class RelayTestPeer
{
public:
    // reply(request) gives the line to answer (without newline); an empty
    // result closes the connection without a reply.
    explicit RelayTestPeer(const QString &socketPath,
                           std::function<QByteArray(const QJsonObject &)> reply = [](const QJsonObject &) {
                               return QByteArray("{\"ok\":true}");
                           })
        : m_reply(std::move(reply))
    {
        ::unlink(QFile::encodeName(socketPath).constData());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(socketPath);
        ::memcpy(addr.sun_path, p.constData(), size_t(std::min<qsizetype>(p.size(), sizeof addr.sun_path - 1)));
        m_ok = ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 && ::listen(m_fd, 32) == 0;
        m_thread = std::thread([this] { loop(); });
    }
    ~RelayTestPeer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    bool ok() const { return m_ok; }
    // The requests so far, waiting up to 2 s for at least atLeast of them:
    // a relay that needs no reply may end before the peer has read its line.
    std::vector<QJsonObject> requests(size_t atLeast = 0)
    {
        for (int i = 0; i < 200 && count() < atLeast; ++i)
            ::usleep(10000);
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests.size();
    }

private:
    void loop()
    {
        while (!m_stop) {
            pollfd pfd {m_fd, POLLIN, 0};
            if (::poll(&pfd, 1, 20) <= 0)
                continue;
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                continue;
            QByteArray line;
            char buf[4096];
            for (;;) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                line.append(buf, n);
                if (line.contains('\n'))
                    break;
            }
            line = line.left(line.indexOf('\n') < 0 ? line.size() : line.indexOf('\n'));
            const QJsonObject request = QJsonDocument::fromJson(line).object();
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(request);
            }
            const QByteArray answer = m_reply(request);
            if (!answer.isEmpty())
                ::send(c, (answer + "\n").constData(), size_t(answer.size() + 1), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    std::function<QByteArray(const QJsonObject &)> m_reply;
    int m_fd = -1;
    bool m_ok = false;
    std::atomic<bool> m_stop {false};
    std::mutex m_mutex;
    std::vector<QJsonObject> m_requests;
    std::thread m_thread;
};

struct RelayRun
{
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
    qint64 ms = 0;
};

// Runs the wrapper the way agents do: /bin/sh with the relay path.
inline RelayRun runRelay(const QString &wrapper, const QStringList &args, const QByteArray &input,
                         const QMap<QString, QString> &env = {}, const QString &cwd = QString())
{
    QProcess p;
    QProcessEnvironment e;
    e.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    e.insert(QStringLiteral("HOME"), QDir::homePath());
    for (auto it = env.begin(); it != env.end(); ++it)
        e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("/bin/sh"), QStringList{wrapper} + args);
    p.waitForStarted();
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    RelayRun r;
    r.ms = t.elapsed();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

inline QByteArray readFixture(const QString &relative)
{
    QFile f(QStringLiteral(PEBBLO_FIXTURES "/") + relative);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline QJsonObject jsonOf(const QByteArray &line)
{
    return QJsonDocument::fromJson(line.trimmed()).object();
}

// Where an agent session runs, for the relay's look at its processes: a
// stand-in terminal emulator (a program called `terminal` that opens a
// pseudo-terminal and runs the session's first process on it, as emulators
// run the user's shell), or none at all.
class TerminalFixture
{
public:
    explicit TerminalFixture(const QString &folder) : m_folder(folder) { QDir().mkpath(folder); }

    // Runs `command` (given to sh -c, with the extra arguments as $0…) on a
    // new terminal held by a program called `terminal`; empty: with no
    // terminal anywhere above it (its parent gone, so it belongs to init).
    // Returns once the command has ended.
    bool run(const QString &terminal, const QString &command, const QStringList &args,
             const QMap<QString, QString> &env, int timeoutMs = 20000) const
    {
        const QString program = m_folder + QLatin1Char('/') + (terminal.isEmpty() ? QStringLiteral("orphan") : terminal);
        QFile f(program);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(terminal.isEmpty() ? kOrphan : kTerminal);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment e;
        e.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        e.insert(QStringLiteral("HOME"), QDir::homePath());
        for (auto it = env.begin(); it != env.end(); ++it)
            e.insert(it.key(), it.value());
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(program, QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), command} + args);
        return p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // A file in the fixture's folder holding `bytes` (a payload for the
    // relay's standard input); empty when it cannot be written.
    QString file(const QString &name, const QByteArray &bytes) const
    {
        QFile f(m_folder + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return f.fileName();
    }

    // The agent's side: the relay started from the terminal's session, with
    // no controlling terminal of its own (as Claude Code runs its hooks).
    static QString agentRunningRelay(const QString &relayArgs)
    {
        return QStringLiteral("setsid /bin/sh \"$0\" ") + relayArgs + QStringLiteral(" < \"$1\" > /dev/null 2>&1");
    }

private:
    static inline const QByteArray kTerminal = R"PY(#!/usr/bin/python3
import os, pty, sys
pid, fd = pty.fork()
if pid == 0:
    os.execvp(sys.argv[1], sys.argv[1:])
while True:
    try:
        if not os.read(fd, 4096):
            break
    except OSError:
        break
os._exit(os.waitpid(pid, 0)[1] >> 8)
)PY";
    // Starts the command in a new session and leaves it, then waits for it
    // to end: the command's parent is init, with no terminal on the way.
    static inline const QByteArray kOrphan = R"PY(#!/usr/bin/python3
import os, subprocess, sys, time
r, w = os.pipe()
if os.fork() == 0:
    os.setsid()
    parent = os.getpid()
    if os.fork() == 0:
        while os.getppid() == parent:
            time.sleep(0.01)
        os.close(r)
        subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL)
        os._exit(0)
    os._exit(0)
os.close(w)
os.read(r, 1)  # the end of the pipe: the command has ended
)PY";

    QString m_folder;
};
