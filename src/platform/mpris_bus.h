#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Media players on the session bus (MPRIS): the names they own, their
// property changes, and requests to them. Requests to one bus object are
// answered one at a time, in the order sent, each within a time-out; the
// answer always arrives later on the main thread. Property changes and seeks
// are reported only when they come from the current owner of a player's name.
class MprisBus : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *namePrefix = "org.mpris.MediaPlayer2.";
    static constexpr int defaultTimeoutMs = 3000;

    enum class Outcome {
        success,
        denied, // the bus refused the call (access policy)
        error,  // anything else: no such player, no reply in time, a bad argument
    };

    struct Request
    {
        enum class Kind {
            getAll, // every property of the player interface (or of the root one)
            call,   // a method of the player interface (or of the root one)
            set,    // one property of the player interface
            setPosition, // SetPosition(member as the track's object path, args[0] microseconds)
        };
        Kind kind = Kind::getAll;
        QString member;     // method or property name
        QVariantList args;  // the method's arguments, or the one value to set
        bool rootInterface = false;
    };

    struct Reply
    {
        Outcome outcome = Outcome::error;
        QVariantMap properties; // getAll only
    };
    using Done = std::function<void(const Reply &)>;

    using QObject::QObject;

    virtual void send(const QString &busName, const Request &request, Done done) = 0;
    // The unique name that owns busName now; empty when nobody does.
    virtual QString ownerOf(const QString &busName) const = 0;
    // The player names that have an owner, in the order they were first seen.
    virtual QStringList players() const = 0;

signals:
    void playerAppeared(const QString &busName);
    void playerVanished(const QString &busName);
    void propertiesChanged(const QString &busName, const QVariantMap &changed);
    void seeked(const QString &busName, qint64 positionUs);
};
