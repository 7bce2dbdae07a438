/*
 * Exercises the settings store that keeps typed values in a JSON file, and an in-memory one that
 * follows the same typing rules. Values change in memory first and reach the file after a
 * gathering delay, on flush() or on destruction; a delay of 0 writes at once. Most tests therefore
 * write through one store, let it go or flush it, and open a second store on the same path to see
 * what really reached the disk. Others damage, edit or block the file between those steps and
 * check that no content is lost silently.
 */
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Missing and empty files both give an empty array, so tests that need the difference check for
// existence or size separately.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Creates missing folders and overwrites the file in place. The ASSERT leaves only this helper on
// failure, not the calling test. The data is flushed and closed when the QFile goes out of scope,
// so a store opened afterwards sees all of it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Returns the permission bits without the file type, or 0 when stat fails, which matches none of
// the modes the tests expect.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

class JsonSettingsStoreTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // The Pebblo folder does not exist at the start, so a store has to create it before its first
    // write.
    QString path() const { return dir.path() + "/Pebblo/settings.json"; }
};

// All 256 byte values include NUL and sequences that are not valid UTF-8, which would be damaged
// if data were stored as plain text.
QByteArray allBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

// One value or more of each kind, with the edge cases of each. The two 64-bit limits matter
// because a double holds whole numbers exactly only up to 2^53, so they would change if they
// passed through a JSON number read as double.
QVariantMap sampleValues()
{
    QVariantMap nested;
    nested.insert("flag", false);
    nested.insert("list", QVariantList{qint64(1), 2.5, QString("x")});
    return {
        {"boolTrue", true},
        {"boolFalse", false},
        {"int", qint64(1179648)},
        {"intNegative", qint64(-30)},
        {"intMax", std::numeric_limits<qint64>::max()},
        {"intMin", std::numeric_limits<qint64>::min()},
        {"doubleWhole", 60.0}, // must stay a double, not turn into an int
        {"doubleFraction", 0.1},
        {"doubleHuge", 1e300},
        {"text", QString::fromUtf8("línea\n\"dos\"\t😀")},
        {"textEmpty", QString()},
        {"data", allBytes()},
        {"dataEmpty", QByteArray()},
        {"array", QVariantList{QString("a"), qint64(7), true, QVariantList{}, nested}},
        {"arrayEmpty", QVariantList{}},
        {"map", nested},
        {"mapEmpty", QVariantMap{}},
    };
}

} // namespace

