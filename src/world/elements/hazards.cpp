#include "world/elements/hazards.h"

#include <nlohmann/json.hpp>

#include "app/state/tutorial_helper.h"
#include "engine/physics/rigid_body.h"
#include "vehicles/car/car.h"

namespace world {
namespace {

// What floats over a car in place of a number.
constexpr std::string_view kAIWreckedText = "@FightTips01";
constexpr std::string_view kRunOverText = "@FightTips02";
constexpr std::string_view kFellText = "@FightTips03";
constexpr std::string_view kCrashedText = "@FightTips04";
constexpr float kLeastWordedHostDamage = 99999, kLeastWordedAIDamage = 100;

constexpr float kFatalDamage = 999999;

constexpr float kKnockedDrag = 0.3f, kKnockedMass = 200;
constexpr Vec3 kKnock{0, 9, 3};
constexpr Vec3 kKnockPoint{0, 0.3f, -1.5f};  // in the map's space: so far off that the trap spins as fast as it can

constexpr float kLessonTimeScale = 0.15f;
constexpr float kLessonSlowTime = 4;

/// The scene to teach the trap lesson in, when the collider is the player's and the lesson is still due.
Ref<BattleScene> ClassroomFor(const Collider& collider) {
    const Ref<Car> car = Car::Of(collider);
    return car && car->IsHost && !TutorialHelper::GetTrapState() ? GameManager::getInstance().GetGameScene() : nullptr;
}

}  // namespace

void MapElementTrap::Describe(Fields& fields) {
    fields("AP", AP);
    fields("EffectTimes", EffectTimes);
    fields("DiePos", DiePos);
}

bool MapElementTrap::Strike(Ref<Car> car) {
    if (!car || EffectTimes <= 0) return false;
    --EffectTimes;
    const bool worded = AP >= (car->IsHost ? kLeastWordedHostDamage : kLeastWordedAIDamage);
    car->BeAttacked(AP, nullptr, DiePos, !worded ? "" : car->IsHost ? kRunOverText : kAIWreckedText, true);
    return true;
}

void MapElementTrap::OnTriggerEnter(Collider& other) {
    Strike(Car::Of(other));
}

void MapElementTrap::OnCollisionEnter(const Collision& collision) {
    const Ref<Car> car = collision.node.Get<Car>();
    if (!Strike(car)) return;
    RigidBody& body = Get<RigidBody>();
    body.drag = kKnockedDrag;
    body.SetMass(kKnockedMass);
    body.interpolate = true;
    body.useGravity = true;  // Until now it hung weightless, waiting for the road to be laid under it.
    body.SetVelocity(car->mainRigidbody().Velocity());
    body.AddForceAtPosition(kKnock, car->gameWorldMap->GetNode().TransformPoint(kKnockPoint),
                            ForceMode::VelocityChange);
}

void MapElementTrapTutorial::OnTriggerEnter(Collider& other) {
    const Ref<BattleScene> scene = ClassroomFor(other);
    if (!scene || std::exchange(IsTrigger, true)) return;
    GameManager::getInstance().SlowTime(kLessonTimeScale, kLessonSlowTime);
    scene->ShowTutorialBoard("Trap");
}

void MapElementTrapTutorial::OnTriggerExit(Collider& other) {
    if (const Ref<BattleScene> scene = ClassroomFor(other); scene && IsTrigger) scene->FinishTutorialTrap();
}

void MapElementFatal::Serialize(const LevelData& jsonData) {
    MapElement::Serialize(jsonData);
    mReborn.Serialize(jsonData);
}

Json MapElementFatal::ToJson() const {
    Json json = MapElement::ToJson();
    mReborn.Write(json);
    return json;
}

bool MapElementFatal::Kill(Ref<Car> car, std::string_view hostText, bool explosion) {
    if (!car || std::ranges::count(AttackedCars, car) > 0) return false;
    AttackedCars.push_back(car);
    car->BeAttacked(kFatalDamage, nullptr, mReborn.Position(), car->IsHost ? hostText : kAIWreckedText, explosion);
    return true;
}

void MapElementCliff::OnCollisionEnter(const Collision& collision) {
    Kill(collision.node.Get<Car>(), kCrashedText, true);
}

void MapElementDrop::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = Car::Of(other);
    // The camera stays up on the road while the car falls.
    if (Kill(car, kFellText, false) && car->IsHost) GameManager::getInstance().ChangeFollowCameraTarget(nullptr);
}

}  // namespace world
