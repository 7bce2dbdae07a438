// The island's note when the settings cannot be saved.

#include "app_state_fixture.h"

#include "platform/settings_store.h"
#include "state/island_notifications.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A settings folder that cannot be made (a file is in the way) fails every
// save: the state says so on the island once, with the cause, until a save
// goes through again.
TEST(AppStateSettingsNote, AFailedSaveIsNotedOncePerStreak)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString blocker = dir.path() + "/config";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    JsonSettingsStore store(blocker + "/Pebblo/settings.json", 0);
    VirtualTime time;
    RecordingSound sound;
    auto state = stateOver(store, time, sound);

    QList<IslandView> expanded;
    NotificationCenter &centre = NotificationCenter::defaultCenter();
    const auto token = centre.addObserver(IslandNotification::hookExpand, [&expanded](const QVariant &object) {
        if (const IslandView *view = NotificationCenter::objectAs<IslandView>(object))
            expanded.append(*view);
    });
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    // A save, whatever the start saved already.
    state->setSoundEnabled(!state->soundEnabled());
    settle();
    ASSERT_TRUE(state->noteMessage().has_value());
    EXPECT_TRUE(state->noteMessage()->startsWith("No se han podido guardar los ajustes: "))
        << state->noteMessage()->toStdString();
    EXPECT_TRUE(state->noteMessage()->contains("Not a directory")) << state->noteMessage()->toStdString();
    EXPECT_EQ(expanded, QList<IslandView>{IslandView::note});

    // The same streak: nothing more is shown.
    state->setNoteMessage(std::nullopt);
    state->setSoundEnabled(!state->soundEnabled());
    state->setAnimationsEnabled(!state->animationsEnabled());
    settle();
    EXPECT_FALSE(state->noteMessage().has_value());
    EXPECT_EQ(expanded.size(), 1);

    // Saved again, then failing again: a new streak is shown.
    ASSERT_TRUE(QFile::remove(blocker));
    state->setSoundEnabled(!state->soundEnabled());
    settle();
    EXPECT_FALSE(state->noteMessage().has_value());
    ASSERT_TRUE(QDir(blocker).removeRecursively());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    state->setSoundEnabled(!state->soundEnabled());
    settle();
    EXPECT_TRUE(state->noteMessage().has_value());
    EXPECT_EQ(expanded.size(), 2);
    centre.removeObserver(token);
}
