/*
 * Sends a traveller across the road once the player's car has entered the zone. Serialize puts it
 * at BeginX, and Launch has Cross move it to EndX. The deadly kinds also turn its box into a
 * MapElementTrap, which deals the damage on contact.
 */
#include "world/elements/crossings.h"

#include <nlohmann/json.hpp>

#include "core/sound/sample_sound_2d.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "world/elements/hazards.h"
#include "world/map/game_world_utils.h"

namespace world {
namespace {

// On either side of `Car::kProtectionLimit`.
constexpr float kTrainDamage = 99999, kTankDamage = 999999;
// A strike takes one hit off the trap, so the counts are far larger than a level uses up.
constexpr int kTrainHits = 999999, kTankHits = 99999;

}  // namespace

void MapElementCrossing::Describe(Fields& fields) {
    fields(mTravellerField, mTraveller);
}

void MapElementCrossing::Serialize(const LevelData& jsonData) {
    MapElementLaunched::Serialize(jsonData);
    if (!mTraveller) jsonData.Fail("path", fmt::format("names a template without a \"{}\"", mTravellerField));
    // The prefix Train makes the key TrainRunTime; an empty prefix leaves RunTime.
    RunTime = jsonData.Real(mKeyPrefix + "RunTime");
    BeginX = jsonData.Real(mKeyPrefix + "BeginX");
    EndX = jsonData.Real(mKeyPrefix + "EndX");
    const Vec3 at = mTraveller->LocalPosition();
    mTraveller->SetLocalPosition({BeginX, at.y, at.z});
}

// Writes BeginX rather than where the traveller is now, so saving after a launch keeps the
// starting point.
Json MapElementCrossing::ToJson() const {
    Json json = MapElement::ToJson();
    json[mKeyPrefix + "RunTime"] = RunTime;
    json[mKeyPrefix + "BeginX"] = BeginX;
    json[mKeyPrefix + "EndX"] = EndX;
    WriteZone(json);
    return json;
}

Tween MapElementCrossing::Cross() {
    tween::Kill(*mTraveller);
    // Runs from wherever the traveller stands: from -20 to 20 in 5 seconds is 8 units a second.
    return tween::LocalMoveX(mTraveller, EndX, RunTime).Linear();
}

void MapElementDeer::Launch() {
    Get<Animator>()->SetTrigger("go");
    Cross();
}

void MapElementDeadlyCrossing::Describe(Fields& fields) {
    MapElementCrossing::Describe(fields);
    mReborn.Describe(fields);
}

void MapElementDeadlyCrossing::Serialize(const LevelData& jsonData) {
    MapElementCrossing::Serialize(jsonData);
    mReborn.Serialize(jsonData);
}

Json MapElementDeadlyCrossing::ToJson() const {
    Json json = MapElementCrossing::ToJson();
    mReborn.Write(json);
    return json;
}

// Call it after mReborn.Serialize, because DiePos is a copy of the point's position at this
// moment.
void MapElementDeadlyCrossing::Arm(Ref<BoxCollider> part, float ap, int effectTimes) const {
    if (!part) return;
    Node& node = part->GetNode();
    // As a trigger the box strikes through OnTriggerEnter, which, unlike a collision, does not
    // knock the trap away.
    part->SetTrigger(true);
    node.SetLayer(GameWorldUtils::Layer_Obstacle);
    // A kinematic body follows the tween and is not pushed about by forces.
    node.GetOrAdd<RigidBody>().SetKinematic(true);
    MapElementTrap& trap = node.GetOrAdd<MapElementTrap>();
    trap.AP = ap;
    trap.EffectTimes = effectTimes;
    // The level file lists the crossing, which makes this trap anew on loading.
    trap.NotToJson = true;
    trap.DiePos = mReborn.Position();
}

void MapElementRailway::Serialize(const LevelData& jsonData) {
    MapElementDeadlyCrossing::Serialize(jsonData);
    Arm(mTraveller->Get<BoxCollider>(), kTrainDamage, kTrainHits);
}

void MapElementTank::Describe(Fields& fields) {
    MapElementDeadlyCrossing::Describe(fields);
    fields("Obstacles", Obstacles);
    fields("RunEffectTrack", RunEffectTrack);
}

void MapElementTank::Serialize(const LevelData& jsonData) {
    MapElementDeadlyCrossing::Serialize(jsonData);
    Arm(mTraveller->Get<BoxCollider>(), kTankDamage, kTankHits);
    for (const Ref<BoxCollider>& part : Obstacles) Arm(part, kTankDamage, kTankHits);
}

void MapElementTank::Launch() {
    Signal("Go");
    if (!RunEffectTrack.empty()) SampleSound2D::PlayEffect(RunEffectTrack);
    // The signal waits for the tween's end, when the tank has reached EndX.
    Cross().OnComplete(*this, [this] { Signal("Stop"); });
}

void MapElementTank::Signal(std::string_view trigger) const {
    if (const auto animator = Get<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace world
