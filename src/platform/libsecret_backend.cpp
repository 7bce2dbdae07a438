#include "platform/libsecret_backend.h"

#include <QDebug>
#include <QMutex>
#include <QStringDecoder>

#include <chrono>
#include <optional>
#include <condition_variable>
#include <mutex>
#include <thread>

// libsecret's headers use "signals" as an identifier.
#undef signals
#include <libsecret/secret.h>

namespace {

// Items are matched by service and account only, so items written by other
// tools with the same attributes are found too.
const SecretSchema *schema()
{
    static const SecretSchema s = {
        "app.pebblo.Pebblo",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &s;
}

// Every keyring call of the program runs under this lock, one at a time.
QMutex &callLock()
{
    static QMutex lock;
    return lock;
}

// Cancels its GCancellable when the time is up, so that a sync libsecret call
// on a missing or hung Secret Service returns instead of waiting for the
// D-Bus timeout.
class Deadline
{
public:
    explicit Deadline(int ms) : m_cancellable(g_cancellable_new())
    {
        m_thread = std::thread([this, ms] {
            std::unique_lock lk(m_mutex);
            if (!m_cv.wait_for(lk, std::chrono::milliseconds(ms), [this] { return m_done; }))
                g_cancellable_cancel(m_cancellable);
        });
    }
    ~Deadline()
    {
        {
            std::lock_guard g(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
        g_object_unref(m_cancellable);
    }
    GCancellable *get() const { return m_cancellable; }

private:
    GCancellable *m_cancellable;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};

struct ErrorHolder
{
    GError *error = nullptr;
    ~ErrorHolder() { g_clear_error(&error); }
    GError **out()
    {
        g_clear_error(&error);
        return &error;
    }
};

GHashTable *attributes(const QByteArray &service, const QByteArray *account)
{
    GHashTable *h = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    g_hash_table_insert(h, g_strdup("service"), g_strdup(service.constData()));
    if (account)
        g_hash_table_insert(h, g_strdup("account"), g_strdup(account->constData()));
    return h;
}

// A new connection each time rather than libsecret's process-wide one, which
// stays bound to the daemon it first met: after the keyring daemon restarts,
// every later call through it would fail for the rest of the run.
SecretService *connect(GCancellable *cancellable)
{
    ErrorHolder err;
    return secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, cancellable,
                                    err.out());
}

// Items of this service (and account, when given), without unlocking anything.
GList *search(SecretService *service, const QByteArray &serviceName, const QByteArray *account,
              bool loadSecrets, GCancellable *cancellable, bool *ok)
{
    ErrorHolder err;
    GHashTable *attrs = attributes(serviceName, account);
    int flags = SECRET_SEARCH_ALL;
    if (loadSecrets)
        flags |= SECRET_SEARCH_LOAD_SECRETS;
    GList *items = secret_service_search_sync(service, schema(), attrs, SecretSearchFlags(flags),
                                              cancellable, err.out());
    g_hash_table_unref(attrs);
    *ok = err.error == nullptr;
    return items;
}

void freeItems(GList *items)
{
    g_list_free_full(items, g_object_unref);
}

QString accountOf(SecretItem *item)
{
    GHashTable *attrs = secret_item_get_attributes(item);
    if (!attrs)
        return {};
    const char *account = static_cast<const char *>(g_hash_table_lookup(attrs, "account"));
    QString out = account ? QString::fromUtf8(account) : QString();
    g_hash_table_unref(attrs);
    return out;
}

// The item's secret as text; nothing when not loaded or not UTF-8.
std::optional<QString> secretText(SecretItem *item)
{
    SecretValue *value = secret_item_get_secret(item);
    if (!value)
        return std::nullopt;
    gsize len = 0;
    const gchar *bytes = secret_value_get(value, &len);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes, qsizetype(len)));
    secret_value_unref(value);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Where new items go: the collection the "default" alias names, or the
// login collection when no default is set. None is created here: making a
// keyring asks the user for its password, and this backend never prompts.
SecretCollection *targetCollection(SecretService *service, GCancellable *cancellable)
{
    for (const char *alias : {SECRET_COLLECTION_DEFAULT, "login"}) {
        ErrorHolder err;
        if (SecretCollection *c = secret_collection_for_alias_sync(service, alias, SECRET_COLLECTION_NONE,
                                                                   cancellable, err.out()))
            return c;
    }
    return nullptr;
}

} // namespace

LibsecretBackend::LibsecretBackend(QString service, int loadTimeoutMs, int writeTimeoutMs)
    : m_service(std::move(service)), m_loadTimeoutMs(loadTimeoutMs), m_writeTimeoutMs(writeTimeoutMs)
{
}

QHash<QString, QString> LibsecretBackend::loadAll(const QStringList &names)
{
    QMutexLocker lock(&callLock());
    QHash<QString, QString> out;
    Deadline deadline(m_loadTimeoutMs);
    SecretService *service = connect(deadline.get());
    if (!service)
        return out;
    bool ok = false;
    const QByteArray serviceName = m_service.toUtf8();
    GList *items = search(service, serviceName, nullptr, true, deadline.get(), &ok);
    for (GList *l = items; l; l = l->next) {
        SecretItem *item = SECRET_ITEM(l->data);
        if (secret_item_get_locked(item))
            continue;
        const QString account = accountOf(item);
        if (!names.contains(account) || out.contains(account))
            continue;
        if (auto text = secretText(item))
            out.insert(account, *text);
    }
    freeItems(items);
    g_object_unref(service);
    return out;
}

bool LibsecretBackend::save(const QString &name, const QString &value)
{
    QMutexLocker lock(&callLock());
    Deadline deadline(m_writeTimeoutMs);
    SecretService *service = connect(deadline.get());
    if (!service)
        return false;
    const QByteArray serviceName = m_service.toUtf8();
    const QByteArray account = name.toUtf8();
    const QByteArray bytes = value.toUtf8();
    bool ok = false;
    bool stored = false;
    GList *items = search(service, serviceName, &account, false, deadline.get(), &ok);
    if (ok && items) {
        // Update in place, like the first write made it. A locked item is not
        // unlocked (that would prompt); when every copy is locked the save
        // fails rather than add a new item beside the locked one.
        stored = true;
        bool any = false;
        for (GList *l = items; l; l = l->next) {
            SecretItem *item = SECRET_ITEM(l->data);
            if (secret_item_get_locked(item))
                continue;
            SecretValue *sv = secret_value_new(bytes.constData(), bytes.size(), "text/plain");
            ErrorHolder err;
            const bool done = secret_item_set_secret_sync(item, sv, deadline.get(), err.out());
            secret_value_unref(sv);
            stored = stored && done;
            any = true;
        }
        stored = stored && any;
    } else if (ok) {
        ErrorHolder err;
        SecretCollection *collection = targetCollection(service, deadline.get());
        if (!collection)
            qWarning().noquote() << "keyring: there is no default or login keyring to keep" << name
                                 << "in; it was not stored (create a keyring in the desktop's password manager)";
        else if (secret_collection_get_locked(collection))
            qWarning().noquote() << "keyring: the keyring is locked;" << name << "was not stored";
        if (collection && !secret_collection_get_locked(collection)) {
            GHashTable *attrs = attributes(serviceName, &account);
            SecretValue *sv = secret_value_new(bytes.constData(), bytes.size(), "text/plain");
            const QByteArray label = ("Pebblo: " + name).toUtf8();
            SecretItem *item = secret_item_create_sync(collection, schema(), attrs, label.constData(), sv,
                                                       SECRET_ITEM_CREATE_REPLACE, deadline.get(),
                                                       err.out());
            secret_value_unref(sv);
            g_hash_table_unref(attrs);
            stored = item != nullptr;
            if (item)
                g_object_unref(item);
            else
                qWarning().noquote() << "keyring:" << name << "was not stored:"
                                     << (err.error ? QString::fromUtf8(err.error->message) : QStringLiteral("no reason given"));
        }
        if (collection)
            g_object_unref(collection);
    }
    freeItems(items);
    g_object_unref(service);
    return stored;
}

bool LibsecretBackend::remove(const QString &name)
{
    QMutexLocker lock(&callLock());
    Deadline deadline(m_writeTimeoutMs);
    SecretService *service = connect(deadline.get());
    if (!service)
        return false;
    const QByteArray serviceName = m_service.toUtf8();
    const QByteArray account = name.toUtf8();
    bool ok = false;
    GList *items = search(service, serviceName, &account, false, deadline.get(), &ok);
    bool gone = ok;
    for (GList *l = items; l; l = l->next) {
        SecretItem *item = SECRET_ITEM(l->data);
        // Deleting a locked item could ask to unlock; leave it and say so.
        if (secret_item_get_locked(item)) {
            gone = false;
            continue;
        }
        ErrorHolder err;
        if (!secret_item_delete_sync(item, deadline.get(), err.out()))
            gone = false;
    }
    freeItems(items);
    g_object_unref(service);
    return gone;
}

bool LibsecretBackend::canStore()
{
    QMutexLocker lock(&callLock());
    Deadline deadline(m_loadTimeoutMs);
    SecretService *service = connect(deadline.get());
    if (!service)
        return false;
    SecretCollection *collection = targetCollection(service, deadline.get());
    // A locked collection cannot take items without a prompt, which this never shows.
    const bool usable = collection && !secret_collection_get_locked(collection);
    if (collection)
        g_object_unref(collection);
    g_object_unref(service);
    return usable;
}
