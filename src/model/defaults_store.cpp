/*
 * Serves settings through whichever store was installed last, or a process-wide in-memory one
 * while none is. The in-memory store locks its mutex inside each call, so contains() followed by
 * value() is two steps, and another thread may change the key in between.
 */
#include "model/defaults_store.h"

#include <QMutexLocker>

#include <atomic>

namespace {

MemoryDefaultsStore &fallbackStore()
{
    // Built on the first call, so other static initialisers can already use it.
    static MemoryDefaultsStore store;
    return store;
}

std::atomic<DefaultsStore *> installedStore{nullptr};

} // namespace

DefaultsStore &DefaultsStore::standard()
{
    DefaultsStore *store = installedStore.load();
    return store ? *store : fallbackStore();
}

void DefaultsStore::setStandard(DefaultsStore *store)
{
    installedStore.store(store);
}

QVariant MemoryDefaultsStore::value(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.value(key);
}

void MemoryDefaultsStore::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    m_values.insert(key, value);
}

void MemoryDefaultsStore::remove(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    m_values.remove(key);
}

bool MemoryDefaultsStore::contains(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

void MemoryDefaultsStore::clear()
{
    QMutexLocker lock(&m_mutex);
    m_values.clear();
}
