#pragma once

#include <span>
#include <vector>

#include "engine/scene/fields.h"
#include "vehicles/debug/debug_shapes.h"

namespace vehicles {

/// A sphere that the tips of spring bones stay out of.
struct SpringCollider {
    float Radius = 0.5f;
    Ref<Node> transform;

    void DrawDebug(DebugShapes& shapes) const;
    void Describe(Fields& fields);
};

/// A bone whose tip lags behind it and swings back. It moves by frames, not by time.
struct SpringBone {
    Ref<Node> FixTransform;  ///< the tip: a child of the bone
    Ref<Node> transform;     ///< the bone
    float Stiffness = 1;
    float Radius = 0.05f;  ///< of the tip
    float Drag = 1;
    float DynamicRatio = 1;  ///< 0 leaves the bone to its animation

    void Init();
    void UpdateSpring(float dynamicRatio, Vec3 gravity, float dragScale, float StiffnessScale,
                      std::span<const SpringCollider> colliders);
    void DrawDebug(DebugShapes& shapes) const;
    void Describe(Fields& fields);

private:
    Quat mInitialLocalRotation = kIdentity;
    Vec3 mInitialLocalRecover;                  // toward the tip, in the bone's space
    Vec3 mCurrReferencePos, mPrevReferencePos;  // the simulated tip, in world space
    float mInitialSpringLength = 0;
};

/// Swings chains of bones, such as an aerial or a tail. List a parent before its child.
class SpringSkeleton : public Component {
public:
    Vec3 Gravity{0, -0.0001f, 0};  ///< units a frame squared
    Vec3 RandomGravity;            ///< the span of a wind that wanders around zero
    float RandomGravitySpeed = 1;
    float StiffnessScale = 0.01f;
    float DynamicRatio = 1;
    float DragScale = 0.4f;
    std::vector<SpringCollider> mSpringColliders;
    std::vector<SpringBone> mSpringBones;
    /// Where the bones and the colliders are drawn, if anywhere.
    Ref<DebugShapes> debugShapes;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace vehicles
