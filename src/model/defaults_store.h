#pragma once

// The persistent key-value store of settings the model reads (pill colour
// overrides). The program installs its real settings store as the standard
// one at start; until then, and in tests, an in-memory store stands in.

#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class DefaultsStore
{
public:
    virtual ~DefaultsStore() = default;
    // An invalid QVariant when the key is absent.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;

    // The store used when none is named. Never null.
    static DefaultsStore &standard();
    // Installs the program's store (nullptr goes back to the in-memory one).
    // The store must outlive every later use.
    static void setStandard(DefaultsStore *store);
};

// Thread-safe store that keeps its values in memory only.
class MemoryDefaultsStore : public DefaultsStore
{
public:
    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    bool contains(const QString &key) const;
    void clear();

private:
    mutable QMutex m_mutex;
    QVariantMap m_values;
};
