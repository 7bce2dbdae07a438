/*
 * Draws the upload scene into images and checks colours and text at chosen places, then checks the
 * canvas that feeds it. In the scene tests a frame comes from the sequence engine at a given time,
 * or from stillFrame() for a page without a sequence, and render() paints it. The canvas tests
 * join a state, an engine and a canvas on one virtual clock; step() brings the canvas's frame and
 * inputs up to date before they are read. Positions are in scene points, two pixels each, and the
 * saved images are for looking at: no check reads them back.
 */
#include "model/text_rules.h"
#include "desktop/upload_canvas_view.h"
#include "desktop/upload_scene.h"
#include "desktop/upload_sequence_engine.h"
#include "island/island_test_support.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString artifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/desktop");

// The image is 1280 by 352 pixels and the painter is scaled by 2, so the scene measures 640 by 176
// points. Both at() and brightPixels() rely on the same factor.
QImage render(const USFrame &f, const UploadSceneInputs &in = {}, double wall = 0)
{
    QImage img(1280, 352, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(2, 2);
    UploadScene::drawScene(p, f, wall, in);
    return img;
}

QColor at(const QImage &img, double x, double y)
{
    return img.pixelColor(int(std::lround(x * 2)), int(std::lround(y * 2)));
}

bool bright(const QColor &c) { return c.lightnessF() > 0.6; }

// Pixels brighter than the card inside a scene rectangle.
int brightPixels(const QImage &img, const QRectF &r)
{
    // The result counts pixels, not points: a rectangle of 150 by 16 points covers 300 by 32
    // pixels. The threshold is lower than in bright(), so that the softer edges of thin text count
    // as well.
    int n = 0;
    for (int y = int(r.top() * 2); y < int(r.bottom() * 2); ++y)
        for (int x = int(r.left() * 2); x < int(r.right() * 2); ++x)
            n += img.pixelColor(x, y).lightnessF() > 0.45;
    return n;
}

struct Scene : ::testing::Test
{
    VirtualTime time;
    UploadSequenceEngine engine{&time};
    // Seconds since the epoch, the unit engine.frame() is given here, read from the virtual clock.
    double now() const { return time.now().toMSecsSinceEpoch() / 1000.0; }
    Scene() { QDir().mkpath(artifacts); }
};

} // namespace

TEST_F(Scene, EachStageOfTheSequenceShowsWhatItMust)
{
    engine.enterZone(330, 70);
    const double entry = now();
    UploadSceneInputs in;
    in.fileName = QStringLiteral("quarterly-report.pdf");

    // Hover: the body has followed the cursor as far as the card's left part
    // goes, and the file glyph hangs under the cursor.
    const USFrame hover = engine.frame(entry + 1.2);
    const QImage hoverImg = render(hover, in, entry + 1.2);
    hoverImg.save(artifacts + "/upload-1-hover.png");
    // The cursor is at x = 330, but the body stops at FOLLOW_MAX, while the glyph is still looked
    // for under the cursor.
    EXPECT_NEAR(hover.x, USC::FOLLOW_MAX, 2);
    EXPECT_TRUE(bright(at(hoverImg, hover.x, hover.y))) << "mascot body";
    EXPECT_TRUE(bright(at(hoverImg, 330, 70 + 14))) << "file glyph";
    // The highlighted zone's dashes run along the card's edge.
    int green = 0;
    for (int x = 40; x < 600; ++x) {
        // Samples the second pixel row below the card's top edge, once per point from 40 to 599.
        // Dashes have gaps, so 50 green hits out of 560 are enough.
        const QColor c = hoverImg.pixelColor(x * 2, int(USC::CARD_Y * 2 + 1));
        green += c.greenF() > c.redF() + 0.1;
    }
    EXPECT_GT(green, 50);

    engine.performDrop(2.4);
    const double drop = now();
    // The sequence clock stands at 1.95 when the file is dropped, so frameAt(2.2) is 0.25 s after
    // the drop and frameAt(4.45) is 2.5 s after it.
    auto frameAt = [&](double clock) { return engine.frame(drop + clock - 1.95); };

    const USFrame suck = frameAt(2.2);
    const QImage suckImg = render(suck, in);
    suckImg.save(artifacts + "/upload-2-swallow.png");
    EXPECT_GT(suck.mouthRect.h, 3);

    const USFrame running = frameAt(4.45);
    const QImage runImg = render(running, in);
    runImg.save(artifacts + "/upload-3-progress.png");
    // The fill runs to the progress and the track on to the bar's end.
    const double fillEnd = usLerp(USC::BAR_X0, USC::BAR_X1, running.progress);
    // Halfway between the bar's start and the fill's end, so the point lies in the filled part
    // whatever the progress is. Low red together with high green tells the fill from white.
    const QColor fill = at(runImg, (USC::BAR_X0 + fillEnd) / 2, USC::BAR_Y);
    EXPECT_GT(fill.greenF(), 0.5);
    EXPECT_LT(fill.redF(), 0.4);
    // Four points before the bar's end, which the fill must not have reached in this frame.
    const QColor track = at(runImg, USC::BAR_X1 - 4, USC::BAR_Y);
    EXPECT_LT(track.greenF(), 0.25);
    EXPECT_GT(brightPixels(runImg, QRectF(46, 80, 150, 16)), 20) << "upload label";
    EXPECT_GT(brightPixels(runImg, QRectF(470, 80, 50, 16)), 5) << "percentage";

    const USFrame done = frameAt(5.85);
    const QImage doneImg = render(done, in);
    doneImg.save(artifacts + "/upload-4-complete.png");
    const QColor badge = at(doneImg, USC::BAR_X1 - 8, USC::BAR_Y - 30 - 5);
    EXPECT_GT(badge.greenF(), 0.6) << "completion badge";

    const USFrame chosen = frameAt(7.5);
    const QImage chooseImg = render(chosen, in);
    chooseImg.save(artifacts + "/upload-5-choose.png");
    EXPECT_TRUE(bright(at(chooseImg, 120, 126))) << "question pill";
    EXPECT_GT(brightPixels(chooseImg, QRectF(114, 72, 200, 16)), 30) << "title";
    EXPECT_TRUE(bright(at(chooseImg, USC::CHOOSE_X, USC::CHOOSE_Y))) << "mascot at the panel's left";
    // The title, question and pills stay inside the card.
    EXPECT_EQ(brightPixels(chooseImg, QRectF(420, 60, 200, 80)), 0);
}

