#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// A binary glTF file, brought into the game's left-handed space and sRGB colours. Templates make nodes of it.
struct Model {
    struct Surface {
        std::shared_ptr<const Mesh> mesh;
        Material material;
    };
    struct Part {
        std::string name;
        Transform local;
        std::vector<Surface> surfaces;
        std::vector<Part> children;
    };

    /// Nameless; its children are the file's top nodes.
    Part root;

    static Model Load(std::string_view path);
};

}  // namespace engine
