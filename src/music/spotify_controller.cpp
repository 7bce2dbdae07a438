/*
 * Mirrors the state of a media player on the session bus and sends it commands. Feed notifications
 * and status replies both end in setTrack, anchor and setPlaying, so either source updates the
 * same members and emits the same signals. Status reads and most commands pass through runScript,
 * which also records in the settings whether the bus allowed them. Position is not polled: an
 * anchor and its timestamp are stored, and position() extrapolates from them while playing.
 * Artwork is looked up by track id through a small cache, then a local file, an image address or
 * an oEmbed lookup. Delayed callbacks hold a weak pointer and do nothing once the controller is
 * gone.
 */
#include "music/spotify_controller.h"

#include "music/artwork_fetcher.h"
#include "music/music_pill_task.h"
#include "music/music_text.h"
#include "model/pill_catalog.h"
#include "platform/app_registry.h"
#include "platform/clock.h"
#include "platform/dbus_mpris_bus.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "state/island_notifications.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

const QString SpotifyController::pillId = QStringLiteral("integration_spotify");
const QString SpotifyController::busName = QStringLiteral("org.mpris.MediaPlayer2.spotify");
const QString SpotifyController::green = QStringLiteral("#1DB954");
// Written by runScript after a success or a denial and read by automationGranted; under another
// name the recorded grant would no longer be found.
const QString SpotifyController::grantedKey = QStringLiteral("pebblo.spotifyAutomationGranted");

namespace {

const QString webPlayerBase = QStringLiteral("https://open.spotify.com/");
const QString oEmbedEndpoint = QStringLiteral("https://open.spotify.com/oembed");
const QString downloadPage = QStringLiteral("https://www.spotify.com/download/");
const QString imageHost = QStringLiteral("i.scdn.co");
const QString imageCdnDomain = QStringLiteral("scdn.co");
const QString secondCdnDomain = QStringLiteral("spotifycdn.com");
// Flatpak's id, then Debian's and Spotify's own package.
const QStringList desktopIds = {QStringLiteral("com.spotify.Client"), QStringLiteral("spotify"),
                                QStringLiteral("spotify-client")};
// Wait between a successful command and the status read that follows it; a read made at once could
// still return the values from before the command.
constexpr int commandRefreshMs = 350;
constexpr int volumePauseMs = 120;
constexpr int cacheSize = 12;

// Not an owning pointer: setShared and shared() fill it, and the destructor clears it when it
// points at the dying instance.
SpotifyController *g_shared = nullptr;

MprisBus::Request call(const char *member, QVariantList args = {})
{
    MprisBus::Request r;
    r.kind = MprisBus::Request::Kind::call;
    r.member = QString::fromLatin1(member);
    r.args = std::move(args);
    return r;
}

MprisBus::Request set(const char *property, const QVariant &value)
{
    MprisBus::Request r;
    r.kind = MprisBus::Request::Kind::set;
    r.member = QString::fromLatin1(property);
    r.args = {value};
    return r;
}

// Halves away from zero, as the player's own rounding.
qint64 roundHalfAway(double x)
{
    return qint64(std::lround(x));
}

bool isObjectPath(const QString &s)
{
    // Accepts "/" and paths such as "/com/spotify/track/abc"; refuses an empty string, a trailing
    // slash and "spotify:track:abc", since a colon may not appear in a D-Bus object path.
    static const QRegularExpression path(QStringLiteral("^/([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*)?$"));
    return path.match(s).hasMatch();
}

// The status read, as the eleven items a stopped player answers with one.
SpotifyController::ScriptResult statusItems(const QVariantMap &properties)
{
    using V = SpotifyController::ScriptValue;
    // The order of the eleven values is a contract with applyStatus, which reads them by index:
    // state, id, title, artist, album, duration in milliseconds, position, shuffle, repeat,
    // volume, artwork address. A change here needs the same change there.
    const PlayerSnapshot s = PlayerSnapshot::fromProperties(properties);
    SpotifyController::ScriptResult r;
    r.kind = SpotifyController::ScriptResultKind::success;
    const QString ps = s.state.value_or(QStringLiteral("stopped")).toLower();
    // A player without a track id counts as stopped whatever its state says. This return also
    // guarantees that trackId holds a value where it is dereferenced below.
    if (ps == QLatin1String("stopped") || s.trackId.value_or(QString()).isEmpty()) {
        r.values = {V{QStringLiteral("stopped")}};
        return r;
    }
    auto text = [](const QString &t) { return V{t, 0, false}; };
    auto num = [](double n) { return V{QString::number(n), n, n != 0}; };
    auto flag = [](bool b) { return V{b ? QStringLiteral("true") : QStringLiteral("false"), b ? 1.0 : 0.0, b}; };
    r.values = {text(ps),
                text(*s.trackId),
                text(s.name.value_or(QString())),
                text(s.artist.value_or(QString())),
                text(s.album.value_or(QString())),
                num(s.durationMs.value_or(0)),
                num(s.position.value_or(0)),
                flag(s.shuffle),
                flag(s.repeating),
                num(s.volume.value_or(0)),
                text(s.artUrl)};
    return r;
}

} // namespace

