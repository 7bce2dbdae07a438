// The wardrobe page's decisions: whose outfit it edits, the header texts,
// the marks, the hover preview, clicks that store a choice (and those that
// do nothing), the chips, Escape, and a choice kept over a restart.

#include "wardrobe_fixture.h"

namespace {

QVariantMap choiceOf(const WardrobePageModel &m, const QString &raw)
{
    for (const QVariant &v : m.choices())
        if (v.toMap().value("outfit").toString() == raw)
            return v.toMap();
    ADD_FAILURE() << "no choice " << raw.toStdString();
    return {};
}

QStringList selected(const WardrobePageModel &m)
{
    QStringList out;
    for (const QVariant &v : m.choices())
        if (v.toMap().value("isSelected").toBool())
            out << v.toMap().value("outfit").toString();
    return out;
}

} // namespace

TEST(WardrobePage, WithoutPillsItDressesTheMainMascot)
{
    WardrobeFixture f;
    WardrobePageModel m;
    f.attach(m);
    const QString main = f.state->mainPillId();
    EXPECT_EQ(m.target(), main);
    EXPECT_EQ(m.title(), "Vestir a Nubbo");
    EXPECT_TRUE(m.chips().isEmpty());
    ASSERT_EQ(m.choices().size(), 26);
    EXPECT_EQ(m.choices().first().toMap().value("outfit"), "auto");
    EXPECT_EQ(m.choices().at(1).toMap().value("outfit"), "none");
    EXPECT_EQ(m.choices().last().toMap().value("outfit"), "costume.alien");
    EXPECT_EQ(selected(m), QStringList{"auto"});
    // March has no season: auto wears the main pill's own costume.
    EXPECT_EQ(m.headerRight(), "Auto · " + f.defaultCostume(main).displayName());
    EXPECT_EQ(choiceOf(m, "auto").value("seasonal"), f.defaultCostume(main).rawValue());
    EXPECT_EQ(choiceOf(m, "none").value("seasonal"), "none");

    // A focus no pill has: the name falls back and the page edits that id.
    f.state->setFocusId(QStringLiteral("agent_gone"));
    EXPECT_EQ(m.target(), "agent_gone");
    EXPECT_EQ(m.title(), "Vestir a Nubbo");
}

TEST(WardrobePage, HoverPreviewsAndLeavingClearsIt)
{
    WardrobeFixture f;
    WardrobePageModel m;
    f.attach(m);
    const QString main = f.state->mainPillId();

    m.hover("costume.frog", true);
    EXPECT_EQ(m.headerRight(), "Rana");
    EXPECT_EQ(f.state->wardrobePreviewOutfit(), f.outfit("costume.frog"));
    EXPECT_EQ(f.state->resolvedOutfit(main), f.outfit("costume.frog"));
    EXPECT_TRUE(choiceOf(m, "costume.frog").value("isHovered").toBool());
    // The auto tile shows what the pointer would put on.
    EXPECT_EQ(choiceOf(m, "auto").value("seasonal"), "costume.frog");
    EXPECT_TRUE(f.sound.played.isEmpty());

    // Off season the auto button previews no outfit at all.
    m.hover("costume.frog", false);
    m.hover("auto", true);
    EXPECT_EQ(m.headerRight(), "Auto · follows the seasons (now: None)");
    EXPECT_EQ(f.state->wardrobePreviewOutfit(), Outfit::none());
    m.hover("auto", false);
    EXPECT_FALSE(f.state->wardrobePreviewOutfit());
    EXPECT_EQ(m.hoveredOutfit(), std::nullopt);

    // Entering a neighbour before the old tile reports leaving keeps the neighbour.
    m.hover("costume.dino", true);
    m.hover("costume.bear", true);
    m.hover("costume.dino", false);
    EXPECT_EQ(f.state->wardrobePreviewOutfit(), f.outfit("costume.bear"));

    // The page going away takes the preview with it.
    m.pageGone();
    EXPECT_FALSE(f.state->wardrobePreviewOutfit());
    EXPECT_FALSE(m.hoveredOutfit());
}

TEST(WardrobePage, InSeasonTheAutoButtonNamesTheSeasonsCostume)
{
    WardrobeFixture f("2026-10-15T12:00:00Z");
    WardrobePageModel m;
    f.attach(m);
    m.hover("auto", true);
    EXPECT_EQ(m.headerRight(), "Auto · follows the seasons (now: Mago)");
    EXPECT_EQ(f.state->wardrobePreviewOutfit(), f.outfit("costume.wizard"));
}

