// Pebblo's shortcuts as sway's own bindings, against a real headless sway
// run as an unprivileged user (sway refuses root): keys typed through the
// virtual keyboard (wtype) run the bound command, a config reload keeps
// them, a changed key moves, and removal leaves sway's keys alone.

#include "platform/hot_key_service.h"
#include "platform/sway_ipc.h"
#include "platform/sway_key_bindings.h"

#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

const char *kUser = "pebblo-sway";

// A headless sway of the test's own. As root it runs as kUser (made when
// missing), with a runtime folder of its own.
class HeadlessSway
{
public:
    // Every early return leaves socket empty, which is how a test learns that sway did not start.
    // The config and the runtime folder must be finished, owner and mode included, before sway is
    // launched, because sway reads the one and creates its sockets in the other.
    HeadlessSway()
    {
        if (!dir.isValid())
            return;
        // QTemporaryDir makes a folder only its owner can enter. When the test runs as root, sway
        // is another user and must still pass through it to reach the config, the runtime folder
        // and the program bound later.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup);
        runtime = dir.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        const QString config = dir.filePath(QStringLiteral("config"));
        {
            QFile f(config);
            f.open(QIODevice::WriteOnly);
            // A binding of the user's own, which ours must leave alone.
            f.write("xwayland disable\noutput HEADLESS-1 resolution 800x600\nbindsym Ctrl+Alt+F1 exec true\n");
        }
        QStringList wrap;
        if (::geteuid() == 0) {
            if (!::getpwnam(kUser))
                QProcess::execute(QStringLiteral("useradd"),
                                  {QStringLiteral("-M"), QStringLiteral("-r"), QStringLiteral("-s"),
                                   QStringLiteral("/usr/sbin/nologin"), QString::fromLatin1(kUser)});
            const passwd *pw = ::getpwnam(kUser);
            if (!pw)
                return;
            uid = pw->pw_uid;
            (void)!::chown(QFile::encodeName(runtime).constData(), pw->pw_uid, pw->pw_gid);
            // Both setpriv and env replace themselves with the command they are given, so the
            // process QProcess started becomes sway itself and terminate() reaches it directly.
            wrap = {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(pw->pw_uid),
                    QStringLiteral("--regid=%1").arg(pw->pw_gid), QStringLiteral("--init-groups")};
        }
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        userWrap = wrap;
        QStringList args = wrap;
        // env -i drops the test's environment, so a display or compositor already running on the
        // machine cannot influence this sway; what it needs is named here one by one.
        args << QStringLiteral("env") << QStringLiteral("-i") << QStringLiteral("HOME=") + dir.path()
             << QStringLiteral("XDG_RUNTIME_DIR=") + runtime << QStringLiteral("PATH=/usr/bin:/bin")
             << QStringLiteral("WLR_BACKENDS=headless") << QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1")
             << QStringLiteral("WLR_RENDERER=pixman") << QStringLiteral("sway") << QStringLiteral("-c") << config;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // QProcess takes the list by reference, so takeFirst() has removed the program name by the
        // time start() reads it, whichever argument is evaluated first.
        process.start(args.takeFirst(), args);
        if (!process.waitForStarted(5000))
            return;
        // sway puts process details in the socket's name, hence the pattern, and QDir lists
        // sockets only with the System filter. The wait also covers the Wayland socket, since IPC
        // clients use the first and wtype the second.
        waitFor([&] {
            const QStringList socks = QDir(runtime).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            if (!socks.isEmpty())
                socket = runtime + QLatin1Char('/') + socks.first();
            return !socket.isEmpty() && QFile::exists(runtime + QStringLiteral("/wayland-1"));
        }, 10000);
    }
    ~HeadlessSway()
    {
        // When the test has already ended sway, these calls have nothing to act on and return at
        // once.
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(2000);
    }
    // Keys typed through sway's virtual-keyboard protocol, as sway's user.
    void type(const QStringList &mods, const QString &key) const
    {
        QStringList args = userWrap;
        args << QStringLiteral("env") << QStringLiteral("XDG_RUNTIME_DIR=") + runtime
             << QStringLiteral("WAYLAND_DISPLAY=wayland-1") << QStringLiteral("wtype");
        // wtype presses a modifier with -M and releases it with -m, so ctrl, alt and n become -M
        // ctrl -M alt n -m ctrl -m alt: both are held while the key is typed.
        for (const QString &m : mods)
            args << QStringLiteral("-M") << m;
        args << key;
        for (const QString &m : mods)
            args << QStringLiteral("-m") << m;
        QProcess::execute(args.takeFirst(), args);
    }

    QTemporaryDir dir;
    QString runtime;
    QString socket;
    QStringList userWrap;
    uid_t uid = 0;
    // Declared last so that it is destroyed first, before dir deletes the folder sway works in.
    QProcess process;
};

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(SwayKeyBindings, WritesKeysAndCommandsSwayAndTheShellReadBack)
{
    EXPECT_EQ(SwayKeyBindings::keys(0, HotKeyService::carbonControl | HotKeyService::carbonOption), QStringLiteral("Ctrl+Alt+a"));
    EXPECT_EQ(SwayKeyBindings::keys(30, HotKeyService::carbonControl | HotKeyService::carbonOption | HotKeyService::carbonShift),
              QStringLiteral("Ctrl+Alt+Shift+bracketright"));
    EXPECT_EQ(SwayKeyBindings::keys(45, HotKeyService::carbonCmd | HotKeyService::carbonShift), QStringLiteral("Shift+Mod4+n"));
    EXPECT_EQ(SwayKeyBindings::keys(10, HotKeyService::carbonControl), QString()) << "no key has code 10";
    // Each argument is single-quoted for the shell and the whole is double-quoted for sway. The
    // apostrophe in it's ends the quoted run, comes from printf as octal 047, and the run opens
    // again for the s.
    EXPECT_EQ(SwayKeyBindings::execCommand({QStringLiteral("/a b/it's"), QStringLiteral("--action")}),
              QStringLiteral("exec \"'/a b/it'$(printf \\\\047)'s' '--action'\""));
    EXPECT_EQ(SwayKeyBindings::execCommand({QStringLiteral("/bad\npath")}), QString()) << "a newline cannot be bound";
}

