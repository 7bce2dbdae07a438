// The mail watcher on virtual time, against a double of the workspace's
// Google status: when it looks, what counts as new mail, and when it says so.
#include "integrations/gmail_watcher.h"
#include "integrations/poller.h"
#include "platform/virtual_time.h"
#include "state/island_notifications.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The fetchStatus double only counts the call and parks its callback in pending, so a look stays
// in flight until the test answers it. That makes overlapping, failed and late looks reproducible
// without a network or real time.
class GmailWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        center.addObserver(IslandNotification::gmailArrived, [this](const QVariant &) { ++announced; });
        GmailWatcher::Dependencies deps;
        deps.scheduler = &time;
        deps.center = &center;
        deps.fetchStatus = [this](std::function<void(std::optional<QJsonObject>)> done) {
            ++asked;
            pending = std::move(done);
        };
        watcher = std::make_unique<GmailWatcher>(deps);
    }
    // The pause flag is static, shared by the whole process, so a test that fails while paused
    // would otherwise silence the tests after it.
    void TearDown() override { Poller::setPaused(false); }

    // Answers the look in flight with these accounts ("email=unread" or "email=error").
    void answer(const QStringList &accounts)
    {
        ASSERT_TRUE(pending);
        QJsonArray list;
        for (const QString &a : accounts) {
            const QStringList parts = a.split(QLatin1Char('='));
            QJsonObject o{{"email", parts.at(0)}};
            if (parts.at(1) == QLatin1String("error"))
                o.insert("error", "Vuelve a conectar");
            else
                o.insert("unread", parts.at(1).toInt());
            list.append(o);
        }
        // The callback is taken out and pending cleared before it runs. A new look started from
        // inside the callback then keeps its own callback, and ASSERT_TRUE(pending) can't pass on
        // a stale one.
        auto done = std::move(pending);
        pending = nullptr;
        done(QJsonObject{{"configured", true}, {"accounts", list}});
    }
    void tick() { time.advance(GmailWatcher::periodMs); }

    // Members are destroyed in reverse order, so the watcher goes before the clock and the center
    // whose addresses it was given. Keep it declared after them.
    VirtualTime time;
    NotificationCenter center;
    std::unique_ptr<GmailWatcher> watcher;
    std::function<void(std::optional<QJsonObject>)> pending;
    int asked = 0;
    int announced = 0;
};

} // namespace

TEST_F(GmailWatcherTest, LooksEightSecondsAfterTheStartThenEveryMinute)
{
    watcher->start();
    // The second start must not schedule a second look: at 8000 ms asked is 1, not 2.
    watcher->start();
    time.advance(7999);
    EXPECT_EQ(asked, 0);
    time.advance(1);
    EXPECT_EQ(asked, 1);
    answer({"a@example.com=2"});
    tick();
    EXPECT_EQ(asked, 2);
    // A look that has not come back is not doubled.
    tick();
    EXPECT_EQ(asked, 2);
    answer({"a@example.com=2"});
    watcher->stop();
    time.advance(10 * GmailWatcher::periodMs);
    EXPECT_EQ(asked, 2);
}

TEST_F(GmailWatcherTest, OnlyARisingCountOfAKnownAccountIsNewMailAndItIsToldOnce)
{
    watcher->start();
    time.advance(GmailWatcher::firstRunMs);
    answer({"a@example.com=2", "b@example.com=error"});
    EXPECT_EQ(announced, 0) << "the first look only learns the counts";
    struct Step
    {
        QStringList accounts;
        int announced;
        const char *why;
    };
    // The steps build on each other. Account c first appears with 40, which becomes its baseline;
    // the error leaves that 40 in place, so 41 counts as one rise. Account a then goes from 1 to
    // 3, but the announcement is still open and the total stays at 1.
    const Step steps[] = {
        {{"a@example.com=2", "c@example.com=40"}, 0, "a new account's old mail"},
        {{"a@example.com=1", "c@example.com=40"}, 0, "mail read"},
        {{"a@example.com=1", "c@example.com=error"}, 0, "an account in error keeps its count"},
        {{"a@example.com=1", "c@example.com=41"}, 1, "one more in c"},
        {{"a@example.com=3", "c@example.com=41"}, 1, "still announcing: told once"},
    };
    for (const Step &s : steps) {
        tick();
        answer(s.accounts);
        EXPECT_EQ(announced, s.announced) << s.why;
    }
    // Ending the announcement lets the next rise be told: a goes from 3 to 4 and the total reaches
    // 2.
    watcher->endAnnouncement();
    tick();
    answer({"a@example.com=4", "c@example.com=41"});
    EXPECT_EQ(announced, 2);
}

TEST_F(GmailWatcherTest, PublishesEachLooksMailboxesInTheWorkspacesOrder)
{
    int changes = 0;
    QObject::connect(watcher.get(), &GmailWatcher::mailboxesChanged, [&] { ++changes; });
    using Box = GmailWatcher::Mailbox;
    watcher->start();
    time.advance(GmailWatcher::firstRunMs);
    EXPECT_TRUE(watcher->mailboxes().isEmpty()) << "nothing before the first answer";
    answer({"b@example.com=3", "a@example.com=error"});
    // The answer's order is kept, b before a, and an account in error stays in the list with no
    // count instead of a zero.
    EXPECT_EQ(watcher->mailboxes(), (QList<Box>{{"b@example.com", 3}, {"a@example.com", std::nullopt}}));
    EXPECT_EQ(changes, 1);
    tick();
    answer({"b@example.com=3", "a@example.com=error"});
    EXPECT_EQ(changes, 1) << "the same counts again change nothing";
    // A look the workspace does not answer keeps what the card shows.
    tick();
    auto done = std::move(pending);
    pending = nullptr;
    done(std::nullopt);
    EXPECT_EQ(watcher->mailboxes().size(), 2);
    tick();
    // An empty account list is a real answer and clears the mailboxes, unlike nullopt above, which
    // leaves both boxes standing.
    answer({});
    EXPECT_TRUE(watcher->mailboxes().isEmpty()) << "every account disconnected";
    EXPECT_EQ(changes, 2);
}

TEST_F(GmailWatcherTest, QuietWhileTheDemoRunsAndWhenTheWorkspaceDoesNotAnswer)
{
    watcher->start();
    time.advance(GmailWatcher::firstRunMs);
    answer({"a@example.com=1"});
    Poller::setPaused(true);
    tick();
    // The paused tick asks nothing, yet the timer survives: the tick after resuming asks without
    // another start.
    EXPECT_EQ(asked, 1);
    Poller::setPaused(false);
    tick();
    ASSERT_TRUE(pending);
    auto done = std::move(pending);
    pending = nullptr;
    done(std::nullopt); // no workspace
    tick();
    answer({"a@example.com=1"});
    EXPECT_EQ(announced, 0) << "a failed look forgets nothing";
    tick();
    // The baseline of 1 from the first look outlived the pause and the failed look, so 2 is a
    // rise.
    answer({"a@example.com=2"});
    EXPECT_EQ(announced, 1);
}
