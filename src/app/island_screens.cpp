/*
 * Reads Qt's screens into a kept list, primary first, and chooses where the pointer's position
 * comes from. Screen signals and a new top inset all end in screensChanged, whose first receiver
 * drops the list, so the next screens() call reads afresh. The pointer comes from the source that
 * was set, then the X11 watch, then QCursor.
 */
#include "app/island_screens.h"

#include "platform/desktop_top_inset.h"
#include "platform/x11_pointer_watch.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QUuid>

#include <algorithm>

// m_sessionInset is declared before m_inset, so it is already built when its pointer is taken
// here.
QtIslandScreens::QtIslandScreens(QObject *parent)
    : IslandScreens(parent), m_sessionInset(std::make_unique<SessionTopInset>()), m_inset(m_sessionInset.get())
{
    // First of the change's receivers, so that the others read the new list.
    connect(this, &IslandScreens::screensChanged, this, [this] { m_screens.reset(); });
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    m_watching = true;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_pointerWatch = std::make_unique<X11PointerWatch>();
        // Dropping an unconnected watch makes tellsPointerMotion() false, so a poll does not rest
        // waiting for signals, and pointer() falls through to QCursor.
        if (!m_pointerWatch->connected())
            m_pointerWatch.reset();
        else
            connect(m_pointerWatch.get(), &X11PointerWatch::moved, this, &IslandScreens::pointerMoved);
    }
    // Screens already present are not announced by screenAdded, so they are hooked here.
    for (QScreen *s : QGuiApplication::screens())
        watch(s);
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen *s) {
        watch(s);
        emit screensChanged();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &IslandScreens::screensChanged);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &IslandScreens::screensChanged);
}

QtIslandScreens::~QtIslandScreens() = default;

void QtIslandScreens::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &IslandScreens::screensChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &IslandScreens::screensChanged);
}

QString QtIslandScreens::displayUuid(const QString &name, const QString &manufacturer, const QString &model,
                                     const QString &serial)
{
    // Version 5 UUIDs are hashes of this namespace and the key: the same key gives the same
    // identifier in every run, and changing the namespace would change them all.
    static const QUuid space = QUuid::fromString(QStringLiteral("{6f0c7e5a-3d0b-4c2e-9a47-2b6f1a9e8d31}"));
    // Without a serial, two monitors of one model would share a key, so the connector's name is
    // used; the identifier then belongs to the port rather than to the monitor.
    const QString key = serial.isEmpty() ? QStringLiteral("connector:") + name
                                         : manufacturer + QLatin1Char('|') + model + QLatin1Char('|') + serial;
    return QUuid::createUuidV5(space, key).toString(QUuid::WithoutBraces).toUpper();
}

QList<IslandScreenInfo> QtIslandScreens::screens() const
{
    if (m_screens)
        return *m_screens;
    QList<IslandScreenInfo> out;
    QList<QScreen *> list = QGuiApplication::screens();
    // Qt lists the primary screen first on X11; keep that order explicit.
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        // Removed before being prepended, so the primary is listed once. mainScreen() relies on it
        // being at index 0.
        list.removeOne(primary);
        list.prepend(primary);
    }
    for (QScreen *s : list) {
        IslandScreenInfo info;
        info.name = s->name();
        info.uuid = displayUuid(s->name(), s->manufacturer(), s->model(), s->serialNumber());
        info.frame = s->geometry();
        info.available = s->availableGeometry();
        info.topInset = m_inset->topInset(info.frame, info.available);
        out.append(info);
    }
    // Made without an application, it hears no change: nothing is kept.
    if (m_watching)
        m_screens = out;
    return out;
}

std::optional<qsizetype> QtIslandScreens::mainScreen() const
{
    if (QGuiApplication::screens().isEmpty())
        return std::nullopt;
    return 0;
}

void QtIslandScreens::setTopInset(const DesktopTopInset *inset)
{
    m_inset = inset ? inset : m_sessionInset.get();
    // The insets are stored in the kept list, so it has to be dropped here even though no screen
    // changed.
    emit screensChanged();
}

void QtIslandScreens::setPointerSource(PointerSource *source)
{
    // Without this the old source's motions would still be passed on as pointerMoved.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &PointerSource::moved, this, &IslandScreens::pointerMoved);
}

bool QtIslandScreens::pointerAway() const
{
    // A source with no position counts as away. While a source is set, the X11 watch is not asked.
    if (m_source)
        return !m_source->pointer() || m_source->pointerAway();
    return m_pointerWatch && m_pointerWatch->pointerAway();
}

QPointF QtIslandScreens::pointer() const
{
    // A source without a position falls through to the watch and QCursor, so a caller still gets a
    // point, though pointerAway() then says not to follow it.
    if (m_source) {
        if (const std::optional<QPoint> p = m_source->pointer())
            return QPointF(*p);
    }
    if (m_pointerWatch) {
        const QList<QScreen *> list = QGuiApplication::screens();
        // all_of is true for an empty list, hence the separate check. One scaled screen is enough
        // to leave the conversion to QCursor.
        const bool unscaled = !list.isEmpty() && std::all_of(list.begin(), list.end(), [](const QScreen *s) {
            return s->devicePixelRatio() == 1.0;
        });
        // Read even when scaled: the read is what makes the next motion told.
        const std::optional<QPoint> p = m_pointerWatch->pointer();
        if (unscaled && p)
            return QPointF(*p);
    }
    return QCursor::pos();
}
