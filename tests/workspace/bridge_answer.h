#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One answer to a page request, as the capture and dictation hand it back.
struct BridgeAnswer
{
    QString id;
    QJsonObject result;
    std::optional<QString> error;
};

// Keeps every answer; `reply()` is what the component is given.
struct BridgeAnswers
{
    QList<BridgeAnswer> list;
    auto reply()
    {
        return [this](const QString &id, const QJsonObject &result, const std::optional<QString> &error) {
            list.append({id, result, error});
        };
    }
};
