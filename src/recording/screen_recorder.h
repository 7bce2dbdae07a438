#pragma once

#include "recording/recorder_platform.h"
#include "recording/recording_preview.h"
#include "state/published.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <sys/types.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class Scheduler;

void recorderLog(const QString &message);

// The recorder's own failures: the text is what the user reads.
struct RecorderError
{
    QString message;
};

struct SelectedCapture
{
    CaptureDisplay display;
};

// The three attributes that tell whether a destination file changed.
struct DestinationAttributes
{
    std::optional<ino_t> fileNumber;
    std::optional<qint64> modificationNs;
    std::optional<qint64> size;
    bool operator==(const DestinationAttributes &) const = default;
};

// The one screen recorder: a monitor chosen in our chooser, recorded with
// the microphone and an optional camera overlay into a hidden staging movie
// in the videos folder, moved to its name when the recording ends. Every
// failure goes through fail(); every ending through finishState(). Reports
// of a stream or writer that is no longer the current one are ignored, and
// a start that resumes after its attempt ended lets go of what it made.
// Main thread only.
class ScreenRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ recording NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool microphoneEnabled READ microphoneEnabled WRITE setMicrophoneEnabled NOTIFY changed)
    Q_PROPERTY(bool cameraEnabled READ cameraEnabled WRITE setCameraEnabled NOTIFY changed)
    Q_PROPERTY(QUrl savedURL READ savedURL NOTIFY changed)
    Q_PROPERTY(QString cardText READ cardText NOTIFY changed)
public:
    explicit ScreenRecorder(RecorderDependencies deps, QObject *parent = nullptr);
    ~ScreenRecorder() override;

    // The program's recorder, made with the X11 back end and the Qt windows.
    static ScreenRecorder &shared();

    // ---- published state -------------------------------------------------------------
    Published<bool> isRecording{false};
    bool recording() const { return isRecording.value(); }
    virtual bool isBusy() const { return m_isBusy; }
    const QString &status() const { return m_status; }
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    const std::optional<QString> &errorText() const { return m_error; }
    bool microphoneEnabled() const { return m_microphoneEnabled; }
    void setMicrophoneEnabled(bool on);
    bool cameraEnabled() const { return m_cameraEnabled; }
    void setCameraEnabled(bool on);
    QUrl savedURL() const { return m_savedPath ? QUrl::fromLocalFile(*m_savedPath) : QUrl(); }
    const std::optional<QString> &savedPath() const { return m_savedPath; }
    const std::optional<QDateTime> &startedAt() const { return m_startedAt; }
    // What the recorder card reads: the error when there is one, else the status.
    QString cardText() const { return m_error.value_or(m_status); }

    RecordingPreviewModel &previewModel() { return m_previewModel; }
    bool isShuttingDown() const { return m_shuttingDown; }
    bool captureStarted() const { return m_captureStarted; }
    bool isStopping() const { return m_isStopping; }
    bool hasStream() const { return bool(m_stream); }
    bool hasRecordingOutput() const { return bool(m_recordingOutput); }
    bool hasPreviewSink() const { return bool(m_previewSink); }
    bool selectionPending() const { return bool(m_selection); }
    const std::optional<QString> &stagingPath() const { return m_stagingPath; }
    const std::optional<QString> &destinationPath() const { return m_destinationPath; }
    std::optional<std::uint32_t> recordedDisplayID() const { return m_recordedDisplayID; }
    std::size_t stopWaiterCount() const { return m_stopWaiters.size(); }
    // Streams let go by a failure whose writer has not reported its end yet.
    std::size_t orphanCount() const { return m_orphans.size(); }

    // ---- operations ----------------------------------------------------------------------
    Q_INVOKABLE void start();
    // `done` runs once the recorder is idle again, or at once when there is nothing to stop.
    void stop(std::function<void()> done = {});
    Q_INVOKABLE void stopRecording() { stop(); }
    // stop() while recording, start() otherwise: the record pill and button.
    Q_INVOKABLE void toggle();
    // Ends the recorder at quit: `done` runs when it has.
    virtual void shutdown(std::function<void()> done);
    // At start: staging movies that an earlier run left behind (it crashed
    // or was killed) get their final name, dated by the file itself, and
    // the card names where they went. A file some process still has open
    // for writing is left alone.
    void recoverInterrupted();
    // Whether any process we may look at holds `path` open for writing.
    static bool isOpenForWriting(const QString &path);

    // Names the movie in `folder`/Pebblo after creating that folder.
    static std::optional<QString> defaultDestination(const QString &moviesFolder, const QDateTime &now,
                                                     QString *error);
    static std::optional<DestinationAttributes> attributesOf(const QString &path, QString *error = nullptr);
    // Moves without ever replacing a file that exists (renameat2 NOREPLACE).
    static bool moveNoReplace(const QString &from, const QString &to, QString *error);
    static constexpr std::int64_t finalizationTimeoutMs = 20000;

