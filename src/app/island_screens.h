#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

// One screen, in the desktop's top-down coordinates.
struct IslandScreenInfo
{
    QString name;
    std::optional<QString> uuid;
    QRectF frame;
    QRectF available; // the frame less the desktop's panels
    double safeAreaTop = 0; // no Linux screen has a notch
    // What the desktop draws over every window along the top edge (GNOME
    // Shell's top bar): the island rests below it.
    double topInset = 0;

    bool operator==(const IslandScreenInfo &) const = default;
};

// The screens and the pointer, as the island sees them.
class IslandScreens : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // In the system's order; the first carries the desktop's main panel.
    virtual QList<IslandScreenInfo> screens() const = 0;
    // Index of the main (primary) screen, if any.
    virtual std::optional<qsizetype> mainScreen() const = 0;
    virtual QPointF pointer() const = 0;
    // Whether pointerMoved() comes after every read once the pointer moves,
    // so that a poll may rest while the pointer does. Warps may go untold.
    virtual bool tellsPointerMotion() const { return false; }
    // True while the pointer is where the program cannot follow it (over
    // another program's native Wayland window): pointer() is then stale, and
    // the eyes rest looking ahead.
    virtual bool pointerAway() const { return false; }

signals:
    // Screens added, removed, moved or resized.
    void screensChanged();
    void pointerMoved();
};

// When a polled pointer last changed place, for a poll that rests while the
// pointer does.
struct PointerRest
{
    std::optional<QPointF> last;
    double movedAt = 0; // seconds on the monotonic clock

    void note(QPointF pointer, double now)
    {
        if (pointer == last)
            return;
        last = pointer;
        movedAt = now;
    }
    double restedFor(double now) const { return now - movedAt; }
};

// Screens of the running Qt application; the pointer from QCursor, or on
// X11 from a watch that asks the server only once it may have moved.
class QtIslandScreens final : public IslandScreens
{
    Q_OBJECT
public:
    explicit QtIslandScreens(QObject *parent = nullptr);
    ~QtIslandScreens() override;

    QList<IslandScreenInfo> screens() const override;
    std::optional<qsizetype> mainScreen() const override;
    QPointF pointer() const override;
    bool tellsPointerMotion() const override { return m_pointerWatch != nullptr || m_source != nullptr; }
    bool pointerAway() const override;
    // A source that sees the pointer everywhere (KWin's script), in place of
    // the X server's; it must outlive this object.
    void setPointerSource(class PointerSource *source);
    // Where each screen's top inset comes from; it must outlive this
    // object. Without one, the running session's.
    void setTopInset(const class DesktopTopInset *inset);

    // A stable identifier of a display in UUID text form, from what the
    // system says of the monitor (maker, model, serial), else its connector.
    static QString displayUuid(const QString &name, const QString &manufacturer, const QString &model,
                               const QString &serial);

private:
    void watch(class QScreen *screen);
    // The list as last read: the pointer poll asks for it many times a
    // second, and a display's identifier is a hash. Dropped on any change.
    mutable std::optional<QList<IslandScreenInfo>> m_screens;
    bool m_watching = false;
    // The server's pixels are Qt's points only at a scale of 1 everywhere;
    // otherwise QCursor converts them.
    std::unique_ptr<class X11PointerWatch> m_pointerWatch;
    class PointerSource *m_source = nullptr;
    std::unique_ptr<class DesktopTopInset> m_sessionInset;
    const class DesktopTopInset *m_inset = nullptr;
};
