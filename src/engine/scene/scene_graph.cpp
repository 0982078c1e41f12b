/*
 * Runs component hooks in order of serial number and carries out destruction that was put off. New
 * components wait in mUnstarted until StartNewComponents has run their OnStart and merged them
 * into the three update lists, which Run then walks. Hooks can destroy nodes and components at any
 * time, so references are tested again right before use and dead ones are swept out afterwards.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t SerialOf(const Ref<Component>& component) {
    return component->Serial();
}

}  // namespace

void SceneGraph::Run(HookList& list, void (Component::*hook)()) {
    StartNewComponents();
    // The list only grows in StartNewComponents, so it holds still while the hooks run.
    for (Ref<Component>& entry : list) {
        Component* component = entry.Get();
        // A component that is not live is passed over but keeps its place in the list.
        if (component == nullptr || !component->mLive) continue;
        component->RunHook(hook);
        // Cleared as it is read, so the flag speaks only for the hook just run. The component
        // leaves this list, and its entries in the others stay.
        if (std::exchange(component->mHookUnused, false)) entry = nullptr;
    }
    EraseDead(list);
}

void SceneGraph::StartNewComponents() {
    // Components that an OnStart hook adds to mUnstarted are started within the same call.
    while (!mUnstarted.empty()) {
        HookList batch = std::exchange(mUnstarted, {});
        EraseDead(batch);
        std::ranges::sort(batch, {}, SerialOf);
        for (Ref<Component>& component : batch) {
            // The exchange is tested last, so a component that is not live does not count as
            // started. One listed twice starts once.
            if (component && component->mLive && !std::exchange(component->mStarted, true))
                component->RunHook(&Component::OnStart);
            else
                component = nullptr;
        }
        EraseDead(batch);
        // Dead entries must go first, since SerialOf reads through each reference. Both parts are
        // sorted already: 3, 9 merged with 5, 7 gives 3, 5, 7, 9.
        for (HookList* list : {&mFixedUpdates, &mUpdates, &mLateUpdates}) {
            EraseDead(*list);
            const auto added = list->insert(list->end(), batch.begin(), batch.end());
            std::ranges::inplace_merge(*list, added, {}, SerialOf);
        }
    }
}

SceneGraph::HookList SceneGraph::LiveComponents() const {
    HookList components = mRoot.GetAllInChildren<Component>();
    std::erase_if(components, [](const Ref<Component>& component) { return !component->mLive; });
    std::ranges::sort(components, {}, SerialOf);
    return components;
}

void SceneGraph::NotifyFocus(bool focused) {
    // The list is a copy made beforehand, and an earlier hook may have destroyed a later entry.
    // OnFocus takes an argument, so it cannot go through RunHook.
    for (const Ref<Component>& component : LiveComponents())
        if (component) Guard("focus hook", [&] { component->OnFocus(focused); });
}

void SceneGraph::NotifyQuit() {
    for (const Ref<Component>& component : LiveComponents())
        if (component) component->RunHook(&Component::OnQuit);
}

void SceneGraph::DestroyDoomed() {
    // Removing and destroying can doom more, which lands in the emptied member lists and gets
    // another round.
    while (!mDoomedNodes.empty() || !mDoomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(mDoomedComponents, {}))
            if (component) component->RemoveNow();
        for (const Ref<Node>& node : std::exchange(mDoomedNodes, {}))
            if (node) node->DestroyNow();
    }
    // Only once both lists are empty, so that the memory outlasts every round above.
    mGraveyard.clear();
}

void SceneGraph::Unload() {
    // Over again, since what a destruction hook makes belongs to the old scene too.
    do {
        for (const Ref<Node>& node : mRoot.Children())
            if (node && !node->mKept) node->DestroyNow();
        DestroyDoomed();
    } while (!std::ranges::all_of(mRoot.ChildView(), &Node::mKept));
}

void SceneGraph::DestroyAll() {
    // This leaves the kept nodes, which then go from last to first.
    Unload();
    while (mRoot.ChildCount() > 0) mRoot.ChildAt(mRoot.ChildCount() - 1).DestroyNow();
    DestroyDoomed();
}

}  // namespace engine
