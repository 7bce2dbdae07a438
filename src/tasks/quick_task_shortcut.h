#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QImage>
#include <QRasterWindow>
#include <QRectF>

#include <functional>
#include <optional>

class QPainter;
class SettingsStore;
class WindowHints;

// The press, drag and click logic of the quick-task button, in the
// coordinates of its 64 × 64 window and of the desktop.
class QuickTaskButton
{
public:
    static constexpr qreal size = 64;
    static constexpr qreal dragThreshold = 5;

    std::function<void()> activate;
    std::function<void()> didMove;
    std::optional<QPointF> dragStart;
    QPointF panelOrigin;
    bool dragged = false;
    bool pressed = false;

    static QRectF circle() { return QRectF(8, 8, 48, 48); }
    static bool hitTest(const QPointF &local);
    void mouseDown(const QPointF &screen, const QPointF &windowOrigin);
    // The window's new origin while the press is a drag.
    std::optional<QPointF> mouseDragged(const QPointF &screen);
    void mouseUp(const QPointF &local);
    void accessibilityPress();
    static void paint(QPainter &painter, bool pressed);
    // The button drawn on a clear 64 × 64 picture at a device pixel ratio.
    static QImage picture(qreal devicePixelRatio, bool pressed = false);
};

// The button's window: frameless, above other windows, on every desktop,
// never taking the keyboard focus; without a compositor cut to the circle.
class QuickTaskPanel : public QRasterWindow
{
    Q_OBJECT
public:
    QuickTaskPanel();
    QuickTaskButton button;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
};

// The floating quick-task button: made, placed and shown at launch; dragged
// anywhere, pulled back inside the nearest screen's free area on release and
// whenever the screens change; its place kept under "PebbloQuickTaskPosition"
// (desktop coordinates of its top-left corner).
class QuickTaskShortcut : public QObject
{
    Q_OBJECT
public:
    struct Dependencies
    {
        SettingsStore *settings = nullptr;   // the app state's settings
        WindowHints *hints = nullptr;        // none: Qt's window flags only
        std::function<void()> activate;      // opens a quick task
        // The screens' free areas in the system's order, and the main one's.
        std::function<QList<QRectF>()> visibleFrames;
        std::function<std::optional<QRectF>()> mainVisibleFrame;
        bool show = true;                    // tests may keep it unshown
    };

    static const QString positionKey;

    explicit QuickTaskShortcut(Dependencies deps, QObject *parent = nullptr);
    ~QuickTaskShortcut() override;

    void stop();
    bool observingScreens() const { return m_observing; }
    QuickTaskPanel &panel() { return m_panel; }
    void settle();

    static qreal distance(const QPointF &p, const QRectF &r);
    // The origin that puts frame wholly inside the free area nearest its
    // centre; none without any screen.
    static std::optional<QPointF> settledOrigin(const QRectF &frame, const QList<QRectF> &visibleFrames);
    // Right of the main screen's free area, above the desktop mascot's own
    // default place so that neither covers the other.
    static QPointF defaultOrigin(const QRectF &mainVisible);
    // The region of the window that takes the pointer: the circle.
    static QList<QRect> circleRegion(qreal devicePixelRatio);

private:
    void observeScreens();
    QList<QRectF> visibleFrames() const;

    Dependencies m_deps;
    QuickTaskPanel m_panel;
    bool m_observing = false;
    QList<QMetaObject::Connection> m_screenConnections;
};
