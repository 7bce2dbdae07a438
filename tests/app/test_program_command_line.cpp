// The program's command line: what it takes and how it answers.

#include "app/command_line.h"
#include "state/shortcut_action.h"
#include "x11_desktop_support.h"

#include <gtest/gtest.h>

// Checks `CommandLine::parse` directly, with no process or display. The rows also fix which option
// wins: `--version --help` gives help, `--help --action openChat` gives help too, but `--help
// --bogus` is an error, so a mistake is never hidden by a request for help.
TEST(ProgramCommandLine, ReadsItsOptions)
{
    using A = CommandLine::Action;
    struct Case
    {
        QStringList args;
        A action;
        // `workspace` is expected true for `--root` alone as well: `--root=/srv/ws` asks for the
        // workspace without `--workspace` being given.
        bool settings, workspace;
        QString root, node;
    } cases[] = {
        {{}, A::run, false, false, {}, {}},
        {{"--settings"}, A::run, true, false, {}, {}},
        {{"--workspace"}, A::run, false, true, {}, {}},
        {{"--root", "/srv/ws", "--node", "/usr/bin/node"}, A::run, false, true, "/srv/ws", "/usr/bin/node"},
        {{"--root=/srv/ws"}, A::run, false, true, "/srv/ws", {}},
        {{"--root", "--settings"}, A::run, false, true, "--settings", {}}, // a value may look like an option
        {{"-h"}, A::help, false, false, {}, {}},
        {{"--settings", "--help"}, A::help, true, false, {}, {}},
        {{"--version", "--help"}, A::help, false, false, {}, {}},
        {{"--version"}, A::version, false, false, {}, {}},
        {{"--bogus"}, A::error, false, false, {}, {}},
        {{"--help", "--bogus"}, A::error, false, false, {}, {}},
        {{"-settings"}, A::error, false, false, {}, {}},
        {{"folder"}, A::error, false, false, {}, {}},
        {{"--node"}, A::error, false, false, {}, {}},
        {{"--root="}, A::error, false, false, {}, {}},
        {{"--root", ""}, A::error, false, false, {}, {}},
        {{"--action", "toggleIsland"}, A::perform, false, false, {}, {}},
        {{"--action=openCentro"}, A::perform, false, false, {}, {}},
        {{"--help", "--action", "openChat"}, A::help, false, false, {}, {}},
        {{"--action", "ToggleIsland"}, A::error, false, false, {}, {}}, // names are exact
        {{"--action", "quit"}, A::error, false, false, {}, {}},
        {{"--action"}, A::error, false, false, {}, {}},
        {{"--action", "openChat", "--settings"}, A::error, false, false, {}, {}},
    };
    for (const Case &c : cases) {
        const CommandLine l = CommandLine::parse(c.args);
        // The joined arguments name the row in a failure, since the expectations below share their
        // lines among all rows.
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(l.action, c.action) << what;
        // Compares two booleans, so it holds in both directions: an error must carry a message,
        // and any other action must leave `error` empty.
        EXPECT_EQ(l.action == A::error, !l.error.isEmpty()) << what;
        // The remaining columns of an error row are fillers and are not compared. `--action
        // openChat --settings` lists `settings` as false, yet says nothing about what the parser
        // left there.
        if (c.action == A::error)
            continue;
        EXPECT_EQ(l.settings, c.settings) << what;
        EXPECT_EQ(l.workspace, c.workspace) << what;
        EXPECT_EQ(l.root, c.root) << what;
        EXPECT_EQ(l.node, c.node) << what;
    }
    // The table only tells that an action was asked for; which name was kept is checked here.
    EXPECT_EQ(CommandLine::parse({"--action", "nextPill"}).shortcutAction, QStringLiteral("nextPill"));
    // An unknown name is told with every name there is.
    const QString unknown = CommandLine::parse({"--action", "quit"}).error;
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("unknown action 'quit'"))) << unknown.toStdString();
    // Goes through the enum's own list of cases, so an action added there but left out of the
    // message fails here without this test being edited.
    for (ShortcutAction a : allCases<ShortcutAction>())
        EXPECT_TRUE(unknown.contains(rawValue(a))) << unknown.toStdString();
    // The workspace gets its folder and node in the form it reads.
    EXPECT_EQ(CommandLine::parse({"--node=/n", "--root=/r"}).workspaceArguments(),
              QStringList({"--workspace", "--root", "/r", "--node", "/n"}));
}

