// The drive model: steering, motor and brakes, sprints, self-righting and being knocked about.

#include "app/state/game_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/time/time.h"
#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr float kRoadDrag = 0.2f;
constexpr float kSwayRate = 8;           // how fast trunk and knuckles follow the steering
constexpr float kKnuckleDegrees = 1.5f;  // for each unit a second sideways
constexpr float kSkidSpeed = 3;          // sideways, above which the tyres leave a trace

constexpr float kWallMargin = 0.675f;
constexpr float kSlantMarginSquared = 6;  // a wall that closes in keeps the car further off, the more the steeper
// Keeps the division in CalcBoundaryPoint away from zero when the ray runs almost along the wall.
constexpr float kFlattestWall = 1e-4f;    // squared cosine, for a wall that the ray only grazes

constexpr float FixedTorqueRatio = 3;
constexpr float kNearlyUpright = 0.05f;  // 1 - cosine of the tilt
constexpr float kFlightSpinKept = 0.8f;  // each step

constexpr float kSprintPushInterval = 0.3f;  // seconds
constexpr std::string_view kSprintSound = "9001";

constexpr float kOutControlTime = 0.5f;
constexpr float kKnockSpeed = 15;
constexpr float kKnockSlowdown = 1.2f;

// Brings each angle into the half turn either side of zero, so that 350 becomes -10 and
// RightItself turns the car the short way round.
Vec3 SignedAngles(Vec3 degrees) {
    return {DeltaAngle(0, degrees.x), DeltaAngle(0, degrees.y), DeltaAngle(0, degrees.z)};
}

bool LiesOn(const Ref<Collider>& ground, LayerMask layer) {
    // The whole mask is compared, so `layer` has to hold exactly one layer; a mask of several
    // would match no ground.
    return ground && MaskOf(ground->GetNode().Layer()) == layer;
}

template <class T>
Ref<T> ElementOf(const Ref<Collider>& ground, LayerMask layer) {
    // Null also when the layer fits but no parent has a T, and ReactToGround then tries its next
    // case.
    return LiesOn(ground, layer) ? ground->GetNode().GetInParents<T>() : nullptr;
}

}  // namespace

bool Car::IsGrounded() const {
    const auto grounded = [](const WheelCollider& wheel) { return wheel.IsGrounded(); };
    return std::ranges::any_of(MotorWheels, grounded) || std::ranges::any_of(BreakWheels, grounded);
}

void Car::StartDrive() {
    if (!std::exchange(drive, true)) mRigidbody->SetKinematic(false);
}

void Car::StopDrive() {
    // With drive off, OnLateUpdate returns early, and so SetTorques can't release the brakes that
    // are set here.
    drive = false;
    CutMotor();
    SetBrakes(mcf_max_brakeTorque);
}

void Car::CutMotor() {
    for (WheelCollider& wheel : MotorWheels) wheel.motorTorque = 0;
}

void Car::SetBrakes(float torque) {
    for (WheelCollider& wheel : BreakWheels) wheel.brakeTorque = torque;
}

// Rights the car with physics first, then writes its angles: yaw and roll go to 0 and only pitch
// is kept. While rotation is frozen, pitch is eased towards level as well.
void Car::OnFixedUpdate() {
    if (JustShow || die || mRigidbody->IsKinematic()) return;
    RightItself();
    // Signed, so that the Lerp below takes a pitch of 350 from -10 up to 0 instead of down through
    // 180.
    const float pitch = DeltaAngle(0, GetNode().EulerAngles().x);
    GetNode().SetEulerAngles(
        {mRigidbody->IsFrozen(Freeze::Rotation) ? Lerp(pitch, 0.f, Time::kFixedStep) : pitch, 0, 0});
}

void Car::RightItself() {
    const Vec3 up = CarTrunk->Up();
    // 0 when upright, 1 on its side, 2 on its roof.
    const float tilt = 1 - up.y;
    // Once a flying car is nearly level and still straightening, it is held there until it lands.
    LockRotationWhenFly = !IsGrounded() && (LockRotationWhenFly || (tilt < preDotV && tilt < kNearlyUpright));
    // Has to follow the test above, which compares this step's tilt with the last one to see
    // whether the car is still straightening.
    preDotV = tilt;
    if (LockRotationWhenFly) return mRigidbody->SetAngularVelocity(mRigidbody->AngularVelocity() * kFlightSpinKept);
    // The push is angle times tilt, so it fades quickly near upright. At 60 degrees it is 60 * 0.5
    // * 3 = 90 times the step, at 10 degrees only 10 * 0.015 * 3, about 0.46 times the step.
    const Vec3 correction = SignedAngles(ToEuler(FromToRotation(up, kUp)));
    mRigidbody->AddTorque(correction * tilt * Time::kFixedStep * FixedTorqueRatio, ForceMode::VelocityChange);
}

