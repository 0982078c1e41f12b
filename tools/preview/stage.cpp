/*
 * Builds a scene around one subject, plays it in fixed steps and aims a camera at it. The
 * constructor puts the subject under a carrier node and prepares either a canvas or a world,
 * unless the subject has its own camera. RunUntil moves the carrier and runs the engine, and after
 * each frame Measure widens the extent. Frame expects an extent that covers the whole time to be
 * shown, which the caller gets by playing the same subject on an earlier stage.
 */
#include "stage.h"

#include "app/boot/game_application.h"
#include "core/config/config_manager.h"
#include "core/ui/view.h"
#include "engine/base/strings.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace preview {
namespace {

constexpr float kFrameTime = 1.f / 60;
constexpr Vec2i kSquare{640};
constexpr Color kBackground = Color::FromBytes(0x5d, 0x6b, 0x8c), kFloor = Color::FromBytes(0x6c, 0x74, 0x8c);
constexpr float kFieldOfView = 30;

// The battle's view, from the player's car.
constexpr Vec3 kBattleEye{0, 14, -17};
constexpr float kBattlePitch = 26, kBattleFieldOfView = 60, kBattleFar = 160, kBattleCurve = 0.0015f;

// A bare model has no template to instantiate, so a small one is provided that names it:
// "Cars/Red" becomes {"model": "Cars/Red"}. A path that is neither goes to Instantiate as it is.
Node& Make(const std::string& path, Ref<Node> parent) {
    if (Resources::Exists(path, "json") || !Resources::Exists(path, "glb")) return Instantiate(path, parent);
    Resources::Provide("Preview/Model", "json", fmt::format(R"({{"model": "{}"}})", path));
    return Instantiate("Preview/Model", parent);
}

// "Cars/Red@0,0,5" is put at that position, while a path alone stays where it was made. These
// nodes are not under the carrier, so they do not travel with the subject and do not count in its
// extent.
void Place(const std::string& pathAndPosition) {
    const std::vector<std::string> parts = Split(pathAndPosition, "@");
    Node& node = Make(parts[0], nullptr);
    if (parts.size() == 1) return;
    const std::vector<std::string> xyz = Split(parts[1], ",");
    if (xyz.size() != 3) throw Error("expected path@x,y,z, not \"{}\"", pathAndPosition);
    node.SetPosition({ParseFloat(xyz[0]), ParseFloat(xyz[1]), ParseFloat(xyz[2])});
}

void Switch(const Node& subject, const std::vector<std::string>& paths, bool active) {
    for (const std::string& path : paths) {
        const Ref<Node> node = subject.FindPath(path);
        // A path that leads nowhere is an error, since the picture would otherwise quietly show
        // the wrong thing.
        if (!node) throw Error("there is no node \"{}\"", path);
        node->SetActive(active);
    }
}

void AddFloor(float height) {
    constexpr float kReach = 2000;
    auto mesh = std::make_shared<Mesh>(Mesh{.indices = {0, 1, 2, 0, 2, 3}});
    // The corners go round the square, so the indices 0, 1, 2 and 0, 2, 3 split it along one
    // diagonal.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        mesh->vertices.push_back({.position = {corner.x * kReach, height, corner.y * kReach}, .color = kFloor});
    mesh->RecalculateBounds();
    Node::Create("Floor").Add<MeshRenderer>().mesh = mesh;
}

}  // namespace

// The settings are kept by reference and must outlive the stage. The screen starts at a phone's
// size, and SetUpWorld may change it.
Stage::Stage(const std::string& path, const StageSettings& settings)
    : mSettings(settings),
      mEngine({.screenSize = settings.size.value_or(Vec2i(540, 960)), .language = settings.language}) {
    core::ConfigManager::onLanguageConvert = app::LanguageWord;
    mCarrier = Node::Create("Carrier");
    mSubject = Make(path, mCarrier);
    // A view without a canvas, or any subject with the overlay asked for, is made a second time,
    // so that it comes into being under the canvas. The first copy is destroyed at once, or both
    // would be in the scene.
    if ((mSubject->Get<RectTransform>() && !mSubject->Get<Canvas>()) || settings.overlay) {
        mSubject->DestroyNow();
        mCarrier->Add<Canvas>();
        mCarrier->SetName("Canvas");
        mSubject = Make(path, mCarrier);
    }
    mSubject->SetActive(true);
    core::LocalizeLabels(mSubject);
    // Showing comes before hiding, so a node named in both lists ends up hidden.
    Switch(mSubject, settings.show, true);
    Switch(mSubject, settings.hide, false);
    for (const std::string& other : settings.with) Place(other);
    if (!settings.skybox.empty()) {
        RenderSettings& render = RenderSettings::Get();
        render.SetSkybox("Entities/Map/Skybox/" + settings.skybox);
        render.fogColor = render.skybox.gradient.front().color;
    }
    // A subject with its own camera gets neither set-up. mCamera then stays null, so the carrier
    // does not travel and Frame does nothing.
    if (!mSubject->GetInChildren<Camera>()) mCarrier->GetInChildren<Canvas>() ? SetUpOverlay() : SetUpWorld();
    for (const Ref<ParticleSystem>& system : mSubject->GetAll<ParticleSystem>()) system->Play();
    // For a time of 0 no frame is run, so the extent has to be taken here as well.
    Measure();
}

