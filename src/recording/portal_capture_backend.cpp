/*
 * Captures a screen that the desktop's ScreenCast portal shares over PipeWire. Starting a stream
 * runs a chain of D-Bus requests on the main thread, which yields a PipeWire descriptor and a node
 * id; these go to the frame source, and only then does the inner stream start. PipeWire's thread
 * stores the newest picture under a mutex, and the capture thread samples it at the recording's
 * rate. The portal session must stay open while recording, so its flow object is kept until the
 * stream stops or is destroyed.
 */
#include "recording/portal_capture_backend.h"

#include "recording/frame_source.h"

#include "platform/desktop_session.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/param/video/type-info.h>
#include <spa/utils/result.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenCast = QStringLiteral("org.freedesktop.portal.ScreenCast");

using Clock = std::chrono::steady_clock;

// ---- PipeWire -----------------------------------------------------------------------------

// The stream of one portal node, read on PipeWire's own thread; the newest
// picture is kept and sampled at the recording's rate, so that a still
// screen (the compositor sends frames only on change) still makes a movie
// of the right length.
class PipeWireFrameSource final : public FrameSource
{
public:
    ~PipeWireFrameSource() override { close(); }

    // Takes ownership of `fd` and must come before open(). Until PipeWire is given the descriptor,
    // close() is what releases it.
    void setRemote(int fd, std::uint32_t node)
    {
        m_fd = fd;
        m_node = node;
    }

