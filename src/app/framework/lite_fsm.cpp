/*
 * Keeps one current state and moves to another on request. SetNextState records a name, the next
 * Update is spent on the change, and the Update after that is the first to reach the new state's
 * OnUpdate.
 */
#include "app/framework/lite_fsm.h"

namespace app {

constexpr std::string_view kNone = LiteFSMState::kNone;

void LiteFSMState::OnNotifyUpdate() {
    ++LoopTimes;
    OnUpdate(*this);
}

void LiteFSMState::OnNotifyEnter() {
    LoopTimes = 0;
    OnEnter(*this);
}

LiteFSMState& LiteFSM::Add(const std::string& name, std::shared_ptr<LiteFSMState> state) {
    if (!state) throw Error("the state \"{}\" is missing", name);
    if (!mStates.emplace(name, state).second) throw Error("there is a state \"{}\" already", name);
    state->Name = name;
    state->Performer = this;
    return *state;
}

LiteFSMState& LiteFSM::Add(const std::string& name, Hook onEnter, Hook onUpdate, Hook onExit) {
    LiteFSMState& state = Add(name, std::make_shared<LiteFSMState>());
    state.OnEnter = std::move(onEnter);
    state.OnUpdate = std::move(onUpdate);
    state.OnExit = std::move(onExit);
    return state;
}

void LiteFSM::Clear() {
    mCurState.reset();
    mStates.clear();
}

void LiteFSM::SetNextState(std::string_view name) {
    if (StateLocked) return;
    mNextState = mCurState && mCurState->Name == name ? kNone : name;
    if (name != kNone) return;
    // The current state is cleared before its exit hook runs, so a nested request for "None"
    // cannot exit it twice; the local pointer keeps it alive meanwhile.
    if (const auto left = std::exchange(mCurState, nullptr))
        left->OnNotifyExit();
    else
        Log::Warning("There is no state to leave");
}

void LiteFSM::Update(float deltaTime) {
    if (mNextState != kNone) return ChangeState();
    if (const auto state = mCurState) {
        state->DeltaTime = deltaTime;
        state->TickTime += deltaTime;
        state->OnNotifyUpdate();
    }
}

void LiteFSM::ChangeState() {
    const auto next = Find(mStates, mNextState, {});
    // The request is reset along with the log line, so a wrong name is reported once and not on
    // every Update.
    if (!next) return Log::Error("There is no state \"{}\"", std::exchange(mNextState, kNone));
    next->LastState = mCurState ? mCurState->Name : kNone;
    next->TickTime = 0;
    if (const auto left = mCurState) left->OnNotifyExit();
    // Reset between exit and enter: a request made in OnExit is discarded, while one made in
    // OnEnter waits for the next Update.
    mNextState = kNone;
    mCurState = next;
    next->OnNotifyEnter();
}

}  // namespace app
