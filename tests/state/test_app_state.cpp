// Start-up of the application state: start values, the order in which the
// stored settings are read, their fallbacks, what is written back, and the
// order in which observers see an assignment.

#include "app_state_fixture.h"

#include "model/pill_catalog.h"


namespace {

// Compared as a whole list, so a missing, extra, repeated or moved read fails the tests that use
// it. autoCloseIntervalMigration comes right after autoCloseInterval, whereas the three pill flags
// are read at the very end, after activeIntegrations. A new setting needs its key inserted here at
// the position where start-up reads it.
const QStringList kReadOrder = {
    // phase 1
    "workspace.taskWidth", "workspace.taskHeight", "companionCount", "islandOffsetX",
    "islandOffsetY", "animationsEnabled", "recapEnabled", "recapHideProjects", "pillOutfits",
    "AppleLanguages",
    // phase 2
    "soundEnabled", "soundVolume", "nubboOutfit", "pillColors", "claudeModel", "chatProvider",
    "googleChatModel", "openAIChatModel", "ollamaChatModel", "lmstudioChatModel",
    "ollamaServerURL", "lmstudioServerURL", "openOnHover", "autoCloseInterval",
    "autoCloseIntervalMigration", "absenceInterval", "greetThreshold", "hotkeyEnabled",
    "hotkeyFlags", "hotkeyCode", "islandDisplay", "vercelProjectFilter", "n8nWorkflowFilter",
    "activeIntegrations", "mainPill", "claudePlanUsage", "showPlanInNotch",
    "showCodexPlanInNotch",
    // pill migrations
    "googleTasksPillsMigration", "tasksPillMigration", "recorderPillMigration"};

// Duplicates collapse and order is lost, so comparisons against the result check membership alone.
TextSet textSet(const QStringList &list)
{
    return TextSet(list.cbegin(), list.cend());
}

} // namespace

