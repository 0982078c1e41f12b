#pragma once

#include "engine/scene/component.h"
#include "engine/video/video_decoder.h"

namespace engine {

/// Plays an MP4 file into a texture, without its sound, on real time, while it is live.
/// A file that cannot be decoded costs a warning, and leaves the texture as it is.
class VideoPlayer : public Component {
public:
    bool loop = false;

    /// The first picture is in `target` when this returns.
    void Play(std::filesystem::path file, std::shared_ptr<RenderTexture> target);
    /// Lets go of the file and the texture.
    void Stop();
    bool IsPlaying() const { return mDecoder != nullptr; }

private:
    void OnUpdate() override;
    void OnDestroy() override { Stop(); }

    void ShowDuePicture();
    void GiveUp(const std::exception& error);

    std::filesystem::path mFile;
    std::unique_ptr<VideoDecoder> mDecoder;
    std::shared_ptr<RenderTexture> mTarget;
    double mTime = 0;  // seconds into the video
};

}  // namespace engine
