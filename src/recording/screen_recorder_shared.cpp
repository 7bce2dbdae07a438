#include "recording/recording_windows.h"
#include "recording/screen_recorder.h"
#include "recording/x11_capture_backend.h"

ScreenRecorder &ScreenRecorder::shared()
{
    // Made on first use on the main thread and kept for the whole run; the
    // windows are only built when a recording needs them.
    static X11CaptureBackend backend;
    static QtScreenPicker picker;
    static QtCameraOverlay camera;
    static TrayRecordingIndicator indicator;
    static QtRecordingPreviewPanel previewPanel;
    static ScreenRecorder *recorder = [] {
        RecorderDependencies deps;
        deps.backend = &backend;
        deps.picker = &picker;
        deps.camera = &camera;
        deps.indicator = &indicator;
        deps.previewPanel = &previewPanel;
        return new ScreenRecorder(std::move(deps));
    }();
    return *recorder;
}
