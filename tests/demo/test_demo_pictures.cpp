// The island while the demo plays, drawn offscreen at its main steps on
// virtual time: each picture saved under artifacts/demo/ and checked for
// the page and the texts that step must show.

#include "demo/demo_engine.h"
#include "island/island_frame_model.h"
#include "island/island_kit.h"
#include "island/island_test_support.h"
#include "island/session_view_types.h"
#include "state/island_notifications.h"
#include "support/quick_items.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {


// The texts on screen, inside the window.
QStringList shownTexts(QQuickView &view)
{
    QStringList texts;
    const QRectF window(0, 0, view.width(), view.height());
    // Matching on the class name avoids Qt's private headers and also catches QML types derived
    // from Text. TextInput and TextEdit are separate classes, so what they hold is not collected.
    for (QQuickItem *i : findAll(view.rootObject(), [](QQuickItem *i) { return i->inherits("QQuickText"); })) {
        if (!shown(i) || i->property("text").toString().isEmpty())
            continue;
        // The centre decides: in a 720 wide window, a 100 wide text at x 650 has its centre at 700
        // and counts, while one at x 700 has it at 750 and is left out.
        const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        if (window.contains(r.center()))
            texts << i->property("text").toString();
    }
    return texts;
}

} // namespace

TEST(DemoPictures, TheIslandAtTheDemosMainSteps)
{
    // Qt wants the graphics API chosen before the first QQuickWindow exists, so this precedes the
    // view. The software renderer needs no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    IslandTestState t;
    SessionViewServices::install(t.state.get(), nullptr, nullptr, &t.time);
    t.state->setAnimationsEnabled(false);
    t.state->setNotchWidth(184);
    t.state->setNotchHeight(32);
    t.state->setIsPresent(true);
    t.state->setTasks({AgentTask(QStringLiteral("integration_claude"), QStringLiteral("Claude"), QStringLiteral("#D97757"),
                                 BotState::idle, {}, AgentSource::agent)});
    t.state->setMode(IslandMode::compact);

    // What the island window does with the demo's notifications.
    NotificationCenter center;
    // A notification whose object holds no IslandView is ignored, leaving both mode and view as
    // they were.
    center.addObserver(IslandNotification::hookExpand, [&t](const QVariant &object) {
        if (const IslandView *v = NotificationCenter::objectAs<IslandView>(object)) {
            t.state->setMode(IslandMode::expanded);
            t.state->setView(*v);
        }
    });
    center.addObserver(IslandNotification::islandCollapse, [&t](const QVariant &) { t.state->setMode(IslandMode::compact); });

    // State, scheduler and clock are the same objects the view services got, so the demo and the
    // island share one state and one time.
    DemoEngine::Dependencies deps;
    deps.state = t.state.get();
    deps.scheduler = &t.time;
    deps.clock = &t.time;
    deps.sound = &t.sound;
    deps.center = &center;
    deps.recap = &RecapStore::shared(); // the one the recap page reads; the test home is private
    DemoEngine engine(deps);

    QQmlEngine qml;
    registerIslandTypes(&qml);
    QQuickView view(&qml, nullptr);
    view.setColor(QColor(40, 44, 52));
    // Must come before setSource, which creates the root item; its bindings then find appState at
    // their first evaluation.
    view.setInitialProperties({{"appState", QVariant::fromValue<QObject *>(t.state.get())}});
    view.setSource(QUrl(QStringLiteral("qrc:/Pebblo/Island/IslandRoot.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(720, 440);
    view.show();
    auto *frame = view.rootObject()->property("frame").value<IslandFrameModel *>();
    ASSERT_NE(frame, nullptr);
    // Puts the frame model on the virtual clock too, so it keeps step with the engine.
    frame->setClock(&t.time);
    // Connected before engine.start(), so the change to active reaches the root item as well.
    QObject::connect(&engine, &DemoEngine::isActiveChanged, [&] { view.rootObject()->setProperty("demoActive", engine.isActive()); });
    QObject::connect(&engine, &DemoEngine::chatShowingChanged, [&] { view.rootObject()->setProperty("demoChat", engine.chatShowing()); });

    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/demo";
    ASSERT_TRUE(QDir().mkpath(dir));
    struct Step
    {
        const char *name;
        // Counted from the previous step, not from the start: 1000, 7000 and 8500 put the question
        // at 16500 ms. Changing one value shifts all later steps.
        qint64 advanceMs;
        IslandView view;
        QStringList texts; // each must show somewhere on the island
    };
    const Step steps[] = {
        {"1-overview-working", 1000, IslandView::overview, {QStringLiteral("DEMO")}},
        {"2-approval", 7000, IslandView::approval, {QStringLiteral("npm test")}},
        {"3-question", 8500, IslandView::question, {QStringLiteral("Which test reporter format?"), QStringLiteral("Dot")}},
        {"4-finished", 8500, IslandView::finished,
         {QStringLiteral("All 23 tests pass (Verbose). Auth refactor complete — 94 % coverage.")}},
        {"5-chat", 6000, IslandView::prompt,
         {QStringLiteral("What did you change in LoginForm?"), QStringLiteral("I refactored LoginForm.tsx to be type-safe")}},
        {"6-recap", 4500, IslandView::recap, {QStringLiteral("Your week with agents"), QStringLiteral("+3412 / -891")}},
    };
    engine.start();
    t.time.advance(0);
    for (const Step &s : steps) {
        t.time.advance(s.advanceMs);
        // Real time, for the event loop to update and render the scene; the virtual clock moves
        // only through advance.
        QTest::qWait(80);
        // EXPECT lets the run go on, so a step with the wrong view still gets its picture saved.
        EXPECT_EQ(t.state->view(), s.view) << s.name;
        const QImage image = view.grabWindow();
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.save(dir + QLatin1Char('/') + QLatin1String(s.name) + QStringLiteral(".png")));
        // Joined by newlines, so an expected text may be part of an item's text but cannot match
        // across two items.
        const QString all = shownTexts(view).join(QLatin1Char('\n'));
        for (const QString &text : s.texts)
            EXPECT_TRUE(all.contains(text)) << s.name << ": no " << text.toStdString() << " in\n" << all.toStdString();
    }
    engine.stop();
    t.time.advance(0);
    QTest::qWait(80);
    // Here contains is called on the list, so only an item whose whole text is DEMO would fail
    // this.
    EXPECT_FALSE(shownTexts(view).contains(QStringLiteral("DEMO")));
    // Replaces the pointers into t before t is destroyed at the end of the test.
    SessionViewServices::install(nullptr, nullptr);
}
