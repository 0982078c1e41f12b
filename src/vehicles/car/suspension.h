#pragma once

#include <optional>
#include <utility>

#include "engine/physics/wheel_collider.h"
#include "vehicles/vehicles.h"

// The rig lies on its back: in its parts' spaces z is the car's up. A template may leave out any part that its car does
// not show, but for each corner's `Wheel` and `WishboneTarget`.
namespace vehicles {

/// A turn worked out from Euler angles, kept while they stay the same: the wheels of a parked or steady car spin by the
/// same angle frame after frame, and most cars never steer theirs.
class EulerTurn {
public:
    Quat operator()(Vec3 degrees);

private:
    std::optional<Vec3> mDegrees;
    Quat mTurn;
};

/// The turn that looks along a direction, kept while the direction and the up stay the same: the parts of a parked car
/// look the same way frame after frame.
class Gaze {
public:
    /// As `LookRotation`, with the part's own turn to fall back on.
    Quat operator()(Vec3 forward, Vec3 up, const Node& part);

private:
    std::optional<std::pair<Vec3, Vec3>> mLooked;
    Quat mTurn;
};

/// What the front and rear corners share.
struct SuspensionCorner {
    Ref<Node> Wheel;
    Ref<Node> WishboneTarget;  ///< carries the wheel up and down
    Ref<Node> Wishbone, CamberPlate, Driveshaft, DriveshaftTarget, Spring, AbsorberCap;

    Ref<WheelCollider> wheelCollider;
    Vec3 AbsorberCapDefPos, DriveshaftDefScale;
    float SpringDefHeight = 0, DriveshaftDefWidth = 0;

    Vec3 WCPosition;               ///< of the hub, in world space
    std::optional<Vec3> wheelhit;  ///< where the wheel last touched the ground, in world space
    float Travel = 0;              ///< how far the hub hangs below the top of its travel
    float Compression = 1;         ///< the spring's length as a share of its modelled one
    float AngularVelocity = 0;     ///< degrees in this frame
    double StartTime = 0;          ///< when it last was in the air
    bool SlowMoving = false;       ///< it has been on the ground for a while
    EulerTurn WheelSpin;           ///< a frame's spin of the parts that turn with the wheel
    Gaze WishboneGaze;

    void Describe(Fields& fields);
};

struct FrontWheel : SuspensionCorner {
    Ref<Node> KnuckleTarget, SteeringDummy, DriveshaftDuster, TieRod, TieRodEnd, SteeringRackDuster, AbsorberDuster;

    Vec3 TieRodDefPos, KnuckleTargetDefPos;
    float Delta = 0;  ///< from the spring up to the absorber's duster
    float TieRodOffset = 0, SteeringDusterDefWidth = 0, AbsorberDusterDefHeight = 0;

    EulerTurn DusterSpin;
    Gaze SteeringGaze;
    EulerTurn Steering;  ///< what the wishbone target steers toward
    /// The wishbone target's turn once it has come to the steering's, which it keeps while neither changes.
    struct Steered {
        Quat turn, steering;
    };
    std::optional<Steered> SteeredTarget;

    void Describe(Fields& fields);
};

struct RearWheel : SuspensionCorner {
    Ref<Node> BrakeDisk, CVJointInner, CVJointOuter, Absorber, AbsorberTarget, CamberAxle;

    /// The camber axle's turn once it holds the camber and toe it was last given, so that it is not worked out again
    /// while it keeps them.
    struct SettledAxle {
        Quat turn;
        float camber = 0, toe = 0;
    };
    std::optional<SettledAxle> SettledCamberAxle;

    void Describe(Fields& fields);
};

/// The parts between the corners.
struct OtherElements {
    /// A part with the pose and the width that it was modelled with.
    struct Part {
        Ref<Node> node;
        Transform rest;
        float width = 0;
    };

    Ref<Node> SwayBarLeftPart, SwayBarRightPart, SteeringShaft;
    Ref<Node> DriveshaftRear1, DriveshaftRear2, CardanStart, CardanBridge, CardanEnd;
    Part SteeringRackCenter, SteeringWheel, SteeringCoupling;
    Part SubframeFLeft, SubframeFRight, SubframeRLeft, SubframeRRight;
    Part SubframeFBridge, SubframeRBridgeL, SubframeRBridgeR, SwayBarBridge;
    float SteeringWheelAngleFloat = 0, SteeringCouplingAngleFloat = 0;
    EulerTurn CardanSpin;

    void Describe(Fields& fields);
};

/// Poses a car's wheels, springs and links from its physics wheels. It is only for show, and never moves the car.
class SuspensionSportcar : public Component {
public:
    FrontWheel WheelFL, WheelFR;
    RearWheel WheelRL, WheelRR;
    OtherElements otherElements;
    Ref<WheelCollider> WheelColliderFL, WheelColliderFR, WheelColliderRL, WheelColliderRR;

    float FrontAxisWidth = 100, RearAxisWidth = 100;  ///< per cent; each adds 0.01 units on either side
    float FrontCamber = 0, RearCamber = 0, Caster = 0, FrontToe = 0, RearToe = 0;
    /// Scales of the wheel models; they start as the template has them.
    float WheelsRadiusFront = 0, WheelsRadiusRear = 0, WheelsWidthFront = 0, WheelsWidthRear = 0;
    float CompressionLimitMin = 0, CompressionLimitMax = 0;
    int CompressionMultiplier = 0;
    float FrontSpringsOffset = 0, RearSpringsOffset = 0, SteeringWheelAngleMultiplier = 0;
    bool ExternalDriveConnected = false;  ///< other code sets the corners' `AngularVelocity`

    /// For modelling a rig, before it runs: aims the cardan and the steering shaft, and stretches them to reach.
    void FitShafts() const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override { InitializeSuspension(); }
    void OnUpdate() override;

    void InitializeSuspension();
    void GetBasicParameters();
    void DoWheelsRadius();
    void DoSubframeWidth();
    void DoCamberToeCaster();
    void DoSteeringRack();
    void DoTieRods();
    void DoCompression();
    void DoRotation();
    void DoSwayBar();
    void DoDriveshafts();

    void CompressSpring(SuspensionCorner& corner, float springsOffset) const;
    void FollowWheel(SuspensionCorner& corner, float settledSpeed) const;
    float FrontWidening() const { return FrontAxisWidth / 100 - 1; }
    float RearWidening() const { return RearAxisWidth / 100 - 1; }

    std::array<FrontWheel*, 2> frontWheels{&WheelFL, &WheelFR};
    std::array<RearWheel*, 2> rearWheels{&WheelRL, &WheelRR};
    std::array<SuspensionCorner*, 4> mCorners{&WheelFL, &WheelFR, &WheelRL, &WheelRR};
    Vec3 _defWishboneTargetRotation;
    float WCDefRadiusFront = 0, WCDefRadiusRear = 0;  // larger wheel models are only for show
    float mCarScale = 1;
    Vec3 mCarUp = kUp;  // this frame's: the rig only moves what lies below the car's own node
};

}  // namespace vehicles
