// The drop, upload and file choice pages' decisions: the outline's 20 Hz
// animation and its looks, the eased upload bar, the texts and the two ways
// on from a dropped file.

#include "island/choose_view_model.h"
#include "island/upload_view_model.h"
#include "island/uploading_view_model.h"

#include "island_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the view models without drawing anything, on a clock that moves only when a test advances
// it, so tick counts and easing values can be compared exactly. DropPage supplies the drop card. A
// test picks the page first and then calls build(), because attaching the state starts the
// animation if the upload page already shows. The upload and choice tests use the plain state and
// drive their models directly. As a member of the derived struct, card is destroyed before the
// state and clock it points to.
struct DropPage : IslandTestState
{
    std::unique_ptr<UploadViewModel> card;
    void build()
    {
        card = std::make_unique<UploadViewModel>();
        // The scheduler goes in before the state, since setAppState may start the timer at once
        // and it has to run on the test clock.
        card->setScheduler(&time);
        card->setAppState(state.get());
    }
};

TEST(UploadView, ACardBuiltOffThePageStaysStillUntilThePageShows)
{
    DropPage p;
    p.state->setView(IslandView::overview);
    p.build();
    EXPECT_FALSE(p.card->animating());
    // The resting value is the middle of the breath: at angle 0 it is 0.11 + 0.04 * 0.5 = 0.13.
    EXPECT_DOUBLE_EQ(p.card->borderOpacity(), 0.13);
    p.time.advance(1000);
    EXPECT_DOUBLE_EQ(p.card->dashPhase(), 0);

    p.state->setView(IslandView::upload);
    EXPECT_TRUE(p.card->animating());
    p.time.advance(1000);
    EXPECT_DOUBLE_EQ(p.card->dashPhase(), 20);
    // One second is 20 ticks, each adding 1 to the dash phase and 0.045 to the angle, hence 20 and
    // 0.9.
    EXPECT_NEAR(p.card->breathAngle(), 0.9, 1e-9);
    EXPECT_NEAR(p.card->borderOpacity(), 0.11 + 0.04 * (std::sin(0.9) * 0.5 + 0.5), 1e-12);
}

TEST(UploadView, OneTimerPerCardAndThePhaseSurvivesAStop)
{
    DropPage p;
    p.state->setView(IslandView::upload);
    p.build(); // added while the page shows: starts
    p.state->setView(IslandView::upload); // asked again: still one timer
    // Attaching the same state again must not add a timer either; a second one would bring the
    // phase to 40 instead of 20.
    p.card->setAppState(p.state.get());
    p.time.advance(1000);
    EXPECT_DOUBLE_EQ(p.card->dashPhase(), 20);

    p.state->setView(IslandView::choose);
    EXPECT_FALSE(p.card->animating());
    p.time.advance(500);
    EXPECT_DOUBLE_EQ(p.card->dashPhase(), 20);
    p.state->setView(IslandView::upload);
    p.time.advance(500);
    EXPECT_DOUBLE_EQ(p.card->dashPhase(), 30);

    // The page still shows upload here, so it is removed() alone that stops the timer and leaves
    // nothing pending.
    p.card->removed();
    p.time.advance(500);
    EXPECT_DOUBLE_EQ(p.card->dashPhase(), 30);
    EXPECT_EQ(p.time.pending(), 0u);
}

TEST(UploadView, ADragLightsTheOutlineSteadilyWhileTheDashesMarch)
{
    DropPage p;
    p.state->setView(IslandView::upload);
    p.build();
    p.state->setFileDragOver(true);
    EXPECT_TRUE(p.card->dragOver());
    // Three samples 14 ticks apart would differ if the outline were still breathing.
    for (int i = 0; i < 3; ++i) {
        p.time.advance(700);
        EXPECT_DOUBLE_EQ(p.card->borderOpacity(), 0.65);
    }
    EXPECT_DOUBLE_EQ(p.card->dashPhase(), 42);
    p.state->setFileDragOver(false);
    EXPECT_LE(p.card->borderOpacity(), 0.15);
    EXPECT_GE(p.card->borderOpacity(), 0.11);
    EXPECT_EQ(UploadViewModel::kinds(), (QStringList{"PDF", "Images", "Code", "Docs"}));
    EXPECT_EQ(UploadViewModel::title(), "Drop your files here");
}

