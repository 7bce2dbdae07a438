/*
 * Gives each test its own home folder, removed with the object, in which put() prepares files and
 * get(), mode() and backups() inspect what an installer left.
 */
#pragma once
// A temporary home folder for the installer tests, with helpers to read
// and write files in it and to compare with the golden installer files.

#include "hooks/hook_installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

struct InstallerTestHome
{
    QTemporaryDir dir;
    QString path(const QString &rel) const { return dir.path() + QLatin1Char('/') + rel; }
    HookInstallerPaths paths() const
    {
        HookInstallerPaths p;
        p.home = dir.path();
        // A fixed path, not one in the temporary folder, so text containing it is the same on
        // every run and can match a golden file.
        p.supportDir = QStringLiteral("/srv/pebblo/Brimlet");
        return p;
    }
    void put(const QString &rel, const QByteArray &bytes, int mode = 0644) const
    {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QFile f(path(rel));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        ::chmod(QFile::encodeName(path(rel)).constData(), mode_t(mode));
    }
    QByteArray get(const QString &rel) const
    {
        QFile f(path(rel));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }
    int mode(const QString &rel) const
    {
        struct stat st {};
        if (::stat(QFile::encodeName(path(rel)).constData(), &st) != 0)
            return -1;
        // Keeps the permission bits with setuid, setgid and sticky, and drops the file type.
        return int(st.st_mode & 07777);
    }
    QStringList backups(const QString &relDir, const QString &stem) const
    {
        // Hidden is needed for stems that start with a dot.
        return QDir(path(relDir)).entryList({stem + QStringLiteral(".bak-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    }
};

inline QByteArray golden(const QString &name)
{
    QFile f(QStringLiteral(PEBBLO_FIXTURES "/installers/") + name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
