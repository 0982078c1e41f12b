#pragma once

#include <optional>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/tween/targets.h"

namespace engine {

/// The nodes that a set of clips moves, and the arithmetic of their poses.
class Rig {
public:
    /// A value for each channel; a rotation is a quaternion's four numbers.
    using Pose = std::vector<Vec4>;

    Rig() = default;
    /// Raises an error when `root` lacks a node that a channel names.
    Rig(Node& root, const std::vector<Channel>& channels);

    /// How the nodes stood when this was first asked.
    const Pose& Rest();
    /// Overwrites the channels that the clip keys.
    void Sample(const AnimationClip& clip, double seconds, bool loop, Pose& pose);
    /// Moves `pose` that share of the way to `toward`.
    void Blend(Pose& pose, const Pose& toward, float share) const;
    /// Writes the values that differ from the last pose's, so that a clip at rest costs the scene nothing.
    void Apply(const Pose& pose);

private:
    struct Binding {
        Channel::Property property;
        Ref<Node> node;
        Ref<Anchored> anchored;
        Ref<Fadable> fadable;

        Vec4 Read() const;
        void Write(Vec4 value) const;
    };

    std::vector<Binding> mBindings;
    Pose mRest;
    Pose mApplied;
};

}  // namespace engine
