/*
 * Creates and moves nodes, fits skins to another skeleton, measures the safe area and sets layers,
 * without state of its own. Nodes that are given an explicit pose pass through AddChild, and the
 * four edge functions share SafeShare. Skin2Skeleton is the one with a strict order, since it
 * destroys its input at the end.
 */
#include "core/util/vexa_utils.h"

#include "engine/platform/screen.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"

namespace core {
namespace {

// The safe area in shares of the screen: on a 1000 by 2000 screen, an area from (0, 100) of size
// 1000 by 1800 becomes min (0, 0.05) and size (1, 0.9).
Rect SafeShare() {
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    return {safe.min / screen, safe.size / screen};
}

}  // namespace

Node& VexaUtils::Instantiate(std::string_view path, Ref<Node> parent) {
    return engine::Instantiate(path, parent);
}

Node& VexaUtils::Instantiate(std::string_view path, Ref<Node> parent, const Transform& local) {
    // The copy is made at the top of the scene first. AddChild then moves it and replaces the
    // template's pose with `local`.
    return AddChild(Instantiate(path), parent, local);
}

Node& VexaUtils::AddChild(Node& child, Ref<Node> parent, const Transform& local) {
    child.SetParent(parent, Keep::Local);
    child.SetLocal(local);
    return child;
}

Node& VexaUtils::CreateGameObject(std::string name, Ref<Node> parent, const Transform& local) {
    return AddChild(Node::Create(std::move(name)), parent, local);
}

Ref<Canvas> VexaUtils::RootCanvas() {
    const Ref<Node> node = Scenes::FindActive("Canvas");
    return node ? node->Get<Canvas>() : nullptr;
}

Texture VexaUtils::Snapshoot(const Camera& camera, int w, int h) {
    return camera.Snapshot({w, h});
}

// Expects a skinned mesh renderer in `newSkinObject`. The result belongs to the scene and outlives
// that node, which is gone as far as the caller is concerned.
SkinnedMeshRenderer& VexaUtils::Skin2Skeleton(Node& newSkinObject, const std::vector<Ref<Node>>& targetBones) {
    // The first target of the same name wins, so duplicate names further down the list are
    // ignored. An unset bone has no namesake.
    const auto namesake = [&](Ref<Node> bone) -> Ref<Node> {
        for (const Ref<Node>& target : targetBones)
            if (bone && target->Name() == bone->Name()) return target;
        return nullptr;
    };
    SkinnedMeshRenderer& skin = *newSkinObject.GetInChildren<SkinnedMeshRenderer>();
    // This must come before Destroy below, which would take the renderer along with its old
    // parent.
    skin.GetNode().SetParent(newSkinObject.Parent());
    // A bone without a namesake leaves a gap, or the vertices of every later bone would follow the wrong one.
    for (Ref<Node>& bone : skin.bones) bone = namesake(bone);
    // Unlike the other bones, a root bone without a namesake stays as it was and is not cleared.
    if (const Ref<Node> root = namesake(skin.rootBone)) skin.rootBone = root;
    newSkinObject.Destroy();
    return skin;
}

std::optional<std::string> VexaUtils::ReadStreamingAssets(std::string_view path) {
    auto text = Resources::TryRead(fmt::format("StreamingAssets/{}", path), "");
    return text == "" ? std::nullopt : text;
}

float VexaUtils::safeAreaLeft() {
    return SafeShare().min.x;
}

float VexaUtils::safeAreaTop() {
    // Heights count from the bottom edge, so the top inset is what lies above the area's upper
    // edge: 1 - 0.95 = 0.05 when the area ends at 0.95.
    return 1 - SafeShare().Max().y;
}

float VexaUtils::safeAreaRight() {
    return 1 - SafeShare().Max().x;
}

float VexaUtils::safeAreaBottom() {
    return SafeShare().min.y;
}

LayerMask VexaUtils::NameToLayer(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = 0;
    // The bits are joined, so a repeated name changes nothing and an empty list gives 0.
    for (const std::string_view name : layerNames) mask |= MaskOf(Layers::Find(name).value_or(Layers::kCount - 1));
    return mask;
}

void VexaUtils::SetAllRenderersLayer(Node& go, std::string_view layerName) {
    const int layer = Layers::Named(layerName);
    // Nodes without a Drawable keep their layer, even when they lie between `go` and one that is
    // changed.
    for (const auto& renderer : go.GetAllInChildren<Drawable>()) renderer->GetNode().SetLayer(layer);
}

}  // namespace core
