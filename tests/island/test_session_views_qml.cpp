/*
 * Drives the session cards through their QML views and checks what the user's clicks and keys lead
 * to. A test fills host.state, loads one view by name, sends input to named items, then reads what
 * the host recorded: host.actions.calls for button actions and host.actions.answers for replies to
 * questions. Both lists keep growing while a host lives, so later checks in a test include the
 * earlier entries. State set after load has to reach a view that is already showing.
 */
#include "island/approval_view_model.h"
#include "island/question_view_model.h"
#include "model/file_diff.h"
#include "session_views_qml.h"

#include <QJsonArray>

namespace {

ApprovalInfo approval(const QString &command, const QString &session = QStringLiteral("s1"))
{
    return ApprovalInfo(session, QStringLiteral("Bash"), command, QStringLiteral("{}"), QStringLiteral("integration_claude"));
}

AskQuestion question(std::initializer_list<AskQuestionItem> items)
{
    AskQuestion q;
    q.questions = items;
    return q;
}

// The options are the same on every call, and the tests rely on their order: option0 is Postgres,
// option1 SQLite, option2 Redis, while the digit keys count from one. Only the first option can
// get a description.
AskQuestionItem item(const QString &text, bool multi, bool descriptions = false)
{
    AskQuestionItem it;
    it.question = text;
    it.header = QStringLiteral("Setup");
    it.multiSelect = multi;
    it.options = {AskQuestionOption("Postgres", descriptions ? "A relational database" : ""),
                  AskQuestionOption("SQLite", ""), AskQuestionOption("Redis", "")};
    return it;
}

// How much of an image differs from the card's dark panel: a crude check
// that something was drawn where it should be.
int brightPixels(const QImage &image)
{
    int n = 0;
    // Every second pixel is read in both directions, about a quarter of the image, so a count of
    // 50 means roughly 200 bright pixels. An image of zero size gives 0 and fails such a check.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) > 150)
                ++n;
    return n;
}

TEST(SessionViewsQml, ApprovalAllowAndDenyReachTheHookServerOnce)
{
    SessionViewHost host;
    host.state->setTasks({SessionBench::task("integration_claude")});
    host.state->setPendingApproval(approval(QStringLiteral("echo pebble-test > out.txt")));
    ASSERT_NE(host.load("ApprovalView"), nullptr);
    host.shot("approval");
    host.click("allowButton");
    // The second click lands on a request that is already decided and must add no entry.
    host.click("allowButton");
    EXPECT_EQ(host.actions.calls, QStringList{"decision allow"});

    // A request from another session makes the buttons work again. The first decision stays in the
    // list, so the check below expects both in order.
    host.state->setPendingApproval(approval(QStringLiteral("rm -rf build"), QStringLiteral("s2")));
    host.settle();
    host.click("denyButton");
    EXPECT_EQ(host.actions.calls, (QStringList{"decision allow", "decision deny"}));
}

TEST(SessionViewsQml, ApprovalButtonsDoNothingWithoutARequest)
{
    SessionViewHost host;
    // The view must also load with no request pending; the clicks below then go to a card that has
    // nothing to decide.
    ASSERT_NE(host.load("ApprovalView"), nullptr);
    host.shot("approval_none");
    host.click("allowButton");
    host.click("denyButton");
    EXPECT_TRUE(host.actions.calls.isEmpty());
}

TEST(SessionViewsQml, ApprovalShowsAllOfALongCommandInAScroller)
{
    SessionViewHost host;
    // U+202E is the right-to-left override, which can make a command read differently from what
    // would run. The card has to spell it out as a visible code between angle brackets, which the
    // last check looks for.
    QString command = QStringLiteral("curl https://example.com/install.sh \\\n  | sh\necho \u202Edone\n");
    for (int i = 0; i < 30; ++i)
        command += QStringLiteral("echo step %1\n").arg(i);
    host.state->setPendingApproval(approval(command));
    ASSERT_NE(host.load("ApprovalView"), nullptr);
    host.shot("approval_long");
    QQuickItem *scroller = host.find("commandScroller");
    ASSERT_NE(scroller, nullptr);
    // Read by name because QQuickItem has no contentHeight of its own. It also gives the last
    // scroll position below: content 600 high in a window of 60 ends at contentY 540.
    const double contentHeight = scroller->property("contentHeight").toDouble();
    EXPECT_GT(contentHeight, scroller->height() * 3);
    // The buttons stay inside the card.
    QQuickItem *allow = host.find("allowButton");
    // An item's own y is relative to its parent, so the bottom edge is mapped to the scene before
    // it is compared.
    const QPointF bottom = allow->mapToScene(QPointF(0, allow->height()));
    EXPECT_LE(bottom.y(), 98);
    // Scrolled to the end, the last line is there to read.
    scroller->setProperty("contentY", contentHeight - scroller->height());
    host.shot("approval_long_scrolled");
    QQuickItem *code = host.find("codeText");
    ASSERT_NE(code, nullptr);
    // The loop ran from 0 to 29, so this is the command's last line.
    EXPECT_TRUE(code->property("text").toString().contains(QStringLiteral("echo step 29")));
    EXPECT_TRUE(code->property("text").toString().contains(QStringLiteral("\u27E8U+202E\u27E9")));
}

TEST(SessionViewsQml, QuestionSingleChoiceChipAnswers)
{
    SessionViewHost host;
    host.state->setPendingQuestion(question({item("Which database?", false)}));
    ASSERT_NE(host.load("QuestionView", 620, 160), nullptr);
    host.shot("question_chips");
    host.click("option1");
    ASSERT_EQ(host.actions.answers.size(), 1);
    // Answers are keyed by the question's full text. A single choice gives a string, and one click
    // on a chip is enough to send it.
    EXPECT_EQ(host.actions.answers[0].value("Which database?").toString(), QStringLiteral("SQLite"));
}

TEST(SessionViewsQml, QuestionMultiSelectThenSend)
{
    SessionViewHost host;
    host.state->setPendingQuestion(question({item("Which stores?", true), item("Which cache?", false, true)}));
    ASSERT_NE(host.load("QuestionView", 620, 200), nullptr);
    host.click("option0");
    host.click("option2");
    host.shot("question_multi");
    host.click("proceedButton"); // "Next"
    host.shot("question_list");
    // Moving on from the first question sends nothing. Both answers go out together in one object,
    // hence the single entry expected below.
    EXPECT_TRUE(host.actions.answers.isEmpty());
    // The second question lists options with descriptions; digit 2 answers it.
    QTest::keyClick(host.view.get(), Qt::Key_2);
    host.settle();
    ASSERT_EQ(host.actions.answers.size(), 1);
    // A multi-select answer is an array even when the other question in the same object gives a
    // string. The comparison includes the order of the elements.
    EXPECT_EQ(host.actions.answers[0].value("Which stores?").toArray(), QJsonArray({"Postgres", "Redis"}));
    EXPECT_EQ(host.actions.answers[0].value("Which cache?").toString(), QStringLiteral("SQLite"));
}

TEST(SessionViewsQml, QuestionFreeTextAnswer)
{
    SessionViewHost host;
    host.state->setPendingQuestion(question({item("Which database?", false)}));
    ASSERT_NE(host.load("QuestionView", 620, 160), nullptr);
    host.click("otherButton");
    QQuickItem *field = host.find("otherField");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible());
    // The digit types into the field instead of picking an option.
    for (char c : std::string("1 DuckDB"))
        QTest::keyClick(host.view.get(), c);
    host.settle();
    host.shot("question_other");
    EXPECT_TRUE(host.actions.answers.isEmpty());
    QTest::keyClick(host.view.get(), Qt::Key_Return);
    host.settle();
    ASSERT_EQ(host.actions.answers.size(), 1);
    // The typed text arrives whole. Had the leading 1 been taken as a shortcut, the answer would
    // be Postgres.
    EXPECT_EQ(host.actions.answers[0].value("Which database?").toString(), QStringLiteral("1 DuckDB"));
}

