/*
 * Drives a HookServer and checks what it did to the state, the sounds, the notifications and its
 * collaborators. SetUp() builds the AppState first, because config() hands the server a pointer to
 * it. A test then creates the server with make() or one of the start methods, feeds it through
 * event() or its socket, and reads the tasks and the recorded lists. One VirtualTime is both clock
 * and scheduler for state and server, so the two share the same time.
 */
#pragma once

// A hook server on a real AppState, virtual time and recording doubles.

#include "state/island_notifications.h"
#include "hooks/hook_server.h"
#include "hooks/relay_files.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QStringList>
#include <QTemporaryDir>

// Plays nothing and keeps the names in call order, so a test can compare the whole list.
class RecordingSoundEngine : public SoundEngine
{
public:
    void play(const QString &name) override { played.append(name); }
    QStringList played;
};

// Turns each call into one line of text in a single list, so the order between different kinds of
// call can be checked too.
class RecordingCollaborators : public HookCollaborators
{
public:
    void recapUserPromptSubmit(const QString &s, const QString &p, const QString &project) override
    {
        // The three values are filled in by one arg() call, so a "%1" inside a prompt stays as it
        // is.
        calls << QStringLiteral("prompt %1 %2 %3").arg(s, p, project);
    }
    void recapPreToolUse(const QString &s, const QString &tool) override
    {
        calls << QStringLiteral("pretool %1 %2").arg(s, tool);
    }
    void recapRecordFileDiff(const QString &s, const QString &path, qint64 a, qint64 r) override
    {
        calls << QStringLiteral("diff %1 %2 %3 %4").arg(s, path).arg(a).arg(r);
    }
    void recapStop(const QString &s) override { calls << QStringLiteral("stop %1").arg(s); }
    void recapSessionEnd(const QString &s) override { calls << QStringLiteral("end %1").arg(s); }
    void recapRecordDecision(const QString &p, const QString &d) override
    {
        calls << QStringLiteral("decision %1 %2").arg(p, d);
    }
    void recapRecordQuestionAnswered(const QString &s) override
    {
        calls << QStringLiteral("answered %1").arg(s);
    }
    bool demoIsActive() const override { return demo; }
    void demoHandleApprovalDecision(const QString &d) override { calls << QStringLiteral("demo decision %1").arg(d); }
    void demoHandleQuestionAnswered(const QJsonObject &a) override
    {
        // QJsonObject keeps its keys sorted, so the compact text is the same whatever order the
        // answers were inserted in.
        calls << QStringLiteral("demo answers %1").arg(QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
    }

    QStringList calls;
    // A test sets this to choose what demoIsActive() tells the server.
    bool demo = false;
};

class HookServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // These flags are stored before AppState::create(), so the state finds them already set
        // when it is built.
        for (const char *key : {"googleTasksPillsMigration", "tasksPillMigration", "recorderPillMigration"})
            settings.setBool(QString::fromLatin1(key), true);
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.sound = &sound;
        deps.statusLineInstalled = [] { return false; };
        state = AppState::create(std::move(deps));
        for (const QString &name : {IslandNotification::hookExpand, IslandNotification::hookReveal,
                                    IslandNotification::checkMondayRecap, IslandNotification::islandCollapse}) {
            // Each post becomes the name, followed by the view's number if the object holds an
            // IslandView: a view of value 2 adds " 2". expandOf() builds the same text for
            // comparison.
            notifications.addObserver(name, [this, name](const QVariant &object) {
                QString entry = name;
                if (const IslandView *view = NotificationCenter::objectAs<IslandView>(object))
                    entry += QLatin1Char(' ') + QString::number(int(*view));
                posted << entry;
            });
        }
    }

    HookServer::Config config(int receiveTimeoutMs = 5000)
    {
        HookServer::Config c;
        c.supportDir = dir.path() + QStringLiteral("/Brimlet");
        c.receiveTimeoutMs = receiveTimeoutMs;
        c.scheduler = &time;
        c.clock = &time;
        c.state = state.get();
        c.sound = &sound;
        c.notifications = &notifications;
        c.collaborators = &collab;
        return c;
    }

    // Only constructs the server. Tests that call processEvent() directly need no running socket.
    HookServer &make()
    {
        server = std::make_unique<HookServer>(config());
        return *server;
    }

    // A running server that wrote the real relay files into its folder.
    HookServer &startServerWithRelay()
    {
        HookServer::Config c = config();
        // Copied into the lambda by value, as the lambda outlives this function's local config.
        const QString support = c.supportDir;
        c.installHookScript = [support] { RelayFiles::install(support); };
        server = std::make_unique<HookServer>(c);
        server->start();
        EXPECT_TRUE(server->waitUntilReady());
        return *server;
    }

    HookServer &startServer(int receiveTimeoutMs = 5000)
    {
        // The assignment destroys an earlier server before the new one is started.
        server = std::make_unique<HookServer>(config(receiveTimeoutMs));
        server->start();
        EXPECT_TRUE(server->waitUntilReady());
        return *server;
    }

    // Skips the socket and calls the server directly, so a server must exist. The payload is a
    // copy, and insert() replaces any event name already in it.
    void event(const QString &name, QJsonObject payload)
    {
        payload.insert(QStringLiteral("hook_event_name"), name);
        server->processEvent(name, payload);
    }

    // Gives null when no task has this id, so tests can also check that a task is absent.
    const AgentTask *task(const QString &id) const
    {
        for (const AgentTask &t : state->tasks())
            if (t.id == id)
                return &t;
        return nullptr;
    }

    QStringList taskIds() const
    {
        QStringList ids;
        for (const AgentTask &t : state->tasks())
            ids << t.id;
        return ids;
    }

    static QString expandOf(IslandView view)
    {
        return IslandNotification::hookExpand + QLatin1Char(' ') + QString::number(int(view));
    }

    // Members are destroyed in reverse order: the server goes first, then the state, and only then
    // the doubles, time and settings they point to.
    QTemporaryDir dir;
    MemorySettingsStore settings;
    VirtualTime time;
    RecordingSoundEngine sound;
    RecordingCollaborators collab;
    NotificationCenter notifications;
    QStringList posted;
    std::unique_ptr<AppState> state;
    std::unique_ptr<HookServer> server;
};
