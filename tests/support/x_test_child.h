#pragma once

#include "support/xvfb_server.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Runs one test of this test program again, in a child process on a private
// X server with openbox (and a compositing manager when one is named), and
// reports what the child printed. The child finds childFlag set in its
// environment (and compositorFlag when a compositor runs).
inline void runTestOnX(const QString &filter, const char *childFlag, const QString &compositor = QString(),
                       const char *compositorFlag = nullptr)
{
    std::unique_ptr<XvfbServer> xvfb;
    for (int attempt = 0; attempt < 3 && (!xvfb || xvfb->display().isEmpty()); ++attempt)
        xvfb = std::make_unique<XvfbServer>();
    ASSERT_FALSE(xvfb->display().isEmpty()) << "Xvfb did not start";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), xvfb->display());
    QProcess wm, cm;
    wm.setProcessEnvironment(env);
    wm.start(QStringLiteral("openbox"), {});
    ASSERT_TRUE(wm.waitForStarted(5000));
    if (!compositor.isEmpty()) {
        cm.setProcessEnvironment(env);
        cm.start(compositor, {});
        ASSERT_TRUE(cm.waitForStarted(5000));
        if (compositorFlag)
            env.insert(QString::fromLatin1(compositorFlag), QStringLiteral("1"));
    }
    QTest::qWait(300);

    QProcess child;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(childFlag), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForStarted(5000));
    const bool finished = child.waitForFinished(90000);
    const QString out = QString::fromUtf8(child.readAll());
    if (!finished)
        child.kill();
    for (QProcess *p : {&cm, &wm}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            p->waitForFinished(3000);
        }
    }
    EXPECT_TRUE(finished) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}