// Runs on an empty store with no migration flag set, so the values seen here are the start values
// after the migrations have run.
TEST_F(AppStateTest, FirstLaunchStartValues)
{
    AppState &s = make();

    EXPECT_EQ(s.mode(), IslandMode::compact); // the pill tasks open the hidden island
    EXPECT_EQ(s.view(), IslandView::overview);
    EXPECT_FALSE(s.workspaceBig());
    EXPECT_EQ(s.taskPanelSize(), QSizeF(360, 320));
    EXPECT_EQ(s.companionCount(), 1);
    EXPECT_EQ(s.incomingNotice(), 0);
    EXPECT_FALSE(s.stateOverride());
    EXPECT_EQ(s.notchWidth(), 184);
    EXPECT_EQ(s.notchHeight(), 32);
    EXPECT_TRUE(s.hasNotch());
    EXPECT_FALSE(s.lastExternalApp());
    EXPECT_EQ(s.mousePosition(), QPointF(0, 0));
    // The clock is virtual and nothing here advances it, which is why exact equality with the
    // current time holds.
    EXPECT_EQ(s.lastMouseMove(), time.now());
    EXPECT_EQ(s.lastActivity(), time.now());
    EXPECT_TRUE(s.isPresent());
    EXPECT_FALSE(s.isPinned());
    EXPECT_EQ(s.islandOffset(), QSizeF(0, 0));
    EXPECT_FALSE(s.collapseCountdown());
    EXPECT_FALSE(s.cardSelection());
    EXPECT_EQ(s.cardItemCount(), 0);
    EXPECT_EQ(s.uploadProgress(), 0);
    EXPECT_FALSE(s.uploadStartTime());
    EXPECT_EQ(s.uploadDuration(), 2.4);
    EXPECT_FALSE(s.fileDragOver());
    EXPECT_TRUE(s.soundEnabled());
    EXPECT_TRUE(s.animationsEnabled());
    EXPECT_TRUE(s.recapEnabled());
    EXPECT_FALSE(s.recapHideProjects());
    EXPECT_TRUE(s.nubboOutfitSelection().isAutomatic());
    EXPECT_TRUE(s.pillColors().isEmpty());
    EXPECT_FALSE(s.wardrobePreviewOutfit());
    EXPECT_TRUE(s.pillOutfits().isEmpty());
    EXPECT_EQ(s.claudeModel(), "claude-sonnet-4-6");
    EXPECT_EQ(s.chatProvider(), ChatProvider::anthropic);
    EXPECT_EQ(s.googleChatModel(), "gemini-2.0-flash");
    EXPECT_EQ(s.openAIChatModel(), "gpt-4o");
    EXPECT_EQ(s.ollamaChatModel(), "llama3.2");
    EXPECT_EQ(s.lmstudioChatModel(), "local-model");
    EXPECT_EQ(s.ollamaServerURL(), "");
    EXPECT_EQ(s.lmstudioServerURL(), "");
    EXPECT_EQ(s.mainPillId(), "integration_claude");
    EXPECT_TRUE(s.fetchedProviderModels().isEmpty());
    EXPECT_TRUE(s.providerModelFetchError().isEmpty());
    EXPECT_TRUE(s.loadingProviderModels().isEmpty());
    EXPECT_DOUBLE_EQ(s.soundVolume(), 0.12);
    EXPECT_EQ(s.appLanguage(), "");
    EXPECT_FALSE(s.promptContext());
    EXPECT_FALSE(s.droppedFile());
    EXPECT_FALSE(s.noteMessage());
    EXPECT_FALSE(s.openOnHover());
    EXPECT_EQ(s.autoCloseInterval(), 15);
    EXPECT_EQ(s.absenceInterval(), 180);
    EXPECT_EQ(s.greetThresholdSeconds(), 120);
    EXPECT_FALSE(s.hotkeyEnabled());
    // 0x120000 is 0x100000 | 0x20000, or 1179648 in decimal.
    EXPECT_EQ(s.hotkeyFlags(), 0x120000u);
    EXPECT_EQ(s.hotkeyCode(), 45);
    EXPECT_EQ(s.islandDisplay(), IslandDisplayChoice::notch());
    EXPECT_TRUE(s.vercelProjectFilter().isEmpty());
    EXPECT_TRUE(s.n8nWorkflowFilter().isEmpty());
    EXPECT_FALSE(s.searchResult());
    EXPECT_TRUE(s.vercelDeployments().isEmpty());
    EXPECT_TRUE(s.resendEmails().isEmpty());
    EXPECT_FALSE(s.resendTotal());
    EXPECT_FALSE(s.githubStats());
    EXPECT_FALSE(s.githubPulse());
    EXPECT_FALSE(s.githubActivity());
    EXPECT_TRUE(s.stripePayments().isEmpty());
    EXPECT_EQ(s.stripeBalance(), 0);
    EXPECT_EQ(s.stripeDisplayBalance(), 0);
    EXPECT_EQ(s.stripeCurrency(), "eur");
    EXPECT_FALSE(s.stripeLoaded());
    EXPECT_FALSE(s.stripeError());
    EXPECT_TRUE(s.calcomBookings().isEmpty());
    EXPECT_FALSE(s.calcomLoaded());
    EXPECT_FALSE(s.calcomError());
    EXPECT_TRUE(s.notionPages().isEmpty());
    EXPECT_FALSE(s.notionLoaded());
    EXPECT_FALSE(s.notionError());
    EXPECT_TRUE(s.n8nRuns().isEmpty());
    EXPECT_TRUE(s.chatHistory().isEmpty());
    EXPECT_FALSE(s.pendingApproval());
    EXPECT_FALSE(s.pendingQuestion());
    EXPECT_TRUE(s.sessionDiffs().isEmpty());
    EXPECT_FALSE(s.musicPlaying());
    EXPECT_FALSE(s.musicAutomationDenied());
    EXPECT_FALSE(s.claudePlanUsage());
    EXPECT_FALSE(s.showPlanInNotch());
    EXPECT_FALSE(s.demoPlanUsageOverride());
    // Follows the fixture's relayInstalled, which is false unless a test sets it.
    EXPECT_FALSE(s.planRelayInstalled());
    EXPECT_FALSE(s.showingPlanDetail());
    EXPECT_FALSE(s.showCodexPlanInNotch());
    EXPECT_FALSE(s.codexPlanUsage());
    EXPECT_FALSE(s.planDetailIsCodex());

    // The pill migrations of a first launch.
    EXPECT_EQ(s.activeIntegrations(),
              textSet({"integration_n8n", "integration_github", "integration_tasks",
                       "integration_gmail", "integration_google", "integration_record"}));
    // The focus lands on a pill that the migrations added. The task list below is compared in
    // order and has seven entries against six active integrations, because integration_claude is
    // listed without being in the active set.
    EXPECT_EQ(s.focusId(), "integration_tasks");
    EXPECT_EQ(taskIds(), QStringList({"integration_claude", "integration_tasks",
                                      "integration_gmail", "integration_google",
                                      "integration_record", "integration_n8n",
                                      "integration_github"}));

    // What the first launch leaves behind.
    EXPECT_EQ(settings.peek("nubboOutfit"), QVariant("auto"));
    // With no colours to keep, the key is removed instead of being stored as an empty map. The key
    // was absent from the beginning, so the removal log is the one place where this shows.
    EXPECT_TRUE(settings.removals.contains("pillColors"));
    EXPECT_FALSE(settings.peek("pillColors"));
    // A single entry means start-up passed the volume on exactly once. The property is a double
    // but setVolume takes a float, hence the 0.12f.
    EXPECT_EQ(sound.volumes, QList<float>{0.12f});
    for (const char *flag : {"googleTasksPillsMigration", "tasksPillMigration",
                             "recorderPillMigration", "autoCloseIntervalMigration"})
        EXPECT_EQ(settings.peek(flag), QVariant(true)) << flag;
}

