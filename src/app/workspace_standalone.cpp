/*
 * Runs the workspace as a program of its own, from checking its files to returning the event
 * loop's exit code. The settings, delegate, dock, state, menu and tray icon are all locals of one
 * function, so they live exactly as long as the run. Their order of declaration matters, because
 * later ones refer to earlier ones and are destroyed first.
 */
#include "app/workspace_standalone.h"

#include "app/status_item.h"
#include "app/workspace_bridge_setup.h"

#include "platform/settings_store.h"
#include "state/app_state.h"
#include "workspace/fenwa_delegate.h"
#include "workspace/standalone_arguments.h"
#include "workspace/workspace_dock.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>

QString standaloneMissingText(const QString &projectRoot, const QString &nodePath)
{
    // The folder is checked before Node.js, so when both are missing the user reads about the
    // folder alone. An existing folder without dist/index.html counts as missing too.
    if (projectRoot.isEmpty() || !QFileInfo(projectRoot + QStringLiteral("/dist/index.html")).isFile())
        return QStringLiteral("No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del "
                              "código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica la carpeta "
                              "con --root <carpeta>.")
            .arg(projectRoot.isEmpty() ? QCoreApplication::translate("Workspace", "(ninguna carpeta)") : projectRoot);
    const QFileInfo node(nodePath);
    // The path must name an executable regular file; a bare program name is not searched for in
    // PATH.
    if (nodePath.isEmpty() || !node.isFile() || !node.isExecutable())
        return QStringLiteral("No encuentro Node.js%1: instala el paquete nodejs de Debian (script/bootstrap lo "
                              "instala) o indica el programa con --node <programa>.")
            .arg(nodePath.isEmpty() ? QString() : QStringLiteral(" en ") + nodePath);
    return QString();
}

int runStandaloneWorkspace(const QStringList &arguments)
{
    const StandaloneArguments args = StandaloneArguments::parse(arguments);
    FenwaDelegate::Dependencies deps;
    // A folder or program given on the command line takes precedence over the configured one.
    deps.projectRoot = args.root.isEmpty() ? FenwaDelegate::infoPath(QStringLiteral("FenwaProjectRoot")) : args.root;
    deps.nodePath = args.node.isEmpty() ? FenwaDelegate::infoPath(QStringLiteral("FenwaNodePath")) : args.node;
    const QString missing = standaloneMissingText(deps.projectRoot, deps.nodePath);
    if (!missing.isEmpty()) {
        // This ends the run before any settings, server or tray icon exists. The dialog needs a
        // QApplication, which the caller must have created already.
        QMessageBox::critical(nullptr, QCoreApplication::translate("Workspace", "No encuentro los archivos de Pebblo"), missing);
        return 1;
    }

    // Declared first so that it outlives the delegate, dock and state, which are all given access
    // to it.
    JsonSettingsStore settings;
    deps.settings = &settings;
    FenwaDelegate fenwa(deps);
    WorkspaceDock dock(fenwa, settings);
    // The page's requests, with the plan usage and task size of this settings file.
    auto state = AppState::create({&settings});
    installStandaloneWorkspaceBridge(fenwa, dock, *state);

    // The tray icon does not take ownership of its context menu, so the menu is declared before
    // the tray and destroyed after it.
    QMenu menu;
    QObject::connect(menu.addAction(QCoreApplication::translate("Workspace", "Abrir Pebblo")), &QAction::triggered, &dock,
                     [&dock] { dock.showPanel(); });
    QObject::connect(menu.addAction(QCoreApplication::translate("Workspace", "Ocultar Pebblo")), &QAction::triggered, &dock,
                     [&dock] { dock.hidePanel(); });
    menu.addSeparator();
    QAction *quit = menu.addAction(QCoreApplication::translate("Workspace", "Salir de Pebblo"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QObject::connect(quit, &QAction::triggered, &fenwa, [&fenwa] { fenwa.quit(); });
    QSystemTrayIcon tray(pebbloTrayIcon());
    tray.setToolTip(QStringLiteral("Pebblo"));
    tray.setContextMenu(&menu);
    tray.show();

    fenwa.activeScreen = WorkspaceDock::savedScreen(settings);
    dock.setupWindow();
    fenwa.startServer();
    // The signal is emitted as the event loop ends, before exec returns, so the delegate and its
    // dependencies are still alive for this call.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &fenwa, [&fenwa] { fenwa.applicationWillTerminate(); });
    const int code = QApplication::exec();
    // Flushed after the loop, so that settings changed during the shutdown handler are included.
    settings.flush();
    return code;
}
