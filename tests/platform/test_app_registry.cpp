/*
 * Tests how ProcAppRegistry names running programs from a /proc tree, finds and starts desktop
 * files, and hands activation to a window activator. Identity is checked first on a made-up tree
 * and then on a live child process; the splitting of Exec lines is tested on its own before a real
 * launch. Two tests change state shared by the whole process, XDG_DATA_DIRS and the shared
 * registry, and reset it before they end.
 */
#include "platform/app_registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QThread>

#include <unistd.h>

namespace {

// A failed ASSERT inside this helper returns only from the helper, so the calling test goes on.
// The file is flushed and closed when f goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(ProcAppRegistry, ReadsIdentityFromAProcTree)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString r = root.path();
    // 30: launched from a desktop file itself.
    const auto environ = [](QByteArrayList entries) { return entries.join('\0') + '\0'; };
    // The stored pid equals the directory number 30, so the launch variables belong to this
    // process. The id is the file name without its folder and .desktop.
    writeFile(r + "/30/environ", environ({"HOME=/h", "GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/org.gnome.Terminal.desktop",
                                          "GIO_LAUNCHED_DESKTOP_FILE_PID=30"}));
    QFile::link("/usr/bin/gnome-terminal-server", r + "/30/exe");
    // 31: a child that only inherited the launch variables.
    writeFile(r + "/31/environ", environ({"GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/org.gnome.Terminal.desktop",
                                          "GIO_LAUNCHED_DESKTOP_FILE_PID=30"}));
    writeFile(r + "/31/comm", "bash\n");
    // 4: no exe link readable, comm only.
    writeFile(r + "/4/comm", "kitty\n");
    // Not processes.
    writeFile(r + "/self/comm", "x\n");
    QDir().mkpath(r + "/sys");

    const QList<AppProcess> apps = ProcAppRegistry(r).runningProcesses();
    ASSERT_EQ(apps.size(), 3);
    // The order is numeric: sorted as text, 30 and 31 would come before 4.
    EXPECT_EQ(apps[0], (AppProcess{4, {}, "kitty", {}}));
    EXPECT_EQ(apps[1], (AppProcess{30, "org.gnome.Terminal", "gnome-terminal-server", {}}));
    // The stored pid 30 is not 31, so no desktop id is taken, and the name comes from comm without
    // its newline.
    EXPECT_EQ(apps[2], (AppProcess{31, {}, "bash", {}}));

    // Giving a file to another user needs root, so ordinary runs skip this part.
    if (::getuid() == 0) {
        // Another user's process is not listed.
        ASSERT_EQ(::chown(QFile::encodeName(r + "/4").constData(), 12345, 12345), 0);
        EXPECT_EQ(ProcAppRegistry(r).runningProcesses().size(), 2);
    }
}

TEST(ProcAppRegistry, SeesARealLaunchedProcess)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The pid variable cannot be set here, because the pid is not known before the start. The
    // shell writes its own pid and exec keeps it, so it also matches child.processId().
    env.insert("GIO_LAUNCHED_DESKTOP_FILE", "/usr/share/applications/kitty.desktop");
    child.setProcessEnvironment(env);
    // The variable names the process itself, as a launcher would set it.
    child.start("/bin/sh", {"-c", "export GIO_LAUNCHED_DESKTOP_FILE_PID=$$; exec sleep 30"});
    ASSERT_TRUE(child.waitForStarted());
    const qint64 pid = child.processId();
    // Midway through exec the kernel shows the new program with no
    // environment yet, so a look then sees sleep without its launcher.
    std::optional<AppProcess> seen;
    QElapsedTimer timer;
    timer.start();
    while ((!seen || seen->desktopId.isEmpty()) && timer.elapsed() < 3000) {
        for (const AppProcess &app : ProcAppRegistry().runningProcesses()) {
            // The name is compared too, since before exec the same pid is still the shell.
            if (app.pid == pid && app.executable == "sleep")
                seen = app;
        }
        QThread::msleep(10);
    }
    child.kill();
    child.waitForFinished();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->desktopId, "kitty");
}

TEST(ProcAppRegistry, ExecLineSplitting)
{
    struct Case {
        QString exec;
        QStringList args;
    };
    // With no file given, %F and %U vanish, and %% becomes a single %. Runs of spaces separate
    // once, quotes keep spaces inside an argument, and $HOME and ; stay plain text. An unclosed
    // quote gives an empty list, not a partial one.
    const Case cases[] = {
        {"gnome-terminal", {"gnome-terminal"}},
        {"/usr/bin/code --unity-launch %F", {"/usr/bin/code", "--unity-launch"}},
        {"kitty  --single-instance  %U", {"kitty", "--single-instance"}},
        {R"("/opt/My App/run" --name "a \"b\"" 100%%)", {"/opt/My App/run", "--name", "a \"b\"", "100%"}},
        {R"(sh -c "echo $HOME; rm x")", {"sh", "-c", "echo $HOME; rm x"}},
        {R"("unterminated)", {}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProcAppRegistry::execArguments(c.exec), c.args) << c.exec.toStdString();
}

