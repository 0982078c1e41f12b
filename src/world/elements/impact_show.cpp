#include "world/elements/impact_show.h"

#include "app/state/game_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/time/time.h"
#include "vehicles/car/car.h"

namespace world {
namespace {

constexpr float kEffectTime = 2;    // seconds
constexpr float kQuietTime = 0.6f;  // a car has two colliders, and shoves what it has hit along
constexpr float kEarshot = 30;
constexpr float kScatter = 3;  // sideways speed for each unit off the car's middle

}  // namespace

void ImpactShow::Describe(Fields& fields) {
    fields("effect", mEffect);
    fields("sound", mSound);
    fields("toss", mToss);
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
    if (mToss > 0) Toss(car);
    if (mUsedUp) GetNode().Destroy();
}

void ImpactShow::Toss(const Car& car) {
    // Once the car has had its notice of an obstacle, this is debris: else the car would run into it again and again.
    After(0, [this] { GetNode().SetLayer(Layers::Named("ExplosionStuffs")); });
    RigidBody& body = Get<RigidBody>();
    const float aside = (body.Position().x - car.Position().x) * kScatter;
    body.AddForce({aside, mToss, 0}, ForceMode::VelocityChange);
    body.AddTorque({mToss, aside, -aside}, ForceMode::VelocityChange);
}

}  // namespace world
