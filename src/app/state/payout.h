#pragma once

#include <string_view>

#include "app/app.h"

namespace app {

/// How the HUD's counter follows a payment, in seconds of real time.
inline constexpr float kHudCountSeconds = 0.8f;
inline constexpr float kHudCountDelay = 0.25f;

/// Adds the amount at once, and lets the HUD's counter catch up, late enough for a swarm to reach it.
void PayCash(int amount, std::string_view reason);
void PayDiamonds(int amount, std::string_view reason);

}  // namespace app
