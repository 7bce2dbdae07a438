// The island's QML frame, loaded offscreen with a state of its own: what is
// present, its texts and sizes, what the controls write, and a picture of
// every page in every mode under artifacts/island/.

#include "integrations/gmail_watcher.h"
#include "island/island_frame_model.h"
#include "island/island_kit.h"
#include "island/session_view_types.h"
#include "model/island_geometry.h"

#include "state/island_notifications.h"
#include "island_test_support.h"
#include "support/quick_items.h"
#include "support/wait_for.h"

#include <QAccessible>
#include <QAnimationDriver>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QPointer>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Drives the island's QML in a small window against a test state and checks what comes out: sizes,
// colours, texts, pictures, and what presses write back. The fixture loads the root item and its
// frame model; a test changes the state or clicks, lets the event loop run through settle(), then
// finds items by object name and compares them, often in window pixels. The warning list is shared
// by the whole program: a message handler fills it during a test and TearDown fails the test if it
// holds anything. Animations are off unless a test turns them on, so most sizes are read at their
// final value.
QStringList qmlWarnings;

// Stands in for Qt's message handler while a test runs. Warnings and worse that name a QML source
// are kept for TearDown; everything else is dropped, since nothing is passed on to the handler
// that was there before.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && (msg.contains("qrc:/") || msg.contains(".qml")))
        qmlWarnings.append(msg);
}

// Walks the visual children depth first, a parent before its children, and returns the first
// match, so of two items with one name the earlier in the tree wins. Hidden and transparent items
// are found too: a null result means the item does not exist, not that it is out of sight. Tests
// of absence rely on this.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // Accepting null lets lookups be nested: searching inside an item that was not found gives
    // null again.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The page a host of the view switch shows.
QQuickItem *pageOf(QQuickItem *host)
{
    // The host holds a wrapper named "page_…", and the page proper is that wrapper's pageItem
    // property. The result is null when there is no wrapper or when the property holds no item
    // yet, which is how the tests tell a host without a page from a filled one.
    const auto pages = findAll(host, [](QQuickItem *i) { return i->objectName().startsWith("page_"); });
    return pages.isEmpty() ? nullptr : pages.first()->property("pageItem").value<QQuickItem *>();
}



// ---- What a page must show --------------------------------------------------

// The item's rectangle in window pixels.
QRectF windowRect(QQuickItem *item)
{
    // Mapping to the scene takes in the position and scale of every ancestor, so an item 100 wide
    // inside a container scaled to 0.75 gives a rectangle 75 wide. Sizes from here must not be
    // mixed with an item's own width and height.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where the island shows its page: the content band, cut to the island body.
QRectF visibleContent(QQuickItem *root)
{
    // Both named items must exist, as their sizes are read without a check. The result is in
    // window pixels, so it can be compared directly with windowRect() of something on the page.
    return windowRect(findItem(root, "contentStack")).intersected(windowRect(findItem(root, "islandBody")));
}

// The rounded controls of a page (buttons, chips, option rows): their fill
// must be one even colour apart from their texts. A seam between the pieces
// of a shape drawn at a fractional position shows as a line of another colour.
QStringList seamsIn(const QImage &image, QQuickItem *page)
{
    // Collects one line for each shape with odd pixels, so a clean page gives an empty list and a
    // failed comparison prints the culprits. Window coordinates are used directly as pixel
    // positions, so the picture must be of the same window at one pixel per unit, taken while the
    // page stood as it does now.
    QStringList faults;
    const auto pills = findAll(page, [](QQuickItem *i) {
        return (i->objectName() == "pillShape" || i->inherits("PillShape")) && shown(i) && i->width() > 0;
    });
    for (QQuickItem *pill : pills) {
        const QRectF r = windowRect(pill);
        // The radius is given in the item's own units while the scan runs in window pixels. A
        // shape 22 high drawn 16.5 high gives 0.75, and the radius is multiplied by it below.
        const double scale = r.height() / pill->height();
        const double radius = pill->property("radius").toDouble();
        // A negative radius stands for a fully round end, half the height, and a larger radius is
        // capped there. With height 22, radius -1 and scale 0.75 this gives 11 * 0.75 = 8.25
        // pixels.
        const double rr = (radius < 0 ? pill->height() / 2 : std::min(radius, pill->height() / 2)) * scale;
        QList<QRect> texts;
        // Labels are looked for from the shape's parent, because they may lie beside the shape
        // rather than inside it. Scroll bars are left out of the scan as well. Each rectangle is
        // widened to whole pixels and then by two more, so that the soft edges of letters are not
        // taken for seams.
        for (QQuickItem *t : findAll(pill->parentItem(), [](QQuickItem *i) { return (i->inherits("QQuickText") || i->inherits("QQuickScrollBar")) && shown(i);
             }))
            texts << windowRect(t).toAlignedRect().adjusted(-2, -2, 2, 2);
        // Inside the rounded box by at least two pixels (clear of its edge and outline).
        auto inside = [&](double x, double y) {
            // Signed distance to a rounded rectangle: qx and qy say how far the point lies beyond
            // the straight part in each direction, and the result is negative inside. For a box
            // 100 by 20 with radius 10, the centre gives qx = -40, qy = 0 and d = -10; a point 8
            // below it gives qy = 8 and d = -2, which is too near the edge to count.
            const double qx = std::abs(x - r.center().x()) - (r.width() / 2 - rr);
            const double qy = std::abs(y - r.center().y()) - (r.height() / 2 - rr);
            const double d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - rr;
            return d < -2.5;
        };
        auto clear = [&](int x, int y) {
            // The centre of the pixel is tested, hence the half. The check against the picture's
            // bounds keeps pixelColor() from being asked for a point outside it when a shape
            // reaches past the window.
            return inside(x + 0.5, y + 0.5) && image.rect().contains(x, y)
                && std::none_of(texts.begin(), texts.end(), [&](const QRect &t) { return t.contains(x, y); });
        };
        // A seam is a line sharper than anything the fill's own gradient
        // (a card's wash seen through it) makes: a pixel off the mean of its
        // neighbours two pixels away on either side.
        auto off = [&](int x, int y, int dx, int dy) {
            // Both neighbours must be plain fill too. Otherwise an outline or a letter two pixels
            // away would make a good pixel look odd; such a pixel counts as even in this
            // direction.
            if (!clear(x - dx, y - dy) || !clear(x + dx, y + dy))
                return 0;
            const QColor a = image.pixelColor(x - dx, y - dy), b = image.pixelColor(x + dx, y + dy),
                         c = image.pixelColor(x, y);
            // The distance of the middle pixel from the mean of the two others, for the channel
            // where it is largest. A smooth run of 100, 104, 108 gives |208 - 208| / 2 = 0, while
            // 100, 120, 100 gives |240 - 200| / 2 = 20.
            return std::max({std::abs(2 * c.red() - a.red() - b.red()), std::abs(2 * c.green() - a.green() - b.green()),
                             std::abs(2 * c.blue() - a.blue() - b.blue())}) / 2;
        };
        int bad = 0;
        QString first;
        for (int y = int(r.top()); y <= int(r.bottom()); ++y) {
            for (int x = int(r.left()); x <= int(r.right()); ++x) {
                if (!clear(x, y))
                    continue;
                // Comparing with the pixels above and below finds a horizontal seam, comparing
                // left and right finds a vertical one. The larger of the two decides.
                const int d = std::max(off(x, y, 0, 2), off(x, y, 2, 0));
                // A difference of up to 8 in a channel is let pass. The counter goes up for every
                // pixel beyond that, because it is reached only when the first condition holds,
                // and the description is written for the first of them alone.
                if (d > 8 && bad++ == 0)
                    first = QStringLiteral("%1,%2 %3 off its neighbours by %4")
                                .arg(x).arg(y).arg(image.pixelColor(x, y).name()).arg(d);
            }
        }
        if (bad > 0)
            faults << QStringLiteral("%1 (%2): %3 odd pixels, first %4")
                          .arg(pill->objectName(), pill->parentItem()->objectName())
                          .arg(bad)
                          .arg(first);
    }
    return faults;
}

// The named items of a page: each on screen, wholly inside the visible
// content (not clipped), and none over another.
QStringList layoutFaults(QQuickItem *root, QQuickItem *page, const QStringList &names)
{
    // Items are compared with those placed before them, so each pair is looked at once. The names
    // should belong to items that stand apart: a container listed together with something inside
    // it would be reported as an overlap.
    QStringList faults;
    const QRectF content = visibleContent(root);
    QList<QPair<QString, QRectF>> placed;
    for (const QString &name : names) {
        // Several shown items may carry the same name. All of them are checked, against each other
        // too, since each is added to the placed list before the next is looked at.
        const auto items = findAll(page, [&](QQuickItem *i) { return i->objectName() == name && shown(i); });
        if (items.isEmpty()) {
            // A missing or hidden item is a fault in itself, so a misspelt name cannot make a page
            // pass.
            faults << name + " is not shown";
            continue;
        }
        for (QQuickItem *item : items) {
            const QRectF r = windowRect(item);
            // Starts from the content band and is narrowed below by every ancestor that clips, so
            // an item scrolled out of a list counts as cut off even though it lies within the
            // island.
            QRectF room = content;
            for (QQuickItem *a = item->parentItem(); a; a = a->parentItem())
                if (a->clip())
                    room = room.intersected(windowRect(a));
            // Half a pixel of slack on every side, as a scaled page puts edges at fractional
            // positions.
            if (!room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
                faults << QStringLiteral("%1 is cut off: %2,%3 %4x%5 outside %6,%7 %8x%9")
                              .arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                              .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height());
            // An overlap must be more than half a pixel in both directions. Neighbours that share
            // an edge, or cross by rounding alone, are not reported.
            for (const auto &other : placed)
                if (r.intersected(other.second).width() > 0.5 && r.intersected(other.second).height() > 0.5)
                    faults << name + " lies over " + other.first;
            placed.append({name, r});
        }
    }
    return faults;
}

// Gives each test a fresh state, engine and window, with the island hidden at first. The helpers
// below change the state or send mouse events and then wait, so a test can read the result on its
// next line.
class IslandQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drawing in software needs no graphics driver, and the choice has to be made before the
        // first Qt Quick window is created to take effect.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The list outlives a test, so what an earlier one left must not be charged to this one.
        qmlWarnings.clear();
        // Installed before the QML is loaded, so that warnings from loading and from the first
        // bindings are caught as well. The earlier handler is kept for TearDown to put back.
        previousHandler = qInstallMessageHandler(collectWarnings);
        // The pages read this state too.
        SessionViewServices::install(t.state.get(), nullptr, nullptr, &t.time);
        // With animations off a change of mode or page is in place after a short wait. Tests of
        // motion turn them on themselves.
        t.state->setAnimationsEnabled(false);
        // The notch's 184 by 32 is what the tests expect as the size of the hidden island, so
        // changing it here changes their numbers too.
        t.state->setNotchWidth(184);
        t.state->setNotchHeight(32);
        // Has to come before setSource(), or the imports of the island's QML would not find their
        // types.
        registerIslandTypes(&engine);
        view = std::make_unique<QQuickView>(&engine, nullptr);
        view->setColor(QColor(40, 44, 52));
        // Initial properties are handed over before the source is loaded, so the first evaluation
        // of the bindings already finds the state instead of null.
        view->setInitialProperties({{"appState", QVariant::fromValue<QObject *>(t.state.get())}});
        view->setSource(QUrl("qrc:/Pebblo/Island/IslandRoot.qml"));
        // A failure here ends SetUp and the test body is not run, so the tests can use root and
        // view without checking them. The collected warnings are printed because they usually say
        // why loading failed.
        ASSERT_EQ(view->status(), QQuickView::Ready) << qPrintable(qmlWarnings.join('\n'));
        // The root item takes the window's size, so positions are worked out for a panel 720 wide
        // and 440 high. The hidden island's place, for one, follows from that width.
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(720, 440);
        view->show();
        root = view->rootObject();
        // The frame model belongs to the loaded root, so the pointer is good only while the view
        // lives. Tests read targets from it and set its demo states and hooks.
        frame = root->property("frame").value<IslandFrameModel *>();
        ASSERT_NE(frame, nullptr);
        // Puts the frame on the test's own clock, so a test can move time on by hand, as the
        // countdown test does, instead of waiting for it.
        frame->setClock(&t.time);
        settle();
    }

    void TearDown() override
    {
        // The window goes first, while the services its pages read are still installed. The
        // message handler is put back after that, so warnings from taking the pages down count as
        // well.
        view.reset();
        SessionViewServices::install(nullptr, nullptr);
        qInstallMessageHandler(previousHandler);
        EXPECT_TRUE(qmlWarnings.isEmpty()) << qPrintable(qmlWarnings.join('\n'));
    }

    // Runs the event loop for the given time. Posted events, timers, layout and deferred deletion
    // get their turn here; without it a test could read sizes or items from before its change.
    void settle(int ms = 30) { QTest::qWait(ms); }

    void open(IslandView v)
    {
        // Sets mode and page together and waits once, so the state in between is never looked at.
        // It works from any mode, and a test that opens one page after another can call it
        // repeatedly.
        t.state->setMode(IslandMode::expanded);
        t.state->setView(v);
        settle();
    }

    QQuickItem *item(const QString &name) { return findItem(root, name); }

    void click(QQuickItem *target)
    {
        // An assertion in a helper leaves the helper alone: the test is marked as failed but goes
        // on after the call.
        ASSERT_NE(target, nullptr);
        // The centre is mapped through the island's scale, and the press is sent to the window,
        // not to the item. It goes to whatever takes the mouse at that point, so a covered or
        // disabled control fails its test.
        const QPointF p = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, p.toPoint());
        settle();
    }

    void hover(QQuickItem *target)
    {
        // Unlike click(), this has no null check: the target must exist.
        const QPointF p = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseMove(view.get(), p.toPoint());
        settle();
    }

    // A missing item reads as an empty text, so a comparison fails with a message instead of
    // ending the program.
    QString text(QQuickItem *i) { return i ? i->property("text").toString() : QString(); }

    QImage grab()
    {
        // The longer wait lets late layout and picture changes finish before the window is drawn
        // into the image.
        settle(60);
        return view->grabWindow();
    }

    // Members are destroyed in reverse order: the view goes before the engine, and the engine
    // before the state its objects were given. Keep the order if members are added.
    IslandTestState t;
    QQmlEngine engine;
    std::unique_ptr<QQuickView> view;
    QQuickItem *root = nullptr;
    IslandFrameModel *frame = nullptr;
    QtMessageHandler previousHandler = nullptr;
};

} // namespace

