/*
 * Checks the text form of the dock edges in both directions, and how a task panel size is stored,
 * read back and put into a message.
 */
#include "workspace/dock_edge.h"

#include "platform/memory_settings_store.h"
#include "state/task_panel_dimensions.h"

#include <gtest/gtest.h>

TEST(DockEdge, RawValuesAreExactAndCaseSensitive)
{
    for (DockEdge edge : allDockEdges)
        EXPECT_EQ(dockEdgeFromRawValue(dockEdgeRawValue(edge)), edge);
    EXPECT_EQ(dockEdgeRawValue(DockEdge::bottom), QStringLiteral("bottom"));
    // Wrong case, an empty text, an unknown word and a leading blank are all refused, with no
    // trimming.
    for (const char *bad : {"Left", "", "middle", " right"})
        EXPECT_FALSE(dockEdgeFromRawValue(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(isSideEdge(DockEdge::left));
    EXPECT_FALSE(isSideEdge(DockEdge::top));
}

TEST(TaskPanelDimensions, SaveWritesAsGivenAndReadsClamped)
{
    MemorySettingsStore settings;
    // The limits apply on reading: the stored width stays 300 while `persisted` returns 320. The
    // height of 300 is already within them.
    ASSERT_TRUE(TaskPanelDimensions::save(QSizeF(300, 300), settings));
    EXPECT_EQ(settings.doubleValue(QStringLiteral("workspace.taskWidth")), 300.0);
    EXPECT_EQ(settings.doubleValue(QStringLiteral("workspace.taskHeight")), 300.0);
    EXPECT_EQ(TaskPanelDimensions::persisted(settings), QSizeF(320, 300));
    EXPECT_EQ(TaskPanelDimensions::payload(QSizeF(360.5, 320)),
              (QJsonObject{{QStringLiteral("width"), 360.5}, {QStringLiteral("height"), 320.0}}));
}
