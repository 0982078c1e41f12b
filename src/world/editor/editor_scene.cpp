/*
 * Lets a developer lay road segments one behind another and look along the result. FindThemes
 * groups the segment templates by folder, the chosen theme fills the list, and a click on an entry
 * appends its segment to the road. The camera, the scrollbar and the length are worked out from
 * mMapSegments, so it is updated before they are. FirstZ and LastZ need at least one segment in
 * it. OnMapChanged comes last, to renew the length and the shadow map.
 */
#include "world/editor/editor_scene.h"

#include <nlohmann/json.hpp>

#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/templates.h"
#include "engine/store/durable_file.h"
#include "engine/tween/tween.h"
#include "world/map/game_world_utils.h"

namespace world {
namespace {

constexpr Vec2 kEntrySize{300, 400};
constexpr float kGlideSeconds = 0.3f;
constexpr float kShadowCameraHeight = 500;
constexpr int kShadowMapRows = 1024;
constexpr int kWidestShadowMap = 2048;  // what every OpenGL ES 3 device can draw

/// Sky boxes lie beside the segments, and are JSON too.
bool IsTemplate(const std::string& path) {
    const Json& document = *Resources::LoadJson(path);
    return std::ranges::any_of(std::array{"template", "model", "components", "children"},
                               [&](const char* key) { return document.contains(key); });
}

float LengthOf(const Node& segment) {
    return static_cast<float>(GameWorldUtils::CalcMapSegmentLength(segment));
}

}  // namespace

void EditorScene::Describe(Fields& fields) {
    fields("filePathRoot", filePathRoot);
}

void EditorScene::OnCreate() {
    Time::SetScale(1);
    RenderSettings::Get().globals.SetFloat(kWorldCurvedX, 0);
    RenderSettings::Get().globals.SetFloat(kWorldCurvedZ, 0);

    FindThemes();
    ccDropdown->onValueChanged.Add(*this, [this](int index) { OnThemeDropdownChanged(index); });
    // FindThemes set the options before the listener was added, so the first theme is listed by a
    // direct call. Without themes there is no option 0, and at() would throw.
    if (!mThemes.empty()) OnThemeDropdownChanged(0);
    ccScrollbar->onValueChanged.Add(*this, [this](float value) { OnMapScrollbarValueChanged(value); });
    ccremoveLast->onClick.Add(*this, [this] { OnClickRemoveLastMap(); });

    if (const auto level = *sLastLevelJsonData) {
        ccMapRoot->Serialize(*level, false);
        mMapSegments = ccMapRoot->mapSegmentsNode().Children();
    }
    ResetScrollbar();
    OnMapChanged(ccMapRoot);
}

void EditorScene::OnDestroy() {
    // The globals outlive the scene, and would go on naming its shadow map.
    RenderSettings::Get().globals.SetTexture(kShadowMap, nullptr);
}

void EditorScene::FindThemes() {
    for (const std::string& path : Resources::List(filePathRoot, "json")) {
        // With the root Maps, the path Maps/Desert/Bend gives Desert and Bend. Files directly in
        // the root or deeper down fail the size test and are not loaded. One character is skipped
        // after the root, so it must be given without a closing slash.
        const std::vector<std::string> names = Split(path.substr(filePathRoot.size() + 1), "/");
        if (names.size() == 2 && IsTemplate(path)) mThemes[names.front()].push_back(path);
    }
    std::vector<std::string> options;
    options.reserve(mThemes.size());
    for (const auto& [theme, segments] : mThemes) options.push_back(theme);
    ccDropdown->SetOptions(std::move(options));
}

void EditorScene::OnThemeDropdownChanged(int index) {
    ResetMapList(ccDropdown->Options().at(static_cast<size_t>(index)));
}

void EditorScene::ResetMapList(const std::string& theme) {
    const std::vector<std::string>& paths = mThemes.at(theme);
    RectTransform& content = ccMapScrollView->content;
    content.GetNode().DestroyChildren();
    ccMapScrollView->StopMoving();
    content.SetAnchoredPosition({0, 0});
    // Five segments make the content 300 by 2000, with the entries at y 0, -400, -800, -1200 and
    // -1600.
    content.SetSizeDelta(kEntrySize * Vec2(1, paths.size()));
    for (float y = 0; const std::string& path : paths) {
        EditorSceneMapItem& entry = EditorSceneMapItem::Create(content.GetNode(), path);
        RectTransform::Of(entry.GetNode()).SetAnchoredPosition({0, y});
        entry.onClick.Add(*this, [this](const EditorSceneMapItem& clicked) { OnClickMapItem(clicked); });
        y -= kEntrySize.y;
    }
}

void EditorScene::OnClickMapItem(const EditorSceneMapItem& entry) {
    Node& segment = Instantiate(entry.filePath, ccMapRoot->mapSegmentsNode());
    segment.SetName(entry.filePath);
    // The first segment lies behind the start.
    const float z = mMapSegments.empty() ? -LengthOf(segment) : LastZ() + LengthOf(mMapSegments.back());
    // A first segment 100 long lies at -100, so the second starts at 0; if that one is 60 long,
    // the third starts at 60.
    segment.SetLocalPosition(kForward * z);
    mMapSegments.emplace_back(segment);
    ShowEndOfRoad();
}

void EditorScene::OnClickRemoveLastMap() {
    if (!mMapSegments.empty()) {
        // The node must be gone before OnMapChanged, which walks and measures the children of the
        // segments' node.
        mMapSegments.back()->DestroyNow();
        mMapSegments.pop_back();
    }
    ShowEndOfRoad();
}

void EditorScene::ShowEndOfRoad() {
    if (!mMapSegments.empty()) {
        // A glide still under way from an earlier click would pull against the new one.
        tween::Kill(*ccMainCamera);
        tween::LocalMoveZ(ccMainCamera, LastZ(), kGlideSeconds).Linear();
    }
    ccScrollbar.GetNode().SetActive(mMapSegments.size() > 2);
    ccScrollbar->SetValue(1);
    OnMapChanged(ccMapRoot);
}

void EditorScene::OnMapScrollbarValueChanged(float value) {
    if (mMapSegments.empty()) return;
    tween::Kill(*ccMainCamera);
    // Keeps x and y, and spreads the bar over the segments' starts: between -100 and 60, a value
    // of 0.5 puts the camera at -20.
    ccMainCamera->SetLocalPosition({Vec2(ccMainCamera->LocalPosition()), Lerp(FirstZ(), LastZ(), value)});
}

void EditorScene::ResetScrollbar() {
    // With one segment FirstZ equals LastZ, which leaves the bar no range to show a position in.
    const bool scrolls = mMapSegments.size() >= 2;
    ccScrollbar.GetNode().SetActive(scrolls);
    if (scrolls) ccScrollbar->SetValue(InverseLerp(FirstZ(), LastZ(), ccMainCamera->LocalPosition().z));
}

void EditorScene::OnMapChanged(GameWorldMap& map) {
    // LastZ is where the last segment starts, so its own length is added: starts from -100 to 60
    // and a last segment of 40 make 200 m.
    const float length = mMapSegments.empty() ? 0 : LastZ() - FirstZ() + LengthOf(mMapSegments.back());
    ccmapLength->SetText(Format("{0} m", ToInt(length)));

    // The old map is withdrawn first, so a road that no longer has a shadow map node, or has no
    // length, ends up without one.
    ccShadowMapCamera->target = nullptr;
    ccShadowMapCamera->SetEnabled(false);
    RenderSettings::Get().globals.SetTexture(kShadowMap, nullptr);
    if (HasShadowMapNode(map.mapSegmentsNode())) AimShadowMapCamera(map.mapSegmentsNode());
}

void EditorScene::AimShadowMapCamera(const Node& segments) {
    const Vec3 size = GameWorldUtils::CalcMapSegmentSize(segments);
    if (size.z <= 0) return;
    // There is a first child, since HasShadowMapNode has just found a node below this one.
    const float start = segments.ChildAt(0).LocalPosition().z;
    // Keeps the road's proportions: 20 wide and 200 long gives 102 columns, while 100 wide and 20
    // long would give 5120 and is cut to 2048.
    const int columns = Clamp(ToInt(size.x * kShadowMapRows / size.z), 1, kWidestShadowMap);

    Camera& camera = ccShadowMapCamera;
    camera.GetNode().SetPositionAndRotation({0, kShadowCameraHeight, size.z / 2 + start}, Euler(90, 0, 0));
    // The orthographic size is half the view's height, so from the middle of the road the camera
    // takes in its whole length.
    camera.orthographicSize = size.z / 2;
    camera.target = RenderTexture::Temporary({columns, kShadowMapRows});
    camera.SetEnabled(true);
    GameWorldUtils::SetShadowMap(camera.target, size.x, size.z, start);
}

bool EditorScene::HasShadowMapNode(const Node& node) {
    const std::optional<int> layer = Layers::Find("CustomShadowMap");
    // Searches all levels below the node and stops at the first match; the node's own layer is not
    // looked at.
    return std::ranges::any_of(node.ChildView(),
                               [&](const auto& child) { return child->Layer() == layer || HasShadowMapNode(*child); });
}

bool EditorScene::SaveLevelData2Disk(const Json& document, const std::filesystem::path& diskPath) {
    constexpr int kIndent = 2;
    // The dump is inside the guard too, because nlohmann throws on strings that are not valid
    // UTF-8.
    return Guard("saving a level", [&] { WriteFileDurably(diskPath, document.dump(kIndent)); });
}

}  // namespace world
