#pragma once

#include <array>
#include <functional>
#include <optional>

#include "app/state/weapon_groups.h"
#include "engine/physics/contacts.h"
#include "vehicles/car/car.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {

/// The player's car, with the weapons that are fitted in its three slots.
class CarHost : public Car, public ContactListener {
public:
    /// A store index for each slot, by slot number; 0 for an empty slot.
    using Kit = std::array<int, kWeaponGroups.size()>;

    static CarHost& Create(const HostTemplate& tem, CarWorld& gameWorldMap);

    /// The HP and power of a car of this row fitted with that kit, its weapons at their stored levels: what such a car
    /// has when it is built, counted in the same way, without building it.
    static Figures FiguresOf(const HostTemplate& tem, const Kit& kit);

    CarHost() { IsHost = true; }

    const HostTemplate* mHostTemplate = nullptr;

    /// The engine's throb, while the car waits for the run to start.
    void DoIdleAction() override;
    void StopIdleAction() override;
    void ToDynamic() override;
    /// Holds it in its lane, at once.
    void ToStatic(float delay) override;
    void StopDrive() override;

    /// Fits the weapon of that store index in the slot "FR", "LR" or "T", and makes `HP` the new `TotalHP`.
    /// `needShowTrigger` has a side or top weapon show itself off.
    void RefreshWeapon(int idx, std::string_view type, bool needShowTrigger);
    /// The same by slot number: 0, 1 or 2.
    void RefreshWeapon(int slot, int idx);

    /// Each raises the level of one mount's weapon, if it has one. `TotalHP` stays.
    void AddWeaponLevelFront() { AddWeaponLevel(*WeaponZoneFront); }
    void AddWeaponLevelRear() { AddWeaponLevel(*WeaponZoneRear); }
    void AddWeaponLevelLeft() { AddWeaponLevel(*WeaponZoneLeft); }
    void AddWeaponLevelRight() { AddWeaponLevel(*WeaponZoneRight); }
    void AddWeaponLevelTop() { AddWeaponLevel(*WeaponZoneTop); }
    /// The same for all mounts of the slot of that number.
    void AddSlotLevel(int slot);
    /// The store indexes of the weapons that it was last fitted with.
    const Kit& Fitted() const { return mKit; }

    /// Fires the skill and tells its times in seconds. A dead or unarmed car leaves both as they are.
    void ActivityWeaponAttack(float& resumeTime, float& duration);
    /// 0 without a top weapon.
    float GetActivityWeaponResumeTime() const;

    /// A ring on the road around the car.
    void ShowSkillIndicator();
    void HideSkillIndicator();

private:
    void SetAttributes();
    void InitCharacter() override;
    void DoRunShake(Vec3 velocity) override;
    void RaiseTrunkParts(float height);
    void OnCollisionEnter(const Collision& collision) override;

    void AddWeapon();
    void AddWeaponFront(int idx) { Fit(*WeaponZoneFront, 'F', idx, false); }
    void AddWeaponRear(int idx) { Fit(*WeaponZoneRear, 'B', idx, false); }
    void AddWeaponLeft(int idx, bool needShowTrigger) { Fit(*WeaponZoneLeft, 'L', idx, needShowTrigger); }
    void AddWeaponRight(int idx, bool needShowTrigger) { Fit(*WeaponZoneRight, 'R', idx, needShowTrigger); }
    void AddWeaponTop(int idx, bool needShowTrigger);
    Ref<WeaponHelper> Fit(Node& zone, char mount, int idx, bool needShowTrigger);
    void AddWeaponLevel(const Node& zone);
    /// What the car of that row has of its own, before its weapons.
    static Figures OwnFigures(const HostTemplate& tem);
    /// What the weapons add, with `weaponOn` giving the figures of the weapon on a mount ('F', 'B', 'L', 'R' or 'T')
    /// of that slot.
    static Figures Armament(const std::function<std::optional<Figures>(char mount, int slot)>& weaponOn);
    /// That of the weapons mounted now.
    Figures Armament() const;
    /// Brings `HP` and `Power` up to date with the weapons, which added `before` until now.
    void Recount(const Figures& before);
    void ResetTotalHP();

    Kit mKit{};
    Ref<Node> SkillIndicator;
    std::vector<Ref<Node>> CarTrunks;  // the parts of the trunk that bob
    std::vector<Vec3> CarTrunksSavePosition;
};

}  // namespace vehicles
