/*
 * Compares the message about a missing workspace folder or Node.js, word for word, with the text
 * expected for each pair of paths, where an empty text means that nothing is missing.
 */
#include "app/workspace_standalone.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Each missing piece is named with how to get it in this program's terms.
TEST(WorkspaceStandalone, AMissingProjectOrNodeIsNamedWithHowToGetIt)
{
    // The source tree's own folder serves as the project that is there, the empty temporary
    // directory as the one that is not.
    const QString project = QStringLiteral(PEBBLO_SOURCE_DIR "/workspace");
    QTemporaryDir empty;
    struct Case
    {
        // An empty root is written out as "(ninguna carpeta)", while an empty node leaves the path
        // out of its sentence. The last case expects no text, so it needs a Node.js at
        // /usr/bin/node on the machine that runs the test.
        QString root, node, text;
    } cases[] = {
        {empty.path(), QStringLiteral("/usr/bin/node"),
         QStringLiteral("No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de "
                        "Pebblo, con sus páginas en dist/ (dist/index.html). Indica la carpeta con --root <carpeta>.")
             .arg(empty.path())},
        {QString(), QStringLiteral("/usr/bin/node"),
         QStringLiteral("No encuentro el espacio de trabajo en (ninguna carpeta): hace falta la carpeta workspace del "
                        "código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica la carpeta con --root "
                        "<carpeta>.")},
        {project, empty.path() + QStringLiteral("/node"),
         QStringLiteral("No encuentro Node.js en %1/node: instala el paquete nodejs de Debian (script/bootstrap lo "
                        "instala) o indica el programa con --node <programa>.")
             .arg(empty.path())},
        {project, project + QStringLiteral("/package.json"), // there, but not a program
         QStringLiteral("No encuentro Node.js en %1/package.json: instala el paquete nodejs de Debian "
                        "(script/bootstrap lo instala) o indica el programa con --node <programa>.")
             .arg(project)},
        {project, QString(),
         QStringLiteral("No encuentro Node.js: instala el paquete nodejs de Debian (script/bootstrap lo instala) o "
                        "indica el programa con --node <programa>.")},
        {project, QStringLiteral("/usr/bin/node"), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(standaloneMissingText(c.root, c.node), c.text) << c.root.toStdString() << " " << c.node.toStdString();
}
