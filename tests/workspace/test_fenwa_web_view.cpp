#include "fenwa_fixture.h"
#include "web_engine_ready.h"

#include "platform/file_chooser.h"
#include "platform/memory_settings_store.h"
#include "platform/url_opener.h"
#include "state/app_state.h"
#include "support/x_test_child.h"
#include "workspace/workspace_bridge_host.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUuid>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

namespace {

constexpr const char *childFlag = "PEBBLO_FENWA_WEB_CHILD";

struct WindowPanel : FenwaPanel
{
    explicit WindowPanel(QQuickWindow &w) : window(w) {}
    QScreen *screen() const override { return window.screen(); }
    void orderFrontAndActivate() override { ++fronts; }
    QQuickWindow &window;
    int fronts = 0;
};

struct Message
{
    QJsonValue body;
    QUrl frameUrl;
    bool mainFrame;
};

QList<QJsonObject> pageReports(const FenwaFixture &fx, const QString &event)
{
    QList<QJsonObject> found;
    for (const QJsonObject &entry : fx.report(QStringLiteral("page")))
        if (entry.value(QStringLiteral("event")).toString() == event)
            found.append(entry);
    return found;
}

QList<QJsonObject> nativeNotices(const FenwaFixture &fx, const QString &name)
{
    QList<QJsonObject> found;
    for (const QJsonObject &entry : pageReports(fx, QStringLiteral("native"))) {
        const QJsonObject detail = entry.value(QStringLiteral("detail")).toObject();
        if (detail.value(QStringLiteral("event")).toString() == name)
            found.append(detail);
    }
    return found;
}

bool hasAction(const QList<Message> &messages, const QString &action)
{
    for (const Message &m : messages)
        if (m.body.toObject().value(QStringLiteral("action")).toString() == action)
            return true;
    return false;
}

// A window with the delegate's view in it, recording what the page posts.
struct EmbeddedPage
{
    EmbeddedPage(FenwaFixture &fx, const QString &page, QSize size) : panel(window)
    {
        window.resize(size);
        window.show();
        delegate = fx.make();
        delegate->setScriptMessageHandler([this](const QJsonValue &body, const QUrl &url, bool main) {
            messages.append({body, url, main});
        });
        view = delegate->startEmbedded(&panel, page);
        if (view) {
            view->setParentItem(window.contentItem());
            view->setSize(size);
        }
    }
    QQuickWindow window;
    WindowPanel panel;
    std::unique_ptr<FenwaDelegate> delegate;
    QList<Message> messages;
    QQuickItem *view = nullptr;
};

// The answers among the page's "fenwa-native" events.
QList<QJsonObject> pageReplies(const FenwaFixture &fx)
{
    QList<QJsonObject> found;
    for (const QJsonObject &entry : pageReports(fx, QStringLiteral("native"))) {
        const QJsonObject detail = entry.value(QStringLiteral("detail")).toObject();
        if (detail.contains(QStringLiteral("id")))
            found.append(detail);
    }
    return found;
}

} // namespace