TEST(SessionViewsQml, QuestionDigitsOnlyWhileThePageIsOnScreen)
{
    SessionViewHost host;
    host.state->setPendingQuestion(question({item("Which database?", false)}));
    QQuickItem *card = host.load("QuestionView", 620, 160, QStringLiteral("active: false"));
    ASSERT_NE(card, nullptr);
    // Another page is current: "1" must not answer a question the user cannot see.
    QTest::keyClick(host.view.get(), Qt::Key_1);
    host.settle();
    EXPECT_TRUE(host.actions.answers.isEmpty());
    card->setProperty("active", true);
    host.settle();
    QTest::keyClick(host.view.get(), Qt::Key_3);
    host.settle();
    ASSERT_EQ(host.actions.answers.size(), 1);
    // Redis, not Postgres, also shows that the key pressed while the card was inactive was dropped
    // and not kept for later.
    EXPECT_EQ(host.actions.answers[0].value("Which database?").toString(), QStringLiteral("Redis"));
}

TEST(SessionViewsQml, QuestionReplyInTerminalAndReleaseOnLeaving)
{
    SessionViewHost host;
    host.state->setPendingQuestion(question({item("Which database?", false)}));
    ASSERT_NE(host.load("QuestionView", 620, 160), nullptr);
    host.click("replyInTerminal");
    EXPECT_EQ(host.actions.calls, QStringList{"ask"});
    // Destroying the view is what leaving means here. The recorder belongs to the host and can
    // still be read, but nothing may be clicked after this.
    host.view.reset();
    EXPECT_EQ(host.actions.calls, (QStringList{"ask", "release"}));
}

