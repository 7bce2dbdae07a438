#pragma once

#include "platform/settings_store.h"

#include <QHash>
#include <QMutex>

// Settings held in memory only, for tests and for a run without a file.
class MemorySettingsStore : public SettingsStore
{
public:
    MemorySettingsStore() = default;

    std::optional<QVariant> value(const QString &key) const override;
    bool setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    bool contains(const QString &key) const override;
    QStringList keys() const override;

private:
    mutable QMutex m_mutex;
    QHash<QString, QVariant> m_values;
};