// The real engine on a private X server, against the fixture server: the
// page gets its token, the bridge carries its posts, and the view keeps to
// its own origin.
TEST(FenwaWebView, PageBridgeAndNavigationPolicy)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("FenwaWebView.PageBridgeAndNavigationPolicy"), childFlag);
        return;
    }
    ASSERT_TRUE(webEngineReady);
    FenwaFixture fx;
    RecordingUrlOpener opener;
    FakeFileChooser chooser;
    const QString imageA = fx.dir.path() + QStringLiteral("/a.png");
    const QString imageB = fx.dir.path() + QStringLiteral("/b.png");
    for (const QString &path : {imageA, imageB}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG\r\n");
    }
    chooser.answerWith = {QUrl::fromLocalFile(imageA), QUrl::fromLocalFile(imageB)};
    fx.deps.opener = &opener;
    fx.deps.chooser = &chooser;
    fx.deps.probeAttempts = 100;

    EmbeddedPage embedded(fx, QStringLiteral("chat"), QSize(400, 400));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&embedded.window));
    QQuickWindow &window = embedded.window;
    WindowPanel &panel = embedded.panel;
    FenwaDelegate *delegate = embedded.delegate.get();
    QList<Message> &messages = embedded.messages;
    QQuickItem *view = embedded.view;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(delegate->activeScreen, window.screen());

    // The first page: embedded on "chat", the token in its fragment only.
    ASSERT_TRUE(waitFor([&] { return !pageReports(fx, QStringLiteral("loaded")).isEmpty(); }, 30000));
    const QJsonObject loaded = pageReports(fx, QStringLiteral("loaded"))[0];
    EXPECT_EQ(loaded["search"].toString(), QStringLiteral("?native=1&embedded=1&view=chat"));
    EXPECT_EQ(loaded["hash"].toString(), QStringLiteral("#token=") + delegate->token());

    // After the load: "dock", then "navigate" with the first revision.
    ASSERT_TRUE(waitFor([&] { return !nativeNotices(fx, QStringLiteral("navigate")).isEmpty(); }, 10000));
    EXPECT_EQ(nativeNotices(fx, QStringLiteral("dock")).value(0),
              (QJsonObject{{"event", "dock"}, {"edge", "right"}}));
    EXPECT_EQ(nativeNotices(fx, QStringLiteral("navigate")).value(0),
              (QJsonObject{{"event", "navigate"}, {"view", "chat"}, {"sidebar", false}, {"revision", 1}}));

    // A post made before the channel was up arrives, with the page's address.
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty(); }, 10000));
    EXPECT_EQ(messages[0].body.toObject(),
              (QJsonObject{{"id", "early"}, {"action", "ping"}, {"payload", QJsonObject{{"n", 1}}}}));
    EXPECT_TRUE(delegate->trusted(messages[0].frameUrl));
    EXPECT_TRUE(messages[0].mainFrame);

    // A press on the file input: the focus script asks for the keyboard and
    // the chooser answers the input with its files.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 40));
    ASSERT_TRUE(waitFor([&] { return !pageReports(fx, QStringLiteral("files")).isEmpty(); }, 10000));
    EXPECT_EQ(pageReports(fx, QStringLiteral("files"))[0]["names"].toArray(), (QJsonArray{"a.png", "b.png"}));
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_TRUE(chooser.requests[0].multiple);
    EXPECT_TRUE(chooser.requests[0].imagesOnly);
    EXPECT_EQ(chooser.requests[0].title, QStringLiteral("Elige una imagen"));
    ASSERT_TRUE(waitFor([&] { return hasAction(messages, QStringLiteral("focusInput")); }));

    // An outside link goes to the desktop's browser; the view stays.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 150));
    ASSERT_TRUE(waitFor([&] { return !opener.opened.isEmpty(); }, 10000));
    EXPECT_EQ(opener.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.invalid/docs"))}));
    EXPECT_TRUE(delegate->trusted(delegate->pageUrl()));

    // The sub-frame never loaded.
    QTest::qWait(500);
    EXPECT_EQ(fx.requestsTo(QStringLiteral("/frame.html")), 0);
    EXPECT_TRUE(pageReports(fx, QStringLiteral("frameLoaded")).isEmpty());

    // Page switches and reloads: consecutive revisions, a fresh "dock" first.
    delegate->navigateEmbedded(QStringLiteral("tasks"));
    QMetaObject::invokeMethod(view, "reload");
    ASSERT_TRUE(waitFor([&] { return nativeNotices(fx, QStringLiteral("navigate")).size() >= 3; }, 15000));
    const QList<QJsonObject> navigates = nativeNotices(fx, QStringLiteral("navigate"));
    EXPECT_EQ(navigates[1], (QJsonObject{{"event", "navigate"}, {"view", "tasks"}, {"sidebar", false}, {"revision", 2}}));
    EXPECT_EQ(navigates[2], (QJsonObject{{"event", "navigate"}, {"view", "tasks"}, {"sidebar", false}, {"revision", 3}}));
    EXPECT_EQ(nativeNotices(fx, QStringLiteral("dock")).size(), 2);
    EXPECT_EQ(pageReports(fx, QStringLiteral("loaded")).size(), 2);

    delegate->showPanel();
    EXPECT_EQ(panel.fronts, 1);
    delegate->applicationWillTerminate();
}

