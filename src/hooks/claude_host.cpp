/*
 * Maps the different ways an application can show itself (desktop id, window class, executable,
 * TERM_PROGRAM) to one identifier through a single static table, and uses that identifier to name
 * a session's terminal or bring it forward. ClaudeHost looks for the exact terminal of a session,
 * starting it if need be, while TerminalTarget settles for the best one already running. Both
 * compare identifiers only after they have been made canonical. The last function is separate: it
 * inspects a settings object for the program's own hook command.
 */
#include "hooks/claude_host.h"

#include "platform/settings_store.h"
#include "state/app_state.h"

#include <QJsonArray>

namespace {

// One row per host: the identifier the program keeps (the macOS bundle id
// where there is one), its name, and how it shows itself on Linux.
struct HostRow
{
    // The canonical key: lookups return this value, whichever of the other columns matched.
    const char *bundleId;
    const char *name;
    // Rows with false still resolve in canonicalBundleId() and bundleIdOf(), but terminalRow()
    // hides them.
    bool terminal;                // recognised as a session's terminal host
    QStringList desktopIds;       // Linux desktop-file ids
    // Must be lower case, because terminal() lowers its input and the comparison is
    // case-sensitive.
    QStringList termPrograms;     // lower-cased TERM_PROGRAM values
    QStringList executables;      // program names of its processes
    QStringList wmClasses;        // X11 WM_CLASS class, or Wayland app id
};

// Searches take the first matching row, so the order decides when two rows share a value. The list
// is built once and never changes, which keeps pointers to its rows valid for the rest of the
// program.
const QList<HostRow> &hostTable()
{
    static const QList<HostRow> rows{
        {"dev.warp.Warp-Stable", "Warp", true, {"dev.warp.Warp"}, {"warpterminal"}, {"warp-terminal", "warp"}, {"dev.warp.Warp"}},
        {"dev.warp.Warp-Preview", "Warp", true, {}, {}, {}, {}},
        {"com.apple.Terminal", "Terminal", true, {}, {"apple_terminal"}, {}, {}},
        {"com.googlecode.iterm2", "iTerm", true, {}, {"iterm.app"}, {}, {}},
        {"com.mitchellh.ghostty", "Ghostty", true, {"com.mitchellh.ghostty"}, {"ghostty"}, {"ghostty"}, {"com.mitchellh.ghostty"}},
        {"net.kovidgoyal.kitty", "kitty", true, {"kitty"}, {"kitty"}, {"kitty"}, {"kitty"}},
        {"org.alacritty", "Alacritty", true, {"Alacritty", "org.alacritty.Alacritty"}, {"alacritty"}, {"alacritty"}, {"Alacritty"}},
        {"com.github.wez.wezterm", "WezTerm", true, {"org.wezfurlong.wezterm"}, {"wezterm"}, {"wezterm-gui"}, {"org.wezfurlong.wezterm"}},
        {"co.zeit.hyper", "Hyper", true, {"hyper"}, {"hyper"}, {"hyper"}, {"Hyper"}},
        {"dev.zed.Zed", "Zed", true, {"dev.zed.Zed", "zed"}, {"zed"}, {"zed", "zed-editor"}, {"dev.zed.Zed"}},
        {"com.cmuxterm.app", "cmux", true, {}, {}, {}, {}},
        {"com.stablyai.orca", "Orca", true, {}, {}, {}, {}},
        // Linux terminals without a macOS counterpart keep their desktop id.
        {"org.gnome.Terminal", "GNOME Terminal", true, {"org.gnome.Terminal"}, {"gnome-terminal"}, {"gnome-terminal-server"}, {"Gnome-terminal", "org.gnome.Terminal"}},
        {"org.kde.konsole", "Konsole", true, {"org.kde.konsole"}, {"konsole"}, {"konsole"}, {"konsole", "org.kde.konsole"}},
        {"com.gexperts.Tilix", "Tilix", true, {"com.gexperts.Tilix"}, {"tilix"}, {"tilix"}, {"Tilix"}},
        {"terminator", "Terminator", true, {"terminator"}, {"terminator"}, {"terminator"}, {"Terminator"}},
        {"xterm", "XTerm", true, {"xterm", "debian-xterm", "debian-uxterm"}, {"xterm"}, {"xterm", "uxterm"}, {"XTerm", "UXTerm"}},
        {"xfce4-terminal", "Xfce Terminal", true, {"xfce4-terminal", "org.xfce.terminal"}, {"xfce4-terminal"}, {"xfce4-terminal"}, {"Xfce4-terminal"}},
        {"mate-terminal", "MATE Terminal", true, {"mate-terminal"}, {"mate-terminal"}, {"mate-terminal"}, {"Mate-terminal"}},
        {"lxterminal", "LXTerminal", true, {"lxterminal"}, {"lxterminal"}, {"lxterminal"}, {"Lxterminal"}},
        {"qterminal", "QTerminal", true, {"qterminal", "org.lxqt.QTerminal"}, {"qterminal"}, {"qterminal"}, {"qterminal"}},
        {"terminology", "Terminology", true, {"terminology"}, {"terminology"}, {"terminology"}, {"terminology"}},
        {"rxvt-unicode", "urxvt", true, {"rxvt-unicode"}, {"urxvt"}, {"urxvt", "urxvtd", "rxvt"}, {"URxvt"}},
        {"st", "st", true, {"st"}, {"st"}, {"st"}, {"st-256color"}},
        {"org.codeberg.dnkl.foot", "foot", true, {"org.codeberg.dnkl.foot", "foot", "org.codeberg.dnkl.footclient", "footclient"}, {"foot"}, {"foot", "footclient"}, {"foot", "footclient"}},
        {"org.gnome.Console", "Console", true, {"org.gnome.Console"}, {"kgx"}, {"kgx"}, {"org.gnome.Console"}},
        // GNOME's terminal after Console; its shells run under ptyxis-agent,
        // which the relay names too.
        {"app.devsuite.Ptyxis", "Ptyxis", true, {"app.devsuite.Ptyxis", "org.gnome.Ptyxis"}, {"ptyxis"}, {"ptyxis"}, {"app.devsuite.Ptyxis", "org.gnome.Ptyxis"}},
        // Weston's terminal: no desktop file, known by its app id.
        {"org.freedesktop.weston.wayland-terminal", "Weston Terminal", true, {}, {"weston-terminal"}, {"weston-terminal"}, {"org.freedesktop.weston.wayland-terminal"}},
        {"guake", "Guake", true, {"guake"}, {"guake"}, {"guake"}, {"Guake"}},
        {"org.kde.yakuake", "Yakuake", true, {"org.kde.yakuake"}, {"yakuake"}, {"yakuake"}, {"yakuake"}},
        {"tilda", "Tilda", true, {"tilda"}, {"tilda"}, {"tilda"}, {"Tilda"}},
        {"sakura", "Sakura", true, {"sakura"}, {"sakura"}, {"sakura"}, {"Sakura"}},
        // A terminal the relay saw but could not name (over ssh, an unknown
        // emulator): a host, though none that can be brought forward.
        {ClaudeHost::genericTerminalId, "Terminal", true, {}, {"terminal"}, {}, {}},
        // Editors: known for identity and activation, never a terminal host.
        {"com.microsoft.VSCode", "VS Code", false, {"code", "code-oss", "com.visualstudio.code"}, {}, {"code", "code-oss"}, {"Code"}},
        {"com.todesktop.230313mzl4w4u92", "Cursor", false, {"cursor"}, {}, {"cursor"}, {"Cursor"}},
    };
    return rows;
}

// Expects a canonical identifier; a desktop id such as "kitty" finds nothing here until
// canonicalBundleId() has turned it into "net.kovidgoyal.kitty".
const HostRow *rowFor(const QString &bundleId)
{
    for (const HostRow &row : hostTable()) {
        if (bundleId == QLatin1String(row.bundleId))
            return &row;
    }
    return nullptr;
}

// Null both for an unknown identifier and for an editor, so callers need one test to rule out
// everything that is not a terminal.
const HostRow *terminalRow(const QString &bundleId)
{
    const HostRow *row = rowFor(bundleId);
    return row && row->terminal ? row : nullptr;
}

} // namespace

