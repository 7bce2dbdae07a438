#include "platform/memory_secret_backend.h"
#include "state/keychain_store.h"

#include <gtest/gtest.h>

#include <QSet>

#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <thread>
#include <vector>

namespace {

// A fake whose calls yield before and after touching the items, so that
// callers that do not hold one lock across keyring and cache interleave.
class SlowBackend : public MemorySecretBackend
{
public:
    explicit SlowBackend(MemorySecretBackend *shared) : m_shared(shared) {}
    QHash<QString, QString> loadAll(const QStringList &names) override { return m_shared->loadAll(names); }
    bool save(const QString &name, const QString &value) override
    {
        pause();
        const bool ok = m_shared->save(name, value);
        pause(); // the caller's cache update comes after this
        return ok;
    }
    bool remove(const QString &name) override
    {
        pause();
        const bool ok = m_shared->remove(name);
        pause();
        return ok;
    }

private:
    static void pause()
    {
        thread_local std::minstd_rand rng(std::random_device{}());
        for (int i = int(rng() % 8); i > 0; --i)
            std::this_thread::yield();
    }
    MemorySecretBackend *m_shared;
};

// The store owns its backend; tests keep a view of the same items through a
// forwarding backend.
class Forwarding : public SecretBackend
{
public:
    explicit Forwarding(MemorySecretBackend *target) : m_target(target) {}
    QHash<QString, QString> loadAll(const QStringList &names) override { return m_target->loadAll(names); }
    bool save(const QString &name, const QString &value) override { return m_target->save(name, value); }
    bool remove(const QString &name) override { return m_target->remove(name); }
    bool canStore() override { return m_target->canStore(); }

private:
    MemorySecretBackend *m_target;
};

std::unique_ptr<SecretBackend> on(MemorySecretBackend &backend)
{
    return std::make_unique<Forwarding>(&backend);
}

// A keyring whose read takes what it holds at once and answers only when
// the test opens the gate.
class GatedBackend : public Forwarding
{
public:
    GatedBackend(MemorySecretBackend *target, std::shared_future<void> gate) : Forwarding(target), m_gate(gate) {}
    QHash<QString, QString> loadAll(const QStringList &names) override
    {
        const QHash<QString, QString> read = Forwarding::loadAll(names);
        m_gate.wait();
        return read;
    }

private:
    std::shared_future<void> m_gate;
};

} // namespace

TEST(KeychainStore, ListsTheTwentyTwoItemNamesInOrder)
{
    const QStringList &keys = KeychainStore::allKeys();
    ASSERT_EQ(keys.size(), 22);
    EXPECT_EQ(keys.first(), "anthropic-api-key");
    EXPECT_EQ(keys.at(1), "google-api-key");
    EXPECT_EQ(keys.at(2), "openai-api-key");
    EXPECT_EQ(keys.at(4), "resend-from");
    EXPECT_EQ(keys.at(5), "n8n-url");
    EXPECT_EQ(keys.at(20), "1password-token");
    EXPECT_EQ(keys.last(), "docusign-api-key");
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 22);
}

TEST(KeychainStore, ReadsEveryListedNameOnceAndServesFromMemory)
{
    MemorySecretBackend backend;
    backend.setItem("anthropic-api-key", "sk-ant");
    backend.setItem("n8n-url", "https://n8n.example");
    backend.setItem("docusign-api-key", "");
    backend.setItem("not-a-listed-name", "x");
    backend.setItem("github-token", "locked-away");
    backend.setLocked("github-token", true);

    KeychainStore store(on(backend));
    EXPECT_EQ(store.get("anthropic-api-key"), QString("sk-ant"));
    EXPECT_EQ(backend.loadCalls(), 1);
    EXPECT_EQ(store.get("n8n-url"), QString("https://n8n.example"));
    EXPECT_EQ(store.get("docusign-api-key"), QString("")); // empty, not absent
    EXPECT_FALSE(store.get("not-a-listed-name").has_value());
    EXPECT_FALSE(store.get("github-token").has_value()); // locked at start
    EXPECT_FALSE(store.get("openai-api-key").has_value());

    // The cache is the truth for the run: later keyring changes are not seen,
    // an item that was locked stays absent, and reads never reach the backend.
    backend.setItem("anthropic-api-key", "changed elsewhere");
    backend.setLocked("github-token", false);
    for (int i = 0; i < 100; ++i)
        (void)store.get("anthropic-api-key");
    EXPECT_EQ(store.get("anthropic-api-key"), QString("sk-ant"));
    EXPECT_FALSE(store.get("github-token").has_value());
    EXPECT_EQ(backend.loadCalls(), 1);
    EXPECT_EQ(backend.saveCalls(), 0);
    EXPECT_EQ(backend.removeCalls(), 0);
}

