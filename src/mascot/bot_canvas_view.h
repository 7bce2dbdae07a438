#pragma once

#include "mascot/bot_engine.h"
#include "mascot/mascot_frame_item.h"

#include <QPointF>
#include <QTransform>
#include <QVariant>

#include <memory>
#include <optional>

class AppState;

#pragma push_macro("emit")
#undef emit

// Nubbo in the island: owns one engine, steps and draws it every frame, and
// turns the application state and the mascot notifications into engine
// commands.
class BotCanvasView : public MascotFrameItem
{
    Q_OBJECT
    Q_PROPERTY(qreal particleOverhang READ particleOverhang WRITE setParticleOverhang NOTIFY particleOverhangChanged)
    // A point in desktop coordinates the eyes follow the mouse from; none
    // (an invalid value) for the mascot's own place.
    Q_PROPERTY(QVariant lookOriginOverride READ lookOriginOverrideValue WRITE setLookOriginOverrideValue NOTIFY lookOriginOverrideChanged)
    // Whether Spotify is playing, for the dancing rule (set by the music side).
    Q_PROPERTY(bool spotifyPlaying READ spotifyPlaying WRITE setSpotifyPlaying NOTIFY spotifyPlayingChanged)
    // The mascot out on the desktop: the main mascot's outfit and dance, no
    // island colours or notifications, at most 30 frames a second.
    Q_PROPERTY(bool desktopMascot READ desktopMascot WRITE setDesktopMascot NOTIFY desktopMascotChanged)
    // The desktop mascot sleeps: drawn asleep, at most 10 frames a second.
    Q_PROPERTY(bool desktopSleeping READ desktopSleeping WRITE setDesktopSleeping NOTIFY desktopSleepingChanged)

public:
    explicit BotCanvasView(QQuickItem *parent = nullptr);
    ~BotCanvasView() override;

    // The state the canvas follows; AppState::shared() unless set before the
    // canvas appears.
    void setAppState(AppState *state);
    AppState &appState();
    // The engine's clock, scheduler and seed; used when the engine is made.
    void setEngineDeps(const BotEngineDeps &deps) { m_deps = deps; }
    BotEngine &engine();

    qreal particleOverhang() const { return m_particleOverhang; }
    void setParticleOverhang(qreal v);
    std::optional<QPointF> lookOriginOverride() const { return m_lookOrigin; }
    void setLookOriginOverride(std::optional<QPointF> p);
    QVariant lookOriginOverrideValue() const;
    void setLookOriginOverrideValue(const QVariant &v);
    bool spotifyPlaying() const { return m_spotifyPlaying; }
    void setSpotifyPlaying(bool on);

    bool desktopMascot() const { return m_desktop; }
    // Becoming the desktop mascot shows it at once in its state and outfit.
    void setDesktopMascot(bool on);
    bool desktopSleeping() const { return m_desktopSleeping; }
    void setDesktopSleeping(bool on);
    static constexpr double desktopAwakeFps = 30;
    static constexpr double desktopAsleepFps = 10;
    // The desktop mascot is drawn a tenth smaller than in the island and
    // lower in its window, where the widest costumes, dancing through their
    // widest sway and tilt, stay inside it: from the canvas's own
    // coordinates to the window's.
    static QTransform desktopFigureTransform(const QSizeF &size);

    bool motionEnabled();
    bool running() const override;
    FrameNeed frameNeed() override;
    // Steps 1 to 8 of a frame: inputs from the state, then the engine step.
    void step() override;
    // The layers of one frame, danced and (with a worn outfit) rolled.
    void paintFrame(QPainter &painter, const QSizeF &size) override;
    void prepareFrame() override;

    // A newly shown canvas takes its state and outfit without transitions.
    void appear();
    // Where the eyes look, from the mouse and the look origin: -1...1 each.
    static QPointF lookFor(QPointF mouse, QPointF origin);
    QPointF lookOrigin() const;
    // The flat body colour the state asks for, if any.
    static std::optional<BotColor> bodyColorFor(AppState &state);
    // The music dancing rule (without the motion switch).
    static bool danceRuleHolds(AppState &state, bool spotifyPlaying);
    // The desktop mascot's: music plays and the state is one that dances.
    static bool desktopDanceRuleHolds(AppState &state, bool spotifyPlaying, bool asleep);

    void onEffectiveStateChanged();
    void onViewChanged();
    void onModeChanged();

signals:
    void particleOverhangChanged();
    void lookOriginOverrideChanged();
    void spotifyPlayingChanged();
    void desktopMascotChanged();
    void desktopSleepingChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void connectState();
    void connectNotifications();
    void stepDesktop(double dt);

    AppState *m_state = nullptr;
    BotEngineDeps m_deps;
    std::unique_ptr<BotEngine> m_engine;
    qreal m_particleOverhang = 0;
    std::optional<QPointF> m_lookOrigin;
    bool m_spotifyPlaying = false;
    bool m_appeared = false;
    bool m_desktop = false;
    bool m_desktopSleeping = false;
    BotState m_lastEffective = BotState::idle;
    QSizeF m_lastSize{40, 40};
    std::vector<QMetaObject::Connection> m_connections;
};

// The calm, frontal still pose of a state, drawn when motion is off.
void prepareStillBot(BotEngine &engine, BotState state);
BotColor botColorFromRgba(const RgbaColor &c);
// What a canvas's engine leaves moving; a still one wakes for its next
// scheduled change.
MascotFrameItem::FrameNeed frameNeedOf(const BotEngine &engine, bool motion);
// A canvas's engine: the given deps, with the canvas's own clock and
// scheduler where they name none.
std::unique_ptr<BotEngine> makeCanvasEngine(BotEngineDeps deps, const MascotFrameItem &canvas);

#pragma pop_macro("emit")
