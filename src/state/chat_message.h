#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>

enum class ChatRole { user, assistant };

// One message of the island's chat; the id is fixed when it is made.
struct ChatMessage
{
    QUuid id = QUuid::createUuid();
    ChatRole role = ChatRole::user;
    QString content;

    ChatMessage() = default;
    ChatMessage(ChatRole role, QString content) : role(role), content(std::move(content)) {}

    bool operator==(const ChatMessage &) const = default;
};

Q_DECLARE_METATYPE(ChatMessage)
