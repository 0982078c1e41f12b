/*
 * Drives the map's waves of rival cars and checks where they appear, what brings in the next wave
 * and which cars count as targets. A test usually loads a level with Begin, kills cars with Wreck
 * until the next wave comes, then reads positions straight from the map's CarAIs. Time passes only
 * in RunFor, RunUntil and DriveTo, so a check right after Wreck or Place sees the effect of that
 * call alone. Targets builds on the same fixture with four cars at fixed places.
 */
#include "world/world_test.h"

namespace world {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Waves : public WorldTest {
protected:
    // Commas part the cars of a wave and underscores part the waves: "scout,scout_scout" is a wave
    // of two, then a wave of one. AddHost comes after InitPlayers, as it also calls
    // InitAIAttribute on the map.
    void Begin(std::string_view cars, std::string_view directions, std::string_view types = {},
               std::string_view special = "Farm") {
        mMap->Serialize(Level({}, special), false);
        mMap->InitPlayers(cars, directions, types);
        AddHost();
    }
    CarAI& AI(size_t wave, size_t place) const { return mMap->CarAIs.at(wave).at(place); }
    // The damage is large enough to kill in one blow, the host as well as a rival.
    static void Wreck(Car& car) { car.BeAttacked(1e6f, nullptr); }
};

TEST_F(Waves, TheFirstStandsInLanesAheadAndTheRestWaitOutOfSight) {
    Begin("scout,scout,scout,scout_brawler", "1,-1,0,1_1");
    std::vector<float> lanes;
    for (const CarAI& ai : mMap->CarAIs.front()) {
        lanes.push_back(ai.Position().x);
        EXPECT_THAT(ai.Position(), IsNear(Vec3(lanes.back(), 0, 5.36f), 0.01f));
        EXPECT_EQ(ai.host, mHost);
    }
    EXPECT_THAT(lanes, testing::UnorderedElementsAre(-3, -1, 1, 3));
    mMap->Play();
    RunFor(1);
    EXPECT_GT(AI(0, 0).Position().z, 8);
    // A wave whose turn has not come keeps this far parking place even while the map plays.
    EXPECT_EQ(AI(1, 0).Position(), Vec3(100, -100, 25000));
}

TEST_F(Waves, TheLastKillBringsTheNextFromAheadAndOverAJumpBoard) {
    Begin("scout,scout_scout,scout,scout", "1,1_1,-1,1", "0_1_0_0_0");
    mMap->Play();
    Wreck(AI(0, 0));
    // CurrentAIWave counts from 1, while AI() counts waves from 0. One car of the first wave still
    // lives, so the number stays.
    EXPECT_EQ(mMap->CurrentAIWave, 1);
    // The host moves before the last kill because the new wave is placed relative to it: from z
    // 20, 52 is 32 ahead, 68 is 48 ahead and 6 is 14 behind.
    mHost->Place({0.5f, 0, 20});
    Wreck(AI(0, 1));
    EXPECT_EQ(mMap->CurrentAIWave, 2);
    EXPECT_THAT((std::array{Game().KillAICountTotal, Game().KillAICountType1}), ElementsAre(2, 1));
    for (const auto& [place, z] : {std::pair{0, 52.f}, {1, 6}, {2, 68}}) {
        EXPECT_NEAR(AI(1, place).Position().z, z, 0.01f);
        EXPECT_GE(std::abs(AI(1, place).Position().x - 0.5f), 3);
    }
    ASSERT_EQ(mMap->AccelerateBoards.size(), 1u);
    // The board lies 4 behind the host and 10 in front of the chaser, which has to cross it.
    EXPECT_NEAR(mMap->AccelerateBoards.front()->Position().z, 16, 0.01f);
    const CarAI& chaser = AI(1, 1);
    EXPECT_TRUE(RunUntil([&] { return chaser.Position().z > 22 && chaser.Position().y > 1.5f; }, 1)) << "it leaps in";
}

TEST_F(Waves, NoCarIsPutOverAHole) {
    Begin("scout_scout", "1_1", "0_0", "Gap");
    // A car 32 ahead of z 66 would stand at 98, inside the special segment from 80 to 120, so it
    // is put further on.
    mHost->Place(kForward * 66.f);
    Wreck(AI(0, 0));
    EXPECT_THAT(AI(1, 0).Position().z, FloatNear(106, 1));
}

TEST_F(Waves, AfterAReviveTheyChaseTheNewCarAndLaterOnesArriveAtRest) {
    Begin("scout_scout_scout", "1_-1_1", "0_0_0");
    mMap->Play();
    Wreck(AI(0, 0));
    // A Ref turns false once its object is destroyed, which is how the check after the revive sees
    // that the board is gone.
    const Ref<Node> board = mMap->AccelerateBoards.front();
    Wreck(mHost);
    mMap->StopByHostDie();
    RunFor(3);
    EXPECT_LT(Length(AI(1, 0).mainRigidbody().Velocity()), 1);

    // The dead car leaves the map before its node goes, and the new host exists before
    // StartByReborn sets the rivals going again.
    mMap->RemoveCar(mHost);
    mHost->GetNode().Destroy();
    AddHost(kForward * 40.f);
    mMap->StartByReborn();
    RunFor(2);
    EXPECT_FALSE(board);
    EXPECT_EQ(AI(1, 0).host, mHost);
    Wreck(AI(1, 0));
    RunFor(1);
    EXPECT_NEAR(AI(2, 0).Position().y, 0, 0.2f);
}

TEST_F(Waves, OneThatComesWhileThePlayerIsDownWaitsForTheRevive) {
    Begin("scout_scout", "1_1", "0_0");
    mMap->Play();
    mMap->StopByHostDie();
    Wreck(AI(0, 0));
    RunFor(3);
    // It still stands where it arrived, 32 ahead of the host at the origin.
    EXPECT_NEAR(AI(1, 0).Position().z, 32, 0.5f);
    EXPECT_GT(mMap->FindRevivePoint(AI(1, 0).Position()).z, 37) << "the new car is not put down on it";
    mMap->StartByReborn();
    RunFor(1);
    EXPECT_GT(AI(1, 0).Position().z, 35);
}

TEST_F(Waves, AStragglerIsBroughtBackOnceAndCatchesUp) {
    Begin("scout", "1", "0");
    mMap->Play();
    mHost->StartDrive();
    DriveTo(150);
    AI(0, 0).Place(mHost->Position() - kForward * 55.f);
    RunFor(6);
    EXPECT_NEAR(AI(0, 0).Position().z, mHost->Position().z, 6);
    EXPECT_EQ(mMap->AccelerateBoards.size(), 1u);
}

TEST_F(Waves, ABadRowIsRefusedBeforeAnyCarIsMade) {
    for (const auto& [cars, directions, column] : {std::tuple{"", "", "\"AIs\""},
                                                   {"scout,ghost", "1,1", "\"ghost\""},
                                                   {"scout_scout", "1,1", "\"AIsDirection\""},
                                                   {"scout", "ahead", "\"AIsDirection\""}})
        EXPECT_THAT([&] { mMap->InitPlayers(cars, directions); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(column)));
    // The second row names a good car before the unknown one, so an empty list shows that a row is
    // checked whole first.
    EXPECT_TRUE(mMap->cars().empty());
}

class Targets : public Waves {
protected:
    Targets() {
        Begin("scout,scout,scout,scout", "1,1,1,1");
        // The squared distances from the origin are 1, 100, 9 and 121. With a limit of 100, place
        // 1 is just inside and place 3 outside, while place 0 is near but behind.
        for (const auto& [place, at] : {std::pair{0, Vec3(0, 0, -1)}, {1, {6, 0, 8}}, {2, {3, 0, 0}}, {3, {0, 0, 11}}})
            AI(0, place).Place(at);
    }
    Ref<Car> Mark(bool show = true) const {
        mMap->SetFrontConeAreaAISkillHint(kZero, 100, show);
        return mMap->GetNearestCarAI();
    }
};

TEST_F(Targets, AreTheLivingWithinASquaredRadiusInTheOrderTheyWereAdded) {
    // With this state set beforehand, the marks below ask for no tutorial board.
    TutorialHelper::SetTState();
    EXPECT_THAT(mMap->GetOneAreaCar(kZero, 100), ElementsAre(&AI(0, 0), &AI(0, 1), &AI(0, 2)));
    EXPECT_EQ(Mark(), &AI(0, 1)) << "the first that is not behind, rather than the nearest";
    EXPECT_TRUE(AI(0, 1).Get<RecordingBattleScene::Marker>()->shown);
    EXPECT_FALSE(Mark(false));
    EXPECT_FALSE(AI(0, 1).Get<RecordingBattleScene::Marker>()->shown);
    Wreck(AI(0, 1));
    EXPECT_EQ(Mark(), &AI(0, 2));

    // The host stands at the origin, so the squared distance is exactly 100 here and 121 in the
    // next check.
    EXPECT_EQ(mMap->GetHostTarget(kForward * 10.f, 100), mHost);
    EXPECT_FALSE(mMap->GetHostTarget(kForward * 11.f, 100));
    Wreck(mHost);
    EXPECT_FALSE(mMap->GetHostTarget(kZero, 100));
    EXPECT_EQ(Asked("ShowTutorialBoard T"), 0);
}

TEST_F(Targets, OpenTheSkillLessonOnceEachAndItEndsInWhateverSceneIsThere) {
    // The repeated mark opens nothing new, but hiding it lets the next one open the lesson again,
    // which makes two.
    for (const bool show : {true, true, false, true}) Mark(show);
    EXPECT_EQ(Asked("ShowTutorialBoard T"), 2);
    EXPECT_TRUE(Game().IsSlowTime);

    mScene->GetNode().DestroyNow();
    // The new scene starts with no recorded calls, so the count below shows that the callback
    // reached this one.
    mScene = AddBattleScene();
    Game().FinishTutorialCallback();
    EXPECT_EQ(Asked("FinishTutorialT"), 1);
}

}  // namespace
}  // namespace world