// Turns a Linux desktop id into the table's key: "Alacritty" becomes "org.alacritty". Anything no
// row lists, including an empty string, comes back unchanged.
QString ClaudeHost::canonicalBundleId(const QString &bundleId)
{
    for (const HostRow &row : hostTable()) {
        if (row.desktopIds.contains(bundleId))
            return QLatin1String(row.bundleId);
    }
    return bundleId;
}

std::optional<ClaudeHost> ClaudeHost::terminal(const QString &termProgram, const QString &bundleId)
{
    // The identifier outranks TERM_PROGRAM, which is consulted only when the identifier names no
    // terminal. An editor's identifier falls through as well.
    if (const HostRow *row = terminalRow(canonicalBundleId(bundleId)))
        return ClaudeHost{QLatin1String(row->bundleId), QLatin1String(row->name)};
    const QString program = termProgram.toLower();
    if (program.isEmpty())
        return std::nullopt;
    // For example, no identifier and "iTerm.app" gives "iterm.app", which selects the iTerm row.
    for (const HostRow &row : hostTable()) {
        if (row.terminal && row.termPrograms.contains(program))
            return ClaudeHost{QLatin1String(row.bundleId), QLatin1String(row.name)};
    }
    return std::nullopt;
}

QString ClaudeHost::name(const std::optional<QString> &bundleId)
{
    // Without an identifier, or with one that has no terminal row, the answer is the editor name
    // below.
    if (bundleId) {
        if (const HostRow *row = terminalRow(canonicalBundleId(*bundleId)))
            return QLatin1String(row->name);
    }
    return QStringLiteral("VS Code");
}

