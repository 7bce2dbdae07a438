/*
 * Runs one screen recording at a time, from the choice of a monitor to the finished movie, and
 * keeps the state the interface shows. A start passes through selectScreen, afterSelection,
 * afterCamera and afterCaptureStart, and counts as recording once the writer reports that it has
 * started. The movie is written to a hidden staging file and moved to its visible name in
 * writerFinished. Success and failure both end in finishState, which raises m_attempt so that late
 * answers to an old start are dropped. recoverInterrupted names staging files left by an earlier
 * run, and shutdown ends whatever is going on.
 */
#include "recording/screen_recorder.h"

#include "platform/app_log.h"
#include "platform/boot_time_scheduler.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <sys/stat.h>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <string>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Translated where they are used: these are made before the language is.
const char *const kInitialStatus = QT_TRANSLATE_NOOP("Recording", "Pantalla y voz · guardado local");
const char *const kCancelledByQuit = QT_TRANSLATE_NOOP("Recording", "La operación se ha cancelado.");

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}
} // namespace

void recorderLog(const QString &message)
{
    appendAppLog(QStringLiteral("recorder.log"), message);
}

// Fills in what the caller left out, so later code uses the clock, schedulers, permission, folder
// and log without checks. Picker, backend, camera, indicator and preview panel may stay null and
// are tested before use.
ScreenRecorder::ScreenRecorder(RecorderDependencies deps, QObject *parent)
    : QObject(parent), m_deps(std::move(deps)), m_status(QCoreApplication::translate("Recording", kInitialStatus))
{
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (!m_deps.watchdog)
        m_deps.watchdog = &BootTimeScheduler::shared();
    if (!m_deps.permission)
        m_deps.permission = [](CaptureMedium) { return true; };
    if (!m_deps.moviesFolder)
        m_deps.moviesFolder = [] {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
            return folder.isEmpty() ? QDir::home().filePath(QStringLiteral("Videos")) : folder;
        };
    if (!m_deps.log)
        m_deps.log = recorderLog;
    if (m_deps.picker) {
        auto alive = std::weak_ptr<bool>(m_alive);
        // The callbacks are matched by position: selected, cancelled, failed to start. Each holds
        // a weak_ptr to m_alive and does nothing once the recorder is gone.
        m_deps.picker->setObserver({
            [this, alive](const CaptureDisplay &d) { if (alive.lock()) pickerSelected(d); },
            [this, alive] { if (alive.lock()) pickerCancelled(); },
            [this, alive](const QString &e) { if (alive.lock()) pickerFailed(e); },
        });
    }
}

ScreenRecorder::~ScreenRecorder()
{
    *m_alive = false;
    // The guarded callbacks fall silent by themselves, but the timer and the observer are held by
    // objects that may outlive the recorder and have to be taken back.
    if (m_finalizationTimeout)
        m_deps.watchdog->cancel(*m_finalizationTimeout);
    if (m_deps.picker)
        m_deps.picker->removeObserver();
}

void ScreenRecorder::log(const QString &line) const
{
    m_deps.log(line);
}

// ---- published state ------------------------------------------------------------------

void ScreenRecorder::setBusy(bool busy)
{
    if (m_isBusy == busy)
        return;
    m_isBusy = busy;
    emit changed();
}

void ScreenRecorder::setStatus(const QString &status)
{
    m_status = status;
    emit changed();
}

void ScreenRecorder::setRecordingFlag(bool on)
{
    if (isRecording.value() == on)
        return;
    isRecording.publish(on);
    isRecording.exchange(on);
    emit changed();
}

void ScreenRecorder::setMicrophoneEnabled(bool on)
{
    if (m_microphoneEnabled == on)
        return;
    m_microphoneEnabled = on;
    emit changed();
}

void ScreenRecorder::setCameraEnabled(bool on)
{
    if (m_cameraEnabled == on)
        return;
    m_cameraEnabled = on;
    emit changed();
}

void ScreenRecorder::toggle()
{
    if (isRecording.value())
        stop();
    else
        start();
}

// ---- start ------------------------------------------------------------------------------

