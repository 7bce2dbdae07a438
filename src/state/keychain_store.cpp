#include "state/keychain_store.h"

#include "platform/libsecret_backend.h"
#include "platform/secret_backend.h"

const QStringList &KeychainStore::allKeys()
{
    static const QStringList keys = {
        QStringLiteral("anthropic-api-key"), QStringLiteral("google-api-key"),
        QStringLiteral("openai-api-key"),    QStringLiteral("resend-api-key"),
        QStringLiteral("resend-from"),       QStringLiteral("n8n-url"),
        QStringLiteral("n8n-api-key"),       QStringLiteral("vercel-token"),
        QStringLiteral("github-token"),      QStringLiteral("stripe-api-key"),
        QStringLiteral("calcom-api-key"),    QStringLiteral("notion-api-key"),
        QStringLiteral("slack-token"),       QStringLiteral("clickup-api-key"),
        QStringLiteral("dropbox-token"),     QStringLiteral("holded-api-key"),
        QStringLiteral("hubspot-api-key"),   QStringLiteral("calendly-api-key"),
        QStringLiteral("figma-token"),       QStringLiteral("airtable-api-key"),
        QStringLiteral("1password-token"),   QStringLiteral("docusign-api-key"),
    };
    return keys;
}

KeychainStore &KeychainStore::shared()
{
    static KeychainStore store(std::make_unique<LibsecretBackend>());
    return store;
}

KeychainStore::KeychainStore(std::unique_ptr<SecretBackend> backend)
    : m_backend(std::move(backend))
{
    // Every other call waits for this one, so the backend is never used by
    // two threads at once and no write is overwritten by the first read.
    m_loader = std::thread([this] {
        QHash<QString, QString> loaded = m_backend->loadAll(allKeys());
        QMutexLocker g(&m_cacheLock);
        m_cache = std::move(loaded);
    });
}

KeychainStore::~KeychainStore()
{
    awaitLoad();
}

void KeychainStore::awaitLoad() const
{
    std::call_once(m_loaded, [this] { m_loader.join(); });
}

std::optional<QString> KeychainStore::get(const QString &name) const
{
    awaitLoad();
    QMutexLocker g(&m_cacheLock);
    auto it = m_cache.constFind(name);
    if (it == m_cache.cend())
        return std::nullopt;
    return *it;
}

bool KeychainStore::set(const QString &name, const QString &value)
{
    // The write lock spans the keyring call and the cache update, so two
    // writers of one name cannot leave the cache and the keyring disagreeing.
    awaitLoad();
    QMutexLocker w(&m_writeLock);
    if (!m_backend->save(name, value))
        return false;
    QMutexLocker g(&m_cacheLock);
    m_cache.insert(name, value);
    return true;
}

bool KeychainStore::canStore()
{
    awaitLoad();
    QMutexLocker w(&m_writeLock);
    return m_backend->canStore();
}

bool KeychainStore::remove(const QString &name)
{
    awaitLoad();
    QMutexLocker w(&m_writeLock);
    {
        QMutexLocker g(&m_cacheLock);
        m_cache.remove(name);
    }
    // Always delete: an item that was locked at start is not in the cache but
    // would otherwise come back at the next launch.
    return m_backend->remove(name);
}
