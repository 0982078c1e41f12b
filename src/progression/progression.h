#pragma once

#include "world/world.h"

/// Challenge mode, sign-in, urgent tasks, prompts and settings.
namespace progression {

using namespace world;

}  // namespace progression
