/*
 * Creates nodes, switches them on and off, and ends them along with their components. Parents own
 * their children, and each node caches whether it and all its parents are active. Destroy only
 * queues a node, while DestroyNow runs the last hooks, retires the subtree and hands it to the
 * graveyard. Hooks may change the tree, so the passes that run them use copied lists of Refs and
 * check each before use.
 */
#include "engine/scene/node.h"

#include "engine/scene/layers.h"
#include "engine/scene/scene_graph.h"

namespace engine {

Node& Node::Create(std::string name, Ref<Node> parent) {
    Node& above = parent ? *parent : Service<SceneGraph>().Root();
    Node& node = *above.mChildren.emplace_back(std::make_unique<Node>());
    node.mName = std::move(name);
    node.mParent = &above;
    // A new node's own switch is on, so its state in the tree is simply that of its parent.
    node.mActiveInTree = above.mActiveInTree;
    return node;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw Error("\"{}\": there is no layer {}", Path(), layer);
    if (std::exchange(mLayer, layer) != layer) NotifyWatchers(&Component::OnRearranged);
}

void Node::SetActive(bool active) {
    mActive = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // Under an inactive parent, switching a node on changes only its own flag: the result stays
    // false and no hook runs.
    if (mParent == nullptr || mActiveInTree == (mActive && mParent->mActiveInTree)) return;
    // Every flag first, so that the hooks see the subtree as it ends up.
    std::vector<Ref<Component>> affected;
    // Parents are visited before children, whose flags depend on them. Children that are switched
    // off are skipped, as their subtrees are inactive either way.
    Walk(
        [&](Node& node) {
            node.mActiveInTree = node.mActive && node.mParent->mActiveInTree;
            for (const auto& component : node.mComponents) affected.emplace_back(component.get());
        },
        Search::Active);
    for (const Ref<Component>& component : affected)
        if (component) component->RefreshLive();
}

void Node::Destroy() {
    Service<SceneGraph>().mDoomedNodes.emplace_back(this);
}

void Node::Destroy(float seconds) {
    After(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // Walking the live list works because Destroy only queues and leaves the tree alone.
    for (const auto& child : mChildren) child->Destroy();
}

void Node::DestroyNow() {
    if (mDying) return;
    // A destruction hook may put something new into the subtree, which must hear of its end as well.
    for (bool finished = false; !finished;) {
        // Repeats until every node is marked: a child added by a hook after the pass went by its
        // parent is finished in the next one. Components already finished ignore the repeat.
        FinishComponents();
        if (!IsAlive()) return;  // A hook destroyed a parent, which took this node along.
        finished = true;
        Walk([&](const Node& node) { finished &= node.mDying; });
    }
    // Retiring waits until all the hooks have run.
    Walk([](Node& node) {
        node.Retire();
        for (const auto& component : node.mComponents) component->Retire();
    });
    // Whoever is running right now may be inside this subtree, so its memory stays until the frame ends.
    Service<SceneGraph>().mGraveyard.push_back(Detach());
}

void Node::FinishComponents() {
    mDying = true;
    for (const Ref<Component>& component : GetAll<Component>())
        if (component) component->Finish();
    for (const Ref<Node>& child : Children())
        if (child && child->mParent == this) child->FinishComponents();
}

void Node::KeepAcrossLoads() {
    SetParent(nullptr);
    mKept = true;
}

Component& Node::Attach(Component::Factory factory) {
    // A component added now could miss the pass that finishes the others.
    if (mDying) throw Error("\"{}\" is destroyed and takes no component", Path());
    Component& component = *mComponents.emplace_back(factory());
    component.mNode = this;
    component.mFactory = factory;
    // Serials follow the order of attaching, not of OnCreate: a cloned parent's components have
    // lower serials than its children's, though the children's hooks run first.
    component.mSerial = ++Service<SceneGraph>().mLastSerial;
    return component;
}

void Node::CreateComponents() {
    for (const Ref<Node>& child : Children())
        if (child) child->CreateComponents();
    for (const Ref<Component>& component : GetAll<Component>())
        if (component) component->Create();
}

bool Node::Send(std::string_view method, std::string_view argument) {
    bool understood = false;
    for (const Ref<Component>& component : GetAll<Component>())
        if (component && !Guard(method, [&] { understood |= component->OnMessage(method, argument); }))
            understood = true;
    return understood;
}

// Walks the component list directly and catches nothing, so a notice must neither add nor remove
// components here.
void Node::NotifyWatchers(void (Component::*notice)()) const {
    if (!mWatched) return;
    for (const auto& component : mComponents)
        if (component->mWatching) (component.get()->*notice)();
}

}  // namespace engine
