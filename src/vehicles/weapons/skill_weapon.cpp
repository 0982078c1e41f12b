/*
 * Holds the timing, targeting and projectile flight that skills share. A skill's opening calls
 * `RunFor`, which sets the attack clock and schedules the closing. Beats of `SkillArea` then go to
 * the helper, which shows the shot and calls the completion to deal the damage.
 */
#include "vehicles/weapons/skill_weapon.h"

#include "engine/tween/tween.h"
#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr float kSwingBackTime = 0.3f;

}  // namespace

void SkillWeaponHelper::RefreshTime() {
    const float headStart = GetFloat(mTemplate->AddtionTime);
    if (mWeapon) mWeapon->SetAddtionTime(headStart);
}

void SkillWeaponHelper::RefreshAttributes() {
    WeaponHelper::RefreshAttributes();
    RefreshTime();
}

void SkillWeaponHelper::RunFor(float seconds) {
    RefreshTime();
    After(kDoClose, seconds, [this] { DoClose(); });
}

void SkillArea::Attack() {
    // The target is tested first, so the beat is not even asked for while there is nobody to hit.
    if (!IsStanding(BeAttackedCar) || !Beat()) return;
    const auto hit = [this] {
        // This runs at the landing, by when a closing launcher may have cleared the target.
        if (BeAttackedCar) Strike(*BeAttackedCar);
    };
    // The whole volley is announced in one frame, and any spacing is up to the helper. Each shot
    // has its own completion, so three shots that land deal `AP` three times.
    for (int idx = 0; idx < AttackCount; ++idx) AttackOnAnimation({*this, hit}, idx);
}

void SkillTurretHelper::SetHintTargets(bool show) {
    mGameWorldMap->SetFrontConeAreaAISkillHint(mCarTrans->Position(), TargetRadius, show);
}

Ref<Car> SkillTurretHelper::Target() const {
    return IsStanding(mWeapon->BeAttackedCar) ? mWeapon->BeAttackedCar : nullptr;
}

Ref<Car> SkillTurretHelper::TakeMarkedTarget() {
    const Ref<Car> marked = mGameWorldMap->GetNearestCarAI();
    if (marked) mWeapon->BeAttackedCar = marked;
    return marked;
}

void SkillTurretHelper::Home(Node& missile, const Car& car, Vec3 localPoint, std::function<void()> landing) {
    // The tween below moves in local space, so the missile must be the car's child first. The
    // car's motion then carries it along.
    missile.SetParent(car.GetNode());
    missile.SetLocalScale(1);
    missile.LookAt(car.GetNode().TransformPoint(localPoint));
    tween::LocalMove(missile, localPoint, kFlightTime).OnComplete(*this, std::move(landing));
}

void SkillTurretHelper::SwingBack(Node& axis, Quat rest) {
    // A tween still running on the axis would compete with the new one for its rotation.
    tween::Kill(axis);
    tween::LocalRotate(axis, rest, kSwingBackTime).Linear();
}

void Blast::operator()(Vec3 point) const {
    if (!map) return;
    // Every car found takes the full `AP`, whatever its distance from the point.
    for (Car& car : map->GetOneAreaCar(point, Radius)) AttackArea::Strike(car, AP, weapon);
}

}  // namespace vehicles
