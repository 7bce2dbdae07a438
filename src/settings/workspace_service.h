#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>

// One call to the local workspace server: a path (with its query), a method
// and a flat body of texts. The reply runs once, later, on the main thread,
// with the answer object or, on failure, none and a readable sentence.
using WorkspaceServiceReply = std::function<void(std::optional<QJsonObject> answer, QString error)>;
using WorkspaceService = std::function<void(const QString &path, const QString &method,
                                            const std::optional<std::map<QString, QString>> &body,
                                            WorkspaceServiceReply reply)>;
