#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The one writer for every file Pebblo puts into an agent's configuration.
// It writes through a symlinked dotfile to its target, keeps the target's
// permission bits (0600 for a new file), backs the old file up beside the
// path under the first free "<stem>.bak-<yyyyMMdd-HHmmss>[-N]" name, and
// replaces the target through an exclusively created temporary file that is
// fsynced, renamed over the target, with the folder fsynced after it.
class AgentFileWriter
{
public:
    enum class Step { Backup, CreateTemp, WriteTemp, Chmod, Rename };

    struct Options
    {
        // Stem of the backup name; no backup when absent or the file is new.
        std::optional<QString> backupStem;
        // Mode of the new file in place of the old file's bits.
        std::optional<int> mode;
        // Write through a symbolic link to its target (agents' dotfiles);
        // false replaces the link itself (files Pebblo owns).
        bool followLinks = true;
    };

    struct Outcome
    {
        bool ok = false;
        std::optional<Step> failedStep;
        int error = 0;                    // errno of the failure
        std::optional<QString> backupPath; // made before the failure, if any
        QString errorText() const;
    };

    static Outcome replace(const QString &path, const QByteArray &bytes, const Options &options);

    // Where a backup of path would go now ("<dir of path>/<stem>.bak-<ts>[-N]").
    static QString freeBackupPath(const QString &path, const QString &stem);

    // Follows a chain of symbolic links, also a dangling one, to the file
    // that a write must replace.
    static QString resolvedTarget(const QString &path);

    // Local time as "yyyyMMdd-HHmmss".
    static QString timestamp();

    // Test seam: called before each step; returning false makes the step
    // fail with EIO. A test may also end the process there.
    static std::function<bool(Step)> &beforeStep();
};
