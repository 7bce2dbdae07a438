#pragma once

#include "platform/settings_store.h"

#include <QJsonObject>
#include <QSizeF>

#include <algorithm>
#include <cmath>

// Size of the web workspace's tasks panel, kept under "workspace.taskWidth"
// and "workspace.taskHeight".
struct TaskPanelDimensions
{
    static constexpr double defaultWidth = 360;
    static constexpr double defaultHeight = 320;

    // A value that is not finite counts as the default, then each side is
    // limited: width 320...480, height 240...420.
    static QSizeF clamp(double width, double height)
    {
        if (!std::isfinite(width))
            width = defaultWidth;
        if (!std::isfinite(height))
            height = defaultHeight;
        return QSizeF(std::clamp(width, 320.0, 480.0), std::clamp(height, 240.0, 420.0));
    }

    // The stored size; an absent key or one that is not a number gives the default.
    static QSizeF persisted(const SettingsStore &settings)
    {
        // Width first: the keys are read in a fixed order.
        const double width =
            settings.numberValue(QStringLiteral("workspace.taskWidth")).value_or(defaultWidth);
        const double height =
            settings.numberValue(QStringLiteral("workspace.taskHeight")).value_or(defaultHeight);
        return clamp(width, height);
    }

    // Written as given: callers clamp first.
    static bool save(const QSizeF &size, SettingsStore &settings)
    {
        const bool width = settings.setDouble(QStringLiteral("workspace.taskWidth"), size.width());
        const bool height = settings.setDouble(QStringLiteral("workspace.taskHeight"), size.height());
        return width && height;
    }

    // The page's form of a size.
    static QJsonObject payload(const QSizeF &size)
    {
        return QJsonObject{{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}};
    }
};
