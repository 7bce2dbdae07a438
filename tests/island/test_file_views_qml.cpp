// The drop, upload and file choice pages as drawn: every element present,
// inside its card, nothing overlapping, long names cut or wrapped as each
// page asks, and the choice buttons' clicks. Pictures go to
// artifacts/island/.

#include "island/choose_view_model.h"
#include "island/island_kit.h"
#include "island/upload_view_model.h"
#include "island/uploading_view_model.h"

#include "island_test_support.h"
#include "support/island_qml_host.h"
#include "support/quick_items.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Loads each page in a real window and checks the laid-out items, their texts and some pixels.
// PageHost joins the shared state and test clock with the QML host. A test loads a page, hands its
// model the test clock where it needs one, and only then sets appState, so that the first values
// already come from that clock. After a state change it calls settle() before measuring or saving
// a picture. IslandQmlHost is the later base and so is destroyed before the state its page uses.
struct PageHost : IslandTestState, IslandQmlHost
{
    QQuickItem *load(const char *type)
    {
        // The root, the window and the card rectangle in expectInside share the size 620 x 98, so
        // scene coordinates are card coordinates.
        QQuickItem *root = loadPage(QByteArray(type) + " { width: 620; height: 98 }");
        if (!root)
            return nullptr;
        show(620, 98);
        return root;
    }
    // Runs the event loop for 50 ms of real time, so that bindings, text layout and drawing catch
    // up; geometry read earlier may be stale.
    void settle() { QTest::qWait(50); }
    QImage save(const QString &name)
    {
        // PEBBLO_BINARY_DIR has to be a string literal, because it is joined to the path at
        // compile time.
        const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/island");
        QDir().mkpath(dir);
        const QImage img = view.grabWindow();
        img.save(dir + QLatin1Char('/') + name);
        return img;
    }
    // Reports by name each item that is hidden or reaches past the card; touching the edge still
    // counts as inside. Items a page hides on purpose must be left out of the list.
    void expectInside(QQuickItem *root, const QStringList &names)
    {
        const QRectF card(0, 0, 620, 98);
        for (const QString &n : names) {
            QQuickItem *item = findNamed(root, n);
            // ASSERT_TRUE needs a void function and leaves only this helper: the names after a
            // missing one go unchecked, while the calling test carries on.
            ASSERT_TRUE(item) << n.toStdString();
            EXPECT_TRUE(item->isVisible()) << n.toStdString();
            EXPECT_TRUE(card.contains(sceneRect(item))) << n.toStdString();
        }
    }
};

// The colour most of a small area shows.
QColor sample(const QImage &img, int x, int y)
{
    // Coordinates are pixels of the grabbed image, and exactly one pixel is read.
    return img.pixelColor(x, y);
}

TEST(FileViewsQml, TheDropPageInvitesAndTurnsGreenUnderADrag)
{
    PageHost h;
    h.state->setView(IslandView::upload);
    QQuickItem *root = h.load("UploadView");
    ASSERT_TRUE(root);
    // The page creates its own model; value() gives null if the property holds another type, which
    // the next check catches.
    auto *vm = root->property("model").value<UploadViewModel *>();
    ASSERT_TRUE(vm);
    vm->setScheduler(&h.time);
    root->setProperty("appState", QVariant::fromValue(h.state.get()));
    h.settle();
    h.expectInside(root, {"uploadTitle", "uploadKinds", "kind_PDF", "kind_Images", "kind_Code", "kind_Docs"});
    // The text column keeps clear of the mascot's 196 points.
    EXPECT_GE(sceneRect(findNamed(root, "uploadTitle")).left(), 196 - 0.5);
    EXPECT_FALSE(findNamed(root, "uploadTitle")->property("truncated").toBool());
    EXPECT_GE(sceneRect(findNamed(root, "uploadKinds")).top(), sceneRect(findNamed(root, "uploadTitle")).bottom());
    QRectF prev;
    for (const char *k : {"kind_PDF", "kind_Images", "kind_Code", "kind_Docs"}) {
        const QRectF r = sceneRect(findNamed(root, k));
        // The first chip has no left neighbour, and prev is still null then. After that, a chip
        // ending at 300 requires the next to start at 305.5 or later.
        if (!prev.isNull())
            EXPECT_GE(r.left(), prev.right() + 5.5) << k;
        prev = r;
    }
    EXPECT_TRUE(vm->animating());
    // The test clock is not advanced in this test, so the dashes and breath stand at the same
    // phase in both pictures and the drag makes the difference.
    const QImage rest = h.save("upload_view.png");

    h.state->setFileDragOver(true);
    h.settle();
    const QImage drag = h.save("upload_view_drag.png");
    // The title turns green.
    EXPECT_EQ(findNamed(root, "uploadTitle")->property("color").value<QColor>(), IslandKit::color("#34D399"));
    // The glow lights the bottom middle of the card.
    const QColor restBottom = sample(rest, 310, 92), dragBottom = sample(drag, 310, 92);
    // Green has to rise by at least 4 of 255 steps, which keeps a tiny rendering difference from
    // passing as the glow.
    EXPECT_GT(dragBottom.green(), restBottom.green() + 3);
}

