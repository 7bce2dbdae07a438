/*
 * Backs the settings for behaviour, display, hot key, start-up, language and pills. Setters write
 * through to the AppState in `m_deps` and emit changed(), upon which the bound controls read the
 * value back. The option lists are built anew on each call and the index functions search them, so
 * an index holds only for the list as it stands at that moment. Callbacks in `m_deps` are optional
 * and tested before a call, while the state, the login item and the hook installer are used
 * untested and must be set.
 */
#include "settings/settings_view.h"

#include "model/chat_provider.h"
#include "model/pill_catalog.h"
#include "platform/hot_key_service.h"
#include "platform/login_item.h"
#include "platform/settings_store.h"
#include "settings/shortcuts_settings_view.h"
#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/keychain_store.h"
#include "state/shortcut_logic.h"
#include "state/task_panel_dimensions.h"
#include "hooks/hook_installer.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <X11/keysym.h>

#include <cmath>

namespace {

// Opens a status text that tells of a failure.
const QString kFailure = QStringLiteral("\u274C ");

// Keys that cannot be the main key of a shortcut. recordKey() refuses them, so holding Ctrl down
// on the way to Ctrl+K records nothing yet.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// The keys a recorder can still name when the event carries no scan code.
std::optional<quint16> macKeyCodeForQtKey(int key)
{
    // Qt numbers letters by their capitals, while the keysym of an unshifted letter is the small
    // one: Key_B (0x42) is looked up as 'b' (0x62).
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return macKeyCodeForKeysym(quint32(key - Qt::Key_A + 'a'));
    // For the rest of printable ASCII the Qt code and the keysym are the same number, so "1"
    // (0x31) goes through unchanged. Letters have already returned above.
    if (key >= 0x20 && key < 0x7f)
        return macKeyCodeForKeysym(quint32(key));
    // Qt's codes for these keys are not keysyms, so they are mapped straight to macOS key codes.
    // Return and the keypad's Enter count as one key.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 36;
    case Qt::Key_Tab: return 48;
    case Qt::Key_Backspace: return 51;
    case Qt::Key_Escape: return 53;
    case Qt::Key_Left: return 123;
    case Qt::Key_Right: return 124;
    case Qt::Key_Down: return 125;
    case Qt::Key_Up: return 126;
    default: return std::nullopt;
    }
}

} // namespace

// ---- Behaviour ----------------------------------------------------------------------

double SettingsView::absenceMinutes() const
{
    return m_deps.state->absenceInterval() / 60;
}

void SettingsView::setAbsenceMinutes(double minutes)
{
    // The pane works in minutes and the state in seconds, with one minute as the least: 0.25 is
    // passed on as 60 and 2.5 as 150.
    m_deps.state->setAbsenceInterval(std::max(1.0, minutes) * 60);
    Q_EMIT changed();
}

void SettingsView::setCloseAfterText(const QString &text)
{
    // Read by the rules of the user's locale, so "2,5" is two and a half where the comma is the
    // decimal mark. Text that is no finite number leaves the interval as it was.
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(value))
        m_deps.state->setAutoCloseInterval(value);
    // Emitted for refused text too, so that the field goes back to the stored number.
    Q_EMIT changed();
}

void SettingsView::setHideAfterText(const QString &text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    // setAbsenceMinutes() emits changed() itself; the other branch has to do it here. Either way
    // it is emitted once.
    if (ok && std::isfinite(value))
        setAbsenceMinutes(value);
    else
        Q_EMIT changed();
}

