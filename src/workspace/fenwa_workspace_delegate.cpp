/*
 * Adapts the workspace server and its web view to the interface the island-side host talks to. A
 * host panel is wrapped in a link before it is passed down, and the server's signals come back up
 * as one status with a text. The wrapped delegate and the links are owned here, so their lifetimes
 * are tied together.
 */
#include "workspace/fenwa_workspace_delegate.h"

#include "workspace/workspace_panel.h"


class FenwaWorkspaceDelegate::PanelLink final : public FenwaPanel
{
public:
    explicit PanelLink(WorkspacePanel &panel) : m_panel(panel) {}
    QScreen *screen() const override { return m_panel.screen(); }
    void orderFrontAndActivate() override { m_panel.makeKeyAndOrderFront(); }

private:
    WorkspacePanel &m_panel;
};

FenwaWorkspaceDelegate::FenwaWorkspaceDelegate(std::unique_ptr<FenwaDelegate> fenwa, QObject *parent)
    : QObject(parent), m_fenwa(std::move(fenwa))
{
    connect(m_fenwa.get(), &FenwaDelegate::serverReady, this, [this] { setStatus(Status::ready); });
    connect(m_fenwa.get(), &FenwaDelegate::serverRestarting, this, [this] { setStatus(Status::starting); });
    connect(m_fenwa.get(), &FenwaDelegate::serverFailed, this,
            [this](const QString &reason) { setStatus(Status::failed, reason); });
}

FenwaWorkspaceDelegate::~FenwaWorkspaceDelegate()
{
    // m_links is destroyed before m_fenwa, so without this the delegate would be torn down while
    // still pointing at a freed link.
    m_fenwa->panel = nullptr;
}

FenwaWorkspaceDelegate::PanelLink *FenwaWorkspaceDelegate::linkFor(WorkspacePanel *panel)
{
    if (!panel)
        return nullptr;
    // One link per panel, made on first use and kept until this object ends, so a pointer already
    // handed to the delegate stays valid when panels alternate.
    auto &link = m_links[panel];
    if (!link)
        link = std::make_unique<PanelLink>(*panel);
    return link.get();
}

void FenwaWorkspaceDelegate::setPanel(WorkspacePanel *panel)
{
    m_panel = panel;
    m_fenwa->panel = linkFor(panel);
}

QQuickItem *FenwaWorkspaceDelegate::startEmbedded(WorkspacePanel *panel, const QString &page, bool sidebar)
{
    m_panel = panel;
    QQuickItem *web = m_fenwa->startEmbedded(linkFor(panel), page, sidebar);
    // With no server process and a known reason, no signal would end the starting state. The check
    // on m_status keeps a failure already reported from being overwritten.
    const QString missing = m_fenwa->missingReason();
    if (!m_fenwa->server() && !missing.isEmpty() && m_status == Status::starting)
        setStatus(Status::missingProject, missing);
    return web;
}

void FenwaWorkspaceDelegate::setStatus(Status status, const QString &text)
{
    if (status == m_status && text == m_statusText)
        return;
    m_status = status;
    m_statusText = text;
    if (onStatusChanged)
        onStatusChanged();
}

void FenwaWorkspaceDelegate::serviceRequest(const QString &path, const QString &method, const Body &body,
                                            ServiceReply reply)
{
    std::optional<QMap<QString, QString>> map;
    // A call without a body stays distinct from one with an empty body.
    if (body) {
        map.emplace();
        for (const auto &[k, v] : *body)
            map->insert(k, v);
    }
    m_fenwa->serviceRequest(path, method, map, [reply = std::move(reply)](const ServiceResult &r) {
        if (r.ok())
            reply(r.object, QString());
        else
            reply(std::nullopt, r.error->description);
    });
}
