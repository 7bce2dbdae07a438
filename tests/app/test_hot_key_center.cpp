/*
 * Checks shortcut registration against settings held in memory and a fake key service, so a key
 * press is a plain function call. A test first stores shortcuts or marks combinations as taken,
 * then start() registers the actions, and press() leads back through the center to the callback.
 * Three views must agree: refs() by action, hotKeyTable() by the action's number, and conflicts()
 * for actions whose combination was refused. Later changes to settings or taken keys are followed
 * by registerAll() or reregister() before the result is checked.
 */
#include "app/hot_key_center.h"
#include "platform/fake_hot_key_service.h"
#include "platform/memory_settings_store.h"
#include "state/shortcut_logic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr quint32 ctrlOpt = HotKeyService::carbonControl | HotKeyService::carbonOption;

struct Center
{
    FakeHotKeyService service;
    MemorySettingsStore settings;
    // Takes the two fakes above, so they must be declared first: members are initialised in
    // declaration order.
    HotKeyCenter center{service, settings};
    std::vector<ShortcutAction> actions;
};

} // namespace

TEST(HotKeyCenter, SignatureAndDefaultRegistrations)
{
    EXPECT_EQ(HotKeyCenter::kSignature, 0x50454242u);
    Center c;
    c.center.start([&](ShortcutAction a) { c.actions.push_back(a); });
    // Every action but toggleIsland, whose number 0 stays out of the table.
    EXPECT_EQ(c.center.refs().size(), 11u);
    EXPECT_FALSE(c.center.hotKeyTable().count(0));
    // openPanorama and nextPill differ only by shift: both registered.
    EXPECT_TRUE(c.center.conflicts().empty());
    ASSERT_TRUE(c.service.press(49, ctrlOpt)); // space
    ASSERT_TRUE(c.service.press(30, ctrlOpt | HotKeyService::carbonShift));
    EXPECT_EQ(c.actions, (std::vector<ShortcutAction>{ShortcutAction::openChat, ShortcutAction::openPanorama}));
    for (const auto &[ref, r] : c.service.registered)
        EXPECT_EQ(r.signature, HotKeyCenter::kSignature);
}

TEST(HotKeyCenter, StoredShortcutsAndSwitchesWinOverDefaults)
{
    Center c;
    // toggleIsland has its own unprefixed keys and is off unless switched on here, unlike the
    // other actions.
    c.settings.setBool("hotkeyEnabled", true);
    c.settings.setInt("hotkeyCode", 46);                               // M
    // Flags are stored as NS bits but registered as Carbon bits, hence carbonCmd in the press
    // below.
    c.settings.setInt("hotkeyFlags", qint64(ShortcutLogic::nsCommand)); // command only
    c.settings.setBool("shortcut.openChat.enabled", false);
    c.settings.setText("shortcut.goToAlert.keyCode", "12"); // not an integer: default A stays
    c.center.start([&](ShortcutAction a) { c.actions.push_back(a); });
    EXPECT_TRUE(c.center.refs().count(ShortcutAction::toggleIsland));
    EXPECT_FALSE(c.center.refs().count(ShortcutAction::openChat));
    EXPECT_TRUE(c.service.press(46, HotKeyService::carbonCmd));
    // Key code 0 is the A key, a valid code and not a missing one.
    EXPECT_TRUE(c.service.press(0, ctrlOpt));
    EXPECT_EQ(c.actions, (std::vector<ShortcutAction>{ShortcutAction::toggleIsland, ShortcutAction::goToAlert}));
}

TEST(HotKeyCenter, SameCombinationTwiceMarksTheSecondAsConflict)
{
    Center c;
    c.settings.setInt("shortcut.prevPill.keyCode", 30); // now equal to nextPill
    c.service.taken.insert({46, ctrlOpt});               // another program holds mute
    c.center.start([](ShortcutAction) {});
    // One clash is inside the program, where nextPill got the combination first; the other comes
    // from the service.
    EXPECT_EQ(c.center.conflicts(), (std::set<ShortcutAction>{ShortcutAction::prevPill, ShortcutAction::muteToggle}));
    EXPECT_TRUE(c.center.refs().count(ShortcutAction::nextPill));
    for (ShortcutAction a : c.center.conflicts()) {
        EXPECT_FALSE(c.center.refs().count(a));
        EXPECT_FALSE(c.center.hotKeyTable().count(static_cast<quint32>(a)));
    }
    // Marks outlive unregisterAll; registerAll starts them afresh.
    c.center.unregisterAll();
    EXPECT_TRUE(c.service.registered.empty());
    EXPECT_EQ(c.center.conflicts().size(), 2u);
    c.service.taken.clear();
    c.center.registerAll();
    // mute's combination is free again, but prevPill's stored code still equals nextPill's.
    EXPECT_EQ(c.center.conflicts(), (std::set<ShortcutAction>{ShortcutAction::prevPill}));
}

TEST(HotKeyCenter, ReregisterTouchesOnlyThatAction)
{
    Center c;
    c.center.start([](ShortcutAction) {});
    // A copy from before the change, to show that the other registrations are kept and not made
    // anew.
    const auto others = c.center.refs();
    c.settings.setBool("shortcut.muteToggle.enabled", false);
    c.center.reregister(ShortcutAction::muteToggle);
    EXPECT_FALSE(c.center.refs().count(ShortcutAction::muteToggle));
    EXPECT_FALSE(c.center.hotKeyTable().count(7));
    // Switched off is not a conflict.
    EXPECT_FALSE(c.center.conflicts().count(ShortcutAction::muteToggle));
    for (const auto &[action, ref] : c.center.refs())
        EXPECT_EQ(others.at(action), ref);

    c.settings.setBool("shortcut.muteToggle.enabled", true);
    // Only the code is stored, so the default modifiers stay and complete the clash.
    c.settings.setInt("shortcut.muteToggle.keyCode", 2); // clashes with desktopToggle
    c.center.reregister(ShortcutAction::muteToggle);
    EXPECT_TRUE(c.center.conflicts().count(ShortcutAction::muteToggle));
}

TEST(HotKeyCenter, SecondStartReplacesTheCallbackAndUnknownNumbersAreNotOurs)
{
    Center c;
    int first = 0, second = 0;
    c.center.start([&](ShortcutAction) { ++first; });
    c.center.start([&](ShortcutAction) { ++second; });
    EXPECT_EQ(c.center.refs().size(), 11u);
    c.service.press(49, ctrlOpt);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The signature is right, so the number alone decides: 0 is toggleIsland, not registered here,
    // and 99 is no action.
    EXPECT_FALSE(c.center.handlePress(HotKeyCenter::kSignature, 0));
    EXPECT_FALSE(c.center.handlePress(HotKeyCenter::kSignature, 99));
}

TEST(HotKeyCenter, CarbonModifiersDropOtherBits)
{
    EXPECT_EQ(ShortcutLogic::carbonModifiers(ShortcutLogic::nsCommand | ShortcutLogic::nsShift), 256u + 512u);
    EXPECT_EQ(ShortcutLogic::carbonModifiers(ShortcutLogic::nsOption | ShortcutLogic::nsControl | (1u << 16)),
              2048u + 4096u);
    // 0x120000 is 0x100000 (command) plus 0x20000 (shift), giving 256 + 512.
    EXPECT_EQ(ShortcutLogic::carbonModifiers(0x120000), 256u + 512u);
}
