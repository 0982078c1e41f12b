#pragma once

#include "app/app.h"

/// Cars and their weapons.
namespace vehicles {

using namespace app;

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace vehicles
