/*
 * Runs the workspace: a Node.js child process that serves pages on the loopback address, and a web
 * view that shows them. startServer() spawns the child and hands it a token on a pipe;
 * waitForServer() then polls until the child has reported its port, is seen to own that listener
 * and answers a probe, and at that point sets m_verified and loads the first page. Unwanted ends
 * go through serverFailure(), which schedules another start or finishes in giveUp().
 * m_startGeneration is raised by each start so that timers and replies of an earlier one can tell
 * they are stale. Paths that end the child on purpose disconnect its finished handler first, or
 * the end would count as a failure.
 */
#include "workspace/fenwa_delegate.h"

#include "platform/app_log.h"
#include "platform/file_chooser.h"
#include "platform/http_client.h"
#include "platform/settings_store.h"
#include "platform/url_opener.h"
#include "workspace/fenwa_script_receiver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QOpenGLContext>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlWebChannel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef PEBBLO_WORKSPACE_ROOT_DEFAULT
#define PEBBLO_WORKSPACE_ROOT_DEFAULT ""
#endif

// QtGui's own accessors of the application-wide shared context.
QOpenGLContext *qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// Compared with QString::size() in setupWebView(), so the count is in UTF-16 units: a message of
// 4194304 units passes and one of 4194305 is dropped.
constexpr qsizetype maxMessageBytes = 4 * 1024 * 1024;

// Set only when ensureShareContext() made the context itself. The exit routine compares the global
// pointer with this one, so a context installed by other code is left alone.
QOpenGLContext *ownShareContext = nullptr;

// The web engine reads the application's shared GL context when it loads.
// The program asks for none at start (it would load the GL driver and its
// threads with the island), so the first web view makes it; on the software
// scene graph the engine draws in software and only reads the context's
// format, so it is never created and no GL driver is loaded.
void ensureShareContext()
{
    // An existing shared context is kept, which also makes a second call do nothing. Without an
    // application object there is no platform to make a context on.
    if (qt_gl_global_share_context() || !QGuiApplication::instance())
        return;
    ownShareContext = new QOpenGLContext;
    const bool software = QQuickWindow::graphicsApi() == QSGRendererInterface::Software ||
                          QQuickWindow::sceneGraphBackend() == QLatin1String("software");
    // The software case skips create() altogether. A create() that fails is logged, and the
    // context object is installed all the same.
    if (!software && !ownShareContext->create())
        appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Workspace: no GL context for the web engine."));
    qt_gl_set_global_share_context(ownShareContext);
    // Runs when the application object is destroyed. The global pointer is cleared before the
    // context is deleted, so later readers find null and not a dangling pointer.
    qAddPostRoutine([] {
        if (qt_gl_global_share_context() == ownShareContext)
            qt_gl_set_global_share_context(nullptr);
        delete std::exchange(ownShareContext, nullptr);
    });
}

// Whether a navigation request came from a link the user clicked, read by
// the enum's key.
bool linkClicked(const QObject &request)
{
    // Goes through the meta-object, so this code needs no web engine header. If the property is
    // missing, indexOfProperty() gives -1, property(-1) is invalid, and the answer is false.
    const QMetaObject *meta = request.metaObject();
    const QMetaProperty type = meta->property(meta->indexOfProperty("navigationType"));
    if (!type.isValid() || !type.isEnumType())
        return false;
    const char *key = type.enumerator().valueToKey(type.read(&request).toInt());
    return key && qstrcmp(key, "LinkClickedNavigation") == 0;
}

// Looked up when shown, once the chosen language's table is installed.
QString notStartedText()
{
    return QCoreApplication::translate("Workspace", "El servicio de Pebblo aún no ha arrancado.");
}
QString noConnectionText()
{
    return QCoreApplication::translate("Workspace", "No se pudo comprobar la conexión.");
}

// A version 4 UUID from the system's random source, upper case.
QString randomUuidText()
{
    QByteArray bytes(16, Qt::Uninitialized);
    // Four 32-bit words fill exactly the 16 bytes of the array.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
    // The high half of byte 6 becomes the version (0xAB turns into 0x4B) and the top two bits of
    // byte 8 become the variant (0xFF turns into 0xBF). The other 122 bits stay random.
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
}

