// Runs against a real Secret Service. Started only by run_with_keyring.sh,
// which gives each group of tests the bus and keyring it expects:
//   KeyringFirst, KeyringRestart, KeyringLocked: gnome-keyring, unlocked,
//       in a private session bus, one process per group;
//   NoKeyring: a bus without any provider, no bus at all, or a provider
//       that is stopped and never answers.
#include "platform/libsecret_backend.h"
#include "state/keychain_store.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cstdlib>

#undef signals
#include <libsecret/secret.h>

namespace {

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

QString itSecret()
{
    const QString s = env("PEBBLO_IT_SECRET");
    return s.isEmpty() ? QStringLiteral("it-secret-unset") : s;
}

// Compares without printing the secret when it fails.
bool holdsSecret(const std::optional<QString> &v)
{
    return v && *v == itSecret();
}

const QString unicodeValue = QString::fromUtf8("ghp_ñandú-€-😀");

std::unique_ptr<SecretBackend> backend()
{
    return std::make_unique<LibsecretBackend>();
}

// Items of our service with this account, seen straight through libsecret
// (locked ones included; nothing is unlocked).
int countItems(const QString &account)
{
    GError *error = nullptr;
    SecretService *service = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        g_clear_error(&error);
        return -1;
    }
    GHashTable *attrs = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attrs, (gpointer) "service", (gpointer) LibsecretBackend::defaultService);
    const QByteArray acc = account.toUtf8();
    g_hash_table_insert(attrs, (gpointer) "account", (gpointer) acc.constData());
    GList *items = secret_service_search_sync(service, nullptr, attrs, SECRET_SEARCH_ALL, nullptr, &error);
    g_hash_table_unref(attrs);
    const int n = error ? -1 : int(g_list_length(items));
    g_clear_error(&error);
    g_list_free_full(items, g_object_unref);
    g_object_unref(service);
    return n;
}

// Writes an item the way another program might, with bytes of its choosing.
bool storeRaw(const QString &account, const QByteArray &bytes)
{
    GError *error = nullptr;
    SecretService *service = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION,
                                                      nullptr, &error);
    if (!service)
        return false;
    SecretCollection *collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    bool ok = false;
    if (collection) {
        GHashTable *attrs = g_hash_table_new(g_str_hash, g_str_equal);
        g_hash_table_insert(attrs, (gpointer) "service", (gpointer) LibsecretBackend::defaultService);
        const QByteArray acc = account.toUtf8();
        g_hash_table_insert(attrs, (gpointer) "account", (gpointer) acc.constData());
        SecretValue *value = secret_value_new(bytes.constData(), bytes.size(), "application/octet-stream");
        SecretItem *item = secret_item_create_sync(collection, nullptr, attrs, "raw", value,
                                                   SECRET_ITEM_CREATE_REPLACE, nullptr, &error);
        ok = item != nullptr;
        if (item)
            g_object_unref(item);
        secret_value_unref(value);
        g_hash_table_unref(attrs);
        g_object_unref(collection);
    }
    g_clear_error(&error);
    g_object_unref(service);
    return ok;
}

bool lockDefaultCollection()
{
    GError *error = nullptr;
    SecretService *service =
        secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error);
    if (!service)
        return false;
    SecretCollection *collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    bool ok = false;
    if (collection) {
        GList *objects = g_list_append(nullptr, collection);
        ok = secret_service_lock_sync(service, objects, nullptr, nullptr, &error) >= 0;
        g_list_free(objects);
        ok = ok && secret_collection_get_locked(collection);
        g_object_unref(collection);
    }
    g_clear_error(&error);
    g_object_unref(service);
    return ok;
}

} // namespace

TEST(KeyringFirst, StoresUpdatesInPlaceAndRemoves)
{
    KeychainStore store(backend());
    for (const QString &name : KeychainStore::allKeys())
        ASSERT_FALSE(store.get(name).has_value()) << "fresh keyring expected";

    ASSERT_TRUE(store.set("anthropic-api-key", itSecret()));
    EXPECT_TRUE(holdsSecret(store.get("anthropic-api-key")));

    ASSERT_TRUE(store.set("google-api-key", "first"));
    ASSERT_TRUE(store.set("google-api-key", "second"));
    EXPECT_EQ(countItems("google-api-key"), 1);
    EXPECT_EQ(store.get("google-api-key"), QString("second"));

    ASSERT_TRUE(store.set("resend-from", ""));
    EXPECT_EQ(store.get("resend-from"), QString(""));
    ASSERT_TRUE(store.set("github-token", unicodeValue));
    ASSERT_TRUE(store.set("custom-unlisted", "x"));
    ASSERT_TRUE(storeRaw("figma-token", QByteArray("\xff\xfe not text", 11)));
    ASSERT_TRUE(storeRaw("airtable-api-key", QByteArray("written elsewhere")));

    ASSERT_TRUE(store.set("slack-token", "xoxb-1"));
    EXPECT_EQ(countItems("slack-token"), 1);
    EXPECT_TRUE(store.remove("slack-token"));
    EXPECT_EQ(countItems("slack-token"), 0);
    EXPECT_FALSE(store.get("slack-token").has_value());
    EXPECT_TRUE(store.remove("slack-token")); // nothing left to delete
}

