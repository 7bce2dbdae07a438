/*
 * Turns the stored shortcuts into rows for the pane and carries edits back to the store. reload
 * copies each action's switch and combination from the settings; until it has run, the rows show
 * the defaults. An edit changes the copy, writes the store, then goes through applied, which
 * re-registers the action, updates the desktop bindings and recomputes both kinds of conflict
 * before it emits changed. The duplicate marks are worked out from the stored values, so the store
 * has to be written before they are refreshed.
 */
#include "settings/shortcuts_settings_view.h"

#include "platform/settings_store.h"
#include "settings/settings_view.h"
#include "state/desktop_shortcut_binder.h"

#include <QCoreApplication>

namespace {

// Scans the actions for the one with this raw name. The names arrive as plain text, so an unknown
// one gives nothing and the callers then leave everything unchanged.
std::optional<ShortcutAction> actionNamed(const QString &raw)
{
    for (ShortcutAction a : allCases<ShortcutAction>())
        if (rawValue(a) == raw)
            return a;
    return std::nullopt;
}

// The reference lists are written with macOS glyphs; here they read as this
// keyboard's keys. The island takes Super where macOS takes Command.
QString linuxKeys(QString keys, const QString &command)
{
    // Modifier glyphs become a name with a plus sign, key glyphs a bare name. With Ctrl as the
    // command, ⌘↩ becomes Ctrl+Enter and ⌘1 – ⌘4 becomes Ctrl+1 – Ctrl+4.
    keys.replace(QChar(0x2318), command + QLatin1Char('+'));
    keys.replace(QChar(0x2303), QStringLiteral("Ctrl+"));
    keys.replace(QChar(0x2325), QStringLiteral("Alt+"));
    keys.replace(QChar(0x21E7), QStringLiteral("Shift+"));
    keys.replace(QChar(0x21A9), QStringLiteral("Enter"));
    keys.replace(QChar(0x238B), QStringLiteral("Esc"));
    return keys;
}

} // namespace

ShortcutsSettingsView::ShortcutsSettingsView(Dependencies deps, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(deps))
{
}

bool ShortcutsSettingsView::effectiveEnabled(ShortcutAction action) const
{
    // An action missing from the copy, as before the first reload, falls back to its default
    // instead of reading as off.
    const auto it = m_enabled.find(action);
    return it == m_enabled.end() ? ShortcutLogic::enabledByDefault(action) : it->second;
}

ShortcutSpec ShortcutsSettingsView::effectiveSpec(ShortcutAction action) const
{
    const auto it = m_specs.find(action);
    return it == m_specs.end() ? ShortcutLogic::defaultHotKey(action) : it->second;
}

QVariantList ShortcutsSettingsView::rows() const
{
    QVariantList out;
    for (ShortcutAction a : allCases<ShortcutAction>()) {
        const ShortcutSpec combo = effectiveSpec(a);
        // A combination one of Pebblo's own actions holds fails to register
        // too: that is not another program, so the holder is named.
        const QStringList holders = holdersOf(a);
        QString tag;
        if (!holders.isEmpty())
            tag = QStringLiteral("duplicate");
        else if (m_systemConflicts.count(a))
            tag = QStringLiteral("system");
        // tagText is filled in even when tag is empty, with no names in it, so tag decides whether
        // there is a mark to show.
        out.append(QVariantMap{
            {QStringLiteral("action"), rawValue(a)},
            {QStringLiteral("title"), SettingsView::text(ShortcutLogic::displayName(a))},
            {QStringLiteral("flags"), QVariant::fromValue<qulonglong>(combo.nsFlags)},
            {QStringLiteral("code"), int(combo.keyCode)},
            {QStringLiteral("enabled"), effectiveEnabled(a)},
            {QStringLiteral("tag"), tag},
            {QStringLiteral("tagText"), tag == QLatin1String("system")
                                            ? SettingsView::text(QStringLiteral("shortcut.conflict.system"))
                                            : SettingsView::text(QStringLiteral("shortcut.conflict.pebblo %@"))
                                                  .replace(QLatin1String("%@"), holders.join(QStringLiteral(", ")))},
        });
    }
    return out;
}

QStringList ShortcutsSettingsView::holdersOf(ShortcutAction action) const
{
    QStringList out;
    if (!m_internalDups.count(action))
        return out;
    // The duplicate set can mix separate groups. If A and B share one combination while C and D
    // share another, all four are in it, and comparing the combinations names B for A but not C or
    // D.
    const ShortcutSpec combo = ShortcutLogic::hotKey(action, *m_deps.settings);
    for (ShortcutAction other : allCases<ShortcutAction>())
        if (other != action && m_internalDups.count(other) && ShortcutLogic::hotKey(other, *m_deps.settings) == combo)
            out.append(SettingsView::text(ShortcutLogic::displayName(other)));
    return out;
}

