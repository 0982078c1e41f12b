/*
 * Carries a component from creation through changes of its live state to its end. Create,
 * SetEnabled and Finish all lead to RefreshLive, which acts only on a change, so OnEnable and
 * OnDisable alternate. A std::exception from a hook is logged, and the steps after the hook still
 * run.
 */
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshLive();
}

void Component::Remove() {
    Service<SceneGraph>().mDoomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    if (mFinished) return;
    Finish();
    Retire();
    auto& siblings = mNode->mComponents;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The graveyard takes ownership, since one of this component's own hooks may be running; what
    // is erased next is only the emptied pointer.
    Service<SceneGraph>().mGraveyard.push_back(std::move(*self));
    siblings.erase(self);
}

void Component::WatchNode() {
    mWatching = true;
    mNode->mWatched = true;
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{} on \"{}\": {}", TypeName(typeid(*this)), mNode->Path(), error.what());
    }
}

void Component::Create() {
    if (mCreated || mFinished) return;
    mCreated = true;
    RunHook(&Component::OnCreate);
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = mCreated && !mFinished && mEnabled && mNode->IsActiveInTree();
    if (live == mLive) return;
    // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state.
    mLive = live;
    if (live && !mStarted) Service<SceneGraph>().mUnstarted.emplace_back(this);
    RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    // Setting the flag first makes RefreshLive compute false, so a live component gets OnDisable
    // before OnDestroy.
    if (std::exchange(mFinished, true)) return;
    RefreshLive();
    if (mCreated) RunHook(&Component::OnDestroy);
    mWatching = false;
}

}  // namespace engine
