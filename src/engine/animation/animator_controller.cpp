/*
 * Reads a controller and prepares it for sharing between animators. The Describe methods name the
 * fields and reject data that Animator would otherwise stumble over, such as a layer without
 * states. Load then fills in what the file does not hold: the state hashes and the common channel
 * list.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <limits>

namespace engine {

void AnimatorController::State::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
}

void AnimatorController::Transition::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("trigger", trigger);
    fields("exitTime", exitTime);
    fields("duration", duration);
    // With neither a trigger nor a source state, such a transition would start again whenever its
    // exit time was reached.
    fields.Require(from != kAnyState || !trigger.empty(), "a transition from any state needs a trigger");
}

void AnimatorController::Layer::Describe(Fields& fields) {
    fields("name", name);
    fields("weight", weight);
    fields("states", states);
    fields("transitions", transitions);
    fields.Require(!states.empty(), "a layer needs a state");
    // Animator uses the result of FindState for a target without a check, so names must resolve
    // here.
    for (const Transition& transition : transitions)
        fields.Require(
            (transition.from == Transition::kAnyState || FindState(transition.from)) && FindState(transition.to),
            fmt::format("the transition from \"{}\" to \"{}\" lacks a state", transition.from, transition.to));
}

const AnimatorController::State* AnimatorController::Layer::FindState(std::string_view stateName) const {
    const auto state = std::ranges::find(states, stateName, &State::name);
    // Of states with the same name, the first is found. The pointer lasts as long as `states` is
    // left unchanged.
    return state == states.end() ? nullptr : &*state;
}

AnimatorController AnimatorController::Load(std::string_view path) {
    AnimatorController controller;
    ReadResource(path, controller);
    for (Layer& layer : controller.layers) {
        for (State& state : layer.states) {
            const size_t hash = std::hash<std::string>{}(layer.name + "." + state.name);
            // The remainder lies below the largest int, so the cast cannot turn negative.
            // std::hash may differ between runs, so the number is no key for saved data.
            state.fullPathHash = static_cast<int>(hash % std::numeric_limits<int>::max());
            // Clips of all layers number their tracks by one list, which lets poses from different
            // layers be blended slot by slot.
            state.clip.EnterChannels(controller.channels);
        }
    }
    return controller;
}

}  // namespace engine