// Steers first, then counts down the sprint, sets the torques and looks at the ground. A sprint
// that a ribbon starts here therefore reaches the motor in the next frame.
void Car::OnLateUpdate() {
    if (!drive || die || JustShow) return;
    DoStiring();
    DoAligning(Time::Delta());
    DoRunShake(mRigidbody->Velocity());
    if (mIsAccelerating) {
        mAccelerateTimeRemaining -= Time::Delta();
        if (mAccelerateTimeRemaining < 0) StopAccelerate();
    }
    SetTorques();

    // Wheel 1 answers when wheel 0 is in the air. If it has no hit either, ReactToGround gets
    // null, which restores the road drag and ends the ground effects.
    const std::optional<CastHit>& ground = MotorWheels[MotorWheels[0]->IsGrounded() ? 0 : 1]->GroundHit();
    if (enableEffectZone) {
        ReactToGround(ground ? ground->collider : nullptr);
        for (WheelCollider& wheel : MotorWheels) wheel.forwardFriction = BreakWheels.front()->forwardFriction;
    }
    // Without a skid each wheel is passed an empty point, which is how PlayTireTrace ends its
    // line.
    const bool skidding = ground && std::abs(mRigidbody->Velocity().x) > kSkidSpeed;
    for (size_t i = 0; enableTireTrace && i < kAxleWheels; ++i)
        PlayTireTrace(skidding ? CalcWheelContactPoint(*RearWheelsTransform[i]) : std::nullopt, i);
}

void Car::DoStiring() {
    // The sideways speed from Hit or a ram would be overwritten in the next frame if steering went
    // on.
    if (StateName == DriveState::outControl) return;
    mMinHorizontalOffsetFactor = Lerp(mMinHorizontalOffsetFactor, car_horizontal_move, Time::Delta());
    Vec3 velocity = mRigidbody->Velocity();
    // Sideways speed grows with forward speed but has a floor, so a slow car can still change
    // lanes. With a factor of 8 and a steering value of 0.5, a car at 20 slides at 10, and one at
    // 2 slides at 4.
    velocity.x = std::max(velocity.z, mMinHorizontalOffsetFactor) * ClampTargetX();
    mRigidbody->SetVelocity(velocity);
    if (!IsHost) return;
    const Quat turned = Euler(0, 0, velocity.x * kKnuckleDegrees);
    for (Node& knuckle : {SteeringKnuckleFL, SteeringKnuckleFR})
        knuckle.SetLocalRotation(Slerp(knuckle.LocalRotation(), turned, Time::Delta() * kSwayRate));
}

float Car::ClampTargetX() {
    // The clamped value is stored, so a target beyond a wall doesn't pile up and have to be
    // steered back first.
    targetX = Clamp(targetX, CalcBoundaryPoint(-kRight), CalcBoundaryPoint(kRight));
    // The body's own position: the node lags by up to a step, and steering by that would overshoot.
    return Clamp(car_horizontal_sensitivity * (targetX - mRigidbody->Position().x), -1.f, 1.f);
}

// Gives the furthest x that the car may steer to on the side of dir. For a wall at x = 5 on the
// right, met squarely, slant is 0 and the limit is 5 - 0.675 = 4.325. If that wall stands at 45
// degrees, slant is 6 / 0.5 - 6 = 6 and the limit is 5 - (2.449 + 0.675), about 1.88.
float Car::CalcBoundaryPoint(Vec3 dir) const {
    const auto hit =
        Physics::Raycast(GetNode().TransformPoint(kUp * kFeelerHeight), dir, kInfinity, mBoundaryLayerMask);
    // A side without a wall is limited at x = 0; with no wall on either side the target itself
    // becomes 0.
    if (!hit) return 0;
    const float facing = Dot(hit->normal, dir);
    const float slant = kSlantMarginSquared / Clamp(facing * facing, kFlattestWall, 1.f) - kSlantMarginSquared;
    return hit->point.x - dir.x * (std::sqrt(slant) + kWallMargin);
}

// The trunk follows the sideways speed: a slide of 4 turns it towards 4 degrees about its y axis
// and -2 about z.
void Car::DoAligning(float seconds) {
    const float slide = mRigidbody->Velocity().x;
    const Quat sway = CarTrunk->LocalRotation();
    CarTrunk->SetLocalRotation(Slerp(sway, Euler(sway.x, slide, -slide / 2), seconds * kSwayRate));
}

void Car::SetTorques() {
    const float cruiseLimit = idlingDrive ? mcf_idle_drive_rpm : mcf_max_rpm;
    const float limit = mIsAccelerating ? mcf_accelerate_max_rpm * SprintRatio : cruiseLimit;
    const float torque = mIsAccelerating ? mcf_accelerate_max_motorTorque * SprintRatio : mcf_max_motorTorque;
    bool overSpeed = false;
    for (WheelCollider& wheel : MotorWheels) {
        const bool over = wheel.Rpm() * mMotorWheelRpmFactor > limit;
        // Not set during a sprint: a sprinting wheel above the limit loses only its own torque,
        // and the brakes stay off even for an idling car. At cruising speed the first wheel above
        // the limit also cuts those after it.
        overSpeed |= over && !mIsAccelerating;
        wheel.motorTorque = over || overSpeed ? 0 : torque;
    }
    SetBrakes(idlingDrive && overSpeed ? mcf_max_brakeTorque : 0);
}

