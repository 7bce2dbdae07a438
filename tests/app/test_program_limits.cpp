// The real program started under limits a user's shell can set.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QThread>

// Under `ulimit -f` below the size of the files it writes at start (the
// relay is some 9 KB), a write fails with EFBIG and the program goes on.
TEST(ProgramLimits, ALowFileSizeLimitDoesNotKillTheProgram)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    Desktop d;
    ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
    Pebblo app(d, {}, QString(), QStringLiteral("ulimit -f 4"));
    const auto ended = [&] {
        return QStringLiteral("ended: %1 %2")
            .arg(app.process.exitStatus() == QProcess::CrashExit ? QStringLiteral("by a signal") : QStringLiteral("with code"))
            .arg(app.process.exitCode())
            .toStdString();
    };
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty() || app.process.state() == QProcess::NotRunning; }))
        << "no island window";
    ASSERT_EQ(app.process.state(), QProcess::Running) << ended();
    const QString support = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Brimlet");
    // The hook server is up, its relay write has been tried.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(support + QStringLiteral("/bl.sock")); }, 8000));
    QThread::msleep(1000);
    EXPECT_EQ(app.process.state(), QProcess::Running) << ended();
}
