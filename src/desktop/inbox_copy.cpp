#include "desktop/inbox_copy.h"

#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool InboxCopy::isSafeName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

InboxCopy::Result InboxCopy::copy(const QString &inboxDir, const QString &sourcePath, const QString &name)
{
    Result result;
    if (!isSafeName(name)) {
        result.error = QStringLiteral("refused the file name \"%1\"").arg(name);
        return result;
    }
    std::error_code ec;
    const fs::path inbox = fs::path(inboxDir.toStdString());
    fs::create_directories(inbox, ec);
    if (ec || !fs::is_directory(inbox)) {
        result.error = QStringLiteral("cannot make the inbox folder: ") + QString::fromStdString(ec.message());
        return result;
    }
    // Copies of the user's files: only the user may read them.
    fs::permissions(inbox, fs::perms::owner_all, fs::perm_options::replace, ec);

    const fs::path destination = inbox / name.toStdString();
    const fs::file_status existing = fs::symlink_status(destination, ec);
    if (fs::exists(existing) && !fs::is_regular_file(existing) && !fs::is_symlink(existing)) {
        result.error = QStringLiteral("something other than a file is in the way: ") + name;
        return result;
    }

    // A unique temporary name per drop, so that two drops of one name never
    // see each other's half-written copy.
    fs::path temp;
    for (int i = 0; i < 16; ++i) {
        const QString tag = QString::number(QRandomGenerator::global()->generate64(), 36);
        temp = inbox / (QStringLiteral(".%1.%2.part").arg(name, tag)).toStdString();
        if (!fs::exists(fs::symlink_status(temp, ec)))
            break;
    }
    fs::copy_file(fs::path(sourcePath.toStdString()), temp, fs::copy_options::none, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        result.error = QStringLiteral("cannot copy %1: %2").arg(sourcePath, QString::fromStdString(ec.message()));
        return result;
    }
    // rename replaces a file or a link at the destination in one step.
    fs::rename(temp, destination, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        result.error = QStringLiteral("cannot place the copy of %1: %2").arg(name, QString::fromStdString(ec.message()));
        return result;
    }
    result.destination = QString::fromStdString(destination.string());
    return result;
}
