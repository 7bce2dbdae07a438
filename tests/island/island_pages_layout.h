#pragma once

// Every island page as the island shows it (the whole island, at the size
// the frame model gives each page) checked for what a person would see
// wrong: a text under the mascot, a text or control cut by its card's edge,
// texts or controls lying over each other. Included by one test file per
// scale factor; PAGES_LAYOUT names the fixture, PAGES_SCALE the factor.
// Pictures go to artifacts/island/layout_<scale>x_<page>.png.

#include "island/island_frame_model.h"
#include "island/island_kit.h"
#include "island/session_view_types.h"
#include "model/island_geometry.h"
#include "model/raw_enum.h"
#include "state/island_notifications.h"
#include "tasks/task_agenda.h"
#include "tasks/task_ticker_model.h"
#include "tasks/tasks_ticker_card_model.h"

#include "island_test_support.h"
#include "support/quick_items.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

QStringList pageWarnings;

void collectPageWarnings(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && (msg.contains("qrc:/") || msg.contains(".qml")))
        pageWarnings.append(msg);
}

bool isText(QQuickItem *i)
{
    return i->inherits("QQuickText") || i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit")
           || i->inherits("TickerShimmerText");
}

// Buttons of the island's kit and of Qt Quick Controls, and the wardrobe's outfit tiles.
bool isControl(QQuickItem *i)
{
    if (i->inherits("QQuickAbstractButton"))
        return true;
    const QString type = QString::fromLatin1(i->metaObject()->className());
    for (const char *kit : {"PrimaryButton", "SecondaryButton", "IconButton", "SymbolButton", "TextPillButton",
                            "RoundHeaderButton", "TabButton", "CollapseIslandButton", "HideIslandButton", "OutfitPillView"})
        if (type.startsWith(QLatin1String(kit) + QLatin1Char('_')) || type == QLatin1String(kit))
            return true;
    return false;
}

QString describe(QQuickItem *i)
{
    QString name = i->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(i->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
    const QVariant text = i->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.toString().left(40));
    return name;
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}

// Where a text's glyphs are drawn, in window points: its content box placed
// by its alignment (an elided text's content is the elided line).
QRectF paintedRect(QQuickItem *t)
{
    if (!t->property("contentWidth").isValid()) // a painted text fills its item
        return sceneRect(t);
    const double w = t->property("contentWidth").toDouble();
    const double h = t->property("contentHeight").toDouble();
    double x = 0, y = 0;
    const int ha = t->property("effectiveHorizontalAlignment").isValid()
                       ? t->property("effectiveHorizontalAlignment").toInt()
                       : t->property("horizontalAlignment").toInt();
    if (ha & Qt::AlignRight)
        x = t->width() - w;
    else if (ha & Qt::AlignHCenter)
        x = (t->width() - w) / 2;
    const int va = t->property("verticalAlignment").toInt();
    if (va & Qt::AlignBottom)
        y = t->height() - h;
    else if (va & Qt::AlignVCenter)
        y = (t->height() - h) / 2;
    const QRectF local(x + t->property("leftPadding").toDouble(), y + t->property("topPadding").toDouble(), w, h);
    return t->mapRectToScene(local);
}

bool below(QQuickItem *item, QQuickItem *ancestor)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (i == ancestor)
            return true;
    return false;
}

bool apart(const QRectF &a, const QRectF &b)
{
    const QRectF i = a.intersected(b);
    return i.width() <= 0.75 || i.height() <= 0.75;
}

struct Placed
{
    QQuickItem *item;
    QRectF rect;
};

