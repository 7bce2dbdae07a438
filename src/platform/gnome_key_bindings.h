#pragma once

#include "platform/desktop_key_bindings.h"

// GNOME's custom keyboard shortcuts: the media-keys plugin's list of
// custom-keybinding paths, one relocatable entry (name, command, binding)
// per path. Ours live under paths of their own ("pebblo-<id>"), so the
// user's entries are never touched.
class GnomeKeyBindings final : public DesktopKeyBindings
{
public:
    static constexpr const char *listSchema = "org.gnome.settings-daemon.plugins.media-keys";
    static constexpr const char *entrySchema = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
    static constexpr const char *pathBase = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";

    QString desktopName() const override { return QStringLiteral("GNOME"); }
    bool apply(const QList<Binding> &bindings, QString *error) override;
    bool removeAll(QString *error) override;

    // Whether GNOME's keyboard schemas are installed here.
    static bool available();
    // "<Control><Alt>a", or empty for a key GNOME cannot name.
    static QString accelerator(quint16 keyCode, quint32 carbonModifiers);
    // The command line GNOME splits back into `argv`, each word quoted.
    static QString commandLine(const QStringList &argv);
};
