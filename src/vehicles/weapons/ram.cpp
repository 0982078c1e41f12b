/*
 * Runs a side punch and the tutorial moment tied to it. The area finds the target and times the
 * punches, and calls back into the helper for the animation and for the hit's sound and effect.
 * Until the lesson is done, a lock also slows time and leaves `FinishLesson` with the game
 * manager.
 */
#include "vehicles/weapons/ram.h"

#include "app/state/game_manager.h"
#include "app/state/tutorial_helper.h"
#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr float kLessonTimeScale = 0.15f;
constexpr float kLessonSlowTime = 2;

// The callback outlives the scene, so it looks everything up when it runs.
void FinishLesson() {
    // The lesson may have been completed between the lock and this call, so the state is checked
    // again.
    if (TutorialHelper::GetLRState()) return;
    GameManager& game = GameManager::getInstance();
    if (const auto scene = game.GetGameScene()) scene->FinishTutorialLR();
    game.SlowTime(kLessonTimeScale, kLessonSlowTime);
}

}  // namespace

void Weapon_T4::OnLock() {
    // A full clock makes the first punch due at once instead of one `CD` later.
    mUpdateTime = CD;
    if (TutorialHelper::GetLRState()) return;
    GameManager& game = GameManager::getInstance();
    game.SlowTime(kLessonTimeScale, kLessonSlowTime);
    // The callback is bound to the game manager rather than to this area.
    game.FinishTutorialCallback = {game, FinishLesson};
}

void Weapon_T4::OnHit(Car& car) {
    car.Hit(IsLeft);
}

void Weapon_T4_Helper::Init() {
    WeaponHelper::Init();
    Weapon_T4& area = AddArea<Weapon_T4>();
    area.CheckPoint = Part("CheckPoint");
    area.AttackOnAnimation = {*this, [this] { AttackOnAnimation(); }};
    area.AttackOnEffCallback = {*this, [this](const Car& car, Vec3 pos) { AttackOnEffCallback(car, pos); }};
    // The fire effect is optional: with an empty name `mFireEffect` stays null.
    if (!mTemplate->FireEffect.empty())
        mFireEffect = GameManager::PlayITOEffect(mTemplate->FireEffect, area.CheckPoint, 0);
}

void Weapon_T4_Helper::AttackOnAnimation() {
    Animate("attackOn");
    GameManager::PlayEffects(mFireEffect);
}

void Weapon_T4_Helper::AttackOnEffCallback(const Car& car, Vec3 pos) {
    if (IsHost) PlaySound(WeaponSound->HitEffect);
    ShowHit(car, pos);
}

}  // namespace vehicles
