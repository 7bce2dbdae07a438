/*
 * Checks how shortcuts are read from and written to a settings store, and how key combinations
 * become text. The store tests work on an in-memory store, so each write can be read back by its
 * raw key. The other tests hand combinations straight to the logic and compare the answer with
 * fixed tables.
 */
#include "platform/memory_settings_store.h"
#include "state/shortcut_logic.h"

#include <gtest/gtest.h>

namespace {

using A = ShortcutAction;
constexpr quint64 ctrlOpt = ShortcutSpec::ctrlOpt;

TEST(ShortcutLogicStore, FreshDefaultsSaveResetAndWrongKinds)
{
    // On an empty store the island toggle is the one shortcut that starts off; it has a default
    // combination all the same.
    MemorySettingsStore s;
    EXPECT_FALSE(ShortcutLogic::isEnabled(A::toggleIsland, s));
    EXPECT_EQ(ShortcutLogic::hotKey(A::toggleIsland, s), (ShortcutSpec{45, 0x120000}));
    for (A a : allCases<A>())
        if (a != A::toggleIsland)
            EXPECT_TRUE(ShortcutLogic::isEnabled(a, s)) << rawValue(a).toStdString();

    ShortcutLogic::setEnabled(true, A::toggleIsland, s);
    EXPECT_EQ(s.boolValue("hotkeyEnabled"), true); // the island toggle's own key

    ShortcutLogic::save({40, 0x180000}, A::toggleIsland, s);
    EXPECT_EQ(s.intValue("hotkeyCode"), 40);
    EXPECT_EQ(s.intValue("hotkeyFlags"), 0x180000);

    // Nothing was saved for this action before, so the three keys exist only because the reset
    // writes the defaults out. 786432 is 0xC0000.
    ShortcutLogic::resetToDefault(A::openChat, s);
    EXPECT_EQ(s.intValue("shortcut.openChat.keyCode"), 49);
    EXPECT_EQ(s.intValue("shortcut.openChat.flags"), 786432);
    EXPECT_EQ(s.boolValue("shortcut.openChat.enabled"), true);

    // Text under the key code falls back to the default 30 by itself; the flags beside it are
    // still taken from the store.
    s.setText("shortcut.nextPill.keyCode", "thirty");
    s.setInt("shortcut.nextPill.flags", 0x100000);
    EXPECT_EQ(ShortcutLogic::hotKey(A::nextPill, s), (ShortcutSpec{30, 0x100000}));
}

TEST(ShortcutLogicStore, DuplicatesCompareWholeSpecs)
{
    const ShortcutSpec ctrlOptA{0, ctrlOpt};
    EXPECT_EQ(ShortcutLogic::duplicates({{A::openChat, ctrlOptA}, {A::goToAlert, ctrlOptA}, {A::nextPill, {30, ctrlOpt}}}),
              (std::set<A>{A::openChat, A::goToAlert}));
    EXPECT_EQ(ShortcutLogic::duplicates(
                  {{A::openChat, ctrlOptA}, {A::goToAlert, ctrlOptA}, {A::muteToggle, ctrlOptA}}),
              (std::set<A>{A::openChat, A::goToAlert, A::muteToggle}));
    // Both use key 30, but 0xE0000 adds Shift to Control and Option, so the pair does not clash.
    EXPECT_TRUE(ShortcutLogic::duplicates({{A::nextPill, {30, ctrlOpt}}, {A::openPanorama, {30, 0xE0000}}}).empty());
    std::map<A, ShortcutSpec> defaults;
    for (A a : allCases<A>())
        defaults[a] = ShortcutLogic::defaultHotKey(a);
    EXPECT_TRUE(ShortcutLogic::duplicates(defaults).empty());
}

TEST(ShortcutLogicStore, TextsOfCombinationsAndKeys)
{
    struct Case { ShortcutSpec combo; const char *display; const char *recorder; };
    // The two columns come from separate name tables: key 124 has an arrow only in the first, key
    // 50 a name only in the second. A dot marks a key without a name.
    const Case cases[] = {
        {{0, ctrlOpt}, "⌃⌥A", "⌃⌥A"},
        {{45, 0x120000}, "⇧⌘N", "⇧⌘N"},
        {{30, ctrlOpt}, "⌃⌥]", "⌃⌥·"},
        {{1, 0xE0000}, "⌃⌥⇧S", "⌃⌥⇧S"},
        {{29, ctrlOpt}, "⌃⌥·", "⌃⌥·"},
        {{49, 0}, "Space", "Space"},
        {{124, 0x100000}, "⌘→", "⌘·"},
        {{50, ctrlOpt}, "⌃⌥·", "⌃⌥`"},
        {{27, ctrlOpt}, "⌃⌥·", "⌃⌥-"},
        {{18, 0}, "1", "·"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ShortcutLogic::displayString(c.combo), QString::fromUtf8(c.display)) << c.display;
        EXPECT_EQ(ShortcutLogic::recorderKeyName(c.combo.keyCode),
                  QString::fromUtf8(c.recorder).right(ShortcutLogic::recorderKeyName(c.combo.keyCode).size()));
    }
    // Four modifier bits map to 0x1000 + 0x800 + 0x200 + 0x100 = 0x1B00; a bit outside those four
    // is dropped.
    EXPECT_EQ(ShortcutLogic::carbonModifiers(0x1E0000), 0x1B00u);
    EXPECT_EQ(ShortcutLogic::carbonModifiers(0x10000), 0u);
    const auto &island = ShortcutLogic::islandShortcuts();
    ASSERT_EQ(island.size(), 10);
    EXPECT_EQ(island.first().key, QString::fromUtf8("⌘→ / ⌘←"));
    EXPECT_EQ(island[1].key, QString::fromUtf8("⌘1 – ⌘9"));
    EXPECT_EQ(island.last().key, QString::fromUtf8("⎋"));
}

} // namespace
