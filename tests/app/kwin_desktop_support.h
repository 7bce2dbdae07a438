#pragma once
// The real program in a private KDE Plasma Wayland session (KWinSession):
// native windows of the test's own with their logs, and the program started
// as a Plasma user starts it.

#include "hooks/hook_installer.h"
#include "platform/kwin_window_system.h"
#include "support/kwin_session.h"
#include "support/native_window_log.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QJsonArray>

inline const QString nativeWindow = QStringLiteral(PEBBLO_SOURCE_DIR "/tests/support/native_click_window.py");
inline const QString pebbloBinary = QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo");

inline bool dark(const QImage &img, int x, int y)
{
    if (img.isNull())
        return false;
    const QColor c = img.pixelColor(x, y);
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// The compact island: 240 × 24 at the top centre of the 1280-wide output.
inline bool compactIsland(const QImage &img)
{
    return dark(img, 540, 12) && !dark(img, 480, 12) && !dark(img, 640, 40) && !dark(img, 540, 60);
}

// Compact in every picture for a second: the greeting opens from the
// compact size, so a compact island seen before it is only its first
// frames, and a click then lands in the greeting.
inline bool restsCompact(KWinSession &session, int timeoutMs = 30000)
{
    return holdsFor([&] { return compactIsland(session.screenshot()); }, 1000, timeoutMs, 50);
}

inline bool logHas(const QString &path, const QString &event)
{
    for (const QJsonObject &o : logLines(path))
        if (o.value(QLatin1String("event")).toString() == event)
            return true;
    return false;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The one command Claude Code runs for an event, from the settings file the
// installer wrote.
inline QString hookCommand(const QString &event)
{
    const QJsonObject settings =
        QJsonDocument::fromJson(readAll(QDir::homePath() + QStringLiteral("/.claude/settings.json"))).object();
    QStringList commands;
    for (const QJsonValue &g : settings.value(QStringLiteral("hooks")).toObject().value(event).toArray())
        for (const QJsonValue &h : g.toObject().value(QStringLiteral("hooks")).toArray())
            commands << h.toObject().value(QStringLiteral("command")).toString();
    return commands.size() == 1 ? commands.first() : QString();
}

// Claude Code's hooks, installed the way the settings pane does it.
inline void installClaudeHooks()
{
    HookInstaller installer;
    installer.previewClaudeHooks();
    installer.writeClaudeHooks();
}

// A fixture payload of a session in a project folder.
inline QByteArray claudePayload(const QString &fixture, const QString &project, const QString &sessionId)
{
    QJsonObject o = QJsonDocument::fromJson(readAll(QStringLiteral(PEBBLO_FIXTURES "/agents/") + fixture)).object();
    o.insert(QStringLiteral("cwd"), project);
    o.insert(QStringLiteral("session_id"), sessionId);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

class IslandKWin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStringLiteral(PEBBLO_KWIN_FAKE_INPUT).isEmpty())
            GTEST_SKIP() << "built without plasma-wayland-protocols and wayland-client";
        session = std::make_unique<KWinSession>();
        ASSERT_TRUE(session->ready()) << qPrintable(session->error);
    }
    // A native window of the test's own, with its log of presses and focus.
    QString startNative(const QString &title, const QString &size = QString())
    {
        const QString log = session->path(QStringLiteral("native-%1.log").arg(++natives));
        QStringList args{nativeWindow, log, QStringLiteral("--title"), title};
        if (!size.isEmpty())
            args << QStringLiteral("--size") << size;
        session->run(QStringLiteral("/usr/bin/python3"), args);
        EXPECT_TRUE(kwin_test::waitUntil([&] { return logHas(log, QStringLiteral("ready")); }, 15000))
            << "the native window did not open";
        return log;
    }
    // The program, in the session's environment and this test's HOME.
    QProcess &startPebblo(const QMap<QString, QString> &extra = {})
    {
        QMap<QString, QString> env{{QStringLiteral("PEBBLO_WORKSPACE_ROOT"), QStringLiteral(PEBBLO_BINARY_DIR "/no-workspace")}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            env.insert(it.key(), it.value());
        return session->run(pebbloBinary, {}, env);
    }
    bool kwinScriptLoaded()
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                                        QStringLiteral("org.kde.kwin.Scripting"),
                                                        QStringLiteral("isScriptLoaded"));
        m << QString::fromLatin1(KWinWindowSystem::listScriptName);
        const QDBusReply<bool> r = session->bus().call(m);
        return r.isValid() && r.value();
    }
    // Whether KWin lists a window of this process.
    bool hasWindow(qint64 pid)
    {
        for (const QJsonValue &v : session->windows())
            if (v.toObject().value(QLatin1String("pid")).toInteger() == pid)
                return true;
        return false;
    }
    std::unique_ptr<KWinSession> session;
    int natives = 0;
};
