#pragma once

#include "vehicles/car_world.h"
#include "world/elements/map_element.h"

// The elements that do nobody any harm, and whose whole job is their shape.
namespace world {

/// A boost strip. The car finds it under its wheels.
class MapElementAccelerator : public MapElement, public SprintGround {
public:
    MapElementType type() const override { return MapElementType::Accelerator; }
    void Describe(Fields& fields) override { fields("SprintRatio", SprintRatio); }
};

/// Mud, water, oil and the like. The car finds it under its wheels.
class MapElementSlowZone : public MapElement, public SlowGround {
public:
    MapElementType type() const override { return MapElementType::SlowZone; }
    void Describe(Fields& fields) override;
};

class MapElementJumpingPlatform : public MapElement {
public:
    MapElementType type() const override { return MapElementType::JumpingPlatform; }
};

class MapElementEditableTerrain : public MapElement {
public:
    MapElementType type() const override { return MapElementType::EditableTerrain; }
};

/// The finish line. Its first mesh is the banner.
class MapElementTerminal : public MapElement {
public:
    MapElementType type() const override { return MapElementType::Terminal; }
    void Describe(Fields& fields) override { fields("needLocalize", needLocalize); }
    void Serialize(const LevelData& jsonData) override;

private:
    bool needLocalize = true;  // show the banner in the player's language
};

/// Loose things to plough through. They are kinematic triggers until activated, as there is no road under them yet.
class MapElementObstacle : public MapElement {
public:
    MapElementType type() const override { return MapElementType::Obstacle; }
    void Enter() override;
};

}  // namespace world
