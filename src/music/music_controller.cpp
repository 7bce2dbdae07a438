/*
 * Follows one media player on the bus and mirrors its track, playing state and name into the app
 * state and the music pill's task. News arrives in two ways, as notifications from the feed and as
 * answers to status requests, and both end in the same steps: set the track, set the playing flag,
 * rename the task, announce a start. Players appearing or vanishing lead to a new choice of
 * player. Bus signals are handled through the scheduler, and callbacks hold a weak pointer so that
 * they do nothing once the controller is gone. The outcome of requests is stored as a grant, which
 * decides whether later reads happen unasked.
 */
#include "music/music_controller.h"

#include "music/music_pill_task.h"
#include "music/music_text.h"
#include "model/pill_catalog.h"
#include "platform/app_registry.h"
#include "platform/clock.h"
#include "platform/dbus_mpris_bus.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "state/island_notifications.h"

#include <algorithm>

const QString MusicController::pillId = QStringLiteral("integration_music");
const QString MusicController::grantedKey = QStringLiteral("pebblo.musicAutomationGranted");
const QString MusicController::playerKey = QStringLiteral("musicPlayer");
const QString MusicController::spotifyBusName = QStringLiteral("org.mpris.MediaPlayer2.spotify");
const QString MusicController::noPlayerName = QStringLiteral("Music");

namespace {

// Not owned. Either the controller built in shared() or one handed to setShared, whose owner must
// keep it alive.
MusicController *g_shared = nullptr;

// The status read as the four texts: state, name, artist, album.
MusicController::ScriptResult statusItems(const QVariantMap &properties)
{
    const PlayerSnapshot s = PlayerSnapshot::fromProperties(properties);
    MusicController::ScriptResult r;
    r.kind = MusicController::ScriptResultKind::success;
    // Lower case here is what fetchAndApply compares with: "Playing" becomes "playing". A missing
    // state counts as stopped.
    const QString ps = s.state.value_or(QStringLiteral("stopped")).toLower();
    // A player with neither track id nor name keeps its state but gets blank texts, so "Playing"
    // without a track gives "playing" and three empty strings. A stopped player's leftover track
    // data is dropped.
    if (ps == QLatin1String("stopped") || (s.trackId.value_or(QString()).isEmpty() && !s.name)) {
        r.values = {ps, QString(), QString(), QString()};
        return r;
    }
    r.values = {ps, s.name.value_or(QString()), s.artist.value_or(QString()), s.album.value_or(QString())};
    return r;
}

} // namespace

MusicController::MusicController(Dependencies deps, QObject *parent)
    : QObject(parent),
      m_deps([&deps] {
          // The state has to be settled before the settings, whose default is taken from it. The
          // bus has no default: it is dereferenced for m_feed, so the caller must supply it and
          // keep it alive as long as the controller.
          if (!deps.state)
              deps.state = &AppState::shared();
          if (!deps.scheduler)
              deps.scheduler = &Scheduler::main();
          if (!deps.center)
              deps.center = &NotificationCenter::defaultCenter();
          if (!deps.settings)
              deps.settings = &deps.state->settings();
          if (deps.spotifyBusName.isEmpty())
              deps.spotifyBusName = MusicController::spotifyBusName;
          return deps;
      }()),
      m_feed(*m_deps.bus, QString())
{
    // The choice comes first because readIdentity asks whichever player the feed follows.
    choosePlayer();
    readIdentity();
    std::weak_ptr<bool> alive = m_alive;
    // The snapshot is captured by value, since the work runs after the signal's reference may have
    // ended.
    connect(&m_feed, &PlayerFeed::notified, this, [this, alive](const PlayerSnapshot &s) {
        m_deps.scheduler->after(0, [this, alive, s] {
            if (alive.lock())
                handlePlayerInfo(s.state, s.name, s.artist, s.album);
        });
    });
    connect(m_deps.bus, &MprisBus::playerAppeared, this, [this, alive](const QString &) {
        m_deps.scheduler->after(0, [this, alive] {
            if (!alive.lock())
                return;
            const bool changed = choosePlayer();
            // The chosen player coming back is no change of name, but it has
            // an Identity again.
            if (changed || (m_identity.isEmpty() && isMusicRunning()))
                readIdentity();
            // A player that starts is read at once: here no permission is
            // asked for, so only a refusal seen before keeps it unread.
            if (changed && isPillActive() && !refused())
                fetchAndApply();
        });
    });
    connect(m_deps.bus, &MprisBus::playerVanished, this, [this, alive](const QString &name) {
        m_deps.scheduler->after(0, [this, alive, name] {
            if (!alive.lock())
                return;
            // With no player followed, any departure leads here too, which does no harm to a state
            // that is already empty.
            if (name == m_feed.busName() || m_feed.busName().isEmpty()) {
                m_identity.clear();
                // Makes an Identity answer still on its way stale, so it cannot bring back the
                // name of the player that left.
                ++m_identityRead;
                // The identity is cleared before this call, so the task falls back to the neutral
                // name and not to the departed player's.
                clearState();
                emit playerChanged();
                // Another player may take its place.
                const bool changed = choosePlayer();
                if (changed)
                    readIdentity();
                // Stricter than when a player appears: a replacement is read only after an earlier
                // success, not while the grant is still unset.
                if (changed && isPillActive() && granted())
                    fetchAndApply();
            }
        });
    });
    m_subscription = m_deps.state->activeIntegrationsPublisher().sink(
        [this](const QSet<QString> &active) { activeIntegrationsChanged(active); });
}

