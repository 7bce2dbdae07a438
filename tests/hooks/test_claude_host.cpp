/*
 * Checks how a terminal is recognised from names and ids, and how a session's terminal is brought
 * back to the front. Program names, bundle ids and running processes are resolved to canonical
 * ids. ClaudeHost::activate then deals with one given id, while TerminalTarget ranks candidates
 * and takes the first that is running. The activation tests fill a FakeAppRegistry with running
 * and installed programs and read its activated and launched lists afterwards. Two smaller tests
 * cover finding the hook in a settings document and the terminal cards switch.
 */
#include "hooks/claude_host.h"
#include "platform/memory_settings_store.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kCursor = QStringLiteral("com.todesktop.230313mzl4w4u92");

TEST(ClaudeHost, RecognitionTable)
{
    struct Case {
        const char *termProgram;
        const char *bundleId;
        const char *host; // null: no host
        const char *name;
    };
    // Program names match without regard to case ("ITERM.APP" is found like "iTerm.app"), while
    // bundle ids must match exactly ("KITTY" gives no host). Aliases collapse to one id, as
    // "debian-xterm" does to "xterm", but "dev.warp.Warp-Preview" is kept and does not become the
    // stable id that a bare "WarpTerminal" gets.
    const Case cases[] = {
        // The Parts' own cases.
        {"iTerm.app", "", "com.googlecode.iterm2", "iTerm"},
        {"ITERM.APP", "", "com.googlecode.iterm2", "iTerm"},
        {"WarpTerminal", "dev.warp.Warp-Preview", "dev.warp.Warp-Preview", "Warp"},
        {"WarpTerminal", "", "dev.warp.Warp-Stable", "Warp"},
        {"Apple_Terminal", "", "com.apple.Terminal", "Terminal"},
        {"", "com.stablyai.orca", "com.stablyai.orca", "Orca"},
        {"vscode", "com.microsoft.VSCode", nullptr, nullptr},
        {"vscode", "", nullptr, nullptr},
        {"", "", nullptr, nullptr},
        // What the Linux relay sends: desktop ids and derived program names.
        {"", "org.gnome.Terminal", "org.gnome.Terminal", "GNOME Terminal"},
        {"gnome-terminal", "", "org.gnome.Terminal", "GNOME Terminal"},
        {"konsole", "", "org.kde.konsole", "Konsole"},
        {"", "org.kde.konsole", "org.kde.konsole", "Konsole"},
        {"kitty", "", "net.kovidgoyal.kitty", "kitty"},
        {"", "kitty", "net.kovidgoyal.kitty", "kitty"},
        {"alacritty", "", "org.alacritty", "Alacritty"},
        {"", "Alacritty", "org.alacritty", "Alacritty"},
        {"WezTerm", "", "com.github.wez.wezterm", "WezTerm"},
        {"", "org.wezfurlong.wezterm", "com.github.wez.wezterm", "WezTerm"},
        {"ghostty", "", "com.mitchellh.ghostty", "Ghostty"},
        {"", "com.mitchellh.ghostty", "com.mitchellh.ghostty", "Ghostty"},
        {"zed", "", "dev.zed.Zed", "Zed"},
        {"", "dev.zed.Zed", "dev.zed.Zed", "Zed"},
        // The bundle id wins over the program name.
        {"kitty", "org.gnome.Terminal", "org.gnome.Terminal", "GNOME Terminal"},
        // Editors are no terminal host, whatever they send.
        {"vscode", "code", nullptr, nullptr},
        {"vscode", "cursor", nullptr, nullptr},
        // Every terminal the relay names has its row.
        {"xterm", "", "xterm", "XTerm"},
        {"", "debian-xterm", "xterm", "XTerm"},
        {"tilix", "com.gexperts.Tilix", "com.gexperts.Tilix", "Tilix"},
        {"tilix", "", "com.gexperts.Tilix", "Tilix"},
        {"terminator", "", "terminator", "Terminator"},
        {"xfce4-terminal", "", "xfce4-terminal", "Xfce Terminal"},
        {"kgx", "", "org.gnome.Console", "Console"},
        {"foot", "", "org.codeberg.dnkl.foot", "foot"},
        {"urxvt", "", "rxvt-unicode", "urxvt"},
        {"", "footclient", "org.codeberg.dnkl.foot", "foot"},
        {"weston-terminal", "", "org.freedesktop.weston.wayland-terminal", "Weston Terminal"},
        {"ptyxis", "", "app.devsuite.Ptyxis", "Ptyxis"},
        {"", "app.devsuite.Ptyxis", "app.devsuite.Ptyxis", "Ptyxis"},
        // An interactive terminal the relay could not name.
        {"terminal", "", "terminal", "Terminal"},
        // Unknown names; bundle ids are matched exactly.
        {"tmux", "", nullptr, nullptr},
        {"someterm", "", nullptr, nullptr},
        {"", "KITTY", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const auto host = ClaudeHost::terminal(c.termProgram, c.bundleId);
        if (!c.host) {
            EXPECT_FALSE(host) << c.termProgram << " / " << c.bundleId;
            continue;
        }
        // ASSERT ends the test at a failed row, since dereferencing an empty optional below would
        // be undefined.
        ASSERT_TRUE(host) << c.termProgram << " / " << c.bundleId;
        EXPECT_EQ(*host, (ClaudeHost{c.host, c.name}));
        EXPECT_EQ(ClaudeHost::name(host->bundleId), c.name);
    }
}

// name() falls back to "VS Code" for an id that is not a known terminal, so an absent id, an
// unknown one and a real editor's look the same in its result. canonicalBundleId() translates
// known aliases and hands back other text unchanged, the empty string included.
TEST(ClaudeHost, NamesAndCanonicalIds)
{
    EXPECT_EQ(ClaudeHost::name(std::nullopt), "VS Code");
    EXPECT_EQ(ClaudeHost::name(QString("com.example.Editor")), "VS Code");
    EXPECT_EQ(ClaudeHost::name(kCursor), "VS Code");
    EXPECT_EQ(ClaudeHost::name(QString("kitty")), "kitty");
    // pillName() looks at presence, not at the value: an id that names no known program still
    // gives "Claude Code".
    EXPECT_EQ(ClaudeHost::pillName(QString("anything")), "Claude Code");
    EXPECT_EQ(ClaudeHost::pillName(std::nullopt), "VS Code");

    EXPECT_EQ(ClaudeHost::canonicalBundleId("cursor"), kCursor);
    EXPECT_EQ(ClaudeHost::canonicalBundleId("code"), "com.microsoft.VSCode");
    EXPECT_EQ(ClaudeHost::canonicalBundleId("com.visualstudio.code"), "com.microsoft.VSCode");
    EXPECT_EQ(ClaudeHost::canonicalBundleId("dev.warp.Warp"), "dev.warp.Warp-Stable");
    EXPECT_EQ(ClaudeHost::canonicalBundleId("com.example.Thing"), "com.example.Thing");
    EXPECT_EQ(ClaudeHost::canonicalBundleId(""), "");
}

TEST(ClaudeHost, IdentityOfRunningProcesses)
{
    struct Case {
        AppProcess app;
        std::optional<QString> id;
    };
    // The second member, an application id, is used when present, even if it is no terminal's: pid
    // 16 keeps "org.gnome.Nautilus". Otherwise the process name is looked up, so pid 11 becomes
    // "org.gnome.Terminal". The fourth member helps where that name is an interpreter or shell:
    // pid 19 runs as "python3" and is found through "Terminator". Pid 17 offers just "bash" and
    // has no identity.
    const Case cases[] = {
        {AppProcess{10, "org.gnome.Terminal", "gnome-terminal-server", {}}, QString("org.gnome.Terminal")},
        {AppProcess{11, {}, "gnome-terminal-server", {}}, QString("org.gnome.Terminal")},
        {AppProcess{12, {}, "wezterm-gui", {}}, QString("com.github.wez.wezterm")},
        {AppProcess{13, {}, "bash", "kitty"}, QString("net.kovidgoyal.kitty")},
        {AppProcess{14, {}, "code", {}}, QString("com.microsoft.VSCode")},
        {AppProcess{15, {}, "cursor", {}}, kCursor},
        {AppProcess{16, "org.gnome.Nautilus", "nautilus", {}}, QString("org.gnome.Nautilus")},
        {AppProcess{17, {}, "bash", {}}, std::nullopt},
        {AppProcess{18, {}, "tilix", {}}, QString("com.gexperts.Tilix")},
        {AppProcess{19, {}, "python3", "Terminator"}, QString("terminator")},
        {AppProcess{20, "debian-xterm", "xterm", {}}, QString("xterm")},
        {AppProcess{21, {}, "weston-terminal", {}}, QString("org.freedesktop.weston.wayland-terminal")},
        {AppProcess{22, {}, "ptyxis", {}}, QString("app.devsuite.Ptyxis")},
        {AppProcess{23, {}, "footclient", {}}, QString("org.codeberg.dnkl.foot")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClaudeHost::bundleIdOf(c.app), c.id) << c.app.pid;
}

// The return value says whether activate() took charge of the id, not whether a window came up.
// False leaves room for a fallback; true ends the matter, even when the terminal is neither
// running nor installed.
TEST(ClaudeHost, ActivateRunningOrInstalledTerminalsOnly)
{
    {
        FakeAppRegistry registry;
        // The editor is both running and installed, so the false answer below comes from its id
        // not being a terminal's, not from a lack of something to activate.
        registry.running = {AppProcess{5, "code", "code", {}}};
        registry.installed = {"code"};
        EXPECT_FALSE(ClaudeHost::activate(QString("com.microsoft.VSCode"), registry));
        EXPECT_FALSE(ClaudeHost::activate(std::nullopt, registry));
        EXPECT_FALSE(ClaudeHost::activate(QString("com.example.Unknown"), registry));
        // The unnamed terminal: left to the fallback among running terminals.
        EXPECT_FALSE(ClaudeHost::activate(QString("terminal"), registry));
        EXPECT_TRUE(registry.activated.isEmpty());
        EXPECT_TRUE(registry.launched.isEmpty());
    }
    {
        // Running: the first matching process comes to the front, politely.
        FakeAppRegistry registry;
        // Pid 3 is no match, pid 7 matches by process name and pid 9 by application id too. List
        // order decides, so the fuller match further down does not beat pid 7.
        registry.running = {AppProcess{3, {}, "bash", {}}, AppProcess{7, {}, "kitty", {}},
                            AppProcess{9, "kitty", "kitty", {}}};
        registry.installed = {"kitty"};
        EXPECT_TRUE(ClaudeHost::activate(QString("net.kovidgoyal.kitty"), registry));
        ASSERT_EQ(registry.activated.size(), 1);
        EXPECT_EQ(registry.activated[0].first.pid, 7);
        // The second value of the pair is the flag to come forward regardless of other
        // applications. It is false here, but true when TerminalTarget::activate does the work.
        EXPECT_FALSE(registry.activated[0].second);
        EXPECT_TRUE(registry.launched.isEmpty());
    }
    {
        // Installed, not running: started from its desktop file.
        FakeAppRegistry registry;
        registry.installed = {"org.gnome.Terminal"};
        EXPECT_TRUE(ClaudeHost::activate(QString("org.gnome.Terminal"), registry));
        EXPECT_EQ(registry.launched, QStringList{"org.gnome.Terminal"});
        // A Linux id from a payload names the same terminal.
        registry.installed = {"org.wezfurlong.wezterm"};
        // The id is recognised through its alias, but the launch uses the id under which the
        // program is installed. The canonical "com.github.wez.wezterm" is not in the installed
        // list.
        EXPECT_TRUE(ClaudeHost::activate(QString("org.wezfurlong.wezterm"), registry));
        EXPECT_EQ(registry.launched.last(), "org.wezfurlong.wezterm");
    }
    {
        // Neither: still handled, nothing happens.
        FakeAppRegistry registry;
        EXPECT_TRUE(ClaudeHost::activate(QString("org.kde.konsole"), registry));
        EXPECT_TRUE(ClaudeHost::activate(QString("com.googlecode.iterm2"), registry));
        EXPECT_TRUE(registry.activated.isEmpty());
        EXPECT_TRUE(registry.launched.isEmpty());
    }
}

TEST(TerminalTarget, Candidates)
{
    const QStringList known = TerminalTarget::knownTerminals();
    ASSERT_EQ(known.size(), 19);
    // Each is a terminal of the host table.
    for (const QString &id : known)
        EXPECT_NE(ClaudeHost::name(id), "VS Code") << id.toStdString();
    // The order is a ranking: pick() returns the earliest entry that is running, so moving an id
    // changes which terminal comes to the front.
    EXPECT_EQ(known.mid(0, 8), (QStringList{"com.apple.Terminal", "com.googlecode.iterm2", "net.kovidgoyal.kitty",
                                            "com.mitchellh.ghostty", "com.cmuxterm.app", "dev.warp.Warp-Stable",
                                            "com.github.wez.wezterm", "org.alacritty"}));
    EXPECT_EQ(TerminalTarget::candidates(std::nullopt), known);
    EXPECT_EQ(TerminalTarget::candidates(QString("  \n")), known);

    const QStringList padded = TerminalTarget::candidates(QString("  com.apple.Terminal\n"));
    ASSERT_EQ(padded.size(), known.size());
    EXPECT_EQ(padded.first(), "com.apple.Terminal");
    EXPECT_EQ(padded.count("com.apple.Terminal"), 1);

    // The alias is made canonical before it is compared with the list. Otherwise "kitty" would
    // stand beside "net.kovidgoyal.kitty" as a second entry for the same program.
    const QStringList linuxId = TerminalTarget::candidates(QString("kitty"));
    EXPECT_EQ(linuxId.first(), "net.kovidgoyal.kitty");
    EXPECT_EQ(linuxId.count("net.kovidgoyal.kitty"), 1);

    // An id outside the known terminals is still tried first, giving 19 + 1 = 20 candidates with
    // the ranking behind it undisturbed.
    const QStringList editor = TerminalTarget::candidates(QString("cursor"));
    ASSERT_EQ(editor.size(), known.size() + 1);
    EXPECT_EQ(editor.first(), kCursor);
    EXPECT_EQ(editor.mid(1), known);
}

TEST(TerminalTarget, PickAndActivate)
{
    // A set has no order, so the result must come from the ranking: "com.googlecode.iterm2" stands
    // second and "com.mitchellh.ghostty" fourth, and the former wins unless the session asks for
    // the latter.
    const QSet<QString> running{"com.mitchellh.ghostty", "com.googlecode.iterm2"};
    EXPECT_EQ(TerminalTarget::pick(std::nullopt, running), QString("com.googlecode.iterm2"));
    EXPECT_EQ(TerminalTarget::pick(QString("com.mitchellh.ghostty"), running), QString("com.mitchellh.ghostty"));
    EXPECT_EQ(TerminalTarget::pick(std::nullopt, {}), std::nullopt);

    FakeAppRegistry registry;
    // Pid 40 comes first in the process list, yet pid 41 is expected, because the ranking of the
    // ids decides and not the order of the processes.
    registry.running = {AppProcess{40, "com.mitchellh.ghostty", "ghostty", {}},
                        AppProcess{41, "com.googlecode.iterm2", {}, {}}};
    EXPECT_TRUE(TerminalTarget::activate(std::nullopt, registry));
    ASSERT_EQ(registry.activated.size(), 1);
    EXPECT_EQ(registry.activated[0].first.pid, 41);
    EXPECT_TRUE(registry.activated[0].second) << "taken regardless of other applications";

    // On Linux: the session's own terminal beats the preference order.
    registry.activated.clear();
    // These processes carry no application id and are identified by name. Without a preferred id,
    // kitty wins as third in the ranking, although the GNOME terminal, which is not among the
    // first eight, is listed before it.
    registry.running = {AppProcess{50, {}, "gnome-terminal-server", {}}, AppProcess{51, {}, "kitty", {}},
                        AppProcess{52, {}, "konsole", {}}};
    EXPECT_TRUE(TerminalTarget::activate(QString("org.kde.konsole"), registry));
    EXPECT_EQ(registry.activated.last().first.pid, 52);
    EXPECT_TRUE(TerminalTarget::activate(std::nullopt, registry));
    EXPECT_EQ(registry.activated.last().first.pid, 51);

    // The activation's own answer is passed on.
    registry.activationResult = false;
    EXPECT_FALSE(TerminalTarget::activate(std::nullopt, registry));

    FakeAppRegistry none;
    none.running = {AppProcess{60, {}, "bash", {}}};
    EXPECT_FALSE(TerminalTarget::activate(std::nullopt, none));
    EXPECT_TRUE(none.activated.isEmpty());
}

// A terminal that quits between the look and the activation.
class VanishingRegistry : public FakeAppRegistry
{
public:
    QList<AppProcess> runningProcesses() const override
    {
        // The post-increment lets the first call see 0 and return the prepared list; from the
        // second call on the list is empty.
        return m_calls++ == 0 ? running : QList<AppProcess>{};
    }
    mutable int m_calls = 0;
};

// The kitty process is in the first list and gone from the second, so activate() has to look again
// before acting. If it relied on its first look, the activated list would hold pid 70.
TEST(TerminalTarget, TargetGoneMeanwhile)
{
    VanishingRegistry registry;
    registry.running = {AppProcess{70, {}, "kitty", {}}};
    EXPECT_FALSE(TerminalTarget::activate(std::nullopt, registry));
    EXPECT_TRUE(registry.activated.isEmpty());
}

// Malformed JSON makes fromJson return a null document, whose object is empty. A typo in a table
// row would therefore read as settings without hooks.
QJsonObject settingsJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(PebbloHooksPresent, SettingsTable)
{
    struct Case {
        const char *json;
        bool present;
    };
    // A command counts when it contains "Brimlet" or "pebblo" in that spelling, so
    // "/opt/Pebblo/relay" does not. PreToolUse is ignored, and a command given as an array is not
    // text. Malformed groups differ in effect: a bare string in the SessionStart array voids the
    // whole array, even with a good group after it, while a group whose "hooks" is text is passed
    // over and the next one still counts.
    const Case cases[] = {
        {R"({"hooks":{"SessionStart":[{"hooks":[{"type":"command","command":"\"/home/u/.local/share/Brimlet/bl-hook\" claude"}]}]}})", true},
        {R"({"hooks":{"SessionStart":[{"matcher":"","hooks":[{"command":"other"},{"command":"/opt/pebblo/relay"}]}]}})", true},
        {R"({"hooks":{"SessionStart":[{"hooks":[{"command":"/opt/Pebblo/relay"}]}]}})", false},
        {R"({"hooks":{"PreToolUse":[{"hooks":[{"command":"Brimlet"}]}],"SessionStart":[{"hooks":[{"command":"x"}]}]}})", false},
        {R"({"hooks":{"SessionStart":[{"hooks":[{"command":["Brimlet"]}]}]}})", false},
        {R"({"hooks":{"SessionStart":{"hooks":[{"command":"Brimlet"}]}}})", false},
        {R"({"hooks":{"SessionStart":["Brimlet",{"hooks":[{"command":"Brimlet"}]}]}})", false},
        {R"({"hooks":{"SessionStart":[{"hooks":"Brimlet"},{"hooks":[{"command":"Brimlet"}]}]}})", true},
        {R"({"hooks":[]})", false},
        {R"({})", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pebbloHooksPresent(settingsJson(c.json)), c.present) << c.json;
}

TEST(ClaudeHost, TerminalCardsSetting)
{
    MemorySettingsStore settings;
    EXPECT_FALSE(ClaudeHost::terminalCardsEnabled(settings));
    settings.setBool("terminalCardsEnabled", true);
    EXPECT_TRUE(ClaudeHost::terminalCardsEnabled(settings));
    // The integer is stored under the same key and is not converted to true, so the setting reads
    // as off again.
    settings.setInt("terminalCardsEnabled", 1);
    EXPECT_FALSE(ClaudeHost::terminalCardsEnabled(settings)) << "only a stored boolean counts";
}

} // namespace
