#pragma once

#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/drawable.h"

namespace engine {

struct Particle {
    Vec3 position;  ///< in the system's space
    Vec3 velocity;
    float age = 0;  ///< seconds
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float phase = 0;  ///< from 0 to 1: sets it apart from the others in its flutter
    Color color;
    int sprite = 0;
};

/// One emitter. An effect is one of these with more below it: `Play`, `Stop` and `Clear` reach them all.
/// Particles move after the late updates, so an effect may be placed at any time in the frame that makes it.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;

    ParticleSystem();

    /// Starts from the beginning; a loop that is already playing just goes on.
    void Play();
    /// Stops emitting. The particles that exist live out their time.
    void Stop();
    /// Removes the particles that exist.
    void Clear();
    /// It, or a system below it, is emitting or about to.
    bool IsPlaying() const;

    /// This system's own, which the caller may move.
    std::span<Particle> Particles() { return mParticles; }
    bool IsWorldSpace() const { return settings.space == ParticleSpace::World; }

    /// Advances every live system by this frame.
    static void StepAll();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override { settings.Describe(fields); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Step(float seconds);
    void EmitDue(float seconds);
    /// `lag` is how far back along this frame's path it is born, from 0 to 1.
    void Emit(Vec3 travel, float seconds, float lag);
    void Advance(Particle& particle, Vec3 acceleration, float seconds) const;
    Vec3 Acceleration() const;
    float Draw(Vec2 range) { return mRandom.Range(range.x, range.y); }
    /// The node's scale as one number.
    float Scale() const;

    std::vector<Particle> mParticles;
    RandomSource mRandom;
    std::optional<Vec3> mLastPosition;
    float mTime = 0;  ///< within the cycle; negative during the delay
    float mOwed = 0;  ///< the fraction of a particle that the rates have earned
    bool mEmitting = false;
    bool mBurstDue = false;
    bool mBusy = false;  ///< on the list of those that `StepAll` steps
};

}  // namespace engine