TEST_F(IslandQml, BodyFollowsModeAndPage)
{
    QQuickItem *body = item("islandBody");
    QQuickItem *container = item("islandContainer");
    ASSERT_NE(body, nullptr);
    // The sizes below are those of the hidden island, so the starting mode is checked first.
    ASSERT_EQ(t.state->mode(), IslandMode::hidden);
    EXPECT_EQ(body->width(), 184);
    EXPECT_EQ(body->height(), 32);

    t.state->setMode(IslandMode::compact);
    settle();
    // Compact is 160 wider than the notch (184 + 160 = 344) and keeps the notch's height.
    EXPECT_EQ(body->width(), 344);
    EXPECT_EQ(body->height(), 32);
    EXPECT_EQ(container->scale(), 1);

    open(IslandView::overview);
    // These are the body's own units. Multiplied by the container's 0.75 they come to 480 by 120,
    // the same size the tasks page below has at scale 1.
    EXPECT_EQ(body->width(), 640);
    EXPECT_EQ(body->height(), 160);
    EXPECT_EQ(body->property("cornerRadius").toDouble(), 22);
    EXPECT_DOUBLE_EQ(container->scale(), 0.75);

    t.state->setView(IslandView::tasks);
    settle();
    EXPECT_EQ(body->width(), 480);
    EXPECT_EQ(body->height(), 120);
    EXPECT_EQ(container->scale(), 1);

    // Hidden in the top centre of the panel.
    t.state->setMode(IslandMode::hidden);
    settle();
    // The body is 184 wide in a panel of 720, so its left edge is at (720 - 184) / 2 = 268 and its
    // top at 0.
    const QPointF topLeft = body->mapToScene(QPointF(0, 0));
    EXPECT_EQ(topLeft, QPointF((720 - 184) / 2.0, 0));
}

TEST_F(IslandQml, GrowingSpringsAndShrinkingEases)
{
    t.state->setAnimationsEnabled(true);
    QQuickItem *body = item("islandBody");
    t.state->setMode(IslandMode::compact);
    // Read before the event loop runs: the kind of animation is chosen together with the change of
    // mode, not when the movement starts.
    EXPECT_EQ(frame->geometryAnimation(), "spring");
    QTest::qWait(120);
    const double midway = body->width();
    // After 120 ms the body must have left its old width without being far past the new one. The
    // extra 40 leaves room for a spring that swings beyond its target.
    EXPECT_GT(midway, 184);
    EXPECT_LT(midway, 344 + 40);
    QTest::qWait(1500);
    EXPECT_NEAR(body->width(), 344, 0.5);

    t.state->setMode(IslandMode::hidden);
    EXPECT_EQ(frame->geometryAnimation(), "ease");
    // Half a second is enough for the easing back, where the spring above is given a second and a
    // half to come to rest.
    QTest::qWait(500);
    EXPECT_NEAR(body->width(), 184, 0.5);

    // With reduced motion asked for, the change lands at once.
    root->setProperty("reduceMotion", true);
    t.state->setMode(IslandMode::compact);
    // Animations are still enabled here, so the jump comes from reduceMotion alone. Five
    // milliseconds would not be enough for either animation to reach 344.
    settle(5);
    EXPECT_EQ(body->width(), 344);
}

