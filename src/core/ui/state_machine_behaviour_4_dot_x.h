#pragma once

#include <vector>

#include "core/core.h"
#include "engine/animation/animator.h"

namespace core {

/// Watches every layer of the animator on its node, and raises events as the states change. A state reached through a
/// transition is entered when that starts, and its entry is completed, after the old state's exit, when it ends.
class StateMachineBehaviour4DotX : public Component {
public:
    /// The animator, the state and the layer's index.
    using EventSMB4DotX = Event<Animator&, const AnimatorStateInfo&, int>;

    EventSMB4DotX onStateEnter;
    EventSMB4DotX onStateEnterCompleted;
    EventSMB4DotX onStateUpdate;
    EventSMB4DotX onStateExit;

protected:
    virtual void OnStateEnter(const AnimatorStateInfo& state, int layer) { onStateEnter(mAnimator, state, layer); }
    virtual void OnStateEnterCompleted(const AnimatorStateInfo& state, int layer) {
        onStateEnterCompleted(mAnimator, state, layer);
    }
    virtual void OnStateUpdate(const AnimatorStateInfo& state, int layer) { onStateUpdate(mAnimator, state, layer); }
    virtual void OnStateExit(const AnimatorStateInfo& state, int layer) { onStateExit(mAnimator, state, layer); }

private:
    static constexpr int kNoState = -1;
    struct Watched {
        int lastHash = kNoState;
        AnimatorStateInfo lastState;
        bool inTransition = false;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void WatchState(Watched& watched, int layer);
    void WatchTransition(Watched& watched, int layer);

    Ref<Animator> mAnimator;
    std::vector<Watched> mLayers;
};

}  // namespace core