// The lines of a column start at one edge (the right one when the island is
// laid out right to left): a text line wider than its words, whose alignment
// draws them apart from where every other line starts, is a fault. A line is
// where its texts and controls are drawn.
QStringList columnFaults(QQuickItem *layer)
{
    QStringList faults;
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    for (QQuickItem *column : findAll(layer, [](QQuickItem *i) { return i->inherits("QQuickColumn") && shown(i); })) {
        const QRectF box = sceneRect(column);
        QList<Placed> lines;
        for (QQuickItem *child : column->childItems()) {
            if (!shown(child) || child->width() <= 0 || child->height() <= 0)
                continue;
            QRectF drawn;
            for (QQuickItem *i : findAll(child, [](QQuickItem *i) { return shown(i); })) {
                if (isText(i) && !i->property("text").toString().trimmed().isEmpty())
                    drawn |= paintedRect(i);
                else if (isControl(i) && i->width() > 0)
                    drawn |= sceneRect(i);
            }
            if (drawn.isEmpty() || std::abs(drawn.center().x() - box.center().x()) < 2)
                continue;
            lines.append({child, drawn});
        }
        if (lines.size() < 2)
            continue;
        const auto start = [&](const QRectF &r) { return rightToLeft ? r.right() : r.left(); };
        for (const Placed &l : lines) {
            // Only where the alignment places the words: indents are by design.
            if (!isText(l.item) || sceneRect(l.item).width() - l.rect.width() <= 6)
                continue;
            double nearest = 1e9;
            for (const Placed &o : lines)
                if (o.item != l.item)
                    nearest = std::min(nearest, std::abs(start(o.rect) - start(l.rect)));
            if (nearest > 6)
                faults << QStringLiteral("%1 stands %2 away from the start of its column's other lines: %3 in %4")
                              .arg(describe(l.item)).arg(nearest, 0, 'f', 1).arg(rectText(l.rect), rectText(box));
        }
    }
    return faults;
}

// The faults of what the island shows now: each visible text whole inside
// the room its card, its clipping ancestors and the island body leave it (or
// wholly scrolled out of it), clear of the mascot, and no two texts or controls
// over each other (a control's own label excepted).
QStringList coverFaults(QQuickItem *root)
{
    QStringList faults;
    QQuickItem *body = findNamed(root, "islandBody");
    const QRectF island = sceneRect(body);
    QList<Placed> texts, controls;
    QList<QQuickItem *> layers;
    for (const char *layer : {"contentLayer", "demoBadge"})
        if (QQuickItem *l = findNamed(root, layer); l && shown(l))
            layers << l;
    // The cards' surfaces: a text or control that starts on a card stays on it.
    QList<QRectF> cards;
    for (QQuickItem *s : findAll(root, [](QQuickItem *i) { return i->objectName() == QLatin1String("cardSurface") && shown(i); }))
        cards << sceneRect(s);
    for (QQuickItem *layer : layers) {
        faults += columnFaults(layer);
        for (QQuickItem *i : findAll(layer, [](QQuickItem *i) { return shown(i); })) {
            const bool text = isText(i) && !i->property("text").toString().trimmed().isEmpty();
            const bool control = isControl(i) && i->width() > 0 && i->height() > 0;
            if (!text && !control)
                continue;
            const QRectF r = text ? paintedRect(i) : sceneRect(i);
            if (r.width() <= 0 || r.height() <= 0)
                continue;
            QRectF room = island;
            for (QQuickItem *a = i->parentItem(); a; a = a->parentItem())
                if (a->clip())
                    room = room.intersected(sceneRect(a));
            QRectF card;
            const QPointF start = i->mapToScene(QPointF(0, 0));
            for (const QRectF &c : cards)
                if (c.contains(start) && (card.isNull() || c.width() * c.height() < card.width() * card.height()))
                    card = c;
            if (!card.isNull())
                room = room.intersected(card);
            if (room.intersected(r).isEmpty())
                continue; // scrolled out of view
            if (!room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) {
                faults << QStringLiteral("%1 is cut off: %2 outside %3").arg(describe(i), rectText(r), rectText(room));
                continue;
            }
            (text ? texts : controls).append({i, r});
        }
    }
    // The demo's badge is laid over the island: its whole pill keeps apart.
    if (QQuickItem *badge = findNamed(root, "demoBadge"); badge && shown(badge) && badge->width() > 0)
        controls.append({badge, sceneRect(badge)});
    // The mascot's body (or the notice doll in its place) where it is drawn.
    QList<Placed> mascots;
    QQuickItem *placement = findNamed(root, "botPlacement");
    auto *frame = root->property("frame").value<IslandFrameModel *>();
    if (placement && frame && placement->parentItem()->opacity() > 0.001) {
        const double d = frame->botDiameter();
        QQuickItem *resting = findNamed(placement, "botResting");
        if (d > 0 && resting && shown(resting)) {
            mascots.append({resting, placement->mapRectToScene(QRectF(frame->botX() - d / 2, frame->botY() - d / 2, d, d))});
            // Its canvas's top (antennae, ears, hats) inside the island.
            const double side = d / 0.6;
            const QRectF canvas = placement->mapRectToScene(QRectF(frame->botX() - side / 2, frame->botY() - side / 2, side, side));
            if (frame->expanded() && canvas.top() < island.top() - 0.5)
                faults << QStringLiteral("the mascot's canvas is cut off: %1 outside the island %2").arg(rectText(canvas), rectText(island));
        }
        QQuickItem *doll = findNamed(placement, "noticeDoll");
        if (doll && shown(doll))
            mascots.append({doll, sceneRect(doll)});
    }
    for (const Placed &m : mascots) {
        if (!island.adjusted(-0.5, -0.5, 0.5, 0.5).contains(m.rect))
            faults << QStringLiteral("the mascot is cut off: %1 outside the island %2").arg(rectText(m.rect), rectText(island));
        for (const Placed &t : texts + controls)
            if (!apart(t.rect, m.rect))
                faults << QStringLiteral("%1 lies under the mascot: %2 over %3").arg(describe(t.item), rectText(t.rect), rectText(m.rect));
    }
    for (int a = 0; a < texts.size(); ++a)
        for (int b = a + 1; b < texts.size(); ++b)
            if (!apart(texts[a].rect, texts[b].rect))
                faults << QStringLiteral("%1 lies over %2: %3 and %4")
                              .arg(describe(texts[a].item), describe(texts[b].item), rectText(texts[a].rect), rectText(texts[b].rect));
    for (const Placed &t : texts)
        for (const Placed &c : controls)
            if (!below(t.item, c.item) && !apart(t.rect, c.rect))
                faults << QStringLiteral("%1 lies over the control %2: %3 and %4")
                              .arg(describe(t.item), describe(c.item), rectText(t.rect), rectText(c.rect));
    for (int a = 0; a < controls.size(); ++a)
        for (int b = a + 1; b < controls.size(); ++b)
            if (!below(controls[a].item, controls[b].item) && !below(controls[b].item, controls[a].item)
                && !apart(controls[a].rect, controls[b].rect))
                faults << QStringLiteral("the control %1 lies over %2").arg(describe(controls[a].item), describe(controls[b].item));
    return faults;
}

