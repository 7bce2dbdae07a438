#include "app/workspace_standalone.h"

#include "platform/settings_store.h"
#include "workspace/fenwa_delegate.h"
#include "workspace/standalone_arguments.h"
#include "workspace/workspace_dock.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

QIcon workspaceIcon()
{
    QIcon icon = QIcon::fromTheme(QStringLiteral("pebblo"));
    if (!icon.isNull())
        return icon;
    // A small hexagon grid, the stand-in for the symbol of the menu-bar item.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xEA, 0xED));
    for (const QPointF c : {QPointF(24, 12), QPointF(14, 24), QPointF(34, 24), QPointF(24, 36)})
        p.drawEllipse(c, 7, 7);
    return QIcon(pm);
}

} // namespace

int runStandaloneWorkspace(const QStringList &arguments)
{
    const StandaloneArguments args = StandaloneArguments::parse(arguments);
    FenwaDelegate::Dependencies deps;
    deps.projectRoot = args.root.isEmpty() ? FenwaDelegate::infoPath(QStringLiteral("FenwaProjectRoot")) : args.root;
    deps.nodePath = args.node.isEmpty() ? FenwaDelegate::infoPath(QStringLiteral("FenwaNodePath")) : args.node;
    const QFileInfo node(deps.nodePath);
    if (deps.projectRoot.isEmpty() || !QFileInfo(deps.projectRoot + QStringLiteral("/dist/index.html")).isFile() ||
        deps.nodePath.isEmpty() || !node.isFile() || !node.isExecutable()) {
        QMessageBox::critical(nullptr, QStringLiteral("No encuentro los archivos de Pebblo"),
                              QStringLiteral("Ejecuta npm run build y npm run native en la carpeta fenwa."));
        return 1;
    }

    JsonSettingsStore settings;
    deps.settings = &settings;
    FenwaDelegate fenwa(deps);
    WorkspaceDock dock(fenwa, settings);

    QMenu menu;
    QObject::connect(menu.addAction(QStringLiteral("Abrir Pebblo")), &QAction::triggered, &dock,
                     [&dock] { dock.showPanel(); });
    QObject::connect(menu.addAction(QStringLiteral("Ocultar Pebblo")), &QAction::triggered, &dock,
                     [&dock] { dock.hidePanel(); });
    menu.addSeparator();
    QAction *quit = menu.addAction(QStringLiteral("Salir de Pebblo"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QObject::connect(quit, &QAction::triggered, &fenwa, [&fenwa] { fenwa.quit(); });
    QSystemTrayIcon tray(workspaceIcon());
    tray.setToolTip(QStringLiteral("Pebblo"));
    tray.setContextMenu(&menu);
    tray.show();

    fenwa.activeScreen = WorkspaceDock::savedScreen(settings);
    dock.setupWindow();
    fenwa.startServer();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &fenwa, [&fenwa] { fenwa.applicationWillTerminate(); });
    const int code = QApplication::exec();
    settings.flush();
    return code;
}