TEST(ProcAppRegistry, ExecLineTakesAFileAsOneArgument)
{
    const QString folder = QStringLiteral("/home/u/my proj; rm -rf ~");
    EXPECT_EQ(ProcAppRegistry::execArguments("/usr/bin/code --unity-launch %F", folder),
              (QStringList{"/usr/bin/code", "--unity-launch", folder}));
    // %F takes the path as it is, %U a file URL. Here only the first of the two codes is filled,
    // so the folder is passed once.
    EXPECT_EQ(ProcAppRegistry::execArguments("codium %U %F", folder),
              (QStringList{"codium", QUrl::fromLocalFile(folder).toString()}));
    // An entry that takes no file is started without it.
    EXPECT_EQ(ProcAppRegistry::execArguments("cursor --new-window", folder), (QStringList{"cursor", "--new-window"}));
}

TEST(ProcAppRegistry, FindsAndLaunchesDesktopFilesWithoutAShell)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString marker = data.path() + "/launched";
    // The environment belongs to the whole process, so the old value is kept here and put back at
    // the end.
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", (data.path() + "/system").toUtf8());
    writeFile(data.path() + "/system/applications/org.example.Term.desktop",
              "[Desktop Entry]\nType=Application\nName=Term\nExec=/usr/bin/touch \"" + marker.toUtf8()
                  + "\" %U\n");
    // A shell would create this file; a direct start passes it as text.
    writeFile(data.path() + "/system/applications/org.example.Sneaky.desktop",
              "[Desktop Entry]\nType=Application\nExec=/usr/bin/touch " + marker.toUtf8() + "-semi;true\n");
    writeFile(data.path() + "/system/applications/org.example.Hidden.desktop",
              "[Desktop Entry]\nHidden=true\nExec=/usr/bin/touch " + marker.toUtf8() + "-hidden\n");

    ProcAppRegistry registry;
    EXPECT_EQ(registry.desktopFile("org.example.Term"),
              data.path() + "/system/applications/org.example.Term.desktop");
    EXPECT_FALSE(registry.desktopFile("../system/applications/org.example.Term"));
    EXPECT_FALSE(registry.desktopFile("org.example.Missing"));
    EXPECT_FALSE(registry.launch("org.example.Missing"));
    // An entry marked Hidden=true is refused just like a missing one.
    EXPECT_FALSE(registry.launch("org.example.Hidden"));

    EXPECT_TRUE(registry.launch("org.example.Term"));
    EXPECT_TRUE(registry.launch("org.example.Sneaky"));
    QElapsedTimer timer;
    timer.start();
    // launch() does not wait for touch to create its file, so the files are polled for up to 3 s.
    while ((!QFile::exists(marker) || !QFile::exists(marker + "-semi;true")) && timer.elapsed() < 3000)
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_TRUE(QFile::exists(marker + "-semi;true"));
    EXPECT_FALSE(QFile::exists(marker + "-semi"));
    EXPECT_FALSE(QFile::exists(marker + "-hidden"));
    qputenv("XDG_DATA_DIRS", oldDirs);
}

TEST(ProcAppRegistry, ActivationGoesToTheActivator)
{
    struct Recorder : WindowActivator {
        QList<std::pair<qint64, bool>> calls;
        bool activate(qint64 pid, bool ignoring) override
        {
            calls.append({pid, ignoring});
            return true;
        }
    } recorder;
    ProcAppRegistry registry;
    EXPECT_FALSE(registry.activate(AppProcess{12, {}, "kitty", {}}, true)) << "no window system: nothing to activate";
    registry.setActivator(&recorder);
    EXPECT_TRUE(registry.activate(AppProcess{12, {}, "kitty", {}}, true));
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls[0], (std::pair<qint64, bool>{12, true}));

    FakeAppRegistry fake;
    // The registry is held by address, so it has to be reset before fake leaves scope. After null,
    // shared() gives a different registry again.
    AppRegistry::setShared(&fake);
    EXPECT_EQ(&AppRegistry::shared(), &fake);
    AppRegistry::setShared(nullptr);
    EXPECT_NE(&AppRegistry::shared(), &fake);
}

} // namespace
