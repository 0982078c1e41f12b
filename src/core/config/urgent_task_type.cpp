/*
 * Turns task kinds into names and table cells into kinds, both through one list whose order must
 * follow the enumerators from 0 up.
 */
#include "core/config/urgent_task_type.h"

#include <array>

#include "core/core.h"

namespace core {
namespace {

constexpr std::array<std::string_view, 7> kNames{"accelerate", "beat",     "gem",     "hitObstacle",
                                                 "jump",       "treasure", "Quantity"};

}  // namespace

std::string_view ToString(UrgentTaskType type) {
    return type == UrgentTaskType::None ? "None" : kNames.at(static_cast<size_t>(type));
}

void ReadCell(std::string_view cell, UrgentTaskType& type) {
    type = UrgentTaskType::None;
    // The cells "gem" and "2" both give `gem`.
    for (int number = 0; number < std::ssize(kNames); ++number)
        if (cell == kNames[number] || TryParseInt(cell) == number) type = static_cast<UrgentTaskType>(number);
}

}  // namespace core