TEST_F(JsonSettingsStoreTest, EveryKindSurvivesARestart)
{
    const QVariantMap values = sampleValues();
    {
        JsonSettingsStore store(path());
        for (auto it = values.begin(); it != values.end(); ++it)
            ASSERT_TRUE(store.setValue(it.key(), it.value())) << it.key().toStdString();
    } // destroyed with writes still gathered: the destructor must write them

    JsonSettingsStore again(path());
    EXPECT_TRUE(again.setAsidePath().isEmpty());
    EXPECT_EQ(again.keys().size(), values.size());
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto v = again.value(it.key());
        ASSERT_TRUE(v.has_value()) << it.key().toStdString();
        // The kind is compared as well as the value, since QVariant treats 60.0 and the integer 60
        // as equal and would hide a double that came back as an int.
        EXPECT_EQ(SettingsStore::kindOf(*v), SettingsStore::kindOf(it.value())) << it.key().toStdString();
        EXPECT_EQ(*v, it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(again.intValue("intMax"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(again.intValue("intMin"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(again.kind("doubleWhole"), SettingKind::Double);
    // Whole or not, a stored double is not handed out as an integer.
    EXPECT_FALSE(again.intValue("doubleWhole").has_value());
    EXPECT_EQ(again.dataValue("data"), allBytes());
}

TEST_F(JsonSettingsStoreTest, RemoveAndOverwriteSurviveARestart)
{
    {
        JsonSettingsStore store(path(), 0);
        store.setInt("a", 1);
        store.setInt("b", 2);
        // Overwriting with another kind replaces the entry completely; the old integer must not be
        // readable after the restart.
        store.setText("b", "now text");
        store.remove("a");
    }
    JsonSettingsStore again(path(), 0);
    EXPECT_FALSE(again.contains("a"));
    EXPECT_EQ(again.textValue("b"), QString("now text"));
    EXPECT_FALSE(again.intValue("b").has_value());
}

TEST_F(JsonSettingsStoreTest, FlushWritesBeforeTheGatheringDelayEnds)
{
    // A delay of 60 s cannot run out during the test, so a file that appears must come from
    // flush().
    JsonSettingsStore store(path(), 60'000);
    store.setBool("soundEnabled", false);
    EXPECT_FALSE(QFile::exists(path())); // still gathered
    ASSERT_TRUE(store.flush());
    // Reads the raw file to pin its layout: an object "values" that maps each key to its own
    // "kind" and "value".
    const QJsonObject root = QJsonDocument::fromJson(readFile(path())).object();
    const QJsonObject entry = root.value("values").toObject().value("soundEnabled").toObject();
    EXPECT_EQ(entry.value("kind").toString(), "bool");
    EXPECT_EQ(entry.value("value"), QJsonValue(false));
}

TEST_F(JsonSettingsStoreTest, DestructionWritesWhatIsStillGathered)
{
    {
        JsonSettingsStore store(path(), 60'000);
        store.setDouble("autoCloseInterval", 15.0);
        // Removing a key that was never set must not disturb the pending write of the other one.
        store.remove("never-set");
    }
    JsonSettingsStore again(path(), 0);
    EXPECT_EQ(again.doubleValue("autoCloseInterval"), 15.0);
}

TEST_F(JsonSettingsStoreTest, FileIsPrivateToTheUser)
{
    JsonSettingsStore store(path(), 0);
    ASSERT_TRUE(store.setText("ollamaServerURL", "http://localhost:11434"));
    // With a delay of 0 the file is already written when setText returns, so its mode can be
    // checked without a flush.
    EXPECT_EQ(modeOf(path()), mode_t(0600));
    EXPECT_EQ(modeOf(QFileInfo(path()).absolutePath()), mode_t(0700));

    // A file and folder that were opened to others are tightened on the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0644), 0);
    // The folder is opened up too, because the store keeps file and folder modes separately: 0600
    // and 0700.
    ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(path()).absolutePath()).constData(), 0755), 0);
    ASSERT_TRUE(store.setText("ollamaServerURL", "http://localhost:11435"));
    EXPECT_EQ(modeOf(path()), mode_t(0600));
    EXPECT_EQ(modeOf(QFileInfo(path()).absolutePath()), mode_t(0700));

    // A folder of another name that existed before is not ours to change.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // This file lies directly in the temporary folder, so the store may restrict the file but has
    // to leave the folder at 0755.
    JsonSettingsStore elsewhere(dir.path() + "/plain.json", 0);
    ASSERT_TRUE(elsewhere.setBool("k", true));
    EXPECT_EQ(modeOf(dir.path() + "/plain.json"), mode_t(0600));
    EXPECT_EQ(modeOf(dir.path()), mode_t(0755));
}

TEST_F(JsonSettingsStoreTest, UnparsableFileIsSetAsideAndDefaultsUsed)
{
    struct Case { const char *name; QByteArray bytes; };
    const Case cases[] = {
        {"not JSON", "{\"version\":1, \"values\": {"},
        {"top level is an array", "[1,2,3]"},
        {"no values object", "{\"version\":1}"},
        {"values is a list", "{\"version\":1,\"values\":[]}"},
        {"empty file", ""},
    };
    // Each case gets a folder of its own, so a set-aside copy from one cannot satisfy the checks
    // of the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir d;
        const QString p = d.path() + "/Pebblo/settings.json";
        writeFile(p, c.bytes);
        JsonSettingsStore store(p, 0);
        EXPECT_TRUE(store.keys().isEmpty());
        const QString aside = store.setAsidePath();
        ASSERT_FALSE(aside.isEmpty());
        EXPECT_TRUE(QFileInfo(aside).fileName().startsWith("settings.json.corrupt-"));
        EXPECT_EQ(readFile(aside), c.bytes); // kept as it was, not deleted
        // The damaged file was moved, not copied, so its old place is free until the next write.
        EXPECT_FALSE(QFile::exists(p));

        // The store stays usable after the bad start, and saving new settings must leave the
        // set-aside file untouched.
        ASSERT_TRUE(store.setInt("companionCount", 3));
        JsonSettingsStore again(p, 0);
        EXPECT_EQ(again.intValue("companionCount"), 3);
        EXPECT_EQ(readFile(aside), c.bytes);
    }
}

TEST_F(JsonSettingsStoreTest, OversizedFileIsNotReadButSetAside)
{
    writeFile(path(), "{}");
    {
        QFile f(path());
        // One byte over the limit is the smallest size that has to be refused. Growing the file
        // with resize avoids building that much content in memory.
        ASSERT_TRUE(f.resize(JsonSettingsStore::maxFileBytes + 1));
    }
    JsonSettingsStore store(path(), 0);
    EXPECT_TRUE(store.keys().isEmpty());
    EXPECT_FALSE(store.setAsidePath().isEmpty());
    // The full size shows that the file was set aside whole and not cut to the limit.
    EXPECT_EQ(QFileInfo(store.setAsidePath()).size(), JsonSettingsStore::maxFileBytes + 1);
}

TEST_F(JsonSettingsStoreTest, UnreadableEntriesAreDroppedAndTheOriginalCopied)
{
    const QByteArray bytes = R"({"version":1,"values":{
        "good": {"kind":"int","value":5},
        "fraction": {"kind":"int","value":1.5},
        "wrongType": {"kind":"bool","value":"yes"},
        "unknownKind": {"kind":"date","value":0},
        "badBase64": {"kind":"data","value":"!!"},
        "badInside": {"kind":"array","value":[{"kind":"int","value":1},{"kind":"nope"}]},
        "notAnObject": 7
    }})";
    writeFile(path(), bytes);
    JsonSettingsStore store(path(), 0);
    // Each other entry fails in its own way, and one unreadable element is enough to drop the
    // whole "badInside" array. The good entry stays, because a bad neighbour does not make the
    // file as a whole unreadable.
    EXPECT_EQ(store.keys(), QStringList{"good"});
    EXPECT_EQ(store.intValue("good"), 5);
    ASSERT_FALSE(store.setAsidePath().isEmpty());
    // The copy holds the original bytes, so the dropped entries can still be recovered by hand.
    EXPECT_EQ(readFile(store.setAsidePath()), bytes);
}