// Nothing is stored here, so this covers the order of lookups that find no value.
TEST_F(AppStateTest, ReadsTheStoredSettingsInOrder)
{
    make();
    EXPECT_EQ(settings.reads, kReadOrder);
}

TEST_F(AppStateTest, FullSettingsAreReadInTheSameOrderAndOnlyAssignedOnesWrittenBack)
{
    // The second window is left empty to take that through encoding and decoding as well.
    // updatedAt lies 10000 seconds before the time held in the first window.
    PlanUsage usage{PlanWindow{41.5, fromReferenceSeconds(800000000)}, std::nullopt,
                    fromReferenceSeconds(799990000)};
    // The C++ types matter as much as the values: companionCount is an int because a double is
    // refused, as the fallback cases show with 4.0. Sets are stored as JSON bytes, not text. "web"
    // appears twice and "#00ff00" is in lower case on purpose, to show that start-up drops the
    // duplicate and normalises the colour.
    const QList<QPair<QString, QVariant>> stored = {
        {"workspace.taskWidth", 400.0},   {"workspace.taskHeight", 300.0},
        {"companionCount", 3},            {"islandOffsetX", -30.0},
        {"islandOffsetY", 5.0},           {"animationsEnabled", false},
        {"recapEnabled", false},          {"recapHideProjects", true},
        {"pillOutfits", QVariantMap{{"agent_codex", "costume.dino"}}},
        {"AppleLanguages", QVariantList{"pt-BR", "en"}},
        {"soundEnabled", false},          {"soundVolume", 0.2},
        {"nubboOutfit", "costume.frog"},  {"pillColors", QVariantMap{{"integration_github", "#00ff00"}}},
        {"claudeModel", "claude-opus"},   {"chatProvider", "ollama"},
        {"googleChatModel", "g"},         {"openAIChatModel", "o"},
        {"ollamaChatModel", "l"},         {"lmstudioChatModel", "m"},
        {"ollamaServerURL", "http://localhost:11434"},
        {"lmstudioServerURL", "http://localhost:1234"},
        {"openOnHover", true},            {"autoCloseInterval", 30.0},
        {"absenceInterval", 600.0},       {"greetThreshold", 90.0},
        {"hotkeyEnabled", true},          {"hotkeyFlags", 0x40000},
        {"hotkeyCode", 12},               {"islandDisplay", "display:ABC-1"},
        {"vercelProjectFilter", jsonTextArray({"web", "web", "api"})},
        {"n8nWorkflowFilter", jsonTextArray({"daily"})},
        {"activeIntegrations", jsonTextArray({"integration_github", "agent_codex"})},
        {"mainPill", "agent_cursor"},     {"claudePlanUsage", usage.encoded()},
        {"showPlanInNotch", true},        {"showCodexPlanInNotch", true},
    };
    for (const auto &[key, value] : stored)
        ASSERT_TRUE(settings.setValue(key, value)) << key.toStdString();
    // On a first launch the pill migrations change the active set; with their flags set, the two
    // stored integrations must come through exactly as they are.
    markMigrated();
    settings.setBool("autoCloseIntervalMigration", true);
    // Filling the store above went through setValue and was logged. Without this, the checks for
    // keys that must not be written back would see the test's own writes.
    settings.clearLog();

    AppState &s = make();
    // The same list as for an empty store: finding a value neither skips nor adds a read.
    EXPECT_EQ(settings.reads, kReadOrder);

    EXPECT_EQ(s.taskPanelSize(), QSizeF(400, 300));
    EXPECT_EQ(s.companionCount(), 3);
    EXPECT_EQ(s.islandOffset(), QSizeF(-30, 5));
    EXPECT_FALSE(s.animationsEnabled());
    EXPECT_FALSE(s.recapEnabled());
    EXPECT_TRUE(s.recapHideProjects());
    EXPECT_EQ(s.pillOutfits(), (TextMap{{"agent_codex", "costume.dino"}}));
    // The first entry of the stored language list wins; "en" is ignored.
    EXPECT_EQ(s.appLanguage(), "pt-BR");
    EXPECT_FALSE(s.soundEnabled());
    EXPECT_DOUBLE_EQ(s.soundVolume(), 0.2);
    // Checks that the stored 0.2 reached the sound engine and not just the property.
    EXPECT_EQ(sound.volumes.last(), 0.2f);
    EXPECT_EQ(s.nubboOutfitSelection().rawValue(), "costume.frog");
    EXPECT_EQ(s.pillColors(), (TextMap{{"integration_github", "#00FF00"}}));
    EXPECT_EQ(s.claudeModel(), "claude-opus");
    EXPECT_EQ(s.chatProvider(), ChatProvider::ollama);
    EXPECT_EQ(s.googleChatModel(), "g");
    EXPECT_EQ(s.openAIChatModel(), "o");
    EXPECT_EQ(s.ollamaChatModel(), "l");
    EXPECT_EQ(s.lmstudioChatModel(), "m");
    EXPECT_EQ(s.ollamaServerURL(), "http://localhost:11434");
    EXPECT_EQ(s.lmstudioServerURL(), "http://localhost:1234");
    EXPECT_TRUE(s.openOnHover());
    EXPECT_EQ(s.autoCloseInterval(), 30);
    EXPECT_EQ(s.absenceInterval(), 600);
    EXPECT_EQ(s.greetThresholdSeconds(), 90);
    EXPECT_TRUE(s.hotkeyEnabled());
    EXPECT_EQ(s.hotkeyFlags(), 0x40000u);
    EXPECT_EQ(s.hotkeyCode(), 12);
    EXPECT_EQ(s.islandDisplay(), IslandDisplayChoice::display("ABC-1"));
    EXPECT_EQ(s.vercelProjectFilter(), textSet({"web", "api"}));
    EXPECT_EQ(s.n8nWorkflowFilter(), textSet({"daily"}));
    EXPECT_EQ(s.activeIntegrations(), textSet({"integration_github", "agent_codex"}));
    EXPECT_EQ(s.mainPillId(), "agent_cursor");
    ASSERT_TRUE(s.claudePlanUsage());
    // 41.5 has an exact binary form, so plain equality is fine after the trip through the encoded
    // bytes.
    EXPECT_EQ(s.claudePlanUsage()->fiveHour->usedPct, 41.5);
    EXPECT_EQ(s.claudePlanUsage()->updatedAt, usage.updatedAt);
    EXPECT_TRUE(s.showPlanInNotch());
    EXPECT_TRUE(s.showCodexPlanInNotch());
    // The GitHub pill was drawn in the stored colour.
    const auto github = std::find_if(s.tasks().cbegin(), s.tasks().cend(),
                                     [](const AgentTask &t) { return t.id == "integration_github"; });
    // Must be an ASSERT, as the next line dereferences the iterator.
    ASSERT_NE(github, s.tasks().cend());
    EXPECT_EQ(github->color, "#00FF00");

    // Stored directly at start, so never written back.
    for (const char *key : {"absenceInterval", "greetThreshold", "hotkeyFlags", "hotkeyCode"})
        EXPECT_FALSE(settings.writes.contains(key)) << key;
    // Phase 1 reads nothing back either.
    for (const char *key : {"companionCount", "islandOffsetX", "animationsEnabled", "pillOutfits",
                            "AppleLanguages", "workspace.taskWidth"})
        EXPECT_FALSE(settings.writes.contains(key)) << key;
    // The set is written back without its duplicate.
    const auto filter = settings.peek("vercelProjectFilter");
    // Guards the dereference below.
    ASSERT_TRUE(filter);
    // Three stored names shrink to two. The size is compared, not the bytes, because a set
    // promises no order for its elements.
    EXPECT_EQ(QJsonDocument::fromJson(filter->toByteArray()).array().size(), 2);
}