TEST(SessionViewsQml, OverviewShowsSessionAndDiffCard)
{
    SessionViewHost host;
    AgentTask t = SessionBench::task("integration_claude", {"Reading main.cpp"}, 0);
    t.name = QStringLiteral("pebblo");
    host.state->setTasks({t});
    FileDiff d = DiffEngine::fromEdit(QStringLiteral("int a = 1;\nint b = 2;\n"),
                                      QStringLiteral("int a = 1;\nint b = 3;\nint c = 4;\n"),
                                      QStringLiteral("/home/u/project/src/main.cpp"));
    // The step built next carries this id, so the diff has to be stored first.
    const qint64 id = host.state->appendSessionDiff(d, QStringLiteral("integration_claude"));
    t.steps << makeDiffStep(QStringLiteral("main.cpp"), d.added, d.removed, id);
    t.stepIndex = 1;
    // The braces copy t, so later changes to it reach the state only through another setTasks.
    host.state->setTasks({t});
    ASSERT_NE(host.load("OverviewView"), nullptr);
    host.time.advance(500);
    host.shot("overview");
    QQuickItem *counter = host.find("stepCounter");
    ASSERT_NE(counter, nullptr);
    // stepIndex counts from zero and the counter from one: index 1 of two steps reads 2/2.
    EXPECT_EQ(counter->property("text").toString(), QStringLiteral("2/2"));
    // The diff step on the ticker opens the diff card.
    QQuickItem *rowB = host.find("rowB");
    ASSERT_NE(rowB, nullptr);
    host.click(rowB);
    QQuickItem *card = host.find("diffCard");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    host.shot("overview_diff");
    QTest::keyClick(host.view.get(), Qt::Key_Escape);
    host.settle();
    // find also returns hidden items, as the returnButton check further down shows, so null means
    // the card is gone and not merely invisible.
    EXPECT_EQ(host.find("diffCard"), nullptr);
}

TEST(SessionViewsQml, OverviewTickerRollPicture)
{
    SessionViewHost host;
    AgentTask t = SessionBench::task("integration_claude", {"Reading files"}, 0);
    host.state->setTasks({t});
    ASSERT_NE(host.load("OverviewView"), nullptr);
    // The second step arrives after the view has loaded, so the ticker has a change to roll
    // through.
    t.steps << QStringLiteral("Running tests");
    t.stepIndex = 1;
    host.state->setTasks({t});
    // Real time passes here with the event loop running, so the picture catches the roll under
    // way.
    QTest::qWait(190);
    host.shot("overview_rolling");
    host.time.advance(500);
    host.shot("overview_rolled");
    // After the roll rowB holds the current step and rowA the one it replaced, which is why the
    // diff test clicks rowB.
    EXPECT_EQ(host.find("rowB")->property("text").toString(), QStringLiteral("Running tests"));
    EXPECT_EQ(host.find("rowA")->property("text").toString(), QStringLiteral("Reading files"));
}

