// The shortcuts pane where the desktop takes the keys, driven as a person
// does through the X server: on GNOME the consent button writes Pebblo's
// shortcuts into GNOME's real settings (the keyfile backend in the test's
// HOME) beside the user's own and takes only Pebblo's away again; on KDE a
// shortcut recorded in the pane reaches a real kglobalaccel5.
#include "platform/gnome_key_bindings.h"
#include "platform/kglobalaccel_hot_key_service.h"
#include "settings/settings_view.h"
#include "settings/settings_window.h"
#include "state/app_state.h"
#include "state/desktop_shortcut_binder.h"
#include "state/shortcut_action.h"
#include "state/shortcut_logic.h"

#include "support/quick_items.h"
#include "support/wait_for.h"
#include "support/window_pointer.h"
#include "support/x_test_child.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QProcess>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kArtifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/settings");
// GSettings wants the path of such an entry to begin and end with a slash. Entry names are
// appended to this one with their own slash at the end, as in custom0/.
const QString kPath = QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/");

// Hands over the dependencies before the pane is opened, then gives an exposed window 300 ms to
// settle. What the dependencies point to stays the caller's and must outlive the use of the
// window, which may be null.
QQuickWindow *openShortcuts(SettingsViewDependencies deps)
{
    SettingsWindow::shared().setDependencies(std::move(deps));
    SettingsWindow::shared().open(QStringLiteral("shortcuts"));
    QQuickWindow *window = SettingsWindow::shared().window();
    if (window && QTest::qWaitForWindowExposed(window))
        QTest::qWait(300);
    QDir().mkpath(kArtifacts);
    return window;
}

