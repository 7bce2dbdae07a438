#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// What one request line asks for, by the dispatch rules of the socket:
// "pebblo_kind" is looked at before "hook_event_name".
struct HookRequest
{
    enum class Kind {
        Invalid,           // empty, not JSON, or not an object: {"ok":true}
        StatusLine,        // plan usage: {"ok":true}
        Question,          // "ask_user_question": parsed by the caller, held or ask line
        PermissionRequest, // held
        Event,             // ordinary hook event: {"ok":true}
    };

    Kind kind = Kind::Invalid;
    QJsonObject payload;
    QString eventName; // "hook_event_name", empty when missing or not a string

    static HookRequest classify(const QByteArray &line);
};

inline const QByteArray kHookOkReply = QByteArrayLiteral("{\"ok\":true}");
inline const QByteArray kHookAskReply = QByteArrayLiteral("{\"permissionDecision\":\"ask\"}");