// Splits the id at its colons and needs exactly three parts: "spotify:track:abc" becomes the web
// player's address plus "track/abc". An ad id has "ad" in the second place and yields nothing.
std::optional<QUrl> SpotifyTrack::webURL() const
{
    const QStringList parts = id.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 3 || parts.at(0) != QLatin1String("spotify"))
        return std::nullopt;
    if (parts.at(1) != QLatin1String("track") && parts.at(1) != QLatin1String("episode"))
        return std::nullopt;
    return QUrl(webPlayerBase + parts.at(1) + QLatin1Char('/') + parts.at(2));
}

SpotifyController::SpotifyController(Dependencies deps, QObject *parent)
    : QObject(parent),
      m_deps([&deps] {
          // The state must be filled in before the settings, which default to the state's own. The
          // bus has no default, and m_feed dereferences it, so the caller has to supply one.
          // m_deps is declared before m_feed, so these defaults are in place when the feed is
          // built.
          if (!deps.state)
              deps.state = &AppState::shared();
          if (!deps.clock)
              deps.clock = &Clock::system();
          if (!deps.scheduler)
              deps.scheduler = &Scheduler::main();
          if (!deps.center)
              deps.center = &NotificationCenter::defaultCenter();
          if (!deps.settings)
              deps.settings = &deps.state->settings();
          if (deps.busName.isEmpty())
              deps.busName = SpotifyController::busName;
          return deps;
      }()),
      m_feed(*m_deps.bus, m_deps.busName),
      m_busName(m_deps.busName),
      m_positionDate(m_deps.clock->now())
{
    if (!m_deps.fetcher) {
        m_ownFetcher = std::make_unique<ArtworkFetcher>();
        m_deps.fetcher = m_ownFetcher.get();
    }
    // Callbacks test whether this pointer has expired, not the bool it points to. The controller
    // holds the strong reference, so lock() fails after destruction and no callback touches a dead
    // object.
    std::weak_ptr<bool> alive = m_alive;
    connect(&m_feed, &PlayerFeed::notified, this, [this, alive](const PlayerSnapshot &s) {
        // The update is handled on a later scheduler turn, with the snapshot copied into the
        // callback, while the raw track id below is stored at once.
        m_deps.scheduler->after(0, [this, alive, s] {
            if (alive.lock())
                handleNotification(s.state, s.trackId, s.name, s.artist, s.album, s.durationMs, s.position);
        });
        if (s.trackId)
            m_rawTrackId = s.rawTrackId;
    });
    connect(&m_feed, &PlayerFeed::launched, this, [this, alive] {
        m_deps.scheduler->after(0, [this, alive] {
            if (alive.lock() && automationGranted())
                refresh();
        });
    });
    connect(&m_feed, &PlayerFeed::terminated, this, [this, alive] {
        m_deps.scheduler->after(0, [this, alive] {
            if (alive.lock())
                clearState();
        });
    });
    m_subscription = m_deps.state->activeIntegrationsPublisher().sink(
        [this](const QSet<QString> &active) { pillActivation(active); });
}

SpotifyController::~SpotifyController()
{
    *m_alive = false;
    if (g_shared == this)
        g_shared = nullptr;
}

SpotifyController &SpotifyController::shared()
{
    // The bus and the controller are function statics, so they are built on the first call that
    // finds no installed instance, and not at all if the program installs one beforehand and keeps
    // it.
    if (!g_shared) {
        // Without a program-installed instance: one on the session bus.
        static DBusMprisBus bus;
        Dependencies deps;
        deps.bus = &bus;
        static SpotifyController controller(deps);
        g_shared = &controller;
    }
    return *g_shared;
}