QVariantList ShortcutsSettingsView::islandRows() const
{
    QVariantList out;
    const auto &list = ShortcutLogic::islandShortcuts();
    for (qsizetype i = 0; i < list.size(); ++i) {
        out.append(QVariantMap{
            {QStringLiteral("key"), linuxKeys(list[i].key, QStringLiteral("Super"))},
            {QStringLiteral("description"), SettingsView::text(list[i].description)},
            // No divider after an entry that shows the last entry's key.
            {QStringLiteral("divider"), list[i].key != list.constLast().key},
        });
    }
    return out;
}

QVariantList ShortcutsSettingsView::taskRows() const
{
    const QString dot = QStringLiteral("  \u00B7  ");
    // Descriptions are only marked for translation here and looked up in the loop below, whereas
    // Espacio is translated at once because it is part of a key text.
    const std::pair<QString, const char *> tasks[] = {
        {QStringLiteral("N"), QT_TRANSLATE_NOOP("Settings", "Nueva tarea")},
        {QStringLiteral("I"), QT_TRANSLATE_NOOP("Settings", "Nueva idea para organizar")},
        {QStringLiteral("/") + dot + QStringLiteral("\u2318F"), QT_TRANSLATE_NOOP("Settings", "Buscar")},
        {QStringLiteral("\u2191 \u2193") + dot + QStringLiteral("J K"), QT_TRANSLATE_NOOP("Settings", "Moverse por la lista")},
        {QStringLiteral("\u21A9") + dot + QStringLiteral("E"), QT_TRANSLATE_NOOP("Settings", "Abrir la tarea")},
        {QStringLiteral("X") + dot + QCoreApplication::translate("Settings", "Espacio"), QT_TRANSLATE_NOOP("Settings", "Completar o reabrir")},
        {QStringLiteral("P"), QT_TRANSLATE_NOOP("Settings", "Marcar en curso")},
        {QStringLiteral("W"), QT_TRANSLATE_NOOP("Settings", "Marcar esperando")},
        {QStringLiteral("1 \u2013 6"), QT_TRANSLATE_NOOP("Settings", "Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas")},
        {QStringLiteral("\u23181 \u2013 \u23184"), QT_TRANSLATE_NOOP("Settings", "Tareas, Agenda, Conexiones, Memoria")},
        {QStringLiteral("\u2318\u21A9"), QT_TRANSLATE_NOOP("Settings", "Organizar la idea con Claude")},
        {QStringLiteral("Esc"), QT_TRANSLATE_NOOP("Settings", "Cerrar o volver")},
        {QStringLiteral("?"), QT_TRANSLATE_NOOP("Settings", "Ver esta lista en Tasks")},
    };
    QVariantList out;
    for (const auto &[key, description] : tasks)
        out.append(QVariantMap{{QStringLiteral("key"), linuxKeys(key, QStringLiteral("Ctrl"))},
                               {QStringLiteral("description"), QCoreApplication::translate("Settings", description)}});
    return out;
}

void ShortcutsSettingsView::reload()
{
    // The copy is taken first and changed comes last, so QML rereads the rows with the new values
    // and marks together.
    for (ShortcutAction a : allCases<ShortcutAction>()) {
        m_enabled[a] = ShortcutLogic::isEnabled(a, *m_deps.settings);
        m_specs[a] = ShortcutLogic::hotKey(a, *m_deps.settings);
    }
    refreshConflicts();
    updateInternalDups();
    Q_EMIT changed();
}

void ShortcutsSettingsView::toggleAction(const QString &raw, bool enabled)
{
    const auto action = actionNamed(raw);
    if (!action)
        return;
    // The copy and the store are both set before applied, whose duplicate check reads the store.
    m_enabled[*action] = enabled;
    ShortcutLogic::setEnabled(enabled, *action, *m_deps.settings);
    applied(*action);
}

void ShortcutsSettingsView::record(const QString &raw, qulonglong flags, int code)
{
    const auto action = actionNamed(raw);
    // ShortcutSpec keeps the code in 16 bits; without the range check 65536 would wrap to 0 and be
    // stored as another key.
    if (!action || code < 0 || code > 0xffff)
        return;
    const ShortcutSpec combo{quint16(code), flags};
    // Until reload fills the copy there is nothing to compare with, so a combination equal to the
    // default is still saved.
    const auto it = m_specs.find(*action);
    if (it != m_specs.end() && it->second == combo)
        return; // the same value is no change
    m_specs[*action] = combo;
    specChanged(*action);
}

void ShortcutsSettingsView::specChanged(ShortcutAction action)
{
    const auto it = m_specs.find(action);
    if (it == m_specs.end())
        return;
    ShortcutLogic::save(it->second, action, *m_deps.settings);
    applied(action);
}

