#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/time/object.h"

namespace engine {

class Fields;
class Node;

/// A piece of behaviour or data on a node. Override the hooks that you need: a component pays nothing per frame for the
/// others. Per-frame hooks run in creation order, and only while the component is live. An error ends only that hook.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    Node& GetNode() const { return *mNode; }
    /// The first `T` on the same node.
    template <class T>
    Ref<T> Get() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active along with all its parents: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return mLive; }
    /// Rises in creation order.
    uint64_t Serial() const { return mSerial; }

    /// Takes the component, not its node, away at the end of the frame.
    void Remove();
    void RemoveNow();

    /// Declares the fields that templates set and clones copy.
    virtual void Describe(Fields& /*fields*/) {}

protected:
    /// At once when the component is added, even to an inactive node. A template's fields are already set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The app lost or regained the focus.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// A message sent to the node by name. Return whether it was understood.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }

    /// Gives a clone what `Describe` does not cover. `original` has the same type.
    virtual void CopyFrom(const Component& /*original*/) {}

    /// Asks for the two notices below, which must do no more than mark something as stale.
    void WatchNode();
    /// The node's world pose changed. Not repeated until that pose has been read again.
    virtual void OnMoved() {}
    /// The node or one of its parents got another parent, or the node another layer.
    virtual void OnRearranged() {}

private:
    friend class Node;
    friend class SceneGraph;
    friend class TemplateBuilder;
    friend class Cloner;

    // Private so that no override calls them: reaching one of these tells the engine to stop calling it.
    /// Before every physics step.
    virtual void OnFixedUpdate() { mHookUnused = true; }
    virtual void OnUpdate() { mHookUnused = true; }
    /// After all updates, tweens, delayed calls and routines.
    virtual void OnLateUpdate() { mHookUnused = true; }

    void RunHook(void (Component::*hook)());
    void Create();
    void RefreshLive();
    void Finish();

    Node* mNode = nullptr;
    Factory mFactory = nullptr;
    uint64_t mSerial = 0;
    bool mEnabled = true;
    bool mCreated = false;
    bool mLive = false;
    bool mStarted = false;
    bool mFinished = false;
    bool mWatching = false;
    bool mHookUnused = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace engine