// A new process: what the first one stored is read back at start.
TEST(KeyringRestart, ReadsBackWhatWasStored)
{
    QElapsedTimer t;
    t.start();
    KeychainStore store(backend());
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_TRUE(holdsSecret(store.get("anthropic-api-key")));
    EXPECT_EQ(store.get("google-api-key"), QString("second"));
    EXPECT_EQ(store.get("resend-from"), QString(""));
    EXPECT_EQ(store.get("github-token"), unicodeValue);
    EXPECT_FALSE(store.get("slack-token").has_value());
    EXPECT_FALSE(store.get("custom-unlisted").has_value()); // stored, but not a listed name
    EXPECT_FALSE(store.get("figma-token").has_value());     // not UTF-8
    EXPECT_EQ(countItems("figma-token"), 1);
    EXPECT_EQ(store.get("airtable-api-key"), QString("written elsewhere"));
    EXPECT_EQ(countItems("custom-unlisted"), 1);
    EXPECT_EQ(countItems("anthropic-api-key"), 1);

    // Saving again through a second backend keeps one item.
    KeychainStore other(backend());
    ASSERT_TRUE(other.set("google-api-key", "third"));
    EXPECT_EQ(countItems("google-api-key"), 1);
    KeychainStore third(backend());
    EXPECT_EQ(third.get("google-api-key"), QString("third"));
}

TEST(KeyringLocked, LockedItemsReadAbsentWithoutPromptAndRemoveStillDeletes)
{
    ASSERT_TRUE(lockDefaultCollection());

    QElapsedTimer t;
    t.start();
    KeychainStore store(backend());
    EXPECT_LT(t.elapsed(), 1000);
    for (const QString &name : KeychainStore::allKeys())
        EXPECT_FALSE(store.get(name).has_value()) << name.toStdString();

    // No write reaches a locked keyring, and none asks to unlock it.
    t.restart();
    EXPECT_FALSE(store.set("anthropic-api-key", "overwritten-while-locked"));
    EXPECT_FALSE(store.set("stripe-api-key", "new-while-locked"));
    EXPECT_FALSE(store.remove("google-api-key"));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(countItems("google-api-key"), 1);
    EXPECT_EQ(countItems("stripe-api-key"), 0);

    // The keyring is unlocked later in the run (a fresh daemon, unlocked by
    // its password). Clearing a secret that this store never could read must
    // still delete it.
    const QString unlock = env("PEBBLO_IT_UNLOCK_CMD");
    ASSERT_FALSE(unlock.isEmpty());
    ASSERT_EQ(std::system(unlock.toLocal8Bit().constData()), 0);
    EXPECT_FALSE(store.get("google-api-key").has_value()); // the cache is the truth for the run
    EXPECT_TRUE(store.remove("google-api-key"));
    EXPECT_EQ(countItems("google-api-key"), 0);

    KeychainStore next(backend());
    EXPECT_FALSE(next.get("google-api-key").has_value());
    EXPECT_TRUE(holdsSecret(next.get("anthropic-api-key")));
    EXPECT_FALSE(next.get("stripe-api-key").has_value());
}

TEST(NoKeyring, StartsQuicklyReadsNothingAndWritesFail)
{
    QElapsedTimer t;
    t.start();
    KeychainStore &store = KeychainStore::shared();
    EXPECT_LT(t.elapsed(), 3000);
    for (const QString &name : KeychainStore::allKeys())
        EXPECT_FALSE(store.get(name).has_value()) << name.toStdString();

    t.restart();
    EXPECT_FALSE(store.set("anthropic-api-key", itSecret()));
    EXPECT_FALSE(store.get("anthropic-api-key").has_value());
    EXPECT_FALSE(store.remove("anthropic-api-key"));
    EXPECT_LT(t.elapsed(), 8000); // each write gives up within its bound
}

namespace {

QStringList g_warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

} // namespace

// gnome-keyring with no login keyring at all (a fresh account that never
// unlocked one): only the session collection exists and no alias names a
// collection. A save fails at once without a prompt, and says why.
TEST(KeyringNoDefault, ASaveWithoutAKeyringFailsAndSaysWhy)
{
    g_warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    QElapsedTimer t;
    t.start();
    KeychainStore store(backend());
    const bool stored = store.set("anthropic-api-key", itSecret());
    qInstallMessageHandler(before);
    EXPECT_FALSE(stored);
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_FALSE(store.get("anthropic-api-key").has_value());
    EXPECT_EQ(countItems("anthropic-api-key"), 0); // not put into the session collection either
    EXPECT_TRUE(g_warnings.join(QLatin1Char('\n')).contains(QStringLiteral("no default or login keyring")))
        << g_warnings.join(QLatin1Char('\n')).toStdString();
}
