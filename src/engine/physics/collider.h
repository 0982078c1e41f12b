#pragma once

#include <memory>

#include "engine/scene/fields.h"

namespace engine {

class RigidBody;
namespace detail {
struct Form;
class Shape;
}  // namespace detail

/// A shape that casts find and that bodies bump into or, as a trigger, pass through. It follows its node's world pose
/// and scale, lies on its node's layer, and is part of the nearest `RigidBody` at or above its node.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return mTrigger; }
    void SetTrigger(bool trigger);

    /// None for a static collider.
    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const;

    void Describe(Fields& fields) override;

protected:
    /// Call when a measure has changed.
    void Reshape();

private:
    friend class detail::Shape;

    /// The shape in the node's space, under that world scale.
    virtual detail::Form Measure(Vec3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final { Reshape(); }
    void OnRearranged() final;

    bool mTrigger = false;
    float mFriction = 0.7f;  // both are multiplied by those of the other collider
    float mBounce = 0.5f;
    std::unique_ptr<detail::Shape> mShape;
};

/// Without a size of its own, as when it is added by code, it fits itself to the node's mesh, or else to those below.
class BoxCollider : public Collider {
public:
    Vec3 Center() const { return mCenter; }
    Vec3 Size() const { return mSize.value_or(kOne); }
    void SetCenter(Vec3 center);
    void SetSize(Vec3 size);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    detail::Form Measure(Vec3 scale) const override;

    Vec3 mCenter;
    std::optional<Vec3> mSize;
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    detail::Form Measure(Vec3 scale) const override;

    Vec3 mCenter;
    float mRadius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };
    friend constexpr auto EnumNames(Direction) { return NameList("x", "y", "z"); }

    void Describe(Fields& fields) override;

private:
    detail::Form Measure(Vec3 scale) const override;

    Vec3 mCenter;
    float mRadius = 0.5f;
    float mHeight = 2;  // from tip to tip
    Direction mDirection = Direction::Y;
};

/// The triangles of the node's mesh, or else of those below it. Two of them meet only when one is convex.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    detail::Form Measure(Vec3 scale) const override;

    bool mConvex = false;
    std::vector<Vec3> mCorners;  // three a triangle
};

/// The box, in the node's own space, around its mesh, or else around those below it.
Bounds LocalMeshBounds(const Node& node);

}  // namespace engine
