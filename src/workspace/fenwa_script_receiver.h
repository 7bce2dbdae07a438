#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The one object the page sees over the web channel: its post() takes the
// JSON text of a message. Nothing else of it is meant for the page.
class FenwaScriptReceiver : public QObject
{
    Q_OBJECT
public:
    explicit FenwaScriptReceiver(std::function<void(const QString &)> onPost, QObject *parent = nullptr)
        : QObject(parent), m_onPost(std::move(onPost))
    {
    }

    Q_INVOKABLE void post(const QString &json)
    {
        if (m_onPost)
            m_onPost(json);
    }

private:
    std::function<void(const QString &)> m_onPost;
};
