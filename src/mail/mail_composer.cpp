/*
 * Holds the mail form and turns Send into one delivery, either through the Resend service when a
 * key is stored or as a draft in the user's mail program. sendMail() checks the form, collects the
 * message and raises the sending flag before it hands over a callback. That callback lowers the
 * flag and shows the outcome if the composer still exists; for a sent mail it also runs the
 * success steps, which need only the app state to be alive.
 */
#include "mail/mail_composer.h"

#include "model/text_rules.h"
#include "state/island_notifications.h"
#include "state/keychain_store.h"
#include "state/sound_engine.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path whose bytes are not UTF-8 has no QString of its own (a dropped
// "bad\xff.txt"): it is reached through a link of a readable name, in a
// folder of the runtime directory that only the user can enter.
QString attachablePath(const QUrl &url)
{
    // Works on the raw bytes of the path, because decoding to QString replaces bytes that are not
    // UTF-8 and the original name could not be rebuilt from the result.
    const QByteArray raw = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString decoded = QFile::decodeName(raw);
    // If encoding the decoded name gives the same bytes back, the path survives as a QString and
    // needs no link. A URL with a host is also left to Qt's own conversion.
    if (!url.host().isEmpty() || QFile::encodeName(decoded) == raw)
        return url.toLocalFile();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        return decoded;
    // A new folder for each link lets two files with the same readable name exist side by side,
    // and the link can keep that name.
    const QString folder = base + QStringLiteral("/pebblo-mail/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(base + QStringLiteral("/pebblo-mail")).constData(), 0700) != 0)
        return decoded;
    const QString link = folder + QLatin1Char('/') + QFileInfo(decoded).fileName();
    // The link's target is given as raw bytes and only the link's own name goes through QString.
    // On failure the decoded path is returned, so the later read decides what is reported.
    if (::symlink(raw.constData(), QFile::encodeName(link).constData()) != 0)
        return decoded;
    return link;
}

} // namespace

MailComposer::MailComposer(QObject *parent) : QObject(parent) {}

void MailComposer::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    disconnect(m_fileWatch);
    m_state = state;
    if (m_state) {
        m_fileWatch = connect(m_state, &AppState::droppedFileChanged, this, &MailComposer::fileChanged);
        // Only the first state fills in the subject; a later state or another dropped file leaves
        // alone what the user may have typed.
        if (!m_built) {
            m_built = true;
            const auto file = droppedFile();
            // The subject is shown and sent as the user sees it.
            m_subject = file ? visibleText(file->name) : QString();
            emit formChanged();
        }
    }
    emit appStateChanged();
    emit fileChanged();
}

void MailComposer::setTo(const QString &v)
{
    if (m_to == v)
        return;
    m_to = v;
    emit formChanged();
}

void MailComposer::setSubject(const QString &v)
{
    if (m_subject == v)
        return;
    m_subject = v;
    emit formChanged();
}

void MailComposer::setBodyText(const QString &v)
{
    if (m_body == v)
        return;
    m_body = v;
    emit formChanged();
}

std::optional<DroppedFile> MailComposer::droppedFile() const
{
    return m_state ? m_state->droppedFile() : std::nullopt;
}

QString MailComposer::withFileText(const QString &name)
{
    const char *key = QT_TRANSLATE_NOOP("Island", "mail.with %@");
    // translate() returns the key itself when there is no entry for it, which is what the
    // comparison below detects.
    QString pattern = QCoreApplication::translate("Island", key);
    // The key is not display text; English is the table's default.
    if (pattern == QLatin1String(key))
        pattern = QStringLiteral("with %@");
    return pattern.replace(QLatin1String("%@"), name);
}

QString MailComposer::fileLine() const
{
    const auto file = droppedFile();
    return file ? withFileText(visibleText(file->name)) : QString();
}

QString MailComposer::subjectPlaceholder() const
{
    const auto file = droppedFile();
    return file ? visibleText(file->name) : QStringLiteral("Subject");
}

QString MailComposer::sendTitle() const
{
    return m_sending ? QCoreApplication::translate("Island", "Sending…")
                     : QCoreApplication::translate("Island", "Send");
}

void MailComposer::setStatus(const QString &text, bool sending)
{
    m_status = text;
    m_sending = sending;
    emit statusChanged();
}

