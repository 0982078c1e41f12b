// What is seen and heard of a weapon.

#include "app/state/game_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/physics/physics.h"
#include "vehicles/car/car.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {
namespace {

// The steps of a show share this timer name, by which `ShowTriggerOff` cancels the pending one.
constexpr std::string_view kShowStep = "ShowTriggerStep";

}  // namespace

void WeaponSoundEffect::Describe(Fields& fields) {
    fields("OpenEffect", OpenEffect);
    fields("IdleEffect", IdleEffect);
    fields("FireEffect", FireEffect);
    fields("HitEffect", HitEffect);
}

void WeaponHelper::Animate(std::string_view trigger) const {
    if (WeaponAni && !trigger.empty()) WeaponAni->SetTrigger(trigger);
}

void WeaponHelper::PlaySound(std::string_view key) {
    if (!key.empty()) GameManager::getInstance().PlayEffect(key);
}

void WeaponHelper::SustainSound(std::string_view key) {
    if (!key.empty() && !SampleSound2D::IsEffectPlaying(key)) PlaySound(key);
}

void WeaponHelper::StopSound(std::string_view key) {
    if (!key.empty()) SampleSound2D::StopEffect(key);
}

void WeaponHelper::ShowMuzzle(Node& firePos, Vec3 degrees) const {
    // The rotation is local to the muzzle, so the flash turns with the barrel.
    GameManager::PlayITOEffect(mTemplate->FireEffect, firePos, kEffectTime).SetLocalEuler(degrees);
}

void WeaponHelper::ShowHit(const Car& car, Vec3 point) const {
    GameManager::PlayITOEffect(mTemplate->HitEffect, car.GetNode(), kEffectTime).SetPosition(point);
}

void WeaponHelper::ShowBlow(const Car& car, Vec3 point) const {
    PlaySound(WeaponSound->HitEffect);
    ShowHit(car, point);
}

bool WeaponHelper::ShowHitAlong(const Car& car, Vec3 origin, Vec3 direction, float reach) const {
    // Only the "CarBody" layer is tested, not whose body it is. The effect is attached to `car` in
    // either case.
    const auto hit = Physics::Raycast(origin, direction, reach, Layers::Mask({"CarBody"}));
    if (hit) ShowHit(car, hit->point);
    return hit.has_value();
}

// Steps are separated by "_" and their parts by commas: trigger, time and an optional delay.
// "(attackOn,1.5,0.5)_(attackOff,2)" gives attackOn with time 1.5 and delay 0.5, then attackOff
// with time 2 and delay 0.
std::vector<WeaponHelper::ShowStep> WeaponHelper::ReadShowTriggers(std::string_view cell) {
    std::vector<ShowStep> steps;
    // An empty cell is valid and means that the weapon has no show.
    if (cell.empty()) return steps;
    for (const std::string& group : Split(cell, "_")) {
        const std::vector<std::string> parts = Split(Replace(Replace(group, "(", ""), ")", ""), ",");
        // `Init` calls this while mounting, so a step without a time keeps the weapon from being
        // mounted.
        if (parts.size() < 2) throw Error("the trigger \"{}\" has no time", group);
        steps.push_back({parts[0], ParseFloat(parts[1]), parts.size() > 2 ? ParseFloat(parts[2]) : 0});
    }
    return steps;
}

void WeaponHelper::ShowTriggerOn() {
    if (!WeaponAni || mShowTriggers.empty()) return;
    // This cancels a show in progress and rewinds it, so a second call starts over instead of
    // running two chains of timers.
    ShowTriggerOff();
    After(kShowStep, mShowTriggers.front().delay, [this] { ShowTriggerStep(); });
}

// Each step fires its trigger and schedules the next call. For the example at `ReadShowTriggers`,
// attackOn fires at 0.5 seconds and attackOff at 2. The call at 4 seconds finds no step left and
// rewinds, ready for another show.
void WeaponHelper::ShowTriggerStep() {
    if (mShowStep == mShowTriggers.size()) return ShowTriggerOff();
    const ShowStep& step = mShowTriggers[mShowStep++];
    Animate(step.trigger);
    After(kShowStep, step.time, [this] { ShowTriggerStep(); });
}

void WeaponHelper::ShowTriggerOff() {
    Cancel(kShowStep);
    mShowStep = 0;
}

}  // namespace vehicles
