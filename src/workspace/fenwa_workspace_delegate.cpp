#include "workspace/fenwa_workspace_delegate.h"

#include "workspace/workspace_panel.h"

#include <QFileInfo>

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
}

FenwaWorkspaceDelegate::~FenwaWorkspaceDelegate()
{
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_fenwa->panel = nullptr;
}

FenwaWorkspaceDelegate::PanelLink *FenwaWorkspaceDelegate::linkFor(WorkspacePanel *panel)
{
    if (!panel)
        return nullptr;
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
    if (m_fenwa->server()) {
        watchServer();
    } else if (!QFileInfo(m_fenwa->nodePath()).isExecutable()) {
        setStatus(Status::missingProject,
                  QStringLiteral("No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs."));
    } else if (m_status == Status::starting) {
        setStatus(Status::missingProject,
                  QStringLiteral("No encuentro el espacio de trabajo compilado en %1: ejecuta npm run build en esa carpeta.")
                      .arg(m_fenwa->projectRoot().isEmpty() ? QStringLiteral("workspace") : m_fenwa->projectRoot()));
    }
    return web;
}

void FenwaWorkspaceDelegate::watchServer()
{
    m_watched = m_fenwa->server();
    connect(m_watched, &QProcess::finished, this, [this] {
        if (!m_fenwa->restarting())
            setStatus(Status::failed, QStringLiteral("El servicio local del espacio de trabajo se ha detenido."));
    });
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