TEST_F(Scene, ALongNameOnTheBarIsShortenedInItsMiddleClearOfThePercentage)
{
    for (const QString &name : {QString(251, 'n') + ".txt",
                                QStringLiteral("the minutes of the long meeting about the budget of next year and the one after.pdf")}) {
        SCOPED_TRACE(name.toStdString());
        UploadSceneInputs in;
        in.fileName = name;
        // At progress 0 the percentage is at its narrowest, yet the label must already leave room
        // for the widest, or it would have to change length while the upload runs.
        const QImage img = render(UploadScene::stillFrame(IslandView::uploading, 0), in);
        img.save(artifacts + "/upload-long-name-bar.png");
        EXPECT_GT(brightPixels(img, QRectF(46, 80, 60, 16)), 20) << "the label's start";
        EXPECT_GT(brightPixels(img, QRectF(400, 80, 60, 16)), 20) << "the label uses the row";
        // "0 %" ends at the bar's end; the label stops 8 points before the
        // widest percentage would begin.
        EXPECT_EQ(brightPixels(img, QRectF(478, 78, 12, 20)), 0) << "label into the percentage";
        EXPECT_EQ(brightPixels(img, QRectF(USC::CARD_X + USC::CARD_W, 70, 10, 40)), 0) << "label past the card";
        QFont font(QStringLiteral("Inter"));
        // 12.5 pixels at 96 dots per inch are 12.5 * 72 / 96 = 9.375 points.
        font.setPointSizeF(12.5 * 72.0 / 96);
        font.setWeight(QFont::Medium);
        const QString label = UploadScene::uploadLabel(QFontMetricsF(font), in);
        EXPECT_TRUE(label.contains(QChar(0x2026))) << label.toStdString();
        // U+2026 is the ellipsis. The last six characters, such as "nn.txt" for the first name,
        // must survive so that the file type stays readable.
        EXPECT_TRUE(label.endsWith(name.right(6))) << "the name's end stays: " << label.toStdString();
    }
}