QString SettingsView::numberText(double value)
{
    // The fewest digits that read back as the same double, with the locale's decimal mark, which
    // is what the two setters above parse.
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString SettingsView::soundPercent(double volume)
{
    // A volume of 0.2 counts as 100 %, so 0.05 reads as 25 and 0.4 as 200. A volume that is not
    // finite becomes 0, because converting it to an integer would be undefined.
    const double p = std::isfinite(volume) ? volume / 0.2 * 100 : 0;
    // The text with its placeholder is the translation key, so it is looked up first and the
    // number put in afterwards.
    return text(QStringLiteral("%lld %")).replace(QLatin1String("%lld"), QString::number(qint64(std::trunc(p))));
}

QString SettingsView::soundPercentText() const
{
    return soundPercent(m_deps.state->soundVolume());
}

// ---- Display --------------------------------------------------------------------------

QVariantList SettingsView::displayOptions() const
{
    auto option = [](const QString &label, const QString &value) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value},
                           {QStringLiteral("separator"), false}};
    };
    // The separator is a row like the others and takes an index: the fixed choices are 0 to 2, the
    // separator 3 and the first connected screen 4.
    QVariantList out{
        option(text(QCoreApplication::translate("Settings", "Screen with the notch")), IslandDisplayChoice::notch().storageValue()),
        option(text(QCoreApplication::translate("Settings", "Main screen (menu bar)")), IslandDisplayChoice::menuBar().storageValue()),
        option(text(QCoreApplication::translate("Settings", "Follow the mouse")), IslandDisplayChoice::followMouse().storageValue()),
        QVariantMap{{QStringLiteral("label"), QString()}, {QStringLiteral("value"), QString()},
                    {QStringLiteral("separator"), true}},
    };
    bool storedIsConnected = false;
    const IslandDisplayChoice stored = m_deps.state->islandDisplay();
    for (const QVariant &entry : m_connectedScreens) {
        const QVariantMap screen = entry.toMap();
        const QString uuid = screen.value(QStringLiteral("uuid")).toString();
        storedIsConnected = storedIsConnected || (stored.kind() == IslandDisplayChoice::Kind::display && stored.uuid() == uuid);
        out.append(option(screen.value(QStringLiteral("name")).toString(),
                          IslandDisplayChoice::display(uuid).storageValue()));
    }
    // A chosen screen that is unplugged gets a row of its own. Without it displayIndex() would
    // find no match and the user would not see what is stored.
    if (stored.kind() == IslandDisplayChoice::Kind::display && !storedIsConnected)
        out.append(option(text(QCoreApplication::translate("Settings", "Saved screen (not connected)")), stored.storageValue()));
    return out;
}

int SettingsView::displayIndex() const
{
    // Choices are compared in their stored form. The separator is skipped, as it is no choice, and
    // -1 means that no row matches.
    const QString stored = m_deps.state->islandDisplay().storageValue();
    const QVariantList options = displayOptions();
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QVariantMap o = options[i].toMap();
        if (!o.value(QStringLiteral("separator")).toBool() && o.value(QStringLiteral("value")).toString() == stored)
            return int(i);
    }
    return -1;
}

void SettingsView::chooseDisplay(int index)
{
    // The index is looked up in a freshly built list and must count the separator as
    // displayIndex() does. An index outside the list, or the separator's, changes nothing.
    const QVariantList options = displayOptions();
    if (index < 0 || index >= options.size())
        return;
    const QVariantMap o = options[index].toMap();
    if (o.value(QStringLiteral("separator")).toBool())
        return;
    m_deps.state->setIslandDisplay(IslandDisplayChoice::fromStorageValue(o.value(QStringLiteral("value")).toString()));
    Q_EMIT changed();
}

void SettingsView::refreshConnectedScreens()
{
    QVariantList list;
    // Without the callback the list becomes empty, and a stored screen then shows as not
    // connected.
    if (m_deps.screens) {
        for (const auto &[uuid, name] : m_deps.screens()) {
            // The uuid is what gets stored and compared, so a screen without one could not be told
            // apart later.
            if (uuid.isEmpty())
                continue;
            list.append(QVariantMap{{QStringLiteral("uuid"), uuid}, {QStringLiteral("name"), name}});
        }
    }
    setConnectedScreens(list);
}

bool SettingsView::islandMoved() const
{
    // Only an offset of exactly zero both ways counts as the default place; a shift in one
    // direction alone is a move.
    const QSizeF offset = m_deps.state->islandOffset();
    return offset.width() != 0 || offset.height() != 0;
}

