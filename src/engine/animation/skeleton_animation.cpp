/*
 * Turns running clips into one pose and applies it to the rig's nodes. Loading gathers the
 * channels that the rig is then built from, and each track points into the shared clip set.
 * `Animate` samples the tracks while the figure is live, and tells finished clips in either case.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/scene/resources.h"

namespace engine {

SkeletonClips SkeletonClips::Load(std::string_view path) {
    SkeletonClips loaded;
    ReadResource(path, loaded);
    for (auto& [name, clip] : loaded.clips) clip.EnterChannels(loaded.channels);
    return loaded;
}

void SkeletonAnimation::Describe(Fields& fields) {
    fields("clips", mClipsPath);
    fields("animation", mFirstAnimation);
    fields("loop", mFirstLoops);
}

void SkeletonAnimation::OnCreate() {
    mClips = Resources::Load<SkeletonClips>(mClipsPath);
    mRig = Rig(GetNode(), mClips->channels);
    Animated::OnCreate();
    if (!mFirstAnimation.empty()) SetAnimation(0, mFirstAnimation, mFirstLoops);
}

void SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop, Callback<> onComplete) {
    if (!mClips || !mClips->clips.contains(name)) throw Error("\"{}\" has no animation \"{}\"", mClipsPath, name);
    // The map's entries do not move, so this clip pointer holds as long as `mClips` does.
    mTracks[track] = {std::string(name), &mClips->clips.find(name)->second, loop, std::move(onComplete),
                      Time::RealNow()};
}

void SkeletonAnimation::Animate() {
    if (IsLive()) {
        // Starting afresh from rest is what lets a cleared track's bones return.
        mPose = mRig.Rest();
        for (const auto& [index, track] : mTracks)
            mRig.Sample(*track.clip, Time::RealNow() - track.start, track.loop, mPose);
        mRig.Apply(mPose);
    }

    // Told only after the walk, since a completion may change the tracks.
    std::vector<Callback<>> completions;
    // Taking the callback out makes it fire once. A 2 second clip started at 10 completes at 12,
    // less the tolerance.
    for (auto& [index, track] : mTracks)
        if (track.onComplete && !track.loop && Time::RealNow() + kTimeTolerance >= track.start + track.clip->length)
            completions.push_back(std::exchange(track.onComplete, {}));
    for (const Callback<>& completion : completions) completion();
}

}  // namespace engine
