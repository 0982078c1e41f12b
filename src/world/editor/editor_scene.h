#pragma once

#include <filesystem>
#include <map>

#include "app/boot/scene_base.h"
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "world/editor/editor_scene_map_item.h"
#include "world/map/game_world_map.h"

namespace world {

inline constexpr std::string_view kEditorScene = "EditorScene";

/// The developers' scene for trying out the order of a road's segments (docs/developer-scenes.md). It stores nothing.
class EditorScene : public SceneBase {
public:
    /// A level to show when the scene opens.
    static inline Global<std::shared_ptr<const Json>> sLastLevelJsonData;

    /// Indented. A failed write is logged, and gives false.
    static bool SaveLevelData2Disk(const Json& document, const std::filesystem::path& diskPath);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void FindThemes();
    void OnThemeDropdownChanged(int index);
    void ResetMapList(const std::string& theme);

    void OnClickMapItem(const EditorSceneMapItem& entry);
    void OnClickRemoveLastMap();
    void ShowEndOfRoad();
    void OnMapScrollbarValueChanged(float value);
    void ResetScrollbar();
    float FirstZ() const { return mMapSegments.front()->LocalPosition().z; }
    float LastZ() const { return mMapSegments.back()->LocalPosition().z; }

    void OnMapChanged(GameWorldMap& map);
    void AimShadowMapCamera(const Node& segments);
    static bool HasShadowMapNode(const Node& node);

    std::string filePathRoot;  // the resource folder that has one folder of segments for each theme
    std::map<std::string, std::vector<std::string>> mThemes;  // the segments' resource paths
    std::vector<Ref<Node>> mMapSegments;                      // in road order

    Child<Dropdown> ccDropdown{this, "Dropdown"};
    Child<ScrollView> ccMapScrollView{this, "MapScrollView"};
    Child<Scrollbar> ccScrollbar{this, "Scrollbar"};
    Child<Button> ccremoveLast{this, "removeLast"};
    Child<Text> ccmapLength{this, "mapLength"};
    Child<> ccMainCamera{this, "MainCamera"};
    Child<Camera> ccShadowMapCamera{this, "ShadowMapCamera"};
    Child<GameWorldMap> ccMapRoot{this, "MapRoot"};
};

}  // namespace world