QString SettingsView::positionText() const
{
    return islandMoved() ? text(QCoreApplication::translate("Settings", "Posición de la isla: movida por ti"))
                         : text(QCoreApplication::translate("Settings", "Posición de la isla: arriba en el centro"));
}

void SettingsView::resetIslandPosition()
{
    // Nothing is written here: the reset is left to whoever listens for the notification.
    NotificationCenter::defaultCenter().post(IslandNotification::islandPositionReset);
}

void SettingsView::resetTaskPanelSize()
{
    // The callback, when there is one, does the whole reset and the steps below are skipped.
    if (m_deps.resetSidebarSize) {
        m_deps.resetSidebarSize();
        return;
    }
    // Both places are reset: the sizes kept in the settings store and the one held by the state.
    m_settings->remove(QStringLiteral("workspace.taskWidth"));
    m_settings->remove(QStringLiteral("workspace.taskHeight"));
    m_deps.state->setTaskPanelSize(QSizeF(TaskPanelDimensions::defaultWidth, TaskPanelDimensions::defaultHeight));
}

// ---- Hot key and start-up ------------------------------------------------------------------

void SettingsView::setIslandHotkeyEnabled(bool enabled)
{
    // An unchanged value stops here, so a control that writes back what it was given causes no new
    // registration and no further changed().
    if (m_deps.state->hotkeyEnabled() == enabled)
        return;
    m_deps.state->setHotkeyEnabled(enabled);
    // Called after the state is set: the callback is told the action only, not the new value.
    if (m_deps.reregisterHotKey)
        m_deps.reregisterHotKey(ShortcutAction::toggleIsland);
    Q_EMIT changed();
}

void SettingsView::recordIslandHotkey(qulonglong flags, int code)
{
    // Flags first, then the key: each change is stored and re-registered.
    if (flags != m_hotkeyFlags) {
        m_hotkeyFlags = flags;
        m_deps.state->setHotkeyFlags(flags);
        if (m_deps.reregisterHotKey)
            m_deps.reregisterHotKey(ShortcutAction::toggleIsland);
    }
    // The range is tested before the cast, which would otherwise turn 65541 into 5. A code out of
    // range is ignored, though new flags have been taken by then.
    if (code >= 0 && code <= 0xffff && quint16(code) != m_hotkeyCode) {
        m_hotkeyCode = quint16(code);
        m_deps.state->setHotkeyCode(quint16(code));
        if (m_deps.reregisterHotKey)
            m_deps.reregisterHotKey(ShortcutAction::toggleIsland);
    }
    Q_EMIT changed();
}

// Turns a key press into the flags and macOS key code that recordIslandHotkey() takes. It stores
// nothing itself; a refused press returns a map with `accepted` alone.
QVariantMap SettingsView::recordKey(int qtKey, int qtModifiers, quint32 nativeScanCode)
{
    QVariantMap refused{{QStringLiteral("accepted"), false}};
    quint64 flags = 0;
    // The stored bits follow the Mac's modifiers: Alt becomes Option and Meta (Super) becomes
    // Command.
    if (qtModifiers & Qt::ControlModifier)
        flags |= ShortcutSpec::ctrlBit;
    if (qtModifiers & Qt::AltModifier)
        flags |= ShortcutSpec::optBit;
    if (qtModifiers & Qt::ShiftModifier)
        flags |= ShortcutSpec::shiftBit;
    if (qtModifiers & Qt::MetaModifier)
        flags |= ShortcutSpec::cmdBit;
    // At least one modifier and one other key are required. A bare K or Ctrl alone is refused;
    // Shift+K passes, since Shift counts as a modifier.
    if (!flags || isModifierKey(qtKey))
        return refused;
    // The scan code comes first because it names the physical key, whatever the layout makes of
    // it. The Qt key is used when the event has no scan code (0) or the code has no macOS
    // counterpart.
    std::optional<quint16> code = nativeScanCode ? macKeyCodeForX11Keycode(nativeScanCode) : std::nullopt;
    if (!code)
        code = macKeyCodeForQtKey(qtKey);
    if (!code)
        return refused;
    return {{QStringLiteral("accepted"), true},
            {QStringLiteral("flags"), QVariant::fromValue<qulonglong>(flags)},
            {QStringLiteral("code"), int(*code)}};
}

