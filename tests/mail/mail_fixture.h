/*
 * Builds the surroundings a mail test needs and collects the side effects it checks: sound cues,
 * collapse posts and emotes. The constructor wires the composer but does not yet give it the
 * state, so a test first drops its file or changes a secret and then calls attach(). The two
 * notification observers live in a centre shared beyond the fixture, so their tokens are kept and
 * handed back on destruction.
 */
#pragma once

// A state on virtual time with secrets in memory, a composer wired to a
// delivery on its own HTTP client, and a sound engine that records its cues.

#include "mail/mail_composer.h"
#include "mail/mail_delivery.h"

#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/keychain_store.h"
#include "state/sound_engine.h"

#include "platform/http_client.h"
#include "support/memory_keychain.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

struct RecordingSound : SoundEngine
{
    QStringList played;
    void play(const QString &name) override { played << name; }
};

struct MailFixture
{
    explicit MailFixture(const QHash<QString, QString> &secrets = {})
    {
        keychain = memoryKeychain(secrets);
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.secrets = keychain.get();
        deps.sound = &sound;
        deps.statusLineInstalled = [] { return false; };
        state = AppState::create(deps);
        http.setLogFile(QString());
        composer.setDelivery(&delivery);
        composer.setSound(&sound);
        composer.setScheduler(&time);
        // Both callbacks capture this. The destructor removes them before any member is destroyed;
        // a later post would otherwise reach a fixture that is gone.
        collapseToken = NotificationCenter::defaultCenter().addObserver(
            IslandNotification::islandCollapse, [this](const QVariant &) { ++collapses; });
        emoteToken = NotificationCenter::defaultCenter().addObserver(
            IslandNotification::triggerEmote, [this](const QVariant &o) {
                if (auto *e = NotificationCenter::objectAs<BotEmote>(o))
                    emotes << *e;
            });
    }
    ~MailFixture()
    {
        NotificationCenter::defaultCenter().removeObserver(collapseToken);
        NotificationCenter::defaultCenter().removeObserver(emoteToken);
    }

    // A file in the fixture's folder, dropped on the island.
    QString dropFile(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        // The state gets the file's URL and name, and the returned path lets a test delete or
        // replace the file after the drop.
        state->setDroppedFile(DroppedFile{QUrl::fromLocalFile(path), name});
        return path;
    }
    void attach() { composer.setAppState(state.get()); }

    MemorySettingsStore settings;
    VirtualTime time;
    RecordingSound sound;
    std::unique_ptr<KeychainStore> keychain;
    // Destroyed before the settings, clock, sound and keychain declared above it, to which its
    // dependencies hold raw pointers.
    std::unique_ptr<AppState> state;
    HttpClient http;
    // Takes http by reference, so http has to be declared first.
    MailDelivery delivery{http};
    MailComposer composer;
    QTemporaryDir dir;
    int collapses = 0;
    QList<BotEmote> emotes;
    NotificationCenter::Token collapseToken = 0;
    NotificationCenter::Token emoteToken = 0;
};
