#pragma once

#include "world/world.h"

/// Challenge mode, sign-in, urgent tasks, prompts and settings.
namespace progression {

using namespace world;

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace progression
