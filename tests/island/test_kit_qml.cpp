// The shared card pieces as QML draws them: sizes, colours, texts, the
// pressed look and the flash of the context chip.

#include "island/island_kit.h"
#include "island/solid_core.h"

#include "model/agent_task.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Searches depth first and tests the root before its children, so the first match in that order
// wins when names repeat. It walks the visual children, not the QObject children. A null root
// gives null, which lets calls be nested: a missing outer item makes the inner search return null
// too.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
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

// Gives each test a fresh engine with the island types registered, and a window to show a snippet
// in. A test calls load() first, then reads properties of the items, sends mouse events to the
// view, or calls grab() to look at pixels.
class KitQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The graphics API has to be chosen before a window sets up its scene graph, hence here
        // and not in load(). The software renderer draws without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        registerIslandTypes(&engine);
    }

    // Wraps the body in a black Rectangle of the given size and shows it. The body is pasted
    // inside that root, so it may declare properties of the root as well as child items. Returns
    // null after recording a failure when the QML doesn't compile; callers that go on to use the
    // root should assert on it.
    QQuickItem *load(const QByteArray &body, QSize size = QSize(300, 200))
    {
        const QByteArray source = "import QtQuick\nimport Pebblo.Island\nimport Pebblo.IslandKit\n"
                                  "Rectangle { color: '#000000'; width: " + QByteArray::number(size.width())
            + "; height: " + QByteArray::number(size.height()) + "\n" + body + "\n}\n";
        view = std::make_unique<QQuickView>(&engine, nullptr);
        // The component can be a local: the item it creates does not need it once created.
        QQmlComponent component(&engine);
        component.setData(source, QUrl("qrc:/test/Kit.qml"));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        // The error string is the useful part of a failure here, as it names the line within the
        // assembled source.
        EXPECT_NE(item, nullptr) << qPrintable(component.errorString());
        if (!item)
            return nullptr;
        // The item was built from a string, so there is no URL or component to pass. The view
        // takes the item over, and the returned pointer is valid as long as this view exists.
        view->setContent(QUrl(), nullptr, item);
        view->resize(size);
        view->show();
        // Runs the event loop so that bindings, layout and the first frame are done before a test
        // reads sizes.
        QTest::qWait(30);
        return item;
    }

    // Waits before grabbing so that property changes made just before reach the picture. Tests
    // index the image with item coordinates, which assumes a device pixel ratio of 1.
    QImage grab()
    {
        QTest::qWait(30);
        return view->grabWindow();
    }

    // Declared before the view, and therefore destroyed after it: the items in the view still need
    // their engine while they go.
    QQmlEngine engine;
    std::unique_ptr<QQuickView> view;
};

} // namespace

TEST_F(KitQml, CardBackgroundPanelOutlineAndWash)
{
    QQuickItem *root = load("CardBackground { objectName: 'card'; x: 10; y: 10; width: 280; height: 100; wash: 'red' }\n"
                            "CardBackground { objectName: 'plain'; x: 10; y: 120; width: 280; height: 70 }",
                            QSize(300, 200));
    ASSERT_NE(root, nullptr);
    const QImage image = grab();
    // The panel's middle is the card colour; a red wash tints the lower middle.
    const QColor washed = image.pixelColor(150, 100);
    // Row 100 lies 90 pixels down a card that starts at 10 and is 100 high, where the glow is
    // strong. The margin of 20 keeps a neutral grey from passing as red.
    EXPECT_GT(washed.red(), washed.green() + 20);
    const QColor plain = image.pixelColor(150, 180);
    // Without a wash the panel is one flat colour, so an exact match is possible.
    EXPECT_EQ(plain, QColor("#141518"));
    // The glow rises from below: weaker towards the top edge.
    const QColor top = image.pixelColor(150, 14);
    // Row 14 is 4 pixels below the card's top edge, in the same column as the washed sample.
    EXPECT_LT(top.red(), washed.red());
    // Outside the rounded corner the backdrop shows.
    EXPECT_EQ(image.pixelColor(11, 11), QColor(Qt::black));
}

