// What a template says of the rig, and what the rig measures of itself at the start.

#include "vehicles/car/suspension.h"

namespace vehicles {
namespace {

// Each physics wheel works its forces out in this many sub-steps of a physics step, below this speed and above it.
constexpr float kSubstepSpeed = 50;
constexpr int kSubsteps = 50;

// A missing part measures zero, which `ShareOf` later turns into no stretch, so optional parts
// need no check at the calls below.
Vec3 MeasuredSize(const Ref<Node>& part) {
    return part ? LocalMeshBounds(*part).Size() : kZero;
}

// Reads the corner's pose as modelled, so it has to run before the first update moves the parts.
// The collider is handed in because the car, not the corner, describes it.
void Measure(SuspensionCorner& corner, Ref<WheelCollider> wheelCollider) {
    corner.wheelCollider = wheelCollider;
    corner.SpringDefHeight = MeasuredSize(corner.Spring).z;
    if (corner.AbsorberCap) corner.AbsorberCapDefPos = corner.AbsorberCap->LocalPosition();
    if (!corner.Driveshaft) return;
    corner.DriveshaftDefScale = corner.Driveshaft->LocalScale();
    // The width comes from the first child, not from the driveshaft node itself. Without a child
    // it stays 0 and `DoDriveshafts` keeps the modelled scale; with a width of 0.5, a widening of
    // 0.1 and no camber, it adds 0.2 to the z scale.
    if (corner.Driveshaft->ChildCount() > 0) corner.DriveshaftDefWidth = MeasuredSize(corner.Driveshaft->ChildAt(0)).x;
}

}  // namespace

void SuspensionCorner::Describe(Fields& fields) {
    fields("Wheel", Wheel);
    fields("WishboneTarget", WishboneTarget);
    fields("Wishbone", Wishbone);
    fields("CamberPlate", CamberPlate);
    fields("Driveshaft", Driveshaft);
    fields("DriveshaftTarget", DriveshaftTarget);
    fields("Spring", Spring);
    fields("AbsorberCap", AbsorberCap);
    // The update dereferences these two without a check, while the other parts may be null.
    fields.Require(Wheel && WishboneTarget, "a corner needs its Wheel and its WishboneTarget");
}

void FrontWheel::Describe(Fields& fields) {
    SuspensionCorner::Describe(fields);
    fields("KnuckleTarget", KnuckleTarget);
    fields("SteeringDummy", SteeringDummy);
    fields("DriveshaftDuster", DriveshaftDuster);
    fields("TieRod", TieRod);
    fields("TieRodEnd", TieRodEnd);
    fields("SteeringRackDuster", SteeringRackDuster);
    fields("AbsorberDuster", AbsorberDuster);
}

void RearWheel::Describe(Fields& fields) {
    SuspensionCorner::Describe(fields);
    fields("BrakeDisk", BrakeDisk);
    fields("CVJointInner", CVJointInner);
    fields("CVJointOuter", CVJointOuter);
    fields("Absorber", Absorber);
    fields("AbsorberTarget", AbsorberTarget);
    fields("CamberAxle", CamberAxle);
}

void OtherElements::Describe(Fields& fields) {
    fields("SwayBarLeftPart", SwayBarLeftPart);
    fields("SwayBarRightPart", SwayBarRightPart);
    // Only the node of a `Part` is described; its rest pose and width are measured in
    // `InitializeSuspension`.
    fields("SwayBarBridge", SwayBarBridge.node);
    fields("SteeringRackCenter", SteeringRackCenter.node);
    fields("SteeringWheel", SteeringWheel.node);
    fields("SteeringCoupling", SteeringCoupling.node);
    fields("SteeringShaft", SteeringShaft);
    fields("SubframeFLeft", SubframeFLeft.node);
    fields("SubframeFRight", SubframeFRight.node);
    fields("SubframeFBridge", SubframeFBridge.node);
    fields("SubframeRLeft", SubframeRLeft.node);
    fields("SubframeRRight", SubframeRRight.node);
    fields("SubframeRBridgeL", SubframeRBridgeL.node);
    fields("SubframeRBridgeR", SubframeRBridgeR.node);
    fields("DriveshaftRear1", DriveshaftRear1);
    fields("DriveshaftRear2", DriveshaftRear2);
    fields("CardanStart", CardanStart);
    fields("CardanBridge", CardanBridge);
    fields("CardanEnd", CardanEnd);
}

// The wheel models' radius and width scales are not listed, since `InitializeSuspension`
// overwrites them from the models.
void SuspensionSportcar::Describe(Fields& fields) {
    fields("WheelFL", WheelFL);
    fields("WheelFR", WheelFR);
    fields("WheelRL", WheelRL);
    fields("WheelRR", WheelRR);
    fields("otherElements", otherElements);
    fields("WheelColliderFL", WheelColliderFL);
    fields("WheelColliderFR", WheelColliderFR);
    fields("WheelColliderRL", WheelColliderRL);
    fields("WheelColliderRR", WheelColliderRR);
    fields("FrontAxisWidth", FrontAxisWidth);
    fields("RearAxisWidth", RearAxisWidth);
    fields("FrontCamber", FrontCamber);
    fields("RearCamber", RearCamber);
    fields("Caster", Caster);
    fields("FrontToe", FrontToe);
    fields("RearToe", RearToe);
    fields("CompressionLimitMin", CompressionLimitMin);
    fields("CompressionLimitMax", CompressionLimitMax);
    fields("CompressionMultiplier", CompressionMultiplier);
    fields("FrontSpringsOffset", FrontSpringsOffset);
    fields("RearSpringsOffset", RearSpringsOffset);
    fields("SteeringWheelAngleMultiplier", SteeringWheelAngleMultiplier);
    fields("ExternalDriveConnected", ExternalDriveConnected);
}

// Must run once, on an unmoved rig: a subframe side resting at 0.5 and widened by 0.1 would be
// measured again at 0.6, and then move to 0.7.
void SuspensionSportcar::InitializeSuspension() {
    Measure(WheelFL, WheelColliderFL);
    Measure(WheelFR, WheelColliderFR);
    Measure(WheelRL, WheelColliderRL);
    Measure(WheelRR, WheelColliderRR);
    // `FollowWheel` divides world heights by this to get local ones: at a scale of 1.5, a gap of
    // 0.3 is a move of 0.2.
    mCarScale = GetNode().LocalScale().x;
    // The front left target's angles serve both front wheels; `DoRotation` adds the steering angle
    // to their z.
    _defWishboneTargetRotation = WheelFL.WishboneTarget->LocalEuler();

    for (FrontWheel* front : frontWheels) {
        // Kept in the car's own space, so that driving does not count as tie rod movement: from x
        // 0.6 to 0.55 gives an offset of 0.05.
        if (front->TieRodEnd) front->TieRodDefPos = GetNode().InverseTransformPoint(front->TieRodEnd->Position());
        // Camber and caster are added to this rest position every frame, so they do not pile up.
        if (front->KnuckleTarget) front->KnuckleTargetDefPos = front->KnuckleTarget->LocalPosition();
        if (front->AbsorberDuster && front->Spring)
            front->Delta = front->AbsorberDuster->Position().y - front->Spring->Position().y;
        front->SteeringDusterDefWidth = MeasuredSize(front->SteeringRackDuster).x;
        front->AbsorberDusterDefHeight = MeasuredSize(front->AbsorberDuster).z;
        front->wheelCollider->ConfigureVehicleSubsteps(kSubstepSpeed, kSubsteps, kSubsteps);
    }
    for (RearWheel* rear : rearWheels)
        rear->wheelCollider->ConfigureVehicleSubsteps(kSubstepSpeed, kSubsteps, kSubsteps);

    // `DoWheelsRadius` writes these back to both colliders of an axle every frame, so a radius set
    // elsewhere does not last.
    WCDefRadiusFront = WheelColliderFL->radius;
    WCDefRadiusRear = WheelColliderRL->radius;
    WheelsRadiusFront = WheelFL.Wheel->LocalScale().z;
    WheelsWidthFront = WheelFL.Wheel->LocalScale().x;
    WheelsRadiusRear = WheelRL.Wheel->LocalScale().z;
    WheelsWidthRear = WheelRL.Wheel->LocalScale().x;

    OtherElements& other = otherElements;
    // Assigning the whole `Part` replaces its node too, hence the node is passed again. A bridge
    // of width 0.8 that widens by 0.2 gets an x scale of 1.25.
    for (OtherElements::Part* part :
         {&other.SteeringRackCenter, &other.SteeringWheel, &other.SteeringCoupling, &other.SubframeFLeft,
          &other.SubframeFRight, &other.SubframeRLeft, &other.SubframeRRight, &other.SubframeFBridge,
          &other.SubframeRBridgeL, &other.SubframeRBridgeR, &other.SwayBarBridge})
        if (part->node) *part = {part->node, part->node->Local(), MeasuredSize(part->node).x};
}

}  // namespace vehicles
