/*
 * Describes the running game as JSON for a program that plays it, and can force a run to its end.
 * GameState always reports the scene, loading, time scale, popups and quit flag, and adds the
 * battle's values when a game scene exists. All of it is read live from the game, and nothing is
 * kept between calls.
 */
#include "playtest/driver/game_state.h"

#include <nlohmann/json.hpp>

#include "app/boot/loading_scene.h"
#include "app/boot/message_agree.h"
#include "battle/scene/game_scene.h"
#include "core/ui/message_box.h"
#include "core/ui/popup_panel.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs_file.h"
#include "popups/offers/upgrade_layer.h"
#include "vehicles/car/car_host.h"
#include "world/map/game_world_map.h"

namespace playtest {

using namespace battle;

namespace {

Json BattleState(const GameScene& scene) {
    const GameManager& game = GameManager::getInstance();
    const Car& car = scene.Host();
    // A fatal hit can take HP far below zero; the answer stops at 0.
    return {{"playing", scene.IsPlayingGame()},
            {"won", game.IsFinish},
            {"dead", game.IsDie},
            {"progress", ToJson(scene.Map().gameProgress)},
            {"hp", ToJson(std::max(car.HP, 0.f))},
            {"kills", game.KillAICountTotal},
            {"charges", game.SkillStorageCountCur},
            {"x", ToJson(car.Position().x)},
            {"y", ToJson(car.Position().y)},
            {"z", ToJson(car.Position().z)},
            {"targetX", ToJson(car.targetX)},
            {"speed", ToJson(car.mainRigidbody().Velocity().z)}};
}

}  // namespace

std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    for (const Ref<View>& view : Scenes::Root().GetAllInChildren<View>()) {
        if (view.As<UpgradeLayer>()) continue;  // a fixture of the home screen, which waits for no answer
        const Ref<PopupPanel> popup = view.As<PopupPanel>();
        // A PopupPanel counts only until it begins to close. The two message types, where they are
        // no PopupPanel, have no such test and count for as long as they are in the tree.
        const bool open = popup ? !popup->IsClosing() : view.As<MessageBox>() || view.As<MessageAgree>();
        if (open) names.push_back(view->GetNode().Name());
    }
    return names;
}

void EndRun(bool won) {
    constexpr float kFatal = 999999;
    const Ref<GameScene> scene = GameScene::Current();
    if (!scene || !scene->IsPlayingGame()) throw Error("no run has begun");
    // Both ways go through the game's own calls, so what follows a finish or a wreck runs from
    // there.
    if (won)
        scene->Map().onGameCompleted();
    else
        scene->Host().BeAttacked(kFatal, nullptr);
}

Json GameState() {
    Json state{{"scene", Scenes::Current()},
               {"loading", *LoadingScene::Loading},
               {"timeScale", ToJson(Time::Scale())},
               {"popups", OpenPopups()},
               {"quit", Engine::Get().QuitRequested()}};
    // The battle's keys join the same object, so outside a game scene they are absent, not null.
    if (const Ref<GameScene> scene = GameScene::Current()) state.update(BattleState(*scene));
    return state;
}

}  // namespace playtest
