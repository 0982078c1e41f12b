#pragma once

#include <array>
#include <bit>

#include "engine/physics/detail/geometry.h"
#include "engine/physics/physics.h"

namespace engine::detail {

class Body;

/// What the world knows of one live collider. `ShapeIndex` keeps it up to date.
class Shape {
public:
    explicit Shape(Collider& owner) : collider(owner) {}

    static Shape* Of(const Collider& collider) { return collider.mShape.get(); }
    /// Takes the pose, and the geometry if that has changed, from the collider's node. Returns whether it had.
    bool ReadNode();
    void ApplyMaterial(btCollisionObject& object) const;

    Collider& collider;
    Bounds bounds;
    Body* body = nullptr;
    int layer = 0;
    bool trigger = false;
    bool filed = false;  ///< `body`, `layer` and `trigger` hold, and it is on its layer's list
    bool stale = false;  ///< the pose waits to be read
    bool moved = false;  ///< since the triggers were last tested
    btTransform pose;
    std::shared_ptr<const Geometry> geometry;
    std::unique_ptr<btCollisionObject> fixture;  ///< stands in Bullet's world for a solid shape without a body
};

/// Which colliders a cast may hit.
enum class CastTargets { All, FixedSolids };

/// The live colliders, by layer. Changes are only noted, and are worked in when a layer is next asked for: a car's
/// weapon zones move several times a frame, while most casts look at the road and its walls.
class ShapeIndex {
public:
    explicit ShapeIndex(btCollisionWorld& world) : mWorld(world) {}

    void Add(Shape& shape) { mUnfiled.push_back(&shape); }
    void Remove(Shape& shape);
    /// Its layer, its body or whether it is a trigger may have changed.
    void Refile(Shape& shape);
    void MarkStale(Shape& shape);
    void Refresh(LayerMask layers = kAllLayers);
    /// Only what the trigger tests may look at: the layers that hold a trigger, and those that meet them.
    void RefreshAroundTriggers();

    /// Visits the shapes of those layers whose bounds, as of the last refresh, touch `bounds`.
    template <class Visit>
    void ForEachNear(const Bounds& bounds, LayerMask layers, const Visit& visit) const {
        for (; layers != 0; layers &= layers - 1)
            for (Shape* shape : mLayers[static_cast<size_t>(std::countr_zero(layers))].shapes)
                if (Touch(shape->bounds, bounds)) visit(*shape);
    }
    /// The layers that hold a trigger: only there can a solid shape overlap one.
    LayerMask LayersWithTriggers() const { return mLayersWithTriggers; }
    /// The shapes whose `moved` is set.
    std::span<Shape* const> Moved() const { return mMoved; }
    void ForgetMoves();

    std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers, CastTargets targets);
    std::optional<CastHit> BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, float reach, LayerMask layers);

private:
    struct Layer {
        std::vector<Shape*> shapes;
        std::vector<Shape*> stale;
        int triggers = 0;  // of `shapes`
    };

    static bool Touch(const Bounds& a, const Bounds& b) {
        return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x &&
               a.min.y <= b.max.y && b.min.y <= a.max.y;
    }
    Layer& LayerOf(const Shape& shape) { return mLayers[static_cast<size_t>(shape.layer)]; }
    void File(Shape& shape);
    void Unfile(Shape& shape);
    void Update(Shape& shape);
    void DropFixture(Shape& shape);
    template <class Test>
    std::optional<CastHit> Nearest(Vec3 origin, Vec3 halfSize, Vec3 direction, float reach, LayerMask layers,
                                   const Test& test);

    btCollisionWorld& mWorld;
    std::array<Layer, Layers::kCount> mLayers;
    std::vector<Shape*> mUnfiled;
    std::vector<Shape*> mMoved;
    LayerMask mLayersWithTriggers = 0;
};

}  // namespace engine::detail
