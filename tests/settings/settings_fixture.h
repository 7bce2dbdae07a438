/*
 * Gives settings tests a real SettingsView whose surroundings are in memory or inside a temporary
 * home folder. A test first fills the public knobs (secretItems, store, engine, http and the
 * like), then calls makeView(), which builds the secret store and application state once and wires
 * a new view to them. The view's callbacks write into counters and lists here, which the test
 * reads afterwards. Views hold plain pointers into the fixture, so they must not outlive the test
 * body.
 */
#pragma once
// A settings window's view over its real neighbours: an application state on
// memory settings, a secret store on a memory keyring, and the real hook
// installers working in a temporary home folder.

#include "platform/login_item.h"
#include "hooks/hook_installer.h"
#include "platform/memory_secret_backend.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "settings/settings_view.h"
#include "state/app_state.h"
#include "state/keychain_store.h"
#include "state/sound_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Records the cues it is asked for.
class RecordingCues : public SoundEngine
{
public:
    void play(const QString &name) override { played.append(name); }
    QStringList played;
};

class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The paths have to be complete before the installer is built from them, and they keep its
        // work away from the real home folder.
        paths.home = home.path();
        paths.supportDir = home.path() + QStringLiteral("/.local/share/Brimlet");
        installer = std::make_unique<HookInstaller>(paths);
    }

    // Builds the state and the secret store the first time; a view each call.
    std::unique_ptr<SettingsView> makeView()
    {
        // Built on first use so that a test can fill secretItems and store beforehand. Changes to
        // secretItems after the first view have no effect.
        if (!state) {
            auto backend = std::make_unique<MemorySecretBackend>();
            for (auto it = secretItems.cbegin(); it != secretItems.cend(); ++it)
                backend->setItem(it.key(), it.value());
            // Taken before the move below, since the unique_ptr is empty afterwards.
            keyring = backend.get();
            secrets = std::make_unique<KeychainStore>(std::move(backend));
            AppState::Dependencies deps;
            deps.settings = &store;
            deps.clock = &time;
            deps.scheduler = &time;
            deps.secrets = secrets.get();
            deps.sound = &cues;
            deps.statusLineInstalled = [this] { return installer->statusLineInstalled(); };
            state = AppState::create(std::move(deps));
        }
        SettingsView::Dependencies d;
        d.state = state.get();
        d.secrets = secrets.get();
        d.installer = installer.get();
        d.sound = engine ? engine : &cues;
        d.loginItem = &loginItem;
        d.reregisterHotKey = [this](ShortcutAction a) { reregistered.push_back(a); };
        // The callbacks read the fixture at the time they are called, so conflicts and screens may
        // change under an open view. Plain values such as http or openAccounts are taken when the
        // view is made and must be set earlier.
        d.hotKeyConflicts = [this] { return conflicts; };
        d.screens = [this] { return screens; };
        d.quit = [this] { ++quits; };
        // "Restart Pebblo" must not start this test program again.
        d.executablePath = QStringLiteral("/bin/true");
        d.clearRecapHistory = [this] { ++recapClears; };
        d.githubTokenChanged = githubTokenChanged;
        d.http = http;
        d.models = models;
        if (!vercelApi.isEmpty())
            d.vercelApi = vercelApi;
        d.demo = demo;
        d.musicPlayer = musicPlayer;
        d.workspaceService = workspaceService;
        d.openUrl = [this](const QUrl &url) { opened.append(url); return true; };
        d.scheduler = &time;
        d.openAccounts = openAccounts;
        return std::make_unique<SettingsView>(std::move(d));
    }

    QString path(const QString &rel) const { return home.path() + QLatin1Char('/') + rel; }
    // Creates missing parent folders and replaces the file. A failed assertion in here leaves just
    // this helper; the calling test runs on.
    void put(const QString &rel, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The marker tells a missing file from an empty one, which gives an empty array.
    QByteArray get(const QString &rel) const
    {
        QFile f(path(rel));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<missing>");
        return f.readAll();
    }
    bool exists(const QString &rel) const { return QFileInfo::exists(path(rel)); }
    // Returns bare names without their folder, for example those matching settings.json.bak-* for
    // .claude/settings.json, so a caller must put the folder in front to read one.
    QStringList backups(const QString &rel) const
    {
        const QFileInfo info(path(rel));
        return QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".bak-*")}, QDir::Files);
    }

    QTemporaryDir home;
    HookInstallerPaths paths;
    std::unique_ptr<HookInstaller> installer;
    QHash<QString, QString> secretItems;
    MemorySettingsStore store;
    VirtualTime time;
    RecordingCues cues;
    SoundEngine *engine = nullptr;
    FakeLoginItem loginItem;
    std::vector<ShortcutAction> reregistered;
    std::set<ShortcutAction> conflicts;
    QList<std::pair<QString, QString>> screens;
    int quits = 0;
    int recapClears = 0;
    std::function<void()> githubTokenChanged;
    std::unique_ptr<KeychainStore> secrets;
    MemorySecretBackend *keyring = nullptr; // owned by secrets
    HttpClient *http = nullptr;
    ModelLister *models = nullptr;
    QString vercelApi;
    QObject *demo = nullptr; // the demo mode the general pane drives
    QObject *musicPlayer = nullptr; // what names the music pill's row
    WorkspaceService workspaceService; // none: no workspace server
    QList<QUrl> opened;
    std::function<void()> openAccounts; // none: no workspace
    // Declared last so that it is destroyed first: it holds pointers to the store, the clock, the
    // cues and the secrets above.
    std::unique_ptr<AppState> state;
};

// Builds an expected error line. With an empty text it is the bare mark, which serves as a prefix
// check for messages that vary.
inline QString failure(const QString &text)
{
    return QStringLiteral("\u274C ") + text;
}
