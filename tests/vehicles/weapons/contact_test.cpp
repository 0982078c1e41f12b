/*
 * Puts cars into the reach of mounted weapons, takes them out again or wrecks them there, and
 * checks who is hit and when a weapon's zone opens and closes. A test arms a car, sets targets
 * down, lets time run and then reads the hits recorded for one car, the helper's `Open` and the
 * animator's states. Cars jump between places with `Place`, so they enter and leave a zone at a
 * known moment. Loops start each case with `NewRoad`, and references to cars and helpers have to
 * be fetched anew after it.
 */
#include "core/sound/sample_sound_2d.h"
#include "engine/animation/animator.h"
#include "vehicles/weapons/weapon_test.h"

namespace vehicles {
namespace {

class ContactWeapons : public WeaponTest {
protected:
    // One blow of `kSturdy` kills even a target. The wreck stays where it is until a test moves
    // it, which is what makes it matter to a weapon's zone.
    static void Wreck(Car& car) { car.BeAttacked(kSturdy, nullptr, kZero, {}, false); }
};
using testing::IsEmpty;
using testing::SizeIs;

// Out of every weapon's reach from the origin, yet still over the road, as is twice this distance.
constexpr Vec3 kFarAway{0, 0, 200};

/// Guns on the player's car, with two places in their field of fire.
struct Guns {
    std::string_view weapon, zone;
    Vec3 inField, alsoInField;
};
// Both places of a row are in the field of the same zone, so two cars can stand there at once:
// ahead of the twin guns, to the right of the blaster.
constexpr Guns kGuns[] = {{"TwinGuns", "WFrontZone", {0, 0, 12}, {0, 0, 6}},
                          {"Blaster", "WRightZone", {4, 0, 0}, {7, 0, 0}}};

// The animator's layer 1 tells "fire" from "idle", while layer 0 shows whether the weapon is at
// "rest".
std::string FireLayer(const WeaponHelper& guns) {
    return guns.WeaponAni->CurrentState(1).name;
}

TEST_F(ContactWeapons, GunsShootTheFirstToComeAndCloseAWhileAfterTheLastHasGone) {
    WeaponHelper& guns = WeaponOn(AddArmedHost("TwinGuns"), "WFrontZone");
    CarAI& first = AddTarget({0, 0, 12});
    // The first car must be noticed before the second is there, or the order of arrival would be
    // open.
    Frames(2);
    CarAI& second = AddTarget({0, 0, 6});
    RunFor(1);
    // The first car is twice as far off as the second, so it is the order of coming that decides
    // and not the distance.
    EXPECT_TRUE(IsHurt(first));
    EXPECT_FALSE(IsHurt(second));

    first.Place(kFarAway);
    EXPECT_THAT(Record(second, 1), testing::Not(IsEmpty()));
    EXPECT_EQ(guns.WeaponAni->CurrentState(1).name, "fire");

    // One that comes back in time calls off the close.
    second.Place(kFarAway * 2.f);
    // Stops 0.1 seconds short of the close. The watch that follows runs past the moment at which
    // the zone would have closed, had the return not called it off.
    RunFor(guns.ResumeTime - 0.1f);
    first.Place({0, 0, 12});
    Watch(0.5f, [&] { EXPECT_TRUE(guns.Open); });
    first.Place(kFarAway);
    // The wait starts afresh with this second leaving: the zone has to stay open for nearly the
    // whole `ResumeTime` again.
    Watch(guns.ResumeTime - 0.05f, [&] { EXPECT_TRUE(guns.Open); });
    RunFor(0.5f);
    EXPECT_FALSE(guns.Open);
    EXPECT_EQ(guns.WeaponAni->CurrentState(0).name, "rest");
    EXPECT_EQ(guns.WeaponAni->CurrentState(1).name, "idle");
}

TEST_F(ContactWeapons, ThePloughNeedsAPartingAndItsCoolDownToHitAgain) {
    AddArmedHost("Plough");
    CarAI& ai = AddTarget(kFarAway);
    // Puts the car against the plough for `stay` seconds and then away for `away` seconds. Returns
    // the hits it took during the stay.
    const auto visit = [&](float stay, float away) {
        ai.Place({0, 0, 5});
        const size_t hits = Record(ai, stay).size();
        ai.Place(kFarAway);
        RunFor(away);
        return hits;
    };
    EXPECT_EQ(visit(0.1f, 0.1f), 1);
    // The car is back some 0.2 seconds after its first hit, too soon for the cool down. That runs
    // out during the stay, but without a parting there is no hit.
    EXPECT_EQ(visit(2, 0.1f), 0);
    // The parting of 0.1 seconds is enough now, since the cool down is long over.
    EXPECT_EQ(visit(0.1f, 0), 1);
}

TEST_F(ContactWeapons, GunsSignalEveryCarThatComesAndFireAtAWreckUntilItHasLeft) {
    WeaponHelper& guns = WeaponOn(AddArmedHost("TwinGuns"), "WFrontZone");
    CarAI& first = AddTarget({0, 0, 12});
    RunFor(0.5f);
    ASSERT_EQ(guns.WeaponAni->CurrentState(1).name, "fire");
    CarAI& second = AddTarget({0, 0, 6});
    Frames(2);
    // The guns are firing already, so the animator has no use yet for the second car's trigger and
    // keeps it set.
    EXPECT_TRUE(guns.WeaponAni->IsTriggerSet("attackOn")) << "waits for the first car's attackOff";

    first.BeAttacked(kSturdy, nullptr, kZero, {}, false);
    ASSERT_TRUE(first.die);
    // The guns stay on the wreck while it lies in the field, at the cost of the live car beside
    // it. They take up the second car once the wreck is moved.
    EXPECT_THAT(Record(second, 1), IsEmpty());
    first.Place(kFarAway);
    EXPECT_THAT(Record(second, 1), testing::Not(IsEmpty()));
    EXPECT_EQ(guns.WeaponAni->CurrentState(1).name, "fire");
}

TEST_F(ContactWeapons, GunsThatCloseOnAWreckInTheFieldRestAndFallSilent) {
    for (const Guns& each : kGuns) {
        SCOPED_TRACE(each.weapon);
        NewRoad();
        CarHost& host = AddArmedHost(each.weapon);
        const WeaponHelper& guns = WeaponOn(host, each.zone);
        // The helper's own hit sound tells its shots from any other sound that is played.
        const std::string sound = guns.WeaponObj->Get<WeaponSoundEffect>()->HitEffect;
        int shots = 0;
        SampleSound2D::OnPlayed->Add(host, [&](std::string_view key) { shots += key == sound; });
        CarAI& doomed = AddTarget(each.inField);
        RunFor(0.5f);
        ASSERT_EQ(FireLayer(guns), "fire");
        // Proves that the counter hears the guns, without which the zero further down would mean
        // nothing.
        ASSERT_GT(shots, 0);

        Wreck(doomed);
        RunFor(guns.ResumeTime + 0.1f);
        ASSERT_FALSE(guns.Open) << "the zone lets a wreck go";
        // Counting starts again only after the zone has closed, so shots fired at the wreck until
        // then are allowed.
        shots = 0;
        RunFor(1.5f);
        EXPECT_EQ(shots, 0);
        EXPECT_FALSE(SampleSound2D::IsEffectPlaying(sound));
        EXPECT_EQ(guns.WeaponAni->CurrentState(0).name, "rest");
        EXPECT_EQ(FireLayer(guns), "idle");

        // The wreck goes, and the next car comes and goes.
        doomed.Place(kFarAway);
        CarAI& next = AddTarget(each.inField);
        EXPECT_THAT(Record(next, 1), testing::Not(IsEmpty()));
        EXPECT_EQ(FireLayer(guns), "fire");
        next.Place(kFarAway);
        RunFor(guns.ResumeTime + 0.5f);
        EXPECT_EQ(FireLayer(guns), "idle");
    }
}

TEST_F(ContactWeapons, GunsLetGoOfEveryCarThatTheyTookWhicheverWayItGoes) {
    enum Way { wrecked, removed, leaves };
    // The three ways differ in what is left behind: a wreck still lies in the field, a removed car
    // no longer exists, and one that leaves is whole but elsewhere.
    const auto go = [&](CarAI& car, Way way) {
        if (way == wrecked) Wreck(car);
        if (way == removed) car.GetNode().DestroyNow();
        if (way == leaves) car.Place(kFarAway);
    };
    for (const auto& [first, second] :
         {std::pair{wrecked, removed}, {removed, wrecked}, {wrecked, wrecked}, {leaves, wrecked}, {wrecked, leaves}}) {
        // Indexed by `Way`, so the names must keep the order of the enumerators.
        constexpr const char* kWays[] = {"wrecked", "removed", "leaves"};
        SCOPED_TRACE(testing::Message() << kWays[first] << " then " << kWays[second]);
        NewRoad();
        const WeaponHelper& guns = WeaponOn(AddArmedHost("TwinGuns"), "WFrontZone");
        CarAI& ahead = AddTarget({0, 0, 12});
        // Lets the guns take `ahead` first, so that `first` happens to the car under fire and
        // `second` to the one that waits.
        Frames(2);
        CarAI& behind = AddTarget({0, 0, 6});
        RunFor(0.5f);
        go(ahead, first);
        RunFor(0.5f);
        go(behind, second);
        RunFor(guns.ResumeTime + 0.5f);
        EXPECT_FALSE(guns.Open);
        EXPECT_EQ(FireLayer(guns), "idle");

        // Whatever wreck lies in the field, a newcomer alone is fired at, and only while it is there.
        CarAI& newcomer = AddTarget({0, 0, 9});
        // The newcomer stands between the two places where wrecks may lie. A car that the guns had
        // not let go of would draw the fire in its stead.
        EXPECT_THAT(Record(newcomer, 0.5f), testing::Not(IsEmpty()));
        EXPECT_EQ(FireLayer(guns), "fire");
        newcomer.Place(kFarAway);
        RunFor(0.5f);
        EXPECT_EQ(FireLayer(guns), "idle");
    }
}

TEST_F(ContactWeapons, AWreckThatLayInTheFieldBeforeTheGunsOpenedDrawsNoFire) {
    for (const Guns& each : kGuns) {
        SCOPED_TRACE(each.weapon);
        NewRoad();
        const WeaponHelper& guns = WeaponOn(AddArmedHost(each.weapon), each.zone);
        // This car dies before the guns can take it, unlike the wrecks of the tests above, which
        // were under fire or in the field of open guns.
        Wreck(AddTarget(each.inField));
        Frames(3);
        ASSERT_FALSE(guns.Open);
        CarAI& live = AddTarget(each.alsoInField);
        // The wreck was there first but does not count as the first to come: the live car is hit
        // with the wreck still in the field.
        EXPECT_THAT(Record(live, 1.5f), testing::Not(IsEmpty()));
    }
}

TEST_F(ContactWeapons, ASawGoesBackToItsCarWhenANewcomerLeavesButAnAxeTakesOnlyCarsThatComeIn) {
    for (const auto& [weapon, turns] : {std::pair{"SideSaw", false}, {"Axe", true}}) {
        SCOPED_TRACE(weapon);
        NewRoad();
        AddArmedHost(weapon);
        CarAI& first = AddTarget({3, 0, 1.5f});
        // Shorter than the axe takes to land a blow, so the second car arrives before the first is
        // hurt.
        RunFor(0.1f);
        CarAI& second = AddTarget({3, 0, -1.5f});
        RunFor(2);
        // The saw stays with the first car, and the axe turns to the newcomer. `turns` therefore
        // gives the expected outcome of both checks.
        EXPECT_EQ(IsHurt(first), !turns);
        EXPECT_EQ(IsHurt(second), turns);
        second.Place(kFarAway);
        // With the newcomer gone, the saw still cuts the first car. The axe leaves it alone
        // although it never left the zone, until it comes in anew below.
        EXPECT_EQ(Record(first, 1).empty(), turns);
        first.Place(kFarAway);
        RunFor(0.1f);
        first.Place({3, 0, 1.5f});
        EXPECT_THAT(Record(first, 1), testing::Not(IsEmpty()));
    }
}

TEST_F(ContactWeapons, AnAxeStopsChoppingANeighbourOnceItsZoneHasClosed) {
    CarHost& host = AddArmedHost();
    const CarAI& reaper = AddTarget(kZero, "reaper");
    const WeaponHelper& axe = WeaponOn(reaper, "WRightZone");
    host.Place({3, 0, -1.5f});
    Pin(host);
    RunFor(0.1f);
    ASSERT_TRUE(axe.Open);
    CarAI& neighbour = AddTarget({3, 0, 1.5f});  // the newcomer, whom the axe turns to; the zone sees only the player
    RunFor(2);
    ASSERT_TRUE(IsHurt(neighbour));

    // Only the player leaves. The neighbour stays within the axe's swing, so nothing but the
    // closed zone can spare it.
    host.Place(kFarAway);
    RunFor(axe.ResumeTime + 0.1f);
    ASSERT_FALSE(axe.Open);
    EXPECT_THAT(Record(neighbour, 3), IsEmpty());
}

TEST_F(ContactWeapons, TheRamKnocksItsTargetAwayFromEitherSide) {
    for (const float side : {-1.f, 1.f}) {
        NewRoad();
        AddArmedHost("Glove");
        CarAI& ai = AddAI("scout", {3 * side, 0, 0});
        // The car has to outlive the blow, so that its position shows the push.
        ai.HP = kSturdy;
        ai.ToDynamic();
        ASSERT_THAT(Record(ai, 0.5f), SizeIs(1));
        // Multiplying by `side` folds both cases into one: from -3, a car knocked to -5 gives 5,
        // just as one knocked from 3 to 5.
        EXPECT_GT(ai.Position().x * side, 4.5f);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(ContactWeapons, TheRamsLessonEndsWithTheNextKillEvenInAnotherScene) {
    // The fixture marks this lesson as learned. With the flag cleared, the ram slows the game
    // down, as the scale below shows.
    PrefsStore::SetFlag("Tutorial_LR1", false);
    AddArmedHost("Glove");
    AddTarget({3, 0, 0});
    Frames(3);
    EXPECT_LT(Time::Scale(), 0.2f);

    // The scene goes in the middle of the lesson, while the callback stays with the game. `mScene`
    // must be replaced too, because `Asked` reads the calls of the scene it holds.
    mScene->GetNode().DestroyNow();
    mScene = AddBattleScene();
    Game().FinishTutorialCallback();
    EXPECT_EQ(Asked("FinishTutorialLR"), 1);
}

TEST_F(ContactWeapons, HitTheNewCarAfterARevive) {
    for (const std::string_view kind : {"sawyer", "raider", "boxer", "reaper", "brawler", "gunner"}) {
        SCOPED_TRACE(kind);
        NewRoad();
        CarHost& old = AddArmedHost();
        AddTarget({3, 0, 0.5f}, kind);
        ASSERT_THAT(Record(old, 4), testing::Not(IsEmpty()));
        // It goes without a notice of leaving, and the new car is put down in the very same place.
        old.BeAttacked(kSturdy, nullptr, kZero, {}, false);
        Frames();
        old.GetNode().DestroyNow();
        // A weapon that still held on to the old car, or took the new one for it, would leave the
        // new one unhurt.
        EXPECT_THAT(Record(AddArmedHost(), 2.5f), testing::Not(IsEmpty()));
    }
}

TEST_F(ContactWeapons, OnAICarsOnlyGunsAndRamsOpenForOtherAICars) {
    for (const auto& [kind, brawls] :
         {std::pair{"raider", true}, {"boxer", true}, {"sawyer", false}, {"reaper", false}, {"brawler", false}}) {
        NewRoad();
        AddArmedHost();
        AddTarget({-3, 0, 100}, kind);
        // Both AI cars stand 100 ahead of the player, so the player cannot be what opened the
        // zone.
        EXPECT_EQ(!Record(AddTarget({0, 0, 100}), 1.5f).empty(), brawls) << kind;
    }
}

TEST_F(ContactWeapons, IgnoreCollidersThatBelongToNoCar) {
    for (const std::string_view weapon : {"Plough", "BuzzSaw", "TwinGuns", "Blaster", "Glove", "Axe"}) {
        NewRoad();
        const CarHost& host = AddArmedHost(weapon);
        // The collider has the layer of a car body and covers the player's car, but no car
        // component belongs to it. The layer alone must not open a zone.
        Node& stray = Build(R"({"layer": "CarBody", "components": {"SphereCollider": {"radius": 6}}})");
        RunFor(1);
        for (const WeaponHelper& helper : host.GetNode().GetAllInChildren<WeaponHelper>())
            EXPECT_EQ(helper.Open, weapon == "Plough") << weapon;
        // The weapons must also cope with the collider's leaving, for which there is no car to let
        // go of.
        stray.SetPosition(kFarAway);
        Frames(3);
    }
}

TEST_F(ContactWeapons, TheTurretTurnsAfterThePlayerOnlyWithinItsReach) {
    CarHost& host = AddArmedHost();
    const WeaponHelper& turret = WeaponOn(AddTarget({0, 0, 18}, "gunner"), "WTopZone");
    // At a distance of 18 the player opens the turret's zone but is not yet shot at: the zone
    // reaches further than the fire.
    EXPECT_THAT(Record(host, 1), IsEmpty());
    EXPECT_TRUE(turret.Open);
    host.Place({6, 0, 11.2f});
    EXPECT_THAT(Record(host, 1), SizeIs(1));
    // From the gunner the player is now 6 to the right and nearly 7 behind. A yaw of 135 lies
    // midway between right, 90, and straight back, 180.
    EXPECT_NEAR(turret.WeaponObj->EulerAngles().y, 135, 1);
}

}  // namespace
}  // namespace vehicles