// A stored value that cannot be used leaves the start value.
TEST_F(AppStateTest, StoredSettingFallbacks)
{
    // One start of the state: what is stored beforehand and what must hold afterwards.
    struct Case
    {
        const char *name;
        // Types are part of a case. companionCount accepts neither the text "4" nor the double
        // 4.0, while soundVolume takes the integer 1 as 1.0 but refuses the text "0.5".
        QList<QPair<QString, QVariant>> stored;
        // Receives the freshly made state and is called inside the loop, so a failure is reported
        // under the name of its case.
        std::function<void(AppState &)> check;
    };
    // Out-of-range values are handled in two ways. companionCount is clamped, 0 to 1 and 12 to 8,
    // whereas a hotkeyCode of 65536 or -3 is dropped for the start value 45, with 65535 still
    // accepted. Blanks differ too: claudeModel falls back when it holds nothing but spaces and
    // tabs, Unicode spaces included, yet takes a line break; googleChatModel falls back when empty
    // but takes a single blank. An empty JSON array is a valid active set, unlike broken JSON, a
    // mixed array or the same JSON stored as text.
    const QList<Case> cases = {
        {"companion 0 gives 1", {{"companionCount", 0}},
         [](AppState &s) { EXPECT_EQ(s.companionCount(), 1); }},
        {"companion 12 gives 8", {{"companionCount", 12}},
         [](AppState &s) { EXPECT_EQ(s.companionCount(), 8); }},
        {"companion as text gives 1", {{"companionCount", "4"}},
         [](AppState &s) { EXPECT_EQ(s.companionCount(), 1); }},
        {"companion as double gives 1", {{"companionCount", 4.0}},
         [](AppState &s) { EXPECT_EQ(s.companionCount(), 1); }},
        {"animations as number stays on", {{"animationsEnabled", 0}},
         [](AppState &s) { EXPECT_TRUE(s.animationsEnabled()); }},
        {"pill outfits with a number value", {{"pillOutfits", QVariantMap{{"a", "none"}, {"b", 3}}}},
         [](AppState &s) { EXPECT_TRUE(s.pillOutfits().isEmpty()); }},
        {"languages not all text", {{"AppleLanguages", QVariantList{"en", 1}}},
         [](AppState &s) { EXPECT_EQ(s.appLanguage(), ""); }},
        {"empty language list", {{"AppleLanguages", QVariantList{}}},
         [](AppState &s) { EXPECT_EQ(s.appLanguage(), ""); }},
        {"sound volume as integer", {{"soundVolume", 1}},
         [](AppState &s) { EXPECT_EQ(s.soundVolume(), 1.0); }},
        {"sound volume as text", {{"soundVolume", "0.5"}},
         [](AppState &s) { EXPECT_DOUBLE_EQ(s.soundVolume(), 0.12); }},
        {"unknown outfit becomes auto", {{"nubboOutfit", "tophat"}},
         [](AppState &s) { EXPECT_TRUE(s.nubboOutfitSelection().isAutomatic()); }},
        {"claude model of blanks", {{"claudeModel", "   "}},
         [](AppState &s) { EXPECT_EQ(s.claudeModel(), "claude-sonnet-4-6"); }},
        {"claude model of spaces and tabs", {{"claudeModel", " \t "}},
         [](AppState &s) { EXPECT_EQ(s.claudeModel(), "claude-sonnet-4-6"); }},
        {"claude model of Unicode spaces", {{"claudeModel", QString::fromUtf8("\u00A0\u2003\u3000\u202F\t")}},
         [](AppState &s) { EXPECT_EQ(s.claudeModel(), "claude-sonnet-4-6"); }},
        {"claude model with blanks kept as is", {{"claudeModel", " opus "}},
         [](AppState &s) { EXPECT_EQ(s.claudeModel(), " opus "); }},
        {"claude model of a line break is taken", {{"claudeModel", "\n"}},
         [](AppState &s) { EXPECT_EQ(s.claudeModel(), "\n"); }},
        {"unknown provider", {{"chatProvider", "Anthropic"}},
         [](AppState &s) { EXPECT_EQ(s.chatProvider(), ChatProvider::anthropic); }},
        {"google model of one blank is taken", {{"googleChatModel", " "}},
         [](AppState &s) { EXPECT_EQ(s.googleChatModel(), " "); }},
        {"empty google model", {{"googleChatModel", ""}},
         [](AppState &s) { EXPECT_EQ(s.googleChatModel(), "gemini-2.0-flash"); }},
        {"auto-close as text", {{"autoCloseInterval", "30"}},
         [](AppState &s) { EXPECT_EQ(s.autoCloseInterval(), 15); }},
        {"negative hotkey flags", {{"hotkeyFlags", -1}},
         [](AppState &s) { EXPECT_EQ(s.hotkeyFlags(), 0x120000u); }},
        {"hotkey code past 16 bits", {{"hotkeyCode", 65536}},
         [](AppState &s) { EXPECT_EQ(s.hotkeyCode(), 45); }},
        {"negative hotkey code", {{"hotkeyCode", -3}},
         [](AppState &s) { EXPECT_EQ(s.hotkeyCode(), 45); }},
        {"largest hotkey code", {{"hotkeyCode", 65535}},
         [](AppState &s) { EXPECT_EQ(s.hotkeyCode(), 65535); }},
        {"display menu bar", {{"islandDisplay", "menuBar"}},
         [](AppState &s) { EXPECT_EQ(s.islandDisplay(), IslandDisplayChoice::menuBar()); }},
        {"display: with nothing after it", {{"islandDisplay", "display:"}},
         [](AppState &s) { EXPECT_EQ(s.islandDisplay(), IslandDisplayChoice::notch()); }},
        {"active set not an array of texts", {{"activeIntegrations", jsonTextArray({}) + "x"}},
         [](AppState &s) { EXPECT_TRUE(s.activeIntegrations().contains("integration_vercel")); }},
        {"active set with a number", {{"activeIntegrations", QByteArray("[\"integration_n8n\",1]")}},
         [](AppState &s) { EXPECT_TRUE(s.activeIntegrations().contains("integration_vercel")); }},
        {"active set stored as text", {{"activeIntegrations", "[\"integration_n8n\"]"}},
         [](AppState &s) { EXPECT_TRUE(s.activeIntegrations().contains("integration_vercel")); }},
        {"empty active set", {{"activeIntegrations", jsonTextArray({})}},
         [](AppState &s) { EXPECT_TRUE(s.activeIntegrations().isEmpty()); }},
        {"main pill of another category", {{"mainPill", "integration_github"}},
         [](AppState &s) { EXPECT_EQ(s.mainPillId(), "integration_claude"); }},
        {"main pill not in the catalogue", {{"mainPill", "agent_CODEX"}},
         [](AppState &s) { EXPECT_EQ(s.mainPillId(), "integration_claude"); }},
        {"workspace main pill", {{"mainPill", "agent_codex"}},
         [](AppState &s) { EXPECT_EQ(s.mainPillId(), "agent_codex"); }},
        {"plan usage without updatedAt", {{"claudePlanUsage", QByteArray("{\"fiveHour\":null}")}},
         [](AppState &s) { EXPECT_FALSE(s.claudePlanUsage()); }},
        {"plan usage with a null window",
         {{"claudePlanUsage", QByteArray("{\"fiveHour\":null,\"updatedAt\":5}")}},
         [](AppState &s) {
             // ASSERT leaves just this lambda, which is enough to skip the dereference below; the
             // remaining cases still run.
             ASSERT_TRUE(s.claudePlanUsage());
             EXPECT_FALSE(s.claudePlanUsage()->fiveHour);
         }},
        {"plan usage not data", {{"claudePlanUsage", "{\"updatedAt\":5}"}},
         [](AppState &s) { EXPECT_FALSE(s.claudePlanUsage()); }},
    };
    // The cases share one fixture, so each pass has to undo what the previous start-up wrote back.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings.wipe();
        // Has to follow wipe(), which deletes the flags too. The fallback cases for the active set
        // look for integration_vercel, which is in the start set with the migrations done but
        // missing from the set a first launch ends with.
        markMigrated();
        for (const auto &[key, value] : c.stored)
            ASSERT_TRUE(settings.setValue(key, value));
        // make() replaces the state of the previous case.
        c.check(make());
    }
}

