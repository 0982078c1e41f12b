/*
 * Checks what weapons do over time: how much each hit takes and when it falls due, how damage
 * grows with level, and that a broken row or a lost bearer leaves nothing at work. The main test
 * runs a table of weapons at several frame rates and works out the expected times and damage from
 * the same template rows that the game reads. The others change one weapon or row and look at the
 * hits, errors or nodes that result.
 */
#include "vehicles/weapons/weapon_test.h"

namespace vehicles {
namespace {

using Weapons = WeaponTest;

TEST_F(Weapons, EachDealsItsDamageAtItsTimes) {
    // A first hit comes without a wait with `kAtOnce`. The other two wait for most of a beat, and
    // a `kSkill` weapon must also be fired by the test.
    enum Start { kAtOnce, kAfterABeat, kSkill };
    // Infinity stands for no second hit, and 0 for the weapon's own beat, which is not known until
    // its row is read.
    constexpr float kOnce = kInfinity, kEveryBeat = 0;
    struct Case {
        std::string_view weapon;
        Vec3 other;  // where the AI car stands
        Start start;
        float travel;  // seconds of swing or flight
        float interval = kEveryBeat;
        std::string_view aiKind = {};  // set when the AI car is the one that carries it
    };
    const Case cases[] = {
        {"Plough", {0, 0, 5}, kAtOnce, 0, kOnce},
        {"BuzzSaw", {0, 0, -5.5f}, kAfterABeat, 0},
        {"Drill", {0, 0, 6}, kAfterABeat, 0},
        {"TwinGuns", {0.5f, 0, 12}, kAfterABeat, 0},
        {"TwinGuns", {0, 0, -9}, kAfterABeat, 0},
        {"SideSaw", {3, 0, 1}, kAfterABeat, 0},
        {"Blaster", {-6, 0, 0}, kAfterABeat, 0},
        // The next four only just touch the attack area, or stand well off its middle.
        {"Glove", {4.4f, 0, 0}, kAtOnce, 0.1f},
        {"Glove", {-3.4f, 0, 2}, kAtOnce, 0.09f},
        {"Axe", {-3.9f, 0, 0}, kAfterABeat, 0.17f},
        {"Axe", {2.5f, 0, 2.2f}, kAfterABeat, 0.2f},
        {"Cannon", {3, 0, 20}, kSkill, 0.3f},
        {"RocketPod", {-3, 0, 20}, kSkill, 0.3f, 0.4f},
        {"Hen", {3, 0, 20}, kSkill, 0.3f},
        {"Dragon", {3, 0, 15}, kSkill, 0},
        {"Hammer", {4, 0, 13}, kSkill, 0},
        {"Radar", {0, 0, 3}, kSkill, 0.85f, kOnce},
        {"Club", {3, 0, 1}, kAtOnce, 0.43f, 1.1f, "brawler"},
        {"Club", {-3, 0, 1}, kAtOnce, 0.43f, 1.1f, "brawler"},
        {"Turret", {3, 0, 12}, kAfterABeat, 0, kEveryBeat, "gunner"},
    };
    // The same times must hold at each rate, so a weapon that counted frames and not seconds would
    // fail at one of them.
    for (const float frameRate : {30.f, 60.f, 144.f}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{} at x {}, {} frames a second", test.weapon, test.other.x, frameRate));
            NewRoad(frameRate);
            const bool byAI = !test.aiKind.empty();
            CarHost& host = AddArmedHost(test.weapon);
            CarAI& ai = AddTarget(test.other, byAI ? test.aiKind : "scout");
            const WeaponTemplate& row = Row(test.weapon);
            const float beat = Beat(test.weapon);
            // With a beat of 0.5 and an `AddtionTime` of 0.1, the first hit is due 0.4 seconds
            // after the start plus the travel, and the next one half a second later.
            const float wait = test.start == kAtOnce ? 0 : beat - LevelValue(row.AddtionTime, 1);
            const float interval = test.interval == kEveryBeat ? beat : test.interval;
            // The car's power raises the weapon's own damage: a `Power_1` of 400 makes it 1.1
            // times as much.
            float damage = LevelValue(row.AP_1, 1) * (1 + CarTemplate::ByIndex(1).Power_1 / 4000);
            if (byAI) {
                const AITemplate& kind = AITemplate::Require(test.aiKind);
                // An AI car's damage is the second comma-separated field of its weapon column,
                // scaled by level. With 30 in the field, a level parameter of 2 and factors of 0.1
                // and 1, a hit takes 30 * (2 * 0.1 + 1) = 36.
                damage = ParseFloat(Split(kind.WL + kind.WT, ",")[1]) *
                         (Game().GetLevelParam() * GlobalTemplate::Value("APP1_1") + GlobalTemplate::Value("APP2_1"));
            }

            // Fired right before the recording starts, so that hit times count from the shot.
            if (test.start == kSkill) Fire(host);
            const std::vector<Hit> hits = Record(byAI ? static_cast<Car&>(host) : ai, 3);
            // Three hits are enough to show the rhythm, so more are allowed. A weapon that hits
            // once must have exactly one in the three seconds.
            ASSERT_EQ(std::min(hits.size(), size_t{3}), interval == kOnce ? 1 : 3);
            for (size_t i = 0; i < hits.size() && i < 3; ++i) {
                // A trigger's notice, the beat and an animator can each be a step or a frame late.
                const float due = wait + test.travel + (i == 0 ? 0 : interval * static_cast<float>(i));
                // The slack shrinks with the frame: up to 0.15 seconds late at 30 frames a second,
                // but about 0.07 at 144.
                EXPECT_THAT(hits[i].time - due,
                            testing::AllOf(testing::Gt(-0.02f), testing::Lt(0.05f + 3 / frameRate)));
                EXPECT_NEAR(hits[i].damage, damage, 0.02f);
            }
            // The bearer stands right beside its own weapon and must not be hurt by it.
            EXPECT_FALSE(IsHurt(byAI ? static_cast<Car&>(ai) : host));
        }
    }
}

TEST_F(Weapons, GrowWithTheirLevelUpToTheLast) {
    CarHost& host = AddArmedHost("SideSaw");
    CarAI& ai = AddTarget({3, 0, 0});
    WeaponHelper& saw = WeaponOn(host, "WRightZone");
    const WeaponTemplate& row = Row("SideSaw");
    const float carFactor = 1 + CarTemplate::ByIndex(1).Power_1 / 4000;
    // 50 lies beyond the last level that the row describes, where the values stay as they are.
    // `WeaponLevel` itself has to go on counting, or the loop below would not end.
    for (const int level : {2, 50}) {
        while (saw.WeaponLevel < level) saw.AddLevel();
        EXPECT_NEAR(Record(ai, 0.5f).at(0).damage, LevelValue(row.AP_1, level) * carFactor, 0.02f);
        EXPECT_EQ(saw.HP, LevelValue(row.HP_1, level));
    }
    saw.InitAPByBase(80);
    // A base given from outside is dealt as it is, without the car's factor, and power is back at
    // its first level.
    EXPECT_EQ(Record(ai, 0.5f).at(0).damage, 80);
    EXPECT_EQ(saw.Power, LevelValue(row.Power_1, 1));
}

TEST_F(Weapons, AnUnknownTypeOrAMalformedRowLeavesTheZoneEmpty) {
    Node& zone = *AddArmedHost().GetNode().Find("WLeftZone");
    const int siblings = zone.Parent()->ChildCount();
    using Spoil = void (*)(CarStuffTemplate&, WeaponTemplate&);
    const std::pair<Spoil, std::string_view> cases[] = {
        {[](auto&, auto& weapon) { weapon.Type = 5; }, ""},
        {[](auto& mount, auto&) { mount.Trans = "(0,0,0)"; }, "(0,0,0)"},
        {[](auto&, auto& weapon) { weapon.CD = "soon"; }, "soon"},
        {[](auto&, auto& weapon) { weapon.ShowTriggers = "(show)"; }, "(show)"},
        {[](auto&, auto& weapon) { weapon.FireRotate = "(0,0,0)"; }, "each side"},
        {[](auto&, auto& weapon) { weapon.AttackArea = "Nowhere"; }, "Nowhere"},
    };
    for (const auto& [spoil, error] : cases) {
        // Both rows are copied and the mount is pointed at the copied weapon, so that spoiling
        // them leaves the shared tables whole for the next case.
        CarStuffTemplate mount = CarStuffTemplate::Require("Shark_WL_Blaster");
        WeaponTemplate weapon = *mount.Weapon;
        mount.Weapon = &weapon;
        spoil(mount, weapon);
        EXPECT_FALSE(WeaponHelperUtils::Create(weapon.Type, zone, mount, nullptr, 0, true)) << error;
        EXPECT_THAT(TakeErrors(), testing::HasSubstr(error));
        EXPECT_FALSE(zone.Get<WeaponHelper>());
        // A failed creation must take back what it had built: neither a helper on the zone nor a
        // model beside it may remain.
        EXPECT_EQ(zone.Parent()->ChildCount(), siblings);
    }
}

TEST_F(Weapons, StopForGoodWhenTheirCarExplodesOrTheirHelperIsGone) {
    for (const bool explodes : {true, false}) {
        NewRoad();
        CarHost& host = AddArmedHost();
        CarAI& sawyer = AddTarget({-3, 0, 0}, "sawyer");
        // The saw has to be cutting already, since the test is about stopping and not about
        // failing to start.
        ASSERT_FALSE(Record(host, 0.5f).empty());
        WeaponHelper& saw = WeaponOn(sawyer, "WRightZone");
        // In the second case the car lives on and just the helper goes, so the hits must end with
        // the helper, not with the car.
        explodes ? sawyer.BeAttacked(kSturdy, nullptr) : saw.RemoveNow();
        EXPECT_THAT(Record(host, 2), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace vehicles
