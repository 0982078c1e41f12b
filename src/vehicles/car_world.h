#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "vehicles/vehicles.h"

namespace vehicles {

class Car;
class CarAI;

/// What cars and weapons need of the map that they are on. Cars are made under its node.
/// Every `radius` here is compared with a squared distance: 100 reaches 10 units.
class CarWorld : public Component {
public:
    /// The level is won.
    Event<> onGameCompleted;

    /// Gives the car the map's tyre effect and trace, and lets the AI cars know the player's.
    /// It is called at the start of the car's `Init`; `IsHost` is already set.
    virtual void AddCar(Car& car) = 0;
    /// The player's car, or none.
    virtual Ref<Car> GetHost() const = 0;
    /// Counts a destroyed AI car, and places the next wave after the last of this one.
    virtual void KillOneAI(std::string_view vehicleType) = 0;
    /// Brings back a car that has fallen far behind the player's.
    virtual void ResetAIPos(CarAI& ai) = 0;

    /// Marks the first live AI car within `radius` that is not behind `pos`, or none, as the skill's target.
    virtual void SetFrontConeAreaAISkillHint(Vec3 pos, float radius, bool show) = 0;
    /// The car that the last such call marked, or none.
    virtual Ref<Car> GetNearestCarAI() const = 0;
    /// The live AI cars within `radius`, in the order they were added.
    virtual std::vector<Ref<Car>> GetOneAreaCar(Vec3 pos, float radius) const = 0;
    /// The player's car when it is alive and within `radius`.
    virtual Ref<Car> GetHostTarget(Vec3 pos, float radius) const = 0;
};

/// A component at or above a collider on the layer "AccelerationRibbon" derives from this to make cars sprint.
struct SprintGround {
    float SprintRatio = 1;  ///< scales the push, the torque and the top speed of the sprint
};

/// A component at or above a collider on the layer "SlowZone" derives from this to slow cars down.
struct SlowGround {
    float drag = 1;             ///< share of a car's speed lost in a second
    std::string ITOEffectName;  ///< what the tyres throw up
    std::string SlowSoundKey;   ///< played as the player's car drives in
};

}  // namespace vehicles