// Complements the fallback cases: here the corrected value must also land in storage, so that the
// next start finds it already valid.
TEST_F(AppStateTest, StartupWritesTheConvertedValuesBack)
{
    settings.setText("islandDisplay", "display:");
    settings.setText("nubboOutfit", "tophat");
    // " f4505e " is trimmed, put in upper case and given its "#", which yields "#F4505E". The
    // entry with the number 5 is dropped on its own, whereas a number among the pillOutfits values
    // empties that whole map.
    settings.setValue("pillColors", QVariantMap{{"integration_github", " f4505e "}, {"x", 5}});
    make();
    EXPECT_EQ(settings.peek("islandDisplay"), QVariant("notch"));
    EXPECT_EQ(settings.peek("nubboOutfit"), QVariant("auto"));
    EXPECT_EQ(settings.peek("pillColors"), QVariant(QVariantMap{{"integration_github", "#F4505E"}}));
}

// The old default of 60 s becomes 15 s once; a 60 chosen afterwards stays.
TEST_F(AppStateTest, AutoCloseSixtyIsMigratedOnlyOnce)
{
    // No migration flag is set yet, so the first make() treats this 60 as the old default.
    settings.setDouble("autoCloseInterval", 60);
    EXPECT_EQ(make().autoCloseInterval(), 15);
    // Both the replaced value and the flag must be stored; with the flag missing, the 60 chosen
    // below would be turned into 15 at the next start.
    EXPECT_EQ(settings.peek("autoCloseInterval"), QVariant(15.0));
    EXPECT_EQ(settings.peek("autoCloseIntervalMigration"), QVariant(true));

    // From here on the 60 is a choice, because the flag has been stored.
    state->setAutoCloseInterval(60);
    // Ends the old state before the next one reads the settings, as a real restart would.
    state.reset();
    EXPECT_EQ(make().autoCloseInterval(), 60);
    state.reset();
    // A second restart shows that the first one left both the value and the flag intact.
    EXPECT_EQ(make().autoCloseInterval(), 60);
    EXPECT_EQ(settings.peek("autoCloseInterval"), QVariant(60.0));
}

