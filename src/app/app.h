#pragma once

#include "core/core.h"

/// The application: start-up, the platform bridge, online services and the player's progress.
namespace app {

using namespace core;

/// Stops at the ends of the range: counts come from the store, which may hold anything.
inline int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace app