void SpotifyController::setShared(SpotifyController *controller)
{
    g_shared = controller;
}

// ---- Activation and notifications -------------------------------------------

bool SpotifyController::isPillActive() const
{
    return m_deps.state->activeIntegrations().contains(pillId);
}

bool SpotifyController::automationGranted() const
{
    // A missing setting counts as not granted, so nothing is read on launch or first activation
    // until some request has succeeded.
    return m_deps.settings->boolValue(grantedKey).value_or(false);
}

void SpotifyController::pillActivation(const QSet<QString> &active)
{
    // m_wasActive has three states. Empty means no activation was seen yet: a pill that is on from
    // the start is read only if access was granted before. False means the pill was seen off:
    // switching it on reads the status without asking for the grant. True means no change, so
    // nothing happens.
    std::weak_ptr<bool> alive = m_alive;
    auto later = [this, alive] {
        m_deps.scheduler->after(0, [this, alive] {
            if (alive.lock())
                refresh();
        });
    };
    if (!active.contains(pillId)) {
        clearState();
        m_wasActive = false;
    } else if (m_wasActive && *m_wasActive) {
        // Still on.
    } else if (m_wasActive) {
        later();
        m_wasActive = true;
    } else {
        if (automationGranted())
            later();
        m_wasActive = true;
    }
}

void SpotifyController::handleNotification(const std::optional<QString> &state, const std::optional<QString> &trackId,
                                           const std::optional<QString> &name, const std::optional<QString> &artist,
                                           const std::optional<QString> &album, std::optional<double> durationMs,
                                           std::optional<double> position)
{
    // Notifications keep arriving while the pill is off, and this check is what keeps them from
    // filling the state again after clearState.
    if (!isPillActive())
        return;
    if (state && *state == QLatin1String("Stopped")) {
        clearState();
        return;
    }
    if (trackId && !trackId->isEmpty()) {
        // A notification brings no artwork address, so the known one is kept while the id stays
        // the same. For a new item it must be dropped, or the previous item's picture would be
        // loaded for it.
        const bool same = m_track && m_track->id == *trackId;
        SpotifyTrack t;
        t.id = *trackId;
        t.title = shortTitle(name.value_or(QString()));
        t.artist = shortArtist(artist.value_or(QString()));
        t.album = album.value_or(QString());
        t.duration = durationMs.value_or(0) / 1000.0;
        t.artworkURL = same ? m_track->artworkURL : std::nullopt;
        setTrack(t);
    }
    // The reported position goes in before the play state, because setPlaying anchors again at the
    // extrapolated position when the state flips and must start from the fresh value.
    if (position)
        anchor(*position);
    setPlaying(state && *state == QLatin1String("Playing"));
    // With a grant, a full status read follows and applyStatus takes care of the artwork. Without
    // one, the notification is all there is, so the artwork is loaded from here.
    if (automationGranted()) {
        refresh();
        return;
    }
    if (m_track && m_artwork.isNull())
        loadArtwork(*m_track);
}

// ---- Status ----------------------------------------------------------------------

void SpotifyController::refresh()
{
    if (!isPillActive() || !isRunning())
        return;
    runScript(MprisBus::Request{}, [this](const ScriptResult &r) { applyStatus(r); });
}

void SpotifyController::applyStatus(const ScriptResult &result)
{
    // A denied or failed read leaves the last known state as it is.
    if (result.kind != ScriptResultKind::success || result.values.isEmpty())
        return;
    const QString state = result.values.at(0).text;
    // The pill may have been switched off between the request and its reply.
    if (!isPillActive())
        return;
    if (state == QLatin1String("stopped") || result.values.size() < 11) {
        clearState();
        return;
    }
    const auto &v = result.values;
    // runScript stored this id from the same reply just before calling here, so it belongs to the
    // track set below. seek() needs it in the player's own form.
    m_rawTrackId = m_statusRawTrackId;
    SpotifyTrack t;
    t.id = v.at(1).text;
    t.title = shortTitle(v.at(2).text);
    t.artist = shortArtist(v.at(3).text);
    t.album = v.at(4).text;
    t.duration = v.at(5).number / 1000.0;
    if (!v.at(10).text.isEmpty())
        t.artworkURL = v.at(10).text;
    // The track comes first because position(), which setPlaying uses on a change, caps at the
    // duration of the current track.
    setTrack(t);
    anchor(v.at(6).number);
    setPlaying(state == QLatin1String("playing"));
    if (m_shuffling != v.at(7).flag) {
        m_shuffling = v.at(7).flag;
        emit shufflingChanged();
    }
    if (m_repeating != v.at(8).flag) {
        m_repeating = v.at(8).flag;
        emit repeatingChanged();
    }
    // A volume still waiting to be sent wins over the reported one; otherwise a slider being
    // dragged would jump back to an older value.
    if (!m_pendingVolume) {
        const int vol = int(roundHalfAway(v.at(9).number));
        if (vol != m_volume) {
            m_volume = vol;
            emit volumeChanged();
        }
    }
    // setTrack has already shown a cached picture for a new item, so a load is started only when
    // there is still none.
    if (m_artwork.isNull())
        loadArtwork(*m_track);
}

