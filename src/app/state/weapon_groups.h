#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "core/config/weapon_tables.h"

namespace app {

/// The numbers of the weapon slots, as `StoreTemplate::Slot` has them.
inline constexpr int kSlotFR = 0;
inline constexpr int kSlotLR = 1;
inline constexpr int kSlotT = 2;
/// By slot: the prefix of its store keys, which also names its red-dot counter.
inline constexpr std::array<std::string_view, 3> kWeaponGroups{"WFR", "WLR", "WT"};

/// A group's offers, in the order in which they are shown and opened.
std::vector<const StoreTemplate*> OffersOf(std::string_view group);
/// Null when the slot has no weapon of that store index.
const StoreTemplate* FindOffer(int slot, int index);

}  // namespace app