TEST_F(Scene, StillFramesFollowThePage)
{
    struct Case { IslandView view; const char *file; };
    for (const Case c : {Case{IslandView::upload, "upload-still-drop.png"},
                         Case{IslandView::uploading, "upload-still-uploading.png"},
                         Case{IslandView::choose, "upload-still-choose.png"}}) {
        // Progress is 0.5, so the point at x = 150 on the bar, checked below for the uploading
        // page, lies in the filled part.
        const USFrame f = UploadScene::stillFrame(c.view, 0.5);
        const QImage img = render(f);
        img.save(artifacts + "/" + c.file);
        switch (c.view) {
        case IslandView::upload:
            EXPECT_GT(brightPixels(img, QRectF(196, 80, 160, 16)), 30) << "drop text";
            EXPECT_TRUE(bright(at(img, 140, 104)));
            break;
        case IslandView::uploading:
            EXPECT_GT(at(img, 150, USC::BAR_Y).greenF(), 0.5);
            EXPECT_EQ(brightPixels(img, QRectF(196, 80, 160, 16)), 0) << "no drop text";
            break;
        default:
            EXPECT_TRUE(bright(at(img, 200, 120)));
            break;
        }
    }
}

TEST(SceneRules, PercentAndBodyOutline)
{
    // The percentage is rounded down, so 100 appears only when the upload is complete.
    EXPECT_EQ(UploadScene::percentFor(0.999), 99);
    EXPECT_EQ(UploadScene::percentFor(1), 100);
    // Converting NaN to an integer is undefined in C++, so it needs an answer of its own, which is
    // 0.
    EXPECT_EQ(UploadScene::percentFor(std::nan("")), 0);
    const auto round = UploadScene::usBodyPath(0, 30);
    const auto open = UploadScene::usBodyPath(1.08, 30);
    EXPECT_DOUBLE_EQ(round.rx, 31.2);
    EXPECT_DOUBLE_EQ(open.rx, 30);
    EXPECT_GE(round.path.elementCount(), 97); // 97 points, the last on the first
    // A squarer outline at full morph: its corner reaches further out.
    const double diag = std::sqrt(0.5);
    // A point at 1.0 times the radii on the diagonal lies on an ellipse, so one at 1.1 lies
    // outside it. For the open shape that point is about (23.3, 22.6), and only an outline squarer
    // than an ellipse can contain it.
    EXPECT_TRUE(open.path.contains(QPointF(30 * diag * 1.1, 29 * diag * 1.1)));
    EXPECT_FALSE(round.path.contains(QPointF(31.2 * diag * 1.1, 29.9 * diag * 1.1)));
}

// The page's canvas on a test state and its own sequence engine.
struct CanvasRig
{
    CanvasRig()
    {
        // The engine, scheduler and state are handed over as pointers; the rig owns all of them
        // and keeps them alive as long as the canvas.
        canvas.setEngine(&engine);
        canvas.setScheduler(&t.time);
        canvas.setAppStateObject(t.state.get());
    }
    // The order of these members matters twice. The canvas comes last so that it is destroyed
    // before what it points to, and the tests unpack the rig with a structured binding, which goes
    // by position and not by name.
    IslandTestState t;
    UploadSequenceEngine engine{&t.time};
    UploadCanvasView canvas;
};

TEST(SceneCanvas, ChooseButtonsSwitchThePageAndEndTheSequence)
{
    CanvasRig rig;
    auto &[t, engine, canvas] = rig;
    t.state->setAnimationsEnabled(true);
    t.state->setView(IslandView::choose);
    engine.enterZone(300, 60);
    engine.performDrop(2.4);
    // Early in the sequence the panel is not there: the button does nothing.
    canvas.step();
    // ask() depends on how visible the panel is in the current frame, not just on the page, which
    // is already choose here.
    canvas.ask();
    EXPECT_EQ(t.state->view(), IslandView::choose);
    t.time.advance(6000);
    canvas.step();
    ASSERT_GT(canvas.chooseAlpha(), 0.5);
    canvas.mail();
    EXPECT_EQ(t.state->view(), IslandView::mail);
    // The page changes at once but the sequence does not end with it: it is still active now and
    // has ended 220 ms later.
    EXPECT_TRUE(engine.isActive());
    t.time.advance(220);
    EXPECT_FALSE(engine.isActive());
    // Without a sequence the page's still frame shows.
    t.state->setView(IslandView::uploading);
    canvas.step();
    EXPECT_EQ(canvas.currentFrame().barAlpha, 1);
}