namespace {

// An animation timer that never ticks: what ends an animation then is the
// precise timer at its designed end alone.
class StillAnimationDriver : public QAnimationDriver
{
};

} // namespace

// On opening, the presentation scale and the mascot's place ride springs as
// long as the body's: each lands at its designed end, not at a tick after it.
TEST_F(IslandQml, TheScaleAndTheMascotsPlaceEndAtTheSpringsDesignedEnd)
{
    t.state->setMode(IslandMode::compact);
    settle();
    QQuickItem *container = item("islandContainer");
    QQuickItem *mascot = item("botResting");
    ASSERT_NE(mascot, nullptr);
    // The resting place and size are noted while animations are off. They serve twice: as what
    // must still hold shortly before the end, and as what must have changed after it.
    const QPointF compactPlace(mascot->property("cx").toDouble(), mascot->property("cy").toDouble());
    const double compactSide = mascot->property("side").toDouble();
    StillAnimationDriver driver;
    // Installed before the animations are enabled and the island opens, so they start on the
    // driver that is never advanced. With no ticks, a value can change only through whatever ends
    // the animation.
    driver.install();
    t.state->setAnimationsEnabled(true);
    t.state->setMode(IslandMode::expanded);
    t.state->setView(IslandView::overview);
    const QPointF openPlace(frame->botX(), frame->botY());
    // If both places were the same, the checks on the mascot's movement would prove nothing, so
    // the test stops here.
    ASSERT_NE(openPlace, compactPlace);
    const int designed = IslandKit::springDuration(0.5, 0.72);
    // The first look comes 200 ms before the designed end, when nothing may have moved; 300 ms
    // later it is 100 ms past the end and everything must have landed.
    QTest::qWait(designed - 200);
    EXPECT_DOUBLE_EQ(container->scale(), 1);
    EXPECT_EQ(QPointF(mascot->property("cx").toDouble(), mascot->property("cy").toDouble()), compactPlace);
    QTest::qWait(300);
    EXPECT_DOUBLE_EQ(container->scale(), 0.75);
    EXPECT_DOUBLE_EQ(mascot->property("cx").toDouble(), openPlace.x());
    EXPECT_DOUBLE_EQ(mascot->property("cy").toDouble(), openPlace.y());
    EXPECT_NE(mascot->property("side").toDouble(), compactSide);
    // The square the mascot is drawn in is larger than its diameter: 0.6 of the side is the
    // diameter, so a diameter of 30 would need a side of 50.
    EXPECT_DOUBLE_EQ(mascot->property("side").toDouble(), frame->botDiameter() / 0.6);
    // The driver is a local object, so it must stop being the program's animation driver before it
    // goes out of scope.
    driver.uninstall();
}

TEST_F(IslandQml, HeaderTabsPresenceSelectionAndSize)
{
    open(IslandView::overview);
    ASSERT_NE(item("tab_overview"), nullptr);
    EXPECT_NE(item("tab_upload"), nullptr);
    QQuickItem *sessions = item("tab_sessions");
    QQuickItem *home = item("tab_overview");
    ASSERT_NE(sessions, nullptr);
    // A captioned tab is its content plus 16 points wide; an icon tab at least 30.
    QQuickItem *caption = findItem(sessions, "tabCaption");
    ASSERT_NE(caption, nullptr);
    QQuickItem *content = caption->parentItem(); // symbol, 4 points, caption
    // Relies on the symbol being the first child of the caption's parent. With a symbol of 12 and
    // a caption of 50 the content is 12 + 4 + 50 = 66, and the tab 66 + 16 = 82.
    EXPECT_DOUBLE_EQ(content->width(), content->childItems().first()->width() + 4 + caption->width());
    EXPECT_DOUBLE_EQ(sessions->width(), content->width() + 16);
    EXPECT_EQ(sessions->height(), 22);
    EXPECT_GE(home->width(), 30);
    EXPECT_EQ(home->height(), 22);
    EXPECT_TRUE(home->property("isOn").toBool());
    EXPECT_FALSE(sessions->property("isOn").toBool());

    t.state->setView(IslandView::empty);
    settle();
    // The empty page has no tab of its own; the overview's tab stays lit for it.
    EXPECT_TRUE(item("tab_overview")->property("isOn").toBool());

    t.state->setView(IslandView::tasks);
    settle();
    // The upload tab is gone from the tree on the tasks page, not merely hidden, as the lookup
    // would find a hidden one.
    EXPECT_EQ(item("tab_upload"), nullptr);
    EXPECT_TRUE(item("tab_tasks")->property("isOn").toBool());

    // Pressing a tab opens its page.
    click(item("tab_sessions"));
    EXPECT_EQ(t.state->view(), IslandView::sessions);
    // Tabs are looked up again for every press because the set of tabs changes with the page. The
    // upload tab pressed next exists again only once the overview is back.
    click(item("tab_overview"));
    EXPECT_EQ(t.state->view(), IslandView::overview);
    click(item("tab_upload"));
    EXPECT_EQ(t.state->view(), IslandView::upload);
}

TEST_F(IslandQml, SettingsSoundAndWindowButtons)
{
    open(IslandView::overview);
    // The gear opens the island's settings page.
    EXPECT_EQ(item("settingsButton")->property("symbol").toString(), "gearshape");
    click(item("settingsButton"));
    EXPECT_EQ(t.state->view(), IslandView::settings);
    EXPECT_EQ(item("settingsButton")->property("symbol").toString(), "gearshape.fill");
    open(IslandView::overview);

    // The switch is checked against the value found here, so the test holds whatever the sound
    // setting starts as, and the second press puts it back.
    const bool sound = t.state->soundEnabled();
    click(item("soundButton"));
    EXPECT_EQ(t.state->soundEnabled(), !sound);
    EXPECT_EQ(item("soundButton")->property("symbol").toString(), sound ? "speaker.slash" : "speaker.wave.2");
    click(item("soundButton"));
    EXPECT_EQ(t.state->soundEnabled(), sound);

    int collapses = 0, hides = 0;
    // The notification centre is shared by the whole program and the observers write to local
    // counters. They must be removed before this test returns, or a later notification would write
    // to variables that no longer exist.
    auto &center = NotificationCenter::defaultCenter();
    const auto a = center.addObserver(IslandNotification::islandCollapse, [&](const QVariant &) { ++collapses; });
    const auto b = center.addObserver(IslandNotification::islandHideCompletely, [&](const QVariant &) { ++hides; });

    // On the tasks page the workspace sidebar closes first.
    t.state->setView(IslandView::tasks);
    settle();
    click(item("collapseButton"));
    EXPECT_EQ(collapses, 1);
    // Where the sidebar's closing leads depends on the tasks: the empty page when there are none,
    // the overview otherwise. The expected value is worked out from the state instead of relying
    // on either.
    EXPECT_EQ(t.state->view(), t.state->tasks().isEmpty() ? IslandView::empty : IslandView::overview);
    EXPECT_EQ(t.state->mode(), IslandMode::compact);

    // While the panel is shown big the sidebar is left alone.
    frame->workspaceBigVisible = [] { return true; };
    // With the hook answering yes, the press still sends its notification, but page and mode must
    // stay as they are. Hence the count of two beside an unchanged state.
    open(IslandView::tasks);
    click(item("collapseButton"));
    EXPECT_EQ(collapses, 2);
    EXPECT_EQ(t.state->view(), IslandView::tasks);
    EXPECT_EQ(t.state->mode(), IslandMode::expanded);

    open(IslandView::overview);
    click(item("hideButton"));
    EXPECT_EQ(hides, 1);
    center.removeObserver(a);
    center.removeObserver(b);

    // Hover lights the symbol and shows the dark circle.
    QQuickItem *collapse = item("collapseButton");
    hover(collapse);
    EXPECT_TRUE(collapse->property("hovered").toBool());
    EXPECT_EQ(findItem(collapse, "hoverCircle")->property("color").value<QColor>(), QColor("#1D1F23"));
}

