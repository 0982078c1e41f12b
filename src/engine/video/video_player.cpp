/*
 * Advances a clock each frame and shows the picture that is due, decoding past those it is too
 * late for. Errors from the decoder end in GiveUp, which logs them and stops.
 */
#include "engine/video/video_player.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// Seconds. Catching up with a longer frame would only make the next one long too.
constexpr float kLongestStep = 0.1f;

}  // namespace

void VideoPlayer::Play(std::filesystem::path file, std::shared_ptr<RenderTexture> target) {
    mFile = std::move(file);
    mTarget = std::move(target);
    mTime = 0;
    try {
        mDecoder = std::make_unique<VideoDecoder>(mFile);
        // Time and end time are both 0 here, so this decodes at least one picture.
        ShowDuePicture();
    } catch (const Error& error) {
        GiveUp(error);
    }
}

void VideoPlayer::Stop() {
    mDecoder.reset();
    mTarget.reset();
}

void VideoPlayer::OnUpdate() {
    if (!IsPlaying()) return;
    mTime += std::min(Time::RealDelta(), kLongestStep);
    try {
        ShowDuePicture();
    } catch (const Error& error) {
        GiveUp(error);
    }
}

void VideoPlayer::ShowDuePicture() {
    if (mTime < mDecoder->PictureEnd()) return;
    while (mTime >= mDecoder->PictureEnd()) {
        if (mDecoder->Next()) continue;
        if (mDecoder->PictureEnd() == 0) throw Error("it has no pictures");
        // Stop destroys the decoder and lets go of the target, so nothing below may run.
        if (!loop) return Stop();
        // Keeps the overshoot: 10.03 seconds into a 10-second video becomes 0.03.
        mTime -= mDecoder->PictureEnd();
        mDecoder->Rewind();
    }
    mDecoder->CopyTo(*mTarget);
}

void VideoPlayer::GiveUp(const std::exception& error) {
    Log::Warning("The video {} cannot be played: {}", mFile.string(), error.what());
    Stop();
}

}  // namespace engine
