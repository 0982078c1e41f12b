#pragma once

#include "popups/popups.h"
#include "progression/progression.h"

/// The garage scene.
namespace garage {

using namespace popups;
using namespace progression;

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace garage
