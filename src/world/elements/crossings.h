#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "world/elements/launched_element.h"

namespace world {

/// Something that crosses the road at an even speed, along the element's x.
class MapElementCrossing : public MapElementLaunched {
public:
    void Describe(Fields& fields) override;
    void Serialize(const LevelData& jsonData) override;
    Json ToJson() const override;

protected:
    /// The template's field that names what crosses, and what the level file puts before its three keys.
    MapElementCrossing(std::string_view travellerField, std::string keyPrefix)
        : mTravellerField(travellerField), mKeyPrefix(std::move(keyPrefix)) {}

    Tween Cross();

    Ref<Node> mTraveller;

private:
    std::string_view mTravellerField;
    std::string mKeyPrefix;
    float RunTime = 5;  // seconds
    float BeginX = 0, EndX = 0;
};

/// An animal. Its animator gets the trigger "go".
class MapElementDeer : public MapElementCrossing {
public:
    MapElementDeer() : MapElementCrossing("Deer", "") {}

    MapElementType type() const override { return MapElementType::Deer; }
    void Launch() override;
};

/// A crossing whose traveller, moving or waiting, kills every car that touches its box.
class MapElementDeadlyCrossing : public MapElementCrossing {
public:
    void Describe(Fields& fields) override;
    void Serialize(const LevelData& jsonData) override;
    Json ToJson() const override;

protected:
    using MapElementCrossing::MapElementCrossing;

    /// Makes the box, if there is one, a trap.
    void Arm(Ref<BoxCollider> part, float ap, int effectTimes) const;

private:
    RebornPoint mReborn{*this};
};

class MapElementRailway : public MapElementDeadlyCrossing {
public:
    MapElementRailway() : MapElementDeadlyCrossing("Train", "Train") {}

    MapElementType type() const override { return MapElementType::Railway; }
    void Serialize(const LevelData& jsonData) override;
    void Launch() override { Cross(); }
};

/// Unlike a train it also kills a car that has just been revived. Its animator, if any, gets "Go" and "Stop".
class MapElementTank : public MapElementDeadlyCrossing {
public:
    MapElementTank() : MapElementDeadlyCrossing("Tank", "") {}

    MapElementType type() const override { return MapElementType::Tank; }
    void Describe(Fields& fields) override;
    void Serialize(const LevelData& jsonData) override;
    void Launch() override;

private:
    void Signal(std::string_view trigger) const;

    std::vector<Ref<BoxCollider>> Obstacles;  // further parts that kill
    std::string RunEffectTrack;               // sound key
};

}  // namespace world
