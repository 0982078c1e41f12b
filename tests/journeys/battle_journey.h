#pragma once

#include "app/boot/loading_scene.h"
#include "app/state/tutorial_helper.h"
#include "core/text/string_template.h"
#include "engine/platform/screen.h"
#include "journeys/journey.h"
#include "playtest/driver/bot/bot.h"
#include "vehicles/car/car_host.h"
#include "vehicles/weapons/weapon_helper.h"
#include "world/map/game_world_map.h"

namespace playtest {

using namespace battle;

/// A journey that begins on the home screen.
class BattleJourney : public Journey {
protected:
    static GameScene& Scene() { return *GameScene::Current(); }
    static GameManager& Game() { return GameManager::getInstance(); }
    /// A point of the screen that no button covers, that many pixels right of its middle.
    static Vec2 Road(float right = 0) { return Vec2(Screen::Size()) * Vec2(0.5f, 0.3f) + Vec2(right, 0); }

    void BootOnLevel(int level) {
        PrefsStore::SetInt("LevelIndex", level);
        mGame->Boot();
    }
    /// Lessons slow the game down.
    static void SkipLessons() {
        TutorialHelper::SetLRState();
        TutorialHelper::SetTState();
        TutorialHelper::SetTrapState();
    }
    /// Once it has come in and settled.
    void Choose(std::string_view button) {
        mGame->Until(button);
        mGame->Wait(0.6f);
        mGame->Tap(button);
    }
    /// Runs until a new battle scene is uncovered.
    void AwaitReload() {
        const Ref<GameScene> old = GameScene::Current();
        ASSERT_TRUE(mGame->RunUntil([&] { return !old && !*LoadingScene::Loading; }));
    }
    Bot::Result Autoplay(float seconds = Bot::kUsualPatience) { return Bot(*mGame).Play(seconds).result; }

    /// The player's own weapon wrecks the first enemy on the road.
    void WreckAnEnemy() {
        const int kills = Game().KillAICountTotal;
        const Ref<WeaponHelper> weapon = Scene().Host().GetNode().GetInChildren<WeaponHelper>();
        ASSERT_TRUE(weapon);
        for (const Ref<Car>& car : Scene().Map().cars()) {
            if (car->IsHost || car->die || !car->GetNode().IsActiveInTree()) continue;
            car->BeAttacked(car->HP + 1, weapon);
            break;
        }
        ASSERT_EQ(Game().KillAICountTotal, kills + 1) << "no enemy was there to wreck";
    }
    /// Once a way on from the run has been taken, while the screen is being covered: the scene being left plays on
    /// under the fade, and its weapons go on fighting.
    void WreckAnEnemyUnderTheFade() {
        ASSERT_TRUE(mGame->RunUntil([] { return *LoadingScene::Loading; }));
        ASSERT_TRUE(GameScene::Current()) << "the scene being left is still there";
        WreckAnEnemy();
    }

    /// The level events since the analytics were last taken.
    std::vector<EventParams> TakeLevelEvents() {
        std::vector<EventParams> events;
        for (const AnalyticsEvent& event : mGame->TakeEvents())
            if (event.name == "quilbo_game_scenemap") events.push_back(event.params);
        return events;
    }
};

}  // namespace playtest
