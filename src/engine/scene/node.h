#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Which pose a node keeps when it gets another parent.
enum class Keep { World, Local };
/// Whether a search through a subtree looks at inactive nodes.
enum class Search { Active, All };

/// An object of the scene: a name, a place in the tree, a transform and components. Hold one by `Ref<Node>`.
class Node final : public Object {
public:
    /// An empty node under `parent`, or at the top of the scene.
    static Node& Create(std::string name, Ref<Node> parent = nullptr);

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top of the scene down to this one, for messages.
    std::string Path() const;

    int Layer() const { return mLayer; }
    void SetLayer(int layer);

    /// The node's own switch.
    bool IsActive() const { return mActive; }
    /// It and all its parents are active.
    bool IsActiveInTree() const { return mActiveInTree; }
    void SetActive(bool active);

    /// Destroys the subtree at the end of the frame. Harmless twice.
    void Destroy();
    /// After that much game time.
    void Destroy(float seconds);
    void DestroyNow();
    /// Moves the node to the top of the scene, where scene loads leave it alone.
    void KeepAcrossLoads();

    // ---- Tree ----

    /// None at the top of the scene.
    Ref<Node> Parent() const { return mParent != nullptr && mParent->mParent != nullptr ? mParent : nullptr; }
    /// Makes it the last child of `parent`; none is the top of the scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Node& ChildAt(int index) const;
    /// A copy, which stays good while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// No copy, for walks that change nothing.
    std::span<const std::unique_ptr<Node>> ChildView() const { return mChildren; }
    void DestroyChildren();

    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    /// The first direct child of that name.
    Ref<Node> FindChild(std::string_view name) const;
    /// Anywhere below, inactive or not: all direct children first, then each child's subtree by the same rule.
    Ref<Node> Find(std::string_view name) const;
    /// Names joined by '/', each searched below the one before.
    Ref<Node> FindPath(std::string_view path) const;
    /// The first `T` on the node that `Find` gives.
    template <class T>
    Ref<T> Find(std::string_view name) const {
        const Ref<Node> node = Find(name);
        return node ? node->Get<T>() : nullptr;
    }

    // ---- Components ----

    /// Its creation hook runs before this returns.
    template <class T>
    T& Add() {
        Component& added = Attach(&MakeComponent<T>);
        added.Create();
        return static_cast<T&>(added);
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The first `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : mComponents)
            if (Ref<T> match = Ref<Component>(component.get()).As<T>()) return match;
        return nullptr;
    }
    /// On this node or the nearest parent that has one.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node != nullptr; node = node->mParent)
            if (Ref<T> found = node->Get<T>()) return found;
        return nullptr;
    }
    /// On this node or below, depth first. This node itself is always looked at.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < mChildren.size(); ++i)
            if (search == Search::All || mChildren[i]->mActive) found = mChildren[i]->GetInChildren<T>(search);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        Walk([&](const Node& node) { node.Collect(found); }, search);
        return found;
    }
    std::span<const std::unique_ptr<Component>> ComponentView() const { return mComponents; }

    /// Visits this node, then the subtree in tree order. `visit` must not change the tree.
    template <class Visit>
    void Walk(const Visit& visit, Search search = Search::All) const {
        visit(const_cast<Node&>(*this));
        for (const auto& child : mChildren)
            if (search == Search::All || child->mActive) child->Walk(visit, search);
    }

    /// Offers a message to every component. Returns whether one understood it.
    bool Send(std::string_view method, std::string_view argument = {});

    // ---- Transform. Without "Local" it is in world space. Moving costs in proportion to the subtree. ----

    const Transform& Local() const { return mLocal; }
    Vec3 LocalPosition() const { return mLocal.position; }
    Quat LocalRotation() const { return mLocal.rotation; }
    Vec3 LocalEuler() const { return ToEuler(mLocal.rotation); }
    Vec3 LocalScale() const { return mLocal.scale; }
    void SetLocal(const Transform& local);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Along the node's own axes, negative where it is mirrored. Exact unless a parent shears it.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    /// Turns +z toward a point; the node's own position leaves it as it is.
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up, Rotation())); }
    /// About the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(mLocal.rotation * Euler(degrees)); }

    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

private:
    friend class Component;
    friend class SceneGraph;
    friend class TemplateBuilder;
    friend class Cloner;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 mirror;         // -1 on the axes that are flipped, else 1
        bool plain = false;  // neither it nor any parent is moved, turned or scaled
    };

    const WorldPose& World() const {
        if (mWorldStale) RefreshWorld();
        return mWorld;
    }
    void RefreshWorld() const;
    /// Kept apart from the world pose, which a moved parent makes stale far more often than the node's own changes.
    const Mat4& LocalMatrix() const;
    void MarkMoved();
    void NotifyWatchers(void (Component::*notice)()) const;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : mComponents)
            if (const Ref<T> match = Ref<Component>(component.get()).As<T>()) found.push_back(match);
    }
    Component& Attach(Component::Factory factory);
    /// Runs the creation hooks of a freshly built subtree, children first.
    void CreateComponents();
    void RefreshActive();
    void FinishComponents();
    std::unique_ptr<Node> Detach();

    std::string mName;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Transform mLocal;
    mutable Mat4 mLocalMatrix;
    mutable WorldPose mWorld;
    mutable bool mLocalStale = true;  // set by a write that changes the bits of `mLocal`, a zero's sign included
    mutable bool mWorldStale = true;
    int mLayer = 0;
    bool mActive = true;
    bool mActiveInTree = true;
    bool mWatched = false;
    bool mKept = false;
    bool mDying = false;
};

template <class T>
Ref<T> Component::Get() const {
    return mNode->Get<T>();
}

}  // namespace engine
