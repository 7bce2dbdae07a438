/*
 * Opens the FFmpeg and PulseAudio libraries at run time and fills one shared table of function
 * pointers. The first call of get() does all the work: it opens every library, then binds each
 * function by name, and either step failing makes the result null. Later calls return the same
 * outcome without trying again, so callers must check for null before each use of the table.
 */
#include "recording/recording_libraries.h"

#include "platform/app_log.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// Two steps are needed: the outer macro expands its argument first, so the version number is
// quoted and not the macro's name.
#define PEBBLO_STR2(x) #x
#define PEBBLO_STR(x) PEBBLO_STR2(x)

// The versions the headers describe, so that the structures agree.
void *open(const char *soname, QString *missing)
{
    // RTLD_NOW resolves symbols here, so an incomplete library fails at loading and not in the
    // middle of a recording. RTLD_LOCAL keeps its symbols out of the lookup of libraries loaded
    // later.
    void *lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!lib && missing->isEmpty())
        *missing = QString::fromLocal8Bit(soname);
    return lib;
}

} // namespace

const RecordingLibraries *RecordingLibraries::get()
{
    static RecordingLibraries libs;
    static bool ok = false;
    static std::once_flag once;
    // Threads that arrive during loading wait here, so none reads `ok` or the table half written.
    // The early return below also counts as done, which makes a failure last until the program
    // ends.
    std::call_once(once, [] {
        QString missing;
        void *util = open("libavutil.so." PEBBLO_STR(LIBAVUTIL_VERSION_MAJOR), &missing);
        void *codec = open("libavcodec.so." PEBBLO_STR(LIBAVCODEC_VERSION_MAJOR), &missing);
        void *format = open("libavformat.so." PEBBLO_STR(LIBAVFORMAT_VERSION_MAJOR), &missing);
        void *scale = open("libswscale.so." PEBBLO_STR(LIBSWSCALE_VERSION_MAJOR), &missing);
        void *pulse = open("libpulse.so.0", &missing);
        void *simple = open("libpulse-simple.so.0", &missing);
        if (!missing.isEmpty()) {
            appendAppLog(QStringLiteral("pebblo.log"),
                         QStringLiteral("Recording: cannot load %1: %2").arg(missing, QString::fromLocal8Bit(dlerror())));
            return;
        }
        bool all = true;
        // `auto &` makes decltype(fn) a reference, which must be stripped to name the pointer type
        // for the cast. A missing function does not stop the binding, so the log names all of them
        // in one run.
        auto bind = [&all](void *lib, auto &fn, const char *name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn) {
                all = false;
                appendAppLog(QStringLiteral("pebblo.log"),
                             QStringLiteral("Recording: the libraries have no %1").arg(QString::fromLatin1(name)));
            }
        };
// One name gives both the field and the symbol's text, so the two cannot drift apart.
#define PEBBLO_BIND(lib, name) bind(lib, libs.name, #name)
        PEBBLO_BIND(format, avformat_alloc_output_context2);
        PEBBLO_BIND(format, avformat_new_stream);
        PEBBLO_BIND(format, avformat_write_header);
        PEBBLO_BIND(format, avformat_free_context);
        PEBBLO_BIND(format, av_interleaved_write_frame);
        PEBBLO_BIND(format, av_write_trailer);
        PEBBLO_BIND(format, avio_open);
        PEBBLO_BIND(format, avio_closep);
        PEBBLO_BIND(codec, avcodec_find_encoder);
        PEBBLO_BIND(codec, avcodec_find_encoder_by_name);
        PEBBLO_BIND(codec, avcodec_alloc_context3);
        PEBBLO_BIND(codec, avcodec_free_context);
        PEBBLO_BIND(codec, avcodec_open2);
        PEBBLO_BIND(codec, avcodec_parameters_from_context);
        PEBBLO_BIND(codec, avcodec_send_frame);
        PEBBLO_BIND(codec, avcodec_receive_packet);
        PEBBLO_BIND(codec, av_packet_alloc);
        PEBBLO_BIND(codec, av_packet_free);
        PEBBLO_BIND(codec, av_packet_rescale_ts);
        PEBBLO_BIND(util, av_frame_alloc);
        PEBBLO_BIND(util, av_frame_free);
        PEBBLO_BIND(util, av_frame_get_buffer);
        PEBBLO_BIND(util, av_frame_make_writable);
        PEBBLO_BIND(util, av_channel_layout_default);
        PEBBLO_BIND(util, av_channel_layout_copy);
        PEBBLO_BIND(util, av_dict_set);
        PEBBLO_BIND(util, av_dict_free);
        PEBBLO_BIND(util, av_rescale_q);
        PEBBLO_BIND(util, av_strerror);
        PEBBLO_BIND(util, av_log_set_level);
        PEBBLO_BIND(scale, sws_getCachedContext);
        PEBBLO_BIND(scale, sws_scale);
        PEBBLO_BIND(scale, sws_freeContext);
        PEBBLO_BIND(simple, pa_simple_new);
        PEBBLO_BIND(simple, pa_simple_read);
        PEBBLO_BIND(simple, pa_simple_free);
        PEBBLO_BIND(pulse, pa_strerror);
#undef PEBBLO_BIND
        ok = all;
        // The encoder's per-recording statistics are not for the user's terminal.
        if (ok)
            libs.av_log_set_level(AV_LOG_ERROR);
    });
    // A partly filled table is never handed out. The library handles are not closed, so the
    // pointers stay valid.
    return ok ? &libs : nullptr;
}
