#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class AppState;
class Clock;
class NotificationCenter;
class Scheduler;
class SoundEngine;
class UploadSequenceEngine;

// Turns files dropped on the island into the upload presentation: records
// the first file, starts the engine's drop phase, copies the file into the
// inbox off the main thread, plays the sounds and ticks, and ends on the
// choose page 4.7 s later. A failed copy is recorded on the dropped file,
// so that the page says so. Nothing is sent anywhere. Main thread only.
class FileDropHandler
{
public:
    static constexpr double uploadDuration = 2.4;
    // The engine's progress starts 1.3 s after the drop.
    static constexpr double progressDelay = 1.3;

    struct Dependencies
    {
        AppState *state = nullptr;              // required
        UploadSequenceEngine *engine = nullptr; // UploadSequenceEngine::shared() when null
        SoundEngine *sound = nullptr;           // SoundEngine::shared() when null
        NotificationCenter *center = nullptr;   // the default centre when null
        Clock *clock = nullptr;                 // Clock::system() when null
        Scheduler *scheduler = nullptr;         // Scheduler::main() when null
        QString inboxDir;                       // required: "<support folder>/inbox"
        // Runs the copy away from the main thread (the global thread pool
        // when null).
        std::function<void(std::function<void()>)> runInBackground;
    };

    explicit FileDropHandler(Dependencies deps);
    ~FileDropHandler();

    // Only local files count; the first one is taken. Returns false (and
    // changes nothing) when there is none or its name is unsafe.
    bool handle(const QList<QUrl> &urls);

    // A local file URL's path as the file system's bytes, and back.
    static QByteArray localPath(const QUrl &url);
    static QUrl urlForPath(const QByteArray &path);

private:
    void playTicks(double delay, double duration);

    Dependencies m_deps;
    QObject m_context; // queued results land here; gone with the handler
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
