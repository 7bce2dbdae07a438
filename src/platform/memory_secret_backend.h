#pragma once

#include "platform/secret_backend.h"

#include <QMutex>

#include <atomic>

// Secrets in memory, for tests: items can be marked locked (present but not
// readable) and every operation can be made to fail.
class MemorySecretBackend : public SecretBackend
{
public:
    QHash<QString, QString> loadAll(const QStringList &names) override;
    bool save(const QString &name, const QString &value) override;
    bool remove(const QString &name) override;
    bool canStore() override { return !m_failing; }

    // What is stored, locked items included.
    QHash<QString, QString> items() const;
    void setItem(const QString &name, const QString &value);
    // A locked item is left out of loadAll and cannot be removed.
    void setLocked(const QString &name, bool locked);
    void setFailing(bool failing) { m_failing = failing; }

    int loadCalls() const { return m_loadCalls; }
    int saveCalls() const { return m_saveCalls; }
    int removeCalls() const { return m_removeCalls; }

private:
    mutable QMutex m_mutex;
    QHash<QString, QString> m_items;
    QHash<QString, bool> m_locked;
    std::atomic<bool> m_failing{false};
    std::atomic<int> m_loadCalls{0};
    std::atomic<int> m_saveCalls{0};
    std::atomic<int> m_removeCalls{0};
};
