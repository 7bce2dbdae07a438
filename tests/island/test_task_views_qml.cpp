// The tasks card, its ticker, the weekly recap page and the share panel,
// loaded offscreen against an agenda and a recap store of their own: what
// they show, what their taps do, and pictures under artifacts/tasks/.

#include "island/island_kit.h"
#include "state/island_notifications.h"
#include "tasks/recap_share_panel.h"
#include "tasks/recap_store.h"
#include "tasks/task_agenda.h"
#include "tasks/task_ticker_model.h"
#include "tasks/tasks_ticker_card_model.h"
#include "tasks/weekly_recap_page_model.h"

#include "island_test_support.h"
#include "support/built_table.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Both shot() and the share panel test write here and create the folder first. The binary
// directory is fixed when the test is compiled, not looked up at run time.
const QString kArtifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/tasks");

// Global because a Qt message handler is a plain function and cannot capture the fixture. SetUp
// empties it and TearDown fails the test if anything is left in it.
QStringList warnings;
void collect(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // Keeps warnings and worse that name a QML source. The rest is swallowed, since nothing is
    // passed on to the previous handler, so a plain C++ qWarning is not printed while a test runs.
    if (type != QtDebugMsg && type != QtInfoMsg && (msg.contains("qrc:/") || msg.contains(".qml")))
        warnings.append(msg);
}

// Depth first through the visual tree, parent before children, appending to out without clearing
// it. Hidden items are included; find() does the filtering. Two walks over the same tree give
// matching orders, which the chip check in WeeklyRecapPage depends on.
void walk(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem *c : item->childItems())
        walk(c, name, out);
}

// Climbs to the root because opacity is not inherited as a value: a child at 1 inside a parent at
// 0 still reports 1 but cannot be seen. A null item skips the loop and counts as not shown.
bool shown(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.001)
            return false;
    return item != nullptr;
}

// Stands in for the clipboard, the save dialog and the image viewer, and records what the panel
// asks of them. An empty chosen plays a user who cancels the dialog.
class FakeShare : public RecapShareActions
{
public:
    QList<QImage> copied;
    QStringList opened;
    std::optional<QString> chosen;
    QString folder;
    void copyImage(const QImage &image) override { copied.append(image); }
    std::optional<QString> chooseSavePath(const QString &) override { return chosen; }
    bool open(const QString &path) override
    {
        opened.append(path);
        return true;
    }
    QString shareFolder() override { return folder; }
};

// Member order matters: the agenda and the store keep pointers to things declared above them, and
// members are destroyed bottom up, so both go before what they point to.
class TaskViews : public ::testing::Test
{
protected:
    IslandTestState t;
    QTemporaryDir dir;
    NotificationCenter center;
    std::unique_ptr<TaskAgenda> agenda;
    std::unique_ptr<RecapStore> store;
    std::unique_ptr<QQuickView> view;
    QList<std::pair<qint64, bool>> shares; // sessions of the summary, hide projects
    int collapses = 0;
    QtMessageHandler previous = nullptr;

    void SetUp() override
    {
        // Has to be set before the first window starts its scene graph. The software renderer lets
        // grabWindow() work without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        warnings.clear();
        previous = qInstallMessageHandler(collect);
        // With animations off, the short wait in settle() is enough to reach the final look.
        t.state->setAnimationsEnabled(false);
        // A Tuesday. Tasks dated the 9th are therefore overdue, those of the 10th are due today,
        // and the last full week runs from Monday the 2nd to Sunday the 8th.
        t.time.setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        TaskAgenda::Dependencies deps;
        deps.file = dir.filePath("Fenwa/state.json");
        deps.clock = &t.time;
        // Clock and scheduler are the same object, so a single advance() moves both the time that
        // is read and the timers that depend on it.
        deps.scheduler = &t.time;
        deps.settings = &t.settings;
        deps.center = &center;
        agenda = std::make_unique<TaskAgenda>(deps);
        RecapStore::Dependencies rd;
        rd.settings = &t.settings;
        rd.clock = &t.time;
        rd.path = dir.filePath("Brimlet/recap.json");
        store = std::make_unique<RecapStore>(rd);
        // The QML bodies given to load() pass no services, so the models depend on these defaults,
        // which must be in place before a view is loaded.
        TasksTickerCardModel::setDefaults(agenda.get(), t.state.get());
        TaskTickerModel::setDefaults(&t.time, [this] { return t.state->animationsEnabled(); });
        WeeklyRecapPageModel::Services services;
        services.store = store.get();
        services.state = t.state.get();
        services.center = &center;
        // Records the request instead of opening a panel, so the recap page can be tested apart
        // from the share panel.
        services.openShare = [this](const WeeklySummary &s, bool hide) { shares.append({s.sessionCount, hide}); };
        WeeklyRecapPageModel::setDefaults(services);
        center.addObserver(IslandNotification::islandCollapse, [this](const QVariant &) { ++collapses; });
    }
    void TearDown() override
    {
        // The view goes first, while the agenda and store its models use still exist. The defaults
        // are cleared next, so no later test meets pointers into this fixture. The handler is
        // restored after that, so warnings raised while the QML is torn down are still caught.
        view.reset();
        TasksTickerCardModel::setDefaults(nullptr, nullptr);
        TaskTickerModel::setDefaults(nullptr, {});
        WeeklyRecapPageModel::setDefaults({});
        qInstallMessageHandler(previous);
        EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
    }

