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

/// The standing cars that came into an attack area while it was closed. A car that is put down inside, or that is there
/// when the weapon opens, sends no entry of its own once it is open; without these it would never be hit while it
/// stayed. A wreck is not held.
class LateComers {
public:
    /// Whether a car that comes into the area is taken at once: only while it is open. A closed area holds it.
    bool Comes(const Ref<Car>& car, bool open) {
        if (!open) Hold(car);
        return open;
    }
    /// Whether that car, reported as staying in the area, is to be taken as entering now: once, and only while the
    /// area is open and the car stands.
    bool Stays(const Ref<Car>& car, bool open) { return open && IsStanding(car) && std::erase(mCars, car) > 0; }
    /// On its leaving.
    void Forget(const Ref<Car>& car) { std::erase(mCars, car); }
    /// Keeps a car that is still in the area, to be taken again once the area is open.
    void Hold(const Ref<Car>& car);

private:
    std::vector<Ref<Car>> mCars;
};

/// The half of a weapon that hits: it holds the target, keeps the beat and deals the damage.
class AttackArea : public Component {
public:
    bool Open = false;  ///< follows the helper's; see `SetOpen`
    Ref<Car> BeAttackedCar;
    float CD = 999;  ///< seconds between two hits
    float AP = 0;    ///< damage of one

    void AddIgnoreObject(Ref<Node> object, WeaponHelper& helper);
    /// As the helper opens or closes.
    void SetOpen(bool open);
    /// Sets the clock, so that the next attack comes `CD` less these seconds later.
    void SetAddtionTime(float seconds) { mUpdateTime = seconds; }

    /// Deals one hit, unless the weapon has lost its helper.
    static void Strike(Car& car, float ap, Ref<WeaponHelper> weapon);

protected:
    /// The area has just been closed.
    virtual void OnClose() {}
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
