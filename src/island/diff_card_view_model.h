#pragma once

#include "model/file_diff.h"
#include "model/text_rules.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class SessionActions;

// How the editor button opens a changed file: the `code` launcher with an
// argument list, else the file's default application, else nothing.
struct EditorOpening
{
    enum class Kind { none, launcher, defaultApplication };
    Kind kind = Kind::none;
    QString program;   // launcher
    QStringList args;  // launcher
    QString path;      // defaultApplication: the file handed to the desktop
    bool operator==(const EditorOpening &) const = default;

    // The launcher candidates in order of preference, under a home folder.
    static QStringList candidates(const QString &home);
    // `isLauncher` tells whether a candidate is an executable regular file;
    // `isSafeDocument` whether a path is an existing regular text file that
    // does not run when opened (not executable, not a desktop entry).
    static EditorOpening plan(const FileDiff &diff, const QStringList &candidates,
                              const std::function<bool(const QString &)> &isLauncher,
                              const std::function<bool(const QString &)> &isSafeDocument);
    // The checks above on the real file system.
    static bool executableFile(const QString &path);
    static bool safeDocument(const QString &path);
};

// The diff card of one changed file.
class DiffCardViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasDiff READ hasDiff NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString addedText READ addedText NOTIFY changed)
    Q_PROPERTY(QString removedText READ removedText NOTIFY changed)
    // "tooLarge", "empty" or "lines"
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)

public:
    explicit DiffCardViewModel(SessionActions *actions = nullptr, QObject *parent = nullptr);

    void setDiff(const std::optional<FileDiff> &diff);
    const std::optional<FileDiff> &diff() const { return m_diff; }

    bool hasDiff() const { return m_diff.has_value(); }
    QString name() const { return m_diff ? visibleText(m_diff->name()) : QString(); }
    QString addedText() const;   // "+3", empty for none
    QString removedText() const; // "−2" (U+2212), empty for none
    QString body() const;
    // Per line: kind ("context", "added", "removed"), symbol, text.
    QVariantList lines() const;

    Q_INVOKABLE void openInEditor();
    // Where openInEditor looks; the home folder by default.
    void setHome(const QString &home) { m_home = home; }

Q_SIGNALS:
    void changed();

private:
    SessionActions *m_actions;
    std::optional<FileDiff> m_diff;
    QString m_home;
};
