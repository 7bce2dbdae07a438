#pragma once

// Sends the composer's mail: through the Resend API when a key and a sender
// are stored, otherwise by handing a draft to the desktop's own mail program
// (xdg-email). Reading the attachment happens on a worker thread and the
// network exchange and the child process never block the main thread; each
// has a deadline. Callbacks run on the main thread.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class HttpClient;

struct MailAttachment
{
    QString filename;
    QByteArray base64;
};

// What is known about the dropped file once it has been read (or not).
struct AttachmentRead
{
    enum class Result { none, ok, unreadable, tooLarge };
    Result result = Result::none;
    MailAttachment attachment; // for ok, and only when the content was asked for
};

struct MailMessage
{
    QString to;
    QString subject;
    QString body;
    std::optional<QString> attachmentPath; // a local file
    QString attachmentName;                // shown in messages about it
};

// How a send ended. `sent` only when a service took the mail; `draftOpened`
// when the user still has to send it from the mail program.
struct MailOutcome
{
    enum class Kind { sent, draftOpened, failed };
    Kind kind = Kind::failed;
    QString status; // the composer's status line; empty for sent
};

class MailDelivery : public QObject
{
    Q_OBJECT

public:
    // Resend's own limit is 40 MB after Base64, which inflates by 4/3.
    static constexpr qint64 maxAttachmentBytes = 30LL * 1024 * 1024;
    static constexpr int resendTimeoutMs = 60000;
    static constexpr int composerTimeoutMs = 15000;
    static const QUrl &defaultResendBase();

    explicit MailDelivery(HttpClient &http, QObject *parent = nullptr);
    ~MailDelivery() override;

    // The program's delivery, on the shared HTTP client (main thread).
    static MailDelivery &shared();

    // Tests point the API at a fake. Only the real HTTPS address or a
    // loopback address is taken, so the key never leaves for another host.
    bool setResendBase(const QUrl &base);
    QUrl resendBase() const { return m_resendBase; }
    static bool isAcceptableResendBase(const QUrl &base);

    // The mail program started when no key is stored; found on PATH.
    void setComposerProgram(const QString &program) { m_composerProgram = program; }
    void setComposerTimeoutMs(int ms) { m_composerTimeoutMs = ms; }
    void setResendTimeoutMs(int ms) { m_resendTimeoutMs = ms; }

    // A text for the status line when the recipient or subject could add
    // mail headers (a line break or another control character); none when fine.
    static std::optional<QString> headerProblem(const QString &to, const QString &subject);

    // The request body: compact JSON; "text" is " " for an empty message.
    static QByteArray resendJson(const QString &from, const MailMessage &message,
                                 const std::optional<MailAttachment> &attachment);

    // Reads (or, without wantContent, only checks) a file for attaching.
    static AttachmentRead readAttachment(const QString &path, bool wantContent,
                                         qint64 limit = maxAttachmentBytes);

    using Done = std::function<void(const MailOutcome &)>;
    // Both check the attachment first: one that cannot be read, or is over the
    // cap, fails the send and nothing goes out.
    void sendViaResend(const QString &apiKey, const QString &from, const MailMessage &message, Done done);
    void openDraft(const MailMessage &message, Done done);

    // The arguments given to the mail program: options, then the recipient
    // as a mailto: address (never read as an option).
    static QStringList draftArguments(const MailMessage &message);

    // The failure status texts, shared with tests.
    static QString resendFailedText();
    static QString unreadableText(const QString &name);
    static QString tooLargeText(const QString &name);
    static QString draftOpenedText();

private:
    void withAttachment(const MailMessage &message, bool wantContent,
                        std::function<void(const AttachmentRead &)> next);

    HttpClient &m_http;
    QUrl m_resendBase;
    QString m_composerProgram = QStringLiteral("xdg-email");
    int m_composerTimeoutMs = composerTimeoutMs;
    int m_resendTimeoutMs = resendTimeoutMs;
};
