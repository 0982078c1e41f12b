#pragma once

#include "world/world.h"

/// The popups that end or accompany a battle.
namespace popups {

using namespace world;

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace popups