QString ClaudeHost::pillName(const std::optional<QString> &hostApp)
{
    // Only the presence of a value counts; its content is not looked at.
    return hostApp ? QStringLiteral("Claude Code") : QStringLiteral("VS Code");
}

std::optional<QString> ClaudeHost::bundleIdOf(const AppProcess &app)
{
    // One matching property is enough, and rows are tried in table order: an earlier row that
    // matches by executable wins over a later one that matches by desktop id. Empty properties are
    // skipped.
    for (const HostRow &row : hostTable()) {
        if ((!app.desktopId.isEmpty() && row.desktopIds.contains(app.desktopId))
            || (!app.wmClass.isEmpty() && row.wmClasses.contains(app.wmClass))
            || (!app.executable.isEmpty() && row.executables.contains(app.executable)))
            return QLatin1String(row.bundleId);
    }
    // An application outside the table keeps its desktop id as its identity, so it can still be
    // matched against a session that carries the same id.
    if (!app.desktopId.isEmpty())
        return app.desktopId;
    return std::nullopt;
}

// False tells the caller that the identifier names no terminal to look for. True means it does; it
// does not promise that a window came forward, as the results of activating and launching are not
// passed on.
bool ClaudeHost::activate(const std::optional<QString> &bundleId, AppRegistry &registry)
{
    if (!bundleId)
        return false;
    const HostRow *row = terminalRow(canonicalBundleId(*bundleId));
    // The unnamed terminal has no window of its own to find: the caller's
    // fallback picks a running terminal.
    if (!row || *bundleId == QLatin1String(genericTerminalId))
        return false;
    const QString id = QLatin1String(row->bundleId);
    for (const AppProcess &app : registry.runningProcesses()) {
        // An application without an identity yields an empty optional, which never equals a
        // string.
        if (bundleIdOf(app) == id) {
            registry.activate(app, false);
            return true;
        }
    }
    // Only ids of the table are ever started, never one from a payload.
    for (const QString &desktopId : row->desktopIds) {
        // Takes the first id that has a desktop file and stops, so at most one terminal is
        // started. For XTerm, "xterm" is tried before "debian-xterm".
        if (registry.desktopFile(desktopId)) {
            registry.launch(desktopId);
            break;
        }
    }
    return true;
}

bool ClaudeHost::terminalCardsEnabled(const SettingsStore &settings)
{
    // A setting that was never stored counts as off.
    return settings.boolValue(QLatin1String(terminalCardsKey)).value_or(false);
}

bool ClaudeHost::terminalCardsEnabled()
{
    return terminalCardsEnabled(AppState::shared().settings());
}

