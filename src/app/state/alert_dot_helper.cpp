/*
 * Keeps the marks of new items in the preferences, together with a count for each group, so that a
 * group's dot needs one lookup and no walk over its items. Weapons have a flag each, while cars
 * share one entry of indexes joined by "_". SetStateWeapon and SetStateCar change mark and count
 * together; AddCount and ReduceCount touch the count alone.
 */
#include "app/state/alert_dot_helper.h"

#include "app/state/weapon_groups.h"
#include "engine/store/prefs_store.h"

namespace app {
namespace {

constexpr std::string_view kCarGroup = "Car";
constexpr std::string_view kNewCarsKey = "AD_Car";

std::string MarkKey(std::string_view key) {
    return fmt::format("AD_{0}", key);
}

std::string CountKey(std::string_view prefix) {
    return fmt::format("AD_DotCount_{0}", prefix);
}

void Count(std::string_view prefix, int change) {
    const std::string key = CountKey(prefix);
    // A negative stored count is read as 0, and the result is held at 0 too, so taking 1 from 0
    // leaves 0.
    const int marked = std::max(0, PrefsStore::GetInt(key));
    PrefsStore::SetInt(key, std::max(0, SaturatingAdd(marked, change)));
}

std::vector<int> MarkedCars() {
    std::vector<int> cars;
    // Parts that are not numbers are passed over: "2_x_5" gives 2 and 5.
    for (const std::string& entry : Split(PrefsStore::GetString(kNewCarsKey), "_"))
        if (const auto index = TryParseInt(entry)) cars.push_back(*index);
    return cars;
}

}  // namespace

void AlertDotHelper::SetStateWeapon(bool isNew, std::string_view key, std::string_view prefix) {
    PrefsStore::SetFlag(MarkKey(key), isNew);
    Count(prefix, isNew ? 1 : -1);
}

bool AlertDotHelper::IsNew(std::string_view key) {
    return PrefsStore::GetFlag(MarkKey(key));
}

void AlertDotHelper::SetStateCar(bool isNew, int carIndex) {
    std::vector<std::string> entries;
    // The index is taken out before it may be appended, so the list names a car once at most.
    for (const int car : MarkedCars())
        if (car != carIndex) entries.push_back(std::to_string(car));
    if (isNew) entries.push_back(std::to_string(carIndex));
    PrefsStore::SetString(kNewCarsKey, Join(entries, "_"));
    Count(kCarGroup, isNew ? 1 : -1);
}

AlertDotHelper::NewCars AlertDotHelper::GetCarNewStates(int showCarIndex, bool enterByLocate) {
    NewCars sides;
    bool shownIsNew = false;
    for (const int car : MarkedCars()) {
        // The shown car counts for neither side: with 2 and 5 marked and 3 shown, both sides are
        // set.
        sides.leftHaveNew |= car < showCarIndex;
        sides.rightHaveNew |= car > showCarIndex;
        shownIsNew |= car == showCarIndex;
    }
    // Asking for the mark first matters, since SetStateCar would lower the count for an unmarked
    // car as well.
    if (shownIsNew && !enterByLocate) SetStateCar(false, showCarIndex);
    return sides;
}

bool AlertDotHelper::HaveNew(std::string_view prefix) {
    return PrefsStore::GetInt(CountKey(prefix)) > 0;
}

bool AlertDotHelper::HaveNewAll() {
    return std::ranges::any_of(kWeaponGroups, HaveNew) || HaveNew(kCarGroup);
}

void AlertDotHelper::AddCount(std::string_view prefix) {
    Count(prefix, 1);
}

void AlertDotHelper::ReduceCount(std::string_view prefix) {
    Count(prefix, -1);
}

}  // namespace app