    // Builds the connection step by step and then waits for a first picture. A failing step just
    // returns its text: what was already created stays in the members, and close() tears it down
    // at the latest from the destructor.
    std::optional<QString> open(StreamConfiguration &config) override
    {
        // Time between two frames: 30 a second gives 33333 µs. The lower bound of 1 keeps a zero
        // rate from dividing by zero.
        m_interval = std::chrono::microseconds(1000000 / std::max(1, config.minimumFrameIntervalDen));
        // The static makes pw_init run once per process, however many recordings are made.
        static const bool initialised = [] {
            pw_init(nullptr, nullptr);
            return true;
        }();
        (void)initialised;
        m_loop = pw_thread_loop_new("pebblo-screencast", nullptr);
        if (!m_loop)
            return QCoreApplication::translate("Recording", "No se puede iniciar PipeWire.");
        m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), nullptr, 0);
        if (!m_context)
            return QCoreApplication::translate("Recording", "No se puede iniciar PipeWire.");
        if (pw_thread_loop_start(m_loop) < 0)
            return QCoreApplication::translate("Recording", "No se puede iniciar PipeWire.");
        // The loop's thread is already running, so the objects below are created under its lock;
        // otherwise callbacks could arrive while they are half set up.
        pw_thread_loop_lock(m_loop);
        // The context owns the descriptor from here on.
        m_core = pw_context_connect_fd(m_context, std::exchange(m_fd, -1), nullptr, 0);
        if (!m_core) {
            pw_thread_loop_unlock(m_loop);
            return QCoreApplication::translate("Recording", "No se puede conectar con PipeWire para recibir la pantalla.");
        }
        // The node goes when the desktop stops sharing; the stream itself
        // only waits for it to come back.
        m_registry = pw_core_get_registry(m_core, PW_VERSION_REGISTRY, 0);
        // PipeWire keeps a pointer to the event table and does not copy it, so the table must
        // outlive the listener; hence static. The table for the stream events below follows the
        // same rule.
        static const pw_registry_events registryEvents = [] {
            pw_registry_events e{};
            e.version = PW_VERSION_REGISTRY_EVENTS;
            e.global_remove = &PipeWireFrameSource::onGlobalRemoved;
            return e;
        }();
        pw_registry_add_listener(m_registry, &m_registryListener, &registryEvents, this);
        m_stream = pw_stream_new(m_core, "Pebblo",
                                 pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                   PW_KEY_MEDIA_ROLE, "Screen", nullptr));
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.state_changed = &PipeWireFrameSource::onState;
            e.param_changed = &PipeWireFrameSource::onParam;
            e.process = &PipeWireFrameSource::onProcess;
            return e;
        }();
        pw_stream_add_listener(m_stream, &m_listener, &events, this);

        std::uint8_t buffer[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_rectangle minSize = SPA_RECTANGLE(1, 1), maxSize = SPA_RECTANGLE(8192, 8192),
                            defSize = SPA_RECTANGLE(1920, 1080);
        // A minimum of 0/1 also admits sources with a variable rate, which send a picture only
        // when something changes.
        const spa_fraction minRate = SPA_FRACTION(0, 1), maxRate = SPA_FRACTION(240, 1),
                           defRate = SPA_FRACTION(30, 1);
        const spa_pod *params[1];
        // In an enum choice the first value is the default and the rest are the alternatives, so
        // the count is 5 for four formats and BGRx stands twice. take() can convert exactly these
        // four.
        params[0] = static_cast<const spa_pod *>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
            SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
            SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_RGBx,
                                   SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBA),
            SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defSize, &minSize, &maxSize),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&defRate, &minRate, &maxRate)));
        const int rc = pw_stream_connect(m_stream, PW_DIRECTION_INPUT, m_node,
                                         pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
                                         params, 1);
        // Must be released before the wait below: the callbacks run under this lock, and without
        // them no first picture would ever come.
        pw_thread_loop_unlock(m_loop);
        if (rc < 0)
            return QCoreApplication::translate("Recording", "No se puede recibir la pantalla compartida (PipeWire: %1).")
                .arg(QString::fromUtf8(spa_strerror(rc)));

        // The size is known once the first picture came.
        std::unique_lock lock(m_mutex);
        // Wakes early on a picture, an end or an error, and gives up after ten seconds. An error
        // wins over a picture that also came; without a picture, the text tells a stopped share
        // from a silent desktop.
        const bool came = m_changed.wait_for(lock, std::chrono::seconds(10),
                                             [this] { return m_latest || m_ended || m_error; });
        if (m_error)
            return *m_error;
        if (!came || !m_latest)
            return m_ended ? QCoreApplication::translate("Recording", "Se ha dejado de compartir la pantalla antes de empezar a grabar.")
                           : QCoreApplication::translate("Recording", "El escritorio no ha enviado ninguna imagen de la pantalla.");
        // Rounds down to an even number, at least 2: 1081 becomes 1080. H.264 with the usual 4:2:0
        // colour needs even sides.
        auto even = [](int v) { return std::max(2, (v / 2) * 2); };
        const double longer = std::max(m_latest->width, m_latest->height);
        // Limits the longer side to 3840 and never enlarges: 5120x2880 gives 0.75 and so
        // 3840x2160, while 2560x1440 keeps its size. Only the movie's size changes here; the
        // frames from run() keep the size of the picture.
        const double s = std::min(1.0, 3840.0 / longer);
        config.width = even(int(m_latest->width * s));
        config.height = even(int(m_latest->height * s));
        return std::nullopt;
    }

    // Delivers `m_latest` once per interval, whether or not it changed. It relies on open() having
    // succeeded, which guarantees that a picture exists.
    std::optional<QString> run(const std::atomic<bool> &stop, const std::function<void(VideoFrame)> &deliver) override
    {
        const auto t0 = Clock::now();
        auto next = t0;
        for (;;) {
            std::shared_ptr<Picture> picture;
            {
                std::unique_lock lock(m_mutex);
                // The timeout is the frame clock: a new picture wakes the wait but does not
                // satisfy the predicate, so it never causes an extra frame. `stop` is seen at the
                // latest when the current interval ends, even if nobody notifies.
                m_changed.wait_until(lock, next, [this, &stop] { return stop || m_ended || m_error; });
                if (m_error) {
                    auto error = *m_error;
                    // The mutex must be free before close(), which joins PipeWire's thread: a
                    // callback there may be waiting for this same mutex.
                    lock.unlock();
                    close();
                    return error;
                }
                if (stop || m_ended)
                    break;
                picture = m_latest;
            }
            const auto now = Clock::now();
            VideoFrame frame;
            frame.width = picture->width;
            frame.height = picture->height;
            frame.stride = picture->width * 4;
            frame.data = picture->pixels.data();
            // Shares ownership of the pixels, so `data` stays valid after a newer picture has
            // replaced this one in `m_latest`.
            frame.keep = picture;
            // Real elapsed time, not a frame count, so a late frame carries its true moment and
            // the movie keeps its length.
            frame.ptsUs = std::chrono::duration_cast<std::chrono::microseconds>(now - t0).count();
            deliver(std::move(frame));
            next += m_interval;
            // With 33 ms steps, a frame due at 100 and delivered at 170 moves `next` to 133; 170
            // is past 166, so `next` becomes 170. One frame follows at once and the regular
            // spacing resumes from there.
            if (now > next + m_interval)
                next = now; // fell behind: no burst to catch up
        }
        close();
        return std::nullopt;
    }

    // The portal's session closed: the user stopped sharing.
    void end()
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        m_changed.notify_all();
    }

