/*
 * Checks which store the process-wide accessor hands out, and that the in-memory store keeps value
 * types and stands up to several threads.
 */
#include "model/defaults_store.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(DefaultsStore, StandardFallsBackToMemoryAndCanBeReplaced)
{
    DefaultsStore &fallback = DefaultsStore::standard();
    // This value marks the fallback, so the test can tell the two stores apart by content as well
    // as by address.
    fallback.setValue(QStringLiteral("k"), 1);
    MemoryDefaultsStore mine;
    DefaultsStore::setStandard(&mine);
    EXPECT_EQ(&DefaultsStore::standard(), &mine);
    EXPECT_FALSE(DefaultsStore::standard().value(QStringLiteral("k")).isValid());
    // The replacement is a local object used by address, so it must be taken out before it goes
    // out of scope.
    DefaultsStore::setStandard(nullptr);
    EXPECT_EQ(&DefaultsStore::standard(), &fallback);
    EXPECT_EQ(DefaultsStore::standard().value(QStringLiteral("k")).toInt(), 1);
    // The fallback outlives this test, so the key must not stay behind.
    fallback.remove(QStringLiteral("k"));
    EXPECT_FALSE(fallback.value(QStringLiteral("k")).isValid());
}

TEST(DefaultsStore, MemoryStoreKeepsKindsAndSurvivesConcurrentUse)
{
    MemoryDefaultsStore store;
    store.setValue(QStringLiteral("flag"), true);
    store.setValue(QStringLiteral("map"), QVariantMap{{"a", "#FFFFFF"}});
    EXPECT_EQ(store.value(QStringLiteral("flag")).typeId(), QMetaType::Bool);
    EXPECT_EQ(store.value(QStringLiteral("map")).typeId(), QMetaType::QVariantMap);

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 2000; ++i) {
                // Sixteen keys for four threads make them collide on the same entries.
                const QString key = QStringLiteral("k%1").arg(i % 16);
                store.setValue(key, t * 10000 + i);
                (void)store.value(key);
                if (i % 7 == 0)
                    store.remove(key);
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    store.clear();
    EXPECT_FALSE(store.contains(QStringLiteral("flag")));
}
