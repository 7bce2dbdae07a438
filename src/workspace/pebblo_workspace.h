#pragma once

#include "model/island_enums.h"
#include "workspace/workspace_delegate.h"
#include "workspace/workspace_panel.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppState;
class NotificationCenter;
class QQuickItem;
class QScreen;
class SettingsStore;

// The island's side of the web workspace: where the one workspace page is
// shown (inside the island's panel or in the sidebar), which page it shows,
// and the island state it keeps in step with the page. Main thread only.
class PebbloWorkspace : public QObject
{
    Q_OBJECT
public:
    struct Dependencies
    {
        AppState *state = nullptr;       // AppState::shared() when null
        SettingsStore *settings = nullptr; // the state's settings when null
        // Makes the object that runs the server and the web view; without it
        // nothing is started and the island says the workspace is missing.
        std::function<std::unique_ptr<WorkspaceDelegate>()> makeDelegate;
        // Makes the sidebar window; without it the sidebar pages show nowhere.
        std::function<std::unique_ptr<WorkspaceSidebarWindow>()> makeSidebar;
        // The screen that holds the island, when known.
        std::function<QScreen *()> islandScreen;
        // The screen for a window on none (the primary screen when null).
        std::function<QScreen *()> mainScreen;
        // A screen's area without panels and docks (its available geometry when null).
        std::function<QRectF(QScreen *)> visibleFrame;
        // Whether one of the program's windows is active (Qt's focus window when null).
        std::function<bool()> applicationIsActive;
        NotificationCenter *notifications = nullptr; // the default centre when null
    };

    static constexpr const char *taskId = "pebblo_workspace";
    static constexpr const char *widthKey = "sidebarWidth";
    static constexpr const char *heightKey = "sidebarHeight";
    static constexpr QSizeF defaultSidebarSize{360, 480};

    // While true the desktop mascot never flies out. The island docks the
    // workspace in its own panel only, so the mascot stays free to fly.
    static inline bool pinnedToEdge = false;

    PebbloWorkspace();
    explicit PebbloWorkspace(Dependencies deps, QObject *parent = nullptr);
    ~PebbloWorkspace() override;

    static PebbloWorkspace &shared();
    // The program's instance, set up before the island is made.
    static void configureShared(Dependencies deps);

    static bool isBig(const QString &page);
    static bool isSidebarPage(const QString &page);
    // The stored sidebar size, or the default when either side is under its minimum.
    static QSizeF savedSidebarSize(const SettingsStore &settings);

    // ---- Calls from the island -----------------------------------------------------
    void attach(WorkspacePanel *panel) { m_hostPanel = panel; }
    WorkspacePanel *attachedPanel() const { return m_hostPanel; }
    void warmUp();
    void stop();
    // Lets go of the page, its server and the sidebar while the program's
    // windows still stand (after the event loop, before the windows go).
    void shutDown();
    void synchronize(IslandView view, IslandMode mode);
    void suspendInput();
    void togglePanorama() { toggleBig(QStringLiteral("panorama")); }
    void toggleCentro() { toggleBig(QStringLiteral("centro")); }
    void openQuickTask();
    void openAccounts();
    void closeSidebar();
    void positionSidebar(std::optional<QString> page = std::nullopt);
    void resetSidebarSize();
    // The user finished resizing the sidebar to this frame.
    void sidebarResized(const QRectF &frame);

    // ---- Calls from the page -----------------------------------------------------------
    void present(const QString &requested);
    void openBig(const QString &page);
    bool consumeQuickTask();
    QString consumeContext();
    void updateTaskSize(const QSizeF &size);
    // The page's activity: the workspace task, and for the chat the mascot's
    // override and, on an error, the note page with `message`.
    void activity(const QString &stateName, const std::optional<QString> &message = std::nullopt);
    // The web view for a container asking for a page; stages the prompt context.
    QQuickItem *view(const QString &page);
    // A call to the workspace server; fails while the workspace is not running.
    void service(const QString &path, const QString &method, const WorkspaceDelegate::Body &body,
                 WorkspaceDelegate::ServiceReply reply);

    // ---- What the island shows -------------------------------------------------------
    bool hasDelegate() const { return m_bridge != nullptr; }
    WorkspaceDelegate *bridge() const { return m_bridge.get(); }
    WorkspaceSidebarWindow *sidebar() const { return m_sidebar.get(); }
    QString page() const { return m_page; }
    bool isBigPage() const { return isBig(m_page); }
    bool bigVisible() const;
    WorkspaceDelegate::Status status() const;
    QString statusText() const;
    AppState &state() const;
    SettingsStore &settings() const;

    bool accountsRequested = false;
    QString contextDraft;
    bool quickTaskPending = false;

signals:
    // The delegate's status or the web view changed.
    void statusChanged();

private:
    void toggleBig(const QString &page);
    void stageContext();
    void chatActivity(BotState s, const std::optional<QString> &message);
    void createBridge();
    void activate(WorkspacePanel *target);
    QScreen *screenFor(WorkspacePanel *panel) const;

    Dependencies m_deps;
    std::unique_ptr<WorkspaceDelegate> m_bridge;
    WorkspacePanel *m_hostPanel = nullptr;
    std::unique_ptr<WorkspaceSidebarWindow> m_sidebar;
    QString m_page;
    bool m_presenting = false;
    // The mascot override the chat set last; another source's override is left alone.
    std::optional<BotState> m_chatOverride;
};
