#pragma once

// The mail page's form and its Send: the recipient, subject and message as
// typed, the status line and the sending flag, kept for as long as the page
// is built. Decisions live here; MailView.qml only draws them. Main thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include "mail/mail_delivery.h"
#include "model/text_rules.h"
#include "state/app_state.h"

class KeychainStore;
class Scheduler;
class SoundEngine;
class QQmlEngine;

class MailComposer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged)
    Q_PROPERTY(QString to READ to WRITE setTo NOTIFY formChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY formChanged)
    Q_PROPERTY(QString bodyText READ bodyText WRITE setBodyText NOTIFY formChanged)
    Q_PROPERTY(QString statusMsg READ statusMsg NOTIFY statusChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY statusChanged)
    Q_PROPERTY(QString fileLine READ fileLine NOTIFY fileChanged)
    Q_PROPERTY(QString subjectPlaceholder READ subjectPlaceholder NOTIFY fileChanged)
    Q_PROPERTY(QString sendTitle READ sendTitle NOTIFY statusChanged)

public:
    static constexpr int collapseDelayMs = 2000;

    explicit MailComposer(QObject *parent = nullptr);

    AppState *appState() const { return m_state; }
    // The first state given is the moment the page is built: the subject
    // then takes the dropped file's name.
    void setAppState(AppState *state);

    QString to() const { return m_to; }
    void setTo(const QString &v);
    QString subject() const { return m_subject; }
    void setSubject(const QString &v);
    QString bodyText() const { return m_body; }
    void setBodyText(const QString &v);
    // May name the file or quote the mail app: hidden characters shown.
    QString statusMsg() const { return visibleText(m_status); }
    bool isSending() const { return m_sending; }
    QString fileLine() const;
    QString subjectPlaceholder() const;
    QString sendTitle() const;

    Q_INVOKABLE void sendMail();
    Q_INVOKABLE void cancel();

    // What the composer works with; the program's own when not set (tests).
    void setDelivery(MailDelivery *delivery) { m_delivery = delivery; }
    void setSecrets(KeychainStore *secrets) { m_secrets = secrets; }
    void setSound(SoundEngine *sound) { m_sound = sound; }
    void setScheduler(Scheduler *scheduler) { m_scheduler = scheduler; }

    // The header's file line for a name ("mail.with %@").
    static QString withFileText(const QString &name);

Q_SIGNALS:
    void appStateChanged();
    void formChanged();
    void statusChanged();
    void fileChanged();

private:
    void setStatus(const QString &text, bool sending);
    std::optional<DroppedFile> droppedFile() const;

    QPointer<AppState> m_state;
    bool m_built = false;
    QString m_to;
    QString m_subject;
    QString m_body;
    QString m_status;
    bool m_sending = false;
    QMetaObject::Connection m_fileWatch;

    MailDelivery *m_delivery = nullptr;
    KeychainStore *m_secrets = nullptr;
    SoundEngine *m_sound = nullptr;
    Scheduler *m_scheduler = nullptr;
};

// The success steps of a mail that went out, whether or not its page is
// still built: the "send" sound, the mascot's wink, the note, the note page,
// and the island's collapse two seconds later.
void runMailSentSteps(AppState &state, const QString &recipient, SoundEngine &sound, Scheduler &scheduler);

// Registers the C++ types of the mail page under "Pebblo.MailKit".
void registerMailTypes(QQmlEngine *engine = nullptr);