// The flag must not depend on finding an old value. If the first start skipped it because nothing
// was stored, a 60 set during that run would be migrated to 15 at the second start.
TEST_F(AppStateTest, AutoCloseMigrationFlagIsSetEvenWithNothingStored)
{
    make();
    state->setAutoCloseInterval(60);
    state.reset();
    EXPECT_EQ(make().autoCloseInterval(), 60);
}

TEST_F(AppStateTest, AutoCloseOtherValuesAreKept)
{
    // The migration flag is unset here, so the migration does run, and it has to leave anything
    // but 60 alone. The value is stored as an integer, which is accepted for this setting although
    // it is written as a double.
    settings.setInt("autoCloseInterval", 30);
    EXPECT_EQ(make().autoCloseInterval(), 30);
}

TEST_F(AppStateTest, PersistedPropertiesWriteTheirKeys)
{
    AppState &s = make();
    // Drops the writes made by start-up, so that the count for showPlanInNotch further down covers
    // this test's assignments alone.
    settings.clearLog();

    s.setCompanionCount(12);
    // The property keeps the assigned 12 while storage gets the clamped 8. The two therefore
    // differ until the next start, which reads the stored number.
    EXPECT_EQ(s.companionCount(), 12);
    EXPECT_EQ(settings.peek("companionCount"), QVariant(qint64(8)));
    s.setCompanionCount(0);
    // Clamped at the lower end: 0 is stored as 1, and that 1 is what the restarted state reports
    // below.
    EXPECT_EQ(settings.peek("companionCount"), QVariant(qint64(1)));

    s.setIslandOffset(QSizeF(-30, 5));
    // One property is split over two keys, width to X and height to Y.
    EXPECT_EQ(settings.peek("islandOffsetX"), QVariant(-30.0));
    EXPECT_EQ(settings.peek("islandOffsetY"), QVariant(5.0));

    s.setGreetThresholdSeconds(45);
    // The key is shorter than the property's name; the next line makes sure nothing is stored
    // under the longer one.
    EXPECT_EQ(settings.peek("greetThreshold"), QVariant(45.0));
    EXPECT_FALSE(settings.peek("greetThresholdSeconds"));

    s.setHotkeyFlags(0x100000 | 0x20000);
    // 0x100000 is 1048576 and 0x20000 is 131072, together 1179648. Flags are stored as a signed
    // 64-bit number.
    EXPECT_EQ(settings.peek("hotkeyFlags"), QVariant(qint64(1179648)));
    s.setHotkeyCode(12);
    EXPECT_EQ(settings.peek("hotkeyCode"), QVariant(qint64(12)));
    s.setAbsenceInterval(60);
    EXPECT_EQ(settings.peek("absenceInterval"), QVariant(60.0));

    s.setIslandDisplay(IslandDisplayChoice::display("UUID-9"));
    EXPECT_EQ(settings.peek("islandDisplay"), QVariant("display:UUID-9"));
    s.setIslandDisplay(IslandDisplayChoice::notch());
    EXPECT_EQ(settings.peek("islandDisplay"), QVariant("notch"));

    // false is already the current value, yet it is written: assignments are stored without
    // comparing old and new, which gives the two writes counted below.
    s.setShowPlanInNotch(false);
    s.setShowPlanInNotch(true);
    EXPECT_EQ(settings.writes.count("showPlanInNotch"), 2);
    EXPECT_EQ(settings.peek("showPlanInNotch"), QVariant(true));

    s.setChatProvider(ChatProvider::lmstudio);
    EXPECT_EQ(settings.peek("chatProvider"), QVariant("lmstudio"));
    s.setMainPillId("agent_codex");
    EXPECT_EQ(settings.peek("mainPill"), QVariant("agent_codex"));

    s.setSoundVolume(0.05);
    EXPECT_EQ(settings.peek("soundVolume"), QVariant(0.05));
    // The assignment also reaches the sound engine at once, converted to float.
    EXPECT_EQ(sound.volumes.last(), 0.05f);

    // Cleared again so that any write seen next can come from setAppLanguage alone. The language
    // is read from AppleLanguages at start, but assigning it stores nothing.
    settings.clearLog();
    s.setAppLanguage("de");
    EXPECT_TRUE(settings.writes.isEmpty());

    // Everything written comes back at the next start.
    state.reset();
    // The reference s belongs to the destroyed state from here on and must not be used.
    AppState &again = make();
    EXPECT_EQ(again.islandOffset(), QSizeF(-30, 5));
    // The last stored count, from the assignment of 0.
    EXPECT_EQ(again.companionCount(), 1);
    EXPECT_EQ(again.greetThresholdSeconds(), 45);
    EXPECT_EQ(again.hotkeyFlags(), 0x120000u);
    EXPECT_EQ(again.hotkeyCode(), 12);
    EXPECT_EQ(again.chatProvider(), ChatProvider::lmstudio);
    EXPECT_EQ(again.mainPillId(), "agent_codex");
}

