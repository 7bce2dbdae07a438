/*
 * Keeps settings in a hash under one mutex, which each method holds while it touches the hash, so
 * calls may come from several threads.
 */
#include "platform/memory_settings_store.h"

std::optional<QVariant> MemorySettingsStore::value(const QString &key) const
{
    QMutexLocker g(&m_mutex);
    auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

bool MemorySettingsStore::setValue(const QString &key, const QVariant &value)
{
    // Values are stored in normalised form, so kindOf() and the typed getters match them without
    // conversion.
    auto n = normalised(value);
    if (!n)
        return false;
    QMutexLocker g(&m_mutex);
    m_values.insert(key, *n);
    return true;
}

void MemorySettingsStore::remove(const QString &key)
{
    QMutexLocker g(&m_mutex);
    m_values.remove(key);
}

bool MemorySettingsStore::contains(const QString &key) const
{
    QMutexLocker g(&m_mutex);
    return m_values.contains(key);
}

QStringList MemorySettingsStore::keys() const
{
    QMutexLocker g(&m_mutex);
    return m_values.keys();
}
