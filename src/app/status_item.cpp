#include "app/status_item.h"

#include "app/app_delegate.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

QIcon themedTrayIcon()
{
    return QIcon::fromTheme(QStringLiteral("pebblo"));
}

// A filled circle, the stand-in for the menu-bar symbol.
QIcon drawnTrayIcon()
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xEA, 0xED));
    p.drawEllipse(QRectF(8, 8, 32, 32));
    return QIcon(pm);
}

} // namespace

QIcon pebbloTrayIcon()
{
    const QIcon icon = themedTrayIcon();
    return icon.isNull() ? drawnTrayIcon() : icon;
}

StatusItem::StatusItem(AppDelegate &delegate, QObject *parent) : QObject(parent), m_delegate(delegate)
{
    m_menu = new QMenu;
    for (const StatusMenuEntry &entry : AppDelegate::menuEntries()) {
        if (entry.title.isEmpty()) {
            m_menu->addSeparator();
            continue;
        }
        QAction *action = m_menu->addAction(tr(entry.title.toUtf8().constData()));
        if (!entry.shortcut.isEmpty())
            action->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + entry.shortcut.toUpper()));
        const QString name = entry.action;
        connect(action, &QAction::triggered, this, [this, name] { m_delegate.triggerMenuAction(name); });
        if (name == QLatin1String("toggleDemoMode"))
            m_demoItem = action;
        // Entries whose service the program does not have yet stay greyed.
        action->setEnabled(m_delegate.canPerform(name));
    }
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        if (m_demoItem)
            m_demoItem->setText(m_delegate.demoMenuTitle());
    });
    m_tray = new QSystemTrayIcon(drawnTrayIcon(), this);
    m_tray->setToolTip(QStringLiteral("Pebblo"));
    m_tray->setContextMenu(m_menu);
    m_tray->show();
    // Reading the icon theme's folders takes longer than the rest of the
    // tray; it is done once the island is on screen.
    QTimer::singleShot(0, this, [this] {
        const QIcon themed = themedTrayIcon();
        if (!themed.isNull())
            m_tray->setIcon(themed);
    });
}

StatusItem::~StatusItem()
{
    delete m_menu;
}
