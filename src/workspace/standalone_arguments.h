#pragma once

#include <QString>
#include <QStringList>

// The command line of the standalone workspace: "--workspace" asks for it,
// "--root <folder>" and "--node <program>" name the project and node (and
// ask for it too). A flag given last, with nothing after it, counts as absent.
struct StandaloneArguments
{
    bool wanted = false;
    QString root;
    QString node;

    static StandaloneArguments parse(const QStringList &args)
    {
        StandaloneArguments a;
        const auto valueAfter = [&args](const QString &flag) {
            const qsizetype i = args.indexOf(flag);
            return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
        };
        a.root = valueAfter(QStringLiteral("--root"));
        a.node = valueAfter(QStringLiteral("--node"));
        a.wanted = args.contains(QStringLiteral("--workspace")) || args.contains(QStringLiteral("--root")) ||
                   args.contains(QStringLiteral("--node"));
        return a;
    }
};
