#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"

namespace engine {

/// Where one layer of an animator stands in one state.
struct AnimatorStateInfo {
    std::string name;
    int fullPathHash = 0;
    float length = 0;          ///< seconds
    float normalizedTime = 0;  ///< lengths played, which goes on beyond 1
};

/// A state machine that plays clips on the nodes below it, on game time and whether or not anything draws them.
/// Switched off, it leaves the nodes as they stand.
class Animator : public Animated {
public:
    /// The trigger stays set until a transition takes it. One that no transition knows is harmless.
    void SetTrigger(std::string_view trigger) { mTriggers.emplace(trigger); }
    void ResetTrigger(std::string_view trigger) { mTriggers.erase(std::string(trigger)); }
    bool IsTriggerSet(std::string_view trigger) const { return mTriggers.contains(trigger); }

    int LayerCount() const { return static_cast<int>(mLayers.size()); }
    const std::string& LayerName(int layer) const { return mLayers.at(layer).definition->name; }
    /// How much the layer covers those below it, from 0 to 1. An unknown name changes nothing.
    void SetLayerWeight(std::string_view layerName, float weight);

    /// During a transition, the state that it leaves.
    AnimatorStateInfo CurrentState(int layer = 0) const { return mLayers.at(layer).current.Info(); }
    bool IsInTransition(int layer = 0) const { return mLayers.at(layer).transition != nullptr; }
    /// Empty outside a transition.
    AnimatorStateInfo NextState(int layer = 0) const { return mLayers.at(layer).next.Info(); }

    void Describe(Fields& fields) override;

    float speed = 1;

private:
    struct Playing {
        const AnimatorController::State* state = nullptr;
        double seconds = 0;

        AnimatorStateInfo Info() const;
    };
    struct Layer {
        const AnimatorController::Layer* definition;
        float weight;
        Playing current;
        Playing next;
        const AnimatorController::Transition* transition = nullptr;
    };

    void OnCreate() override;
    void Animate() override;
    const AnimatorController::Transition* DueTransition(const Layer& layer) const;
    void StartTransitions();
    void Advance(Layer& layer, float seconds);
    void Pose();
    void Tell(const Playing& playing, bool entered);

    std::string mControllerPath;
    std::shared_ptr<const AnimatorController> mController;
    std::vector<Layer> mLayers;
    std::set<std::string, std::less<>> mTriggers;
    Rig mRig;
    Rig::Pose mPose, mLayerPose, mNextPose;  // kept between frames for their memory
    bool mEntered = false;
};

/// A component beside an animator that acts when one state, named in its field "state", is entered and left.
class StateBehaviour : public Component {
public:
    void Describe(Fields& fields) override { fields("state", mState); }

private:
    friend class Animator;
    /// When the transition to the state starts.
    virtual void OnStateEnter(Animator& animator) = 0;
    /// When the transition from the state has ended.
    virtual void OnStateExit(Animator& animator) = 0;

    std::string mState;
};

}  // namespace engine