// The program makes the page in the island's engine: the page's bridge, its
// calls to the host and the file chooser's answer work there, and none of the
// page's names lands in the engine's root context.
TEST(FenwaWebView, ViewMadeInAGivenEngine)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("FenwaWebView.ViewMadeInAGivenEngine"), childFlag);
        return;
    }
    ASSERT_TRUE(webEngineReady);
    QQmlEngine island;
    FenwaFixture fx;
    FakeFileChooser chooser;
    const QString image = fx.dir.path() + QStringLiteral("/a.png");
    {
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG\r\n");
    }
    chooser.answerWith = {QUrl::fromLocalFile(image)};
    fx.deps.chooser = &chooser;
    fx.deps.qmlEngine = [&island] { return &island; };
    {
        EmbeddedPage embedded(fx, QStringLiteral("chat"), QSize(400, 400));
        ASSERT_NE(embedded.view, nullptr);
        EXPECT_EQ(qmlEngine(embedded.view), &island);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&embedded.window));
        ASSERT_TRUE(waitFor([&] { return !embedded.messages.isEmpty(); }, 30000));
        EXPECT_EQ(embedded.messages[0].body.toObject().value(QStringLiteral("id")).toString(), QStringLiteral("early"));
        QTest::mouseClick(&embedded.window, Qt::LeftButton, {}, QPoint(60, 40));
        ASSERT_TRUE(waitFor([&] { return !pageReports(fx, QStringLiteral("files")).isEmpty(); }, 10000));
        EXPECT_EQ(pageReports(fx, QStringLiteral("files"))[0]["names"].toArray(), (QJsonArray{"a.png"}));
        EXPECT_FALSE(island.rootContext()->contextProperty(QStringLiteral("fenwaHost")).isValid());
        embedded.delegate->applicationWillTerminate();
    }
    // The delegate is gone before the engine: the engine still makes things.
    QQmlComponent after(&island);
    after.setData("import QtQuick\nItem {}\n", QUrl());
    std::unique_ptr<QObject> item(after.create());
    EXPECT_NE(item, nullptr) << after.errorString().toStdString();
}

// Without a built page no server starts and the view says how to build it.
TEST(FenwaWebView, MissingBuildPage)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("FenwaWebView.MissingBuildPage"), childFlag);
        return;
    }
    FenwaFixture fx;
    fx.deps.projectRoot = fx.dir.path(); // no dist/index.html
    QQuickWindow window;
    window.resize(300, 200);
    window.show();
    WindowPanel panel(window);
    auto delegate = fx.make();
    QQuickItem *view = delegate->startEmbedded(&panel, QStringLiteral("chat"), true);
    ASSERT_NE(view, nullptr);
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(300, 200));
    EXPECT_EQ(delegate->server(), nullptr);
    ASSERT_TRUE(waitFor([&] { return delegate->pageUrl().scheme() == QStringLiteral("data"); }, 20000));
    // The page shows: its dark background and light text in the padding's inside.
    QImage shot;
    const auto lightPixels = [&] {
        int n = 0;
        for (int y = 24; y < 60 && y < shot.height(); ++y)
            for (int x = 24; x < 280 && x < shot.width(); ++x)
                n += qGray(shot.pixel(x, y)) > 160;
        return n;
    };
    ASSERT_TRUE(waitFor([&] {
        shot = window.grabWindow();
        return !shot.isNull() && shot.pixelColor(4, 4) == QColor(0x10, 0x11, 0x14) && lightPixels() > 50;
    }, 20000));
    QDir().mkpath(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/workspace"));
    shot.save(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/workspace/missing_build.png"));
    // Nothing outside the padding's text block is light.
    for (int y = 0; y < 20; ++y)
        EXPECT_LT(qGray(shot.pixel(150, y)), 60) << y;
    // A long folder name wraps inside the padding instead of running off the side.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 278; x < 284; ++x)
            ASSERT_LT(qGray(shot.pixel(x, y)), 60) << x << "," << y;
    EXPECT_TRUE(fx.alerts.isEmpty());
    EXPECT_TRUE(fx.eventsNamed(QStringLiteral("serverError")).isEmpty());
    EXPECT_TRUE(fx.report().isEmpty());

    // A page that is not our server's gets no hearing from the bridge.
    int heard = 0;
    delegate->setScriptMessageHandler([&](const QJsonValue &, const QUrl &, bool) { ++heard; });
    QMetaObject::invokeMethod(view, "runJavaScript",
                              Q_ARG(QString, QStringLiteral("window.webkit.messageHandlers.fenwa.postMessage("
                                                            "{id: 'x', action: 'quit', payload: {}})")));
    QTest::qWait(800);
    EXPECT_EQ(heard, 0);
}

// The workspace page of this tree talks through the bridge as it is given.
TEST(FenwaWebView, WorkspacePageOfThisTreeUsesTheBridge)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("FenwaWebView.WorkspacePageOfThisTreeUsesTheBridge"), childFlag);
        return;
    }
    FenwaFixture fx;
    fx.deps.projectRoot = QStringLiteral(PEBBLO_SOURCE_DIR "/workspace");
    fx.deps.probeAttempts = 100;
    EmbeddedPage embedded(fx, QStringLiteral("accounts"), QSize(400, 500));
    ASSERT_NE(embedded.view, nullptr);
    // The accounts page asks for the connectors' status as it opens.
    ASSERT_TRUE(waitFor([&] { return hasAction(embedded.messages, QStringLiteral("connectorStatus")); }, 30000));
    FenwaDelegate *delegate = embedded.delegate.get();
    const QList<Message> &messages = embedded.messages;
    for (const Message &m : messages) {
        EXPECT_TRUE(delegate->trusted(m.frameUrl));
        EXPECT_TRUE(m.body.toObject().value(QStringLiteral("id")).isString());
    }
    delegate->applicationWillTerminate();
}