TEST_F(IslandQml, ControlsAreReachableThroughAccessibility)
{
    open(IslandView::overview);
    struct Expect
    {
        const char *object;
        QAccessible::Role role;
        QString name;
    };
    const Expect expected[] = {
        {"collapseButton", QAccessible::Button, QString::fromUtf8("Hacer pequeño")},
        {"hideButton", QAccessible::Button, "Ocultar del todo"},
        {"moveGrip", QAccessible::Grip, "Mover la isla"},
        {"tab_sessions", QAccessible::PageTab, "Sesiones"},
        {"tab_tasks", QAccessible::PageTab, "Tasks"},
        {"settingsButton", QAccessible::Button, "Ajustes"},
    };
    // The trace puts the object's name into the message, which would otherwise not say which row
    // of the table failed.
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.object);
        QQuickItem *i = item(e.object);
        ASSERT_NE(i, nullptr);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(i);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), e.role);
        EXPECT_EQ(iface->text(QAccessible::Name), e.name);
    }
    // Buttons can be pressed through their accessible action.
    QAccessibleInterface *sound = QAccessible::queryAccessibleInterface(item("soundButton"));
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->actionInterface(), nullptr);
    const bool before = t.state->soundEnabled();
    // Presses the button with no mouse event at all, the way an assistive program does, and
    // expects the same effect on the state as a click.
    sound->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(t.state->soundEnabled(), !before);
}

TEST_F(IslandQml, PlanPillsAndTheirPress)
{
    t.state->setShowPlanInNotch(true);
    t.state->setPlanRelayInstalled(true);
    t.state->setShowCodexPlanInNotch(false);
    open(IslandView::overview);
    QQuickItem *claude = item("claudePlanPill");
    ASSERT_NE(claude, nullptr);
    EXPECT_EQ(item("codexPlanPill"), nullptr);
    // Without a reading the pill is present all the same, with a dash for the number and a grey
    // dot.
    EXPECT_EQ(text(findItem(claude, "planLabel")), "Claude \u2014");
    EXPECT_EQ(findItem(claude, "planDot")->property("color").value<QColor>(), QColor("#6B7079"));
    // With one pill the row is set loosely, at 8 and 14. When the second pill joins below, the
    // same two spacings must shrink to 5 and 10.
    EXPECT_EQ(item("toolGroup")->property("spacing").toDouble(), 8);
    EXPECT_EQ(item("buttonRow")->property("spacing").toDouble(), 14);

    // The value 49.6 tells rounding from cutting off: the label must read 50%, where cutting off
    // would give 49%. The pill found earlier is used again, so it has to update in place and not
    // be made anew.
    t.state->setClaudePlanUsage(PlanUsage{PlanWindow{49.6, t.time.now().addSecs(3600)}, std::nullopt, t.time.now()});
    settle();
    EXPECT_EQ(text(findItem(claude, "planLabel")), "Claude 50%");
    EXPECT_EQ(findItem(claude, "planDot")->property("color").value<QColor>(), QColor("#22C55E"));

    t.state->setShowCodexPlanInNotch(true);
    settle();
    QQuickItem *codex = item("codexPlanPill");
    ASSERT_NE(codex, nullptr);
    EXPECT_EQ(item("toolGroup")->property("spacing").toDouble(), 5);
    EXPECT_EQ(item("buttonRow")->property("spacing").toDouble(), 10);
    EXPECT_EQ(t.codexFetches, 1); // the Codex pill asks for a reading when it appears

    click(item("claudePlanPill"));
    EXPECT_TRUE(t.state->showingPlanDetail());
    EXPECT_FALSE(t.state->planDetailIsCodex());
    // Pressing the other pill while the detail is open switches it over instead of closing it.
    // Only a press on the pill already active, as below, closes the detail.
    click(item("codexPlanPill"));
    EXPECT_TRUE(t.state->showingPlanDetail());
    EXPECT_TRUE(t.state->planDetailIsCodex());
    EXPECT_TRUE(item("codexPlanPill")->property("isActive").toBool());
    EXPECT_FALSE(item("claudePlanPill")->property("isActive").toBool());
    click(item("codexPlanPill"));
    EXPECT_FALSE(t.state->showingPlanDetail());

    // No pill on any other page.
    t.state->setView(IslandView::empty);
    settle();
    EXPECT_EQ(item("claudePlanPill"), nullptr);
    EXPECT_EQ(item("codexPlanPill"), nullptr);
}

TEST_F(IslandQml, ViewSwitchHostsAndHeaderVisibility)
{
    open(IslandView::overview);
    auto hosts = [&] {
        // Visible here does not mean seen: a host faded to opacity 0 still counts. That is why the
        // number is 19 while a single page is on view.
        return findAll(root, [](QQuickItem *i) { return i->objectName().startsWith("host_") && i->isVisible(); });
    };
    EXPECT_EQ(hosts().size(), 19);
    QQuickItem *overview = item("host_overview");
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->opacity(), 1);
    EXPECT_EQ(overview->height(), 98);
    EXPECT_NE(pageOf(overview), nullptr);
    EXPECT_EQ(item("host_question")->opacity(), 0);
    // A transparent item would still take clicks meant for the page on view, so a host that is not
    // current must be disabled as well.
    EXPECT_FALSE(item("host_question")->isEnabled());

    t.state->setView(IslandView::tasks);
    settle();
    const auto solo = hosts();
    // The tasks page stands alone: the other hosts are gone or not visible while it is open, and
    // it takes the full height of the content band. The size is asserted because the next lines
    // read the first entry.
    ASSERT_EQ(solo.size(), 1);
    EXPECT_EQ(solo[0]->objectName(), "host_tasks");
    EXPECT_EQ(solo[0]->opacity(), 1);
    EXPECT_EQ(solo[0]->height(), item("contentStack")->height());

    t.state->setView(IslandView::mail);
    settle();
    // Coming from the tasks page, all 19 hosts are back. Mail shares the switch with the others
    // but fills the band's height, unlike the overview with its fixed 98.
    EXPECT_EQ(hosts().size(), 19);
    EXPECT_EQ(item("host_mail")->height(), item("contentStack")->height());

    QQuickItem *header = item("islandHeader");
    t.state->setView(IslandView::confused);
    settle();
    EXPECT_EQ(header->opacity(), 0);
    // Both pages hide the header, but in different ways: here it is transparent and still takes
    // input, on the announcement it is disabled too.
    EXPECT_TRUE(header->isEnabled());
    t.state->setView(IslandView::announcement);
    settle();
    EXPECT_EQ(header->opacity(), 0);
    EXPECT_FALSE(header->isEnabled());
    // Content band: 42 points below the top, 10 in from the sides.
    QQuickItem *stack = item("contentStack");
    EXPECT_EQ(stack->y(), 42);
    EXPECT_EQ(stack->x(), 10);
    // The body is 640 wide and the band leaves 10 on either side: 640 - 2 * 10 = 620.
    EXPECT_EQ(stack->width(), 620);
}

TEST_F(IslandQml, ViewChangeFadesOutThenIn)
{
    t.state->setAnimationsEnabled(true);
    open(IslandView::overview);
    // Lets the opening finish first, so that the samples below see the change of page and nothing
    // else.
    QTest::qWait(900);
    QQuickItem *outgoing = item("host_overview");
    QQuickItem *incoming = item("host_settings");
    t.state->setView(IslandView::settings);
    // Sampled through the change: the new page shows only once the old one is gone.
    bool sawFadeOut = false;
    // Samples every 10 ms for at most 150 rounds, about a second and a half, and stops early once
    // the new page is practically opaque. A change that never completes ends the loop and fails
    // the last check.
    for (int i = 0; i < 150 && incoming->opacity() < 0.999; ++i) {
        QTest::qWait(10);
        if (outgoing->opacity() > 0.001)
            EXPECT_EQ(incoming->opacity(), 0) << "both pages visible at once";
        // A value strictly between the ends shows that the old page faded. Without this, a page
        // that vanished at once would pass the test too.
        if (outgoing->opacity() > 0.001 && outgoing->opacity() < 0.999)
            sawFadeOut = true;
    }
    EXPECT_TRUE(sawFadeOut);
    EXPECT_EQ(outgoing->opacity(), 0);
    EXPECT_NEAR(incoming->opacity(), 1, 0.01);
}