void SpotifyController::runScript(const MprisBus::Request &request, std::function<void(const ScriptResult &)> done)
{
    std::weak_ptr<bool> alive = m_alive;
    // Only a getAll reply carries properties to turn into status items. Any other successful
    // request yields a single empty value, so its callback learns the outcome and nothing more.
    const bool status = request.kind == MprisBus::Request::Kind::getAll;
    m_deps.bus->send(m_busName, request, [this, alive, status, done = std::move(done)](const MprisBus::Reply &reply) {
        if (!alive.lock())
            return;
        ScriptResult r;
        switch (reply.outcome) {
        case MprisBus::Outcome::success:
            r = status ? statusItems(reply.properties) : ScriptResult{ScriptResultKind::success, {ScriptValue{}}};
            if (status)
                m_statusRawTrackId = PlayerSnapshot::fromProperties(reply.properties).rawTrackId;
            // Any success, a command's included, proves access and lifts an earlier denial. A
            // denial withdraws the grant, while a plain error changes neither flag, as it says
            // nothing about permission.
            m_deps.settings->setBool(grantedKey, true);
            if (m_automationDenied) {
                m_automationDenied = false;
                emit automationDeniedChanged();
            }
            break;
        case MprisBus::Outcome::denied:
            r.kind = ScriptResultKind::denied;
            m_deps.settings->setBool(grantedKey, false);
            if (!m_automationDenied) {
                m_automationDenied = true;
                emit automationDeniedChanged();
            }
            break;
        case MprisBus::Outcome::error:
            r.kind = ScriptResultKind::error;
            break;
        }
        // Called last, so that the callback already sees the updated grant, denial flag and raw
        // id.
        done(r);
    });
}

// ---- Track, play state and position --------------------------------------------

void SpotifyController::setTrack(const SpotifyTrack &t)
{
    // Both comparisons must be made before m_track is overwritten. A new id replaces the artwork,
    // while a changed title or duration under the same id only emits trackChanged and keeps the
    // picture.
    const bool changed = !m_track || m_track->id != t.id;
    const bool differs = !m_track || !(*m_track == t);
    m_track = t;
    if (differs)
        emit trackChanged();
    // On a cache miss value() returns a null image, which removes the previous item's picture
    // until the new one is loaded.
    if (changed)
        setArtwork(m_artworkCache.value(t.id));
    syncTaskName();
}

void SpotifyController::anchor(double x)
{
    // The anchor and its date must change together, since position() adds the time elapsed since
    // that date to the anchor.
    m_positionAnchor = std::max(0.0, x);
    m_positionDate = m_deps.clock->now();
    emit positionChanged();
}

void SpotifyController::setPlaying(bool p)
{
    const bool was = m_isPlaying;
    // Must run before m_isPlaying changes, since position() depends on it. Pausing 12 seconds
    // after an anchor of 30 stores 42; without this the shown position would fall back to 30. On
    // resuming, the new date keeps the paused time from being counted as played.
    if (p != was)
        anchor(position(m_deps.clock->now()));
    m_isPlaying = p;
    if (p != was)
        emit isPlayingChanged();
    // Posted only on the step from not playing to playing, so repeated "playing" reports do not
    // reveal the island again.
    if (p && !was)
        m_deps.center->post(IslandNotification::musicReveal);
}

