/*
 * Turns a shortcut action into the settings keys it is stored under, the combination and switch in
 * force, and the texts that show it. Nothing is cached: hotKey and isEnabled read the
 * SettingsStore on each call and fill gaps from the defaults, while save, setEnabled and
 * resetToDefault write through the same key functions, so a value written is found again. The
 * remaining functions work on their arguments and constant tables alone. Key codes and flag bits
 * they do not know cause no failure: such a code becomes a dot, such a bit is left out.
 */
#include "state/shortcut_logic.h"

#include "platform/settings_store.h"

namespace {

// Joins the action's raw name into its key: openChat with ".flags" gives
// "shortcut.openChat.flags". The raw name is thus part of the stored format, and changing it would
// leave saved shortcuts unread.
QString actionKey(ShortcutAction action, const char *suffix)
{
    return QStringLiteral("shortcut.") + rawValue(action) + QLatin1String(suffix);
}

} // namespace

QString ShortcutLogic::keyCodeKey(ShortcutAction action)
{
    // toggleIsland has a key outside the common pattern. Readers and writers both come through
    // this function, so the exception cannot differ between them.
    return action == ShortcutAction::toggleIsland ? QStringLiteral("hotkeyCode") : actionKey(action, ".keyCode");
}

QString ShortcutLogic::flagsKey(ShortcutAction action)
{
    return action == ShortcutAction::toggleIsland ? QStringLiteral("hotkeyFlags") : actionKey(action, ".flags");
}

QString ShortcutLogic::enabledKey(ShortcutAction action)
{
    return action == ShortcutAction::toggleIsland ? QStringLiteral("hotkeyEnabled") : actionKey(action, ".enabled");
}

ShortcutSpec ShortcutLogic::defaultHotKey(ShortcutAction action)
{
    // No two defaults are equal. openPanorama and nextPill share key code 30 and differ by shift
    // alone, so dropping shift there would make duplicates report both.
    constexpr quint64 ctrlOpt = nsControl | nsOption;
    switch (action) {
    case ShortcutAction::toggleIsland: return {45, nsCommand | nsShift};
    case ShortcutAction::openChat: return {49, ctrlOpt};
    case ShortcutAction::goToAlert: return {0, ctrlOpt};
    case ShortcutAction::jumpToTerminal: return {17, ctrlOpt};
    case ShortcutAction::attachFrontWindow: return {13, ctrlOpt};
    case ShortcutAction::nextPill: return {30, ctrlOpt};
    case ShortcutAction::prevPill: return {33, ctrlOpt};
    case ShortcutAction::muteToggle: return {46, ctrlOpt};
    case ShortcutAction::desktopToggle: return {2, ctrlOpt};
    case ShortcutAction::wardrobeToggle: return {5, ctrlOpt};
    case ShortcutAction::openPanorama: return {30, ctrlOpt | nsShift};
    case ShortcutAction::openCentro: return {1, ctrlOpt | nsShift};
    }
    // Reached only by a value that is no enumerator. The result is key code 0 without modifiers,
    // and 0 is a real code, the one letterName shows as A.
    return {};
}

ShortcutSpec ShortcutLogic::hotKey(ShortcutAction action, const SettingsStore &settings)
{
    ShortcutSpec key = defaultHotKey(action);
    // The range is tested before the cast because quint16 would wrap: a stored 65581 would turn
    // into 45, another valid key. A refused code keeps the default one, and the flags are still
    // judged by themselves, so the result can join a default half with a stored half.
    if (const auto code = settings.intValue(keyCodeKey(action)); code && *code >= 0 && *code <= 0xffff)
        key.keyCode = static_cast<quint16>(*code);
    // A negative number is refused, as the cast would make -1 a value with every modifier bit set.
    if (const auto flags = settings.intValue(flagsKey(action)); flags && *flags >= 0)
        key.nsFlags = static_cast<quint64>(*flags);
    return key;
}