TEST(UploadingView, TheBarIsEasedByTheTimeSinceTheDrop)
{
    const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    // Both times are milliseconds from t0, and an empty startOffsetMs means no upload start is
    // known.
    struct Case { std::optional<qint64> startOffsetMs; qint64 nowMs; double fill; int percent; bool tip; };
    const QList<Case> cases{
        {std::nullopt, 1000, 0, 0, false},  // no start time
        {5000, 1000, 0, 0, false},          // a start in the future
        {0, 0, 0, 0, false},
        {0, 1200, 394.5, 75, true},         // half the time, three quarters of the bar
        {0, 2399, 526 * (2399 / 2400.0) * (2 - 2399 / 2400.0), 99, true},
        {0, 2400, 526, 100, true},
        {0, 9000, 526, 100, true},          // stays full
        {0, 6, 526 * 0.0025 * 1.9975, 0, false}, // below 1 %: no tip yet
        {0, 13, 526 * (13 / 2400.0) * (2 - 13 / 2400.0), 1, true},
    };
    for (const Case &c : cases) {
        // The explicit optional gives both branches one type; QDateTime and nullopt have none in
        // common.
        const std::optional<QDateTime> start =
            c.startOffsetMs ? std::optional<QDateTime>(t0.addMSecs(*c.startOffsetMs)) : std::nullopt;
        const UploadFrame f = UploadingViewModel::frameAt(t0.addMSecs(c.nowMs), start, 2.4, 0);
        EXPECT_NEAR(f.fillWidth, c.fill, 1e-6) << c.nowMs;
        // Percent is cut, not rounded: at 2399 ms the bar is a hair under full and still reads 99.
        EXPECT_EQ(f.percent, c.percent) << c.nowMs;
        EXPECT_EQ(f.tipGlow, c.tip) << c.nowMs;
    }
    EXPECT_EQ(UploadingViewModel::frameAt(t0, t0, 0, 0).percent, 0); // 0/0 is no progress
    // Now equals the start in both calls, so finishing depends on the reported progress, not on
    // elapsed time.
    EXPECT_FALSE(UploadingViewModel::frameAt(t0, t0, 2.4, 0.998).finished);
    EXPECT_TRUE(UploadingViewModel::frameAt(t0, t0, 2.4, 0.999).finished);
}

TEST(UploadingView, TextsNameTheFileOrFallBack)
{
    IslandTestState s;
    UploadingViewModel vm;
    vm.setClock(&s.time);
    vm.setAppState(s.state.get());
    EXPECT_EQ(vm.runningText(), "Uploading file");
    EXPECT_EQ(vm.finishedText(), "  File");
    EXPECT_EQ(vm.percentText(), "0 %");
    s.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/notes.pdf"), "notes.pdf"});
    s.state->setUploadStartTime(s.time.now());
    s.time.advance(1200);
    vm.refresh();
    EXPECT_EQ(vm.runningText(), "Uploading notes.pdf");
    EXPECT_EQ(vm.finishedText(), "  notes.pdf");
    EXPECT_EQ(vm.percentText(), "75 %");
    // Only half the time has passed, yet full progress finishes the upload without another
    // refresh().
    s.state->setUploadProgress(1);
    EXPECT_TRUE(vm.finished());
}

TEST(ChooseView, NamesTheFileAndOnlySwitchesThePage)
{
    IslandTestState s;
    ChooseViewModel vm;
    vm.setAppState(s.state.get());
    EXPECT_EQ(vm.headline(), "file is ready");
    EXPECT_EQ(vm.question(), "What do you want to do with it?");
    const DroppedFile file{QUrl::fromLocalFile("/tmp/plan.txt"), "plan.txt"};
    s.state->setDroppedFile(file);
    EXPECT_EQ(vm.headline(), "plan.txt is ready");
    s.state->setView(IslandView::choose);
    vm.ask();
    EXPECT_EQ(s.state->view(), IslandView::prompt);
    s.state->setView(IslandView::choose);
    vm.sendByEmail();
    EXPECT_EQ(s.state->view(), IslandView::mail);
    // Neither way on may drop the file, as the page that follows still finds it in the state.
    EXPECT_EQ(s.state->droppedFile(), std::optional<DroppedFile>(file));
}

} // namespace
