#pragma once

#include <vector>

#include "world/elements/launched_element.h"

namespace engine {
class Animator;
class TweenPath;
}  // namespace engine

// The elements that are there to be looked at.
namespace world {

/// Appears and follows its path once the camera has passed its root, so the path lies ahead of the root.
class MapElementAnimated : public MapElement {
public:
    MapElementType type() const override { return MapElementType::Animated; }
    void Describe(Fields& fields) override;
    Json ToJson() const override;

    void OnLaunchTest();
    void Launch();

private:
    void OnStart() override;

    Ref<Node> mRootNode;     // the path is on it, or below it
    Ref<Node> mCameraTrans;  // the battle's camera, unless the template has its own
};

/// Plays the path of its child "path" or, without one, moves its child "body" between two points of the level file.
class MapElementPerformance : public MapElementLaunched {
public:
    MapElementType type() const override { return MapElementType::Performance; }
    void Serialize(const LevelData& jsonData) override;
    Json ToJson() const override;

    void Launch() override;
    void DoMove();

private:
    Ref<TweenPath> mPath;
    Ref<Node> mRoot;
    float RunTime = 0;  // seconds
    Vec3 BeginPos, EndPos;
};

/// Appears, flies to a point trailing smoke, and bursts there into loose pieces.
class MapElementPhysicActor : public MapElementLaunched {
public:
    MapElementType type() const override { return MapElementType::PhysicActor; }
    void Describe(Fields& fields) override;
    void Serialize(const LevelData& jsonData) override;
    Json ToJson() const override;

    void Launch() override;
    void OnExplosion();
    /// Throws the body away from the burst, the harder the further off it is, and leaves it to the map.
    void ExplosionBody(RigidBody& body, float ratio) const;

private:
    Ref<Node> mTrans;                      // the actor; it and each of its pieces has a rigid body
    std::vector<Ref<Animator>> Animators;  // stopped by the burst
    std::vector<Ref<Node>> Smokes;
    float RunTime = 5;  // seconds
    Vec3 BeginPos, EndPos;
    Vec3 ExplosionPoint;  // in world space
};

}  // namespace world