TEST_F(IslandQml, CountdownBar)
{
    open(IslandView::overview);
    QQuickItem *bar = item("countdownBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(shown(bar));
    t.state->setCollapseCountdown(CollapseCountdown{t.time.now(), 10});
    settle(60);
    EXPECT_TRUE(shown(bar));
    EXPECT_EQ(bar->width(), 576);
    EXPECT_EQ(bar->height(), 3);
    QQuickItem *fill = item("countdownFill");
    // No time has passed on the test's clock, so the fill must still be nearly the whole 576.
    EXPECT_GT(fill->width(), 560);
    // Both sides go through a colour, because a colour stores its parts as rounded integers and
    // 0.55 does not come back exactly.
    EXPECT_EQ(fill->property("color").value<QColor>().alphaF(), QColor::fromRgbF(1, 1, 1, 0.55f).alphaF());
    // Nine of the ten seconds are gone, so about a tenth is left: 57.6 of 576, well below the
    // limit of 0.3 * 576 = 172.8. The loop gives the bar up to two seconds of real time to be
    // redrawn.
    t.time.advance(9000);
    for (int i = 0; i < 100 && fill->width() >= 0.3 * 576; ++i)
        QTest::qWait(20);
    EXPECT_LT(fill->width(), 0.3 * 576);
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#F5A524"));
    t.state->setMode(IslandMode::compact);
    settle();
    EXPECT_FALSE(shown(bar));
}

TEST_F(IslandQml, MiniGridAndDemoBadge)
{
    for (const char *id : {"agent_a", "agent_b", "agent_c", "agent_d", "agent_e", "agent_f"})
        t.state->addTask(islandTask(id));
    t.state->setFocusId(QStringLiteral("agent_b"));
    t.state->setMode(IslandMode::compact);
    settle();
    QQuickItem *layer = item("miniGridLayer");
    ASSERT_TRUE(shown(layer));
    // The point 14,14 of the layer must fall 40 in from the right edge of the compact body, at 344
    // - 40 = 304, and halfway down its height of 32.
    const QPointF centre = layer->mapToItem(item("islandBody"), QPointF(14, 14));
    EXPECT_EQ(centre, QPointF(344 - 40, 16));
    const auto cells = findAll(root, [](QQuickItem *i) { return i->objectName().startsWith("miniCell_"); });
    QStringList ids;
    for (auto *c : cells)
        ids.append(c->objectName().mid(9));
    // Six tasks were added and agent_b has the focus, so it is left out; of the remaining five the
    // grid takes the first four in order, and agent_f is not shown.
    EXPECT_EQ(ids, (QStringList{"agent_a", "agent_c", "agent_d", "agent_e"}));

    EXPECT_FALSE(shown(item("demoBadge")));
    frame->setDemoActive(true);
    settle();
    EXPECT_TRUE(shown(item("demoBadge")));

    open(IslandView::overview);
    EXPECT_FALSE(shown(item("miniGridLayer")));
}

TEST_F(IslandQml, AnnouncementShowsTheFocusedItemsCard)
{
    // New mail in two mailboxes, as the watcher last read them.
    GmailWatcher::Dependencies deps;
    deps.scheduler = &t.time;
    // Answers at once, inside the call, so a reading is complete as soon as the watcher asks for
    // it and the test does not have to wait for a reply.
    deps.fetchStatus = [](std::function<void(std::optional<QJsonObject>)> done) {
        done(QJsonObject{{"configured", true},
                         {"accounts", QJsonArray{QJsonObject{{"email", "ana@example.com"}, {"unread", 3}},
                                                 QJsonObject{{"email", "bo@example.com"}, {"unread", 0}}}}});
    };
    GmailWatcher watcher(deps);
    // The shared pointer refers to a local object. It is set back to null at the end of the test,
    // before the watcher goes out of scope.
    GmailWatcher::setShared(&watcher);
    watcher.start();
    // Starting the watcher does not yet give a reading. Moving the test's clock on by the
    // first-run delay makes it take one, before the page is opened.
    t.time.advance(GmailWatcher::firstRunMs);

    open(IslandView::announcement);
    QQuickItem *page = item("announcementView");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(findItem(page, "cardSurface")->property("wash").toString(), "green");
    QQuickItem *card = findItem(page, "announcedCard");
    ASSERT_NE(card, nullptr);
    // Nothing to announce: the empty green card.
    EXPECT_FALSE(shown(card));

    t.state->addTask(islandTask("integration_gmail", "Gmail <b>bold</b>"));
    t.state->addTask(islandTask("integration_tasks", "Tasks"));
    settle(200);
    ASSERT_TRUE(shown(card));
    QQuickItem *mail = findItem(card, "mailTickerCard");
    ASSERT_TRUE(shown(mail));
    EXPECT_EQ(text(findItem(mail, "title")), "Gmail");
    // The total over both mailboxes, 3 + 0. The ticker's lines below give the same numbers by
    // mailbox, with words of their own for the one that has nothing new.
    EXPECT_EQ(text(findItem(mail, "subtitle")), "3 sin leer");
    QQuickItem *ticker = findItem(mail, "taskTicker");
    ASSERT_TRUE(shown(ticker));
    EXPECT_EQ(ticker->property("lines").toStringList(),
              (QStringList{"ana@example.com · 3 sin leer", "bo@example.com · sin correo nuevo"}));
    EXPECT_FALSE(shown(findItem(card, "tasksTickerCard")));
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(grab().save(dir + "/announcement-mail.png"));
    // The mascot gives way to the doll.
    EXPECT_TRUE(shown(item("noticeDoll")));
    EXPECT_FALSE(shown(item("botResting")));

    // The card follows the focus: the tasks pill's agenda card.
    t.state->setFocusId(QStringLiteral("integration_tasks"));
    settle(200);
    EXPECT_TRUE(shown(findItem(card, "tasksTickerCard")));
    EXPECT_EQ(findItem(card, "mailTickerCard"), nullptr);
    GmailWatcher::setShared(nullptr);
}

TEST_F(IslandQml, PicturesOfEveryPage)
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
    ASSERT_TRUE(QDir().mkpath(dir));
    t.state->setShowPlanInNotch(true);
    t.state->setPlanRelayInstalled(true);
    t.state->setShowCodexPlanInNotch(true);
    t.state->setClaudePlanUsage(PlanUsage{PlanWindow{42, t.time.now().addSecs(3600)},
                                          PlanWindow{81, t.time.now().addSecs(86400)}, t.time.now()});
    for (const char *id : {"agent_claude-desktop", "agent_codex", "agent_gemini"})
        t.state->addTask(islandTask(id));

    t.state->setMode(IslandMode::hidden);
    ASSERT_TRUE(grab().save(dir + "/hidden.png"));
    t.state->setMode(IslandMode::compact);
    ASSERT_TRUE(grab().save(dir + "/compact.png"));
    // The countdown began four seconds ago out of ten, so the pictures show a bar that is partly
    // run down instead of a full one.
    t.state->setCollapseCountdown(CollapseCountdown{t.time.now().addSecs(-4), 10});
    // Goes through every value of the enumeration, so a page added later is pictured and checked
    // without a change here.
    for (IslandView v : allCases<IslandView>()) {
        open(v);
        const QImage image = grab();
        ASSERT_FALSE(image.isNull());
        // The body is drawn: the pixel just below the top centre is dark, not the backdrop.
        const QColor top = image.pixelColor(image.width() / 2, 4);
        // The window's backdrop is 40, 44, 52, well above the limit of 16, so a body that was not
        // drawn would fail here.
        EXPECT_LT(std::max({top.red(), top.green(), top.blue()}), 16) << rawValue(v).toStdString();
        ASSERT_TRUE(image.save(dir + "/expanded_" + rawValue(v) + ".png"));
        // No page shows the internal name of a view in its place.
        for (QQuickItem *i : findAll(root, [](QQuickItem *i) { return shown(i) && i->property("text").isValid(); })) {
            // Anything with a text property is looked at, not only plain text items, so labels on
            // buttons and other components are covered too.
            const QString shownText = i->property("text").toString();
            EXPECT_FALSE(shownText.endsWith(QLatin1String("View")) || shownText.endsWith(QLatin1String("Canvas"))
                         || shownText.contains(QLatin1String("CanvasView")))
                << rawValue(v).toStdString() << ": " << shownText.toStdString();
        }
    }
}


