/*
 * Delivers a mail either as a JSON request to the Resend service or as a draft opened by an
 * external mail program. Both ways first go through withAttachment(), which reads or checks the
 * file on a pool thread and continues on the application's thread. A file that cannot be read or
 * is too large ends the attempt before anything is sent or opened. The result reaches the caller
 * later through the done callback, not as a return value.
 */
#include "mail/mail_delivery.h"

#include "platform/http_client.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

const QUrl &MailDelivery::defaultResendBase()
{
    static const QUrl base(QStringLiteral("https://api.resend.com"));
    return base;
}

MailDelivery::MailDelivery(HttpClient &http, QObject *parent)
    : QObject(parent), m_http(http), m_resendBase(defaultResendBase())
{
}

MailDelivery::~MailDelivery() = default;

MailDelivery &MailDelivery::shared()
{
    // The application object becomes the parent and deletes the delivery at its end. The first
    // call must therefore come after that object exists, or the delivery has no parent.
    static MailDelivery *delivery = new MailDelivery(HttpClient::shared(), QCoreApplication::instance());
    return *delivery;
}

bool MailDelivery::isAcceptableResendBase(const QUrl &base)
{
    if (!base.isValid() || base.host().isEmpty())
        return false;
    if (base == defaultResendBase())
        return true;
    const QString scheme = base.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = base.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // QHostAddress parses address literals and looks nothing up, so any host name other than
    // localhost gives a null address and is refused.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool MailDelivery::setResendBase(const QUrl &base)
{
    // A refused base leaves the previous one in use.
    if (!isAcceptableResendBase(base))
        return false;
    m_resendBase = base;
    return true;
}

std::optional<QString> MailDelivery::headerProblem(const QString &to, const QString &subject)
{
    auto hasControl = [](const QString &text) {
        for (const QChar c : text) {
            // The control category covers tab, carriage return and line feed. The Unicode line and
            // paragraph separators have categories of their own and must be tested by name.
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator)
                return true;
        }
        return false;
    };
    if (hasControl(to))
        return QStringLiteral("The recipient must be one line of text.");
    if (hasControl(subject))
        return QStringLiteral("The subject must be one line of text.");
    return std::nullopt;
}

QByteArray MailDelivery::resendJson(const QString &from, const MailMessage &message,
                                    const std::optional<MailAttachment> &attachment)
{
    QJsonObject o;
    o.insert(QStringLiteral("from"), from);
    o.insert(QStringLiteral("to"), QJsonArray{message.to});
    o.insert(QStringLiteral("subject"), message.subject);
    // An empty message goes out as a single space, so the text field is never an empty string.
    o.insert(QStringLiteral("text"), message.body.isEmpty() ? QStringLiteral(" ") : message.body);
    if (attachment) {
        QJsonObject a;
        a.insert(QStringLiteral("filename"), attachment->filename);
        a.insert(QStringLiteral("content"), QString::fromLatin1(attachment->base64));
        o.insert(QStringLiteral("attachments"), QJsonArray{a});
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Runs on a pool thread for both kinds of delivery, so it works only on its arguments and local
// values and touches no member of the delivery.
AttachmentRead MailDelivery::readAttachment(const QString &path, bool wantContent, qint64 limit)
{
    AttachmentRead out;
    const QFileInfo info(path);
    // QFileInfo follows symbolic links, so a link to a regular file passes and is judged by its
    // target. A folder or a missing path counts as unreadable.
    if (!info.isFile() || !info.isReadable()) {
        out.result = AttachmentRead::Result::unreadable;
        return out;
    }
    if (info.size() > limit) {
        out.result = AttachmentRead::Result::tooLarge;
        return out;
    }
    QFile file(path);
    // The file is opened even when its content is not wanted, so a draft too is stopped by a file
    // that cannot be opened.
    if (!file.open(QIODevice::ReadOnly)) {
        out.result = AttachmentRead::Result::unreadable;
        return out;
    }
    if (!wantContent) {
        out.result = AttachmentRead::Result::ok;
        return out;
    }
    // The size can change after the check; the read stays bounded.
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        out.result = AttachmentRead::Result::unreadable;
        return out;
    }
    // One byte more than the limit was asked for, which tells a full file from an overlong one:
    // with a limit of 10, a file of 10 bytes gives 10 and passes, and one grown to 15 gives 11 and
    // fails.
    if (bytes.size() > limit) {
        out.result = AttachmentRead::Result::tooLarge;
        return out;
    }
    out.result = AttachmentRead::Result::ok;
    out.attachment.filename = info.fileName();
    out.attachment.base64 = bytes.toBase64();
    return out;
}

QString MailDelivery::resendFailedText()
{
    return QStringLiteral("Resend error — check API key & sender.");
}

QString MailDelivery::unreadableText(const QString &name)
{
    return QStringLiteral("Could not attach %1: the file cannot be read. Nothing was sent.").arg(name);
}

QString MailDelivery::tooLargeText(const QString &name)
{
    return QStringLiteral("File too large: %1 is over %2 MB. Nothing was sent.")
        .arg(name)
        .arg(maxAttachmentBytes / (1024 * 1024));
}

QString MailDelivery::draftOpenedText()
{
    return QStringLiteral("A draft was opened in your mail app; send it from there.");
}

// Calls next from the event loop in both branches, so it does not run before this method has
// returned. If the delivery is destroyed in the meantime, next is dropped; the callers' lambdas
// rely on that, since they capture this.
void MailDelivery::withAttachment(const MailMessage &message, bool wantContent,
                                  std::function<void(const AttachmentRead &)> next)
{
    if (!message.attachmentPath) {
        QTimer::singleShot(0, this, [next] { next(AttachmentRead{}); });
        return;
    }
    QPointer<MailDelivery> self(this);
    const QString path = *message.attachmentPath;
    // Reading and encoding a large file here would block the interface, so both happen on a pool
    // thread.
    QThreadPool::globalInstance()->start([self, path, wantContent, next] {
        AttachmentRead read = readAttachment(path, wantContent);
        // The result is posted to the application object, because the delivery may be gone by now.
        // The weak pointer is tested only after the hop, on the thread that owns the delivery.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, next, read = std::move(read)] {
                if (self)
                    next(read);
            },
            Qt::QueuedConnection);
    });
}

