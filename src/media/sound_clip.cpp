#include "media/sound_clip.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cstring>

namespace {

// The file's bytes, read by the demuxer through this cursor, so that no
// name in the file (playlists, other protocols) makes FFmpeg open anything.
struct MemoryReader
{
    QByteArray bytes;
    qint64 at = 0;
};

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
    if (whence == AVSEEK_SIZE)
        return r->bytes.size();
    qint64 base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = r->at; break;
    case SEEK_END: base = r->bytes.size(); break;
    default: return -1;
    }
    const qint64 to = base + offset;
    if (to < 0 || to > r->bytes.size())
        return -1;
    r->at = to;
    return to;
}

struct Decoding
{
    MemoryReader reader;
    AVIOContext *io = nullptr;
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;

    ~Decoding()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

} // namespace

std::shared_ptr<const SoundClip> decodeSoundFile(const QString &path, qint64 maxFileBytes)
{
    av_log_set_level(AV_LOG_QUIET);
    Decoding d;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
            return nullptr;
        d.reader.bytes = file.read(maxFileBytes + 1);
        if (d.reader.bytes.isEmpty() || d.reader.bytes.size() > maxFileBytes)
            return nullptr;
    }
    constexpr int ioSize = 32 * 1024;
    auto *ioBuffer = static_cast<unsigned char *>(av_malloc(ioSize));
    if (!ioBuffer)
        return nullptr;
    d.io = avio_alloc_context(ioBuffer, ioSize, 0, &d.reader, &readPacket, nullptr, &seekPacket);
    if (!d.io) {
        av_free(ioBuffer);
        return nullptr;
    }
    d.format = avformat_alloc_context();
    if (!d.format)
        return nullptr;
    d.format->pb = d.io;
    d.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary *options = nullptr;
    // Audio containers only; nothing that would open further files.
    av_dict_set(&options, "format_whitelist", "wav,aiff,caf,ogg,mp3,mov,mp4,m4a,3gp,flac", 0);
    const int opened = avformat_open_input(&d.format, nullptr, nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        d.format = nullptr; // freed by the failed open
        return nullptr;
    }
    if (avformat_find_stream_info(d.format, nullptr) < 0)
        return nullptr;
    const AVCodec *decoder = nullptr;
    const int stream = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder)
        return nullptr;
    d.codec = avcodec_alloc_context3(decoder);
    if (!d.codec || avcodec_parameters_to_context(d.codec, d.format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(d.codec, decoder, nullptr) < 0)
        return nullptr;
    if (d.codec->ch_layout.nb_channels <= 0 || d.codec->sample_rate <= 0)
        return nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&d.resampler, &stereo, AV_SAMPLE_FMT_S16, SoundClip::sampleRate, &d.codec->ch_layout,
                            d.codec->sample_fmt, d.codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(d.resampler) < 0)
        return nullptr;
    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    if (!d.packet || !d.frame)
        return nullptr;

    auto clip = std::make_shared<SoundClip>();
    const qint64 maxFrames = qint64(SoundClip::maxSeconds) * SoundClip::sampleRate;
    bool full = false;
    auto convert = [&](const uint8_t **in, int inFrames) {
        const int room = swr_get_out_samples(d.resampler, inFrames);
        if (room <= 0)
            return;
        const size_t before = clip->samples.size();
        clip->samples.resize(before + size_t(room) * SoundClip::channels);
        uint8_t *out = reinterpret_cast<uint8_t *>(clip->samples.data() + before);
        const int got = swr_convert(d.resampler, &out, room, in, inFrames);
        clip->samples.resize(before + size_t(std::max(0, got)) * SoundClip::channels);
        if (clip->frames() >= maxFrames) {
            clip->samples.resize(size_t(maxFrames) * SoundClip::channels);
            full = true;
        }
    };
    auto drain = [&] {
        while (!full && avcodec_receive_frame(d.codec, d.frame) == 0) {
            convert(const_cast<const uint8_t **>(d.frame->extended_data), d.frame->nb_samples);
            av_frame_unref(d.frame);
        }
    };
    while (!full && av_read_frame(d.format, d.packet) >= 0) {
        if (d.packet->stream_index == stream && avcodec_send_packet(d.codec, d.packet) == 0)
            drain();
        av_packet_unref(d.packet);
    }
    if (!full) {
        avcodec_send_packet(d.codec, nullptr);
        drain();
        if (!full)
            convert(nullptr, 0); // what the resampler still holds
    }
    if (clip->frames() == 0)
        return nullptr;
    return clip;
}
