#pragma once

#include "platform/secret_backend.h"

// Secrets in the freedesktop Secret Service (gnome-keyring, KWallet,
// KeePassXC) through libsecret. Nothing here ever asks to unlock: locked items
// read as absent, and saving into a locked collection fails. Every call is
// bounded in time, so a missing or hung keyring cannot stall the program.
class LibsecretBackend : public SecretBackend
{
public:
    // The service attribute of every item.
    static constexpr const char *defaultService = "app.pebblo.Pebblo";

    explicit LibsecretBackend(QString service = QString::fromLatin1(defaultService),
                              int loadTimeoutMs = 2000, int writeTimeoutMs = 3000);

    QHash<QString, QString> loadAll(const QStringList &names) override;
    bool save(const QString &name, const QString &value) override;
    bool remove(const QString &name) override;
    bool canStore() override;

    QString service() const { return m_service; }

private:
    const QString m_service;
    const int m_loadTimeoutMs;
    const int m_writeTimeoutMs;
};
