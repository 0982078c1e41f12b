#pragma once

#include <nlohmann/json.hpp>

#include "app/state/tutorial_helper.h"
#include "engine/physics/rigid_body.h"
#include "support/app_test.h"
#include "vehicles/car/car_ai.h"
#include "vehicles/car/car_host.h"
#include "world/elements/map_element.h"
#include "world/map/game_world_map.h"

namespace world {

/// A real map with real cars, under a battle scene that records what it is asked.
class WorldTest : public AppTest {
protected:
    static constexpr int kSegmentLength = 40;

    WorldTest() {
        vehicles::RegisterComponents();
        world::RegisterComponents();
        AddMap();
    }

    /// Starts again with a new engine and an empty map.
    void NewMap() {
        Relaunch();
        AddMap();
    }

    /// An entry for the template at that path below "Entities/MapElement/".
    static Json Element(std::string_view path, Vec3 at, const Json& ownKeys = Json::object()) {
        Json entry{{"path", fmt::format("Entities/MapElement/{}", path)}};
        WriteVector(entry, "p", at);
        WriteVector(entry, "r", kZero);
        WriteVector(entry, "s", kOne);
        entry.update(ownKeys);
        return entry;
    }
    /// A loop of six meadow segments, of which the one from z 80 to 120 is `special`.
    static Json Level(const std::vector<Json>& elements = {}, std::string_view special = "Farm") {
        Json segments = Json::array();
        for (int i = 0; i < 6; ++i)
            segments.push_back({{"path", fmt::format("Entities/Map/Meadow/{}", i == 3 ? special : "Avenue")},
                                {"posZ", (i - 1) * kSegmentLength},
                                {"length", kSegmentLength}});
        return {{"MapSegments", segments}, {"MapElements", elements}};
    }

    /// The player's car, unarmed and standing still.
    CarHost& AddHost(Vec3 position = kZero) {
        CarHost& host = CarHost::Create(HostTemplate::ByIndex(1), *mMap);
        for (int slot = 0; slot < 3; ++slot) host.RefreshWeapon(slot, 0);
        host.Place(position);
        mMap->InitAIAttribute();
        mHost = host;
        return host;
    }
    /// Loads the level, and sets the player's car going from that x after `wait` seconds.
    void Race(const Json& level, float x = 0, float wait = 0) {
        mMap->Serialize(level, false);
        AddHost(kRight * x);
        RunFor(wait);
        mMap->Play();
        mHost->StartDrive();
    }
    /// Runs until the player's car is there or dead, and calls `look` after each frame.
    void DriveTo(float z, const std::function<void()>& look = [] {}) {
        const auto done = [&] {
            look();
            return mHost->die || mHost->Position().z >= z;
        };
        EXPECT_TRUE(RunUntil(done, 90)) << "stuck at " << testing::PrintToString(mHost->Position());
    }

    Node& ElementNode(int index = 0) const { return mMap->mapElementsNode().ChildAt(index); }
    /// How often the battle scene was asked that.
    int Asked(std::string_view call) const { return static_cast<int>(std::ranges::count(mScene->calls, call)); }

    Ref<RecordingBattleScene> mScene;
    Ref<GameWorldMap> mMap;
    Ref<CarHost> mHost;

private:
    void AddMap() {
        mScene = AddBattleScene();
        mMap = mScene->ccMapRoot->Add<GameWorldMap>();
    }
};

}  // namespace world