TEST_F(IslandQml, PagesShowWhatTheyMust)
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
    ASSERT_TRUE(QDir().mkpath(dir));
    t.state->addTask(islandTask("integration_claude", "pebblo"));
    t.state->setFocusId(QStringLiteral("integration_claude"));
    // Looks the page up afresh on every call, so it gives the page the host holds now and not one
    // from an earlier step.
    auto page = [&](IslandView v) { return pageOf(item("host_" + rawValue(v))); };
    auto save = [&](const QImage &image, const QString &name) {
        ASSERT_TRUE(image.save(dir + "/page_" + name + ".png"));
        // The island at four times its size, to look at its edges.
        const QRect body = windowRect(item("islandBody")).toAlignedRect().intersected(image.rect());
        ASSERT_TRUE(image.copy(body).scaled(body.size() * 3).save(dir + "/page_" + name + "_zoom.png"));
    };

    // A long multi-line command: the code block, then a gap, then the buttons.
    QString command = QStringLiteral("set -e\n");
    // Twelve lines on top of the first make a command of thirteen, long enough to press on the
    // buttons below it.
    for (int i = 0; i < 12; ++i)
        command += QStringLiteral("echo step %1 of a long script\n").arg(i);
    t.state->setPendingApproval(ApprovalInfo("s1", "Bash", command, "{}", "integration_claude"));
    open(IslandView::approval);
    QImage image = grab();
    save(image, "approval_long");
    QQuickItem *approval = page(IslandView::approval);
    ASSERT_NE(approval, nullptr);
    EXPECT_EQ(layoutFaults(root, approval, {"agentPhrase", "commandBlock", "denyButton", "allowButton"}), QStringList());
    // Measured in window pixels, so the gap must hold as it appears on screen, after the island's
    // scale.
    EXPECT_GE(windowRect(findItem(approval, "denyButton")).top() - windowRect(findItem(approval, "commandBlock")).bottom(),
              3.5);
    EXPECT_EQ(seamsIn(image, approval), QStringList());

    // A multi-select question of three options: every option, "Other…" and
    // Send are on screen without scrolling.
    AskQuestionItem sizes;
    sizes.question = QStringLiteral("Which sizes should the pebble come in?");
    sizes.header = QStringLiteral("Sizes");
    sizes.multiSelect = true;
    sizes.options = {AskQuestionOption("S", ""), AskQuestionOption("M", ""), AskQuestionOption("L", "")};
    AskQuestion q;
    q.questions = {sizes};
    t.state->setPendingQuestion(q);
    open(IslandView::question);
    image = grab();
    save(image, "question_multi");
    QQuickItem *question = page(IslandView::question);
    ASSERT_NE(question, nullptr);
    // These checks make no attempt to scroll: the two buttons at the end of the card must be whole
    // as the page first opens.
    EXPECT_EQ(layoutFaults(root, question, {"questionText", "option0", "option1", "option2", "otherButton",
                                             "proceedButton"}),
              QStringList());
    EXPECT_EQ(seamsIn(image, question), QStringList());
    // The island takes the card's own height, not an estimate of it.
    EXPECT_NEAR(item("islandBody")->height(),
                std::min(IslandConst::compactExpandedHeight, question->implicitHeight() + 52), 1);
    // When everything fits, the answers must not be draggable, or a press that slips would move
    // the options.
    EXPECT_FALSE(findItem(question, "answersScroller")->property("interactive").toBool());

    // The first of two questions with descriptions: both option rows whole.
    AskQuestionItem db;
    db.question = QStringLiteral("Which database?");
    db.header = QStringLiteral("Storage");
    db.options = {AskQuestionOption("Postgres", "A relational database"), AskQuestionOption("SQLite", "One file")};
    q.questions = {db, sizes};
    t.state->setPendingQuestion(q);
    // The page is already open, so it is not opened again: the new request has to replace the old
    // one in place. The page pointer from before stays in use.
    settle(100);
    image = grab();
    save(image, "question_rows");
    // Taller than the island allows: the rows scroll, the question stays.
    EXPECT_EQ(layoutFaults(root, question, {"questionText", "option0"}), QStringList());
    QQuickItem *answers = findItem(question, "answersScroller");
    ASSERT_NE(answers, nullptr);
    // Either outcome is accepted, as the height of the rows depends on the fonts present. If they
    // overflow there must be a scroll bar and the last button must be reachable; if not, all rows
    // must be whole at once.
    if (answers->property("contentHeight").toDouble() > answers->height()) {
        EXPECT_TRUE(shown(findItem(question, "answersScrollBar")));
        // The farthest scroll position is the content's height less the view's: 180 of content in
        // a view of 120 gives 60.
        answers->setProperty("contentY", answers->property("contentHeight").toDouble() - answers->height());
        settle(60);
        save(grab(), "question_rows_scrolled");
        EXPECT_GE(windowRect(findItem(question, "otherButton")).top(), windowRect(answers).top());
        EXPECT_LE(windowRect(findItem(question, "otherButton")).bottom(), windowRect(answers).bottom() + 0.5);
    } else {
        EXPECT_EQ(layoutFaults(root, question, {"questionText", "option0", "option1", "otherButton"}), QStringList());
    }
    // The card fills the island: no bare strip below it.
    EXPECT_GE(windowRect(question).bottom(), visibleContent(root).bottom() - 0.5);

    // The finished card's buttons draw clean at the island's scale.
    t.state->setPendingQuestion(std::nullopt);
    open(IslandView::finished);
    image = grab();
    save(image, "finished");
    QQuickItem *finished = page(IslandView::finished);
    EXPECT_EQ(layoutFaults(root, finished, {"returnButton", "okButton"}), QStringList());
    EXPECT_EQ(seamsIn(image, finished), QStringList());

    // Pages this version does not draw say so, never by an internal name.
    for (IslandView v : {IslandView::sessions, IslandView::upload, IslandView::recap, IslandView::settings,
                         IslandView::note, IslandView::wardrobe, IslandView::mail, IslandView::prompt}) {
        open(v);
        image = grab();
        save(image, rawValue(v));
        QStringList texts;
        for (QQuickItem *i : findAll(root, [](QQuickItem *i) { return shown(i) && i->property("text").isValid(); }))
            texts << i->property("text").toString();
        // The texts are joined with a separator, so that the end of one and the start of the next
        // cannot form a forbidden word together.
        const QString all = texts.join('|');
        // The header's tabs draw clean too, at 1 (sessions) and at 0.75.
        EXPECT_EQ(seamsIn(image, item("islandHeader")), QStringList()) << rawValue(v).toStdString();
        for (const char *internal : {"View", "Canvas"})
            EXPECT_FALSE(all.contains(QLatin1String(internal))) << rawValue(v).toStdString() << ": " << all.toStdString();
    }
}


TEST_F(IslandQml, ContentNeverCoversTheTabRow)
{
    t.state->setAnimationsEnabled(true);
    t.state->addTask(islandTask("agent_gemini"));
    open(IslandView::sessions);
    // The opening movement has to be over, because the tab row is measured once below and every
    // later sample is compared with that resting place.
    QTest::qWait(1200);
    QQuickItem *header = item("islandHeader");
    ASSERT_NE(header, nullptr);
    const QRectF tabs = windowRect(header);
    // What of an item is on screen: its rectangle cut by every clipping ancestor.
    auto visible = [](QQuickItem *i) {
        // The raw rectangle would not do: a page may slide beneath the tabs as long as a clipping
        // ancestor hides that part. What counts is the piece that remains visible.
        QRectF r = windowRect(i);
        for (QQuickItem *a = i->parentItem(); a; a = a->parentItem())
            if (a->clip())
                r = r.intersected(windowRect(a));
        return r;
    };
    for (IslandView to : {IslandView::tasks, IslandView::sessions, IslandView::tasks}) {
        t.state->setView(to);
        // Fetched after the change of page, since going to the tasks page removes hosts and coming
        // back makes them anew.
        QQuickItem *host = item("host_" + rawValue(to));
        double worst = 1e9;
        // Sixty samples 20 ms apart follow the change for about 1.2 seconds. Keeping the smallest
        // gap catches a page that rises over the tabs for a few frames and then settles correctly.
        for (int i = 0; i < 60; ++i) {
            QTest::qWait(20);
            const QRectF r = visible(host);
            // A negative gap means that the page's top is above the bottom of the tabs. Samples
            // where nothing can be seen, cut away entirely or nearly transparent, are left out.
            if (!r.isEmpty() && host->opacity() > 0.01)
                worst = std::min(worst, r.top() - tabs.bottom());
        }
        EXPECT_GE(worst, -0.5) << "the " << rawValue(to).toStdString() << " page rose over the tabs";
    }
}