private:
    // Never changed once it is published in `m_latest`: take() makes a new one each time, so
    // readers need the mutex only to copy the pointer.
    struct Picture
    {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels; // BGRX, tightly packed
    };

    static void onState(void *data, pw_stream_state, pw_stream_state state, const char *error)
    {
        auto *self = static_cast<PipeWireFrameSource *>(data);
        std::lock_guard lock(self->m_mutex);
        // An error makes open() or run() return its text, while a plain disconnection only ends
        // the recording. Other states change nothing, and the waiters just check their conditions
        // again.
        if (state == PW_STREAM_STATE_ERROR)
            self->m_error = QCoreApplication::translate("Recording", "Se ha perdido la pantalla compartida: %1")
                                .arg(QString::fromUtf8(error ? error : "PipeWire"));
        else if (state == PW_STREAM_STATE_UNCONNECTED)
            self->m_ended = true;
        self->m_changed.notify_all();
    }

    static void onGlobalRemoved(void *data, std::uint32_t id)
    {
        auto *self = static_cast<PipeWireFrameSource *>(data);
        // The registry reports every object that goes away; only the shared node ends the capture.
        if (id != self->m_node)
            return;
        std::lock_guard lock(self->m_mutex);
        self->m_ended = true;
        self->m_changed.notify_all();
    }

    static void onParam(void *data, std::uint32_t id, const spa_pod *param)
    {
        auto *self = static_cast<PipeWireFrameSource *>(data);
        // A null param means that the format was cleared; the last known one is then kept.
        if (!param || id != SPA_PARAM_Format)
            return;
        spa_video_info_raw info{};
        if (spa_format_video_raw_parse(param, &info) < 0)
            return;
        self->m_format = info.format;
        self->m_width = int(info.size.width);
        self->m_height = int(info.size.height);
        // Pictures in memory we can read, not GPU buffers.
        std::uint8_t buffer[256];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_pod *params[1];
        // The data types are a bit mask, so both kinds of memory are offered together.
        // PW_STREAM_FLAG_MAP_BUFFERS maps the descriptor kind, so take() finds a pointer in both
        // cases.
        params[0] = static_cast<const spa_pod *>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
        pw_stream_update_params(self->m_stream, params, 1);
    }

    static void onProcess(void *data)
    {
        auto *self = static_cast<PipeWireFrameSource *>(data);
        pw_buffer *newest = nullptr;
        // Only the newest queued buffer matters.
        while (pw_buffer *b = pw_stream_dequeue_buffer(self->m_stream)) {
            // Older buffers go straight back. Each dequeued buffer has to be queued again, or the
            // producer runs out of them and the pictures stop.
            if (newest)
                pw_stream_queue_buffer(self->m_stream, newest);
            newest = b;
        }
        if (!newest)
            return;
        // The pixels are copied before the buffer is returned, because the producer may overwrite
        // it from then on.
        self->take(newest->buffer);
        pw_stream_queue_buffer(self->m_stream, newest);
    }

    void take(spa_buffer *buffer)
    {
        // A rejected buffer leaves the previous picture in `m_latest`, so the recording repeats
        // that one instead of showing a damaged frame.
        if (auto *header = static_cast<spa_meta_header *>(spa_buffer_find_meta_data(buffer, SPA_META_Header, sizeof(spa_meta_header)));
            header && (header->flags & SPA_META_HEADER_FLAG_CORRUPTED))
            return;
        if (buffer->n_datas < 1 || !buffer->datas[0].data || !buffer->datas[0].chunk
            || buffer->datas[0].chunk->size == 0 || m_width <= 0 || m_height <= 0)
            return;
        const spa_data &d = buffer->datas[0];
        // Rows may be padded, so the chunk's stride counts; without a positive one they are read
        // as packed, for example 7680 bytes for a width of 1920.
        const int stride = d.chunk->stride > 0 ? d.chunk->stride : m_width * 4;
        if (std::size_t(stride) * (m_height - 1) + std::size_t(m_width) * 4 > d.maxsize - d.chunk->offset)
            return;
        const auto *src = static_cast<const std::uint8_t *>(d.data) + d.chunk->offset;
        auto picture = std::make_shared<Picture>();
        picture->width = m_width;
        picture->height = m_height;
        picture->pixels.resize(std::size_t(m_width) * m_height * 4);
        // The two RGB orders need red and blue exchanged; the BGR orders already have the layout
        // of VideoFrame and are copied row by row.
        const bool swap = m_format == SPA_VIDEO_FORMAT_RGBx || m_format == SPA_VIDEO_FORMAT_RGBA;
        for (int y = 0; y < m_height; ++y) {
            const std::uint8_t *in = src + std::size_t(y) * stride;
            std::uint8_t *out = picture->pixels.data() + std::size_t(y) * m_width * 4;
            if (!swap) {
                std::memcpy(out, in, std::size_t(m_width) * 4);
                continue;
            }
            for (int x = 0; x < m_width; ++x) {
                // The bytes 10, 20, 30, 0 (R, G, B, unused) become 30, 20, 10, 255.
                out[4 * x] = in[4 * x + 2];
                out[4 * x + 1] = in[4 * x + 1];
                out[4 * x + 2] = in[4 * x];
                out[4 * x + 3] = 0xff;
            }
        }
        // Locked only to swap the pointer: the copying above takes far longer and would hold up
        // run().
        std::lock_guard lock(m_mutex);
        m_latest = std::move(picture);
        m_changed.notify_all();
    }

    // Runs at the end of run() and again from the destructor; each member is reset once it is
    // released, so the second pass finds nothing to do. Call it neither from PipeWire's thread nor
    // with `m_mutex` held.
    void close()
    {
        // Stops and joins the thread first, so that no callback runs while its objects are
        // destroyed. The rest goes in reverse order of dependence: stream and registry before the
        // core, the core before its context, the loop last.
        if (m_loop)
            pw_thread_loop_stop(m_loop);
        if (m_stream) {
            pw_stream_destroy(m_stream);
            m_stream = nullptr;
        }
        if (m_registry) {
            spa_hook_remove(&m_registryListener);
            pw_proxy_destroy(reinterpret_cast<pw_proxy *>(m_registry));
            m_registry = nullptr;
        }
        if (m_core) {
            pw_core_disconnect(m_core);
            m_core = nullptr;
        }
        if (m_context) {
            pw_context_destroy(m_context);
            m_context = nullptr;
        }
        if (m_loop) {
            pw_thread_loop_destroy(m_loop);
            m_loop = nullptr;
        }
        // Still set only when open() never got as far as handing the descriptor to PipeWire.
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
    }

    // -1 when there is none or when PipeWire has taken it over.
    int m_fd = -1;
    std::uint32_t m_node = PW_ID_ANY;
    std::chrono::microseconds m_interval{33333};
    pw_thread_loop *m_loop = nullptr;
    pw_context *m_context = nullptr;
    pw_core *m_core = nullptr;
    pw_stream *m_stream = nullptr;
    spa_hook m_listener{};
    pw_registry *m_registry = nullptr;
    spa_hook m_registryListener{};
    // Written on PipeWire's thread before any picture.
    std::uint32_t m_format = SPA_VIDEO_FORMAT_UNKNOWN;
    int m_width = 0;
    int m_height = 0;

    // Guards `m_latest`, `m_ended` and `m_error`, which PipeWire's thread, the main thread and the
    // capture thread share.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::shared_ptr<Picture> m_latest;
    // Like `m_error`, never reset: one source serves one recording.
    bool m_ended = false;
    std::optional<QString> m_error;
};