QString SettingsView::keyName(int code)
{
    // Stored codes are macOS key codes; the name is the key's on this keyboard.
    const quint32 sym = code >= 0 && code <= 0xffff ? keysymForMacKeyCode(quint16(code)) : 0;
    // Space itself is left out, as it would show as a blank; the switch below names it. Letters
    // arrive as small ones and are shown as capitals.
    if (sym > XK_space && sym <= XK_asciitilde)
        return QString(QChar(char16_t(sym))).toUpper();
    // The keysyms of the function keys are consecutive, so XK_F5 - XK_F1 + 1 gives 5.
    if (sym >= XK_F1 && sym <= XK_F35)
        return QStringLiteral("F") + QString::number(sym - XK_F1 + 1);
    // A code outside 16 bits has left `sym` at 0 and ends in the default case.
    switch (sym) {
    case XK_space: return QStringLiteral("Space");
    case XK_Return: return QStringLiteral("Enter");
    case XK_Tab: return QStringLiteral("Tab");
    case XK_BackSpace: return QStringLiteral("Backspace");
    case XK_Escape: return QStringLiteral("Esc");
    case XK_Delete: return QStringLiteral("Delete");
    case XK_Home: return QStringLiteral("Home");
    case XK_End: return QStringLiteral("End");
    case XK_Page_Up: return QStringLiteral("Page Up");
    case XK_Page_Down: return QStringLiteral("Page Down");
    case XK_Left: return QStringLiteral("Left");
    case XK_Right: return QStringLiteral("Right");
    case XK_Up: return QStringLiteral("Up");
    case XK_Down: return QStringLiteral("Down");
    default: return QStringLiteral("?");
    }
}

QString SettingsView::modifierNames(qulonglong flags)
{
    // Each name brings its own "+", so recorderLabel() can append the key directly: the Ctrl and
    // Shift bits with K give "Ctrl+Shift+K". The order is fixed, whatever order the keys were
    // pressed in.
    QString out;
    if (flags & ShortcutSpec::ctrlBit)
        out += QStringLiteral("Ctrl+");
    if (flags & ShortcutSpec::optBit)
        out += QStringLiteral("Alt+");
    if (flags & ShortcutSpec::shiftBit)
        out += QStringLiteral("Shift+");
    if (flags & ShortcutSpec::cmdBit)
        out += QStringLiteral("Super+");
    return out;
}

QString SettingsView::recorderLabel(qulonglong flags, int code)
{
    return modifierNames(flags) + keyName(code);
}

void SettingsView::toggleStartup(bool enabled)
{
    // setEnabled() returns the reason when it fails and nothing when it works, so the switch shows
    // what was achieved and not what was asked.
    if (const auto failure = m_deps.loginItem->setEnabled(enabled)) {
        m_statusMessage = kFailure + QStringLiteral("Startup: ") + *failure;
        // Put back without asking again: the control's own handler runs
        // only on the user's clicks, so this cannot start an alternation.
        m_launchAtStartup = !enabled;
    } else {
        m_launchAtStartup = enabled;
    }
    Q_EMIT changed();
}

void SettingsView::clearRecapHistory()
{
    if (m_deps.clearRecapHistory)
        m_deps.clearRecapHistory();
}

// ---- Language --------------------------------------------------------------------------------

QVariantList SettingsView::languages() const
{
    // Languages appear under their own names. Only "System" is marked for the translators; the
    // second value is the code that chooseLanguage() stores.
    const std::pair<const char *, const char *> table[] = {
        {QT_TRANSLATE_NOOP("Settings", "System"), ""}, {"English", "en"},           {"简体中文", "zh-Hans"}, {"हिन्दी", "hi"},
        {"Español", "es"},        {"العربية", "ar"},           {"Français", "fr"},      {"বাংলা", "bn"},
        {"Português (Brasil)", "pt-BR"}, {"Русский", "ru"},     {"Bahasa Indonesia", "id"},
    };
    QVariantList out;
    for (const auto &[name, code] : table)
        out.append(QVariantMap{{QStringLiteral("label"), text(QString::fromUtf8(name))},
                               {QStringLiteral("value"), QString::fromLatin1(code)}});
    return out;
}

