/*
 * Presents an owned FenwaDelegate to the host as a WorkspaceDelegate. Most calls are forwarded
 * inline, and the sidebar flag and active screen are stored in the wrapped delegate, while the
 * host's panel, the status and its text are kept here. Status starts as starting and then follows
 * the server's signals.
 */
#pragma once

#include "workspace/fenwa_delegate.h"
#include "workspace/workspace_delegate.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

// The workspace delegate as the island-side host uses it: the host's
// panels handed to it, and where the page stands followed from the
// server's start, restarts and failure.
class FenwaWorkspaceDelegate final : public QObject, public WorkspaceDelegate
{
    Q_OBJECT
public:
    explicit FenwaWorkspaceDelegate(std::unique_ptr<FenwaDelegate> fenwa, QObject *parent = nullptr);
    ~FenwaWorkspaceDelegate() override;

    FenwaDelegate &fenwa() const { return *m_fenwa; }

    QQuickItem *startEmbedded(WorkspacePanel *panel, const QString &page, bool sidebar) override;
    void navigateEmbedded(const QString &page) override { m_fenwa->navigateEmbedded(page); }
    void event(const QJsonObject &notice) override { m_fenwa->event(notice); }
    QQuickItem *web() const override { return m_fenwa->web(); }
    // Answers the host's own panel, not the link that the wrapped delegate holds.
    WorkspacePanel *panel() const override { return m_panel; }
    void setPanel(WorkspacePanel *panel) override;
    bool embeddedSidebar() const override { return m_fenwa->embeddedSidebar; }
    void setEmbeddedSidebar(bool sidebar) override { m_fenwa->embeddedSidebar = sidebar; }
    void setActiveScreen(QScreen *screen) override { m_fenwa->activeScreen = screen; }
    void stopDictation(bool sendFinal) override { m_fenwa->stopDictation(sendFinal); }
    void applicationWillTerminate() override { m_fenwa->applicationWillTerminate(); }
    void serviceRequest(const QString &path, const QString &method, const Body &body,
                        ServiceReply reply) override;
    Status status() const override { return m_status; }
    QString statusText() const override { return m_statusText; }

private:
    class PanelLink;
    PanelLink *linkFor(WorkspacePanel *panel);
    // Notifies only when the status or the text differs; leaving out the text clears the previous
    // one.
    void setStatus(Status status, const QString &text = {});

    // Must stay declared before m_links: members die in reverse order, and the destructor clears
    // the panel pointer because the links go first.
    std::unique_ptr<FenwaDelegate> m_fenwa;
    // Not owned; the links also hold references to the host's panels, so a panel must outlive its
    // use here.
    WorkspacePanel *m_panel = nullptr;
    std::map<WorkspacePanel *, std::unique_ptr<PanelLink>> m_links;
    Status m_status = Status::starting;
    QString m_statusText;
};
