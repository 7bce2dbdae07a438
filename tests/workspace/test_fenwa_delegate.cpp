/*
 * Checks the parts of FenwaDelegate that need no running server: which page addresses it accepts,
 * how it restores edge and fraction from stored settings, and how infoPath resolves its keys. The
 * first two tests build a delegate from a Dependencies value filled in beforehand, while the last
 * calls a static lookup that depends on the environment and the home folder.
 */
#include "workspace/fenwa_delegate.h"

#include "platform/memory_settings_store.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(FenwaDelegate, TrustedAddresses)
{
    FenwaDelegate::Dependencies deps;
    deps.port = 4381;
    FenwaDelegate delegate(deps);
    // Path, query and fragment may vary, but scheme, host and port must match and no user name may
    // appear. Without a port, http means 80, not 4381; localhost is refused because the host is
    // compared as text, not resolved.
    const std::pair<const char *, bool> cases[] = {
        {"http://127.0.0.1:4381/", true},
        {"http://127.0.0.1:4381/?native=1&view=chat#token=x", true},
        {"http://127.0.0.1/", false},
        {"https://127.0.0.1:4381/", false},
        {"http://localhost:4381/", false},
        {"http://127.0.0.1:4382/", false},
        {"http://user@127.0.0.1:4381/", false},
        {"data:text/html,x", false},
        {"", false},
    };
    for (const auto &[text, trusted] : cases)
        EXPECT_EQ(delegate.trusted(QUrl(QString::fromLatin1(text))), trusted) << text;
}

TEST(FenwaDelegate, DockStateFromSettings)
{
    struct Case
    {
        QVariant edge, fraction;
        DockEdge wantEdge;
        double wantFraction;
    };
    // Edge and fraction fall back separately: in the last row the number 3 gives the default edge,
    // yet the integer 1 is accepted as 1.0. The string "0.3" is not converted and yields 0.6.
    const Case cases[] = {
        {QStringLiteral("top"), 0.25, DockEdge::top, 0.25},
        {QStringLiteral("Left"), QStringLiteral("0.3"), DockEdge::right, 0.6},
        {QVariant(), QVariant(), DockEdge::right, 0.6},
        {3, qint64(1), DockEdge::right, 1.0},
    };
    for (const Case &c : cases) {
        MemorySettingsStore settings;
        // An invalid variant leaves its key unset, so the third row tests absent settings.
        if (c.edge.isValid())
            settings.setValue(QStringLiteral("edge"), c.edge);
        if (c.fraction.isValid())
            settings.setValue(QStringLiteral("fraction"), c.fraction);
        FenwaDelegate::Dependencies deps;
        deps.settings = &settings;
        FenwaDelegate delegate(deps);
        EXPECT_EQ(delegate.edge, c.wantEdge) << c.edge.toString().toStdString();
        EXPECT_EQ(delegate.fraction, c.wantFraction) << c.fraction.toString().toStdString();
    }
}

TEST(FenwaDelegate, InfoPaths)
{
    qputenv("PEBBLO_WORKSPACE_ROOT", "/somewhere/workspace");
    EXPECT_EQ(FenwaDelegate::infoPath(QStringLiteral("FenwaProjectRoot")), QStringLiteral("/somewhere/workspace"));
    // No installed data folder next to a test program: the value stays as it is.
    qputenv("PEBBLO_WORKSPACE_ROOT", "@resources/workspace");
    EXPECT_EQ(FenwaDelegate::infoPath(QStringLiteral("FenwaProjectRoot")), QStringLiteral("@resources/workspace"));
    qunsetenv("PEBBLO_WORKSPACE_ROOT");
    EXPECT_EQ(FenwaDelegate::infoPath(QStringLiteral("FenwaProjectRoot")), QStringLiteral(PEBBLO_SOURCE_DIR "/workspace"));
    // QString equality treats null and empty alike, so either result passes.
    EXPECT_EQ(FenwaDelegate::infoPath(QStringLiteral("NoSuchKey")), QString());
    // Node from the user's own programs first.
    const QString own = QDir::homePath() + QStringLiteral("/.local/bin/node");
    ASSERT_TRUE(QDir().mkpath(QDir::homePath() + QStringLiteral("/.local/bin")));
    QFile node(own);
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    node.close();
    EXPECT_EQ(FenwaDelegate::infoPath(QStringLiteral("FenwaNodePath")), QStringLiteral("/usr/bin/node")); // not executable
    // Only the permissions change here, so the different answer comes from the execute bit.
    node.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(FenwaDelegate::infoPath(QStringLiteral("FenwaNodePath")), own);
}
