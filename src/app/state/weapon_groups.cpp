/*
 * Builds a slot's offers from numbered store keys, and searches them by store index.
 */
#include "app/state/weapon_groups.h"

#include "core/config/global_template.h"

namespace app {

std::vector<const StoreTemplate*> OffersOf(std::string_view group) {
    std::vector<const StoreTemplate*> offers;
    // Numbers start at 1: a `WTCount` of 3 gives WT1, WT2 and WT3, and 0 gives an empty list.
    const int count = GlobalTemplate::Int(fmt::format("{}Count", group));
    for (int number = 1; number <= count; ++number)
        offers.push_back(&StoreTemplate::Require(fmt::format("{}{}", group, number)));
    return offers;
}

const StoreTemplate* FindOffer(int slot, int index) {
    for (const StoreTemplate* offer : OffersOf(kWeaponGroups.at(slot)))
        if (offer->Index == index) return offer;
    return nullptr;
}

}  // namespace app
