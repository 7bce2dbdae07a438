/*
 * Records a screen, or frames handed over by a FrameSource, into a fragmented MP4 with H.264 video
 * and optional AAC microphone sound. A stream object collects outputs, then starts a detached
 * capture thread that owns the work through a shared Pipeline. That thread opens the input and the
 * writer, starts an encoder thread and perhaps a microphone thread, and pushes frames through a
 * bounded queue. One atomic stop flag ends the loops; the capture thread then joins the others,
 * writes the trailer and frees everything. Callbacks are posted to the main thread.
 */
#include "recording/x11_capture_backend.h"

#include "recording/frame_source.h"

#include "platform/x11_display.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "recording/recording_libraries.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

// Incremented before it is returned, so the first identity is 1. Zero is left free, and
// X11CaptureStream relies on that to mean that no identity was passed in.
std::uint64_t nextCaptureIdentity()
{
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

namespace {

using Clock = std::chrono::steady_clock;

QString avError(int code)
{
    // Zero-filled, so the result is an empty string when the libraries could not be loaded.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (const RecordingLibraries *lib = RecordingLibraries::get())
        lib->av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// Runs fn on the main thread; dropped when the application is gone.
void onMain(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Queued even when the caller is already on the main thread, so a callback runs from the event
    // loop and not inside the call that posted it.
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// Reused frame buffers: a 1080p grab is 8 MB, and fresh allocations of that
// size fault in every page again.
class FramePool : public std::enable_shared_from_this<FramePool>
{
public:
    explicit FramePool(std::size_t bytes) : m_bytes(bytes) {}
    // Takes the most recently returned buffer or allocates one outside the lock. A reused buffer
    // still holds old pixels, so the caller has to overwrite all of it, as captureLoop does with
    // its memcpy.
    std::shared_ptr<std::uint8_t> acquire()
    {
        std::unique_ptr<std::uint8_t[]> buffer;
        {
            std::lock_guard lock(m_mutex);
            if (!m_free.empty()) {
                buffer = std::move(m_free.back());
                m_free.pop_back();
            }
        }
        if (!buffer)
            buffer.reset(new std::uint8_t[m_bytes]);
        // Weak, so a frame that a consumer still holds does not keep the pool alive. If the pool
        // has gone by the time the last holder lets go, the deleter frees the memory instead of
        // returning it.
        std::weak_ptr<FramePool> pool = shared_from_this();
        return std::shared_ptr<std::uint8_t>(buffer.release(), [pool](std::uint8_t *p) {
            if (auto owner = pool.lock(); owner && owner->m_free.size() < 12) {
                std::lock_guard lock(owner->m_mutex);
                owner->m_free.emplace_back(p);
                return;
            }
            delete[] p;
        });
    }

private:
    std::size_t m_bytes;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<std::uint8_t[]>> m_free;
};

// Everything one recording shares between its threads. The stream fills in the settings before
// launch, and the threads then read them without a lock. Each thread holds a shared pointer to
// this object, so it outlives the stream if need be.
struct Pipeline : std::enable_shared_from_this<Pipeline>
{
    QByteArray displayName;
    QByteArray preset;
    // Its geometry is in root window coordinates, and openCapture narrows it to the part that lies
    // on the root window.
    CaptureDisplay display;
    StreamConfiguration config;
    CaptureStream::Events streamEvents;
    std::uint64_t streamIdentity = 0;
    std::shared_ptr<RecordingOutput> output;
    // Read by the capture and microphone threads without a lock, which works because
    // addStreamOutput refuses new entries after launch.
    std::vector<std::pair<std::shared_ptr<StreamOutput>, StreamOutputType>> taps;
    std::shared_ptr<CaptureCounters> counters;
    // Frames from elsewhere than the X server when set.
    std::shared_ptr<FrameSource> source;
    // Set when the run starts; the writer's fields stay empty without it.
    const RecordingLibraries *lib = nullptr;

    // Set by a stop, by the stream's destructor, by either kind of failure and by the end of a
    // source. The capture and microphone loops test it once per round.
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> started{false};

    // The bounded queue between capture and encoder.
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<VideoFrame> queue;
    // Guarded by queueMutex. It differs from stopRequested: the encoder goes on until this is set
    // and the queue is empty, so frames queued before a stop still reach the movie.
    bool captureEnded = false;

    // Writer state; the muxer is shared by the video and audio threads.
    std::mutex muxMutex;
    AVFormatContext *format = nullptr;
    AVStream *videoStream = nullptr;
    AVStream *audioStream = nullptr;
    AVCodecContext *video = nullptr;
    AVCodecContext *audio = nullptr;
    pa_simple *microphone = nullptr;
    // Goes from false to true once and stays there. The first writer error is the one reported,
    // and a set flag also holds back didFinish.
    std::atomic<bool> writerFailed{false};
    // Touched by the encoder thread alone, so it needs no lock.
    bool startReported = false;

    // Capture state (capture thread only).
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = 0;
    // Zero while the server has no segment attached, and release tests for that before detaching.
    xcb_shm_seg_t segment = 0;
    int shmId = -1;
    std::uint8_t *shmData = nullptr;
    bool hasXFixes = false;

    ~Pipeline() { release(); }

    // Runs at the end of run and again from the destructor. Each pointer is null after its turn,
    // so the second pass finds nothing to do. It also works when the libraries were not found: the
    // objects made through lib are then all null and lib is not dereferenced.
    void release()
    {
        if (video)
            lib->avcodec_free_context(&video);
        if (audio)
            lib->avcodec_free_context(&audio);
        if (format) {
            // run has normally closed the file already, and avio_closep leaves pb null. The file
            // is still open here only if set-up failed after creating it.
            if (format->pb)
                lib->avio_closep(&format->pb);
            lib->avformat_free_context(format);
            format = nullptr;
        }
        if (microphone) {
            lib->pa_simple_free(microphone);
            microphone = nullptr;
        }
        if (conn) {
            if (segment)
                xcb_shm_detach(conn, segment);
            xcb_disconnect(conn);
            conn = nullptr;
        }
        if (shmData) {
            shmdt(shmData);
            shmData = nullptr;
        }
    }

    // ---- set-up, on the capture thread --------------------------------------------

    std::optional<QString> openCapture()
    {
        conn = openX11Connection(displayName.isEmpty() ? nullptr : displayName.constData());
        if (!conn)
            return QStringLiteral("No se puede abrir la pantalla X11.");
        const xcb_setup_t *setup = xcb_get_setup(conn);
        xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
        root = screen->root;
        // The buffer size, the cursor drawing and the scaler's input format all assume four bytes
        // a pixel, so a 16-bit screen, for example, is refused.
        if (screen->root_depth != 24 && screen->root_depth != 32)
            return QStringLiteral("La pantalla tiene una profundidad de color que no se puede grabar (%1 bits).")
                .arg(screen->root_depth);
        const QRect rootRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
        // The X server rejects a grab that reaches outside the root window. With a 1920 wide root,
        // a display at x 1600 and 1280 wide is cut to 320 columns. The movie keeps the configured
        // size, so the scaler stretches whatever remains.
        const QRect area = display.geometry.intersected(rootRect);
        if (area.isEmpty())
            return QStringLiteral("La pantalla elegida ya no existe.");
        display.geometry = area;
        const xcb_query_extension_reply_t *shm = xcb_get_extension_data(conn, &xcb_shm_id);
        if (!shm || !shm->present)
            return QStringLiteral("El servidor X no ofrece memoria compartida (MIT-SHM).");
        // For 1920 by 1080 this is 8,294,400 bytes. The product is computed as size_t because the
        // first factor is converted before multiplying.
        const std::size_t bytes = std::size_t(area.width()) * area.height() * 4;
        shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (shmId < 0)
            return QStringLiteral("No se puede reservar memoria para la captura.");
        shmData = static_cast<std::uint8_t *>(shmat(shmId, nullptr, 0));
        // shmat signals failure with -1, not null. The pointer goes back to null so that release
        // does not detach it, and the segment is removed by hand because it would otherwise
        // outlive the process.
        if (shmData == reinterpret_cast<std::uint8_t *>(-1)) {
            shmData = nullptr;
            shmctl(shmId, IPC_RMID, nullptr);
            return QStringLiteral("No se puede reservar memoria para la captura.");
        }
        segment = xcb_generate_id(conn);
        // The checked form waits for the server's answer, so the server has attached or refused
        // before the segment is marked for removal. A server that cannot reach this machine's
        // shared memory is found out here and not at the first grab.
        xcb_generic_error_t *error = xcb_request_check(conn, xcb_shm_attach_checked(conn, segment, shmId, 0));
        // Marked for removal now: it goes when both sides have detached.
        shmctl(shmId, IPC_RMID, nullptr);
        if (error) {
            free(error);
            // Keeps release from detaching a segment the server never took.
            segment = 0;
            return QStringLiteral("El servidor X no acepta la memoria compartida de la captura.");
        }
        if (config.showsCursor) {
            const xcb_query_extension_reply_t *fixes = xcb_get_extension_data(conn, &xcb_xfixes_id);
            if (fixes && fixes->present) {
                // XFixes expects the version exchange before its other requests. Without the
                // extension the recording goes ahead and simply has no cursor.
                auto *version = xcb_xfixes_query_version_reply(conn, xcb_xfixes_query_version(conn, 4, 0), nullptr);
                hasXFixes = version != nullptr;
                free(version);
            }
        }
        return std::nullopt;
    }

    // Opens encoders and microphone first and creates the file last, so a missing codec or
    // microphone leaves no empty movie and does not truncate an existing one. Returns nullopt on
    // success. After a failure the half-built objects stay in their fields for release to free.
    std::optional<QString> openWriter()
    {
        const QByteArray path = output->outputPath().toLocal8Bit();
        // The container is named outright, so the extension of the path plays no part in choosing
        // it.
        int rc = lib->avformat_alloc_output_context2(&format, nullptr, "mp4", path.constData());
        if (rc < 0 || !format)
            return QStringLiteral("No se puede preparar el archivo de vídeo: %1").arg(avError(rc));
        const AVCodec *h264 = lib->avcodec_find_encoder_by_name("libx264");
        if (!h264)
            return QStringLiteral("Falta el codificador H.264 (libx264).");
        video = lib->avcodec_alloc_context3(h264);
        video->width = config.width;
        video->height = config.height;
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->time_base = AVRational{1, 90000};
        video->framerate = AVRational{config.minimumFrameIntervalDen, 1};
        video->gop_size = config.minimumFrameIntervalDen; // a fragment a second
        // Zero lets libavcodec pick the number of threads.
        video->thread_count = 0;
        // MP4 keeps the codec's parameter sets in its header and not among the packets. The flag
        // has to be set before avcodec_open2 to have that effect.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary *options = nullptr;
        lib->av_dict_set(&options, "preset", preset.constData(), 0);
        lib->av_dict_set(&options, "crf", "23", 0);
        rc = lib->avcodec_open2(video, h264, &options);
        // avcodec_open2 leaves the options it did not recognise in the dictionary, so it is freed
        // whether or not the call succeeded.
        lib->av_dict_free(&options);
        if (rc < 0)
            return QStringLiteral("No se puede abrir el codificador H.264: %1").arg(avError(rc));
        videoStream = lib->avformat_new_stream(format, nullptr);
        // Only a wish: avformat_write_header may choose another time base, which is why
        // writePacket rescales each packet.
        videoStream->time_base = video->time_base;
        lib->avcodec_parameters_from_context(videoStream->codecpar, video);

        if (config.captureMicrophone) {
            pa_sample_spec samples{PA_SAMPLE_FLOAT32LE, 48000, 2};
            pa_buffer_attr attr{};
            // The largest value leaves the buffer limit to the sound server. The fragment size
            // asks for 1024 samples of 2 channels at 4 bytes, 8192 bytes or about 21 ms at 48 kHz,
            // so that sound arrives in small steps.
            attr.maxlength = std::uint32_t(-1);
            attr.fragsize = 1024 * 2 * 4;
            int error = 0;
            microphone = lib->pa_simple_new(nullptr, "Pebblo", PA_STREAM_RECORD, nullptr, "Grabación de pantalla", &samples,
                                       nullptr, &attr, &error);
            // A microphone that was asked for but cannot be opened fails the whole start instead
            // of giving a silent movie.
            if (!microphone)
                return QStringLiteral("No se puede abrir el micrófono (%1). Desactiva Micrófono para grabar sin voz.")
                    .arg(QString::fromUtf8(lib->pa_strerror(error)));
            const AVCodec *aac = lib->avcodec_find_encoder(AV_CODEC_ID_AAC);
            if (!aac)
                return QStringLiteral("Falta el codificador AAC.");
            audio = lib->avcodec_alloc_context3(aac);
            // The encoder takes one plane per channel while the microphone delivers interleaved
            // samples; audioLoop separates them.
            audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
            audio->sample_rate = 48000;
            lib->av_channel_layout_default(&audio->ch_layout, 2);
            audio->bit_rate = 128000;
            audio->time_base = AVRational{1, 48000};
            if (format->oformat->flags & AVFMT_GLOBALHEADER)
                audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            rc = lib->avcodec_open2(audio, aac, nullptr);
            if (rc < 0)
                return QStringLiteral("No se puede abrir el codificador AAC: %1").arg(avError(rc));
            audioStream = lib->avformat_new_stream(format, nullptr);
            audioStream->time_base = audio->time_base;
            lib->avcodec_parameters_from_context(audioStream->codecpar, audio);
        }

        rc = lib->avio_open(&format->pb, path.constData(), AVIO_FLAG_WRITE);
        if (rc < 0)
            return QStringLiteral("No se puede crear el archivo de vídeo: %1").arg(avError(rc));
        // Every packet reaches the file at once: a still screen makes a few
        // bytes a frame, which would otherwise sit in the buffer for minutes.
        format->flush_packets = 1;
        AVDictionary *mux = nullptr;
        // Fragments: a movie cut short (a crash, a full disk) still plays.
        lib->av_dict_set(&mux, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
        // In microseconds, so one second. Keyframes are counted in frames: at 30 a second with
        // half of them dropped, they come two seconds apart, and this limit still closes a
        // fragment in between.
        lib->av_dict_set(&mux, "frag_duration", "1000000", 0);
        rc = lib->avformat_write_header(format, &mux);
        lib->av_dict_free(&mux);
        if (rc < 0)
            return QStringLiteral("No se puede escribir el archivo de vídeo: %1").arg(avError(rc));
        return std::nullopt;
    }

    // ---- events ---------------------------------------------------------------------

    void reportWriterFailure(const QString &error)
    {
        // The encoder and audio threads can fail at the same moment. The exchange lets exactly one
        // of them report.
        if (writerFailed.exchange(true))
            return;
        stopRequested = true;
        // The callback holds the output itself, so it does not need the pipeline to be alive when
        // it runs.
        auto out = output;
        onMain([out, error] {
            if (out->events().didFail)
                out->events().didFail(out->identity(), error);
        });
    }

    // Leaves writerFailed alone: losing the screen or the microphone ends the capture, but what
    // was recorded is still encoded and closed, and didFinish follows. Unlike the writer's report
    // it has no latch, so screen and microphone may each report.
    void reportStreamFailure(const QString &error)
    {
        stopRequested = true;
        const auto id = streamIdentity;
        auto events = streamEvents;
        onMain([events, id, error] {
            if (events.didStopWithError)
                events.didStopWithError(id, error);
        });
    }

    // Empties the encoder after a send, since one frame may yield no packet or several. EAGAIN
    // means it wants more input, and EOF means a flush is complete; both count as success. False
    // means the failure has already been reported.
    bool writePacket(AVCodecContext *codec, AVStream *stream)
    {
        AVPacket *packet = lib->av_packet_alloc();
        for (;;) {
            int rc = lib->avcodec_receive_packet(codec, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                break;
            if (rc < 0) {
                reportWriterFailure(QStringLiteral("Error del codificador: %1").arg(avError(rc)));
                lib->av_packet_free(&packet);
                return false;
            }
            // Timestamps come out in the encoder's units, and the muxer reads them in the stream's
            // units as they stand after the header was written.
            lib->av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Taken only around the muxer, so video and audio can encode in parallel.
            std::lock_guard lock(muxMutex);
            // Takes over the packet's data and leaves the packet blank, so the same one can be
            // filled again in the next round.
            rc = lib->av_interleaved_write_frame(format, packet);
            if (rc < 0) {
                reportWriterFailure(QStringLiteral("No se puede escribir el vídeo: %1").arg(avError(rc)));
                lib->av_packet_free(&packet);
                return false;
            }
        }
        lib->av_packet_free(&packet);
        return true;
    }

    // ---- threads ----------------------------------------------------------------------

    void drawCursor(std::uint8_t *pixels, int stride)
    {
        // A separate request made after the grab. If it fails, this frame just goes without a
        // cursor.
        auto *cursor = xcb_xfixes_get_cursor_image_reply(conn, xcb_xfixes_get_cursor_image(conn), nullptr);
        if (!cursor)
            return;
        const std::uint32_t *image = xcb_xfixes_get_cursor_image_cursor_image(cursor);
        // The server gives the hotspot's position on the root window. With the pointer at x 2000,
        // a hotspot offset of 4 and a display starting at 1920, the image begins at column 76. The
        // result may be negative or past the edge, hence the checks for each row and pixel.
        const int left = cursor->x - cursor->xhot - display.geometry.x();
        const int top = cursor->y - cursor->yhot - display.geometry.y();
        const int w = display.geometry.width(), h = display.geometry.height();
        for (int cy = 0; cy < cursor->height; ++cy) {
            const int y = top + cy;
            if (y < 0 || y >= h)
                continue;
            auto *row = reinterpret_cast<std::uint32_t *>(pixels + std::size_t(y) * stride);
            for (int cx = 0; cx < cursor->width; ++cx) {
                const int x = left + cx;
                if (x < 0 || x >= w)
                    continue;
                const std::uint32_t s = image[cy * cursor->width + cx];
                const std::uint32_t a = s >> 24;
                if (a == 0)
                    continue;
                const std::uint32_t d = row[x];
                // Premultiplied source over the screen.
                auto mix = [a](std::uint32_t sc, std::uint32_t dc) { return std::min<std::uint32_t>(255, sc + dc * (255 - a) / 255); };
                // Per channel, source 100 with alpha 128 over screen 200 gives 100 + 200 * 127 /
                // 255 = 199. The cap at 255 stops a bright pixel from carrying into the
                // neighbouring channel. The top byte becomes zero, which the scaler ignores.
                row[x] = mix(s & 0xff, d & 0xff) | mix((s >> 8) & 0xff, (d >> 8) & 0xff) << 8
                         | mix((s >> 16) & 0xff, (d >> 16) & 0xff) << 16;
            }
        }
        free(cursor);
    }

    // Hands the same read-only buffer to each tap of this type. It runs on the capture or
    // microphone thread, so time spent in enqueue delays the next grab or read.
    void tap(StreamOutputType type, const std::shared_ptr<const SampleBuffer> &buffer)
    {
        for (const auto &[out, t] : taps) {
            if (t == type)
                out->enqueue(type, buffer);
        }
    }

    void captureLoop()
    {
        const int w = display.geometry.width(), h = display.geometry.height();
        const std::size_t bytes = std::size_t(w) * h * 4;
        auto pool = std::make_shared<FramePool>(bytes);
        // 30 frames a second gives 33,333 microseconds. The lower bound of 1 avoids dividing by
        // zero.
        const auto interval = std::chrono::microseconds(1000000 / std::max(1, config.minimumFrameIntervalDen));
        const auto t0 = Clock::now();
        auto next = t0;
        while (!stopRequested) {
            // The server writes into the one shared segment, so each grab is awaited and copied
            // out before the next is requested.
            auto cookie = xcb_shm_get_image(conn, root, std::int16_t(display.geometry.x()),
                                            std::int16_t(display.geometry.y()), std::uint16_t(w), std::uint16_t(h),
                                            ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0);
            xcb_generic_error_t *error = nullptr;
            auto *reply = xcb_shm_get_image_reply(conn, cookie, &error);
            // No reply means either a lost connection or a refused request, for instance when the
            // screen has shrunk below the chosen area. Leaving by break still reaches endCapture,
            // without which the encoder would wait for ever.
            if (!reply) {
                free(error);
                reportStreamFailure(xcb_connection_has_error(conn)
                                        ? QStringLiteral("Se ha perdido la conexión con la pantalla.")
                                        : QStringLiteral("La pantalla elegida ya no se puede capturar."));
                break;
            }
            free(reply);
            const auto now = Clock::now();
            auto data = pool->acquire();
            std::memcpy(data.get(), shmData, bytes);
            if (hasXFixes)
                drawCursor(data.get(), w * 4);
            VideoFrame frame;
            frame.width = w;
            frame.height = h;
            frame.stride = w * 4;
            // data is a bare pointer into the buffer that keep owns, so keep has to live for as
            // long as the pixels are read.
            frame.data = data.get();
            frame.keep = data;
            frame.ptsUs = std::chrono::duration_cast<std::chrono::microseconds>(now - t0).count();
            deliver(std::move(frame));
            // The schedule moves by whole intervals, so the time spent grabbing does not add up.
            // With 33 ms steps, a grab that took 20 ms is followed by a 13 ms sleep. If next is
            // 100 and the clock says 140, more than one interval late, the schedule restarts at
            // 140.
            next += interval;
            const auto after = Clock::now();
            if (after > next + interval)
                next = after; // fell behind: no burst to catch up
            else
                std::this_thread::sleep_until(next);
        }
        endCapture();
    }

    // Called on the capture thread for screen and source frames alike. It does not wait for the
    // encoder: when the queue is full, the new frame is dropped and the older ones stay. Taps get
    // the frame before that decision, so they also see frames the movie lacks.
    void deliver(VideoFrame frame)
    {
        counters->framesCaptured++;
        if (!taps.empty()) {
            auto buffer = std::make_shared<SampleBuffer>();
            // Copies the frame's description; the pixels are shared through keep.
            buffer->image = frame;
            tap(StreamOutputType::screen, buffer);
        }
        std::lock_guard lock(queueMutex);
        // A depth of zero or less counts as 1, otherwise no frame would ever be queued.
        if (int(queue.size()) >= std::max(1, config.queueDepth)) {
            counters->framesDropped++;
        } else {
            queue.push_back(std::move(frame));
            queueChanged.notify_one();
        }
    }

    void endCapture()
    {
        // Setting the flag under the lock keeps the encoder from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard lock(queueMutex);
        captureEnded = true;
        queueChanged.notify_all();
    }

    // Stands in for captureLoop when a source is set. The source gets the stop flag to watch and
    // calls deliver for its frames, so queueing and dropping work as they do for the screen.
    void sourceLoop()
    {
        const auto error = source->run(stopRequested, [this](VideoFrame frame) { deliver(std::move(frame)); });
        if (error)
            reportStreamFailure(*error);
        // The end of the source ends the movie as a stop would: it is kept.
        stopRequested = true;
        endCapture();
    }

    void encodeLoop()
    {
        SwsContext *scaler = nullptr;
        AVFrame *yuv = lib->av_frame_alloc();
        yuv->format = AV_PIX_FMT_YUV420P;
        yuv->width = config.width;
        yuv->height = config.height;
        lib->av_frame_get_buffer(yuv, 0);
        // Below any real timestamp, so a first frame at 0 keeps its 0.
        std::int64_t lastPts = -1;
        for (;;) {
            VideoFrame frame;
            {
                std::unique_lock lock(queueMutex);
                queueChanged.wait(lock, [this] { return !queue.empty() || captureEnded; });
                // Empty after the wait can only mean that capture has ended, since the wait lets
                // go for no other reason.
                if (queue.empty())
                    break;
                frame = std::move(queue.front());
                queue.pop_front();
            }
            if (writerFailed)
                continue; // drain the queue; nothing more is written
            // Keeps the same scaler while the sizes match and builds a new one when a frame
            // arrives in another size. At equal sizes only the colours are converted, so point
            // sampling is enough.
            scaler = lib->sws_getCachedContext(scaler, frame.width, frame.height, AV_PIX_FMT_BGR0, config.width,
                                          config.height, AV_PIX_FMT_YUV420P,
                                          frame.width == config.width && frame.height == config.height
                                              ? SWS_POINT : SWS_FAST_BILINEAR,
                                          nullptr, nullptr, nullptr);
            // The encoder may still hold a reference to the previous picture's buffer. This gives
            // yuv its own copy in that case; without it the next picture would overwrite one still
            // waiting to be encoded.
            if (lib->av_frame_make_writable(yuv) < 0 || !scaler) {
                reportWriterFailure(QStringLiteral("No se puede convertir la imagen capturada."));
                continue;
            }
            const std::uint8_t *src[1] = {frame.data};
            const int srcStride[1] = {frame.stride};
            lib->sws_scale(scaler, src, srcStride, 0, frame.height, yuv->data, yuv->linesize);
            // The picture is now in yuv, so the frame's hold on its buffer is given up before the
            // slow encoding step, and the pool can reuse it sooner.
            frame.keep.reset();
            std::int64_t pts = lib->av_rescale_q(frame.ptsUs, AVRational{1, 1000000}, video->time_base);
            // Timestamps must rise strictly. In 1/90000 s units, 33,333 microseconds becomes 3000,
            // but frames at 1000 and 1005 microseconds both round to 90, and the second is moved
            // to 91.
            if (pts <= lastPts)
                pts = lastPts + 1;
            lastPts = pts;
            yuv->pts = pts;
            const int rc = lib->avcodec_send_frame(video, yuv);
            if (rc < 0) {
                reportWriterFailure(QStringLiteral("Error del codificador: %1").arg(avError(rc)));
                continue;
            }
            counters->framesEncoded++;
            // didStart is tied to the first picture the encoder accepts, so it is separate from
            // the done callback of startCapture, which only says that set-up succeeded.
            if (!startReported) {
                startReported = true;
                auto out = output;
                onMain([out] {
                    if (out->events().didStart)
                        out->events().didStart(out->identity());
                });
            }
            writePacket(video, videoStream);
        }
        if (!writerFailed) {
            // A null frame tells the encoder that no more input comes. x264 holds pictures back to
            // look ahead, and without this flush the last ones would be missing.
            lib->avcodec_send_frame(video, nullptr);
            writePacket(video, videoStream);
        }
        lib->sws_freeContext(scaler);
        lib->av_frame_free(&yuv);
    }

    void audioLoop()
    {
        // Known once the encoder is open. Each frame sent has exactly this many samples per
        // channel, and the read buffer is sized to match.
        const int frameSize = audio->frame_size > 0 ? audio->frame_size : 1024;
        AVFrame *planar = lib->av_frame_alloc();
        planar->format = AV_SAMPLE_FMT_FLTP;
        planar->nb_samples = frameSize;
        planar->sample_rate = 48000;
        lib->av_channel_layout_copy(&planar->ch_layout, &audio->ch_layout);
        lib->av_frame_get_buffer(planar, 0);
        std::vector<float> interleaved(std::size_t(frameSize) * 2);
        // Sound is timed by counting samples, not by the clock: with 1024 a frame the timestamps
        // run 0, 1024, 2048, each step about 21 ms.
        std::int64_t samples = 0;
        while (!stopRequested) {
            int error = 0;
            // Blocks until the whole buffer is filled, so a stop is noticed only when the current
            // read returns.
            if (lib->pa_simple_read(microphone, interleaved.data(), interleaved.size() * sizeof(float), &error) < 0) {
                reportStreamFailure(
                    QStringLiteral("Se ha perdido el micrófono: %1").arg(QString::fromUtf8(lib->pa_strerror(error))));
                break;
            }
            if (!taps.empty()) {
                auto buffer = std::make_shared<SampleBuffer>();
                AudioChunk chunk;
                chunk.channels = 2;
                // Copied, because the next read overwrites the interleaved buffer. Taps get the
                // samples as the microphone gave them, left and right alternating.
                chunk.bytes.assign(reinterpret_cast<const std::uint8_t *>(interleaved.data()),
                                   reinterpret_cast<const std::uint8_t *>(interleaved.data() + interleaved.size()));
                buffer->audio = std::move(chunk);
                tap(StreamOutputType::microphone, buffer);
            }
            if (writerFailed)
                continue;
            lib->av_frame_make_writable(planar);
            auto *left = reinterpret_cast<float *>(planar->data[0]);
            auto *right = reinterpret_cast<float *>(planar->data[1]);
            // L0 R0 L1 R1 becomes L0 L1 in the left plane and R0 R1 in the right.
            for (int i = 0; i < frameSize; ++i) {
                left[i] = interleaved[2 * i];
                right[i] = interleaved[2 * i + 1];
            }
            planar->pts = samples;
            samples += frameSize;
            if (const int rc = lib->avcodec_send_frame(audio, planar); rc < 0) {
                reportWriterFailure(QStringLiteral("Error del codificador de audio: %1").arg(avError(rc)));
                continue;
            }
            writePacket(audio, audioStream);
        }
        if (!writerFailed) {
            lib->avcodec_send_frame(audio, nullptr);
            writePacket(audio, audioStream);
        }
        lib->av_frame_free(&planar);
    }

    // The capture thread: set-up, then the grabs; at the end it waits for
    // the encoder and the microphone, closes the movie and reports.
    void run(CaptureStream::Done started)
    {
        // Used only before any other thread exists, so returning is enough; the destructor frees
        // what was opened. The parameter named started hides the member of that name, hence the
        // this-> further down.
        auto failed = [&](const QString &error) {
            onMain([started, error] { started(error); });
        };
        lib = RecordingLibraries::get();
        if (!lib)
            return failed(QStringLiteral("Faltan las bibliotecas de grabación (FFmpeg y PulseAudio)."));
        // With a source set no X connection is made, and the X fields keep their empty values.
        if (auto error = source ? source->open(config) : openCapture())
            return failed(*error);
        // Writes the file header too, which has to be done before either encoding thread hands
        // over a packet.
        if (auto error = openWriter())
            return failed(*error);
        std::thread encoder([self = shared_from_this()] { self->encodeLoop(); });
        std::thread mic;
        if (audio)
            mic = std::thread([self = shared_from_this()] { self->audioLoop(); });
        this->started = true;
        onMain([started] { started(std::nullopt); });
        if (source)
            sourceLoop();
        else
            captureLoop();
        // Both threads are sure to end: each way out of the capture loops has set stopRequested
        // for the microphone and captureEnded for the encoder. The trailer has to wait for them,
        // as no packet may follow it.
        if (mic.joinable())
            mic.join();
        encoder.join();
        int rc = 0;
        {
            std::lock_guard lock(muxMutex);
            rc = lib->av_write_trailer(format);
            lib->avio_closep(&format->pb);
        }
        // A failed trailer counts as a writer failure and so replaces didFinish with didFail. If
        // an earlier error was reported, this one is swallowed by the latch.
        if (rc < 0)
            reportWriterFailure(QStringLiteral("No se puede cerrar el vídeo: %1").arg(avError(rc)));
        if (!writerFailed) {
            auto out = output;
            onMain([out] {
                if (out->events().didFinish)
                    out->events().didFinish(out->identity());
            });
        }
        // Frees the connection, codecs and microphone now, since the stream object may hold the
        // pipeline for much longer.
        release();
    }
};

// The caller's handle on a Pipeline. It guards the order of calls: outputs first, then one start.
// m_launched is a plain bool that is never reset, so calls belong on one thread and a stream that
// has run cannot be started again.
class X11CaptureStream final : public CaptureStream
{
public:
    explicit X11CaptureStream(std::shared_ptr<Pipeline> pipeline, std::uint64_t reportedIdentity = 0)
        : m_pipeline(std::move(pipeline))
    {
        // Events carry this identity. A caller that wraps the stream can pass its own, so that its
        // listeners see the number they know.
        m_pipeline->streamIdentity = reportedIdentity ? reportedIdentity : identity();
    }
    // A stream let go while it runs stops; its threads finish on their own.
    ~X11CaptureStream() override { m_pipeline->stopRequested = true; }

    std::optional<QString> addRecordingOutput(std::shared_ptr<RecordingOutput> output) override
    {
        if (m_launched || m_pipeline->output)
            return QStringLiteral("La grabación ya tiene un archivo de salida.");
        m_pipeline->output = std::move(output);
        return std::nullopt;
    }
    // Accepts only what the pipeline produces: screen frames, and the microphone when the
    // configuration includes it. System sound is refused up front instead of leaving a tap that
    // stays silent.
    std::optional<QString> addStreamOutput(std::shared_ptr<StreamOutput> output, StreamOutputType type) override
    {
        if (m_launched)
            return QStringLiteral("La captura ya está en marcha.");
        if (type == StreamOutputType::microphone && !m_pipeline->config.captureMicrophone)
            return QStringLiteral("La captura no incluye el micrófono.");
        if (type == StreamOutputType::audio)
            return QStringLiteral("La captura no incluye el sonido del sistema.");
        m_pipeline->taps.emplace_back(std::move(output), type);
        return std::nullopt;
    }
    void startCapture(Done done) override
    {
        // Refused without an output, because openWriter and the callbacks dereference it. That
        // refusal leaves m_launched unset, so the caller may add an output and try again.
        if (m_launched || !m_pipeline->output) {
            onMain([done] { done(QStringLiteral("La captura no se puede iniciar sin archivo de salida.")); });
            return;
        }
        m_launched = true;
        // Detached, so letting go of the stream does not block on encoding. The captured shared
        // pointer keeps the pipeline alive until run returns.
        std::thread([p = m_pipeline, done] { p->run(done); }).detach();
    }
    // done answers the request and does not wait for the movie, whose end is told by didFinish or
    // didFail. The running state is read before the flag is set, so a second stop, or one after a
    // failure or the end of a source, is answered with an error.
    void stopCapture(Done done) override
    {
        const bool running = m_launched && !m_pipeline->stopRequested;
        m_pipeline->stopRequested = true;
        onMain([done, running] {
            done(running ? std::nullopt : std::optional<QString>(QStringLiteral("La captura no está en marcha.")));
        });
    }

private:
    std::shared_ptr<Pipeline> m_pipeline;
    bool m_launched = false;
};

} // namespace

X11CaptureBackend::X11CaptureBackend(QByteArray display) : m_display(std::move(display)) {}

// Uses a short-lived connection of its own. The list is empty only when the X server cannot be
// reached.
std::vector<CaptureDisplay> X11CaptureBackend::displays() const
{
    // The monitors as the X server has them (RandR 1.5), named as Qt names
    // its screens; the whole root window when RandR has none.
    std::vector<CaptureDisplay> list;
    xcb_connection_t *conn = openX11Connection(m_display.isEmpty() ? nullptr : m_display.constData());
    if (!conn)
        return list;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(conn, &xcb_randr_id);
    if (randr && randr->present) {
        // The 1 asks for active monitors only.
        auto *reply = xcb_randr_get_monitors_reply(conn, xcb_randr_get_monitors(conn, screen->root, 1), nullptr);
        if (reply) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem; xcb_randr_monitor_info_next(&it)) {
                const xcb_randr_monitor_info_t *m = it.data;
                CaptureDisplay d;
                // RandR gives the name as an atom, which costs one more round trip per monitor. If
                // that fails, the monitor is still listed, with an empty name.
                if (auto *name = xcb_get_atom_name_reply(conn, xcb_get_atom_name(conn, m->name), nullptr)) {
                    d.name = QString::fromUtf8(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
                    free(name);
                }
                d.geometry = QRect(m->x, m->y, m->width, m->height);
                // Derived from the name alone, so a monitor keeps its number when it is moved or
                // changes resolution.
                d.displayID = std::uint32_t(qHash(d.name));
                list.push_back(d);
            }
            free(reply);
        }
    }
    if (list.empty()) {
        CaptureDisplay d;
        d.name = QStringLiteral("X11");
        d.geometry = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
        d.displayID = std::uint32_t(qHash(d.name));
        list.push_back(d);
    }
    xcb_disconnect(conn);
    return list;
}

// Nothing is opened here: the pipeline only receives its settings, and errors such as a missing
// display surface through the done callback of startCapture.
std::shared_ptr<CaptureStream> X11CaptureBackend::makeStream(const CaptureDisplay &display,
                                                             const StreamConfiguration &config,
                                                             CaptureStream::Events events)
{
    auto pipeline = std::make_shared<Pipeline>();
    pipeline->displayName = m_display;
    pipeline->preset = m_preset;
    pipeline->display = display;
    pipeline->config = config;
    pipeline->streamEvents = std::move(events);
    pipeline->counters = m_counters;
    return std::make_shared<X11CaptureStream>(pipeline);
}

// Builds the same stream around a given source. The display name stays empty because openCapture
// is not used in this case.
std::shared_ptr<CaptureStream> makeSourcedStream(std::shared_ptr<FrameSource> source, const CaptureDisplay &display,
                                                 const StreamConfiguration &config, CaptureStream::Events events,
                                                 std::shared_ptr<CaptureCounters> counters,
                                                 std::uint64_t reportedIdentity)
{
    auto pipeline = std::make_shared<Pipeline>();
    pipeline->preset = "superfast";
    pipeline->display = display;
    pipeline->config = config;
    pipeline->streamEvents = std::move(events);
    // deliver and encodeLoop increment the counters without a null check, so a caller that passes
    // none gets a fresh set.
    pipeline->counters = counters ? std::move(counters) : std::make_shared<CaptureCounters>();
    pipeline->source = std::move(source);
    return std::make_shared<X11CaptureStream>(pipeline, reportedIdentity);
}
