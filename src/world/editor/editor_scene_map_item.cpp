/*
 * Builds a list entry from its UI prefab: Create adds the component, and Init gives it the name,
 * the tilted model and the click.
 */
#include "world/editor/editor_scene_map_item.h"

#include "core/ui/scroll_rect_drag.h"
#include "core/util/vexa_utils.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"

namespace world {

EditorSceneMapItem& EditorSceneMapItem::Create(Node& parent, const std::string& path) {
    auto& entry = VexaUtils::Instantiate("UI/Prefabs/EditorScene/EditorSceneMapItem", parent).Add<EditorSceneMapItem>();
    entry.Init(path);
    return entry;
}

void EditorSceneMapItem::Init(const std::string& path) {
    constexpr float kTilt = -45;  // degrees, so that the road is seen from above and behind
    filePath = path;
    // The path Maps/Desert/Bend is shown as Bend.
    GetNode().Find<Text>("name")->SetText(Split(path, "/").back());
    const Node& preview = VexaUtils::Instantiate(path, GetNode().Find("mapNode"), {.rotation = Euler(kTilt, 0, 0)});
    // With their rigid bodies, parts of the model could be moved by physics and leave the entry.
    for (RigidBody& body : preview.GetAllInChildren<RigidBody>(Search::All)) body.RemoveNow();
    Get<ScrollRectDrag>()->onClick.Add(*this, [this] { onClick(*this); });
}

}  // namespace world
