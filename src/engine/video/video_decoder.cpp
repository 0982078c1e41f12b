/*
 * Decodes one video track picture by picture through the FFmpeg functions loaded at run time. The
 * constructor opens the file and the codec. Next pulls a picture from the codec, feeding it
 * packets for as long as it asks for more, and adds the picture's duration to a running end time.
 * CopyTo scales the present picture and cuts out its middle, so it needs a successful Next before
 * it. Failures reported by FFmpeg pass through Check, which turns them into exceptions.
 */
#include "engine/video/video_decoder.h"

#include "engine/base/error.h"
#include "engine/video/ffmpeg.h"

namespace engine {
namespace {

constexpr int64_t kMostPixels = 4096 * 2304;
constexpr double kShortestPicture = 1.0 / 120;  // seconds
constexpr float kGreatestOverhang = 4;          // in sizes of the target; a picture of an odder shape is squeezed
constexpr int kPixelBytes = 4;
constexpr int kRowSlack = 64;  // bytes: the scaler writes whole vectors, also at the end of a row

// Passes results that are not negative through, so it can also wrap calls that return a value,
// such as the track index.
int Check(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = "";
    detail::Ffmpeg::Get().av_strerror(result, reason, sizeof reason);
    throw Error("{}", reason);
}

}  // namespace

// Owns everything FFmpeg allocates for one file. The decoder holds it before opening anything, so
// when the constructor throws, this destructor still frees what was made. `av` must stay the first
// member, because the initializers of the packet and the frames use it.
struct VideoDecoder::Stream {
    const detail::Ffmpeg& av = detail::Ffmpeg::Get();
    AVFormatContext* file = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av.av_packet_alloc();
    AVFrame* picture = av.av_frame_alloc();
    AVFrame* coming = av.av_frame_alloc();
    int track = 0;
    // The sum of the durations so far. It is 0 only until the first picture, which VideoPlayer
    // relies on to recognise a file without pictures.
    double pictureEnd = 0;
    std::vector<uint8_t> scaled;

    ~Stream() {
        av.sws_freeContext(scaler);
        av.av_frame_free(&coming);
        av.av_frame_free(&picture);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&file);
    }

    /// Hands the codec the track's next packet, or tells it that there are no more.
    void Feed() const {
        int read = 0;
        do {
            // Reading does not release the packet's previous data, so that happens before each
            // read, also for packets of other tracks.
            av.av_packet_unref(packet);
            read = av.av_read_frame(file, packet);
        } while (read >= 0 && packet->stream_index != track);
        // A null packet starts draining: the codec gives out the pictures it still holds, then
        // reports the end.
        Check(av.avcodec_send_packet(codec, read >= 0 ? packet : nullptr));
    }
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : mStream(std::make_unique<Stream>()) {
    Stream& stream = *mStream;
    const detail::Ffmpeg& av = stream.av;
    av.av_log_set_level(AV_LOG_QUIET);

    // The file may come from a server. Left to guess, FFmpeg would follow a playlist in it to other files and hosts.
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a colon in the path from being taken for a protocol name.
    const int opened = av.avformat_open_input(&stream.file, ("file:" + file.string()).c_str(),
                                              av.av_find_input_format("mp4"), &options);
    // Freed before the check, which may throw.
    av.av_dict_free(&options);
    Check(opened);

    const AVCodec* decoder = nullptr;
    stream.track = Check(av.av_find_best_stream(stream.file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0));
    stream.codec = av.avcodec_alloc_context3(decoder);
    Check(av.avcodec_parameters_to_context(stream.codec, stream.file->streams[stream.track]->codecpar));
    stream.codec->max_pixels = kMostPixels;
    Check(av.avcodec_open2(stream.codec, decoder, nullptr));
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Next() {
    Stream& stream = *mStream;
    int result = 0;
    while ((result = stream.av.avcodec_receive_frame(stream.codec, stream.coming)) == AVERROR(EAGAIN)) stream.Feed();
    if (result == AVERROR_EOF) return false;
    Check(result);
    // Receiving clears the frame it is given, so it works on the spare one. At the end of the
    // track the last picture is still there for CopyTo.
    std::swap(stream.picture, stream.coming);
    const double tick = av_q2d(stream.file->streams[stream.track]->time_base);
    // The lower bound keeps the end time rising when a picture has no duration. Otherwise the
    // player's catch-up loop would run through all such pictures at once.
    stream.pictureEnd += std::max(kShortestPicture, static_cast<double>(stream.picture->pkt_duration) * tick);
    return true;
}

void VideoDecoder::Rewind() {
    Stream& stream = *mStream;
    Check(stream.av.av_seek_frame(stream.file, stream.track, 0, AVSEEK_FLAG_BACKWARD));
    // Drops pictures from before the seek and ends the draining state, without which the codec
    // would take no more packets.
    stream.av.avcodec_flush_buffers(stream.codec);
    stream.pictureEnd = 0;
}

double VideoDecoder::PictureEnd() const {
    return mStream->pictureEnd;
}

void VideoDecoder::CopyTo(Texture& target) {
    Stream& stream = *mStream;
    const AVFrame& picture = *stream.picture;
    const Vec2i size = target.Size();
    const Vec2 source(picture.width, picture.height);
    const Vec2 ratio = Vec2(size) / source;
    // The larger ratio makes the picture cover the target both ways. 1920x1080 onto 1000x1000
    // scales by 0.926 to 1778x1000, and the corner below then cuts 389 columns from each side.
    const Vec2i cover(
        glm::clamp(glm::round(source * std::max(ratio.x, ratio.y)), Vec2(size), Vec2(size) * kGreatestOverhang));

    // The old scaler is reused if nothing changed and freed otherwise, so the result must replace
    // the pointer.
    stream.scaler = stream.av.sws_getCachedContext(stream.scaler, picture.width, picture.height,
                                                   static_cast<AVPixelFormat>(picture.format), cover.x, cover.y,
                                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (stream.scaler == nullptr) throw Error("its pictures cannot be scaled");
    // A row 1778 wide needs 7112 bytes; with the slack, rounded up to a multiple of 64, the stride
    // is 7232.
    const int stride = FFALIGN(cover.x * kPixelBytes + kRowSlack, kRowSlack);
    stream.scaled.resize(static_cast<size_t>(stride) * (cover.y + 1));
    uint8_t* const planes[AV_NUM_DATA_POINTERS] = {stream.scaled.data()};
    const int strides[AV_NUM_DATA_POINTERS] = {stride};
    Check(stream.av.sws_scale(stream.scaler, picture.data, picture.linesize, 0, picture.height, planes, strides));

    const Vec2i corner = (cover - size) / 2;
    for (int row = 0; row < size.y; ++row)
        std::copy_n(planes[0] + (corner.y + row) * stride + corner.x * kPixelBytes, size.x * kPixelBytes,
                    target.EditRows(row, 1).begin());
}

}  // namespace engine
