#include "platform/desktop_top_inset.h"

#include "platform/desktop_session.h"

#include <algorithm>

SessionTopInset::SessionTopInset() : m_gnome(DesktopSession::isGnome()) {}

double SessionTopInset::topInset(const QRectF &frame, const QRectF &available) const
{
    if (!m_gnome || available.isEmpty())
        return 0;
    // Only a bar along this screen's top edge: a side dock or a bar on
    // another screen leaves the top to the island.
    return std::clamp(available.top() - frame.top(), 0.0, frame.height() / 4);
}
