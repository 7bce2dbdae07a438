/*
 * Drives the settings view and its shortcuts pane by calling their methods directly, then compares
 * what they show with what the app state and the store hold. The fixture's fields play the
 * surroundings: screens, refused shortcuts, a login item that can fail and a music player are set
 * by a test, while re-registered actions and quits are collected for it to read. Each test gets a
 * new view in SetUp, after the base fixture is ready. A changed surrounding has to be in place
 * before the call that takes it up, such as refreshConnectedScreens for screens or makeView for
 * the player.
 */
#include "settings_fixture.h"

#include "settings/shortcuts_settings_view.h"
#include "state/island_notifications.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

namespace {

using A = ShortcutAction;

// The music controller as the pills pane sees it: a player's name that changes.
class PlayerName : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString playerName MEMBER name NOTIFY playerChanged)
public:
    // The property reads this field directly. Assigning the field from C++ would emit nothing, so
    // a change that others must notice goes through set().
    QString name = QStringLiteral("Music");
    void set(const QString &n)
    {
        // The name is stored before the signal goes out, so a slot that reads playerName gets the
        // new one.
        name = n;
        emit playerChanged();
    }
signals:
    void playerChanged();
};

class GeneralPane : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        view = makeView();
    }
    // As a member of the derived fixture, the view is destroyed before the base fixture's own
    // members.
    std::unique_ptr<SettingsView> view;
};

TEST_F(GeneralPane, BehaviourFieldsFollowTheirRules)
{
    EXPECT_EQ(view->numberText(state->autoCloseInterval()), "15");
    // The state keeps the absence time in seconds and the view shows minutes, while the auto-close
    // time is shown as it is stored.
    EXPECT_EQ(view->numberText(view->absenceMinutes()), "3");
    // Half a minute would be 30 seconds and is raised to the floor of one minute, 60. Further
    // down, 2.5 minutes is above the floor and becomes 2.5 * 60 = 150.
    view->setHideAfterText("0.5");
    EXPECT_EQ(state->absenceInterval(), 60);
    EXPECT_EQ(view->numberText(view->absenceMinutes()), "1");
    view->setHideAfterText("2.5");
    EXPECT_EQ(state->absenceInterval(), 150);
    view->setHideAfterText("soon");
    EXPECT_EQ(state->absenceInterval(), 150); // unreadable text changes nothing
    view->setCloseAfterText("0");
    EXPECT_EQ(state->autoCloseInterval(), 0); // not raised
    // The interval is 0 already, so this shows that empty text doesn't bring back another value
    // such as the initial 15.
    view->setCloseAfterText("");
    EXPECT_EQ(state->autoCloseInterval(), 0);
}

TEST_F(GeneralPane, VolumePercentDropsTheFraction)
{
    // A volume of 0.2 counts as 100 %, so 0.12 gives 60 %. In binary floating point 0.15 / 0.2
    // lands just under 0.75, and dropping the fraction turns that into 74, not 75.
    const std::pair<double, const char *> cases[] = {{0, "0 %"}, {0.12, "60 %"}, {0.15, "74 %"}, {0.2, "100 %"}};
    for (const auto &[volume, text] : cases)
        EXPECT_EQ(SettingsView::soundPercent(volume), text) << volume;
}

