/*
 * Plays through an agent's questions as a user would and checks what is sent back. QuestionBench
 * puts the question in the state and then makes the view model over it; tests pick options by
 * index, use the free text field, and read the answers from the recorded actions. A pick on a
 * single-choice question moves on by itself, while a multiple-choice one waits for proceed(). One
 * answer object goes out after the last question, keyed by the question texts. Progress belongs to
 * the pending question and is dropped when a different one arrives.
 */
#include "island/question_view_model.h"

#include "session_views_support.h"

#include <QJsonArray>

namespace {

// An empty option list is replaced by A, B and C, so this helper cannot build a question without
// options. None of the three has a description, which keeps the view out of its list form.
AskQuestionItem item(const QString &question, bool multi, QList<AskQuestionOption> options = {},
                     const QString &header = QString())
{
    AskQuestionItem it;
    it.question = question;
    it.header = header;
    it.multiSelect = multi;
    it.options = options.isEmpty()
        ? QList<AskQuestionOption>{AskQuestionOption(QStringLiteral("A"), QString()),
                                   AskQuestionOption(QStringLiteral("B"), QString()),
                                   AskQuestionOption(QStringLiteral("C"), QString())}
        : options;
    return it;
}

AskQuestion question(QList<AskQuestionItem> items)
{
    AskQuestion q;
    q.questions = items;
    return q;
}

struct QuestionBench : SessionBench
{
    std::unique_ptr<QuestionViewModel> vm;
    // The question is in the state before the view model exists, so the model has to read it when
    // it is made and not wait for a change.
    explicit QuestionBench(const AskQuestion &q)
    {
        state->setPendingQuestion(q);
        vm = std::make_unique<QuestionViewModel>(state.get(), &actions);
    }
};

TEST(QuestionViewModel, SingleChoiceSendsAtOnceOnTheLastQuestion)
{
    QuestionBench b(question({item("Pick one?", false)}));
    EXPECT_EQ(b.vm->positionText(), QString());
    EXPECT_FALSE(b.vm->showsList());
    b.vm->activateOption(1);
    ASSERT_EQ(b.actions.answers.size(), 1);
    EXPECT_EQ(b.actions.answers[0].value("Pick one?").toString(), QStringLiteral("B"));
}

TEST(QuestionViewModel, WalksFourQuestionsAndSendsOnTheFourth)
{
    QuestionBench b(question({item("q1", false), item("q2", true), item("q3", false), item("q4", false)}));
    EXPECT_EQ(b.vm->positionText(), QStringLiteral("1/4"));
    EXPECT_EQ(b.vm->proceedTitle(), QStringLiteral("Next"));
    b.vm->activateOption(0);
    EXPECT_EQ(b.vm->positionText(), QStringLiteral("2/4"));
    EXPECT_TRUE(b.vm->multiSelect());
    EXPECT_FALSE(b.vm->canProceed());
    b.vm->proceed(); // disabled while nothing is chosen
    EXPECT_EQ(b.vm->currentIndex(), 1);
    b.vm->activateOption(0);
    b.vm->activateOption(1);
    // The selection is a toggle: after 0, 1, 0 only B is left. Adding option 2 then gives B and C,
    // the order seen in the answer.
    b.vm->activateOption(0); // A off again: B remains
    EXPECT_EQ(b.vm->selections()[1], QStringList{"B"});
    b.vm->activateOption(2);
    b.vm->proceed();
    b.vm->activateOption(2);
    // Three questions are answered by now, and still nothing has gone out: the answers wait for
    // the last one.
    EXPECT_TRUE(b.actions.answers.isEmpty());
    EXPECT_TRUE(b.vm->isLast());
    EXPECT_EQ(b.vm->proceedTitle(), QStringLiteral("Send"));
    b.vm->activateOption(1);
    ASSERT_EQ(b.actions.answers.size(), 1);
    const QJsonObject a = b.actions.answers[0];
    EXPECT_EQ(a.value("q1").toString(), QStringLiteral("A"));
    // A multiple-choice answer is an array, a single choice a plain string, both in the same
    // object.
    EXPECT_EQ(a.value("q2").toArray(), QJsonArray({"B", "C"}));
    EXPECT_EQ(a.value("q3").toString(), QStringLiteral("C"));
    EXPECT_EQ(a.value("q4").toString(), QStringLiteral("B"));
}

TEST(QuestionViewModel, FreeTextReplacesChosenOptionsAndIsNotTrimmed)
{
    QuestionBench b(question({item("multi?", true)}));
    b.vm->activateOption(0);
    b.vm->openOther();
    EXPECT_TRUE(b.vm->fieldOpen());
    // Digits go to the field while it is open, not to the options.
    b.vm->activateOption(1);
    EXPECT_EQ(b.vm->selections()[0], QStringList{"A"});
    b.vm->commitOther(); // empty: nothing
    EXPECT_TRUE(b.actions.answers.isEmpty());
    // Two blanks are not an empty text, so they can be sent, and they arrive as they were typed.
    // The answer holds them alone: the A chosen earlier is gone.
    b.vm->setOtherText(QStringLiteral("  "));
    EXPECT_TRUE(b.vm->canProceed());
    b.vm->commitOther();
    ASSERT_EQ(b.actions.answers.size(), 1);
    EXPECT_EQ(b.actions.answers[0].value("multi?").toArray(), QJsonArray({"  "}));
}

TEST(QuestionViewModel, ClosingTheFieldKeepsTextAndChoices)
{
    QuestionBench b(question({item("q1", true), item("q2", false)}));
    b.vm->activateOption(2);
    b.vm->openOther();
    b.vm->setOtherText(QStringLiteral("mine"));
    b.vm->closeOther();
    EXPECT_FALSE(b.vm->fieldOpen());
    // Option 2 was chosen before the field was opened, and opening, typing and closing leave it
    // chosen. The text takes its place at commitOther, as the last line of the test shows.
    EXPECT_TRUE(b.vm->options()[2].toMap().value("selected").toBool());
    b.vm->openOther();
    EXPECT_EQ(b.vm->otherText(), QStringLiteral("mine"));
    b.vm->commitOther(); // not the last: moves on and closes the field
    EXPECT_EQ(b.vm->currentIndex(), 1);
    EXPECT_FALSE(b.vm->fieldOpen());
    EXPECT_EQ(b.vm->selections()[0], QStringList{"mine"});
}

TEST(QuestionViewModel, NewQuestionResetsEqualQuestionKeepsProgress)
{
    const AskQuestion q = question({item("q1", false), item("q2", true)});
    QuestionBench b(q);
    b.vm->activateOption(0);
    b.vm->activateOption(1);
    EXPECT_EQ(b.vm->currentIndex(), 1);
    // An equal question set again is no new question: the position and the chosen B stay. Without
    // this, a repeated update of the state would throw the user back to the start.
    b.state->setPendingQuestion(q);
    EXPECT_EQ(b.vm->currentIndex(), 1);
    EXPECT_EQ(b.vm->selections()[1], QStringList{"B"});
    b.state->setPendingQuestion(question({item("other", false)}));
    EXPECT_EQ(b.vm->currentIndex(), 0);
    // One question, nothing chosen: the list of selections has shrunk to the new question's length
    // as well.
    EXPECT_EQ(b.vm->selections(), QList<QStringList>{QStringList()});
    b.state->setPendingQuestion(std::nullopt);
    EXPECT_FALSE(b.vm->hasQuestion());
    // With no question pending, late key presses have nothing to act on and must not reach the
    // actions.
    b.vm->activateOption(0);
    b.vm->replyInTerminal();
    EXPECT_TRUE(b.actions.calls.isEmpty());
}

TEST(QuestionViewModel, DescriptionsSwitchToTheListAndHeaderShows)
{
    // One description among the options is enough for the list form; the other option's is empty.
    QuestionBench b(question({item("q", false,
                                    {AskQuestionOption("One", ""), AskQuestionOption("Two", "the second")},
                                    "Tag")}));
    EXPECT_TRUE(b.vm->showsList());
    EXPECT_EQ(b.vm->header(), QStringLiteral("Tag"));
    EXPECT_EQ(b.vm->options().size(), 2);
    b.vm->activateOption(7); // no such option
    EXPECT_TRUE(b.actions.answers.isEmpty());
}

TEST(QuestionViewModel, TerminalAndRelease)
{
    QuestionBench b(question({item("q", false)}));
    b.vm->replyInTerminal();
    b.vm->release();
    EXPECT_EQ(b.actions.calls, (QStringList{"ask", "release"}));
}

} // namespace
