#include "fenwa_fixture.h"

#include "platform/file_chooser.h"
#include "platform/memory_settings_store.h"
#include "platform/url_opener.h"
#include "state/app_state.h"
#include "support/x_test_child.h"
#include "workspace/workspace_bridge_host.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUuid>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

namespace {

const bool webEngineReady = [] {
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize();
    return true;
}();

constexpr const char *childFlag = "PEBBLO_BRIDGE_PAGE_CHILD";

struct WindowPanel : FenwaPanel
{
    explicit WindowPanel(QQuickWindow &w) : window(w) {}
    QScreen *screen() const override { return window.screen(); }
    void orderFrontAndActivate() override { window.requestActivate(); }
    QQuickWindow &window;
};

// What the page received as "fenwa-native" events, as the fixture reports them.
QList<QJsonObject> pageReplies(const FenwaFixture &fx)
{
    QList<QJsonObject> found;
    for (const QJsonObject &entry : fx.report(QStringLiteral("page")))
        if (entry.value(QStringLiteral("event")).toString() == QStringLiteral("native")) {
            const QJsonObject detail = entry.value(QStringLiteral("detail")).toObject();
            if (detail.contains(QStringLiteral("id")))
                found.append(detail);
        }
    return found;
}

} // namespace

// The real engine on a private X server: the page's own posts are answered
// in the page, and a tap on its text field gives the web view the keyboard.
TEST(WorkspaceBridgePage, ThePageIsAnsweredAndGetsTheKeyboard)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("WorkspaceBridgePage.*"), childFlag);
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

    QQuickWindow window;
    window.resize(400, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    WindowPanel panel(window);
    auto delegate = fx.make();
    new WorkspaceBridgeHost(*delegate, *state, {}, {});
    QQuickItem *view = delegate->startEmbedded(&panel, QStringLiteral("chat"));
    ASSERT_NE(view, nullptr);
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(400, 400));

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
