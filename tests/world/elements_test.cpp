/*
 * Drives the player's car past map elements and checks what they do to it. Element and Level build
 * a JSON level, Race loads it and sets the car going, and Continue samples speed, height and
 * damage frame by frame until a given z. What an element asks of the game is read from the scene's
 * recorded calls through Asked. Cases that run in a loop start with NewMap, which keeps their
 * calls and their car apart from those of the case before.
 */
#include "core/text/string_template.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "world/elements/launched_element.h"
#include "world/world_test.h"

namespace world {
namespace {

using enum MapElementType;

// Trips are judged by how far they stray from this speed along z: a boost must reach more than
// 37.3, and mud must bring the car below 22.3.
constexpr float kCruise = 29.3f;
constexpr Vec3 kPlace{0, 0, 100};

/// What became of the player's car on its way past an element.
struct Trip {
    // slowest starts at infinity and the others at 0, so that the first sample replaces them.
    // damage is not a peak but what is lacking from full health at the last sample.
    float fastest = 0, slowest = kInfinity, highest = 0, damage = 0;
};

class Elements : public WorldTest {
protected:
    /// Cruises from the start to z 130 past one element at `kPlace`.
    Trip Pass(const Json& element, float x = 0, std::string_view segment = "Farm") {
        NewMap();
        Race(Level({element}, segment), x);
        return Continue(130);
    }
    Trip Continue(float z) {
        Trip trip;
        DriveTo(z, [&] {
            mScene->ccMainCamera->SetPosition(mHost->Position() + Vec3(0, 14, -17));
            // The run-up is left out: a car speeding up from rest would otherwise set slowest. The
            // camera above follows it all the same.
            if (mHost->Position().z < 85) return;
            const float speed = mHost->mainRigidbody().Velocity().z;
            trip = {std::max(trip.fastest, speed), std::min(trip.slowest, speed),
                    std::max(trip.highest, mHost->Position().y), mHost->TotalHP - mHost->HP};
        });
        return trip;
    }

    // The place is an offset from the element: at z 100 the new car belongs at (1, 0, 130), which
    // ExpectKilled looks for in DiePosition.
    static Json Reborn(Json keys = Json::object()) {
        WriteVector(keys, "rb", {1, 0, 30});
        return keys;
    }
    /// With a zone that the car enters at about z 40, two seconds before the element.
    static Json Launched(Json keys) {
        WriteVector(keys, "bc", {0, 0, -55});
        WriteVector(keys, "bs", {30, 10, 5});
        return keys;
    }
    // With the zone two seconds before the element, 4 seconds at an even pace put the runner at x
    // 0, halfway from -40 to 40, just as the car arrives. With 2 seconds it has already reached 40
    // by then. The prefix is there because trains keep these keys under other names.
    static Json Crossing(float seconds, const std::string& prefix = "") {
        return Launched({{prefix + "RunTime", seconds}, {prefix + "BeginX", -40.0}, {prefix + "EndX", 40.0}});
    }

