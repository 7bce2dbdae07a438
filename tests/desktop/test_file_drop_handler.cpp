/*
 * Drives a file drop from the list of URLs to the copy in the inbox, on a virtual clock and with
 * the copy jobs held back. handle() puts the dropped file and the uploading page into the state at
 * once and queues one copy; runCopies() then runs the queued jobs and delivers their results,
 * which either point the state at the copy or record why it failed. Advancing the clock plays the
 * sounds and leads to the choose page. Because copying and time move separately, a test can look
 * at the state before, between and after the two.
 */
#include "desktop/file_drop_handler.h"
#include "desktop/upload_sequence_engine.h"
#include "island/island_test_support.h"
#include "state/island_notifications.h"
#include "support/file_size_limit.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Records each sound as name@milliseconds instead of playing it, so one list shows both order and
// timing. The now function must be set before the first play(), since calling an empty
// std::function throws.
class Cues : public SoundEngine
{
public:
    void setVolume(float) override {}
    void play(const QString &name) override { played.append(QStringLiteral("%1@%2").arg(name).arg(now())); }
    std::function<qint64()> now;
    QStringList played;
};

struct Drop : ::testing::Test
{
    IslandTestState t;
    Cues cues;
    NotificationCenter center;
    // The engine keeps the address of the clock inside t, so t has to be declared before it.
    UploadSequenceEngine engine{&t.time};
    QTemporaryDir dir;
    QStringList posts;
    std::vector<std::function<void()>> background;
    // Declared last and so destroyed first, while the state, engine, sounds and notification
    // centre it was given pointers to still exist.
    std::unique_ptr<FileDropHandler> handler;

    Drop()
    {
        const qint64 start = t.time.monotonicMs();
        // Times are counted from the fixture's start, so a cue played before the clock moves is
        // stamped 0.
        cues.now = [this, start] { return t.time.monotonicMs() - start; };
        for (const QString &name : {IslandNotification::botGulp, IslandNotification::triggerEmote,
                                    IslandNotification::botMorphTo})
            center.addObserver(name, [this, name](const QVariant &) { posts << name; });
        FileDropHandler::Dependencies deps;
        deps.state = t.state.get();
        deps.engine = &engine;
        deps.sound = &cues;
        deps.center = &center;
        deps.clock = &t.time;
        deps.scheduler = &t.time;
        deps.inboxDir = dir.path() + "/support/inbox";
        // Jobs are only stored here. Nothing is copied until runCopies(), which lets a test check
        // the state while a copy is still outstanding.
        deps.runInBackground = [this](std::function<void()> work) { background.push_back(std::move(work)); };
        handler = std::make_unique<FileDropHandler>(deps);
    }