TEST(WardrobePage, ClickStoresOnceWithSoundAndEmote)
{
    WardrobeFixture f;
    WardrobePageModel m;
    f.attach(m);
    const QString main = f.state->mainPillId();

    m.tap("costume.bee");
    EXPECT_EQ(f.state->nubboOutfitSelection(), f.outfit("costume.bee"));
    EXPECT_EQ(f.settings.textValue("nubboOutfit"), QStringLiteral("costume.bee"));
    EXPECT_EQ(f.sound.played, QStringList{"pop"});
    EXPECT_EQ(f.emotes, QList<BotEmote>{BotEmote::proud});
    EXPECT_EQ(selected(m), QStringList{"costume.bee"});
    EXPECT_EQ(m.headerRight(), "Abeja");

    // The stored choice again: nothing.
    m.tap("costume.bee");
    EXPECT_EQ(f.sound.played.size(), 1);
    EXPECT_EQ(f.emotes.size(), 1);
    m.tap("not-an-outfit");
    EXPECT_EQ(f.sound.played.size(), 1);

    // A restart reads the choice back and the island's mascot wears it.
    f.state = f.makeState();
    EXPECT_EQ(f.state->resolvedOutfit(main), f.outfit("costume.bee"));
    EXPECT_EQ(f.state->resolvedOutfit(), f.outfit("costume.bee"));
}

TEST(WardrobePage, OldAccessoryChoiceReadsAsAuto)
{
    WardrobeFixture f;
    f.settings.setText("nubboOutfit", "crown");
    f.state = f.makeState();
    WardrobePageModel m;
    f.attach(m);
    EXPECT_EQ(selected(m), QStringList{"auto"});
    EXPECT_EQ(m.headerRight(), "Auto · " + f.defaultCostume(f.state->mainPillId()).displayName());
}

TEST(WardrobePage, OtherPillsAndTheChips)
{
    WardrobeFixture f;
    f.addPill("agent_codex", "codex");
    f.addPill("agent_mystery", "Mystery", "#00FF00");
    WardrobePageModel m;
    f.attach(m);
    // The first pill added took the focus.
    ASSERT_EQ(m.target(), "agent_codex");
    EXPECT_EQ(m.title(), "Vestir a codex");
    const QVariantList chips = m.chips();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].toMap().value("text"), "Codex"); // the catalogue's name first
    EXPECT_EQ(chips[1].toMap().value("text"), "Mystery");
    EXPECT_EQ(chips[1].toMap().value("color"), "#00FF00");
    EXPECT_TRUE(chips[0].toMap().value("isTarget").toBool());
    EXPECT_FALSE(chips[1].toMap().value("isTarget").toBool());

    // No stored choice: its default costume is marked and named; a click on
    // none changes nothing (the stored choice reads as none).
    EXPECT_EQ(selected(m), QStringList{"costume.ninja"});
    EXPECT_EQ(m.headerRight(), "Ninja");
    m.tap("none");
    EXPECT_TRUE(f.sound.played.isEmpty());
    EXPECT_FALSE(f.state->pillOutfits().contains("agent_codex"));
    m.tap("costume.shark");
    EXPECT_EQ(f.state->pillOutfits().value("agent_codex"), "costume.shark");
    EXPECT_EQ(f.state->resolvedOutfit("agent_codex"), f.outfit("costume.shark"));
    EXPECT_EQ(f.state->nubboOutfitSelection(), Outfit::automatic()); // the main mascot keeps its own
    EXPECT_EQ(f.sound.played, QStringList{"pop"});

    // A chip retargets the page without closing it.
    f.state->setView(IslandView::wardrobe);
    m.pickChip("agent_mystery");
    EXPECT_EQ(f.state->focusId(), QStringLiteral("agent_mystery"));
    EXPECT_EQ(f.sound.played.last(), "blip");
    EXPECT_EQ(m.title(), "Vestir a Mystery");
    EXPECT_EQ(selected(m), QStringList{"costume." + NubboCostume::defaultFor("agent_mystery").id});
    EXPECT_EQ(f.state->view(), IslandView::wardrobe);

    // Escape goes back to the overview, and the preview goes with the page.
    f.state->setMode(IslandMode::expanded);
    m.hover("costume.cow", true);
    m.exitPage();
    EXPECT_EQ(f.state->view(), IslandView::overview);
    EXPECT_FALSE(f.state->wardrobePreviewOutfit());
    EXPECT_FALSE(m.hoveredOutfit());
}

// An agent streaming steps changes the tasks many times a second: the page
// (whose grid reads its choices anew on every announcement) follows only
// the names and colours it shows.
TEST(WardrobePage, AnAgentsStepsDoNotReannounceThePage)
{
    WardrobeFixture f;
    WardrobePageModel m;
    f.attach(m);
    f.addPill(QStringLiteral("agent_a"), QStringLiteral("Alpha"), QStringLiteral("#22C55E"));
    int announced = 0;
    QObject::connect(&m, &WardrobePageModel::changed, [&] { ++announced; });
    for (int i = 0; i < 500; ++i) {
        TaskList tasks = f.state->tasks();
        tasks.last().steps.append(QStringLiteral("step %1").arg(i));
        tasks.last().state = i % 2 ? BotState::working : BotState::thinking;
        f.state->setTasks(tasks);
    }
    EXPECT_EQ(announced, 0);
    TaskList tasks = f.state->tasks();
    tasks.last().name = QStringLiteral("Beta");
    f.state->setTasks(tasks);
    EXPECT_EQ(announced, 1);
    bool named = false;
    for (const QVariant &chip : m.chips())
        named = named || chip.toMap().value("text").toString() == QLatin1String("Beta");
    EXPECT_TRUE(named);
}