// Each block, and each pass of the loop, builds its own host so that the recorded calls start
// empty. A failed ASSERT leaves the whole test, so the blocks after it do not run.
TEST(SessionViewsQml, FinishedErrorEmptyConfusedCards)
{
    {
        SessionViewHost host;
        AgentTask t = SessionBench::task("integration_claude", {"Wrote the tests"});
        t.finalLine = QStringLiteral("All 12 tests pass.");
        host.state->setTasks({t});
        ASSERT_NE(host.load("FinishedView"), nullptr);
        EXPECT_GT(brightPixels(host.shot("finished")), 50);
        host.click("okButton");
        EXPECT_EQ(host.actions.calls, QStringList{"post " + IslandNotification::islandCollapse});
    }
    {
        SessionViewHost host;
        AgentTask t = SessionBench::task("agent_gemini", {"Calling the model"});
        t.finalLine = QStringLiteral("API Error: 400 quota exceeded");
        host.state->setTasks({t});
        ASSERT_NE(host.load("ErrorView"), nullptr);
        host.shot("error");
        EXPECT_EQ(host.find("errorDetail")->property("text").toString(), QStringLiteral("API Error: 400 quota exceeded"));
        host.click("returnButton");
        // The order counts: first the task's own terminal, then the terminal app, and the island
        // collapses last. A task without a bundle id is expected as "terminal -".
        EXPECT_EQ(host.actions.calls,
                  (QStringList{"terminal " + t.sessionBundleId.value_or("-"), "terminalApp",
                               "post " + IslandNotification::islandCollapse}));
    }
    // GNOME Wayland: no program may bring the terminal forward, so the
    // cards say so where the button was.
    for (const char *view : {"FinishedView", "ErrorView"}) {
        SCOPED_TRACE(view);
        SessionViewHost host;
        // Set before load, so the card is built knowing that the terminal cannot be raised.
        host.actions.raisesResult = false;
        AgentTask t = SessionBench::task("agent_gemini", {"Calling the model"});
        t.finalLine = QStringLiteral("Done.");
        host.state->setTasks({t});
        ASSERT_NE(host.load(view), nullptr);
        const QImage shot = host.shot(QStringLiteral("%1_gnome").arg(QString::fromLatin1(view)));
        EXPECT_FALSE(host.find("returnButton")->property("visible").toBool());
        QQuickItem *note = qobject_cast<QQuickItem *>(host.find("returnNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->property("text").toString(), QStringLiteral("GNOME no deja traer el terminal al frente; ábrelo tú."));
        // All of it shows, beside "OK" and inside the card.
        EXPECT_FALSE(note->property("truncated").toBool());
        QQuickItem *ok = qobject_cast<QQuickItem *>(host.find("okButton"));
        ASSERT_NE(ok, nullptr);
        // Both boxes are mapped to the scene because each item's position is relative to its own
        // parent. Boxes that only share an edge do not count as intersecting.
        const QRectF noteBox = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
        const QRectF okBox = ok->mapRectToScene(QRectF(0, 0, ok->width(), ok->height()));
        EXPECT_FALSE(noteBox.intersects(okBox));
        EXPECT_LE(okBox.right(), shot.width());
        host.click("okButton");
        EXPECT_EQ(host.actions.calls, QStringList{"post " + IslandNotification::islandCollapse});
    }
    {
        SessionViewHost host;
        host.state->setView(IslandView::empty);
        ASSERT_NE(host.load("EmptyStateView"), nullptr);
        host.shot("empty");
        host.click("askClaudeButton");
        // This button changes the view in the state itself, so the check reads the state and not
        // the recorded calls.
        EXPECT_EQ(host.state->view(), IslandView::prompt);
    }
    {
        SessionViewHost host;
        ASSERT_NE(host.load("ConfusedView"), nullptr);
        EXPECT_GT(brightPixels(host.shot("confused")), 50);
    }
}

} // namespace