// The open island draws its cards scaled at fractional places: the opaque
// middle laid over a plain card and over the island's body changes no pixel,
// and steps aside while a fade shows what is behind.
TEST_F(KitQml, SolidMiddlesLeaveTheScaledSurfacesAsDrawn)
{
    // The numbers are chosen to miss whole pixels: the first card's left edge falls at 3.25 + 7.3
    // × 0.75 = 8.725 and its top at 5.5 + 11.7 × 0.75 = 14.275. An opaque middle that rounded
    // outwards would cover blended edge pixels and show up in the comparison.
    QQuickItem *root = load("Item { objectName: 'scaled'; x: 3.25; y: 5.5; width: 380; height: 240; scale: 0.75\n"
                            "  transformOrigin: Item.TopLeft\n"
                            "  IslandShape { width: 370; height: 230; shapeWidth: 370; shapeHeight: 230; cornerRadius: 28\n"
                            "    topRadius: -9; fillColor: 'black'\n"
                            "    SolidCore { objectName: 'bodyCore'; x: 32; y: 13; width: 306; height: 213 } }\n"
                            "  CardBackground { x: 7.3; y: 11.7; width: 322; height: 98 }\n"
                            "  CardBackground { x: 17.9; y: 121.35; width: 288; height: 98; wash: 'red' } }",
                            QSize(300, 200));
    ASSERT_NE(root, nullptr);
    QList<SolidCoreItem *> cores = root->findChildren<SolidCoreItem *>();
    // One in the island's body and two in each of the two cards; the washed card has its pair as
    // well, though they don't draw.
    ASSERT_EQ(cores.size(), 5);
    // Grabbed before drawn() is read, so that the answer belongs to a frame that has been
    // rendered.
    const QImage with = grab();
    int drawn = 0;
    for (SolidCoreItem *core : cores)
        drawn += core->drawn() && core->isVisible() ? 1 : 0;
    EXPECT_EQ(drawn, 3); // the body's and the plain card's two; none on the washed card
    // Hiding the cores leaves the surfaces beneath them as the sole source of the second picture.
    for (SolidCoreItem *core : cores)
        core->setVisible(false);
    const QImage without = grab();
    // The loops index both images with the first one's size, so a mismatch must stop the test.
    ASSERT_EQ(with.size(), without.size());
    int differing = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            differing += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);

    for (SolidCoreItem *core : cores)
        core->setVisible(true);
    // The opacity is set on an ancestor, not on the core: a core has to notice inherited fading
    // too.
    findItem(root, "scaled")->setOpacity(0.5);
    // The picture is thrown away; the call is there to render a frame in which the core can update
    // its state.
    grab();
    EXPECT_FALSE(qobject_cast<SolidCoreItem *>(findItem(root, "bodyCore"))->drawn());
    findItem(root, "scaled")->setOpacity(1);
    grab();
    EXPECT_TRUE(qobject_cast<SolidCoreItem *>(findItem(root, "bodyCore"))->drawn());
}