void Car::ReactToGround(Ref<Collider> ground) {
    // Set anew on each call, so the drag of a slow zone ends as soon as the car has left it.
    mRigidbody->drag = kRoadDrag;
    if (const auto ribbon = ElementOf<SprintGround>(ground, mRibbonLayerMask)) {
        // Has to come before StartAccelerate, whose push is multiplied by it.
        SprintRatio = ribbon->SprintRatio;
        StartAccelerate(mcf_accelerate_duration, 1);
    } else if (const auto zone = ElementOf<SlowGround>(ground, mSlowZoneLayerMask)) {
        mRigidbody->drag = zone->drag;
        StopRoadEffects();
        PlayTireEffect(zone->ITOEffectName, zone->SlowSoundKey);
    } else {
        StopTireEffect();
        // In the air, or on a ground of another layer, there is no dust from the road.
        if (!LiesOn(ground, mWheelContactLayerMask)) return StopRoadEffects();
        for (size_t i = 0; i < kAxleWheels; ++i)
            if (const auto point = CalcWheelContactPoint(*RearWheelsTransform[i])) PlayRoadEffects(*point, i);
    }
}

void Car::StartAccelerate(float duration, float factor) {
    // Comes before the interval check, so a car that stays on a ribbon keeps its full sprint time
    // although the push is held back. It takes the longer time and doesn't add the two.
    mAccelerateTimeRemaining = std::max(duration, mAccelerateTimeRemaining);
    // A ribbon calls this every frame. Without the limit each frame would add another push and
    // start the sound over.
    if (mLastAccelerateTime && Time::Now() - *mLastAccelerateTime <= kSprintPushInterval) return;
    mLastAccelerateTime = Time::Now();
    if (!mIsAccelerating) SetSprinting(true);
    if (IsHost) {
        SampleSound2D::StopEffect(kSprintSound);
        SampleSound2D::PlayEffect(kSprintSound);
        if (const auto scene = GameManager::getInstance().GetGameScene())
            scene->ExcuteUrgentTask(UrgentTaskType::accelerate);
    }
    mRigidbody->AddForce(GetNode().Forward() * mcf_accelerate_sprintForce * SprintRatio * factor,
                         ForceMode::VelocityChange);
}

void Car::StopAccelerate() {
    // SetSprinting(false) starts the drive effects, which a car that wasn't sprinting may have
    // switched off.
    if (!mIsAccelerating) return;
    SprintRatio = 1;
    SetSprinting(false);
}

void Car::SetSprinting(bool sprinting) {
    mIsAccelerating = sprinting;
    SetPlaying(mAccelerateEffects, sprinting);
    SetPlaying(mDriveEffects, !sprinting);
    if (IsHost) GameManager::getInstance().SetCameraSpeedView(sprinting);
}

// Control is taken away first, so that DoStiring leaves the new sideways speed alone. A car at 24
// goes on at 24 / 1.2 = 20 forward and 15 to the side.
void Car::Hit(bool isLeft) {
    OnOutControlEnter();
    const Vec3 velocity = mRigidbody->Velocity();
    mRigidbody->SetVelocity({isLeft ? -kKnockSpeed : kKnockSpeed, velocity.y, velocity.z / kKnockSlowdown});
}

void Car::OnOutControlEnter() {
    // A second knock during the first doesn't prolong it, though Hit still sets the speed again.
    if (StateName == DriveState::outControl) return;
    Enter(DriveState::outControl);
    CutMotor();
    SetBrakes(0);
    // Yaw alone is frozen until OnOutControlUpdate puts kDrivingConstraints back.
    mRigidbody->SetConstraints(Freeze::RotationY);
    if (!IsHost) return;  // an AI driver counts the time itself
    Cancel("OnOutControlUpdate");
    After("OnOutControlUpdate", kOutControlTime, [this] { OnOutControlUpdate(); });
}

void Car::OnOutControlUpdate() {
    // The host arrives here from its timer, so only an AI car has to check how long it has been in
    // the state.
    if (!IsHost && StateStayTime <= kOutControlTime) return;
    // Steering resumes from where the car has ended up; with the old target it would swerve back
    // across the road.
    targetX = Position().x;
    Enter(DriveState::running);
    mRigidbody->SetConstraints(kDrivingConstraints);
}

void Car::Enter(DriveState state) {
    // Entering the current state again leaves its time running.
    if (std::exchange(StateName, state) != state) StateStayTime = 0;
}

}  // namespace vehicles
