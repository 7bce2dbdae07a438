/*
 * Tests the copy of one file into the inbox folder directly, without the drop handler. A test
 * writes a source file, calls InboxCopy::copy() with the inbox, the source path and a name, and
 * then checks both the returned result and what lies in the folder. The common demand is that a
 * copy appears whole under exactly the given name or not at all, with the earlier content kept and
 * no temporary left behind. Paths are handled as bytes where a name may not be valid UTF-8.
 */
#include "desktop/inbox_copy.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

namespace {

// An ASSERT that fails in here leaves only this helper; the calling test records the failure and
// carries on.
void write(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray read(const QString &path)
{
    QFile f(path);
    // The marker separates a file that cannot be opened from an empty one, which would give an
    // empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray bytes(const QString &path)
{
    return QFile::encodeName(path);
}

// Files under names that are not valid UTF-8 are reached by their bytes.
bool writeRaw(const QByteArray &path, const QByteArray &data)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out.write(data.constData(), data.size());
    return bool(out);
}

QByteArray readRaw(const QByteArray &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in)
        return "<missing>";
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

QList<QByteArray> rawEntries(const QString &dir)
{
    QList<QByteArray> names;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception. The order of directory entries is unspecified, hence the sort.
    for (const auto &e : std::filesystem::directory_iterator(bytes(dir).toStdString(), ec))
        names << QByteArray::fromStdString(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Inbox : ::testing::Test
{
    QTemporaryDir dir;
    QString support() const { return dir.path() + "/support"; }
    QString inbox() const { return support() + "/inbox"; }
    // Using a name again overwrites the earlier source, which lets a test copy new content under
    // the same name. EXPECT is used because ASSERT needs a function that returns void.
    QByteArray source(const QByteArray &name, const QByteArray &data)
    {
        QDir().mkpath(dir.path() + "/src");
        const QByteArray p = bytes(dir.path()) + "/src/" + name;
        EXPECT_TRUE(writeRaw(p, data)) << p.toStdString();
        return p;
    }
    QStringList inboxEntries() const
    {
        // Hidden entries are listed too, so a leftover temporary whose name starts with a dot is
        // noticed.
        return QDir(inbox()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

} // namespace

TEST_F(Inbox, UnsafeNamesAreRefusedBeforeAnythingIsTouched)
{
    // A support folder with something in it that a bad name would reach.
    QDir().mkpath(inbox());
    write(support() + "/relay", "keep");
    const QByteArray src = source("a.txt", "x");
    // From the inbox, "../relay" leads to the file written above, so its unchanged text shows that
    // nothing was written there. The last name needs its explicit length of 2: without it the
    // array would end before the zero byte and test a plain "a".
    for (const QByteArray &name : {QByteArray(), QByteArray("."), QByteArray(".."), QByteArray("a/b"),
                                   QByteArray("/"), QByteArray("../relay"), QByteArray("a\0", 2)}) {
        EXPECT_FALSE(InboxCopy::isSafeName(name)) << name.toStdString();
        const InboxCopy::Result r = InboxCopy::copy(inbox(), src, name);
        EXPECT_FALSE(r.destination) << name.toStdString();
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_FALSE(r.reason.isEmpty());
    }
    EXPECT_EQ(read(support() + "/relay"), "keep");
    EXPECT_TRUE(QFileInfo(inbox()).isDir());
    EXPECT_TRUE(inboxEntries().isEmpty());
    // Two leading dots are fine as long as they are not the whole name.
    EXPECT_TRUE(InboxCopy::isSafeName("..hidden"));
}

TEST_F(Inbox, CopiesIntoAPrivateInboxAndReplacesAnEarlierCopy)
{
    const InboxCopy::Result first = InboxCopy::copy(inbox(), source("notes.md", "one"), "notes.md");
    ASSERT_TRUE(first.destination) << first.error.toStdString();
    EXPECT_EQ(*first.destination, bytes(inbox() + "/notes.md"));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(inbox()).constData(), &st), 0);
    // Nothing in this test creates the inbox beforehand, so these permissions, with access for the
    // owner alone, are the ones copy() gave it.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const InboxCopy::Result second = InboxCopy::copy(inbox(), source("notes.md", "two, longer"), "notes.md");
    ASSERT_TRUE(second.destination);
    EXPECT_EQ(read(inbox() + "/notes.md"), "two, longer");
    EXPECT_EQ(inboxEntries(), QStringList{"notes.md"}); // no temporary left
}

TEST_F(Inbox, OnlyAFileOrALinkIsEverReplaced)
{
    // A folder in the way stays with its contents.
    QDir().mkpath(inbox() + "/report.pdf");
    write(inbox() + "/report.pdf/inner", "mine");
    const InboxCopy::Result r = InboxCopy::copy(inbox(), source("report.pdf", "pdf"), "report.pdf");
    EXPECT_FALSE(r.destination);
    EXPECT_EQ(read(inbox() + "/report.pdf/inner"), "mine");
    // A link is replaced by the copy; what it pointed at is left alone.
    write(dir.path() + "/target", "target");
    // Opening the link for writing would overwrite its target, so the copy has to take the place
    // of the link itself.
    ASSERT_TRUE(QFile::link(dir.path() + "/target", inbox() + "/link.txt"));
    ASSERT_TRUE(InboxCopy::copy(inbox(), source("link.txt", "new"), "link.txt").destination);
    EXPECT_FALSE(QFileInfo(inbox() + "/link.txt").isSymLink());
    EXPECT_EQ(read(inbox() + "/link.txt"), "new");
    EXPECT_EQ(read(dir.path() + "/target"), "target");
}

TEST_F(Inbox, AFailedCopyKeepsTheEarlierCopyAndLeavesNoTemporary)
{
    ASSERT_TRUE(InboxCopy::copy(inbox(), source("big.bin", "small"), "big.bin").destination);
    // This replaces the source only; the copy of "small" already in the inbox is what must survive
    // the failure.
    const QByteArray big = source("big.bin", QByteArray(256 * 1024, 'x'));
    const QString in = inbox();
    const int code = runWithFileSizeLimit(64 * 1024, [&] {
        const InboxCopy::Result r = InboxCopy::copy(in, big, "big.bin");
        // 0 means the copy failed for the expected reason, 1 that it succeeded, 2 that it failed
        // with another reason.
        return r.destination ? 1 : r.reason == QLatin1String("File too large") ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "the copy past the size limit must fail, and say why";
    EXPECT_EQ(read(inbox() + "/big.bin"), "small");
    EXPECT_EQ(inboxEntries(), QStringList{"big.bin"});
    // An unreadable source fails the same way.
    const InboxCopy::Result absent = InboxCopy::copy(inbox(), bytes(dir.path() + "/absent"), "absent");
    EXPECT_FALSE(absent.destination);
    EXPECT_EQ(absent.reason, "No such file or directory");
}

TEST_F(Inbox, OverlappingCopiesOfOneNameNeverPublishAPartialFile)
{
    // The two contents differ in both letter and length, so a prefix of either, or a mix of the
    // two, equals neither.
    const QByteArray a(4 * 1024 * 1024, 'a');
    const QByteArray b(3 * 1024 * 1024, 'b');
    const QByteArray srcA = source("same.dat", a);
    QDir().mkpath(dir.path() + "/other");
    const QByteArray srcB = bytes(dir.path() + "/other/same.dat");
    ASSERT_TRUE(writeRaw(srcB, b));
    for (int round = 0; round < 20; ++round) {
        std::thread t1([&] { InboxCopy::copy(inbox(), srcA, "same.dat"); });
        std::thread t2([&] { InboxCopy::copy(inbox(), srcB, "same.dat"); });
        // A reader sees either whole copy or none, never a prefix.
        for (int i = 0; i < 50; ++i) {
            const QByteArray seen = read(inbox() + "/same.dat");
            if (seen != "<missing>")
                ASSERT_TRUE(seen == a || seen == b) << "partial copy of " << seen.size() << " bytes";
        }
        t1.join();
        t2.join();
        // Either copy may finish last, so both contents are accepted, but the file must now exist:
        // the missing marker fails here.
        const QByteArray final = read(inbox() + "/same.dat");
        ASSERT_TRUE(final == a || final == b);
    }
    EXPECT_EQ(inboxEntries(), QStringList{"same.dat"});
}

TEST_F(Inbox, EveryLegalNameIsCopiedUnderItsOwnBytes)
{
    struct Case
    {
        const char *what;
        QByteArray name;
    };
    const QByteArray ext = ".txt";
    // U+00F1 takes two bytes in UTF-8, so 127 of them and one "n" make 2 * 127 + 1 = 255 bytes in
    // only 128 characters. At 255 bytes there is no room for a suffix, so a temporary named by
    // lengthening the file's name could not be created. Neither %41 nor the invalid escape %zz may
    // be decoded.
    const QList<Case> cases = {
        {"240 bytes", QByteArray(240 - ext.size(), 'a') + ext},
        {"255 bytes, the longest a name can be", QByteArray(255 - ext.size(), 'b') + ext},
        {"255 bytes of two-byte letters", QString(127, QChar(0xf1)).toUtf8() + "n"},
        {"not UTF-8", QByteArray("bad\xff\xfe.txt")},
        {"spaces and percent signs", QByteArray("50% off %41 %zz.txt")},
    };
    QList<QByteArray> expected;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.name.size(), 255);
        const QByteArray data = "contents of " + c.name;
        const InboxCopy::Result r = InboxCopy::copy(inbox(), source(c.name, data), c.name);
        ASSERT_TRUE(r.destination) << r.error.toStdString();
        EXPECT_EQ(*r.destination, bytes(inbox()) + "/" + c.name);
        EXPECT_EQ(readRaw(*r.destination), data);
        expected << c.name;
    }
    std::sort(expected.begin(), expected.end());
    // The copies of all cases stay in the inbox side by side, so this also shows that no name was
    // changed into another.
    EXPECT_EQ(rawEntries(inbox()), expected) << "each under its own name, no temporary left";
}