class PAGES_LAYOUT : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        pageWarnings.clear();
        previousHandler = qInstallMessageHandler(collectPageWarnings);
        SessionViewServices::install(t.state.get(), nullptr, &center, &t.time);
        t.state->setAnimationsEnabled(false);
        t.state->setNotchWidth(184);
        t.state->setNotchHeight(32);
        t.time.setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        TaskAgenda::Dependencies deps;
        deps.file = dir.filePath("Fenwa/state.json");
        deps.clock = &t.time;
        deps.scheduler = &t.time;
        deps.settings = &t.settings;
        deps.center = &center;
        agenda = std::make_unique<TaskAgenda>(deps);
        TasksTickerCardModel::setDefaults(agenda.get(), t.state.get());
        TaskTickerModel::setDefaults(&t.time, [this] { return t.state->animationsEnabled(); });
        registerIslandTypes(&engine);
        view = std::make_unique<QQuickView>(&engine, nullptr);
        view->setColor(QColor(40, 44, 52));
        view->setInitialProperties({{"appState", QVariant::fromValue<QObject *>(t.state.get())}});
        view->setSource(QUrl("qrc:/Pebblo/Island/IslandRoot.qml"));
        ASSERT_EQ(view->status(), QQuickView::Ready) << qPrintable(pageWarnings.join('\n'));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(720, 440);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        root = view->rootObject();
        frame = root->property("frame").value<IslandFrameModel *>();
        ASSERT_NE(frame, nullptr);
        frame->setClock(&t.time);
        QTest::qWait(30);
    }

    void TearDown() override
    {
        view.reset();
        TasksTickerCardModel::setDefaults(nullptr, nullptr);
        TaskTickerModel::setDefaults(nullptr, {});
        SessionViewServices::install(nullptr, nullptr);
        qInstallMessageHandler(previousHandler);
        EXPECT_TRUE(pageWarnings.isEmpty()) << qPrintable(pageWarnings.join('\n'));
    }

    // Opens the page, saves its picture and returns what is wrong on it.
    QStringList check(IslandView v, const QString &name)
    {
        t.state->setMode(IslandMode::expanded);
        t.state->setView(v);
        QTest::qWait(120);
        const QImage image = view->grabWindow();
        const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + "/artifacts/island";
        QDir().mkpath(dir);
        image.save(dir + QStringLiteral("/layout_%1x_%2.png").arg(PAGES_SCALE).arg(name));
        // The picture is drawn at the scale this program runs at.
        EXPECT_EQ(image.width(), 720 * PAGES_SCALE) << name.toStdString();
        checked << name;
        return coverFaults(root);
    }

    void writeTasks(const QJsonArray &tasks)
    {
        QDir().mkpath(dir.filePath("Fenwa"));
        QFile f(dir.filePath("Fenwa/state.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"tasks", tasks}}).toJson());
    }

    IslandTestState t;
    NotificationCenter center;
    QTemporaryDir dir;
    std::unique_ptr<TaskAgenda> agenda;
    QQmlEngine engine;
    std::unique_ptr<QQuickView> view;
    QQuickItem *root = nullptr;
    IslandFrameModel *frame = nullptr;
    QtMessageHandler previousHandler = nullptr;
    QStringList checked;
};

} // namespace