int SettingsView::languageIndex() const
{
    const QVariantList list = languages();
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].toMap().value(QStringLiteral("value")).toString() == m_deps.state->appLanguage())
            return int(i);
    // The stored code is not in the table, so no row is marked.
    return -1;
}

void SettingsView::chooseLanguage(const QString &code)
{
    if (code == m_deps.state->appLanguage())
        return;
    m_deps.state->setAppLanguage(code);
    // Going back to the system's language removes the override instead of storing a list with an
    // empty code in it.
    if (code.isEmpty())
        m_settings->remove(QStringLiteral("AppleLanguages"));
    else
        m_settings->setArray(QStringLiteral("AppleLanguages"), QVariantList{code});
    // Written out now, so that the choice does not depend on how the process ends; restartApp()
    // may well follow.
    m_settings->flush();
    Q_EMIT changed();
}

// Arguments for a shell that waits for the old process to go and then becomes the new one. `kill
// -0` sends no signal and only tests that the pid exists, here every 0.2 s. After `-c` and the
// script, the next argument is `$0`, which is what "--" fills, so the path lands in `$1` and may
// hold spaces or quotes.
QStringList SettingsView::relaunchArguments(qint64 pid, const QString &executable)
{
    // The path travels as "$1", never inside the script text.
    return {QStringLiteral("-c"),
            QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done; exec \"$1\"").arg(pid),
            QStringLiteral("--"), executable};
}

void SettingsView::restartApp()
{
    const QString executable =
        m_deps.executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : m_deps.executablePath;
    // Detached, so that it outlives this process; a failure to start is
    // ignored and the program quits all the same.
    QProcess::startDetached(QStringLiteral("/bin/sh"),
                            relaunchArguments(QCoreApplication::applicationPid(), executable));
    // Quit comes last: the helper must be running before this process ends, and it waits for that
    // end.
    if (m_deps.quit)
        m_deps.quit();
}

// ---- Active pills -----------------------------------------------------------------------------

QString SettingsView::pillCounterText() const
{
    // Looked up with %1 and %2 still in place, as that is the translation key; the numbers go in
    // afterwards.
    return text(QStringLiteral(QT_TRANSLATE_NOOP("Settings", "%1/%2 muñecos adicionales")))
        .arg(m_deps.state->activeIntegrations().size())
        .arg(PillCatalog::maximumActivePills);
}

bool SettingsView::pillLimitReached() const
{
    // Tested with >= so that a stored set larger than the maximum counts as full too.
    return m_deps.state->activeIntegrations().size() >= PillCatalog::maximumActivePills;
}

QVariantList SettingsView::mainPillOptions() const
{
    QVariantList out;
    for (const PillDefinition &p : PillCatalog::available())
        if (PillCatalog::canBeMainPill(p.id))
            out.append(QVariantMap{{QStringLiteral("label"), p.name}, {QStringLiteral("value"), p.id}});
    return out;
}

void SettingsView::chooseMainPill(const QString &id)
{
    AppState &s = *m_deps.state;
    if (id == s.mainPillId())
        return;
    // The same test that filters mainPillOptions(), repeated because the id may come from
    // elsewhere than that list.
    if (!PillCatalog::canBeMainPill(id))
        return;
    s.setMainPillId(id);
    // The main pill is not an additional one as well: it leaves the active set and so no longer
    // counts towards the limit. The former main pill is not put in its place.
    auto active = s.activeIntegrations();
    active.remove(id);
    s.setActiveIntegrations(active);
    // Tasks are loaded and the focus is moved only once the new id and the reduced set are both in
    // the state.
    s.loadIntegrationTasks();
    s.setFocus(id);
    Q_EMIT changed();
}

QStringList SettingsView::paletteColors() const
{
    return PillColors::palette();
}

