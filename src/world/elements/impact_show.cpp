#include "world/elements/impact_show.h"

#include "app/state/game_manager.h"
#include "engine/scene/fields.h"
#include "engine/time/time.h"
#include "vehicles/car/car.h"

namespace world {
namespace {

constexpr float kEffectTime = 2;    // seconds
constexpr float kQuietTime = 0.6f;  // a car has two colliders, and shoves what it has hit along
constexpr float kEarshot = 30;

}  // namespace

void ImpactShow::Describe(Fields& fields) {
    fields("effect", mEffect);
    fields("sound", mSound);
    fields("usedUp", mUsedUp);
}

void ImpactShow::Play(const Car& car, Vec3 point) {
    // On the car, since anything left on the road is out of the picture in a quarter of a second.
    if (!mEffect.empty()) GameManager::PlayITOEffect(mEffect, car.GetNode(), kEffectTime).SetPosition(point);
    if (!mSound.empty() && car.gameWorldMap->GetHostTarget(point, kEarshot * kEarshot))
        GameManager::getInstance().PlayEffect(mSound);
}

void ImpactShow::OnTriggerEnter(Collider& other) {
    React(Car::Of(other), other.ClosestPointOnBounds(GetNode().Position()));
}

void ImpactShow::OnCollisionEnter(const Collision& collision) {
    React(collision.node.Get<Car>(), collision.point);
}

void ImpactShow::React(Ref<Car> car, Vec3 point) {
    if (!car || Time::Now() < mQuietUntil) return;
    mQuietUntil = Time::Now() + kQuietTime;
    Play(car, point);
    if (mUsedUp) GetNode().Destroy();
}

}  // namespace world