TEST(SwayKeyBindings, TypedKeysRunTheBoundCommandThroughReloadsChangesAndRemoval)
{
    HeadlessSway sway;
    ASSERT_FALSE(sway.socket.isEmpty()) << "sway did not start";
    // The program, somewhere sway's parser and the shell would both trip
    // over: spaces, quotes, a backslash, a $ of sway's variables, ; and ,.
    const QString folder = sway.dir.filePath(QStringLiteral("my tools/it's \"odd\" \\ $mod; x,y"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/pebblo");
    const QString out = sway.dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    // The script runs as sway's user and creates args here, so others need write access; the test
    // owns the folder and can therefore delete that file between presses.
    QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    {
        // Closed before any key is pressed: Linux refuses to execute a file that is still open for
        // writing.
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // printf repeats its format for each argument, so --action toggleIsland becomes two lines,
        // and a space inside an argument would not look like a separator.
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + out.toUtf8() + "/args'\n");
    }
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString args = out + QStringLiteral("/args");
    // Removes the last output first, so an earlier press cannot satisfy this one. True comes as
    // soon as the file matches; a press expected to do nothing takes the full five seconds.
    const auto pressedGives = [&](const QStringList &mods, const QString &key, const QString &want) {
        QFile::remove(args);
        sway.type(mods, key);
        return waitFor([&] { return readFile(args) == want; }, 5000);
    };

    const quint32 ctrlAlt = HotKeyService::carbonControl | HotKeyService::carbonOption;
    SwayKeyBindings bindings(sway.socket);
    QString error;
    // The id is also the last argument of the command, so the output names the binding that ran.
    const auto binding = [&](const char *id, quint16 code) {
        return DesktopKeyBindings::Binding{QString::fromLatin1(id), QString::fromLatin1(id),
                                           {program, QStringLiteral("--action"), QString::fromLatin1(id)}, code, ctrlAlt};
    };
    ASSERT_TRUE(bindings.apply({binding("toggleIsland", 45), binding("goToAlert", 0)}, &error)) << error.toStdString();
    const QStringList ctrlAltMods{QStringLiteral("ctrl"), QStringLiteral("alt")};
    EXPECT_TRUE(pressedGives(ctrlAltMods, QStringLiteral("n"), QStringLiteral("--action\ntoggleIsland\n")))
        << readFile(args).toStdString();
    EXPECT_TRUE(pressedGives(ctrlAltMods, QStringLiteral("a"), QStringLiteral("--action\ngoToAlert\n")))
        << readFile(args).toStdString();

    // sway forgets IPC bindings when it reloads its config: they come back.
    int resent = 0;
    QObject::connect(&bindings, &SwayKeyBindings::resent, [&resent] { ++resent; });
    SwayIpc client(sway.socket, 3000);
    ASSERT_TRUE(client.answers());
    const auto reload = client.request(SwayIpcMessage::runCommand, "reload");
    // sway answers with an array holding one result object per command, so the first is the
    // reload's.
    ASSERT_TRUE(reload && reload->array().first().toObject().value(QStringLiteral("success")).toBool());
    // Typing earlier could hit the gap in which sway has dropped the bindings, and the press would
    // be lost.
    ASSERT_TRUE(waitFor([&] { return resent >= 1; }, 10000)) << "no binding sent again after the reload";
    EXPECT_TRUE(pressedGives(ctrlAltMods, QStringLiteral("n"), QStringLiteral("--action\ntoggleIsland\n")))
        << readFile(args).toStdString();

    // Go to alert moves to Ctrl+Alt+Y: its old keys do nothing any more.
    ASSERT_TRUE(bindings.apply({binding("toggleIsland", 45), binding("goToAlert", 16)}, &error)) << error.toStdString();
    EXPECT_TRUE(pressedGives(ctrlAltMods, QStringLiteral("y"), QStringLiteral("--action\ngoToAlert\n")));
    EXPECT_FALSE(pressedGives(ctrlAltMods, QStringLiteral("a"), QStringLiteral("--action\ngoToAlert\n")));

    // Removed: none of ours answers, and sway kept the config's own binding.
    ASSERT_TRUE(bindings.removeAll(&error)) << error.toStdString();
    EXPECT_FALSE(pressedGives(ctrlAltMods, QStringLiteral("n"), QStringLiteral("--action\ntoggleIsland\n")));
    // unbindsym fails for a binding sway does not have, so success proves this one was still
    // there.
    const auto unbindOwn = client.request(SwayIpcMessage::runCommand, "unbindsym Ctrl+Alt+F1");
    ASSERT_TRUE(unbindOwn);
    EXPECT_TRUE(unbindOwn->array().first().toObject().value(QStringLiteral("success")).toBool())
        << "the user's own binding went with ours";

    // sway gone: the bindings are not taken for made, and the reason is told.
    sway.process.terminate();
    ASSERT_TRUE(sway.process.waitForFinished(5000));
    error.clear();
    EXPECT_FALSE(bindings.apply({binding("toggleIsland", 45)}, &error));
    EXPECT_FALSE(error.isEmpty());
}