double SpotifyController::position(const QDateTime &at) const
{
    // With an anchor of 30 and 12 seconds of play the result is 42, or 40 if the track lasts 40. A
    // clock set back gives a negative elapsed time, which counts as zero, and a duration of 0
    // means no upper limit.
    const double elapsed = m_isPlaying ? double(m_positionDate.msecsTo(at)) / 1000.0 : 0.0;
    const double p = m_positionAnchor + std::max(0.0, elapsed);
    if (m_track && m_track->duration > 0)
        return std::min(p, m_track->duration);
    return p;
}

double SpotifyController::positionNow() const
{
    return position(m_deps.clock->now());
}

void SpotifyController::clearState()
{
    // The old values are kept aside so that the track and play signals fire only on a real change,
    // and after the members are reset. Shuffle, repeat, volume and the artwork cache keep their
    // contents.
    const bool hadTrack = m_track.has_value();
    m_track.reset();
    m_rawTrackId.clear();
    setArtwork(QImage());
    const bool was = m_isPlaying;
    m_isPlaying = false;
    anchor(0);
    if (hadTrack)
        emit trackChanged();
    if (was)
        emit isPlayingChanged();
    syncTaskName();
}

void SpotifyController::syncTaskName()
{
    QString name;
    // An ad is also a track, so it has to be tested first to get the translated label instead of
    // its own title.
    if (m_track && m_track->isAd())
        name = QCoreApplication::translate("SpotifyCardView", "Advertisement");
    else if (m_track)
        name = m_track->title;
    MusicPillTask::setName(*m_deps.state, pillId, name, QStringLiteral("Spotify"));
}

QString SpotifyController::shortTitle(const QString &s)
{
    return MusicText::shortTitle(s);
}

QString SpotifyController::shortArtist(const QString &s)
{
    return MusicText::shortArtist(s);
}

bool SpotifyController::isRunning() const
{
    // The player counts as running while some connection owns its bus name.
    return !m_deps.bus->ownerOf(m_busName).isEmpty();
}

bool SpotifyController::isInstalled() const
{
    AppRegistry &apps = m_deps.apps ? *m_deps.apps : AppRegistry::shared();
    return std::any_of(desktopIds.begin(), desktopIds.end(),
                       [&apps](const QString &id) { return apps.desktopFile(id).has_value(); });
}

// ---- Commands --------------------------------------------------------------------

void SpotifyController::command(const MprisBus::Request &request, bool refreshAfter)
{
    std::weak_ptr<bool> alive = m_alive;
    runScript(request, [this, alive, refreshAfter](const ScriptResult &r) {
        if (!refreshAfter || r.kind != ScriptResultKind::success)
            return;
        m_deps.scheduler->after(commandRefreshMs, [this, alive] {
            if (alive.lock())
                refresh();
        });
    });
}

void SpotifyController::playPause()
{
    if (!isRunning())
        return;
    // Flips the shown state without waiting for the player. The status read after a successful
    // command then replaces this guess with the player's own state.
    setPlaying(!m_isPlaying);
    command(call("PlayPause"));
}

void SpotifyController::nextTrack()
{
    if (isRunning())
        command(call("Next"));
}

void SpotifyController::previousTrack()
{
    if (isRunning())
        command(call("Previous"));
}

void SpotifyController::seek(double x)
{
    if (!isRunning() || !m_track || m_track->isAd())
        return;
    // Taken before anchor() moves the position, because the offset branch below needs the old one:
    // from 50 seconds to a target of 80 the offset is 30000000 microseconds, and to 20 it is
    // -30000000.
    const double before = positionNow();
    // Stops one second short of the end: in a track of 200 seconds a request for 500 goes to 199.
    // The inner max keeps the limit from turning negative for items shorter than a second.
    const double target = std::min(std::max(0.0, x), std::max(0.0, m_track->duration - 1));
    anchor(target);
    const qint64 seconds = roundHalfAway(target);
    if (isObjectPath(m_rawTrackId)) {
        MprisBus::Request r;
        // For this kind of request, member carries the track's object path instead of a method
        // name, and the argument is the position in microseconds: 61.5 seconds is rounded to 62
        // and sent as 62000000.
        r.kind = MprisBus::Request::Kind::setPosition;
        r.member = m_rawTrackId;
        r.args = {qlonglong(seconds) * 1000000};
        command(r, false);
    } else {
        // A track id that is no object path can only be moved by an offset.
        command(call("Seek", {qlonglong(std::llround((double(seconds) - before) * 1e6))}), false);
    }
}

