#pragma once

#include "platform/clock.h"
#include "workspace/conversation_links.h"
#include "workspace/fenwa_bridge_surface.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <optional>

// The page's requests for native work. The page posts {"id", "action",
// "payload"} to the "fenwa" handler; a request that does not come from the
// main frame of our own server's page, or whose id or action is missing or
// of the wrong kind, is dropped without a reply. Every other request is
// answered once, by id, with {"id", "result"} or {"id", "error"}, now or
// when its work ends. Main thread.
class FenwaBridge : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxIdLength = 99;      // user-perceived characters
    static constexpr int maxDraftLength = 14000; // characters
    static constexpr int maxActivityMessageLength = 500; // user-perceived characters

    explicit FenwaBridge(FenwaBridgeSurface &surface, const Clock &clock = Clock::system(),
                         Scheduler &scheduler = Scheduler::main(), QObject *parent = nullptr);

    // One posted message, with the address of the page it came from.
    void receive(const QJsonValue &body, const QUrl &pageUrl, bool mainFrame);
    // The same for a message in its JSON text.
    void receive(const QByteArray &json, const QUrl &pageUrl, bool mainFrame);

    // Answers request `id`: with the error when one is given, else with the result.
    void reply(const QString &id, const QJsonObject &result = {}, const std::optional<QString> &error = std::nullopt);

    void setHosts(const WorkspaceHosts &hosts) { m_hosts = hosts; }

    // Grapheme clusters in `text`.
    static int perceivedLength(const QString &text);
    // A page's text for the island: one line, controls as spaces, at most
    // maxActivityMessageLength clusters (cut ones end in "…"); none when blank.
    static std::optional<QString> activityMessage(const QString &text);
    // "{{x, y}, {width, height}}".
    static QString rectText(const QRectF &rect);
    // Desktop-file ids tried for a provider's application, in order.
    static QStringList providerApplications(const QString &provider);

private:
    void dispatch(const QString &id, const QString &action, const QJsonObject &payload);
    void fail(const QString &id, const QString &error) { reply(id, {}, error); }

    void taskSize(const QString &id, const QJsonObject &payload);
    void resize(const QString &id, const QJsonObject &payload);
    void dock(const QString &id, const QJsonObject &payload);
    void capture(const QString &id, const QJsonObject &payload);
    void dictate(const QString &id, const QJsonObject &payload);
    void planUsage(const QString &id);
    void status(const QString &id);
    void login(const QString &id, const QJsonObject &payload);
    void connectorStatus(const QString &id);
    void connectorLogin(const QString &id, const QJsonObject &payload);
    void connectGitHub(const QString &id);
    void chooseProject(const QString &id);
    void openProvider(const QString &id, const QJsonObject &payload);
    void openSession(const QString &id, const QString &action, const QJsonObject &payload);
    void openChat(const QString &id, const QString &action, const QJsonObject &payload);
    void openDeepLink(const QUrl &url, const QString &id);
    // Answers the draft-length error when the draft is too long.
    bool refuseLongDraft(const QString &id, const QString &draft);
    bool openScript(const QString &fileName);

    FenwaBridgeSurface &m_surface;
    const Clock &m_clock;
    Scheduler &m_scheduler;
    WorkspaceHosts m_hosts;
};
