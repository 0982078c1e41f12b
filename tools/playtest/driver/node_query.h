#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

// A path is a node's name, or names joined by '/', each searched anywhere below the one before.
namespace playtest {

/// The first visible match, else the first hidden one, else none.
engine::Ref<engine::Node> FindNode(std::string_view path);
/// Some match is active, not scaled to 0 and not faded out.
bool IsShown(std::string_view path);
/// Nothing when there is no such node, or it is no label.
std::optional<std::string> TextOf(std::string_view path);

}  // namespace playtest