void SpotifyController::setShuffling(bool on)
{
    if (!isRunning())
        return;
    if (m_shuffling != on) {
        m_shuffling = on;
        emit shufflingChanged();
    }
    // No status read follows, so the value set above stays until the next one.
    command(set("Shuffle", on), false);
}

void SpotifyController::setRepeating(bool on)
{
    if (!isRunning())
        return;
    if (m_repeating != on) {
        m_repeating = on;
        emit repeatingChanged();
    }
    command(set("LoopStatus", on ? QStringLiteral("Playlist") : QStringLiteral("None")), false);
}

void SpotifyController::setVolume(int v)
{
    if (!isRunning())
        return;
    const int c = std::clamp(v, 0, 100);
    if (m_volume != c) {
        m_volume = c;
        emit volumeChanged();
    }
    // Only the latest value is kept. If 30 is being sent while 40, 50 and 60 arrive, 60 is the
    // next and only one to go out, which keeps a dragged slider from flooding the bus.
    m_pendingVolume = c;
    if (m_volumeTask)
        return;
    // Marks the send loop as running, so that later calls just leave their value for it.
    // sendPendingVolume clears the mark when it finds nothing waiting.
    m_volumeTask = true;
    sendPendingVolume();
}

void SpotifyController::sendPendingVolume()
{
    if (!m_pendingVolume) {
        m_volumeTask = false;
        return;
    }
    const int p = *m_pendingVolume;
    // Emptied before the request goes out, so that a value found here afterwards is a newer one.
    m_pendingVolume.reset();
    std::weak_ptr<bool> alive = m_alive;
    // The outcome is ignored, so the loop goes on after a denial or an error too and can pick up
    // the next value. The player takes a fraction: 60 is sent as 0.6.
    runScript(set("Volume", double(p) / 100.0), [this, alive](const ScriptResult &) {
        m_deps.scheduler->after(volumePauseMs, [this, alive] {
            if (alive.lock())
                sendPendingVolume();
        });
    });
}

void SpotifyController::openSpotify()
{
    if (isRunning()) {
        MprisBus::Request r = call("Raise");
        // Raise belongs to the root MPRIS interface, not to the player one. It is sent past
        // runScript, so its reply does not touch the recorded grant.
        r.rootInterface = true;
        m_deps.bus->send(m_busName, r, [](const MprisBus::Reply &) {});
        return;
    }
    AppRegistry &apps = m_deps.apps ? *m_deps.apps : AppRegistry::shared();
    // The first id with a desktop file is launched, so the order of the list decides when several
    // packages are installed.
    for (const QString &id : desktopIds) {
        if (apps.desktopFile(id)) {
            apps.launch(id);
            return;
        }
    }
}