    QUrl file(const QString &name, const QByteArray &data = "data")
    {
        QDir().mkpath(dir.path() + "/home");
        QFile f(dir.path() + "/home/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        // The data may still be buffered in f at this point; its destructor closes the file on
        // return, so the caller gets a URL to a complete file.
        return QUrl::fromLocalFile(f.fileName());
    }
    // Runs the copies, then lets their queued results arrive.
    void runCopies()
    {
        // A job must not queue another one from inside this loop: push_back could reallocate the
        // vector being walked.
        for (auto &work : background)
            work();
        background.clear();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(Drop, TheFirstFileRunsTheWholePresentation)
{
    engine.enterZone(300, 60);
    const QUrl first = file("report.pdf", "pdf");
    ASSERT_TRUE(handler->handle({first, file("b.txt"), file("c.txt")}));
    EXPECT_EQ(t.state->droppedFile()->url, first);
    EXPECT_EQ(t.state->promptContext()->kind, PromptContext::Kind::file);
    EXPECT_EQ(t.state->view(), IslandView::uploading);
    EXPECT_FALSE(t.state->fileDragOver());
    EXPECT_EQ(t.state->uploadDuration(), 2.4);
    EXPECT_TRUE(t.state->uploadStartTime());
    // The sequence clock reads 1.95 at the moment of the drop, not 0.
    EXPECT_NEAR(engine.tRef(engine.now()), 1.95, 1e-9);
    EXPECT_EQ(posts, (QStringList{IslandNotification::botGulp, IslandNotification::triggerEmote,
                                  IslandNotification::botMorphTo}));
    // Three files were dropped but one job is queued: the first file alone is taken.
    ASSERT_EQ(background.size(), 1u);

    runCopies();
    const QString copy = dir.path() + "/support/inbox/report.pdf";
    EXPECT_EQ(t.state->droppedFile()->url, QUrl::fromLocalFile(copy));
    EXPECT_EQ(t.state->promptContext()->fileURL, QUrl::fromLocalFile(copy));
    EXPECT_FALSE(QFile::exists(dir.path() + "/support/inbox/b.txt"));

    // The page must change exactly 4700 ms after the drop, so one millisecond earlier it is still
    // uploading.
    t.time.advance(4699);
    EXPECT_EQ(t.state->view(), IslandView::uploading);
    t.time.advance(1);
    EXPECT_EQ(t.state->view(), IslandView::choose);
    EXPECT_FALSE(t.state->uploadStartTime());
    EXPECT_EQ(t.state->uploadProgress(), 0);
    // "approve" at 0 and 3.7 s, nine ticks in between, each within 80 ms of its tenth.
    ASSERT_EQ(cues.played.size(), 11) << cues.played.join(' ').toStdString();
    EXPECT_EQ(cues.played.first(), "approve@0");
    EXPECT_EQ(cues.played.last(), "approve@3700");
    for (int i = 1; i <= 9; ++i) {
        const QStringList parts = cues.played[i].split('@');
        EXPECT_EQ(parts[0], "tick");
        // The 2.4 s upload starts 1300 ms after the drop, so each tenth takes 240 ms: the first
        // tick is due at 1540, the ninth at 3460, and the closing sound follows at 3700. The lower
        // bound leaves 1 ms for rounding.
        const double due = 1300 + i * 240;
        EXPECT_GE(parts[1].toDouble(), due - 1);
        EXPECT_LE(parts[1].toDouble(), due + 80);
    }
    EXPECT_EQ(t.time.pending(), 0u);
}

TEST_F(Drop, HostileOrEmptyListsChangeNothing)
{
    // Links that are not local files are skipped, but the first local one decides. In the list
    // that starts with a path ending in "..", the usable later.txt behind it does not rescue the
    // drop.
    const QList<QList<QUrl>> lists = {
        {},
        {QUrl("https://example.com/a.txt"), QUrl("mailto:a@b.c")},
        {QUrl("file:///")},
        {QUrl::fromLocalFile(dir.path() + "/.."), file("later.txt")},
        {QUrl::fromLocalFile(dir.path() + "/support/inbox/.")},
    };
    for (const auto &urls : lists) {
        EXPECT_FALSE(handler->handle(urls));
        EXPECT_FALSE(t.state->droppedFile());
        EXPECT_NE(t.state->view(), IslandView::uploading);
        EXPECT_TRUE(background.empty());
    }
    EXPECT_TRUE(cues.played.isEmpty());
    EXPECT_TRUE(posts.isEmpty());
    // A web link before a file: the file is taken.
    const QUrl local = file("after-link.txt");
    EXPECT_TRUE(handler->handle({QUrl("https://example.com/x"), local}));
    EXPECT_EQ(t.state->droppedFile()->name, "after-link.txt");
}

TEST_F(Drop, AFileThatCannotBeCopiedStaysWhereItLiesAndTheFailureIsRecorded)
{
    const QUrl gone = QUrl::fromLocalFile(dir.path() + "/home/vanished.txt");
    // A missing source does not make handle() refuse the drop; the failure shows up only once the
    // copy is tried.
    ASSERT_TRUE(handler->handle({gone}));
    EXPECT_TRUE(t.state->droppedFile()->copyFailure.isEmpty()) << "not failed while the copy runs";
    runCopies();
    EXPECT_EQ(t.state->droppedFile()->url, gone);
    EXPECT_EQ(t.state->droppedFile()->copyFailure, "No such file or directory");
    t.time.advance(4700);
    EXPECT_EQ(t.state->view(), IslandView::choose);

    // A failure that comes back after another drop took the page is not
    // put on that other file.
    const QUrl later = file("later.txt");
    // Both jobs are queued before either runs, so the failure for the first file arrives when the
    // second is already the dropped one.
    ASSERT_TRUE(handler->handle({gone}));
    ASSERT_TRUE(handler->handle({later}));
    runCopies();
    EXPECT_EQ(t.state->droppedFile()->name, "later.txt");
    EXPECT_TRUE(t.state->droppedFile()->copyFailure.isEmpty());
}

TEST_F(Drop, ACopyCutShortByTheFileSizeLimitIsRecorded)
{
    // Written before the limit applies, because 256 KiB would itself run into the 64 KiB limit.
    const QUrl big = file("big.bin", QByteArray(256 * 1024, 'x'));
    const QString inbox = dir.path() + "/support/inbox";
    const int code = runWithFileSizeLimit(64 * 1024, [&] {
        if (!handler->handle({big}))
            return 1;
        runCopies();
        const OptionalDroppedFile f = t.state->droppedFile();
        if (!f || f->url != big || f->copyFailure != QLatin1String("File too large"))
            return 2;
        return QDir(inbox).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty() ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "1: refused, 2: failure not recorded, 3: something left in the inbox";
}

TEST_F(Drop, EveryLegalNameIsCopiedUnderItsOwnBytes)
{
    struct Case
    {
        const char *what;
        QByteArray name;
        QString shown;
    };
    // The two long names come to 236 + 4 = 240 and 251 + 4 = 255 bytes. The bytes ff and fe are
    // not valid UTF-8, so each is shown as U+FFFD, while the copy must keep them. The text %41 is
    // part of the name: it travels as %2541 in the URL, and decoding it twice would turn it into
    // the letter A.
    const QList<Case> cases = {
        {"240 bytes", QByteArray(236, 'a') + ".pdf", QString(236, 'a') + ".pdf"},
        {"255 bytes", QByteArray(251, 'b') + ".txt", QString(251, 'b') + ".txt"},
        {"not UTF-8", "bad\xff\xfe.txt", QStringLiteral("bad\ufffd\ufffd.txt")},
        {"spaces and percent signs", "50% off %41.txt", QStringLiteral("50% off %41.txt")},
    };
    const QByteArray home = QFile::encodeName(dir.path()) + "/home/";
    QDir().mkpath(dir.path() + "/home");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray data = "bytes of " + c.name;
        {
            std::ofstream out((home + c.name).toStdString(), std::ios::binary);
            out.write(data.constData(), data.size());
            ASSERT_TRUE(out);
        }
        // As a drag source sends it: every byte percent-encoded as needed.
        const QUrl url = QUrl::fromEncoded("file://" + (home + c.name).toPercentEncoding("/"));
        ASSERT_TRUE(handler->handle({url}));
        EXPECT_EQ(t.state->droppedFile()->name, c.shown);
        runCopies();
        // Paths are compared as bytes, because a QString holding U+FFFD can no longer tell which
        // byte stood there.
        const QByteArray copy = QFile::encodeName(dir.path()) + "/support/inbox/" + c.name;
        EXPECT_EQ(FileDropHandler::localPath(t.state->droppedFile()->url), copy);
        EXPECT_EQ(FileDropHandler::localPath(t.state->promptContext()->fileURL.value()), copy);
        EXPECT_TRUE(t.state->droppedFile()->copyFailure.isEmpty()) << t.state->droppedFile()->copyFailure.toStdString();
        std::ifstream in(copy.toStdString(), std::ios::binary);
        ASSERT_TRUE(in) << "no copy under the name's own bytes";
        EXPECT_EQ(QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {})), data);
    }
    // A valid name's copy is an ordinary file URL.
    EXPECT_EQ(FileDropHandler::urlForPath("/tmp/50% off.txt"), QUrl::fromLocalFile("/tmp/50% off.txt"));
}

TEST_F(Drop, TheCopyRunsAwayFromTheMainThreadByDefault)
{
    // runInBackground is left unset here, so the handler uses its own way of running the copy and
    // the test has to wait for the result in real time.
    FileDropHandler::Dependencies deps;
    deps.state = t.state.get();
    deps.engine = &engine;
    deps.sound = &cues;
    deps.center = &center;
    deps.clock = &t.time;
    deps.scheduler = &t.time;
    deps.inboxDir = dir.path() + "/pool/inbox";
    FileDropHandler pooled(deps);
    ASSERT_TRUE(pooled.handle({file("pooled.txt", "p")}));
    ASSERT_TRUE(waitFor([&] { return t.state->droppedFile()->url.toLocalFile().startsWith(dir.path() + "/pool/"); }));
}