void SettingsView::pickPillColor(const QString &id, const QString &color)
{
    // An empty colour takes the pill's own colour away instead of storing an empty one.
    m_deps.state->setPillColor(id, color.isEmpty() ? std::nullopt : std::optional<QString>(color));
    m_colorPalettePill = QVariant();
    Q_EMIT changed();
}

int SettingsView::paletteIndex(const QString &current)
{
    // Text that is no colour and a colour outside the palette both give -1, so no swatch is
    // marked.
    const auto marked = PillColors::normalized(current);
    return marked ? int(PillColors::palette().indexOf(*marked)) : -1;
}

// Names the first thing that keeps a pill from working, or returns an empty text when none is
// found. The order of the tests decides which note wins: a pill still to come says so before its
// hooks are looked at. The main pill and unknown ids get no note.
QString SettingsView::readinessNote(const QString &id) const
{
    const PillDefinition *pill = nullptr;
    for (const PillDefinition &p : PillCatalog::available())
        if (p.id == id)
            pill = &p;
    if (!pill || id == m_deps.state->mainPillId())
        return {};
    HookInstaller &hooks = *m_deps.installer;
    const QString hooksMissing = text(QCoreApplication::translate("Settings", "Hooks not installed"));
    const QString pluginMissing = text(QCoreApplication::translate("Settings", "Plugin not installed"));
    if (pill->comingSoon)
        return text(QCoreApplication::translate("Settings", "Coming soon"));
    if (id == QLatin1String("agent_gemini") && !hooks.geminiHooksInstalled())
        return hooksMissing;
    if (id == QLatin1String("agent_antigravity") && !hooks.agyHooksInstalled())
        return hooksMissing;
    if (id == QLatin1String("agent_codex") && !hooks.codexHooksInstalled())
        return hooksMissing;
    if (id == QLatin1String("agent_copilot") && !hooks.copilotHooksInstalled())
        return hooksMissing;
    if (id == QLatin1String("agent_muse") && !hooks.museHooksInstalled())
        return hooksMissing;
    if (id == QLatin1String("agent_opencode") && !hooks.openCodePluginInstalled())
        return pluginMissing;
    if (id == QLatin1String("agent_amp") && !hooks.ampPluginInstalled())
        return pluginMissing;
    if (id == QLatin1String("integration_spotify")) {
        // The desktop knows Spotify by its desktop entry (package or Flatpak).
        const bool installed =
            !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QStringLiteral("spotify.desktop")).isEmpty() ||
            !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QStringLiteral("com.spotify.Client.desktop"))
                 .isEmpty();
        return installed ? QString() : text(QCoreApplication::translate("Settings", "Not installed"));
    }
    if (pill->category == PillCategory::ai) {
        const auto provider = chatProviderFromPillID(id);
        // A local provider is judged by its server address alone, and no key is looked up. This
        // checks that an address is stored, not that the server answers.
        if (provider && isLocal(*provider)) {
            const QString address = *provider == ChatProvider::ollama ? m_deps.state->ollamaServerURL()
                                                                      : m_deps.state->lmstudioServerURL();
            return address.isEmpty() ? text(QCoreApplication::translate("Settings", "Not connected")) : QString();
        }
        // AI pills other than these two fall through to the OpenAI key, so a new provider with its
        // own key needs a case here.
        const char *item = id == QLatin1String("ai_anthropic") ? "anthropic-api-key"
                           : id == QLatin1String("ai_google")  ? "google-api-key"
                                                               : "openai-api-key";
        // Without a secret store the key counts as not configured.
        const bool stored = m_deps.secrets && m_deps.secrets->get(QLatin1String(item)).has_value();
        return stored ? QString() : text(QCoreApplication::translate("Settings", "Key not configured"));
    }
    return {};
}

// ---- Shortcuts ----------------------------------------------------------------------------------

QObject *SettingsView::makeShortcutsPane()
{
    // Made without a parent being passed, and no pointer is kept here, so the object's lifetime is
    // the caller's concern.
    return new ShortcutsSettingsView({m_settings, m_deps.reregisterHotKey, m_deps.hotKeyConflicts, m_deps.desktopBindings});
}
