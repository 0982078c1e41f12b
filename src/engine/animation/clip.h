#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/tween/ease.h"

namespace engine {

/// One thing about one node that clips change. The three of the transform are relative to the node's rest pose.
struct Channel {
    enum class Property { Position, Rotation, Scale, Alpha, Active };

    std::string node;  ///< a path below the animated node, or "." for that node
    Property property = Property::Position;

    bool operator==(const Channel&) const = default;
};
constexpr auto EnumNames(Channel::Property) {
    return NameList("position", "rotation", "scale", "alpha", "active");
}

/// Keyed motion of some nodes (docs/motion.md).
struct AnimationClip {
    struct Key {
        float time = 0;
        Vec3 value;                ///< alpha and the switch use x
        Ease ease = Ease::Linear;  ///< of the way to this key

        void Describe(Fields& fields);
    };
    struct Track {
        Channel channel;
        std::vector<Key> keys;
        size_t channelIndex = 0;  ///< in the list that the clips of one file share

        void Describe(Fields& fields);
        Vec3 Sample(float time) const;
    };

    float length = 1;  ///< seconds
    bool loop = false;
    std::vector<Track> tracks;

    void Describe(Fields& fields);
    /// Adds the channels that the list lacks, and numbers the tracks by it.
    void EnterChannels(std::vector<Channel>& channels);
};

}  // namespace engine