#ifndef PAGES_FIXTURE_ONLY
// Every page in the state it opens with, and with the demo's badge.
TEST_F(PAGES_LAYOUT, EveryPageShowsEachTextWholeAndClearOfTheMascot)
{
    for (const char *id : {"agent_claude-desktop", "agent_codex", "agent_gemini"})
        t.state->addTask(islandTask(id));
    t.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/informe-trimestral.pdf"), "informe-trimestral.pdf"});
    for (bool demo : {false, true}) {
        frame->setDemoActive(demo);
        for (IslandView v : allCases<IslandView>()) {
            // The drop page and the chat page are checked by their own tests.
            if (v == IslandView::upload || v == IslandView::prompt)
                continue;
            const QString name = rawValue(v) + (demo ? QStringLiteral("_demo") : QString());
            EXPECT_EQ(check(v, name), QStringList()) << name.toStdString();
            // Rows below the wardrobe's edge are told by its scroll bar.
            if (v == IslandView::wardrobe) {
                QQuickItem *grid = findNamed(root, "wardrobeGrid");
                ASSERT_NE(grid, nullptr);
                EXPECT_GT(grid->property("contentHeight").toDouble(), grid->height());
                EXPECT_TRUE(shown(findNamed(root, "wardrobeScrollBar"))) << name.toStdString();
            }
        }
    }
    std::cout << "pages checked: " << checked.join(QStringLiteral(", ")).toStdString() << std::endl;
}

// The overview's cards of the pills a new user meets first.
TEST_F(PAGES_LAYOUT, OverviewCardsShowEachTextWholeAndClearOfTheMascot)
{
    // Open tasks, so that the tasks card rolls its two ticker lines.
    writeTasks({QJsonObject{{"id", "1"}, {"title", "Revisar el PR de la isla"}, {"dueDate", "2026-03-09"}},
                QJsonObject{{"id", "2"}, {"title", "Llamar a Marta"}, {"dueDate", "2026-03-10"}, {"dueTime", "10:00"}},
                QJsonObject{{"id", "3"}, {"title", "Enviar la factura"}, {"dueDate", "2026-03-11"}}});
    agenda->poll();
    const QString longName = QStringLiteral("a-rather-long-project-folder-name-for-the-pebblo-companion-app");
    struct Card
    {
        const char *name;
        AgentTask task;
    };
    const QList<Card> cards = {
        {"agent_long_project", islandTask("integration_claude", longName)},
        {"accounts_notion", islandTask("integration_notion", "Notion")},
        {"tasks_ticker", islandTask("integration_tasks", "Tasks")},
        {"gmail_card", islandTask("integration_gmail", "Gmail")},
    };
    for (bool demo : {false, true}) {
        frame->setDemoActive(demo);
        for (Card c : cards) {
            c.task.isIntegration = true; // a pill's task: the overview shows its card
            t.state->setTasks({c.task});
            t.state->setFocusId(c.task.id);
            const QString name = QStringLiteral("overview_") + c.name + (demo ? QStringLiteral("_demo") : QString());
            EXPECT_EQ(check(IslandView::overview, name), QStringList()) << name.toStdString();
        }
    }
    // The small island with the demo's badge.
    frame->setDemoActive(true);
    t.state->setMode(IslandMode::compact);
    QTest::qWait(120);
    view->grabWindow().save(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/island/layout_%1x_compact_demo.png").arg(PAGES_SCALE));
    EXPECT_EQ(coverFaults(root), QStringList()) << "compact_demo";
    checked << QStringLiteral("compact_demo");

    // The tasks page with open tasks: the card rolls its two ticker lines.
    frame->setDemoActive(false);
    t.state->setTasks({});
    EXPECT_EQ(check(IslandView::tasks, QStringLiteral("tasks_ticker")), QStringList());
    std::cout << "pages checked: " << checked.join(QStringLiteral(", ")).toStdString() << std::endl;
}
#endif