// QFileInfo follows symbolic links, so a link to a program counts. A folder usually has its
// execute bit set as well, which is why isFile() is asked too.
bool isExecutableFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Makes each missing folder of path with 0700; folders already there keep
// their permissions.
bool makeFolders(const QString &path, QString *error)
{
    // Expects an absolute path: the parts are put back together from the root, so "/a/b" makes
    // "/a" and then "/a/b", while a relative "a/b" would end up in the same place.
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        // EEXIST is also what mkdir() reports when a plain file has the name, so stat() decides
        // whether it is a folder (a link to one will do). If it is not, errno is set to ENOTDIR,
        // because the message below is built from errno.
        if (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST) {
            struct stat st;
            if (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode))
                continue;
            errno = ENOTDIR;
        }
        *error = QStringLiteral("%1: %2").arg(current, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

// The folder of Pebblo's state files: $XDG_STATE_HOME, else ~/.local/state.
QString stateFolder()
{
    // A relative value is ignored, as the XDG base directory rules ask; otherwise the folder would
    // depend on where the program was started.
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// The server's PATH: the user's and the system's program folders, then
// what we were given, without empty elements (an empty one would mean the
// working folder, which is the project).
QString serverPath(const QString &inherited)
{
    QStringList parts{QDir::homePath() + QStringLiteral("/.local/bin"), QStringLiteral("/usr/local/bin"),
                      QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
    // Folders that repeat one of the four above are kept, since a lookup stops at the first match.
    // An inherited "/opt/x::/usr/bin" adds "/opt/x" and "/usr/bin" at the end.
    for (const QString &part : inherited.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        parts.append(part);
    return parts.join(QLatin1Char(':'));
}

// Paths the service client may call: under /api/, with no dot segments,
// no fragment and nothing that would end the request line.
bool isServicePath(const QString &path)
{
    if (!path.startsWith(QStringLiteral("/api/")) || path.contains(QLatin1Char('#')) ||
        path.contains(QLatin1Char('\\')))
        return false;
    for (QChar c : path)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F)
            return false;
    // Segments are checked only before the "?", as dots in a query are plain data: "/api/a?x=.."
    // passes.
    const QString pathPart = path.section(QLatin1Char('?'), 0, 0);
    for (const QString &segment : pathPart.split(QLatin1Char('/'))) {
        // Each segment is decoded once before the comparison, so "/api/%2e%2e/b" is refused like
        // "/api/../b", and "%2F" is refused because it would hide a separator inside a segment.
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (decoded == QStringLiteral(".") || decoded == QStringLiteral("..") || decoded.contains(QLatin1Char('/')))
            return false;
    }
    return true;
}

// The web view: a thin shell whose every decision is the host's.
const char *const webViewQml = R"QML(
import QtQuick
import QtWebEngine

WebEngineView {
    backgroundColor: "transparent"
    onNavigationRequested: (request) => fenwaHost.decideNavigation(request)
    onNewWindowRequested: (request) => fenwaHost.openNewWindow(request.requestedUrl, request.userInitiated)
    onFileDialogRequested: (request) => {
        request.accepted = true
        fenwaHost.chooseFiles(request.mode === FileDialogRequest.FileModeOpenMultiple, function (files) {
            if (files.length > 0)
                request.dialogAccept(files)
            else
                request.dialogReject()
        })
    }
    onLoadingChanged: (info) => {
        if (info.status === WebEngineLoadingInfo.LoadSucceededStatus)
            fenwaHost.loadFinished(info.url)
    }
}
)QML";

// The page's profile, made from QML so that the web engine's libraries load
// only when the workspace first needs them.
const char *const webProfileQml = R"QML(
import QtQml
import QtWebEngine

WebEngineProfile {
    required property string bridgeSource
    required property string focusSource
    offTheRecord: true
    httpCacheType: WebEngineProfile.MemoryHttpCache
    persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    function addScript(name, source, injectionPoint) {
        var script = WebEngine.script()
        script.name = name
        script.sourceCode = source
        script.injectionPoint = injectionPoint
        script.worldId = WebEngineScript.MainWorld
        script.runsOnSubFrames = false
        userScripts.insert(script)
    }
    Component.onCompleted: {
        addScript("fenwa-bridge", bridgeSource, WebEngineScript.DocumentCreation)
        addScript("fenwa-focus", focusSource, WebEngineScript.DocumentReady)
    }
}
)QML";

// Gives the page window.webkit.messageHandlers.fenwa.postMessage(o): each
// message crosses the web channel as JSON text; posts made before the
// channel is up wait for it.
const char *const shimScript = R"JS(
(function () {
    if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.fenwa)
        return;
    var queue = [];
    var target = null;
    var connecting = false;
    function send(message) {
        var text;
        try { text = JSON.stringify(message); } catch (e) { return; }
        if (typeof text !== 'string')
            return;
        if (target)
            target.post(text);
        else {
            queue.push(text);
            connect();
        }
    }
    function connect() {
        if (target || connecting || typeof qt === 'undefined' || !qt.webChannelTransport)
            return;
        connecting = true;
        new QWebChannel(qt.webChannelTransport, function (channel) {
            target = channel.objects.fenwa;
            var waiting = queue;
            queue = [];
            waiting.forEach(function (text) { target.post(text); });
        });
    }
    var fenwa = Object.freeze({ postMessage: function (message) { send(message); } });
    Object.defineProperty(window, 'webkit', {
        value: Object.freeze({ messageHandlers: Object.freeze({ fenwa: fenwa }) }),
        writable: false, configurable: false
    });
    connect();
    if (!target)
        document.addEventListener('DOMContentLoaded', connect);
})();
)JS";

// A press on a text field asks for the keyboard.
const char *const focusScript = R"JS(
(function () {
    document.addEventListener('pointerdown', function (event) {
        var node = event.target;
        if (!(node instanceof Element))
            return;
        if (node.closest('input, textarea, [contenteditable="true"]'))
            window.webkit.messageHandlers.fenwa.postMessage({ id: crypto.randomUUID(), action: 'focusInput', payload: {} });
    }, true);
})();
)JS";

// A page of our own in the view, for when the workspace is not there.
QString localPageHtml(const QString &text)
{
    // The text can hold paths and log lines, so it is escaped to show as written. The pre-wrap
    // style keeps its line breaks, such as the blank line giveUp() puts between title and text.
    return QStringLiteral("<body style='background:#101114;color:white;font:14px system-ui;padding:24px;"
                          "white-space:pre-wrap;overflow-wrap:anywhere'>") +
           text.toHtmlEscaped() + QStringLiteral("</body>");
}

// The web channel's client library, from Qt's resources. It has to come before shimScript in the
// injected source, because the shim's connect() constructs the QWebChannel defined here. If the
// resource cannot be opened, the shim is injected without it.
QString qwebchannelSource()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

FenwaDelegate::FenwaDelegate(QObject *parent) : FenwaDelegate(Dependencies(), parent) {}

FenwaDelegate::FenwaDelegate(Dependencies deps, QObject *parent) : QObject(parent), m_deps(std::move(deps))
{
    // Two UUIDs of 36 characters give 72 characters of plain ASCII. The token is made once per
    // delegate, so each server this delegate starts gets the same one.
    m_token = randomUuidText() + randomUuidText();
    if (m_deps.settings) {
        // A stored edge that dockEdgeFromRawValue() does not know becomes the right edge; when
        // nothing is stored, the member keeps its initial value.
        if (const auto raw = m_deps.settings->textValue(QStringLiteral("edge")))
            edge = dockEdgeFromRawValue(*raw).value_or(DockEdge::right);
        fraction = m_deps.settings->numberValue(QStringLiteral("fraction")).value_or(0.6);
    }
    // After this the function is set in every case, and listenerOwner() and waitForServer() call
    // it without checking.
    if (!m_deps.listenerOwner)
        m_deps.listenerOwner = [](qint64 pid, quint16 port) { return loopbackListenerOwner(pid, port); };
}

FenwaDelegate::~FenwaDelegate()
{
    // All connections to this object are cut before the kill, since waitForFinished() can emit
    // finished() and would call onServerFinished() on an object being destroyed. The wait lasts
    // one second at most.
    if (m_server) {
        disconnect(m_server, nullptr, this, nullptr);
        if (m_server->state() != QProcess::NotRunning) {
            m_server->kill();
            m_server->waitForFinished(1000);
        }
    }
    closePipes();
    if (m_logFd >= 0)
        ::close(m_logFd);
    // What was made in the engine goes before its context, and the context
    // before an engine of our own.
    delete m_web;
    delete m_profile;
    delete m_context;
}

// ---------------------------------------------------------------- server

QString FenwaDelegate::logPath() const
{
    const QString folder =
        m_deps.logFolder.isEmpty() ? stateFolder() + QStringLiteral("/Pebblo/Fenwa") : m_deps.logFolder;
    return folder + QStringLiteral("/server.log");
}

