/*
 * Defines the notification names and the hub that carries them between parts of the program.
 * post() either calls deliver() directly or queues it to the thread of m_mainContext, and
 * deliver() runs the matching handlers in the order they were registered. One mutex guards the
 * observer map and the token counter, and it is released before a handler runs.
 */
#include "state/island_notifications.h"

#include <QCoreApplication>
#include <QThread>

#include <vector>

const QString IslandNotification::triggerEmote = QStringLiteral("brimlet.triggerEmote");
const QString IslandNotification::triggerSlap = QStringLiteral("brimlet.triggerSlap");
const QString IslandNotification::botDizzy = QStringLiteral("brimlet.botDizzy");
const QString IslandNotification::botBlink = QStringLiteral("brimlet.botBlink");
const QString IslandNotification::botSetTgEs = QStringLiteral("brimlet.botSetTgEs");
const QString IslandNotification::botGulp = QStringLiteral("brimlet.botGulp");
const QString IslandNotification::botMorphTo = QStringLiteral("brimlet.botMorphTo");
const QString IslandNotification::islandCollapse = QStringLiteral("brimlet.islandCollapse");
const QString IslandNotification::islandHideCompletely = QStringLiteral("pebblo.islandHideCompletely");
const QString IslandNotification::islandSendMessage = QStringLiteral("brimlet.islandSendMessage");
const QString IslandNotification::islandNewConversation = QStringLiteral("brimlet.islandNewConversation");
const QString IslandNotification::islandToggleDiff = QStringLiteral("brimlet.islandToggleDiff");
const QString IslandNotification::islandActivateCardSelection = QStringLiteral("brimlet.islandActivateCardSelection");
const QString IslandNotification::openFullSettings = QStringLiteral("brimlet.openFullSettings");
const QString IslandNotification::openAccounts = QStringLiteral("pebblo.openAccounts");
const QString IslandNotification::hookExpand = QStringLiteral("brimlet.hookExpand");
const QString IslandNotification::hookReveal = QStringLiteral("brimlet.hookReveal");
const QString IslandNotification::musicReveal = QStringLiteral("brimlet.musicReveal");
const QString IslandNotification::greetComplete = QStringLiteral("brimlet.greetComplete");
const QString IslandNotification::checkMondayRecap = QStringLiteral("brimlet.checkMondayRecap");
const QString IslandNotification::greetingHover = QStringLiteral("brimlet.greetingHover");
const QString IslandNotification::greetingInterrupt = QStringLiteral("brimlet.greetingInterrupt");
const QString IslandNotification::openWardrobeFromDesktop = QStringLiteral("brimlet.openWardrobeFromDesktop");
const QString IslandNotification::islandScreenChanged = QStringLiteral("brimlet.islandScreenChanged");
const QString IslandNotification::islandMoved = QStringLiteral("pebblo.islandMoved");
const QString IslandNotification::islandPositionReset = QStringLiteral("pebblo.islandPositionReset");
const QString IslandNotification::tasksReminder = QStringLiteral("pebblo.tasksReminder");
const QString IslandNotification::gmailArrived = QStringLiteral("pebblo.gmailArrived");

const QList<QString> &IslandNotification::all()
{
    // The list is filled by hand, so a new name has to be added here too. It copies the constants
    // on the first call, which must therefore come after they are initialized, not from another
    // source file's static initializer.
    static const QList<QString> names = {
        triggerEmote, triggerSlap, botDizzy, botBlink, botSetTgEs, botGulp, botMorphTo,
        islandCollapse, islandHideCompletely, islandSendMessage, islandNewConversation,
        islandToggleDiff, islandActivateCardSelection, openFullSettings, openAccounts, hookExpand, hookReveal,
        musicReveal, greetComplete, checkMondayRecap, greetingHover, greetingInterrupt,
        openWardrobeFromDesktop, islandScreenChanged, islandMoved, islandPositionReset,
        tasksReminder, gmailArrived,
    };
    return names;
}

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter()
    : m_mainContext(new QObject)
{
    // Queued calls run in the thread their receiver lives in, so the context is moved to the
    // application's thread even when a worker creates the centre. This happens only here: a centre
    // built before the application object keeps its context on the creating thread.
    if (QCoreApplication *app = QCoreApplication::instance())
        m_mainContext->moveToThread(app->thread());
}

NotificationCenter::~NotificationCenter()
{
    // The connected lambdas hold a pointer to this centre, so a context destroyed later must no
    // longer reach them.
    for (auto &[token, observer] : m_observers)
        QObject::disconnect(observer.contextGone);
    // The default centre outlives the application object; a context that
    // lost its thread must not be deleted from another one.
    if (!QCoreApplication::instance() || m_mainContext->thread() == QThread::currentThread())
        delete m_mainContext;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString &name, Handler handler,
                                                          QObject *context)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Tokens start at 1 and are not reused, so 0 can stand for no observer in a caller.
    const Token token = ++m_next;
    Observer observer{name, std::move(handler), context, context != nullptr, {}};
    if (context) {
        // The direct connection removes the observer in the thread that destroys the context,
        // before that destruction finishes. A queued one would leave the handler registered until
        // the event loop ran, with the context already gone.
        observer.contextGone = QObject::connect(context, &QObject::destroyed, m_mainContext,
                                                [this, token] { removeObserver(token); },
                                                Qt::DirectConnection);
    }
    m_observers.emplace(token, std::move(observer));
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_observers.find(token);
    // An unknown or already removed token is ignored, so removing by hand and then destroying the
    // context does no harm.
    if (it == m_observers.end())
        return;
    QObject::disconnect(it->second.contextGone);
    m_observers.erase(it);
}

void NotificationCenter::post(const QString &name, const QVariant &object)
{
    QCoreApplication *app = QCoreApplication::instance();
    // On this path the handlers have finished when post() returns. Without an application object
    // there is no main thread to compare with, so they run on the caller's thread.
    if (!app || QThread::currentThread() == app->thread()) {
        deliver(name, object);
        return;
    }
    // The lambda owns copies of the name and object because post() returns before it runs.
    // Observers are looked up at delivery, so one added in between is still called.
    QMetaObject::invokeMethod(m_mainContext, [this, name, object] { deliver(name, object); },
                              Qt::QueuedConnection);
}

void NotificationCenter::deliver(const QString &name, const QVariant &object)
{
    // Handlers may add or remove observers: run a snapshot, skipping those
    // removed by an earlier handler of the same post.
    std::vector<std::pair<Token, Handler>> due;
    {
        // The mutex is not recursive: a handler that adds, removes or posts would deadlock if it
        // were still held during the calls. The copied handler also stays alive when it removes
        // its own observer.
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto &[token, observer] : m_observers) {
            if (observer.name == name)
                due.emplace_back(token, observer.handler);
        }
    }
    for (auto &[token, handler] : due) {
        {
            // With observers 1 and 2 on one name, handler 1 may remove 2 and add 3: 2 is then
            // skipped here, and 3 is first called by the next post.
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_observers.find(token) == m_observers.end())
                continue;
        }
        handler(object);
    }
}
