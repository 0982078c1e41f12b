/*
 * Hands out cheat money and wires the home screen's strip of level buttons. The step buttons
 * change the stored level, the load button sets a level key, and both ways then load the scene
 * again, which builds the chosen level.
 */
#include "app/boot/game_application.h"
#include "app/boot/loading_scene.h"
#include "battle/scene/game_scene.h"
#include "engine/ui/input_field.h"

namespace battle {
namespace {

constexpr int kCheatMoney = 99999;
constexpr int kCheatFlags = 100;
constexpr std::string_view kCheatReason = "Cheating";

// Sets the level before the load, since the load reads it. From level 12, a step of 10 asks for 22
// and one of -10 for 2.
void CheatingLevel(int num) {
    GameManager& game = GameManager::getInstance();
    game.SetLevelIndex(SaturatingAdd(game.CurrentLevel, num));
    game.ResetGameData(true);
    LoadingScene::GotoScene(kGameScene);
}

void OnCSLNext1BtnClicked() {
    CheatingLevel(1);
}

void OnCSLNext10BtnClicked() {
    CheatingLevel(10);
}

void OnCSLPre1BtnClicked() {
    CheatingLevel(-1);
}

void OnCSLPre10BtnClicked() {
    CheatingLevel(-10);
}

void OnCSLLoadBtnClicked(const Node& strip) {
    // Leaves the current level alone; the typed key decides what the next load plays.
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
    // A hidden strip is not wired; `GrantCheats` calls this method again after `StartCheating`.
    if (!strip.IsActive()) return;

    const auto wire = [&](std::string_view button, std::function<void()> work) {
        Event<>& onClick = strip.Find<CustomButton>(button)->onClick;
        // This method can run more than once per scene. Without clearing, one tap would step the
        // level several times.
        onClick.Clear();
        onClick.Add(strip, std::move(work));
    };
    wire("CSL_Next1", OnCSLNext1BtnClicked);
    wire("CSL_Next10", OnCSLNext10BtnClicked);
    wire("CSL_Pre1", OnCSLPre1BtnClicked);
    wire("CSL_Pre10", OnCSLPre10BtnClicked);
    wire("CSL_LoadBtn", [&strip] { OnCSLLoadBtnClicked(strip); });
    wire("CSL_ShowAdDebugger", OnCSLShowAdDebuggerClicked);
}

}  // namespace battle
