#pragma once

// A secret store over memory, filled with the given items.

#include "platform/memory_secret_backend.h"
#include "state/keychain_store.h"

#include <QHash>
#include <QString>

#include <memory>

inline std::unique_ptr<KeychainStore> memoryKeychain(const QHash<QString, QString> &items)
{
    auto backend = std::make_unique<MemorySecretBackend>();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        backend->setItem(it.key(), it.value());
    return std::make_unique<KeychainStore>(std::move(backend));
}