bool ShortcutLogic::isEnabled(ShortcutAction action, const SettingsStore &settings)
{
    // Tests whether a value is present, not whether it is true: a stored false has to win over a
    // default of on.
    if (const auto on = settings.boolValue(enabledKey(action)))
        return *on;
    return enabledByDefault(action);
}

quint32 ShortcutLogic::carbonModifiers(quint64 nsFlags)
{
    // The two layouts place their bits differently, so each one is mapped singly: command with
    // shift gives 256 + 512 = 768, control with option gives 4096 + 2048 = 6144.
    quint32 carbon = 0;
    if (nsFlags & nsCommand)
        carbon |= 256;
    if (nsFlags & nsShift)
        carbon |= 512;
    if (nsFlags & nsOption)
        carbon |= 2048;
    if (nsFlags & nsControl)
        carbon |= 4096;
    return carbon;
}

void ShortcutLogic::save(const ShortcutSpec &combo, ShortcutAction action, SettingsStore &settings)
{
    // The switch is not touched, so a new combination on a disabled action leaves it disabled.
    settings.setInt(keyCodeKey(action), combo.keyCode);
    settings.setInt(flagsKey(action), qint64(combo.nsFlags));
}

void ShortcutLogic::setEnabled(bool enabled, ShortcutAction action, SettingsStore &settings)
{
    settings.setBool(enabledKey(action), enabled);
}

void ShortcutLogic::resetToDefault(ShortcutAction action, SettingsStore &settings)
{
    save(defaultHotKey(action), action, settings);
    // For toggleIsland this stores false, so a reset turns that shortcut off even if the user had
    // switched it on.
    setEnabled(enabledByDefault(action), action, settings);
}

std::set<ShortcutAction> ShortcutLogic::duplicates(const std::map<ShortcutAction, ShortcutSpec> &combos)
{
    std::map<ShortcutSpec, ShortcutAction> firstSeen;
    std::set<ShortcutAction> out;
    for (const auto &[action, combo] : combos) {
        // emplace leaves an existing entry alone, so the iterator points at the first action that
        // had this combination. On a clash both go into the set; a third action with the same
        // combination adds only itself.
        const auto [it, fresh] = firstSeen.emplace(combo, action);
        if (!fresh) {
            out.insert(it->second);
            out.insert(action);
        }
    }
    return out;
}

namespace {

} // namespace

QString ShortcutLogic::modifierSymbols(quint64 flags)
{
    QString out;
    if (flags & ShortcutSpec::ctrlBit)
        out += QChar(0x2303);
    if (flags & ShortcutSpec::optBit)
        out += QChar(0x2325);
    if (flags & ShortcutSpec::shiftBit)
        out += QChar(0x21E7);
    if (flags & ShortcutSpec::cmdBit)
        out += QChar(0x2318);
    return out;
}

namespace {

QString letterName(quint16 code)
{
    static const std::map<quint16, char> letters = {
        {0, 'A'},  {1, 'S'},  {2, 'D'},  {3, 'F'},  {4, 'H'},  {5, 'G'},  {6, 'Z'},  {7, 'X'},  {8, 'C'},
        {9, 'V'},  {11, 'B'}, {12, 'Q'}, {13, 'W'}, {14, 'E'}, {15, 'R'}, {16, 'Y'}, {17, 'T'}, {31, 'O'},
        {32, 'U'}, {34, 'I'}, {35, 'P'}, {37, 'L'}, {38, 'J'}, {40, 'K'}, {45, 'N'}, {46, 'M'},
    };
    const auto it = letters.find(code);
    // The empty string marks a code that is no letter; code 0 could not serve as the mark, since
    // it stands for A.
    return it == letters.end() ? QString() : QString(QLatin1Char(it->second));
}

const QString middleDot = QString(QChar(0x00B7));

} // namespace

