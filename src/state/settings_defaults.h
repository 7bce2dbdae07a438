#pragma once

#include "model/defaults_store.h"
#include "platform/settings_store.h"

// The model's view of the settings: reads and writes go straight to a
// SettingsStore, so the program can install its one store for both.
class SettingsDefaults final : public DefaultsStore
{
public:
    explicit SettingsDefaults(SettingsStore &settings) : m_settings(settings) {}

    QVariant value(const QString &key) const override
    {
        return m_settings.value(key).value_or(QVariant());
    }
    void setValue(const QString &key, const QVariant &value) override
    {
        m_settings.setValue(key, value);
    }
    void remove(const QString &key) override { m_settings.remove(key); }

private:
    SettingsStore &m_settings;
};
