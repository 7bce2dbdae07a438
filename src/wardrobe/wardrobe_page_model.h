#pragma once

// The wardrobe page: whose outfit is being chosen, the pill chips, the grid
// of outfit choices with their marks, the hover preview and the click that
// stores a choice. Decisions live here; WardrobeView.qml only draws them.
// Main thread.

#include "state/app_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <optional>

class NotificationCenter;
class QQmlEngine;
class SoundEngine;

class WardrobePageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged)
    Q_PROPERTY(QString target READ target NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString headerRight READ headerRight NOTIFY changed)
    Q_PROPERTY(QString hoveredOutfit READ hoveredOutfitRaw NOTIFY changed)
    // One map per pill: id, text, color, isTarget.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    // One map per choice: outfit (raw value), isSelected, isHovered, seasonal.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)

public:
    explicit WardrobePageModel(QObject *parent = nullptr);
    ~WardrobePageModel() override;

    AppState *appState() const { return m_state; }
    void setAppState(AppState *state);

    QString target() const;
    QString title() const;
    QString headerRight() const;
    std::optional<Outfit> hoveredOutfit() const { return m_hovered; }
    QString hoveredOutfitRaw() const { return m_hovered ? m_hovered->rawValue() : QString(); }
    QVariantList chips() const;
    QVariantList choices() const;

    Q_INVOKABLE void hover(const QString &outfit, bool inside);
    Q_INVOKABLE void tap(const QString &outfit);
    Q_INVOKABLE void pickChip(const QString &pillId);
    // Escape: back to the overview (the preview goes when the page does).
    Q_INVOKABLE void exitPage();
    // The page is no longer shown.
    Q_INVOKABLE void pageGone();

    // What the page works with; the program's own when not set (tests).
    void setSound(SoundEngine *sound) { m_sound = sound; }
    void setCenter(NotificationCenter *center) { m_center = center; }

Q_SIGNALS:
    void appStateChanged();
    void changed();

private:
    QDate today() const;
    SoundEngine &sound() const;
    // What the page shows of the tasks: each one's id, name and colour.
    QStringList tasksShown() const;
    void tasksMaybeChanged();

    QPointer<AppState> m_state;
    QList<QMetaObject::Connection> m_connections;
    std::optional<Outfit> m_hovered;
    SoundEngine *m_sound = nullptr;
    NotificationCenter *m_center = nullptr;
    QStringList m_tasksShown;
};

void registerWardrobeTypes();
