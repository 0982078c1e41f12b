/*
 * Finds nodes by path in the live scene tree and reads their visibility and text. IsShown and
 * TextOf both rest on FindNode, so they speak of the same match.
 */
#include "playtest/driver/node_query.h"

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace playtest {

using namespace engine;

namespace {

/// In the order of the game's own search: the direct children, then each child's subtree.
void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& matches) {
    for (const auto& child : parent.ChildView())
        if (child->Name() == name) matches.push_back(child.get());
    for (const auto& child : parent.ChildView()) CollectNamed(*child, name, matches);
}

}  // namespace

Ref<Node> FindNode(std::string_view path) {
    std::vector<Node*> matches{&Scenes::Root()};
    // Each name turns the matches so far into parents and refills the list: "A/B" collects every A
    // below the root, then every B below those. A B under nested As is listed twice, which does
    // not change the pick.
    for (const std::string& name : Split(path, "/"))
        for (const Node* parent : std::exchange(matches, {})) CollectNamed(*parent, name, matches);
    for (Node* match : matches)
        if (IsVisible(*match)) return match;
    return matches.empty() ? nullptr : matches.front();
}

bool IsShown(std::string_view path) {
    const Ref<Node> node = FindNode(path);
    return node && IsVisible(*node);
}

std::optional<std::string> TextOf(std::string_view path) {
    const Ref<Node> node = FindNode(path);
    const Ref<Text> label = node ? node->Get<Text>() : nullptr;
    return label ? std::optional(label->GetText()) : std::nullopt;
}

}  // namespace playtest