TEST_F(GeneralPane, DisplayPickerOffersScreensAndKeepsASavedOneThatIsGone)
{
    // The third screen has no identifier to save it by, so it must not appear among the options.
    screens = {{"UUID-A", "Built-in"}, {"UUID-B", "DELL U2720Q"}, {"", "No identity"}};
    view->refreshConnectedScreens();
    // Dividers are listed as "--" so that positions in the expected list equal the picker's
    // indexes: the modes at 0 to 2, the divider at 3, screens from 4 on.
    auto labels = [&] {
        QStringList out;
        for (const QVariant &o : view->displayOptions())
            out << (o.toMap().value("separator").toBool() ? "--" : o.toMap().value("label").toString());
        return out;
    };
    EXPECT_EQ(labels(), (QStringList{"Screen with the notch", "Main screen (menu bar)", "Follow the mouse", "--",
                                     "Built-in", "DELL U2720Q"}));
    EXPECT_EQ(view->displayIndex(), 0);
    // The divider is no choice: picking it leaves the setting on the notch.
    view->chooseDisplay(3); // the divider
    EXPECT_EQ(state->islandDisplay().storageValue(), "notch");
    view->chooseDisplay(5);
    // Index 5 is the second connected screen. It is saved by its identifier, not by its place in
    // the list, which changes as screens come and go.
    EXPECT_EQ(store.textValue("islandDisplay"), "display:UUID-B");
    EXPECT_EQ(view->displayIndex(), 5);

    // With the saved screen gone, a row for it still closes the list, at index 5 after Built-in at
    // 4. The stored value is untouched, so the screen is selected again as soon as it returns.
    screens = {{"UUID-A", "Built-in"}}; // unplugged
    view->refreshConnectedScreens();
    EXPECT_EQ(labels().last(), "Saved screen (not connected)");
    EXPECT_EQ(view->displayIndex(), 5);
    EXPECT_EQ(store.textValue("islandDisplay"), "display:UUID-B");
    screens = {{"UUID-A", "Built-in"}, {"UUID-B", "DELL U2720Q"}};
    view->refreshConnectedScreens();
    EXPECT_EQ(labels().last(), "DELL U2720Q");
    EXPECT_EQ(view->displayIndex(), 5);
}

TEST_F(GeneralPane, PositionLineAndResetGoThroughTheIsland)
{
    EXPECT_FALSE(view->islandMoved());
    EXPECT_EQ(view->positionText(), "Posición de la isla: arriba en el centro");
    state->setIslandOffset(QSizeF(0, 12));
    EXPECT_TRUE(view->islandMoved());
    EXPECT_EQ(view->positionText(), "Posición de la isla: movida por ti");
    int resets = 0;
    NotificationCenter::defaultCenter().addObserver(IslandNotification::islandPositionReset,
                                                    [&](const QVariant &) { ++resets; }, view.get());
    view->resetIslandPosition();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(state->islandOffset(), QSizeF(0, 12)); // the island window does the reset

    store.setDouble("workspace.taskWidth", 400);
    view->resetTaskPanelSize();
    // The reset removes the stored width instead of writing a default over it.
    EXPECT_FALSE(store.numberValue("workspace.taskWidth").has_value());
}

TEST_F(GeneralPane, IslandShortcutSwitchAndRecordingStoreThenReregister)
{
    view->setIslandHotkeyEnabled(true);
    EXPECT_EQ(store.boolValue("hotkeyEnabled"), true);
    EXPECT_EQ(reregistered, std::vector<A>{A::toggleIsland});
    reregistered.clear();
    // Command-Option-K: flags, then key, each stored before its re-registration.
    view->recordIslandHotkey(0x180000, 40);
    // 0x180000 is 1572864 in decimal: 0x100000 for Command plus 0x80000 for Option.
    EXPECT_EQ(store.intValue("hotkeyFlags"), 1572864);
    EXPECT_EQ(store.intValue("hotkeyCode"), 40);
    // Flags and key are two separate changes, so one recording re-registers the shortcut twice.
    EXPECT_EQ(reregistered, (std::vector<A>{A::toggleIsland, A::toggleIsland}));
    reregistered.clear();
    view->recordIslandHotkey(0x180000, 40); // the same again is no change
    EXPECT_TRUE(reregistered.empty());
}

