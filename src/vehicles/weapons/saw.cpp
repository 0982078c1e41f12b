/*
 * Deals damage beat by beat to the locked car, replaying one spark effect, and stops that effect
 * when the car is released. The helper supplies the template and the sound.
 */
#include "vehicles/weapons/saw.h"

#include "app/state/game_manager.h"
#include "vehicles/car/car.h"

namespace vehicles {

void Weapon_T1::Attack() {
    if (!Beat()) return;
    if (!AttackParticle) AttackParticle = GameManager::PlayITOEffect(mTemplate->HitEffect, GetNode().Parent(), 0);
    // The effect hangs on the parent, so it has to be moved to the area again at each hit.
    AttackParticle->SetPosition(GetNode().Position());
    GameManager::PlayEffects(AttackParticle);
    HitOnce();
    Strike(*BeAttackedCar);
}

void Weapon_T1::OnRelease(bool /*destroyed*/) {
    GameManager::StopEffects(AttackParticle);
}

void Weapon_T1_Helper::Init() {
    WeaponHelper::Init();
    Weapon_T1& area = AddArea<Weapon_T1>();
    area.mTemplate = mTemplate;
    // Beats can come faster than the sound ends; sustaining it avoids overlapping copies.
    area.HitOnce = {*this, [this] { SustainSound(WeaponSound->HitEffect); }};
}

}  // namespace vehicles
