// The program's settings are written a last time as the program ends, after
// main has returned: what that write logs must still find the log's own
// statics alive.
#include "platform/app_log.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char *const childFlag = "PEBBLO_SETTINGS_AT_EXIT_CHILD";

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

TEST(SettingsAtExit, ChildChangesASettingAsTheFileChangesOutsideAndReturns)
{
    if (qEnvironmentVariableIsEmpty(childFlag))
        GTEST_SKIP() << "only run by TheLastWriteLogsAndTheProgramEndsCleanly";
    // The parent's folders: this program's own go with its main.
    qputenv("XDG_CONFIG_HOME", qgetenv("PEBBLO_SETTINGS_AT_EXIT_CONFIG"));
    qputenv("XDG_STATE_HOME", qgetenv("PEBBLO_SETTINGS_AT_EXIT_STATE"));
    // The store comes first, as in the program; the log's first line after.
    AppState &state = AppState::shared();
    appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("started"));
    const bool sound = state.soundEnabled();
    state.setSoundEnabled(!sound);
    // Another program writes the file before ours is written.
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Pebblo/settings.json");
    QJsonObject outside = readJson(path);
    QJsonObject values = outside.value(QStringLiteral("values")).toObject();
    values.insert(QStringLiteral("soundVolume"),
                  QJsonObject{{QStringLiteral("kind"), QStringLiteral("double")}, {QStringLiteral("value"), 0.3}});
    outside.insert(QStringLiteral("values"), values);
    QSaveFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(outside).toJson());
    ASSERT_TRUE(out.commit());
    // Pending still: the store writes when the program ends.
}

TEST(SettingsAtExit, TheLastWriteLogsAndTheProgramEndsCleanly)
{
    if (!qEnvironmentVariableIsEmpty(childFlag))
        GTEST_SKIP();
    QTemporaryDir config, stateHome;
    ASSERT_TRUE(config.isValid() && stateHome.isValid());
    ASSERT_TRUE(QDir().mkpath(config.path() + QStringLiteral("/Pebblo")));
    {
        QFile f(config.path() + QStringLiteral("/Pebblo/settings.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"version": 1, "values": {"soundEnabled": {"kind": "bool", "value": true}}})");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childFlag), QStringLiteral("1"));
    env.insert(QStringLiteral("PEBBLO_SETTINGS_AT_EXIT_CONFIG"), config.path());
    env.insert(QStringLiteral("PEBBLO_SETTINGS_AT_EXIT_STATE"), stateHome.path());
    // Freed memory is overwritten at once, so that what touches it fails
    // every time rather than now and then.
    env.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.tcache_count=0:glibc.malloc.perturb=165"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsAtExit.ChildChangesASettingAsTheFileChangesOutsideAndReturns")});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string out = QString::fromUtf8(child.readAll()).toStdString();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << out;
    ASSERT_EQ(child.exitCode(), 0) << out;
    ASSERT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;

    // Both changes are in the file; the log tells of the outside one.
    const QJsonObject written = readJson(config.path() + QStringLiteral("/Pebblo/settings.json"));
    const QJsonObject values = written.value(QStringLiteral("values")).toObject();
    const auto valueOf = [&](const char *key) { return values.value(QLatin1String(key))[QLatin1String("value")]; };
    EXPECT_EQ(valueOf("soundEnabled"), QJsonValue(false)) << out;
    EXPECT_EQ(valueOf("soundVolume"), QJsonValue(0.3)) << out;
    QFile log(stateHome.path() + QStringLiteral("/Brimlet/pebblo.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << out;
    EXPECT_TRUE(log.readAll().contains("took up the outside change")) << out;
}

} // namespace
