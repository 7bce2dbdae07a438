#pragma once

#include "platform/app_registry.h"

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class SettingsStore;

// The terminal or editor an agent session runs in, from the "term_program"
// and "bundle_id" members the relay adds to every event.
//
// Accepted values. "bundle_id" may be a macOS bundle identifier of the table
// below or a Linux desktop-file id (the relay takes the basename of
// GIO_LAUNCHED_DESKTOP_FILE without ".desktop"); canonicalBundleId() maps the
// Linux ids to the table's identifier, which is what the program keeps:
//   org.gnome.Terminal                 GNOME Terminal  (kept as is)
//   org.kde.konsole                    Konsole         (kept as is)
//   kitty                              net.kovidgoyal.kitty
//   Alacritty, org.alacritty.Alacritty org.alacritty
//   org.wezfurlong.wezterm             com.github.wez.wezterm
//   com.mitchellh.ghostty              com.mitchellh.ghostty
//   foot, footclient (and their org.codeberg.dnkl. ids)  org.codeberg.dnkl.foot
//   app.devsuite.Ptyxis, org.gnome.Ptyxis   app.devsuite.Ptyxis
//   dev.zed.Zed, zed                   dev.zed.Zed
//   dev.warp.Warp                      dev.warp.Warp-Stable
//   hyper                              co.zeit.hyper
//   code, code-oss, com.visualstudio.code   com.microsoft.VSCode   (editor)
//   cursor                                  com.todesktop.230313mzl4w4u92 (editor)
// "term_program" is TERM_PROGRAM, or what the relay derives from a
// terminal's own variables when it is unset; compared lower-cased:
//   warpterminal, apple_terminal, iterm.app, ghostty, kitty, alacritty,
//   wezterm, hyper, zed, gnome-terminal, konsole, tilix, terminator, xterm,
//   xfce4-terminal, mate-terminal, lxterminal, qterminal, terminology, urxvt,
//   st, foot, kgx, ptyxis, weston-terminal, guake, yakuake, tilda, sakura;
//   and "terminal" for an interactive terminal the relay could not name.
// ("vscode", set by VS Code and Cursor alike, names no terminal host.)
struct ClaudeHost
{
    QString bundleId;
    // The display name. (The lookup by identifier is the static name() below,
    // so the field cannot share that name in C++.)
    QString displayName;

    bool operator==(const ClaudeHost &) const = default;

    // The host of a session: the bundle id when the table names a terminal
    // with it, else the terminal program's row, else none (editors).
    static std::optional<ClaudeHost> terminal(const QString &termProgram, const QString &bundleId);
    // The table's identifier for a Linux desktop id; anything else unchanged.
    static QString canonicalBundleId(const QString &bundleId);
    // The terminal's name, "VS Code" for none or anything else.
    static QString name(const std::optional<QString> &bundleId);
    // "Claude Code" with a host, "VS Code" without.
    static QString pillName(const std::optional<QString> &hostApp);
    // For a terminal of the table: brings it to the front when it runs, else
    // starts it when installed; true either way. False for anything else.
    static bool activate(const std::optional<QString> &bundleId,
                         AppRegistry &registry = AppRegistry::shared());

    // The identifier of a running application: the table row it matches by
    // desktop id, WM_CLASS or program name, else its desktop id, else none.
    static std::optional<QString> bundleIdOf(const AppProcess &app);

    static constexpr const char *terminalCardsKey = "terminalCardsEnabled";
    // The host of a session in a terminal that the relay could not name.
    static constexpr const char *genericTerminalId = "terminal";
    // Answer questions and permission requests of terminal sessions in the
    // island; false unless set.
    static bool terminalCardsEnabled();
    static bool terminalCardsEnabled(const SettingsStore &settings);
};

// Which terminal the jump-to-terminal action brings to the front.
class TerminalTarget
{
public:
    TerminalTarget() = delete;

    // In order of preference.
    static const QStringList &knownTerminals();
    // The session's own (trimmed, canonical) identifier first, then the
    // known terminals without it.
    static QStringList candidates(const std::optional<QString> &sessionBundleId);
    static std::optional<QString> pick(const std::optional<QString> &sessionBundleId,
                                       const QSet<QString> &running);
    static bool activate(const std::optional<QString> &sessionBundleId,
                         AppRegistry &registry = AppRegistry::shared());
};

// Whether an agent's settings already hold this program's hooks: a
// hooks.SessionStart[*].hooks[*].command containing "Brimlet" or "pebblo".
bool pebbloHooksPresent(const QJsonObject &settings);