TEST_F(KitQml, TextButtonsAreTheirCaptionPlusPadding)
{
    QQuickItem *root = load("PrimaryButton { objectName: 'allow'; title: 'Allow'; x: 10; y: 10 }\n"
                            "SecondaryButton { objectName: 'deny'; verbatim: true; title: 'Deny <b>x</b>'; kbd: 'esc'; x: 10; y: 60 }");
    QQuickItem *allow = findItem(root, "allow");
    QQuickItem *caption = findItem(allow, "caption");
    ASSERT_NE(caption, nullptr);
    // The sum holds for a button without a key cap: the hidden cap must add nothing to the width.
    EXPECT_DOUBLE_EQ(allow->width(), caption->width() + 26);
    EXPECT_DOUBLE_EQ(allow->height(), caption->height() + 14);
    EXPECT_EQ(caption->property("text").toString(), "Allow");
    EXPECT_FALSE(findItem(allow, "keyCap")->isVisible());

    QQuickItem *deny = findItem(root, "deny");
    QQuickItem *denyCaption = findItem(deny, "caption");
    QQuickItem *keyCap = findItem(deny, "keyCap");
    EXPECT_TRUE(keyCap->isVisible());
    // The gap between the caption's right edge and the key cap's left edge.
    EXPECT_DOUBLE_EQ(keyCap->x() - (denyCaption->x() + denyCaption->width()), 7);
    EXPECT_DOUBLE_EQ(keyCap->opacity(), 0.55);
    EXPECT_EQ(denyCaption->property("text").toString(), "Deny <b>x</b>");
    // Plain text keeps the tags visible as typed; rich text would turn them into bold type.
    EXPECT_EQ(denyCaption->property("textFormat").toInt(), int(Qt::PlainText));

    // The button's type is defined in QML, so its signal is reached by name. The deletion is
    // deferred because the item is still in its own signal handler at that moment.
    QObject::connect(allow, SIGNAL(clicked()), allow, SLOT(deleteLater()));
    // The button starts at (10, 10), so this point is inside it.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::qWait(30);
    // The button is gone from here on, and the pointers to it and its caption must not be used
    // again.
    EXPECT_EQ(findItem(root, "allow"), nullptr); // its click ran
}

TEST_F(KitQml, IconButtonShrinksWhilePressed)
{
    QQuickItem *root = load("IconButton { objectName: 'send'; buttonStyle: 'send'; x: 10; y: 10; accessibleName: 'Send' }");
    QQuickItem *button = findItem(root, "send");
    EXPECT_EQ(button->width(), 28);
    EXPECT_EQ(button->scale(), 1);
    // The centre of a 28-pixel button placed at 10: 10 + 14 = 24.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(24, 24));
    QTest::qWait(20);
    // The pressed state is read while the button is still held down; the release below must bring
    // the scale back to exactly 1.
    EXPECT_DOUBLE_EQ(button->scale(), 0.94);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(24, 24));
    QTest::qWait(20);
    EXPECT_EQ(button->scale(), 1);
    EXPECT_EQ(grab().pixelColor(24, 24), QColor("#F5F6F8"));
}

TEST_F(KitQml, MailFieldsLineUp)
{
    QQuickItem *root = load("Column { width: 280; spacing: 4\n"
                            "  MailField { objectName: 'to'; width: 280; label: 'To'; placeholder: 'name@example.com' }\n"
                            "  MailField { objectName: 'subject'; width: 280; label: 'Subject'; text: 'Hi' } }");
    QQuickItem *to = findItem(root, "to");
    QQuickItem *subject = findItem(root, "subject");
    // Both fields start at the same x although their labels differ in length, which is what lines
    // the inputs up.
    EXPECT_DOUBLE_EQ(to->property("fieldX").toDouble(), 62);
    EXPECT_DOUBLE_EQ(subject->property("fieldX").toDouble(), 62);
    EXPECT_EQ(findItem(subject, "mailInput")->property("text").toString(), "Hi");
}