// ---- the portal ---------------------------------------------------------------------------

// CreateSession, SelectSources (one monitor), Start (the desktop's dialog)
// and OpenPipeWireRemote, each answered asynchronously on the main thread.
class PortalFlow : public QObject
{
    Q_OBJECT
public:
    // Whoever receives the result owns `fd` and has to close it.
    struct Result
    {
        int fd = -1;
        std::uint32_t node = 0;
    };
    using Done = std::function<void(std::optional<Result>, std::optional<QString> error)>;

    PortalFlow(QDBusConnection bus, Done done) : m_bus(std::move(bus)), m_done(std::move(done)) {}
    // Destroying the flow ends the sharing, so it must live as long as the recording does.
    ~PortalFlow() override { closeSession(); }

    std::function<void()> onClosed; // the user stopped sharing

    // Can report failure before it returns, when there is no bus; the owner must have stored
    // everything its callback uses by then.
    void begin()
    {
        if (!m_bus.isConnected())
            return finish(QCoreApplication::translate("Recording", "No hay bus de sesión: no se puede pedir la pantalla al escritorio."));
        QVariantMap options{{QStringLiteral("session_handle_token"), token()}};
        request(QStringLiteral("CreateSession"), {options}, Step::created);
    }

    void closeSession()
    {
        if (m_session.isEmpty())
            return;
        // Sent without waiting for an answer. The Closed signal is disconnected right after, so
        // that our own closing is not reported as the user ending the share.
        QDBusMessage close = QDBusMessage::createMethodCall(kPortalService, m_session,
                                                            QStringLiteral("org.freedesktop.portal.Session"),
                                                            QStringLiteral("Close"));
        m_bus.call(close, QDBus::NoBlock);
        m_bus.disconnect(QString(), m_session, QStringLiteral("org.freedesktop.portal.Session"),
                         QStringLiteral("Closed"), this, SLOT(sessionClosed()));
        m_session.clear();
    }

private slots:
    void response(uint code, const QVariantMap &results)
    {
        // Every request has its own object path, and the next request() overwrites
        // `m_requestPath`, so this subscription has to go first.
        m_bus.disconnect(QString(), m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                         QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
        if (code == 1)
            return finish(QCoreApplication::translate("Recording", "Has cancelado la grabación en el diálogo del escritorio."));
        if (code != 0)
            return finish(QCoreApplication::translate("Recording", "El escritorio no ha dado acceso a la pantalla."));
        switch (m_step) {
        case Step::created: {
            m_session = results.value(QStringLiteral("session_handle")).toString();
            if (m_session.isEmpty())
                return finish(QCoreApplication::translate("Recording", "El portal de captura de pantalla no ha abierto una sesión."));
            // Subscribed before the next request, so a session that the desktop closes while its
            // dialog is open is noticed too.
            m_bus.connect(QString(), m_session, QStringLiteral("org.freedesktop.portal.Session"),
                          QStringLiteral("Closed"), this, SLOT(sessionClosed()));
            // The numbers are wrapped as uint because D-Bus types are strict: a plain int would go
            // out as a signed value, which the portal does not accept for these options.
            QVariantMap options{{QStringLiteral("handle_token"), token()},
                                {QStringLiteral("types"), QVariant::fromValue(uint(1))}, // monitors
                                {QStringLiteral("multiple"), false},
                                {QStringLiteral("cursor_mode"), QVariant::fromValue(uint(2))}}; // drawn in
            request(QStringLiteral("SelectSources"), {QVariant::fromValue(QDBusObjectPath(m_session)), options},
                    Step::selected);
            return;
        }
        case Step::selected: {
            QVariantMap options{{QStringLiteral("handle_token"), token()}};
            request(QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(m_session)), QString(), options},
                    Step::started);
            return;
        }
        case Step::started: {
            std::optional<std::uint32_t> node;
            // Const on purpose: on a const QDBusArgument the begin and end calls read, on a
            // non-const one they write.
            const QDBusArgument streams = results.value(QStringLiteral("streams")).value<QDBusArgument>();
            if (streams.currentType() == QDBusArgument::ArrayType) {
                streams.beginArray();
                while (!streams.atEnd()) {
                    uint id = 0;
                    QVariantMap properties;
                    streams.beginStructure();
                    streams >> id >> properties;
                    streams.endStructure();
                    // Keeps the first stream and reads past the others. An optional is used so
                    // that "none" does not depend on a special node number.
                    if (!node)
                        node = id;
                }
                streams.endArray();
            }
            if (!node)
                return finish(QCoreApplication::translate("Recording", "El escritorio no ha compartido ninguna pantalla."));
            m_node = *node;
            openRemote();
            return;
        }
        }
    }

    void sessionClosed()
    {
        // Cleared first, because the session no longer exists and finish() would otherwise send it
        // a Close.
        m_session.clear();
        // `m_done` still set means that the flow had not finished, so the closing is a failure to
        // start. Afterwards it means that sharing ended, which is for `onClosed`.
        if (m_done)
            return finish(QCoreApplication::translate("Recording", "El escritorio ha cerrado la sesión de captura."));
        if (onClosed)
            onClosed();
    }

