// Hits, healing and death.

#include "app/state/game_manager.h"
#include "core/text/string_template.h"
#include "engine/base/strings.h"
#include "vehicles/car/blood_groove.h"
#include "vehicles/car/car.h"
#include "vehicles/car/car_body.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {
namespace {

constexpr Vec3 kTextOffset{0, 0.5f, 0};
constexpr float kNumberTime = 0.3f;  // seconds before a floating text fades
constexpr float kWordsTime = 0.8f;

constexpr float kLossDelay = 1;  // seconds of game time
constexpr float kDeathTimeScale = 0.15f;
constexpr float kKillTimeScale = 0.25f;
constexpr float kSlowMotionTime = 1.2f;

}  // namespace

// Works in a fixed order: the guards, the loss of HP, the feedback, then death or an emoji. The
// guards return before anything changes, for a car without a body, a dead one, or a protected one
// whose hit is at or below kProtectionLimit. A stronger hit goes through protection at its full
// strength.
void Car::BeAttacked(float ap, Ref<WeaponHelper> weapon, Vec3 diePos, std::string_view deductText, bool explosion) {
    if (!mCarBody || die || (IsProtect && ap <= kProtectionLimit)) return;
    GameManager& game = GameManager::getInstance();
    HP -= ap;
    if (deductText.empty())
        ShowText("-" + Fixed(ap), kNumberTime, false);
    else
        ShowText(StringTemplate::Text(deductText), kWordsTime, false);
    if (explosion) mCarBody->UpdateInfo(ap);
    if (IsHost) HostBeAttacked();
    if (IsHost ? ap > 0 : bool(weapon)) game.TapticImpact(TapticImpactType::Medium);
    if (mBloodGroove) mBloodGroove->BeAttacked(ap);

    // The limit is 1, not 0: a car with 10.5 HP that takes 10 keeps 0.5 and dies. Below this line
    // the car has survived and only the emojis are left.
    if (HP < 1) return Die(bool(weapon), diePos, explosion);
    // Damage without a weapon, or from the car's own side, gets no emoji.
    if (!weapon || weapon->IsHost == IsHost) return;
    if (!IsHost) return ShowEmoji(false);
    if (weapon->mCarTrans) weapon->mCarTrans->Get<Car>()->ShowEmoji(true);
}

void Car::ShowText(std::string_view text, float delay, bool isAdd) const {
    if (const auto scene = GameManager::getInstance().GetGameScene())
        scene->ShowDeduct(IsHost, Position() + kTextOffset, text, delay, isAdd);
}

void Car::AddHealth(float health) {
    // health is a share of TotalHP, not points. With a total of 200, 0.25 heals 50: a car at 180
    // stops at 200, and one at 230 stays at 230.
    const int amount = ToInt(TotalHP * health);
    // An upgraded weapon can have raised HP above the total.
    HP = std::max(HP, std::min(TotalHP, HP + static_cast<float>(amount)));
    ShowText(fmt::format("+{}", amount), kWordsTime, true);
}

// die is set first, so that a further hit is turned away by BeAttacked and both update methods
// stop driving the car.
void Car::Die(bool byWeapon, Vec3 diePos, bool explosion) {
    die = true;
    HideEmoji();
    HideVehicleNode();
    HideSkillHint();
    // kZero stands for "no position given", and the car's own position is used then.
    DiePosition = diePos != kZero ? diePos : Position();
    StopAccelerate();
    IsHost ? ReportLoss(byWeapon) : ReportKill(byWeapon);

    StopGroundEffects();
    // Has to come after StopAccelerate, which starts the drive effects again when it ends a
    // sprint.
    StopDriveEffect();
    StopDrive();
    HideCollider();
    if (explosion) mCarBody->Explosion();
    if (vehicle_type::IsBonus(VehicleType)) gameWorldMap->onGameCompleted();
}

void Car::ReportLoss(bool byWeapon) {
    GameManager& game = GameManager::getInstance();
    game.ChangeFollowCameraTarget(mCarBody->FirstBody());
    game.GameDie(kLossDelay, byWeapon ? "AI" : "Trap");
    game.SlowTime(kDeathTimeScale, kSlowMotionTime);
}

void Car::ReportKill(bool byWeapon) {
    GameManager& game = GameManager::getInstance();
    // The map counts the kill even without a game scene; the rest of the report needs one.
    gameWorldMap->KillOneAI(VehicleType);
    const auto scene = game.GetGameScene();
    if (!scene) return;
    scene->RefreshKillLayer(VehicleType);
    if (!byWeapon) return;

    // The callback is taken out before it runs, so it serves one kill only. That kill gets no slow
    // motion.
    if (const auto finishTutorial = std::exchange(game.FinishTutorialCallback, {}))
        finishTutorial();
    else
        game.SlowTime(kKillTimeScale, kSlowMotionTime);
    if (!vehicle_type::IsBonus(VehicleType)) scene->ShowCombKill(game.KillAICountTotal);
    scene->ExcuteUrgentTask(UrgentTaskType::beat);
    if (VehicleType == vehicle_type::kDiamondCarrier) scene->ExcuteUrgentTask(UrgentTaskType::gem);
}

// A wreck keeps its colliders as triggers so that weapons see it leave.
void Car::HideCollider() {
    for (Collider& collider : mBody->GetAll<Collider>()) collider.SetTrigger(true);
}

void Car::ShowSkillHint() {
    const auto scene = GameManager::getInstance().GetGameScene();
    // The hint is made on the first call that finds a scene, then only hidden and shown again.
    if (scene && !mSkillHint) mSkillHint = scene->CreateSkillHint(GetNode());
    if (mSkillHint) mSkillHint->Show();
}

void Car::HideSkillHint() {
    if (mSkillHint) mSkillHint->Hide();
}

}  // namespace vehicles
