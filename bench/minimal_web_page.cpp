// The smallest program that holds one web page ready, measured beside
// Pebblo in bench_app_start: one Qt Quick window on the software scene
// graph with one web view, its local page loaded and kept. The web engine
// comes as Pebblo's does: its QML module, loaded after the window is up,
// in an off-the-record profile with its cache in memory, no GL driver.
//
//   minimal_web_page
//
// Prints "loaded" on its standard output once the page has loaded.

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

QOpenGLContext *qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

const char *const pageQml = R"QML(
import QtQuick
import QtWebEngine

WebEngineView {
    anchors.fill: parent
    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    }
    onLoadingChanged: (info) => {
        if (info.status === WebEngineLoadingInfo.LoadSucceededStatus)
            pageHost.loaded()
    }
    Component.onCompleted: loadHtml("<!doctype html><html><head><meta charset='utf-8'><title>Page</title>"
        + "<style>body{font:14px sans-serif;background:#202225;color:#ddd;margin:24px}</style></head>"
        + "<body><h1>A page</h1><p>Held ready, as a program holds its one page.</p>"
        + "<button>Send</button></body></html>")
}
)QML";

class PageHost : public QObject
{
    Q_OBJECT
public slots:
    void loaded()
    {
        std::printf("loaded\n");
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--lang="))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + (flags.isEmpty() ? "" : " ") + "--lang=en");
    QGuiApplication app(argc, argv);
    (void)QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv("QT_XCB_GL_INTEGRATION");
    QQuickView view;
    view.setFlags(Qt::FramelessWindowHint);
    view.setColor(Qt::black);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick%0AItem { width: 720; height: 440 }")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "minimal web page: %s\n", qPrintable(view.errors().value(0).toString()));
        return 1;
    }
    view.resize(720, 440);
    // Clear of the island at the top centre, which runs beside it.
    view.setPosition(0, 600);
    view.show();
    PageHost host;
    view.engine()->rootContext()->setContextProperty(QStringLiteral("pageHost"), &host);
    // The web engine after the window's first frame, as Pebblo loads it.
    QTimer::singleShot(0, &view, [&view] {
        // The web engine asks for a context to share; on the software scene
        // graph one that is never created, as Pebblo gives it.
        static QOpenGLContext share;
        qt_gl_set_global_share_context(&share);
        QQmlComponent component(view.engine());
        component.setData(pageQml, QUrl(QStringLiteral("qrc:/MinimalWebPage.qml")));
        QObject *page = component.create();
        auto *item = qobject_cast<QQuickItem *>(page);
        if (!item) {
            std::fprintf(stderr, "minimal web page: %s\n", qPrintable(component.errorString()));
            QCoreApplication::exit(1);
            return;
        }
        item->setParent(view.rootObject());
        item->setParentItem(view.rootObject());
    });
    return app.exec();
}

#include "minimal_web_page.moc"
