#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>

class QQuickItem;
class QScreen;
class WorkspacePanel;

// What the island-side host needs of the object that runs the workspace: its
// server, its one web view and the page inside it.
class WorkspaceDelegate
{
public:
    // Where the page stands, for what the island shows around it.
    enum class Status {
        starting,        // the server is starting or the page loading
        ready,           // the page is loaded
        missingProject,  // no built workspace project or no node: nothing is started
        failed,          // the server could not start or stopped
    };

    using Body = std::optional<std::map<QString, QString>>;
    using ServiceReply = std::function<void(std::optional<QJsonObject> result, QString error)>;

    virtual ~WorkspaceDelegate() = default;

    // Loads the page into a new web view for the given panel and returns it;
    // the caller places the view.
    virtual QQuickItem *startEmbedded(WorkspacePanel *panel, const QString &page, bool sidebar) = 0;
    // Tells the loaded page to show another page (no reload).
    virtual void navigateEmbedded(const QString &page) = 0;
    // A notice to the page.
    virtual void event(const QJsonObject &notice) = 0;
    virtual QQuickItem *web() const = 0;

    virtual WorkspacePanel *panel() const = 0;
    virtual void setPanel(WorkspacePanel *panel) = 0;
    virtual bool embeddedSidebar() const = 0;
    virtual void setEmbeddedSidebar(bool sidebar) = 0;
    virtual void setActiveScreen(QScreen *screen) = 0;

    // Ends a running dictation of the page, sending its final result when asked.
    virtual void stopDictation(bool sendFinal = true) = 0;
    // The program is ending: the server is stopped.
    virtual void applicationWillTerminate() = 0;
    // One call to the workspace server; the reply comes later on the main thread.
    virtual void serviceRequest(const QString &path, const QString &method, const Body &body,
                                ServiceReply reply) = 0;

    virtual Status status() const = 0;
    // A readable sentence for the failed and missing states.
    virtual QString statusText() const { return {}; }
    // Called on every change of status().
    std::function<void()> onStatusChanged;
};
