/*
 * Keeps one QML engine per open window: open raises the window while it lives, otherwise loads a
 * new engine, and hiding the window destroys that engine. The QPointer members turn null with
 * their objects, which is how open tells the two cases apart.
 */
#include "settings/settings_window.h"

#include "platform/settings_store.h"
#include "settings/settings_view.h"
#include "state/app_state.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

SettingsWindow &SettingsWindow::shared()
{
    static SettingsWindow *instance = new SettingsWindow;
    return *instance;
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::open(const QString &section)
{
    if (!section.isEmpty())
        AppState::shared().settings().setText(QStringLiteral("settingsSection"), section);
    if (m_window) {
        if (m_view)
            Q_EMIT m_view->sectionChanged(); // whoever opened it may have stored a section
        m_window->show();
        m_window->raise();
        m_window->requestActivate();
        return;
    }
    // Assigning drops an engine left over from a load that failed.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    auto *view = new SettingsView(m_deps, m_engine.get());
    m_engine->setInitialProperties({{QStringLiteral("view"), QVariant::fromValue(view)}});
    m_engine->load(QUrl(QStringLiteral("qrc:/Pebblo/Settings/SettingsWindow.qml")));
    if (m_engine->rootObjects().isEmpty())
        return;
    m_view = view;
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!m_window)
        return;
    // A new window starts every view state afresh.
    connect(m_window, &QQuickWindow::visibleChanged, this, [this](bool visible) {
        // Queued because the signal comes from the window itself: resetting the engine here would
        // destroy the sender while it is still emitting.
        if (!visible)
            QMetaObject::invokeMethod(this, [this] { m_engine.reset(); }, Qt::QueuedConnection);
    });
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}
