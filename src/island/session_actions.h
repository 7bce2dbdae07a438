#pragma once

#include "model/chat_provider.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <optional>

class AppRegistry;
class AppState;
class HookServer;
class NotificationCenter;

// Everything the agent session views do outside themselves: answers to the
// hook server, and the desktop (programs, web pages, terminals, players).
// The program uses DesktopSessionActions; tests record the calls.
class SessionActions
{
public:
    virtual ~SessionActions() = default;

    // The program's actions (DesktopSessionActions on the shared services)
    // unless another was installed.
    static SessionActions &shared();
    static void setShared(SessionActions *actions);

    // Hook server
    virtual void sendApprovalDecision(const QString &decision) = 0;
    virtual void sendQuestionAnswers(const QJsonObject &answers) = 0;
    virtual void sendQuestionAsk() = 0;
    virtual void releaseQuestionFD() = 0;

    // Files and programs. A program is always started with an argument list,
    // never through a shell.
    virtual bool startDetached(const QString &program, const QStringList &args) = 0;
    virtual void openUrl(const QUrl &url) = 0;

    // Applications
    virtual bool activateClaudeHost(const std::optional<QString> &hostApp) = 0;
    virtual bool activateTerminal(const std::optional<QString> &sessionBundleId) = 0;
    // Whether the desktop lets us bring another program's window forward
    // (GNOME's Wayland session does not).
    virtual bool raisesOtherWindows() const { return true; }
    // Launches (or brings forward) the installed application; false when none.
    virtual bool launchApplication(const QString &bundleId) = 0;
    // Brings a running application forward; false when none runs.
    virtual bool activateRunning(const QString &bundleId) = 0;
    virtual bool isApplicationInstalled(const QString &bundleId) = 0;
    // Opens a folder in an installed application; false when it is not
    // installed or the folder is not an existing absolute folder.
    virtual bool openFolderInApplication(const QString &bundleId, const QString &folder) = 0;
    virtual void openTerminalApplication() = 0;
    virtual void toggleRecording() = 0;
    virtual void openMusic() = 0;
    virtual void openSpotify() = 0;

    // Shared services
    virtual std::optional<QString> secret(const QString &name) = 0;
    virtual void post(const QString &name, const QVariant &object = QVariant()) = 0;
    virtual void playSound(const QString &name) = 0;
    virtual void refreshGithubIfStale(int maxAgeSeconds) = 0;
    virtual void refreshGithubActivityIfStale(int maxAgeSeconds) = 0;
    // One poll now of the service behind a pill (joins a running one).
    virtual void pollNow(const QString &pillId) = 0;
};

// The real actions: the given hook server, the desktop through Qt and the
// application registry, the notification centre and the sound engine.
class DesktopSessionActions : public SessionActions
{
public:
    struct Services
    {
        HookServer *hooks = nullptr;                 // HookServer::shared() when null
        AppState *state = nullptr;                   // AppState::shared() when null
        NotificationCenter *notifications = nullptr; // the default centre when null
        AppRegistry *registry = nullptr;             // AppRegistry::shared() when null
    };
    DesktopSessionActions();
    explicit DesktopSessionActions(Services services);

    void sendApprovalDecision(const QString &decision) override;
    void sendQuestionAnswers(const QJsonObject &answers) override;
    void sendQuestionAsk() override;
    void releaseQuestionFD() override;
    bool startDetached(const QString &program, const QStringList &args) override;
    void openUrl(const QUrl &url) override;
    bool activateClaudeHost(const std::optional<QString> &hostApp) override;
    bool activateTerminal(const std::optional<QString> &sessionBundleId) override;
    bool raisesOtherWindows() const override;
    bool launchApplication(const QString &bundleId) override;
    bool activateRunning(const QString &bundleId) override;
    bool isApplicationInstalled(const QString &bundleId) override;
    bool openFolderInApplication(const QString &bundleId, const QString &folder) override;
    void openTerminalApplication() override;
    void toggleRecording() override;
    void openMusic() override;
    void openSpotify() override;
    std::optional<QString> secret(const QString &name) override;
    void post(const QString &name, const QVariant &object) override;
    void playSound(const QString &name) override;
    void refreshGithubIfStale(int maxAgeSeconds) override;
    void refreshGithubActivityIfStale(int maxAgeSeconds) override;
    void pollNow(const QString &pillId) override;

    // The desktop-file id that stands for a bundle identifier on Linux.
    static QString desktopIdFor(const QString &bundleId);

private:
    HookServer &hooks() const;
    AppState &state() const;
    AppRegistry &registry() const;
    Services m_services;
};
