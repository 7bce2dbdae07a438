/*
 * Builds the settings QML tree against a SettingsView, drives it with mouse and key events and
 * checks what comes out in the view, the stores, the keyring and the items on screen.
 * SettingsWindowTest owns the engine, the window, the view and the root item; build() renews the
 * last two, so a test that swaps a service or the keyring calls it again. Items are found by
 * object name or by text, and settle() runs the event loop between a change and its check. Many
 * steps also save a picture through shoot(), which fails if the window cannot be grabbed or the
 * file cannot be written.
 */
#include "settings_fixture.h"

#include "chat/provider_model_client.h"
#include "demo/demo_engine.h"
#include "state/island_notifications.h"
#include "platform/http_client.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// The directory is made on each call, and mkpath also succeeds when it already exists. Its result
// is ignored here: a directory that could not be made shows up as the failed image.save in
// shoot().
QString artifacts()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/settings");
    QDir().mkpath(dir);
    return dir;
}

QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    // Null is let through so that lookups can be nested: findNamed(findNamed(root, "a"), "b")
    // gives null when "a" is not there, instead of crashing.
    if (!root)
        return nullptr;
    // In Qt Quick isVisible() is already false for an item below a hidden parent, so a hit is
    // shown along its whole parent chain. A null result therefore means absent or hidden, and the
    // tests use it for both.
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *hit = findNamed(child, name))
            return hit;
    return nullptr;
}

// The first visible item whose "text" property reads `text`.
QQuickItem *findText(QQuickItem *root, const QString &text, const char *className = nullptr)
{
    if (!root || !root->isVisible())
        return nullptr;
    // The whole text has to match, case included. An item without a text property reads as an
    // empty string here, so `text` must not be empty for a hit to mean anything. `className` tells
    // a control from an inner label that carries the same words.
    if (root->property("text").toString() == text && (!className || root->inherits(className)))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *hit = findText(child, text, className))
            return hit;
    return nullptr;
}

class SettingsWindowTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because build() asks makeView() for a view over the fixture's
        // objects. build() sizes the root to the window as it is at that moment, so after the
        // resize to 720x560 the root has to be sized once more: it does not follow the window by
        // itself.
        SettingsFixture::SetUp();
        build();
        window.resize(720, 560);
        root->setSize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A new view and pane tree in the same window (after the keyring or the
    // services changed).
    void build()
    {
        // The items go before the view, since their `view` property is a plain pointer to it and
        // their bindings would otherwise outlive it. The member order below gives the same
        // sequence on destruction: root, view, window, engine.
        root.reset();
        view.reset();
        view = makeView();
        QQmlComponent component(&engine, QUrl("qrc:/Pebblo/Settings/SettingsRoot.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The view is passed as an initial property, so it is set before the bindings are first
        // evaluated; setting it after creation would let them run once against null. The view
        // stays owned by the unique_ptr.
        QObject *obj = component.createWithInitialProperties({{"view", QVariant::fromValue(view.get())}});
        ASSERT_TRUE(obj) << component.errorString().toStdString();
        root.reset(qobject_cast<QQuickItem *>(obj));
        // This sets the visual parent, without which the tree is neither drawn nor reached by
        // clicks. Ownership stays with `root`.
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        settle();
    }
    void TearDown() override
    {
        root.reset();
        view.reset();
    }

    // Runs the event loop for 50 ms so that queued signals, layout, new delegates and deferred
    // deletes get their turn. It is a fixed wait: work on the network or in another process needs
    // a wait on its own condition, as with connectingOllama() below.
    void settle() { QTest::qWait(50); }

    void click(QQuickItem *item)
    {
        // A fatal assertion leaves this helper alone, not the calling test. A null item is
        // reported here and the test goes on to its next line.
        ASSERT_TRUE(item);
        // The press goes to a point in the window and through normal hit testing, so an item that
        // is covered or outside the window is not hit. With the window 560 high, a button centred
        // at y 1500 gets nothing, which is why some tests make the window taller before clicking.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        settle();
    }

    // Makes the window as tall as its pane, so that one picture shows it all.
    void shoot(const QString &name, int height = 0)
    {
        if (height > 0) {
            window.resize(720, height);
            root->setSize(window.size());
        }
        settle();
        const QImage image = window.grabWindow();
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.save(artifacts() + "/" + name + ".png"));
        // A given height is undone to 720x560, not to the size from before the call. A test that
        // has made the window tall by hand and still needs it so must leave `height` at 0.
        if (height > 0) {
            window.resize(720, 560);
            root->setSize(window.size());
            settle();
        }
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<SettingsView> view;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(SettingsWindowTest, OpensOnTheStoredSectionAndTheSidebarChoosesAndClearsTheStatus)
{
    auto *title = findNamed(root.get(), "sectionTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), "General");
    EXPECT_TRUE(findText(root.get(), "Sound")); // the general pane's sound box
    shoot("general", 900);

    // The cross mark at the head of the message goes with the red line colour. The install test
    // below checks the counterpart, that an ordinary message is not red.
    view->setStatusMessage("\u274C Save Vercel token first.");
    settle();
    auto *status = findNamed(root.get(), "statusLine");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->property("color").value<QColor>(), QColor("#DC2626"));

    // The search starts in the sidebar because a section's name can also stand inside a pane, as
    // "Agents" does under active pills.
    click(findText(findNamed(root.get(), "sidebar"), "Agents"));
    EXPECT_EQ(store.textValue("settingsSection"), "agents");
    // `title` was looked up before the switch and is still good: the title item stays and changes
    // its text. Items inside a pane have no such promise and are looked up again after a change of
    // section.
    EXPECT_EQ(title->property("text").toString(), "Agents");
    EXPECT_FALSE(findNamed(root.get(), "statusLine")); // emptied: not shown
    EXPECT_TRUE(findNamed(root.get(), "claudeGroup"));
}

TEST_F(SettingsWindowTest, ClaudeGroupPreviewsConfirmsAndReportsInTheStatusLine)
{
    view->chooseSection("agents");
    settle();
    // Install does not finish the job: it opens a preview with the pending JSON, and confirmButton
    // completes it. The settings file is read from disk after that confirmation.
    click(findNamed(root.get(), "claudeInstall"));
    ASSERT_TRUE(view->showDiff());
    // Looking inside claudeReview means that reviewText and confirmButton need to be unique within
    // that one preview, not in the whole tree.
    auto *review = findNamed(findNamed(root.get(), "claudeReview"), "reviewText");
    ASSERT_TRUE(review);
    EXPECT_EQ(review->property("text").toString(), view->pendingHookJSON());
    auto *status = findNamed(root.get(), "statusLine");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->property("text").toString(), SettingsView::text("hooks.review-json"));
    EXPECT_NE(status->property("color").value<QColor>(), QColor("#DC2626"));
    shoot("agents-claude-review", 2600);

    click(findNamed(findNamed(root.get(), "claudeReview"), "confirmButton"));
    EXPECT_FALSE(view->showDiff());
    EXPECT_FALSE(findNamed(root.get(), "claudeReview"));
    EXPECT_EQ(QString::fromUtf8(get(".claude/settings.json")).contains("bl-hook"), true);
    EXPECT_EQ(findNamed(root.get(), "statusLine")->property("text").toString(),
              SettingsView::text("status.hooks-installed-settings"));
}

TEST_F(SettingsWindowTest, HookRowButtonsDriveTheirRowAndPluginInstallShowsHermesApprovals)
{
    view->chooseSection("agents");
    settle();
    // Row buttons are named by the row's key plus the action: geminiHooksInstalled + Remove or
    // Install. Gemini shows both at once, so Remove can be pressed with nothing installed and must
    // answer with a message. The Hermes row swaps its two buttons instead.
    click(findNamed(root.get(), "geminiHooksInstalledRemove"));
    EXPECT_EQ(view->statusMessage(), "No Gemini CLI hooks to remove.");
    click(findNamed(root.get(), "geminiHooksInstalledInstall"));
    EXPECT_TRUE(view->showGeminiDiff());

    EXPECT_FALSE(findNamed(root.get(), "hermesApprovals"));
    EXPECT_FALSE(findNamed(root.get(), "hermesPluginInstalledRemove")); // one button: install
    // The view is called directly here, without clicks, so the settle() after the two calls is
    // what lets the row and the approvals switch catch up before they are looked for.
    view->triggerHermesPluginPreview(true);
    view->confirmHermesPluginOp();
    settle();
    auto *approvals = findNamed(root.get(), "hermesApprovals");
    ASSERT_TRUE(approvals);
    EXPECT_FALSE(approvals->isEnabled()); // until Hermes says it carries approvals
    EXPECT_TRUE(findText(root.get(), "Requires a newer version of Hermes — run: hermes update"));
    EXPECT_TRUE(findNamed(root.get(), "hermesPluginInstalledRemove"));
    EXPECT_FALSE(findNamed(root.get(), "hermesPluginInstalledInstall"));
    shoot("agents-rows", 2600);
}

TEST_F(SettingsWindowTest, TerminalCardsNoteNamesTheTerminalsItCoversHere)
{
    view->chooseSection("agents");
    settle();
    auto *note = findNamed(root.get(), "terminalCardsNote");
    ASSERT_TRUE(note);
    const QString text = note->property("text").toString();
    // Names are matched as case-sensitive substrings, so in the second loop a longer word that
    // contains "notch" would fail as well.
    for (const char *name : {"GNOME Terminal", "Konsole", "Tilix", "xterm", "tmux", "VS Code"})
        EXPECT_TRUE(text.contains(name)) << name;
    for (const char *name : {"iTerm", "Warp", "notch"})
        EXPECT_FALSE(text.contains(name)) << name;
}

TEST_F(SettingsWindowTest, CodexRowTellsThatCodexMustTrustItsHooksAndOffersToRecordIt)
{
    view->chooseSection("agents");
    settle();
    // Before the hooks are installed there is nothing to trust, so the button must be missing, not
    // just disabled. The preview and confirm calls below bring it up.
    EXPECT_FALSE(findNamed(root.get(), "codexTrustButton"));
    view->triggerCodexPreview(true);
    view->confirmCodexOp();
    settle();
    auto *text = findNamed(root.get(), "codexTrustText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), view->codexTrustText());
    EXPECT_TRUE(text->property("text").toString().contains("Hooks need review"));
    auto *button = findNamed(root.get(), "codexTrustButton");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    // Busy: the button waits for the answer.
    view->setCodexTrustBusy(true);
    settle();
    EXPECT_FALSE(button->isEnabled());
    view->setCodexTrustBusy(false);
    shoot("agents-codex-trust", 2600);
    // Trusted: the row says so and offers nothing more.
    view->setCodexHooksTrusted(true);
    settle();
    // Looked up by name again instead of through `button`, because the item may have been
    // destroyed once the row stopped offering it.
    EXPECT_FALSE(findNamed(root.get(), "codexTrustButton"));
    EXPECT_EQ(findNamed(root.get(), "codexTrustText")->property("text").toString(),
              SettingsView::text("hooks.codex.trusted"));
}

TEST_F(SettingsWindowTest, HermesApprovalsSwitchStoresTheFlagAndOpensTheConfigReview)
{
    view->chooseSection("agents");
    // The approvals switch has to lie inside the window for the click further down to reach it.
    // For the same reason the picture at the end is taken without a height.
    window.resize(720, 2600);
    root->setSize(window.size());
    // A Hermes that carries approvals: its interpreter imports the transport.
    // Every background check then answers the same, whenever it lands.
    put(".local/bin/hermes-python", "#!/bin/sh\nexit 0\n");
    // The first line of this script names the stub above as its interpreter. Whatever is asked of
    // that interpreter, it exits with 0, which counts as a successful import.
    put(".local/bin/hermes", "#!" + path(".local/bin/hermes-python").toUtf8() + "\n");
    // setPermissions replaces the whole mode, so read and write are named along with execute.
    // Without the execute bit the stub could not be started and the support check would not
    // succeed.
    for (const char *file : {".local/bin/hermes-python", ".local/bin/hermes"})
        QFile::setPermissions(path(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    view->triggerHermesPluginPreview(true);
    view->confirmHermesPluginOp();
    // The answer comes from a background check, so it is polled for up to 10 s. The switch stays
    // disabled until then, and a click on a disabled switch would store nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hermesSupportsApprovals(); }, 10000));
    settle();
    auto *approvals = findNamed(root.get(), "hermesApprovals");
    ASSERT_TRUE(approvals);
    ASSERT_TRUE(approvals->isEnabled());
    click(approvals);
    EXPECT_EQ(store.boolValue("hermesApprovalsEnabled"), true);
    ASSERT_TRUE(view->showHermesConfigDiff());
    EXPECT_TRUE(view->pendingHermesConfigContent().contains("transport: pebblo"));
    EXPECT_TRUE(findText(root.get(), view->pendingHermesConfigContent()));
    shoot("agents-hermes-approvals");
}

TEST_F(SettingsWindowTest, ReloadSoundsButtonPlaysPop)
{
    settle();
    click(findNamed(root.get(), "reloadSounds"));
    // Comparing the whole list also proves that nothing else was played, neither on opening the
    // pane nor by a second trigger. The sound switch starts on, so one click turns it off.
    EXPECT_EQ(cues.played, QStringList{"pop"});
    click(findNamed(root.get(), "soundSwitch"));
    EXPECT_FALSE(state->soundEnabled());
}

TEST_F(SettingsWindowTest, PlanToggleOpensTheRelayReview)
{
    view->chooseSection("agents");
    window.resize(720, 2600); // the plan group is the last one
    root->setSize(window.size());
    settle();
    click(findNamed(root.get(), "planToggle"));
    // The toggle does not take effect at once: it stays pending while the status line change is
    // shown, and the text on screen must be exactly the pending JSON.
    EXPECT_TRUE(view->planTogglePending());
    EXPECT_TRUE(view->showStatusLineDiff());
    EXPECT_TRUE(findText(root.get(), view->pendingStatusLineJSON()));
}

TEST_F(SettingsWindowTest, EveryOtherSectionShowsItsPane)
{
    struct Case { const char *id; const char *title; const char *mustShow; };
    // Section id, expected title, and a text that must be visible inside the pane. The general and
    // agents sections are missing because the tests above open them.
    const Case cases[] = {
        {"activepills", "Active pills", "Agents"},
        {"chat", "Chat", "Abrir cuentas"},
        {"integrations", "Integrations", "GitHub"},
        {"shortcuts", "Shortcuts", "Open the chat"},
        {"requests", "Peticiones", "Peticiones"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        view->chooseSection(c.id);
        settle();
        EXPECT_EQ(findNamed(root.get(), "sectionTitle")->property("text").toString(), c.title);
        EXPECT_TRUE(findText(findNamed(root.get(), "pane"), c.mustShow));
        // The ids are C strings, so one side is made a QString: a plain == would compare
        // addresses. The failure message is set so that the chat picture shows the status line
        // too.
        if (QString(c.id) == "chat")
            view->setStatusMessage("\u274C Save Vercel token first.");
        shoot(c.id, QString(c.id) == "activepills" ? 1500 : 0);
    }
}

TEST_F(SettingsWindowTest, TheWindowIsANormalResizableDesktopWindow)
{
    QQmlComponent component(&engine, QUrl("qrc:/Pebblo/Settings/SettingsWindow.qml"));
    std::unique_ptr<QObject> obj(component.createWithInitialProperties({{"view", QVariant::fromValue(view.get())}}));
    auto *w = qobject_cast<QQuickWindow *>(obj.get());
    // If the component fails, `obj` is null and the cast gives null as well, so this one check
    // covers both a QML error, whose text is printed, and a root that is not a window.
    ASSERT_TRUE(w) << component.errorString().toStdString();
    EXPECT_EQ(w->size(), QSize(720, 560));
    EXPECT_EQ(w->minimumSize(), QSize(640, 420));
    EXPECT_EQ(w->title(), SettingsView::text("settings.window.title"));
    // Qt's dialog, tool and popup types all contain the Qt::Window bit, so testing that bit alone
    // would accept them. Masking out the type and comparing it whole accepts a plain window and
    // nothing else.
    EXPECT_EQ(w->flags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(w->flags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
}

} // namespace

namespace {

// Every pane of these sections in its states, as the user sees them.
TEST_F(SettingsWindowTest, PicturesOfTheGeneralPillsAndShortcutsPanesInTheirStates)
{
    // General: a saved screen that is not connected, the island moved,
    // its shortcut on, a start-up failure in the status line.
    screens = {{"UUID-A", "Built-in display"}};
    view->refreshConnectedScreens();
    // The saved id is not among the connected screens, which hold just UUID-A, so the picker has
    // to show its placeholder text. The offset of 40 then gives the reset button something to
    // undo.
    state->setIslandDisplay(IslandDisplayChoice::display("UUID-GONE"));
    state->setIslandOffset(QSizeF(40, 0));
    state->setHotkeyEnabled(true);
    loginItem.failure = QStringLiteral("Could not write the autostart entry");
    view->toggleStartup(true);
    settle();
    auto *picker = findNamed(root.get(), "displayPicker");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("displayText").toString(), "Saved screen (not connected)");
    EXPECT_TRUE(findNamed(root.get(), "resetPosition")->isEnabled());
    EXPECT_TRUE(findNamed(root.get(), "islandRecorder"));
    EXPECT_TRUE(findNamed(root.get(), "statusLine"));
    // Nothing of the pane reaches past its group boxes' right edge.
    auto *pane = findNamed(root.get(), "pane");
    ASSERT_TRUE(pane);
    // Edges are compared in scene coordinates because the controls sit at different depths of the
    // tree. The half pixel of slack below absorbs fractional positions from the layout.
    const double right = pane->mapToScene(QPointF(pane->width(), 0)).x();
    for (const char *name : {"displayPicker", "resetPosition", "resetSize", "restartButton", "clearHistory"}) {
        QQuickItem *item = findNamed(root.get(), name);
        ASSERT_TRUE(item) << name;
        EXPECT_LE(item->mapToScene(QPointF(item->width(), 0)).x(), right + 0.5) << name;
    }
    shoot("general-states", 2300);

    // Active pills at the limit, with a colour palette open.
    state->setActiveIntegrations({});
    state->loadIntegrationTasks();
    // togglePill() flips a pill, so an id that was already active would be switched off. Emptying
    // the set first makes these calls add pills.
    for (const char *id : {"agent_gemini", "agent_copilot", "agent_muse", "agent_opencode", "integration_tasks",
                           "integration_github", "ai_ollama"})
        view->togglePill(id);
    view->chooseSection("activepills");
    settle();
    EXPECT_EQ(findNamed(root.get(), "pillCounter")->property("color").value<QColor>(), QColor("#F97316"));
    EXPECT_EQ(findNamed(root.get(), "mainPillPicker")->property("displayText").toString(), "VS Code");
    view->setColorPalettePill(QStringLiteral("agent_gemini"));
    settle();
    EXPECT_TRUE(findNamed(window.contentItem(), "swatch_0")); // popups live in the window's overlay
    shoot("activepills-limit-palette", 1500);
    // An invalid QVariant stands for no pill, which closes the palette before the next section is
    // opened.
    view->setColorPalettePill(QVariant());

    // Shortcuts with a duplicate and a combination another program holds.
    store.setInt("shortcut.goToAlert.keyCode", 30); // nextPill's ⌃⌥]
    // Set before the section is chosen, so that the pane finds the conflict when it is built. The
    // two causes must give different tags, and a row with neither must have none.
    conflicts = {ShortcutAction::muteToggle};
    view->chooseSection("shortcuts");
    settle();
    auto *rowAlert = findNamed(root.get(), "shortcutRow_goToAlert");
    auto *rowMute = findNamed(root.get(), "shortcutRow_muteToggle");
    ASSERT_TRUE(rowAlert && rowMute);
    EXPECT_EQ(findNamed(rowAlert, "shortcutTag")->property("text").toString(), SettingsView::text("shortcut.conflict.duplicate"));
    EXPECT_EQ(findNamed(rowMute, "shortcutTag")->property("text").toString(), SettingsView::text("shortcut.conflict.system"));
    EXPECT_FALSE(findNamed(findNamed(root.get(), "shortcutRow_toggleIsland"), "shortcutTag"));
    shoot("shortcuts-marks", 1500);
}

// A recording in the pane: the recorder listens after a click, lets a bare
// key through and takes the first key with a modifier.
TEST_F(SettingsWindowTest, TheShortcutRecorderRecordsAKeyWithAModifier)
{
    view->chooseSection("shortcuts");
    settle();
    auto *row = findNamed(root.get(), "shortcutRow_jumpToTerminal");
    ASSERT_TRUE(row);
    auto *recorder = findNamed(row, "shortcutRecorder");
    ASSERT_TRUE(recorder);
    click(recorder);
    EXPECT_TRUE(recorder->property("recording").toBool());
    // The event is built by hand because the recorder needs the native scan code, which
    // QTest::keyClick does not supply. sendEvent delivers at once, so `down` and `up` may live on
    // the stack.
    auto press = [&](int key, Qt::KeyboardModifiers mods, quint32 scan) {
        QKeyEvent down(QEvent::KeyPress, key, mods, scan, 0, 0);
        QCoreApplication::sendEvent(&window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, mods, scan, 0, 0);
        QCoreApplication::sendEvent(&window, &up);
        settle();
    };
    press(Qt::Key_Y, Qt::NoModifier, 29); // a bare key goes on
    EXPECT_TRUE(recorder->property("recording").toBool());
    press(Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier, 29); // evdev 21: Y
    // X11 scan codes are the evdev code plus 8, so 29 is evdev 21. What gets stored is neither of
    // these nor the Qt key but the program's own code for Y, 16. The flags have two bits set,
    // 0x40000 and 0x80000, for the two modifiers held.
    EXPECT_EQ(store.intValue("shortcut.jumpToTerminal.keyCode"), 16);
    EXPECT_EQ(store.intValue("shortcut.jumpToTerminal.flags"), 0xC0000);
    EXPECT_EQ(reregistered.back(), ShortcutAction::jumpToTerminal);
    // Storing a shortcut may rebuild the rows, so the recorder is looked up afresh instead of
    // trusting the old pointer.
    recorder = findNamed(findNamed(root.get(), "shortcutRow_jumpToTerminal"), "shortcutRecorder");
    ASSERT_TRUE(recorder);
    EXPECT_FALSE(recorder->property("recording").toBool());
    // Leaving the pane while recording stops it: no key is taken later.
    click(recorder);
    view->chooseSection("general");
    settle();
    // With its modifier this key would be accepted by a recorder that was still listening, so an
    // unchanged 16 shows that recording ended with the pane.
    press(Qt::Key_U, Qt::ControlModifier, 30);
    EXPECT_EQ(store.intValue("shortcut.jumpToTerminal.keyCode"), 16);
}

} // namespace
// ---- Chat and integrations panes ------------------------------------------------------

TEST_F(SettingsWindowTest, ChatPaneConnectsALocalServerAndOffersItsModelsToPick)
{
    FakeHttpServer server;
    server.route("/v1/models", FakeHttpReply::json("{\"data\":[{\"id\":\"llama3.2\"},{\"id\":\"qwen2.5-coder\"}]}"));
    HttpClient client;
    client.setLogFile(QString());
    ProviderModelClient lister(client);
    // SetUp() has already built a view without these services. They are set first and build()
    // follows, so that the new view is made with them.
    http = &client;
    models = &lister;
    build();
    view->chooseSection("chat");
    settle();
    EXPECT_TRUE(findText(findNamed(root.get(), "pane"), "Abrir cuentas"));
    EXPECT_FALSE(findNamed(root.get(), "ollamaModels")); // nothing listed yet
    ASSERT_TRUE(findNamed(root.get(), "apiKey"));
    EXPECT_EQ(findNamed(root.get(), "apiKey")->property("echoMode").toInt(), 2); // password
    shoot("chat-not-connected", 900);

    // The address is entered with its /v1 path, but after connecting the field must show the bare
    // server address. The route set up above has two model ids, hence the picker count of 2 and "2
    // models" in the status line.
    view->setOllamaURL(server.base() + "/v1");
    click(findNamed(root.get(), "ollamaConnect"));
    ASSERT_TRUE(waitFor([&] { return !view->connectingOllama(); }));
    settle();
    auto *picker = findNamed(root.get(), "ollamaModels");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("count").toInt(), 2);
    EXPECT_EQ(findNamed(root.get(), "ollamaAddress")->property("text").toString(), server.base());
    EXPECT_EQ(findNamed(root.get(), "statusLine")->property("text").toString(), "Connected: 2 models.");
    EXPECT_TRUE(findNamed(root.get(), "saveChatKeys")->isEnabled());
    shoot("chat-connected", 900);

    view->setLmstudioURL("localhost:1234");
    click(findNamed(root.get(), "lmstudioConnect"));
    // There is no waitFor here, unlike the connection above: the red status must be there by the
    // end of the 50 ms that click() spends in settle().
    EXPECT_EQ(findNamed(root.get(), "statusLine")->property("color").value<QColor>(), QColor("#DC2626"));
    shoot("chat-bad-address", 900);
}

TEST_F(SettingsWindowTest, IntegrationsPaneShowsEveryCardSavesAndPicksWatchedWorkflows)
{
    FakeHttpServer server;
    server.route("/api/v1/workflows",
                 FakeHttpReply::json("{\"data\":[{\"name\":\"Nightly <b>sync</b>\"},{\"name\":\"Deploy\"}]}"));
    HttpClient client;
    client.setLogFile(QString());
    http = &client;
    secretItems = {{"n8n-url", server.base()}, {"n8n-api-key", "k"}};
    root.reset();
    view.reset();
    // The state goes last, after the items and the view that use it. Calling build() alone would
    // keep the old state, which was made before these keyring items existed.
    state.reset(); // the keyring is read again with these items
    build();
    window.resize(720, 1900); // the whole pane, Save included, on screen
    root->setSize(window.size());
    view->chooseSection("integrations");
    settle();
    auto *pane = findNamed(root.get(), "pane");
    for (const char *title : {"Resend", "n8n", "Vercel", "GitHub", "Stripe", "Cal.com", "Notion", "Slack", "ClickUp",
                              "HubSpot", "Calendly", "Airtable", "DocuSign", "Figma", "1Password", "Holded", "Dropbox",
                              "Trabajo y productividad", "Pagos y facturación", "Otros"})
        EXPECT_TRUE(findText(pane, title)) << title;
    EXPECT_FALSE(findNamed(root.get(), "noKeyring"));
    // Echo mode 2 is Qt's password mode and 0 is plain text: a key is hidden while the server
    // address stays readable.
    EXPECT_EQ(findNamed(root.get(), "stripeKey")->property("echoMode").toInt(), 2);
    EXPECT_EQ(findNamed(root.get(), "n8nUrl")->property("echoMode").toInt(), 0);
    EXPECT_EQ(findNamed(root.get(), "n8nUrl")->property("text").toString(), server.base());
    shoot("integrations");

    click(findNamed(root.get(), "n8nLoad"));
    ASSERT_TRUE(waitFor([&] { return !view->loadingN8n(); }));
    settle();
    // A name from the service shows as its text, never as markup.
    auto *box = findText(pane, "Nightly <b>sync</b>", "QQuickCheckBox");
    ASSERT_TRUE(box);
    click(box); // unticked: everything else is watched
    // The filter holds the names that stay watched, not the ones left out. Unticking one of the
    // two workflows leaves {"Deploy"}, which the pane reports as 1 of 2.
    EXPECT_EQ(state->n8nWorkflowFilter(), TextSet({"Deploy"}));
    EXPECT_TRUE(findText(pane, "Watching 1 of 2"));
    EXPECT_TRUE(findNamed(root.get(), "n8nClear"));

    auto *field = findNamed(root.get(), "stripeKey");
    field->forceActiveFocus();
    // Key events go to the window and from there to the focused item, hence the forced focus.
    // Typing changes the view's value; the keyring entry is checked after Save has been clicked.
    for (char c : QByteArray("sk_test_typed"))
        QTest::keyClick(&window, c);
    settle();
    EXPECT_EQ(view->stripeKey(), "sk_test_typed");
    click(findNamed(root.get(), "saveIntegrations"));
    EXPECT_EQ(keyring->items().value("stripe-api-key"), "sk_test_typed");
    ASSERT_TRUE(findNamed(root.get(), "statusLine"));
    EXPECT_EQ(findNamed(root.get(), "statusLine")->property("text").toString(), "Integration keys saved to the keyring.");
    shoot("integrations-picked-saved");

    // With this one entry refusing writes, Save must end its message with the name of the key that
    // could not be stored.
    keyring->setLocked("stripe-api-key", true);
    click(findNamed(root.get(), "saveIntegrations"));
    EXPECT_TRUE(findNamed(root.get(), "statusLine")->property("text").toString().endsWith("stripe-api-key"));
    shoot("integrations-keyring-refused");
}

TEST_F(SettingsWindowTest, WithoutAKeyringThePanesSayKeysCannotBeSavedAndOfferNoSave)
{
    // Set before build() so that the new view meets the failing keyring from its start. The Save
    // buttons stay in place but are disabled, which is why they are looked up and then asked for
    // isEnabled().
    keyring->setFailing(true);
    build();
    window.resize(720, 1900);
    root->setSize(window.size());
    view->chooseSection("integrations");
    settle();
    auto *notice = findNamed(root.get(), "noKeyring");
    ASSERT_TRUE(notice);
    const QString noticeText = notice->property("text").toString();
    EXPECT_TRUE(noticeText.contains("keys cannot be saved"));
    EXPECT_FALSE(findNamed(root.get(), "saveIntegrations")->isEnabled());
    shoot("integrations-no-keyring");
    view->chooseSection("chat");
    settle();
    EXPECT_FALSE(findNamed(root.get(), "saveChatKeys")->isEnabled());
    EXPECT_TRUE(findText(findNamed(root.get(), "pane"), noticeText)); // the integrations pane is gone now
    shoot("chat-no-keyring", 900);
}

TEST_F(SettingsWindowTest, TheGeneralPanesDemoButtonStartsAndStopsTheDemo)
{
    const AgentTask mainPill(QStringLiteral("integration_claude"), QStringLiteral("Claude"), QStringLiteral("#D97757"),
                             BotState::idle, {}, AgentSource::agent);
    const AgentTask other(QStringLiteral("agent_gemini"), QStringLiteral("Gemini"), QStringLiteral("#4285F4"),
                          BotState::working, {QStringLiteral("real work")}, AgentSource::agent);
    state->setTasks({mainPill, other});
    NotificationCenter center;
    RecapStore recap(RecapStore::Dependencies{&store, &time, home.path() + QStringLiteral("/recap.json")});
    DemoEngine::Dependencies deps;
    deps.state = state.get();
    deps.scheduler = &time;
    deps.clock = &time;
    deps.sound = &cues;
    deps.center = &center;
    deps.recap = &recap;
    // The engine keeps pointers to the state, the centre and the recap store, so those are
    // declared before it and destroyed after it.
    DemoEngine demoEngine(deps);
    demo = &demoEngine;
    build();
    view->chooseSection(QStringLiteral("general"));
    settle();

    QQuickItem *button = findNamed(root.get(), "demoButton");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Start demo"));
    click(button);
    EXPECT_TRUE(demoEngine.isActive());
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Stop demo"));
    EXPECT_EQ(state->stripeBalance(), 124750);
    shoot(QStringLiteral("general-demo-running"));
    click(button);
    EXPECT_FALSE(demoEngine.isActive());
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Start demo"));
    // Stopping must bring back the very tasks from before the demo, in order. The extra
    // parentheses keep the macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ(state->tasks(), (TaskList{mainPill, other}));
    // The engine is a local and dies at the end of this test, before TearDown() runs. The items
    // and the view made with it are therefore dropped here first, and the fixture's pointer is
    // cleared.
    root.reset();
    view.reset();
    demo = nullptr;
}
