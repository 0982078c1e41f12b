#pragma once

#include "core/ui/view.h"
#include "popups/popups.h"
#include "progression/progression.h"

/// The battle scene, which is also the home screen.
namespace battle {

using namespace popups;
using namespace progression;
using core::View;  // not a camera's

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace battle
