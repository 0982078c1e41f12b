#pragma once

#include "engine/physics/detail/shape.h"

namespace engine::detail {

/// Mends the contacts that a sliding body makes with edges that are not really there: between two boxes that abut, and
/// between the triangles of a mesh. Left alone they stop the body dead or kick it into the air.
void SmoothSeams(btDispatcher& dispatcher, const ShapeIndex& shapes);

}  // namespace engine::detail