TEST_F(IslandQml, PlanCardsWithReadings)
{
    // Real time is used here, and all readings are set relative to it, so the expected ages and
    // remaining times hold on whatever day the test runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The extra 30 seconds keep the label at "in 3 h 7 min" while the cards are built. With
    // exactly 3 h 7 min, the first moment to pass would turn it into 6 minutes.
    t.state->setClaudePlanUsage(PlanUsage{PlanWindow{42, now.addSecs(3 * 3600 + 7 * 60 + 30)},
                                          PlanWindow{81, now.addDays(4)}, now.addSecs(-300)});
    CodexPlanUsage codex;
    codex.sevenDay = PlanWindow{100, now.addDays(2)};
    codex.fiveHour = PlanWindow{12, now.addSecs(1800)};
    codex.resetCredits = 2;
    codex.resetCreditExpiresAt = QDateTime(QDate(2027, 3, 5), QTime(12, 0));
    codex.planType = QStringLiteral("pro");
    codex.updatedAt = now.addSecs(-7200);
    t.state->setCodexPlanUsage(codex);

    // The cards are put together from a piece of QML written here, apart from the island. The
    // address given to it begins with qrc:/, so its warnings pass the filter of the message
    // handler and fail the test as well.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pebblo.Island\n"
                      "Rectangle { color: 'black'; width: 640; height: 210; property QtObject s\n"
                      "  Column { width: 640; spacing: 10\n"
                      "    CardBackground { width: 640; height: 100\n"
                      "      ClaudePlanCardView { objectName: 'claude'; width: parent.width; appState: s } }\n"
                      "    CardBackground { width: 640; height: 100\n"
                      "      CodexPlanCardView { objectName: 'codex'; width: parent.width; appState: s } } } }",
                      QUrl("qrc:/test/Cards.qml"));
    // The state is passed at creation, so that the bindings of both cards find it from the start.
    // Creation returns null on an error in the text above, and the next line prints it.
    auto *cards = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"s", QVariant::fromValue<QObject *>(t.state.get())}}));
    ASSERT_NE(cards, nullptr) << qPrintable(component.errorString());
    QQuickView cardView(&engine, nullptr);
    cardView.setContent(QUrl(), nullptr, cards);
    cardView.resize(640, 210);
    cardView.show();
    settle(60);

    QQuickItem *claude = findItem(cards, "claude");
    EXPECT_EQ(text(findItem(claude, "planSubtitle")), "5 min ago");
    QQuickItem *five = findItem(claude, "gaugeRow0");
    EXPECT_EQ(text(findItem(five, "gaugePercent")), "42%");
    EXPECT_EQ(text(findItem(five, "gaugeReset")), "in 3 h 7 min");
    // The full gauge is 50 wide, as the row at 100% below shows, so 42% fills 50 * 0.42 = 21.
    EXPECT_EQ(findItem(five, "gaugeFill")->width(), 21);
    EXPECT_EQ(findItem(claude, "planStatusDot")->property("color").value<QColor>(), QColor("#F4505E"));
    QQuickItem *codexCard = findItem(cards, "codex");
    EXPECT_EQ(text(findItem(codexCard, "planSubtitle")), QString::fromUtf8("pro \u00B7 2 h ago"));
    EXPECT_EQ(text(findItem(codexCard, "resetsText")), QString::fromUtf8("2 available \u00B7 until Mar 5"));
    // The second row is the seven-day window, which stands at 100. The five-hour window at 12 is
    // in the row before it.
    EXPECT_EQ(findItem(findItem(codexCard, "gaugeRow1"), "gaugeFill")->width(), 50);

    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
    QDir().mkpath(dir);
    EXPECT_TRUE(cardView.grabWindow().save(dir + "/plan_cards.png"));
    delete cards;
}

TEST_F(IslandQml, HostsKeepTheirPageUntilASoloPage)
{
    open(IslandView::overview);
    // A guarded pointer turns null when the page is destroyed. That makes it possible to tell a
    // page that was kept from one made again.
    QPointer<QQuickItem> page = pageOf(item("host_overview"));
    ASSERT_FALSE(page.isNull());
    t.state->setView(IslandView::question);
    settle();
    t.state->setView(IslandView::overview);
    settle();
    // The very same object must be back, so whatever the page held, such as a scroll position,
    // survives a visit to another page.
    EXPECT_EQ(page.data(), pageOf(item("host_overview")));
    // A solo page removes every other host; the overview comes back anew.
    t.state->setView(IslandView::tasks);
    settle();
    EXPECT_TRUE(page.isNull());
    t.state->setView(IslandView::overview);
    settle();
    EXPECT_NE(pageOf(item("host_overview")), nullptr);
}

TEST_F(IslandQml, PagesAreMadeAheadWhileTheIslandRestsAndKept)
{
    t.state->setMode(IslandMode::compact);
    settle();
    settle(900);
    // Nearly a second at rest without warmPages must not create any host, so the pages found below
    // come from the warm-up and not from loading the island.
    EXPECT_EQ(item("host_approval"), nullptr) << "pages made before the warm-up";
    root->setProperty("warmPages", true);
    // Made at rest, before the island first opens.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *host = item("host_approval");
        // The host may appear before its page does, so both are waited for, up to eight seconds.
        return host && pageOf(host);
    }, 8000)) << "no page made ahead";
    QPointer<QQuickItem> page = pageOf(item("host_approval"));
    // Pages made ahead exist but are not displayed: the layer that holds them stays hidden while
    // the island is compact.
    EXPECT_FALSE(item("contentLayer")->isVisible());
    // A request opens onto that page, shown at once.
    open(IslandView::approval);
    // The same page object means that opening had nothing left to build.
    EXPECT_EQ(page.data(), pageOf(item("host_approval")));
    EXPECT_EQ(item("host_approval")->opacity(), 1);
    EXPECT_TRUE(item("contentLayer")->isVisible());
    t.state->setMode(IslandMode::compact);
    settle(400);
    EXPECT_FALSE(page.isNull()) << "the pages went when the island closed";
    EXPECT_FALSE(item("contentLayer")->isVisible());
}

TEST_F(IslandQml, MoveGripReportsTheDrag)
{
    open(IslandView::overview);
    QQuickItem *grip = item("moveGrip");
    ASSERT_NE(grip, nullptr);
    // The spies are set up before the press, or the first signal would be missed.
    QSignalSpy pressed(frame, &IslandFrameModel::moveGripPressed);
    QSignalSpy moved(frame, &IslandFrameModel::moveGripMoved);
    QSignalSpy released(frame, &IslandFrameModel::moveGripReleased);
    const QPoint p = grip->mapToScene(QPointF(11, 11)).toPoint();
    QTest::mousePress(view.get(), Qt::LeftButton, {}, p);
    QTest::mouseMove(view.get(), p + QPoint(30, 12));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, p + QPoint(30, 12));
    settle();
    ASSERT_EQ(pressed.count(), 1);
    // A drag may be reported in any number of steps, so at least one is asked for, while press and
    // release must come exactly once.
    ASSERT_GE(moved.count(), 1);
    ASSERT_EQ(released.count(), 1);
    const QPointF start = pressed[0][0].toPointF();
    const QPointF end = released[0][0].toPointF();
    // The difference between two reported points is compared, not the points themselves, so it
    // does not matter where their origin lies. The press is rounded to a whole pixel, hence the
    // slack of 1.5.
    EXPECT_NEAR(end.x() - start.x(), 30, 1.5);
    EXPECT_NEAR(end.y() - start.y(), 12, 1.5);
}

