/*
 * Stands in for the real surface behind the bridge, so a test can set up state, send a request and
 * inspect the outcome. Getters return the public fields, while effects go to `calls` or to lists
 * of their own. Service requests and application launches stay pending until the test runs their
 * callbacks; the GitHub status is answered at once.
 */
#pragma once

#include "workspace/fenwa_bridge_surface.h"

#include <QList>
#include <QUrl>

#include <utility>

// A surface for tests: the state is plain fields, every effect is recorded,
// and asynchronous work waits in `pending*` until the test finishes it.
class FakeBridgeSurface : public FenwaBridgeSurface
{
public:
    int serverPort = 40123; // the port the server reported; any will do here
    QList<QJsonObject> events; // everything sent to the page
    QStringList calls;         // effects, in order

    // Starts embedded, where the bridge refuses "dock" and answers "resize" without acting; tests
    // of the standalone panel set this to false.
    bool isEmbedded = true;
    QString page = QStringLiteral("chat");
    bool sidebar = false;
    int revision = 0;
    bool inPanel = true;
    bool quickTask = false;
    QString context;
    std::optional<PlanUsage> usage;
    QSizeF storedTaskSize{360, 320};
    QString dockEdge = QStringLiteral("right");
    bool isExpanded = false;
    QString view = QStringLiteral("home");
    QRectF panel;
    QRectF screen;
    // Unset stands for a cancelled folder dialog.
    std::optional<QString> folderChoice;
    bool inFlight = false;
    // Schemes, not whole addresses. While it is empty, the bridge reports that no application
    // opens the link.
    QStringList handledSchemes;
    bool openResult = true;
    QList<QUrl> opened;
    QStringList installed;
    QString root;
    bool terminalStarts = true;
    QList<std::pair<QString, QString>> scripts; // (script, working folder)
    // The default is signed out, so a GitHub login goes on to the sign-in script.
    QJsonObject github{{"authenticated", false}, {"available", true},
                       {"message", "Pulsa Conectar para iniciar sesión en GitHub"}};

    // One request held open. The test calls `done` with a result or an error, and can destroy the
    // bridge first to exercise its guard.
    struct Service
    {
        QString path;
        QByteArray method;
        ServiceDone done;
    };
    QList<Service> pendingServices;
    QList<std::pair<QString, std::function<void(std::optional<QString>)>>> pendingLaunches;

    // The replies among the events, by id.
    QList<QJsonObject> replies() const
    {
        // Tells replies from broadcasts by their "id"; events such as "dock" and "taskSize" carry
        // "event" instead.
        QList<QJsonObject> out;
        for (const QJsonObject &e : events)
            if (e.contains(QLatin1String("id")))
                out.append(e);
        return out;
    }

