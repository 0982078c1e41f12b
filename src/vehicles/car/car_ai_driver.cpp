// How an AI car drives.

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "vehicles/car/car_ai.h"

namespace vehicles {
namespace {

constexpr float kNothing = 99999;
// The whole box is therefore 2 wide, 20 high and 4 long.
constexpr Vec3 mBoxCastSize{1, 10, 2};  // half of the radar box
constexpr float kSideRayHeight = 0.8f;  // over the gap under a car
constexpr float kSideRayReach = 100;

constexpr float kStragglerDistance = 50;
constexpr float kRunawaySpeed = 40;
constexpr float kRunawayBrake = 0.8f;  // of the difference to the player's speed, each frame

constexpr float kTouching = 1;         // a wall or car nearer than this leaves no room to move
constexpr float kFreeSide = 10;        // no swerving with another car nearer than this on either side
constexpr float kSwerve = 5;           // how far ahead of itself it aims sideways, at the most
constexpr float kLeastUrgency = 0.3f;  // units inside the range
constexpr float kBuildUpTime = 0.5f;   // seconds

constexpr float kMiddleBand = 3;  // half of the width that it comes back into
constexpr float kStrayed = 3.5f;
constexpr float kRoomToAlign = 1.5f;

}  // namespace

// Time in the state is added before the handler runs, because the handlers use it as a weight.
// Running, approaching, turning and aligning do no more than set targetX and choose the next state
// and side.
void CarAI::OnLateUpdate() {
    if (!drive || die) return;
    if (StateName != DriveState::outControl) Car::OnLateUpdate();
    if (host) RegulateSpeed();
    StateStayTime += Time::Delta();
    switch (StateName) {
        case DriveState::running: return OnRunningUpdate();
        case DriveState::approaching: return OnApproachingUpdate();
        case DriveState::aligning: return OnAligningUpdate();
        case DriveState::turning: return OnTurningUpdate();
        case DriveState::outControl: return OnOutControlUpdate();
        case DriveState::none: return;
    }
}

// Sets the rpm limit from the car's lead over the player, which is negative when it is behind. The
// tests run from the outermost band inward on each side, so the order of the row's distances
// matters. Between the bands no branch applies and the last limit stays.
void CarAI::RegulateSpeed() {
    mcf_max_motorTorque = mcf_max_motorTorque_save;
    // A scale of 1 gives the player's own limit, 0.6 gives 0.8 of it and 1.4 gives 1.2 times it.
    const auto pace = [this](float scale) { mcf_max_rpm = host->mcf_max_rpm * (1 + scale) / 2; };
    const AITemplate& row = *aiTemplate;
    const float lead = Position().z - host->Position().z;
    if (lead > row.waitingDistance) {
        mcf_max_rpm = host->mcf_idle_drive_rpm;
        StopSprintForce();
    } else if (lead > row.waitDistance) {
        pace(row.waitScale);
    } else if (lead > row.idlingDistance) {
        pace(row.idlingScale);
    } else if (lead < -kStragglerDistance) {
        gameWorldMap->ResetAIPos(*this);
    } else if (lead < row.pursuitDistance) {
        pace(row.pursuitScale);
    } else if (lead < row.sprintDistance) {
        pace(row.sprintScale);
    }
}

void CarAI::StopSprintForce() {
    Vec3 velocity = mRigidbody->Velocity();
    if (velocity.z <= kRunawaySpeed) return;
    // At 60 against the player's 20, one frame brings it to 28. That is under the runaway speed,
    // so the next frame leaves it alone. Sideways and vertical speed are kept.
    velocity.z = Lerp(velocity.z, host->mainRigidbody().Velocity().z, kRunawayBrake);
    mRigidbody->SetVelocity(velocity);
}

void CarAI::ToTurning() {
    Enter(DriveState::turning);
    Log::Debug("<color=#FF9F00>AI Turning</color>");
}

// Closing in on the player comes first, then swerving, then drifting back, and the first that
// applies ends the frame.
void CarAI::OnRunningUpdate() {
    const float x = Position().x, range = aiTemplate->radarCastDistance;
    // The weight grows with time in the state, so a sideways aim left from the last manoeuvre
    // fades out instead of snapping back.
    targetX = Lerp(targetX, x, StateStayTime);
    for (const bool left : {true, false})
        if (ApproachDistance(left) < aiTemplate->approachDistance) {
            mIsApproachLeft = left;
            return ToApproaching();
        }

    if (forwardHitDistance() < range || behindHitDIstance() < range) {
        const float leftTurnDistance = TurnDistance(true), rightTurnDistance = TurnDistance(false);
        if (std::max(leftTurnDistance, rightTurnDistance) <= kTouching) return;
        if (CarBoundaryDistance(true) <= kFreeSide || CarBoundaryDistance(false) <= kFreeSide) return;
        // With no wall in reach on either side both distances are kNothing, and the tie sends it
        // to the right.
        mIsTurnLeft = leftTurnDistance > rightTurnDistance;
        ToTurning();
    } else if (std::abs(x) > kStrayed) {
        mIsTurnLeft = x > 0;
        if (TurnDistance(mIsTurnLeft) > kRoomToAlign) ToAligning();
    }
}

void CarAI::OnApproachingUpdate() {
    const float distance = ApproachDistance(mIsApproachLeft), range = aiTemplate->approachDistance;
    // Losing sight of the player reads as kNothing, which is beyond any range and so ends the
    // approach too.
    if (distance >= range || distance < kTouching) return ToRunning();
    // The aim is measured afresh from the car's present place each frame, so it moves along with
    // the car.
    targetX = Position().x + Side(mIsApproachLeft).x * Urgency(distance, range) * aiTemplate->approachSpeed;
}

void CarAI::OnTurningUpdate() {
    const float range = aiTemplate->radarCastDistance;
    float distance = forwardHitDistance();
    // What is behind counts only when the way ahead is clear.
    if (distance >= range) distance = behindHitDIstance();
    if (distance >= range || TurnDistance(mIsTurnLeft) < kTouching) return ToRunning();
    // With a range of 20 and something 5 away, a full build-up aims 0.75 x 5 = 3.75 units aside.
    targetX = Position().x + Side(mIsTurnLeft).x * Urgency(distance, range) * kSwerve;
}

void CarAI::OnAligningUpdate() {
    if (std::abs(Position().x) <= kMiddleBand || forwardHitDistance() <= aiTemplate->radarCastDistance)
        return ToRunning();
    // It aims for the near edge of the band, not the centre: from x = 5 it turns left toward 3.
    targetX = Lerp(targetX, mIsTurnLeft ? kMiddleBand : -kMiddleBand, StateStayTime);
    if (TurnDistance(mIsTurnLeft) < kTouching) ToRunning();
}

// With a range of 10 and a distance of 4, this is 0.3 after a quarter of a second and 0.6 from
// half a second on. The floor keeps a little steering at the very edge of the range.
float CarAI::Urgency(float distance, float range) const {
    return Clamp01(StateStayTime / kBuildUpTime) * std::max(kLeastUrgency, range - distance) / range;
}

float CarAI::Radar(Vec3 direction, LayerMask layers) const {
    const Vec3 origin = Position() + kUp * kFeelerHeight;
    const auto hit = Physics::BoxCast(origin, mBoxCastSize, direction, aiTemplate->radarCastDistance, layers);
    // Only the part along `direction` counts: a hit 6 ahead and 1 to the side is 6 away.
    return hit ? Dot(hit->point - origin, direction) : kNothing;
}

// The ray stops at the first car, so the player is not seen past another car in between.
float CarAI::ApproachDistance(bool left) const {
    const auto hit =
        Physics::Raycast(Position() + kUp * kSideRayHeight, Side(left), kSideRayReach, mBoxCastHorizontalBoundaryMask);
    return hit && host && Car::Of(*hit->collider) == host ? hit->distance : kNothing;
}

}  // namespace vehicles
