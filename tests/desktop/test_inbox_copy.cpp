#include "desktop/inbox_copy.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>

namespace {

void write(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Inbox : ::testing::Test
{
    QTemporaryDir dir;
    QString support() const { return dir.path() + "/support"; }
    QString inbox() const { return support() + "/inbox"; }
    QString source(const QString &name, const QByteArray &data)
    {
        QDir().mkpath(dir.path() + "/src");
        const QString p = dir.path() + "/src/" + name;
        write(p, data);
        return p;
    }
    QStringList inboxEntries() const
    {
        return QDir(inbox()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

} // namespace

TEST_F(Inbox, UnsafeNamesAreRefusedBeforeAnythingIsTouched)
{
    // A support folder with something in it that a bad name would reach.
    QDir().mkpath(inbox());
    write(support() + "/relay", "keep");
    const QString src = source("a.txt", "x");
    for (const QString &name : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"),
                                QStringLiteral("/"), QStringLiteral("../relay"), QString("a") + QChar(0)}) {
        EXPECT_FALSE(InboxCopy::isSafeName(name)) << name.toStdString();
        const InboxCopy::Result r = InboxCopy::copy(inbox(), src, name);
        EXPECT_FALSE(r.destination) << name.toStdString();
        EXPECT_FALSE(r.error.isEmpty());
    }
    EXPECT_EQ(read(support() + "/relay"), "keep");
    EXPECT_TRUE(QFileInfo(inbox()).isDir());
    EXPECT_TRUE(inboxEntries().isEmpty());
    EXPECT_TRUE(InboxCopy::isSafeName(QStringLiteral("..hidden")));
}

TEST_F(Inbox, CopiesIntoAPrivateInboxAndReplacesAnEarlierCopy)
{
    const InboxCopy::Result first = InboxCopy::copy(inbox(), source("notes.md", "one"), "notes.md");
    ASSERT_TRUE(first.destination) << first.error.toStdString();
    EXPECT_EQ(*first.destination, inbox() + "/notes.md");
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(inbox()).constData(), &st), 0);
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
    ASSERT_TRUE(QFile::link(dir.path() + "/target", inbox() + "/link.txt"));
    ASSERT_TRUE(InboxCopy::copy(inbox(), source("link.txt", "new"), "link.txt").destination);
    EXPECT_FALSE(QFileInfo(inbox() + "/link.txt").isSymLink());
    EXPECT_EQ(read(inbox() + "/link.txt"), "new");
    EXPECT_EQ(read(dir.path() + "/target"), "target");
}

TEST_F(Inbox, AFailedCopyKeepsTheEarlierCopyAndLeavesNoTemporary)
{
    ASSERT_TRUE(InboxCopy::copy(inbox(), source("big.bin", "small"), "big.bin").destination);
    const QString big = source("big.bin", QByteArray(256 * 1024, 'x'));
    const QString in = inbox();
    const int code = runWithFileSizeLimit(64 * 1024, [&] {
        const InboxCopy::Result r = InboxCopy::copy(in, big, "big.bin");
        return r.destination ? 1 : 0;
    });
    EXPECT_EQ(code, 0) << "the copy past the size limit must fail";
    EXPECT_EQ(read(inbox() + "/big.bin"), "small");
    EXPECT_EQ(inboxEntries(), QStringList{"big.bin"});
    // An unreadable source fails the same way.
    EXPECT_FALSE(InboxCopy::copy(inbox(), dir.path() + "/absent", "absent").destination);
}

TEST_F(Inbox, OverlappingCopiesOfOneNameNeverPublishAPartialFile)
{
    const QByteArray a(4 * 1024 * 1024, 'a');
    const QByteArray b(3 * 1024 * 1024, 'b');
    const QString srcA = source("same.dat", a);
    QDir().mkpath(dir.path() + "/other");
    const QString srcB = dir.path() + "/other/same.dat";
    write(srcB, b);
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
        const QByteArray final = read(inbox() + "/same.dat");
        ASSERT_TRUE(final == a || final == b);
    }
    EXPECT_EQ(inboxEntries(), QStringList{"same.dat"});
}
