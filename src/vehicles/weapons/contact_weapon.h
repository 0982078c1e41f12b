#pragma once

#include "engine/physics/contacts.h"
#include "vehicles/weapons/attack_area.h"

// What the weapons that work by themselves share: a zone wakes them, and their attack area finds what to hit.
namespace vehicles {

/// Open while a car is in its zone, and for `ResumeTime` after the last has left.
class ContactWeaponHelper : public WeaponHelper, public ContactListener {
public:
    /// Also calls off a pending close.
    void DoOpen() override;

protected:
    struct Habits {
        std::string_view openTrigger, closeTrigger;
        bool brawls = false;        ///< on an AI car it opens for other AI cars too
        bool wakesAtBoxes = false;  ///< on an AI car it opens for a car's box as well as for its capsule
        bool wakesOnEntry = false;  ///< a car opens it as it comes in, rather than on every step that it stays
    };
    explicit ContactWeaponHelper(Habits habits) : mHabits(habits) {}

    virtual void CloseWeapon() { DoClose(); }
    void CancelClose();
    /// A car's collider has left the zone; none for one that belongs to no car.
    virtual void OnZoneLeft(const Ref<Car>& /*leaver*/) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void Welcome(const Collider& other);
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
    void OnOpen() override { Animate(mHabits.openTrigger); }
    void OnClose() override { Animate(mHabits.closeTrigger); }
    Ref<Car> Visitor(const Collider& collider) const;
    void Dismiss(Ref<Car> leaver);
    void ReadyOff();

    Habits mHabits;
    std::vector<Ref<Car>> StayObjects;
};

/// Open from the moment that a foe enters its zone to the moment that one leaves.
class SentryWeaponHelper : public WeaponHelper, public ContactListener {
protected:
    /// Whether that car's leaving closes it.
    virtual bool ClosesBehind(Car& leaver) const;

    Ref<Car> mIntruder;  ///< the last to enter

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
};

/// An attack area that, while open, locks on to one car in it. It lets go when that is destroyed or when any car
/// leaves, and then starts afresh on one that is still there.
class LockingArea : public AttackArea, public ContactListener {
protected:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Makes the collider's car the target, if it can be one.
    void LockOn(const Collider& other);
    /// Every frame with a target.
    virtual void Attack() = 0;
    /// The clock has just been set to 0.
    virtual void OnLock() {}
    virtual void OnRelease(bool /*destroyed*/) {}

private:
    void OnUpdate() override;
    void Release(bool destroyed);

    bool IsStayAttack = false;  // it holds a target, or has yet to notice that it is gone
};

/// One that swings at its target on every beat, and hits when its check point sweeps past the target's middle.
class SweepingArea : public LockingArea {
public:
    Ref<Node> CheckPoint;
    Callback<> AttackOnAnimation;
    Callback<const Car&, Vec3> AttackOnEffCallback;  ///< the car that is hit, and where

protected:
    /// A further test of a check point that has passed the target, by its offset from it.
    virtual bool Connects(Vec3 /*offset*/) const { return true; }
    virtual void OnHit(Car& /*car*/) {}

    bool AttackOnce = false;  ///< a swing is under way and has not hit yet
    bool IsLeft = false;      ///< of the weapon's car, is where that swing goes

    void Attack() override;

private:
    void CheckAttackPoint();
};

}  // namespace vehicles