QString ShortcutLogic::keyCodeToString(quint16 keyCode)
{
    if (QString letter = letterName(keyCode); !letter.isEmpty())
        return letter;
    static const std::map<quint16, QString> others = {
        {33, QStringLiteral("[")},        {30, QStringLiteral("]")},        {18, QStringLiteral("1")},
        {19, QStringLiteral("2")},        {20, QStringLiteral("3")},        {21, QStringLiteral("4")},
        {23, QStringLiteral("5")},        {22, QStringLiteral("6")},        {26, QStringLiteral("7")},
        {28, QStringLiteral("8")},        {25, QStringLiteral("9")},        {49, QStringLiteral("Space")},
        {36, QString(QChar(0x21A9))},     {51, QString(QChar(0x232B))},     {53, QString(QChar(0x238B))},
        {123, QString(QChar(0x2190))},    {124, QString(QChar(0x2192))},    {125, QString(QChar(0x2193))},
        {126, QString(QChar(0x2191))},
    };
    const auto it = others.find(keyCode);
    // The two name functions share only the letters and Space: code 33 is "[" here and a dot in
    // recorderKeyName, while 50 is a dot here and a grave there.
    return it == others.end() ? middleDot : it->second;
}

QString ShortcutLogic::recorderKeyName(quint16 keyCode)
{
    if (QString letter = letterName(keyCode); !letter.isEmpty())
        return letter;
    switch (keyCode) {
    case 49: return QStringLiteral("Space");
    case 50: return QStringLiteral("`");
    case 27: return QStringLiteral("-");
    default: return middleDot;
    }
}

QString ShortcutLogic::displayString(const ShortcutSpec &combo)
{
    // The default of toggleIsland, code 45 with command and shift, comes out as "⇧⌘N".
    return modifierSymbols(combo.nsFlags) + keyCodeToString(combo.keyCode);
}

QString ShortcutLogic::displayName(ShortcutAction action)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when an action is added.
    switch (action) {
    case ShortcutAction::toggleIsland: return QStringLiteral("shortcut.open-close-island");
    case ShortcutAction::openChat: return QStringLiteral("shortcut.open-chat");
    case ShortcutAction::goToAlert: return QStringLiteral("shortcut.go-to-alert");
    case ShortcutAction::jumpToTerminal: return QStringLiteral("shortcut.jump-to-terminal");
    case ShortcutAction::attachFrontWindow: return QStringLiteral("shortcut.attach-front-window");
    case ShortcutAction::nextPill: return QStringLiteral("shortcut.next-pill");
    case ShortcutAction::prevPill: return QStringLiteral("shortcut.prev-pill");
    case ShortcutAction::muteToggle: return QStringLiteral("shortcut.mute-toggle");
    case ShortcutAction::desktopToggle: return QStringLiteral("shortcut.desktop-toggle");
    case ShortcutAction::wardrobeToggle: return QStringLiteral("shortcut.wardrobe");
    case ShortcutAction::openPanorama: return QStringLiteral("shortcut.panorama");
    case ShortcutAction::openCentro: return QStringLiteral("shortcut.centro");
    }
    return {};
}

const QList<IslandShortcut> &ShortcutLogic::islandShortcuts()
{
    static const QList<IslandShortcut> list = {
        {QStringLiteral("\u2318\u2192 / \u2318\u2190"), QStringLiteral("shortcut.island.next-prev")},
        {QStringLiteral("\u23181 \u2013 \u23189"), QStringLiteral("shortcut.island.by-number")},
        {QStringLiteral("\u2318\u2193 / \u2318\u2191"), QStringLiteral("shortcut.island.nav-items")},
        {QStringLiteral("\u2318O"), QStringLiteral("shortcut.island.open")},
        {QStringLiteral("\u2318E"), QStringLiteral("shortcut.island.diff")},
        {QStringLiteral("\u2318\u21A9"), QStringLiteral("shortcut.island.send")},
        {QStringLiteral("\u2318K"), QStringLiteral("shortcut.island.new-convo")},
        {QStringLiteral("\u2318,"), QStringLiteral("shortcut.island.settings")},
        {QStringLiteral("\u2318P"), QStringLiteral("shortcut.island.pin")},
        {QStringLiteral("\u238B"), QStringLiteral("shortcut.island.close")},
    };
    return list;
}
