#pragma once

#include <string_view>
#include <type_traits>

#include "engine/scene/node.h"

namespace engine {

/// A component's accessor for one named node of its subtree (or for its own node, when nothing below has the name):
///
///     Child<Text> ccTitle{this, "Title"};   // ccTitle->SetText(...), ccTitle.GetNode().SetActive(...)
///     Child<> ccBadge{this, "Badge"};       // the node itself
///
/// It is found on first use and kept while it lives. Using one that is missing raises an error that names it.
template <class T = Node>
class Child {
public:
    /// `name` may be a path, and must outlive the accessor, as a literal does.
    Child(const Component* view, std::string_view name) : mView(view), mName(name) {}

    /// None when the view has no such node.
    Ref<T> Get() const {
        if (mFound) return mFound;
        Node& root = mView->GetNode();
        Ref<Node> node = root.FindPath(mName);
        if (!node && root.Name() == mName) node = root;
        if constexpr (std::is_same_v<T, Node>)
            mFound = node;
        else if (node)
            mFound = node->Get<T>();
        return mFound;
    }
    explicit operator bool() const { return bool(Get()); }

    T& operator*() const {
        if (T* found = Get().Get()) return *found;
        throw Error("\"{}\" has no \"{}\" that is a {}", mView->GetNode().Path(), mName, TypeName(typeid(T)));
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    Node& GetNode() const {
        if constexpr (std::is_same_v<T, Node>)
            return **this;
        else
            return (**this).GetNode();
    }

private:
    const Component* mView;
    std::string_view mName;
    mutable Ref<T> mFound;
};

}  // namespace engine
