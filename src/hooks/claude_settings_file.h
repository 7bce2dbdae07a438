#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <exception>
#include <optional>

// A refusal of an installer: a domain, a code and the English text that the
// settings window shows.
class InstallerError : public std::exception
{
public:
    InstallerError(QString domain, int code, QString description)
        : domain(std::move(domain)), code(code), description(std::move(description)),
          m_what(this->description.toUtf8())
    {
    }
    const char *what() const noexcept override { return m_what.constData(); }

    QString domain;
    int code = 0;
    QString description;

private:
    QByteArray m_what;
};

// Safe editor of Claude Code's settings file: strict reading, writing only
// over the exact bytes the preview saw, with a backup and an atomic replace.
class ClaudeSettingsFile
{
public:
    class Failure : public InstallerError
    {
    public:
        enum Case { unreadable, invalid, changed, backupFailed, writeFailed, unexpectedHooks, duplicateKeys };
        Failure(Case kind, QString name);
        QString errorDescription() const { return description; }
        bool operator==(const Failure &other) const { return kind == other.kind && name == other.name; }

        Case kind;
        QString name;
    };

    struct Read
    {
        QJsonObject object;
        std::optional<QByteArray> bytes;
    };

    static Read read(const QString &path);
    static QJsonObject hooks(const QJsonObject &settings, const QString &name);
    static QJsonArray hookGroups(const QJsonObject &hooks, const QString &event, const QString &name);
    // Returns the backup made, if any.
    static std::optional<QString> write(const QByteArray &bytes, const QString &path,
                                        const std::optional<QByteArray> &expecting);

    ClaudeSettingsFile() = delete;
};

// Pretty JSON with sorted keys; escapeSlashes writes "/" as "\/".
QByteArray pebbloJson(const QJsonObject &object, bool escapeSlashes);