// The real engine on a private X server: the page's own posts are answered
// in the page, and a tap on its text field gives the web view the keyboard.
TEST(FenwaWebView, BridgeAnswersInThePage)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("FenwaWebView.BridgeAnswersInThePage"), childFlag);
        return;
    }
    ASSERT_TRUE(webEngineReady);
    FenwaFixture fx;
    RecordingUrlOpener opener;
    FakeFileChooser chooser;
    fx.deps.opener = &opener;
    fx.deps.chooser = &chooser;
    fx.deps.probeAttempts = 100;
    MemorySettingsStore settings;
    auto state = AppState::create({&settings});
    EmbeddedPage embedded(fx, QStringLiteral("chat"), QSize(400, 400));
    ASSERT_NE(embedded.view, nullptr);
    // In place of the recording handler, before the page has loaded.
    new WorkspaceBridgeHost(*embedded.delegate, *state, {}, {});
    QQuickWindow &window = embedded.window;
    QQuickItem *view = embedded.view;
    FenwaDelegate *delegate = embedded.delegate.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The fixture page's early post names no action of ours.
    ASSERT_TRUE(waitFor([&] { return !pageReplies(fx).isEmpty(); }, 30000));
    EXPECT_EQ(pageReplies(fx)[0], (QJsonObject{{"id", "early"}, {"error", "Acción nativa desconocida."}}));

    // A tap on the page's input: the focus script asks, the view gets the keyboard.
    window.requestActivate();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 40));
    ASSERT_TRUE(waitFor([&] { return pageReplies(fx).size() >= 2; }, 10000));
    const QJsonObject focus = pageReplies(fx)[1];
    EXPECT_FALSE(QUuid::fromString(focus["id"].toString()).isNull()) << focus["id"].toString().toStdString();
    EXPECT_EQ(focus["result"].toObject(), QJsonObject());

    // With the keyboard elsewhere in the window, the page's request brings it back.
    QQuickItem other(window.contentItem());
    other.forceActiveFocus();
    ASSERT_FALSE(view->hasActiveFocus());
    const auto post = [&](const char *request) {
        QMetaObject::invokeMethod(view, "runJavaScript",
                                  Q_ARG(QString, QStringLiteral("window.webkit.messageHandlers.fenwa.postMessage(%1)")
                                                     .arg(QLatin1String(request))));
    };
    post("{id: 'focus', action: 'focusInput', payload: {}}");
    ASSERT_TRUE(waitFor([&] { return pageReplies(fx).size() >= 3; }, 10000));
    EXPECT_EQ(pageReplies(fx)[2], (QJsonObject{{"id", "focus"}, {"result", QJsonObject()}}));
    EXPECT_TRUE(view->hasActiveFocus());

    // A request of the page itself, answered by id in the page.
    post("{id: 'route', action: 'workspaceRoute', payload: []}");
    ASSERT_TRUE(waitFor([&] { return pageReplies(fx).size() >= 4; }, 10000));
    EXPECT_EQ(pageReplies(fx)[3],
              (QJsonObject{{"id", "route"}, {"result", QJsonObject{{"view", "chat"}, {"sidebar", false}, {"revision", 1}}}}));
    delegate->applicationWillTerminate();
}
