/*
 * Runs the log writer against real files and checks the bytes and permission bits it leaves
 * behind. The fixture points XDG_STATE_HOME at a temporary folder and supplies a virtual clock, so
 * each test appends lines, reads the file back and compares exact text. Escaping and the folder
 * rule are tested without the fixture, from plain inputs and the environment alone. The two
 * threaded tests leave the clock still, so every line carries the same stamp and its shape and
 * length are known beforehand.
 */
#include "platform/app_log.h"
#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <thread>
#include <vector>

namespace {

// Each test gets its own empty state folder. The variable is process-wide, so it has to be set
// before the first append and is put back afterwards.
class AppLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so nothing is logged outside a
        // valid temporary folder.
        ASSERT_TRUE(m_state.isValid());
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", m_state.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", m_oldState); }

    QString folder() const { return m_state.path() + "/Brimlet"; }
    QString file(const QString &name) const { return folder() + "/" + name; }
    // The "<missing>" marker keeps a file that was never made apart from one that exists but is
    // empty.
    QByteArray read(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Returns 0 when the path cannot be examined, which matches none of the expected modes, so a
    // missing file fails the comparison.
    static mode_t modeOf(const QString &path)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return 0;
        // Keeps just the nine permission bits; st_mode also holds the file type, which would spoil
        // a comparison with 0600.
        return st.st_mode & 0777;
    }

    QTemporaryDir m_state;
    QByteArray m_oldState;
    // Local wall time, so the stamp reads the same in any time zone.
    VirtualTime m_time{QDateTime(QDate(2025, 3, 4), QTime(9, 5, 7))};
};

TEST(EscapedForLog, ControlCharactersBecomeUnicodeEscapes)
{
    struct Case {
        QString in;
        QString out;
    };
    // The rows sit on both sides of each range's edge: 0x1f is escaped and the space 0x20 is not,
    // ~ (0x7e) is kept and 0x7f is not, 0x9f is escaped and 0xa0 is not, 0x2027 is kept and 0x2028
    // is not.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"a\tb", "a\\u0009b"},
        {"line\nnext", "line\\u000Anext"},
        {"cr\r", "cr\\u000D"},
        {QString("nul") + QChar(0) + "x", "nul\\u0000x"},
        {"\x1b[31m", "\\u001B[31m"},
        {QString(QChar(0x7f)), "\\u007F"},
        {QString(QChar(0x1f)), "\\u001F"},
        {" ~", " ~"},
        // C1 controls and the Unicode line breaks are escaped too.
        {QString(QChar(0x85)) + QChar(0x9f) + QChar(0x80), "\\u0085\\u009F\\u0080"},
        {QString("a") + QChar(0x2028) + "b" + QChar(0x2029), "a\\u2028b\\u2029"},
        // Letters outside ASCII and emoji pass unchanged.
        {QString(QChar(0xa0)) + QChar(0x2027), QString(QChar(0xa0)) + QChar(0x2027)},
        {QString::fromUtf8("año ☃ 😀"), QString::fromUtf8("año ☃ 😀")},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(escapedForLog(c.in), c.out) << c.in.toStdString();
}

TEST(AppLogFolder, FollowsXdgStateHomeWithHomeFallback)
{
    // This test runs without the fixture, so it saves and restores the variable itself.
    const QByteArray old = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/tmp/somewhere");
    EXPECT_EQ(appLogFolder(), "/tmp/somewhere/Brimlet");
    // A relative value counts as no value, as the XDG rules ask, so the result is the same as with
    // the variable unset.
    qputenv("XDG_STATE_HOME", "relative/path");
    EXPECT_EQ(appLogFolder(), QDir::homePath() + "/.local/state/Brimlet");
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(appLogFolder(), QDir::homePath() + "/.local/state/Brimlet");
    qputenv("XDG_STATE_HOME", old);
}

