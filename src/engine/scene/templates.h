#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// Makes a copy of the template at a resource path (docs/templates.md) under `parent`, or at the top of the scene.
/// The copy keeps the template's local pose. A bad template raises an error and leaves nothing behind.
Node& Instantiate(std::string_view path, Ref<Node> parent = nullptr);

/// Copies a live subtree with its components' declared fields. References within it point into the copy.
Node& Clone(const Node& original, Ref<Node> parent = nullptr);

void RegisterComponent(std::string name, Component::Factory factory);
/// Lets templates name the component.
template <class T>
void RegisterComponent(std::string name) {
    RegisterComponent(std::move(name), &MakeComponent<T>);
}

}  // namespace engine
