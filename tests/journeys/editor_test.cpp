/*
 * Opens the level editor's scene without the application and works it by taps on its theme list,
 * segment entries, scrollbar and remove button. The outcome is read from the node tree, from the
 * JSON of the map and from the global shader values of the shadow map. Tests that need odd
 * segments first write files into the data folder and then open the scene on that folder.
 */
#include <nlohmann/json.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"
#include "engine/store/durable_file.h"
#include "journeys/developer_scene_test.h"
#include "world/editor/editor_scene.h"

namespace world {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The helpers look their nodes up anew at each call, so they stay right after a tap has rebuilt a
// list. Find dereferences its result, so the path has to exist in the open scene.
class Editor : public DeveloperSceneTest {
protected:
    /// The real scene, on the segments of another folder.
    void OpenOn(std::string_view folder) {
        // Makes the files that Write leaves in the data folder loadable as resources. The scene is
        // then changed in memory and provided under its own name, which must happen before Open
        // loads it.
        Resources::AddFolder(mSettings.dataDir);
        Json scene = *Resources::LoadJson("Scenes/EditorScene");
        scene["components"]["EditorScene"]["filePathRoot"] = folder;
        Resources::Provide("Scenes/EditorScene", "json", scene.dump());
        Open(kEditorScene);
    }
    void Write(const std::string& file, std::string_view content) {
        WriteFileDurably(mSettings.dataDir / file, content);
    }

    static std::vector<Ref<Node>> Entries() { return Find("MapScrollView/Viewport/Content").Children(); }
    static std::string Label(std::string_view path) { return Find(path).Get<Text>()->GetText(); }
    static float CameraZ() { return Find("MainCamera").LocalPosition().z; }
    static std::vector<float> Road() {
        std::vector<float> starts;
        for (const Node& segment : Find("MapSegments").Children()) starts.push_back(segment.LocalPosition().z);
        return starts;
    }
    static const ShaderValues& Globals() { return RenderSettings::Get().globals; }
};

TEST_F(Editor, ListsThemesSortedAndLaysTheirSegmentsEndToEnd) {
    Open(kEditorScene);
    EXPECT_THAT(Find("Dropdown").Get<Dropdown>()->Options(),
                ElementsAre("Arena", "City", "Desert", "Meadow", "Snow", "Volcano"));
    // Places a segment of the theme shown at first. It stays when the theme changes, and with the
    // two Meadow taps below makes three segments of 40 m, hence 120 m.
    Tap(*Entries()[0]);
    Tap(Find("Dropdown"));
    Tap(Find("DropdownOverlay/Meadow"));
    EXPECT_EQ(Entries()[0]->Find<Text>("name")->GetText(), "Avenue");
    // A row is 400 high, so the third one starts 2 * 400 = 800 below the top.
    EXPECT_EQ(RectTransform::Of(*Entries()[2]).AnchoredPosition(), Vec2(0, -800));
    EXPECT_EQ(RectTransform::Of(*Entries()[0]->Parent()).Size(), Vec2(300, 400 * Entries().size()));

    Tap(*Entries()[1]);
    EXPECT_FALSE(Find("Scrollbar").IsActive());
    Tap(*Entries()[0]);
    EXPECT_LT(CameraZ(), 40) << "it glides";
    RunFor(0.35f);
    // The road begins at -40 and each segment starts where the one before it ends. The camera
    // comes to rest at 40, the start of the newest.
    EXPECT_THAT(Road(), ElementsAre(-40, 0, 40));
    EXPECT_EQ(std::tuple(Label("mapLength"), CameraZ()), std::tuple("120 m", 40));
    EXPECT_EQ(Find("MapRoot").Get<GameWorldMap>()->ToJson()["MapSegments"][1]["path"], "Entities/Map/Meadow/Bridge");

    // The tap puts the camera midway between the first start, -40, and the last, 40.
    Tap(Find("Scrollbar"));
    EXPECT_NEAR(CameraZ(), 0, 0.1f);
    // Three segments but four taps: the last one meets an empty road and must leave it at 0 m.
    for (const char* length : {"80 m", "40 m", "0 m", "0 m"}) {
        Tap(Find("removeLast"));
        EXPECT_EQ(Label("mapLength"), length);
    }
}

TEST_F(Editor, OpensOnALevelAndWritesItBack) {
    const Json level = Json::parse(R"({"MapSegments": [{"path": "Entities/Map/Snow/Lake", "posZ": -40, "length": 40},
        {"path": "Entities/Map/Snow/Pass", "posZ": 0, "length": 40}], "MapElements": []})");
    // Has to be set before the scene opens, since the editor takes its level from here.
    EditorScene::sLastLevelJsonData = std::make_shared<Json>(level);
    Open(kEditorScene);
    EXPECT_EQ(Label("mapLength"), "80 m");
    EXPECT_TRUE(Find("Scrollbar").IsActive());

    const std::filesystem::path file = mSettings.dataDir / "level.json";
    EXPECT_TRUE(EditorScene::SaveLevelData2Disk(Find("MapRoot").Get<GameWorldMap>()->ToJson(), file));
    EXPECT_EQ(ReadFile(file), level.dump(2));
    // The parent of this path is a regular file, so writing must fail: the call returns false and
    // logs an error.
    EXPECT_FALSE(EditorScene::SaveLevelData2Disk(level, file / "below a file"));
    EXPECT_THAT(TakeErrors(), HasSubstr("saving a level"));
}