TEST_F(KitQml, AgentLabelCodeBlockAndShimmer)
{
    // The colour 'zz' is deliberately unparsable, and the name and code hold markup and a hidden
    // direction character. The doubled backslash leaves an escape for the QML string to decode.
    QQuickItem *root = load(
        "AgentWho { objectName: 'nobody'; label: 'needs permission' }\n"
        "AgentWho { objectName: 'who'; y: 30; hasTask: true; taskName: '<i>Claude</i>'; taskColor: 'zz'; label: 'needs permission' }\n"
        "CodeBlock { objectName: 'code'; y: 60; width: 280; text: 'rm \\u202e-rf' }\n"
        "ShimmeringText { objectName: 'empty'; y: 120; text: '' }\n"
        "ShimmeringText { objectName: 'shimmer'; y: 150; text: 'Searching the web'; font.pixelSize: 14 }");
    QQuickItem *nobody = findItem(root, "nobody");
    EXPECT_FALSE(findItem(nobody, "agentDot")->isVisible());
    // With no task the phrase moves to the left edge, leaving no room for the hidden dot and name.
    EXPECT_DOUBLE_EQ(findItem(nobody, "agentPhrase")->x(), 0);
    QQuickItem *who = findItem(root, "who");
    EXPECT_TRUE(findItem(who, "agentDot")->isVisible());
    // An unparsable task colour gives black, and the dot is still shown.
    EXPECT_EQ(findItem(who, "agentDot")->property("color").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(findItem(who, "agentName")->property("text").toString(), "<i>Claude</i>");
    // The direction character is replaced by its visible code in brackets, so the command reads in
    // the order it is stored.
    EXPECT_EQ(findItem(findItem(root, "code"), "codeText")->property("text").toString(), QString::fromUtf8("rm ⟨U+202E⟩-rf"));
    EXPECT_EQ(findItem(root, "empty")->width(), 0);
    EXPECT_GT(findItem(root, "shimmer")->width(), 50);
    const QImage image = grab();
    // The shimmer's middle is brighter than its start.
    QQuickItem *shimmer = findItem(root, "shimmer");
    // Samples a single row through the middle of the text. Taking the brightest pixel of each
    // range makes the gaps between letters harmless. For a text 120 wide the second range covers
    // columns 42 to 53.
    const int y = int(shimmer->y() + shimmer->height() / 2);
    int leftMax = 0, middleMax = 0;
    for (int x = 0; x < 12; ++x)
        leftMax = std::max(leftMax, image.pixelColor(x, y).lightness());
    for (int x = int(shimmer->width() * 0.35); x < int(shimmer->width() * 0.45); ++x)
        middleMax = std::max(middleMax, image.pixelColor(x, y).lightness());
    EXPECT_GT(middleMax, leftMax);
}

namespace {

// Qt's message handler is a plain function without a context argument, so the list it fills is
// reached through this pointer. Null means that nothing is collected.
QStringList *caughtWarnings = nullptr;

// While installed it replaces the usual output: messages other than warnings are dropped.
void catchWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (caughtWarnings && type == QtWarningMsg)
        caughtWarnings->append(message);
}

} // namespace