    // Scheme, host and port must all match: "localhost" is refused although it usually names the
    // same machine, and so is an address without a port.
    bool trusted(const QUrl &url) const override
    {
        return url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1")
               && url.port() == serverPort;
    }
    void event(const QJsonObject &detail) override { events.append(detail); }
    bool embedded() const override { return isEmbedded; }
    QString embeddedPage() const override { return page; }
    bool embeddedSidebar() const override { return sidebar; }
    int embeddedNavigationRevision() const override { return revision; }
    bool webViewInPanel() const override { return inPanel; }
    void focusWebView() override { calls << QStringLiteral("focus"); }
    // State "busy" with message "Hi" is recorded as "activity busy: Hi"; without a message the
    // colon is left out.
    void workspaceActivity(const QString &state, const std::optional<QString> &message) override
    {
        calls << QStringLiteral("activity ") + state + (message ? QStringLiteral(": ") + *message : QString());
    }
    void openBig(const QString &p) override { calls << QStringLiteral("openBig ") + p; }
    void closeSidebar() override { calls << QStringLiteral("closeSidebar"); }
    // Hands out the flag and clears it in one step, so a second request sees false, as
    // consumeContext() does with its text.
    bool consumeQuickTask() override { return std::exchange(quickTask, false); }
    QString consumeContext() override { return std::exchange(context, QString()); }
    void updateIslandTaskSize(QSizeF s) override
    {
        calls << QStringLiteral("islandTaskSize %1x%2").arg(s.width()).arg(s.height());
    }
    std::optional<PlanUsage> claudePlanUsage() const override { return usage; }
    QSizeF persistedTaskSize() const override { return storedTaskSize; }
    // Changes the field without an entry in `calls`, so tests check the stored value and cannot
    // see its order among the effects. The edge, expanded and view setters work the same way.
    void saveTaskSize(QSizeF s) override { storedTaskSize = s; }
    QString edge() const override { return dockEdge; }
    void setEdge(const QString &e) override { dockEdge = e; }
    void savePosition() override { calls << QStringLiteral("savePosition"); }
    void positionWindow() override { calls << QStringLiteral("positionWindow"); }
    bool expanded() const override { return isExpanded; }
    void setExpanded(bool e) override { isExpanded = e; }
    QString activeView() const override { return view; }
    void setActiveView(const QString &v) override { view = v; }
    void startDrag() override { calls << QStringLiteral("drag"); }
    QRectF panelFrame() const override { return panel; }
    QRectF screenFrame() const override { return screen; }
    void makePanelKeyAndFront() override { calls << QStringLiteral("key"); }
    void activateApplication() override { calls << QStringLiteral("activate"); }
    void hidePanel() override { calls << QStringLiteral("hidePanel"); }
    void showPanel() override { calls << QStringLiteral("showPanel"); }
    std::optional<QString> chooseFolder(const QString &title, const QString &accept) override
    {
        calls << QStringLiteral("choose ") + title + QStringLiteral(" / ") + accept;
        return folderChoice;
    }
    void quit() override { calls << QStringLiteral("quit"); }
    void restart() override { calls << QStringLiteral("restart"); }
    bool captureInFlight() const override { return inFlight; }
    void selectPanelScreen() override { calls << QStringLiteral("selectPanelScreen"); }
    // Only records the request: no reply is sent and `inFlight` stays as the test set it.
    void capture(const QString &id, bool all) override
    {
        calls << QStringLiteral("capture %1 %2").arg(id, all ? QStringLiteral("all") : QStringLiteral("one"));
    }
    void startDictation(const QString &id) override { calls << QStringLiteral("startDictation ") + id; }
    void stopDictation(bool emitFinal) override
    {
        calls << (emitFinal ? QStringLiteral("stopDictation emit") : QStringLiteral("stopDictation silent"));
    }
    bool hasUrlHandler(const QUrl &url) const override { return handledSchemes.contains(url.scheme()); }
    // The address is recorded even when `openResult` makes the call fail.
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return openResult;
    }
    void openPrivacySettings(const QString &anchor) override { calls << QStringLiteral("privacy ") + anchor; }
    // The caller's order decides, not the order of `installed`: the first wanted id that is
    // present wins.
    std::optional<QString> installedApplication(const QStringList &ids) const override
    {
        for (const QString &id : ids)
            if (installed.contains(id))
                return id;
        return std::nullopt;
    }
    void launchApplication(const QString &id, std::function<void(std::optional<QString>)> done) override
    {
        pendingLaunches.append({id, std::move(done)});
    }
    bool runSignInScript(const QString &script, const QString &folder) override
    {
        scripts.append({script, folder});
        return terminalStarts;
    }
    QString projectRoot() const override { return root; }
    // The request body is not kept, so tests can check the path and method only.
    void serviceRequest(const QString &path, const QByteArray &method, const QJsonObject &,
                        ServiceDone done) override
    {
        pendingServices.append({path, method, std::move(done)});
    }
    // Runs the callback before returning, so a reply that depends on it is already in `events`.
    void githubStatus(std::function<void(QJsonObject)> done) override { done(github); }
};
