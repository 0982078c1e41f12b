/*
 * Checks that the map keeps up with the car: road lies around it all along the drive, elements
 * wake as it nears and leave behind it, and the finish counts once. The waking test places the car
 * by hand and runs one frame a step, because the map wakes or removes at most one element in a
 * frame.
 */
#include "engine/physics/physics.h"
#include "world/world_test.h"

namespace world {
namespace {

using Streaming = WorldTest;

TEST_F(Streaming, TheRoadNeverEndsAndTheFinishIsReportedOnce) {
    int wins = 0;
    mMap->onGameCompleted.Add(mMap, [&] {
        ++wins;
        mMap->Stop();
    });
    Race(Level({Element("Terminal/Finish", kForward * 999.f)}));
    DriveTo(500);
    EXPECT_NEAR(mMap->gameProgress, 0.5f, 0.01f);
    // In each frame of the drive, rays from 5 above the car to 4 below it look for road 25 behind
    // and 98 ahead.
    DriveTo(1000, [&] {
        for (const float ahead : {-25.f, 98.f})
            ASSERT_TRUE(Physics::Raycast(mHost->Position() + Vec3(0, 5, ahead), -kUp, 9, Layers::Mask({"Road"})));
    });
    RunFor(1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(mMap->gameProgress, 1);
}

TEST_F(Streaming, ElementsWakeAndLeaveOneAFrameEachByItsOwnRule) {
    mMap->Serialize(
        Level({Element("Accelerator/RampMeadow", {-5, 0, 150}), Element("Accelerator/RampMeadow", {5, 0, 150}),
               Element("Trap/Saw", {5, 0, 160}), Element("SlowZone/Mud", {5, 0, 170})}),
        false);
    const auto elements = mMap->mapElementsNode().GetAllInChildren<MapElement>();
    const auto state = [&] {
        std::string letters;
        for (const auto& element : elements) letters += !element ? '-' : element->isRunning ? 'R' : 'w';
        return letters;
    };
    const auto frameAt = [&](float z) {
        mHost->Place(kForward * z);
        Frames();
        return state();
    };
    AddHost();
    EXPECT_EQ(frameAt(55), "wwww") << "nothing happens before the run starts";
    mMap->Play();
    // Elements wake within about 100 ahead: the ramps at 150 sleep at 49 and start at 55. A
    // repeated row gives the next element its frame. Ramps go once some 25 behind, the saw some
    // 175 behind, and the mud stays.
    for (const auto& [z, expected] : {std::pair{49.f, "wwww"},
                                      {55, "Rwww"},
                                      {55, "RRww"},
                                      {55, "RRww"},
                                      {174, "RRRw"},
                                      {174, "RRRR"},
                                      {176, "-RRR"},
                                      {176, "--RR"},
                                      {334, "--RR"},
                                      {336, "---R"},
                                      {2000, "---R"}})
        EXPECT_EQ(frameAt(z), expected) << "at " << z;
}

TEST_F(Streaming, AnElementThatIsGoneBeforeItsTurnHoldsNothingUp) {
    Race(Level({Element("Trap/Mine", {5, 0, 150}), Element("Obstacle/Cone", {5, 0, 160})}));
    // ElementNode() gives the first element, so it is the mine here and the cone once that is
    // destroyed.
    ElementNode().DestroyNow();
    DriveTo(70);
    EXPECT_TRUE(ElementNode().Get<MapElement>()->isRunning);
}

}  // namespace
}  // namespace world
