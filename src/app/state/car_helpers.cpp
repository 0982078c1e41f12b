/*
 * Decides which car is in use and which ones are open or unlocked, from the stored flags, the car
 * table and the game manager's temporary state. Opening comes before unlocking: a stored unlock
 * counts once the car is open, and SetIsUnlock opens the car if needed. IsFreeAll overrides both
 * checks without writing anything.
 */
#include "app/state/car_helpers.h"

#include "app/state/game_manager.h"
#include "engine/store/prefs_store.h"

namespace app {
namespace {

constexpr std::string_view kUsedCarKey = "UsedCarIndex";
constexpr std::string_view kAdsCountKey = "GotAdsCount";

int CarCount() {
    return GlobalTemplate::Int("CarCount");
}

std::string OpenKey(const CarTemplate& car) {
    return fmt::format("CarOpenState_{0}", car.key);
}

std::string UnlockKey(const CarTemplate& car) {
    return fmt::format("CarUnlockState_{0}", car.key);
}

// Cars given as a reward stay closed until a flag is stored, even at level 0.
bool IsOpenFromTheStart(const CarTemplate& car) {
    return car.OpenType != CarTemplate::kOpenedByReward && car.OpenLevel <= 0;
}

}  // namespace

int CarIndexHelper::GetUsed(bool baseTrial) {
    const GameManager& game = GameManager::getInstance();
    // Indexes count from 1, so 0 in either of these two members means that no such car is set.
    if (baseTrial && game.TrialCarIndex > 0) return game.TrialCarIndex;
    if (game.mShowCarIndex > 0) return game.mShowCarIndex;
    const int stored = PrefsStore::GetInt(kUsedCarKey, 1);
    // With 8 cars, a stored 9 or 0 falls back to car 1.
    return stored >= 1 && stored <= CarCount() ? stored : 1;
}

void CarIndexHelper::SetUsed(int index) {
    PrefsStore::SetInt(kUsedCarKey, index);
}

void CarIndexHelper::ClearTrial() {
    GameManager::getInstance().TrialCarIndex = 0;
}

bool CarUnlockHelper::GetIsOpen(const CarTemplate& car) {
    return GameManager::getInstance().IsFreeAll || IsOpenFromTheStart(car) || PrefsStore::GetFlag(OpenKey(car));
}

void CarUnlockHelper::SetOpen(const CarTemplate& car) {
    // Such a car needs no flag, and returning here also keeps it from being tracked as newly
    // opened.
    if (IsOpenFromTheStart(car)) return;
    GameManager::getInstance().TrackItemsUnlock("open", car.key, 0);
    PrefsStore::SetFlag(OpenKey(car), true);
}

bool CarUnlockHelper::GetIsUnlock(const CarTemplate& car) {
    // Level 0 with no adverts to watch is owned at once; level 0 with 3 adverts is open but still
    // needs its unlock flag.
    const bool free = IsOpenFromTheStart(car) && car.UnlockAds <= 0;
    return GameManager::getInstance().IsFreeAll || free || (PrefsStore::GetFlag(UnlockKey(car)) && GetIsOpen(car));
}

void CarUnlockHelper::SetIsUnlock(const CarTemplate& car) {
    if (!GetIsOpen(car)) SetOpen(car);
    PrefsStore::SetFlag(UnlockKey(car), true);
}

const CarTemplate* CarUnlockHelper::GetCanOpenCar() {
    for (int index = 1; index <= CarCount(); ++index) {
        const CarTemplate& car = CarTemplate::ByIndex(index);
        // The lowest index wins, and reward cars are passed over because they are opened another
        // way.
        if (!GetIsOpen(car) && car.OpenType != CarTemplate::kOpenedByReward) return &car;
    }
    return nullptr;
}

int CarUnlockHelper::GetAdsCount() {
    return PrefsStore::GetInt(kAdsCountKey);
}

void CarUnlockHelper::SetAdsCount(int count) {
    PrefsStore::SetInt(kAdsCountKey, count);
}

}  // namespace app
