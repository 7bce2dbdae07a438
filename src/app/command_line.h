#pragma once

#include <QString>
#include <QStringList>

// The program's own command line, read before anything starts: --help and
// --version answer and end, an option it does not know ends with the usage.
struct CommandLine
{
    enum class Action { run, help, version, error, perform };

    Action action = Action::run;
    QString error;     // for Action::error, one line without the program name
    bool settings = false;
    bool workspace = false;
    QString root;
    QString node;
    QString shortcutAction; // for Action::perform: a known action's stored name

    static CommandLine parse(const QStringList &args);
    static QString usage();
    static QString version();
    // The names --action takes, comma separated.
    static QString actionNames();

    // The workspace's arguments in the one form its own reader takes.
    QStringList workspaceArguments() const;
};
