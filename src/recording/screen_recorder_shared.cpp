#include "recording/portal_capture_backend.h"
#include "recording/recording_windows.h"
#include "recording/screen_recorder.h"
#include "recording/x11_capture_backend.h"

ScreenRecorder &ScreenRecorder::shared()
{
    // Made on first use on the main thread and kept for the whole run; the
    // windows are only built when a recording needs them. Never destroyed:
    // static windows would outlive the application object at exit.
    static ScreenRecorder *recorder = [] {
        RecorderDependencies deps;
        // Under Wayland an X11 grab is black: the desktop's portal asks and captures.
        if (PortalCaptureBackend::isWaylandSession()) {
            deps.backend = new PortalCaptureBackend;
            deps.picker = new DesktopScreenPicker;
        } else {
            deps.backend = new X11CaptureBackend;
            deps.picker = new QtScreenPicker;
        }
        deps.camera = new QtCameraOverlay;
        deps.indicator = new TrayRecordingIndicator;
        deps.previewPanel = new QtRecordingPreviewPanel;
        auto *made = new ScreenRecorder(std::move(deps));
        made->recoverInterrupted();
        return made;
    }();
    return *recorder;
}