TEST_F(AppStateTest, ActiveIntegrationsWithoutGitHubDropTheGitHubData)
{
    AppState &s = make();
    // Both values have to be present first, or their absence at the end would prove nothing.
    s.setGithubPulse(GitHubPulse{"me", {}, {}, {}, time.now()});
    s.setGithubActivity(GitHubActivity{3, {}, time.now()});
    // A copy: editing it changes nothing in the state until it is assigned back.
    TextSet active = s.activeIntegrations();
    // Removing another integration first shows that a change of the set alone does not clear the
    // data; GitHub has to be gone from it.
    active.remove("integration_n8n");
    s.setActiveIntegrations(active); // GitHub stays: the data stays
    EXPECT_TRUE(s.githubPulse());
    active.remove("integration_github");
    s.setActiveIntegrations(active);
    EXPECT_FALSE(s.githubPulse());
    EXPECT_FALSE(s.githubActivity());
}

// An assignment is seen in this order: will-change, the publisher's sinks
// (old value still readable), storage and change handler, then NOTIFY.
TEST_F(AppStateTest, ObserversSeeAnAssignmentInOrder)
{
    AppState &s = make();
    // Gives the key a stored value to start from, since a missing one would be logged as "off" by
    // the lambda below.
    settings.setBool("soundEnabled", true);
    QStringList log;
    // Goes through peek(), so looking at storage from inside the observers leaves the read log
    // untouched.
    const auto stored = [this] {
        return settings.peek("soundEnabled").value_or(QVariant()).toBool() ? "on" : "off";
    };
    // This signal carries the name of the property, so other properties have to be filtered out
    // here.
    QObject::connect(&s, &AppState::willChange, [&](const QByteArray &name) {
        if (name == "soundEnabled")
            log << QString("will: property %1, stored %2")
                       .arg(s.soundEnabled() ? "on" : "off", stored());
    });
    // The sink is called once right away with the current value, which makes the first line of the
    // log. The returned token must be kept, because the subscription ends with it.
    Subscription sub = s.soundEnabledPublisher().sink([&](const bool &next) {
        log << QString("sink: next %1, property %2, stored %3")
                   .arg(next ? "on" : "off", s.soundEnabled() ? "on" : "off", stored());
    });
    // By now both the property and storage hold the new value, so a handler may read either.
    QObject::connect(&s, &AppState::soundEnabledChanged, [&] {
        log << QString("changed: property %1, stored %2")
                   .arg(s.soundEnabled() ? "on" : "off", stored());
    });

    s.setSoundEnabled(false);
    s.setSoundEnabled(false); // equal values are announced again
    // Seven lines: one from subscribing and three for each of the two assignments. In the first
    // round the old value is still readable in the will and sink lines; in the second it already
    // equals the new one, and the full sequence runs regardless.
    EXPECT_EQ(log, QStringList({
                       "sink: next on, property on, stored on", // current value on subscribe
                       "will: property on, stored on",
                       "sink: next off, property on, stored on",
                       "changed: property off, stored off",
                       "will: property off, stored off",
                       "sink: next off, property off, stored off",
                       "changed: property off, stored off",
                   }));
}

