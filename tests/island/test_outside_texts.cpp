// What the session and file views show of names and texts that come from
// outside: an agent's folder and steps, a dropped file's name. Hidden
// characters are shown as marks; a diff step still parses.

#include "island/agent_pills_model.h"
#include "island/choose_view_model.h"
#include "island/diff_card_view_model.h"
#include "island/finished_view_model.h"
#include "island/question_view_model.h"
#include "island/ticker_view_model.h"
#include "island/uploading_view_model.h"
#include "model/file_diff.h"
#include "session_views_support.h"
#include "support/hostile_names.h"

namespace {

// The same raw name goes through the pill, the finished line, the error detail and the ticker.
// Where the text has one line it must equal the marked form; the error detail has several lines
// and is checked piece by piece instead.
TEST(OutsideTexts, SessionNamesAndStepsShowTheirHiddenCharacters)
{
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        AgentTask session = SessionBench::task("agent_x", {n.raw});
        session.name = n.raw;
        EXPECT_EQ(AgentPillRules::displayName(session), n.shown);
        EXPECT_EQ(FinishedViewModel::summaryLine(session), n.shown);
        {
            // A bench of its own keeps the failed task apart from the ticker's part below. The
            // task is put in the state and focused before the error view model is made, because
            // the model gets its task through the state and not as an argument.
            SessionBench e;
            AgentTask failed = SessionBench::task("agent_x", {QStringLiteral("Error:\n\t") + n.raw}, 0, BotState::error);
            e.state->setTasks({failed});
            e.state->setFocusId(failed.id);
            ErrorViewModel error(e.state.get(), &e.actions);
            // The error's lines and indents stay.
            EXPECT_TRUE(error.detail().startsWith(QStringLiteral("Error:\n\t"))) << error.detail().toStdString();
            EXPECT_FALSE(error.detail().contains(QChar(0x202E)));
            EXPECT_FALSE(error.detail().contains(QChar(0x1B)));
        }

        SessionBench b;
        TickerViewModel ticker{&b.time};
        session.steps = {n.raw};
        session.stepIndex = 0;
        ticker.setTask(session);
        ticker.appear();
        EXPECT_EQ(ticker.rowB(), n.shown);
        session.steps.append(QStringLiteral("next"));
        session.stepIndex = 1;
        // Moving to step 1 puts the new step in rowC at once. After 1000 ms the rows have moved up
        // by one: the old step from rowB to rowA, the new one from rowC to rowB. The ticker holds
        // the bench's clock, so it is the advance below, not real waiting, that completes the
        // move.
        ticker.setTask(session);
        EXPECT_EQ(ticker.rowC(), QStringLiteral("next"));
        b.time.advance(1000);
        EXPECT_EQ(ticker.rowA(), n.shown);
        EXPECT_EQ(ticker.rowB(), QStringLiteral("next"));
    }
    // A diff step stays a diff step for the row to parse.
    SessionBench b;
    TickerViewModel ticker{&b.time};
    const QString diff = makeDiffStep(QStringLiteral("a\u202Etxt.exe"), 3, 1, 7);
    AgentTask session = SessionBench::task("agent_x", {diff});
    ticker.setTask(session);
    ticker.appear();
    // The step is a format that is parsed again, so rowB must return it unchanged, override and
    // all. The 7 given to makeDiffStep has to come back as the diff's id.
    EXPECT_EQ(ticker.rowB(), diff);
    EXPECT_EQ(ticker.rowBDiffId(), 7);
}

TEST(OutsideTexts, ADroppedFilesNameShowsItsHiddenCharacters)
{
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        SessionBench s;
        ChooseViewModel choose;
        choose.setAppState(s.state.get());
        UploadingViewModel uploading;
        uploading.setClock(&s.time);
        uploading.setAppState(s.state.get());
        // The name differs from the last part of the URL, so the expected texts can come from the
        // name alone. It is set after both view models are attached, so they must also take up a
        // later change of the state.
        s.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/x"), n.raw});
        EXPECT_EQ(choose.headline(), n.shown + QStringLiteral(" is ready"));
        EXPECT_EQ(uploading.runningText(), QStringLiteral("Uploading ") + n.shown);
        EXPECT_EQ(uploading.finishedText(), QStringLiteral("  ") + n.shown);
    }
}

TEST(OutsideTexts, AnAgentsQuestionShowsItsHiddenCharactersAndAnswersWithTheRealOption)
{
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        AskQuestionItem item;
        item.question = QStringLiteral("Which one?\n\t") + n.raw;
        item.header = n.raw;
        item.options = {AskQuestionOption(n.raw, QStringLiteral("does\n") + n.raw), AskQuestionOption("B", QString())};
        AskQuestion q;
        q.questions = {item};
        SessionBench b;
        b.state->setPendingQuestion(q);
        QuestionViewModel vm(b.state.get(), &b.actions);
        // The question keeps its layout; a header and an option stay on their line.
        EXPECT_TRUE(vm.questionText().startsWith(QStringLiteral("Which one?\n\t")));
        EXPECT_FALSE(vm.questionText().contains(QChar(0x202E)));
        EXPECT_EQ(vm.header(), n.shown);
        const QVariantMap option = vm.options().value(0).toMap();
        EXPECT_EQ(option.value("label").toString(), n.shown);
        EXPECT_TRUE(option.value("description").toString().startsWith(QStringLiteral("does\n")));
        // One single-choice question is pending, so picking option 0 sends the answer at once. Its
        // key and value are the raw texts: an answer holding the marked text would match neither
        // the question nor an option the agent gave.
        vm.activateOption(0);
        ASSERT_EQ(b.actions.answers.size(), 1);
        EXPECT_EQ(b.actions.answers[0].value(item.question).toString(), n.raw);
    }
}

TEST(OutsideTexts, AChangedFilesNameAndLinesShowTheirHiddenCharacters)
{
    FileDiff d;
    d.id = 7;
    // Drawn as it is, the override would turn fdp.exe round and the name would read
    // invoiceexe.pdf. name() gives the last part of the path with the override spelled out.
    d.path = QStringLiteral("/p/invoice\u202Efdp.exe");
    DiffHunk h;
    // The added line has a tab, a right-to-left isolate with its end, and a terminal escape. The
    // [8m after the escape is plain text and stays as it is.
    h.lines = {DiffLine{DiffLine::Kind::added, QStringLiteral("\tok = 1 \u2067// check\u2069\x1b[8m"), -1, 1}};
    d.hunks = {h};
    RecordingActions actions;
    DiffCardViewModel vm(&actions);
    vm.setDiff(d);
    EXPECT_EQ(vm.name(), QStringLiteral("invoice\u27E8U+202E\u27E9fdp.exe"));
    // Indents stay; the isolates and the escape show.
    EXPECT_EQ(vm.lines().value(0).toMap().value("text").toString(),
              QStringLiteral("\tok = 1 \u27E8U+2067\u27E9// check\u27E8U+2069\u27E9\u27E8U+001B\u27E9[8m"));
}

} // namespace
