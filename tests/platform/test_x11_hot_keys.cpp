/*
 * Checks global shortcuts on an X server: the translation between Mac key codes, Carbon modifier
 * bits and X keysyms and masks, then real registrations on a private Xvfb with xdotool typing the
 * keys. A press travels from the server to the service that holds the combination and out through
 * its onPressed callback, with the signature and id given at registration. Two services on one
 * display stand for two programs competing for the same keys.
 */
#include "platform/x11_hot_key_service.h"
#include "support/wait_for.h"
#include "support/xvfb_server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <vector>

namespace {

constexpr quint32 sig = 0x50454242; // "PEBB"
constexpr quint32 ctrlOpt = HotKeyService::carbonControl | HotKeyService::carbonOption;


} // namespace

TEST(X11HotKeys, ModifierAndKeyMapping)
{
    // 64 is Mod4 and 1 is Shift; in the next check 4 is Control and 8 is Mod1, the X protocol's
    // mask bits.
    EXPECT_EQ(x11ModifiersForCarbon(HotKeyService::carbonCmd | HotKeyService::carbonShift), 64 | 1);
    EXPECT_EQ(x11ModifiersForCarbon(ctrlOpt), 4 | 8);
    EXPECT_EQ(x11ModifiersForCarbon(0), 0);
    EXPECT_EQ(keysymForMacKeyCode(45), static_cast<quint32>('n'));
    EXPECT_EQ(keysymForMacKeyCode(49), static_cast<quint32>(' '));
    EXPECT_EQ(keysymForMacKeyCode(30), static_cast<quint32>(']'));
    EXPECT_EQ(keysymForMacKeyCode(10), 0u); // the ISO section key has no US counterpart
    // And back, letters in either case.
    EXPECT_EQ(macKeyCodeForKeysym('n'), 45);
    EXPECT_EQ(macKeyCodeForKeysym('N'), 45);
    EXPECT_EQ(macKeyCodeForKeysym(0xff1b), 53); // Escape
    // No key here gives the euro sign, and the answer is an empty optional since 0 is itself a key
    // code.
    EXPECT_FALSE(macKeyCodeForKeysym(0x20ac).has_value());
}

TEST(X11HotKeys, WithoutADisplayEveryRegistrationIsRefused)
{
    X11HotKeyService service(":987654");
    EXPECT_FALSE(service.connected());
    EXPECT_FALSE(service.registerHotKey(45, HotKeyService::carbonCmd, sig, 0).has_value());
}

TEST(X11HotKeys, APressReachesItsIdentifierAndConflictsAreRefused)
{
    XvfbServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    const QByteArray display = x.display().toUtf8();

    X11HotKeyService service(display.constData());
    ASSERT_TRUE(service.connected());
    std::vector<quint32> pressed;
    service.onPressed = [&](quint32 signature, quint32 id) {
        EXPECT_EQ(signature, sig);
        pressed.push_back(id);
    };

    // control-option-M
    const auto ref = service.registerHotKey(46, ctrlOpt, sig, 7);
    ASSERT_TRUE(ref.has_value());
    // The same keys for a second action of ours: refused.
    EXPECT_FALSE(service.registerHotKey(46, ctrlOpt, sig, 8).has_value());

    ASSERT_EQ(x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+alt+m")}), 0);
    ASSERT_TRUE(waitFor([&] { return !pressed.empty(); }));
    // One press, one call; id 8, refused above, does not appear.
    EXPECT_EQ(pressed, std::vector<quint32>{7});

    // Another program holding control-option-D makes ours a conflict.
    X11HotKeyService other(display.constData());
    ASSERT_TRUE(other.registerHotKey(2, ctrlOpt, sig, 1).has_value());
    EXPECT_FALSE(service.registerHotKey(2, ctrlOpt, sig, 8).has_value());

    // After unregistering, the keys are free for others and no press arrives.
    service.unregisterHotKey(*ref);
    EXPECT_TRUE(other.registerHotKey(46, ctrlOpt, sig, 2).has_value());
    // The press now belongs to other, which has no callback. service must stay silent, so the list
    // is emptied first and watched for 500 ms.
    pressed.clear();
    ASSERT_EQ(x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+alt+m")}), 0);
    waitFor([&] { return !pressed.empty(); }, 500);
    EXPECT_TRUE(pressed.empty());
}