void ScreenRecorder::start()
{
    if (m_isBusy || isRecording.value() || m_shuttingDown)
        return;
    // Names this start. The asynchronous steps carry the number and give up when m_attempt has
    // moved on.
    const std::uint64_t attempt = ++m_attempt;
    m_isBusy = true;
    m_error.reset();
    m_savedPath.reset();
    // This emits changed, so busy, error and saved path already have their new values when
    // listeners look. It also comes before selectScreen, which may answer before it returns.
    setStatus(QCoreApplication::translate("Recording", "Preparando grabación…"));
    log(QStringLiteral("start: mic=%1 camera=%2").arg(flag(m_microphoneEnabled), flag(m_cameraEnabled)));
    auto alive = std::weak_ptr<bool>(m_alive);
    selectScreen([this, alive, attempt](std::optional<SelectedCapture> capture, std::optional<QString> error) {
        if (alive.lock())
            afterSelection(attempt, std::move(capture), std::move(error));
    });
}

void ScreenRecorder::selectScreen(Selection answer)
{
    if (!m_deps.picker || !m_deps.backend) {
        answer(std::nullopt, QCoreApplication::translate("Recording", "No hay forma de grabar la pantalla en este sistema."));
        return;
    }
    m_deps.picker->setActive(true);
    // X11 asks nobody for permission to capture the screen.
    log(QStringLiteral("picker.present display; screenPermissionPreflight=true"));
    // Stored before present(), so that even an answer given at once would find it.
    m_selection = std::move(answer);
    m_deps.picker->present(m_deps.backend->displays());
}

void ScreenRecorder::pickerSelected(const CaptureDisplay &display)
{
    log(QStringLiteral("picker selected content"));
    // Taking m_selection out first means a second report finds nothing to answer. The picker stays
    // active after a choice, until finishState.
    if (auto answer = std::exchange(m_selection, {}))
        answer(SelectedCapture{display}, std::nullopt);
}

void ScreenRecorder::pickerCancelled()
{
    log(QStringLiteral("picker cancelled"));
    auto answer = std::exchange(m_selection, {});
    m_deps.picker->setActive(false);
    if (answer)
        answer(std::nullopt, std::nullopt);
}

void ScreenRecorder::pickerFailed(const QString &error)
{
    log(QStringLiteral("picker start failed: ") + error);
    auto answer = std::exchange(m_selection, {});
    m_deps.picker->setActive(false);
    if (answer)
        answer(std::nullopt, error);
}

