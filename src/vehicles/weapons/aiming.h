#pragma once

#include "engine/base/math.h"
#include "engine/time/time.h"
#include "vehicles/vehicles.h"

namespace vehicles {

/// The turn about y that points +z along `direction`.
inline Quat Yaw(Vec3 direction) {
    return Euler(0, std::atan2(direction.x, direction.z) * kRadToDeg, 0);
}

/// This frame's part of a turret's swing.
inline Quat SwingToward(Quat from, Quat to) {
    constexpr float kSwingRate = 8;  // of the angle that is left, a second
    return Lerp(from, to, Time::Delta() * kSwingRate);
}

}  // namespace vehicles