    Node& Part(std::string_view name) const { return mMap->GetNode().Find(name); }
    int Said(std::string_view textKey) const {
        return Asked("ShowDeduct " + std::string(StringTemplate::Text(textKey)));
    }
    void ExpectKilled(std::string_view textKey) const {
        EXPECT_EQ(Asked("GameDie 1 Trap"), 1);
        EXPECT_EQ(Said(textKey), 1);
        EXPECT_EQ(mHost->DiePosition, kPlace + Vec3(1, 0, 30));
    }
    // A pickup that is taken moves one lap on. With a lap of 240 that is from z 100 to 340, so the
    // drive to 360 takes it a second time.
    void ExpectPickedUp(std::string_view call) {
        EXPECT_EQ(Asked(call), 1);
        EXPECT_EQ(ElementNode().Position(), kPlace + kForward * mMap->mapLength);
        Continue(360);
        EXPECT_EQ(Asked(call), 2) << "it is there again a lap on";
    }
};

TEST_F(Elements, EachOfTheEighteenTypesDoesItsJob) {
    const auto vectors = [](Json keys, std::initializer_list<std::pair<const char*, Vec3>> values) {
        for (const auto& [prefix, value] : values) WriteVector(keys, prefix, value);
        return Launched(keys);
    };
    const Json none = Json::object();
    const struct {
        MapElementType type;
        const char* path;
        Json keys;
        std::function<void(const Trip&)> check;
        const char* segment = "Farm";
    } kCases[] = {
        {Accelerator, "Accelerator/BoostPad", none,
         [&](const Trip& trip) {
             EXPECT_GT(trip.fastest, kCruise + 8);
             EXPECT_EQ(Asked("ExcuteUrgentTask accelerate"), 1);
         }},
        {JumpingPlatform, "Accelerator/RampMeadow", none,
         [&](const Trip& trip) {
             EXPECT_GT(trip.highest, 2.5f);
             EXPECT_GT(trip.slowest, kCruise - 7);
         }},
        {Terminal, "Terminal/Finish", none,
         [&](const Trip&) {
             // Nothing stops the map here, so the car runs on past the finish and progress exceeds
             // 1: at z 130 with a finish at 100 it is about 1.3.
             EXPECT_GT(mMap->gameProgress, 1);
             EXPECT_EQ(ElementNode().GetInChildren<MeshRenderer>()->material.texture,
                       Resources::Load<Texture>(StringTemplate::Text("@100001")));
         }},
        {Obstacle, "Obstacle/Barrel", none,
         [&](const Trip& trip) {
             EXPECT_EQ(Asked("ExcuteUrgentTask hitObstacle"), 1);
             EXPECT_GT(ElementNode().ChildAt(0).Position().z, kPlace.z + 10);
             EXPECT_EQ(trip.damage, 0);
             EXPECT_GT(trip.slowest, kCruise - 2);
         }},
        {EditableTerrain, "EditableTerrain/PlateauMeadow", none,
         [&](const Trip& trip) { EXPECT_GT(trip.highest, 1.9f); }},
        {SlowZone, "SlowZone/Mud", none, [&](const Trip& trip) { EXPECT_LT(trip.slowest, kCruise - 7); }},
        {Trap, "Trap/Saw", none, [&](const Trip& trip) { EXPECT_EQ(trip.damage, 90); }},
        {TrapTutorial, "Trap/Lesson", none,
         [&](const Trip&) {
             EXPECT_EQ(Asked("ShowTutorialBoard Trap"), 1);
             EXPECT_GE(Asked("FinishTutorialTrap"), 1);
         }},
        {Cliff, "Cliff/CliffMeadow", Reborn(), [&](const Trip&) { ExpectKilled("@FightTips04"); }},
        {Drop, "Cliff/Drop", Reborn(),
         [&](const Trip&) {
             ExpectKilled("@FightTips03");
             EXPECT_FALSE(mScene->followTarget);
         },
         "Gap"},
        {Animated, "Animated/Birds", none,
         [&](const Trip&) {
             EXPECT_TRUE(Part("Flight").IsActive());
             EXPECT_THAT(Part("Flight").LocalPosition().z, testing::AllOf(testing::Gt(5), testing::Lt(30)));
         }},
        {Railway, "Railway/SteamTrain", Reborn(Crossing(4, "Train")),
         [&](const Trip&) { ExpectKilled("@FightTips02"); }},
        {Tank, "Tank/Tank", Reborn(Crossing(4)), [&](const Trip&) { ExpectKilled("@FightTips02"); }},
        {Deer, "Deer/Deer", Crossing(2), [&](const Trip&) { EXPECT_EQ(Part("Herd").LocalPosition().x, 40); }},
        {Performance, "Performance/Balloon", vectors({{"RunTime", 1.0}}, {{"bp", kUp}, {"ep", kOne}}),
         [&](const Trip&) { EXPECT_EQ(Part("body").LocalPosition(), kOne); }},
        {PhysicActor, "PhysicActor/CargoPlane",
         vectors({{"RunTime", 1.0}}, {{"TBp", {0, 20, -60}}, {"TEp", {0, 2, 0}}, {"Tr", kZero}, {"Ts", kOne}}),
         [&](const Trip& trip) {
             EXPECT_EQ(Part("WingL").Parent(), &mMap->GetNode());
             EXPECT_GT(Distance(Part("WingL").Position(), Part("WingR").Position()), 20);
             EXPECT_EQ(trip.damage, 0);
         }},
        {ClearCD, "UsageItem/Skill", none, [&](const Trip&) { ExpectPickedUp("ClearSkillCD"); }},
        {Health, "UsageItem/Health", none, [&](const Trip&) { ExpectPickedUp("AddHealth"); }},
    };
    std::set<MapElementType> types;
    for (const auto& [type, path, keys, check, segment] : kCases) {
        SCOPED_TRACE(path);
        NewMap();
        Race(Level({Element(path, kPlace, keys)}, segment));
        // A ramp, for one, is removed once it is some 25 behind the car. At z 130 an element at
        // 100 would then be gone before its check could look at it.
        mMap->DestroyRange = 100;
        EXPECT_EQ(ElementNode().Get<MapElement>()->type(), type);
        check(Continue(130));
        types.insert(type);
    }
    // The set drops doubles, so eighteen rows reach 18 only if no type is listed twice.
    EXPECT_EQ(types.size(), 18u);
}

// A timed trap may let a car by, so the car tries at several times.
TEST_F(Elements, EveryTrapHurtsAndCanBeAvoided) {
    for (const std::string& path : Resources::List("Entities/MapElement/Trap", "json")) {
        if (path.ends_with("Lesson")) continue;
        // List gives whole paths, while Element is otherwise called with just the part after
        // MapElement; the whole path therefore goes in as a key.
        const Json element = Element("", kPlace, {{"path", path}});
        float worst = 0;
        // The first wait that costs health ends the search, so worst stays 0 only if the car slips
        // by at every start.
        for (float wait = 0; wait < 3 && worst == 0; wait += 0.3f) {
            NewMap();
            Race(Level({element}), 0, wait);
            worst = Continue(130).damage;
        }
        EXPECT_THAT(worst, testing::AllOf(testing::Gt(0), testing::Le(150))) << path;
        if (!path.ends_with("SlidingSaw")) EXPECT_EQ(Pass(element, 7).damage, 0) << path;
    }
}

TEST_F(Elements, ATrapWithOneHitSpendsItOnTheFirstCar) {
    for (const char* path : {"Trap/Mine", "Trap/Cactus"}) {
        SCOPED_TRACE(path);
        NewMap();
        Race(Level({Element(path, kPlace)}));
        const Ref<Node> trap = ElementNode();
        CarAI& ai = CarAI::Create(*mMap, AITemplate::Require("warlord"));
        ai.Place(kPlace - kForward * 3.5f);
        // The velocity needs a body that is not kinematic. Half a second of it covers about 14.6,
        // well over the 3.5 to the trap.
        ai.mainRigidbody().SetKinematic(false);
        ai.mainRigidbody().SetVelocity(kForward * kCruise);
        RunFor(0.5f);
        EXPECT_LT(ai.HP, ai.TotalHP);
        EXPECT_TRUE(!trap || trap->Position().y > 1) << "it is used up, or knocked into the air";
        ai.GetNode().Destroy();
        // Continue measures damage from full health, so the car is filled up to count only what
        // the used trap still does.
        mHost->HP = mHost->TotalHP;
        EXPECT_EQ(Continue(160).damage, 0);
    }
}

TEST_F(Elements, ProtectionStopsATrainButNotATank) {
    for (const auto& [element, dies] :
         {std::pair{Element("Railway/Express", kPlace, Reborn(Crossing(4, "Train"))), false},
          {Element("Tank/Harvester", kPlace, Reborn(Crossing(4))), true}}) {
        NewMap();
        Race(Level({element}));
        mHost->IsProtect = true;
        Continue(130);
        EXPECT_EQ(mHost->die, dies);
    }
}

TEST_F(Elements, AICarsLaunchNothingTakeNothingAndDieInHoles) {
    mMap->Serialize(Level({Element("UsageItem/Health", kForward * 20.f), Element("Trap/Lesson", kForward * 40.f),
                           Element("Deer/Cow", kPlace, Crossing(2)), Element("Cliff/Drop", kPlace, Reborn())},
                          "Gap"),
                    false);
    mMap->InitPlayers("scout", "1", "0");
    AddHost();
    mMap->Play();
    EXPECT_TRUE(RunUntil([&] { return Game().KillAICountTotal == 1; }, 20));
    // ElementsAre allows no other call, so this also rules out AddHealth and the lesson board.
    EXPECT_THAT(mScene->calls, testing::ElementsAre("ShowDeduct " + std::string(StringTemplate::Text("@FightTips01")),
                                                    "RefreshKillLayer 0"));
    EXPECT_FALSE(ElementNode(2).Get<MapElementLaunched>()->IsLaunch);
}

TEST_F(Elements, AMissedPickupMovesOnAndADoneLessonStaysShut) {
    Pass(Element("UsageItem/Health", kPlace), 3);
    EXPECT_EQ(Asked("AddHealth"), 0);
    EXPECT_GT(ElementNode().Position().z, kPlace.z);

    TutorialHelper::SetTrapState();
    Pass(Element("Trap/Lesson", kPlace));
    EXPECT_EQ(Asked("ShowTutorialBoard Trap") + Asked("FinishTutorialTrap"), 0);
}

// `DriveTo` fails on a car that hangs on the far edge.
TEST_F(Elements, AGapIsClearedAtFullSpeedAndLeavesNoCarStranded) {
    for (const float x : {-7.f, 0.f}) {
        for (float rpm = 200; rpm <= 800; rpm += 50) {
            NewMap();
            Race(Level(
                     {Element("Accelerator/WideRampMeadow", kForward * 91.5f), Element("Cliff/Drop", kPlace, Reborn())},
                     "Gap"),
                 x);
            mHost->mcf_max_rpm = rpm;
            DriveTo(130);
            // Below 550 rpm the car may fall into the gap or not, but DriveTo has to get through
            // either way; from 550 up it must live.
            EXPECT_TRUE(rpm < 550 || !mHost->die) << rpm << " rpm at x " << x;
        }
    }
}

TEST_F(Elements, WhereverACarDiesTheNewOneStandsOnTheRoadAndCanDriveStraightOn) {
    const Json ramp = Element("Accelerator/WideRampMeadow", kForward * 91.5f);
    const Json drop = Element("Cliff/Drop", kPlace, Reborn()), rock = Element("Cliff/CliffMeadow", kPlace, Reborn());
    const struct {
        Json level;
        float x, from;
    } kCases[] = {{Level({ramp, drop}, "Gap"), -7.2f, 55},
                  {Level({drop}, "KeepLeft"), 4, 61},
                  {Level({rock}), 3, 70},
                  {Level({ramp}), 0, 82}};
    for (const auto& [level, x, from] : kCases) {
        // The places of death run up to, across and beyond the element: from 55 they are 55, 58
        // and so on to 112, twenty in all.
        for (float z = from; z < 115; z += 3) {
            SCOPED_TRACE(fmt::format("x {}, z {}", x, z));
            NewMap();
            mMap->Serialize(level, false);
            AddHost(mMap->FindRevivePoint({x, 5, z})).ToStatic(0);
            // The new car gets a second to settle, so that a bad spot shows as a fall or a slide
            // before it is driven.
            RunFor(1);
            ASSERT_TRUE(mHost->IsGrounded());
            EXPECT_LT(Length(mHost->mainRigidbody().Velocity()), 0.5f);
            mMap->StartByReborn();
            mHost->StartDrive();
            DriveTo(130);
            EXPECT_FALSE(mHost->die);
        }
        // Asked of the map left by the last round, which holds the same level. z 20 is far from
        // the elements, so only the height changes, from 5 to 0.
        EXPECT_THAT(mMap->FindRevivePoint({x, 5, 20}), IsNear(Vec3(x, 0, 20), 0.01f)) << "open road: on the spot";
    }
}

TEST_F(Elements, ANewCarIsNotPutDownHalfOnAJumpBoard) {
    // Where a straggler was sent back, a board stands just beside the line that the new car is looked for along.
    NewMap();
    mMap->Serialize(Level(), false);
    // The board is placed 2.67 beside the line x 0, on which the search starts at z 98: a spot is
    // only good if the whole width of the car is clear.
    Instantiate("Entities/MapElement/Accelerator/jumpBoard03", mMap->mapElementsNode()).SetPosition({2.67f, 1, 100});
    const Vec3 place = mMap->FindRevivePoint({0, 5, 98});
    EXPECT_GT(place.z, 100) << "beyond the board";
    AddHost(place).ToStatic(0);
    RunFor(1);
    ASSERT_TRUE(mHost->IsGrounded());
    EXPECT_NEAR(mHost->Position().y, 0, 0.1f) << "standing level on the road";
    EXPECT_LT(Length(mHost->mainRigidbody().Velocity()), 0.5f);
}

}  // namespace
}  // namespace world
