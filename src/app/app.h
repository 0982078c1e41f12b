#pragma once

#include "core/core.h"

/// The application: start-up, the platform bridge, online services and the player's progress.
namespace app {

using namespace core;

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace app