TEST(KeychainStore, SetWritesThroughAndAFailedSetKeepsTheOldValue)
{
    MemorySecretBackend backend;
    KeychainStore store(on(backend));

    EXPECT_TRUE(store.set("stripe-api-key", "sk_live_1"));
    EXPECT_EQ(backend.items().value("stripe-api-key"), "sk_live_1");
    EXPECT_EQ(store.get("stripe-api-key"), QString("sk_live_1"));

    EXPECT_TRUE(store.set("stripe-api-key", ""));
    EXPECT_EQ(store.get("stripe-api-key"), QString(""));
    EXPECT_TRUE(backend.items().contains("stripe-api-key"));

    EXPECT_TRUE(store.set("stripe-api-key", "sk_live_2"));
    backend.setFailing(true);
    EXPECT_FALSE(store.set("stripe-api-key", "sk_live_3"));
    EXPECT_EQ(store.get("stripe-api-key"), QString("sk_live_2"));
    EXPECT_FALSE(store.set("vercel-token", "t"));
    EXPECT_FALSE(store.get("vercel-token").has_value());
}

TEST(KeychainStore, UnlistedNameIsServedForTheRunButNotReadAtTheNextStart)
{
    MemorySecretBackend backend;
    {
        KeychainStore store(on(backend));
        EXPECT_TRUE(store.set("custom-token", "abc"));
        EXPECT_EQ(store.get("custom-token"), QString("abc"));
    }
    EXPECT_EQ(backend.items().value("custom-token"), "abc");
    KeychainStore next(on(backend));
    EXPECT_FALSE(next.get("custom-token").has_value());
}

TEST(KeychainStore, RemoveDeletesTheItemEvenWhenItWasNotReadableAtStart)
{
    MemorySecretBackend backend;
    backend.setItem("notion-api-key", "secret_n");
    backend.setLocked("notion-api-key", true);
    backend.setItem("calcom-api-key", "cal");

    KeychainStore store(on(backend));
    ASSERT_FALSE(store.get("notion-api-key").has_value());

    // Still locked: the item cannot go, and the caller learns it.
    EXPECT_FALSE(store.remove("notion-api-key"));
    EXPECT_TRUE(backend.items().contains("notion-api-key"));

    // Unlocked later in the run: clearing the field must delete the item, so
    // the secret does not come back at the next launch.
    backend.setLocked("notion-api-key", false);
    EXPECT_TRUE(store.remove("notion-api-key"));
    EXPECT_FALSE(backend.items().contains("notion-api-key"));

    EXPECT_TRUE(store.remove("calcom-api-key"));
    EXPECT_FALSE(store.get("calcom-api-key").has_value());
    EXPECT_FALSE(backend.items().contains("calcom-api-key"));

    EXPECT_TRUE(store.remove("figma-token")); // never stored: nothing left
    EXPECT_EQ(backend.removeCalls(), 4);

    KeychainStore next(on(backend));
    EXPECT_FALSE(next.get("notion-api-key").has_value());
    EXPECT_FALSE(next.get("calcom-api-key").has_value());
}

TEST(KeychainStore, RemoveWithoutAKeyringDropsTheCachedValueAndReportsFailure)
{
    MemorySecretBackend backend;
    backend.setItem("slack-token", "xoxb");
    KeychainStore store(on(backend));
    backend.setFailing(true);
    EXPECT_FALSE(store.remove("slack-token"));
    EXPECT_FALSE(store.get("slack-token").has_value());
}

// The read runs while the program starts; whoever asks meanwhile waits for
// it, and a write made meanwhile is not undone by the read's result.
TEST(KeychainStore, CallsMadeWhileTheFirstReadRunsWaitForIt)
{
    MemorySecretBackend backend;
    backend.setItem("anthropic-api-key", "sk-ant");
    backend.setItem("n8n-url", "https://old.example");
    std::promise<void> open;
    KeychainStore store(std::make_unique<GatedBackend>(&backend, open.get_future().share()));

    auto reader = std::async(std::launch::async, [&] { return store.get("anthropic-api-key"); });
    auto writer = std::async(std::launch::async, [&] { return store.set("n8n-url", "https://new.example"); });
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    open.set_value();

    EXPECT_EQ(reader.get(), QString("sk-ant"));
    EXPECT_TRUE(writer.get());
    EXPECT_EQ(store.get("n8n-url"), QString("https://new.example"));
    EXPECT_EQ(backend.items().value("n8n-url"), QString("https://new.example"));
}

// Writers of one name from many threads must leave the cache agreeing with
// the keyring: the value served for the rest of the run is the value the next
// launch reads.
TEST(KeychainStore, ConcurrentSetAndRemoveLeaveCacheAndKeyringInAgreement)
{
    const QStringList names = {"anthropic-api-key", "github-token", "n8n-url"};
    for (int round = 0; round < 100; ++round) {
        MemorySecretBackend items;
        KeychainStore store(std::make_unique<SlowBackend>(&items));
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t) {
            threads.emplace_back([&, t] {
                std::minstd_rand rng(unsigned(round * 31 + t));
                while (!go)
                    std::this_thread::yield();
                for (int i = 0; i < 200; ++i) {
                    const QString &name = names.at(int(rng() % names.size()));
                    if (rng() % 3 == 0)
                        store.remove(name);
                    else
                        store.set(name, QString("t%1-%2").arg(t).arg(i));
                    (void)store.get(name);
                }
            });
        }
        go = true;
        for (auto &th : threads)
            th.join();
        const auto stored = items.items();
        for (const QString &name : names) {
            const auto cached = store.get(name);
            ASSERT_EQ(cached.has_value(), stored.contains(name)) << "round " << round << " " << name.toStdString();
            if (cached)
                ASSERT_EQ(*cached, stored.value(name)) << "round " << round << " " << name.toStdString();
        }
    }
}
