#pragma once

#include <optional>

#include "playtest/driver/bot/lookout.h"

namespace playtest {

/// Where the car is, and how it would like to go on.
struct Approach {
    Vec3 position;
    float speed = 0;              ///< now, in units a second
    float wantedSpeed = 0;        ///< which it is changing to
    std::optional<float> fightX;  ///< from where its weapons reach an enemy
};

struct Route {
    float x = 0;     ///< to steer for now
    float risk = 0;  ///< the weights of what it meets on the way; prizes count against it
};

/// The best way through the next two seconds or so, over a grid of lanes and moments.
Route PlanRoute(const Lookout& lookout, const Approach& approach);

}  // namespace playtest
