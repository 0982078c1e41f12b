#pragma once

#include "engine/platform/java.h"

/// The class com.mervox.StandIn. The first call starts a real Java machine and introduces it to the game, as loading
/// the game's library would.
const engine::JavaClass& StandIn();