// The gsettings tool: another process reading the same settings.
QString gsettings(const QStringList &args)
{
    // Each call is a new process, so what it reads has really left this one. It blocks for up to
    // 10 s, and a failure shows only as empty or different output, since the exit code is not
    // looked at. A set prints nothing; its effect has to be read back.
    QProcess p;
    p.start(QStringLiteral("gsettings"), args);
    p.waitForFinished(10000);
    // Values come as GVariant text: a string in single quotes, a list as ['a', 'b']. A string that
    // itself holds a single quote is printed in double quotes with its backslashes doubled, so a
    // stored '\'' reads as '\\'' in the command checked below.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
// The schema has no fixed path, so the entry's own is added after a colon, giving schema:path as
// the first argument and the key as the second.
QString entry(const QString &path, const char *key)
{
    return gsettings({QStringLiteral("get"), QString::fromLatin1(GnomeKeyBindings::entrySchema) + QLatin1Char(':') + path,
                      QString::fromLatin1(key)});
}
// The list of entry paths, which is what makes an entry count. An entry's own keys can be read
// whether or not its path is listed.
QString list()
{
    return gsettings({QStringLiteral("get"), QString::fromLatin1(GnomeKeyBindings::listSchema),
                      QStringLiteral("custom-keybindings")});
}

// Returns as soon as the keys are sent, so the caller waits for the effect it needs. A failed
// ASSERT ends this helper and not the test. The keys are written as xdotool wants them, such as
// ctrl+alt+y.
void record(QQuickWindow *window, ShortcutAction action, const char *keys)
{
    QQuickItem *row = shownNamed(window, QStringLiteral("shortcutRow_") + rawValue(action));
    ASSERT_TRUE(row);
    QQuickItem *recorder = findNamed(row, QStringLiteral("shortcutRecorder"));
    ASSERT_TRUE(recorder);
    ASSERT_TRUE(scrollIntoView(window, recorder));
    clickAt(window, recorder);
    // Keys sent before the recorder is both recording and focused would not be recorded.
    ASSERT_TRUE(waitFor([&] { return recorder->property("recording").toBool() && recorder->hasActiveFocus(); }, 15000));
    xdotool({QStringLiteral("key"), QString::fromLatin1(keys)});
}

TEST(ShortcutsDesktopX11, ChildOnGnomeTheConsentButtonAddsOursBesideTheUsersAndRemovalTakesOnlyOurs)
{
    if (qEnvironmentVariableIsEmpty("PEBBLO_DESKTOP_X_CHILD"))
        GTEST_SKIP() << "only run by a test on a real X server";
    // Asked before the first write, as the calls below need GNOME's schemas to be installed.
    ASSERT_TRUE(GnomeKeyBindings::available()) << "gnome-settings-daemon-common is not installed";
    // The user's own custom shortcut, written the way GNOME's settings do.
    const QString own = kPath + QStringLiteral("custom0/");
    gsettings({QStringLiteral("set"), QString::fromLatin1(GnomeKeyBindings::listSchema),
               QStringLiteral("custom-keybindings"), QStringLiteral("['") + own + QStringLiteral("']")});
    const QString ownEntry = QString::fromLatin1(GnomeKeyBindings::entrySchema) + QLatin1Char(':') + own;
    gsettings({QStringLiteral("set"), ownEntry, QStringLiteral("name"), QStringLiteral("Terminal")});
    gsettings({QStringLiteral("set"), ownEntry, QStringLiteral("command"), QStringLiteral("gnome-terminal")});
    gsettings({QStringLiteral("set"), ownEntry, QStringLiteral("binding"), QStringLiteral("<Super>Return")});
    // The set calls report nothing, so one value is read back by a new process before the test
    // builds on it.
    ASSERT_EQ(entry(own, "binding"), QStringLiteral("'<Super>Return'")) << "the keyfile backend did not keep it";

    SettingsStore &settings = AppState::shared().settings();
    // The bindings expected below are the defaults, so the shared store is put back to them before
    // the binder is made from it.
    for (ShortcutAction a : allCases<ShortcutAction>())
        ShortcutLogic::resetToDefault(a, settings);
    // The program as it would be installed somewhere odd: a space and a quote.
    DesktopShortcutBinder binder(DesktopShortcutBinder::forSession(), settings,
                                 QStringLiteral("/opt/My Tools/pebblo's/pebblo"),
                                 [](ShortcutAction a) { return SettingsView::text(ShortcutLogic::displayName(a)); });
    // The session is read from the environment that OnARealXServer sets up for its children.
    ASSERT_EQ(binder.desktopName(), QStringLiteral("GNOME")) << "a GNOME Wayland session offers nothing";
    SettingsViewDependencies deps;
    // A plain pointer to the local binder, which therefore has to outlive the use of the window.
    deps.desktopBindings = &binder;
    QQuickWindow *window = openShortcuts(std::move(deps));
    ASSERT_TRUE(window);

    QQuickItem *button = shownNamed(window, QStringLiteral("desktopBindingsButton"));
    ASSERT_TRUE(button) << "no offer in the pane";
    QQuickItem *text = shownNamed(window, QStringLiteral("desktopBindingsText"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->property("text").toString().contains(QStringLiteral("GNOME's custom keyboard shortcuts")));
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Add to GNOME's shortcuts"));
    // Nothing is written before the click.
    EXPECT_EQ(list(), QStringLiteral("['") + own + QStringLiteral("']"));
    ASSERT_TRUE(scrollIntoView(window, button));
    window->grabWindow().save(kArtifacts + QStringLiteral("/shortcuts-gnome-offer.png"));
    // The sentence and its button whole in the window, the button below the sentence.
    const QRectF said = sceneRect(text), asks = sceneRect(button);
    EXPECT_TRUE(said.left() >= 0 && said.right() <= window->width()) << said.left() << " " << said.right();
    EXPECT_TRUE(asks.left() >= 0 && asks.right() <= window->width() && asks.bottom() <= window->height());
    EXPECT_GE(asks.top(), said.bottom());
    // This click is the consent. Everything written to GNOME's settings by the binder comes after
    // it.
    clickAt(window, button);
    const QString alert = kPath + QStringLiteral("pebblo-goToAlert/");
    // The list is read by another process, so the wait covers both the click and the time the
    // settings take to reach the keyfile.
    ASSERT_TRUE(waitFor([&] { return list().contains(alert); }, 15000)) << list().toStdString();
    // The user's first, then the eleven actions that are on (not Show or
    // hide the island), each with its name, command and keys.
    const QString after = list();
    // The prefix runs on into the quote that opens a second element, so it also shows that
    // something follows the user's entry.
    EXPECT_TRUE(after.startsWith(QStringLiteral("['") + own + QStringLiteral("', '"))) << after.toStdString();
    // Each path of ours holds pebblo- once, so the count is the number of entries: twelve actions
    // less the one that is off by default.
    EXPECT_EQ(after.count(QStringLiteral("pebblo-")), 11) << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("pebblo-toggleIsland")));
    EXPECT_EQ(entry(alert, "binding"), QStringLiteral("'<Control><Alt>a'"));
    EXPECT_EQ(entry(alert, "name"), QStringLiteral("'Pebblo: Go to the pending alert'"));
    // GNOME splits the command with the shell's rules: the quoted path stays one word.
    EXPECT_EQ(entry(alert, "command"),
              QStringLiteral("\"'/opt/My Tools/pebblo'\\\\''s/pebblo' '--action' 'goToAlert'\""));
    // A second entry, with three modifiers, shows that Shift is written after Control and Alt.
    EXPECT_EQ(entry(kPath + QStringLiteral("pebblo-openCentro/"), "binding"), QStringLiteral("'<Control><Alt><Shift>s'"));
    // A missing value reads as false and fails, so the consent must have been stored.
    EXPECT_TRUE(settings.boolValue(QString::fromLatin1(DesktopShortcutBinder::consentKey)).value_or(false));
    ASSERT_TRUE(waitFor([&] { return button->property("text").toString() == QStringLiteral("Remove from GNOME's shortcuts"); }));

    // A shortcut recorded in the pane moves its binding; one turned off loses it.
    record(window, ShortcutAction::goToAlert, "ctrl+alt+y");
    // The entry's path is made from the action and not from its keys, so the same path is read
    // again and only its binding has changed.
    ASSERT_TRUE(waitFor([&] { return entry(alert, "binding") == QStringLiteral("'<Control><Alt>y'"); }, 15000))
        << entry(alert, "binding").toStdString();
    // The switch belongs to an action that is on, so one click turns it off.
    QQuickItem *box = findNamed(shownNamed(window, QStringLiteral("shortcutRow_nextPill")), QStringLiteral("shortcutSwitch"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(scrollIntoView(window, box));
    clickAt(window, box);
    ASSERT_TRUE(waitFor([&] { return !list().contains(QStringLiteral("pebblo-nextPill")); }, 15000)) << list().toStdString();
    // Leaving the list is not enough: the entry's keys are emptied too, so no old binding stays
    // behind under its path.
    EXPECT_EQ(entry(kPath + QStringLiteral("pebblo-nextPill/"), "binding"), QStringLiteral("''"));

    // Removal: only the user's stays, whole.
    ASSERT_TRUE(scrollIntoView(window, button));
    // The same button now removes, as its text said above.
    clickAt(window, button);
    // The whole list is compared, so an entry of ours left over or the user's entry lost would
    // both fail.
    ASSERT_TRUE(waitFor([&] { return list() == QStringLiteral("['") + own + QStringLiteral("']"); }, 15000))
        << list().toStdString();
    EXPECT_EQ(entry(own, "name"), QStringLiteral("'Terminal'"));
    EXPECT_EQ(entry(own, "command"), QStringLiteral("'gnome-terminal'"));
    EXPECT_EQ(entry(own, "binding"), QStringLiteral("'<Super>Return'"));
    // As with the action turned off, removal empties the entry itself and not just the list.
    EXPECT_EQ(entry(alert, "command"), QStringLiteral("''"));
    // Here a missing value reads as true and fails, so the refusal must be stored as false and not
    // merely be absent.
    EXPECT_FALSE(settings.boolValue(QString::fromLatin1(DesktopShortcutBinder::consentKey)).value_or(true));
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Add to GNOME's shortcuts"));
    // Off, a change reaches GNOME no more.
    record(window, ShortcutAction::goToAlert, "ctrl+alt+u");
    // The store is what can be waited for, since the point is that GNOME's list does not change.
    // Once the new key is stored, the list is read.
    ASSERT_TRUE(waitFor([&] { return ShortcutLogic::hotKey(ShortcutAction::goToAlert, settings).keyCode == 32; }, 15000));
    EXPECT_EQ(list(), QStringLiteral("['") + own + QStringLiteral("']"));
    window->close();
}

TEST(ShortcutsDesktopX11, ChildOnKdeAShortcutRecordedInThePaneReachesTheDaemon)
{
    if (qEnvironmentVariableIsEmpty("PEBBLO_DESKTOP_X_CHILD"))
        GTEST_SKIP() << "only run by a test on a real X server";
    // A bus of the test's own, so no running session is touched. With --nofork it stays this
    // process's child and can be ended below, and --print-address writes the address that the
    // daemon and the test both connect by.
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                              QStringLiteral("--print-address")});
    // The address is the first thing printed, so readable output means there is a line to take it
    // from.
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    QProcess daemon;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the daemon's environment gets the address; this process connects by passing it
    // explicitly.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    daemon.setProcessEnvironment(env);
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.start(QStringLiteral("kglobalaccel5"), {});
    ASSERT_TRUE(daemon.waitForStarted(5000)) << "kglobalaccel5 is not installed";
    {
        // The connection and the service live in this inner block, so both are gone before the
        // named connection is dropped below.
        QDBusConnection conn = QDBusConnection::connectToBus(address, QStringLiteral("kde"));
        // A started process is not yet on the bus, so the test waits until the service can be
        // reached there.
        ASSERT_TRUE(waitFor([&] {
            return KGlobalAccelHotKeyService::available(conn);
        }, 10000)) << "kglobalaccel5 did not take its name";
        SettingsStore &settings = AppState::shared().settings();
        for (ShortcutAction a : allCases<ShortcutAction>())
            ShortcutLogic::resetToDefault(a, settings);
        // Ids are turned back into actions by position in allCases, which holds only while the
        // actions' values count up from 0 in that order: reregister passes quint32(a) as the id.
        // The raw value serves as both names, so the daemon knows the action as goToAlert.
        KGlobalAccelHotKeyService service(conn, [](quint32 id) {
            const ShortcutAction a = allCases<ShortcutAction>()[id];
            return KGlobalAccelHotKeyService::Names{rawValue(a), rawValue(a)};
        });
        std::vector<quint32> pressed;
        // Notes the id of each press in order, so the checks below can tell which action came and
        // how often. The list must outlive the service.
        service.onPressed = [&](quint32, quint32 id) { pressed.push_back(id); };
        std::map<ShortcutAction, HotKeyService::Ref> refs;
        // Gives up the old registration before asking for the new keys, and keeps a reference only
        // if the daemon accepted. After a refusal the action has no entry in refs.
        const auto reregister = [&](ShortcutAction a) {
            if (refs.count(a))
                service.unregisterHotKey(refs[a]);
            refs.erase(a);
            const ShortcutSpec key = ShortcutLogic::hotKey(a, settings);
            if (const auto ref = service.registerHotKey(key.keyCode, ShortcutLogic::carbonModifiers(key.nsFlags), 0,
                                                        quint32(a)))
                refs[a] = *ref;
        };
        reregister(ShortcutAction::goToAlert);
        ASSERT_TRUE(refs.count(ShortcutAction::goToAlert)) << "the daemon refused Ctrl+Alt+A";
        qDBusRegisterMetaType<QList<int>>();
        // Asks the daemon itself over the bus, not the service under test. The action is named by
        // four strings, of which the component and the action are filled in. A reply without
        // arguments reads as no keys.
        const auto keys = [&] {
            QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"),
                                                            QStringLiteral("/kglobalaccel"),
                                                            QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("shortcut"));
            m << QStringList{QStringLiteral("pebblo"), QStringLiteral("goToAlert"), QString(), QString()};
            const QDBusMessage r = conn.call(m, QDBus::Block, 3000);
            return r.arguments().isEmpty() ? QList<int>{} : qdbus_cast<QList<int>>(r.arguments().constFirst());
        };
        // Qt puts modifiers and key into one int by or-ing them, so Ctrl+Alt+A is the two modifier
        // bits together with Key_A.
        const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(keys(), QList<int>{ctrlAlt | Qt::Key_A});

        SettingsViewDependencies deps;
        deps.reregisterHotKey = reregister;
        QQuickWindow *window = openShortcuts(std::move(deps));
        ASSERT_TRUE(window);
        // No desktopBindings was given, and the row of buttons for it must not show.
        EXPECT_FALSE(shownNamed(window, QStringLiteral("desktopBindingsButton"))) << "KDE takes keys: no offer";
        record(window, ShortcutAction::goToAlert, "ctrl+alt+y");
        // The list must equal the one new combination, so the old one staying beside it would fail
        // as well.
        ASSERT_TRUE(waitFor([&] { return keys() == QList<int>{ctrlAlt | Qt::Key_Y}; }, 15000))
            << "the daemon has " << (keys().isEmpty() ? 0 : keys().first());
        // The daemon grabs the new keys, and hands their press on.
        window->close();
        // With the window closed, its recorder can no longer take the keys, so a press can only
        // come by way of the daemon.
        QTest::qWait(300);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+y")});
        EXPECT_TRUE(waitFor([&] { return !pressed.empty(); }, 10000)) << "no globalShortcutPressed";
        // Exactly one press with the action's own id: a repeated signal or another id fails.
        EXPECT_EQ(pressed, std::vector<quint32>{quint32(ShortcutAction::goToAlert)});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+a")});
        // Nothing is expected to happen, so there is no condition to wait for; a fixed time is
        // given for a stray press to arrive.
        QTest::qWait(800);
        EXPECT_EQ(pressed.size(), 1u) << "the old keys still reach Pebblo";
        // The references are released in one pass and the map is cleared afterwards, as erasing
        // inside the loop would upset it.
        for (auto &[a, ref] : refs)
            service.unregisterHotKey(ref);
        refs.clear();
        // Unregistering must also clear the keys in the daemon, not just in the service.
        EXPECT_TRUE(keys().isEmpty());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("kde"));
    // The daemon is ended before the bus it is connected to, and each is waited for, since a
    // QProcess destroyed while running kills its process.
    daemon.terminate();
    daemon.waitForFinished(5000);
    bus.terminate();
    bus.waitForFinished(3000);
}

// Sets the stage and starts each Child test by name with the variable set. With the variable
// already there it skips, so a child does not start others.
TEST(ShortcutsDesktopX11, OnARealXServer)
{
    if (!qEnvironmentVariableIsEmpty("PEBBLO_DESKTOP_X_CHILD"))
        GTEST_SKIP();
    // GNOME's real settings, kept in a keyfile in the child's own HOME, and a
    // Wayland session of GNOME's as the child's environment says.
    qputenv("GSETTINGS_BACKEND", "keyfile");
    // Set in this process before the loop so that the children inherit them. Both children do, the
    // KDE one included, which is handed its service directly and does not choose by session.
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    // A Sway socket inherited from the developer's own session would contradict the GNOME one
    // described here.
    qunsetenv("SWAYSOCK");
    for (const char *child : {"ChildOnGnomeTheConsentButtonAddsOursBesideTheUsersAndRemovalTakesOnlyOurs",
                              "ChildOnKdeAShortcutRecordedInThePaneReachesTheDaemon"}) {
        SCOPED_TRACE(child);
        runTestOnX(QStringLiteral("ShortcutsDesktopX11.") + QString::fromLatin1(child), "PEBBLO_DESKTOP_X_CHILD");
    }
}

} // namespace
