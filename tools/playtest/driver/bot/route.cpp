#include "playtest/driver/bot/route.h"

#include <array>
#include <span>

namespace playtest {
namespace {

constexpr float kLaneWidth = 0.5f;
constexpr int kLanes = 27;  // out to 6.5 on either side, where the car's flank nears the wall
constexpr float kStepSeconds = 0.1f;
constexpr int kSteps = 22;
constexpr int kAimStep = 2;  // the car trails its target by about this many steps

// The car, with a margin.
constexpr float kHalfWidth = 1.7f, kHalfLength = 2.8f;
constexpr float kSidewaysShare = 0.5f;  // of the forward speed
constexpr float kSpeedChange = 14;      // units a second, each second
constexpr float kFlightSeconds = 1, kJumpHeight = 3;

// Weights, as in `Patch`.
constexpr float kHole = 10;
constexpr float kRampEdge = 0.1f;
constexpr float kSwerve = 0.0003f;     // for the square of the lanes changed in a step
constexpr float kOffTarget = 0.0012f;  // for each unit and step
constexpr float kOffCenter = 0.0001f;
constexpr float kCloseShave = 0.05f;  // share of a hazard's weight for passing within a unit of it

/// The best way found into one lane at one moment.
struct Way {
    float cost = kInfinity;
    float risk = 0;
    int aimLane = 0;
    float landingZ = -kInfinity;  // a ramp carries it this far
};

struct Ground {
    float risk = 0;
    float lowRisk = 0;  // of holes, and of what a jump clears
    bool isRamp = false;
};

constexpr int kMiddleLane = kLanes / 2;

float LaneX(int lane) {
    return static_cast<float>(lane - kMiddleLane) * kLaneWidth;
}

/// How far `value` lies outside the range; inside it, minus the way to its nearer end.
float Outside(float value, float low, float high) {
    return std::max(low - value, value - high);
}

/// How far ahead of or behind the patch, where it will be by then, the car is at `z`; negative within it.
float OutsideAlong(const Patch& patch, float z, float seconds) {
    return Outside(z - (patch.velocity * seconds).z, patch.bounds.min.z, patch.bounds.max.z);
}

/// Adds what one patch, where it will be by then, makes of the ground at (x, z). It must lie within a car's length
/// along the road: `dz` is its `OutsideAlong`.
void Weigh(const Patch& patch, float x, float dz, float seconds, Ground& ground) {
    const Vec3 shift = patch.velocity * seconds;
    const float dx = Outside(x - shift.x, patch.bounds.min.x, patch.bounds.max.x);
    if (patch.kind == Patch::Kind::Hazard) {
        const float gap = dx - kHalfWidth - std::abs(patch.velocity.x) * kStepSeconds;
        // Deeper in is worse, so that a hit that cannot be avoided still has a way out.
        float& risk = patch.bounds.max.y < kJumpHeight ? ground.lowRisk : ground.risk;
        if (gap < 1) risk += patch.weight * (gap < 0 ? 1 - std::max(gap, -3.f) / 3 : kCloseShave);
    } else if (patch.kind == Patch::Kind::Prize) {
        if (dx < 0 && dz < 0) ground.risk -= patch.weight;
    } else if (std::abs(dx) < kHalfWidth * 0.75f) {
        ground.risk += kRampEdge;
    } else {
        ground.isRamp |= dx < 0 && dz < 0;
    }
}

/// A patch that lies within a car's length of a row, and how far along the road from it.
struct Near {
    const Patch* patch;
    float dz;
};

Ground Survey(const Lookout::RoadRow& road, std::span<const Near> near, float x, float seconds) {
    Ground ground;
    for (const auto [patch, dz] : near) Weigh(*patch, x, dz, seconds, ground);
    constexpr float kRoadHalfWidth = 7.5f;
    for (const float side : {-kHalfWidth, 0.f, kHalfWidth})
        if (!road.IsRoad(Clamp(x + side, -kRoadHalfWidth, kRoadHalfWidth))) ground.lowRisk += kHole;
    return ground;
}

using Ways = std::array<Way, kLanes>;

/// The cheapest way into each lane, one step further on, at `z` and `speed`.
/// `near` is room for the patches of one row, kept from step to step.
Ways Advance(const Lookout& lookout, const Approach& approach, const Ways& ways, int step, float z, float speed,
             std::vector<Near>& near) {
    const int reach = std::max(1, ToInt(std::round(speed * kSidewaysShare * kStepSeconds / kLaneWidth)));
    const float seconds = static_cast<float>(step) * kStepSeconds;
    // What lies further along than a car's length counts for no lane of the row.
    near.clear();
    for (const Patch& patch : lookout.Patches())
        if (const float dz = OutsideAlong(patch, z, seconds); !(dz > kHalfLength)) near.push_back({&patch, dz});
    const Lookout::RoadRow road = lookout.RowAt(z);
    Ways next;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float x = LaneX(lane);
        const Ground ground = Survey(road, near, x, seconds);
        const float pull = approach.fightX ? kOffTarget * std::abs(x - *approach.fightX) : kOffCenter * std::abs(x);
        for (int from = std::max(lane - reach, 0); from <= std::min(lane + reach, kLanes - 1); ++from) {
            Way way = ways[from];
            const float risk = ground.risk + (z > way.landingZ ? ground.lowRisk : 0);
            way.risk += risk;
            way.cost += risk + pull + kSwerve * static_cast<float>((lane - from) * (lane - from));
            if (step <= kAimStep) way.aimLane = lane;
            if (ground.isRamp) way.landingZ = z + speed * kFlightSeconds;
            if (way.cost < next[lane].cost) next[lane] = way;
        }
    }
    return next;
}

}  // namespace

Route PlanRoute(const Lookout& lookout, const Approach& approach) {
    constexpr float kAirborne = 0.6f;

    float z = approach.position.z;
    float speed = approach.speed;
    Ways ways;
    std::vector<Near> near;
    Way& start = ways[Clamp(ToInt(std::round(approach.position.x / kLaneWidth)) + kMiddleLane, 0, kLanes - 1)];
    start.cost = 0;
    if (approach.position.y > kAirborne) start.landingZ = z + speed * kFlightSeconds * 0.7f;

    for (int step = 1; step <= kSteps && z < approach.position.z + Lookout::kSight; ++step) {
        speed = MoveTowards(speed, approach.wantedSpeed, kSpeedChange * kStepSeconds);
        z += speed * kStepSeconds;
        ways = Advance(lookout, approach, ways, step, z, speed, near);
    }
    const Way& best = *std::ranges::min_element(ways, {}, &Way::cost);
    return {LaneX(best.aimLane), best.risk};
}

}  // namespace playtest