TEST_F(GeneralPane, RecorderTakesOnlyKeysWithAModifier)
{
    // The inputs are a Qt key, Qt modifiers and the X11 key code of the physical key; the results
    // are macOS modifier flags and a macOS key code. Control is 0x40000, Alt 0x80000, Shift
    // 0x20000 and Meta 0x100000, so Ctrl+Alt makes 0xC0000. The scan code comes before the Qt key:
    // Shift+1 arrives as Key_Exclam, yet scan code 10 still leads to 18, the key for 1.
    struct Case { int key; int mods; quint32 scan; bool accepted; qulonglong flags; int code; };
    const Case cases[] = {
        {Qt::Key_T, 0, 28, false, 0, 0},                                             // T alone passes on
        {Qt::Key_T, Qt::ControlModifier | Qt::AltModifier, 28, true, 0xC0000, 17},    // ⌃⌥T
        {Qt::Key_Right, Qt::MetaModifier | Qt::KeypadModifier, 114, true, 0x100000, 124}, // ⌘→, keypad bit dropped
        {Qt::Key_A, Qt::ShiftModifier, 38, true, 0x20000, 0},                         // ⇧A is allowed
        {Qt::Key_Exclam, Qt::ShiftModifier | Qt::ControlModifier, 10, true, 0x60000, 18}, // the place of 1
        {Qt::Key_Control, Qt::ControlModifier, 37, false, 0, 0},                      // a modifier alone
        {Qt::Key_K, Qt::MetaModifier | Qt::AltModifier, 0, true, 0x180000, 40},       // no scan code: by key
        {Qt::Key_F20, Qt::ControlModifier, 0, false, 0, 0},                           // no code for it
    };
    for (const Case &c : cases) {
        const QVariantMap r = SettingsView::recordKey(c.key, c.mods, c.scan);
        EXPECT_EQ(r.value("accepted").toBool(), c.accepted) << c.key;
        // Refused cases carry zeros only as filler. Code 0 is also a real key, A, so accepted is
        // the field that tells a refusal from a result.
        if (c.accepted) {
            EXPECT_EQ(r.value("flags").toULongLong(), c.flags) << c.key;
            EXPECT_EQ(r.value("code").toInt(), c.code) << c.key;
        }
    }
    // Linux names, and the key itself.
    EXPECT_EQ(SettingsView::recorderLabel(0xC0000, 30), "Ctrl+Alt+]");
    EXPECT_EQ(SettingsView::recorderLabel(0xC0000, 33), "Ctrl+Alt+[");
    EXPECT_EQ(SettingsView::recorderLabel(0x180000, 40), "Alt+Super+K");
    EXPECT_EQ(SettingsView::recorderLabel(0x120000, 45), "Shift+Super+N");
    // Without modifiers the label is the key's name alone, with no leading plus sign.
    EXPECT_EQ(SettingsView::recorderLabel(0, 49), "Space");
    EXPECT_EQ(SettingsView::recorderLabel(0x40000, 123), "Ctrl+Left");
    EXPECT_EQ(SettingsView::recorderLabel(0x40000, 122), "Ctrl+F1");
}

TEST_F(GeneralPane, AStartupFailureIsShownAndPutBackWithoutAskingAgain)
{
    loginItem.failure = QStringLiteral("Could not write autostart entry");
    view->toggleStartup(true);
    EXPECT_EQ(view->statusMessage(), QString::fromUtf8("❌ Startup: Could not write autostart entry"));
    EXPECT_FALSE(view->launchAtStartup());
    // One call in all: putting the switch back after the failure must not go to the login item a
    // second time.
    EXPECT_EQ(loginItem.calls, 1);
    loginItem.failure.reset();
    view->toggleStartup(true);
    EXPECT_TRUE(view->launchAtStartup());
    EXPECT_TRUE(loginItem.on);
}

TEST_F(GeneralPane, LanguageChoiceIsStoredForTheNextStart)
{
    auto viewAgain = makeView();
    EXPECT_FALSE(store.contains("AppleLanguages")); // opening writes nothing
    // Index 0 means that no language is stored, so the system's choice holds.
    EXPECT_EQ(view->languageIndex(), 0);            // "System"
    view->chooseLanguage("es");
    // The choice is stored as a list with one entry, since the key holds an array of languages.
    EXPECT_EQ(store.arrayValue("AppleLanguages"), QVariantList{"es"});
    EXPECT_EQ(view->languageIndex(), 4);
    view->chooseLanguage("");
    // The empty code stands for the system's language and removes the key, rather than storing a
    // list with an empty entry.
    EXPECT_FALSE(store.contains("AppleLanguages"));
    store.setArray("AppleLanguages", {"de"});
}

