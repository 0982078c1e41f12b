/*
 * Binds channels to nodes and computes the poses that are written to them. Slot i of a pose, of
 * mRest and of mApplied belongs to mBindings[i], in the order of the channel list, so these must
 * stay aligned. A frame goes from Rest through Sample and Blend to Apply. Rest must be asked
 * before the first Apply, since it also fills mApplied.
 */
#include "engine/animation/rig.h"

namespace engine {
namespace {

using Property = Channel::Property;

Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat Unpacked(Vec4 value) {
    // The quaternion's constructor takes w first, while the packed form keeps it last.
    return {value.w, value.x, value.y, value.z};
}

// Position adds to rest, rotation is multiplied on and scale multiplies: a rest scale of 2 keyed
// at 1.5 gives 3. Alpha and the switch ignore rest and take the keyed x in all four numbers.
Vec4 OnTopOf(Vec4 rest, Property property, Vec3 keyed) {
    switch (property) {
        case Property::Position: return rest + Vec4(keyed, 0);
        case Property::Rotation: return Packed(Unpacked(rest) * Euler(keyed));
        case Property::Scale: return rest * Vec4(keyed, 0);
        default: return Vec4(keyed.x);
    }
}

}  // namespace

Rig::Rig(Node& root, const std::vector<Channel>& channels) {
    for (const auto& [path, property] : channels) {
        const Ref<Node> node = path == "." ? Ref<Node>(root) : root.FindPath(path);
        if (!node) throw Error("a clip of \"{}\" moves \"{}\", which is not there", root.Path(), path);
        const Binding& bound = mBindings.emplace_back(property, node, node->Get<Anchored>(), node->Get<Fadable>());
        // Read and Write use `fadable` for alpha without a check, so a node that lacks it is
        // refused here.
        if (property == Property::Alpha && !bound.fadable)
            throw Error("a clip of \"{}\" fades \"{}\", which has no alpha", root.Path(), path);
    }
}

const Rig::Pose& Rig::Rest() {
    // The sizes differ only until the first call has filled mRest. A node that has gone by then
    // still gets a slot, to keep the indices aligned.
    if (mRest.size() != mBindings.size()) {
        for (const Binding& binding : mBindings) mRest.push_back(binding.node ? binding.Read() : Vec4());
        // The nodes show the rest pose at this point, so the first Apply writes just what departs
        // from it.
        mApplied = mRest;
    }
    return mRest;
}

void Rig::Sample(const AnimationClip& clip, double seconds, bool loop, Pose& pose) {
    // Five seconds into a clip of two seconds give 1 when it loops, and 2, its end, when it does
    // not. Wrapping in double before the cast keeps long play times precise.
    const auto time =
        static_cast<float>(loop ? std::fmod(seconds, clip.length) : std::min<double>(seconds, clip.length));
    for (const AnimationClip::Track& track : clip.tracks)
        pose[track.channelIndex] = OnTopOf(Rest()[track.channelIndex], track.channel.property, track.Sample(time));
}

void Rig::Blend(Pose& pose, const Pose& toward, float share) const {
    for (size_t i = 0; i < pose.size(); ++i) {
        // Copying equal values, instead of blending them, avoids rounding that Apply would take
        // for a change.
        if (share >= 1 || pose[i] == toward[i])
            pose[i] = toward[i];
        else if (mBindings[i].property == Property::Rotation)
            pose[i] = Packed(Slerp(Unpacked(pose[i]), Unpacked(toward[i]), share));
        else
            pose[i] = Lerp(pose[i], toward[i], share);
    }
}

void Rig::Apply(const Pose& pose) {
    // The exchange stores the new value and compares the old one. While a channel's value stays
    // the same, nothing is written, so a change made to the node elsewhere stands.
    for (size_t i = 0; i < pose.size(); ++i)
        if (std::exchange(mApplied[i], pose[i]) != pose[i] && mBindings[i].node) mBindings[i].Write(pose[i]);
}

Vec4 Rig::Binding::Read() const {
    switch (property) {
        case Property::Position:
            // An anchored node is read by its anchored position, and Write must choose the same
            // way or rest and pose would be in different terms.
            return anchored ? Vec4(anchored->AnchoredPosition(), 0, 0) : Vec4(node->LocalPosition(), 0);
        case Property::Rotation: return Packed(node->LocalRotation());
        case Property::Scale: return {node->LocalScale(), 0};
        // All four numbers are filled, as in OnTopOf, so that equal alphas also compare as equal
        // vectors.
        case Property::Alpha: return Vec4(fadable->Alpha());
        case Property::Active: return Vec4(node->IsActive());
    }
    return {};
}

void Rig::Binding::Write(Vec4 value) const {
    switch (property) {
        case Property::Position: return anchored ? anchored->SetAnchoredPosition(value) : node->SetLocalPosition(value);
        case Property::Rotation: return node->SetLocalRotation(Unpacked(value));
        case Property::Scale: return node->SetLocalScale(Vec3(value));
        case Property::Alpha: return fadable->SetAlpha(value.x);
        // Through a blend it is on for as long as either side has it on.
        case Property::Active: return node->SetActive(value.x > 0);
    }
}

}  // namespace engine