TEST_F(Editor, BearsNoThemesAndARoadOfNoLength) {
    OpenOn("Nowhere");
    Tap(Find("Dropdown"));
    Tap(Find("removeLast"));
    EXPECT_TRUE(Entries().empty());

    Write("Test/Odd/Notes.txt", "no segment");
    Write("Test/Odd/Empty.json", R"({"children": [{"name": "Ghost", "layer": "CustomShadowMap",
        "components": {"RigidBody": {"gravity": false}}}]})");
    OpenOn("Test");
    ASSERT_EQ(Entries().size(), 1u);
    // The file gives its node a rigid body, but the entry in the list must not carry one.
    EXPECT_FALSE(Entries()[0]->GetInChildren<RigidBody>());
    for (int click = 0; click < 3; ++click) Tap(*Entries()[0]);
    // Three segments of no length leave nothing to scroll over. A division by that length would
    // make the camera position NaN, which never equals 0.
    Tap(Find("Scrollbar"));
    EXPECT_EQ(std::tuple(Label("mapLength"), CameraZ()), std::tuple("0 m", 0));
    EXPECT_FALSE(Globals().GetTexture(kShadowMap));
}

TEST_F(Editor, DrawsTheShadowMapFromAboveWhileASegmentHasOne) {
    Write("Test/Theme/Plain.json", R"({"template": "Entities/Map/Meadow/Farm"})");
    Write("Test/Theme/Shaded.json", R"({"template": "Entities/Map/Meadow/Farm", "children": [{"name": "Shade",
        "model": "Models/Elements/HayBale", "position": [4, 0, 30], "scale": 2}]})");
    OpenOn("Test");
    Tap(*Entries()[0]);
    EXPECT_FALSE(Globals().GetTexture(kShadowMap));
    Tap(*Entries()[1]);
    // Walk reaches the parts of the model as well as the node itself, so the whole bale moves to
    // the shadow layer.
    Find("MapSegments/Shade").Walk([](Node& part) { part.SetLayer(*Layers::Find("CustomShadowMap")); });
    Tap(*Entries()[0]);

    const Camera& camera = *Find("ShadowMapCamera").Get<Camera>();
    ASSERT_TRUE(camera.IsLive() && Globals().GetTexture(kShadowMap) == camera.target);
    // The three segments cover z from -40 to 80: the middle is 20, the extent 120 and the near end
    // -40.
    EXPECT_THAT(camera.GetNode().Position(), IsNear(Vec3(0, 500, 20), 0.1f));
    EXPECT_NEAR(Globals().GetFloat(kShadowMapHeight), 120, 0.1f);
    EXPECT_EQ(Globals().GetFloat(kShadowMapOffset), -40);
    const float width = Globals().GetFloat(kShadowMapWidth);
    const Offscreen renderer;
    const Texture map = camera.Snapshot(camera.target->Size());
    // Turns a place on the road into a pixel. x = 0 is the middle column; z = 80 is the top row
    // and z = -40 the bottom, so z = 30 falls near row 426 of 1024. White means that nothing casts
    // a shadow there.
    const auto isLit = [&](float x, float z) {
        return map.At(ToInt((x / width + 0.5f) * map.Size().x), ToInt((80 - z) / 120 * 1024)) == kWhite;
    };
    EXPECT_THAT((std::array{isLit(4, 30), isLit(-4, 30), isLit(4, 10)}), ElementsAre(false, true, true));

    // Takes off the last plain segment and then the shaded one, leaving a road without shadows.
    for (int click = 0; click < 2; ++click) Tap(Find("removeLast"));
    EXPECT_FALSE(camera.IsLive() || Globals().GetTexture(kShadowMap));
    EXPECT_EQ(Globals().GetFloat(kShadowMapWidth), width);
}

}  // namespace
}  // namespace world
