// Sending through the Resend API, against a loopback HTTP fake.

#include "mail_fixture.h"

#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

// With both a key and a sender stored, mail goes out through the API instead of the desktop's mail
// program. The sender starts with a space, which the exact request test expects to find unchanged
// in the JSON.
struct ResendFixture : MailFixture
{
    ResendFixture()
        : MailFixture({{QStringLiteral("resend-api-key"), QStringLiteral("re_test_key")},
                       {QStringLiteral("resend-from"), QStringLiteral(" Pebblo <bot@example.org>")}})
    {
        // A refused address would leave the delivery pointing elsewhere, so the result is checked
        // before any test sends. The server can be used here because members are built before the
        // constructor's body runs.
        EXPECT_TRUE(delivery.setResendBase(QUrl(server.base())));
        server.route("/emails", FakeHttpReply::json(R"({"id":"1"})"));
    }
    // Also true before any send, so a wait on it means something only after sendMail() has been
    // called.
    bool finished() { return !composer.isSending(); }
    // A request that never came gives an empty object, because value() returns a default for an
    // index out of range.
    QJsonObject body(int i = 0) { return QJsonDocument::fromJson(server.requests().value(i).body).object(); }

    FakeHttpServer server;
};

TEST(ResendDelivery, SendsTheExactRequestAndRunsTheSuccessSteps)
{
    ResendFixture f;
    const QByteArray bytes("%PDF-1.4\n\x00\x01\xff binary", 22);
    f.dropFile(QStringLiteral("report.pdf"), bytes);
    f.attach();
    // Nothing was typed here: attaching the state filled the subject from the dropped file.
    EXPECT_EQ(f.composer.subject(), QStringLiteral("report.pdf"));
    f.composer.setTo(QStringLiteral("a@example.com, b@example.com"));
    f.composer.setBodyText(QStringLiteral("line one\nline \"two\""));

    f.composer.sendMail();
    EXPECT_TRUE(f.composer.isSending());
    EXPECT_EQ(f.composer.sendTitle(), QStringLiteral("Sending…"));
    ASSERT_TRUE(waitFor([&] { return f.finished(); }));

    ASSERT_EQ(f.server.requests().size(), 1);
    const FakeHttpRequest &rq = f.server.requests().first();
    EXPECT_EQ(rq.method, "POST");
    EXPECT_EQ(rq.path, "/emails");
    EXPECT_EQ(rq.headers.value("authorization"), "Bearer re_test_key");
    EXPECT_EQ(rq.headers.value("content-type"), "application/json");
    // Compact JSON, no line breaks or indentation.
    EXPECT_FALSE(rq.body.contains('\n'));
    const QJsonObject o = f.body();
    // QJsonObject returns its keys sorted, so this compares the full set of fields whatever order
    // they were added in, and an extra field fails too.
    EXPECT_EQ(o.keys(), (QStringList{"attachments", "from", "subject", "text", "to"}));
    EXPECT_EQ(o.value("from").toString(), QStringLiteral(" Pebblo <bot@example.org>"));
    EXPECT_EQ(o.value("to").toArray(), QJsonArray{QStringLiteral("a@example.com, b@example.com")});
    EXPECT_EQ(o.value("subject").toString(), QStringLiteral("report.pdf"));
    EXPECT_EQ(o.value("text").toString(), QStringLiteral("line one\nline \"two\""));
    const QJsonArray atts = o.value("attachments").toArray();
    ASSERT_EQ(atts.size(), 1);
    const QJsonObject a = atts.first().toObject();
    EXPECT_EQ(a.keys(), (QStringList{"content", "filename"}));
    EXPECT_EQ(a.value("filename").toString(), QStringLiteral("report.pdf"));
    // JSON cannot carry raw bytes, so the content travels as base64.
    EXPECT_EQ(a.value("content").toString().toLatin1(), bytes.toBase64());

    // From here on the steps that follow a successful answer are checked: an empty status line,
    // one cue, one emote, then the note naming the recipients.
    EXPECT_EQ(f.composer.statusMsg(), QString());
    EXPECT_EQ(f.sound.played, QStringList{"send"});
    EXPECT_EQ(f.emotes, QList<BotEmote>{BotEmote::wink});
    EXPECT_EQ(f.state->noteMessage(), QStringLiteral("Email sent to a@example.com, b@example.com."));
    EXPECT_EQ(f.state->view(), IslandView::note);
    // The form is kept for the next mail.
    EXPECT_EQ(f.composer.to(), QStringLiteral("a@example.com, b@example.com"));
    // The collapse is scheduled on virtual time 2000 ms after success. Nothing may happen at 1999,
    // and one more millisecond triggers it exactly once, without any real waiting.
    f.time.advance(1999);
    EXPECT_EQ(f.collapses, 0);
    f.time.advance(1);
    EXPECT_EQ(f.collapses, 1);
}

