#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QQmlApplicationEngine;
#include <QQuickWindow>
class SettingsView;
#include "settings/settings_view.h"

// The settings window of the program: made on demand around a new view,
// only raised while it is open.
class SettingsWindow : public QObject
{
    Q_OBJECT

public:
    static SettingsWindow &shared();
    ~SettingsWindow() override;

    // Opens (or raises) the window; a non-empty section is stored first, so
    // an open window switches to it.
    void open(const QString &section = QString());
    QQuickWindow *window() const { return m_window; }
    // What each new window's view is made with.
    void setDependencies(SettingsViewDependencies deps) { m_deps = std::move(deps); }
    SettingsView *view() const { return m_view; }

private:
    SettingsWindow() = default;
    SettingsViewDependencies m_deps;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<SettingsView> m_view;
};
