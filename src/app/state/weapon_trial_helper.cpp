/*
 * Picks a random weapon to lend from two slots that take turns, and stores the turn and the level
 * of the last offer. `GetWepaon` advances the turn itself, but the level is stored only when
 * `SetLastPopLevelIndex` is called.
 */
#include "app/state/weapon_trial_helper.h"

#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "engine/store/prefs_store.h"

namespace app {
namespace {

constexpr std::string_view kTurnKey = "WeaponTrialIndexLevelStart";
constexpr std::string_view kLastOfferKey = "LastWeaponTrialPopLevelIndex";

}  // namespace

const StoreTemplate* WeaponTrialHelper::GetWepaon() {
    const auto slots = GetTrialIndex() % 2 == 0 ? std::array{kSlotLR, kSlotT} : std::array{kSlotT, kSlotLR};
    for (const int slot : slots) {
        std::vector<const StoreTemplate*> offers = OffersOf(kWeaponGroups[slot]);
        std::erase_if(offers,
                      [](const StoreTemplate* offer) { return !CarStuffsHelper::IsOpenButLocked(*offer->Weapon); });
        // Each slot tried uses up a turn, even an empty one. From turn 4 with no side weapon to
        // lend, a top weapon is picked and the counter ends at 6, so the side weapons come first
        // again.
        AddTrialIndex();
        if (!offers.empty()) return offers[Random::Range(0, static_cast<int>(offers.size()))];
    }
    return nullptr;
}

bool WeaponTrialHelper::GetCanPop() {
    return PrefsStore::GetInt(kLastOfferKey) < GameManager::getInstance().CurrentLevel;
}

void WeaponTrialHelper::SetLastPopLevelIndex() {
    PrefsStore::SetInt(kLastOfferKey, GameManager::getInstance().CurrentLevel);
}

int WeaponTrialHelper::GetTrialIndex() {
    return PrefsStore::GetInt(kTurnKey);
}

void WeaponTrialHelper::AddTrialIndex() {
    PrefsStore::SetInt(kTurnKey, SaturatingAdd(GetTrialIndex(), 1));
}

}  // namespace app
