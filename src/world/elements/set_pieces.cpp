/*
 * Runs the scenery that moves on cue. Loading only prepares a piece, and Launch sets it going: the
 * animated kind polls the camera to launch itself, while the other two override the Launch of
 * their launched base. A performance piece plays a path or slides its body between two points. The
 * physics actor flies to its end point, where the tween's completion leads through OnExplosion to
 * an ExplosionBody call for each rigid body.
 */
#include "world/elements/set_pieces.h"

#include <nlohmann/json.hpp>

#include "app/state/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/templates.h"
#include "engine/tween/authored_tweens.h"

namespace world {
namespace {

constexpr std::string_view kLaunchTest = "OnLaunchTest";
constexpr float kLaunchTestInterval = 0.1f;  // seconds

constexpr float kBurstDepth = 8;  // below the actor, so that its pieces fly upward
constexpr float kBurstEffectTime = 2;
constexpr std::string_view kBurstSound = "9020";
constexpr float kPiecePush = 20, kActorPush = 3;

}  // namespace

void MapElementAnimated::Describe(Fields& fields) {
    fields("mRootNode", mRootNode);
    fields("mCameraTrans", mCameraTrans);
}

Json MapElementAnimated::ToJson() const {
    Json json = MapElement::ToJson();
    // Angles are saved as whole numbers, so 12.4 comes back as 12.
    WriteVector(json, "r", glm::round(GetNode().LocalEuler()));
    return json;
}

void MapElementAnimated::OnStart() {
    const auto scene = GameManager::getInstance().GetGameScene();
    if (!mCameraTrans && scene) mCameraTrans = *scene->ccMainCamera;
    // Without a template camera or a game scene no test is scheduled, and the element stays as it
    // is until something else calls Launch.
    if (mCameraTrans) Every(kLaunchTest, 0, kLaunchTestInterval, [this] { OnLaunchTest(); });
}

void MapElementAnimated::OnLaunchTest() {
    if (mCameraTrans->Position().z <= GetNode().Position().z) return;
    // The test repeats until cancelled by its key; left running, it would play the path again at
    // the next test.
    Cancel(kLaunchTest);
    Launch();
}

void MapElementAnimated::Launch() {
    mRootNode->SetActive(true);
    if (const auto path = mRootNode->GetInChildren<TweenPath>()) path->Play();
}

void MapElementPerformance::Serialize(const LevelData& jsonData) {
    MapElementLaunched::Serialize(jsonData);
    if (const Ref<Node> path = GetNode().FindChild("path")) mPath = path->Get<TweenPath>();
    // With a path, mRoot stays null and the two points are not read, so DoMove is only for a piece
    // without one. A "path" child that has no TweenPath falls through to the body.
    if (mPath) return;
    mRoot = GetNode().FindChild("body");
    if (!mRoot) jsonData.Fail("path", "names a template with neither a \"path\" nor a \"body\"");
    BeginPos = jsonData.Vector("bp");
    EndPos = jsonData.Vector("ep");
    RunTime = jsonData.Real("RunTime");
    mRoot->SetLocalPosition(BeginPos);
}

Json MapElementPerformance::ToJson() const {
    Json json = MapElement::ToJson();
    WriteZone(json);
    json["RunTime"] = RunTime;
    WriteVector(json, "bp", BeginPos);
    WriteVector(json, "ep", EndPos);
    return json;
}

void MapElementPerformance::Launch() {
    mPath ? mPath->Play() : DoMove();
}

void MapElementPerformance::DoMove() {
    // Starts from BeginPos, where Serialize left the body, and keeps a constant speed: 30 units in
    // a RunTime of 3 make 10 a second.
    tween::LocalMove(mRoot, EndPos, RunTime).Linear();
}

void MapElementPhysicActor::Describe(Fields& fields) {
    fields("mTrans", mTrans);
    fields("Animators", Animators);
    fields("Smokes", Smokes);
}

void MapElementPhysicActor::Serialize(const LevelData& jsonData) {
    MapElementLaunched::Serialize(jsonData);
    // Checked while loading because OnExplosion uses the actor's rigid body without testing it.
    if (!mTrans || !mTrans->Get<RigidBody>()) jsonData.Fail("path", "names a template whose actor has no rigid body");
    RunTime = jsonData.Real("RunTime");
    BeginPos = jsonData.Vector("TBp");
    EndPos = jsonData.Vector("TEp");
    mTrans->SetLocal({BeginPos, Euler(jsonData.Vector("Tr")), jsonData.Vector("Ts")});
    // Whoever edits a level wants to see it.
    if (GameManager::getInstance().GetGameScene()) mTrans->SetActive(false);
}

Json MapElementPhysicActor::ToJson() const {
    Json json = MapElement::ToJson();
    json["RunTime"] = RunTime;
    WriteVector(json, "TBp", BeginPos);
    WriteVector(json, "TEp", EndPos);
    // Rotation and scale have no field of their own, so they are read back from the node. The two
    // points come from the fields, which a flight in progress does not change.
    WriteVector(json, "Tr", mTrans->LocalEuler());
    WriteVector(json, "Ts", mTrans->LocalScale());
    WriteZone(json);
    return json;
}

void MapElementPhysicActor::Launch() {
    mTrans->SetActive(true);
    for (const Ref<Node>& smoke : Smokes) Instantiate("Effect/ITO/SmokeDarkSoftTrail", smoke);
    // Ends any earlier flight first, so that two moves never pull at the actor and the burst comes
    // from one of them.
    tween::Kill(*mTrans);
    tween::LocalMove(mTrans, EndPos, RunTime).Linear().OnComplete(*this, [this] {
        // Must be set before OnExplosion, as ExplosionBody measures each push from it.
        ExplosionPoint = mTrans->Position() - kUp * kBurstDepth;
        OnExplosion();
    });
}

void MapElementPhysicActor::OnExplosion() {
    tween::Kill(*mTrans);
    // An animator left running could go on posing the pieces against the physics.
    for (Animator& animator : Animators) animator.SetEnabled(false);
    // Elements hang below the MapElements node, which hangs below the map, so two steps up is the
    // map. The effect is then not destroyed along with this element.
    const Ref<Node> map = GetNode().Parent()->Parent();
    GameManager::PlayITOEffect("BaozhaPlane", map, kBurstEffectTime).SetPosition(mTrans->Position());
    GameManager::getInstance().PlayEffect(kBurstSound);
    for (RigidBody& body : mTrans->GetAllInChildren<RigidBody>()) {
        // Impulses do not move a kinematic body, so it is released before it is pushed.
        body.SetKinematic(false);
        body.useGravity = true;
        ExplosionBody(body, kPiecePush);
    }
    ExplosionBody(mTrans->Get<RigidBody>(), kActorPush);
}

void MapElementPhysicActor::ExplosionBody(RigidBody& body, float ratio) const {
    // The push grows with the distance. A piece 1 unit to the side of the actor is (1, 8, 0) from
    // the burst, which at ratio 20 gives (20, 160, 0); the actor itself gets (0, 24, 0) at ratio
    // 3.
    const Vec3 push = (body.GetNode().Position() - ExplosionPoint) * ratio;
    body.GetNode().SetParent(GameManager::getInstance().RootParent3D);
    body.AddForce(push, ForceMode::Impulse);
    body.AddTorque(push, ForceMode::Impulse);
}

}  // namespace world
