/*
 * Decodes a whole sound file into 16-bit stereo samples in memory, using FFmpeg libraries that are
 * opened at run time. ffmpeg() fills one shared table of function pointers, and every FFmpeg call
 * goes through it. decodeSoundFile() reads the file into a MemoryReader, lets the demuxer pull
 * bytes from there, and passes packets through the decoder and the resampler into the clip. A
 * Decoding object owns the FFmpeg objects on the way, so each early return releases what exists by
 * then.
 */
#include "media/sound_clip.h"

#include "platform/app_log.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <thread>

namespace {

// FFmpeg's libraries bring a hundred more with them (every codec's): they
// are loaded on the first decode, not when the program starts.
struct FFmpeg
{
// Each member takes its type from the header's declaration and its name from the function, so a
// call reads like the plain FFmpeg one. A function added here must also be bound in ffmpeg(), or
// its pointer stays null.
#define PEBBLO_FF(name) decltype(&::name) name = nullptr
    PEBBLO_FF(avformat_alloc_context);
    PEBBLO_FF(avformat_open_input);
    PEBBLO_FF(avformat_find_stream_info);
    PEBBLO_FF(av_find_best_stream);
    PEBBLO_FF(av_read_frame);
    PEBBLO_FF(avformat_close_input);
    PEBBLO_FF(avio_alloc_context);
    PEBBLO_FF(avio_context_free);
    PEBBLO_FF(avcodec_alloc_context3);
    PEBBLO_FF(avcodec_parameters_to_context);
    PEBBLO_FF(avcodec_open2);
    PEBBLO_FF(avcodec_send_packet);
    PEBBLO_FF(avcodec_receive_frame);
    PEBBLO_FF(avcodec_free_context);
    PEBBLO_FF(av_packet_alloc);
    PEBBLO_FF(av_packet_free);
    PEBBLO_FF(av_packet_unref);
    PEBBLO_FF(av_malloc);
    PEBBLO_FF(av_free);
    PEBBLO_FF(av_freep);
    PEBBLO_FF(av_dict_set);
    PEBBLO_FF(av_dict_free);
    PEBBLO_FF(av_frame_alloc);
    PEBBLO_FF(av_frame_free);
    PEBBLO_FF(av_frame_unref);
    PEBBLO_FF(av_log_set_level);
    PEBBLO_FF(swr_alloc_set_opts2);
    PEBBLO_FF(swr_init);
    PEBBLO_FF(swr_free);
    PEBBLO_FF(swr_convert);
    PEBBLO_FF(swr_get_out_samples);
#undef PEBBLO_FF
    bool ok = false;
};

// Two steps, so that the argument is expanded before it is quoted: a major version defined as 59
// gives "59" and not the macro's name.
#define PEBBLO_STR2(x) #x
#define PEBBLO_STR(x) PEBBLO_STR2(x)

// Loads the libraries on the first call and returns the table, or null if a library or function is
// missing. Threads that arrive during the load wait for it. The outcome is kept for the life of
// the process: a failed load is not tried again, and the libraries stay open because the pointers
// lead into them.
const FFmpeg *ffmpeg()
{
    static FFmpeg ff;
    static std::once_flag once;
    std::call_once(once, [] {
        // The versions the headers describe, so that the structures agree.
        void *util = dlopen("libavutil.so." PEBBLO_STR(LIBAVUTIL_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        void *resample = dlopen("libswresample.so." PEBBLO_STR(LIBSWRESAMPLE_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        void *codec = dlopen("libavcodec.so." PEBBLO_STR(LIBAVCODEC_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        void *format = dlopen("libavformat.so." PEBBLO_STR(LIBAVFORMAT_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        if (!util || !resample || !codec || !format) {
            appendAppLog(QStringLiteral("sound.log"),
                         QStringLiteral("The FFmpeg libraries cannot be loaded: sound cues stay silent."));
            return;
        }
        bool all = true;
        // Looks up one function and casts it to the member's own type. A single missing name
        // clears `all`, so a half-filled table is not handed out.
        auto bind = [&all](void *lib, auto &fn, const char *name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn;
        };
#define PEBBLO_BIND(lib, name) bind(lib, ff.name, #name)
        PEBBLO_BIND(format, avformat_alloc_context);
        PEBBLO_BIND(format, avformat_open_input);
        PEBBLO_BIND(format, avformat_find_stream_info);
        PEBBLO_BIND(format, av_find_best_stream);
        PEBBLO_BIND(format, av_read_frame);
        PEBBLO_BIND(format, avformat_close_input);
        PEBBLO_BIND(format, avio_alloc_context);
        PEBBLO_BIND(format, avio_context_free);
        PEBBLO_BIND(codec, avcodec_alloc_context3);
        PEBBLO_BIND(codec, avcodec_parameters_to_context);
        PEBBLO_BIND(codec, avcodec_open2);
        PEBBLO_BIND(codec, avcodec_send_packet);
        PEBBLO_BIND(codec, avcodec_receive_frame);
        PEBBLO_BIND(codec, avcodec_free_context);
        PEBBLO_BIND(codec, av_packet_alloc);
        PEBBLO_BIND(codec, av_packet_free);
        PEBBLO_BIND(codec, av_packet_unref);
        PEBBLO_BIND(util, av_malloc);
        PEBBLO_BIND(util, av_free);
        PEBBLO_BIND(util, av_freep);
        PEBBLO_BIND(util, av_dict_set);
        PEBBLO_BIND(util, av_dict_free);
        PEBBLO_BIND(util, av_frame_alloc);
        PEBBLO_BIND(util, av_frame_free);
        PEBBLO_BIND(util, av_frame_unref);
        PEBBLO_BIND(util, av_log_set_level);
        PEBBLO_BIND(resample, swr_alloc_set_opts2);
        PEBBLO_BIND(resample, swr_init);
        PEBBLO_BIND(resample, swr_free);
        PEBBLO_BIND(resample, swr_convert);
        PEBBLO_BIND(resample, swr_get_out_samples);
#undef PEBBLO_BIND
        ff.ok = all;
        if (all)
            ff.av_log_set_level(AV_LOG_QUIET);
    });
    return ff.ok ? &ff : nullptr;
}

// The file's bytes, read by the demuxer through this cursor, so that no
// name in the file (playlists, other protocols) makes FFmpeg open anything.
struct MemoryReader
{
    QByteArray bytes;
    qint64 at = 0;
};

// Gives at most `size` bytes and moves the cursor past them. The end must be reported as
// AVERROR_EOF, as FFmpeg does not take 0 for the end of the data.
int readPacket(void *opaque, uint8_t *buf, int size)
{
    auto *r = static_cast<MemoryReader *>(opaque);
    const qint64 left = r->bytes.size() - r->at;
    if (left <= 0)
        return AVERROR_EOF;
    const int n = int(std::min<qint64>(left, size));
    std::memcpy(buf, r->bytes.constData() + r->at, size_t(n));
    r->at += n;
    return n;
}

int64_t seekPacket(void *opaque, int64_t offset, int whence)
{
    auto *r = static_cast<MemoryReader *>(opaque);
    // This is a question about the total size, not a move, so the cursor stays where it is.
    if (whence == AVSEEK_SIZE)
        return r->bytes.size();
    qint64 base = 0;
    // The force flag may be combined with the origin and is masked off before the comparison.
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = r->at; break;
    case SEEK_END: base = r->bytes.size(); break;
    default: return -1;
    }
    const qint64 to = base + offset;
    // The position just past the last byte is allowed, and the next read there reports the end. A
    // refused seek leaves the cursor unchanged.
    if (to < 0 || to > r->bytes.size())
        return -1;
    r->at = to;
    return to;
}

// Owns everything one decode allocates. The I/O context holds the address of `reader`, so the
// object must stay in place while it is in use.
struct Decoding
{
    const FFmpeg *ff = nullptr;
    MemoryReader reader;
    AVIOContext *io = nullptr;
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;

    ~Decoding()
    {
        if (!ff)
            return;
        // These functions accept pointers that are still null, so a decode that stopped halfway
        // needs no cases of its own. The format is closed before the I/O context it reads through.
        ff->av_frame_free(&frame);
        ff->av_packet_free(&packet);
        ff->swr_free(&resampler);
        ff->avcodec_free_context(&codec);
        ff->avformat_close_input(&format);
        if (io) {
            // The buffer is freed through the context because FFmpeg may have replaced the one it
            // was given.
            ff->av_freep(&io->buffer);
            ff->avio_context_free(&io);
        }
    }
};

} // namespace

// Loads the libraries on a thread of its own, so that the caller does not wait. A decode that
// starts meanwhile waits inside ffmpeg() for the same load.
void preloadSoundDecoder()
{
    std::thread([] { (void)ffmpeg(); }).detach();
}

// Returns null on every failure, including a file that yields no sound; sound past the maximum
// length is cut off.
std::shared_ptr<const SoundClip> decodeSoundFile(const QString &path, qint64 maxFileBytes)
{
    const FFmpeg *ff = ffmpeg();
    if (!ff)
        return nullptr;
    Decoding d;
    d.ff = ff;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
            return nullptr;
        // Asking for one byte more than the limit reveals a file that grew after its size was
        // checked.
        d.reader.bytes = file.read(maxFileBytes + 1);
        if (d.reader.bytes.isEmpty() || d.reader.bytes.size() > maxFileBytes)
            return nullptr;
    }
    constexpr int ioSize = 32 * 1024;
    // FFmpeg may free or replace this buffer, so it has to come from its own allocator.
    auto *ioBuffer = static_cast<unsigned char *>(ff->av_malloc(ioSize));
    if (!ioBuffer)
        return nullptr;
    d.io = ff->avio_alloc_context(ioBuffer, ioSize, 0, &d.reader, &readPacket, nullptr, &seekPacket);
    if (!d.io) {
        // No context took the buffer over, so it is still ours to free.
        ff->av_free(ioBuffer);
        return nullptr;
    }
    d.format = ff->avformat_alloc_context();
    if (!d.format)
        return nullptr;
    d.format->pb = d.io;
    // Marks the I/O context as the caller's, so closing the format leaves it for Decoding to free.
    d.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary *options = nullptr;
    // Audio containers only; nothing that would open further files.
    ff->av_dict_set(&options, "format_whitelist", "wav,aiff,caf,ogg,mp3,mov,mp4,m4a,3gp,flac", 0);
    const int opened = ff->avformat_open_input(&d.format, nullptr, nullptr, &options);
    // The open leaves options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    ff->av_dict_free(&options);
    if (opened < 0) {
        d.format = nullptr; // freed by the failed open
        return nullptr;
    }
    if (ff->avformat_find_stream_info(d.format, nullptr) < 0)
        return nullptr;
    const AVCodec *decoder = nullptr;
    const int stream = ff->av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder)
        return nullptr;
    d.codec = ff->avcodec_alloc_context3(decoder);
    if (!d.codec || ff->avcodec_parameters_to_context(d.codec, d.format->streams[stream]->codecpar) < 0 ||
        ff->avcodec_open2(d.codec, decoder, nullptr) < 0)
        return nullptr;
    if (d.codec->ch_layout.nb_channels <= 0 || d.codec->sample_rate <= 0)
        return nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (ff->swr_alloc_set_opts2(&d.resampler, &stereo, AV_SAMPLE_FMT_S16, SoundClip::sampleRate, &d.codec->ch_layout,
                            d.codec->sample_fmt, d.codec->sample_rate, 0, nullptr) < 0 ||
        ff->swr_init(d.resampler) < 0)
        return nullptr;
    d.packet = ff->av_packet_alloc();
    d.frame = ff->av_frame_alloc();
    if (!d.packet || !d.frame)
        return nullptr;

    auto clip = std::make_shared<SoundClip>();
    const qint64 maxFrames = qint64(SoundClip::maxSeconds) * SoundClip::sampleRate;
    bool full = false;
    // Appends resampled sound to the clip: makes room for the most that may come out, converts,
    // then trims to what did. FFmpeg counts frames while the vector counts single samples, hence
    // the factor of `channels`: 1000 stereo frames take 2000 values. An error counts as no output.
    auto convert = [&](const uint8_t **in, int inFrames) {
        const int room = ff->swr_get_out_samples(d.resampler, inFrames);
        if (room <= 0)
            return;
        const size_t before = clip->samples.size();
        clip->samples.resize(before + size_t(room) * SoundClip::channels);
        // Taken after the resize, which may move the samples in memory.
        uint8_t *out = reinterpret_cast<uint8_t *>(clip->samples.data() + before);
        const int got = ff->swr_convert(d.resampler, &out, room, in, inFrames);
        clip->samples.resize(before + size_t(std::max(0, got)) * SoundClip::channels);
        if (clip->frames() >= maxFrames) {
            clip->samples.resize(size_t(maxFrames) * SoundClip::channels);
            full = true;
        }
    };
    auto drain = [&] {
        // One packet may hold several frames, so this reads until the decoder wants more input,
        // has ended or fails, or the clip is full.
        while (!full && ff->avcodec_receive_frame(d.codec, d.frame) == 0) {
            // extended_data lists every channel's plane, even when there are more than `data` has
            // room for.
            convert(const_cast<const uint8_t **>(d.frame->extended_data), d.frame->nb_samples);
            ff->av_frame_unref(d.frame);
        }
    };
    while (!full && ff->av_read_frame(d.format, d.packet) >= 0) {
        // Packets of other streams, such as cover art, are passed over. One the decoder refuses is
        // skipped too, and reading goes on with the next.
        if (d.packet->stream_index == stream && ff->avcodec_send_packet(d.codec, d.packet) == 0)
            drain();
        ff->av_packet_unref(d.packet);
    }
    if (!full) {
        // A null packet tells the decoder that the input has ended, so it gives out the frames it
        // was holding back.
        ff->avcodec_send_packet(d.codec, nullptr);
        drain();
        if (!full)
            convert(nullptr, 0); // what the resampler still holds
    }
    if (clip->frames() == 0)
        return nullptr;
    return clip;
}
