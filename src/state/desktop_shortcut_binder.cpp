/*
 * Turns the enabled shortcut actions into key bindings of the desktop and keeps them in step with
 * a stored consent flag. enable() and disable() change the desktop first and the flag second,
 * while update() applies the current list again as long as the flag is set. They share one
 * backend, which is null in a session that has none.
 */
#include "state/desktop_shortcut_binder.h"

#include <QCoreApplication>

#include "platform/gnome_key_bindings.h"
#include "platform/settings_store.h"
#include "platform/sway_key_bindings.h"
#include "state/shortcut_logic.h"

DesktopShortcutBinder::DesktopShortcutBinder(std::unique_ptr<DesktopKeyBindings> bindings, SettingsStore &settings,
                                             QString program, std::function<QString(ShortcutAction)> nameOf)
    : m_bindings(std::move(bindings))
    , m_settings(settings)
    , m_program(std::move(program))
    , m_nameOf(std::move(nameOf))
{
}

std::unique_ptr<DesktopKeyBindings> DesktopShortcutBinder::forSession()
{
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!wayland)
        return nullptr;
    if (!qEnvironmentVariableIsEmpty("SWAYSOCK"))
        return std::make_unique<SwayKeyBindings>();
    // The variable is a colon-separated list: "ubuntu:GNOME" splits into two entries and matches
    // on the second.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    if (desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive) && GnomeKeyBindings::available())
        return std::make_unique<GnomeKeyBindings>();
    return nullptr;
}

QString DesktopShortcutBinder::desktopName() const
{
    return m_bindings ? m_bindings->desktopName() : QString();
}

bool DesktopShortcutBinder::on() const
{
    // A setting that was never stored counts as no consent.
    return m_bindings && m_settings.boolValue(QString::fromLatin1(consentKey)).value_or(false);
}

QList<DesktopKeyBindings::Binding> DesktopShortcutBinder::bindings() const
{
    QList<DesktopKeyBindings::Binding> out;
    for (ShortcutAction a : allCases<ShortcutAction>()) {
        if (!ShortcutLogic::isEnabled(a, m_settings))
            continue;
        const ShortcutSpec key = ShortcutLogic::hotKey(a, m_settings);
        // The raw action name is the binding's identifier, its label when no naming function was
        // given, and the argument after --action.
        out.append({rawValue(a), QStringLiteral("Pebblo: ") + (m_nameOf ? m_nameOf(a) : rawValue(a)),
                    {m_program, QStringLiteral("--action"), rawValue(a)}, key.keyCode,
                    ShortcutLogic::carbonModifiers(key.nsFlags)});
    }
    return out;
}

bool DesktopShortcutBinder::enable(QString *error)
{
    if (!m_bindings) {
        *error = QCoreApplication::translate("Settings", "This desktop has no key bindings Pebblo can add to.");
        return false;
    }
    if (!m_bindings->apply(bindings(), error))
        return false;
    // Stored only after apply() succeeded, so a failure leaves the consent as it was.
    m_settings.setBool(QString::fromLatin1(consentKey), true);
    return true;
}

bool DesktopShortcutBinder::disable(QString *error)
{
    if (!m_bindings)
        return true;
    // If removal fails the consent stays stored, so on() remains true and the next update()
    // applies the bindings again.
    if (!m_bindings->removeAll(error))
        return false;
    m_settings.setBool(QString::fromLatin1(consentKey), false);
    return true;
}

bool DesktopShortcutBinder::update(QString *error)
{
    if (!on())
        return true;
    // Gives apply() a string to write to when the caller passed none.
    QString ignored;
    return m_bindings->apply(bindings(), error ? error : &ignored);
}
