#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Owns every node, and runs the components' hooks when the frame asks for them.
class SceneGraph {
public:
    /// The hidden parent of the scene's top nodes.
    Node& Root() { return mRoot; }

    void RunFixedUpdates() { Run(mFixedUpdates, &Component::OnFixedUpdate); }
    void RunUpdates() { Run(mUpdates, &Component::OnUpdate); }
    void RunLateUpdates() { Run(mLateUpdates, &Component::OnLateUpdate); }
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Carries out the `Destroy` and `Remove` calls of this frame, and frees the memory.
    void DestroyDoomed();
    /// Destroys every top node that is not kept across loads.
    void Unload();
    void DestroyAll();

private:
    friend class Component;
    friend class Node;
    using HookList = std::vector<Ref<Component>>;

    void Run(HookList& list, void (Component::*hook)());
    void StartNewComponents();
    HookList LiveComponents() const;

    Node mRoot;
    uint64_t mLastSerial = 0;
    HookList mUnstarted, mFixedUpdates, mUpdates, mLateUpdates;
    std::vector<Ref<Node>> mDoomedNodes;
    std::vector<Ref<Component>> mDoomedComponents;
    std::vector<std::unique_ptr<Referable>> mGraveyard;
};

}  // namespace engine