TEST_F(AppStateTest, SubscriptionsEndWithTheirToken)
{
    AppState &s = make();
    QList<IslandMode> seen;
    {
        // The inner block sets the lifetime of the token; leaving it unsubscribes.
        Subscription sub = s.modePublisher().sink([&](const IslandMode &m) { seen << m; });
        s.setMode(IslandMode::expanded);
        s.setMode(IslandMode::expanded);
    }
    // Happens after the token is gone, so hidden must not show up in the list. That leaves compact
    // from subscribing and expanded twice.
    s.setMode(IslandMode::hidden);
    EXPECT_EQ(seen, QList<IslandMode>({IslandMode::compact, IslandMode::expanded,
                                       IslandMode::expanded}));
    // The publisher must drop the entry itself, not merely stop calling it.
    EXPECT_EQ(s.modePublisher().sinkCount(), 0u);

    // A sink may end its own subscription while it is being called.
    Subscription self;
    int calls = 0;
    // The first call happens inside sink(), before self has been assigned, so there is no token to
    // reset yet. That is why the lambda waits for its second call.
    self = s.viewPublisher().sink([&](const IslandView &) {
        if (++calls == 2)
            self.reset();
    });
    // Second call: the sink resets its own token while the publisher is still delivering to it.
    s.setView(IslandView::tasks);
    // No longer delivered, so the count stays at 2.
    s.setView(IslandView::recap);
    EXPECT_EQ(calls, 2);
}

TEST_F(AppStateTest, QtPropertiesNotifyAfterStorage)
{
    AppState &s = make();
    int notified = 0;
    QVariant seen;
    QObject::connect(&s, &AppState::modeChanged, [&] {
        ++notified;
        // Read inside the handler through the Qt property system, so a notification sent before
        // the new mode is in place would capture the old one.
        seen = s.property("mode");
    });
    // setProperty returns true just for a declared, writable property with a value of a fitting
    // type, so this also checks that mode is exposed to Qt with its enum type.
    ASSERT_TRUE(s.setProperty("mode", QVariant::fromValue(IslandMode::expanded)));
    // One assignment through the property system gives one notification.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(seen.value<IslandMode>(), IslandMode::expanded);
    EXPECT_EQ(s.mode(), IslandMode::expanded);
}
