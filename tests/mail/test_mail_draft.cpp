// Without a Resend key the mail goes to the desktop's composer: a fake
// xdg-email on PATH records what it was given.

#include "mail_fixture.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

// The tail is shell code that runs after the arguments are recorded, so it decides the fake's
// error output, its exit status and how long it stays open. With install false no script is
// written and the bin folder stays empty.
struct DraftFixture : MailFixture
{
    // The fake writes each argument followed by a NUL into args.bin.
    explicit DraftFixture(const QByteArray &tail = "exit 0\n", bool install = true)
    {
        bin = dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        if (install) {
            const QString script = bin + QStringLiteral("/xdg-email");
            QFile f(script);
            f.open(QIODevice::WriteOnly);
            f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + argsFile().toUtf8() + "\"\n"
                    + tail);
            f.close();
            // The execute bit is needed for the script to be started as a program from PATH.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // PATH belongs to the whole process, so the old value is saved before the change and put
        // back by the destructor. The system folders stay behind the fake's own because a tail may
        // call a program such as sleep.
        oldPath = qgetenv("PATH");
        // Without the fake, PATH holds nothing else, so no real mail program is found.
        qputenv("PATH", install ? bin.toUtf8() + ":/usr/bin:/bin" : bin.toUtf8());
        delivery.setComposerTimeoutMs(2000);
    }
    ~DraftFixture() { qputenv("PATH", oldPath); }
    QString argsFile() const { return dir.filePath(QStringLiteral("args.bin")); }
    QStringList recorded() const
    {
        QFile f(argsFile());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        // The NUL after each argument leaves an empty piece at the end: "a\0b\0" splits into "a",
        // "b" and "". The loop stops one short to drop it, while empty arguments and line breaks
        // inside an argument are kept.
        const QList<QByteArray> parts = f.readAll().split('\0');
        for (int i = 0; i + 1 < parts.size(); ++i)
            out << QString::fromUtf8(parts[i]);
        return out;
    }

    QString bin;
    QByteArray oldPath;
};

TEST(MailDraft, OpensADraftWithTheAttachmentAndNeverSaysSent)
{
    // A stored sender without a key still goes to the mail program.
    DraftFixture f;
    f.keychain->set(QStringLiteral("resend-from"), QStringLiteral("me@example.org"));
    const QString path = f.dropFile(QStringLiteral("my report.pdf"), "pdf");
    f.attach();
    f.composer.setTo(QStringLiteral("-x@example.com?cc=evil@example.com"));
    f.composer.setSubject(QStringLiteral("Q3 \"final\" & more"));
    f.composer.setBodyText(QStringLiteral("one\ntwo"));
    f.composer.sendMail();
    // sendMail() returns before the program has ended; its result arrives while waitFor runs.
    EXPECT_TRUE(f.composer.isSending());
    ASSERT_TRUE(waitFor([&] { return !f.composer.isSending(); }));

    // The typed address starts with a dash and carries a query. Behind "mailto:" the dash cannot
    // be read as an option, and with ? and = written as %3F and %3D the cc stays part of the
    // address instead of becoming a second recipient.
    EXPECT_EQ(f.recorded(), (QStringList{"--utf8", "--subject", "Q3 \"final\" & more", "--body", "one\ntwo",
                                         "--attach", path,
                                         "mailto:-x@example.com%3Fcc%3Devil@example.com"}));
    EXPECT_EQ(f.composer.statusMsg(), MailDelivery::draftOpenedText());
    EXPECT_FALSE(f.composer.statusMsg().contains(QStringLiteral("sent"), Qt::CaseInsensitive));
    // An opened draft is not a sent mail, so the note view, the note text and the send cue must
    // all be absent.
    EXPECT_NE(f.state->view(), IslandView::note);
    EXPECT_FALSE(f.state->noteMessage().has_value());
    EXPECT_TRUE(f.sound.played.isEmpty());
}

TEST(MailDraft, FailuresAreReportedAndNothingIsLeftHanging)
{
    struct Case { QByteArray tail; bool install; bool dropGone; QString statusStart; };
    // The expected text comes from the program's error output where there is some: of the three
    // lines in the second row, the middle one is quoted. A silent failure names the exit status
    // instead, here 4.
    const QList<Case> cases{
        {"echo 'no mail client configured' >&2\nexit 3\n", true, false,
         QStringLiteral("Mail error: no mail client configured")},
        {"echo 'line 1' >&2\necho 'xdg-open: no method available' >&2\necho 'xdg-email: 786' >&2\nexit 3\n", true,
         false, QStringLiteral("Mail error: xdg-open: no method available")},
        {"exit 4\n", true, false, QStringLiteral("Mail error: the mail program failed (exit status 4)")},
        {"", false, false, QStringLiteral("Mail error: no mail program was found")},
        {"exit 0\n", true, true, QStringLiteral("Could not attach gone.txt")},
    };
    for (const Case &c : cases) {
        DraftFixture f(c.tail, c.install);
        if (c.dropGone) {
            // Deleted after the drop, so the state still names a file that can no longer be read.
            QFile::remove(f.dropFile(QStringLiteral("gone.txt"), "x"));
        }
        f.attach();
        f.composer.setTo(QStringLiteral("x@example.com"));
        f.composer.sendMail();
        ASSERT_TRUE(waitFor([&] { return !f.composer.isSending(); })) << c.statusStart.toStdString();
        EXPECT_TRUE(f.composer.statusMsg().startsWith(c.statusStart)) << f.composer.statusMsg().toStdString();
        if (c.dropGone)
            EXPECT_TRUE(f.recorded().isEmpty()); // the program was never started
        EXPECT_NE(f.state->view(), IslandView::note);
    }
}

TEST(MailDraft, AMailProgramThatStaysOpenDoesNotHoldTheComposer)
{
    // The program sleeps for 5 seconds while the delivery waits 300 ms and the test at most 3000,
    // so the send can end in time only through the delivery's own limit.
    DraftFixture f("sleep 5\n");
    f.delivery.setComposerTimeoutMs(300);
    f.attach();
    f.composer.setTo(QStringLiteral("x@example.com"));
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    f.composer.sendMail();
    ASSERT_TRUE(waitFor([&] { return !f.composer.isSending(); }, 3000));
    // A 20 ms timer could fire about 15 times in 300 ms. Asking for 5 leaves room for a slow
    // machine and still shows that the event loop was not blocked.
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(f.composer.statusMsg().contains(QStringLiteral("has not answered yet")));
}

} // namespace
