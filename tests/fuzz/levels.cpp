// Level files: the segments and elements of one level, read by the battle's map. A fault must end the load with an
// error that names the file.
#include "app/state/game_manager.h"
#include "engine/scene/resources.h"
#include "fuzz_support.h"
#include "world/map/game_world_map.h"

namespace {

using namespace app;

/// The battle scene, doing nothing that it is asked.
class QuietBattleScene : public BattleScene {
public:
    void GameDie(float, std::string_view) override {}
    void GameFinish(float) override {}
    void AddHealth() override {}
    void ClearSkillCD() override {}
    void ExcuteUrgentTask(UrgentTaskType) override {}
    void SetFollowTarget(Ref<Node>) override {}
    void SetCameraSprintView() override {}
    void SetCameraRunningView() override {}
    void RefreshCurrencyCount() override {}
    void RefreshCash(int) override {}
    void RefreshDiamond(int) override {}
    void RefreshFlag(int) override {}
    void ShowDeduct(bool, Vec3, std::string_view, float, bool) override {}
    void RefreshKillLayer(std::string_view) override {}
    void ShowCombKill(int) override {}
    // The one call here that must answer; callers get an empty reference.
    Ref<SkillMarker> CreateSkillHint(Node&) override { return nullptr; }
    void ShowRatePanel(Callback<bool>) override {}
    void ShowTutorialBoard(std::string_view) override {}
    void FinishTutorialLR() override {}
    void FinishTutorialT() override {}
    void FinishTutorialTrap() override {}
};

}  // namespace

// Sets up just enough of a battle for the map to load the input as its level, runs it briefly and
// takes it all down again. An error that names the file is a good result; any other kind of
// exception is not caught and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::ForInput(500);

    // Everything made for this input hangs below this node, so destroying it clears up after a
    // failed load too.
    Node& root = Node::Create("GameScene");
    // Made before the scene component is added, because ccMapRoot is followed below without being
    // set here.
    Node::Create("MapRoot", root);
    QuietBattleScene& scene = root.Add<QuietBattleScene>();
    GameManager::getInstance().SetGameScene(scene);
    GameManager::getInstance().RootParent3D = *scene.ccMapRoot;
    world::GameWorldMap& map = scene.ccMapRoot->Add<world::GameWorldMap>();

    // The input becomes a resource under the name that the row gives as its JsonName, so the map
    // reads it as it would an asset.
    Resources::Provide("Fuzz/Level", "json", std::string(fuzz::Text(data, size)));
    LevelInfoTemplate row;
    row.key = "L0";
    row.JsonName = "Fuzz/Level";
    try {
        map.Serialize(row, true);
        // Inside the try, so that errors raised only once the map runs are held to the same
        // promise.
        game.Frames(2);
    } catch (const Error& error) {
        if (std::string_view(error.what()).find("Fuzz/Level") == std::string_view::npos)
            fuzz::Broken("a level's error names the file", error.what());
    }
    root.DestroyNow();
    // The manager outlives the input and must not keep a scene that is gone.
    GameManager::getInstance().SetGameScene(nullptr);
    return 0;
}
