#pragma once

#include "vehicles/car/car.h"
#include "world/world.h"

namespace world {

/// The player's car, when the collider is its capsule. Leaving out its box lets a zone count the car once.
inline Ref<Car> HostOf(Collider& collider) {
    const Ref<Car> car = Ref<Collider>(collider).As<BoxCollider>() ? nullptr : Car::Of(collider);
    return car && car->IsHost ? car : nullptr;
}

}  // namespace world