private:
    enum class Step { created, selected, started };

    // Process 4321 yields pebblo4321_1, then pebblo4321_2. The counter gives each request of this
    // flow its own path, and only characters allowed in an object path are used.
    QString token() { return QStringLiteral("pebblo%1_%2").arg(::getpid()).arg(++m_tokens); }

    // Sends one portal call and returns; response() continues from `step`. The last argument must
    // be the options map, holding a handle_token or, for CreateSession, a session_handle_token.
    void request(const QString &method, const QVariantList &args, Step step)
    {
        m_step = step;
        // The request's object path is known before the call, so its answer
        // cannot come before we listen for it.
        QString sender = m_bus.baseService().mid(1);
        // The portal builds the path from our bus name without its colon and with dots replaced:
        // :1.42 becomes 1_42, and the path ends in request/1_42/pebblo4321_1.
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QVariantMap options = args.last().toMap();
        const QString handle = options.value(QStringLiteral("handle_token"),
                                             options.value(QStringLiteral("session_handle_token")))
                                   .toString();
        // CreateSession's own request takes a handle_token too.
        QVariantList sent = args;
        QVariantMap withToken = options;
        withToken.insert(QStringLiteral("handle_token"), handle);
        sent.last() = withToken;
        m_requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, handle);
        m_bus.connect(QString(), m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                      QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
        QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenCast, method);
        call.setArguments(sent);
        // The 30 seconds limit only the reply that accepts the request. The user's choice arrives
        // later as a Response signal, so the dialog may stay open for longer.
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 30000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            // Acceptance needs no action: the outcome comes through response().
            if (!reply.isError())
                return;
            m_bus.disconnect(QString(), m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                             QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
            finish(callError(reply.error()));
        });
    }

    // Unlike the calls before it, this one has no Request object: the descriptor is in the
    // method's reply, so request() is not used.
    void openRemote()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenCast,
                                                           QStringLiteral("OpenPipeWireRemote"));
        call.setArguments({QVariant::fromValue(QDBusObjectPath(m_session)), QVariantMap()});
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 30000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
            if (reply.isError())
                return finish(callError(reply.error()));
            // Duplicated because the reply object closes its own descriptor when it goes out of
            // scope; the copy belongs to the receiver of Result.
            const int fd = reply.value().isValid() ? ::dup(reply.value().fileDescriptor()) : -1;
            if (fd < 0)
                return finish(QCoreApplication::translate("Recording", "El portal no ha dado acceso a PipeWire."));
            // Emptied before the call: from here on sessionClosed() treats a closing as the end of
            // sharing. The session stays open.
            if (auto done = std::exchange(m_done, {}))
                done(Result{fd, m_node}, std::nullopt);
        });
    }

    static QString callError(const QDBusError &error)
    {
        // These four kinds mean that no portal, or none with ScreenCast, answers on this desktop,
        // so the user gets a single explanation.
        if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::UnknownObject
            || error.type() == QDBusError::UnknownInterface || error.type() == QDBusError::UnknownMethod)
            return QCoreApplication::translate("Recording", "Este escritorio no ofrece la grabación de pantalla por el portal "
                                  "(xdg-desktop-portal con ScreenCast).");
        if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
            return QCoreApplication::translate("Recording", "El portal de captura de pantalla no responde.");
        return QCoreApplication::translate("Recording", "El portal de captura de pantalla ha fallado: %1").arg(error.message());
    }

    // The one way to fail: closes the session, then reports the error, at most once since `m_done`
    // is moved out first. The callback may drop this flow, so nothing touches the members
    // afterwards.
    void finish(const QString &error)
    {
        closeSession();
        if (auto done = std::exchange(m_done, {}))
            done(std::nullopt, error);
    }

    QDBusConnection m_bus;
    Done m_done;
    Step m_step = Step::created;
    QString m_requestPath;
    QString m_session;
    std::uint32_t m_node = 0;
    int m_tokens = 0;
};

