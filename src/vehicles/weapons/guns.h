#pragma once

#include "vehicles/weapons/contact_weapon.h"

namespace vehicles {

/// A field of fire. Of the cars in it, the one that came first is shot, a wreck too until it has left. Closing takes
/// every car off the list, so closed guns shoot nothing.
class FireArea : public AttackArea, public ContactListener {
public:
    Callback<> AttackOn, AttackOff;  ///< a car has been listed; one has come off the list
    Callback<const Car&> HitOnce;

    /// Takes a car off the list without its leaving the area.
    void RemoveAttackCar(const Ref<Car>& car);
    /// Whether any car is listed.
    bool Aims() const { return !BeAttackCars.empty(); }

protected:
    void Shoot();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnClose() override;
    void AddBeAttackCar(const Ref<Car>& car);

    std::vector<Ref<Car>> BeAttackCars;  // in the order that they came in
    LateComers mLateComers;
};

class Weapon_T2 : public FireArea {
    void OnUpdate() override { Shoot(); }
};

class Weapon_T3 : public FireArea {
    void OnLateUpdate() override { Shoot(); }
};

/// Type 2: guns on a bumper, with up to three muzzles.
class Weapon_T2_Helper : public ContactWeaponHelper {
public:
    Weapon_T2_Helper() : ContactWeaponHelper({.openTrigger = "readyOn", .closeTrigger = "readyOff", .brawls = true}) {}

protected:
    struct Shot {
        Vec3 muzzleRotation;
        Vec3 direction;
    };

    void Init() override;
    virtual FireArea& AddFireArea() { return AddArea<Weapon_T2>(); }
    virtual Shot AimAt(const Car& car) const;

    std::vector<Ref<Node>> FirePoss;
    std::vector<Vec3> FireRotates;

private:
    void CloseWeapon() override;
    void OnZoneLeft(const Ref<Car>& leaver) override;
    void AttackOn() const;
    void AttackOff() const;
    void HitOnce(const Car& beAttackCar);

    Ref<FireArea> mFireArea;
};

/// Type 3: guns on a flank. Its row has two fire rotations: for a target on the left, and on the right.
class Weapon_T3_Helper : public Weapon_T2_Helper {
public:
    void DisabledHelper() override;

private:
    void Init() override;
    FireArea& AddFireArea() override { return AddArea<Weapon_T3>(); }
    Shot AimAt(const Car& car) const override;
};

}  // namespace vehicles