MusicController::~MusicController()
{
    *m_alive = false;
    // A controller that is not the shared one must leave the pointer alone.
    if (g_shared == this)
        g_shared = nullptr;
}

MusicController &MusicController::shared()
{
    if (!g_shared) {
        // Declared before the controller so that it is destroyed after it; the controller and its
        // feed use the bus to the end.
        static DBusMprisBus bus;
        Dependencies deps;
        deps.bus = &bus;
        static MusicController controller(deps);
        g_shared = &controller;
    }
    return *g_shared;
}

void MusicController::setShared(MusicController *controller)
{
    // Passing null makes the next shared() call fall back to its own static controller.
    g_shared = controller;
}

QString MusicController::chosenPlayer() const
{
    QString name = m_deps.settings->textValue(playerKey).value_or(QString()).trimmed();
    // The setting may hold a short or a full bus name: " myplayer " is trimmed and gains the
    // prefix, while a name that already has it stays as it is.
    if (!name.isEmpty() && !name.startsWith(QLatin1String(MprisBus::namePrefix)))
        name.prepend(QLatin1String(MprisBus::namePrefix));
    return name;
}

// Follows the player from the settings, or else the one already followed if it still has an owner,
// or else the first on the bus other than deps.spotifyBusName. Returns true only if the followed
// name changed and the new player runs, which is when callers read it; a change to no player emits
// playerChanged but returns false.
bool MusicController::choosePlayer()
{
    QString next = chosenPlayer();
    if (next.isEmpty()) {
        for (const QString &name : m_deps.bus->players()) {
            // Left out of the automatic choice only; naming it in the settings still selects it.
            if (name != m_deps.spotifyBusName) {
                next = name;
                break;
            }
        }
    }
    // A player that is still there stays followed while nothing is chosen.
    if (chosenPlayer().isEmpty() && !m_feed.busName().isEmpty() && !m_deps.bus->ownerOf(m_feed.busName()).isEmpty())
        next = m_feed.busName();
    if (next == m_feed.busName())
        return false;
    m_feed.setBusName(next);
    emit playerChanged();
    return !next.isEmpty() && isMusicRunning();
}

bool MusicController::isPillActive() const
{
    return m_deps.state->activeIntegrations().contains(pillId);
}

bool MusicController::isMusicRunning() const
{
    return m_feed.running();
}

bool MusicController::granted() const
{
    // Differs from refused() by its default. While the key is unset both return false: nothing has
    // been allowed yet, nor turned down. Stored true makes only this one true, stored false only
    // the other.
    return m_deps.settings->boolValue(grantedKey).value_or(false);
}

bool MusicController::refused() const
{
    return !m_deps.settings->boolValue(grantedKey).value_or(true);
}