// Runs `fn` from the event loop, after the current call has returned, even when called on the main
// thread. Without an application object `fn` is dropped.
void onMain(std::function<void()> fn)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

class PortalCaptureStream final : public CaptureStream
{
public:
    // The inner stream is given this stream's identity, so its events match the object the
    // recorder holds. `m_source` has to be declared before `m_inner`, whose initialiser uses it.
    PortalCaptureStream(QDBusConnection bus, const CaptureDisplay &display, const StreamConfiguration &config,
                        CaptureStream::Events events)
        : m_bus(std::move(bus)), m_source(std::make_shared<PipeWireFrameSource>()),
          m_inner(makeSourcedStream(m_source, display, config, std::move(events), nullptr, identity()))
    {
    }
    // Callbacks that arrive later hold a weak reference to this flag and see that `this` must not
    // be touched.
    ~PortalCaptureStream() override { *m_alive = false; dropFlow(); }

    std::optional<QString> addRecordingOutput(std::shared_ptr<RecordingOutput> output) override
    {
        return m_inner->addRecordingOutput(std::move(output));
    }
    std::optional<QString> addStreamOutput(std::shared_ptr<StreamOutput> output, StreamOutputType type) override
    {
        return m_inner->addStreamOutput(std::move(output), type);
    }

    void startCapture(Done done) override
    {
        // `m_asked` is never reset, so a stream can be started once, even if that start failed or
        // was cancelled.
        if (m_flow || m_asked) {
            onMain([done] { done(QCoreApplication::translate("Recording", "La captura ya está en marcha.")); });
            return;
        }
        m_asked = true;
        m_starting = done;
        std::weak_ptr<bool> alive = m_alive;
        m_flow = new PortalFlow(m_bus, [this, alive](std::optional<PortalFlow::Result> result, std::optional<QString> error) {
            auto lock = alive.lock();
            if (!lock || !*lock)
                return;
            // Empty when stopCapture() has already answered the start; a descriptor that comes
            // after that has no other owner and is closed here.
            auto done = std::exchange(m_starting, {});
            if (!done) {
                if (result)
                    ::close(result->fd);
                return;
            }
            if (!result) {
                // This runs inside the flow's own finish(), which is why dropFlow() uses
                // deleteLater() instead of deleting it.
                dropFlow();
                done(error);
                return;
            }
            // Order matters: the inner stream opens the source, which by then needs its descriptor
            // and node.
            m_source->setRemote(result->fd, result->node);
            m_inner->startCapture(done);
        });
        // Weak, so that the flow does not keep the source alive.
        std::weak_ptr<PipeWireFrameSource> source = m_source;
        m_flow->onClosed = [source] {
            if (auto s = source.lock())
                s->end();
        };
        // Last, because begin() may fail at once and its callback reads `m_starting` and `m_flow`.
        m_flow->begin();
    }

