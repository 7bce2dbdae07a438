/*
 * Keeps the last accepted list of bindings in memory, with a counter and a refusal switch that
 * tests reach directly.
 */
#pragma once

#include "platform/desktop_key_bindings.h"

// Bindings for tests: what was applied, and a desktop that can refuse.
class FakeDesktopKeyBindings final : public DesktopKeyBindings
{
public:
    QString desktopName() const override { return QStringLiteral("Test desktop"); }
    bool apply(const QList<Binding> &bindings, QString *error) override
    {
        // Counted before the refusal check, so a refused apply() counts as well.
        ++applies;
        if (refuse) {
            *error = QStringLiteral("refused");
            return false;
        }
        // Replaces the whole list; a refusal returns earlier and leaves the previous bindings in
        // place.
        current = bindings;
        return true;
    }
    bool removeAll(QString *error) override
    {
        if (refuse) {
            *error = QStringLiteral("refused");
            return false;
        }
        current.clear();
        return true;
    }

    QList<Binding> current;
    int applies = 0;
    bool refuse = false;
};
