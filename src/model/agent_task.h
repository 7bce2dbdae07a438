#pragma once

// One task shown by the island (an agent session, an integration item, a
// demo sample) and the permission request an agent waits on.

#include "model/eye_shape.h"
#include "model/island_enums.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class AgentTask
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(BotState state MEMBER state)
    Q_PROPERTY(qint64 stepIndex MEMBER stepIndex)
    Q_PROPERTY(QStringList steps MEMBER steps)
    Q_PROPERTY(AgentSource source MEMBER source)
    Q_PROPERTY(bool isIntegration MEMBER isIntegration)
    // Optional fields read as an invalid QVariant when absent.
    Q_PROPERTY(QVariant emote READ emoteValue)
    Q_PROPERTY(QVariant miniEye READ miniEyeValue)
    Q_PROPERTY(QVariant pillBadge READ pillBadgeValue)
    Q_PROPERTY(QVariant sessionCwd READ sessionCwdValue)
    Q_PROPERTY(QVariant sessionBundleId READ sessionBundleIdValue)
    Q_PROPERTY(QVariant finalLine READ finalLineValue)
    Q_PROPERTY(QVariant hostApp READ hostAppValue)

public:
    QString id;
    QString name;
    QString color; // "#RRGGBB", read with the colour rules of rgba_color.h
    BotState state = BotState::idle;
    qint64 stepIndex = 0; // not kept in range by the record: check before indexing
    QStringList steps;    // oldest first
    AgentSource source = AgentSource::agent;
    bool isIntegration = false;
    std::optional<BotEmote> emote;
    std::optional<EyeShape> miniEye;
    std::optional<PillBadge> pillBadge;
    std::optional<QString> sessionCwd;
    std::optional<QString> sessionBundleId;
    std::optional<QString> finalLine;
    std::optional<QString> hostApp;
    // The session whose name, folder and steps the task shows now: one agent's
    // pill is shared by its sessions (a user with three terminals).
    std::optional<QString> sessionKey;

    // Only for containers and QML; real tasks name their required fields.
    AgentTask() = default;

    AgentTask(QString id, QString name, QString color, BotState state, qint64 stepIndex,
              QStringList steps, AgentSource source, bool isIntegration = false,
              std::optional<BotEmote> emote = std::nullopt,
              std::optional<EyeShape> miniEye = std::nullopt,
              std::optional<PillBadge> pillBadge = std::nullopt,
              std::optional<QString> sessionCwd = std::nullopt,
              std::optional<QString> sessionBundleId = std::nullopt,
              std::optional<QString> finalLine = std::nullopt,
              std::optional<QString> hostApp = std::nullopt);

    // The six required fields; stepIndex 0 and everything else absent.
    AgentTask(QString id, QString name, QString color, BotState state, QStringList steps,
              AgentSource source);

    // Every field, in order.
    bool operator==(const AgentTask &) const = default;

    QVariant emoteValue() const;
    QVariant miniEyeValue() const;
    QVariant pillBadgeValue() const;
    QVariant sessionCwdValue() const;
    QVariant sessionBundleIdValue() const;
    QVariant finalLineValue() const;
    QVariant hostAppValue() const;
};

// A permission request waiting for the user's decision. No equality: two
// requests are never compared, only replaced.
class ApprovalInfo
{
    Q_GADGET
    Q_PROPERTY(QString sessionId MEMBER sessionId)
    Q_PROPERTY(QString tool MEMBER tool)
    Q_PROPERTY(QString command MEMBER command)
    Q_PROPERTY(QString inputKey MEMBER inputKey)
    Q_PROPERTY(QString pillId MEMBER pillId)

public:
    QString sessionId; // session id, conversation id, or "unknown"
    QString tool;
    QString command;  // from ApprovalPolicy::commandToPresent
    QString inputKey; // the tool input as JSON with sorted keys
    QString pillId;

    ApprovalInfo() = default;
    ApprovalInfo(QString sessionId, QString tool, QString command, QString inputKey,
                 QString pillId);
};

Q_DECLARE_METATYPE(AgentTask)
Q_DECLARE_METATYPE(ApprovalInfo)
