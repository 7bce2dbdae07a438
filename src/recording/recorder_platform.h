#pragma once

#include "recording/capture_backend.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class Clock;
class RecordingPreviewModel;
class Scheduler;

// The pieces around the capture that the recorder drives, each with a Qt
// implementation for the program and a fake for tests.

// Our own chooser of one monitor (X11 has no system picker). Its answers
// reach the observer on the main thread; at most one per presentation.
class ScreenPicker
{
public:
    struct Observer
    {
        std::function<void(const CaptureDisplay &)> didSelect;
        std::function<void()> didCancel;
        std::function<void(const QString &error)> startDidFail;
    };
    virtual ~ScreenPicker() = default;
    virtual void setObserver(Observer observer) = 0;
    virtual void removeObserver() = 0;
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;
    virtual void present(const std::vector<CaptureDisplay> &displays) = 0;
};

// The camera picture in a corner of the recorded monitor. Starts and stops
// of the camera run in the order they were asked.
class CameraOverlay
{
public:
    using Done = std::function<void(std::optional<QString> error)>;
    virtual ~CameraOverlay() = default;
    virtual void show(const CaptureDisplay &display, Done done) = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
    // `done` runs once every start and stop asked before has happened.
    virtual void drain(std::function<void()> done) = 0;
};

// The "● REC" item while a recording runs.
class RecordingIndicator
{
public:
    virtual ~RecordingIndicator() = default;
    virtual void show(std::function<void()> onStop) = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
};

// The floating card with the live picture and the stop button.
class RecordingPreviewPanel
{
public:
    virtual ~RecordingPreviewPanel() = default;
    virtual void show(RecordingPreviewModel *model, std::optional<std::uint32_t> displayID, const QDateTime &startedAt,
                      std::function<void()> onStop) = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
};

enum class CaptureMedium { audio, video };

struct RecorderDependencies
{
    CaptureBackend *backend = nullptr;
    ScreenPicker *picker = nullptr;
    CameraOverlay *camera = nullptr;
    RecordingIndicator *indicator = nullptr;
    RecordingPreviewPanel *previewPanel = nullptr;
    Clock *clock = nullptr;         // Clock::system() when null
    Scheduler *scheduler = nullptr; // main-thread jobs; Scheduler::main() when null
    Scheduler *watchdog = nullptr;  // a clock that counts suspended time; BootTimeScheduler when null
    // Whether the medium may be recorded; everything may when empty.
    std::function<bool(CaptureMedium)> permission;
    // The user's videos folder; QStandardPaths' when empty.
    std::function<QString()> moviesFolder;
    // The recorder's log; "recorder.log" when empty.
    std::function<void(const QString &)> log;
    // The preview's clock in absolute seconds; the system's when empty.
    std::function<double()> previewNow;
};