signals:
    void changed();

protected:
    bool m_shuttingDown = false;

private:
    using Selection = std::function<void(std::optional<SelectedCapture>, std::optional<QString> error)>;

    void selectScreen(Selection answer);
    void pickerSelected(const CaptureDisplay &display);
    void pickerCancelled();
    void pickerFailed(const QString &error);
    void afterSelection(std::uint64_t attempt, std::optional<SelectedCapture> capture, std::optional<QString> error);
    void afterCamera(std::uint64_t attempt, CaptureDisplay display, bool microphone, std::optional<QString> error);
    void afterCaptureStart(std::uint64_t attempt, std::shared_ptr<CaptureStream> stream, std::optional<QString> error);

    void fail(const QString &message, bool preservePartial = false);
    void finishState();
    void writerStarted(std::uint64_t output);
    void writerFinished(std::uint64_t output);
    void writerFailed(std::uint64_t output, const QString &error);
    void streamStopped(std::uint64_t stream, const QString &error);
    bool orphanEnded(std::uint64_t output);
    void forgetOrphan(const std::shared_ptr<CaptureStream> &stream);
    void showRecordingIndicator();
    void shutdownWait(std::function<void()> done, QDateTime deadline);
    void shutdownFinish(std::function<void()> done);

    void setBusy(bool busy);
    void setStatus(const QString &status);
    void setRecordingFlag(bool on);
    void log(const QString &line) const;

    RecorderDependencies m_deps;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    bool m_isBusy = false;
    QString m_status;
    std::optional<QString> m_error;
    bool m_microphoneEnabled = true;
    bool m_cameraEnabled = false;
    std::optional<QString> m_savedPath;
    std::optional<QDateTime> m_startedAt;

    std::shared_ptr<CaptureStream> m_stream;
    std::shared_ptr<RecordingOutput> m_recordingOutput;
    std::optional<QString> m_destinationPath;
    std::optional<QString> m_stagingPath;
    std::vector<std::function<void()>> m_stopWaiters;
    std::optional<std::uint64_t> m_finalizationTimeout;
    bool m_isStopping = false;
    bool m_captureStarted = false;
    std::optional<DestinationAttributes> m_destinationAttributes;
    Selection m_selection;
    RecordingPreviewModel m_previewModel;
    std::shared_ptr<RecordingPreviewSink> m_previewSink;
    std::optional<std::uint32_t> m_recordedDisplayID;
    // Which start is under way; every ending moves it on, so a start that
    // resumes after its recording ended knows it is stale.
    std::uint64_t m_attempt = 0;

    // Streams let go by a failure, kept until their writer is done so that
    // none runs without an owner; the staging file goes with them when the
    // failure asked for it.
    struct Orphan
    {
        std::shared_ptr<CaptureStream> stream;
        QString stagingPath;
        bool removeStaging = false;
    };
    std::map<std::uint64_t, Orphan> m_orphans;
};