// Whether a code block scrolls decides its text's width (room for the scroll
// bar), and that width its wrapping: as the block narrows and widens through
// the widths where its text needs a line more without the bar's room (a card
// growing with the island's spring), it settles without a binding loop, and
// either shows all its text or scrolls it.
TEST_F(KitQml, ACodeBlockAtItsScrollingThresholdSettlesWithoutALoop)
{
    // Fifty letters without a space can break at arbitrary places, so the number of lines depends
    // on the width alone.
    QQuickItem *root = load("CodeBlock { objectName: 'code'; width: 300; maxHeight: 45; text: '" +
                            QByteArray(50, 'x') + "' }", QSize(320, 120));
    ASSERT_NE(root, nullptr);
    QQuickItem *block = findItem(root, "code");
    QQuickItem *text = findItem(block, "codeText");
    QQuickItem *scroller = findItem(block, "commandScroller");
    QStringList warnings;
    // Set before the handler is installed and cleared after it is removed, since the list is a
    // local of this test.
    caughtWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(catchWarning);
    bool sawBoth[2] = {false, false};
    // Moves one pixel at a time so that the narrow range around the threshold isn't jumped over.
    for (int w = 300; w >= 120; --w) {
        block->setWidth(w);
        const bool scrolls = block->property("scrolls").toBool();
        sawBoth[scrolls] = true;
        // Checks both outcomes: a scrolling block must have more content than room, and one that
        // doesn't scroll must fit its text plus 10 of padding. The 0.01 absorbs rounding in the
        // layout.
        if (scrolls)
            EXPECT_GT(scroller->property("contentHeight").toDouble(), scroller->height()) << w;
        else
            EXPECT_LE(text->property("implicitHeight").toDouble() + 10, block->height() + 0.01) << w;
    }
    qInstallMessageHandler(previous);
    caughtWarnings = nullptr;
    // Guards the test itself: if one state never occurred, the absence of warnings would prove
    // nothing.
    EXPECT_TRUE(sawBoth[0] && sawBoth[1]) << "the widths never crossed the threshold";
    // Qt reports a loop as a warning and not as an error, so it has to be looked for in the
    // collected text.
    EXPECT_TRUE(warnings.filter(QStringLiteral("Binding loop")).isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(KitQml, ContextChipFlashesOnce)
{
    QQuickItem *root = load("ContextChip { objectName: 'chip'; x: 20; y: 20; label: 'Firefox \u00B7 x.y'; animate: false }");
    QQuickItem *chip = findItem(root, "chip");
    // The flash begins at its peak on creation and has to outlast the wait inside load() to be
    // seen here.
    EXPECT_TRUE(chip->property("glowing").toBool());
    EXPECT_DOUBLE_EQ(chip->scale(), 1.06);
    // Long enough for the flash to end by itself; nothing else in the test resets it.
    QTest::qWait(600);
    EXPECT_FALSE(chip->property("glowing").toBool());
    EXPECT_DOUBLE_EQ(chip->scale(), 1);
}

TEST_F(KitQml, PlanCardsPicture)
{
    QQuickItem *root = load("Column { width: 640; spacing: 10\n"
                            "  CardBackground { width: 640; height: 100\n"
                            "    ClaudePlanCardView { objectName: 'claude'; width: parent.width } }\n"
                            "  CardBackground { width: 640; height: 100\n"
                            "    CodexPlanCardView { objectName: 'codex'; width: parent.width } } }",
                            QSize(640, 210));
    ASSERT_NE(root, nullptr);
    QQuickItem *claude = findItem(root, "claude");
    // No reading has been supplied, so these are the texts and dashes of the empty state. Claude's
    // card already has a second gauge row at this point, while Codex's has just one.
    EXPECT_EQ(findItem(claude, "planSubtitle")->property("text").toString(), "Waiting for the first reading");
    EXPECT_NE(findItem(claude, "gaugeRow1"), nullptr);
    EXPECT_TRUE(findItem(findItem(claude, "gaugeRow0"), "gaugeDash")->isVisible());
    QQuickItem *codex = findItem(root, "codex");
    EXPECT_EQ(findItem(codex, "planSubtitle")->property("text").toString(), QString::fromUtf8("Asking Codex\u2026"));
    EXPECT_EQ(findItem(codex, "gaugeRow1"), nullptr);
    EXPECT_EQ(findItem(codex, "resetsText")->property("text").toString(), QString::fromUtf8("\u2014"));
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
    // Saving an image doesn't create folders. An existing folder counts as success here.
    QDir().mkpath(dir);
    EXPECT_TRUE(grab().save(dir + "/plan_cards_empty.png"));
}

TEST_F(KitQml, AgentLabelFromATaskValue)
{
    // The property line becomes part of the root, and it stays undefined until the test sets it:
    // AgentWho has to accept a task that isn't there yet.
    QQuickItem *root = load("property var agent\nAgentWho { objectName: 'who'; task: parent.agent; label: 'Claude Code finished' }");
    ASSERT_NE(root, nullptr);
    QQuickItem *who = findItem(root, "who");
    EXPECT_FALSE(findItem(who, "agentDot")->isVisible());
    // Setting the root's property triggers the binding, so the label must pick up the name and
    // colour without being reloaded.
    root->setProperty("agent", QVariant::fromValue(AgentTask("agent_codex", "Codex", "#10A37F", BotState::finished, 0,
                                                             {}, AgentSource::agent)));
    QTest::qWait(10);
    EXPECT_TRUE(findItem(who, "agentDot")->isVisible());
    EXPECT_EQ(findItem(who, "agentName")->property("text").toString(), "Codex");
    EXPECT_EQ(findItem(who, "agentDot")->property("color").value<QColor>(), QColor("#10A37F"));
}

namespace {

// An animation timer that never ticks: what moves an animation then is
// Kit.endOnTime alone.
class StillAnimationDriver : public QAnimationDriver
{
};

} // namespace

TEST_F(KitQml, AnAnimationEndsAtItsDesignedEndBetweenTheTimersTicks)
{
    StillAnimationDriver driver;
    // Once installed, this driver is the animations' source of time. The base class moves on when
    // advance() is called, and nothing here calls it.
    driver.install();
    QQmlComponent component(&engine);
    // Two equal animations are given a designed end at 120 ms; b is stopped straight away, with
    // its end still scheduled.
    component.setData("import QtQuick\nimport Pebblo.IslandKit\n"
                      "Item { id: r; property real v: 0; property real w: 0\n"
                      "  NumberAnimation { id: a; target: r; property: 'v'; to: 100; duration: 120 }\n"
                      "  NumberAnimation { id: b; target: r; property: 'w'; to: 100; duration: 120 }\n"
                      "  function go() { a.start(); Kit.endOnTime(a, 120); b.start(); Kit.endOnTime(b, 120); b.stop() }\n"
                      "  function running() { return a.running }\n}",
                      QUrl("qrc:/test/EndOnTime.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << qPrintable(component.errorString());
    QMetaObject::invokeMethod(root.get(), "go");
    QTest::qWait(50);
    // At 50 ms the value is still 0, which shows that the driver really holds the animation still.
    EXPECT_EQ(root->property("v").toDouble(), 0.0);
    // Brings the total to about 200 ms, well past the designed 120.
    QTest::qWait(150);
    EXPECT_EQ(root->property("v").toDouble(), 100.0);
    QVariant running;
    // A QML function without type annotations returns a QVariant, so the result has to be received
    // as one.
    QMetaObject::invokeMethod(root.get(), "running", Q_RETURN_ARG(QVariant, running));
    EXPECT_FALSE(running.toBool());
    // One stopped before its end stays where it was stopped.
    EXPECT_EQ(root->property("w").toDouble(), 0.0);
    // The animations are destroyed while the driver is still installed.
    root.reset();
    driver.uninstall();
}

// The frame that shows an animation's end comes at once, not at the
// platform's next update slot a frame later (16 ms at 60 Hz).
TEST_F(KitQml, AnAnimationsLastFrameIsDrawnAsItEnds)
{
    QQuickItem *root = load("Rectangle { id: bar; objectName: 'bar'; width: 10; height: 10; color: 'red'\n"
                            "  NumberAnimation { id: a; target: bar; property: 'width'; to: 90; duration: 150 }\n"
                            "  function go() { a.start(); Kit.endOnTime(a, 150) } }");
    ASSERT_NE(root, nullptr);
    QQuickItem *bar = findItem(root, "bar");
    ASSERT_NE(bar, nullptr);
    StillAnimationDriver driver;
    driver.install();
    QElapsedTimer clock;
    double endAt = -1, frameAt = -1;
    // Notes when the width reaches its final value, in milliseconds since the clock started.
    QObject::connect(bar, &QQuickItem::widthChanged, bar, [&] {
        if (bar->width() == 90)
            endAt = clock.nsecsElapsed() / 1e6;
    });
    // Frames before the end are ignored, and the first one after it is kept; later frames don't
    // overwrite it.
    QObject::connect(view.get(), &QQuickWindow::frameSwapped, bar, [&] {
        if (endAt >= 0 && frameAt < 0)
            frameAt = clock.nsecsElapsed() / 1e6;
    });
    clock.start();
    QMetaObject::invokeMethod(bar, "go");
    QTest::qWait(300);
    driver.uninstall();
    // Also fails if the end never came, as endAt would still be -1.
    ASSERT_GE(endAt, 150);
    ASSERT_GE(frameAt, endAt);
    // Waiting for the next slot could cost up to 16 ms, so 5 ms tells the two behaviours apart.
    EXPECT_LT(frameAt - endAt, 5) << "the end's frame came " << frameAt - endAt << " ms after the end";
    // Column 80 is outside the initial width of 10 and inside the final 90, so red there shows the
    // end state.
    EXPECT_EQ(view->grabWindow().pixelColor(80, 5), QColor(Qt::red));
}