TEST(SceneCanvas, AFileNamesHiddenCharactersAreShownNotObeyed)
{
    CanvasRig rig;
    auto &[t, engine, canvas] = rig;
    // U+202E would show "report\u202Efdp.exe" as "reportexe.pdf".
    const QString name = QStringLiteral("report\u202Efdp.exe\nline");
    t.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/x"), name, QStringLiteral("bad\u202Ereason")});
    canvas.step();
    // The inputs hold the cleaned text, so whatever is drawn from them cannot be reordered or
    // broken onto a new line by the name. The failure reason gets the same treatment.
    EXPECT_EQ(canvas.inputs().fileName, visibleText(name));
    EXPECT_FALSE(canvas.inputs().fileName.contains(QChar(0x202E)));
    EXPECT_FALSE(canvas.inputs().fileName.contains(QLatin1Char('\n')));
    EXPECT_FALSE(canvas.inputs().copyFailure.contains(QChar(0x202E)));
}

TEST(SceneCanvas, AFailedCopyIsSaidOnThePanelWhichOffersNoChoices)
{
    CanvasRig rig;
    auto &[t, engine, canvas] = rig;
    // With animations off and no sequence started, the canvas shows the still frame of the choose
    // page, so the clock need not move.
    t.state->setAnimationsEnabled(false);
    t.state->setView(IslandView::choose);
    int failedSignals = 0;
    QObject::connect(&canvas, &UploadCanvasView::copyFailedChanged, [&] { ++failedSignals; });
    const QString longName = QString(251, 'r') + ".pdf";
    // No failure reason is given, so it stays empty, and that is what makes copyFailed() false.
    t.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/" + longName), longName});
    canvas.step();
    EXPECT_FALSE(canvas.copyFailed());
    const QImage ready = render(canvas.currentFrame(), canvas.inputs());
    ready.save(artifacts + "/upload-choose-long-name.png");
    EXPECT_TRUE(bright(at(ready, 120, 126))) << "question pill";
    // A name of 255 bytes wraps onto a line above, then is shortened to
    // stay inside the card.
    EXPECT_GT(brightPixels(ready, QRectF(114, 72, 480, 16)), 200) << "title";
    EXPECT_GT(brightPixels(ready, QRectF(114, 55, 480, 16)), 200) << "the title's first line";
    EXPECT_EQ(brightPixels(ready, QRectF(114, USC::CARD_Y, 500, 8)), 0) << "title above the card";
    EXPECT_EQ(brightPixels(ready, QRectF(USC::CARD_X + USC::CARD_W - 12, 60, 22, 60)), 0) << "title past the card";

    t.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/" + longName), longName, "File too large"});
    canvas.step();
    EXPECT_TRUE(canvas.copyFailed());
    // One signal for both files together: setting the first, which had no failure, did not emit
    // it.
    EXPECT_EQ(failedSignals, 1);
    EXPECT_EQ(canvas.inputs().copyFailure, "File too large");
    const QImage failed = render(canvas.currentFrame(), canvas.inputs());
    failed.save(artifacts + "/upload-choose-copy-failed.png");
    EXPECT_GT(brightPixels(failed, QRectF(114, 72, 480, 16)), 200) << "title";
    EXPECT_GT(brightPixels(failed, QRectF(114, 93, 120, 14)), 30) << "the reason";
    EXPECT_EQ(brightPixels(failed, QRectF(USC::CARD_X + USC::CARD_W - 12, 60, 22, 60)), 0) << "title past the card";
    // The pills must be gone and not merely inactive, so no light pixel may remain where they
    // would be.
    EXPECT_EQ(brightPixels(failed, UploadScene::askPillRect()), 0) << "no question pill";
    EXPECT_EQ(brightPixels(failed, UploadScene::mailPillRect()), 0) << "no mail pill";
    QFont font(QStringLiteral("Inter"));
    // 14 pixels at 96 dots per inch are 10.5 points.
    font.setPointSizeF(14 * 72.0 / 96);
    font.setWeight(QFont::DemiBold);
    const QStringList title = UploadScene::chooseTitleLines(QFontMetricsF(font), canvas.inputs());
    ASSERT_EQ(title.size(), 2) << title.join('|').toStdString();
    EXPECT_TRUE(title[0].startsWith("rrrr")) << title[0].toStdString();
    // The first line is filled with the name's start and stays unshortened; the ellipsis belongs
    // in the second, which must keep both the extension and the whole message.
    EXPECT_FALSE(title[0].contains(QChar(0x2026)));
    EXPECT_TRUE(title[1].endsWith(".pdf could not be copied.")) << title[1].toStdString();
    EXPECT_TRUE(title[1].contains(QChar(0x2026))) << "shortened in the middle";
    // The panel's buttons do nothing for a file that is not there.
    canvas.ask();
    canvas.mail();
    EXPECT_EQ(t.state->view(), IslandView::choose);
}
