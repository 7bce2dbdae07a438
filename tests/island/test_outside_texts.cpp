// What the session and file views show of names and texts that come from
// outside: an agent's folder and steps, a dropped file's name. Hidden
// characters are shown as marks; a diff step still parses.

#include "island/agent_pills_model.h"
#include "island/choose_view_model.h"
#include "island/finished_view_model.h"
#include "island/ticker_view_model.h"
#include "island/uploading_view_model.h"
#include "model/file_diff.h"
#include "session_views_support.h"
#include "support/hostile_names.h"

namespace {

TEST(OutsideTexts, SessionNamesAndStepsShowTheirHiddenCharacters)
{
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        AgentTask session = SessionBench::task("agent_x", {n.raw});
        session.name = n.raw;
        EXPECT_EQ(AgentPillRules::displayName(session), n.shown);
        EXPECT_EQ(FinishedViewModel::summaryLine(session), n.shown);

        SessionBench b;
        TickerViewModel ticker{&b.time};
        session.steps = {n.raw};
        session.stepIndex = 0;
        ticker.setTask(session);
        ticker.appear();
        EXPECT_EQ(ticker.rowB(), n.shown);
        session.steps.append(QStringLiteral("next"));
        session.stepIndex = 1;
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
        s.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/x"), n.raw});
        EXPECT_EQ(choose.headline(), n.shown + QStringLiteral(" is ready"));
        EXPECT_EQ(uploading.runningText(), QStringLiteral("Uploading ") + n.shown);
        EXPECT_EQ(uploading.finishedText(), QStringLiteral("  ") + n.shown);
    }
}

} // namespace
