/*
 * Turns the colliders near the car into weighted patches, and remembers where there is road. Look
 * rebuilds the patches each time, while the sightings, which give hazards their velocity and swept
 * area, and the road rows last as long as the object. Bot::Play therefore starts with a new one.
 * The planner adds the weights up as risk, so they must all stay on one scale.
 */
#include "playtest/driver/bot/lookout.h"

#include "engine/physics/physics.h"
#include "vehicles/car/car_host.h"
#include "world/elements/hazards.h"
#include "world/elements/pickups.h"
#include "world/map/game_world_map.h"

namespace playtest {

using namespace battle;

namespace {

// The same as the planner's cost for a hole under the car.
constexpr float kDeadly = 10;
constexpr float kSlowZoneWeight = 0.02f;
constexpr float kBoostWeight = 0.01f;
constexpr float kChargeWeight = 0.08f;
constexpr float kHealShare = 0.3f;
constexpr float kHeadroom = 2.5f;  // what hangs higher than this is no danger yet
constexpr float kBehind = 4;

/// Half of what the car must pass within, to take a pickup or to ride a boost strip.
Bounds Around(Vec3 point) {
    constexpr Vec3 kHalf{0.8f, 1, 2};
    return {point - kHalf, point + kHalf};
}

}  // namespace

void Lookout::Look(const GameScene& scene) {
    const float seconds = static_cast<float>(Time::Now() - std::exchange(mLastLook, Time::Now()));
    const Car& car = scene.Host();
    mPatches.clear();
    for (const auto& element : scene.Map().mapElementsNode().ChildView()) {
        // An element's root may lie well before or beyond the parts that matter.
        if (std::abs(element->Position().z - car.Position().z) > 2 * kSight) continue;
        for (const Collider& collider : element->GetAllInChildren<Collider>()) {
            const Bounds bounds = collider.WorldBounds();
            // The planner counts a patch until it is half a car, 2.8, behind, so patches are kept
            // a little longer than that.
            const bool inSight = bounds.max.z > car.Position().z - kBehind && bounds.min.z < car.Position().z + kSight;
            const bool overhead = collider.GetNode().Layer() == Layers::Named("CameraIgnore");
            if (inSight && !overhead && collider.IsLive()) Note(collider, car, seconds);
        }
    }
}

void Lookout::Note(const Collider& collider, const Car& car, float seconds) {
    using enum MapElementType;
    const Ref<MapElement> element = collider.GetNode().GetInParents<MapElement>();
    if (!element) return;
    const Bounds bounds = collider.WorldBounds();
    const auto prize = [&](Vec3 at, float weight) { mPatches.push_back({Patch::Kind::Prize, Around(at), {}, weight}); };

    // With 100 TotalHP, a trap of AP 30 weighs 0.6 while HP is 50, but counts as deadly once HP is
    // down to 30.
    switch (element->type()) {
        case Trap:
            if (const auto trap = element.As<MapElementTrap>(); trap->EffectTimes > 0)
                NoteHazard(collider, trap->AP >= car.HP ? kDeadly : 2 * trap->AP / car.TotalHP, seconds);
            break;
        case Cliff: NoteHazard(collider, kDeadly, seconds); break;
        case SlowZone: NoteHazard(collider, kSlowZoneWeight, seconds); break;
        case JumpingPlatform: mPatches.push_back({Patch::Kind::Ramp, bounds, {}, 0}); break;
        case Accelerator: prize(bounds.Center(), kBoostWeight); break;
        case ClearCD: prize(element->GetNode().Position(), kChargeWeight); break;
        // Worth no more than the hit points that are gone: 0.1 at 90 of 100, and nothing at full
        // health.
        case Health: prize(element->GetNode().Position(), std::min(kHealShare, 1 - car.HP / car.TotalHP)); break;
        default: break;
    }
}

void Lookout::NoteHazard(const Collider& collider, float weight, float seconds) {
    constexpr float kSweptShare = 0.3f;
    constexpr float kWidestSwing = 20;  // what goes further is crossing the road, and will not come back

    const Bounds bounds = collider.WorldBounds();
    // A collider seen for the first time starts from its present center, so its velocity comes out
    // as zero. The velocity must be worked out before the center is overwritten below.
    Sighting& seen = mSightings.try_emplace(collider.Serial(), bounds.Center(), bounds).first->second;
    const Vec3 velocity = seconds > 0 ? (bounds.Center() - seen.center) / seconds : kZero;
    seen.center = bounds.Center();
    seen.swept.Add(bounds);

    if (bounds.min.y < kHeadroom) mPatches.push_back({Patch::Kind::Hazard, bounds, velocity, weight});
    // Something that has swung up out of reach still leaves this fainter patch, as it may come
    // down again. A deadly hazard adds 3 over all the ground it has covered.
    if (seen.swept.min.y < kHeadroom && seen.swept.Size().x < kWidestSwing)
        mPatches.push_back({Patch::Kind::Hazard, seen.swept, {}, weight * kSweptShare});
}

namespace {

constexpr float kGrain = 0.5f, kRowLength = 2;  // of a spot across and along the road
// The 64 spots run from -32 to 31, which is x from -16 to 15.5.
constexpr int kMiddleSpot = 32;

}  // namespace

Lookout::RoadRow Lookout::RowAt(float z) const {
    const int number = ToInt(std::round(z / kRowLength));
    const auto [row, isNew] = mRoad.try_emplace(number);
    // A new row comes zeroed, which would read as no road anywhere; -1 marks a spot as not yet
    // looked at.
    if (isNew) row->second.fill(-1);
    return {row->second, number};
}

bool Lookout::RoadRow::IsRoad(float x) const {
    constexpr float kEyeHeight = 8, kDeepest = 1.5f;

    const int spot = ToInt(std::round(x / kGrain));
    if (spot + kMiddleSpot < 0 || spot + kMiddleSpot >= static_cast<int>(mSpots.size()))
        throw Error("the bot looked {} units off the road", x);
    signed char& known = mSpots[static_cast<size_t>(spot + kMiddleSpot)];
    if (known < 0) {
        // The ray starts from the middle of the spot, not from `x`, so the kept answer does not
        // depend on who asked first: 3.3 is looked up at 3.5. Road more than 1.5 below zero counts
        // as a hole.
        const Vec3 eye{static_cast<float>(spot) * kGrain, kEyeHeight, static_cast<float>(mNumber) * kRowLength};
        known = Physics::Raycast(eye, -kUp, kEyeHeight + kDeepest, Layers::Mask({"Road"})).has_value() ? 1 : 0;
    }
    return known == 1;
}

}  // namespace playtest
