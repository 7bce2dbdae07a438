#pragma once

#include "island/drag_overlay.h"

#include <QEasingCurve>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>

class AppState;
class BotCanvasView;
class Clock;
class QQmlEngine;
class QQuickItem;
class QWindow;
class Scheduler;
class WindowHints;

// The ghost and the outline of the mascot drag as X11 windows. They are left
// unmanaged (override-redirect): the window manager never stacks a window
// of its own over them, never focuses them and keeps them on every desktop,
// so the ghost floats above the island panel while it follows the pointer.
// They still carry the panel's hints (above, sticky, out of the taskbar and
// pager) for the programs that read them. Their X input region is empty
// unless they take the mouse, so clicks reach the windows below.
//
// Without a compositing manager an X window's clear pixels show as black,
// so there each window is cut to what it draws: the outline to its ring,
// the ghost to the mascot's pixels of the last frame.
class DragOverlayWindow final : public QObject, public DragOverlay
{
    Q_OBJECT
public:
    struct Dependencies
    {
        WindowHints *hints = nullptr;        // required
        AppState *state = nullptr;           // the ghost's mascot; required for a ghost
        std::shared_ptr<QQmlEngine> engine;  // the ghost's engine; one of its own when null
        Clock *clock = nullptr;              // Clock::system() when null
        Scheduler *scheduler = nullptr;      // Scheduler::main() when null
    };

    // The ghost's content.
    static constexpr const char *ghostSource = "qrc:/Pebblo/Island/GhostBotView.qml";
    // The outline's drawing, in points.
    static constexpr double outlineInset = 2;
    static constexpr double outlineRadius = 12;
    static constexpr double outlineLineWidth = 3;
    static constexpr double outlineAlpha = 0.75;
    static constexpr double glowRadius = 16;
    static constexpr double glowAlpha = 0.5;
    // How often a fade steps.
    static constexpr int fadeStepMs = 16;

    DragOverlayWindow(Kind kind, const QRectF &frame, Dependencies deps);
    ~DragOverlayWindow() override;
    DragOverlayWindow(const DragOverlayWindow &) = delete;
    DragOverlayWindow &operator=(const DragOverlayWindow &) = delete;

    Kind kind() const override { return m_kind; }
    QRectF frame() const override { return m_frame; }
    void setFrame(const QRectF &frame) override;
    void fadeIn(double seconds) override;
    double opacity() const override;
    void close() override;
    bool isVisible() const override;
    void setTakesMouse(bool takes) override;
    void becomeDesktopMascot() override;
    void setMascotPaused(bool paused) override;
    void setMascotSleeping(bool sleeping) override;
    void setFramesFollowPoll(bool on, double pollMs) override;
    void pollTicked() override;
    void triggerEmote(BotEmote emote, double duration, bool silent) override;
    void slap() override;
    bool takesMouse() const { return m_takesMouse; }

    QWindow *window() const { return m_window; }
    // The ghost's root item (GhostBotView); null for the outline.
    QQuickItem *ghostView() const { return m_ghostRoot; }

    // The outline's picture at a size in points, on a clear background.
    static QImage renderOutline(const QSize &size, double devicePixelRatio);
    // The same, drawn in full without the shortcut the window takes for
    // large sizes (for comparison).
    static QImage renderOutlineDirect(const QSize &size, double devicePixelRatio);

    // The pixels of a picture at least half opaque, as its alpha mask takes
    // them: the shape of a window shown without a compositor.
    static QRegion opaqueRegion(const QImage &image);

    // Window-to-screen rounding of a frame: the origin rounded, the size
    // rounded on its own so that it does not change as the window moves.
    static QRect windowRect(const QRectF &frame);

    // Ease-out and ease-in of the fades.
    static QEasingCurve easeOut();
    static QEasingCurve easeIn();

protected:
    void fadeOutAndDelete(double seconds) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeGhost();
    void makeOutline();
    quint32 nativeId() const;
    void applyInputRegion();
    void updateShape();
    // The ghost's shape, without a compositor, from the frame drawn last.
    QRegion ghostShape();
    void setGhostMask(QRegion region);
    // Before a frame is drawn, or else once it is out.
    void shapeGhostBeforeFrame();
    void updateGhostShape();
    void animateOpacity(double to, double seconds, const QEasingCurve &curve, std::function<void()> done);
    void stepFade();
    void cancelFade();
    void raiseGhostsAbove();
    BotCanvasView *ghostCanvas() const;
    // The desktop mascot's eyes look from the window's centre.
    void updateLookOrigin();
    void reportPointer(PointerEvent::Type type, QPointF global);

    Kind m_kind;
    QRectF m_frame;
    Dependencies m_deps;
    QWindow *m_window = nullptr;
    QQuickItem *m_ghostRoot = nullptr;
    QPointer<BotCanvasView> m_ghostCanvas;
    bool m_takesMouse = false;
    bool m_popped = false;
    bool m_composited = true;
    // The shape last worked out, and of which frame at which place.
    QRegion m_ghostShape;
    qint64 m_ghostShapeFrame = 0;
    QRectF m_ghostShapePlace;
    // The left button went down on this window and is not up yet.
    bool m_buttonDown = false;
    int m_clickCount = 1;

    // The running fade.
    std::uint64_t m_fadeToken = 0;
    double m_fadeFrom = 0;
    double m_fadeTo = 0;
    std::int64_t m_fadeStart = 0;
    std::int64_t m_fadeMs = 0;
    QEasingCurve m_fadeCurve;
    std::function<void()> m_fadeDone;
};

// Makes the drag's windows for the island controller. The ghosts share one
// QML engine, made with the first of them.
DragOverlayFactory dragOverlayFactory(WindowHints &hints, AppState &state, Clock *clock = nullptr,
                                      Scheduler *scheduler = nullptr);