void MusicController::handlePlayerInfo(const std::optional<QString> &playerState, const std::optional<QString> &name,
                                       const std::optional<QString> &artist, const std::optional<QString> &album)
{
    if (!isPillActive())
        return;
    // The feed delivers the state in the player's own spelling, so this compares with the capital
    // letter, unlike fetchAndApply.
    const bool playing = playerState && *playerState == QLatin1String("Playing");
    // Read before setMusicPlaying overwrites it; the reveal is posted only on the step from not
    // playing to playing, not at each track change.
    const bool was = m_deps.state->musicPlaying();
    setTrack(name && !name->isEmpty() ? std::optional(shortTitle(*name)) : std::nullopt,
             artist && !artist->isEmpty() ? std::optional(shortArtist(*artist)) : std::nullopt, album);
    m_deps.state->setMusicPlaying(playing);
    syncTaskName();
    if (playing && !was)
        m_deps.center->post(IslandNotification::musicReveal);
}

QString MusicController::playerName() const
{
    return !m_identity.isEmpty() && isMusicRunning() ? m_identity : noPlayerName;
}

void MusicController::readIdentity()
{
    // Numbers this read. If read 1 is pending when read 2 starts, the answer to 1 no longer
    // matches the counter and is dropped.
    const quint64 read = ++m_identityRead;
    const QString name = m_feed.busName();
    // The old name goes at once, so the previous player is not shown while the answer is awaited
    // or if none comes.
    if (!m_identity.isEmpty()) {
        m_identity.clear();
        emit playerChanged();
        syncTaskName();
    }
    if (name.isEmpty() || !isMusicRunning())
        return;
    MprisBus::Request r;
    r.kind = MprisBus::Request::Kind::getAll;
    r.rootInterface = true;
    std::weak_ptr<bool> alive = m_alive;
    m_deps.bus->send(name, r, [this, alive, read, name](const MprisBus::Reply &reply) {
        // A later read or another player makes this answer stale.
        if (!alive.lock() || read != m_identityRead || name != m_feed.busName())
            return;
        if (reply.outcome != MprisBus::Outcome::success)
            return;
        const QVariant v = reply.properties.value(QStringLiteral("Identity"));
        // A value that is no string counts as empty. simplified() runs first, so a line feed
        // inside the name becomes a space; visibleText then spells out hidden characters that
        // remain, such as U+200B as "⟨U+200B⟩".
        const QString identity = v.typeId() == QMetaType::QString ? visibleText(v.toString().simplified()) : QString();
        if (identity == m_identity)
            return;
        m_identity = identity;
        emit playerChanged();
        syncTaskName();
    });
}

void MusicController::activeIntegrationsChanged(const QSet<QString> &active)
{
    if (!active.contains(pillId)) {
        clearState();
        return;
    }
    // Switching the pill on adds its task after the set: name it then.
    std::weak_ptr<bool> alive = m_alive;
    m_deps.scheduler->after(0, [this, alive] {
        if (alive.lock() && isPillActive())
            syncTaskName();
    });
    // Switching the pill on reads the player only with a stored grant; an unset one is not enough
    // here.
    if (isMusicRunning() && granted())
        fetchAndApply();
}

void MusicController::fetchAndApply()
{
    // Relies on a default Request being of kind getAll. Any other kind would yield a single text,
    // and the size check below would discard it.
    runScript(MprisBus::Request{}, [this](const ScriptResult &r) {
        if (r.kind != ScriptResultKind::success || r.values.size() < 4)
            return;
        const bool playing = r.values.at(0) == QLatin1String("playing");
        const bool was = m_deps.state->musicPlaying();
        const QString &n = r.values.at(1);
        const QString &ar = r.values.at(2);
        const QString &al = r.values.at(3);
        setTrack(n.isEmpty() ? std::nullopt : std::optional(shortTitle(n)),
                 ar.isEmpty() ? std::nullopt : std::optional(shortArtist(ar)),
                 al.isEmpty() ? std::nullopt : std::optional(al));
        m_deps.state->setMusicPlaying(playing);
        syncTaskName();
        if (playing && !was)
            m_deps.center->post(IslandNotification::musicReveal);
    });
}

