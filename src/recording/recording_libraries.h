#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
#include <pulse/error.h>
#include <pulse/simple.h>
}

// The movie writer's libraries (FFmpeg's encoders and muxer, the sound
// server's simple API), loaded when the first recording starts: together
// they bring about a hundred libraries that the program has no use for
// until then.
struct RecordingLibraries
{
#define PEBBLO_REC_FN(name) decltype(&::name) name = nullptr
    PEBBLO_REC_FN(avformat_alloc_output_context2);
    PEBBLO_REC_FN(avformat_new_stream);
    PEBBLO_REC_FN(avformat_write_header);
    PEBBLO_REC_FN(avformat_free_context);
    PEBBLO_REC_FN(av_interleaved_write_frame);
    PEBBLO_REC_FN(av_write_trailer);
    PEBBLO_REC_FN(avio_open);
    PEBBLO_REC_FN(avio_closep);
    PEBBLO_REC_FN(avcodec_find_encoder);
    PEBBLO_REC_FN(avcodec_find_encoder_by_name);
    PEBBLO_REC_FN(avcodec_alloc_context3);
    PEBBLO_REC_FN(avcodec_free_context);
    PEBBLO_REC_FN(avcodec_open2);
    PEBBLO_REC_FN(avcodec_parameters_from_context);
    PEBBLO_REC_FN(avcodec_send_frame);
    PEBBLO_REC_FN(avcodec_receive_packet);
    PEBBLO_REC_FN(av_packet_alloc);
    PEBBLO_REC_FN(av_packet_free);
    PEBBLO_REC_FN(av_packet_rescale_ts);
    PEBBLO_REC_FN(av_frame_alloc);
    PEBBLO_REC_FN(av_frame_free);
    PEBBLO_REC_FN(av_frame_get_buffer);
    PEBBLO_REC_FN(av_frame_make_writable);
    PEBBLO_REC_FN(av_channel_layout_default);
    PEBBLO_REC_FN(av_channel_layout_copy);
    PEBBLO_REC_FN(av_dict_set);
    PEBBLO_REC_FN(av_dict_free);
    PEBBLO_REC_FN(av_rescale_q);
    PEBBLO_REC_FN(av_strerror);
    PEBBLO_REC_FN(av_log_set_level);
    PEBBLO_REC_FN(sws_getCachedContext);
    PEBBLO_REC_FN(sws_scale);
    PEBBLO_REC_FN(sws_freeContext);
    PEBBLO_REC_FN(pa_simple_new);
    PEBBLO_REC_FN(pa_simple_read);
    PEBBLO_REC_FN(pa_simple_free);
    PEBBLO_REC_FN(pa_strerror);
#undef PEBBLO_REC_FN

    // Loaded once, on first use from any thread; null (and logged) when a
    // library or one of its functions is missing.
    static const RecordingLibraries *get();
};