// A write that cannot finish (the file size limit stands in for a full disk)
// leaves the last good file in place and is reported, not committed.
TEST_F(JsonSettingsStoreTest, AWriteThatCannotFinishKeepsTheOldFileAndIsReported)
{
    {
        JsonSettingsStore store(path(), 0);
        ASSERT_TRUE(store.setText("name", "kept"));
    }
    const QByteArray before = readFile(path());
    ASSERT_FALSE(before.isEmpty());
    // The limit leaves 256 bytes more than the old file needs, while the new value alone takes
    // 65536, so the write starts and then fails. The lambda returns 0 when flush() reports the
    // failure, 1 when it claims success and 3 when memory lost the value.
    const int result = runWithFileSizeLimit(rlim_t(before.size() + 256), [this] {
        JsonSettingsStore store(path(), 0);
        store.setText("big", QString(64 * 1024, QLatin1Char('x')));
        if (store.textValue("big")->size() != 64 * 1024)
            return 3; // memory keeps the value
        return store.flush() ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "1: the failed write was reported as success";
    EXPECT_EQ(readFile(path()), before);
    // The unfinished new file must be cleaned up, so that failed saves do not pile up beside the
    // settings.
    EXPECT_EQ(QDir(dir.path() + "/Pebblo").entryList(QDir::Files), QStringList{"settings.json"});
    JsonSettingsStore again(path(), 0);
    EXPECT_EQ(again.textValue("name"), QString("kept"));
}

// Entries that cannot be read are only dropped from the file once a copy of
// it exists; when that copy cannot be made the file is left alone.
TEST_F(JsonSettingsStoreTest, WithoutACopyOfUnreadableEntriesTheFileIsNotRewritten)
{
    const QByteArray bytes = R"({"version":1,"values":{"good":{"kind":"int","value":5},"odd":{"kind":"date","value":")"
                             + QByteArray(8192, 'd') + R"("}}})";
    writeFile(path(), bytes);
    // The unreadable entry alone takes 8192 bytes, so its copy cannot be made within 4096. A file
    // holding just "good" would fit, so a failing flush() here shows a refusal to rewrite and not
    // simply a lack of room.
    const int result = runWithFileSizeLimit(4096, [this] {
        JsonSettingsStore store(path(), 0);
        // The readable entry is still served from memory although the copy failed.
        if (store.intValue("good") != 5)
            return 3;
        store.setInt("good", 6);
        return store.flush() ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(path()), bytes);
    // Neither a partial copy nor a temporary file may stay behind.
    EXPECT_EQ(QDir(dir.path() + "/Pebblo").entryList(QDir::Files), QStringList{"settings.json"});
}

