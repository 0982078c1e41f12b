#pragma once

#include <vector>

#include "vehicles/weapons/weapon_helper.h"

namespace engine {
class Collider;
}

namespace vehicles {

/// Whether the car is still there to be hit: neither a wreck nor removed.
bool IsStanding(const Ref<Car>& car);
/// Takes `leaver` off a list, along with all that no longer stand. Returns whether the list got shorter.
bool DropCars(std::vector<Ref<Car>>& cars, Ref<Car> leaver);

/// The half of a weapon that hits: it holds the target, keeps the beat and deals the damage.
class AttackArea : public Component {
public:
    bool Open = false;  ///< follows the helper's
    Ref<Car> BeAttackedCar;
    float CD = 999;  ///< seconds between two hits
    float AP = 0;    ///< damage of one

    void AddIgnoreObject(Ref<Node> object, WeaponHelper& helper);
    /// Sets the clock, so that the next attack comes `CD` less these seconds later.
    void SetAddtionTime(float seconds) { mUpdateTime = seconds; }

    /// Deals one hit, unless the weapon has lost its helper.
    static void Strike(Car& car, float ap, Ref<WeaponHelper> weapon);

protected:
    /// Runs the clock for this frame, and says whether an attack is due. The remainder carries over.
    bool Beat();
    void Strike(Car& car) const { Strike(car, AP, mWeaponHelper); }
    /// Whether it is a collider of the weapon's own car.
    bool Ignores(const Collider& collider) const;
    /// `Car::Touching`, but none for the weapon's own car.
    Ref<Car> Touched(const Collider& collider) const;

    float mUpdateTime = 0;
    Ref<WeaponHelper> mWeaponHelper;

private:
    std::vector<Ref<Node>> ignoreObjects;
};

}  // namespace vehicles