// Sends a request to the followed player and records what the answer says about permission.
// Settings and state are updated before done runs, so the callback sees the new grant.
void MusicController::runScript(const MprisBus::Request &request, std::function<void(const ScriptResult &)> done)
{
    std::weak_ptr<bool> alive = m_alive;
    const bool status = request.kind == MprisBus::Request::Kind::getAll;
    const QString name = m_feed.busName();
    if (name.isEmpty()) {
        // With no player the callback still comes later and not from inside this call, as callers
        // would otherwise meet two different orders of events.
        m_deps.scheduler->after(0, [alive, done = std::move(done)] {
            if (alive.lock())
                done(ScriptResult{});
        });
        return;
    }
    m_deps.bus->send(name, request, [this, alive, status, done = std::move(done)](const MprisBus::Reply &reply) {
        if (!alive.lock())
            return;
        ScriptResult r;
        switch (reply.outcome) {
        case MprisBus::Outcome::success:
            // Only a status request carries the four texts; a successful call gives one empty text
            // as a placeholder.
            r = status ? statusItems(reply.properties) : ScriptResult{ScriptResultKind::success, {QString()}};
            m_deps.settings->setBool(grantedKey, true);
            m_deps.state->setMusicAutomationDenied(false);
            break;
        case MprisBus::Outcome::denied:
            r.kind = ScriptResultKind::denied;
            m_deps.state->setMusicAutomationDenied(true);
            // From here on refused() is true and unasked reads stop, until some later request
            // succeeds and stores true again.
            m_deps.settings->setBool(grantedKey, false);
            break;
        case MprisBus::Outcome::error:
            // A plain error says nothing about permission, so the stored grant and the denied flag
            // stay as they were.
            break;
        }
        done(r);
    });
}

void MusicController::transport(const char *member)
{
    if (!isMusicRunning())
        return;
    MprisBus::Request r;
    r.kind = MprisBus::Request::Kind::call;
    r.member = QString::fromLatin1(member);
    // The answer is of no interest here, but going through runScript lets a button press update
    // the grant.
    runScript(r, [](const ScriptResult &) {});
}

void MusicController::playPause()
{
    transport("PlayPause");
}

void MusicController::nextTrack()
{
    transport("Next");
}

void MusicController::previousTrack()
{
    transport("Previous");
}

void MusicController::openMusic()
{
    if (isMusicRunning()) {
        MprisBus::Request r;
        r.kind = MprisBus::Request::Kind::call;
        r.member = QStringLiteral("Raise");
        r.rootInterface = true;
        // Sent directly rather than through runScript, so the outcome of raising the window does
        // not touch the grant.
        m_deps.bus->send(m_feed.busName(), r, [](const MprisBus::Reply &) {});
        return;
    }
    // The chosen player's name usually is its desktop entry's too.
    const QString chosen = chosenPlayer();
    if (chosen.isEmpty())
        return;
    // chosenPlayer() has ensured the prefix, so cutting its length off leaves the short name:
    // "myplayer" in the settings looks up the desktop entry "myplayer".
    const QString id = chosen.mid(int(qstrlen(MprisBus::namePrefix)));
    AppRegistry &apps = m_deps.apps ? *m_deps.apps : AppRegistry::shared();
    if (apps.desktopFile(id))
        apps.launch(id);
}

void MusicController::openAutomationSettings()
{
    // No settings page grants one program control of another here.
}

void MusicController::clearState()
{
    setTrack(std::nullopt, std::nullopt, std::nullopt);
    m_deps.state->setMusicPlaying(false);
    syncTaskName();
}

void MusicController::setTrack(std::optional<QString> title, std::optional<QString> artist,
                               std::optional<QString> album)
{
    // Repeated notifications for the same track end here without a signal. Renaming the task is
    // left to the callers, which call syncTaskName after the playing flag is set.
    if (title == m_trackTitle && artist == m_artist && album == m_album)
        return;
    m_trackTitle = std::move(title);
    m_artist = std::move(artist);
    m_album = std::move(album);
    emit trackChanged();
}

void MusicController::syncTaskName()
{
    const QString title = m_trackTitle.value_or(QString());
    // The title wins; without one the task shows the running player's Identity, and failing that
    // "Music".
    MusicPillTask::setName(*m_deps.state, pillId, title.isEmpty() ? playerName() : title, noPlayerName);
}

QString MusicController::shortTitle(const QString &s)
{
    return MusicText::shortTitle(s);
}

QString MusicController::shortArtist(const QString &s)
{
    return MusicText::shortArtist(s);
}