// Reading a key of another kind than asked gives nothing, so that a caller can
// keep its default; the same rules hold for the file store and the fake.
TEST(SettingsStoreKinds, WrongKindReadsAsNothing)
{
    // Both kinds of store run through the same checks, so tests that use the in-memory one see the
    // same typing rules as the program.
    std::vector<std::unique_ptr<SettingsStore>> stores;
    QTemporaryDir d;
    stores.push_back(std::make_unique<MemorySettingsStore>());
    stores.push_back(std::make_unique<JsonSettingsStore>(d.path() + "/s.json", 0));
    for (auto &s : stores) {
        s->setText("text", "5");
        s->setInt("int", 5);
        s->setDouble("double", 2.5);
        s->setBool("bool", true);
        s->setData("data", "[\"a\"]");
        s->setArray("array", {QString("a")});
        s->setMap("map", {{"k", QString("v")}});

        EXPECT_EQ(s->textValue("text"), QString("5"));
        EXPECT_FALSE(s->intValue("text").has_value());
        // The text "5" is not parsed into a number, not even by the more lenient numberValue.
        EXPECT_FALSE(s->numberValue("text").has_value());

        EXPECT_EQ(s->intValue("int"), 5);
        // numberValue takes an int or a double and returns a double, while doubleValue below
        // insists on the stored kind.
        EXPECT_EQ(s->numberValue("int"), 5.0);
        EXPECT_FALSE(s->doubleValue("int").has_value());
        EXPECT_FALSE(s->boolValue("int").has_value());

        EXPECT_EQ(s->doubleValue("double"), 2.5);
        EXPECT_EQ(s->numberValue("double"), 2.5);
        EXPECT_FALSE(s->intValue("double").has_value());

        EXPECT_EQ(s->boolValue("bool"), true);
        // A bool does not count as a number, although QVariant itself could convert true to 1.
        EXPECT_FALSE(s->numberValue("bool").has_value());
        EXPECT_FALSE(s->intValue("bool").has_value());

        EXPECT_EQ(s->dataValue("data"), QByteArray("[\"a\"]"));
        // The bytes happen to be valid text and valid JSON, yet the stored kind decides and not
        // what the content looks like.
        EXPECT_FALSE(s->textValue("data").has_value());
        EXPECT_FALSE(s->arrayValue("data").has_value());

        EXPECT_TRUE(s->arrayValue("array").has_value());
        EXPECT_FALSE(s->mapValue("array").has_value());
        EXPECT_TRUE(s->mapValue("map").has_value());
        EXPECT_FALSE(s->arrayValue("map").has_value());

        EXPECT_EQ(s->kind("data"), SettingKind::Data);
        EXPECT_FALSE(s->kind("absent").has_value());
        EXPECT_FALSE(s->boolValue("absent").has_value());
    }
}

