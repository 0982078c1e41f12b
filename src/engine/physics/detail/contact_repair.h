#pragma once

#include "engine/physics/detail/shape.h"

namespace engine::detail {

/// Mends the contacts that a sliding body makes with edges that are not really there: between two boxes that abut, and
/// between the triangles of a mesh. Left alone they stop the body dead or kick it into the air.
void SmoothSeams(btDispatcher& dispatcher, const ShapeIndex& shapes);

/// Makes vehicles that bump push each other low down, and straight along or straight across. Their rounded noses would
/// otherwise ride up on one another, and one that steers into a slanted flank would squirt forward at twice its speed.
void LevelVehicleContacts(btDispatcher& dispatcher);

}  // namespace engine::detail
