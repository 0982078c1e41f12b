#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/weapon_tables.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/templates.h"
#include "vehicles/car/vehicle_type.h"
#include "vehicles/car_world.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace app {
class SkillMarker;
}

namespace vehicles {

class BloodGroove;
class CarBody;
class WeaponHelper;

/// The player's car is only ever running or out of control; the rest are moods of the AI driver.
enum class DriveState { none, running, approaching, aligning, turning, outControl };

/// What the player's car and the AI cars share. A car always faces along the road: the motor drives it forward up to an
/// rpm limit, and it steers by sliding sideways toward `targetX`. See docs/driving.md.
class Car : public Component {
public:
    /// Protection stops damage up to this much. Falls and tanks deal more.
    static constexpr float kProtectionLimit = 800000;

    /// The only way to make a car: the template at that resource path, under the map, with a `T` added.
    template <class T>
    static T& Create(CarWorld& gameWorldMap, std::string_view name) {
        T& car = Instantiate(name, gameWorldMap.GetNode()).Add<T>();
        static_cast<Car&>(car).Init(gameWorldMap);
        return car;
    }
    /// The car that a collider is part of, or none.
    static Ref<Car> Of(const Collider& collider) { return collider.GetNode().GetInParents<Car>(); }
    /// The same, but none for a box, so that a trigger sees each car once: by its capsule.
    static Ref<Car> Touching(const Collider& collider);

    // ---- Orders, from the finger, the AI driver or the scene ----

    float targetX = 0;         ///< world x; kept between the side walls
    bool idlingDrive = false;  ///< idle speed instead of full speed
    bool IsProtect = false;    ///< from ordinary damage
    bool JustShow = false;     ///< a show car neither drives nor rights itself
    bool enableTireTrace = true;
    bool enableEffectZone = true;  ///< react to the kind of ground
    std::string defaultTireEffectName, defaultTireTraceName;

    // ---- Tuning. Rpm are those of a wheel of radius 0.35, so that speed is 0.03665 x rpm. ----

    float mcf_idle_drive_rpm = 1, mcf_max_rpm = 1, mcf_accelerate_max_rpm = 1;
    float mcf_max_motorTorque = 1, mcf_accelerate_max_motorTorque = 1, mcf_max_brakeTorque = 1;
    float mcf_accelerate_sprintForce = 8;  ///< speed that one push of a sprint adds
    float mcf_accelerate_duration = 3;     ///< seconds of sprint that a ribbon gives

    // ---- State ----

    Ref<CarWorld> gameWorldMap;
    bool IsHost = false;
    std::string VehicleType;  ///< see vehicle_type.h
    bool drive = false;
    bool die = false;
    Vec3 DiePosition;  ///< where to revive it
    float HP = 0, TotalHP = 0, Power = 0;
    float SprintRatio = 1;  ///< of the last ribbon
    DriveState StateName = DriveState::none;
    float StateStayTime = 0;  ///< seconds
    Event<> HostBeAttacked;

    // ---- Parts ----

    Ref<Node> CarTrunk;  ///< all that is seen of the car; it sways with the steering
    Ref<Node> CarWheels;
    Ref<CarBody> mCarBody;
    Ref<WeaponHelper> TopWeaponHelper;   ///< the player's skill weapon
    std::vector<Ref<Node>> mCharacters;  ///< the driver, then the gunners
    std::vector<Ref<Node>> mPassengers;

    RigidBody& mainRigidbody() const { return *mRigidbody; }
    Vec3 Position() const { return GetNode().Position(); }
    bool IsGrounded() const;
    bool IsAccelerating() const { return mIsAccelerating; }
    /// Moves the car there at rest, level, and aiming for where it stands.
    void Place(Vec3 position);

    // ---- Driving ----

    virtual void DoIdleAction() {}
    virtual void StopIdleAction() {}
    /// Releases a parked car.
    virtual void ToDynamic() {}
    virtual void ToStatic(float /*delay*/) {}
    virtual void StartDrive();
    virtual void StopDrive();

    /// Sprints for at least `duration` seconds. Each call also pushes the car, but not more often than every 0.3 s.
    void StartAccelerate(float duration, float factor);
    void StopAccelerate();
    /// Knocks the car sideways and out of control.
    void Hit(bool isLeft);
    void OnOutControlEnter();

    // ---- Damage ----

    /// `weapon` is none for a trap. A zero `diePos` revives the car where it died. `deductText` is a text key to show
    /// in place of the number. Without `explosion` nothing breaks off and a dead car stays whole.
    virtual void BeAttacked(float ap, Ref<WeaponHelper> weapon, Vec3 diePos = kZero, std::string_view deductText = {},
                            bool explosion = true);
    /// While it is held, the weapons that the car has now notice no other car.
    void HoldFire(bool hold);
    /// Gives back that share of `TotalHP`.
    void AddHealth(float health);