TEST(SettingsStoreKinds, UnsupportedValuesAreRefusedAndKeepTheOldValue)
{
    MemorySettingsStore mem;
    QTemporaryDir d;
    JsonSettingsStore file(d.path() + "/s.json", 0);
    for (SettingsStore *s : {static_cast<SettingsStore *>(&mem), static_cast<SettingsStore *>(&file)}) {
        ASSERT_TRUE(s->setDouble("k", 1.0));
        // JSON has no form for NaN or infinity, so they are refused when set instead of failing
        // later at the write.
        EXPECT_FALSE(s->setDouble("k", std::nan("")));
        EXPECT_FALSE(s->setDouble("k", std::numeric_limits<double>::infinity()));
        EXPECT_FALSE(s->setValue("k", QVariant()));
        EXPECT_FALSE(s->setValue("k", QVariant(QDateTime::currentDateTime())));
        // The check goes into lists: one NaN inside refuses the whole array.
        EXPECT_FALSE(s->setArray("k", {1.0, std::nan("")}));
        // 2^64 - 1 is above the largest signed 64-bit value, so storing it would change the
        // number.
        EXPECT_FALSE(s->setValue("k", QVariant(std::numeric_limits<quint64>::max())));
        // After six refused calls the first value is still there; a refusal neither clears nor
        // replaces the entry.
        EXPECT_EQ(s->doubleValue("k"), 1.0);
        // Other integer and list forms are taken in their stored form.
        ASSERT_TRUE(s->setValue("i", QVariant(int(7))));
        // A plain int is stored as a 64-bit one, so it reads back through the same getter as any
        // integer.
        EXPECT_EQ(s->intValue("i"), 7);
        ASSERT_TRUE(s->setValue("l", QVariant(QStringList{"a", "b"})));
        EXPECT_EQ(s->arrayValue("l"), (QVariantList{QString("a"), QString("b")}));
    }
    file.flush();
    JsonSettingsStore again(d.path() + "/s.json", 0);
    // The file agrees with memory, so the refused values did not reach the disk either.
    EXPECT_EQ(again.doubleValue("k"), 1.0);
}

TEST_F(JsonSettingsStoreTest, ConcurrentWritersLoseNothing)
{
    constexpr int threads = 8;
    constexpr int perThread = 300;
    {
        // The short delay of 2 ms makes delayed writes overlap with the explicit flushes and with
        // the setters of the eight threads.
        JsonSettingsStore store(path(), 2);
        std::atomic<bool> stop{false};
        // Reads all through the writing, so getters run against a map that is changing. It ends
        // only when stop is set.
        std::thread reader([&] {
            while (!stop) {
                (void)store.keys();
                (void)store.intValue("shared");
            }
        });
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t) {
            writers.emplace_back([&store, t] {
                for (int i = 0; i < perThread; ++i) {
                    // Each thread has its own key names, so a missing key means a lost update and
                    // not an overwritten one. The key "shared" below is the one they all compete
                    // for.
                    store.setInt(QString("t%1.k%2").arg(t).arg(i), i);
                    store.setInt("shared", t * perThread + i);
                    if (i % 10 == 0)
                        store.flush();
                }
            });
        }
        for (auto &w : writers)
            w.join();
        // Set after the writers are joined and before the reader is, since joining first would
        // wait forever on its loop.
        stop = true;
        reader.join();
    }
    JsonSettingsStore again(path(), 0);
    EXPECT_TRUE(again.setAsidePath().isEmpty());
    // 8 * 300 own keys and the shared one make 2401.
    EXPECT_EQ(again.keys().size(), threads * perThread + 1);
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < perThread; ++i)
            ASSERT_EQ(again.intValue(QString("t%1.k%2").arg(t).arg(i)), i);
    ASSERT_TRUE(again.intValue("shared").has_value());
    // The last write to "shared" has to be the final one of some thread, t * 300 + 299. For t = 2
    // that is 899, and 899 % 300 = 299. Any other remainder would mean an older value reached the
    // file last.
    EXPECT_EQ(*again.intValue("shared") % perThread, perThread - 1); // some thread's last write
}

