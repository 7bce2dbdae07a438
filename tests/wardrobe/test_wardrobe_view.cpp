// The wardrobe page as drawn: the header, the chips and the grid of 26
// tiles in rows of 14, nothing clipped or overlapping; a click on a tile
// stores the choice; the tiles' pictures.

#include "wardrobe_fixture.h"

#include "island/island_kit.h"
#include "wardrobe/outfit_icon.h"
#include "support/island_qml_host.h"
#include "support/quick_items.h"

#include <QDir>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

namespace {

void findAllPrefixed(QQuickItem *item, const QString &prefix, QList<QQuickItem *> &out)
{
    if (item->objectName().startsWith(prefix))
        out << item;
    for (QQuickItem *child : item->childItems())
        findAllPrefixed(child, prefix, out);
}

QString artifactDir()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/wardrobe");
    QDir().mkpath(dir);
    return dir;
}

struct ViewHost : WardrobeFixture, IslandQmlHost
{
    QQuickItem *load()
    {
        QQuickItem *root = loadPage("WardrobeView { width: 640; height: 160 }");
        if (!root)
            return nullptr;
        auto *model = root->property("model").value<WardrobePageModel *>();
        model->setSound(&sound);
        model->setCenter(&center);
        root->setProperty("appState", QVariant::fromValue(state.get()));
        show(640, 160);
        QTest::qWait(50);
        return root;
    }
};

} // namespace

TEST(WardrobeView, LaysOutHeaderChipsAndGridAndStoresAClick)
{
    ViewHost h;
    h.addPill("agent_codex", "codex", "#10A37F");
    h.addPill("integration_github", "GitHub", "#8B949E");
    h.state->setFocusId(h.state->mainPillId());
    QQuickItem *root = h.load();
    ASSERT_TRUE(root);

    QList<QQuickItem *> tiles;
    findAllPrefixed(root, QStringLiteral("outfit_"), tiles);
    ASSERT_EQ(tiles.size(), 26);
    // Rows of 14 and 12, 35 apart, all inside the grid area and apart from each other.
    QQuickItem *area = findNamed(root, "wardrobeGridArea");
    const QRectF areaRect = sceneRect(area);
    QMap<int, int> perRow;
    for (int i = 0; i < tiles.size(); ++i) {
        const QRectF r = sceneRect(tiles[i]);
        EXPECT_EQ(r.size(), QSizeF(30, 30));
        EXPECT_TRUE(areaRect.contains(r)) << tiles[i]->objectName().toStdString();
        perRow[int(r.top())]++;
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(r.intersects(sceneRect(tiles[j]))) << i << " " << j;
    }
    EXPECT_EQ(perRow.values(), (QList<int>{14, 12}));
    const QRectF first = sceneRect(findNamed(root, "outfit_auto"));
    EXPECT_GE(first.left(), 108 + 8 - 0.5); // right of the mascot's place
    EXPECT_LE(sceneRect(findNamed(root, "outfit_costume.dino")).right(), 640 - 12 - 8 + 0.5);

    // Header and chips above the grid, inside the page, not overlapping.
    QQuickItem *title = findNamed(root, "wardrobeTitle");
    QQuickItem *right = findNamed(root, "wardrobeHeaderRight");
    QQuickItem *chips = findNamed(root, "wardrobeChips");
    EXPECT_EQ(title->property("text").toString(), "Vestir a Nubbo");
    const QRectF page(108, 0, 640 - 108 - 12, 160);
    for (QQuickItem *item : {title, right, chips})
        EXPECT_TRUE(page.contains(sceneRect(item))) << item->objectName().toStdString();
    EXPECT_FALSE(sceneRect(title).intersects(sceneRect(right)));
    EXPECT_LE(sceneRect(title).bottom(), sceneRect(chips).top() + 0.5);
    EXPECT_LE(sceneRect(chips).bottom(), areaRect.top() + 0.5);
    EXPECT_FALSE(title->property("truncated").toBool());
    QQuickItem *codexChip = findNamed(root, "chip_agent_codex");
    ASSERT_TRUE(codexChip);
    EXPECT_TRUE(sceneRect(chips).contains(sceneRect(codexChip)));
    h.view.grabWindow().save(artifactDir() + "/wardrobe_view.png");

    // Hover previews, a click stores and marks, a chip retargets.
    QQuickItem *bee = findNamed(root, "outfit_costume.bee");
    QTest::mouseMove(&h.view, h.centre(bee));
    QTest::qWait(30);
    EXPECT_EQ(h.state->wardrobePreviewOutfit(), h.outfit("costume.bee"));
    EXPECT_EQ(right->property("text").toString(), "Abeja");
    QTest::mouseClick(&h.view, Qt::LeftButton, Qt::NoModifier, h.centre(bee));
    EXPECT_EQ(h.state->nubboOutfitSelection(), h.outfit("costume.bee"));
    EXPECT_EQ(h.sound.played, QStringList{"pop"});
    QTest::qWait(30);
    EXPECT_TRUE(bee->property("isSelected").toBool());
    EXPECT_FALSE(findNamed(root, "outfit_auto")->property("isSelected").toBool());
    h.view.grabWindow().save(artifactDir() + "/wardrobe_view_bee.png");

    QTest::mouseClick(&h.view, Qt::LeftButton, Qt::NoModifier, h.centre(codexChip));
    EXPECT_EQ(h.state->focusId(), QStringLiteral("agent_codex"));
    QTest::qWait(30);
    EXPECT_EQ(title->property("text").toString(), "Vestir a codex");
    EXPECT_TRUE(findNamed(root, "outfit_costume.ninja")->property("isSelected").toBool());

    // The mascot wears the choice after a restart.
    h.state->setWardrobePreviewOutfit(std::nullopt);
    auto again = h.makeState();
    EXPECT_EQ(again->resolvedOutfit(again->mainPillId()), h.outfit("costume.bee"));
}

