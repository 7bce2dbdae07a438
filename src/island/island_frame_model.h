#pragma once

// What the island's frame views bind to: the shared state turned into the
// values the QML views draw (the decisions come from island_frame_rules.h),
// the container's geometry with the animation each change asks for, and the
// actions of the header's controls. One instance per island root; main
// thread only.

#include "island/island_frame_rules.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVariant>
#include <QStringList>
#include <QVariantList>

#include <functional>

class AppState;
class Clock;

class IslandFrameModel : public QObject
{
    Q_OBJECT
    // The state the island shows; set once by whoever builds the root.
    Q_PROPERTY(QObject *appState READ appStateObject WRITE setAppStateObject NOTIFY appStateChanged)
    // The system's request for reduced motion (the window sets it).
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed)
    // Whether anything may animate: the user's setting and the system's.
    Q_PROPERTY(bool animate READ animate NOTIFY changed)

    Q_PROPERTY(int mode READ modeValue NOTIFY changed)
    Q_PROPERTY(int view READ viewValue NOTIFY changed)
    Q_PROPERTY(QString modeName READ modeName NOTIFY changed)
    Q_PROPERTY(QString viewName READ viewName NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(double presentationScale READ presentationScale NOTIFY changed)

    // Geometry of the body, changed only by the container's events.
    Q_PROPERTY(double islandWidth READ islandWidth NOTIFY geometryChanged)
    Q_PROPERTY(double islandHeight READ islandHeight NOTIFY geometryChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY geometryChanged)
    Q_PROPERTY(double islandTopRadius READ islandTopRadius NOTIFY geometryChanged)
    Q_PROPERTY(double earOffset READ earOffset NOTIFY geometryChanged)
    // "none", "spring" (grow) or "ease" (shrink): how the last change moves.
    Q_PROPERTY(QString geometryAnimation READ geometryAnimation NOTIFY geometryChanged)

    // Header.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(bool claudePillPresent READ claudePillPresent NOTIFY changed)
    Q_PROPERTY(bool codexPillPresent READ codexPillPresent NOTIFY changed)
    Q_PROPERTY(bool bothPlans READ bothPlans NOTIFY changed)
    Q_PROPERTY(double toolSpacing READ toolSpacing NOTIFY changed)
    Q_PROPERTY(double toolTrailingPadding READ toolTrailingPadding NOTIFY changed)
    Q_PROPERTY(double buttonSpacing READ buttonSpacing NOTIFY changed)
    Q_PROPERTY(bool headerHidden READ headerHidden NOTIFY changed)
    Q_PROPERTY(bool headerTakesClicks READ headerTakesClicks NOTIFY changed)
    Q_PROPERTY(bool settingsOn READ settingsOn NOTIFY changed)
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)

    // Plan pills.
    Q_PROPERTY(QString claudeLabel READ claudeLabel NOTIFY changed)
    Q_PROPERTY(QString claudeColor READ claudeColor NOTIFY changed)
    Q_PROPERTY(bool claudeOpen READ claudeOpen NOTIFY changed)
    Q_PROPERTY(QString codexLabel READ codexLabel NOTIFY changed)
    Q_PROPERTY(QString codexColor READ codexColor NOTIFY changed)
    Q_PROPERTY(bool codexOpen READ codexOpen NOTIFY changed)

    // Countdown bar.
    Q_PROPERTY(bool countdownPresent READ countdownPresent NOTIFY changed)
    Q_PROPERTY(int countdownIntervalMs READ countdownIntervalMs NOTIFY changed)

    // Mini grid: the tasks as values for the mini canvases, announced only
    // when what the grid shows changes (each announcement rebuilds its
    // canvases), not on every step an agent sends.
    Q_PROPERTY(QVariantList miniGridTasks READ miniGridTasks NOTIFY miniGridChanged)
    Q_PROPERTY(QStringList miniGridIds READ miniGridIds NOTIFY miniGridChanged)

    // Mascot placement, for the body's current size.
    Q_PROPERTY(double botX READ botX NOTIFY placementChanged)
    Q_PROPERTY(double botY READ botY NOTIFY placementChanged)
    Q_PROPERTY(double botDiameter READ botDiameter NOTIFY placementChanged)
    Q_PROPERTY(double botOpacity READ botOpacity NOTIFY placementChanged)
    Q_PROPERTY(bool botAway READ botAway NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(bool announcing READ announcing NOTIFY changed)
    Q_PROPERTY(bool glowVisible READ glowVisible NOTIFY changed)
    Q_PROPERTY(QString glowColor READ glowColor NOTIFY changed)
    Q_PROPERTY(double glowOpacity READ glowOpacity NOTIFY changed)
    Q_PROPERTY(int incomingNotice READ incomingNotice NOTIFY changed)
    Q_PROPERTY(bool uploadShowing READ uploadShowing NOTIFY changed)
    Q_PROPERTY(bool greetingShowing READ greetingShowing NOTIFY changed)

    // Services of other parts of the program, as far as the frame needs them.
    Q_PROPERTY(bool demoActive READ demoActive WRITE setDemoActive NOTIFY changed)
    // The demo's chat step: the prompt page shows the demo's chat natively.
    Q_PROPERTY(bool demoChat READ demoChat WRITE setDemoChat NOTIFY changed)
    Q_PROPERTY(bool uploadSequenceActive READ uploadSequenceActive WRITE setUploadSequenceActive NOTIFY changed)

public:
    explicit IslandFrameModel(QObject *parent = nullptr);
    ~IslandFrameModel() override;

    AppState *appState() const { return m_state; }
    void setAppState(AppState *state);
    QObject *appStateObject() const;
    void setAppStateObject(QObject *state);
    void setClock(Clock *clock) { m_clock = clock; }
    const Clock &clock() const;

    // Whether the workspace panel is shown big (no panel: never) and how
    // its sidebar closes; replaced by the workspace host once it stands.
    std::function<bool()> workspaceBigVisible;
    std::function<void()> closeWorkspaceSidebar;
    // What every model uses when the two above are not set (the program's workspace).
    static inline std::function<bool()> defaultWorkspaceBigVisible;
    static inline std::function<void()> defaultCloseWorkspaceSidebar;
    // Ends a running upload sequence (sets uploadSequenceActive false when empty).
    std::function<void()> deactivateUploadSequence;

    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);
    bool animate() const;

    int modeValue() const { return int(mode()); }
    int viewValue() const { return int(view()); }
    IslandMode mode() const;
    IslandView view() const;
    QString modeName() const;
    QString viewName() const;
    bool expanded() const { return mode() == IslandMode::expanded; }
    bool compact() const { return mode() == IslandMode::compact; }
    double presentationScale() const;

    const IslandContainerGeometry &geometry() const { return m_geometry; }
    double islandWidth() const { return m_geometry.islandWidth; }
    double islandHeight() const { return m_geometry.islandHeight; }
    double cornerRadius() const { return m_geometry.cornerRadius; }
    double islandTopRadius() const { return m_geometry.islandTopRadius; }
    double earOffset() const { return m_geometry.earOffset(); }
    QString geometryAnimation() const;
    IslandContainerGeometry::Animation lastAnimation() const { return m_animation; }

    QVariantList tabs() const;
    bool claudePillPresent() const;
    bool codexPillPresent() const;
    bool bothPlans() const;
    double toolSpacing() const { return IslandHeaderRules::spacing(bothPlans()).tools; }
    double toolTrailingPadding() const { return IslandHeaderRules::spacing(bothPlans()).trailing; }
    double buttonSpacing() const { return IslandHeaderRules::spacing(bothPlans()).buttons; }
    bool headerHidden() const { return IslandHeaderRules::headerHidden(view()); }
    bool headerTakesClicks() const { return IslandHeaderRules::headerTakesClicks(view()); }
    bool settingsOn() const { return view() == IslandView::settings; }
    bool soundEnabled() const;

    QString claudeLabel() const;
    QString claudeColor() const;
    bool claudeOpen() const;
    QString codexLabel() const;
    QString codexColor() const;
    bool codexOpen() const;

    bool countdownPresent() const;
    int countdownIntervalMs() const { return CountdownRules::frameIntervalMs(!animate()); }

    QVariantList miniGridTasks() const;
    QStringList miniGridIds() const;

    BotSpot botSpot() const;
    double botX() const { return botSpot().x; }
    double botY() const { return botSpot().y; }
    double botDiameter() const { return botSpot().d; }
    double botOpacity() const { return botSpot().opacity; }
    bool botAway() const;
    bool uploading() const { return view() == IslandView::uploading; }
    bool announcing() const { return expanded() && view() == IslandView::announcement; }
    bool glowVisible() const { return expanded() && !uploading() && !announcing(); }
    QString glowColor() const;
    double glowOpacity() const;
    int incomingNotice() const;
    bool uploadShowing() const;
    bool greetingShowing() const { return expanded() && view() == IslandView::greeting; }

    bool demoActive() const { return m_demoActive; }
    bool demoChat() const { return m_demoChat; }
    void setDemoChat(bool on);
    void setDemoActive(bool on);
    bool uploadSequenceActive() const { return m_uploadSequenceActive; }
    void setUploadSequenceActive(bool on);

    // Page switch, for the host of page `v` (an IslandView value).
    Q_INVOKABLE bool hostPresent(int v) const;
    Q_INVOKABLE bool hostCurrent(int v) const { return v == viewValue(); }
    Q_INVOKABLE bool hostFills(int v) const;
    Q_INVOKABLE bool hostScrolls(int v) const;
    Q_INVOKABLE bool hostSolo(int v) const;
    Q_INVOKABLE QString pageFor(int v) const;
    Q_INVOKABLE QString nameOfView(int v) const;
    // What the place of a page that is not drawn yet says to the user.
    Q_INVOKABLE QString placeholderText(int v) const;
    Q_INVOKABLE int viewCount() const;

    // Countdown bar and upload run, read at each frame.
    Q_INVOKABLE double countdownFraction() const;
    Q_INVOKABLE double countdownTrackWidth(double islandW) const { return CountdownRules::trackWidth(islandW); }
    Q_INVOKABLE double uploadRunX() const;
    Q_INVOKABLE double miniGridScale(double islandW, double islandH) const;

    // Header actions.
    Q_INVOKABLE void selectTab(int v);
    Q_INVOKABLE void openSettings();
    // The island's own settings page.
    Q_INVOKABLE static QString autoCloseLabel(double interval);
    Q_INVOKABLE void chooseAutoClose(double seconds);
    Q_INVOKABLE void openFullSettings(const QString &section = QString());
    Q_INVOKABLE void openAccounts();
    Q_INVOKABLE void previewNotice();
    Q_INVOKABLE void toggleSound();
    Q_INVOKABLE void pressPlanPill(bool codex);
    Q_INVOKABLE void planPillAppeared(bool codex);
    Q_INVOKABLE void collapse();
    Q_INVOKABLE void hide();

    // A mascot canvas placed in this island follows this island's state.
    Q_INVOKABLE void adoptCanvas(QObject *canvas);

    // The root appears: the body takes its size without animation.
    Q_INVOKABLE void appear();

signals:
    // The move grip, in desktop coordinates: the island window drags the
    // island by these.
    void moveGripPressed(QPointF globalPos);
    void moveGripMoved(QPointF globalPos);
    void moveGripReleased(QPointF globalPos);

    void appStateChanged();
    void changed();
    void geometryChanged();
    void placementChanged();
    void miniGridChanged();

private:
    void connectState();
    void onModeChanged();
    void onViewChanged();
    void setGeometryAnimation(IslandContainerGeometry::Animation animation);
    double notchWidth() const;
    double notchHeight() const;
    QList<AgentTask> miniGridShown() const;
    void miniGridMaybeChanged();

    QPointer<AppState> m_state;
    QList<AgentTask> m_miniGrid;
    Clock *m_clock = nullptr;
    bool m_reduceMotion = false;
    bool m_demoActive = false;
    bool m_demoChat = false;
    bool m_uploadSequenceActive = false;
    IslandMode m_lastMode = IslandMode::hidden;
    IslandContainerGeometry m_geometry;
    IslandContainerGeometry::Animation m_animation = IslandContainerGeometry::Animation::none;
    std::vector<QMetaObject::Connection> m_connections;
    quint64 m_screenToken = 0;
    std::uint64_t m_uploadToken = 0;
};