    void stopCapture(Done done) override
    {
        // A stored start callback means that the portal has not answered yet and the inner stream
        // was never started. Both callers are then answered here, the start with an error before
        // the stop with success.
        if (auto starting = std::exchange(m_starting, {})) {
            // Stopped while the desktop's dialog is up: nothing was recorded.
            dropFlow();
            onMain([starting, done] {
                starting(QCoreApplication::translate("Recording", "Grabación cancelada antes de empezar."));
                done(std::nullopt);
            });
            return;
        }
        // The session is closed only after the inner stream has taken the stop. `done` runs even
        // when this object is gone by then; only dropFlow() needs it alive.
        m_inner->stopCapture([this, alive = std::weak_ptr<bool>(m_alive), done](std::optional<QString> error) {
            if (auto lock = alive.lock(); lock && *lock)
                dropFlow();
            done(error);
        });
    }

private:
    // Closes the session now, as the deletion waits for the event loop. With `m_flow` cleared, a
    // second call does nothing.
    void dropFlow()
    {
        if (!m_flow)
            return;
        m_flow->closeSession();
        m_flow->deleteLater();
        m_flow.clear();
    }

    QDBusConnection m_bus;
    std::shared_ptr<PipeWireFrameSource> m_source;
    std::shared_ptr<CaptureStream> m_inner;
    QPointer<PortalFlow> m_flow;
    // Set from startCapture() until the portal answers or the stop cancels it; whoever moves it
    // out has to answer it.
    Done m_starting;
    bool m_asked = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace

PortalCaptureBackend::PortalCaptureBackend(std::optional<QDBusConnection> bus)
    : m_bus(bus ? *bus : QDBusConnection::sessionBus())
{
}

// Always one entry, because an application learns which monitor is shared only after the desktop's
// dialog. The geometry is a placeholder from the primary screen; the source's open() later sets
// the real movie size.
std::vector<CaptureDisplay> PortalCaptureBackend::displays() const
{
    CaptureDisplay d;
    d.name = QCoreApplication::translate("Recording", "La pantalla que elijas en el escritorio");
    if (QGuiApplication::primaryScreen()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double ratio = screen->devicePixelRatio();
        const QRect g = screen->geometry();
        // Qt reports size and position in scaled units, the capture wants pixels: 1280x720 at a
        // ratio of 1.5 gives 1920x1080.
        d.geometry = QRect(g.topLeft() * ratio, g.size() * ratio);
        d.scale = ratio;
    } else {
        d.geometry = QRect(0, 0, 1920, 1080);
    }
    // Derived from a fixed text and not from a monitor, so each call returns the same id.
    d.displayID = std::uint32_t(qHash(QStringLiteral("portal")));
    return {d};
}

std::shared_ptr<CaptureStream> PortalCaptureBackend::makeStream(const CaptureDisplay &display,
                                                                const StreamConfiguration &config,
                                                                CaptureStream::Events events)
{
    // Nothing is asked of the desktop yet; its dialog appears only on startCapture().
    return std::make_shared<PortalCaptureStream>(m_bus, display, config, std::move(events));
}

bool PortalCaptureBackend::isWaylandSession()
{
    return DesktopSession::isWayland();
}

#include "portal_capture_backend.moc"

void DesktopScreenPicker::present(const std::vector<CaptureDisplay> &displays)
{
    // With nothing to offer, the observer gets no answer at all.
    if (displays.empty())
        return;
    const CaptureDisplay chosen = displays.front();
    // Answered after present() returns, as a chooser window would.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this, chosen] {
        // Checked at delivery, not when queued: a picker switched off in the meantime, or left
        // without an observer, stays silent.
        if (m_active && m_observer.didSelect)
            m_observer.didSelect(chosen);
    }, Qt::QueuedConnection);
}
