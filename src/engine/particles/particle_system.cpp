/*
 * Plays particle emitters: it decides when particles are born, moves them and removes them when
 * their lifetime is over. Restarting a system puts it on a shared list of busy ones, and the
 * frame's step walks that list alone, dropping those that have neither emission nor particles
 * left. Within a step the living particles age and the dead go before new ones are emitted.
 * World-space particles are converted out of the node's space once, at birth, while local ones
 * stay in it until they are drawn.
 */
#include "engine/particles/particle_system.h"

#include "engine/time/time.h"

namespace engine {
namespace {

/// An emitter that moves further than this in one frame was put there, and leaves no trail on the way.
constexpr float kLongestTravel = 10;

// Seeds each system's random source with its number, from 1 up, so two emitters with the same
// settings still scatter differently.
Global<uint64_t> sSystemsMade;

/// The systems that are emitting or have particles, so that a frame passes over the many that lie idle.
struct BusySystems {
    // An entry may outlive its system; the next `StepAll` drops those that have become null.
    std::vector<Ref<ParticleSystem>> systems;
};

struct Launch {
    Vec3 position, direction;
};

Launch DrawLaunch(const ParticleSettings& settings, RandomSource& random) {
    if (settings.shape == EmitterShape::Sphere) {
        const Vec3 direction = random.OnUnitSphere();
        // The cube root spreads the points evenly through the volume. A draw of 0.125 gives half
        // the radius, and the inner half of a sphere holds an eighth of its volume.
        return {direction * settings.radius * std::cbrt(random.Value()), direction};
    }
    const float around = random.Range(0.f, 2 * kPi);
    const Vec3 outward(std::cos(around), std::sin(around), 0);
    // The square root does the same for a disc: a draw of 0.25 lands at half the radius. The share
    // also sets the tilt, so with an angle of 25 that particle leans 12.5 degrees, and one at the
    // centre flies straight along +z.
    const float share = settings.shape == EmitterShape::Ring ? 1 : std::sqrt(random.Value());
    const float tilt = settings.angle * share * kDegToRad;
    return {outward * settings.radius * share, outward * std::sin(tilt) + kForward * std::cos(tilt)};
}

}  // namespace

ParticleSystem::ParticleSystem() : mRandom(++*sSystemsMade) {}

void ParticleSystem::Play() {
    // A system that does not loop starts over even in the middle of its cycle. Restarting keeps
    // the particles that are already out.
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>())
        if (!system->mEmitting || !system->settings.loop) system->Restart();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>()) system->mEmitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>()) system->mParticles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return mEmitting || std::ranges::any_of(GetNode().GetAllInChildren<ParticleSystem>(),
                                            [](const Ref<ParticleSystem>& system) { return system->mEmitting; });
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Restart();
}

// The entry on the busy list and `mBusy` stay until the next `StepAll`, so switching it back on
// before then does not list it twice.
void ParticleSystem::OnDisable() {
    mEmitting = false;
    mParticles.clear();
}

void ParticleSystem::Restart() {
    // Only here does an idle system become busy: particles come from emitting alone.
    if (!std::exchange(mBusy, true)) Service<BusySystems>().systems.emplace_back(this);
    mEmitting = mBurstDue = true;
    // The delay counts up to 0: with a delay of 0.5 the cycle begins at -0.5, and nothing is
    // emitted while the time is negative.
    mTime = -settings.delay;
    mOwed = settings.rate > 0 ? 1 : 0;  // A slow rate shows its first particle at once.
    // Whatever the node moved since it last played must not count as travel.
    mLastPosition.reset();
}

void ParticleSystem::StepAll() {
    // Each system steps on its own, so their order here changes nothing.
    std::vector<Ref<ParticleSystem>>& busy = Service<BusySystems>().systems;
    // Clearing `mBusy` together with the entry is what lets a later `Restart` add the system
    // again.
    std::erase_if(busy, [](const Ref<ParticleSystem>& system) {
        if (!system) return true;
        system->mBusy = system->mEmitting || !system->mParticles.empty();
        return !system->mBusy;
    });
    for (const Ref<ParticleSystem>& system : busy)
        if (system->IsLive()) system->Step(Time::Delta(system->settings.realTime ? Clock::Real : Clock::Game));
}

