#pragma once

#include <nlohmann/json.hpp>

#include "core/config/progress_tables.h"
#include "engine/scene/resources.h"
#include "world/map/level_data.h"

namespace playtest {

/// A short, empty map to put in the place of a level's own, so that a journey does not depend on how that is tuned.
class PracticeRoad {
public:
    /// Two river crossings without a bridge. A revived car stands beyond the one that it fell into.
    PracticeRoad& WithTwoGaps() {
        for (const int segment : {2, 4}) {
            mSegments[segment] = "Gap";
            world::WriteVector(Put("Cliff/Drop", StartOf(segment) + kSegmentLength / 2), "rb", {0, 0.3f, 13});
        }
        mLength = 400;
        return *this;
    }
    /// In the middle of the road. A revived car stands beyond it.
    PracticeRoad& WithRock() {
        world::WriteVector(Put("Cliff/CliffMeadow", 200), "rb", {0, 0.3f, 13});
        mLength = 350;
        return *this;
    }
    /// Far enough apart for each sprint to end before the next.
    PracticeRoad& WithBoosts(int count) {
        constexpr float kSpacing = 150;
        for (int i = 0; i < count; ++i, mLength += kSpacing) Put("Accelerator/BoostLane", mLength);
        return *this;
    }

    /// Before the level is first loaded.
    void Replace(const core::LevelInfoTemplate& level) {
        Put("Terminal/Finish", mLength);
        engine::Json map{{"MapElements", mElements}};
        for (int i = 0; i < std::ssize(mSegments); ++i)
            map["MapSegments"].push_back(
                {{"path", "Entities/Map/Meadow/" + mSegments[i]}, {"posZ", StartOf(i)}, {"length", kSegmentLength}});
        engine::Resources::Provide(level.JsonName, "json", map.dump());
    }

private:
    static constexpr int kSegmentLength = 40;
    static int StartOf(int segment) { return (segment - 1) * kSegmentLength; }

    engine::Json& Put(const std::string& element, float z) {
        engine::Json& entry = mElements.emplace_back(engine::Json{{"path", "Entities/MapElement/" + element}});
        world::WriteVector(entry, "p", {0, 0, z});
        world::WriteVector(entry, "r", engine::kZero);
        world::WriteVector(entry, "s", engine::Vec3(1));
        return entry;
    }

    std::vector<std::string> mSegments{6, "Avenue"};
    engine::Json mElements = engine::Json::array();
    float mLength = 60;
};

}  // namespace playtest
