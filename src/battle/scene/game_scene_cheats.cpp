#include "app/boot/game_application.h"
#include "app/boot/loading_scene.h"
#include "battle/scene/game_scene.h"
#include "engine/ui/input_field.h"

namespace battle {
namespace {

constexpr int kCheatMoney = 99999;
constexpr int kCheatFlags = 100;
constexpr std::string_view kCheatReason = "Cheating";
constexpr std::pair<std::string_view, int> kLevelSteps[] = {
    {"CSL_Next1", 1}, {"CSL_Next10", 10}, {"CSL_Pre1", -1}, {"CSL_Pre10", -10}};

void CheatingLevel(int num) {
    GameManager& game = GameManager::getInstance();
    game.SetLevelIndex(SaturatingAdd(game.CurrentLevel, num));
    game.ResetGameData(true);
    LoadingScene::GotoScene(kGameScene);
}

void OnCSLLoadBtnClicked(const Node& strip) {
    GameScene::CSLName = strip.Find<InputField>("CSL_InputField")->GetText();
    LoadingScene::GotoScene(kGameScene);
}

void OnCSLShowAdDebuggerClicked() {
    GameApplication::Instance().ShowAdDebugger();
}

}  // namespace

void GameScene::GrantCheats() {
    GameManager& game = Game();
    game.StartCheating();
    game.AddCashCount(kCheatMoney, kCheatReason);
    game.AddDiamondCount(kCheatMoney, kCheatReason);
    game.AddFlagCount(kCheatFlags, kCheatReason);
    RefreshCurrencyCount();
    RefreshCheatingSelectLevel();
}

void GameScene::RefreshCheatingSelectLevel() {
    Node& strip = *ccHomeLayer.GetNode().Find("CheatingSelectLevel");
    strip.SetActive(Game().IsCheatingSelectLevel);
    if (!strip.IsActive()) return;

    const auto wire = [&](std::string_view button, std::function<void()> work) {
        Event<>& onClick = strip.Find<CustomButton>(button)->onClick;
        onClick.Clear();
        onClick.Add(strip, std::move(work));
    };
    for (const auto& [button, step] : kLevelSteps) wire(button, [step] { CheatingLevel(step); });
    wire("CSL_LoadBtn", [&strip] { OnCSLLoadBtnClicked(strip); });
    wire("CSL_ShowAdDebugger", OnCSLShowAdDebuggerClicked);
}

}  // namespace battle
