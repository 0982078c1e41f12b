#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// For tests of views: one line for each shown text below `root` that overflows its rectangle, reaches off the screen
/// (unless a mask holds it), or has a character that no font has.
std::vector<std::string> FindTextFaults(const Node& root);

}  // namespace engine
