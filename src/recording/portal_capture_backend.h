#pragma once

#include "recording/capture_backend.h"

#include <QDBusConnection>

// Recording in a Wayland session, where an X11 grab sees only black: the
// desktop's ScreenCast portal (org.freedesktop.portal.ScreenCast) asks the
// user which monitor to share in its own dialog, then hands over a PipeWire
// stream of it, whose frames go to the same movie writer as the X11 grabs.
// The portal's calls answer on the main thread and never block it.
class PortalCaptureBackend final : public CaptureBackend
{
public:
    // `bus`: the session bus unless given (tests use a private one).
    explicit PortalCaptureBackend(std::optional<QDBusConnection> bus = std::nullopt);
    // One entry: the monitor is chosen in the desktop's dialog.
    std::vector<CaptureDisplay> displays() const override;
    std::shared_ptr<CaptureStream> makeStream(const CaptureDisplay &display, const StreamConfiguration &config,
                                              CaptureStream::Events events) override;

    // Whether this session is a Wayland one (WAYLAND_DISPLAY or XDG_SESSION_TYPE).
    static bool isWaylandSession();

private:
    QDBusConnection m_bus;
};

#include "recording/recorder_platform.h"

// The monitor chooser where the desktop asks itself: nothing of ours is
// shown, the one entry is taken at once and the portal's dialog follows.
class DesktopScreenPicker final : public ScreenPicker
{
public:
    void setObserver(Observer observer) override { m_observer = std::move(observer); }
    void removeObserver() override { m_observer = {}; }
    void setActive(bool active) override { m_active = active; }
    bool isActive() const override { return m_active; }
    void present(const std::vector<CaptureDisplay> &displays) override;

private:
    Observer m_observer;
    bool m_active = false;
};
