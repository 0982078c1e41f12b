/*
 * Turns a mounted hen into a homing attack. Opening starts the closing timer and swaps the snores
 * for feathers, and closing swaps them back. While open, late updates hand the map's marked car to
 * the attack area, whose beats return through `AttackOnAnimation`. That launches an egg, and
 * `Land` then runs the completion that deals the damage.
 */
#include "vehicles/weapons/hen.h"

#include "app/state/game_manager.h"
#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr Vec3 kLandingPoint{0, 1.3f, 0};  // on the target

}  // namespace

void Weapon_T331_Helper::Init() {
    WeaponHelper::Init();
    FirePos = Part("FirePos");
    for (const std::string_view wing : {"IdlePos1", "IdlePos2"})
        IdleEffects.emplace_back(GameManager::PlayWeaponEffect("PartC_8_feather_idle", Part(wing), 0));
    HeadEffect = GameManager::PlayWeaponEffect("PartC_8_zzz", Part("HeadPos"), 0);
    AddSkillArea<Weapon_T331>();
}

void Weapon_T331_Helper::OnOpen() {
    RunFor(Duration);
    PlaySound(WeaponSound->OpenEffect);
    Animate("attackOn");
    GameManager::StopEffects(HeadEffect);
    for (const Ref<Node>& feathers : IdleEffects) GameManager::PlayEffects(feathers);
}

void Weapon_T331_Helper::OnClose() {
    StopSound(WeaponSound->OpenEffect);
    Animate("attackOff");
    GameManager::PlayEffects(HeadEffect);
    for (const Ref<Node>& feathers : IdleEffects) GameManager::StopEffects(feathers);
}

void Weapon_T331_Helper::OnLateUpdate() {
    if (Open) TakeMarkedTarget();
}

void Weapon_T331_Helper::AttackOnAnimation(Callback<> completion, int /*idx*/) {
    GameManager::PlayWeaponEffect(mTemplate->FireEffect, FirePos, kEffectTime).SetLocalEuler(FirePosRotate);
    const Ref<Node> egg = GameManager::PlayWeaponEffect(mTemplate->MissileEffect, FirePos, 0);
    // The egg's reference and the completion are captured by copy, because this call has returned
    // long before the 0.3 seconds of flight are over.
    Home(*egg, *Target(), kLandingPoint, [=, this] { Land(*egg, completion); });
}

void Weapon_T331_Helper::Land(Node& egg, const Callback<>& completion) {
    // The egg goes first, so that it vanishes even when no target stands any more and the rest is
    // skipped.
    egg.Destroy();
    const Ref<Car> target = Target();
    if (!target) return;
    PlaySound(WeaponSound->HitEffect);
    GameManager::PlayWeaponEffect(mTemplate->HitEffect, target->GetNode(), kBlastTime).SetPosition(egg.Position());
    completion();
}

}  // namespace vehicles
