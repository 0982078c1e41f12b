// Every level of the campaign, played once by touch with the starting kit. The car is wrecked at each revive point,
// and revived wherever it is lost.
#include "journeys/battle_journey.h"
#include "world/elements/map_element.h"

namespace playtest {
namespace {

using enum world::MapElementType;

constexpr int kLevelsOfATheme = 10;
constexpr int kMostRevives = 30;
constexpr float kStride = 1;       // seconds of play between looks
constexpr float kWreckAhead = 40;  // wreck the car this far before a revive point, so that nothing else has yet
constexpr float kFurthest = 30;    // that a revived car may stand beyond the point, to keep clear of other cars

class EveryLevel : public BattleJourney, public testing::WithParamInterface<int> {
protected:
    /// Where the hazards of the level put a car that they have wrecked, in the order met.
    static std::vector<Vec3> RevivePoints() {
        std::vector<Vec3> points;
        for (const world::MapElement& element : Scene().Map().mapElementsNode().GetAllInChildren<world::MapElement>())
            if (std::ranges::count(std::array{Cliff, Drop, Railway, Tank}, element.type()) != 0)
                points.push_back(element.GetNode().FindChild("RebornPos")->Position());
        std::ranges::sort(points, {}, [](Vec3 point) { return point.z; });
        return points;
    }

    /// Revives the car through the death popup, and checks where it stands.
    void Revive(const std::string& what, std::optional<Vec3> point) {
        const float lostAt = Scene().Host().Position().z;
        Choose("DieLayer/AdsBtn");
        mGame->Wait(1);
        const Car& car = Scene().Host();
        SCOPED_TRACE(testing::Message() << what << " at z " << lostAt);
        EXPECT_FALSE(Game().IsDie) << "lost again at once";
        EXPECT_NEAR(car.Position().y, 0, 0.5f) << "revived off the road";
        // It may have rolled back a little as it settled.
        const float from = point ? point->z - 3 : lostAt - 10;
        EXPECT_THAT(car.Position().z, testing::AllOf(testing::Ge(from), testing::Le(from + kFurthest + 10)));
    }

    /// Plays the level from a fresh store to its finish line.
    void Finish(int level) {
        Relaunch();
        BootOnLevel(level);
        std::vector<Vec3> points = RevivePoints();
        int revives = 0;
        for (Bot::Result result; (result = Autoplay(kStride)) != Bot::Result::won;) {
            ASSERT_LT(revives, kMostRevives) << "still lost after that many revives";
            std::optional<Vec3> point;
            Car& car = Scene().Host();
            if (result == Bot::Result::timeout) {
                if (points.empty() || car.Position().z < points.front().z - kWreckAhead || car.IsProtect) continue;
                point = points.front();
                points.erase(points.begin());
                car.BeAttacked(car.HP + 1, nullptr, *point);
                ASSERT_TRUE(mGame->RunUntil([] { return Game().IsDie; }, 1));
            } else if (!points.empty() && car.Position().z > points.front().z) {
                points.erase(points.begin());  // a hazard got there first
            }
            Revive(point ? "wrecked for the revive point" : "lost", point);
            ++revives;
        }
        EXPECT_THAT(points, testing::IsEmpty()) << "revive points beyond the finish line";
        EXPECT_GT(Game().KillAICountTotal, 0) << "no car was destroyed";
    }
};

TEST_P(EveryLevel, CanBeFinishedFromEveryRevivePointAndDestroysCars) {
    const int first = GetParam() * kLevelsOfATheme + 1;
    for (int level = first; level < first + kLevelsOfATheme; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Finish(level);
    }
}

// One a theme, so that they can run side by side.
INSTANTIATE_TEST_SUITE_P(Themes, EveryLevel, testing::Range(0, 5));

}  // namespace
}  // namespace playtest