static std::optional<MailOutcome> attachmentFailure(const AttachmentRead &read, const QString &name)
{
    switch (read.result) {
    case AttachmentRead::Result::unreadable:
        return MailOutcome{MailOutcome::Kind::failed, MailDelivery::unreadableText(name)};
    case AttachmentRead::Result::tooLarge:
        return MailOutcome{MailOutcome::Kind::failed, MailDelivery::tooLargeText(name)};
    // No attachment and a good one both count as no failure; the caller tells them apart by the
    // result.
    case AttachmentRead::Result::none:
    case AttachmentRead::Result::ok:
        break;
    }
    return std::nullopt;
}

void MailDelivery::sendViaResend(const QString &apiKey, const QString &from, const MailMessage &message,
                                 Done done)
{
    withAttachment(message, true, [this, apiKey, from, message, done](const AttachmentRead &read) {
        if (auto failure = attachmentFailure(read, message.attachmentName)) {
            done(*failure);
            return;
        }
        std::optional<MailAttachment> attachment;
        if (read.result == AttachmentRead::Result::ok)
            attachment = read.attachment;

        HttpRequest request;
        request.method = "POST";
        QUrl url = m_resendBase;
        QString path = url.path();
        // Drops a closing slash so that the joined path has no double one: "/v1/" becomes
        // "/v1/emails", and an empty path or "/" becomes "/emails".
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        url.setPath(path + QStringLiteral("/emails"));
        request.url = url;
        request.headers.append(HttpHeader("Content-Type", "application/json"));
        request.secretHeaders.append(HttpHeader("Authorization", "Bearer " + apiKey.toUtf8()));
        request.body = resendJson(from, message, attachment);
        request.timeoutMs = m_resendTimeoutMs;
        request.maxBodyBytes = 64 * 1024; // the answer's body is not used
        // No redirects are asked for, and any status other than 200 or 201, a redirect included,
        // is reported as a failure below.
        request.maxRedirects = 0;
        // Captures only the callback and not the delivery, so handling the answer does not depend
        // on this object.
        m_http.send(std::move(request), [done](const HttpResponse &response) {
            if (response.status == 200 || response.status == 201) {
                done(MailOutcome{MailOutcome::Kind::sent, QString()});
                return;
            }
            // Status 0 is not logged as an HTTP status. For the others just the number is printed,
            // without the key, the recipient or the answer's body.
            if (response.status != 0) {
                std::printf("[Resend] HTTP %d\n", response.status);
                std::fflush(stdout);
            }
            done(MailOutcome{MailOutcome::Kind::failed, resendFailedText()});
        });
    });
}