TEST_F(GeneralPane, RelaunchWaitsForTheOldProcessThenStartsTheProgram)
{
    QTemporaryDir dir;
    // The script writes this file when it runs, so its existence is the sign that the program was
    // started.
    const QString marker = dir.path() + "/started";
    // A program whose path has spaces, quotes and a dollar sign.
    const QString program = dir.path() + "/My \"Pebblo\" $HOME app";
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$$\" > '%1'\n").arg(marker).toUtf8());
        f.close();
        // Without the execute permission the shell could not start the script by its path.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcess old;
    // The sleep outlasts the waiting below, so the old process ends only when the test kills it.
    old.start("sleep", {"30"});
    ASSERT_TRUE(old.waitForStarted());
    QProcess relaunch;
    relaunch.start("/bin/sh", SettingsView::relaunchArguments(old.processId(), program));
    ASSERT_TRUE(relaunch.waitForStarted());
    // Gives a launcher that didn't wait enough time to start the program and create the marker.
    QThread::msleep(700);
    EXPECT_FALSE(QFileInfo::exists(marker)) << "started before the old process ended";
    old.kill();
    // Besides waiting, this reaps the child. A killed child keeps its process id until its parent
    // has collected it, so something watching that id could still take it for running.
    old.waitForFinished();
    ASSERT_TRUE(relaunch.waitForFinished(10000));
    EXPECT_TRUE(QFileInfo::exists(marker));

    view->restartApp();
    // The quit is only counted here, so the test process lives on.
    EXPECT_EQ(quits, 1);
}

TEST_F(GeneralPane, TheMusicPillsRowBearsTheNameOfThePlayerItFollows)
{
    auto nameOf = [](SettingsView &v, const QString &id) {
        for (const QVariant &r : v.pillRows())
            if (r.toMap().value("id") == id)
                return r.toMap().value("name").toString();
        // A text no pill would bear, so a missing row can't be mistaken for a row with an empty
        // name.
        return QString("<no row>");
    };
    EXPECT_EQ(nameOf(*view, "integration_music"), "Music") << "no player: the catalogue's name";
    PlayerName player;
    // The player is set before the second view is made; the view from SetUp was built without one
    // and keeps the catalogue's name.
    musicPlayer = &player;
    auto withPlayer = makeView();
    EXPECT_EQ(nameOf(*withPlayer, "integration_music"), "Music");
    QSignalSpy changed(withPlayer.get(), &SettingsView::changed);
    player.set("VLC media player");
    EXPECT_GE(changed.count(), 1) << "the rows are drawn again";
    EXPECT_EQ(nameOf(*withPlayer, "integration_music"), "VLC media player");
    // Only the music row follows the player; the other rows keep their own names.
    EXPECT_EQ(nameOf(*withPlayer, "integration_spotify"), "Spotify");
    // The view follows a player that is a local of this test, so the view goes first, and then the
    // fixture's pointer is cleared before the player is destroyed.
    withPlayer.reset();
    musicPlayer = nullptr;
}

