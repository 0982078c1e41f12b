#pragma once

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "battle/scene/game_scene.h"

namespace engine {
class Collider;
}

namespace vehicles {
class Car;
}

namespace playtest {

using namespace app;

/// A patch of the road, seen from above, that is worth seeking or avoiding.
struct Patch {
    enum class Kind { Hazard, Prize, Ramp };

    Kind kind = Kind::Hazard;
    Bounds bounds;
    Vec3 velocity;
    float weight = 0;  ///< how much it matters, in shares of the car's hit points
};

/// What the bot sees of the road ahead: no further than a player does, and of moving things only how they move now.
class Lookout {
public:
    static constexpr float kSight = 80;

    /// Call it now and then while the run goes on.
    void Look(const battle::GameScene& scene);

    const std::vector<Patch>& Patches() const { return mPatches; }
    /// What the rays find of one row across the road, each spot looked at the first time it is asked of.
    class RoadRow {
    public:
        /// There is road under that point of the row, which lies within 16 units of the middle.
        bool IsRoad(float x) const;

    private:
        friend class Lookout;
        RoadRow(std::array<signed char, 64>& spots, int number) : mSpots(spots), mNumber(number) {}

        std::array<signed char, 64>& mSpots;  // unknown, road or none
        int mNumber;                          // along the road
    };

    /// The row across the road at `z`.
    RoadRow RowAt(float z) const;

private:
    struct Sighting {
        Vec3 center;
        Bounds swept;  // everywhere it has been
    };

    void Note(const engine::Collider& collider, const vehicles::Car& car, float seconds);
    void NoteHazard(const engine::Collider& collider, float weight, float seconds);

    std::vector<Patch> mPatches;
    std::map<uint64_t, Sighting> mSightings;  // by the collider's serial
    // Planning asks thousands of times a look, so the answers are kept in rows across the road.
    mutable std::unordered_map<int, std::array<signed char, 64>> mRoad;  // by the row's number along the road
    double mLastLook = 0;
};

}  // namespace playtest
