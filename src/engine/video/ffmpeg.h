#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine::detail {

/// The functions of FFmpeg that we call. Its libraries pull in over a hundred others, and most launches play no video,
/// so they are not linked but loaded on first use.
class Ffmpeg {
    /// Raises an error when a library is not installed.
    static void* Find(const char* name);

public:
    static const Ffmpeg& Get();

// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is declared here, not evaluated.
#define FFMPEG_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    FFMPEG_FUNCTION(av_dict_free);
    FFMPEG_FUNCTION(av_dict_set);
    FFMPEG_FUNCTION(av_find_best_stream);
    FFMPEG_FUNCTION(av_find_input_format);
    FFMPEG_FUNCTION(av_frame_alloc);
    FFMPEG_FUNCTION(av_frame_free);
    FFMPEG_FUNCTION(av_log_set_level);
    FFMPEG_FUNCTION(av_packet_alloc);
    FFMPEG_FUNCTION(av_packet_free);
    FFMPEG_FUNCTION(av_packet_unref);
    FFMPEG_FUNCTION(av_read_frame);
    FFMPEG_FUNCTION(av_seek_frame);
    FFMPEG_FUNCTION(av_strerror);
    FFMPEG_FUNCTION(avcodec_alloc_context3);
    FFMPEG_FUNCTION(avcodec_flush_buffers);
    FFMPEG_FUNCTION(avcodec_free_context);
    FFMPEG_FUNCTION(avcodec_open2);
    FFMPEG_FUNCTION(avcodec_parameters_to_context);
    FFMPEG_FUNCTION(avcodec_receive_frame);
    FFMPEG_FUNCTION(avcodec_send_packet);
    FFMPEG_FUNCTION(avformat_close_input);
    FFMPEG_FUNCTION(avformat_open_input);
    FFMPEG_FUNCTION(sws_freeContext);
    FFMPEG_FUNCTION(sws_getCachedContext);
    FFMPEG_FUNCTION(sws_scale);
#undef FFMPEG_FUNCTION
};

}  // namespace engine::detail
