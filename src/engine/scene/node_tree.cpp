/*
 * Keeps the tree of nodes in shape and searches it. A parent owns its children through the unique
 * pointers in mChildren, while mParent only points back, so both sides have to change together.
 * Moving to another parent and changing the order among siblings both take the node out with
 * Detach and put it into a list again. The searches go down from a node and do not count the node
 * itself.
 */
#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"

namespace engine {

std::string Node::Path() const {
    return Parent() ? mParent->Path() + "/" + mName : mName;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node& above = parent ? *parent : Service<SceneGraph>().Root();
    if (&above == mParent || mDying) return;
    // IsWithin counts the node itself, so this also stops a node from becoming its own child.
    // Without it a ring of nodes would own each other.
    if (above.IsWithin(*this)) throw Error("\"{}\" cannot become a child of \"{}\"", Path(), above.Path());
    // Read before the move, since all three depend on the old parent.
    const Transform world{Position(), Rotation(), WorldScale()};

    above.mChildren.push_back(Detach());
    mParent = &above;
    // Any change of parent ends being kept across loads, even a move to the top.
    mKept = false;
    // The local values are unchanged, but the world pose now hangs on another parent and must not
    // be read from the cache below.
    MarkMoved();
    if (keep == Keep::World) {
        SetPositionAndRotation(world.position, world.rotation);
        // Measured after the turn is set, since under an unevenly scaled parent it changes the
        // lengths of the matrix columns.
        const Vec3 scale = WorldScale();
        Vec3 local = mLocal.scale;
        // With 2 wanted and 6 measured under a parent scaled by 3, a local 2 becomes 2 * 2 / 6 =
        // 2/3. An axis measured as zero keeps its local scale.
        for (int axis = 0; axis < 3; ++axis)
            if (scale[axis] != 0) local[axis] *= world.scale[axis] / scale[axis];
        SetLocalScale(local);
    }
    Walk([](const Node& node) { node.NotifyWatchers(&Component::OnRearranged); });
    RefreshActive();
}

// Needs a parent. The caller becomes the owner, and dropping the result would destroy the node.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = mParent->mChildren;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    mParent = nullptr;
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent != nullptr && mParent->IsWithin(ancestor));
}

Node& Node::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Path(), index);
    return *mChildren[static_cast<size_t>(index)];
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (mParent == nullptr) return 0;
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (mParent == nullptr) return;
    Node& above = *mParent;
    std::unique_ptr<Node> self = Detach();
    // The count no longer includes this node: among four siblings, index 9 is clamped to 3, which
    // is the end.
    above.mChildren.insert(above.mChildren.begin() + Clamp(index, 0, above.ChildCount()), std::move(self));
    mParent = &above;
}

Ref<Node> Node::FindChild(std::string_view name) const {
    for (const auto& child : mChildren)
        if (child->mName == name) return child.get();
    return nullptr;
}

// Direct children come before anything deeper, then each child's subtree is searched in turn.
Ref<Node> Node::Find(std::string_view name) const {
    Ref<Node> found = FindChild(name);
    for (size_t i = 0; !found && i < mChildren.size(); ++i) found = mChildren[i]->Find(name);
    return found;
}

Ref<Node> Node::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    // Each part may lie at any depth below the one before. Only the first match of a part is
    // followed, so "a/b" gives null if the first "a" has no "b", even if another "a" has one.
    const Ref<Node> first = Find(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindPath(path.substr(slash + 1)) : first;
}

}  // namespace engine
