#pragma once

#include "vehicles/car/car.h"

namespace vehicles {

/// An opponent. Its driver keeps it in a band around the player's car by changing its rpm limit, closes in from the
/// side, swerves round what is in its way and drifts back toward the middle of the road.
/// It is made parked and kinematic; `ToDynamic` sets it going.
class CarAI : public Car {
public:
    static CarAI& Create(CarWorld& gameWorldMap, const AITemplate& row);

    const AITemplate* aiTemplate = nullptr;
    Ref<Car> host;              ///< the player's car; the map sets it
    int ResetRoadSegCount = 0;  ///< times that the map found no road to put it on

    /// Takes its drive tuning from `host`.
    void InitAttributeByHost();

    void ToDynamic() override;
    /// Parks it after `delay` seconds, unless `ToDynamic` comes first: its driver stops and it can no longer move along
    /// the road.
    void ToStatic(float delay) override;
    void StartDrive() override;
    /// Lets it roll out.
    void Wait();

    void ShowEmoji(bool happy) override;
    void HideEmoji() override;
    /// Makes it that kind of car (vehicle_type.h), and readies its parts to break off. Any other text does nothing.
    void ResetVehicleType(std::string_view type) override;
    void HideVehicleNode() override;

private:
    void Init(CarWorld& map) override;
    void InitAI(const AITemplate& ai);
    void AddBloodGroove();
    void AddVehicleTypeNode();

    void AddWeapon();
    void AddWeaponLeft(std::string_view cell) { Arm(*WeaponZoneLeft, cell); }
    void AddWeaponRight(std::string_view cell) { Arm(*WeaponZoneRight, cell); }
    void AddWeaponTop(std::string_view cell) { Arm(*WeaponZoneTop, cell); }
    void Arm(Node& zone, std::string_view cell);
    float GetAPRatio() const;
    /// Puts a side weapon in the hand of a figure of its own.
    void ReaddWeaponToCharacter(WeaponHelper& weapon, std::string_view transInfo, const WeaponTemplate& weaponInfo);
    /// Seats a figure on a top weapon.
    void ReaddCharacterToWeapon(Node& weaponObj, const CharacterTemplate* row);

    // ---- The driver ----

    void OnLateUpdate() override;
    void RegulateSpeed();
    void StopSprintForce();
    void ToRunning() { Enter(DriveState::running); }
    void ToApproaching() { Enter(DriveState::approaching); }
    void ToAligning() { Enter(DriveState::aligning); }
    void ToTurning();
    void OnRunningUpdate();
    void OnApproachingUpdate();
    void OnTurningUpdate();
    void OnAligningUpdate();
    /// From 0 to 1: how hard to steer for something `distance` away within `range`. It builds up in a new state.
    float Urgency(float distance, float range) const;

    // ---- Its senses: distances from the car's origin, and a very large one when nothing is there ----

    float Radar(Vec3 direction, LayerMask layers) const;
    float forwardHitDistance() const { return Radar(kForward, mBoxCastForwardLayerMask); }
    float behindHitDIstance() const { return Radar(-kForward, mBoxCastForwardLayerMask); }
    float TurnDistance(bool left) const { return Radar(Side(left), mBoxCastHorizontalLayerMask); }
    float CarBoundaryDistance(bool left) const { return Radar(Side(left), mBoxCastHorizontalBoundaryMask); }
    float ApproachDistance(bool left) const;
    static Vec3 Side(bool left) { return left ? -kRight : kRight; }

    LayerMask mBoxCastForwardLayerMask = 0;        // cars and obstacles
    LayerMask mBoxCastHorizontalLayerMask = 0;     // the side walls
    LayerMask mBoxCastHorizontalBoundaryMask = 0;  // cars
    float mcf_max_motorTorque_save = 1;
    bool mIsTurnLeft = false;
    bool mIsApproachLeft = false;
    float APP1 = 0, APP2 = 0;  // attack factor = APP2 + APP1 x difficulty

    Ref<Node> VehicleTypeNode;
    Ref<Node> mEmojiTransform;
    bool mEmojiIsShow = false;
};

}  // namespace vehicles
