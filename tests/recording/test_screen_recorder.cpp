/*
 * Drives ScreenRecorder through whole recordings, failures, shutdowns and the recovery of movies
 * an earlier run left staged, with fakes for chooser, camera, capture and writer. Nothing moves by
 * itself: a test answers each request through a fake and advances a virtual clock to run queued
 * jobs and timeouts. The usual path is start, choose a monitor, complete the capture start, have
 * the writer confirm, stop, advance the clock by 0, complete the stop and let the writer finish.
 * The disk is real, so destination names, moves and partial files are checked in temporary
 * folders. Later tests stage files first and then build a recorder over them, as the next run of
 * the program would.
 */
#include "recording/fake_recorder_platform.h"
#include "recording/screen_recorder.h"

#include "platform/virtual_time.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A recorder on virtual time: the main-thread jobs and the stop watchdog
// each on their own clock, so a test can let 20 s of suspend pass on the
// boot clock alone.
struct RecorderRig
{
    // Declaration order matters here: the recorder comes last and so is destroyed first, while the
    // clocks and fakes whose pointers it was given still exist. The folder goes last of all.
    QTemporaryDir home;
    VirtualTime time;
    VirtualTime bootTime;
    FakeRecorderPlatform fakes;
    std::unique_ptr<ScreenRecorder> recorder;

    // The clock is set before the recorder is built, and it stands still until a test advances it.
    // That makes file names predictable: 14:07:09 on 5 March 2026 becomes "Grabación 2026-03-05
    // 14.07.09.mp4".
    RecorderRig()
    {
        time.setNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        recorder = std::make_unique<ScreenRecorder>(fakes.dependencies(&time, &time, &bootTime, movies()));
    }
    QString movies() const { return home.filePath(QStringLiteral("Videos")); }
    // Valid once a choice has led to a stream. After a second start it means the newer stream, so
    // a test that needs the older one must keep its own handle.
    FakeCaptureStream &stream() { return fakes.backend.last(); }
    QStringList log() const { return fakes.logLines; }