TEST(FileViewsQml, TheUploadPageShowsProgressThenTheFinishedForm)
{
    PageHost h;
    h.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/q.pdf"),
                                        "quarterly-report-with-a-rather-long-name-for-the-board-meeting-in-march-2026.pdf"});
    QQuickItem *root = h.load("UploadingView");
    ASSERT_TRUE(root);
    auto *vm = root->property("model").value<UploadingViewModel *>();
    ASSERT_TRUE(vm);
    vm->setClock(&h.time);
    h.state->setUploadStartTime(h.time.now());
    // Start time and clock are set before the state is attached, so the page opens at half of its
    // 2.4 s: 0.5 * (2 - 0.5) = 0.75 of 526, or 394.5.
    h.time.advance(1200);
    root->setProperty("appState", QVariant::fromValue(h.state.get()));
    h.settle();
    EXPECT_DOUBLE_EQ(findNamed(root, "uploadFill")->width(), 394.5);
    h.expectInside(root, {"uploadTrack", "uploadFill", "uploadTip", "uploadRunningText", "uploadPercent"});
    QQuickItem *name = findNamed(root, "uploadRunningText");
    QQuickItem *percent = findNamed(root, "uploadPercent");
    EXPECT_EQ(percent->property("text").toString(), "75 %");
    EXPECT_TRUE(name->property("truncated").toBool());
    // The cut name must leave a gap of at least 7.5 before the percentage.
    EXPECT_LE(sceneRect(name).right() + 8, sceneRect(percent).left() + 0.5);
    // The track starts at 26 and is 526 wide, so the percentage ends flush with it at 552.
    EXPECT_NEAR(sceneRect(percent).right(), 26 + 526, 0.5);
    EXPECT_LE(sceneRect(findNamed(root, "uploadRunningText")).bottom(), 58 + 0.5); // above the bar
    h.save("uploading_view.png");

    // The clock stays at 1200 ms; the reported progress alone swaps the running texts for the
    // finished form.
    h.state->setUploadProgress(1);
    h.settle();
    EXPECT_FALSE(name->isVisible());
    EXPECT_FALSE(percent->isVisible());
    h.expectInside(root, {"uploadFinished", "uploadFinishedText"});
    const QRectF done = sceneRect(findNamed(root, "uploadFinished"));
    // The finished form is centred on the track, at 289, not on the card, whose middle is 310.
    EXPECT_NEAR(done.center().x(), 26 + 526 / 2.0, 1);
    h.save("uploading_view_finished.png");
}

TEST(FileViewsQml, TheChoicePageWrapsALongNameAndLeadsOn)
{
    PageHost h;
    h.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/n.txt"), "notes.txt"});
    h.state->setView(IslandView::choose);
    QQuickItem *root = h.load("ChooseView");
    ASSERT_TRUE(root);
    root->setProperty("appState", QVariant::fromValue(h.state.get()));
    h.settle();
    h.expectInside(root, {"chooseHeadline", "chooseQuestion", "askButton", "mailButton"});
    EXPECT_EQ(findNamed(root, "chooseHeadline")->property("text").toString(), "notes.txt is ready");
    EXPECT_GE(sceneRect(findNamed(root, "chooseHeadline")).left(), 98 - 0.5);
    const QRectF ask = sceneRect(findNamed(root, "askButton"));
    const QRectF mail = sceneRect(findNamed(root, "mailButton"));
    // Half a point is allowed for rounding, here and in the other position checks.
    EXPECT_GE(mail.left(), ask.right() + 7.5);
    EXPECT_GE(ask.top(), sceneRect(findNamed(root, "chooseQuestion")).bottom());
    h.save("choose_view.png");

    h.click(findNamed(root, "mailButton"));
    EXPECT_EQ(h.state->view(), IslandView::mail);
    // The first click moved the state to mail, so it is put back to choose before the other button
    // is tried. The loaded page itself stays in the window.
    h.state->setView(IslandView::choose);
    h.click(findNamed(root, "askButton"));
    EXPECT_EQ(h.state->view(), IslandView::prompt);

    // A long name wraps onto more lines instead of being cut.
    h.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/l.txt"), "a-long-file-name-that-goes-on.txt"});
    h.settle();
    QQuickItem *headline = findNamed(root, "chooseHeadline");
    EXPECT_FALSE(headline->property("truncated").toBool());
    // This name still fits on one line uncut; the longer one below is what forces a second line.
    EXPECT_EQ(headline->property("lineCount").toInt(), 1);
    h.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/l.txt"),
                                        "the-minutes-of-the-long-meeting-about-the-new-office-layout.txt"});
    h.settle();
    EXPECT_GE(headline->property("lineCount").toInt(), 2);
}

TEST(FileViewsQml, TheChoicePageSaysAFailedCopyAndOffersNothing)
{
    PageHost h;
    // The third value is the copy error. It turns the headline into a failure and replaces the
    // question with the error text.
    h.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/n.txt"), "notes.txt", "No such file or directory"});
    h.state->setView(IslandView::choose);
    QQuickItem *root = h.load("ChooseView");
    ASSERT_TRUE(root);
    root->setProperty("appState", QVariant::fromValue(h.state.get()));
    h.settle();
    h.expectInside(root, {"chooseHeadline", "chooseQuestion"});
    EXPECT_EQ(findNamed(root, "chooseHeadline")->property("text").toString(), "notes.txt could not be copied");
    EXPECT_EQ(findNamed(root, "chooseQuestion")->property("text").toString(), "No such file or directory");
    // The buttons still exist in the item tree and are merely hidden, so they can be looked up
    // here.
    EXPECT_FALSE(findNamed(root, "askButton")->isVisible());
    EXPECT_FALSE(findNamed(root, "mailButton")->isVisible());
    h.save("choose_view_copy_failed.png");
    // Once a file is there again, so are the choices.
    h.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/m.txt"), "minutes.txt"});
    h.settle();
    EXPECT_EQ(findNamed(root, "chooseHeadline")->property("text").toString(), "minutes.txt is ready");
    EXPECT_EQ(findNamed(root, "chooseQuestion")->property("text").toString(), "What do you want to do with it?");
    // The new file carries no error, and the same loaded page recovers without being built again.
    EXPECT_TRUE(findNamed(root, "askButton")->isVisible());
}

} // namespace
