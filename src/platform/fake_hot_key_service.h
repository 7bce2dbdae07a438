#pragma once

#include "platform/hot_key_service.h"

#include <map>
#include <set>
#include <utility>

// Hot keys for tests: combinations listed in `taken` belong to another
// program; press() delivers a press as the system would.
class FakeHotKeyService final : public HotKeyService
{
public:
    std::set<std::pair<quint16, quint32>> taken;

    std::optional<Ref> registerHotKey(quint16 keyCode, quint32 carbonModifiers, quint32 signature,
                                      quint32 id) override
    {
        const auto combo = std::make_pair(keyCode, carbonModifiers);
        if (taken.count(combo))
            return std::nullopt;
        for (const auto &[ref, r] : registered)
            if (r.combo == combo)
                return std::nullopt;
        registered[++m_next] = {combo, signature, id};
        return m_next;
    }
    void unregisterHotKey(Ref ref) override { registered.erase(ref); }

    // True when a registered hot key matched.
    bool press(quint16 keyCode, quint32 carbonModifiers)
    {
        for (const auto &[ref, r] : registered) {
            if (r.combo == std::make_pair(keyCode, carbonModifiers)) {
                if (onPressed)
                    onPressed(r.signature, r.id);
                return true;
            }
        }
        return false;
    }

    struct Registration
    {
        std::pair<quint16, quint32> combo;
        quint32 signature;
        quint32 id;
    };
    std::map<Ref, Registration> registered;

private:
    Ref m_next = 0;
};
