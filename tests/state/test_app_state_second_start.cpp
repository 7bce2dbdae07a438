// A second start over the same settings (a second launch that hands over to
// the running Pebblo reads them too) leaves the file as it was: reading the
// settings back is no change to write.

#include "app_state_fixture.h"

#include "platform/settings_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct OnDisk
{
    QByteArray bytes;
    ino_t inode = 0;
    bool operator==(const OnDisk &) const = default;
};

OnDisk onDisk(const QString &path)
{
    OnDisk d;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        d.bytes = f.readAll();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        d.inode = st.st_ino;
    return d;
}

} // namespace

TEST(AppStateSecondStart, ReadingTheSettingsWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/settings.json";
    VirtualTime time;
    RecordingSound sound;
    {
        JsonSettingsStore store(path, 0);
        auto first = stateOver(store, time, sound);
        // A set of many names: its order in memory differs between programs.
        first->setActiveIntegrations({"integration_tasks", "integration_google", "integration_n8n",
                                      "integration_github", "integration_record", "integration_gmail"});
        first->setSoundEnabled(false);
        first->setAutoCloseInterval(10);
        ASSERT_TRUE(store.flush());
    }
    const OnDisk before = onDisk(path);
    ASSERT_FALSE(before.bytes.isEmpty());
    // A second name keeps the file's inode taken: a write, which renames a
    // new file into place, cannot come back with the same number.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".witness").constData()), 0);
    {
        JsonSettingsStore store(path, 0);
        auto second = stateOver(store, time, sound);
        EXPECT_EQ(second->activeIntegrations().size(), 6);
        EXPECT_FALSE(second->soundEnabled());
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(onDisk(path), before) << onDisk(path).bytes.toStdString();
}
