#pragma once

#include "state/plan_usage.h"

#include <QByteArray>
#include <QJsonObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// What the bridge's actions need of the workspace host, the island and the
// desktop. The program's one is WorkspaceBridgeSurface (over the workspace
// delegate, the app state and the platform layers); tests use
// FakeBridgeSurface. Every call is made on the main thread, and every
// callback is called there, once.
class FenwaBridgeSurface
{
public:
    virtual ~FenwaBridgeSurface() = default;

    // The page.
    // True for the address of a page of our own workspace server.
    virtual bool trusted(const QUrl &pageUrl) const = 0;
    // Dispatches `detail` into the page as a "fenwa-native" event.
    virtual void event(const QJsonObject &detail) = 0;

    // The delegate's mode and route.
    virtual bool embedded() const = 0;
    virtual QString embeddedPage() const = 0;
    virtual bool embeddedSidebar() const = 0;
    virtual int embeddedNavigationRevision() const = 0;

    // Keyboard focus: whether the web view's window is the host panel, and
    // giving the web view focus there (activating the program, raising the
    // panel, and focusing the view unless focus is already inside it).
    virtual bool webViewInPanel() const = 0;
    virtual void focusWebView() = 0;

    // The island-side host.
    // `message`: the page's plain-text reason for an error, when it gave one.
    virtual void workspaceActivity(const QString &state, const std::optional<QString> &message) = 0;
    virtual void openBig(const QString &page) = 0;
    virtual void closeSidebar() = 0;
    virtual bool consumeQuickTask() = 0;
    virtual QString consumeContext() = 0;
    virtual void updateIslandTaskSize(QSizeF size) = 0;

    // State.
    virtual std::optional<PlanUsage> claudePlanUsage() const = 0;
    virtual QSizeF persistedTaskSize() const = 0;
    virtual void saveTaskSize(QSizeF size) = 0;

    // The dock panel of the standalone mode.
    virtual QString edge() const = 0;
    virtual void setEdge(const QString &edge) = 0;
    virtual void savePosition() = 0;
    virtual void positionWindow() = 0;
    virtual bool expanded() const = 0;
    virtual void setExpanded(bool expanded) = 0;
    virtual QString activeView() const = 0;
    virtual void setActiveView(const QString &view) = 0;
    virtual void startDrag() = 0;
    // Frames in the desktop's bottom-left-origin coordinates; zero when absent.
    virtual QRectF panelFrame() const = 0;
    virtual QRectF screenFrame() const = 0;

    // Windows and the program.
    virtual void makePanelKeyAndFront() = 0;
    virtual void activateApplication() = 0;
    virtual void hidePanel() = 0;
    virtual void showPanel() = 0;
    // A modal folder chooser; nothing when cancelled.
    virtual std::optional<QString> chooseFolder(const QString &title, const QString &acceptLabel) = 0;
    virtual void quit() = 0;
    virtual void restart() = 0;

    // Screen capture and dictation.
    virtual bool captureInFlight() const = 0;
    // Embedded: the screen of the host panel (else the primary one) becomes
    // the one a one-screen capture takes.
    virtual void selectPanelScreen() = 0;
    virtual void capture(const QString &id, bool all) = 0;
    virtual void startDictation(const QString &id) = 0;
    virtual void stopDictation(bool emitFinal) = 0;
    // The microphone button's language menu, and a choice from it (false
    // when the value is none of its languages).
    virtual QJsonObject dictationLanguageMenu() const { return {}; }
    virtual bool chooseDictationLanguage(const QString &) { return false; }

    // The desktop.
    virtual bool hasUrlHandler(const QUrl &url) const = 0;
    virtual bool openUrl(const QUrl &url) = 0;
    // The privacy settings of the desktop for a pane ("Privacy_Microphone", ...).
    virtual void openPrivacySettings(const QString &anchor) = 0;
    // The first installed application among these desktop-file ids.
    virtual std::optional<QString> installedApplication(const QStringList &desktopIds) const = 0;
    // Starts it; `done` gets the failure's description, or nothing.
    virtual void launchApplication(const QString &desktopId,
                                   std::function<void(std::optional<QString> error)> done) = 0;
    // Runs a checked sign-in script in a terminal of the desktop; false when
    // no terminal could be started.
    virtual bool runSignInScript(const QString &script, const QString &workingFolder) = 0;

    // The workspace project and its server.
    virtual QString projectRoot() const = 0;
    using ServiceDone = std::function<void(std::optional<QJsonObject> result, QString error)>;
    virtual void serviceRequest(const QString &path, const QByteArray &method, const QJsonObject &body,
                                ServiceDone done) = 0;
    // {"authenticated", "available", "message"} of the GitHub account link.
    virtual void githubStatus(std::function<void(QJsonObject)> done) = 0;
};
