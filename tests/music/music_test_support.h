#pragma once

// The music tests' state (the island tests' one, with reveals counted) and a
// player's properties as MPRIS gives them.

#include "model/pill_catalog.h"
#include "platform/fake_mpris_bus.h"
#include "state/island_notifications.h"

#include "island/island_test_support.h"

#include <QCoreApplication>
#include <QString>

// The island tests' state, with a notification centre that counts reveals.
struct MusicTestState : IslandTestState
{
    NotificationCenter center;
    int reveals = 0;

    MusicTestState()
    {
        center.addObserver(IslandNotification::musicReveal, [this](const QVariant &) { ++reveals; });
    }

    void activate(const QString &pill, bool on = true)
    {
        TextSet active = state->activeIntegrations();
        if (on)
            active.insert(pill);
        else
            active.remove(pill);
        state->setActiveIntegrations(active);
        // The pill's task, as switching it on in the settings makes it.
        TaskList tasks = state->tasks();
        const bool present = std::any_of(tasks.begin(), tasks.end(), [&](const AgentTask &t) { return t.id == pill; });
        if (on && !present) {
            AgentTask t;
            t.id = pill;
            t.name = PillCatalog::definition(pill) ? PillCatalog::definition(pill)->name : pill;
            t.color = QStringLiteral("#1DB954");
            t.isIntegration = true;
            tasks.append(t);
            state->setTasks(tasks);
        }
    }

    QString taskName(const QString &id) const
    {
        for (const AgentTask &t : state->tasks())
            if (t.id == id)
                return t.name;
        return QString();
    }

    // Runs queued bus answers and work due now until nothing is left.
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            time.advance(0);
        }
    }
};

inline QVariantMap mprisProperties(const QString &state, const QString &trackId = {}, const QString &title = {},
                                   const QStringList &artists = {}, const QString &album = {}, qint64 lengthUs = 0,
                                   qint64 positionUs = 0)
{
    QVariantMap meta;
    if (!trackId.isEmpty())
        meta.insert(QStringLiteral("mpris:trackid"), trackId);
    if (!title.isNull())
        meta.insert(QStringLiteral("xesam:title"), title);
    if (!artists.isEmpty())
        meta.insert(QStringLiteral("xesam:artist"), artists);
    if (!album.isNull())
        meta.insert(QStringLiteral("xesam:album"), album);
    if (lengthUs)
        meta.insert(QStringLiteral("mpris:length"), lengthUs);
    return {{QStringLiteral("PlaybackStatus"), state},
            {QStringLiteral("Metadata"), meta},
            {QStringLiteral("Position"), positionUs},
            {QStringLiteral("Shuffle"), false},
            {QStringLiteral("LoopStatus"), QStringLiteral("None")},
            {QStringLiteral("Volume"), 0.5}};
}
