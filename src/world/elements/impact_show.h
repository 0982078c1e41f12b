#pragma once

#include <string>

#include "engine/physics/contacts.h"
#include "vehicles/car_world.h"
#include "world/world.h"

namespace world {

/// What is seen and heard when a car runs into this node's collider. It does the car no harm.
class ImpactShow : public Component, public ContactListener {
public:
    void Play(const Car& car, Vec3 point);
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void React(Ref<Car> car, Vec3 point);
    void Toss(const Car& car);

    std::string mEffect;     // under "Effect/ITO/"
    std::string mSound;      // key
    float mToss = 0;         // upward speed for the node's rigid body, which would otherwise only slide
    bool mUsedUp = false;    // the first car is the end of the node, as with a mine
    double mQuietUntil = 0;  // game time
};

}  // namespace world
