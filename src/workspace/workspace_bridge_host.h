#pragma once

#include "workspace/fenwa_bridge.h"
#include "workspace/fenwa_bridge_surface.h"
#include "workspace/workspace_capture.h"
#include "dictation/page_dictation.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include "workspace/fenwa_delegate.h"

#include <functional>
#include <memory>

class AppState;
class FenwaDelegate;
class HttpClient;
class UrlOpener;

// The page's bridge in the running program: the bridge's actions carried out
// on the workspace delegate, the app state, the island-side host and the
// desktop. It installs itself as the delegate's message handler and
// dictation stop, and lives as long as the delegate.
class WorkspaceBridgeHost : public QObject, public FenwaBridgeSurface
{
    Q_OBJECT
public:
    // What the island-side host and the dock panel do for the bridge; each
    // left empty does nothing (the dock panel is only there when the
    // workspace runs on its own).
    struct Hooks
    {
        std::function<void(const QString &state, const std::optional<QString> &message)> activity;
        std::function<void(const QString &page)> openBig;
        std::function<void()> closeSidebar;
        std::function<bool()> consumeQuickTask;
        std::function<QString()> consumeContext;
        std::function<void(QSizeF)> updateTaskSize; // default: the app state's task panel size
        std::function<void()> savePosition;
        std::function<void()> positionWindow;
        std::function<void()> startDrag;
        // The standalone panel's own hide and show; default: the page's window.
        std::function<void()> hidePanel;
        std::function<void()> showPanel;
        std::function<void()> quit; // default: the workspace delegate's quit
    };
    struct Dependencies
    {
        std::shared_ptr<StillCaptureSource> capture;  // the X11 screens when null
        // The dictation's recognisers and microphone: the offline recognisers
        // and the default microphone when null.
        std::shared_ptr<SpeechBackend> speech;
        std::shared_ptr<AudioInput> microphone;
        UrlOpener *opener = nullptr;                  // the desktop's when null
        HttpClient *http = nullptr;                   // HttpClient::shared() when null
        // The sign-in scripts' terminal; x-terminal-emulator on PATH when empty.
        QString terminal;
        // The GitHub account endpoint the stored token is checked against.
        QUrl githubUser = QUrl(QStringLiteral("https://api.github.com/user"));
        Clock *clock = nullptr;         // Clock::system() when null
        Scheduler *scheduler = nullptr; // Scheduler::main() when null
    };

    WorkspaceBridgeHost(FenwaDelegate &delegate, AppState &state, Hooks hooks, Dependencies deps);
    ~WorkspaceBridgeHost() override;

    FenwaBridge &bridge() { return m_bridge; }
    WorkspaceCapture &screenCapture() { return *m_capture; }
    PageDictation &dictation() { return *m_dictation; }

    // FenwaBridgeSurface
    bool trusted(const QUrl &pageUrl) const override;
    void event(const QJsonObject &detail) override;
    bool embedded() const override;
    QString embeddedPage() const override;
    bool embeddedSidebar() const override;
    int embeddedNavigationRevision() const override;
    bool webViewInPanel() const override;
    void focusWebView() override;
    void workspaceActivity(const QString &state, const std::optional<QString> &message) override;
    void openBig(const QString &page) override;
    void closeSidebar() override;
    bool consumeQuickTask() override;
    QString consumeContext() override;
    void updateIslandTaskSize(QSizeF size) override;
    std::optional<PlanUsage> claudePlanUsage() const override;
    QSizeF persistedTaskSize() const override;
    void saveTaskSize(QSizeF size) override;
    QString edge() const override;
    void setEdge(const QString &edge) override;
    void savePosition() override;
    void positionWindow() override;
    bool expanded() const override;
    void setExpanded(bool expanded) override;
    QString activeView() const override;
    void setActiveView(const QString &view) override;
    void startDrag() override;
    QRectF panelFrame() const override;
    QRectF screenFrame() const override;
    void makePanelKeyAndFront() override;
    void activateApplication() override;
    void hidePanel() override;
    void showPanel() override;
    std::optional<QString> chooseFolder(const QString &title, const QString &acceptLabel) override;
    void quit() override;
    void restart() override;
    bool captureInFlight() const override;
    void selectPanelScreen() override;
    void capture(const QString &id, bool all) override;
    void startDictation(const QString &id) override;
    void stopDictation(bool emitFinal) override;
    QJsonObject dictationLanguageMenu() const override;
    bool chooseDictationLanguage(const QString &value) override;
    bool hasUrlHandler(const QUrl &url) const override;
    bool openUrl(const QUrl &url) override;
    void openPrivacySettings(const QString &anchor) override;
    std::optional<QString> installedApplication(const QStringList &desktopIds) const override;
    void launchApplication(const QString &desktopId, std::function<void(std::optional<QString>)> done) override;
    bool runSignInScript(const QString &script, const QString &workingFolder) override;
    QString projectRoot() const override;
    void serviceRequest(const QString &path, const QByteArray &method, const QJsonObject &body,
                        ServiceDone done) override;
    void githubStatus(std::function<void(QJsonObject)> done) override;

    // A frame in the desktop's bottom-left-origin coordinates.
    static QRectF flipped(const QRect &frame);

private:
    QWindow *webWindow() const;

    QPointer<FenwaDelegate> m_delegate;
    AppState &m_state;
    Hooks m_hooks;
    Dependencies m_deps;
    FenwaBridge m_bridge;
    std::unique_ptr<WorkspaceCapture> m_capture;
    std::unique_ptr<DictationEngine> m_dictationEngine;
    std::unique_ptr<PageDictation> m_dictation;
    QList<QPointer<QWindow>> m_hiddenForCapture;
};
