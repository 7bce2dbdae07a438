// The small records and checks the application state stands on.

#include "state/island_display_choice.h"
#include "state/outfit.h"
#include "state/plan_usage.h"
#include "state/shortcut_logic.h"
#include "state/status_line.h"
#include "state/task_panel_dimensions.h"

#include "platform/memory_settings_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

// Dates are stored as seconds since 2001-01-01 UTC, which is 978307200 in Unix time, so a moment
// 1000 seconds later is written as 1000. A missing window is left out of the object, not written
// as null.
TEST(PlanUsage, EncodingKeysAndReferenceDates)
{
    const QDateTime updated = QDateTime::fromSecsSinceEpoch(978307200 + 1000, Qt::UTC);
    PlanUsage bare{std::nullopt, std::nullopt, updated};
    const QJsonObject object = QJsonDocument::fromJson(bare.encoded()).object();
    EXPECT_EQ(object.keys(), QStringList{"updatedAt"});
    EXPECT_EQ(object.value("updatedAt").toDouble(), 1000.0);

    PlanUsage full{PlanWindow{33.25, updated.addSecs(60)}, PlanWindow{90, updated.addDays(2)},
                   updated};
    const auto back = PlanUsage::decode(full.encoded());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fiveHour->usedPct, 33.25);
    EXPECT_EQ(back->fiveHour->resetsAt, updated.addSecs(60));
    EXPECT_EQ(back->sevenDay->resetsAt, updated.addDays(2));
    EXPECT_EQ(back->updatedAt, updated);
    EXPECT_EQ(QJsonDocument::fromJson(full.encoded()).object().keys(),
              QStringList({"fiveHour", "sevenDay", "updatedAt"}));
}

// Only updatedAt is required, and it must be a number. A window may be absent or null, but one
// that is present must be complete and well typed: a bad window makes the whole record fail
// instead of being dropped. Unknown keys are ignored.
TEST(PlanUsage, DecodeFailures)
{
    struct Case
    {
        const char *json;
        bool ok;
    };
    const Case cases[] = {
        {R"({"updatedAt": 5})", true},
        {R"({"updatedAt": 5, "fiveHour": null, "other": 1})", true},
        {R"({"fiveHour": {"usedPct": 1, "resetsAt": 2}})", false},
        {R"({"updatedAt": "5"})", false},
        {R"({"updatedAt": 5, "fiveHour": {"usedPct": 1}})", false},
        {R"({"updatedAt": 5, "sevenDay": {"usedPct": "1", "resetsAt": 2}})", false},
        {R"({"updatedAt": 5, "sevenDay": 3})", false},
        {R"([1])", false},
        {R"(not json)", false},
        // a date no clock can hold
        {R"({"updatedAt": 1e300})", false},
        {R"({"updatedAt": 5, "fiveHour": {"usedPct": 1, "resetsAt": -1e300}})", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlanUsage::decode(c.json).has_value(), c.ok) << c.json;
}

// Each row goes from stored text to choice and back to text. Matching is case-sensitive, and
// whatever is not recognised, including "display:" without an identifier, becomes the notch choice
// and is written back as "notch".
TEST(IslandDisplayChoice, StorageTexts)
{
    struct Case
    {
        const char *stored;
        IslandDisplayChoice choice;
        const char *written;
    };
    const Case cases[] = {
        {"notch", IslandDisplayChoice::notch(), "notch"},
        {"menuBar", IslandDisplayChoice::menuBar(), "menuBar"},
        {"followMouse", IslandDisplayChoice::followMouse(), "followMouse"},
        {"display:1234-AB", IslandDisplayChoice::display("1234-AB"), "display:1234-AB"},
        {"display:", IslandDisplayChoice::notch(), "notch"},
        {"Display:1", IslandDisplayChoice::notch(), "notch"},
        {"menubar", IslandDisplayChoice::notch(), "notch"},
        {"", IslandDisplayChoice::notch(), "notch"},
    };
    for (const Case &c : cases) {
        const IslandDisplayChoice parsed = IslandDisplayChoice::fromStorageValue(c.stored);
        EXPECT_EQ(parsed, c.choice) << c.stored;
        EXPECT_EQ(parsed.storageValue(), c.written) << c.stored;
    }
}

// Installed means that the home folder's .claude/settings.json is an object whose statusLine is
// itself an object with a text command naming bl-hook. Each failure on the way there, from a
// missing file to a command of the wrong type, reads as not installed.
TEST(StatusLine, InstalledOnlyForABlHookCommand)
{
    struct Case
    {
        const char *name;
        std::optional<QByteArray> file; // none: no file at all
        bool installed;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, false},
        {"not an object", "[1, 2]", false},
        {"not JSON", "{statusLine", false},
        {"status line as text", R"({"statusLine": "bl-hook"})", false},
        {"command without bl-hook", R"({"statusLine": {"command": "ccusage"}})", false},
        {"command not text", R"({"statusLine": {"command": 7}})", false},
        {"installed", R"({"statusLine": {"type": "command", "command": "~/x/bl-hook statusline"}})",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new home for each row, so the row without a file cannot see the settings of another.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        if (c.file) {
            ASSERT_TRUE(QDir(home.path()).mkpath(".claude"));
            QFile f(home.path() + "/.claude/settings.json");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.file);
        }
        EXPECT_EQ(statusLineInstalled(home.path()), c.installed);
    }
}