// Turns the picker's answer into a start. No capture and no error means a cancel, which goes back
// to idle without an error text. Permissions are checked before the folder and the file names are
// made, so a refusal leaves nothing on disk.
void ScreenRecorder::afterSelection(std::uint64_t attempt, std::optional<SelectedCapture> capture,
                                    std::optional<QString> error)
{
    if (attempt != m_attempt)
        return;
    if (error)
        return fail(*error);
    if (!capture) {
        m_isBusy = false;
        setStatus(QCoreApplication::translate("Recording", "Grabación cancelada"));
        return;
    }
    // This recording keeps the options as they are now.
    const bool microphone = m_microphoneEnabled;
    const bool camera = m_cameraEnabled;
    if (microphone && !m_deps.permission(CaptureMedium::audio))
        return fail(QCoreApplication::translate("Recording", "Permite el micrófono en Ajustes del Sistema o desactiva Voz."));
    if (camera && !m_deps.permission(CaptureMedium::video))
        return fail(QCoreApplication::translate("Recording", "Permite la cámara en Ajustes del Sistema o desactiva Cámara."));
    if (m_shuttingDown)
        return fail(QCoreApplication::translate("Recording", kCancelledByQuit));
    QString folderError;
    const auto destination = defaultDestination(m_deps.moviesFolder(), m_deps.clock->now(), &folderError);
    if (!destination)
        return fail(folderError);
    log(QStringLiteral("destination ") + fileName(*destination));
    m_destinationPath = destination;
    // Records what is at the destination now, for writerFinished to compare with. As
    // defaultDestination chose a name that nothing held, this is normally empty.
    m_destinationAttributes = attributesOf(*destination);
    // Staging sits in the destination's folder, so the final step is a rename within one
    // directory. The prefix and the suffix must keep matching the pattern in recoverInterrupted,
    // or files left by a crash would not be found.
    m_stagingPath = QFileInfo(*destination).dir().filePath(
        QStringLiteral(".pebblo-recording-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".mp4"));
    if (camera) {
        if (!m_deps.camera)
            return fail(QCoreApplication::translate("Recording", "No hay una cámara disponible."));
        auto alive = std::weak_ptr<bool>(m_alive);
        const CaptureDisplay display = capture->display;
        m_deps.camera->show(display, [this, alive, attempt, display, microphone](std::optional<QString> e) {
            if (alive.lock())
                afterCamera(attempt, display, microphone, std::move(e));
        });
        return;
    }
    afterCamera(attempt, capture->display, microphone, std::nullopt);
}

void ScreenRecorder::afterCamera(std::uint64_t attempt, CaptureDisplay display, bool microphone,
                                 std::optional<QString> error)
{
    // A camera that came up after its start ended was closed by that ending.
    if (attempt != m_attempt)
        return;
    if (error)
        return fail(*error);
    if (m_shuttingDown)
        return fail(QCoreApplication::translate("Recording", kCancelledByQuit));

    StreamConfiguration config;
    const double w = display.geometry.width(), h = display.geometry.height();
    const double longer = std::max(w, h);
    // Brings the longer side down to 3840 at most and never enlarges. 5120 by 2880 gives 0.75 and
    // so 3840 by 2160; an empty geometry gives 1.0.
    const double s = longer > 0 ? std::min(1.0, 3840.0 / longer) : 1.0;
    // Rounds down to an even number, with 2 as the lowest: 1367 becomes 1366 and 0 becomes 2.
    auto even = [](double v) { return std::max(2, (int(v) / 2) * 2); };
    config.width = even(w * s);
    config.height = even(h * s);
    config.minimumFrameIntervalDen = 30;
    config.showsCursor = true;
    config.capturesAudio = false;
    config.captureMicrophone = microphone;
    config.queueDepth = 5;

    auto alive = std::weak_ptr<bool>(m_alive);
    RecordingOutput::Events writerEvents;
    // Writer and stream report with their identity, which the handlers compare with the current
    // objects, since a report may arrive after its recording was given up.
    writerEvents.didStart = [this, alive](std::uint64_t id) { if (alive.lock()) writerStarted(id); };
    writerEvents.didFinish = [this, alive](std::uint64_t id) { if (alive.lock()) writerFinished(id); };
    writerEvents.didFail = [this, alive](std::uint64_t id, QString e) { if (alive.lock()) writerFailed(id, e); };
    CaptureStream::Events streamEvents;
    streamEvents.didStopWithError = [this, alive](std::uint64_t id, QString e) { if (alive.lock()) streamStopped(id, e); };
    m_recordingOutput = std::make_shared<RecordingOutput>(*m_stagingPath, std::move(writerEvents));
    m_stream = m_deps.backend->makeStream(display, config, std::move(streamEvents));
    if (auto e = m_stream->addRecordingOutput(m_recordingOutput)) {
        // fail() clears m_stream and files the stream as an orphan waiting for its writer. This
        // writer could not be attached and will not report, so the local copy is needed to find
        // that entry and drop it.
        auto unused = m_stream;
        fail(*e);
        forgetOrphan(unused);
        return;
    }

    m_previewSink = std::make_shared<RecordingPreviewSink>(&m_previewModel, m_deps.previewNow);
    m_previewModel.setFrame({});
    m_previewModel.setLevel(0);
    m_previewModel.setHasMicrophone(microphone);
    m_recordedDisplayID = display.displayID;
    // The preview is optional: a failure is logged and the recording goes on. The microphone
    // output is tried only if the screen output was accepted.
    if (auto e = m_stream->addStreamOutput(m_previewSink, StreamOutputType::screen)) {
        log(QStringLiteral("preview output unavailable: ") + *e);
    } else if (microphone) {
        if (auto e2 = m_stream->addStreamOutput(m_previewSink, StreamOutputType::microphone))
            log(QStringLiteral("preview output unavailable: ") + *e2);
    }
    auto stream = m_stream;
    const QString size = QStringLiteral("%1x%2").arg(config.width).arg(config.height);
    // The callback holds its own reference to the stream, so a late answer can still be matched,
    // and the stream stopped, after m_stream has changed.
    m_stream->startCapture([this, alive, attempt, stream, size](std::optional<QString> e) {
        if (!alive.lock())
            return;
        if (!e && attempt == m_attempt && m_stream == stream)
            log(QStringLiteral("capture started ") + size + QStringLiteral(" -> ") + fileName(m_destinationPath.value_or(QString())));
        afterCaptureStart(attempt, stream, std::move(e));
    });
}

void ScreenRecorder::afterCaptureStart(std::uint64_t attempt, std::shared_ptr<CaptureStream> stream,
                                       std::optional<QString> error)
{
    if (attempt != m_attempt || m_stream != stream) {
        // The recording ended while the capture came up: it must not run on
        // with nobody to stop it.
        if (!error)
            stream->stopCapture([](std::optional<QString>) {});
        else
            forgetOrphan(stream);
        return;
    }
    if (error) {
        fail(*error);
        // A capture that never ran has no writer left to report.
        forgetOrphan(stream);
        return;
    }
    // From here stop() really stops, even if the writer has not reported its start yet.
    m_captureStarted = true;
    // The writer may report before this callback runs, and its status must not be overwritten.
    if (!isRecording.value())
        setStatus(QCoreApplication::translate("Recording", "Iniciando grabación…"));
}

// Finds a free name in the Pebblo folder, creating the folder if needed. If the stamped name is
// taken it tries the same name with "(2)", then "(3)" and so on. The name is not reserved, so
// whoever moves a file there must expect that it may be taken by then.
std::optional<QString> ScreenRecorder::defaultDestination(const QString &moviesFolder, const QDateTime &now,
                                                          QString *error)
{
    const QString folder = QDir(moviesFolder).filePath(QStringLiteral("Pebblo"));
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        if (error)
            *error = QStringLiteral("No se puede crear la carpeta %1.").arg(folder);
        return std::nullopt;
    }
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString candidate = QDir(folder).filePath(QStringLiteral("Grabación ") + stamp + QStringLiteral(".mp4"));
    // exists() follows links and is false for a dangling one, hence the separate link test.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = QDir(folder).filePath(QStringLiteral("Grabación %1 (%2).mp4").arg(stamp).arg(n));
    return candidate;
}

// Inode, modification time and size together tell whether the same untouched file is still there.
// lstat describes a link itself, not its target.
std::optional<DestinationAttributes> ScreenRecorder::attributesOf(const QString &path, QString *error)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    DestinationAttributes a;
    a.fileNumber = st.st_ino;
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    a.modificationNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    a.size = qint64(st.st_size);
    return a;
}

