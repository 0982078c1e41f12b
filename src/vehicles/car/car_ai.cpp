// An AI car's making, parking, and what hangs over it.

#include "vehicles/car/car_ai.h"

#include "app/state/game_manager.h"
#include "core/config/global_template.h"
#include "core/util/vexa_utils.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "vehicles/car/blood_groove.h"
#include "vehicles/car/car_body.h"

namespace vehicles {
namespace {

// Only the limit that a car starts with: RegulateSpeed replaces it as soon as the gap to the
// player falls in one of its bands.
constexpr float kStartingPace = 0.7f;  // of the player's top speed

// The sheet of faces has two rows of unhappy ones above two of happy ones.
constexpr int kFaceColumns = 4;
constexpr int kFaceRowsPerMood = 2;
constexpr float kFaceCell = 0.25f;
constexpr float kEmojiGrowTime = 0.3f;
constexpr float kEmojiShrinkTime = 0.1f;

constexpr float kMarkerTurnTime = 3;
constexpr float kMarkerBobTime = 1.5f;
constexpr float kMarkerBobHeight = 0.5f;

}  // namespace

// InitAI has to come before AddBloodGroove, which reads the HP and mCarTemplate that it sets.
CarAI& CarAI::Create(CarWorld& gameWorldMap, const AITemplate& row) {
    CarAI& ai = Car::Create<CarAI>(gameWorldMap, row.car->PrefabsName);
    ai.InitAI(row);
    ai.InitCharacter();
    ai.AddWeapon();
    ai.AddBloodGroove();
    return ai;
}

void CarAI::Init(CarWorld& map) {
    Car::Init(map);
    mBoxCastForwardLayerMask = Layers::Mask({"CarBody", "Obstacle"});
    mBoxCastHorizontalLayerMask = Layers::Mask({"Boundary"});
    // Despite their names, this mask finds cars beside it and the one above finds the side walls.
    // TurnDistance and CarBoundaryDistance rely on that split.
    mBoxCastHorizontalBoundaryMask = Layers::Mask({"CarBody"});
    // Aiming at its own place keeps it from steering anywhere before a driver state picks a
    // target.
    targetX = Position().x;
    mRigidbody->SetKinematic(true);
    enableTireTrace = false;
}

// The row and its car template are kept by pointer, so both must outlive the car.
void CarAI::InitAI(const AITemplate& ai) {
    aiTemplate = &ai;
    mCarTemplate = ai.car;
    const auto difficulty = static_cast<float>(GameManager::getInstance().GetLevelParam());
    const float growth =
        GameManager::GetGlobalTemplateABTString("HPP2") + GameManager::GetGlobalTemplateABTString("HPP1") * difficulty;
    // HP grows in a straight line with difficulty. With HPP2 at 1, HPP1 at 0.1 and difficulty 5,
    // growth is 1.5, and a base of 200 gives 300.
    TotalHP = HP = GameManager::GetAITemplateHPBase(ai) * growth;
    APP1 = GameManager::GetGlobalTemplateABTString("APP1");
    APP2 = GameManager::GetGlobalTemplateABTString("APP2");
    Power = GameManager::GetCarTemplatePower(*ai.car);
    mcf_accelerate_duration = ai.mcf_accelerate_duration;
    VehicleType = ai.VehicleType;
    InitAccelerateEffects(ai.car->accelerateEffect, ai.car->driveEffect);
}

// `host` must be set before this is called, since it is read without a check.
void CarAI::InitAttributeByHost() {
    mcf_idle_drive_rpm = host->mcf_idle_drive_rpm;
    mcf_accelerate_max_rpm = host->mcf_accelerate_max_rpm;
    mcf_accelerate_max_motorTorque = host->mcf_accelerate_max_motorTorque;
    mcf_max_brakeTorque = host->mcf_max_brakeTorque;
    mcf_accelerate_sprintForce = host->mcf_accelerate_sprintForce;
    mcf_max_rpm = host->mcf_max_rpm * kStartingPace;
    // RegulateSpeed puts the saved torque back on each driving frame, which undoes the 1 that Wait
    // leaves behind.
    mcf_max_motorTorque = mcf_max_motorTorque_save = host->mcf_max_motorTorque;
}

void CarAI::AddBloodGroove() {
    mBloodGroove = BloodGroove::Create(GetNode(), HP);
    mBloodGroove->GetNode().SetLocal({mCarTemplate->BGroove->pos, kIdentity, mCarTemplate->BGroove->scale});
}

void CarAI::StartDrive() {
    Car::StartDrive();
    // A car that was parked in the middle of a manoeuvre sets off again from running, not from its
    // old state.
    StateName = DriveState::running;
    StartDriveEffect();
}

// The map releases and parks every AI car that it knows, the wrecks among them.
void CarAI::ToDynamic() {
    if (die) return;
    // A parking still pending would otherwise stop the car again soon after it set off.
    Cancel("ToStatic");
    StartDrive();
    mRigidbody->SetConstraints(kDrivingConstraints);
}

// It is held along the road but not stopped: it may still roll out sideways and settle on its springs. A sprint's
// flames and the wheels' dust would otherwise go on for as long as it stands.
void CarAI::ToStatic(float delay) {
    After("ToStatic", delay, [this] {
        // The car may have been wrecked during the delay, so this is tested when the time is up
        // and not when the call is made.
        if (die) return;
        drive = false;
        CutMotor();
        mRigidbody->SetConstraints(Freeze::PositionZ | Freeze::RotationY);
        StopAccelerate();
        StopDriveEffect();
        StopGroundEffects();
    });
}

// Unlike ToStatic, this leaves the constraints alone, so the car keeps its speed and rolls on
// without its motor.
void CarAI::Wait() {
    drive = false;
    mcf_max_motorTorque = 1;
    CutMotor();
}

void CarAI::ShowEmoji(bool happy) {
    // mEmojiIsShow stays set through the pause after the bubble has shrunk, so calls in that time
    // are dropped, not queued.
    if (mEmojiIsShow || die || VehicleType == vehicle_type::kDiamondCarrier) return;
    mEmojiIsShow = true;
    const EmojiTemplate& row = *mCarTemplate->Eji;
    // The bubble is made on first use, at scale zero for the tween to grow from, and is used again
    // after that.
    if (!mEmojiTransform) {
        mEmojiTransform = Instantiate("Entities/Information/emoji", GetNode());
        mEmojiTransform->SetLocalPosition(row.pos);
        mEmojiTransform->SetLocalScale(0);
    }
    Node& bubble = *mEmojiTransform;
    const int column = Random::Range(0, kFaceColumns);
    const int line = Random::Range(0, kFaceRowsPerMood) + (happy ? kFaceRowsPerMood : 0);
    bubble.GetInChildren<MeshRenderer>()->material.textureOffset = Vec2(column, -line) * kFaceCell;
    tween::Sequence(bubble)
        .Append(tween::Scale(bubble, row.scale, kEmojiGrowTime).Ease(Ease::OutBack))
        .Wait(row.play)
        .Append(tween::Scale(bubble, 0, kEmojiShrinkTime).Linear())
        .Wait(row.cd)
        .OnComplete(*this, [this] { mEmojiIsShow = false; });
}

void CarAI::HideEmoji() {
    if (!mEmojiTransform) return;
    // The sequence is stopped first, or it would go on scaling a hidden node.
    tween::Kill(*mEmojiTransform);
    mEmojiTransform->SetActive(false);
}

void CarAI::ResetVehicleType(std::string_view type) {
    using namespace vehicle_type;
    if (type != kPlain && type != kDiamondCarrier && !IsBonus(type)) return;
    // A plain request keeps the type that came from the AI row, and InitInfo below is given that
    // one.
    if (type != kPlain) VehicleType = type;
    const int breakCount = type == kDiamondDropper ? GlobalTemplate::Int("DiamondCarBeAttackTimes") : 0;
    // The cost of each break is worked out from HP as it stands here, so this belongs before the
    // car takes any damage.
    mCarBody->InitInfo(HP, VehicleType, breakCount, mCarTemplate->CharacterFlyOutScale);
    if (type == kDiamondCarrier) AddVehicleTypeNode();
}

void CarAI::AddVehicleTypeNode() {
    const SpecificTemplate& row = *mCarTemplate->Scf;
    Node& marker = VexaUtils::CreateGameObject("VehicleTypeNode", CarTrunk, {row.pos, kIdentity, row.scale});
    VehicleTypeNode = marker;
    Instantiate("Effect/RayLight/RayLight", marker);
    Instantiate(CarBody::kDiamondTemplate, marker).SetLocalPosition(kZero);
    // Linear easing keeps the turn even where one loop meets the next. One turn takes 3 seconds,
    // as long as the marker needs to rise and sink once.
    tween::LocalSpin(marker, {0, -360, 0}, kMarkerTurnTime).Linear().Loops(kForever);
    tween::LocalMoveY(marker, row.pos.y + kMarkerBobHeight, kMarkerBobTime)
        .Ease(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
}

void CarAI::HideVehicleNode() {
    if (!VehicleTypeNode) return;
    // Both tweens loop forever, so they would never end by themselves on the hidden marker.
    tween::Kill(*VehicleTypeNode);
    VehicleTypeNode->SetActive(false);
}

}  // namespace vehicles