// Width is held to 320–480 and height to 320–420, so 100 by 1000 becomes 320 by 420. Values that
// are not finite are replaced by the default 360 by 320 instead of being clamped: an infinite
// height gives 320, not 420.
TEST(TaskPanelDimensions, ClampAndStoredSize)
{
    EXPECT_EQ(TaskPanelDimensions::clamp(100, 1000), QSizeF(320, 420));
    EXPECT_EQ(TaskPanelDimensions::clamp(std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity()),
              QSizeF(360, 320));
    MemorySettingsStore settings;
    EXPECT_EQ(TaskPanelDimensions::persisted(settings), QSizeF(360, 320));
    settings.setInt("workspace.taskWidth", 500);
    // 320 is both the lowest height and the default one, so the height comes out the same whether
    // the text is read as a number or passed over.
    settings.setText("workspace.taskHeight", "300");
    EXPECT_EQ(TaskPanelDimensions::persisted(settings), QSizeF(480, 320));
}

// The arguments are the current index, the step and the number of items. Without a selection a
// forward step starts at the first item, and a zero or backward step at the last; an empty list
// gives no index. Otherwise the result is clamped and does not wrap: 2 + 5 stops at 3, 2 - 5 at 0,
// and a stale index 9 comes back as 3.
TEST(ShortcutLogic, Navigate)
{
    EXPECT_EQ(ShortcutLogic::navigate(std::nullopt, 1, 0), std::nullopt);
    EXPECT_EQ(ShortcutLogic::navigate(std::nullopt, 1, 4), 0);
    EXPECT_EQ(ShortcutLogic::navigate(std::nullopt, -1, 4), 3);
    EXPECT_EQ(ShortcutLogic::navigate(std::nullopt, 0, 4), 3);
    EXPECT_EQ(ShortcutLogic::navigate(2, 5, 4), 3);
    EXPECT_EQ(ShortcutLogic::navigate(2, -5, 4), 0);
    EXPECT_EQ(ShortcutLogic::navigate(9, 0, 4), 3);
}

TEST(Outfit, CasesStorageAndModernising)
{
    // The order is fixed: two special values, 22 accessories at indices 2 to 23, then 24 costumes
    // from index 24, 48 in all.
    const QStringList &all = Outfit::allRawValues();
    ASSERT_EQ(all.size(), 48);
    EXPECT_EQ(all.first(), "auto");
    EXPECT_EQ(all[1], "none");
    EXPECT_EQ(all[2], "partyHat");
    EXPECT_EQ(all[23], "bowTie");
    EXPECT_EQ(all[24], "costume.dino");
    EXPECT_EQ(all.last(), "costume.alien");
    EXPECT_FALSE(Outfit::fromRawValue("Auto"));
    EXPECT_FALSE(Outfit::fromRawValue("costume.Dino"));

    // Modernising turns an accessory such as the crown into the automatic choice, while costumes
    // and "none" stay as they are.
    EXPECT_TRUE(Outfit::fromRawValue("crown")->modernized().isAutomatic());
    EXPECT_EQ(Outfit::fromRawValue("costume.ninja")->modernized().rawValue(), "costume.ninja");
    EXPECT_TRUE(Outfit::none().modernized().isNone());

    MemorySettingsStore settings;
    // An empty store and a text that names no outfit both read as automatic.
    EXPECT_TRUE(Outfit::stored(settings).isAutomatic());
    settings.setText("nubboOutfit", "nonsense");
    EXPECT_TRUE(Outfit::stored(settings).isAutomatic());
    Outfit::setStored(settings, *Outfit::fromRawValue("beanie"));
    // Reading back does not modernise: the accessory returns as it was saved, so a caller who
    // wants the modern value has to ask for it.
    EXPECT_EQ(Outfit::stored(settings).rawValue(), "beanie");

    EXPECT_EQ(NubboCostume::all().size(), 24);
    // The default costume must be the same each time the same agent name is asked for.
    EXPECT_EQ(NubboCostume::defaultFor("agent_codex"), NubboCostume::defaultFor("agent_codex"));
}