bool ScreenRecorder::moveNoReplace(const QString &from, const QString &to, QString *error)
{
    const QByteArray src = QFile::encodeName(from), dst = QFile::encodeName(to);
    // The kernel checks the name and moves the file in one step, so no other program can put a
    // file there in between.
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Between link() and unlink() both names lead to the same data, so an interruption there loses
    // nothing. If link() fails, the errno reported below is its own.
    if (errno == EINVAL || errno == ENOSYS) {
        // File systems without the flag: a hard link also refuses to replace.
        if (::link(src.constData(), dst.constData()) == 0) {
            ::unlink(src.constData());
            return true;
        }
    }
    if (error)
        *error = errno == EEXIST ? QCoreApplication::translate("Recording", "ya existe un archivo con ese nombre")
                                 : QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// ---- failure and the return to idle --------------------------------------------------

void ScreenRecorder::fail(const QString &message, bool preservePartial)
{
    log(QStringLiteral("fail: ") + message);
    // Both leave the members first, so a report that arrives during the teardown no longer matches
    // a current recording.
    auto kept = std::exchange(m_stream, {});
    auto output = std::exchange(m_recordingOutput, {});
    if (m_deps.camera)
        m_deps.camera->hide();
    if (kept) {
        // The writer may still report later. The entry keeps the stream alive until then and tells
        // orphanEnded whether the staging file is to be deleted.
        if (output)
            m_orphans[output->identity()] = Orphan{kept, m_stagingPath.value_or(QString()),
                                                   !preservePartial && m_stagingPath.has_value()};
        // Posted, because fail() may be running inside one of the stream's own callbacks. The
        // captured pointer keeps the stream alive until the stop has been asked for.
        m_deps.scheduler->after(0, [kept] { kept->stopCapture([](std::optional<QString>) {}); });
    }
    // Message and status are set before finishState, which clears m_stagingPath and emits changed.
    m_error = preservePartial && m_stagingPath ? message + QCoreApplication::translate("Recording", " Archivo parcial: ") + *m_stagingPath
                                               : message;
    m_status = QCoreApplication::translate("Recording", "Grabación interrumpida");
    if (!preservePartial && m_stagingPath)
        QFile::remove(*m_stagingPath);
    finishState();
    emit changed();
}

// Brings the state back to idle after a success or a failure. Parts that are absent are skipped,
// and hiding the camera a second time after fail() is expected.
void ScreenRecorder::finishState()
{
    if (m_deps.picker)
        m_deps.picker->setActive(false);
    if (m_finalizationTimeout)
        m_deps.watchdog->cancel(*std::exchange(m_finalizationTimeout, std::nullopt));
    // Answers still on their way from this start now carry an old number and are dropped.
    ++m_attempt;
    m_isBusy = false;
    m_isStopping = false;
    m_captureStarted = false;
    setRecordingFlag(false);
    if (m_deps.indicator)
        m_deps.indicator->hide();
    m_startedAt.reset();
    m_recordingOutput.reset();
    m_stream.reset();
    m_stagingPath.reset();
    m_destinationPath.reset();
    m_destinationAttributes.reset();
    if (m_deps.camera)
        m_deps.camera->hide();
    if (m_deps.previewPanel)
        m_deps.previewPanel->hide();
    m_previewSink.reset();
    m_recordedDisplayID.reset();
    m_previewModel.setFrame({});
    m_previewModel.setLevel(0);
    emit changed();
    // The waiters run last, when the state is idle, and from a list already taken out of the
    // member, since one of them may call back into the recorder. Empty functions are queued too,
    // hence the test.
    auto waiters = std::exchange(m_stopWaiters, {});
    for (auto &w : waiters) {
        if (w)
            w();
    }
}

// ---- stop -------------------------------------------------------------------------------

void ScreenRecorder::stop(std::function<void()> done)
{
    if (!m_stream || !m_recordingOutput) {
        if (done)
            done();
        return;
    }
    if (m_isStopping) {
        // A second stop joins the first; finishState calls both when the recording has ended.
        m_stopWaiters.push_back(std::move(done));
        return;
    }
    // The capture is still coming up and is left alone here: done runs at once. shutdownWait
    // therefore waits for this phase to pass before it calls stop().
    if (!m_captureStarted && !isRecording.value()) {
        if (done)
            done();
        return;
    }
    m_isStopping = true;
    m_isBusy = true;
    setStatus(QCoreApplication::translate("Recording", "Guardando grabación…"));
    if (m_deps.camera)
        m_deps.camera->hide();
    auto alive = std::weak_ptr<bool>(m_alive);
    // A stop is complete when the writer reports, which may not happen. The watchdog then ends it
    // as a failure and keeps the partial file.
    m_finalizationTimeout = m_deps.watchdog->after(finalizationTimeoutMs, [this, alive] {
        if (!alive.lock())
            return;
        // The timer has fired, so finishState must not cancel it.
        m_finalizationTimeout.reset();
        if (m_recordingOutput)
            fail(QCoreApplication::translate("Recording", "No se ha confirmado el guardado."), true);
    });
    m_stopWaiters.push_back(std::move(done));
    auto stream = m_stream;
    // Posted, so the caller's handler returns first. A successful stopCapture ends nothing here,
    // because writerFinished does that; an error counts only while this stream is still the
    // current one.
    m_deps.scheduler->after(0, [this, alive, stream] {
        stream->stopCapture([this, alive, stream](std::optional<QString> error) {
            if (alive.lock() && error && m_stream == stream)
                fail(*error, true);
        });
    });
}

// ---- reports of the writer and the stream ---------------------------------------------

void ScreenRecorder::forgetOrphan(const std::shared_ptr<CaptureStream> &stream)
{
    // For streams whose writer will not report. Otherwise the entry would go on holding the
    // stream.
    std::erase_if(m_orphans, [&](const auto &entry) { return entry.second.stream == stream; });
}

// Returns true when the report belongs to a recording already given up, so the caller must not
// apply it to the current one. Erasing the entry releases its hold on the stream.
bool ScreenRecorder::orphanEnded(std::uint64_t output)
{
    auto it = m_orphans.find(output);
    if (it == m_orphans.end())
        return false;
    if (it->second.removeStaging && !it->second.stagingPath.isEmpty())
        QFile::remove(it->second.stagingPath);
    m_orphans.erase(it);
    return true;
}

void ScreenRecorder::writerStarted(std::uint64_t output)
{
    // A start report that arrives during a stop would set the status back to recording, so it is
    // ignored, like one from another output.
    if (!m_recordingOutput || m_recordingOutput->identity() != output || m_isStopping)
        return;
    setRecordingFlag(true);
    m_isBusy = false;
    m_startedAt = m_deps.clock->now();
    setStatus(m_microphoneEnabled ? QCoreApplication::translate("Recording", "Grabando pantalla y voz") : QCoreApplication::translate("Recording", "Grabando pantalla"));
    showRecordingIndicator();
    if (m_deps.previewPanel) {
        auto alive = std::weak_ptr<bool>(m_alive);
        // Copied here because the click may come when the recorder is gone, and its members cannot
        // be read before the alive check. The stop is posted, so the card is not torn down inside
        // its own click handler.
        Scheduler *scheduler = m_deps.scheduler;
        m_deps.previewPanel->show(&m_previewModel, m_recordedDisplayID, m_startedAt.value_or(m_deps.clock->now()),
                                  [this, alive, scheduler] {
                                      scheduler->after(0, [this, alive] {
                                          if (alive.lock())
                                              stop();
                                      });
                                  });
    }
}

void ScreenRecorder::showRecordingIndicator()
{
    if (!m_deps.indicator)
        return;
    auto alive = std::weak_ptr<bool>(m_alive);
    Scheduler *scheduler = m_deps.scheduler;
    m_deps.indicator->show([this, alive, scheduler] {
        scheduler->after(0, [this, alive] {
            if (alive.lock())
                stop();
        });
    });
}

// Moves the movie from staging to its visible name. If a file is there by now, it is replaced only
// when it is the same untouched file that was seen at the start. In the other cases the movie
// stays in staging and the error gives its path.
void ScreenRecorder::writerFinished(std::uint64_t output)
{
    if (orphanEnded(output))
        return;
    if (!m_recordingOutput || m_recordingOutput->identity() != output)
        return;
    if (!m_stagingPath || !m_destinationPath)
        return;
    // Copies, because finishState and fail() clear the members.
    const QString staging = *m_stagingPath, destination = *m_destinationPath;
    QString problem;
    bool placed = false;
    const QFileInfo target(destination);
    if (target.exists() || target.isSymLink()) {
        QString readError;
        const auto now = attributesOf(destination, &readError);
        if (!now) {
            problem = readError;
        } else if (!m_destinationAttributes || *now != *m_destinationAttributes) {
            problem = QCoreApplication::translate("Recording", "El archivo de destino cambió durante la grabación; no se ha reemplazado.");
        } else if (::rename(QFile::encodeName(staging).constData(), QFile::encodeName(destination).constData()) != 0) {
            problem = QString::fromLocal8Bit(std::strerror(errno));
        } else {
            placed = true;
        }
    } else {
        QString moveError;
        // The name was free a moment ago but may be taken by now, so the move itself has to refuse
        // to replace.
        placed = moveNoReplace(staging, destination, &moveError);
        if (!placed)
            problem = moveError;
    }
    if (placed) {
        // Path and status are set first, as finishState emits changed and runs the waiters.
        m_savedPath = destination;
        m_status = QCoreApplication::translate("Recording", "Grabación guardada");
        finishState();
        return;
    }
    fail(QCoreApplication::translate("Recording", "No se pudo guardar: ") + problem + QCoreApplication::translate("Recording", ". Archivo recuperable: ") + staging, true);
}

void ScreenRecorder::writerFailed(std::uint64_t output, const QString &error)
{
    if (orphanEnded(output))
        return;
    if (m_recordingOutput && m_recordingOutput->identity() == output)
        fail(error, true);
}

void ScreenRecorder::streamStopped(std::uint64_t stream, const QString &error)
{
    // After fail() m_stream is empty, so a stream that was given up cannot end the next recording.
    // What was written so far is kept.
    if (m_stream && m_stream->identity() == stream)
        fail(error, true);
}

// ---- movies left by an earlier run ------------------------------------------------------

bool ScreenRecorder::isOpenForWriting(const QString &path)
{
    // Looks through /proc for a descriptor that has this file open with write access. The answer
    // is false when the file is missing or /proc cannot be read.
    struct stat target{};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return false;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return false;
    bool writing = false;
    while (dirent *p = ::readdir(proc)) {
        // Process directories are the ones whose names begin with a digit.
        if (!std::isdigit(static_cast<unsigned char>(p->d_name[0])))
            continue;
        const std::string base = std::string("/proc/") + p->d_name;
        DIR *fds = ::opendir((base + "/fd").c_str());
        if (!fds)
            continue; // another user's process, or gone
        while (dirent *f = ::readdir(fds)) {
            if (f->d_name[0] == '.')
                continue;
            // stat() follows the descriptor to the open file, and device and inode identify it
            // whatever path it was opened by.
            struct stat st{};
            if (::stat((base + "/fd/" + f->d_name).c_str(), &st) != 0 || st.st_dev != target.st_dev
                || st.st_ino != target.st_ino)
                continue;
            // An fd whose mode cannot be read counts as a writer.
            int mode = O_RDWR;
            if (FILE *info = std::fopen((base + "/fdinfo/" + f->d_name).c_str(), "r")) {
                char line[128];
                while (std::fgets(line, sizeof line, info)) {
                    unsigned long flags = 0;
                    if (std::sscanf(line, "flags: %lo", &flags) == 1) {
                        // The flags are octal and the low bits hold the access mode: 0100002 gives
                        // O_RDWR, 0100000 gives O_RDONLY.
                        mode = int(flags) & O_ACCMODE;
                        break;
                    }
                }
                std::fclose(info);
            }
            if (mode != O_RDONLY) {
                writing = true;
                break;
            }
        }
        ::closedir(fds);
        if (writing)
            break;
    }
    ::closedir(proc);
    return writing;
}

// Gives staging files of an interrupted run their proper names and reports the outcome. A file
// that cannot be moved stays where it is and its path goes into the message.
void ScreenRecorder::recoverInterrupted()
{
    const QDir folder(QDir(m_deps.moviesFolder()).filePath(QStringLiteral("Pebblo")));
    // The Hidden filter is needed because the staging names begin with a dot.
    const QStringList staged = folder.entryList({QStringLiteral(".pebblo-recording-*.mp4")},
                                                QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QStringList placed, stuck;
    for (const QString &name : staged) {
        const QString path = folder.filePath(name);
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile())
            continue;
        // Checked before the size: a recording that has just begun in another process may still be
        // empty, and the next test would delete it.
        if (isOpenForWriting(path)) {
            log(QStringLiteral("recover: %1 is still being written; left alone").arg(name));
            continue;
        }
        if (info.size() == 0) {
            // Cut before the first byte: there is nothing to play.
            QFile::remove(path);
            log(QStringLiteral("recover: %1 was empty; removed").arg(name));
            continue;
        }
        // Named like a finished recording: after its start, when the file system knows it.
        const QDateTime when = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
        QString problem;
        std::optional<QString> destination;
        bool moved = false;
        // A name taken between the choice and the move gives the next one.
        for (int tries = 0; tries < 5 && !moved; ++tries) {
            destination = defaultDestination(m_deps.moviesFolder(), when, &problem);
            if (!destination)
                break;
            moved = moveNoReplace(path, *destination, &problem);
            // The move failed although the name is free, so another name would not help. A name
            // clash goes round again, for five tries in all.
            if (!moved && !QFileInfo::exists(*destination))
                break;
        }
        if (moved) {
            log(QStringLiteral("recover: %1 -> %2").arg(name, fileName(*destination)));
            placed << *destination;
        } else {
            log(QStringLiteral("recover: %1 not moved: %2").arg(name, problem));
            stuck << QStringLiteral("%1 (%2)").arg(path, problem);
        }
    }
    if (placed.isEmpty() && stuck.isEmpty())
        return;
    QStringList text;
    if (placed.size() == 1)
        text << QCoreApplication::translate("Recording", "La grabación anterior se interrumpió. Se ha guardado en: ") + placed.first();
    else if (!placed.isEmpty())
        text << QCoreApplication::translate("Recording", "Las grabaciones anteriores se interrumpieron. Se han guardado en: ")
                    + placed.join(QStringLiteral(", "));
    if (!stuck.isEmpty())
        text << QCoreApplication::translate("Recording", "No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: ")
                    + stuck.join(QStringLiteral(", "));
    // The report goes through m_error even when every file was placed. With several files,
    // m_savedPath points at the last one.
    m_error = text.join(QLatin1Char(' '));
    if (!placed.isEmpty()) {
        m_savedPath = placed.last();
        m_status = QCoreApplication::translate("Recording", "Grabación recuperada");
    } else {
        m_status = QCoreApplication::translate("Recording", "Grabación interrumpida");
    }
    emit changed();
}

// ---- shutdown -------------------------------------------------------------------------

void ScreenRecorder::shutdown(std::function<void()> done)
{
    // From here start() does nothing, and a start under way fails at its next check of this flag.
    m_shuttingDown = true;
    // An open chooser is answered as a cancel, which clears m_isBusy, so shutdownWait has nothing
    // to wait for.
    if (auto answer = std::exchange(m_selection, {}))
        answer(std::nullopt, std::nullopt);
    if (m_deps.picker) {
        m_deps.picker->setActive(false);
        m_deps.picker->removeObserver();
    }
    shutdownWait(std::move(done), m_deps.clock->now().addSecs(10));
}

void ScreenRecorder::shutdownWait(std::function<void()> done, QDateTime deadline)
{
    // Busy without a recording, a started capture or a stop means that the camera or the capture
    // is still coming up. This is checked again every 100 ms until it settles or the ten seconds
    // set by shutdown() are over, about a hundred rounds.
    const bool preparing = m_isBusy && !isRecording.value() && !m_captureStarted && !m_isStopping;
    if (preparing) {
        if (m_deps.clock->now() >= deadline) {
            // fail() turns off the flags tested below, so control goes on to shutdownFinish.
            fail(QCoreApplication::translate("Recording", "Preparación cancelada al cerrar la aplicación."), true);
        } else {
            auto alive = std::weak_ptr<bool>(m_alive);
            m_deps.scheduler->after(100, [this, alive, done = std::move(done), deadline]() mutable {
                if (alive.lock())
                    shutdownWait(std::move(done), deadline);
                else if (done)
                    done();
            });
            return;
        }
    }
    if (isRecording.value() || m_isStopping || m_captureStarted) {
        auto alive = std::weak_ptr<bool>(m_alive);
        // Finishing waits for the movie to be saved or for the stop to fail. done is called even
        // if the recorder is gone by then, so the code waiting for the shutdown is not left
        // hanging.
        stop([this, alive, done = std::move(done)]() mutable {
            if (alive.lock())
                shutdownFinish(std::move(done));
            else if (done)
                done();
        });
        return;
    }
    if (m_recordingOutput)
        fail(QCoreApplication::translate("Recording", "Grabación cancelada al cerrar la aplicación."), true);
    shutdownFinish(std::move(done));
}

void ScreenRecorder::shutdownFinish(std::function<void()> done)
{
    if (!m_deps.camera) {
        if (done)
            done();
        return;
    }
    // The overlay is hidden before drain(), which calls done from the event loop, once the camera
    // has been asked to stop.
    m_deps.camera->hide();
    m_deps.camera->drain(std::move(done));
}