TEST(SettingsStorePath, FollowsXdgConfigHome)
{
    // The variable belongs to the whole process, so it is saved here and put back at the end for
    // the tests that follow.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/elsewhere");
    EXPECT_EQ(JsonSettingsStore::defaultPath(), "/tmp/elsewhere/Pebblo/settings.json");
    qputenv("XDG_CONFIG_HOME", "relative/dir"); // not absolute: ignored
    EXPECT_EQ(JsonSettingsStore::defaultPath(), QDir::homePath() + "/.config/Pebblo/settings.json");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(JsonSettingsStore::defaultPath(), QDir::homePath() + "/.config/Pebblo/settings.json");
    qputenv("XDG_CONFIG_HOME", saved);
}

// A hand edit made while the store runs (the README points users at the
// file) is taken up at the store's next write; where both changed a key the
// program's own change wins, and a key removed by hand stays removed.
TEST_F(JsonSettingsStoreTest, AHandEditIsTakenUpBeforeTheNextWrite)
{
    // With 0 the setters themselves write and meet the hand edit; with 20 the changes are gathered
    // and the edit is usually met by the delayed write or flush().
    for (const int coalesceMs : {0, 20}) {
        SCOPED_TRACE(coalesceMs);
        // Both rounds share one path, so the file of the first must go before the second store
        // loads it.
        QFile::remove(path());
        JsonSettingsStore store(path(), coalesceMs);
        store.setInt("kept", 1);
        store.setInt("editedByHand", 2);
        store.setInt("removedByHand", 3);
        store.setInt("editedByBoth", 4);
        // All four keys must be in the file before the edit. Only then does the missing
        // "removedByHand" read as a removal and not as a key that was never saved.
        ASSERT_TRUE(store.flush());
        // Rewritten in place, as an editor may, with the same length.
        writeFile(path(), R"({"version":1,"values":{"kept":{"kind":"int","value":1},)"
                          R"("editedByHand":{"kind":"int","value":7},"editedByBoth":{"kind":"int","value":8},)"
                          R"("musicPlayer":{"kind":"text","value":"vlc"}}})");
        store.setInt("editedByBoth", 5);
        store.setBool("newInProgram", true);
        ASSERT_TRUE(store.flush());
        // Taking up the edit changes memory as well as the file, so the running program sees the
        // new values after its next write.
        EXPECT_EQ(store.textValue("musicPlayer"), QString("vlc"));
        EXPECT_EQ(store.intValue("editedByHand"), 7);
        EXPECT_FALSE(store.contains("removedByHand"));

        JsonSettingsStore again(path(), 0);
        EXPECT_EQ(again.textValue("musicPlayer"), QString("vlc"));
        EXPECT_EQ(again.intValue("kept"), 1);
        EXPECT_EQ(again.intValue("editedByHand"), 7);
        EXPECT_FALSE(again.contains("removedByHand"));
        // The file said 8 and the program then set 5; the pending change of the program is laid
        // over what was read.
        EXPECT_EQ(again.intValue("editedByBoth"), 5);
        EXPECT_EQ(again.boolValue("newInProgram"), true);
    }
}