TEST_F(IslandQml, NoteSearchingAndResultPagesShowTheState)
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
    ASSERT_TRUE(QDir().mkpath(dir));
    t.state->setNoteMessage(QStringLiteral("Still waiting in GNOME Terminal. <b>not bold</b>"));
    open(IslandView::note);
    QQuickItem *note = pageOf(item("host_note"));
    ASSERT_NE(note, nullptr);
    QQuickItem *noteText = findItem(note, "noteText");
    ASSERT_NE(noteText, nullptr);
    EXPECT_TRUE(shown(noteText));
    // The tags must be read back and shown as typed. The format is checked as well, because the
    // property would return the same string even if the text were drawn in bold.
    EXPECT_EQ(text(noteText), QStringLiteral("Still waiting in GNOME Terminal. <b>not bold</b>"));
    EXPECT_EQ(noteText->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(item("placeholder_NoteView"), nullptr);
    // Inside the card, right of the mascot.
    const QRectF card = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
    const QRectF box = noteText->mapRectToScene(QRectF(0, 0, noteText->width(), noteText->height()));
    EXPECT_TRUE(card.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    ASSERT_TRUE(grab().save(dir + "/note_with_text.png"));
    t.state->setNoteMessage(QStringLiteral("Handled in Codex."));
    settle();
    // The text item found earlier is read again: a new message must reach the page already open.
    EXPECT_EQ(text(noteText), QStringLiteral("Handled in Codex."));

    t.state->setPromptContext(PromptContext::window(QStringLiteral("Firefox"), QStringLiteral("Release notes")));
    open(IslandView::searching);
    QQuickItem *searching = pageOf(item("host_searching"));
    ASSERT_NE(searching, nullptr);
    EXPECT_EQ(text(findItem(searching, "searchingContext")), QStringLiteral("Firefox — Release notes"));
    EXPECT_TRUE(shown(findItem(searching, "searchingTitle")));
    ASSERT_TRUE(grab().save(dir + "/searching_with_context.png"));

    // Four items are handed over so that the limit shows: rows 0 to 2 exist and row 3 is not made.
    t.state->setSearchResult(SearchResult(QStringLiteral("Three files mention it"),
                                          {ResultItem(QStringLiteral("app_state.cpp"), QStringLiteral("line 12")),
                                           ResultItem(QStringLiteral("README.md"), QStringLiteral("twice")),
                                           ResultItem(QStringLiteral("main.cpp"), QStringLiteral("once")),
                                           ResultItem(QStringLiteral("fourth.cpp"), QStringLiteral("cut"))},
                                          QStringLiteral("Searched the open project.")));
    open(IslandView::result);
    QQuickItem *result = pageOf(item("host_result"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(text(findItem(result, "resultTitle")), QStringLiteral("Three files mention it"));
    EXPECT_NE(findItem(result, "resultRow2"), nullptr);
    EXPECT_EQ(findItem(result, "resultRow3"), nullptr);
    QQuickItem *remark = findItem(result, "resultNote");
    EXPECT_EQ(text(remark), QStringLiteral("Searched the open project."));
    const QRectF resultCard = result->mapRectToScene(QRectF(0, 0, result->width(), result->height()));
    const QRectF remarkBox = remark->mapRectToScene(QRectF(0, 0, remark->width(), remark->height()));
    EXPECT_TRUE(resultCard.contains(remarkBox));
    ASSERT_TRUE(grab().save(dir + "/result_with_rows.png"));
}

TEST_F(IslandQml, TheIslandsOwnSettingsPage)
{
    // A value between whole seconds, and none of those offered: the label must cut it to 12s,
    // where rounding would give 13s, and no chip may be lit.
    t.state->setAutoCloseInterval(12.7);
    open(IslandView::settings);
    ASSERT_TRUE(shown(item("autoCloseText")));
    EXPECT_EQ(item("autoCloseText")->property("text").toString(), QString::fromUtf8("Auto-close · 12s"));
    for (const char *chip : {"autoCloseChip_10", "autoCloseChip_15", "autoCloseChip_30"})
        EXPECT_EQ(item(chip)->property("color").value<QColor>().alpha(), 0) << chip; // none selected
    click(item("autoCloseChip_15"));
    EXPECT_EQ(t.state->autoCloseInterval(), 15);
    // The fill is now the selected colour; before the press it was fully transparent.
    EXPECT_EQ(item("autoCloseChip_15")->property("color").value<QColor>(), QColor("#252830"));

    // Sound off dims the volume but leaves it as it was.
    t.state->setSoundVolume(0.1);
    click(item("islandSoundSwitch"));
    EXPECT_FALSE(t.state->soundEnabled());
    EXPECT_DOUBLE_EQ(item("islandVolume")->property("opacity").toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(t.state->soundVolume(), 0.1);
    // The slider ends at 0.2, so the volume of 0.1 set above is its middle and not a tenth of its
    // length.
    EXPECT_DOUBLE_EQ(item("islandVolume")->property("to").toDouble(), 0.2);

    QVariantList sections;
    NotificationCenter::defaultCenter().addObserver(
        IslandNotification::openFullSettings, [&](const QVariant &o) { sections.append(o); }, root);
    click(item("pillsLink"));
    click(item("fullSettingsLink"));
    // Stops the test on a wrong count, since both entries are read by index next.
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].toString(), "activepills");
    EXPECT_FALSE(sections[1].isValid()); // the section last shown

    // "Cuentas" asks for the workspace's accounts page.
    int accounts = 0;
    NotificationCenter::defaultCenter().addObserver(
        IslandNotification::openAccounts, [&](const QVariant &) { ++accounts; }, root);
    click(item("accountsLink"));
    EXPECT_EQ(accounts, 1);

    // The value before the press is kept, as the test asks only that it changes, not what it
    // becomes.
    const qint64 notices = t.state->incomingNotice();
    click(item("noticePreview"));
    EXPECT_NE(t.state->incomingNotice(), notices);
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(grab().save(dir + "/settings-page.png"));
}

// During the demo's chat step the prompt page is the demo's own chat, drawn
// by the island: the question and the reply as it grows, whole and apart
// on the card, the newest words in view; afterwards the workspace page
// comes back.
TEST_F(IslandQml, TheDemosChatStepShowsItsChatOnThePromptPage)
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
    ASSERT_TRUE(QDir().mkpath(dir));
    // Looks the page up each time, because the demo replaces the page inside the same host. A
    // pointer from before the switch would be out of date.
    auto promptPage = [&] { return pageOf(item("host_prompt")); };
    open(IslandView::prompt);
    ASSERT_NE(promptPage(), nullptr);
    EXPECT_EQ(promptPage()->objectName(), "workspacePage");

    frame->setDemoChat(true);
    settle();
    QQuickItem *chat = promptPage();
    ASSERT_NE(chat, nullptr);
    // The view is still the prompt; turning the demo's chat on swaps the page without any change
    // of view.
    EXPECT_EQ(chat->objectName(), "demoChatView");
    const QString question = QStringLiteral("What did you change in LoginForm?");
    const QString reply = QStringLiteral(
        "I refactored LoginForm.tsx to be type-safe and resilient. The main change is wrapping handleSubmit "
        "in useCallback so it only recreates when its dependencies change, and adding a proper "
        "try/catch/finally block so loading is always reset even on error.");
    auto texts = [&] {
        QStringList out;
        for (QQuickItem *i : findAll(chat, [](QQuickItem *i) { return i->objectName() == "demoChatText" && shown(i); }))
            out << text(i);
        return out;
    };
    // With no messages yet there must be no bubbles, so the texts found later come from the
    // history set below.
    EXPECT_EQ(texts(), QStringList());

    ChatMessage answer(ChatRole::assistant, QString());
    t.state->setChatHistory({ChatMessage(ChatRole::user, question), answer});
    const QStringList words = reply.split(' ');
    QString grown;
    for (int i = 0; i < words.size(); ++i) {
        // Words are joined again with the single spaces they were split at, so the last round
        // gives the reply exactly.
        grown += (i ? " " : "") + words.at(i);
        // A copy is changed and set back as a whole, because the page learns of new text through
        // the setter.
        ChatMessageList history = t.state->chatHistory();
        history[1].content = grown;
        t.state->setChatHistory(history);
        if (i == 2) {
            settle();
            EXPECT_EQ(texts(), (QStringList{question, "I refactored LoginForm.tsx"}));
            ASSERT_TRUE(grab().save(dir + "/page_prompt_demo_chat_start.png"));
        }
    }
    settle(60);
    EXPECT_EQ(texts(), (QStringList{question, reply}));
    QImage image = grab();
    ASSERT_TRUE(image.save(dir + "/page_prompt_demo_chat_grown.png"));
    // The newest words are on the card, not scrolled away or under the tabs.
    const auto bubbles = findAll(chat, [](QQuickItem *i) { return i->objectName() == "demoChatText" && shown(i); });
    ASSERT_EQ(bubbles.size(), 2);
    const QRectF content = visibleContent(root);
    QQuickItem *scroller = bubbles.last()->parentItem();
    // Climbs to the nearest ancestor that clips, which is what bounds the visible part of the
    // chat. Without one there would be nothing to measure against, so the test stops.
    while (scroller && !scroller->clip())
        scroller = scroller->parentItem();
    ASSERT_NE(scroller, nullptr);
    const QRectF room = windowRect(scroller).intersected(content);
    EXPECT_LE(windowRect(bubbles.last()).bottom(), room.bottom() + 0.5);
    EXPECT_GE(windowRect(bubbles.last()).left(), room.left() - 0.5);
    EXPECT_LE(windowRect(bubbles.last()).right(), room.right() + 0.5);
    EXPECT_GE(room.top(), windowRect(item("islandHeader")).bottom() - 0.5);
    // Nothing of the chat lies under the resting mascot.
    for (QQuickItem *mascot : findAll(root, [](QQuickItem *i) { return i->objectName() == "botResting" && shown(i); }))
        for (QQuickItem *bubble : bubbles) {
            // The overlap is cut to the visible room, so a part of a bubble that is scrolled away
            // behind the mascot does not count.
            const QRectF overlap = windowRect(bubble).intersected(windowRect(mascot)).intersected(room);
            EXPECT_TRUE(overlap.width() < 0.5 || overlap.height() < 0.5) << text(bubble).left(20).toStdString();
        }
    // The question sits right of the reply's start and above it.
    EXPECT_GT(windowRect(bubbles.first()).right(), windowRect(bubbles.last()).left());
    EXPECT_LE(windowRect(bubbles.first()).bottom(), windowRect(bubbles.last()).top());

    frame->setDemoChat(false);
    // The workspace page must return while the prompt stays open, again without a change of view.
    settle();
    ASSERT_NE(promptPage(), nullptr);
    EXPECT_EQ(promptPage()->objectName(), "workspacePage");
}
