// Putting a car together.

#include "vehicles/car/car.h"

#include "core/config/global_template.h"
#include "core/util/pemba_helper.h"
#include "core/util/vexa_utils.h"
#include "engine/animation/animator.h"
#include "engine/scene/child.h"
#include "vehicles/car/car_body.h"
#include "vehicles/car/suspension.h"

namespace vehicles {
namespace {

constexpr float kStandardWheelRadius = 0.35f;

}  // namespace

Ref<Car> Car::Touching(const Collider& collider) {
    return dynamic_cast<const BoxCollider*>(&collider) != nullptr ? nullptr : Of(collider);
}

void Car::Init(CarWorld& map) {
    gameWorldMap = map;
    map.AddCar(*this);
    car_horizontal_sensitivity = GlobalTemplate::Value("Car_horizontal_sensitivity");
    car_horizontal_move = GlobalTemplate::Value("Car_horizontal_move");
    mBoundaryLayerMask = Layers::Mask({"Boundary"});
    mWheelContactLayerMask = Layers::Mask({"Road"});
    mRibbonLayerMask = Layers::Mask({"AccelerationRibbon"});
    mSlowZoneLayerMask = Layers::Mask({"SlowZone"});

    // Paths are looked up below the car's own node, so renaming a node in the template breaks the
    // matching line here.
    const auto part = [this](std::string_view path) { return Ref<Node>(*Child<>(this, path)); };
    const auto wheel = [&](std::string_view name) {
        return part("CarWheels/WheelColliders")->Find<WheelCollider>(name);
    };
    CarTrunk = part("CarTrunk");
    CarWheels = part("CarWheels");
    // The rear wheels drive and the front wheels brake. Each pair is listed left, then right, as
    // Axle expects.
    MotorWheels = {wheel("RL"), wheel("RR")};
    BreakWheels = {wheel("FL"), wheel("FR")};
    SteeringKnuckleFL = part("SteeringKnuckleFL");
    SteeringKnuckleFR = part("SteeringKnuckleFR");
    // The rig is dereferenced unchecked, so the car's template must carry this component.
    const SuspensionSportcar& rig = *Get<SuspensionSportcar>();
    RearWheelsTransform = {rig.WheelRL.Wheel, rig.WheelRR.Wheel};
    // Scales rpm to the standard wheel that the tuning is written for. At scale 1, a radius of
    // 0.35 gives 1 and a radius of 0.7 gives 2. It reads MotorWheels, so it must follow their
    // assignment.
    mMotorWheelRpmFactor = GetNode().LocalScale().x * MotorWheels.front()->radius / kStandardWheelRadius;

    mBody = part("CarTrunk/Collider");
    WeaponZoneFront = part("Weapon/WFrontZone");
    WeaponZoneRear = part("Weapon/WRearZone");
    WeaponZoneLeft = part("Weapon/WLeftZone");
    WeaponZoneRight = part("Weapon/WRightZone");
    WeaponZoneTop = part("Weapon/WTopZone");

    mRigidbody = Get<RigidBody>();
    // A kinematic body ignores forces, and the car is driven by its wheels' torque.
    mRigidbody->SetKinematic(false);
    mCarBody = Get<CarBody>();
}

// Init leaves mCarTemplate unset, so it must be assigned before this runs. The passengers share
// the driver's default parent but go on their own list.
void Car::InitCharacter() {
    InitCharacter(mCarTemplate->Characters, mCharacters);
    for (const CharacterTemplate* passenger : mCarTemplate->PassengersList) InitCharacter(passenger, mPassengers);
}

Ref<Node> Car::InitCharacter(const CharacterTemplate* row, std::vector<Ref<Node>>& list, Ref<Node> parent) {
    // A null row adds nothing to the list, so a car without a driver has no empty entry at the
    // front of mCharacters.
    if (row == nullptr) return nullptr;
    Node& figure = VexaUtils::Instantiate(row->PrefabsName, parent ? parent : CarTrunk->FindChild("Character"),
                                          PembaHelper::GetTransform(row->Trans));
    // Weight 1 lets the row's animation layer take full effect over those below it.
    figure.Get<Animator>()->SetLayerWeight(row->AniLayerName, 1);
    return list.emplace_back(figure);
}

void Car::Place(Vec3 position) {
    GetNode().SetPositionAndRotation(position, kIdentity);
    // Teleporting does not stop a rigid body, so its old motion would carry on from the new place.
    mRigidbody->SetVelocity(kZero);
    mRigidbody->SetAngularVelocity(kZero);
    // Without this the car would slide sideways back toward its former target.
    targetX = position.x;
}

}  // namespace vehicles
