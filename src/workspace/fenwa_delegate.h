#pragma once

#include "workspace/dock_edge.h"
#include "workspace/listener_owner.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class FenwaPanel;
class FileChooser;
class HttpClient;
class QJSValue;
class QQmlContext;
class QQmlEngine;
class QQmlWebChannel;
class QScreen;
class SettingsStore;
class UrlOpener;
class FenwaScriptReceiver;

// A failed call to the workspace server: "Pebblo"/1 for the server's own
// refusals (and while it is not there), the network's own otherwise.
struct ServiceError
{
    QString domain;
    int code = 0;
    QString description;
};

struct ServiceResult
{
    QJsonObject object;
    std::optional<ServiceError> error;
    bool ok() const { return !error; }
};

// Hosts the web workspace: the node server (start, probe, log, restart,
// shutdown), the web view that shows its pages, and the receiving end of
// the page's "fenwa" message bridge. Main thread only.
class FenwaDelegate : public QObject
{
    Q_OBJECT
public:
    // Everything a test replaces; the defaults are the program's.
    struct Dependencies
    {
        // The port the server is asked for; with 0 the kernel picks a free
        // one, so that every user's copy of the program gets its own.
        quint16 port = 0;
        int probeAttempts = 100;
        int probeIntervalMs = 200;
        int probeTimeoutMs = 1000;
        int stopAttempts = 100;
        int stopIntervalMs = 100;
        int serviceTimeoutMs = 25000;
        QString projectRoot; // infoPath("FenwaProjectRoot") when empty
        QString nodePath;    // infoPath("FenwaNodePath") when empty
        QString logFolder;   // the state folder's Pebblo/Fenwa when empty
        HttpClient *http = nullptr;        // HttpClient::shared() when null
        UrlOpener *opener = nullptr;       // the desktop's opener when null
        FileChooser *chooser = nullptr;    // the desktop's file dialog when null
        SettingsStore *settings = nullptr; // "edge" and "fraction"; defaults when null
        // A message to the user; the island goes on without its workspace.
        std::function<void(const QString &title, const QString &text)> alert;
        // A server that ends or never answers is started again this many
        // times in a row, this long after; one that ran for stableMs
        // before it ended starts the count afresh.
        int restartLimit = 3;
        int restartDelayMs = 1000;
        int stableMs = 60000;
        // Starts a second copy of the program; false and a reason when it cannot.
        std::function<bool(QString *error)> relaunch;
        std::function<void()> quit;
        // Who listens on 127.0.0.1:port: the process pid, another or nobody.
        std::function<ListenerOwner(qint64 pid, quint16 port)> listenerOwner;
        // How long the server has to end at shutdown before it is killed.
        int shutdownGraceMs = 2000;
        // The QML engine the page's view is made in: the island's, so that
        // the program keeps one engine (and one loader thread). The delegate
        // makes its own when this is empty or answers none.
        std::function<QQmlEngine *()> qmlEngine;
        // The program's language in the page's form (es, zh-CN, pt-BR...):
        // the page and the server's sentences speak it. Empty leaves the
        // page to the browser's languages.
        QString language;
    };

    // What the page's posts reach: the body as the page sent it, the page's
    // address at receipt and whether it came from the main frame.
    using ScriptMessageHandler =
        std::function<void(const QJsonValue &body, const QUrl &frameUrl, bool mainFrame)>;

    explicit FenwaDelegate(QObject *parent = nullptr);
    explicit FenwaDelegate(Dependencies deps, QObject *parent = nullptr);
    ~FenwaDelegate() override;

    // --- server and service client
    void startServer();
    void waitForServer(int attempt);
    // One JSON call to the server; done runs once, later, on the main thread.
    // method "GET" sends no body; any other sends body (or {}) as JSON.
    void serviceRequest(const QString &path, const QString &method,
                        const std::optional<QMap<QString, QString>> &body,
                        std::function<void(const ServiceResult &)> done);
    void alert(const QString &title, const QString &text);

    // --- web view
    // Shows the workspace's page in the panel: returns the web view, which
    // the caller places in its panel's scene.
    QQuickItem *startEmbedded(FenwaPanel *panel, const QString &page, bool sidebar = false);
    static QString infoPath(const QString &key);
    void setupWebView();
    void navigateEmbedded(const QString &page);
    void event(const QJsonObject &notice);
    bool trusted(const QUrl &url) const;
    void showPanel();