// The order is a preference: pick() takes the first running entry when the session's own terminal
// is not running. Entries must be canonical identifiers, since they are compared with what
// bundleIdOf() returns.
const QStringList &TerminalTarget::knownTerminals()
{
    // The Linux desktop terminals come after the ones every platform shares.
    static const QStringList list{
        "com.apple.Terminal", "com.googlecode.iterm2", "net.kovidgoyal.kitty",
        "com.mitchellh.ghostty", "com.cmuxterm.app", "dev.warp.Warp-Stable",
        "com.github.wez.wezterm", "org.alacritty", "org.gnome.Terminal", "org.kde.konsole",
        "org.gnome.Console", "app.devsuite.Ptyxis", "com.gexperts.Tilix", "terminator", "xfce4-terminal",
        "mate-terminal", "org.codeberg.dnkl.foot", "org.freedesktop.weston.wayland-terminal", "xterm",
    };
    return list;
}

QStringList TerminalTarget::candidates(const std::optional<QString> &sessionBundleId)
{
    // A missing value and one of blanks only both end up empty and give the plain list.
    const QString id = ClaudeHost::canonicalBundleId(sessionBundleId.value_or(QString()).trimmed());
    if (id.isEmpty())
        return knownTerminals();
    QStringList list{id};
    // The session's own identifier leads, even when no table row knows it, and is left out of the
    // rest so that it occurs once. " Alacritty " gives "org.alacritty" first, then the other known
    // terminals in their order.
    for (const QString &known : knownTerminals()) {
        if (known != id)
            list << known;
    }
    return list;
}

std::optional<QString> TerminalTarget::pick(const std::optional<QString> &sessionBundleId,
                                            const QSet<QString> &running)
{
    // If the session ran in kitty, but only Konsole and Ghostty are running, Ghostty is picked
    // because it stands earlier in the known list.
    for (const QString &candidate : candidates(sessionBundleId)) {
        if (running.contains(candidate))
            return candidate;
    }
    return std::nullopt;
}

// Unlike ClaudeHost::activate(), this never starts a program. It also accepts an editor or an
// application outside the table when the session names it and it is running.
bool TerminalTarget::activate(const std::optional<QString> &sessionBundleId, AppRegistry &registry)
{
    const QList<AppProcess> apps = registry.runningProcesses();
    QSet<QString> running;
    for (const AppProcess &app : apps) {
        // Uses the same identity function as the second pass below, so a picked identifier can be
        // traced back to its process.
        if (auto id = ClaudeHost::bundleIdOf(app))
            running.insert(*id);
    }
    const auto target = pick(sessionBundleId, running);
    if (!target)
        return false;
    // Asked again: the application may have gone away meanwhile.
    for (const AppProcess &app : registry.runningProcesses()) {
        if (ClaudeHost::bundleIdOf(app) == *target)
            return registry.activate(app, true);
    }
    return false;
}

namespace {
// An array whose every element is an object; a level of any other shape
// does not count.
std::optional<QJsonArray> objectArray(const QJsonValue &value)
{
    // A missing key arrives as an undefined value and is refused here too. An empty array passes
    // and gives an empty list, which is different from no list.
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array) {
        if (!item.isObject())
            return std::nullopt;
    }
    return array;
}
} // namespace

// Walks hooks, SessionStart, each group's own hooks, and then command; other events are not
// examined. Any missing or misshapen level means no match there, never an error.
bool pebbloHooksPresent(const QJsonObject &settings)
{
    const QJsonValue hooks = settings.value(QLatin1String("hooks"));
    if (!hooks.isObject())
        return false;
    // One element that is not an object disqualifies the whole SessionStart list, whereas a
    // malformed list inside one group only causes that group to be skipped.
    const auto groups = objectArray(hooks.toObject().value(QLatin1String("SessionStart")));
    if (!groups)
        return false;
    for (const QJsonValue &group : *groups) {
        const auto entries = objectArray(group.toObject().value(QLatin1String("hooks")));
        if (!entries)
            continue;
        for (const QJsonValue &hook : *entries) {
            const QJsonValue command = hook.toObject().value(QLatin1String("command"));
            // Either word anywhere in the command is enough, so a full path or added arguments do
            // not matter, but letter case does.
            if (command.isString()
                && (command.toString().contains(QLatin1String("Brimlet"))
                    || command.toString().contains(QLatin1String("pebblo"))))
                return true;
        }
    }
    return false;
}