TEST_F(AppLogTest, FirstCallCreatesFolderAndFileWithPrivateModes)
{
    // The folder must not exist yet, otherwise the modes below would not show what creation itself
    // sets.
    ASSERT_FALSE(QDir(folder()).exists());
    appendAppLog("bl.log", "hello\nworld\tx", "yyyy-MM-dd HH:mm:ss", m_time);
    // The only real line break is the final one. Breaks inside a message are escaped, so one call
    // makes exactly one line.
    EXPECT_EQ(read("bl.log"), "2025-03-04 09:05:07 hello\\u000Aworld\\u0009x\n");
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(modeOf(file("bl.log")), 0600u);
}

TEST_F(AppLogTest, AppendsLinesAndRepairsModes)
{
    appendAppLog("github.log", "one", "yyyy-MM-dd HH:mm:ss", m_time);
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    ::chmod(QFile::encodeName(file("github.log")).constData(), 0644);
    // 61000 ms is one minute and one second, which takes the stamp from 09:05:07 to 09:06:08.
    m_time.advance(61000);
    appendAppLog("github.log", "two", "yyyy-MM-dd HH:mm:ss", m_time);
    EXPECT_EQ(read("github.log"), "2025-03-04 09:05:07 one\n2025-03-04 09:06:08 two\n");
    // The modes were loosened to 0755 and 0644 after the first line, so 0700 and 0600 here show
    // that an append to an existing file tightens them again.
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(modeOf(file("github.log")), 0600u);
}

TEST_F(AppLogTest, TimeOfDayFormatAndDefaultFormat)
{
    appendAppLog("n8n.log", "polled", "HH:mm:ss", m_time);
    EXPECT_EQ(read("n8n.log"), "09:05:07 polled\n");
    appendAppLog("recorder.log", "started");
    // This call passes no clock, so the time is unknown and only the shape of the default stamp
    // can be checked.
    const QByteArray line = read("recorder.log");
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d started\\n$")
                    .match(QString::fromUtf8(line))
                    .hasMatch())
        << line.toStdString();
}

