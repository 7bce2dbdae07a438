#pragma once

#include "platform/settings_store.h"

struct RecapStore
{
    // Whether agent turns are recorded for the weekly recap: "recapEnabled",
    // read each time; absent or not a boolean counts as on.
    static bool isEnabled(const SettingsStore &settings)
    {
        return settings.boolValue(QStringLiteral("recapEnabled")).value_or(true);
    }
};
