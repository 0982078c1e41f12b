/*
 * Reports a level's start, win and failure as one event with the same set of parameters.
 * `TrackLevel` fills in the values of a start, and the caller's outcome overwrites what differs.
 * The stopwatch starts with the start event and ends after a win. The car and the upgrade bar must
 * exist by then, because their values are read for each event.
 */
#include "app/state/car_stuffs_helper.h"
#include "app/state/challenge_manager.h"
#include "app/state/game_time_manager.h"
#include "app/state/level_info_helper.h"
#include "battle/scene/game_scene.h"
#include "popups/offers/upgrade_layer.h"
#include "vehicles/car/car_host.h"
#include "world/map/game_world_map.h"

namespace battle {
namespace {

enum SceneResult { kStarted, kWon, kLost };

}  // namespace

void GameScene::LevelStartEvent() const {
    GameTimeManager::getInstance().StartTimer();
    TrackLevel({});
}

void GameScene::LevelEndEvent() const {
    GameTimeManager& stopwatch = GameTimeManager::getInstance();
    TrackLevel({{"sceneresult", kWon},
                {"gameDuration", stopwatch.GetLevelTime()},
                {"continueTimes", Game().mRebornCount},
                {"levelKillAI", Game().KillAICountTotal},
                {"levelProcess", 1}});
    stopwatch.EndTimer();
}

// Leaves the stopwatch running. The duration, the revives and the kills are not passed, so they
// keep the default 0.
void GameScene::LevelFailEvent(std::string_view dieType) const {
    TrackLevel({{"sceneresult", kLost}, {"failtype", dieType}, {"levelProcess", Map().gameProgress}});
}

void GameScene::TrackLevel(const EventParams& outcome) const {
    const ChallengeManager& challenge = ChallengeManager::instance();
    const UpgradeLayer& kit = *mUpgradeLayer;
    const char* levelKind = LevelInfoHelper::IsBonus(Level()) ? "bonus" : "normal";
    EventParams params{
        {"scenetype", IsChallenge() ? "challenge" : levelKind},
        {"sceneresult", kStarted},
        {"playerCar", mHost->mHostTemplate->car->key},
        {"playerWeapon", CarStuffsHelper::GetUsedAll()},
        {"playerWeaponLevel", fmt::format("{}_{}_{}", kit.WeaponLevelFR(), kit.WeaponLevelLR(), kit.WeaponLevelT())},
        {"gameDuration", 0},
        {"continueTimes", 0},
        {"levelKillAI", 0},
        {"failtype", "None"},
        {"levelProcess", 0},
        {"challengeFailTimes", IsChallenge() ? challenge.currentLevelfailedTimes() : -1},
        {"challengeLevel", IsChallenge() ? challenge.levelIndex() + 1 : -1},
    };
    // The outcome must come last to win over the defaults: a loss turns `kStarted` into `kLost`
    // and "None" into the cause, while a start passes nothing.
    for (const auto& [key, value] : outcome) params.Set(key, value);
    Game().Track("quilbo_game_scenemap", params);
}

}  // namespace battle
