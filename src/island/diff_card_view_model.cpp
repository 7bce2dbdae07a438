/*
 * Presents one FileDiff as texts and row maps, and decides how its file is opened.
 * EditorOpening::plan leaves the disk checks to the two functions passed in; openInEditor supplies
 * the real ones and carries out the result through SessionActions. The getters derive their values
 * from the stored diff on each read, so setDiff must signal a change for the card to follow.
 */
#include "island/diff_card_view_model.h"

#include "island/session_actions.h"
#include "model/text_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QVariantMap>

QStringList EditorOpening::candidates(const QString &home)
{
    return {QStringLiteral("/opt/homebrew/bin/code"), QStringLiteral("/usr/local/bin/code"),
            QStringLiteral("/usr/bin/code"), home + QStringLiteral("/.nvm/current/bin/code")};
}

bool EditorOpening::executableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isExecutable();
}

bool EditorOpening::safeDocument(const QString &path)
{
    const QFileInfo info(path);
    // These refusals come before the type lookup. The ending is compared without case, so
    // "Run.DESKTOP" is refused too.
    if (!info.exists() || !info.isFile() || info.isExecutable()
        || path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return false;
    // Only text goes to its default application: an archive or a program
    // file (a .jar, an AppImage) could have a handler that runs it.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    // Source files and other subtypes pass through inherits. A desktop entry is itself a kind of
    // plain text, so it has to be excluded by name, even when its file lacks the usual ending.
    return mime.inherits(QStringLiteral("text/plain")) && mime.name() != QLatin1String("application/x-desktop");
}

EditorOpening EditorOpening::plan(const FileDiff &diff, const QStringList &candidates,
                                  const std::function<bool(const QString &)> &isLauncher,
                                  const std::function<bool(const QString &)> &isSafeDocument)
{
    // The path comes from the agent: only an absolute one is opened, and
    // it is set apart from the launcher's options by "--".
    if (!diff.path.startsWith(QLatin1Char('/')) || diff.path.contains(QChar(0)))
        return {};
    // Works on the text alone: "/a/b/../c.txt" becomes "/a/c.txt", and symbolic links are not
    // resolved.
    const QString path = QDir::cleanPath(diff.path);
    // The first candidate that passes wins, so their order is the preference. isSafeDocument is
    // asked only when none does.
    for (const QString &candidate : candidates) {
        if (!isLauncher(candidate))
            continue;
        EditorOpening opening;
        opening.kind = Kind::launcher;
        opening.program = candidate;
        // For "/p/a.txt" a new file gives -g, --, /p/a.txt:1 and a changed one gives --, /p/a.txt.
        // Each entry is one argument, so spaces in the path need no quoting.
        if (diff.isNewFile)
            opening.args = {QStringLiteral("-g"), QStringLiteral("--"), path + QStringLiteral(":1")};
        else
            opening.args = {QStringLiteral("--"), path};
        return opening;
    }
    if (!isSafeDocument(path))
        return {};
    EditorOpening opening;
    opening.kind = Kind::defaultApplication;
    opening.path = path;
    return opening;
}

// Passed actions are not owned and must outlive this object; null selects the shared instance.
DiffCardViewModel::DiffCardViewModel(SessionActions *actions, QObject *parent)
    : QObject(parent), m_actions(actions ? actions : &SessionActions::shared()), m_home(QDir::homePath())
{
}

void DiffCardViewModel::setDiff(const std::optional<FileDiff> &diff)
{
    // Setting an equal diff again emits nothing, so the rows are not rebuilt for it.
    if (diff == m_diff)
        return;
    m_diff = diff;
    emit changed();
}

QString DiffCardViewModel::addedText() const
{
    return m_diff && m_diff->added >= 1 ? QStringLiteral("+%1").arg(m_diff->added) : QString();
}

QString DiffCardViewModel::removedText() const
{
    return m_diff && m_diff->removed >= 1 ? QStringLiteral("\u2212%1").arg(m_diff->removed) : QString();
}

QString DiffCardViewModel::body() const
{
    if (!m_diff)
        return QStringLiteral("empty");
    // Comes before the hunks are looked at, so a diff marked too large is reported as such even if
    // it carries lines. lines() returns no rows in that case, which keeps the two in step.
    if (m_diff->tooLarge)
        return QStringLiteral("tooLarge");
    // Hunks that hold no lines still count as empty.
    for (const auto &hunk : m_diff->hunks)
        if (!hunk.lines.isEmpty())
            return QStringLiteral("lines");
    return QStringLiteral("empty");
}

QVariantList DiffCardViewModel::lines() const
{
    QVariantList out;
    if (!m_diff || m_diff->tooLarge)
        return out;
    for (const auto &hunk : m_diff->hunks) {
        for (const auto &line : hunk.lines) {
            QVariantMap row;
            switch (line.kind) {
            case DiffLine::Kind::added:
                row[QStringLiteral("kind")] = QStringLiteral("added");
                row[QStringLiteral("symbol")] = QStringLiteral("+");
                break;
            case DiffLine::Kind::removed:
                row[QStringLiteral("kind")] = QStringLiteral("removed");
                row[QStringLiteral("symbol")] = QStringLiteral("\u2212");
                break;
            default:
                row[QStringLiteral("kind")] = QStringLiteral("context");
                row[QStringLiteral("symbol")] = QStringLiteral(" ");
                break;
            }
            row[QStringLiteral("text")] = visibleText(line.text, true); // the agent's file, escapes shown
            out.append(row);
        }
    }
    return out;
}

void DiffCardViewModel::openInEditor()
{
    if (!m_diff)
        return;
    // The candidates are checked on each call, so a launcher installed since the last tap is
    // found.
    const EditorOpening opening = EditorOpening::plan(*m_diff, EditorOpening::candidates(m_home),
                                                      &EditorOpening::executableFile,
                                                      &EditorOpening::safeDocument);
    switch (opening.kind) {
    case EditorOpening::Kind::launcher:
        m_actions->startDetached(opening.program, opening.args); // a failure is dropped
        break;
    case EditorOpening::Kind::defaultApplication:
        // fromLocalFile keeps a name such as "a#1.txt" whole; parsed as a URL string, the part
        // after # would become a fragment.
        m_actions->openUrl(QUrl::fromLocalFile(opening.path));
        break;
    case EditorOpening::Kind::none:
        break;
    }
}
