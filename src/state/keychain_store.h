#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class SecretBackend;

// The program's secrets (API keys, tokens and two connection settings), read
// from the keyring once when the store is made and then served from memory.
// The read runs on a thread of its own so that the program's start does not
// wait for the keyring; every call waits for it to end first. Safe to use
// from any thread. Values are never logged.
class KeychainStore
{
public:
    // The one store of the program, on the Secret Service; made on first use.
    static KeychainStore &shared();

    // A store on the given backend; starts reading every name of allKeys().
    explicit KeychainStore(std::unique_ptr<SecretBackend> backend);
    ~KeychainStore();

    KeychainStore(const KeychainStore &) = delete;
    KeychainStore &operator=(const KeychainStore &) = delete;

    // The item names read at start, in order.
    static const QStringList &allKeys();

    // The cached value; never reads the keyring.
    std::optional<QString> get(const QString &name) const;
    // Stores in the keyring, then in the cache. On failure the cache keeps
    // what it had and false is returned.
    bool set(const QString &name, const QString &value);
    // Drops the cached value and deletes the stored item, also when it was
    // not readable at start. False when the keyring still holds it.
    bool remove(const QString &name);
    // Whether the keyring could take new items right now (asks it).
    bool canStore();

private:
    void awaitLoad() const;

    std::unique_ptr<SecretBackend> m_backend;
    mutable std::thread m_loader;
    mutable std::once_flag m_loaded;
    mutable QMutex m_cacheLock;       // guards m_cache only; get() takes just this
    QHash<QString, QString> m_cache;
    QMutex m_writeLock;               // one set/remove at a time, across keyring and cache
};
