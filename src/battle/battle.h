#pragma once

#include "popups/popups.h"
#include "progression/progression.h"

/// The battle scene, which is also the home screen.
namespace battle {

using namespace popups;
using namespace progression;

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace battle