    // ---- What hangs over an AI car ----

    void ShowSkillHint();
    void HideSkillHint();
    virtual void ShowEmoji(bool /*happy*/) {}
    virtual void HideEmoji() {}
    virtual void ResetVehicleType(std::string_view /*type*/) {}
    virtual void HideVehicleNode() {}

protected:
    static constexpr Freeze kDrivingConstraints = Freeze::RotationY | Freeze::RotationZ;
    /// Casts for walls and cars start this far above the car's origin.
    static constexpr float kFeelerHeight = 0.25f;

    virtual void Init(CarWorld& map);
    /// Seats the driver and the passengers of `mCarTemplate`.
    virtual void InitCharacter();
    /// Puts a figure under `parent`, or else under the trunk's "Character", and on the list. None for a null row.
    Ref<Node> InitCharacter(const CharacterTemplate* row, std::vector<Ref<Node>>& list, Ref<Node> parent = nullptr);
    void InitAccelerateEffects(std::string_view accelerateName, std::string_view driveName);
    void StartDriveEffect() { SetPlaying(mDriveEffects, true); }
    void StopDriveEffect() { SetPlaying(mDriveEffects, false); }
    void StopGroundEffects();

    /// Replaces the zone's weapon. It stays empty when there is no row, or its weapon cannot be made.
    Ref<WeaponHelper> Mount(Node& zone, const CarStuffTemplate* row);

    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    virtual void DoRunShake(Vec3 /*velocity*/) {}
    void OnOutControlUpdate();
    void Enter(DriveState state);
    void CutMotor();

    const CarTemplate* mCarTemplate = nullptr;
    Ref<RigidBody> mRigidbody;
    Ref<BloodGroove> mBloodGroove;
    Ref<Node> mBody;  ///< holds the car's own colliders, which its weapons ignore
    Ref<Node> WeaponZoneFront, WeaponZoneRear, WeaponZoneLeft, WeaponZoneRight, WeaponZoneTop;

private:
    static constexpr size_t kAxleWheels = 2;
    template <class T>
    using Axle = std::array<Ref<T>, kAxleWheels>;  // left, then right

    void RightItself();
    void DoStiring();
    float ClampTargetX();
    float CalcBoundaryPoint(Vec3 dir) const;
    void DoAligning(float seconds);
    void SetTorques();
    void SetBrakes(float torque);
    void ReactToGround(Ref<Collider> ground);
    void SetSprinting(bool sprinting);

    static void SetPlaying(std::span<const Ref<ParticleSystem>> effects, bool playing);
    void PlayTireEffect(const std::string& effectName, std::string_view soundKey);
    void StopTireEffect();
    void PlayRoadEffects(Vec3 contactPoint, size_t tireIndex);
    void StopRoadEffects() { SetPlaying(mRoadEffects, false); }
    /// Without a point the skid is over.
    void PlayTireTrace(std::optional<Vec3> contactPoint, size_t tireTraceIndex);
    std::optional<Vec3> CalcWheelContactPoint(const Node& rearWheel) const;

    void ShowText(std::string_view text, float delay, bool isAdd) const;
    void Die(bool byWeapon, Vec3 diePos, bool explosion);
    void ReportLoss(bool byWeapon);
    void ReportKill(bool byWeapon);
    void HideCollider();

    Axle<WheelCollider> MotorWheels, BreakWheels;
    Axle<Node> RearWheelsTransform;
    Ref<Node> SteeringKnuckleFL, SteeringKnuckleFR;
    LayerMask mBoundaryLayerMask = 0, mWheelContactLayerMask = 0, mRibbonLayerMask = 0, mSlowZoneLayerMask = 0;
    float mMotorWheelRpmFactor = 1;

    float car_horizontal_sensitivity = 0.05f;  // share of full lock for each unit from the target
    float car_horizontal_move = 5;             // sideways speed at full lock when the car is slower than that
    float mMinHorizontalOffsetFactor = 0;      // eases up to that from the start
    float preDotV = 0;                         // the tilt one step ago
    bool LockRotationWhenFly = false;

    std::vector<Ref<Collider>> mHeldWeaponColliders;

    bool mIsAccelerating = false;
    float mAccelerateTimeRemaining = 0;
    std::optional<double> mLastAccelerateTime;

    std::vector<Ref<ParticleSystem>> mAccelerateEffects, mDriveEffects;
    std::map<std::string, Ref<ParticleSystem>> mTireEffects;
    std::string mLastPlayingTireEffectName;
    Axle<ParticleSystem> mRoadEffects;
    Axle<LineRenderer> mTireTraces;
    Ref<SkillMarker> mSkillHint;
};

}  // namespace vehicles
