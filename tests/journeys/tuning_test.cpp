/*
 * Drives the developer tuning scene with simulated taps, drags and mouse moves, then reads the
 * effect from the live components. The rig and camera tests open that scene, while the spring and
 * detail-map tests build small nodes from JSON. Effects that take time are given simulated seconds
 * before they are checked.
 */
#include "engine/platform/input.h"
#include "journeys/developer_scene_test.h"
#include "vehicles/debug/camera_controller.h"
#include "vehicles/debug/detail_map_applier.h"
#include "vehicles/debug/gui_parameters.h"
#include "vehicles/debug/spring_skeleton.h"

namespace vehicles {
namespace {

using testing::HasSubstr;

class Tuning : public DeveloperSceneTest {
protected:
    // Presses the middle of the slider, drags 200 units sideways and lifts. The direction is a
    // sign: 1 drags towards +x and -1 towards -x.
    void SlideToEnd(const std::string& label, float direction) {
        const Vec2 middle = Middle(Find(label + "/Slider"));
        Down(middle);
        Move(middle + Vec2(200 * direction, 0));
        Up();
    }
    /// One bone of length 1 that points along +z, with these further fields on its skeleton.
    static Node& AddSpring(std::string_view fields) {
        // The fields are spliced in ahead of "SpringBones", so a text that is not empty must end
        // with a comma or the JSON breaks.
        return Build(Replace(R"({"components": {"SpringSkeleton": {FIELDS
            "SpringBones": [{"transform": "Bone", "FixTransform": "Tip"}]}}, "children": [
            {"name": "Ball", "position": [0, -0.7, 0.7]},
            {"name": "Bone", "children": [{"name": "Tip", "position": [0, 0, 1]}]}]})",
                             "FIELDS", fields));
    }
};

TEST_F(Tuning, TheSlidersTuneTheRigAndThePhysicsWheels) {
    Open(kTuningScene);
    SuspensionSportcar& rig = *Find("Car").Get<SuspensionSportcar>();
    // Read before any slider moves, since the later checks are relative to these. They come from a
    // rear wheel but are also compared with a front one, so both axles must start out equal.
    const float travel = rig.WheelColliderRR->suspensionDistance, spring = rig.WheelColliderRR->spring;
    // No slider here touches the caster, so finding 5 again shows that the others leave it alone.
    rig.Caster = 5;
    SlideToEnd("Rear camber", 1);
    SlideToEnd("Rear springs length", 1);
    SlideToEnd("Springs stiffness", -1);
    RunFor(1);
    EXPECT_EQ(std::tie(rig.RearCamber, rig.FrontCamber, rig.Caster), std::tuple(20, 0, 5));
    EXPECT_FLOAT_EQ(rig.WheelColliderRR->suspensionDistance, travel + 0.1f);
    EXPECT_FLOAT_EQ(rig.WheelColliderFR->suspensionDistance, travel);
    EXPECT_FLOAT_EQ(rig.WheelColliderFR->spring, spring - 20000);

    Tap(Find("ShowCarBody"));
    EXPECT_FALSE(Find("CarTrunk/CarBody").IsActive());

    Node::Create("Bicycle").Add<GUI_Parameters>().ShowGUI = true;
    Frames(3);
    EXPECT_THAT(TakeErrors(), HasSubstr("Suspension sport car script is not found on Bicycle"));
}

TEST_F(Tuning, TheCameraOrbitsWithinItsLimitsOrTakesTheChosenPoint) {
    Open(kTuningScene);
    const Node& camera = Find("MainCamera");
    Input::SetRightButton(true);
    // Each push is large enough to run into a limit: -1000 must end at pitch 70 and distance 12,
    // +1000 at pitch 0 and distance 4.
    for (const auto& [push, pitch, distance] : {std::tuple{-1000.f, 70.f, 12.f}, {1000, 0, 4}}) {
        Input::MoveMouse({0, push});
        Input::TurnWheel(push);
        RunFor(2);
        EXPECT_NEAR(DeltaAngle(pitch, camera.EulerAngles().x), 0, 0.1f);
        EXPECT_NEAR(Distance(camera.Position(), Find("Focus").Position()), distance, 0.01f);
    }

    Tap(Find("Rear wheel cam"));
    const Vec3 point = Find("FixCamPointWheelRear").Position();
    EXPECT_THAT(camera.Position(), IsNear(point, 0.01f));
    Tap(Find("Fixed cam"));
    // The direction is worked out from the wheel camera's point, so this also relies on the camera
    // staying there when the view changes.
    EXPECT_THAT(camera.Forward(), IsNear(Normalized(Find("Focus").Position() - point), 0.01f));
}

TEST_F(Tuning, ASpringBoneLagsSwingsBackAndStaysOutOfColliders) {
    Node& swinging = AddSpring("");
    Node& stiff = AddSpring(R"("DynamicRatio": 0,)");
    Node& drooping =
        AddSpring(R"("Gravity": [0, -0.05, 0], "SpringColliders": [{"transform": "Ball", "Radius": 0.3}],)");
    Frames();
    for (Node* root : {&swinging, &stiff}) root->SetPosition({0.5f, 0, 0});
    Frames();
    EXPECT_LT(swinging.Find("Tip")->Position().x, 0.1f);
    // With a ratio of 0 the tip follows its root rigidly within one frame, hence the exact
    // comparison.
    EXPECT_EQ(stiff.Find("Tip")->Position(), Vec3(0.5f, 0, 1));
    RunFor(5);
    EXPECT_THAT(swinging.Find("Tip")->Position(), IsNear(Vec3(0.5f, 0, 1), 0.02f));
    // The tip starts about 0.76 from the ball's centre, sinks under gravity and must come to rest
    // at 0.35, outside the radius of 0.3.
    EXPECT_NEAR(Distance(drooping.Find("Tip")->Position(), drooping.Find("Ball")->Position()), 0.35f, 0.01f);
}

TEST_F(Tuning, DetailMapsAreSetAndCleared) {
    // No normal map is named, so that texture has to stay unset after applying.
    Node& node = Build(R"({"components": {"MeshRenderer": {},
        "DetailMapApplier": {"gameObjects": ["."], "DiffuseMap": "Textures/Emoji"}}})");
    const Material& material = node.Get<MeshRenderer>()->material;
    node.Get<DetailMapApplier>()->ApplyDetailMaps();
    EXPECT_TRUE(material.GetTexture("_DetailAlbedoMap") && !material.GetTexture("_DetailNormalMap"));
    node.Get<DetailMapApplier>()->DeleteDetailMaps();
    EXPECT_FALSE(material.GetTexture("_DetailAlbedoMap"));
}

}  // namespace
}  // namespace vehicles
