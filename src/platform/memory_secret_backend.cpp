#include "platform/memory_secret_backend.h"

QHash<QString, QString> MemorySecretBackend::loadAll(const QStringList &names)
{
    ++m_loadCalls;
    QHash<QString, QString> out;
    if (m_failing)
        return out;
    QMutexLocker g(&m_mutex);
    for (const QString &name : names) {
        auto it = m_items.constFind(name);
        if (it != m_items.cend() && !m_locked.value(name))
            out.insert(name, *it);
    }
    return out;
}

bool MemorySecretBackend::save(const QString &name, const QString &value)
{
    ++m_saveCalls;
    if (m_failing)
        return false;
    QMutexLocker g(&m_mutex);
    if (m_locked.value(name))
        return false;
    m_items.insert(name, value);
    return true;
}

bool MemorySecretBackend::remove(const QString &name)
{
    ++m_removeCalls;
    if (m_failing)
        return false;
    QMutexLocker g(&m_mutex);
    if (m_locked.value(name))
        return false;
    m_items.remove(name);
    return true;
}

QHash<QString, QString> MemorySecretBackend::items() const
{
    QMutexLocker g(&m_mutex);
    return m_items;
}

void MemorySecretBackend::setItem(const QString &name, const QString &value)
{
    QMutexLocker g(&m_mutex);
    m_items.insert(name, value);
}

void MemorySecretBackend::setLocked(const QString &name, bool locked)
{
    QMutexLocker g(&m_mutex);
    m_locked.insert(name, locked);
}