TEST(ResendDelivery, AFileWhoseNameIsNotUtf8IsAttachedWithItsContent)
{
    ResendFixture f;
    // The bytes ff and fe never occur in valid UTF-8, so this name has no faithful form as
    // ordinary text.
    const QByteArray rawName("bad\xff\xfe.txt");
    const QByteArray rawPath = QFile::encodeName(f.dir.path()) + '/' + rawName;
    const QByteArray bytes("the report\n");
    // Created through the system call, so the name on disk consists of exactly these bytes;
    // dropFile() would take it through a QString.
    const int fd = ::open(rawPath.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
    // Percent-encoding carries the raw bytes through the URL: the name becomes bad%FF%FE.txt,
    // while "/" is exempt so that the path keeps its folders. The decoded name beside it is text
    // and need not lead back to the file.
    f.state->setDroppedFile(
        DroppedFile{QUrl::fromEncoded("file://" + rawPath.toPercentEncoding("/")), QFile::decodeName(rawName)});
    f.attach();
    f.composer.setTo(QStringLiteral("a@example.com"));
    f.composer.sendMail();
    ASSERT_TRUE(waitFor([&] { return f.finished(); }));
    ASSERT_EQ(f.server.requests().size(), 1) << f.composer.statusMsg().toStdString();
    const QJsonArray atts = f.body().value("attachments").toArray();
    ASSERT_EQ(atts.size(), 1);
    EXPECT_EQ(atts.first().toObject().value("content").toString().toLatin1(), bytes.toBase64());
}

TEST(ResendDelivery, EmptyMessageAndSubjectFallbacks)
{
    struct Case { bool file; QString subject; QString expected; };
    // An empty subject falls back to the dropped file's name, and without a file to "File"; a
    // typed subject wins. The message is left empty in every row and goes out as a single space.
    const QList<Case> cases{
        {false, QString(), QStringLiteral("File")},
        {true, QString(), QStringLiteral("notes.txt")},
        {false, QStringLiteral("Hello"), QStringLiteral("Hello")},
    };
    for (const Case &c : cases) {
        ResendFixture f;
        if (c.file)
            f.dropFile(QStringLiteral("notes.txt"), "hi");
        f.attach();
        // Has to come after attach(), which fills in the file's name; the second row thus tests
        // the fallback at sending and not the prefilled field.
        f.composer.setSubject(c.subject);
        f.composer.setTo(QStringLiteral("x@example.com"));
        f.composer.sendMail();
        ASSERT_TRUE(waitFor([&] { return f.finished(); }));
        ASSERT_EQ(f.server.requests().size(), 1);
        const QJsonObject o = f.body();
        EXPECT_EQ(o.value("subject").toString(), c.expected);
        EXPECT_EQ(o.value("text").toString(), QStringLiteral(" "));
        EXPECT_EQ(o.contains("attachments"), c.file);
    }
}

TEST(ResendDelivery, OnlyTwoHundredAndTwoHundredOneAreSuccess)
{
    struct Case { int status; bool hangUp; bool sent; std::string printed; };
    // 202 is a success code in HTTP but counts as a failure here. In the last row the connection
    // drops without an answer, so there is no status to print, yet the form shows the same error
    // text.
    const QList<Case> cases{
        {200, false, true, ""},
        {201, false, true, ""},
        {202, false, false, "[Resend] HTTP 202\n"},
        {401, false, false, "[Resend] HTTP 401\n"},
        {500, false, false, "[Resend] HTTP 500\n"},
        {0, true, false, ""},
    };
    for (const Case &c : cases) {
        ResendFixture f;
        FakeHttpReply reply = FakeHttpReply::json("{}", c.status ? c.status : 200);
        reply.hangUp = c.hangUp;
        // Takes the place of the reply the fixture registered for this path.
        f.server.route("/emails", reply);
        f.attach();
        f.composer.setTo(QStringLiteral("x@example.com"));
        testing::internal::CaptureStdout();
        f.composer.sendMail();
        const bool done = waitFor([&] { return f.finished(); });
        // The capture is ended before the first ASSERT, which leaves the test on failure and would
        // otherwise keep standard output redirected for the tests that follow.
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(done) << c.status;
        EXPECT_EQ(out, c.printed) << c.status;
        // Compares two truth values: the note must show in the sent rows and must not in the
        // others.
        EXPECT_EQ(f.state->view() == IslandView::note, c.sent) << c.status;
        EXPECT_EQ(f.composer.statusMsg(),
                  c.sent ? QString() : QStringLiteral("Resend error — check API key & sender."))
            << c.status;
        EXPECT_EQ(f.sound.played.size(), c.sent ? 1 : 0) << c.status;
    }
}

TEST(ResendDelivery, SlowAnswerKeepsTheIslandResponsiveAndIgnoresASecondSend)
{
    ResendFixture f;
    FakeHttpReply slow = FakeHttpReply::json("{}");
    slow.delayMs = 600;
    f.server.route("/emails", slow);
    f.attach();
    f.composer.setTo(QStringLiteral("x@example.com"));
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    f.composer.sendMail();
    // Waits until the request has reached the server, so the second sendMail() falls between
    // request and answer, the time in which it has to be ignored.
    ASSERT_TRUE(waitFor([&] { return f.server.requests().size() == 1; }));
    f.composer.sendMail(); // while "Sending…": nothing
    EXPECT_EQ(f.composer.sendTitle(), QStringLiteral("Sending…"));
    ASSERT_TRUE(waitFor([&] { return f.finished(); }));
    // About 30 ticks of 20 ms fit into the 600 ms delay; 10 are enough to show that events were
    // still handled.
    EXPECT_GE(ticks, 10); // the main loop ran all along
    EXPECT_EQ(f.server.requests().size(), 1);
    EXPECT_EQ(f.state->view(), IslandView::note);
}

TEST(ResendDelivery, AnAnswerThatNeverComesTimesOut)
{
    ResendFixture f;
    FakeHttpReply never = FakeHttpReply::json("{}");
    // The answer would take 5000 ms and the test waits 3000 at most, so only the 300 ms limit set
    // below can end the send in time.
    never.delayMs = 5000;
    f.server.route("/emails", never);
    f.delivery.setResendTimeoutMs(300);
    f.attach();
    f.composer.setTo(QStringLiteral("x@example.com"));
    f.composer.sendMail();
    ASSERT_TRUE(waitFor([&] { return f.finished(); }, 3000));
    EXPECT_EQ(f.composer.statusMsg(), QStringLiteral("Resend error — check API key & sender."));
    EXPECT_NE(f.state->view(), IslandView::note);
}

TEST(ResendDelivery, FormProblemsSendNothing)
{
    struct Case { QString to; QString subject; bool keyOnly; QString status; };
    // The second row has a key but no sender: that is reported and does not fall back to the mail
    // program, as a missing key does. A line break in the recipient or subject is refused
    // outright, not cut off or replaced.
    const QList<Case> cases{
        {QString(), QStringLiteral("s"), false, QStringLiteral("Missing recipient.")},
        {QStringLiteral("x@example.com"), QStringLiteral("s"), true, QStringLiteral("Set sender address in Settings.")},
        {QStringLiteral("x@example.com\r\nBcc: evil@example.com"), QStringLiteral("s"), false,
         QStringLiteral("The recipient must be one line of text.")},
        {QStringLiteral("x@example.com"), QStringLiteral("Hi\nBcc: evil@example.com"), false,
         QStringLiteral("The subject must be one line of text.")},
    };
    for (const Case &c : cases) {
        ResendFixture f;
        if (c.keyOnly)
            f.keychain->remove(QStringLiteral("resend-from"));
        f.attach();
        f.composer.setTo(c.to);
        f.composer.setSubject(c.subject);
        f.composer.sendMail();
        // The form is checked inside sendMail(), so the sending state is never left behind and the
        // message is there at once.
        EXPECT_FALSE(f.composer.isSending());
        EXPECT_EQ(f.composer.statusMsg(), c.status);
        // Gives a request started by mistake the chance to go out before the count is taken.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.server.requests().size(), 0);
    }
}

TEST(ResendDelivery, AnAttachmentThatCannotBeSentFailsTheMail)
{
    // Gone after the drop, a folder, and over the cap (sparse, nothing written).
    struct Case { QString name; QString status; };
    const QList<Case> cases{
        {QStringLiteral("gone.txt"), MailDelivery::unreadableText(QStringLiteral("gone.txt"))},
        {QStringLiteral("folder"), MailDelivery::unreadableText(QStringLiteral("folder"))},
        {QStringLiteral("huge.bin"), MailDelivery::tooLargeText(QStringLiteral("huge.bin"))},
    };
    for (const Case &c : cases) {
        ResendFixture f;
        // Each row starts as an ordinary dropped file. What lies at that path is changed
        // afterwards, so the state keeps a URL that was valid when dropped.
        const QString path = f.dropFile(c.name, "x");
        if (c.name == "gone.txt") {
            QFile::remove(path);
        } else if (c.name == "folder") {
            QFile::remove(path);
            QDir().mkdir(path);
        } else {
            QFile big(path);
            // One byte over the limit, the smallest size that has to be refused.
            ASSERT_TRUE(big.resize(MailDelivery::maxAttachmentBytes + 1));
        }
        f.attach();
        f.composer.setTo(QStringLiteral("x@example.com"));
        f.composer.sendMail();
        ASSERT_TRUE(waitFor([&] { return f.finished(); }));
        EXPECT_EQ(f.composer.statusMsg(), c.status);
        // A mail must not go out without its attachment: the send ends with the file's own error
        // and no request is made.
        EXPECT_EQ(f.server.requests().size(), 0);
        EXPECT_NE(f.state->view(), IslandView::note);
    }
    EXPECT_TRUE(MailDelivery::tooLargeText("a").contains("File too large"));
}

TEST(ResendDelivery, TheAddressCanOnlyBeMovedToLoopback)
{
    struct Case { const char *url; bool ok; };
    // Plain http is accepted for loopback hosts only, and https for those and the API's own host.
    // 127.0.0.1.example.com begins like a loopback address but is an ordinary domain name, so the
    // host has to be judged as a whole and not by its prefix.
    const QList<Case> cases{
        {"https://api.resend.com", true},   {"http://127.0.0.1:8080", true}, {"http://[::1]:9", true},
        {"http://localhost:1", true},        {"https://127.0.0.2", true},     {"http://api.resend.com", false},
        {"https://example.com", false},      {"http://127.0.0.1.example.com", false},
        {"http://10.0.0.1", false},          {"file:///tmp/x", false},        {"ftp://127.0.0.1", false},
    };
    HttpClient http;
    MailDelivery d(http);
    for (const Case &c : cases) {
        EXPECT_EQ(d.setResendBase(QUrl(QString::fromLatin1(c.url))), c.ok) << c.url;
        // A refused address must not be stored either; returning false alone is not enough.
        if (!c.ok)
            EXPECT_NE(d.resendBase(), QUrl(QString::fromLatin1(c.url)));
    }
}

TEST(ResendDelivery, CancelDuringASendStillRunsTheSuccessSteps)
{
    auto f = std::make_unique<ResendFixture>();
    FakeHttpReply slow = FakeHttpReply::json("{}");
    slow.delayMs = 300;
    f->server.route("/emails", slow);
    f->attach();
    f->composer.setTo(QStringLiteral("x@example.com"));
    f->composer.sendMail();
    // Cancelling changes the view at once but does not stop the request. When the answer arrives
    // after 300 ms, the note replaces the file choice, so the user still learns that the mail went
    // out.
    f->composer.cancel();
    EXPECT_EQ(f->state->view(), IslandView::choose);
    ASSERT_TRUE(waitFor([&] { return f->state->view() == IslandView::note; }));
    EXPECT_EQ(f->state->noteMessage(), QStringLiteral("Email sent to x@example.com."));
}

} // namespace
