#pragma once

#include <string_view>

namespace core {

/// What an urgent task counts.
enum class UrgentTaskType { None = -1, accelerate, beat, gem, hitObstacle, jump, treasure, Quantity };

/// The member's name.
std::string_view ToString(UrgentTaskType type);
/// A member's name or its number; anything else is `None`.
void ReadCell(std::string_view cell, UrgentTaskType& type);

}  // namespace core
