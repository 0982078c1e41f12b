/*
 * Flies a plane down the road past the player's car and drops a row of bombs from it. OnOpen
 * starts the flight, the area mounted on the plane calls DropOneBoom on its beat, and each bomb
 * carries a blast that its first contact sets off. BoomCount limits the row. The weapon closes
 * when the row runs out or the flight ends, whichever comes first.
 */
#include "vehicles/weapons/bomber.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace vehicles {
namespace {

constexpr std::string_view kAirPlaneTemplate = "Entities/Weapon/Prefabs/PartC_2_b";
constexpr float kAltitude = 10;
constexpr float kRunUp = 50;  // it starts this far behind the car
constexpr float kFlightLength = 600;

constexpr std::string_view kBombTemplate = "Entities/Bullet/Prefabs/DropBoom01";
constexpr int kBombs = 11;
constexpr float kDropInterval = 0.2f;
constexpr float kForwardImpulse = 40;
constexpr float kSideImpulse = 3;  // at the most
constexpr float kBombTime = 4;     // seconds until each is removed
constexpr float kBombEffectTime = 3;

}  // namespace

void DropBoom01::AddBullet(std::string_view trail, std::string explosion, DelegateVector3 callback) {
    ExplodeName = std::move(explosion);
    ExplodeCallback = std::move(callback);
    Instantiate(trail, GetNode()).Destroy(kBombEffectTime);
    Get<RigidBody>()->AddForce({Random::Range(-kSideImpulse, kSideImpulse), 0, kForwardImpulse}, ForceMode::Impulse);
}

void DropBoom01::OnTriggerEnter(Collider& other) {
    // A bomb that has exploded stays in the scene until its time runs out, so more contacts can
    // still arrive.
    if (std::exchange(isExplode, true)) return;
    Node& explosion = Instantiate(ExplodeName, GetNode().Parent());
    explosion.SetPosition(Get<Collider>()->ClosestPointOnBounds(other.GetNode().Position()));
    explosion.Destroy(kBombEffectTime);
    ExplodeCallback(explosion.Position());
}

void Weapon_T302_Helper::RefreshAttributes() {
    SkillWeaponHelper::RefreshAttributes();
    // Runs after the base's refresh, so that the drop interval has the last word.
    if (mWeapon) mWeapon->CD = kDropInterval;
}

void Weapon_T302_Helper::OnOpen() {
    if (IsHost) AddAirPlane();
    Animate("attackOn");
}

void Weapon_T302_Helper::AddAirPlane() {
    BoomCount = kBombs - 1;
    // The end of a flight merely hides the plane, so the previous one is removed here.
    if (AirPlane) AirPlane->DestroyNow();
    const Vec3 car = mCarTrans->Position(), start{car.x, kAltitude, car.z - kRunUp};
    Node& plane = Instantiate(kAirPlaneTemplate, mCarTrans->Parent());
    plane.SetPosition(start);
    AirPlane = plane;

    const auto endFlight = [&plane, helper = Ref<WeaponHelper>(*this)] {
        plane.SetActive(false);
        if (helper) helper->DoClose();
    };
    // A car at z 100 gives a flight from 50 to 650.
    tween::MoveZ(plane, start.z + kFlightLength, 2 * Duration).Linear().OnComplete(plane, endFlight);
    AddBlastArea<Weapon_T302>(plane).DropOneBoom = {*this, [this](const Blast& blast) { DropOneBoom(blast); }};
    RefreshAttributes();
}

void Weapon_T302_Helper::DropOneBoom(const Blast& blast) {
    // The count starts at 10 for 11 bombs: the tenth drop brings it to 0 and closes the weapon,
    // the eleventh still passes and leaves -1, and the twelfth is refused.
    if (BoomCount < 0) return;
    if (--BoomCount <= 0) DoClose();
    PlaySound(WeaponSound->FireEffect);
    Node& bomb = Instantiate(kBombTemplate, AirPlane->Parent());
    bomb.SetPosition(AirPlane->FindChild("FirePos")->Position());
    bomb.Destroy(kBombTime);
    const std::string effects = "Effect/ITO/";
    // The blast is copied, because the bomb lands long after this call has returned.
    const auto explode = [this, blast](Vec3 point) {
        PlaySound(WeaponSound->HitEffect);
        blast(point);
    };
    bomb.Add<DropBoom01>().AddBullet(effects + mTemplate->MissileEffect, effects + mTemplate->HitEffect,
                                     {*this, explode});
}

}  // namespace vehicles
