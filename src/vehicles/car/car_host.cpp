/*
 * Builds the player's car from its table row, moves its trunk parts and settles its rams against
 * AI cars. Create stores the row before anything else, because the attributes, weapons and
 * character are set up from it, and HP has to be in place before the weapons add theirs. The idle
 * bob and the shake while driving move the same trunk parts, each as a height above saved
 * positions, so the offsets don't add up over time. A ram takes control from the AI car, pushes it
 * and slows the player, and the sideways recoil goes through the steering target.
 */
#include "vehicles/car/car_host.h"

#include "app/state/game_manager.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "vehicles/car/car_ai.h"

namespace vehicles {
namespace {

constexpr std::string_view kIdleTween = "CarTrunkIdle";
constexpr float kIdleBobHeight = 0.0075f;
constexpr float kIdleBobBeat = 0.05f;  // seconds
constexpr float kShakeRate = 12;       // radians a second
constexpr float kShakePerSpeed = 0.00075f;
constexpr float kWreckDrag = 1;
constexpr float kIndicatorScale = 100;

constexpr float kRamSpeed = 4;          // relative; anything gentler is just a rub
constexpr float kRamShare = 0.5f;       // of the relative velocity, that the two cars trade on top of their bounce
constexpr float kRamSidewaysLimit = 6;  // units a second
constexpr float kRamRecoil = 0.3f;      // units that the steering target gives for each of those
constexpr float kRamRecoilLimit = 1.5f;
constexpr float kRamEffectTime = 2;

}  // namespace

CarHost& CarHost::Create(const HostTemplate& tem, CarWorld& gameWorldMap) {
    CarHost& host = Car::Create<CarHost>(gameWorldMap, tem.car->PrefabsName);
    host.mHostTemplate = &tem;
    host.mCarTemplate = tem.car;
    host.SetAttributes();
    host.AddWeapon();
    host.InitCharacter();
    return host;
}

void CarHost::SetAttributes() {
    const HostTemplate& row = *mHostTemplate;
    mcf_idle_drive_rpm = row.mcf_idle_drive_rpm;
    mcf_accelerate_max_rpm = row.mcf_accelerate_max_rpm;
    mcf_max_rpm = row.mcf_max_rpm;
    mcf_max_motorTorque = row.mcf_max_motorTorque;
    mcf_accelerate_max_motorTorque = row.mcf_accelerate_max_motorTorque;
    mcf_max_brakeTorque = row.mcf_max_brakeTorque;
    mcf_accelerate_sprintForce = row.mcf_accelerate_sprintForce;
    mcf_accelerate_duration = row.mcf_accelerate_duration;

    // Only the car's own share; AddWeapon runs later and adds what each weapon gives.
    const Figures own = OwnFigures(row);
    HP = own.HP;
    Power = own.Power;
    InitAccelerateEffects(row.car->accelerateEffect, row.car->driveEffect);
}

void CarHost::InitCharacter() {
    Car::InitCharacter();
    // A name that isn't found is left out of both lists, so an index means the same part in each.
    for (const std::string_view name : {"CarBody", "Weapon", "Character"})
        if (const Ref<Node> part = CarTrunk->FindChild(name)) {
            CarTrunks.push_back(part);
            CarTrunksSavePosition.push_back(part->LocalPosition());
        }
}

void CarHost::RaiseTrunkParts(float height) {
    for (size_t i = 0; i < CarTrunks.size(); ++i)
        if (CarTrunks[i]) CarTrunks[i]->SetLocalPosition(CarTrunksSavePosition[i] + kUp * height);
}

void CarHost::DoIdleAction() {
    // Without this a second call would run two loops that pull at the same parts.
    StopIdleAction();
    const auto bob = [this](float from, float to) {
        return tween::Value(*this, from, to, kIdleBobBeat, [this](float height) { RaiseTrunkParts(height); }).Linear();
    };
    tween::Sequence(*this)
        .Append(bob(0, kIdleBobHeight))
        .Wait(kIdleBobBeat)
        .Append(bob(kIdleBobHeight, 0))
        .Wait(kIdleBobBeat)
        .Loops(kForever, Loop::Yoyo)
        .Id(std::string(kIdleTween));
}

void CarHost::StopIdleAction() {
    tween::Kill(kIdleTween);
    // The killed loop may have stopped halfway up, so the parts are put back to rest.
    RaiseTrunkParts(0);
}

void CarHost::DoRunShake(Vec3 velocity) {
    const auto wave = static_cast<float>(std::sin(Time::Now() * kShakeRate));
    // wave + 1 runs from 0 to 2, so the parts don't sink below their rest position. At a speed of
    // 20 they rise by at most 2 * 20 * 0.00075 = 0.03 units.
    RaiseTrunkParts((wave + 1) * std::abs(velocity.z) * kShakePerSpeed);
}

void CarHost::ToDynamic() {
    mRigidbody->SetConstraints(kDrivingConstraints);
    StartDriveEffect();
}

void CarHost::ToStatic(float /*delay*/) {
    mRigidbody->SetConstraints(Freeze::PositionX | Freeze::RotationY);
    StopDriveEffect();
}

void CarHost::StopDrive() {
    Car::StopDrive();
    // This drag lasts, because ReactToGround, which sets the road drag, is no longer reached once
    // drive is off.
    mRigidbody->drag = kWreckDrag;
    mcf_max_motorTorque = 0;
    mcf_max_brakeTorque *= 2;
}

// Trades half of the relative velocity. With (16, 0, -10) the trade is (8, 0, -5), cut to 6
// sideways: the AI car is pushed by (-6, 0, 5), the player loses 5 forward, and the target moves
// by 6 * 0.3 = 1.8, cut to 1.5.
void CarHost::OnCollisionEnter(const Collision& collision) {
    if (die) return;
    const GameManager& game = GameManager::getInstance();
    if (collision.node.Layer() == Layers::Named("Obstacle")) {
        if (const auto scene = game.GetGameScene()) scene->ExcuteUrgentTask(UrgentTaskType::hitObstacle);
        return;
    }
    const Ref<CarAI> other = collision.node.Get<CarAI>();
    if (!other || Length(collision.relativeVelocity) <= kRamSpeed) return;

    // An AI car still under control would steer the sideways push away in its next frame.
    other->OnOutControlEnter();
    Vec3 trade = collision.relativeVelocity * kRamShare;
    trade.x = Clamp(trade.x, -kRamSidewaysLimit, kRamSidewaysLimit);
    other->mainRigidbody().AddForce(-trade, ForceMode::VelocityChange);
    const Vec3 velocity = mRigidbody->Velocity();
    mRigidbody->SetVelocity({velocity.x, 0, velocity.z + trade.z});
    // The recoil goes to the target because DoStiring works out the sideways velocity anew each
    // frame, and a change to the velocity itself would be lost.
    targetX += Clamp(trade.x * kRamRecoil, -kRamRecoilLimit, kRamRecoilLimit);

    game.PlayEffect("9015");
    for (const std::string_view name : {"pengzhuang_hit", "screw"})
        GameManager::PlayITOEffect(name, collision.node, kRamEffectTime)
            .SetPositionAndRotation(collision.point, LookRotation(-collision.normal));
}

void CarHost::ShowSkillIndicator() {
    // Made on first use and kept; hiding only deactivates it.
    if (!SkillIndicator) SkillIndicator = Instantiate("Entities/SkillIndicator/Round", GetNode());
    SkillIndicator->SetLocalScale(kIndicatorScale);
    SkillIndicator->SetActive(true);
}

void CarHost::HideSkillIndicator() {
    if (SkillIndicator) SkillIndicator->SetActive(false);
}

}  // namespace vehicles
