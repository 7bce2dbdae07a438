#pragma once

// The panes that talk to the local workspace server: the Pebblo account,
// the Claude key with the Google accounts, and the requests to the
// maintainers. Each keeps only what it shows; every read and write is a
// call to the server. Replies that arrive after a pane is gone are dropped.

#include "settings/settings_view.h"
#include "settings/workspace_service.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <map>
#include <optional>

class Scheduler;

// What the three panes need of the program.
struct AccountPaneServices
{
    WorkspaceService service; // none: the workspace is not running
    std::function<bool(const QUrl &)> openUrl;
    Scheduler *scheduler = nullptr;
    QString version; // the program's version, sent with a request
    // Only pages on this host are opened for the Google sign-in.
    QString googleSignInHost = QStringLiteral("accounts.google.com");

    // Calls the service, or fails at once (later, on the main thread) while
    // the workspace is not running.
    void call(const QString &path, const QString &method, const std::optional<std::map<QString, QString>> &body,
              QObject *owner, WorkspaceServiceReply reply) const;
    static QString notStartedText();
};

// Markdown with every ASCII punctuation mark of `text` escaped, so that a
// name from outside shows as it is written.
QString escapeMarkdown(const QString &text);

class AccountSettingsView : public QObject
{
    Q_OBJECT
    PEBBLO_VIEW_STATE(bool, signedIn, SignedIn)
    PEBBLO_VIEW_STATE(QString, username, Username)
    PEBBLO_VIEW_STATE(QString, password, Password)
    PEBBLO_VIEW_STATE(bool, showPassword, ShowPassword)
    PEBBLO_VIEW_STATE(bool, creating, Creating)
    PEBBLO_VIEW_STATE(QString, invite, Invite)
    PEBBLO_VIEW_STATE(bool, busy, Busy)
    PEBBLO_VIEW_STATE(QString, message, Message)
    Q_PROPERTY(QString signedInText READ signedInText NOTIFY changed)
    Q_PROPERTY(QString lastSyncText READ lastSyncText NOTIFY changed)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY changed)

public:
    explicit AccountSettingsView(AccountPaneServices services, QObject *parent = nullptr);

    std::optional<QString> lastSync() const { return m_lastSync; }
    QString signedInText() const;
    QString lastSyncText() const;
    bool canSignIn() const;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void signOut();

    void apply(const QJsonObject &response);

signals:
    void changed();

private:
    void run(const QString &path, const std::optional<std::map<QString, QString>> &body);

    AccountPaneServices m_services;
    std::optional<QString> m_lastSync;
};

class ClaudeGoogleSettingsView : public QObject
{
    Q_OBJECT
    PEBBLO_VIEW_STATE(bool, keyConfigured, KeyConfigured)
    PEBBLO_VIEW_STATE(QString, keyHint, KeyHint)
    PEBBLO_VIEW_STATE(QString, apiKey, ApiKey)
    PEBBLO_VIEW_STATE(QString, model, Model)
    PEBBLO_VIEW_STATE(QVariantList, models, Models) // {id, name}
    PEBBLO_VIEW_STATE(bool, googleConfigured, GoogleConfigured)
    PEBBLO_VIEW_STATE(QVariantList, googleAccounts, GoogleAccounts) // {email, detail}
    PEBBLO_VIEW_STATE(QString, message, Message)
    PEBBLO_VIEW_STATE(bool, busy, Busy)
    Q_PROPERTY(int modelIndex READ modelIndex NOTIFY changed)

public:
    static constexpr qint64 refreshAfterSignInMs = 20000;

    explicit ClaudeGoogleSettingsView(AccountPaneServices services, QObject *parent = nullptr);

    int modelIndex() const;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void saveKey();
    Q_INVOKABLE void removeKey();
    Q_INVOKABLE void googleLogin();
    Q_INVOKABLE void googleLogout(const QString &email);
    // "Conectar con Google…" while the sign-in is not available.
    Q_INVOKABLE void explainGoogleUnavailable();

    void applyKey(const QJsonObject &status);
    void applyGoogle(const QJsonObject &status);

signals:
    void changed();

private:
    void run(const QString &path, const QString &method, const std::optional<std::map<QString, QString>> &body);

    AccountPaneServices m_services;
};

class RequestsSettingsView : public QObject
{
    Q_OBJECT
    PEBBLO_VIEW_STATE(QString, type, Type)
    PEBBLO_VIEW_STATE(QString, text, Text)
    PEBBLO_VIEW_STATE(QVariantList, items, Items)
    PEBBLO_VIEW_STATE(bool, admin, Admin)
    PEBBLO_VIEW_STATE(QString, message, Message)
    PEBBLO_VIEW_STATE(bool, busy, Busy)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
    Q_PROPERTY(QVariantList types READ types CONSTANT)
    Q_PROPERTY(QStringList statuses READ statuses CONSTANT)

public:
    explicit RequestsSettingsView(AccountPaneServices services, QObject *parent = nullptr);

    bool canSend() const;
    static QVariantList types();       // {id, label, color}
    static QStringList statuses();

    Q_INVOKABLE void send();
    Q_INVOKABLE void refresh() { refreshThen({}); }
    void refreshThen(std::function<void()> done);
    Q_INVOKABLE void update(const QString &id, const QVariantMap &fields);
    // The row texts of one item, as the list shows them.
    Q_INVOKABLE QString metaText(const QVariantMap &item) const;
    Q_INVOKABLE QString badgeLabel(const QString &type) const;
    Q_INVOKABLE QString badgeColor(const QString &type) const;

    // The update path of a request, or none for an id that is no path segment.
    static std::optional<QString> updatePath(const QString &id);

signals:
    void changed();

private:
    AccountPaneServices m_services;
};
