#pragma once

#include "platform/desktop_key_bindings.h"
#include "state/shortcut_action.h"

#include <QString>

#include <functional>
#include <memory>

class SettingsStore;

// Pebblo's shortcuts as the desktop's own key bindings, where no program
// can take a key (GNOME and sway under Wayland): each enabled action's keys
// run `<this program> --action NAME`. Only with the user's consent, which is
// stored; then every change of a shortcut is carried over. Main thread only.
class DesktopShortcutBinder
{
public:
    static constexpr const char *consentKey = "desktopKeyBindings.enabled";

    // program: the absolute path the bindings run; nameOf: what the
    // desktop's settings call an action.
    DesktopShortcutBinder(std::unique_ptr<DesktopKeyBindings> bindings, SettingsStore &settings, QString program,
                          std::function<QString(ShortcutAction)> nameOf);

    // The desktop's bindings for this session: GNOME's or sway's in a
    // Wayland session on those desktops, none elsewhere.
    static std::unique_ptr<DesktopKeyBindings> forSession();

    // Empty when this desktop has no bindings to offer.
    QString desktopName() const;
    bool on() const;
    // Adds ours and stores the consent / takes ours away and forgets it.
    bool enable(QString *error);
    bool disable(QString *error);
    // After a shortcut changed, or at the start: ours again, when on.
    bool update(QString *error = nullptr);

    QList<DesktopKeyBindings::Binding> bindings() const;
    DesktopKeyBindings *desktop() const { return m_bindings.get(); }

private:
    std::unique_ptr<DesktopKeyBindings> m_bindings;
    SettingsStore &m_settings;
    QString m_program;
    std::function<QString(ShortcutAction)> m_nameOf;
};
