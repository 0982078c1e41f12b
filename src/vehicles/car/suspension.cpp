#include "vehicles/car/suspension.h"

#include "app/state/game_manager.h"
#include "engine/time/time.h"

namespace vehicles {
namespace {

constexpr float kDegreesPerSecondPerRpm = 1 / (Time::kFixedStep * 8.3f);  // a true roll would be 6
constexpr float kSettleTime = 0.3f;      // seconds on the ground before a corner eases its movement
constexpr float kFrontSettledSpeed = 3;  // units a second
constexpr float kRearSettledSpeed = 1;
constexpr float kFollowRate = 8;
constexpr float kGreatestLag = 0.02f;   // easing never leaves a tyre further than this into the road or above it
constexpr float kSteerRate = 250;       // degrees a second
constexpr float kUnloadedShare = 0.4f;  // of the travel, at which a spring has its modelled length

/// A part without a mesh has no size, and is not stretched.
float ShareOf(float amount, float size) {
    return size != 0 ? amount / size : 0;
}

constexpr int kX = 0, kY = 1, kZ = 2;

/// Whether giving the part that turn would leave it as it is, whichever way a write tells turns apart: it holds the
/// very same turn. A NaN never compares equal, and is written again.
bool Holds(const Node& part, Quat turn) {
    return SameBits(part.LocalRotation(), turn) && part.LocalRotation() == turn;
}

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void Shift(const Ref<Node>& part, int axis, float position) {
    if (part) part->SetLocalPosition(With(part->LocalPosition(), axis, position));
}

void Stretch(const Ref<Node>& part, int axis, float scale) {
    if (part) part->SetLocalScale(With(part->LocalScale(), axis, scale));
}

/// Where a part is: the same figures as its own world pose holds, worked out from its parent's pose without making its
/// own afresh. The rig reads its parts between its writes, and most of what it reads it is about to move again.
Vec3 PositionOf(const Node& part) {
    const Ref<Node> parent = part.Parent();
    return parent ? parent->TransformPoint(part.LocalPosition()) : part.Position();
}

/// As `LookRotation`, with the part's own turn to fall back on, which is only made afresh where it is needed.
Quat LookAlong(Vec3 forward, Vec3 up, const Node& part) {
    return Normalized(forward) == kZero ? part.Rotation() : LookRotation(forward, up);
}

/// As `Node::LookAt`, but without making afresh the part's own pose, which it only falls back on where the target lies
/// on it.
void Aim(const Ref<Node>& part, const Ref<Node>& target, Vec3 up = kUp, Gaze* gaze = nullptr) {
    if (!part || !target) return;
    const Vec3 forward = PositionOf(*target) - PositionOf(*part);
    part->SetRotation(gaze ? (*gaze)(forward, up, *part) : LookAlong(forward, up, *part));
}
/// With the up, or another axis, of a third part.
void Aim(const Ref<Node>& part, const Ref<Node>& target, const Ref<Node>& guide, Vec3 guideAxis = kUp,
         Gaze* gaze = nullptr) {
    if (part && target) Aim(part, target, guide ? guide->TransformDirection(guideAxis) : kUp, gaze);
}

/// As `Node::Rotate`, by a turn already worked out.
void Spin(const Ref<Node>& part, Quat turn) {
    if (part) part->SetLocalRotation(part->LocalRotation() * turn);
}

void Widen(const OtherElements::Part& bridge, float by) {
    Stretch(bridge.node, kX, 1 + ShareOf(by, bridge.width));
}

void AimSteeringShaft(const OtherElements& other) {
    Aim(other.SteeringShaft, other.SteeringCoupling.node, other.SteeringWheel.node);
}

void AimCardan(const OtherElements& other) {
    Aim(other.CardanEnd, other.CardanStart, other.DriveshaftRear2, kForward);
    Aim(other.CardanStart, other.CardanEnd, other.DriveshaftRear1, kForward);
}

}  // namespace

Quat EulerTurn::operator()(Vec3 degrees) {
    if (!mDegrees || !SameBits(degrees, *mDegrees)) {
        mTurn = Euler(degrees);
        mDegrees = degrees;
    }
    return mTurn;
}

Quat Gaze::operator()(Vec3 forward, Vec3 up, const Node& part) {
    if (mLooked && SameBits(forward, mLooked->first) && SameBits(up, mLooked->second)) return mTurn;
    // Only a turn that has a direction to look along is kept, as the fallback may change.
    if (Normalized(forward) == kZero) return part.Rotation();
    mTurn = LookRotation(forward, up);
    mLooked = {forward, up};
    return mTurn;
}

void SuspensionSportcar::OnUpdate() {
    GetBasicParameters();
    DoWheelsRadius();
    DoSubframeWidth();
    DoCamberToeCaster();
    DoSteeringRack();
    DoTieRods();
    DoCompression();
    DoRotation();
    DoSwayBar();
    DoDriveshafts();
}

void SuspensionSportcar::GetBasicParameters() {
    mCarUp = GetNode().Up();
    for (SuspensionCorner* corner : mCorners) {
        const WheelCollider& wheel = *corner->wheelCollider;
        if (!ExternalDriveConnected) corner->AngularVelocity = wheel.Rpm() * kDegreesPerSecondPerRpm * Time::Delta();
        if (!wheel.IsGrounded()) corner->StartTime = Time::Now();
        corner->SlowMoving = Time::Now() - corner->StartTime > kSettleTime;
        corner->WCPosition = wheel.HubPosition();
        if (const auto& hit = wheel.GroundHit()) corner->wheelhit = hit->point;
        // In the air it hangs from where it last touched the ground.
        if (corner->wheelhit)
            corner->Travel = -wheel.GetNode().InverseTransformPoint(*corner->wheelhit).y - wheel.radius;
    }
}

void SuspensionSportcar::DoWheelsRadius() {
    for (FrontWheel* front : frontWheels) {
        front->Wheel->SetLocalScale({WheelsWidthFront, WheelsRadiusFront, WheelsRadiusFront});
        front->wheelCollider->radius = WCDefRadiusFront;
    }
    for (RearWheel* rear : rearWheels) {
        rear->Wheel->SetLocalScale({WheelsWidthRear, WheelsRadiusRear, WheelsRadiusRear});
        rear->wheelCollider->radius = WCDefRadiusRear;
    }
}

void SuspensionSportcar::DoSubframeWidth() {
    const auto move = [](const OtherElements::Part& side, float by) {
        Shift(side.node, kX, side.rest.position.x + by);
    };
    move(otherElements.SubframeFLeft, -FrontWidening());
    move(otherElements.SubframeFRight, FrontWidening());
    move(otherElements.SubframeRLeft, -RearWidening());
    move(otherElements.SubframeRRight, RearWidening());
    Widen(otherElements.SubframeFBridge, 2 * FrontWidening());
    Widen(otherElements.SubframeRBridgeL, RearWidening());
    Widen(otherElements.SubframeRBridgeR, RearWidening());
}

void SuspensionSportcar::DoCamberToeCaster() {
    for (const auto& [front, side] : {std::pair{&WheelFL, 1.f}, {&WheelFR, -1.f}}) {
        Aim(front->SteeringDummy, front->KnuckleTarget, front->WishboneTarget, kRight + kUp * FrontToe * side,
            &front->SteeringGaze);
        if (front->KnuckleTarget)
            front->KnuckleTarget->SetLocalPosition(front->KnuckleTargetDefPos +
                                                   Vec3(side * FrontCamber / 100, Caster, 0));
    }
    for (const auto& [rear, side] : {std::pair{&WheelRL, 1.f}, {&WheelRR, -1.f}}) {
        if (!rear->CamberAxle) continue;
        Node& axle = *rear->CamberAxle;
        // The same turn, camber and toe give the same pose as last time, which the axle held already.
        if (const auto& settled = rear->SettledCamberAxle; settled && SameBits(axle.LocalRotation(), settled->turn) &&
                                                           SameBits(RearCamber, settled->camber) &&
                                                           SameBits(RearToe, settled->toe))
            continue;
        const Quat turn = Euler(-RearCamber, RearToe * side, axle.LocalEuler().z);
        rear->SettledCamberAxle.reset();
        if (Holds(axle, turn))
            rear->SettledCamberAxle = RearWheel::SettledAxle{turn, RearCamber, RearToe};
        else
            axle.SetLocalRotation(turn);
    }
}

void SuspensionSportcar::DoSteeringRack() {
    OtherElements& other = otherElements;
    const float SteeringRackOffset = (WheelFL.TieRodOffset + WheelFR.TieRodOffset) / 2;
    Shift(other.SteeringRackCenter.node, kX, other.SteeringRackCenter.rest.position.x - SteeringRackOffset);
    Stretch(WheelFL.SteeringRackDuster, kX, 1 - ShareOf(SteeringRackOffset, WheelFL.SteeringDusterDefWidth));
    Stretch(WheelFR.SteeringRackDuster, kX, 1 + ShareOf(SteeringRackOffset, WheelFR.SteeringDusterDefWidth));

    const auto turn = [](const OtherElements::Part& part, float& angle, float steering) {
        if (!part.node) return;
        const float rest = ToEuler(part.rest.rotation).z;
        angle = MoveTowards(angle, rest + steering, 1);
        part.node->SetLocalEuler(With(part.node->LocalEuler(), kZ, rest + angle));
    };
    const float steering = WheelColliderFL->steerAngle * SteeringWheelAngleMultiplier;
    turn(other.SteeringWheel, other.SteeringWheelAngleFloat, steering);
    turn(other.SteeringCoupling, other.SteeringCouplingAngleFloat, -steering);
    AimSteeringShaft(other);
}

void SuspensionSportcar::DoTieRods() {
    for (FrontWheel* front : frontWheels) {
        if (!front->TieRodEnd) continue;
        Aim(front->TieRod, front->TieRodEnd);
        Aim(front->TieRodEnd, front->TieRod);
        front->TieRodOffset = front->TieRodDefPos.x - GetNode().InverseTransformPoint(front->TieRodEnd->Position()).x;
    }
}

void SuspensionSportcar::DoCompression() {
    for (FrontWheel* front : frontWheels) {
        CompressSpring(*front, FrontSpringsOffset);
        if (front->AbsorberDusterDefHeight != 0)
            Stretch(front->AbsorberDuster, kZ,
                    (front->Compression * front->SpringDefHeight - front->Delta) / front->AbsorberDusterDefHeight);
        FollowWheel(*front, kFrontSettledSpeed);
    }
    for (RearWheel* rear : rearWheels) {
        CompressSpring(*rear, RearSpringsOffset);
        FollowWheel(*rear, kRearSettledSpeed);
        Aim(rear->Absorber, rear->AbsorberTarget, rear->CamberPlate);
    }
}

void SuspensionSportcar::CompressSpring(SuspensionCorner& corner, float springsOffset) const {
    const float pressed = corner.wheelCollider->suspensionDistance * kUnloadedShare - corner.Travel + springsOffset;
    const float wanted = 1 - pressed * static_cast<float>(CompressionMultiplier);
    corner.Compression =
        Clamp(MoveTowards(corner.Compression, wanted, Time::Delta()), CompressionLimitMin, CompressionLimitMax);
    Stretch(corner.Spring, kZ, corner.Compression);
    Shift(corner.AbsorberCap, kZ, corner.AbsorberCapDefPos.z - corner.SpringDefHeight * (1 - corner.Compression));
}

// By height in the car's own frame, so that the wheels stay on the road while the trunk that carries the rig leans.
void SuspensionSportcar::FollowWheel(SuspensionCorner& corner, float settledSpeed) const {
    const float now = corner.WishboneTarget->LocalPosition().z;
    const float wanted = now + ShareOf(Dot(corner.WCPosition - PositionOf(*corner.Wheel), mCarUp), mCarScale);
    const float step = corner.SlowMoving ? MoveTowards(now, wanted, Time::Delta() * settledSpeed) : wanted;
    float height = Lerp(now, step, Time::Delta() * kFollowRate);
    // Held close while it is on the ground: eased alone, a tyre sinks a quarter of its radius into the road as the
    // trunk sways with the steering.
    if (corner.wheelCollider->IsGrounded()) height = Clamp(height, wanted - kGreatestLag, wanted + kGreatestLag);
    Shift(corner.WishboneTarget, kZ, height);
}

void SuspensionSportcar::DoRotation() {
    if (!GameManager::getInstance().GetGameScene()) {
        for (SuspensionCorner* corner : mCorners) corner->Wheel->SetPosition(corner->WCPosition);
        return;
    }
    for (FrontWheel* front : frontWheels) {
        Node& target = *front->WishboneTarget;
        const Quat steering = front->Steering(_defWishboneTargetRotation + kForward * front->wheelCollider->steerAngle);
        if (const auto& steered = front->SteeredTarget;
            !steered || !SameBits(target.LocalRotation(), steered->turn) || !SameBits(steering, steered->steering)) {
            front->SteeredTarget.reset();
            if (const float left = Angle(target.LocalRotation(), steering); left > 0)
                target.SetLocalRotation(Slerp(target.LocalRotation(), steering, kSteerRate * Time::Delta() / left));
            else
                front->SteeredTarget = FrontWheel::Steered{target.LocalRotation(), steering};
        }
        Spin(front->CamberPlate, front->WheelSpin(kRight * front->AngularVelocity * (1 - std::abs(FrontToe / 2))));
    }
    for (RearWheel* rear : rearWheels) {
        const Quat spin = rear->WheelSpin(kRight * rear->AngularVelocity);
        for (const Ref<Node>& part : {rear->BrakeDisk, rear->CVJointOuter, rear->CVJointInner}) Spin(part, spin);
    }
    for (SuspensionCorner* corner : mCorners)
        Aim(corner->Wishbone, corner->WishboneTarget, mCarUp, &corner->WishboneGaze);
}

void SuspensionSportcar::DoSwayBar() {
    Aim(otherElements.SwayBarLeftPart, otherElements.SwayBarRightPart, mCarUp);
    Aim(otherElements.SwayBarRightPart, otherElements.SwayBarLeftPart, mCarUp);
    Widen(otherElements.SwayBarBridge, 2 * FrontWidening());
}

void SuspensionSportcar::DoDriveshafts() {
    const auto reach = [](const SuspensionCorner& corner, float widening, float camber, const Ref<Node>& guide) {
        Stretch(corner.Driveshaft, kZ,
                corner.DriveshaftDefScale.z + ShareOf(widening - camber / 1000, corner.DriveshaftDefWidth));
        Aim(corner.Driveshaft, corner.DriveshaftTarget, guide);
    };
    for (FrontWheel* front : frontWheels) {
        if (front->DriveshaftDuster) Spin(front->DriveshaftDuster, front->DusterSpin(kRight * front->AngularVelocity));
        reach(*front, FrontWidening(), FrontCamber, front->CamberPlate);
    }
    for (RearWheel* rear : rearWheels) reach(*rear, RearWidening(), RearCamber, rear->BrakeDisk);

    OtherElements& other = otherElements;
    if (other.DriveshaftRear1 || other.DriveshaftRear2) {
        const Quat spin = other.CardanSpin(kUp * WheelRL.AngularVelocity);
        Spin(other.DriveshaftRear1, spin);
        Spin(other.DriveshaftRear2, spin);
    }
    AimCardan(other);
}

void SuspensionSportcar::FitShafts() const {
    constexpr float kCardanJointLength = 0.43f, kCardanBridgeLength = 0.111f, kSteeringShaftLength = 0.61f;
    const OtherElements& other = otherElements;
    AimCardan(other);
    AimSteeringShaft(other);
    if (other.CardanEnd && other.CardanBridge) {
        const float span = Distance(other.CardanEnd->Position(), other.CardanBridge->Position());
        Stretch(other.CardanBridge, kY, (span - kCardanJointLength) / kCardanBridgeLength);
    }
    if (other.SteeringCoupling.node && other.SteeringShaft) {
        const float span = Distance(other.SteeringCoupling.node->Position(), other.SteeringShaft->Position());
        Stretch(other.SteeringShaft, kZ, span / kSteeringShaftLength);
    }
}

}  // namespace vehicles