    // Through the chooser to a running capture.
    void startCapture()
    {
        // The order is fixed: start opens the chooser, the choice builds the stream and requests
        // its start, and completeStart answers that request. Asking for the stream any earlier
        // would find none.
        recorder->start();
        fakes.picker.choose();
        stream().completeStart();
    }
    void startRecording()
    {
        startCapture();
        // A started capture is not yet a recording. It counts as one, with a start time, indicator
        // and preview, when the writer confirms.
        stream().writerStarted();
    }
    // What the writer would have written.
    void writeStaging(const QByteArray &bytes = "movie")
    {
        // Needs a staging path, so call it after the choice and before the recording has ended.
        // The bytes reach the disk when f goes out of scope, before the caller goes on.
        QFile f(*recorder->stagingPath());
        // A failed ASSERT returns from this helper alone; the test that called it runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Looks at the recorder's state and at what the user would still see on screen. Status, error
    // and saved path are left to each test, because idle follows success, cancellation and failure
    // alike.
    void expectIdle() const
    {
        EXPECT_FALSE(recorder->recording());
        EXPECT_FALSE(recorder->isBusy());
        EXPECT_FALSE(recorder->isStopping());
        EXPECT_FALSE(recorder->captureStarted());
        EXPECT_FALSE(recorder->hasStream());
        EXPECT_FALSE(fakes.indicator.isShown());
        EXPECT_FALSE(fakes.previewPanel.isShown());
        EXPECT_FALSE(fakes.camera.isShown());
        EXPECT_FALSE(recorder->startedAt());
    }
};

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same here. Tests that care about the difference check existence separately.
QString read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(ScreenRecorder, ANewRecorderIsIdleWithTheMicrophoneOnAndTheCameraOff)
{
    RecorderRig rig;
    rig.expectIdle();
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Pantalla y voz · guardado local"));
    EXPECT_FALSE(rig.recorder->errorText());
    EXPECT_TRUE(rig.recorder->microphoneEnabled());
    EXPECT_FALSE(rig.recorder->cameraEnabled());
    EXPECT_FALSE(rig.recorder->savedPath());
}

TEST(ScreenRecorder, ARecordingRunsFromTheChooserToASavedMovie)
{
    RecorderRig rig;
    std::vector<bool> published;
    // Three values are expected for two changes, false, true, false: the first is the value
    // already held when the sink is attached.
    auto sub = rig.recorder->isRecording.sink([&](const bool &v) { published.push_back(v); });
    rig.recorder->start();
    EXPECT_TRUE(rig.recorder->isBusy());
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Preparando grabación…"));
    EXPECT_EQ(rig.fakes.picker.presentations, 1);
    EXPECT_TRUE(rig.fakes.picker.isActive());

    rig.fakes.picker.choose();
    const QString destination = rig.movies() + QStringLiteral("/Pebblo/Grabación 2026-03-05 14.07.09.mp4");
    // The destination is fixed at the choice, but the movie is written under the hidden staging
    // name and takes its final name after the writer has finished.
    EXPECT_EQ(rig.recorder->destinationPath(), destination);
    ASSERT_TRUE(rig.recorder->stagingPath());
    EXPECT_TRUE(QFileInfo(*rig.recorder->stagingPath()).fileName().startsWith(QStringLiteral(".pebblo-recording-")));
    // 18 characters of ".pebblo-recording-", 36 of a UUID without braces and 4 of ".mp4" make 58.
    EXPECT_EQ(QFileInfo(*rig.recorder->stagingPath()).fileName().size(), 18 + 36 + 4);
    const StreamConfiguration &config = rig.stream().config;
    EXPECT_EQ(config.width, 1920);
    EXPECT_EQ(config.height, 1080);
    EXPECT_EQ(config.minimumFrameIntervalDen, 30);
    EXPECT_TRUE(config.captureMicrophone);
    EXPECT_TRUE(config.showsCursor);
    EXPECT_EQ(config.queueDepth, 5);
    ASSERT_EQ(rig.stream().outputs.size(), 2u); // the preview: pictures and levels
    EXPECT_EQ(rig.stream().output->outputPath(), *rig.recorder->stagingPath());

    rig.stream().completeStart();
    EXPECT_TRUE(rig.recorder->captureStarted());
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Iniciando grabación…"));
    EXPECT_TRUE(rig.recorder->isBusy());

    rig.stream().writerStarted();
    EXPECT_TRUE(rig.recorder->recording());
    EXPECT_FALSE(rig.recorder->isBusy());
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabando pantalla y voz"));
    // The start time is the clock at the writer's confirmation. The clock has not moved since the
    // rig was built, so the two are equal.
    EXPECT_EQ(rig.recorder->startedAt(), rig.time.now());
    EXPECT_TRUE(rig.fakes.indicator.isShown());
    EXPECT_TRUE(rig.fakes.previewPanel.isShown());
    EXPECT_EQ(rig.fakes.previewPanel.displayID, 1u);

    rig.writeStaging("the movie");
    int stopped = 0;
    // The second call joins the stop already running. Both callbacks are kept and both run at the
    // end, which is why the count goes from 0 straight to 2.
    rig.recorder->stop([&] { ++stopped; });
    rig.recorder->stop([&] { ++stopped; });
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Guardando grabación…"));
    EXPECT_TRUE(rig.recorder->isBusy());
    // The stop request is queued as a job on the main-thread clock. Advancing by 0 runs what is
    // due now without letting time pass; without it no request would have reached the stream.
    rig.time.advance(0);
    ASSERT_EQ(rig.stream().stopRequests.size(), 1u); // one stop for two calls
    rig.stream().completeStop();
    // The capture having stopped is not the end: the file is complete when the writer says so, and
    // the waiters hear nothing until then.
    EXPECT_EQ(stopped, 0);
    auto &stream = rig.stream();
    stream.writerFinished();
    EXPECT_EQ(stopped, 2);
    rig.expectIdle();
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación guardada"));
    EXPECT_EQ(rig.recorder->savedPath(), destination);
    EXPECT_EQ(read(destination), QStringLiteral("the movie"));
    // Hidden files are counted as well, so a staging file left beside the saved movie would make
    // this 2.
    EXPECT_EQ(QDir(rig.movies() + "/Pebblo").entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(published, (std::vector<bool>{false, true, false}));
    // The whole log is compared, so an added line breaks this test. Files appear by name without
    // their folder, and stopping and saving without an error log nothing.
    EXPECT_EQ(rig.log(), (QStringList{"start: mic=true camera=false",
                                      "picker.present display; screenPermissionPreflight=true",
                                      "picker selected content", "destination Grabación 2026-03-05 14.07.09.mp4",
                                      "capture started 1920x1080 -> Grabación 2026-03-05 14.07.09.mp4"}));
    EXPECT_FALSE(rig.fakes.picker.isActive());
}

// An ignored start must leave no trace, so the log, the number of chooser presentations and the
// number of streams are compared instead of the status alone.
TEST(ScreenRecorder, StartDoesNothingWhileBusyRecordingOrShuttingDown)
{
    RecorderRig rig;
    rig.recorder->start();
    const auto lines = rig.log();
    rig.recorder->start();
    EXPECT_EQ(rig.log(), lines);
    EXPECT_EQ(rig.fakes.picker.presentations, 1);
    rig.fakes.picker.choose();
    rig.stream().completeStart();
    rig.stream().writerStarted();
    rig.recorder->start();
    EXPECT_EQ(rig.fakes.backend.streams.size(), 1u);

    RecorderRig quitting;
    // An empty callback is accepted. Shutting down is final for the recorder: even an idle one
    // refuses a later start, without a log line.
    quitting.recorder->shutdown({});
    quitting.recorder->start();
    EXPECT_TRUE(quitting.log().isEmpty());
    EXPECT_FALSE(quitting.recorder->isBusy());
}

// Cancelling is the user's choice and leaves a status but no error, while a chooser that cannot
// open is a failure with its text kept as the error. Neither gets as far as creating a stream.
TEST(ScreenRecorder, ChooserAnswersOtherThanAMonitor)
{
    {
        RecorderRig rig;
        rig.recorder->start();
        rig.fakes.picker.cancel();
        EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación cancelada"));
        EXPECT_FALSE(rig.recorder->isBusy());
        EXPECT_FALSE(rig.recorder->errorText());
        EXPECT_FALSE(rig.fakes.picker.isActive());
        EXPECT_TRUE(rig.log().contains("picker cancelled"));
        EXPECT_FALSE(rig.log().join('\n').contains("fail: "));
        EXPECT_TRUE(rig.fakes.backend.streams.empty());
        // A late cancel changes nothing but the log and the chooser.
        rig.fakes.picker.cancel();
        EXPECT_EQ(rig.log().count("picker cancelled"), 2);
    }
    {
        RecorderRig rig;
        rig.recorder->start();
        rig.fakes.picker.failToStart(QStringLiteral("no chooser"));
        EXPECT_EQ(rig.recorder->error(), QStringLiteral("no chooser"));
        EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación interrumpida"));
        EXPECT_TRUE(rig.log().contains("picker start failed: no chooser"));
        rig.expectIdle();
    }
}

// The microphone is asked for first, then the camera, and the first refusal ends the start. With
// the microphone on by default, refusing audio gives one question and refusing video gives two.
// The recording folder must not exist afterwards, which shows that permissions come before naming.
TEST(ScreenRecorder, PermissionsRefusedFailBeforeAnythingIsNamed)
{
    struct Case
    {
        bool camera;
        CaptureMedium refused;
        QString error;
        std::vector<CaptureMedium> asked;
    };
    const std::vector<Case> cases = {
        {true, CaptureMedium::audio, "Permite el micrófono en Ajustes del Sistema o desactiva Voz.", {CaptureMedium::audio}},
        {true, CaptureMedium::video, "Permite la cámara en Ajustes del Sistema o desactiva Cámara.",
         {CaptureMedium::audio, CaptureMedium::video}},
    };
    for (const Case &c : cases) {
        QTemporaryDir home;
        VirtualTime time;
        FakeRecorderPlatform fakes;
        std::vector<CaptureMedium> asked;
        auto deps = fakes.dependencies(&time, &time, &time, home.filePath("Videos"));
        // Records each question in order and refuses just the medium of this case. It is put in
        // place before the recorder is built from these dependencies.
        deps.permission = [&](CaptureMedium m) {
            asked.push_back(m);
            return m != c.refused;
        };
        ScreenRecorder recorder(deps);
        recorder.setCameraEnabled(c.camera);
        recorder.start();
        fakes.picker.choose();
        EXPECT_EQ(recorder.error(), c.error);
        EXPECT_EQ(asked, c.asked);
        EXPECT_FALSE(recorder.stagingPath());
        EXPECT_FALSE(QFileInfo::exists(home.filePath("Videos/Pebblo")));
        EXPECT_TRUE(fakes.camera.shownOn.empty());
    }
}

// The camera is opened after the monitor is chosen, on that same monitor, and before any stream is
// made. Its failure therefore has no capture to stop, and the error is the camera's own text with
// no partial file named.
TEST(ScreenRecorder, ACameraThatDoesNotOpenFailsTheStartAndLeavesNothingOnDisk)
{
    RecorderRig rig;
    rig.recorder->setCameraEnabled(true);
    rig.recorder->start();
    rig.fakes.picker.choose();
    ASSERT_EQ(rig.fakes.camera.shownOn.size(), 1u);
    EXPECT_EQ(rig.fakes.camera.shownOn[0].displayID, 1u);
    rig.fakes.camera.completeShow(QStringLiteral("No hay una cámara disponible."));
    EXPECT_EQ(rig.recorder->error(), QStringLiteral("No hay una cámara disponible."));
    rig.expectIdle();
    EXPECT_TRUE(rig.fakes.backend.streams.empty());
    EXPECT_EQ(QDir(rig.movies() + "/Pebblo").entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// The microphone is off when the choice is made and on again right after it. The stream keeps the
// first value, and the preview has one output, pictures, where a recording with the microphone has
// two.
TEST(ScreenRecorder, TheOptionsAsReadAfterTheChooserHoldForThatRecording)
{
    RecorderRig rig;
    rig.recorder->setMicrophoneEnabled(false);
    rig.recorder->start();
    rig.fakes.picker.choose();
    rig.recorder->setMicrophoneEnabled(true);
    EXPECT_FALSE(rig.stream().config.captureMicrophone);
    EXPECT_EQ(rig.stream().outputs.size(), 1u);
    EXPECT_FALSE(rig.recorder->previewModel().hasMicrophone());
}

// Widths above 3840 shrink in proportion: 5120x2880 is scaled by 0.75 to 3840x2160. Then each side
// goes down to an even number, so 3841x2161 scales to about 3840x2160.4 and becomes 3840x2160, and
// 1001x701 becomes 1000x700. A size of 0 is raised to 2, while 2940x1912 already fits and is left
// as it is.
TEST(ScreenRecorder, LargeMonitorsAreScaledToAtMost3840EvenPixels)
{
    const std::vector<std::pair<QSize, QSize>> cases = {
        {{5120, 2880}, {3840, 2160}}, {{2940, 1912}, {2940, 1912}}, {{3841, 2161}, {3840, 2160}},
        {{1001, 701}, {1000, 700}}, {{0, 0}, {2, 2}}};
    for (const auto &[screen, expected] : cases) {
        RecorderRig rig;
        rig.fakes.backend.screens = {{7, "Big", QRect(QPoint(), screen), 1.0}};
        rig.recorder->start();
        rig.fakes.picker.choose();
        EXPECT_EQ(QSize(rig.stream().config.width, rig.stream().config.height), expected) << screen.width();
    }
}

// The two confirmations may arrive in either order. When the writer is first, the later capture
// start must still be noted but must not put the status back to "Iniciando grabación…".
TEST(ScreenRecorder, TheWriterConfirmingBeforeTheCaptureStartKeepsTheRecordingStatus)
{
    RecorderRig rig;
    rig.recorder->setMicrophoneEnabled(false);
    rig.recorder->start();
    rig.fakes.picker.choose();
    rig.stream().writerStarted();
    EXPECT_TRUE(rig.recorder->recording());
    rig.stream().completeStart();
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabando pantalla"));
    EXPECT_TRUE(rig.recorder->captureStarted());
}

TEST(ScreenRecorder, AStartThatResumesAfterAFailureLeavesTheRecorderIdleAndStopsItsCapture)
{
    RecorderRig rig;
    rig.recorder->start();
    rig.fakes.picker.choose();
    auto &first = rig.stream();
    // One start request is outstanding and unanswered. The failure below therefore ends a start
    // that will still resume when its answer comes.
    ASSERT_EQ(first.startRequests.size(), 1u);
    // The writer fails while the capture is still coming up.
    first.writerFailed(QStringLiteral("disk full"));
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación interrumpida"));
    const QString error = rig.recorder->error();
    EXPECT_TRUE(error.startsWith(QStringLiteral("disk full Archivo parcial: ")));
    // Runs whatever the failure queued, so that stopsBefore includes any stop it already sent. The
    // one extra stop below then belongs to the late start answer alone.
    rig.time.advance(0);
    const std::size_t stopsBefore = first.stopRequests.size();
    first.completeStart();
    rig.expectIdle();
    EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación interrumpida"));
    EXPECT_EQ(rig.recorder->error(), error);
    EXPECT_EQ(first.stopRequests.size(), stopsBefore + 1); // no capture runs on without an owner
    // Its writer's last word arrives later and is only bookkeeping.
    EXPECT_EQ(rig.recorder->orphanCount(), 1u);
    first.writerFinished();
    EXPECT_EQ(rig.recorder->orphanCount(), 0u);
    EXPECT_EQ(rig.recorder->error(), error);

    // A shutdown during the capture start: the same.
    RecorderRig quitting;
    quitting.recorder->start();
    quitting.fakes.picker.choose();
    bool done = false;
    quitting.recorder->shutdown([&] { done = true; });
    // Shutdown gives a pending start ten seconds; 10100 ms is just past that limit. The capture's
    // late answer then gets a stop instead of bringing the recording back.
    quitting.time.advance(10100);
    EXPECT_TRUE(quitting.recorder->error().startsWith(QStringLiteral("Preparación cancelada al cerrar la aplicación.")));
    quitting.stream().completeStart();
    quitting.expectIdle();
    quitting.time.advance(0);
    EXPECT_FALSE(quitting.stream().stopRequests.empty());
    // The shutdown callback also waits for the camera's work to drain, so it would not come
    // without this step.
    quitting.fakes.camera.completeDrains();
    EXPECT_TRUE(done);
}

TEST(ScreenRecorder, ReportsOfAnOlderStreamOrWriterAreIgnored)
{
    RecorderRig rig;
    rig.startRecording();
    // Kept by the test, since stream() will mean the second recording's stream after the next
    // start.
    auto old = rig.fakes.backend.streams.back();
    old->stoppedWithError(QStringLiteral("display gone"));
    EXPECT_TRUE(rig.recorder->error().startsWith(QStringLiteral("display gone")));
    rig.startRecording();
    ASSERT_EQ(rig.fakes.backend.streams.size(), 2u);
    EXPECT_FALSE(rig.recorder->errorText());
    // The old stream sends each kind of report while a new recording runs. Accepting one would end
    // the new recording or give it an error.
    old->writerStarted();
    old->writerFailed(QStringLiteral("late"));
    old->writerFinished();
    old->stoppedWithError(QStringLiteral("late"));
    EXPECT_TRUE(rig.recorder->recording());
    EXPECT_FALSE(rig.recorder->errorText());
    // One showing for each of the two real recordings. The old writer's repeated confirmation
    // would have made it 3.
    EXPECT_EQ(rig.fakes.indicator.shows, 2);
    // A confirmation that arrives after the stop began changes nothing.
    RecorderRig late;
    // Stops short of the writer's confirmation, so the stop begins with the capture running and no
    // recording yet.
    late.startCapture();
    late.recorder->stop();
    late.stream().writerStarted();
    EXPECT_FALSE(late.recorder->recording());
    EXPECT_EQ(late.fakes.indicator.shows, 0);
}

// What decides is whether the recording ever ran. A broken recording may hold something worth
// keeping, so its file stays and the error names it; a refused capture start leaves nothing of
// use, so the file goes and the error stays bare.
TEST(ScreenRecorder, AFailedRecordingKeepsThePartialMovieAndAFailedStartDeletesIt)
{
    RecorderRig rig;
    rig.startRecording();
    rig.writeStaging();
    const QString staging = *rig.recorder->stagingPath();
    rig.stream().writerFailed(QStringLiteral("encoder broke"));
    EXPECT_EQ(rig.recorder->error(), QStringLiteral("encoder broke Archivo parcial: ") + staging);
    EXPECT_TRUE(QFileInfo::exists(staging));
    EXPECT_EQ(rig.recorder->savedPath(), std::nullopt);

    RecorderRig refused;
    refused.recorder->start();
    refused.fakes.picker.choose();
    const QString staging2 = *refused.recorder->stagingPath();
    refused.writeStaging();
    refused.stream().completeStart(QStringLiteral("capture refused"));
    EXPECT_EQ(refused.recorder->error(), QStringLiteral("capture refused"));
    EXPECT_FALSE(QFileInfo::exists(staging2));
    EXPECT_EQ(refused.recorder->orphanCount(), 0u); // nothing ran, nothing will report
}

TEST(ScreenRecorder, AWriterThatCannotBeAttachedFailsTheStart)
{
    // A back end whose streams refuse their writer.
    FakeCaptureBackend backend;
    struct Refusing final : CaptureBackend
    {
        FakeCaptureBackend &inner;
        explicit Refusing(FakeCaptureBackend &b) : inner(b) {}
        std::vector<CaptureDisplay> displays() const override { return inner.displays(); }
        std::shared_ptr<CaptureStream> makeStream(const CaptureDisplay &d, const StreamConfiguration &c,
                                                  CaptureStream::Events e) override
        {
            auto s = inner.makeStream(d, c, std::move(e));
            // Set after the stream exists and before the recorder receives it, so the refusal is
            // in place when the writer is attached.
            inner.last().refuseRecordingOutput = QStringLiteral("no writer");
            return s;
        }
    };
    Refusing refusing(backend);
    QTemporaryDir home;
    VirtualTime time;
    FakeRecorderPlatform fakes;
    auto deps = fakes.dependencies(&time, &time, &time, home.filePath("Videos"));
    deps.backend = &refusing;
    ScreenRecorder recorder(deps);
    recorder.start();
    fakes.picker.choose();
    EXPECT_EQ(recorder.error(), QStringLiteral("no writer"));
    EXPECT_EQ(recorder.orphanCount(), 0u);
    // The writer is attached before the capture is asked to start. A refusal thus leaves no start
    // to undo and no writer still to report, hence the orphan count of 0.
    EXPECT_TRUE(backend.last().startRequests.empty());
    EXPECT_TRUE(QDir(home.filePath("Videos/Pebblo")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(ScreenRecorder, AStopWithoutConfirmationFailsAfterTwentySecondsOfBootTime)
{
    RecorderRig rig;
    rig.startRecording();
    rig.writeStaging();
    const QString staging = *rig.recorder->stagingPath();
    bool stopped = false;
    rig.recorder->stop([&] { stopped = true; });
    rig.time.advance(0);
    // The capture stops properly, yet that does not satisfy the watchdog. It waits for the writer,
    // which stays silent in this test.
    rig.stream().completeStop();
    // At 19999 ms the stop is still waiting, and one more millisecond reaches the 20000 limit. The
    // main-thread clock was advanced by 0 alone, so the limit is measured on the boot clock.
    rig.bootTime.advance(19999);
    EXPECT_TRUE(rig.recorder->isStopping());
    rig.bootTime.advance(1);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(rig.recorder->error(), QStringLiteral("No se ha confirmado el guardado. Archivo parcial: ") + staging);
    EXPECT_TRUE(QFileInfo::exists(staging));
    rig.expectIdle();
    // No watchdog timer may remain on the boot clock, where it could fire into a later recording.
    EXPECT_EQ(rig.bootTime.pending(), 0u);
}

TEST(ScreenRecorder, AFailedStopRequestFailsOnlyWhileItsStreamIsCurrent)
{
    RecorderRig rig;
    rig.startRecording();
    rig.recorder->stop();
    rig.time.advance(0);
    // An error answer to the stop ends the recording at once: the boot clock has not moved, so
    // this is not the watchdog's failure. The partial file is still named.
    rig.stream().completeStop(QStringLiteral("cannot stop"));
    EXPECT_TRUE(rig.recorder->error().startsWith(QStringLiteral("cannot stop Archivo parcial: ")));
    rig.expectIdle();
}

// With nothing to stop, the callback runs before stop returns, so a caller waiting on it is never
// left hanging. A start still in progress counts as nothing to stop and is not cancelled by it.
TEST(ScreenRecorder, StopIsANoOpWithoutARunningCapture)
{
    RecorderRig rig;
    bool done = false;
    rig.recorder->stop([&] { done = true; });
    EXPECT_TRUE(done);
    rig.recorder->start();
    rig.fakes.picker.choose();
    done = false;
    rig.recorder->stop([&] { done = true; }); // capture not started yet
    EXPECT_TRUE(done);
    EXPECT_FALSE(rig.recorder->isStopping());
    EXPECT_TRUE(rig.stream().stopRequests.empty());
}

TEST(ScreenRecorder, AFileThatAppearsUnderTheDestinationIsNeverReplaced)
{
    // The same recording twice: once with the destination free, once with a file put there while
    // recording.
    for (const bool appears : {false, true}) {
        RecorderRig rig;
        rig.startRecording();
        rig.writeStaging("new movie");
        const QString destination = *rig.recorder->destinationPath();
        const QString staging = *rig.recorder->stagingPath();
        if (appears) {
            // Created after the destination was named, so the search for a free name at the start
            // could not have seen it. It has to be noticed when the movie is saved.
            QFile f(destination);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("someone else's");
        }
        rig.recorder->stop();
        rig.time.advance(0);
        rig.stream().completeStop();
        rig.stream().writerFinished();
        rig.expectIdle();
        if (!appears) {
            EXPECT_EQ(read(destination), "new movie");
            EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación guardada"));
            EXPECT_FALSE(QFileInfo::exists(staging));
            continue;
        }
        EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación interrumpida"));
        EXPECT_EQ(rig.recorder->error(),
                  QStringLiteral("No se pudo guardar: El archivo de destino cambió durante la grabación; no se ha "
                                 "reemplazado.. Archivo recuperable: ")
                      + staging + QStringLiteral(" Archivo parcial: ") + staging);
        // Both files survive: the foreign one keeps its content and the recording stays under its
        // staging name, which the error gives so that the user can find it.
        EXPECT_EQ(read(destination), "someone else's");
        EXPECT_EQ(read(staging), "new movie");
        EXPECT_FALSE(rig.recorder->savedPath());
    }
}

TEST(ScreenRecorder, DestinationAttributesTellAChangedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("movie.mp4");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one");
    f.close();
    const auto before = ScreenRecorder::attributesOf(path);
    ASSERT_TRUE(before);
    EXPECT_EQ(ScreenRecorder::attributesOf(path), before);
    // Appending takes the file from 3 to 6 bytes under the same name and file number.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("two");
    f.close();
    EXPECT_NE(ScreenRecorder::attributesOf(path), before);
    // Another file put under the same name: another file number.
    QFile other(dir.filePath("other"));
    // Holds the same six bytes as the file it will replace, so size and content cannot tell them
    // apart. It is created while the first still exists, so the two cannot share a file number.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("onetwo");
    other.close();
    // The system call replaces an existing target, which QFile::rename refuses to do.
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("other")).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_NE(ScreenRecorder::attributesOf(path)->fileNumber, before->fileNumber);
    QFile::remove(path);
    QString error;
    // A missing file gives no attributes and fills in the error text.
    EXPECT_FALSE(ScreenRecorder::attributesOf(path, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ScreenRecorder, ATakenNameGivesTheNextNumberedName)
{
    RecorderRig rig;
    // The clock stands still, so the first two names are taken.
    const QString folder = rig.movies() + "/Pebblo";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *name : {"Grabación 2026-03-05 14.07.09.mp4", "Grabación 2026-03-05 14.07.09 (2).mp4"}) {
        // Empty files are enough, since a name counts as taken by existing. The plain name and (2)
        // are occupied, so the recorder arrives at (3); there is no (1).
        QFile f(folder + "/" + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    rig.startRecording();
    EXPECT_EQ(QFileInfo(*rig.recorder->destinationPath()).fileName(), "Grabación 2026-03-05 14.07.09 (3).mp4");
}

TEST(ScreenRecorder, AMovieThatCannotBeMovedStaysRecoverable)
{
    RecorderRig rig;
    rig.startRecording();
    // The writer reports a finished movie that is not there to move.
    const QString staging = *rig.recorder->stagingPath();
    // writeStaging is deliberately not called, so the move after the writer's report has no
    // source. That must end in an error naming the path, never in a saved path.
    rig.recorder->stop();
    rig.time.advance(0);
    rig.stream().completeStop();
    rig.stream().writerFinished();
    EXPECT_TRUE(rig.recorder->error().startsWith(QStringLiteral("No se pudo guardar: ")));
    EXPECT_TRUE(rig.recorder->error().contains(staging));
    EXPECT_FALSE(rig.recorder->savedPath());
    rig.expectIdle();
}

TEST(ScreenRecorder, TheIndicatorAndThePreviewStopJoinARunningStop)
{
    RecorderRig rig;
    rig.startRecording();
    // Both stop controls are pressed as the user would press them. Each adds a waiter, 2 in all,
    // but the stream still gets one stop request.
    rig.fakes.indicator.onStop();
    rig.time.advance(0);
    EXPECT_TRUE(rig.recorder->isStopping());
    rig.fakes.previewPanel.onStop();
    rig.time.advance(0);
    EXPECT_EQ(rig.recorder->stopWaiterCount(), 2u);
    EXPECT_EQ(rig.stream().stopRequests.size(), 1u);
}

TEST(ScreenRecorder, ShutdownEndsEachStageOfTheRecorder)
{
    {   // The chooser is open: the choice ends empty.
        RecorderRig rig;
        rig.recorder->start();
        bool done = false;
        rig.recorder->shutdown([&] { done = true; });
        EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación cancelada"));
        EXPECT_FALSE(rig.fakes.picker.isActive());
        EXPECT_FALSE(rig.fakes.picker.hasObserver);
        EXPECT_TRUE(rig.recorder->isShuttingDown());
        // Even with no camera in use, the shutdown callback is tied to the camera's drain.
        rig.fakes.camera.completeDrains();
        EXPECT_TRUE(done);
    }
    {   // A start waits for its camera: at most ten seconds.
        RecorderRig rig;
        rig.recorder->setCameraEnabled(true);
        rig.recorder->start();
        rig.fakes.picker.choose();
        const QString staging = *rig.recorder->stagingPath();
        bool done = false;
        rig.recorder->shutdown([&] { done = true; });
        // 9900 ms is inside the ten-second limit and the start still waits. Another 200 make
        // 10100, and the start is given up.
        rig.time.advance(9900);
        EXPECT_TRUE(rig.recorder->isBusy());
        rig.time.advance(200);
        EXPECT_EQ(rig.recorder->error(),
                  QStringLiteral("Preparación cancelada al cerrar la aplicación. Archivo parcial: ") + staging);
        rig.fakes.camera.completeShow(); // too late: nothing reopens
        EXPECT_TRUE(rig.fakes.backend.streams.empty());
        rig.fakes.camera.completeDrains();
        EXPECT_TRUE(done);
    }
    {   // A recording is saved first.
        RecorderRig rig;
        rig.startRecording();
        rig.writeStaging();
        bool done = false;
        rig.recorder->shutdown([&] { done = true; });
        // A recording in progress goes through the ordinary stop, with the same queued request and
        // the same wait for the writer. Shutdown finishes after the save and then the camera's
        // drain.
        rig.time.advance(0);
        rig.stream().completeStop();
        EXPECT_FALSE(done);
        rig.stream().writerFinished();
        EXPECT_EQ(rig.recorder->status(), QStringLiteral("Grabación guardada"));
        EXPECT_FALSE(done); // the camera's queue first
        rig.fakes.camera.completeDrains();
        EXPECT_TRUE(done);
        EXPECT_TRUE(QFileInfo::exists(*rig.recorder->savedPath()));
    }
}

// The search for a name creates the folder but not the file, so asking twice would give the same
// name if nothing were written in between.
TEST(ScreenRecorder, DestinationNamesCountUpAndTheFolderIsMade)
{
    QTemporaryDir home;
    const QDateTime now(QDate(2026, 3, 5), QTime(14, 7, 9));
    QString error;
    const auto first = ScreenRecorder::defaultDestination(home.filePath("Videos"), now, &error);
    ASSERT_TRUE(first);
    EXPECT_TRUE(QFileInfo(home.filePath("Videos/Pebblo")).isDir());
    EXPECT_EQ(QFileInfo(*first).fileName(), "Grabación 2026-03-05 14.07.09.mp4");
    // The temporary QFile creates an empty file and closes it at the end of the statement, which
    // takes the first name.
    QFile(*first).open(QIODevice::WriteOnly);
    const auto second = ScreenRecorder::defaultDestination(home.filePath("Videos"), now, &error);
    EXPECT_EQ(QFileInfo(*second).fileName(), "Grabación 2026-03-05 14.07.09 (2).mp4");

    // A file where the folder should be.
    QFile blocker(home.filePath("Blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder cannot be made beneath a regular file, so no destination is returned and the error
    // names the path that failed.
    EXPECT_FALSE(ScreenRecorder::defaultDestination(home.filePath("Blocked"), now, &error));
    EXPECT_TRUE(error.contains("Blocked/Pebblo"));
}

TEST(ScreenRecorder, TheMoveRefusesToReplaceAFileThatAppeared)
{
    QTemporaryDir dir;
    QFile a(dir.filePath("a")), b(dir.filePath("b"));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("mine");
    a.close();
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("theirs");
    b.close();
    QString error;
    // A refused move leaves both files as they were, and the same source can then still be moved
    // to a free name.
    EXPECT_FALSE(ScreenRecorder::moveNoReplace(dir.filePath("a"), dir.filePath("b"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(dir.filePath("b")), "theirs");
    EXPECT_EQ(read(dir.filePath("a")), "mine");
    EXPECT_TRUE(ScreenRecorder::moveNoReplace(dir.filePath("a"), dir.filePath("c"), &error));
    EXPECT_EQ(read(dir.filePath("c")), "mine");
}

// ---- movies left staged by an earlier run ------------------------------------------------

struct LeftOver
{
    QTemporaryDir home;
    VirtualTime time;
    FakeRecorderPlatform fakes;
    std::unique_ptr<ScreenRecorder> recorder;

    // Makes the folder but no recorder, so that a test can stage files before the program
    // "starts".
    LeftOver()
    {
        time.setNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        QDir().mkpath(folder());
    }
    QString folder() const { return home.filePath(QStringLiteral("Videos/Pebblo")); }
    // Writes a file under the name pattern the recorder uses for staging. It is closed on return,
    // so it looks like the work of a writer that has ended. EXPECT is used because ASSERT cannot
    // appear in a function that returns a value.
    QString stage(const QString &uuid, const QByteArray &bytes = "partial movie")
    {
        const QString path = folder() + QStringLiteral("/.pebblo-recording-") + uuid + QStringLiteral(".mp4");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The next start of the program.
    void start()
    {
        // Calling this again stands for another run over the same folder. The previous recorder is
        // replaced, but the fakes stay, so their log goes on from the earlier run.
        recorder = std::make_unique<ScreenRecorder>(
            fakes.dependencies(&time, &time, &time, home.filePath(QStringLiteral("Videos"))));
        recorder->recoverInterrupted();
    }
    QStringList files() const
    {
        // Staging names begin with a dot and would be missed without the Hidden filter.
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

QDateTime stampOf(const QString &fileName)
{
    // "Grabación " is 10 characters and the time stamp 19, so a trailing " (2)" is ignored. A name
    // of another shape gives an invalid time.
    return QDateTime::fromString(fileName.mid(10, 19), QStringLiteral("yyyy-MM-dd HH.mm.ss"));
}

TEST(ScreenRecorder, AMovieLeftStagedIsNamedByItsOwnTimeAndTheCardSaysWhere)
{
    LeftOver left;
    // The staged file gets its time from the real clock, not from the virtual one set to 2026. One
    // second of margin on each side covers the second in which it is written.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    left.stage(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"), "first fragments");
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // Every name the movie could take is taken already, but the numbered one.
    for (QDateTime t = before; t <= after; t = t.addSecs(1)) {
        // The loop steps through the window second by second: from 12:00:04.5 to 12:00:06.5 it
        // takes the names for 04, 05 and 06. Whichever second the movie belongs to, its plain name
        // is gone and (2) is left.
        QFile taken(left.folder() + QStringLiteral("/Grabación ") + t.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"))
                    + QStringLiteral(".mp4"));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("older");
    }
    left.start();

    QStringList numbered = left.files().filter(QStringLiteral("(2).mp4"));
    ASSERT_EQ(numbered.size(), 1) << left.files().join(' ').toStdString();
    const QString moved = left.folder() + QLatin1Char('/') + numbered.first();
    EXPECT_EQ(read(moved), QStringLiteral("first fragments"));
    // Names carry whole seconds, so the lower bound drops its milliseconds too. Otherwise a stamp
    // of 12:00:04 would fall below 12:00:04.5.
    EXPECT_GE(stampOf(numbered.first()), before.addMSecs(-before.time().msec()));
    EXPECT_LE(stampOf(numbered.first()), after);
    EXPECT_TRUE(left.files().filter(QStringLiteral(".pebblo-recording-")).isEmpty());
    // Matches a digit right before ".mp4", so the plain names and not "(2).mp4", where a bracket
    // comes first. Those older files must still hold their own content.
    for (const QString &name : left.files().filter(QRegularExpression(QStringLiteral("\\d\\.mp4$"))))
        EXPECT_EQ(read(left.folder() + QLatin1Char('/') + name), QStringLiteral("older")) << name.toStdString();

    // The card tells where it went, and its Abrir opens it.
    EXPECT_EQ(left.recorder->cardText(), QStringLiteral("La grabación anterior se interrumpió. Se ha guardado en: ") + moved);
    EXPECT_EQ(left.recorder->savedPath(), moved);
    EXPECT_FALSE(left.recorder->recording());
    EXPECT_FALSE(left.recorder->isBusy());

    // A recording's start clears the note.
    left.recorder->start();
    // The note about the earlier run is kept where errors are, so a new start clears it like one.
    EXPECT_FALSE(left.recorder->hasError());
    // Told once: the next run of the program finds nothing left.
    left.start();
    EXPECT_FALSE(left.recorder->errorText());
    EXPECT_FALSE(left.recorder->savedPath());
}

TEST(ScreenRecorder, OnlyPlayableMoviesOfEndedWritersAreMoved)
{
    LeftOver left;
    // Nothing was ever written to this one, so recovery deletes it instead of giving it a name.
    const QString empty = left.stage(QStringLiteral("00000000-0000-0000-0000-000000000001"), "");
    const QString written = left.stage(QStringLiteral("00000000-0000-0000-0000-000000000002"));
    const QString read1 = left.stage(QStringLiteral("00000000-0000-0000-0000-000000000003"));
    const QString read2 = left.stage(QStringLiteral("00000000-0000-0000-0000-000000000004"));
    // A link under a staging name points elsewhere: not ours to move.
    QFile outside(left.home.filePath(QStringLiteral("elsewhere.mp4")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("not a recording");
    outside.close();
    const QString link = left.folder() + QStringLiteral("/.pebblo-recording-00000000-0000-0000-0000-000000000005.mp4");
    ASSERT_TRUE(QFile::link(outside.fileName(), link));

    // Another process still writes one; a player only reads another.
    QProcess writer;
    // The shell receives the path as $0 and holds it open for appending on descriptor 3. It prints
    // "ready" after the open, so waiting for output ensures the file is held before recovery runs,
    // and then it blocks on read until a line arrives.
    writer.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3>>\"$0\"; echo ready; read x"), written});
    ASSERT_TRUE(writer.waitForReadyRead(10000));
    QFile player(read1);
    // Stays open in this process during the recovery. A reader must not hold back the move.
    ASSERT_TRUE(player.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ScreenRecorder::isOpenForWriting(written));
    EXPECT_FALSE(ScreenRecorder::isOpenForWriting(read1));
    EXPECT_FALSE(ScreenRecorder::isOpenForWriting(read2));

    left.start();
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_EQ(read(written), QStringLiteral("partial movie"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(read(outside.fileName()), QStringLiteral("not a recording"));
    EXPECT_FALSE(QFileInfo::exists(read1));
    EXPECT_FALSE(QFileInfo::exists(read2));
    const QStringList named = left.files().filter(QStringLiteral("Grabación "));
    // Of the five staged names the two finished movies are moved. The empty file is deleted, and
    // the one being written and the link stay in place.
    ASSERT_EQ(named.size(), 2) << left.files().join(' ').toStdString();
    EXPECT_TRUE(left.recorder->error().startsWith(
        QStringLiteral("Las grabaciones anteriores se interrumpieron. Se han guardado en: ")));
    for (const QString &name : named)
        EXPECT_TRUE(left.recorder->error().contains(name)) << name.toStdString();
    EXPECT_TRUE(left.fakes.logLines.join('\n').contains(QStringLiteral("still being written")));

    // Once its writer is gone it is the next start's to move.
    writer.write("\n");
    // The newline ends the shell's read, so it exits and its descriptor closes. The next run then
    // finds no writer and moves the third movie.
    writer.closeWriteChannel();
    ASSERT_TRUE(writer.waitForFinished(10000));
    left.start();
    EXPECT_FALSE(QFileInfo::exists(written));
    EXPECT_EQ(left.files().filter(QStringLiteral("Grabación ")).size(), 3);
}

TEST(ScreenRecorder, AStagedMovieThatCannotBeMovedIsNamedWhereItLies)
{
    LeftOver left;
    const QString staged = left.stage(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
    // An immutable file refuses the move, even to root.
    const int fd = ::open(QFile::encodeName(staged).constData(), O_RDONLY);
    // The descriptor is read-only on purpose: one open for writing would make the movie count as
    // still being written, and the move would not be tried.
    ASSERT_GE(fd, 0);
    int flags = 0;
    // Reads the flags and, if that worked, adds the immutable one and writes them back. Either
    // step can be refused, and then the test is skipped, with the descriptor closed first because
    // the skip returns.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 || (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags)) != 0) {
        ::close(fd);
        GTEST_SKIP() << "the file system or the user cannot make a file immutable";
    }
    left.start();
    // Cleared before the first check, so that the temporary folder can be removed whatever the
    // checks find.
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);

    EXPECT_EQ(read(staged), QStringLiteral("partial movie"));
    EXPECT_TRUE(left.files().filter(QStringLiteral("Grabación ")).isEmpty());
    const QString error = left.recorder->error();
    // Just the beginning is compared: the reason in brackets after the path comes from the failed
    // move.
    EXPECT_TRUE(error.startsWith(QStringLiteral("No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: ")
                                 + staged + QStringLiteral(" ("))) << error.toStdString();
    EXPECT_EQ(left.recorder->status(), QStringLiteral("Grabación interrumpida"));
    EXPECT_FALSE(left.recorder->savedPath());
}

} // namespace