    // Replaces the whole file, which is flushed and closed when f leaves scope. A failed ASSERT
    // returns only from this helper; the test itself goes on and shows the failure in its own
    // checks.
    void writeTasks(const QJsonArray &tasks)
    {
        QDir().mkpath(dir.filePath("Fenwa"));
        QFile f(dir.filePath("Fenwa/state.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"tasks", tasks}}).toJson());
    }

    // The island's own card surface behind the view, as in the overview.
    QQuickItem *load(const QByteArray &body, int width, int height)
    {
        // Replaces any view from an earlier call, so pointers to its items must not be kept across
        // two loads.
        view = std::make_unique<QQuickView>();
        registerIslandTypes(view->engine());
        view->setColor(Qt::black);
        // The root item follows the window, so the width and height arguments win over the sizes
        // written in the body.
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        const QByteArray qml = "import QtQuick\nimport Pebblo.Island\nItem {\n" + body + "\n}\n";
        const QString file = dir.filePath("Host.qml");
        QFile out(file);
        // Comparing the written length catches a partial write, which would otherwise show up as a
        // puzzling QML syntax error.
        if (!out.open(QIODevice::WriteOnly) || out.write(qml) != qml.size())
            return nullptr;
        // Flushes the text to disk; without it the engine could read an empty or cut file.
        out.close();
        view->setSource(QUrl::fromLocalFile(file));
        if (view->status() != QQuickView::Ready) {
            // Each QML error becomes a test failure of its own, so the log names the cause and not
            // just a null root.
            for (const auto &e : view->errors())
                ADD_FAILURE() << e.toString().toStdString();
            return nullptr;
        }
        view->resize(width, height);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
        return view->rootObject();
    }
    // Waits in real time while the event loop runs, so bindings, layout and painting catch up. The
    // virtual clock does not move, so nothing scheduled on it fires here.
    void settle() { QTest::qWait(40); }
    // Gives the first item of that name that is really on screen. A null result means absent or
    // hidden, and the tests use it for both. A view must have been loaded.
    QQuickItem *find(const QString &name)
    {
        QList<QQuickItem *> all;
        walk(view->rootObject(), name, all);
        for (QQuickItem *i : all)
            if (shown(i))
                return i;
        return nullptr;
    }
    QString text(const QString &name)
    {
        QQuickItem *i = find(name);
        // The marker keeps a missing item apart from one whose text is empty.
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    // This is the item's own box, not the painted text, which can be larger or smaller.
    QRectF sceneRect(QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }
    // Clicks the centre of the item's box in the scene, so whatever lies on top there receives the
    // press, as with a real pointer. A null item fails here and sends no click.
    void tap(QQuickItem *i)
    {
        ASSERT_NE(i, nullptr);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, sceneRect(i).center().toPoint());
        settle();
    }
    QImage shot(const QString &name)
    {
        settle();
        // Settles first so the picture shows the state after the last change. The result of saving
        // is not checked; the tests judge the returned image and the items, not the file.
        const QImage image = view->grabWindow();
        QDir().mkpath(kArtifacts);
        image.save(kArtifacts + '/' + name + ".png");
        return image;
    }
    // Texts that are shown do not overlap one another.
    void expectNoOverlaps(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            for (int j = i + 1; j < names.size(); ++j) {
                QQuickItem *a = find(names[i]), *b = find(names[j]);
                // Names that are not on screen are skipped, so passing says nothing about whether
                // they are shown; tests that need that check it separately.
                if (!a || !b)
                    continue;
                const QRectF ra = sceneRect(a), rb = sceneRect(b);
                // Boxes must cross by more than half a pixel both ways to count. Two texts on one
                // line that share 0.4 px of width pass, which leaves room for fractional layout
                // positions.
                EXPECT_FALSE(ra.intersected(rb).width() > 0.5 && ra.intersected(rb).height() > 0.5)
                    << names[i].toStdString() << " overlaps " << names[j].toStdString();
            }
    }
};

// The colour is the one the dot must return to once a reminder has been dealt with.
const QByteArray kCard = "width: 322; height: 98\nCardBackground { anchors.fill: parent\n"
                         "TasksTickerCard { objectName: \"card\"; anchors.fill: parent; taskColor: \"#22C55E\" } }";

} // namespace

TEST_F(TaskViews, TasksCardWithoutTasks)
{
    ASSERT_TRUE(load(kCard, 322, 98));
    // The loaded card has registered itself with the agenda as a client of its ticker.
    EXPECT_EQ(agenda->tickerClients(), 1);
    // No translation table is loaded in this test. Under the Spanish one the same title reads
    // "Tareas".
    EXPECT_EQ(text("title"), QStringLiteral("Tasks"));
    EXPECT_EQ(text("subtitle"), QStringLiteral("Tareas"));
    EXPECT_EQ(find("position"), nullptr);
    EXPECT_EQ(text("emptyMessage"), QStringLiteral("Sin tareas abiertas"));
    EXPECT_EQ(find("taskTicker"), nullptr);
    expectNoOverlaps({"title", "subtitle", "emptyMessage", "openTasksButton"});
    const QImage image = shot("tasks-card-empty");
    EXPECT_EQ(image.size(), QSize(322, 98));
    tap(find("openTasksButton"));
    EXPECT_EQ(t.state->mode(), IslandMode::expanded);
    EXPECT_EQ(t.state->view(), IslandView::tasks);
    view.reset();
    // Destroying the view has to give the registration back; otherwise the agenda would go on
    // counting a card that no longer exists.
    EXPECT_EQ(agenda->tickerClients(), 0);
}

TEST_F(TaskViews, TasksCardWithTasksAndAnAnnouncement)
{
    // Seen from 09:30 on 10 March: the first is a day late, the second is due at 10:00 with a
    // reminder 15 minutes ahead, so at 09:45, the next two lie in the future and the last has no
    // date.
    writeTasks({QJsonObject{{"id", "1"}, {"title", "Revisar el PR de la isla"}, {"dueDate", "2026-03-09"}},
                QJsonObject{{"id", "2"}, {"title", "Llamar a Marta"}, {"dueDate", "2026-03-10"}, {"dueTime", "10:00"},
                            {"reminder", 15}},
                QJsonObject{{"id", "3"}, {"title", "Enviar la factura"}, {"dueDate", "2026-03-11"}},
                QJsonObject{{"id", "4"}, {"title", "Preparar la demo"}, {"dueDate", "2026-03-20"}},
                QJsonObject{{"id", "5"}, {"title", "Leer el informe"}, {"status", "in_progress"}}});
    // The agenda was built in SetUp, before this file existed, so it is told to look again before
    // the card loads.
    agenda->poll();
    const BuiltTable spanish(QStringLiteral("es")); // the counts' plural forms
    ASSERT_TRUE(spanish.loaded());
    ASSERT_TRUE(load(kCard, 322, 98));
    agenda->tickerAppeared(); // a second client, so the index can be stepped by hand below
    t.time.advance(TaskAgenda::tickIntervalMs);
    settle();
    // One interval moves the index from 0 to 1. The card counts from one, hence "2/5" below, and
    // the ticker holds the current task in row B with the one before it in row A.
    EXPECT_EQ(agenda->tickerIndex(), 1);
    EXPECT_EQ(text("subtitle"), QString::fromUtf8("5 abiertas · 2 hoy"));
    EXPECT_EQ(text("position"), QStringLiteral("2/5"));
    QQuickItem *ticker = find("taskTicker");
    ASSERT_NE(ticker, nullptr);
    auto *model = ticker->property("model").value<TaskTickerModel *>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowB(), QString::fromUtf8("10:00 · Llamar a Marta"));
    EXPECT_EQ(model->rowA(), QString::fromUtf8("Vencida · Revisar el PR de la isla"));
    EXPECT_EQ(find("emptyRow"), nullptr);
    expectNoOverlaps({"title", "subtitle", "position"});
    // The ticker's rows stay inside the card, right of the mascot's room.
    const QRectF area = sceneRect(ticker);
    EXPECT_GE(area.left(), 108);
    // 322 is the card's width and 12 the margin kept at its right edge; the half pixel allows for
    // rounding.
    EXPECT_LE(area.right(), 322 - 12 + 0.5);
    shot("tasks-card-five");