TEST_F(GeneralPane, PillCounterLimitAndMainPill)
{
    // Starts with no additional pills. The main pill, integration_claude, isn't counted, hence
    // 0/7.
    state->setActiveIntegrations({});
    state->loadIntegrationTasks();
    EXPECT_EQ(view->pillCounterText(), QString::fromUtf8("0/7 muñecos adicionales"));
    // Exactly as many as the limit allows, so the last toggle fills it and any further pill is
    // blocked.
    const QStringList seven = {"agent_cursor", "agent_copilot", "agent_muse", "agent_opencode",
                               "integration_tasks", "integration_github", "ai_ollama"};
    for (const QString &id : seven)
        view->togglePill(id);
    EXPECT_EQ(view->pillCounterText(), QString::fromUtf8("7/7 muñecos adicionales"));
    EXPECT_TRUE(view->pillLimitReached());
    auto rowOf = [&](const QString &id) {
        for (const QVariant &r : view->pillRows())
            if (r.toMap().value("id") == id)
                return r.toMap();
        return QVariantMap();
    };
    // Blocked means that a pill is off and can't be turned on because the limit is reached. Pills
    // that are on stay free, so that one can be turned off to make room.
    EXPECT_TRUE(rowOf("integration_stripe").value("blocked").toBool());
    EXPECT_FALSE(rowOf("agent_cursor").value("blocked").toBool());
    EXPECT_FALSE(rowOf("integration_claude").value("blocked").toBool()); // the main pill

    // A pill that was off becomes main: still 7, the former main one is off and blocked.
    view->chooseMainPill("agent_codex");
    // agent_codex was off and the main pill isn't counted, so the seven others remain and the
    // limit still holds.
    EXPECT_EQ(state->mainPillId(), "agent_codex");
    EXPECT_EQ(view->pillCounterText(), QString::fromUtf8("7/7 muñecos adicionales"));
    EXPECT_TRUE(rowOf("integration_claude").value("blocked").toBool());
    // A pill that was on becomes main: the count drops.
    view->chooseMainPill("agent_cursor");
    // agent_cursor was one of the seven and leaves the count by becoming main, while the former
    // main pill, agent_codex, doesn't join it: 7 - 1 = 6. The focus moves to the new main pill as
    // well.
    EXPECT_EQ(view->pillCounterText(), QString::fromUtf8("6/7 muñecos adicionales"));
    EXPECT_EQ(state->focusId(), OptionalText("agent_cursor"));

    // Only workspaces are offered and taken as main pill: an agent, a chat
    // or a service would take over the Claude sessions' name.
    QStringList offered;
    for (const QVariant &o : view->mainPillOptions())
        offered << o.toMap().value("value").toString();
    EXPECT_EQ(offered, (QStringList{"integration_claude", "agent_cursor", "agent_antigravity", "agent_codex"}));
    // Each of these is refused without a change, so the main pill chosen last stays in place.
    for (const char *id : {"agent_muse", "ai_ollama", "integration_stripe", "integration_gone"}) {
        view->chooseMainPill(QString::fromLatin1(id));
        EXPECT_EQ(state->mainPillId(), "agent_cursor") << id;
    }
}

TEST_F(GeneralPane, ReadinessNotesAndPalette)
{
    // The note says what a pill still lacks; an empty one means there is nothing to report.
    EXPECT_EQ(view->readinessNote("integration_claude"), ""); // main
    EXPECT_EQ(view->readinessNote("agent_gemini"), "Hooks not installed");
    EXPECT_EQ(view->readinessNote("agent_amp"), "Plugin not installed");
    EXPECT_EQ(view->readinessNote("ai_ollama"), "Not connected");
    state->setOllamaServerURL("http://127.0.0.1:11434");
    // A stored server address is enough to clear the note for Ollama.
    EXPECT_EQ(view->readinessNote("ai_ollama"), "");
    EXPECT_EQ(view->readinessNote("ai_openai"), "Key not configured");
    EXPECT_EQ(view->readinessNote("integration_spotify"), "Not installed");
    EXPECT_EQ(view->readinessNote("integration_github"), "");

    // The comparison ignores case, a missing # and surrounding whitespace, but it wants exactly
    // six digits: three or seven give -1. The last colour is well formed and simply not in the
    // palette.
    const std::pair<const char *, int> marks[] = {{"#f4505e", 1}, {"F4505E", 1}, {" #F4505E\n", 1},
                                                  {"#F45", -1},   {"#F4505EE", -1}, {"#1DB954", -1}};
    for (const auto &[text, index] : marks)
        EXPECT_EQ(SettingsView::paletteIndex(text), index) << text;
    view->pickPillColor("agent_gemini", "#F4505E");
    EXPECT_EQ(state->pillColors().value("agent_gemini"), "#F4505E");
    view->pickPillColor("agent_gemini", "#8AB4F8"); // the catalogue colour: the choice goes
    // Only a colour that differs from the catalogue's is kept, so picking the catalogue colour
    // deletes the entry instead of storing it.
    EXPECT_FALSE(state->pillColors().contains("agent_gemini"));
}