void SpotifyController::openDownloadPage()
{
    const QUrl url(downloadPage);
    if (m_deps.openUrl)
        m_deps.openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void SpotifyController::openAutomationSettings()
{
    // The desktop has no settings page that grants one program control of
    // another; a refusal comes from the bus's own policy.
}

// ---- Artwork --------------------------------------------------------------------------

bool SpotifyController::onLoopbackOrigin(const QUrl &url) const
{
    const QUrl &o = m_deps.loopbackWebOrigin;
    if (!o.isValid() || !QHostAddress(o.host()).isLoopback())
        return false;
    return url.scheme() == o.scheme() && url.host() == o.host() && url.port() == o.port();
}

QString SpotifyController::webBase() const
{
    if (onLoopbackOrigin(m_deps.loopbackWebOrigin))
        return m_deps.loopbackWebOrigin.toString(QUrl::RemovePath | QUrl::StripTrailingSlash) + QLatin1String("/oembed");
    return oEmbedEndpoint;
}

std::optional<QUrl> SpotifyController::spotifyImageURL(const QString &s) const
{
    const QUrl url(s.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    if (onLoopbackOrigin(url))
        return url;
    // QUrl lower-cases the scheme; the text must say "https" as written.
    if (!s.trimmed().startsWith(QLatin1String("https:")))
        return std::nullopt;
    // The suffixes are compared with a leading dot, so "a.scdn.co" passes, while "myscdn.co" and
    // the bare "scdn.co" do not.
    const QString host = url.host().toLower();
    if (host == imageHost || host.endsWith(QLatin1Char('.') + imageCdnDomain)
        || host.endsWith(QLatin1Char('.') + secondCdnDomain))
        return url;
    return std::nullopt;
}

void SpotifyController::oEmbedThumbnail(const QUrl &web, std::function<void(std::optional<QUrl>)> done)
{
    QUrl endpoint(webBase());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("url"), QString::fromUtf8(QUrl::toPercentEncoding(web.toString())));
    endpoint.setQuery(query);
    if (!endpoint.isValid()) {
        done(std::nullopt);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_deps.fetcher->get(endpoint, [this, alive, done = std::move(done)](std::optional<QByteArray> body) {
        if (!alive.lock())
            return;
        if (!body) {
            done(std::nullopt);
            return;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(*body);
        // Malformed JSON and a document that is not an object both end as a value that is no
        // string, and so as no thumbnail.
        const QJsonValue thumb = doc.isObject() ? doc.object().value(QStringLiteral("thumbnail_url")) : QJsonValue();
        if (!thumb.isString()) {
            done(std::nullopt);
            return;
        }
        // The address in the answer has to pass the same host check as one reported by the player.
        done(spotifyImageURL(thumb.toString()));
    });
}

void SpotifyController::loadArtwork(const SpotifyTrack &t)
{
    if (const auto it = m_artworkCache.constFind(t.id); it != m_artworkCache.constEnd()) {
        setArtwork(*it);
        return;
    }
    // A load for this item is already under way, and its finish will show the picture. Without
    // this check each status read would start another download.
    if (m_artworkLoadingId == t.id)
        return;
    m_artworkLoadingId = t.id;
    // A copy is needed because callers pass the current track by reference, and m_track may hold
    // another item by the time the load ends.
    const QString id = t.id;
    std::weak_ptr<bool> alive = m_alive;
    // Each path below has to end here, or the loading mark would stay and block further loads of
    // this item. If item B starts while A loads, A's picture is still cached, but neither the
    // display nor B's mark is touched. A failure is not cached, so a later call tries again.
    auto finish = [this, alive, id](std::optional<QImage> image) {
        if (!alive.lock())
            return;
        if (image) {
            cacheArtwork(*image, id);
            if (m_track && m_track->id == id)
                setArtwork(*image);
        }
        if (m_artworkLoadingId == id)
            m_artworkLoadingId.reset();
    };
    // A local picture the player points at (file:///…).
    if (t.artworkURL) {
        const QUrl local(*t.artworkURL);
        if (local.isLocalFile()) {
            m_deps.scheduler->after(0, [finish, path = local.toLocalFile()] { finish(ArtworkFetcher::readFile(path)); });
            return;
        }
    }
    auto download = [this, finish](const QUrl &address) {
        m_deps.fetcher->get(address, [finish](std::optional<QByteArray> body) {
            finish(body ? ArtworkFetcher::decode(*body) : std::nullopt);
        });
    };
    // An address that is refused does not end the load: it counts as missing, and the item's web
    // page is asked for a thumbnail instead.
    std::optional<QUrl> address = t.artworkURL ? spotifyImageURL(*t.artworkURL) : std::nullopt;
    if (address) {
        download(*address);
        return;
    }
    const std::optional<QUrl> web = t.webURL();
    if (!web) {
        finish(std::nullopt);
        return;
    }
    oEmbedThumbnail(*web, [download, finish](std::optional<QUrl> thumb) {
        if (thumb)
            download(*thumb);
        else
            finish(std::nullopt);
    });
}

void SpotifyController::cacheArtwork(const QImage &image, const QString &trackId)
{
    m_artworkCache.insert(trackId, image);
    // Moves an id cached again to the end, so it appears once and counts as newest. The list and
    // the hash must hold the same ids; the 13th distinct one drops the oldest. Showing a cached
    // picture does not change the order.
    m_artworkCacheOrder.removeAll(trackId);
    m_artworkCacheOrder.append(trackId);
    while (m_artworkCacheOrder.size() > cacheSize)
        m_artworkCache.remove(m_artworkCacheOrder.takeFirst());
}

void SpotifyController::setArtwork(const QImage &image)
{
    // Clearing an already empty picture emits nothing, while setting a real image always signals,
    // even if it is the same one.
    if (image.isNull() && m_artwork.isNull())
        return;
    m_artwork = image;
    emit artworkChanged();
}
