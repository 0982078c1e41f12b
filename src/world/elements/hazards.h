#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "vehicles/car_world.h"
#include "world/elements/map_element.h"

namespace world {

/// Hurts any car that touches it. A trigger hits each of a car's two colliders; a solid trap hits the car once, and is
/// knocked away.
class MapElementTrap : public MapElement, public ContactListener {
public:
    float AP = 5;         ///< damage of one hit
    int EffectTimes = 1;  ///< hits left, over all cars
    Vec3 DiePos;          ///< where a car that it kills is revived; zero is on the spot

    MapElementType type() const override { return MapElementType::Trap; }
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    /// Returns whether there was a car, and a hit left for it.
    bool Strike(Ref<Car> car);
};

/// The zone before the first trap that a new player meets: the lesson lasts while the car is in it.
class MapElementTrapTutorial : public MapElement, public ContactListener {
public:
    MapElementType type() const override { return MapElementType::TrapTutorial; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsTrigger = false;
};

/// Kills any car outright, protected or not.
class MapElementFatal : public MapElement, public ContactListener {
public:
    void Describe(Fields& fields) override { mReborn.Describe(fields); }
    void Serialize(const LevelData& jsonData) override;
    Json ToJson() const override;

protected:
    /// `hostText` is the key of what floats over the player's car. Returns whether there was a car, new to the element.
    bool Kill(Ref<Car> car, std::string_view hostText, bool explosion);

private:
    RebornPoint mReborn{*this};
    std::vector<Ref<Car>> AttackedCars;
};

/// A rock in the road.
class MapElementCliff : public MapElementFatal {
public:
    MapElementType type() const override { return MapElementType::Cliff; }

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// The zone below a hole in the road.
class MapElementDrop : public MapElementFatal {
public:
    MapElementType type() const override { return MapElementType::Drop; }

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace world