    // 09:45: the reminder of task 2 comes, the dot turns amber.
    t.time.setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 45)));
    agenda->poll();
    settle();
    EXPECT_EQ(agenda->announcingId(), QStringLiteral("2"));
    EXPECT_EQ(text("title"), QStringLiteral("Te toca"));
    EXPECT_EQ(find("dot")->property("color").value<QColor>(), QColor("#F5A524"));
    shot("tasks-card-reminder");
    // One tap does two things: it ends the announcement, which brings back the normal title and
    // dot colour, and it opens the tasks page.
    tap(find("tickerArea"));
    EXPECT_FALSE(agenda->announcing());
    EXPECT_EQ(t.state->view(), IslandView::tasks);
    EXPECT_EQ(text("title"), QStringLiteral("Tareas")); // in the Spanish table's words
    EXPECT_EQ(find("dot")->property("color").value<QColor>(), QColor("#22C55E"));
}

TEST_F(TaskViews, TasksCardSaysWhenTheFileCannotBeRead)
{
    QDir().mkpath(dir.filePath("Fenwa"));
    QFile broken(dir.filePath("Fenwa/state.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Ends after a comma with the array and the object still open, so it cannot be parsed as JSON
    // although its start looks right.
    broken.write(R"({"tasks": [{"id": "1", "title": "Revisar el PR"},)");
    broken.close();
    const BuiltTable spanish(QStringLiteral("es")); // the counts' plural forms
    ASSERT_TRUE(spanish.loaded());
    ASSERT_TRUE(load(kCard, 322, 98));
    auto *model = find("card")->property("model").value<TasksTickerCardModel *>();
    ASSERT_NE(model, nullptr);
    // Nothing polls by hand here: the agenda must have read the broken file by the time the card
    // is up.
    EXPECT_TRUE(model->unreadable());
    const QString sentence = QStringLiteral("No se puede leer la lista de tareas (state.json).");
    EXPECT_EQ(model->emptyMessage(), sentence);
    EXPECT_EQ(text("emptyMessage"), sentence);
    EXPECT_EQ(text("subtitle"), QStringLiteral("Tareas"));
    EXPECT_EQ(find("taskTicker"), nullptr);
    // The whole sentence is on the card: not cut, inside the row, clear of the header.
    QQuickItem *message = find("emptyMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->property("truncated").toBool());
    const QRectF box = sceneRect(message);
    EXPECT_GE(box.left(), 108);
    EXPECT_LE(box.right(), 322 - 12 + 0.5);
    // Adds the painted height to the item's y within its parent, because a text can spill out of
    // its own box. The row is 44 high, and the next check covers the card's lower edge.
    EXPECT_LE(message->y() + message->property("contentHeight").toReal(), 44 + 0.5);
    EXPECT_LE(box.bottom(), 98);
    expectNoOverlaps({"title", "subtitle", "emptyMessage", "openTasksButton"});
    shot("tasks-card-unreadable");
    // A tap on the sentence opens the tasks page, which says what is wrong.
    tap(message);
    EXPECT_EQ(t.state->mode(), IslandMode::expanded);
    EXPECT_EQ(t.state->view(), IslandView::tasks);

    // Mended: the next poll lists the tasks again.
    writeTasks({QJsonObject{{"id", "1"}, {"title", "Revisar el PR"}}});
    QFile mended(dir.filePath("Fenwa/state.json"));
    // ReadWrite because the file must be open for its time to be set, while WriteOnly would empty
    // it.
    ASSERT_TRUE(mended.open(QIODevice::ReadWrite));
    // The broken and the mended file are written within moments of each other and could carry the
    // same time stamp. A minute ahead makes the change plain to anything that compares
    // modification times. It uses the real clock, as the file system does.
    ASSERT_TRUE(mended.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    mended.close();
    agenda->poll();
    settle();
    EXPECT_FALSE(model->unreadable());
    EXPECT_EQ(find("emptyRow"), nullptr);
    EXPECT_NE(find("taskTicker"), nullptr);
    EXPECT_EQ(text("subtitle"), QStringLiteral("1 abierta"));
    shot("tasks-card-mended");
}

TEST_F(TaskViews, WeeklyRecapPage)
{
    const BuiltTable english(QStringLiteral("en")); // the counts' plural forms
    ASSERT_TRUE(english.loaded());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // dates in US English
    // Last week (2 to 8 March): three turns, one answered question.
    RecapData data;
    // After the start and end come 3 files, 120 lines added, 8 removed, 4 commands and no
    // questions, the same for each turn so the totals are easy to check.
    auto turn = [](int day, int hour, int minutes, const char *project) {
        const QDateTime start(QDate(2026, 3, day), QTime(hour, 0));
        return RecapTurn{"agent_codex", project, start, start.addSecs(minutes * 60), 3, 120, 8, 4, 0};
    };
    data.turns = {turn(3, 10, 65, "pebblo"), turn(4, 15, 40, "pebblo"), turn(6, 11, 20, "site")};
    // Exactly one, so that the chip has to use the singular "question".
    data.turns[0].questions = 1;
    QDir().mkpath(dir.filePath("Brimlet"));
    QFile f(dir.filePath("Brimlet/recap.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Encoded by the store itself, so the test does not depend on the file's layout.
    f.write(RecapStore::encode(data));
    f.close();
    RecapStore::Dependencies rd;
    rd.settings = &t.settings;
    rd.clock = &t.time;
    rd.path = dir.filePath("Brimlet/recap.json");
    // A new store over the file just written. The assignment destroys the one from SetUp, which
    // the page's defaults still point to, so they are set again below before anything is loaded.
    store = std::make_unique<RecapStore>(rd);
    WeeklyRecapPageModel::Services services;
    services.store = store.get();
    services.state = t.state.get();
    services.center = &center;
    services.openShare = [this](const WeeklySummary &s, bool hide) { shares.append({s.sessionCount, hide}); };
    WeeklyRecapPageModel::setDefaults(services);

    ASSERT_TRUE(load("width: 620; height: 98\nWeeklyRecapCardView { anchors.fill: parent }", 620, 98));
    EXPECT_EQ(text("weekRange"), QString::fromUtf8("Mar 2 \u2013 Mar 8"));
    QList<QQuickItem *> values, labels;
    // Values and labels are separate items paired by index, which works because both walks visit
    // the chips in the same order.
    walk(view->rootObject(), "chipValue", values);
    walk(view->rootObject(), "chipLabel", labels);
    QStringList chips;
    for (int i = 0; i < values.size(); ++i)
        chips.append(values[i]->property("text").toString() + "/" + labels[i]->property("text").toString());
    // Summed over three turns: 65 + 40 + 20 = 125 minutes, or 2h 5m; 3 × 3 = 9 files; 3 × 4 = 12
    // commands; 3 × 120 = 360 lines added and 3 × 8 = 24 removed.
    EXPECT_EQ(chips, (QStringList{"2h 5m/coding", "3/sessions", "9/files", "12/commands", "+360 / -24/lines",
                                  "1/question"}));
    expectNoOverlaps({"recapTitle", "weekRange", "shareButton", "okButton"});
    QQuickItem *stats = find("statsRow");
    ASSERT_NE(stats, nullptr);
    EXPECT_LE(sceneRect(stats).right(), 620 - 16 + 0.5);
    EXPECT_LE(sceneRect(find("buttonRow")).bottom(), 98);
    shot("weekly-recap-page");

    t.state->setRecapHideProjects(true);
    tap(find("shareButton"));
    ASSERT_EQ(shares.size(), 1);
    // Three sessions from the summary, and the hide setting as it stood when the button was
    // pressed, though it changed after the page was loaded.
    EXPECT_EQ(shares[0], std::make_pair(qint64(3), true));
    tap(find("okButton"));
    // The button only posts a notification; the observer added in SetUp counts it.
    EXPECT_EQ(collapses, 1);

    // A history cleared meanwhile shows once the island turns to the page again.
    store->clearHistory();
    t.state->setView(IslandView::overview);
    t.state->setView(IslandView::recap);
    settle();
    EXPECT_EQ(find("shareButton"), nullptr);
    EXPECT_EQ(text("noActivity"), QStringLiteral("No agent activity last week"));
    EXPECT_NE(find("okButton"), nullptr);
    shot("weekly-recap-page-empty");
    tap(find("okButton"));
    EXPECT_EQ(collapses, 2);
}

TEST_F(TaskViews, SharePanel)
{
    FakeShare share;
    // The test never creates this folder, yet a shared picture is read back from it below, so
    // share() has to make it.
    share.folder = dir.filePath("Pictures");
    // Must come before show(), and share is a local object, so the panel has to be gone before
    // this test returns.
    RecapSharePanel::setServices(&share, &t.time);
    WeeklySummary s;
    s.weekStart = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    s.weekEnd = QDateTime(QDate(2026, 3, 8), QTime(23, 59, 59));
    s.totalMinutes = 185;
    s.sessionCount = 3;
    s.filesChanged = 9;
    s.topAgent = QStringLiteral("Codex");
    RecapSharePanel::show(s, false);
    QQuickView *panel = RecapSharePanel::window();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    QTest::qWait(60);
    RecapSharePanelModel *model = RecapSharePanel::model();
    ASSERT_TRUE(model->hasImage());
    EXPECT_EQ(model->image().size(), QSize(1080, 1920));
    EXPECT_EQ(panel->size(), QSize(440, 540));
    // A second press brings the same panel forward without a new render.
    RecapSharePanel::show(s, true);
    EXPECT_EQ(RecapSharePanel::window(), panel);
    EXPECT_EQ(model->renderCount(), 1);

    const QImage picture = panel->grabWindow();
    QDir().mkpath(kArtifacts);
    picture.save(kArtifacts + "/share-panel.png");
    QList<QQuickItem *> previews;
    walk(panel->rootObject(), "previewImage", previews);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews[0]->isVisible());

    model->copy();
    ASSERT_EQ(share.copied.size(), 1);
    EXPECT_EQ(share.copied[0].size(), QSize(1080, 1920));
    EXPECT_EQ(model->copyTitle(), QStringLiteral("Copied!"));
    // The second press at 1000 ms does not extend the message: at 1500 ms, when the first press
    // runs out, the title is plain again. At 2500 ms the second press has run out too and must not
    // have changed it.
    t.time.advance(1000);
    model->copy();
    t.time.advance(500);
    EXPECT_EQ(model->copyTitle(), QStringLiteral("Copy image")); // 1.5 s after the first press
    t.time.advance(1000);
    EXPECT_EQ(model->copyTitle(), QStringLiteral("Copy image"));

    // Save: a 1080 × 1920 PNG where the user said; cancelling writes nothing.
    share.chosen = std::nullopt;
    model->save();
    share.chosen = dir.filePath("mine.png");
    model->save();
    QImageReader reader(*share.chosen);
    // The format is empty when there is no readable image, so this also proves that the file was
    // written.
    EXPECT_EQ(QByteArray(reader.format()), QByteArray("png"));
    EXPECT_EQ(reader.size(), QSize(1080, 1920));
    // A place that cannot be written says so and leaves nothing behind.
    share.chosen = dir.filePath("missing/folder/x.png");
    model->save();
    EXPECT_TRUE(model->status().startsWith("Not saved"));
    EXPECT_FALSE(QFile::exists(*share.chosen));

    // Share: saved under a free name, copied, opened.
    model->share();
    model->share();
    EXPECT_EQ(share.opened, (QStringList{share.folder + "/pebblo-weekly-recap.png",
                                         share.folder + "/pebblo-weekly-recap-2.png"}));
    // Two from the copy() calls above and one from each share().
    EXPECT_EQ(share.copied.size(), 4);
    EXPECT_EQ(QImageReader(share.opened[1]).size(), QSize(1080, 1920));

    // Closed, the next press makes a new panel with a new render.
    QPointer<QQuickView> old(panel);
    panel->close();
    RecapSharePanel::show(s, false);
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(RecapSharePanel::window(), nullptr);
    EXPECT_TRUE(RecapSharePanel::window()->isVisible());
    // Asks for the model afresh, as the earlier pointer came from the closed panel. The new one
    // starts its own count at 1.
    EXPECT_EQ(RecapSharePanel::model()->renderCount(), 1);
    // The panel goes before its services are withdrawn, and both happen while share still exists.
    RecapSharePanel::reset();
    RecapSharePanel::setServices(nullptr, nullptr);
}
