/*
 * Turns the argument list into a CommandLine value and builds the texts that answer --help and
 * --version. parse walks the list once, collecting options and values, and settles on an action
 * only after the last argument; the first mistake ends the walk with an error message. The check
 * of an action name and the help text both draw on the ShortcutAction cases, so a new case shows
 * up in both.
 */
#include "app/command_line.h"

#include "state/shortcut_action.h"

#include <QCoreApplication>

#ifndef PEBBLO_VERSION
// version() joins this to its neighbours at compile time, so a build that defines it must give a
// quoted string literal.
#define PEBBLO_VERSION "unknown"
#endif

// The list must come without the program's own name: a plain word ends in the unexpected argument
// error.
CommandLine CommandLine::parse(const QStringList &args)
{
    CommandLine c;
    // Returns a copy of what was read so far; options seen before the mistake stay set beside
    // Action::error.
    const auto fail = [&c](const QString &message) {
        c.action = Action::error;
        c.error = message;
        return c;
    };
    // Only noted here, so that a mistake further on still wins: --help --colour ends as an error,
    // not as help.
    bool help = false;
    bool version = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (arg == QLatin1String("--version")) {
            version = true;
            continue;
        }
        if (arg == QLatin1String("--settings")) {
            c.settings = true;
            continue;
        }
        if (arg == QLatin1String("--workspace")) {
            c.workspace = true;
            continue;
        }
        // "--root <folder>" or "--root=<folder>", the same for --node and --action.
        bool valued = false;
        for (const QString &name : {QStringLiteral("--root"), QStringLiteral("--node"), QStringLiteral("--action")}) {
            QString value;
            if (arg == name) {
                if (i + 1 >= args.size())
                    return fail(QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(name));
                value = args.at(++i);
            } else if (arg.startsWith(name + QLatin1Char('='))) {
                // Cuts at the first equals sign only: --root=/a=b skips seven characters and gives
                // /a=b.
                value = arg.mid(name.size() + 1);
            } else {
                continue;
            }
            if (value.isEmpty())
                return fail(QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(name));
            if (name == QLatin1String("--action")) {
                bool known = false;
                for (ShortcutAction a : allCases<ShortcutAction>())
                    known = known || rawValue(a) == value;
                if (!known)
                    return fail(QCoreApplication::translate("CommandLine", "unknown action '%1'; the actions are: %2").arg(value, actionNames()));
                c.shortcutAction = value;
            } else {
                (name == QLatin1String("--root") ? c.root : c.node) = value;
                // Set for --root and --node alike, which is why either of them beside --action is
                // refused after the loop.
                c.workspace = true;
            }
            valued = true;
            break;
        }
        if (valued)
            continue;
        // Known options have continued the loop by now, so a leading dash means an unknown one; a
        // lone dash lands here too.
        if (arg.startsWith(QLatin1Char('-')))
            return fail(QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(arg));
        return fail(QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(arg));
    }
    // --help answers before --version and either before a run; a mistake
    // anywhere is reported instead.
    if (help)
        c.action = Action::help;
    else if (version)
        c.action = Action::version;
    else if (!c.shortcutAction.isEmpty() && (c.settings || c.workspace))
        return fail(QCoreApplication::translate("CommandLine", "option '--action' goes alone"));
    else if (!c.shortcutAction.isEmpty())
        c.action = Action::perform;
    return c;
}

QString CommandLine::usage()
{
    // The action names wrapped under their option.
    QString names;
    QString line;
    for (const QString &name : actionNames().split(QStringLiteral(", "))) {
        // The 2 counts the comma and space before the name. With 49 characters on the line a name
        // of 5 still fits, 49 + 5 + 2 being 56; with 50 it makes 57 and starts a new line.
        if (!line.isEmpty() && line.size() + name.size() + 2 > 56) {
            names += QStringLiteral("                     ") + line + QStringLiteral(",\n");
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + name;
    }
    names += QStringLiteral("                     ") + line + QLatin1Char('\n');
    // One text for the translators, the option names and the action names
    // as they are typed.
    return QCoreApplication::translate("CommandLine",
               "Usage: pebblo [--settings]\n"
               "       pebblo --workspace [--root <folder>] [--node <program>]\n"
               "       pebblo --action <name>\n"
               "\n"
               "Starts Pebblo, the island at the top of the screen for your AI coding agents.\n"
               "When Pebblo is already running, opens its island instead.\n"
               "\n"
               "Options:\n"
               "  --settings         open the settings window (of the running Pebblo, if any)\n"
               "  --workspace        open the web workspace on its own, at a screen edge,\n"
               "                     without the island\n"
               "  --root <folder>    the workspace's project folder (implies --workspace)\n"
               "  --node <program>   the node program that runs the workspace's server\n"
               "                     (implies --workspace)\n"
               "  --action <name>    have the running Pebblo do what that global shortcut does\n"
               "                     (the desktop's own key bindings run this); the names:\n") +
           names +
           QCoreApplication::translate("CommandLine", "  -h, --help         show this help and exit\n"
                          "  --version          show the version and exit\n");
}

QString CommandLine::actionNames()
{
    QStringList names;
    for (ShortcutAction a : allCases<ShortcutAction>())
        names << rawValue(a);
    // usage() splits on this same separator, so the two must change together.
    return names.join(QStringLiteral(", "));
}

QString CommandLine::version()
{
    return QStringLiteral("pebblo " PEBBLO_VERSION "\n");
}

// An empty folder or program is left out together with its option, so with neither set the list is
// just --workspace. The settings flag and the action name are not passed on.
QStringList CommandLine::workspaceArguments() const
{
    QStringList out{QStringLiteral("--workspace")};
    if (!root.isEmpty())
        out << QStringLiteral("--root") << root;
    if (!node.isEmpty())
        out << QStringLiteral("--node") << node;
    return out;
}
