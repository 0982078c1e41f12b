/*
 * Compares each layer of the animator with what was seen in the previous late update, and turns
 * the differences into events. OnStart sizes mLayers, without which nothing is watched.
 * WatchTransition and WatchState share one record per layer: lastHash is the state last entered,
 * lastState the one to report on exit.
 */
#include "core/ui/state_machine_behaviour_4_dot_x.h"

namespace core {

void StateMachineBehaviour4DotX::OnStart() {
    mAnimator = Get<Animator>();
    mLayers.resize(mAnimator->LayerCount());
}

void StateMachineBehaviour4DotX::OnLateUpdate() {
    for (int layer = 0; layer < std::ssize(mLayers); ++layer) {
        if (mAnimator->IsInTransition(layer))
            WatchTransition(mLayers[layer], layer);
        else
            WatchState(mLayers[layer], layer);
    }
}

void StateMachineBehaviour4DotX::WatchState(Watched& watched, int layer) {
    const AnimatorStateInfo current = mAnimator->CurrentState(layer);
    // The transition has just ended: its target was entered when it began, so only the old state's
    // exit and the completion are due.
    if (std::exchange(watched.inTransition, false)) {
        OnStateExit(std::exchange(watched.lastState, current), layer);
        OnStateEnterCompleted(current, layer);
        OnStateUpdate(current, layer);
    } else if (current.fullPathHash == watched.lastHash) {
        OnStateUpdate(current, layer);
    } else {
        // The first state seen on a layer has no predecessor to exit.
        if (watched.lastHash != kNoState) OnStateExit(watched.lastState, layer);
        watched.lastHash = current.fullPathHash;
        watched.lastState = current;
        OnStateEnter(current, layer);
        OnStateEnterCompleted(current, layer);
    }
}

void StateMachineBehaviour4DotX::WatchTransition(Watched& watched, int layer) {
    if (!std::exchange(watched.inTransition, true)) watched.lastState = mAnimator->CurrentState(layer);
    const AnimatorStateInfo next = mAnimator->NextState(layer);
    if (std::exchange(watched.lastHash, next.fullPathHash) == next.fullPathHash)
        OnStateUpdate(next, layer);
    else
        OnStateEnter(next, layer);
}

}  // namespace core
