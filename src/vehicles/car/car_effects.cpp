// What a driving car leaves behind it: exhaust, dust, spray and tyre traces.

#include "app/state/game_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr float kContactReach = 2;
constexpr float kTraceLift = 0.025f;  // off the road, so that it is drawn over it
constexpr float kDustLift = 0.5f;
constexpr float kTraceLifetime = 5;  // seconds after its skid

/// An effect that is kept, and played and stopped as needed.
Ref<ParticleSystem> MakeEffect(std::string_view name, Node& parent) {
    return GameManager::PlayITOEffect(name, parent, 0).GetInChildren<ParticleSystem>();
}

}  // namespace

void Car::SetPlaying(std::span<const Ref<ParticleSystem>> effects, bool playing) {
    for (const Ref<ParticleSystem>& effect : effects)
        if (effect) playing ? effect->Play() : effect->Stop();
}

// Each child of the "accelerate" node gets one effect of both kinds. Without that node both lists
// stay empty, and SetPlaying then has nothing to do.
void Car::InitAccelerateEffects(std::string_view accelerateName, std::string_view driveName) {
    const Ref<Node> anchor = GetNode().Find("accelerate");
    if (!anchor) return;
    for (Node& pipe : anchor->Children()) {
        mAccelerateEffects.push_back(MakeEffect(accelerateName, pipe));
        mDriveEffects.push_back(MakeEffect(driveName, pipe));
    }
    // Both kinds start out stopped; the player's car starts its drive effects in ToDynamic.
    SetPlaying(mAccelerateEffects, false);
    StopDriveEffect();
}

void Car::PlayTireEffect(const std::string& effectName, std::string_view soundKey) {
    // ReactToGround calls this every frame on a slow zone, so the check keeps the effect and its
    // sound from starting over. The sound is thus heard once on each entry.
    if (effectName == mLastPlayingTireEffectName) return;
    StopTireEffect();
    if (effectName.empty()) return;
    // operator[] adds an empty entry for a new name, which the next line fills. Each effect is
    // made once and kept for later visits.
    Ref<ParticleSystem>& effect = mTireEffects[effectName];
    if (!effect) effect = MakeEffect(effectName, GetNode());
    effect->Play();
    mLastPlayingTireEffectName = effectName;
    if (IsHost && !soundKey.empty()) SampleSound2D::PlayEffect(soundKey);
}

void Car::StopTireEffect() {
    // The name is only set once its effect is in the map, so the lookup finds one. Clearing it
    // makes a second call do nothing.
    if (!mLastPlayingTireEffectName.empty()) mTireEffects[std::exchange(mLastPlayingTireEffectName, {})]->Stop();
}

// Empty when there is no road within 2 units below the wheel.
std::optional<Vec3> Car::CalcWheelContactPoint(const Node& rearWheel) const {
    const auto hit = Physics::Raycast(rearWheel.Position(), -kUp, kContactReach, mWheelContactLayerMask);
    return hit ? std::optional(hit->point + kUp * kTraceLift) : std::nullopt;
}

void Car::PlayRoadEffects(Vec3 contactPoint, size_t tireIndex) {
    if (defaultTireEffectName.empty()) return;
    Ref<ParticleSystem>& effect = mRoadEffects[tireIndex];
    if (!effect) effect = MakeEffect(defaultTireEffectName, GetNode());
    effect->GetNode().SetPosition(contactPoint + kUp * kDustLift);
    // The effect moves with the wheel on every call, but a restart each frame would cut its
    // particles short.
    if (!effect->IsPlaying()) effect->Play();
}

// A point extends the wheel's current line, or begins one. No point ends it: the reference is
// given up, so the next skid draws a new line while the old one stays for kTraceLifetime.
void Car::PlayTireTrace(std::optional<Vec3> contactPoint, size_t tireTraceIndex) {
    Ref<LineRenderer>& trace = mTireTraces[tireTraceIndex];
    if (!contactPoint || defaultTireTraceName.empty()) {
        if (trace) std::exchange(trace, nullptr)->GetNode().Destroy(kTraceLifetime);
        return;
    }
    if (!trace) trace = Instantiate(fmt::format("Effect/TireTrace/{}", defaultTireTraceName)).Get<LineRenderer>();
    trace->AddPoint(*contactPoint);
}

void Car::StopGroundEffects() {
    StopTireEffect();
    StopRoadEffects();
    // A dead car gets no more late updates, so its open traces have to be ended here.
    for (size_t i = 0; i < kAxleWheels; ++i) PlayTireTrace(std::nullopt, i);
}

}  // namespace vehicles
