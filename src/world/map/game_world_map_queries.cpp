// Finding targets for the weapons.

#include "app/state/tutorial_helper.h"
#include "vehicles/car/car_ai.h"
#include "world/map/game_world_map.h"

namespace world {
namespace {

constexpr float kLessonTimeScale = 0.15f;
constexpr float kLessonSlowTime = 6;

// The radius is compared with a squared distance, so it has to be passed squared: FindRevivePoint
// passes 36 to reach 6 units.
bool IsAliveWithin(const Car& car, Vec3 pos, float radius) {
    return !car.die && SqrDistance(car.Position(), pos) <= radius;
}

// It may run in a later scene than the one that opened the lesson.
void FinishSkillLesson() {
    const auto scene = GameManager::getInstance().GetGameScene();
    if (scene && !TutorialHelper::GetTState()) scene->FinishTutorialT();
}

}  // namespace

// Null entries are skipped because a destroyed car can stay in mCars until the next AddCar clears
// it out.
std::vector<Ref<Car>> GameWorldMap::GetOneAreaCar(Vec3 pos, float radius) const {
    std::vector<Ref<Car>> found;
    for (const Ref<Car>& car : mCars)
        if (car && !car->IsHost && IsAliveWithin(car, pos, radius)) found.push_back(car);
    return found;
}

Ref<Car> GameWorldMap::GetHostTarget(Vec3 pos, float radius) const {
    return mHost && IsAliveWithin(mHost, pos, radius) ? mHost : nullptr;
}

// The first living opponent in register order that is in reach and not behind `pos` becomes the
// target, and the other living ones lose their hint. With `show` false there is no target, so all
// their hints go.
void GameWorldMap::SetFrontConeAreaAISkillHint(Vec3 pos, float radius, bool show) {
    NearestCar = nullptr;
    for (const Ref<Car>& car : mCars) {
        if (!car || car->IsHost || car->die) continue;
        if (show && !NearestCar && IsAliveWithin(car, pos, radius) && car->Position().z >= pos.z) {
            NearestCar = car;
            car->ShowSkillHint();
        } else {
            car->HideSkillHint();
        }
    }
    // Losing the target allows the lesson to open again for the next one. While a target remains,
    // the flag keeps repeated calls from slowing time anew.
    if (!NearestCar)
        IsShowTutorialT = false;
    else if (!IsShowTutorialT && !TutorialHelper::GetTState())
        OpenSkillLesson();
}

void GameWorldMap::OpenSkillLesson() {
    GameManager& game = GameManager::getInstance();
    const auto scene = game.GetGameScene();
    // Leaves the flag unset, so a later call can try again.
    if (!scene) return;
    IsShowTutorialT = true;
    game.SlowTime(kLessonTimeScale, kLessonSlowTime);
    scene->ShowTutorialBoard("T");
    game.FinishTutorialCallback = {game, FinishSkillLesson};
}

}  // namespace world
