#pragma once

#include "model/text_rules.h"
#include "music/player_feed.h"
#include "platform/mpris_bus.h"
#include "state/published.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AppRegistry;
class AppState;
class NotificationCenter;
class Scheduler;
class SettingsStore;

// Follows one media player of the user's choice over MPRIS (the setting
// "musicPlayer", else the first player on the bus other than Spotify): its
// title, artist and album, AppState.musicPlaying, and the name of the music
// pill's task (the title, else the player's own name); sends it play/pause,
// next and previous. Works only while the music pill is active. Main thread
// only.
class MusicController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasTrackTitle READ hasTrackTitle NOTIFY trackChanged)
    Q_PROPERTY(QString trackTitle READ trackTitleText NOTIFY trackChanged) // as shown
    Q_PROPERTY(bool hasArtist READ hasArtist NOTIFY trackChanged)
    Q_PROPERTY(QString artist READ artistText NOTIFY trackChanged)          // as shown
    Q_PROPERTY(QString playerBusName READ playerBusName NOTIFY playerChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerChanged)

public:
    static const QString pillId;      // "integration_music"
    static const QString grantedKey;  // "pebblo.musicAutomationGranted"
    static const QString playerKey;   // "musicPlayer": the chosen player's MPRIS name
    static const QString spotifyBusName;
    static const QString noPlayerName; // "Music"

    enum class ScriptResultKind { success, denied, error };
    struct ScriptResult
    {
        ScriptResultKind kind = ScriptResultKind::error;
        QStringList values;
    };

    struct Dependencies
    {
        AppState *state = nullptr;            // AppState::shared() when null
        MprisBus *bus = nullptr;              // required
        Scheduler *scheduler = nullptr;       // Scheduler::main() when null
        NotificationCenter *center = nullptr; // the default centre when null
        SettingsStore *settings = nullptr;    // the state's settings when null
        AppRegistry *apps = nullptr;          // AppRegistry::shared() when null
        // Never followed as "the other player" (Spotify's own controller has it).
        QString spotifyBusName;               // Spotify's name when empty
    };

    explicit MusicController(Dependencies deps, QObject *parent = nullptr);
    ~MusicController() override;

    static MusicController &shared();
    static void setShared(MusicController *controller);

    const std::optional<QString> &trackTitle() const { return m_trackTitle; }
    const std::optional<QString> &artist() const { return m_artist; }
    const std::optional<QString> &album() const { return m_album; }
    bool hasTrackTitle() const { return m_trackTitle.has_value(); }
    // The player's texts with hidden characters shown, as the card draws them.
    QString trackTitleText() const { return visibleText(m_trackTitle.value_or(QString())); }
    bool hasArtist() const { return m_artist.has_value(); }
    QString artistText() const { return visibleText(m_artist.value_or(QString())); }
    // The player followed now; empty when there is none.
    QString playerBusName() const { return m_feed.busName(); }
    // What the pill is called without a title: the followed player's own
    // name (its MPRIS Identity) while it runs, else "Music".
    QString playerName() const;

    Q_INVOKABLE void playPause();
    Q_INVOKABLE void nextTrack();
    Q_INVOKABLE void previousTrack();
    Q_INVOKABLE void openMusic();
    Q_INVOKABLE void openAutomationSettings();

    static QString shortTitle(const QString &s);
    static QString shortArtist(const QString &s);

    // Exposed for tests: the step the player's changes drive.
    void handlePlayerInfo(const std::optional<QString> &playerState, const std::optional<QString> &name,
                          const std::optional<QString> &artist, const std::optional<QString> &album);

signals:
    void trackChanged();
    void playerChanged();

private:
    bool isPillActive() const;
    bool isMusicRunning() const;
    bool granted() const;
    // A read or command was refused, and none succeeded since.
    bool refused() const;
    void activeIntegrationsChanged(const QSet<QString> &active);
    void fetchAndApply();
    void runScript(const MprisBus::Request &request, std::function<void(const ScriptResult &)> done);
    void transport(const char *member);
    void clearState();
    void syncTaskName();
    void setTrack(std::optional<QString> title, std::optional<QString> artist, std::optional<QString> album);
    void setPlaying(bool playing);
    QString chosenPlayer() const;
    // Follows the chosen player, or the first eligible one; true when the
    // followed player changed.
    bool choosePlayer();
    // Asks the followed player for its Identity.
    void readIdentity();

    Dependencies m_deps;
    PlayerFeed m_feed;
    std::optional<QString> m_trackTitle;
    std::optional<QString> m_artist;
    std::optional<QString> m_album;
    QString m_identity;
    quint64 m_identityRead = 0;
    Subscription m_subscription;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
