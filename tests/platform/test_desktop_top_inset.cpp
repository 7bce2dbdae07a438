/*
 * Checks the top inset computed from a screen's rectangle and its work area under different
 * desktop names. Each case sets XDG_CURRENT_DESKTOP through a scoped guard and then builds the
 * inset object, so the name is in place before that object exists.
 */
#include "platform/desktop_top_inset.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

struct Desktop
{
    // The old value is read in the initializer list, before the body overwrites the variable.
    explicit Desktop(const char *name) : before(qgetenv("XDG_CURRENT_DESKTOP"))
    {
        qputenv("XDG_CURRENT_DESKTOP", name);
    }
    ~Desktop() { qputenv("XDG_CURRENT_DESKTOP", before); }
    QByteArray before;
};

const QRectF screen(0, 0, 1280, 800);

} // namespace

// Only GNOME's top bar pushes the island down, and only one along the
// screen's own top edge.
TEST(SessionTopInset, IsTheWorkAreasTopOnGnomeOnly)
{
    {
        Desktop d("ubuntu:GNOME");
        const SessionTopInset inset;
        // Moving the top edge alone by 32 leaves a work area of 1280 by 768 at y 32, so the inset
        // is 32 - 0 = 32.
        EXPECT_EQ(inset.topInset(screen, screen.adjusted(0, 32, 0, 0)), 32);
        EXPECT_EQ(inset.topInset(screen, screen), 0) << "bare mutter: no bar";
        EXPECT_EQ(inset.topInset(screen, screen.adjusted(64, 0, 0, 0)), 0) << "a side dock";
        EXPECT_EQ(inset.topInset(screen, QRectF()), 0);
        const QRectF second(1280, 0, 1920, 1080);
        EXPECT_EQ(inset.topInset(second, second), 0) << "the bar on the other screen";
    }
    for (const char *other : {"KDE", "sway", "XFCE", ""}) {
        Desktop d(other);
        EXPECT_EQ(SessionTopInset().topInset(screen, screen.adjusted(0, 32, 0, 0)), 0) << other;
    }
}
