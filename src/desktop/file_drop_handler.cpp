/*
 * Takes the first local file of a drop and runs two things side by side: the presentation, driven
 * by the scheduler's timers, and the copy into the inbox, done in the background. Neither waits
 * for the other. The state first points at the original file and is switched to the copy once the
 * result arrives on the main thread. The timer callbacks hold only a weak reference to a flag
 * owned by the handler, and do nothing once it is gone.
 */
#include "desktop/file_drop_handler.h"

#include "desktop/inbox_copy.h"
#include "desktop/upload_sequence_engine.h"
#include "model/island_enums.h"
#include "platform/app_log.h"
#include "platform/clock.h"
#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/sound_engine.h"

#include <QFile>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

FileDropHandler::FileDropHandler(Dependencies deps)
    : m_deps(std::move(deps))
{
    // Fills in the shared instances for whatever was left null. The state and the inbox folder
    // have no default and must be given.
    if (!m_deps.engine)
        m_deps.engine = &UploadSequenceEngine::shared();
    if (!m_deps.sound)
        m_deps.sound = &SoundEngine::shared();
    if (!m_deps.center)
        m_deps.center = &NotificationCenter::defaultCenter();
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (!m_deps.runInBackground)
        m_deps.runInBackground = [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); };
}

FileDropHandler::~FileDropHandler()
{
    *m_alive = false;
}

QByteArray FileDropHandler::localPath(const QUrl &url)
{
    // toLocalFile() decodes the path as UTF-8 and loses the bytes that are
    // not; the percent-encoded form keeps every one of them.
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString host = url.host(QUrl::FullyEncoded);
    if (host.isEmpty())
        return path;
    // Like toLocalFile(): a host makes it a network share's path.
    return "//" + host.toLatin1() + (path.startsWith('/') || path.isEmpty() ? "" : "/") + path;
}

QUrl FileDropHandler::urlForPath(const QByteArray &path)
{
    // A name whose bytes do not survive decoding and encoding again would point at another file.
    // Such a path is percent-encoded byte by byte, with the slashes kept.
    const QString decoded = QFile::decodeName(path);
    if (QFile::encodeName(decoded) == path)
        return QUrl::fromLocalFile(decoded);
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"));
}

bool FileDropHandler::handle(const QList<QUrl> &urls)
{
    // Any program can be the drag source: only local files are files here.
    const auto first = std::find_if(urls.begin(), urls.end(), [](const QUrl &u) { return u.isLocalFile(); });
    if (first == urls.end())
        return false;
    const QUrl url = *first;
    const QByteArray path = localPath(url);
    // A path ending in a slash gives an empty name, and one without a slash is taken whole.
    const QByteArray rawName = path.mid(path.lastIndexOf('/') + 1);
    // Checked before the state is touched, and on the raw bytes, since the copy is made under
    // these and not under the decoded name.
    if (!InboxCopy::isSafeName(rawName)) {
        appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Refused a dropped file without a usable name: ") +
                                                       url.toString());
        return false;
    }
    const QString name = QFile::decodeName(rawName);

    AppState &state = *m_deps.state;
    state.setDroppedFile(DroppedFile{url, name});
    state.setUploadProgress(0);
    state.setFileDragOver(false);
    state.setPromptContext(PromptContext::file(name, url));
    m_deps.engine->performDrop(uploadDuration);

    const QString inbox = m_deps.inboxDir;
    QObject *context = &m_context;
    AppState *statePtr = &state;
    // Captures values and plain pointers but not the handler itself, as the work runs on another
    // thread.
    m_deps.runInBackground([inbox, path, rawName, name, url, context, statePtr] {
        const InboxCopy::Result copied = InboxCopy::copy(inbox, path, rawName);
        // Queued, so the state is changed on the thread of the context object and after handle()
        // has returned, even if the copy was run at once.
        QMetaObject::invokeMethod(context, [copied, name, url, statePtr] {
            if (!copied.destination) {
                // The rest of the program keeps working on the file where it
                // lies; the page says the copy failed instead of "ready".
                appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Dropped file not copied: ") + copied.error);
                const OptionalDroppedFile current = statePtr->droppedFile();
                // A later drop has taken the page: this failure is not its.
                if (current && current->url == url)
                    statePtr->setDroppedFile(DroppedFile{url, name, copied.reason});
                return;
            }
            // The page and the prompt context both move to the copy, under the name the file was
            // dropped with.
            const QUrl destination = urlForPath(*copied.destination);
            statePtr->setDroppedFile(DroppedFile{destination, name});
            statePtr->setPromptContext(PromptContext::file(name, destination));
        }, Qt::QueuedConnection);
    });

    m_deps.center->post(IslandNotification::botGulp);
    m_deps.sound->play(QStringLiteral("approve"));
    m_deps.center->post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::happy));
    m_deps.center->post(IslandNotification::botMorphTo, 0.0);

    // Duration and start time are set before the view changes, so that the uploading page finds
    // them in place.
    state.setUploadDuration(uploadDuration);
    state.setUploadStartTime(m_deps.clock->now());
    state.setView(IslandView::uploading);
    playTicks(progressDelay, uploadDuration);

    std::weak_ptr<bool> alive = m_alive;
    // (1.3 + 2.4) * 1000 gives 3700 ms; rounding keeps a floating-point result just below that
    // from losing a millisecond.
    const auto doneMs = std::llround((progressDelay + uploadDuration) * 1000);
    m_deps.scheduler->after(doneMs, [this, alive] {
        if (!alive.lock())
            return;
        m_deps.sound->play(QStringLiteral("approve"));
        m_deps.center->post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::happy));
    });
    // One second after the closing sound, at 4700 ms, the progress is reset and the choose page
    // takes over.
    m_deps.scheduler->after(doneMs + 1000, [this, alive] {
        if (!alive.lock())
            return;
        m_deps.state->setUploadProgress(0);
        m_deps.state->setUploadStartTime(std::nullopt);
        m_deps.state->setView(IslandView::choose);
    });
    return true;
}

void FileDropHandler::playTicks(double delay, double duration)
{
    // Ticks count from the moment the progress starts, not from the drop.
    const std::int64_t start = m_deps.clock->monotonicMs() + std::llround(delay * 1000);
    auto last = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<bool> alive = m_alive;
    // The loop refers to itself weakly; a strong reference would form a cycle and it would never
    // be freed.
    std::weak_ptr<std::function<void()>> weakPoll = poll;
    *poll = [this, alive, start, duration, last, weakPoll] {
        if (!alive.lock())
            return;
        // Negative before the start, hence the clamp to 0. At 600 ms of 2.4 s, p is 0.25 and the
        // step is 2. A late poll that passes several steps plays one tick.
        const double p = std::clamp((m_deps.clock->monotonicMs() - start) / 1000.0 / duration, 0.0, 1.0);
        const int step = int(p * 10);
        if (step > *last) {
            m_deps.sound->play(QStringLiteral("tick"));
            *last = step;
        }
        // Polling ends once step 9 or 10 has been reached, so the end of the upload is left to the
        // closing sound in handle().
        if (*last < 9) {
            if (auto next = weakPoll.lock())
                m_deps.scheduler->after(80, [next] { (*next)(); });
        }
    };
    // The scheduled copies hold the loop alive until its last tick.
    auto holder = poll;
    m_deps.scheduler->after(80, [holder] { (*holder)(); });
}
