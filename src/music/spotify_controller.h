#pragma once

#include "model/text_rules.h"
#include "music/player_feed.h"
#include "platform/mpris_bus.h"
#include "state/published.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class AppRegistry;
class AppState;
class ArtworkFetcher;
class Clock;
class NotificationCenter;
class Scheduler;
class SettingsStore;

// The item Spotify plays.
struct SpotifyTrack
{
    QString id;       // "spotify:track:…", "spotify:episode:…", "spotify:ad:…"
    QString title;
    QString artist;
    QString album;
    double duration = 0; // seconds
    std::optional<QString> artworkURL;

    bool operator==(const SpotifyTrack &) const = default;
    bool isAd() const { return id.startsWith(QLatin1String("spotify:ad:")); }
    // The item's public web page (tracks and episodes only).
    std::optional<QUrl> webURL() const;
};

// Follows Spotify over its MPRIS name: the item, play state, an
// extrapolated position, shuffle, repeat, volume and artwork; names the
// Spotify pill's task after the item; sends Spotify its commands. Works only
// while the Spotify pill is active. Main thread only.
class SpotifyController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY trackChanged)
    Q_PROPERTY(QString trackTitle READ shownTitle NOTIFY trackChanged)
    Q_PROPERTY(QString trackArtist READ shownArtist NOTIFY trackChanged)
    Q_PROPERTY(QString trackAlbum READ shownAlbum NOTIFY trackChanged)
    Q_PROPERTY(double trackDuration READ trackDuration NOTIFY trackChanged)
    Q_PROPERTY(bool trackIsAd READ trackIsAd NOTIFY trackChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool shuffling READ shuffling NOTIFY shufflingChanged)
    Q_PROPERTY(bool repeating READ repeating NOTIFY repeatingChanged)
    Q_PROPERTY(int volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(QImage artwork READ artwork NOTIFY artworkChanged)
    Q_PROPERTY(bool hasArtwork READ hasArtwork NOTIFY artworkChanged)
    Q_PROPERTY(bool automationDenied READ automationDenied NOTIFY automationDeniedChanged)
    Q_PROPERTY(bool isInstalled READ isInstalled NOTIFY trackChanged)
    Q_PROPERTY(QString pillId READ pillIdText CONSTANT)
    Q_PROPERTY(QString green READ greenText CONSTANT)

public:
    static const QString pillId;   // "integration_spotify"
    static const QString busName;  // Spotify's MPRIS name
    static const QString green;    // "#1DB954"
    static const QString grantedKey;

    struct ScriptValue
    {
        QString text;
        double number = 0;
        bool flag = false;
    };
    enum class ScriptResultKind { success, denied, error };
    struct ScriptResult
    {
        ScriptResultKind kind = ScriptResultKind::error;
        QList<ScriptValue> values;
    };

    struct Dependencies
    {
        AppState *state = nullptr;           // AppState::shared() when null
        MprisBus *bus = nullptr;             // required
        Clock *clock = nullptr;              // Clock::system() when null
        Scheduler *scheduler = nullptr;      // Scheduler::main() when null
        NotificationCenter *center = nullptr; // the default centre when null
        SettingsStore *settings = nullptr;   // the state's settings when null
        AppRegistry *apps = nullptr;         // AppRegistry::shared() when null
        ArtworkFetcher *fetcher = nullptr;   // one of its own when null
        QString busName;                     // Spotify's name when empty
        std::function<void(const QUrl &)> openUrl; // the desktop's handler when empty
        // Tests only: a loopback origin that stands in for Spotify's web and
        // image hosts (ignored unless it is a loopback address).
        QUrl loopbackWebOrigin;
    };

    explicit SpotifyController(Dependencies deps, QObject *parent = nullptr);
    ~SpotifyController() override;

    static SpotifyController &shared();
    // The program installs its instance (made with the session bus).
    static void setShared(SpotifyController *controller);

    // ---- State -----------------------------------------------------------
    const std::optional<SpotifyTrack> &track() const { return m_track; }
    bool isPlaying() const { return m_isPlaying; }
    double positionAnchor() const { return m_positionAnchor; }
    QDateTime positionDate() const { return m_positionDate; }
    bool shuffling() const { return m_shuffling; }
    bool repeating() const { return m_repeating; }
    int volume() const { return m_volume; }
    const QImage &artwork() const { return m_artwork; }
    bool hasArtwork() const { return !m_artwork.isNull(); }
    bool automationDenied() const { return m_automationDenied; }
    std::optional<int> pendingVolume() const { return m_pendingVolume; }
    const QStringList &artworkCacheOrder() const { return m_artworkCacheOrder; }
    const std::optional<QString> &artworkLoadingId() const { return m_artworkLoadingId; }

    bool hasTrack() const { return m_track.has_value(); }
    QString trackTitle() const { return m_track ? m_track->title : QString(); }
    QString trackArtist() const { return m_track ? m_track->artist : QString(); }
    QString trackAlbum() const { return m_track ? m_track->album : QString(); }
    // The same with hidden characters shown, as the card draws them.
    QString shownTitle() const { return visibleText(trackTitle()); }
    QString shownArtist() const { return visibleText(trackArtist()); }
    QString shownAlbum() const { return visibleText(trackAlbum()); }
    double trackDuration() const { return m_track ? m_track->duration : 0; }
    bool trackIsAd() const { return m_track && m_track->isAd(); }
    QString pillIdText() const { return pillId; }
    QString greenText() const { return green; }

    double position(const QDateTime &at) const;
    Q_INVOKABLE double positionNow() const;
    bool isInstalled() const;
    bool isRunning() const;

    // ---- Operations ------------------------------------------------------
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void nextTrack();
    Q_INVOKABLE void previousTrack();
    Q_INVOKABLE void seek(double to);
    Q_INVOKABLE void setShuffling(bool on);
    Q_INVOKABLE void setRepeating(bool on);
    Q_INVOKABLE void setVolume(int v);
    Q_INVOKABLE void openSpotify();
    Q_INVOKABLE void openDownloadPage();
    Q_INVOKABLE void openAutomationSettings();

    static QString shortTitle(const QString &s);
    static QString shortArtist(const QString &s);
    // An accepted artwork address: https on Spotify's image hosts.
    std::optional<QUrl> spotifyImageURL(const QString &s) const;

    // Exposed for tests: the same steps the bus drives.
    void handleNotification(const std::optional<QString> &state, const std::optional<QString> &trackId,
                            const std::optional<QString> &name, const std::optional<QString> &artist,
                            const std::optional<QString> &album, std::optional<double> durationMs,
                            std::optional<double> position);
    void loadArtwork(const SpotifyTrack &t);
    void cacheArtwork(const QImage &image, const QString &trackId);

signals:
    void trackChanged();
    void isPlayingChanged();
    void positionChanged();
    void shufflingChanged();
    void repeatingChanged();
    void volumeChanged();
    void artworkChanged();
    void automationDeniedChanged();

private:
    bool isPillActive() const;
    bool automationGranted() const;
    void runScript(const MprisBus::Request &request, std::function<void(const ScriptResult &)> done);
    void command(const MprisBus::Request &request, bool refreshAfter = true);
    void pillActivation(const QSet<QString> &active);
    void applyStatus(const ScriptResult &result);
    void clearState();
    void setTrack(const SpotifyTrack &t);
    void anchor(double x);
    void setPlaying(bool p);
    void syncTaskName();
    void sendPendingVolume();
    void oEmbedThumbnail(const QUrl &web, std::function<void(std::optional<QUrl>)> done);
    void setArtwork(const QImage &image);
    bool onLoopbackOrigin(const QUrl &url) const;
    QString webBase() const;

    Dependencies m_deps;
    PlayerFeed m_feed;
    QString m_busName;

    std::optional<SpotifyTrack> m_track;
    QString m_rawTrackId;        // the player's own id of the item, for SetPosition
    QString m_statusRawTrackId;
    bool m_isPlaying = false;
    double m_positionAnchor = 0;
    QDateTime m_positionDate;
    bool m_shuffling = false;
    bool m_repeating = false;
    int m_volume = 50;
    QImage m_artwork;
    bool m_automationDenied = false;
    Subscription m_subscription;
    std::optional<bool> m_wasActive;

    QHash<QString, QImage> m_artworkCache;
    QStringList m_artworkCacheOrder;
    std::optional<QString> m_artworkLoadingId;
    std::optional<int> m_pendingVolume;
    bool m_volumeTask = false;
    std::unique_ptr<ArtworkFetcher> m_ownFetcher;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
