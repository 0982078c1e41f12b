/*
 * Stores which weapons each car carries, and which weapons are open, unlocked and at what level. A
 * kit is one line of text with an index for each slot, read by ParseKit and written by KitText. A
 * weapon on trial lives in the game manager and is laid over the stored values when they are read.
 * Writes start from the stored values, so a trial does not leak into the preferences.
 */
#include "app/state/car_stuffs_helper.h"

#include "app/state/car_helpers.h"
#include "app/state/game_manager.h"
#include "engine/store/prefs_store.h"

namespace app {
namespace {

using Kit = std::array<int, kWeaponGroups.size()>;

std::string KitKey() {
    // Car 7 uses "UsedCarStuffs_007". Passing false ignores a car on loan, so the kit is not the
    // loaned car's.
    return fmt::format("UsedCarStuffs_{:03}", CarIndexHelper::GetUsed(false));
}

std::string OpenKey(std::string_view weaponKey) {
    return fmt::format("WeaponOpenState_{0}", weaponKey);
}

std::string UnlockKey(std::string_view weaponKey) {
    return fmt::format("UnlockState_{0}", weaponKey);
}

std::string LevelKey(const StoreTemplate& offer) {
    return fmt::format("CarStuffsLevel_{0}", offer.Weapon->key);
}

// Accepts a kit whole or not at all: it needs one part for each slot, and each part is 0 for an
// empty slot or the index of an offer in that slot. "1_3" fails for its length.
std::optional<Kit> ParseKit(std::string_view text) {
    const std::vector<std::string> parts = Split(text, "_");
    Kit kit;
    if (parts.size() != kit.size()) return std::nullopt;
    for (int slot = 0; slot < std::ssize(kit); ++slot) {
        const std::optional<int> index = TryParseInt(parts[slot]);
        if (!index || (*index != 0 && FindOffer(slot, *index) == nullptr)) return std::nullopt;
        kit[slot] = *index;
    }
    return kit;
}

std::string KitText(const Kit& kit) {
    // ParseKit puts the first part into slot 0, the second into slot 1 and so on, so this order
    // has to agree with the slot numbers.
    return fmt::format("{}_{}_{}", kit[kSlotFR], kit[kSlotLR], kit[kSlotT]);
}

Kit StoredKit() {
    if (const auto stored = ParseKit(PrefsStore::GetString(KitKey()))) return *stored;
    // A missing or refused kit gives car 1 its starting weapons and other cars empty slots.
    // `value()` throws if the store tables lack the offers that "1_3_1" names.
    return ParseKit(CarIndexHelper::GetUsed(false) == 1 ? "1_3_1" : "0_0_0").value();
}

Kit KitWithTrial() {
    const GameManager& game = GameManager::getInstance();
    Kit kit = StoredKit();
    // Changes a local copy. Index 0 means no trial, and `at` throws on a slot outside the kit.
    if (game.TrialWeaponIndex > 0) kit.at(game.TrialWeaponSlot) = game.TrialWeaponIndex;
    return kit;
}

int StoredLevel(const StoreTemplate& offer) {
    const int level = PrefsStore::GetInt(LevelKey(offer), 1);
    // The trial level is reserved for loans, so a stored level that reaches it, or lies below 1,
    // is read as 1.
    return level >= 1 && level < CarStuffsHelper::kTrialLevel ? level : 1;
}

const StoreTemplate* FirstOffer(std::string_view group, bool (*matches)(const WeaponTemplate&)) {
    for (const StoreTemplate* offer : OffersOf(group))
        if (matches(*offer->Weapon)) return offer;
    return nullptr;
}

}  // namespace

void CarStuffsHelper::SetTrial(int slot, int idx) {
    GameManager& game = GameManager::getInstance();
    game.TrialWeaponSlot = slot;
    game.TrialWeaponIndex = idx;
}

std::string CarStuffsHelper::GetUsedAll() {
    return KitText(KitWithTrial());
}

void CarStuffsHelper::SetUsedAll(const std::vector<std::string>& parts) {
    // The parts are written as given; ParseKit judges them at the next read, and a bad kit then
    // yields the starting one.
    PrefsStore::SetString(KitKey(), Join(parts, "_"));
}

int CarStuffsHelper::GetUsed(int slot) {
    return KitWithTrial().at(slot);
}

void CarStuffsHelper::SetUsed(int slot, int index) {
    // Starts from the stored kit instead of GetUsedAll's, or changing one slot would save a trial
    // weapon in another.
    Kit kit = StoredKit();
    kit.at(slot) = index;
    PrefsStore::SetString(KitKey(), KitText(kit));
}

bool CarStuffsHelper::GetOpen(const WeaponTemplate& weapon) {
    return GameManager::getInstance().IsFreeAll || weapon.OpenLevel <= 0 || PrefsStore::GetFlag(OpenKey(weapon.key));
}

void CarStuffsHelper::SetOpen(const WeaponTemplate& weapon) {
    // Weapons at level 0 or below count as open without a flag, so nothing is stored or tracked
    // for them.
    if (weapon.OpenLevel <= 0) return;
    GameManager::getInstance().TrackItemsUnlock("open", weapon.key, 0);
    PrefsStore::SetFlag(OpenKey(weapon.key), true);
}

bool CarStuffsHelper::GetUnlock(const WeaponTemplate& weapon) {
    return GameManager::getInstance().IsFreeAll || weapon.UnlockType == WeaponTemplate::kFree || GetUnlock(weapon.key);
}

bool CarStuffsHelper::GetUnlock(std::string_view key) {
    return PrefsStore::GetFlag(UnlockKey(key));
}

void CarStuffsHelper::SetUnlock(const WeaponTemplate& weapon) {
    // Opens the weapon first, so that an unlocked weapon is not left closed.
    if (!GetOpen(weapon)) SetOpen(weapon);
    PrefsStore::SetFlag(UnlockKey(weapon.key), true);
}

const StoreTemplate* CarStuffsHelper::GetCanOpenWeapon(std::string_view prefix) {
    return FirstOffer(prefix, [](const WeaponTemplate& weapon) { return !GetOpen(weapon); });
}

const StoreTemplate* CarStuffsHelper::GetOpenButLock(std::string_view prefix) {
    return FirstOffer(prefix, IsOpenButLocked);
}

bool CarStuffsHelper::IsOnTrial(const StoreTemplate& offer) {
    const GameManager& game = GameManager::getInstance();
    return offer.Slot == game.TrialWeaponSlot && offer.Index == game.TrialWeaponIndex;
}

int CarStuffsHelper::GetLevel(const StoreTemplate& offer) {
    return IsOnTrial(offer) ? kTrialLevel : StoredLevel(offer);
}

int CarStuffsHelper::GetLevel(std::string_view weaponKey) {
    // Searches the store for the offer with this weapon, so that a trial counts here too; a weapon
    // without an offer is at level 1.
    for (const auto& [key, offer] : StoreTemplate::Dic())
        if (offer->Weapon->key == weaponKey) return GetLevel(*offer);
    return 1;
}

void CarStuffsHelper::AddLevel(const StoreTemplate& offer) {
    // Builds on the stored level, not on GetLevel: a weapon stored at 2 goes to 3 even while it is
    // on trial.
    PrefsStore::SetInt(LevelKey(offer), StoredLevel(offer) + 1);
    (*LevelStored)(offer);
}

}  // namespace app
