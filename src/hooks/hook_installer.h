#pragma once

#include "hooks/claude_settings_file.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// Where the installers read and write: the user's home folder, the support
// folder that holds the relay and the hook socket, and the programs probed.
struct HookInstallerPaths
{
    QString home;
    QString supportDir;
    QString python3 = QStringLiteral("/usr/bin/python3");
    QString which = QStringLiteral("/usr/bin/which");

    QString hookScriptPath() const { return supportDir + QStringLiteral("/bl-hook"); }
    // $HOME, and "Brimlet" in the XDG data folder (the hook server's support folder).
    static HookInstallerPaths fromEnvironment();
};

// The JSON object a file holds; none when it cannot be read or holds
// something else. The installers' lenient read of agents' files.
std::optional<QJsonObject> parseObjectFile(const QString &path);

// The installers of every supported agent's hooks: preview, confirmed write
// and removal of their entries and plugin files, and the relay itself. The
// hook server owns one (HookServer::shared() hands it to the settings pane);
// every refusal is an InstallerError whose description the pane shows.
class HookInstaller
{
public:
    explicit HookInstaller(HookInstallerPaths paths = HookInstallerPaths::fromEnvironment());
    static HookInstaller &shared();
    const HookInstallerPaths &paths() const { return m_paths; }

    // Relay files, written at every start before the socket opens.
    void installHookScript();

    // Shared helpers.
    // The command that runs the relay. When the relay file is gone (its
    // folder deleted while agents run) it ends at once with status 0 and no
    // output, so the agent goes on as if Pebblo were not installed.
    QString hookBase() const;
    // A command of ours: the relay at this exact path, in the form written
    // now or in one written before ("/bin/sh '<relay>'", "'<relay>'"), with
    // `marker` in it when one is given. Nothing looser, so a user's own
    // hook with a similar name stays.
    bool commandIsOurs(const QJsonValue &command, const QString &marker = QString()) const;
    // One of ours in an older form than hookBase() gives.
    bool commandIsOlderForm(const QJsonValue &command) const;
    QJsonArray removeBlHookEntries(const QJsonArray &groups) const;
    static QJsonObject strictReadJSONObject(const QString &path, const QString &label);
    void writeJSONFile(const QByteArray &bytes, const QString &path, const QString &suffix);
    static QString sha256Hex(const QByteArray &bytes);
    static QString shellQuoted(const QString &text);
    // A string literal that is valid both in JavaScript and in Python.
    static QString scriptLiteral(const QString &text);

    // Claude Code hooks.
    QString previewClaudeHooks();
    void writeClaudeHooks();
    void uninstallClaudeHooks();
    bool claudeHooksInstalled() const;
    bool hooksNeedUpdate() const;

    // Claude Code status line.
    QString previewStatusLine(bool install);
    void writeStatusLine();
    bool statusLineInstalled() const;
    QString statusLinePreviousURL() const;

    // Gemini CLI, Codex, Muse Code.
    bool geminiHooksInstalled() const;
    QString previewGeminiHooks(bool install);
    void writeGeminiHooks();
    bool codexHooksInstalled() const;
    QString previewCodexHooks(bool install);
    void writeCodexHooks();
    // Codex runs user hooks only once the user trusted them; true when its
    // config.toml holds a trusted hash for every one of Pebblo's handlers.
    bool codexHooksTrusted() const;
    static const QString codexTrustNotice;
    // After a confirmed install: asks `codex app-server` (hooks/list) for the
    // current hashes of Pebblo's own handlers in ~/.codex/hooks.json and
    // records them as trusted in Codex's config.toml (backed up first), as
    // Codex's own "Trust all and continue" does. Returns how many handlers
    // were newly trusted. Blocks while codex runs: call it off the main
    // thread. Fails when codex cannot be found or does not answer.
    int trustCodexHooks(const std::optional<QString> &codexPath = std::nullopt);
    bool museHooksInstalled() const;
    QString previewMuseHooks(bool install);
    void writeMuseHooks();
    QString codexHooksURL() const;
    QString museSettingsURL() const;

    // Antigravity.
    bool agyHooksInstalled() const;
    QString previewAgyHooks(bool install);
    void writeAgyHooks();

    // Copilot CLI.
    bool copilotHooksInstalled() const;
    QString previewCopilotHooks(bool install);
    void writeCopilotHooks();
    QString copilotHooksURL() const;

    // OpenCode and Amp plugins.
    bool openCodePluginInstalled() const;
    QString previewOpenCodePlugin(bool install);
    void writeOpenCodePlugin();
    void removeOpenCodePlugin();
    QString buildOpenCodePluginContent() const;
    bool ampPluginInstalled() const;
    QString previewAmpPlugin(bool install);
    void writeAmpPlugin();
    void removeAmpPlugin();
    QString buildAmpPluginContent() const;
    QString openCodePluginURL() const;
    QString ampPluginURL() const;

    // Hermes Agent.
    QString hermesPluginDir() const;
    QString hermesInitPyURL() const;
    QString hermesPluginYamlURL() const;
    QString hermesConfigURL() const;
    bool hermesPluginInstalled() const;
    QString previewHermesPlugin(bool install);
    void writeHermesPlugin();
    void removeHermesPlugin();
    QString buildHermesPluginContent() const;
    QString previewHermesConfig(bool enableApprovals, bool supportsTransport);
    void writeHermesConfig();
    static std::optional<QString> mergedHermesConfig(const std::optional<QString> &text, bool enableApprovals);
    bool hermesSupportsApprovalTransport() const;
    std::optional<QString> hermesExecutablePath() const;
    std::optional<QString> interpreterFromShebang(const QString &path) const;

    static const QString hermesPluginYaml;

private:
    enum class Family { Gemini, Codex, Muse };
    struct Pending
    {
        std::optional<QByteArray> data;
        std::optional<QString> fingerprint;
    };
    struct TextPending
    {
        std::optional<QString> content;
        std::optional<QString> fingerprint;
    };

    QString home(const char *relative) const;
    bool familyInstalled(Family f) const;
    QString previewFamily(Family f, bool install);
    void writeFamily(Family f);
    QByteArray buildFamilyData(Family f) const;
    QByteArray withoutFamilyHooks(Family f) const;
    Pending &pendingOf(Family f);
    QByteArray buildAgyHooksData() const;
    QByteArray withoutAgyHooks() const;
    QByteArray buildCopilotHooksData() const;
    QString previewPlugin(bool install, const QString &path, const QString &noop, TextPending &pending,
                          const QString &content);
    void writePlugin(const QString &path, const QString &label, TextPending &pending);
    void removePlugin(const QString &path, const QString &label);
    QString runCapture(const QString &program, const QStringList &args, int timeoutMs,
                       int *exitCode = nullptr) const;
    void runHermes(const QStringList &args) const;

    HookInstallerPaths m_paths;

    std::optional<QByteArray> _pendingHooksData;
    std::optional<QByteArray> _pendingHooksOriginal;
    std::optional<QByteArray> _pendingStatusLineData;
    std::optional<QByteArray> _pendingStatusLineOriginal;
    std::optional<QByteArray> _pendingPreviousData;
    bool _pendingDeletePrevious = false;
    Pending _pendingGemini;
    Pending _pendingCodex;
    Pending _pendingMuse;
    Pending _pendingAgy;
    Pending _pendingCopilot;
    TextPending _pendingOpenCode;
    TextPending _pendingAmp;
    TextPending _pendingHermesPlugin;
    TextPending _pendingHermesConfig;
};
