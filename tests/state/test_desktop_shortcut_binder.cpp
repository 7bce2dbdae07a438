// Pebblo's shortcuts as the desktop's bindings: only with consent, only the
// actions that are on, and the consent kept only once the desktop took them.

#include "platform/fake_desktop_key_bindings.h"
#include "platform/hot_key_service.h"
#include "platform/memory_settings_store.h"
#include "state/desktop_shortcut_binder.h"
#include "state/shortcut_logic.h"

#include <gtest/gtest.h>

namespace {

struct Rig
{
    MemorySettingsStore settings;
    FakeDesktopKeyBindings *desktop = new FakeDesktopKeyBindings;
    DesktopShortcutBinder binder{std::unique_ptr<DesktopKeyBindings>(desktop), settings, QStringLiteral("/usr/bin/pebblo"),
                                 [](ShortcutAction a) { return rawValue(a).toUpper(); }};
};

} // namespace

TEST(DesktopShortcutBinder, AddsTheActionsThatAreOnOnlyWithConsentAndFollowsChanges)
{
    Rig r;
    EXPECT_EQ(r.binder.desktopName(), QStringLiteral("Test desktop"));
    EXPECT_FALSE(r.binder.on());
    // Without consent a change reaches nothing.
    ASSERT_TRUE(r.binder.update());
    EXPECT_EQ(r.desktop->applies, 0);

    QString error;
    ASSERT_TRUE(r.binder.enable(&error)) << error.toStdString();
    EXPECT_TRUE(r.binder.on());
    // Every action but the one that is off by default.
    ASSERT_EQ(r.desktop->current.size(), 11);
    const auto &first = r.desktop->current.first();
    EXPECT_EQ(first.id, QStringLiteral("openChat"));
    EXPECT_EQ(first.name, QStringLiteral("Pebblo: OPENCHAT"));
    EXPECT_EQ(first.argv, QStringList({QStringLiteral("/usr/bin/pebblo"), QStringLiteral("--action"), QStringLiteral("openChat")}));
    EXPECT_EQ(first.keyCode, 49); // space
    EXPECT_EQ(first.carbonModifiers, HotKeyService::carbonControl | HotKeyService::carbonOption);

    ShortcutLogic::setEnabled(false, ShortcutAction::openChat, r.settings);
    ShortcutLogic::setEnabled(true, ShortcutAction::toggleIsland, r.settings);
    ShortcutLogic::save({16, ShortcutSpec::ctrlOpt}, ShortcutAction::goToAlert, r.settings);
    ASSERT_TRUE(r.binder.update(&error));
    QStringList ids;
    for (const auto &b : r.desktop->current)
        ids << b.id;
    EXPECT_FALSE(ids.contains(QStringLiteral("openChat")));
    EXPECT_EQ(ids.first(), QStringLiteral("toggleIsland"));
    EXPECT_EQ(r.desktop->current.at(ids.indexOf(QStringLiteral("goToAlert"))).keyCode, 16);

    ASSERT_TRUE(r.binder.disable(&error));
    EXPECT_TRUE(r.desktop->current.isEmpty());
    EXPECT_FALSE(r.binder.on());
    const int applies = r.desktop->applies;
    ASSERT_TRUE(r.binder.update());
    EXPECT_EQ(r.desktop->applies, applies) << "a change after removal added them again";
}

TEST(DesktopShortcutBinder, ADesktopThatRefusesKeepsTheConsentUnstoredAndSaysWhy)
{
    Rig r;
    r.desktop->refuse = true;
    QString error;
    EXPECT_FALSE(r.binder.enable(&error));
    EXPECT_EQ(error, QStringLiteral("refused"));
    EXPECT_FALSE(r.binder.on());
    EXPECT_FALSE(r.settings.boolValue(QString::fromLatin1(DesktopShortcutBinder::consentKey)).has_value());

    r.desktop->refuse = false;
    ASSERT_TRUE(r.binder.enable(&error));
    // Removal that fails leaves ours in place and the consent as it was.
    r.desktop->refuse = true;
    EXPECT_FALSE(r.binder.disable(&error));
    EXPECT_TRUE(r.binder.on());
    EXPECT_EQ(r.desktop->current.size(), 11);

    // Where the desktop offers nothing, nothing is offered.
    MemorySettingsStore settings;
    DesktopShortcutBinder none(nullptr, settings, QStringLiteral("/usr/bin/pebblo"), {});
    EXPECT_TRUE(none.desktopName().isEmpty());
    EXPECT_FALSE(none.enable(&error));
    EXPECT_FALSE(none.on());
}
