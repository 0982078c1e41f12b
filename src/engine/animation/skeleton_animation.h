#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/rig.h"
#include "engine/base/event.h"

namespace engine {

/// Named clips for one skeleton, as read from a file and shared.
struct SkeletonClips {
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::vector<Channel> channels;

    static SkeletonClips Load(std::string_view path);
    void Describe(Fields& fields) { fields("clips", clips); }
};

/// A 2D figure on the canvas: its bones are the nodes below it, which carry images. Clips play on numbered tracks, a
/// higher one over a lower, on real time. They also run to their end while the figure is hidden.
class SkeletonAnimation : public Animated {
public:
    /// Replaces what the track was playing. A clip played once holds its last pose, and then tells `onComplete`.
    void SetAnimation(int track, std::string_view name, bool loop, Callback<> onComplete = {});
    /// Its bones go back to their rest pose, and its completion is dropped.
    void ClearTrack(int track) { mTracks.erase(track); }
    /// Empty when the track is clear.

    void Describe(Fields& fields) override;

private:
    struct Track {
        std::string name;
        const AnimationClip* clip = nullptr;
        bool loop = false;
        Callback<> onComplete;
        double start = 0;  // real time
    };

    void OnCreate() override;
    void Animate() override;

    std::string mClipsPath;
    std::string mFirstAnimation;
    bool mFirstLoops = true;
    std::shared_ptr<const SkeletonClips> mClips;
    std::map<int, Track> mTracks;
    Rig mRig;
    Rig::Pose mPose;
};

}  // namespace engine
