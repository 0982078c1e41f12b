/*
 * Plays by turning the lookout's patches and the planned route into finger events on the driver.
 * Play loops over Act, where each pass does one thing: decline a popup, fire the skill, steer,
 * lift or let a frame go by. Think runs on a slower clock and leaves its decision in mAimX and
 * mCoast, which the passes in between go on using. mFingerX is the shared record of the bot's own
 * touch, so whatever puts the finger down or up must keep it in step.
 */
#include "playtest/driver/bot/bot.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "playtest/driver/bot/route.h"
#include "playtest/driver/node_query.h"
#include "vehicles/car/car_host.h"
#include "vehicles/weapons/weapon_helper.h"
#include "world/map/game_world_map.h"

namespace playtest {

using namespace battle;

namespace {

constexpr float kThoughtSeconds = 0.05f;
constexpr float kFingerSpeed = 3;    // screen widths a second
constexpr float kGripHeight = 0.3f;  // share of the screen: above the upgrade bar, below the air drop
constexpr float kDragPixels = 50;    // a touch that has moved this far does not fire the skill
constexpr float kSpeedPerRpm = 0.03665f;

constexpr float kFightGap = 2.9f;  // sideways, between the middles of two cars
// The middle of the outermost lane that PlanRoute can choose: 13 lanes of 0.5 from the middle of
// the road.
constexpr float kOutermostX = 6.5f;
constexpr float kAreaSkillReach = 7;
// As much as a trap whose AP is a quarter of the car's TotalHP.
constexpr float kWorthCoasting = 0.5f;  // in the weights of `Patch`

Vec2 ScreenSize() {
    return Screen::Size();
}

Vec2 Grip(float x) {
    return {x, ScreenSize().y * kGripHeight};
}

float PixelsPerUnit() {
    return ScreenSize().x / GlobalTemplate::Value("Car_horizontal_move");
}

bool IsRoadUncovered() {
    const Ref<Node> hit = HitTest(Grip(ScreenSize().x / 2));
    return hit && hit->Name() == "FullScreenEvent";
}

/// Popups can lie over one another.
bool IsUncovered(std::string_view button) {
    if (!IsShown(button)) return false;
    const Ref<Node> node = FindNode(button);
    // The hit may be a child of the button, so the walk goes up through the parents; ending at
    // null means that something else lies on top.
    Ref<Node> hit = HitTest(ScreenRect(*node)->Center());
    while (hit && hit != node) hit = hit->Parent();
    return bool(hit);
}

Ref<Car> NearestEnemy(const GameScene& scene, float reach) {
    const Vec3 from = scene.Host().Position();
    const std::vector<Ref<Car>> enemies = scene.Map().GetOneAreaCar(from, reach * reach);
    const auto distance = [&](const Car& enemy) { return SqrDistance(enemy.Position(), from); };
    return enemies.empty() ? nullptr : std::ranges::min(enemies, {}, distance);
}

/// Beside the nearest enemy, on the side that the car is on, unless the wall is there.
std::optional<float> FightX(const GameScene& scene) {
    constexpr float kNotice = 40;
    constexpr float kCarLength = 5;

    const Ref<Car> enemy = NearestEnemy(scene, kNotice);
    if (!enemy) return {};
    const Vec3 offset = scene.Host().Position() - enemy->Position();
    const float gap = std::copysign(kFightGap, offset.x);
    // Level with the enemy, changing sides would mean driving through it. With the enemy at x = 5
    // and the car to its right, the spot at 7.9 is past the wall: further than 5 behind, the car
    // aims for 2.1 instead; alongside, it keeps 7.9 and the planner stops at its last lane.
    const bool canCross = std::abs(offset.z) > kCarLength;
    return enemy->Position().x + (canCross && std::abs(enemy->Position().x + gap) > kOutermostX ? -gap : gap);
}

bool HasSkillTarget(const GameScene& scene) {
    if (!scene.IsSkillReady()) return false;
    const bool aimed = scene.Host().TopWeaponHelper->HintType == 0;
    return bool(aimed ? scene.Map().GetNearestCarAI() : NearestEnemy(scene, kAreaSkillReach));
}

}  // namespace

Bot::Outcome Bot::Play(float seconds) {
    if (!GameScene::Current()) throw Error("there is no battle to play");
    const GameManager& game = GameManager::getInstance();
    const double start = Time::RealNow();
    const auto elapsed = [&] { return static_cast<float>(Time::RealNow() - start); };

    mLookout = {};
    if (Input::IsFingerDown()) mDriver.Up();
    while (!game.IsFinish && !game.IsDie && elapsed() < seconds && !mDriver.HasQuit()) {
        if (const Ref<GameScene> scene = GameScene::Current())
            Act(*scene);
        else
            mDriver.Frame();
    }
    return Finish(start);
}

Bot::Outcome Bot::HoldStill(float seconds) {
    Uncover();
    const GameManager& game = GameManager::getInstance();
    const double start = Time::RealNow();
    Press(*GameScene::Current());
    mDriver.RunUntil([&] { return game.IsFinish || game.IsDie; }, seconds);
    return Finish(start);
}

void Bot::Uncover() {
    constexpr float kPopupSeconds = 1;  // what opens at the start has come in by then
    constexpr int kMostPopups = 20;

    mDriver.Wait(kPopupSeconds);
    // Twenty declines of at least half a second each are made before it gives up.
    for (int declined = 0; !IsRoadUncovered(); ++declined) {
        if (declined == kMostPopups) throw Error("the home screen stays covered");
        Decline();
    }
}

Bot::Outcome Bot::Finish(double start) {
    const GameManager& game = GameManager::getInstance();
    // Result and time are taken before Lift, which runs the game on and could change both. A win
    // counts before a death.
    const Result result = game.IsFinish ? Result::won : game.IsDie ? Result::lost : Result::timeout;
    const Outcome outcome{result, static_cast<float>(Time::RealNow() - start)};
    Lift();
    return outcome;
}

void Bot::Act(const GameScene& scene) {
    // Tested only with the finger up, so a popup that appears during a touch waits for the next
    // lift.
    if (!mFingerX && !IsRoadUncovered()) return Decline();
    if (Time::RealNow() >= mNextThought) Think(scene);

    constexpr float kOnCourse = 0.7f;
    const bool onCourse = std::abs(mAimX - scene.Host().targetX) < kOnCourse;
    if (onCourse && HasSkillTarget(scene)) return FireSkill(scene);
    if (!onCourse || !mCoast) return Steer(scene);
    if (mFingerX)
        Lift();
    else
        mDriver.Frame();
}

void Bot::Decline() {
    constexpr float kGlanceSeconds = 0.5f;
    for (const std::string_view button : {"GuideLayer/ChallengeBtn", "CloseBtn", "close", "unlike"}) {
        if (!IsUncovered(button)) continue;
        mDriver.Tap(button);
        break;
    }
    mDriver.Wait(kGlanceSeconds);
}

void Bot::Think(const GameScene& scene) {
    mNextThought = Time::RealNow() + kThoughtSeconds - kTimeTolerance;
    mLookout.Look(scene);

    const Car& car = scene.Host();
    const float speed = car.mainRigidbody().Velocity().z;
    // While IsAccelerating holds, both plans get the present speed and come out alike, so the car
    // never coasts then.
    const auto plan = [&](float rpm) {
        return PlanRoute(mLookout,
                         {car.Position(), speed, car.IsAccelerating() ? speed : rpm * kSpeedPerRpm, FightX(scene)});
    };
    Route route = plan(car.mcf_max_rpm);
    mCoast = false;
    if (route.risk > kWorthCoasting && car.drive) {
        // Only for what will have passed by then: a slow look ends sooner, and so always seems safer.
        const auto crosses = [](const Patch& patch) { return std::abs(patch.velocity.x) > 1; };
        const Route slow = plan(car.mcf_idle_drive_rpm);
        // Against a risk of 10 at full speed, 9.4 at idle is worth lifting off for, and 9.6 is
        // not.
        mCoast = std::ranges::any_of(mLookout.Patches(), crosses) && slow.risk < route.risk - kWorthCoasting;
        if (mCoast) route = slow;
    }
    mAimX = route.x;
}

void Bot::Steer(const GameScene& scene) {
    if (!mFingerX) return Press(scene);
    // At 60 frames a second on a screen 540 wide, the finger moves at most 27 pixels a frame.
    const float stride = kFingerSpeed * ScreenSize().x * Time::RealDelta();
    const float x = *mFingerX + Clamp((mAimX - scene.Host().targetX) * PixelsPerUnit(), -stride, stride);
    mFingerX = Clamp(x, 0.f, ScreenSize().x);
    mDriver.Move(Grip(*mFingerX) + Vec2(0, kDragPixels));
    if (mFingerX != x) Lift();  // out of screen: take a new grip
}

// The skill needs a touch that goes up where it went down. A steering touch has already moved, so
// it is lifted first; the new one must not end through Lift, whose move would make it a drag.
void Bot::FireSkill(const GameScene& scene) {
    Lift();
    Press(scene);
    mFingerX.reset();
    mDriver.Up();
}

// Where the car is across the road, so that there is room to either side.
void Bot::Press(const GameScene& scene) {
    mFingerX = Clamp(ScreenSize().x / 2 + scene.Host().Position().x * PixelsPerUnit(), 1.f, ScreenSize().x - 1);
    mDriver.Down(Grip(*mFingerX));
}

// Moves the finger past the drag distance before it goes up, so that letting go does not fire the
// skill even if the touch never steered. Without a touch it does nothing, so Finish can call it in
// any state.
void Bot::Lift() {
    if (!mFingerX) return;
    Input::FingerMove(Grip(*std::exchange(mFingerX, {})) + Vec2(0, kDragPixels));
    mDriver.Up();
}

}  // namespace playtest