TEST_F(AppLogTest, RestartsOnlyAtOrAbove1MiB)
{
    // QFile does not create folders, and this test writes its own file before the first append.
    QDir().mkpath(folder());
    struct Case {
        qint64 size;
        bool restarted;
    };
    // The size is judged before the line is added. At one byte under the limit the 24-byte line is
    // still appended and the file ends above the limit; at exactly the limit the file starts
    // afresh.
    for (const Case c : {Case{kAppLogRestartBytes - 1, false}, Case{kAppLogRestartBytes, true},
                         Case{kAppLogRestartBytes + 5000, true}}) {
        {
            // The inner block closes the file, so its bytes are flushed before the append looks at
            // the size.
            QFile f(file("bl.log"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(c.size, 'x'));
        }
        appendAppLog("bl.log", "new", "yyyy-MM-dd HH:mm:ss", m_time);
        const QByteArray content = read("bl.log");
        const QByteArray line = "2025-03-04 09:05:07 new\n";
        if (c.restarted) {
            EXPECT_EQ(content, line) << c.size;
        } else {
            EXPECT_EQ(content.size(), c.size + line.size());
            EXPECT_TRUE(content.endsWith(line));
        }
        EXPECT_EQ(modeOf(file("bl.log")), 0600u);
    }
    // No temporary files are left behind by the restarts.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"bl.log"});
}

TEST_F(AppLogTest, RefusesNamesOutsideTheFolder)
{
    for (const QString &name : {QString("../escape.log"), QString("a/b.log"), QString(".."), QString("."), QString()})
        appendAppLog(name, "x", "yyyy-MM-dd HH:mm:ss", m_time);
    EXPECT_FALSE(QFile::exists(m_state.path() + "/escape.log"));
    // A folder that was never made lists as empty too, so this holds whether or not the refused
    // calls created it.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(AppLogTest, UnwritableFolderIsSwallowed)
{
    QDir().mkpath(m_state.path());
    // A regular file where the folder should be: nothing can be written.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    appendAppLog("bl.log", "lost", "yyyy-MM-dd HH:mm:ss", m_time);
    // The file in the way is still a plain file: the call neither replaced it nor let the failure
    // reach the caller.
    EXPECT_TRUE(QFileInfo(folder()).isFile());
}

TEST_F(AppLogTest, ConcurrentWritersNeitherInterleaveNorLoseLines)
{
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop variable changes while earlier
        // threads are running.
        threads.emplace_back([t, this] {
            for (int i = 0; i < kLines; ++i)
                appendAppLog("bl.log", QString("t%1 line %2 %3").arg(t).arg(i).arg(QString(60, 'z')),
                             "yyyy-MM-dd HH:mm:ss", m_time);
        });
    }
    for (auto &th : threads)
        th.join();
    const QList<QByteArray> lines = read("bl.log").split('\n');
    // 8 * 400 gives 3200 lines. The text ends in a line break, so split() yields one more, empty
    // element: 3201.
    ASSERT_EQ(lines.size(), kThreads * kLines + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    QRegularExpression shape("^2025-03-04 09:05:07 t(\\d) line (\\d+) z{60}$");
    // The next line number expected from each thread. With the total already checked, a lost,
    // doubled or reordered line breaks the sequence.
    std::vector<int> next(kThreads, 0);
    for (int i = 0; i < lines.size() - 1; ++i) {
        const auto m = shape.match(QString::fromUtf8(lines[i]));
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        const int t = m.captured(1).toInt();
        // Each thread's lines arrive in its own order.
        EXPECT_EQ(m.captured(2).toInt(), next[t]++);
    }
}

TEST_F(AppLogTest, ConcurrentRestartKeepsWholeLines)
{
    QDir().mkpath(folder());
    {
        QFile f(file("bl.log"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file starts at the limit less 1999 bytes, so the threads cross the limit early while
        // all of them are writing.
        f.write(QByteArray(kAppLogRestartBytes - 2000, 'x') + "\n");
    }
    constexpr int kThreads = 6;
    constexpr int kLines = 300; // ~ 6 * 300 * 60 bytes: passes 1 MiB, restarts once
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, this] {
            // The number is padded to four digits so that every line has the same length, which
            // the count at the end relies on.
            for (int i = 0; i < kLines; ++i)
                appendAppLog("bl.log", QString("t%1 n%2 %3").arg(t).arg(i, 4, 10, QChar('0')).arg(QString(30, 'y')),
                             "yyyy-MM-dd HH:mm:ss", m_time);
        });
    }
    for (auto &th : threads)
        th.join();
    const QByteArray content = read("bl.log");
    // No new line contains an x, so a single x would have to come from the old content.
    ASSERT_FALSE(content.contains('x')) << "the old content should be gone after the restart";
    const QList<QByteArray> lines = content.split('\n');
    QRegularExpression shape("^2025-03-04 09:05:07 t\\d n\\d{4} y{30}$");
    for (int i = 0; i < lines.size() - 1; ++i)
        ASSERT_TRUE(shape.match(QString::fromUtf8(lines[i])).hasMatch()) << lines[i].toStdString();
    // The old file took lines until it reached 1 MiB; every later line must
    // be in the restarted file.
    const qint64 lineBytes = QByteArray("2025-03-04 09:05:07 t0 n0000 ").size() + 30 + 1;
    // Replays the growth of the old file. A line is 29 + 30 + 1 = 60 bytes and 1999 bytes are
    // free, so 33 lines (1980 bytes) stay below the limit and the 34th reaches it. The remaining
    // 1800 - 34 = 1766 lines must all be in the new file.
    qint64 size = kAppLogRestartBytes - 2000 + 1;
    int intoOldFile = 0;
    while (size < kAppLogRestartBytes) {
        size += lineBytes;
        ++intoOldFile;
    }
    EXPECT_EQ(lines.size() - 1, kThreads * kLines - intoOldFile);
}

} // namespace