// Each is answered at once, with nothing started: no island, no hook socket.
TEST(ProgramCommandLine, HelpVersionAndMistakesAnswerWithoutStarting)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    // One desktop serves all rows. Those without a display never get its name, but it is still
    // searched for an island window after them.
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    struct Case
    {
        QStringList args;
        bool withDisplay;
        // 0 when the question was answered, 1 when an action finds no running Pebblo, 2 for a
        // command line mistake or a display that is absent or cannot be opened.
        int code;
        // The text is matched at the start of its stream, so nothing, not even a warning, may be
        // printed before it.
        QByteArray out, err; // a text each stream must hold; empty: the stream stays empty
        const char *language = ""; // LANGUAGE, with no language chosen in the settings
        const char *display = "";  // without a display: the DISPLAY set, none when empty
    } cases[] = {
        {{"--help"}, true, 0, "Usage: pebblo", {}},
        {{"-h"}, true, 0, "Usage: pebblo", {}},
        {{"--help"}, false, 0, "Usage: pebblo", {}},
        {{"--version"}, true, 0, "pebblo 0.", {}},
        {{"--bogus"}, true, 2, {}, "pebblo: unknown option '--bogus'\n\nUsage: pebblo"},
        {{"--settings", "stray"}, true, 2, {}, "pebblo: unexpected argument 'stray'\n\nUsage: pebblo"},
        {{"--root"}, true, 2, {}, "pebblo: option '--root' needs a value\n\nUsage: pebblo"},
        {{"--action", "bogus"}, true, 2, {}, "pebblo: unknown action 'bogus'; the actions are: toggleIsland, openChat"},
        // No Pebblo runs, and an action starts none, display or not.
        {{"--action", "toggleIsland"}, true, 1, {}, "pebblo: Pebblo is not running.\n"},
        {{"--action", "toggleIsland"}, false, 1, {}, "pebblo: Pebblo is not running.\n"},
        // The help and the mistakes in the chosen language.
        {{"--help"}, false, 0, "Uso: pebblo", {}, "es"},
        {{"--bogus"}, false, 2, {}, "pebblo: opción desconocida '--bogus'\n\nUso: pebblo", "es"},
        {{"--action", "toggleIsland"}, false, 1, {}, "pebblo: Pebblo no está en marcha.\n", "es"},
        // Starting without a display says why, in the chosen language too.
        {{}, false, 2, {}, "pebblo: Pebblo needs an X11 display, and DISPLAY is not set.\n"},
        {{}, false, 2, {}, "pebblo: Pebblo necesita una pantalla X11, y DISPLAY no está definida.\n", "es"},
        {{}, false, 2, {}, "pebblo: Pebblo не может открыть дисплей X11 \":4093\".\n", "ru", ":4093"},
    };
    // Worked out in the test's process. It matches the child's path because each child starts from
    // a copy of this environment, with HOME and the data folder left as they are.
    const QString socket =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brimlet/bl.sock");
    for (const Case &c : cases) {
        const std::string what = c.args.join(' ').toStdString() + (c.withDisplay ? "" : " (no display)") + " " + c.language;
        QProcess p;
        // Built afresh for each row, so that one row's language or display does not reach the
        // next.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // With an inherited bus address, an `--action` row could reach a Pebblo in the tester's
        // own session instead of finding none.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // Set in every row, so the tester's own LANGUAGE cannot change the expected texts.
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
        // A runtime folder of the test's own, where a running Pebblo's lock would be.
        const QString runtime = QDir::homePath() + QStringLiteral("/run");
        QDir().mkpath(runtime);
        // `mkpath` follows the umask, which often lets others read the folder. Qt warns on stderr
        // about a runtime folder with permissions other than the owner's, which would break the
        // rows that expect stderr to be empty.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Three cases: the test desktop, a named display such as `:4093` that cannot be opened, or
        // no DISPLAY at all. The last needs the removal, as the copied environment may hold the
        // tester's.
        if (c.withDisplay)
            env.insert(QStringLiteral("DISPLAY"), d.display());
        else if (*c.display)
            env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        else
            env.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(pebbloPath, c.args);
        const bool ended = p.waitForFinished(10000);
        // Cleaned up before the assertion below, which returns from the test at once and would
        // leave the child running as its QProcess is destroyed.
        if (!ended) {
            p.kill();
            p.waitForFinished(3000);
        }
        ASSERT_TRUE(ended) << what << ": still running";
        // Checked beside the code, because `exitCode` means something only after a normal exit.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(p.exitCode(), c.code) << what;
        // Reading drains the stream, so both are kept for the several checks that follow.
        const QByteArray out = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        if (c.out.isEmpty())
            EXPECT_TRUE(out.isEmpty()) << what << ": " << out.toStdString();
        else
            EXPECT_TRUE(out.startsWith(c.out)) << what << ": " << out.toStdString();
        if (c.err.isEmpty())
            EXPECT_TRUE(err.isEmpty()) << what << ": " << err.toStdString();
        else
            EXPECT_TRUE(err.startsWith(c.err)) << what << ": " << err.toStdString();
        // The usage names every option the program takes.
        const QByteArray usage = c.out.startsWith("Usage") ? out : err.contains("Usage") ? err : QByteArray();
        // `usage` is empty for rows that show none in English, and the loop then checks nothing:
        // the Spanish help starts with `Uso`, so its options are not looked for.
        for (const char *option : {"--settings", "--workspace", "--root <folder>", "--node <program>", "-h, --help",
                                   "--version", "--action <name>", "openCentro"})
            if (!usage.isEmpty())
                EXPECT_TRUE(usage.contains(option)) << what << " lacks " << option;
        EXPECT_FALSE(QFileInfo::exists(socket)) << what;
        EXPECT_TRUE(panelWindow(d).isEmpty()) << what;
    }
}
