/*
 * Runs a layered state machine and turns it into one pose per frame. Animate first starts the
 * transitions that are due, then advances the clocks, then mixes the layers and hands the result
 * to the rig. Triggers are shared by the layers, while each layer keeps its own current state,
 * next state and running transition. Tell reports entries and exits to the behaviours on the same
 * node.
 */
#include "engine/animation/animator.h"

#include "engine/scene/resources.h"

namespace engine {

using Transition = AnimatorController::Transition;

AnimatorStateInfo Animator::Playing::Info() const {
    // NextState relies on this: outside a transition, `next` holds no state.
    if (state == nullptr) return {};
    // Three seconds into a clip of two seconds gives 1.5. The length is above 0, as
    // AnimationClip::Describe requires.
    return {state->name, state->fullPathHash, state->clip.length, static_cast<float>(seconds / state->clip.length)};
}

void Animator::Describe(Fields& fields) {
    fields("controller", mControllerPath);
    fields("speed", speed);
}

void Animator::OnCreate() {
    // Without a controller the component never joins the roster, so AnimateAll passes it by.
    if (mControllerPath.empty()) return;
    mController = Resources::Load<AnimatorController>(mControllerPath);
    mRig = Rig(GetNode(), mController->channels);
    for (const auto& layer : mController->layers)
        mLayers.push_back({&layer, layer.weight, {&layer.states.front()}, {}});
    Animated::OnCreate();
}

void Animator::SetLayerWeight(std::string_view layerName, float weight) {
    for (Layer& layer : mLayers)
        if (layer.definition->name == layerName) layer.weight = Clamp01(weight);
}

void Animator::Animate() {
    if (!IsLive()) return;
    // The starting states are announced on the first live frame, before a transition can leave
    // them.
    if (!std::exchange(mEntered, true))
        for (const Layer& layer : mLayers) Tell(layer.current, true);
    StartTransitions();
    // A negative speed counts as 0, so clips stop and never run backwards.
    for (Layer& layer : mLayers) Advance(layer, Time::Delta() * std::max(speed, 0.f));
    Pose();
}

// The first match in file order wins. With an exit time of 0.5, a clip of 2 seconds must have
// played for 1 second. A transition from any state may lead back to the current one, which
// restarts it.
const Transition* Animator::DueTransition(const Layer& layer) const {
    // A running transition is never cut short: the trigger waits for its end.
    if (layer.transition != nullptr) return nullptr;
    const auto& [state, seconds] = layer.current;
    for (const Transition& transition : layer.definition->transitions) {
        if (transition.from != state->name && transition.from != Transition::kAnyState) continue;
        if (seconds + kTimeTolerance < transition.exitTime * state->clip.length) continue;
        if (transition.trigger.empty() || IsTriggerSet(transition.trigger)) return &transition;
    }
    return nullptr;
}

void Animator::StartTransitions() {
    // Every layer sees a trigger before any takes it.
    std::vector<Layer*> started;
    for (Layer& layer : mLayers) {
        if (const Transition* due = DueTransition(layer)) {
            layer.transition = due;
            layer.next = {layer.definition->FindState(due->to)};
            started.push_back(&layer);
        }
    }
    // Callbacks run only after the layers have chosen, so a trigger set in OnStateEnter cannot
    // affect this round of choices.
    for (const Layer* layer : started) {
        ResetTrigger(layer->transition->trigger);
        Tell(layer->next, true);
    }
}

void Animator::Advance(Layer& layer, float seconds) {
    // The state being left keeps playing during the cross-fade.
    layer.current.seconds += seconds;
    if (layer.transition == nullptr) return;
    layer.next.seconds += seconds;
    if (layer.next.seconds + kTimeTolerance < layer.transition->duration) return;
    layer.transition = nullptr;
    // The next state becomes the current one with its played time intact, and the old one goes to
    // Tell. By the time OnStateExit runs, the animator already shows the new state and no
    // transition.
    Tell(std::exchange(layer.current, std::exchange(layer.next, {})), false);
}

void Animator::Pose() {
    const auto sampleOverLowerLayers = [this](const Playing& playing, Rig::Pose& into) {
        // Starting from the lower layers' result means that channels the clip does not key pass
        // through the blend unchanged.
        into = mPose;
        mRig.Sample(playing.state->clip, playing.seconds, playing.state->clip.loop, into);
    };
    // Each frame starts from rest, so a channel that the playing clips no longer key returns to
    // its rest value.
    mPose = mRig.Rest();
    for (const Layer& layer : mLayers) {
        if (layer.weight == 0) continue;
        sampleOverLowerLayers(layer.current, mLayerPose);
        if (layer.transition != nullptr) {
            sampleOverLowerLayers(layer.next, mNextPose);
            // A quarter of the way at 0.1 of 0.4 seconds. A transition of duration 0 never gets
            // here, since Advance has already ended it.
            mRig.Blend(mLayerPose, mNextPose, static_cast<float>(layer.next.seconds) / layer.transition->duration);
        }
        mRig.Blend(mPose, mLayerPose, layer.weight);
    }
    mRig.Apply(mPose);
}

void Animator::Tell(const Playing& playing, bool entered) {
    for (const Ref<StateBehaviour>& behaviour : GetNode().GetAll<StateBehaviour>()) {
        if (!behaviour || !behaviour->IsLive() || behaviour->mState != playing.state->name) continue;
        Guard("state behaviour", [&] { entered ? behaviour->OnStateEnter(*this) : behaviour->OnStateExit(*this); });
    }
}

}  // namespace engine