// Tile pictures: the no-outfit sign's slash, the auto tile's bare head and
// badge, a costume's picture with its eyes, the pumpkin's orange head.
TEST(WardrobeView, OutfitIconFamilies)
{
    auto icon = [](const char *outfit, const char *seasonal) {
        QImage img(120, 120, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.scale(4, 4); // a 30 × 30 tile, four pixels a point
        drawOutfitIcon(p, QSizeF(30, 30), WardrobeFixture::outfit(outfit), WardrobeFixture::outfit(seasonal));
        p.end();
        return img;
    };
    auto at = [](const QImage &img, double x, double y) { return img.pixelColor(int(x * 4), int(y * 4)); };

    const QImage none = icon("none", "none");
    EXPECT_GT(at(none, 15, 15 - 5.33).alpha(), 100); // the circle
    EXPECT_GT(at(none, 15 + 2, 15 - 2).alpha(), 100);  // the slash, lower left to upper right
    EXPECT_EQ(at(none, 15 + 2, 15 + 2).alpha(), 0);

    const QImage bare = icon("auto", "none");
    const QColor head = at(bare, 15, 16);
    EXPECT_GT(head.red(), 180); // the light body
    EXPECT_EQ(at(bare, 15, 5).alpha(), 0); // nothing above the head
    const QColor badge = at(bare, 15 - 6.6, 27.5);
    EXPECT_LT(badge.red(), 110); // the dark badge over the body
    EXPECT_GT(badge.alpha(), 200);

    // In season the auto tile is the costume's picture, without the badge.
    const QImage wizard = icon("auto", "costume.wizard");
    const QImage wizardTile = icon("costume.wizard", "none");
    EXPECT_EQ(wizard, wizardTile);
    EXPECT_GT(at(wizard, 16.5, 7).alpha(), 100); // the hat reaches high
    EXPECT_GT(at(wizard, 18, 5).alpha(), 100);

    const QImage dino = icon("costume.dino", "none");
    const NubboCostume c = *NubboCostume::named("dino");
    const double pw = 27.6, ph = pw * c.aspect;
    const double left = (30 - pw) / 2, top = (30 - ph) / 2;
    const QColor eye = at(dino, left + c.eyes[0].cx * pw, top + c.eyes[0].cy * ph);
    EXPECT_LT(eye.red(), 40);
    EXPECT_LT(eye.green(), 40);

    const QImage pumpkin = icon("pumpkin", "none");
    const QColor orange = at(pumpkin, 11, 24);
    EXPECT_GT(orange.red(), 200);
    EXPECT_LT(orange.blue(), 120);
    EXPECT_GT(at(icon("auto", "pumpkin"), 11, 24).blue(), 150); // the auto tile keeps the light body

    QImage sheet(120 * 6, 120, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(20, 22, 26));
    QPainter sp(&sheet);
    int i = 0;
    for (const QImage &img : {none, bare, wizard, dino, pumpkin, icon("auto", "pumpkin")})
        sp.drawImage(120 * i++, 0, img);
    sp.end();
    sheet.save(artifactDir() + "/outfit_icons.png");
}