void Stage::AddCamera() {
    // Under the carrier the camera travels along with the subject; when the carrier is a canvas,
    // it is made outside it.
    mCamera = Node::Create("PreviewCamera", mCarrier->Get<Canvas>() ? nullptr : mCarrier).Add<Camera>();
    mCamera->clear = mSettings.skybox.empty() || mSettings.transparent ? Clear::Color : Clear::Sky;
    mCamera->background = mSettings.transparent ? kClear : kBackground;
}

void Stage::SetUpOverlay() {
    AddCamera();
    // With mCamera null, RunUntil does not move the carrier and Frame returns at once.
    mCamera = nullptr;  // It only gives the background.
}

void Stage::SetUpWorld() {
    // Kinematic bodies are not moved by gravity or collisions, so the subject and everything
    // placed beside it stay where they were put.
    for (const Ref<RigidBody>& body : Scenes::Root().GetAllInChildren<RigidBody>()) body->SetKinematic(true);
    AddCamera();
    RenderSettings::Get().fog = mSettings.battle;
    // Returns before the size is set, so the battle's view keeps the screen the engine started
    // with.
    if (mSettings.battle) return RenderSettings::Get().globals.SetFloat(kWorldCurvedZ, kBattleCurve);
    Screen::SetSize(mSettings.size.value_or(kSquare));
}

void Stage::RunUntil(float seconds) {
    // The time counts from the start, not from the last call: 0.5 and then 2 run about 30 and then
    // 90 frames. The tolerance prevents an extra frame when the summed steps end a hair short.
    while (Time::RealNow() + kTimeTolerance < seconds) {
        if (mCamera) mCarrier->SetPosition(mCarrier->Position() + kForward * (mSettings.speed * kFrameTime));
        mEngine.Frame(kFrameTime);
        Measure();
    }
}

void Stage::Measure() {
    // The subject may have destroyed itself while it was playing.
    if (!mSubject) return;
    for (const Ref<Drawable>& drawable : mSubject->GetAllInChildren<Drawable>()) {
        Bounds bounds = drawable->WorldBounds();
        // Sparks and debris fall on below the ground, where nobody wants to follow them.
        if (drawable.As<ParticleSystem>()) bounds.min.y = std::max(bounds.min.y, -1.f);
        // Leaves out empty bounds, and particles wholly below the limit above: a top at -3 is
        // under the raised bottom of -1.
        if (bounds.min.y > bounds.max.y) continue;
        // Taking the carrier's position away keeps the distance travelled from stretching the
        // extent.
        mExtent.Add(Bounds{bounds.min - mCarrier->Position(), bounds.max - mCarrier->Position()});
    }
}

void Stage::Frame(const Bounds& extent) {
    if (!mCamera) return;
    // The floor lies just under the lowest point, so the two surfaces do not flicker through each
    // other: a bottom of -0.5 puts it at -0.51, while a subject that floats at 2 gets it at -0.01.
    // Each call adds a floor, so aim a stage only once.
    if (!mSettings.transparent && mSettings.with.empty()) AddFloor(std::min(extent.min.y, 0.f) - 0.01f);
    Node& eye = mCamera->GetNode();
    if (mSettings.battle) {
        // The battle's eye is fixed and the extent is not used, so zoom narrows the angle instead:
        // 2 gives 30 degrees.
        mCamera->fieldOfView = kBattleFieldOfView / mSettings.zoom;
        mCamera->farClip = kBattleFar;
        return eye.SetLocal({kBattleEye, Euler(kBattlePitch, 0, 0)});
    }

    // Backs away until every corner of the box is in the picture.
    const Quat rotation = Euler(mSettings.angle.y, mSettings.angle.x, 0);
    // How far the picture reaches to the side and upwards for each unit of depth.
    const Vec2 slope = Vec2(Screen::Aspect(), 1) * std::tan(kFieldOfView / 2 * kDegToRad);
    // The least distance, which also holds for a subject without any size.
    float distance = 0.5f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is the high side in x and z and the low side in y. The
        // inverse rotation turns it into the camera's own axes.
        const Vec3 corner = Inverse(rotation) * ((Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * extent.Size());
        // A corner at depth distance + z fits if |x| is at most slope.x * (distance + z), solved
        // here for distance. With a slope of 0.268, x = 1 and z = -1 need about 4.73.
        distance =
            std::max({distance, std::abs(corner.x) / slope.x - corner.z, std::abs(corner.y) / slope.y - corner.z});
    }
    distance /= mSettings.zoom;
    mCamera->fieldOfView = kFieldOfView;
    // Both clip planes grow with the distance, so tiny and huge subjects fit alike: at 5 they are
    // 0.1 and 100.
    mCamera->nearClip = distance / 50;
    mCamera->farClip = distance * 20;
    // The position is local to the carrier, as the extent is, so the aim holds while both travel.
    eye.SetLocal({extent.Center() - rotation * kForward * distance, rotation});
}

void Stage::Caption(const std::string& text) {
    Resources::Provide("Preview/Caption", "json", R"({"components": {"Canvas": {"minSize": [320, 320], "order": 30000}},
        "children": [{"components": {"Text": {"size": 20, "outline": 2, "wrap": false},
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "position": [0, 18], "size": [-12, 30]}}}]})");
    // The first call makes the node, and later ones only change its text.
    if (!mCaption) mCaption = Instantiate("Preview/Caption");
    mCaption->GetInChildren<Text>()->SetText(text);
}

}  // namespace preview