TEST_F(GeneralPane, ShortcutsPaneMarksDuplicatesAndRefusedCombinations)
{
    // The holder owns the pane until the test ends; the cast pointer below only borrows it.
    std::unique_ptr<QObject> holder(view->makeShortcutsPane());
    auto *pane = qobject_cast<ShortcutsSettingsView *>(holder.get());
    ASSERT_TRUE(pane);
    // Before reload: defaults, whatever is stored.
    store.setBool("shortcut.openChat.enabled", false);
    EXPECT_TRUE(pane->effectiveEnabled(A::openChat));
    pane->reload();
    EXPECT_FALSE(pane->effectiveEnabled(A::openChat));
    EXPECT_TRUE(pane->internalDups().empty());

    // goToAlert takes nextPill's ⌃⌥].
    pane->record("goToAlert", ShortcutSpec::ctrlOpt, 30);
    EXPECT_EQ(store.intValue("shortcut.goToAlert.keyCode"), 30);
    EXPECT_EQ(reregistered.back(), A::goToAlert);
    // Both actions of a clashing pair are marked, not just the one recorded last.
    EXPECT_EQ(pane->internalDups(), (std::set<A>{A::goToAlert, A::nextPill}));
    // Registering the second fails because Pebblo holds it: the mark names the holder.
    conflicts = {A::nextPill};
    pane->record("muteToggle", ShortcutSpec::ctrlOpt, 46); // unchanged: nothing happens
    pane->toggleAction("openChat", true);
    auto tagOf = [&](A a) {
        for (const QVariant &r : pane->rows())
            if (r.toMap().value("action") == rawValue(a))
                return r.toMap().value("tag").toString();
        return QString("?");
    };
    auto tagTextOf = [&](A a) {
        for (const QVariant &r : pane->rows())
            if (r.toMap().value("action") == rawValue(a))
                return r.toMap().value("tagText").toString();
        return QString("?");
    };
    EXPECT_EQ(tagOf(A::nextPill), "duplicate");
    EXPECT_EQ(tagTextOf(A::nextPill), "Used by Go to the pending alert");
    EXPECT_EQ(tagOf(A::goToAlert), "duplicate");
    EXPECT_EQ(tagTextOf(A::goToAlert), "Used by Next pill");
    // Held by no action of Pebblo's: another program's.
    conflicts = {A::muteToggle};
    pane->toggleAction("openChat", false);
    // muteToggle shares its combination with no other enabled action, so the refusal is put down
    // to another program.
    EXPECT_EQ(tagOf(A::muteToggle), "system");
    EXPECT_EQ(tagTextOf(A::muteToggle), "Taken by another program");
    // A disabled action counts in neither.
    conflicts.clear();
    pane->toggleAction("nextPill", false);
    // goToAlert keeps the same combination, but with nextPill off there is no pair left, so
    // neither of them is marked.
    EXPECT_TRUE(pane->internalDups().empty());
    EXPECT_EQ(tagOf(A::nextPill), "");

    reregistered.clear();
    pane->resetAll();
    // A reset registers all twelve actions again, including those whose settings had not changed.
    EXPECT_EQ(reregistered.size(), 12u);
    EXPECT_EQ(store.intValue("shortcut.goToAlert.keyCode"), 0);
    EXPECT_EQ(store.boolValue("shortcut.nextPill.enabled"), true);
    // Reset returns each switch to its own default instead of turning everything on: nextPill
    // comes back enabled, while the island's shortcut ends up off.
    EXPECT_EQ(store.boolValue("hotkeyEnabled"), false);
    EXPECT_TRUE(pane->internalDups().empty());
}

} // namespace

#include "test_general_pane.moc"
