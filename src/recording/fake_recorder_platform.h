/*
 * Replaces the recorder's user-facing parts with objects that store requests and flags and show
 * nothing. A call from the recorder only changes fields or queues its callback; a test then plays
 * the user through the remaining methods or the stored callbacks. The platform struct owns one of
 * each and wires them into the recorder's dependencies, so both sides work on the same objects.
 */
#pragma once

#include "recording/fake_capture_backend.h"
#include "recording/recorder_platform.h"

// Test doubles of the recorder's windows and chooser. They record what they
// were asked; the test answers for the user.
class FakeScreenPicker final : public ScreenPicker
{
public:
    Observer observer;
    bool hasObserver = false;
    bool active = false;
    int presentations = 0;
    std::vector<CaptureDisplay> offered;

    void setObserver(Observer o) override
    {
        observer = std::move(o);
        hasObserver = true;
    }
    void removeObserver() override
    {
        observer = {};
        hasObserver = false;
    }
    void setActive(bool on) override { active = on; }
    bool isActive() const override { return active; }
    void present(const std::vector<CaptureDisplay> &displays) override
    {
        offered = displays;
        ++presentations;
    }
    // Picks from the list of the last present(); at() throws when the index was not offered. An
    // observer with didSelect must be set, since calling an empty std::function throws.
    void choose(std::size_t index = 0) { observer.didSelect(offered.at(index)); }
    void cancel() { observer.didCancel(); }
    void failToStart(const QString &error) { observer.startDidFail(error); }
};

class FakeCameraOverlay final : public CameraOverlay
{
public:
    std::vector<Done> showRequests;
    std::vector<CaptureDisplay> shownOn;
    bool shown = false;
    int hides = 0;
    std::vector<std::function<void()>> drains;

    // `shown` stays false here: the overlay counts as shown only once completeShow() answers
    // without an error.
    void show(const CaptureDisplay &display, Done done) override
    {
        shownOn.push_back(display);
        showRequests.push_back(std::move(done));
    }
    void hide() override
    {
        ++hides;
        shown = false;
    }
    bool isShown() const override { return shown; }
    void drain(std::function<void()> done) override { drains.push_back(std::move(done)); }

    void completeShow(std::optional<QString> error = std::nullopt)
    {
        auto done = std::move(showRequests.at(0));
        showRequests.erase(showRequests.begin());
        // Set before `done` runs, so a callback that asks isShown() sees the outcome.
        shown = !error;
        done(std::move(error));
    }
    void completeDrains()
    {
        // Takes the whole list first: a callback may call drain() again, and that new entry waits
        // for the next completeDrains() instead of changing the vector during the loop.
        auto all = std::exchange(drains, {});
        for (auto &d : all)
            d();
    }
};

class FakeRecordingIndicator final : public RecordingIndicator
{
public:
    std::function<void()> onStop;
    bool shown = false;
    int shows = 0;
    void show(std::function<void()> stop) override
    {
        onStop = std::move(stop);
        shown = true;
        ++shows;
    }
    // `onStop` is kept, so a test can still press stop after the indicator was hidden.
    void hide() override { shown = false; }
    bool isShown() const override { return shown; }
};

class FakeRecordingPreviewPanel final : public RecordingPreviewPanel
{
public:
    std::function<void()> onStop;
    std::optional<std::uint32_t> displayID;
    QDateTime startedAt;
    bool shown = false;
    int shows = 0;
    void show(RecordingPreviewModel *, std::optional<std::uint32_t> id, const QDateTime &at,
              std::function<void()> stop) override
    {
        displayID = id;
        startedAt = at;
        onStop = std::move(stop);
        shown = true;
        ++shows;
    }
    void hide() override { shown = false; }
    bool isShown() const override { return shown; }
};

// Everything a recorder needs, faked, in one place.
struct FakeRecorderPlatform
{
    FakeCaptureBackend backend;
    FakeScreenPicker picker;
    FakeCameraOverlay camera;
    FakeRecordingIndicator indicator;
    FakeRecordingPreviewPanel previewPanel;
    QStringList logLines;

    // The result points into this struct, and the log callback captures `this`, so the struct must
    // stay in place and outlive the recorder. The clock and both schedulers are the caller's and
    // are passed through unchanged.
    RecorderDependencies dependencies(Clock *clock, Scheduler *scheduler, Scheduler *watchdog, QString movies)
    {
        RecorderDependencies d;
        d.backend = &backend;
        d.picker = &picker;
        d.camera = &camera;
        d.indicator = &indicator;
        d.previewPanel = &previewPanel;
        d.clock = clock;
        d.scheduler = scheduler;
        d.watchdog = watchdog;
        d.moviesFolder = [movies] { return movies; };
        d.log = [this](const QString &line) { logLines.append(line); };
        return d;
    }
};
