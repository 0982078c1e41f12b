/*
 * Plays the sounds, slow motion, camera moves and particle effects that GameManager offers to the
 * rest of the game. The time-scale methods share one tween id and the IsSlowTime flag, so they
 * have to be used together and not mixed with other tweens of the scale. The camera methods work
 * on mGameScene and do nothing without it. Effects are created by path through Spawn, which can
 * also time their removal.
 */
#include "app/boot/game_application.h"
#include "app/state/game_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/screen_space.h"

namespace app {
namespace {

// The id lets KillTimeScale find the running ramp without a stored handle.
constexpr const char* kTimeScaleTween = "SetTimeScale";
constexpr float kSlowMotionHold = 0.5f;  // seconds of real time
constexpr std::string_view kSlowDownSound = "9018";
constexpr std::string_view kSpeedUpSound = "9019";

constexpr float kHitShakeSeconds = 0.5f;
constexpr float kLongShakeSeconds = 0.6f;

// Returns the tween so that a caller can still adjust it, as ShakeCamera does with RealTime.
Tween Shake(Node& camera, float seconds) {
    constexpr float kStrength = 0.6f;
    constexpr int kVibrato = 32;
    return tween::ShakePosition(camera, kStrength, seconds, kVibrato).Ease(Ease::OutElastic);
}

// An empty name creates "ErrorDefault" from the same folder. With a delay of 0 or less the effect
// stays until its parent goes or the caller destroys it.
Node& Spawn(std::string_view folder, std::string_view name, Ref<Node> parent, float delayDestroy) {
    Node& effect = Instantiate(fmt::format("{}{}", folder, name.empty() ? "ErrorDefault" : name), parent);
    if (delayDestroy > 0) effect.Destroy(delayDestroy);
    return effect;
}

// Gives an empty list for a null effect, so PlayEffects and StopEffects accept null.
std::vector<Ref<ParticleSystem>> SystemsOf(Ref<Node> effect) {
    return effect ? effect->GetAllInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{};
}

}  // namespace

void GameManager::PlayEffect(std::string_view key) const {
    if (!IsFinish && !IsDie) SampleSound2D::PlayEffect(key);
}

// Drops the speed at once, holds it, then brings it back. A rate of 0.3 with a duration of 1 stays
// at 0.3 for half a second and climbs to 1 over the next second, in real time.
void GameManager::SlowTime(float rate, float duration) {
    SampleSound2D::PlayEffect(kSlowDownSound);
    Time::SetScale(rate);
    SetTimeScale(1, duration, kSlowMotionHold);
}

void GameManager::SetTimeScale(float timeScale, float duration, float delay) {
    // Ends the earlier ramp so that two never pull at the scale together. It also clears
    // IsSlowTime, so the flag has to be set after it.
    KillTimeScale();
    IsSlowTime = true;
    const auto arrived = [this] {
        IsSlowTime = false;
        SampleSound2D::PlayEffect(kSpeedUpSound);
    };
    // Runs in real time because it changes the speed of game time itself, and would otherwise
    // stretch its own duration.
    tween::To(*this, Time::Scale, Time::SetScale, timeScale, duration)
        .Linear()
        .Delay(delay)
        .RealTime()
        .Id(kTimeScaleTween)
        .OnComplete(*this, arrived);
}

// Leaves the scale wherever the ramp had brought it; ResumeTimeScale is the one that also returns
// it to 1.
void GameManager::KillTimeScale() {
    tween::Kill(kTimeScaleTween);
    IsSlowTime = false;
}

void GameManager::ResumeTimeScale() {
    KillTimeScale();
    Time::SetScale(1);
}

void GameManager::ChangeFollowCameraTarget(Ref<Node> target) {
    if (mGameScene) mGameScene->SetFollowTarget(target);
}

void GameManager::SetCameraSpeedView(bool isSprint) {
    if (!mGameScene) return;
    if (isSprint)
        mGameScene->SetCameraSprintView();
    else
        mGameScene->SetCameraRunningView();
}

// The effect here is a camera shake. Light impacts and challenges get none, nor does a player who
// has turned the setting off.
void GameManager::TapticImpact(TapticImpactType type) {
    if (!mGameScene || type == TapticImpactType::Light || BattleScene::IsChallenge()) return;
    if (!GameApplication::Instance().IsTapticImpactOpened()) return;
    // A shake ends where it began, so finishing the last one keeps the camera from wandering.
    tween::Complete(*mGameScene->ccShakeCamera);
    Shake(*mGameScene->ccShakeCamera, kHitShakeSeconds);
}

void GameManager::ShakeCamera() {
    // In real time, so the shake keeps its length during slow motion.
    if (mGameScene) Shake(*mGameScene->ccShakeCamera, kLongShakeSeconds).RealTime();
}

// Goes from the world to a screen pixel by the main camera, then into the parent's own space. A
// zero vector also stands for no scene, or for a pixel that cannot be placed in the parent.
Vec2 GameManager::GetUIPosition(const Node& parent, Vec3 p3) const {
    if (!mGameScene) return {};
    const Vec2 pixel = mGameScene->ccMainCamera->Get<Camera>()->WorldToScreen(p3);
    return ScreenToLocal(parent, pixel).value_or(Vec2{});
}

Node& GameManager::PlayITOEffect(std::string_view name, Ref<Node> parent, float delayDestroy) {
    return Spawn("Effect/ITO/", name, parent, delayDestroy);
}

Node& GameManager::PlayWeaponEffect(std::string_view name, Ref<Node> parent, float delayDestroy) {
    return Spawn("Effect/Weapon/", name, parent, delayDestroy);
}

void GameManager::PlayEffects(Ref<Node> effect) {
    for (const auto& system : SystemsOf(effect)) system->Play();
}

void GameManager::StopEffects(Ref<Node> effect) {
    for (const auto& system : SystemsOf(effect)) system->Stop();
}

}  // namespace app