void ParticleSystem::Step(float seconds) {
    // No time passes while the clock stands still. `Emit` also divides by these seconds.
    if (seconds <= 0) return;
    const Vec3 acceleration = Acceleration();
    for (Particle& particle : mParticles) Advance(particle, acceleration, seconds);
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Emitting comes last because `Emit` itself advances a newborn by its part of the frame; the
    // loop above would move it a second time.
    if (mEmitting) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec3 position = GetNode().Position();
    // The position is noted during the delay too, so travel covers one step at most. The first
    // step after a restart has none.
    Vec3 travel = position - std::exchange(mLastPosition, position).value_or(position);
    if (Length(travel) > kLongestTravel) travel = kZero;

    mTime += seconds;
    if (mTime < 0) return;
    if (std::exchange(mBurstDue, false))
        for (int i = 0; i < settings.burst; ++i) Emit(travel, seconds, 0);

    const float earned = settings.rate * seconds + settings.rateOverDistance * Length(travel);
    // The cap keeps a long frame from owing more particles than could ever exist; the excess is
    // forgotten.
    mOwed = std::min(mOwed + earned, static_cast<float>(settings.maxParticles));
    while (mOwed >= 1) {
        mOwed -= 1;
        // Spreads the births over the frame, oldest first. With 0.5 left over and 3 earned, 3.5
        // are owed, and the three are born at lags of about 0.83, 0.5 and 0.17. The clamp is for
        // what was owed before this frame.
        Emit(travel, seconds, Clamp01(mOwed / earned));
    }

    if (mTime < settings.duration) return;
    // The time beyond the end carries over: with a duration of 1, 1.02 becomes 0.02. The next
    // burst waits for the following step.
    mTime = Repeat(mTime, settings.duration);
    mEmitting = mBurstDue = settings.loop;
}

void ParticleSystem::Emit(Vec3 travel, float seconds, float lag) {
    // A particle refused here is lost, as its share of `mOwed` is already spent.
    if (std::ssize(mParticles) >= settings.maxParticles) return;
    const Launch launch = DrawLaunch(settings, mRandom);
    const Vec3 scatter = Vec3{mRandom.Value(), mRandom.Value(), mRandom.Value()} - 0.5f;
    // Braced initialisers run from top to bottom, so reordering these draws changes what every
    // later particle gets from the same seed.
    Particle particle{.position = launch.position + scatter * settings.box,
                      .velocity = launch.direction * Draw(settings.speed),
                      .lifetime = Draw(settings.lifetime),
                      .size = Draw(settings.size),
                      .rotation = Draw(settings.rotation),
                      .spin = Draw(settings.spin),
                      .phase = mRandom.Value(),
                      .color = settings.colors[mRandom.Next() % settings.colors.size()],
                      .sprite = mRandom.Range(0, static_cast<int>(settings.sprites.size()))};
    if (IsWorldSpace()) {
        const Node& node = GetNode();
        // Puts the birth back along the emitter's path: after a travel of 2, a lag of 0.25 starts
        // it 0.5 behind.
        particle.position = node.TransformPoint(particle.position) - travel * lag;
        particle.velocity =
            Vec3(node.WorldMatrix() * Vec4(particle.velocity, 0)) + travel * (settings.inheritVelocity / seconds);
        // Drawing applies the node's scale to local particles only, so those in the world take it
        // on here.
        particle.size *= Scale();
    }
    if (lag > 0) Advance(particle, Acceleration(), seconds * lag);
    mParticles.push_back(particle);
}

void ParticleSystem::Advance(Particle& particle, Vec3 acceleration, float seconds) const {
    particle.age += seconds;
    // Dividing by the drag slows a particle without ever turning it back, however long the frame:
    // a drag of 2 over half a second halves the speed. The position then uses the new velocity.
    particle.velocity = (particle.velocity + acceleration * seconds) / (1 + settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

Vec3 ParticleSystem::Acceleration() const {
    // Matches the space that velocities are kept in: in the world only the length needs the node's
    // scale, while a local system needs the world's direction turned into its own axes.
    return IsWorldSpace() ? settings.acceleration * Scale()
                          : GetNode().InverseTransformDirection(settings.acceleration);
}

float ParticleSystem::Scale() const {
    // The middle one, so that an emitter stretched along one axis keeps the size of its particles.
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    // A scale of (2, 5, 3) gives max(2, min(5, 3)) = 3, and (1, 4, 1) gives 1.
    return std::max(std::min(scale.x, scale.y), std::min(std::max(scale.x, scale.y), scale.z));
}

}  // namespace engine
