/*
 * Pins down the fixed texts of the island's notification names and how a NotificationCenter
 * delivers posts under them. An observer registered for a name receives a QVariant, which objectAs
 * turns into a typed pointer or null. A post from the main thread has run its observers by the
 * time it returns, while one from another thread waits for the main event loop. Each test that
 * posts builds its own center, so no observer carries over from one test to the next.
 */
#include "state/island_notifications.h"

#include "model/island_enums.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointF>
#include <QThread>

#include <thread>

namespace {

TEST(IslandNotifications, NamesHaveTheirFixedTexts)
{
    const QList<QString> expected = {
        "brimlet.triggerEmote", "brimlet.triggerSlap", "brimlet.botDizzy", "brimlet.botBlink",
        "brimlet.botSetTgEs", "brimlet.botGulp", "brimlet.botMorphTo", "brimlet.islandCollapse",
        "pebblo.islandHideCompletely", "brimlet.islandSendMessage", "brimlet.islandNewConversation",
        "brimlet.islandToggleDiff", "brimlet.islandActivateCardSelection", "brimlet.openFullSettings", "pebblo.openAccounts",
        "brimlet.hookExpand", "brimlet.hookReveal", "brimlet.musicReveal", "brimlet.greetComplete",
        "brimlet.checkMondayRecap", "brimlet.greetingHover", "brimlet.greetingInterrupt",
        "brimlet.openWardrobeFromDesktop", "brimlet.islandScreenChanged", "pebblo.islandMoved",
        "pebblo.islandPositionReset", "pebblo.tasksReminder", "pebblo.gmailArrived"};
    // QList equality compares position by position, so a name that is added, dropped or moved in
    // all() fails here until the list above matches.
    EXPECT_EQ(IslandNotification::all(), expected);
    EXPECT_EQ(IslandNotification::hookExpand, QStringLiteral("brimlet.hookExpand"));
    EXPECT_EQ(IslandNotification::islandMoved, QStringLiteral("pebblo.islandMoved"));
}

TEST(IslandNotifications, TypedObjectsAndObjectsOfAnotherKind)
{
    NotificationCenter center;
    QList<IslandView> views;
    int ignored = 0;
    center.addObserver(IslandNotification::hookExpand, [&](const QVariant &object) {
        if (const IslandView *view = NotificationCenter::objectAs<IslandView>(object))
            views.append(*view);
        else
            ++ignored;
    });
    std::optional<QPointF> moved;
    center.addObserver(IslandNotification::islandMoved, [&](const QVariant &object) {
        if (const QPointF *p = NotificationCenter::objectAs<QPointF>(object))
            moved = *p;
    });
    center.post(IslandNotification::hookExpand, QVariant::fromValue(IslandView::finished));
    // The text "finished", an enum of another type and a post without an object each make objectAs
    // return null, hence the three ignored. The text is not converted to the enum value of the
    // same name.
    center.post(IslandNotification::hookExpand, QVariant(QStringLiteral("finished")));
    center.post(IslandNotification::hookExpand, QVariant::fromValue(BotEmote::love));
    center.post(IslandNotification::hookExpand);
    center.post(IslandNotification::islandMoved);
    EXPECT_EQ(views, QList<IslandView>{IslandView::finished});
    EXPECT_EQ(ignored, 3);
    EXPECT_FALSE(moved);
    center.post(IslandNotification::islandMoved, QVariant::fromValue(QPointF(3, 4)));
    EXPECT_EQ(moved, QPointF(3, 4));
}

TEST(IslandNotifications, PostsFromOtherThreadsArriveOnTheMainThread)
{
    NotificationCenter center;
    QThread *deliveredOn = nullptr;
    int count = 0;
    center.addObserver(IslandNotification::hookReveal, [&](const QVariant &) {
        deliveredOn = QThread::currentThread();
        ++count;
    });
    // join() returns only after post() has, so the zero count below shows that delivery was
    // deferred, not that the thread was still on its way.
    std::thread([&] { center.post(IslandNotification::hookReveal); }).join();
    EXPECT_EQ(count, 0); // queued, not run on the poster's thread
    QElapsedTimer timer;
    timer.start();
    // The queued call runs only while this thread processes events; the two seconds keep a lost
    // post from hanging the test.
    while (count == 0 && timer.elapsed() < 2000)
        QCoreApplication::processEvents();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

TEST(IslandNotifications, RemovedObserversAndDeadContextsHearNothing)
{
    NotificationCenter center;
    int a = 0, b = 0, c = 0;
    const auto tokenA = center.addObserver(IslandNotification::islandCollapse, [&](const QVariant &) { ++a; });
    auto *context = new QObject;
    center.addObserver(IslandNotification::islandCollapse, [&](const QVariant &) { ++b; }, context);
    // An observer that removes another during the same post.
    NotificationCenter::Token tokenD = 0;
    int d = 0;
    // tokenD is captured by reference, so this observer sees the token assigned after its own
    // registration. It must be registered before the one it removes to run first and keep d at 0.
    center.addObserver(IslandNotification::islandCollapse, [&](const QVariant &) {
        ++c;
        center.removeObserver(tokenD);
    });
    tokenD = center.addObserver(IslandNotification::islandCollapse, [&](const QVariant &) { ++d; });
    center.post(IslandNotification::islandCollapse);
    EXPECT_EQ(d, 0);
    center.removeObserver(tokenA);
    delete context;
    // Only the observer counting c is left, so it reaches 2, and its repeated removal of tokenD
    // must do no harm.
    center.post(IslandNotification::islandCollapse);
    center.post(IslandNotification::hookReveal);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
}

} // namespace