// The helpful line of a failing program's standard error: the last one that
// says something after its "program:" prefix (xdg-email's own last line is
// only a line number).
static QString lastErrorLine(const QByteArray &err)
{
    const QStringList lines = QString::fromLocal8Bit(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        // Takes what follows the last colon, or the whole line if there is none. Given "tool: file
        // missing" and then "tool: 42", the tail " 42" has no letter, so the search moves up and
        // returns the whole line "tool: file missing", cut at 300 characters.
        const QString tail = line.mid(line.lastIndexOf(QLatin1Char(':')) + 1);
        if (std::any_of(tail.cbegin(), tail.cend(), [](QChar c) { return c.isLetter(); }))
            return line.left(300);
    }
    return QString();
}

QStringList MailDelivery::draftArguments(const MailMessage &message)
{
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject};
    if (!message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    if (message.attachmentPath)
        args << QStringLiteral("--attach") << *message.attachmentPath;
    // Everything special except "@" and "+" is percent-encoded. A "?" becomes "%3F", so text typed
    // after it stays part of the recipient and cannot add fields to the mailto link.
    args << QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(message.to, "@+"));
    return args;
}

void MailDelivery::openDraft(const MailMessage &message, Done done)
{
    withAttachment(message, false, [this, message, done](const AttachmentRead &read) {
        if (auto failure = attachmentFailure(read, message.attachmentName)) {
            done(*failure);
            return;
        }
        auto *process = new QProcess(this);
        // The lambda is copied into three handlers, so the flag is shared between the copies; a
        // plain captured bool would let each of them answer once. The first outcome wins and done
        // runs a single time.
        auto answered = std::make_shared<bool>(false);
        auto answer = [answered, done](const MailOutcome &outcome) {
            if (*answered)
                return;
            *answered = true;
            done(outcome);
        };
        process->setProcessChannelMode(QProcess::SeparateChannels);
        // A program that tries to read standard input gets end of file at once and does not wait
        // for input.
        process->setStandardInputFile(QProcess::nullDevice());
        connect(process, &QProcess::errorOccurred, this, [process, answer](QProcess::ProcessError error) {
            // A process that failed to start emits no finished signal, so it is answered and
            // deleted here. A crash emits finished as well and is left to the handler below.
            if (error != QProcess::FailedToStart)
                return;
            answer(MailOutcome{MailOutcome::Kind::failed,
                               QStringLiteral("Mail error: no mail program was found (xdg-email, from xdg-utils).")});
            process->deleteLater();
        });
        connect(process, &QProcess::finished, this, [process, answer](int code, QProcess::ExitStatus status) {
            if (status == QProcess::NormalExit && code == 0) {
                answer(MailOutcome{MailOutcome::Kind::draftOpened, draftOpenedText()});
            } else {
                // Only the last 4096 bytes are searched, which bounds the work however much the
                // program wrote.
                QString detail = lastErrorLine(process->readAllStandardError().right(4096));
                if (detail.isEmpty())
                    detail = QStringLiteral("the mail program failed (exit status %1)").arg(code);
                answer(MailOutcome{MailOutcome::Kind::failed, QStringLiteral("Mail error: ") + detail});
            }
            process->deleteLater();
        });
        // A mail program that stays in the foreground is left running: killing
        // it would close the draft the user is about to write.
        QTimer::singleShot(m_composerTimeoutMs, process, [answer] {
            // The process is the timer's context, so the timer is dropped with it. After this
            // answer a late exit changes nothing for the caller, but its handler still deletes the
            // process.
            answer(MailOutcome{MailOutcome::Kind::draftOpened,
                               QStringLiteral("Your mail app was asked to open a draft; it has not answered yet.")});
        });
        // Started last, because a failure to start can be signalled while start() is still running
        // and the handlers must be connected by then.
        process->start(m_composerProgram, draftArguments(message));
    });
}
