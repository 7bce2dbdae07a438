#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

// The fixed names of the island's in-process notifications. Most carry the
// prefix "brimlet.", five "pebblo.".
struct IslandNotification
{
    static const QString triggerEmote;          // object: a BotEmote
    static const QString triggerSlap;
    static const QString botDizzy;
    static const QString botBlink;
    static const QString botSetTgEs;            // object: double, target scale
    static const QString botGulp;
    static const QString botMorphTo;            // object: double, 0..1
    static const QString islandCollapse;
    static const QString islandHideCompletely;
    static const QString islandSendMessage;
    static const QString islandNewConversation;
    static const QString islandToggleDiff;
    static const QString islandActivateCardSelection;
    static const QString openFullSettings;      // object: none or a section name (QString)
    static const QString openAccounts;          // object: none; the workspace's accounts page
    static const QString hookExpand;            // object: an IslandView
    static const QString hookReveal;
    static const QString musicReveal;
    static const QString greetComplete;
    static const QString checkMondayRecap;
    static const QString greetingHover;
    static const QString greetingInterrupt;
    static const QString openWardrobeFromDesktop;
    static const QString islandScreenChanged;
    static const QString islandMoved;           // object: QPointF, the panel's new origin
    static const QString islandPositionReset;
    static const QString tasksReminder;
    static const QString gmailArrived;

    // Every name above, in table order.
    static const QList<QString> &all();
};

// Process-wide notification hub. Observers run on the main thread: a post
// from the main thread is delivered at once, a post from any other thread is
// queued to the main thread. Objects travel as QVariant; an observer that
// wants a typed object checks its kind with objectAs<T>() and ignores others.
class NotificationCenter
{
public:
    using Token = std::uint64_t;
    using Handler = std::function<void(const QVariant &object)>;

    static NotificationCenter &defaultCenter();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter &) = delete;
    NotificationCenter &operator=(const NotificationCenter &) = delete;

    // A context, when given, ends the observation when it is destroyed.
    Token addObserver(const QString &name, Handler handler, QObject *context = nullptr);
    void removeObserver(Token token);
    void post(const QString &name, const QVariant &object = QVariant());

    template<typename T>
    static const T *objectAs(const QVariant &object)
    {
        if (object.metaType() != QMetaType::fromType<T>())
            return nullptr;
        return static_cast<const T *>(object.constData());
    }

private:
    void deliver(const QString &name, const QVariant &object);

    struct Observer
    {
        QString name;
        Handler handler;
        QObject *context = nullptr;
        bool hasContext = false;
        QMetaObject::Connection contextGone;
    };
    std::mutex m_lock;
    Token m_next = 0;
    std::map<Token, Observer> m_observers;
    QObject *m_mainContext = nullptr;
};
