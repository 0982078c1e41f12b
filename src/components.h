#pragma once

#include "battle/battle.h"
#include "engine/engine.h"
#include "garage/garage.h"

/// Lets templates name every component of the game. Each program calls it once, before it loads a scene.
inline void RegisterAllComponents() {
    engine::RegisterComponents();
    core::RegisterComponents();
    app::RegisterComponents();
    vehicles::RegisterComponents();
    world::RegisterComponents();
    popups::RegisterComponents();
    battle::RegisterComponents();
    garage::RegisterComponents();
}