    // --- bridge seam
    void setScriptMessageHandler(ScriptMessageHandler handler) { m_scriptHandler = std::move(handler); }
    void didReceiveScriptMessage(const QJsonValue &body, const QUrl &frameUrl, bool mainFrame);
    // Ends a running dictation (with emit true the page is told); set by the
    // bridge that owns dictation.
    void setStopDictation(std::function<void(bool tellPage)> stop) { m_stopDictation = std::move(stop); }
    void stopDictation(bool sendFinal = true)
    {
        if (m_stopDictation)
            m_stopDictation(sendFinal);
    }

    // --- restart and shutdown
    void restart();
    void finishRestart(int attempt);
    void quit();
    void applicationWillTerminate();

    // --- state other parts read and the island-side host rewrites
    FenwaPanel *panel = nullptr;
    QPointer<QScreen> activeScreen;
    DockEdge edge = DockEdge::right;
    double fraction = 0.6;
    bool expanded = false;
    QString activeView = QStringLiteral("home");
    bool captureInFlight = false;
    bool embeddedSidebar = false;

    bool embedded() const { return m_embedded; }
    QString embeddedPage() const { return m_embeddedPage; }
    int embeddedNavigationRevision() const { return m_navigationRevision; }
    bool restarting() const { return m_restarting; }
    // The port our server reported it listens on; 0 until it has.
    quint16 port() const { return m_port; }
    QString token() const { return m_token; }
    QString projectRoot() const { return m_projectRoot; }
    QString nodePath() const { return m_nodePath; }
    QQuickItem *web() const { return m_web; }
    QProcess *server() const { return m_server; }
    // True once the listener has been checked to be our own child and it
    // answered; false again when it ends.
    bool serverVerified() const { return m_verified; }
    QUrl firstPageUrl() const { return m_firstPageUrl; }
    QString logPath() const;
    // What keeps the workspace from starting (no project, no node), in a
    // sentence for the user; empty when both are there.
    QString missingReason() const;
    QString logPathForDisplay() const;

    // The page's address now (empty without a view).
    QUrl pageUrl() const;

    // --- web view callbacks (the view's QML calls these)
    // The view's navigation request, read through its properties.
    Q_INVOKABLE void decideNavigation(QObject *request);
    Q_INVOKABLE void openNewWindow(const QUrl &url, bool userInitiated);
    Q_INVOKABLE void chooseFiles(bool multiple, const QJSValue &answer);
    Q_INVOKABLE void loadFinished(const QUrl &url);

signals:
    // Each native event as sent to the page (for the island's own views and tests).
    void eventSent(const QJsonObject &notice);
    void serverReady();
    // The server ended or did not answer and is being started again.
    void serverRestarting();
    // The workspace gave up: reason says why, for the island's pages.
    void serverFailed(const QString &reason);

private:
    void onServerFinished(int exitCode, QProcess::ExitStatus status);
    void resolvePaths();
    void loadPage(const QUrl &url);
    void showMissingBuild();
    void showLocalPage(const QString &text);
    void serverFailure(const QString &reason);
    void giveUp(const QString &title, const QString &text);
    void stopServerQuietly();
    void closePipes();
    bool readReportedPort();
    QString logTail(int lines) const;
    ListenerOwner listenerOwner() const;
    bool serverRunning() const;

    Dependencies m_deps;
    QString m_token;
    QString m_projectRoot;
    QString m_nodePath;
    bool m_embedded = false;
    QString m_embeddedPage = QStringLiteral("tasks");
    int m_navigationRevision = 0;
    bool m_restarting = false;
    bool m_verified = false;
    bool m_foreignListener = false;
    bool m_localPagePending = false;
    bool m_shuttingDown = false;
    quint16 m_port = 0;
    int m_portFd = -1;
    QByteArray m_portText;
    int m_failures = 0;
    qint64 m_verifiedAtMs = -1;
    int m_startGeneration = 0;
    QPointer<QProcess> m_server;
    int m_logFd = -1;
    QUrl m_firstPageUrl;
    QPointer<QQuickItem> m_web;
    std::unique_ptr<QQmlEngine> m_ownEngine;
    QPointer<QQmlEngine> m_engine;
    QPointer<QQmlContext> m_context;
    QObject *m_profile = nullptr;
    QQmlWebChannel *m_channel = nullptr;
    FenwaScriptReceiver *m_receiver = nullptr;
    ScriptMessageHandler m_scriptHandler;
    std::function<void(bool)> m_stopDictation;
};

// Where the workspace lives on screen: the island's panel or its sidebar.
class FenwaPanel
{
public:
    virtual ~FenwaPanel() = default;
    virtual QScreen *screen() const = 0;
    // Brings the panel to the front and gives it the keyboard.
    virtual void orderFrontAndActivate() = 0;
};
