// links: pebblo_state
// Start-up of the application state from a full settings file, with the
// secret store's load (in-memory keyring), and one task update as the hook
// server makes it, seen by a publisher sink and by Qt observers.
#include "state/app_state.h"
#include "state/keychain_store.h"
#include "state/sound_engine.h"

#include "platform/memory_secret_backend.h"
#include "platform/virtual_time.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Packs a list of strings into bytes, because the list settings below are stored through setData;
// {"daily", "weekly"} becomes ["daily","weekly"], and an empty list becomes [] rather than empty
// bytes.
QByteArray textArray(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &t : texts)
        array.append(t);
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Every key start-up reads, with a usable value.
void fill(SettingsStore &s)
{
    s.setDouble("workspace.taskWidth", 400);
    s.setDouble("workspace.taskHeight", 300);
    s.setInt("companionCount", 3);
    s.setDouble("islandOffsetX", -30);
    s.setDouble("islandOffsetY", 5);
    s.setBool("animationsEnabled", true);
    s.setBool("recapEnabled", true);
    s.setBool("recapHideProjects", false);
    s.setMap("pillOutfits", {{"agent_codex", "costume.dino"}, {"integration_github", "crown"}});
    s.setArray("AppleLanguages", {"en"});
    s.setBool("soundEnabled", true);
    s.setDouble("soundVolume", 0.1);
    s.setText("nubboOutfit", "costume.frog");
    s.setMap("pillColors", {{"integration_github", "#00FF00"}, {"integration_n8n", "#123456"}});
    s.setText("claudeModel", "claude-sonnet-4-6");
    s.setText("chatProvider", "anthropic");
    for (const char *key : {"googleChatModel", "openAIChatModel", "ollamaChatModel",
                            "lmstudioChatModel"})
        s.setText(key, "some-model");
    s.setText("ollamaServerURL", "http://127.0.0.1:11434");
    s.setText("lmstudioServerURL", "http://127.0.0.1:1234");
    s.setBool("openOnHover", true);
    s.setDouble("autoCloseInterval", 20);
    s.setDouble("absenceInterval", 300);
    s.setDouble("greetThreshold", 120);
    s.setBool("hotkeyEnabled", true);
    s.setInt("hotkeyFlags", 0x120000);
    s.setInt("hotkeyCode", 45);
    s.setText("islandDisplay", "display:ABCD-1234");
    // Unlike AppleLanguages above, which goes through setArray, these three lists are stored as
    // JSON bytes.
    s.setData("vercelProjectFilter", textArray({"web", "api", "docs"}));
    s.setData("n8nWorkflowFilter", textArray({"daily", "weekly"}));
    s.setData("activeIntegrations",
              textArray({"integration_github", "integration_n8n", "integration_tasks",
                         "integration_gmail", "integration_stripe", "integration_record"}));
    s.setText("mainPill", "integration_claude");
    // Also JSON bytes, written out by hand; updatedAt lies 10000 before resetsAt, so the reading
    // predates its reset.
    s.setData("claudePlanUsage",
              R"({"fiveHour":{"usedPct":40,"resetsAt":800000000},"updatedAt":799990000})");
    s.setBool("showPlanInNotch", true);
    s.setBool("showCodexPlanInNotch", true);
    for (const char *flag : {"googleTasksPillsMigration", "tasksPillMigration",
                             "recorderPillMigration", "autoCloseIntervalMigration"})
        s.setBool(flag, true);
}

// Holds what the benchmarks' AppState borrows by raw pointer (time, sound) and the folder its
// settings file lives in, so a Scene has to be declared before the state and outlive it. Members
// go in reverse order, which removes the folder last.
struct Scene
{
    QTemporaryDir dir;
    QString path;
    VirtualTime time;
    SoundEngine sound;

    Scene()
    {
        path = dir.path() + "/settings.json";
        // Local to the constructor: its destruction writes the file, so the settings are on disk
        // before a benchmark opens its own store on the same path.
        JsonSettingsStore store(path, 0);
        fill(store);
    }
};

// Gives every name in allKeys() a secret, so no lookup among them comes back missing. The value is
// built from the name: key "x" holds "secret-value-for-x". The caller owns the backend and hands
// it on to the KeychainStore.
std::unique_ptr<MemorySecretBackend> keyring()
{
    auto backend = std::make_unique<MemorySecretBackend>();
    for (const QString &name : KeychainStore::allKeys())
        backend->setItem(name, QStringLiteral("secret-value-for-") + name);
    return backend;
}

// Times the store's opening, the filling of the in-memory keyring and AppState::create together.
// The scene is built once, so from the second iteration on the file read is the one the previous
// iteration left behind.
void BM_ConstructFromFullSettings(benchmark::State &bench)
{
    Scene scene;
    for (auto _ : bench) {
        auto settings = std::make_unique<JsonSettingsStore>(scene.path);
        auto secrets = std::make_unique<KeychainStore>(keyring());
        AppState::Dependencies deps;
        deps.settings = settings.get();
        deps.clock = &scene.time;
        deps.scheduler = &scene.time;
        deps.secrets = secrets.get();
        deps.sound = &scene.sound;
        // A fixed answer, so the figure does not depend on what is installed on the machine.
        deps.statusLineInstalled = [] { return false; };
        auto state = AppState::create(std::move(deps));
        benchmark::DoNotOptimize(state->tasks().size());
        bench.PauseTiming(); // the settings file is written back on destruction
        // The state goes first, since it was given raw pointers to the other two; releasing either
        // before it would leave it with a dangling pointer.
        state.reset();
        secrets.reset();
        settings.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructFromFullSettings)->Unit(benchmark::kMillisecond);

// Times updateTask alone, with its notifications: the state, its ten tasks and the observers are
// set up before the loop. No secret store is passed here.
void BM_TaskUpdateWithObservers(benchmark::State &bench)
{
    Scene scene;
    JsonSettingsStore settings(scene.path);
    AppState::Dependencies deps;
    deps.settings = &settings;
    deps.clock = &scene.time;
    deps.scheduler = &scene.time;
    deps.sound = &scene.sound;
    deps.statusLineInstalled = [] { return false; };
    auto state = AppState::create(std::move(deps));
    for (int i = 0; i < 10; ++i) {
        state->addTask(AgentTask(QStringLiteral("session-%1").arg(i), "Claude Code", "#D97757",
                                 BotState::working, {"Reading main.cpp", "Editing app.cpp"},
                                 AgentSource::claudeCode));
    }
    // Connected only after the tasks were added, so those additions do not reach the observers.
    // With ten tasks, each list delivered adds 10 to the sum and each willChange adds 1.
    qint64 seen = 0;
    Subscription sink = state->tasksPublisher().sink([&](const TaskList &t) { seen += t.size(); });
    QObject::connect(state.get(), &AppState::tasksChanged, [&] { seen += state->tasks().size(); });
    QObject::connect(state.get(), &AppState::willChange, [&](const QByteArray &) { ++seen; });

    // Alternates the state so that every call is a real change. session-7 was added as working,
    // and the first pass, with flip false, sets thinking; the next sets working again.
    bool flip = false;
    for (auto _ : bench) {
        state->updateTask(QStringLiteral("session-7"), flip ? BotState::working : BotState::thinking);
        flip = !flip;
    }
    // Uses the sum, so the compiler cannot drop the observers' work as dead.
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_TaskUpdateWithObservers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Set before the application object and the benchmarks exist, so paths derived from these
    // variables point into a temporary folder instead of the user's own settings. Declared first,
    // the folder is removed last, when main returns.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