// A hand edit that broke the file is not thrown away: a copy of it is kept
// beside the file before the store writes its own settings in its place.
TEST_F(JsonSettingsStoreTest, AHandEditThatNoLongerParsesIsCopiedAsideBeforeTheWrite)
{
    JsonSettingsStore store(path(), 0);
    store.setInt("volume", 3);
    const QByteArray broken = R"({"version":1,"values":{"musicPlayer":{"kind":"text","value":"vlc"},})";
    writeFile(path(), broken);
    // This write is where the store finds the broken text, since the file was still good when it
    // was opened.
    store.setInt("volume", 4);
    ASSERT_FALSE(store.setAsidePath().isEmpty());
    EXPECT_EQ(readFile(store.setAsidePath()), broken);
    JsonSettingsStore again(path(), 0);
    // A file that cannot be read gives nothing to merge, so the store writes its own values alone.
    EXPECT_EQ(again.intValue("volume"), 4);
    // The rewritten file parses again, so a fresh start has nothing to set aside.
    EXPECT_TRUE(again.setAsidePath().isEmpty());
}

// The cause of a failed write reaches the program's log in the system's
// words, not "Unknown error".
TEST_F(JsonSettingsStoreTest, AFailedWriteLogsItsCause)
{
    const QString log = QDir::homePath() + "/.local/state/Brimlet/pebblo.log";
    // Removes messages of earlier failures, so the text found below was written by this test.
    QFile::remove(log);
    // The value of 8192 characters cannot fit into a file of at most 4096 bytes, which makes the
    // system refuse the write with "File too large".
    const int result = runWithFileSizeLimit(4096, [this] {
        JsonSettingsStore store(path(), 0);
        store.setText("big", QString(8192, QLatin1Char('x')));
        return store.flush() ? 1 : 0;
    });
    ASSERT_EQ(result, 0);
    const QByteArray written = readFile(log);
    EXPECT_TRUE(written.contains("settings: cannot write " + QFile::encodeName(path()) + ": File too large"))
        << written.toStdString();
}

// The program is told once when saving starts to fail, with the cause, and
// again only after a save has gone through.
TEST_F(JsonSettingsStoreTest, SaveFailuresAreToldOncePerStreak)
{
    // Each check inside returns a number of its own, so an unexpected result tells which stage
    // went wrong; 0 means all passed.
    const int result = runWithFileSizeLimit(4096, [this] {
        JsonSettingsStore store(path(), 0);
        QStringList told;
        store.setSaveFailureHandler([&told](const QString &cause) { told.append(cause); });
        // Starts with a save that works, to show that success calls no handler.
        if (!store.setText("small", "s") || !store.flush() || !told.isEmpty())
            return 2;
        store.setText("big", QString(8192, QLatin1Char('x')));
        // A second value that is also too large makes another failed write in the same streak, and
        // flush() adds a third. The list must still hold one message.
        store.setText("big", QString(8193, QLatin1Char('y')));
        if (store.flush())
            return 3;
        if (told != QStringList{"File too large"})
            return 4;
        // Without the big value the file fits again, so this save goes through and ends the streak
        // without a message of its own.
        store.remove("big");
        if (!store.flush() || told.size() != 1)
            return 5;
        // The first failure after a good save opens a new streak and is told again, with the same
        // cause.
        store.setText("big", QString(8192, QLatin1Char('z')));
        if (told != QStringList{"File too large", "File too large"})
            return 6;
        // Nothing is told once the handler is taken away.
        store.setSaveFailureHandler({});
        // Saving successfully here first matters: the failure in the next line then starts a new
        // streak, which a handler still in place would have been told about.
        store.remove("big");
        store.setText("big", QString(8192, QLatin1Char('w')));
        return told.size() == 2 ? 0 : 7;
    });
    EXPECT_EQ(result, 0);
}