QString FenwaDelegate::logPathForDisplay() const
{
    const QString path = logPath();
    const QString home = QDir::homePath();
    // The slash belongs to the test: with the home folder "/home/u", "/home/u/x/server.log"
    // becomes "~/x/server.log", while "/home/u2/x/server.log" stays whole.
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

bool FenwaDelegate::serverRunning() const
{
    // A process that is still starting does not count, so callers that go on to use processId()
    // have a started child.
    return m_server && m_server->state() == QProcess::Running;
}

ListenerOwner FenwaDelegate::listenerOwner() const
{
    // The owner is looked up anew on each call and not remembered, because the port can pass to
    // another program as soon as the child ends. Port 0 means the child has not reported one yet.
    if (!serverRunning() || m_port == 0)
        return ListenerOwner::none;
    return m_deps.listenerOwner(m_server->processId(), m_port);
}

// An empty result means that nothing is missing. The pages are checked before Node.js, so one
// reason is given at a time. resolvePaths() has to run first, as it fills both paths read here.
QString FenwaDelegate::missingReason() const
{
    if (m_projectRoot.isEmpty() || !QFileInfo(m_projectRoot + QStringLiteral("/dist/index.html")).isFile())
        return QCoreApplication::translate("Workspace", "No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del "
                              "código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta "
                              "con PEBBLO_WORKSPACE_ROOT.")
            .arg(m_projectRoot.isEmpty() ? QCoreApplication::translate("Workspace", "(ninguna carpeta)") : m_projectRoot);
    if (!isExecutableFile(m_nodePath))
        return QCoreApplication::translate("Workspace", "No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete "
                              "nodejs de Debian (script/bootstrap lo instala).");
    return QString();
}

// Closes our reading end of the port pipe and drops any partial line, which would otherwise be put
// in front of the next server's report. The -1 makes a repeated call harmless to a descriptor
// number that has since been reused.
void FenwaDelegate::closePipes()
{
    if (m_portFd >= 0)
        ::close(m_portFd);
    m_portFd = -1;
    m_portText.clear();
}

// The port line the server writes once it listens: read as it comes, the
// pipe never blocks us.
bool FenwaDelegate::readReportedPort()
{
    // The port is read once for each start; later calls find it set and leave the closed pipe
    // alone.
    if (m_port != 0)
        return true;
    if (m_portFd < 0)
        return false;
    char buffer[16];
    for (;;) {
        const ssize_t n = ::read(m_portFd, buffer, sizeof buffer);
        if (n > 0) {
            m_portText.append(buffer, n);
            // A valid report is at most six bytes, "65535" and a newline, so a writer that sends
            // more than 16 is not read any further. This also bounds the loop against a child that
            // keeps writing.
            if (m_portText.size() > 16)
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // no more for now, or the end
    }
    const qsizetype end = m_portText.indexOf('\n');
    // A partial line stays in m_portText for the next poll: "51" now and "234" with its newline
    // later make 51234.
    if (end < 0)
        return false;
    bool ok = false;
    const uint port = m_portText.left(end).toUInt(&ok);
    // Must follow the parsing, because it clears m_portText. The pipe is closed for a bad line
    // too, so there is no second report: m_port stays 0 and the attempts in waitForServer() run
    // out.
    closePipes();
    // When a fixed port was asked for, a different one is refused. With m_deps.port at 0, any port
    // from 1 to 65535 is taken.
    if (!ok || port == 0 || port > 65535 || (m_deps.port != 0 && port != m_deps.port))
        return false;
    m_port = quint16(port);
    return true;
}

QString FenwaDelegate::logTail(int lines) const
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Reads no more than the last 8192 bytes, however large the log has grown. The cut can fall
    // inside a line, so the first line read may be incomplete.
    const qint64 keep = 8192;
    if (file.size() > keep)
        file.seek(file.size() - keep);
    QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With 25 lines read and 10 wanted, mid(15) keeps the last 10.
    if (all.size() > lines)
        all = all.mid(all.size() - lines);
    return all.join(QLatin1Char('\n'));
}

void FenwaDelegate::resolvePaths()
{
    // A path given in the dependencies wins over infoPath(). A path once found is kept, but an
    // empty one is looked up again on the next call, so a later start can find a Node.js installed
    // in the meantime.
    if (m_projectRoot.isEmpty())
        m_projectRoot = m_deps.projectRoot.isEmpty() ? infoPath(QStringLiteral("FenwaProjectRoot")) : m_deps.projectRoot;
    if (m_nodePath.isEmpty())
        m_nodePath = m_deps.nodePath.isEmpty() ? infoPath(QStringLiteral("FenwaNodePath")) : m_deps.nodePath;
}

void FenwaDelegate::startServer()
{
    resolvePaths();
    // What was known of the previous server is forgotten before any step that can fail, so an
    // early return through giveUp() leaves no old port or verified state behind.
    m_verified = false;
    m_foreignListener = false;
    m_port = 0;
    m_verifiedAtMs = -1;
    closePipes();
    // From here on, retries and probe replies that carry the previous number do nothing.
    ++m_startGeneration;
    if (m_server) {
        // The one before, ended or given up on, is not left behind.
        disconnect(m_server, nullptr, this, nullptr);
        // The signals had to be cut first: finished() can be emitted inside waitForFinished() and
        // would count this wanted end as a failure.
        if (m_server->state() != QProcess::NotRunning) {
            m_server->kill();
            m_server->waitForFinished(1000);
        }
        m_server->deleteLater();
        m_server = nullptr;
    }

    QString error;
    const QString folder = QFileInfo(logPath()).absolutePath();
    if (!makeFolders(folder, &error)) {
        giveUp(QCoreApplication::translate("Workspace", "No se pudo iniciar Node.js"), error);
        return;
    }
    // Every start begins a fresh log, readable only by the user.
    const QByteArray native = QFile::encodeName(logPath());
    // O_NOFOLLOW makes the open fail when the log's name is a symbolic link, so truncation cannot
    // reach the file behind one. The 0600 applies only to a file created here, hence the fchmod()
    // that follows. O_CLOEXEC keeps this descriptor out of the child, which gets copies as its
    // output and error streams.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        giveUp(QCoreApplication::translate("Workspace", "No se pudo iniciar Node.js"),
               QStringLiteral("%1: %2").arg(logPath(), QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    // A log left by an earlier version may be readable by others.
    ::fchmod(fd, 0600);
    // The previous log stays open until the new one is, so a failed open above leaves m_logFd
    // valid.
    if (m_logFd >= 0)
        ::close(m_logFd);
    m_logFd = fd;

    // The token goes on a pipe the server reads once, never in its
    // environment (which its owner can read in /proc for as long as it
    // runs); the port it gets comes back on another.
    int tokenPipe[2];
    int portPipe[2];
    // Both pipes are close-on-exec, so another process started at the same moment does not inherit
    // them. The child modifier below lifts that for the two ends the server needs.
    if (::pipe2(tokenPipe, O_CLOEXEC) != 0) {
        giveUp(QCoreApplication::translate("Workspace", "No se pudo iniciar Node.js"), QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (::pipe2(portPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        // The close() calls that follow may change errno, which still has to name the reason
        // pipe2() failed.
        const int saved = errno;
        ::close(tokenPipe[0]);
        ::close(tokenPipe[1]);
        giveUp(QCoreApplication::translate("Workspace", "No se pudo iniciar Node.js"), QString::fromLocal8Bit(std::strerror(saved)));
        return;
    }
    // The server's end of the port pipe blocks as a plain descriptor would.
    ::fcntl(portPipe[1], F_SETFL, ::fcntl(portPipe[1], F_GETFL) & ~O_NONBLOCK);
    // The token and its newline fit in the pipe's buffer: written whole now.
    const QByteArray line = m_token.toLatin1() + '\n';
    // The line is 73 bytes, below what a pipe takes in one piece, so it cannot be split or block.
    // The child does not exist yet; the bytes wait in the pipe. Closing the writing end right
    // after lets the server see the end of input behind the line.
    const bool written = ::write(tokenPipe[1], line.constData(), size_t(line.size())) == line.size();
    ::close(tokenPipe[1]);
    if (!written) {
        ::close(tokenPipe[0]);
        ::close(portPipe[0]);
        ::close(portPipe[1]);
        giveUp(QCoreApplication::translate("Workspace", "No se pudo iniciar Node.js"), QCoreApplication::translate("Workspace", "No se pudo pasar el token al servicio."));
        return;
    }
    // Of the four pipe ends, these two are for the child, and our copies are closed once it has
    // started. m_portFd is ours and is closed by closePipes().
    const int tokenFd = tokenPipe[0];
    const int reportFd = portPipe[1];
    m_portFd = portPipe[0];

    auto *process = new QProcess(this);
    process->setProgram(m_nodePath);
    process->setArguments({m_projectRoot + QStringLiteral("/server/index.mjs")});
    process->setWorkingDirectory(m_projectRoot);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A value in our own environment would otherwise be passed on to the server.
    env.remove(QStringLiteral("FENWA_TOKEN"));
    env.insert(QStringLiteral("FENWA_PORT"), QString::number(m_deps.port));
    // The numbers are valid in the child because fork copies the descriptor table and exec leaves
    // open descriptors where they are.
    env.insert(QStringLiteral("FENWA_TOKEN_FD"), QString::number(tokenFd));
    env.insert(QStringLiteral("FENWA_PORT_FD"), QString::number(reportFd));
    env.insert(QStringLiteral("PATH"), serverPath(env.value(QStringLiteral("PATH"))));
    process->setProcessEnvironment(env);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Runs after QProcess has set up the standard streams, so the dup2() calls replace the null
    // device with the log. Copies made by dup2() are not close-on-exec; for the two pipe ends that
    // flag has to be cleared by hand.
    process->setChildProcessModifier([fd, tokenFd, reportFd] {
        // In the child, after fork: only async-signal-safe calls. The two
        // pipe ends stay open across exec, under the numbers they have here.
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        ::fcntl(tokenFd, F_SETFD, 0);
        ::fcntl(reportFd, F_SETFD, 0);
    });
    connect(process, &QProcess::finished, this, &FenwaDelegate::onServerFinished);
    process->start();
    // Blocks for up to ten seconds, until exec has succeeded or failed. The child's pipe ends are
    // closed only afterwards, since fork has to copy them first. Closing reportFd matters as well:
    // while we held a writing end, the port pipe would never show its end after the server exits.
    const bool started = process->waitForStarted(10000);
    ::close(tokenFd);
    ::close(reportFd);
    // The process is not in m_server yet, so the stopServerQuietly() inside giveUp() would not
    // reach it; it is disconnected and disposed of here. The error text is fetched before that.
    if (!started) {
        const QString why = process->errorString();
        disconnect(process, nullptr, this, nullptr);
        process->deleteLater();
        closePipes();
        giveUp(QCoreApplication::translate("Workspace", "No se pudo iniciar Node.js"), why);
        return;
    }
    // Must be set before waitForServer(), which returns at once when serverRunning() is false.
    m_server = process;
    waitForServer(0);
}

// Ends the child without a report to serverFailure(). m_server keeps pointing to the ended
// process, which the next startServer() disposes of.
void FenwaDelegate::stopServerQuietly()
{
    m_verified = false;
    closePipes();
    if (!m_server)
        return;
    disconnect(m_server, &QProcess::finished, this, &FenwaDelegate::onServerFinished);
    if (m_server->state() != QProcess::NotRunning) {
        m_server->kill();
        m_server->waitForFinished(1000);
    }
}

void FenwaDelegate::onServerFinished(int exitCode, QProcess::ExitStatus status)
{
    // Cleared before anything else, so serviceRequest() refuses calls from this moment, even when
    // the program is closing and nothing more is reported.
    m_verified = false;
    if (QCoreApplication::closingDown() || m_shuttingDown)
        return;
    const QString how = status != QProcess::NormalExit ? QCoreApplication::translate("Workspace", "El servicio local se ha cerrado de golpe.")
                                                       : QCoreApplication::translate("Workspace", "El servicio local ha terminado (estado %1).")
                                                             .arg(exitCode);
    serverFailure(how);
}

// An end we did not ask for, or a server that never answered: started
// again a few times; then the workspace says it is unavailable and the
// island goes on without it.
void FenwaDelegate::serverFailure(const QString &reason)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // m_verifiedAtMs is -1 unless this start got as far as a good probe. Were stableMs 60000, a
    // server that ends 70 seconds after its probe starts the count afresh, at 1 after the
    // increment, while one that ends after 5 seconds adds to the earlier failures.
    if (m_verifiedAtMs >= 0 && now - m_verifiedAtMs >= m_deps.stableMs)
        m_failures = 0;
    m_verifiedAtMs = -1;
    ++m_failures;
    appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Workspace: ") + reason);
    // With a restartLimit of 3, failures 1 to 3 each schedule a new start and the fourth gives up.
    if (m_failures > m_deps.restartLimit) {
        QString text = reason + QStringLiteral(" No se volverá a iniciar; la isla sigue funcionando sin el espacio "
                                               "de trabajo. Consulta %1.")
                                    .arg(logPathForDisplay());
        const QString tail = logTail(10);
        if (!tail.isEmpty())
            text += QStringLiteral("\n\nÚltimas líneas del registro:\n") + tail;
        giveUp(QCoreApplication::translate("Workspace", "El espacio de trabajo no está disponible"), text);
        return;
    }
    event(QJsonObject{{QStringLiteral("event"), QStringLiteral("serverError")},
                      {QStringLiteral("error"), QCoreApplication::translate("Workspace", "El servicio local se ha detenido; se está reiniciando.")}});
    emit serverRestarting();
    QPointer<FenwaDelegate> self(this);
    const int generation = m_startGeneration;
    QTimer::singleShot(m_deps.restartDelayMs, this, [self, generation] {
        // Not after a shutdown, a restart of the program or another start.
        if (self && !self->m_shuttingDown && !self->m_restarting && self->m_startGeneration == generation)
            self->startServer();
    });
}

// The end of the line for a start: no retry is scheduled from here. startServer() calls it
// directly for problems of the machine, such as a log that cannot be opened, without touching the
// failure count. The event is sent first, while the old page is still in the view, and then the
// local page replaces it.
void FenwaDelegate::giveUp(const QString &title, const QString &text)
{
    stopServerQuietly();
    event(QJsonObject{{QStringLiteral("event"), QStringLiteral("serverError")}, {QStringLiteral("error"), text}});
    showLocalPage(title + QStringLiteral("\n\n") + text);
    emit serverFailed(text);
    alert(title, text);
}

void FenwaDelegate::waitForServer(int attempt)
{
    if (!serverRunning())
        return; // the end of the server is reported by its handler
    // Attempts count from 0, so with probeAttempts at 50 and probeIntervalMs at 200 the wait is
    // about 10 seconds, plus the time the probes themselves take.
    if (attempt >= m_deps.probeAttempts) {
        const QString reason =
            m_foreignListener
                ? QCoreApplication::translate("Workspace", "Otro programa escucha en el puerto %1 del servicio local.")
                      .arg(m_port != 0 ? m_port : m_deps.port)
                : QCoreApplication::translate("Workspace", "El servicio local no responde.");
        // Stopping comes first and cuts the finished handler; a kill reported through
        // onServerFinished() would count the same failure twice.
        stopServerQuietly();
        serverFailure(reason);
        return;
    }
    QPointer<FenwaDelegate> self(this);
    const int generation = m_startGeneration;
    // The next link of the polling chain. Each path below calls it at most once, so a start has a
    // single chain of attempts. It is copied into the probe's callback, and the delegate may be
    // gone when either runs, hence the two checks of self.
    const auto retry = [self, attempt, generation] {
        if (self)
            QTimer::singleShot(self->m_deps.probeIntervalMs, self, [self, attempt, generation] {
                if (self && self->m_startGeneration == generation)
                    self->waitForServer(attempt + 1);
            });
    };
    // Until the server has said which port it took there is nothing to ask;
    // a port it was told to take may be held by another program meanwhile.
    if (!readReportedPort()) {
        // Asked only when a fixed port was requested, since otherwise there is no port to look at
        // yet. The flag selects the message shown when the attempts run out, and keeps the log to
        // one such line per start.
        if (m_deps.port != 0 && !m_foreignListener &&
            m_deps.listenerOwner(m_server->processId(), m_deps.port) == ListenerOwner::other) {
            appendAppLog(QStringLiteral("pebblo.log"),
                         QStringLiteral("Workspace: another program listens on port %1; no token sent.")
                             .arg(m_deps.port));
            m_foreignListener = true;
        }
        retry();
        return;
    }
    // The token goes only to our own child: another program on the port
    // gets no probe at all.
    switch (listenerOwner()) {
    // The port has been reported but no listener is found on it, or the child has just ended; the
    // next attempt sorts out which.
    case ListenerOwner::none:
        retry();
        return;
    case ListenerOwner::other:
        if (!m_foreignListener)
            appendAppLog(QStringLiteral("pebblo.log"),
                         QStringLiteral("Workspace: another program listens on port %1; no token sent.").arg(m_port));
        m_foreignListener = true;
        retry();
        return;
    case ListenerOwner::process:
        break;
    }
    HttpRequest request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/api/state").arg(m_port));
    request.secretHeaders.append({QByteArrayLiteral("X-Fenwa-Token"), m_token.toLatin1()});
    request.timeoutMs = m_deps.probeTimeoutMs;
    // With no redirects followed, the header with the token goes to this address and no further.
    request.maxRedirects = 0;
    HttpClient &http = m_deps.http ? *m_deps.http : HttpClient::shared();
    http.send(request, [self, retry, generation](const HttpResponse &response) {
        // The reply can arrive after the delegate is gone, the child has ended or a newer start
        // has begun. Nothing is retried then: an ended child is reported by its own handler, and a
        // newer start polls for itself.
        if (!self || !self->serverRunning() || self->m_startGeneration != generation)
            return;
        // Still our child on the port once it has answered.
        if (response.ok() && response.status == 200 && self->listenerOwner() == ListenerOwner::process) {
            // Opens serviceRequest(), and m_verifiedAtMs starts the period serverFailure()
            // measures. Both are set before the page is loaded, so the page's first requests find
            // the server verified.
            self->m_verified = true;
            self->m_foreignListener = false;
            self->m_verifiedAtMs = QDateTime::currentMSecsSinceEpoch();
            // Embedded with the page "tasks", the sidebar and the language "es", the query becomes
            // "native=1&embedded=1&view=tasks&sidebar=1&lang=es".
            QString url = QStringLiteral("http://127.0.0.1:%1/?native=1").arg(self->m_port);
            if (self->m_embedded) {
                url += QStringLiteral("&embedded=1&view=") + self->m_embeddedPage;
                if (self->embeddedSidebar)
                    url += QStringLiteral("&sidebar=1");
            }
            if (!self->m_deps.language.isEmpty())
                url += QStringLiteral("&lang=") + QString::fromLatin1(QUrl::toPercentEncoding(self->m_deps.language));
            // The token goes in the fragment, which a browser does not send to the server with the
            // request; scripts in the page can read it. It has to stay the last part, as
            // everything after "#" belongs to the fragment.
            url += QStringLiteral("#token=") + self->m_token;
            self->m_firstPageUrl = QUrl(url);
            self->loadPage(self->m_firstPageUrl);
            emit self->serverReady();
            return;
        }
        retry();
    });
}

void FenwaDelegate::serviceRequest(const QString &path, const QString &method,
                                   const std::optional<QMap<QString, QString>> &body,
                                   std::function<void(const ServiceResult &)> done)
{
    // Reports a refusal from the event loop, not from inside serviceRequest(), so a caller sees
    // its callback run after the call has returned, as with a real reply. It moves done away, so
    // the caller must return straight after it. If the delegate is destroyed first, the timer goes
    // with it and done is not called.
    const auto failLater = [this, &done](const QString &text) {
        QTimer::singleShot(0, this, [done = std::move(done), text] {
            ServiceResult result;
            result.error = ServiceError{QStringLiteral("Pebblo"), 1, text};
            done(result);
        });
    };
    if (!isServicePath(path)) {
        failLater(QCoreApplication::translate("Workspace", "La dirección del servicio no es válida."));
        return;
    }
    // No call, and so no token, while our own server is not the one listening.
    if (!m_verified || listenerOwner() != ListenerOwner::process) {
        failLater(notStartedText());
        return;
    }
    HttpRequest request;
    request.method = method.toUtf8();
    // Strict mode makes a malformed path an invalid URL, where the default mode would try to
    // repair it and call something other than what was asked.
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path, QUrl::StrictMode);
    if (!request.url.isValid()) {
        failLater(QCoreApplication::translate("Workspace", "La dirección del servicio no es válida."));
        return;
    }
    request.timeoutMs = m_deps.serviceTimeoutMs;
    request.maxRedirects = 0;
    request.secretHeaders.append({QByteArrayLiteral("X-Fenwa-Token"), m_token.toLatin1()});
    // The server's sentences (its errors) in the program's language.
    if (!m_deps.language.isEmpty())
        request.headers.append({QByteArrayLiteral("X-Fenwa-Language"), m_deps.language.toLatin1()});
    // A body passed along with GET is ignored. Other methods send a JSON object even without a
    // body, then an empty one, and its values are all strings.
    if (method != QStringLiteral("GET")) {
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
        QJsonObject object;
        if (body)
            for (auto it = body->cbegin(); it != body->cend(); ++it)
                object.insert(it.key(), it.value());
        request.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    HttpClient &http = m_deps.http ? *m_deps.http : HttpClient::shared();
    // The callback holds done and nothing of the delegate, so it can run after the delegate has
    // been destroyed.
    http.send(request, [done = std::move(done)](const HttpResponse &response) {
        ServiceResult result;
        if (!response.ok()) {
            result.error = ServiceError{QStringLiteral("network"), int(response.error), response.errorText()};
            done(result);
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(response.body);
        // A reply that is not a JSON object is treated as an empty one: with status 200 the caller
        // gets an empty object, with any other status the general connection text.
        const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
        if (response.status == 200) {
            result.object = object;
        } else {
            const QJsonValue error = object.value(QStringLiteral("error"));
            result.error = ServiceError{QStringLiteral("Pebblo"), 1, error.isString() ? error.toString() : noConnectionText()};
        }
        done(result);
    });
}

void FenwaDelegate::alert(const QString &title, const QString &text)
{
    if (m_deps.alert) {
        m_deps.alert(title, text);
        return;
    }
    // Widgets need a QApplication; under a plain QGuiApplication or QCoreApplication a message box
    // cannot be made, so the alert is left out.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Not modal: the island and its agents carry on behind it.
    auto *box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::Ok);
    box->setInformativeText(text);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

// ---------------------------------------------------------------- web view

QString FenwaDelegate::infoPath(const QString &key)
{
    // Finds a path by key; an unknown key gives an empty one. The workspace folder comes from the
    // environment before the value built in. For Node.js the first executable found wins, so a
    // copy in the user's own folder goes before the system's.
    QString value;
    if (key == QStringLiteral("FenwaProjectRoot")) {
        value = qEnvironmentVariable("PEBBLO_WORKSPACE_ROOT");
        if (value.isEmpty())
            value = QStringLiteral(PEBBLO_WORKSPACE_ROOT_DEFAULT);
    } else if (key == QStringLiteral("FenwaNodePath")) {
        for (const QString &folder :
             {QDir::homePath() + QStringLiteral("/.local/bin"), QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")}) {
            const QString candidate = folder + QStringLiteral("/node");
            if (isExecutableFile(candidate))
                return candidate;
        }
        return QString();
    } else {
        return QString();
    }
    // Relative to the installed data folder, as an installed copy names it.
    const QString prefix = QStringLiteral("@resources/");
    if (value.startsWith(prefix)) {
        // For a program in "/opt/p/bin", "@resources/workspace" becomes
        // "/opt/p/share/pebblo/workspace". If that data folder does not exist, the value goes back
        // with its prefix, and missingReason() then finds no page there and names it.
        const QString resources =
            QCoreApplication::instance()
                ? QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pebblo"))
                : QString();
        if (!resources.isEmpty() && QFileInfo(resources).isDir())
            return resources + QLatin1Char('/') + value.mid(prefix.size());
    }
    return value;
}

QQuickItem *FenwaDelegate::startEmbedded(FenwaPanel *inPanel, const QString &page, bool sidebar)
{
    // The mode, page and sidebar are stored before the server starts, because waitForServer()
    // builds the first address from them. The view is made before the server too, so that giveUp()
    // has somewhere to show its text. The result is null when the view could not be made, and it
    // stays the delegate's to delete.
    m_embedded = true;
    embeddedSidebar = sidebar;
    m_embeddedPage = page;
    panel = inPanel;
    activeScreen = panel && panel->screen() ? panel->screen() : QGuiApplication::primaryScreen();
    resolvePaths();
    setupWebView();
    if (missingReason().isEmpty())
        startServer();
    else
        showMissingBuild();
    return m_web;
}

void FenwaDelegate::setupWebView()
{
    // Each call makes a new view. The context, profile, channel and receiver are made on the first
    // call and shared by later views, under the check of m_context.
    delete m_web;
    m_web = nullptr;
    if (!m_context) {
        // Must come before the profile component below, whose import is what loads the web engine.
        ensureShareContext();
        m_engine = m_deps.qmlEngine ? m_deps.qmlEngine() : nullptr;
        if (!m_engine) {
            m_ownEngine = std::make_unique<QQmlEngine>();
            m_engine = m_ownEngine.get();
        }
        // The page's names live in a context of their own, not the engine's root.
        m_context = new QQmlContext(m_engine->rootContext(), this);
        // The name the handlers in webViewQml use to reach this object.
        m_context->setContextProperty(QStringLiteral("fenwaHost"), this);
        // Nothing of the page outlives the view: no cookies, storage or cache on disk.
        QQmlComponent profile(m_engine);
        profile.setData(webProfileQml, QUrl(QStringLiteral("qrc:/pebblo/workspace/FenwaWebProfile.qml")));
        // Both sources are required properties, set before Component.onCompleted reads them to
        // insert the scripts. The newline keeps the shim apart from the library's last line, which
        // could be a comment.
        m_profile = profile.createWithInitialProperties(
            {{QStringLiteral("bridgeSource"), qwebchannelSource() + QLatin1Char('\n') + QString::fromUtf8(shimScript)},
             {QStringLiteral("focusSource"), QString::fromUtf8(focusScript)}},
            m_context);
        if (m_profile)
            m_profile->setParent(this);
        else
            appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Workspace: the web profile could not be made: ") +
                                                           profile.errorString());
        m_channel = new QQmlWebChannel(this);
        m_receiver = new FenwaScriptReceiver(
            [this](const QString &json) {
                // Checked before any parsing, so an oversized message costs no more than its
                // transfer.
                if (json.size() > maxMessageBytes)
                    return;
                // The page's address at receipt: a message from anything
                // but our own server's page is dropped here.
                const QUrl url = pageUrl();
                if (!trusted(url))
                    return;
                QJsonParseError error;
                // The brackets let a bare value through the parser, which accepts only an array or
                // object at the top: 5 becomes [5], and at(0) gives it back.
                const QJsonDocument document = QJsonDocument::fromJson(
                    QByteArray("[") + json.toUtf8() + QByteArray("]"), &error);
                if (error.error != QJsonParseError::NoError || !document.isArray())
                    return;
                // mainFrame is passed as true because the profile inserts the shim with
                // runsOnSubFrames off.
                didReceiveScriptMessage(document.array().at(0), url, true);
            },
            this);
        // The shim looks the receiver up under this same name, as channel.objects.fenwa.
        m_channel->registerObject(QStringLiteral("fenwa"), m_receiver);
    }
    if (!m_engine || !m_context) {
        appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Workspace: the page's QML engine is gone."));
        return;
    }
    QQmlComponent component(m_engine);
    component.setData(webViewQml, QUrl(QStringLiteral("qrc:/pebblo/workspace/FenwaWebView.qml")));
    // The profile is given at creation, so the view does not begin on the engine's default
    // profile, which would lack the two scripts.
    QObject *object = component.createWithInitialProperties(
        {{QStringLiteral("profile"), QVariant::fromValue<QObject *>(m_profile)},
         {QStringLiteral("webChannel"), QVariant::fromValue<QObject *>(m_channel)}},
        m_context);
    m_web = qobject_cast<QQuickItem *>(object);
    if (!m_web) {
        appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Workspace: the web view could not be made: ") +
                                                       component.errorString());
        // Reached with an object when the component made something other than a visual item; after
        // a failed creation it is null and the delete does nothing.
        delete object;
    }
}

void FenwaDelegate::showMissingBuild()
{
    showLocalPage(missingReason());
}

void FenwaDelegate::showLocalPage(const QString &text)
{
    if (!m_web)
        return;
    // loadHtml() shows up in decideNavigation() as a "data" address, which is refused there unless
    // this flag is set. It has to be set before the call, and the first such navigation uses it
    // up.
    m_localPagePending = true;
    QMetaObject::invokeMethod(m_web, "loadHtml", Q_ARG(QString, localPageHtml(text)), Q_ARG(QUrl, QUrl()));
}

void FenwaDelegate::loadPage(const QUrl &url)
{
    // Setting the property starts a navigation, which decideNavigation() accepts because the
    // address carries the port trusted() expects.
    if (m_web)
        m_web->setProperty("url", url);
}

QUrl FenwaDelegate::pageUrl() const
{
    // Without a view the address is empty, which trusted() refuses.
    return m_web ? m_web->property("url").toUrl() : QUrl();
}

void FenwaDelegate::navigateEmbedded(const QString &page)
{
    // Kept as well as sent: loadFinished() repeats it once a page is there to listen, and a
    // restarted server's first address names it. A call made while nothing is loaded is therefore
    // not lost.
    m_embeddedPage = page;
    ++m_navigationRevision;
    event(QJsonObject{{QStringLiteral("event"), QStringLiteral("navigate")},
                      {QStringLiteral("view"), page},
                      {QStringLiteral("sidebar"), embeddedSidebar},
                      {QStringLiteral("revision"), m_navigationRevision}});
}

void FenwaDelegate::event(const QJsonObject &notice)
{
    // Emitted even when there is no view, so listeners in the program hear of failures that happen
    // before one exists.
    emit eventSent(notice);
    if (!m_web)
        return;
    // JSON text is also a valid JavaScript expression, so it goes into the script as the event's
    // detail without further quoting; quotes inside its strings are already escaped.
    const QString json = QString::fromUtf8(QJsonDocument(notice).toJson(QJsonDocument::Compact));
    const QString script =
        QStringLiteral("window.dispatchEvent(new CustomEvent('fenwa-native',{detail:") + json + QStringLiteral("}));");
    QMetaObject::invokeMethod(m_web, "runJavaScript", Q_ARG(QString, script));
}

bool FenwaDelegate::trusted(const QUrl &url) const
{
    // Our server's port once it has said, else the one it is asked for.
    const quint16 port = m_port != 0 ? m_port : m_deps.port;
    // An address without a port gives -1 and never matches. The host is compared as text, so
    // "localhost" is refused although it names the same machine. While the port is still unknown
    // and none was asked for, every address is refused.
    return url.isValid() && url.scheme() == QStringLiteral("http") && url.host() == QStringLiteral("127.0.0.1") &&
           port != 0 && url.port() == int(port) && url.userInfo().isEmpty();
}

void FenwaDelegate::showPanel()
{
    if (panel)
        panel->orderFrontAndActivate();
}

void FenwaDelegate::decideNavigation(QObject *request)
{
    if (!request)
        return;
    const QUrl url = request->property("url").toUrl();
    // The request's type belongs to the web engine's QML module, so its methods are called by
    // name. Each path below answers exactly once.
    const auto answer = [request](bool accept) {
        QMetaObject::invokeMethod(request, accept ? "accept" : "reject");
    };
    if (!request->property("isMainFrame").toBool()) {
        answer(false);
        return;
    }
    if (trusted(url)) {
        answer(true);
        return;
    }
    // Lets through the one page showLocalPage() has announced; any other "data" address falls
    // through to the refusal.
    if (m_localPagePending && url.scheme() == QStringLiteral("data")) {
        m_localPagePending = false;
        answer(true);
        return;
    }
    answer(false);
    // A link the user follows out of the workspace opens in the browser.
    if (linkClicked(*request) &&
        (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http")))
        (m_deps.opener ? *m_deps.opener : UrlOpener::desktop()).open(url);
}

void FenwaDelegate::openNewWindow(const QUrl &url, bool userInitiated)
{
    // No window is opened inside the program in any case. What the page asks for by itself is
    // ignored, as are links to our own pages; a web address the user asked for goes to the
    // desktop's browser.
    if (!userInitiated || trusted(url))
        return;
    if (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http"))
        (m_deps.opener ? *m_deps.opener : UrlOpener::desktop()).open(url);
}

void FenwaDelegate::chooseFiles(bool multiple, const QJSValue &answer)
{
    QJSValue callback = answer;
    QPointer<FenwaDelegate> self(this);
    // The chooser answers later, when the delegate or the engine may be gone, hence the checks. An
    // empty list leads to dialogReject() in the view's handler, which has already taken the
    // request over and so owes the page an answer.
    const auto reply = [self, callback](const QStringList &files) {
        if (!self || !self->m_engine || !callback.isCallable())
            return;
        callback.call({self->m_engine->toScriptValue(files)});
    };
    if (!trusted(pageUrl())) {
        reply(QStringList());
        return;
    }
    FileChooser::Request request;
    request.title = QCoreApplication::translate("Workspace", "Elige una imagen");
    request.acceptLabel = QCoreApplication::translate("Workspace", "Elegir");
    request.multiple = multiple;
    request.imagesOnly = true;
    (m_deps.chooser ? *m_deps.chooser : FileChooser::desktop())
        .choose(request, [reply](const QList<QUrl> &urls) {
            // The page's dialog takes file paths, so a choice on a remote location is left out. If
            // nothing local remains, the dialog is rejected.
            QStringList files;
            for (const QUrl &url : urls)
                if (url.isLocalFile())
                    files.append(url.toLocalFile());
            reply(files);
        });
}

void FenwaDelegate::loadFinished(const QUrl &url)
{
    Q_UNUSED(url);
    // Runs after each successful load, because a new document has heard none of the earlier
    // events. It is told the dock edge and then, when embedded, the current page.
    event(QJsonObject{{QStringLiteral("event"), QStringLiteral("dock")}, {QStringLiteral("edge"), dockEdgeRawValue(edge)}});
    if (m_embedded)
        navigateEmbedded(m_embeddedPage);
}

void FenwaDelegate::didReceiveScriptMessage(const QJsonValue &body, const QUrl &frameUrl, bool mainFrame)
{
    if (m_scriptHandler)
        m_scriptHandler(body, frameUrl, mainFrame);
}

// ---------------------------------------------------------------- restart and shutdown

void FenwaDelegate::restart()
{
    if (m_restarting)
        return;
    // Besides blocking a second call, the flag stops a start that serverFailure() may already have
    // scheduled.
    m_restarting = true;
    if (m_stopDictation)
        m_stopDictation(true);
    m_verified = false;
    closePipes();
    if (m_server) {
        disconnect(m_server, &QProcess::finished, this, &FenwaDelegate::onServerFinished);
        // Only asks the server to end; finishRestart() then polls with a timer, so the interface
        // keeps running meanwhile.
        if (m_server->state() != QProcess::NotRunning)
            m_server->terminate();
    }
    finishRestart(0);
}

void FenwaDelegate::finishRestart(int attempt)
{
    // The new copy is launched only once the old server is gone, so the two do not compete for a
    // fixed port.
    if (!serverRunning()) {
        QString error;
        const bool started = m_deps.relaunch ? m_deps.relaunch(&error) : [&error] {
            // The new copy waits for this one to end before it takes over.
            QProcess process;
            process.setProgram(QCoreApplication::applicationFilePath());
            // The first argument is the program's own name, which setProgram() already gives.
            process.setArguments(QCoreApplication::arguments().mid(1));
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PEBBLO_RESTART_AFTER"), QString::number(QCoreApplication::applicationPid()));
            process.setProcessEnvironment(env);
            if (process.startDetached())
                return true;
            error = process.errorString();
            return false;
        }();
        if (!started) {
            // The program stays open without its server. Clearing the flag lets the user ask for
            // the restart again.
            m_restarting = false;
            event(QJsonObject{{QStringLiteral("event"), QStringLiteral("serverError")}, {QStringLiteral("error"), error}});
            return;
        }
        quit();
        return;
    }
    // With stopAttempts at 20 and stopIntervalMs at 250, the server gets about 5 seconds to end.
    if (attempt >= m_deps.stopAttempts) {
        m_restarting = false;
        event(QJsonObject{{QStringLiteral("event"), QStringLiteral("serverError")},
                          {QStringLiteral("error"),
                           QCoreApplication::translate("Workspace", "El servicio no termina. Cierra Pebblo y vuelve a abrirlo.")}});
        return;
    }
    QPointer<FenwaDelegate> self(this);
    QTimer::singleShot(m_deps.stopIntervalMs, this, [self, attempt] {
        if (self)
            self->finishRestart(attempt + 1);
    });
}

void FenwaDelegate::quit()
{
    if (m_deps.quit)
        m_deps.quit();
    else
        QCoreApplication::quit();
}

void FenwaDelegate::applicationWillTerminate()
{
    if (m_stopDictation)
        m_stopDictation(false);
    // Set before the server is stopped: onServerFinished() and a pending restart timer both check
    // it, so no new server is started while the program goes down. The waits below block, which is
    // acceptable here because the program is ending.
    m_shuttingDown = true;
    m_verified = false;
    closePipes();
    if (m_server) {
        disconnect(m_server, &QProcess::finished, this, &FenwaDelegate::onServerFinished);
        if (m_server->state() != QProcess::NotRunning) {
            m_server->terminate();
            // A server that ignores the request would keep the port from
            // the next start: it gets a short while, then it is killed.
            if (!m_server->waitForFinished(m_deps.shutdownGraceMs)) {
                m_server->kill();
                m_server->waitForFinished(1000);
            }
        }
    }
    if (m_logFd >= 0) {
        ::close(m_logFd);
        // Keeps the destructor from closing the same number again, which by then could belong to
        // another file.
        m_logFd = -1;
    }
}