void MailComposer::cancel()
{
    if (m_state)
        m_state->setView(IslandView::choose);
}

// Takes what it needs as arguments and no composer, so it can run after the page is gone. The
// delayed collapse captures nothing and therefore depends on neither the page nor the state.
void runMailSentSteps(AppState &state, const QString &recipient, SoundEngine &sound, Scheduler &scheduler)
{
    sound.play(QStringLiteral("send"));
    NotificationCenter::defaultCenter().post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::wink));
    state.setNoteMessage(QStringLiteral("Email sent to ") + recipient + QLatin1Char('.'));
    state.setView(IslandView::note);
    scheduler.after(MailComposer::collapseDelayMs,
                    [] { NotificationCenter::defaultCenter().post(IslandNotification::islandCollapse); });
}

void MailComposer::sendMail()
{
    // The flag is raised before the delivery starts and lowered by its callback, so a second press
    // in between does nothing.
    if (m_sending || !m_state)
        return;
    if (m_to.isEmpty()) {
        setStatus(QCoreApplication::translate("Island", "Missing recipient."), false);
        return;
    }
    const auto file = droppedFile();
    // The subject falls back in two steps: an empty field takes the file's visible name, and
    // without a file it becomes "File".
    QString subject = m_subject;
    if (subject.isEmpty())
        subject = file ? visibleText(file->name) : QStringLiteral("File");
    if (auto problem = MailDelivery::headerProblem(m_to, subject)) {
        setStatus(*problem, false);
        return;
    }

    // A store set on the composer comes first, then the one of the app state, then the shared one.
    KeychainStore *secrets = m_secrets ? m_secrets : m_state->secrets();
    if (!secrets)
        secrets = &KeychainStore::shared();
    const auto key = secrets->get(QStringLiteral("resend-api-key"));
    const auto from = secrets->get(QStringLiteral("resend-from"));
    // The sender is needed only along with a key. Without a key the mail becomes a draft, and a
    // missing sender does not matter.
    if (key && !from) {
        setStatus(QStringLiteral("Set sender address in Settings."), false);
        return;
    }

    MailMessage message;
    message.to = m_to;
    message.subject = subject;
    message.body = m_body;
    if (file) {
        // The attachment keeps the file's name as it is; visibleText() is applied only to the
        // subject.
        message.attachmentName = file->name;
        // A dropped file that is not local cannot be read: it fails like an
        // unreadable one instead of being left out.
        message.attachmentPath = file->url.isLocalFile() ? attachablePath(file->url) : file->url.toString();
    }

    // Clears the message of an earlier attempt and raises the flag in one signal, before either
    // delivery can answer.
    setStatus(QString(), true);
    MailDelivery &delivery = m_delivery ? *m_delivery : MailDelivery::shared();
    // The answer comes later, when the page or the state may have been destroyed, so both are held
    // weakly and tested. The recipient is copied because the field can be edited in the meantime.
    QPointer<MailComposer> self(this);
    QPointer<AppState> state(m_state);
    SoundEngine *sound = m_sound ? m_sound : &SoundEngine::shared();
    Scheduler *scheduler = m_scheduler ? m_scheduler : &Scheduler::main();
    const QString recipient = m_to;
    auto done = [self, state, sound, scheduler, recipient](const MailOutcome &outcome) {
        // An opened draft is not a sent mail: its text is shown as the status and the success
        // steps are skipped.
        if (self)
            self->setStatus(outcome.kind == MailOutcome::Kind::sent ? QString() : outcome.status, false);
        if (outcome.kind == MailOutcome::Kind::sent && state)
            runMailSentSteps(*state, recipient, *sound, *scheduler);
    };
    // Reading *from is valid here because a key without a sender has already returned above.
    if (key)
        delivery.sendViaResend(*key, *from, message, done);
    else
        delivery.openDraft(message, done);
}

void registerMailTypes(QQmlEngine *engine)
{
    // The static makes the registration happen once per process, while the import path is added
    // for each engine passed in.
    static const bool registered = [] {
        qmlRegisterType<MailComposer>("Pebblo.MailKit", 1, 0, "MailComposerModel");
        return true;
    }();
    Q_UNUSED(registered);
    if (engine)
        engine->addImportPath(QStringLiteral("qrc:/"));
}
