/*
 * Drives a run through the finish gate and checks that the gate turns from opaque to blended once
 * passed and does not turn back, while the finish line stays opaque.
 */
#include "engine/render/mesh_renderer.h"
#include "journeys/battle_journey.h"
#include "journeys/practice_road.h"

namespace playtest {
namespace {

using BattleCamera = BattleJourney;

TEST_F(BattleCamera, AGateTurnsSeeThroughBeforeItHidesTheCarAndStaysSo) {
    PracticeRoad().Replace(LevelInfoTemplate::Require("L01"));
    mGame->Boot();
    SkipLessons();
    mGame->Down(Road());
    const Node& gate = mGame->Until("Finish/Gate");
    // A negative distance stops short of the gate. Call it with rising distances, since it waits
    // for the car to get that far.
    const auto blendAt = [&](float distancePast) {
        EXPECT_TRUE(mGame->RunUntil([&] { return Scene().Host().Position().z > gate.Position().z + distancePast; }));
        EXPECT_EQ(FindNode("Finish/Line")->Get<MeshRenderer>()->material.blend, Blend::Opaque);
        return gate.Get<MeshRenderer>()->material.blend;
    };
    EXPECT_EQ(blendAt(-5), Blend::Opaque);
    EXPECT_EQ(blendAt(4), Blend::Alpha);
    EXPECT_EQ(blendAt(25), Blend::Alpha);
}

}  // namespace
}  // namespace playtest
