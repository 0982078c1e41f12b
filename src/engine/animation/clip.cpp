/*
 * Reads keyed clips, finds a track's value at a given time, and numbers the tracks by a channel
 * list shared between clips.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::Key::Describe(Fields& fields) {
    fields("time", time);
    fields("value", value);
    fields("ease", ease);
}

void AnimationClip::Track::Describe(Fields& fields) {
    fields("node", channel.node);
    fields("property", channel.property);
    fields("keys", keys);
    // Sample searches by time and reads a key without testing for none, so it needs both
    // conditions.
    fields.Require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Key::time), "expected keys in order of time");
}

Vec3 AnimationClip::Track::Sample(float time) const {
    // The first key after `time`. With linear keys of 0 at 0 s and 10 at 2 s, a time of 0.5 s lies
    // a quarter of the way and gives 2.5. Before the first key its value holds, after the last key
    // that one's.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    // A switch has no values in between, so it holds the last key until the next is reached.
    if (next == keys.end() || channel.property == Channel::Property::Active) return last.value;
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("tracks", tracks);
    // The length serves as a divisor when played time is normalized or wrapped.
    fields.Require(length > 0, "expected a length above 0");
}

void AnimationClip::EnterChannels(std::vector<Channel>& channels) {
    for (Track& track : tracks) {
        track.channelIndex = std::ranges::find(channels, track.channel) - channels.begin();
        // For a channel not found, the index equals the old size, which is just where push_back
        // puts it.
        if (track.channelIndex == channels.size()) channels.push_back(track.channel);
    }
}

}  // namespace engine