void ShortcutsSettingsView::applied(ShortcutAction action)
{
    // Registration comes before refreshConflicts, so the conflicts callback is asked once the new
    // combination has been tried.
    if (m_deps.reregister)
        m_deps.reregister(action);
    updateDesktopBindings();
    refreshConflicts();
    updateInternalDups();
    Q_EMIT changed();
}

void ShortcutsSettingsView::resetAll()
{
    // Goes past applied so that the desktop bindings and the marks are worked out once after the
    // loop instead of once per action; reload then refills the copy and emits changed.
    for (ShortcutAction a : allCases<ShortcutAction>()) {
        ShortcutLogic::resetToDefault(a, *m_deps.settings);
        if (m_deps.reregister)
            m_deps.reregister(a);
    }
    updateDesktopBindings();
    reload();
}

void ShortcutsSettingsView::updateDesktopBindings()
{
    // The desktop's bindings follow every change.
    if (!m_deps.desktopBindings)
        return;
    QString error;
    // A successful update also clears the message of an earlier failure.
    m_bindingError = m_deps.desktopBindings->update(&error) ? QString() : error;
}

QString ShortcutsSettingsView::bindingDesktop() const
{
    return m_deps.desktopBindings ? m_deps.desktopBindings->desktopName() : QString();
}

bool ShortcutsSettingsView::desktopBindingsOn() const
{
    return m_deps.desktopBindings && m_deps.desktopBindings->on();
}

QString ShortcutsSettingsView::desktopBindingsText() const
{
    // No desktop name means no offer and so no text. In the last message %1 stands twice; the
    // single arg call fills both.
    const QString desktop = bindingDesktop();
    if (desktop.isEmpty())
        return {};
    if (desktop == QLatin1String("sway"))
        return desktopBindingsOn()
                   ? QCoreApplication::translate("Settings", "These shortcuts are bound in sway, each running “pebblo --action …”. "
                                    "Unbinding takes away only Pebblo's keys.")
                   : QCoreApplication::translate("Settings", "In a Wayland session sway gives no program keys of its own. Pebblo can bind "
                                    "these shortcuts in sway (bindsym, sent again when sway reloads), each running "
                                    "“pebblo --action …”. Your config file is not changed; a binding "
                                    "of yours on the same keys is replaced until sway reloads.");
    return desktopBindingsOn()
               ? QCoreApplication::translate("Settings", "These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, "
                                "each running “pebblo --action …”. Removing them takes away only "
                                "Pebblo's.")
                     .arg(desktop)
               : QCoreApplication::translate("Settings", "In a Wayland session %1 gives no program keys of its own. Pebblo can add these "
                                "shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running "
                                "“pebblo --action …”. Your own custom shortcuts stay as they are.")
                     .arg(desktop);
}

QString ShortcutsSettingsView::desktopBindingsButton() const
{
    const QString desktop = bindingDesktop();
    if (desktop == QLatin1String("sway"))
        return desktopBindingsOn() ? QCoreApplication::translate("Settings", "Unbind from sway") : QCoreApplication::translate("Settings", "Bind in sway");
    return desktopBindingsOn() ? QCoreApplication::translate("Settings", "Remove from %1's shortcuts").arg(desktop)
                               : QCoreApplication::translate("Settings", "Add to %1's shortcuts").arg(desktop);
}

void ShortcutsSettingsView::toggleDesktopBindings()
{
    if (!m_deps.desktopBindings)
        return;
    // Cleared before the call, so an old failure does not stay on show after a toggle that
    // succeeds. changed is emitted in both outcomes, since the error text hangs on it too.
    m_bindingError.clear();
    if (m_deps.desktopBindings->on())
        m_deps.desktopBindings->disable(&m_bindingError);
    else
        m_deps.desktopBindings->enable(&m_bindingError);
    Q_EMIT changed();
}

void ShortcutsSettingsView::refreshConflicts()
{
    // Without a callback the set is empty and no row gets the system tag.
    m_systemConflicts = m_deps.conflicts ? m_deps.conflicts() : std::set<ShortcutAction>{};
}

void ShortcutsSettingsView::updateInternalDups()
{
    // The stored values count, and only the enabled actions.
    std::map<ShortcutAction, ShortcutSpec> enabled;
    // Reads the store rather than m_enabled and m_specs. A disabled action is left out, so it can
    // share a combination with an enabled one without either being marked a duplicate.
    for (ShortcutAction a : allCases<ShortcutAction>())
        if (ShortcutLogic::isEnabled(a, *m_deps.settings))
            enabled[a] = ShortcutLogic::hotKey(a, *m_deps.settings);
    m_internalDups = ShortcutLogic::duplicates(enabled);
}
