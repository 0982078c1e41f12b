#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// A particle that faces the camera is moved toward it by this share of its size, and shrunk to look the same. That
/// keeps the ground and the cars from cutting a hard edge through it.
constexpr float kLift = 0.45f;
/// Particles fade away as they come this near to the camera, measured in their own size, rather than fill the screen.
constexpr float kFadeStart = 1.8f, kFadeEnd = 0.9f;

template <class T>
T Sample(const std::vector<T>& stops, float share) {
    const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

Bounds ParticleSystem::WorldBounds() const {
    if (mParticles.empty() || settings.sprites.empty()) return {};
    Bounds bounds;
    float largest = 0;
    for (const Particle& particle : mParticles) {
        bounds.Add(particle.position);
        largest = std::max(largest, particle.size);
    }
    const float reach = largest * std::ranges::max(settings.sizeOverLife) * std::max(settings.aspect, 1.f) * 0.7f;
    bounds = {bounds.min - reach, bounds.max + reach};
    return IsWorldSpace() ? bounds : bounds.Transformed(GetNode().WorldMatrix());
}

void ParticleSystem::Submit(DrawList& list) const {
    if (settings.sprites.empty()) return;
    const CameraView& view = list.GetView();
    const Mat4 toWorld = IsWorldSpace() ? Mat4(1) : GetNode().WorldMatrix();
    const float scale = IsWorldSpace() ? 1 : Scale();
    const bool flat = settings.alignment == ParticleAlignment::Flat;
    const glm::mat3 plane = glm::mat3_cast(flat ? GetNode().Rotation() : view.rotation);

    // The layers of an effect stack in tree order, whichever is nearer.
    list.BeginFlat(settings.sprites.front()->texture, DrawOrder::kParticles + std::min(GetNode().SiblingIndex(), 99));
    for (const Particle& particle : mParticles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * scale * Sample(settings.sizeOverLife, life);
        Color color = particle.color * Sample(settings.colorOverLife, life);
        Vec3 center = TransformPoint(toWorld, particle.position);
        const Vec3 sight = view.perspective ? Normalized(center - view.position) : plane[2];

        const float turn = particle.rotation * kDegToRad;
        Vec3 up = plane[1] * std::cos(turn) - plane[0] * std::sin(turn);
        Vec3 right = Cross(up, plane[2]);
        float height = size * settings.aspect;
        if (settings.alignment == ParticleAlignment::Velocity) {
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Vec3 seen = velocity - sight * Dot(velocity, sight);
            if (const Vec3 heading = Normalized(seen); heading != kZero) {
                up = heading;
                right = Cross(up, sight);
                height += Length(seen) * settings.stretch;
            }
        }
        if (settings.flutter != 0) height *= std::cos((particle.phase + settings.flutter * particle.age) * 2 * kPi);

        float shrink = 1;
        if (view.perspective && !flat && size > 0) {
            const float distance = Distance(center, view.position);
            color.a *= InverseLerp(kFadeEnd, kFadeStart, distance / size);
            if (color.a <= 0) continue;
            center -= sight * (size * kLift);
            shrink -= size * kLift / distance;
        }
        list.AddSprite(*settings.sprites[static_cast<size_t>(particle.sprite)], center, right * (size * shrink / 2),
                       up * (height * shrink / 2), Premultiplied(color, settings.glow));
    }
}

}  // namespace engine
