#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/geometry_2d.h"
#include "engine/scene/layers.h"

namespace engine {
class Camera;
class Canvas;
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace core {

/// Small jobs on the scene. A parent of none is the top of the scene; searches below none find nothing.
class VexaUtils : public Geometry2D {
public:
    /// A copy of the template, with the template's local pose or with `local`.
    static Node& Instantiate(std::string_view path, Ref<Node> parent = nullptr);
    static Node& Instantiate(std::string_view path, Ref<Node> parent, const Transform& local);
    /// Moves `child` under `parent`, to exactly that local pose.
    static Node& AddChild(Node& child, Ref<Node> parent, const Transform& local = {});
    static Node& CreateGameObject(std::string name, Ref<Node> parent, const Transform& local = {});
    static Node& CreateTransform(std::string name, Ref<Node> parent) {
        return CreateGameObject(std::move(name), parent);
    }

    static Ref<Node> FindGameObjectByName(Ref<Node> parent, std::string_view name) {
        return parent ? parent->FindChild(name) : nullptr;
    }
    static Ref<Node> FindGameObjectByNameInAllChildren(Ref<Node> parent, std::string_view name) {
        return parent ? parent->Find(name) : nullptr;
    }
    template <class T>
    static Ref<T> FindComponent(Ref<Node> go, std::string_view name) {
        return go ? go->Find<T>(name) : nullptr;
    }

    /// The canvas of the active node named "Canvas", or none.
    static Ref<Canvas> RootCanvas();
    /// What the camera sees now.
    static Texture Snapshoot(const Camera& camera, int w, int h);
    /// Hands the first skin in `newSkinObject` to the bones of the same names, moves it out, and destroys the rest.
    static SkinnedMeshRenderer& Skin2Skeleton(Node& newSkinObject, const std::vector<Ref<Node>>& targetBones);

    /// A text file under "StreamingAssets/", with its extension. Nothing when it is missing or empty.
    static std::optional<std::string> ReadStreamingAssets(std::string_view path);

    /// What a notch or a rounded corner takes from each edge, as a share of the screen.
    static float safeAreaLeft();
    static float safeAreaTop();
    static float safeAreaRight();
    static float safeAreaBottom();

    /// A name that is no layer sets the top bit.
    static LayerMask NameToLayer(std::initializer_list<std::string_view> layerNames);
    /// Puts every active node that shows something, from `go` down, on that layer.
    static void SetAllRenderersLayer(Node& go, std::string_view layerName);
};

}  // namespace core
