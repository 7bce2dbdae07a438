#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

// Notifications that other processes of the desktop session may post by
// name. Observers run on the main thread and learn the poster's user id, so
// that they can accept only their own user's session.
class DistributedNotificationCenter
{
public:
    using Handler = std::function<void(uid_t poster)>;
    virtual ~DistributedNotificationCenter() = default;
    virtual void addObserver(const QString &name, Handler handler) = 0;
    virtual void post(const QString &name) = 0;
};

// Over the D-Bus session bus: the signal "Posted" of the interface
// "pebblo.DistributedNotification" on the path "/pebblo/notifications",
// carrying the name as its one text argument. Without a session bus nothing
// arrives and posts go nowhere.
class DBusDistributedNotificationCenter final : public QObject, public DistributedNotificationCenter
{
    Q_OBJECT
public:
    explicit DBusDistributedNotificationCenter(QObject *parent = nullptr);
    void addObserver(const QString &name, Handler handler) override;
    void post(const QString &name) override;
    bool connected() const { return m_connected; }

    static const QString path;
    static const QString interface;
    static const QString member;

private slots:
    void posted(const QString &name, const QDBusMessage &message);

private:
    struct Observer
    {
        QString name;
        Handler handler;
    };
    std::vector<Observer> m_observers;
    bool m_connected = false;
};

// Delivers posts at once, as coming from the given user.
class FakeDistributedNotificationCenter final : public DistributedNotificationCenter
{
public:
    void addObserver(const QString &name, Handler handler) override { m_observers.push_back({name, std::move(handler)}); }
    void post(const QString &name) override { postAs(name, ::getuid()); }
    void postAs(const QString &name, uid_t poster)
    {
        for (const auto &o : m_observers)
            if (o.first == name)
                o.second(poster);
    }
    std::size_t observerCount() const { return m_observers.size(); }

private:
    std::vector<std::pair<QString, Handler>> m_observers;
};
