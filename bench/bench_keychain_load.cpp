// links: pebblo_state
// Start-up load of the secret store (all listed names, one backend pass) and
// the cached read that pollers and views make on every poll or redraw.
#include "platform/memory_secret_backend.h"
#include "state/keychain_store.h"

#include <benchmark/benchmark.h>

namespace {

// Measures the secret store over an in-memory backend that is filled once and shared.
// KeychainStore takes its backend as a unique_ptr, so Forwarding gives it a thin object to own
// that passes each call on to the shared one without owning it. Stores can thus come and go while
// the filled backend stays.
class Forwarding : public SecretBackend
{
public:
    explicit Forwarding(MemorySecretBackend *t) : m_t(t) {}
    QHash<QString, QString> loadAll(const QStringList &names) override { return m_t->loadAll(names); }
    bool save(const QString &n, const QString &v) override { return m_t->save(n, v); }
    bool remove(const QString &n) override { return m_t->remove(n); }
    bool canStore() override { return m_t->canStore(); }

private:
    MemorySecretBackend *m_t;
};

MemorySecretBackend &filled()
{
    // Both statics are initialised once, even when several benchmark threads arrive together, so
    // the fill is complete before a caller gets the reference.
    static MemorySecretBackend backend;
    static bool once = [] {
        for (const QString &name : KeychainStore::allKeys())
            backend.setItem(name, QString(40, QLatin1Char('k')));
        return true;
    }();
    (void)once;
    return backend;
}

void BM_LoadAllListedNames(benchmark::State &state)
{
    MemorySecretBackend &backend = filled();
    for (auto _ : state) {
        KeychainStore store(std::make_unique<Forwarding>(&backend));
        benchmark::DoNotOptimize(store.get(QStringLiteral("docusign-api-key")));
    }
}
BENCHMARK(BM_LoadAllListedNames);

void BM_CachedGet(benchmark::State &state)
{
    KeychainStore store(std::make_unique<Forwarding>(&filled()));
    const QString name = QStringLiteral("github-token");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.get(name));
}
BENCHMARK(BM_CachedGet)->ThreadRange(1, 4);

} // namespace

BENCHMARK_MAIN();
