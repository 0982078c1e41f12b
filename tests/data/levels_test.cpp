/*
 * Builds the map of every level row and checks its road, hazards, first wave and tasks against
 * what play needs. The tests that go level by level hand a lambda to ForEachLevel, which loads a
 * map, runs the checks on it and destroys it before the next. Holes, open road and walls are found
 * by raycasts into the physics layers, so it is the built colliders that count. The trap test
 * loads maps at chosen level numbers instead, and the floor test builds one node out of the scene
 * file.
 */
#include <nlohmann/json.hpp>

#include "app/state/item_manager.h"
#include "data/data_test.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "world/elements/hazards.h"
#include "world/map/game_world_map.h"
#include "world/map/game_world_utils.h"

namespace world {
namespace {

using enum MapElementType;

constexpr float kCruise = 29.3f;
constexpr float kSafeStart = 90;
constexpr float kViewBehind = 25;

class Levels : public DataTest {
protected:
    /// Loads each level in turn.
    static void ForEachLevel(const std::function<void(const LevelInfoTemplate&, GameWorldMap&)>& check) {
        // An ASSERT inside the check leaves only the lambda, so the map is still destroyed and the
        // remaining levels are still looked at.
        for (const LevelInfoTemplate* row : LevelInfoTemplate::Lis()) {
            SCOPED_TRACE(row->key);
            GameWorldMap& map = Node::Create("MapRoot").Add<GameWorldMap>();
            map.Serialize(*row, true);
            check(*row, map);
            // The map has to go at once, or its colliders would answer the rays cast for the next
            // level.
            map.GetNode().DestroyNow();
        }
    }
    static std::vector<Ref<MapElement>> ElementsOf(GameWorldMap& map, std::initializer_list<MapElementType> types) {
        std::vector<Ref<MapElement>> found = map.GetNode().GetAllInChildren<MapElement>();
        std::erase_if(found, [&](const MapElement& each) { return std::ranges::count(types, each.type()) == 0; });
        return found;
    }
    static bool IsBelow(Vec3 point, std::initializer_list<std::string_view> layers) {
        // The height of the point is ignored: the ray starts at y 20 and ends at y -1, so it finds
        // road at level 0 as well as things standing on it.
        return Physics::Raycast({point.x, 20, point.z}, -kUp, 21, Layers::Mask(layers)).has_value();
    }
};

TEST_F(Levels, TheirRoadsStreamUnseenAndEndInAFinishLine) {
    ForEachLevel([](const LevelInfoTemplate& row, GameWorldMap& map) {
        const Json& level = *Resources::LoadJson(row.JsonName);
        // The first segment lies wholly behind zero. With lengths of 40 the expected posZ runs
        // -40, 0, 40 and so on, each segment starting where the last one ended.
        int end = -level["MapSegments"][0]["length"].get<int>(), longest = 0;
        for (const Json& segment : level["MapSegments"]) {
            EXPECT_EQ(segment["posZ"], end);
            end += segment["length"].get<int>();
            longest = std::max<int>(longest, segment["length"]);
        }
        // Even with the longest segment taken away, the road must outreach the view ahead plus the
        // stretch still seen behind the car.
        EXPECT_GT(map.mapLength - static_cast<float>(longest), map.cycleMapViewDistance + kViewBehind);
        EXPECT_TRUE(
            std::ranges::is_sorted(level["MapElements"], {}, [](const Json& each) -> float { return each["pz"]; }));
        // At this speed the limits allow a length of 879 to about 1760 units.
        EXPECT_THAT(map.length / kCruise, testing::AllOf(testing::Ge(30), testing::Le(60.1f)));
    });
}

TEST_F(Levels, TheyStartInPeaceAndTogetherHoldEveryType) {
    std::set<MapElementType> types;
    // The set lies outside the lambda because no single level needs to hold every type; only the
    // sum over all levels is compared.
    ForEachLevel([&](const LevelInfoTemplate& row, GameWorldMap& map) {
        // Waves are split by underscores and cars within a wave by commas, so "3,4_5" gives the
        // keys 3 and 4 here.
        for (const std::string& key : Split(Split(row.AIs, "_").front(), ","))
            EXPECT_EQ(AITemplate::Require(key).WT, "") << "a turret in the first wave";
        for (const MapElement& hazard : ElementsOf(map, {Trap, Cliff, Drop}))
            EXPECT_GT(hazard.GetNode().Position().z, kSafeStart);
        for (const MapElement& element : map.GetNode().GetAllInChildren<MapElement>()) types.insert(element.type());
    });
    EXPECT_EQ(types.size(), 18u);
}

TEST_F(Levels, EveryHoleHasADropZoneAndEveryRevivePointIsOnOpenRoad) {
    ForEachLevel([](const LevelInfoTemplate&, GameWorldMap& map) {
        // As the first segment starts before zero, the laid road ends short of mapLength. For a
        // mapLength of 400 and segments of 40, it runs from -40 to 360.
        const float laid = map.mapLength - 40;
        for (float z = 1; z < laid; z += 5) {
            for (const float x : {-7.f, 0.5f, 7.f}) {
                if (IsBelow({x, 0, z}, {"Road"})) continue;
                // Where no road is found, a ray from 20 below up to road level must meet a sensor
                // that belongs to a drop element, or a car could fall through unnoticed.
                const auto hit = Physics::Raycast({x, -20, z}, kUp, 20, Layers::Mask({"Sensor"}));
                ASSERT_TRUE(hit && hit->collider->Get<MapElementDrop>()) << x << ", " << z;
                // A level with a hole needs all its road laid from the start, past the finish and
                // the view beyond it.
                ASSERT_GT(laid, map.length + map.cycleMapViewDistance) << "the hole would come round again";
            }
        }
        for (const MapElement& element : ElementsOf(map, {Cliff, Drop, Railway, Tank})) {
            const Vec3 point = element.GetNode().FindChild("RebornPos")->Position();
            EXPECT_LT(point.z, map.length);
            // Looks at 28 points, from 3 behind the revive point to 24 ahead, so that a revived
            // car has room to settle and pull away. Points past the laid road pass the road check,
            // as there is nothing there yet to hit.
            for (float ahead = -3; ahead < 25; ahead += 1) {
                const Vec3 at = point + kForward * ahead;
                EXPECT_TRUE(at.z > laid || IsBelow(at, {"Road"})) << point.z;
                EXPECT_FALSE(IsBelow(at, {"Obstacle"})) << point.z;
            }
        }
    });
}

// The level goes on counting past the last row, and so does the traps' damage.
TEST_F(Levels, TrapsHitHarderAsTheLevelsComeRound) {
    const int total = ItemManager::Instance().TotalLevel;
    float ratio = 0;
    // With 50 levels these are 1, 50, 60 and 160, so the last two lie beyond the table.
    for (const int level : {1, total, total + 10, 3 * total + 10}) {
        SCOPED_TRACE(level);
        // The number must be set before the row is looked up, since GetFakeLevelIndex takes no
        // level and works from the game's own state.
        Game().SetLevelIndex(level);
        GameWorldMap& map = Node::Create("MapRoot").Add<GameWorldMap>();
        map.Serialize(*Game().GetLevelInfoTemplate(Game().GetFakeLevelIndex(true)), false);
        // The exchange stores this ratio and hands back the one before, so each level must beat
        // the last, and the first must beat 0.
        EXPECT_GT(map.TrapAPRatio, std::exchange(ratio, map.TrapAPRatio));
        map.GetNode().DestroyNow();
    }
}

// No more road is laid after the win, so a floor with walls comes on under the car there. Any earlier, it would close
// the holes, so the scene keeps it off.
TEST_F(Levels, TheFloorForTheDriveAfterTheWinCarriesTheCarOnBetweenWalls) {
    std::optional<Json> floor;
    // A std::function, because the search calls itself for the children. If several nodes had the
    // name, the last one visited would win.
    std::function<void(const Json&)> find = [&](const Json& node) {
        if (node.value("name", "") == "CommonCollider") floor = node;
        for (const Json& child : node.value("children", Json::array())) find(child);
    };
    find(*Resources::LoadJson("Scenes/GameScene"));
    ASSERT_TRUE(floor);
    // A missing "active" counts as true, so the scene has to switch the floor off explicitly.
    EXPECT_FALSE(floor->value("active", true)) << "it would close the holes";
    (*floor)["active"] = true;
    constexpr float kWonAt = 700;
    Build(floor->dump()).SetPosition({0, 0, kWonAt});
    // Placed at 700, the floor is probed at z 695, 700, 1000 and 3700: just behind the car, under
    // it, and far down the road.
    for (const float ahead : {-5.f, 0.f, 300.f, 3000.f}) {
        const float z = kWonAt + ahead;
        for (const float x : {-7.5f, 0.f, 7.5f}) {
            const auto ground = Physics::Raycast({x, 10, z}, -kUp, 20, Layers::Mask({"Road"}));
            ASSERT_TRUE(ground) << x << ", " << ahead;
            EXPECT_NEAR(ground->point.y, 0, 0.05f);
        }
        for (const float y : {0.5f, 8.f})
            for (const Vec3 side : {kRight, -kRight}) {
                // Cast from the middle of the road both low and high, so that a wall too short for
                // a bouncing car is found as well.
                const auto wall = Physics::Raycast({0, y, z}, side, 20, Layers::Mask({"Boundary"}));
                ASSERT_TRUE(wall) << y << ", " << ahead;
                EXPECT_GE(wall->distance, 8) << "the road is 16 wide";
            }
    }
}

TEST_F(Levels, TheyOfferEnoughForTheirTasks) {
    ForEachLevel([](const LevelInfoTemplate& row, GameWorldMap& map) {
        if (row.UrgentTask == nullptr) return;
        const std::vector<std::string> cars = Split(row.SpecificType, "_");
        // Every car counts for beat, and those of type "1" count for gem too: "1_2_1" offers 3 and
        // 2.
        std::map<UrgentTaskType, size_t> offered{{UrgentTaskType::beat, cars.size()},
                                                 {UrgentTaskType::gem, std::ranges::count(cars, "1")}};
        for (const MapElement& obstacle : ElementsOf(map, {Obstacle}))
            offered[UrgentTaskType::hitObstacle] += obstacle.GetNode().GetAllInChildren<RigidBody>().size();
        // A strip pushes every 0.3 s, which is about every 11 units.
        for (const MapElement& strip : ElementsOf(map, {Accelerator}))
            offered[UrgentTaskType::accelerate] += 1 + GameWorldUtils::CalcMapSegmentLength(strip.GetNode()) / 11;
        // A task type for which nothing was counted reads as 0 from the map, and so fails for any
        // target above that.
        EXPECT_GE(offered[row.UrgentTask->type], row.UrgentTask->value);
    });
}

}  // namespace
}  // namespace world
