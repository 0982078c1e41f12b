#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/state/weapon_groups.h"
#include "core/util/helpers.h"
#include "engine/base/event.h"
#include "engine/base/service.h"

namespace app {

/// The player's weapons: which are open, owned and fitted, and their levels. A weapon on trial lies over what the
/// getters answer, and never reaches the store.
class CarStuffsHelper : public Helpers {
public:
    static constexpr int kTrialLevel = 999;

    static void SetTrial(int slot, int idx);
    static void ClearTrial() { SetTrial(0, 0); }

    // ---- The kit of the car in use, by store index; 0 is an empty slot. A car on loan rides with that kit. ----

    /// The three indexes joined by '_'.
    static std::string GetUsedAll();
    static void SetUsedAll(const std::vector<std::string>& parts);
    static int GetUsed(int slot);
    static void SetUsed(int slot, int index);
    /// Null for an empty slot.
    static const StoreTemplate* GetUsedTemplate(int slot) { return FindOffer(slot, GetUsed(slot)); }

    static int GetUsedFR() { return GetUsed(kSlotFR); }
    static int GetUsedLR() { return GetUsed(kSlotLR); }
    static int GetUsedT() { return GetUsed(kSlotT); }
    static void SetUsedFR(int index) { SetUsed(kSlotFR, index); }
    static void SetUsedLR(int index) { SetUsed(kSlotLR, index); }
    static void SetUsedT(int index) { SetUsed(kSlotT, index); }
    static const StoreTemplate* GetUsedFRTemplate() { return GetUsedTemplate(kSlotFR); }
    static const StoreTemplate* GetUsedLRTemplate() { return GetUsedTemplate(kSlotLR); }
    static const StoreTemplate* GetUsedTTemplate() { return GetUsedTemplate(kSlotT); }

    // ---- An open weapon is on sale; an unlocked one is owned. ----

    static bool GetOpen(const WeaponTemplate& weapon);
    static void SetOpen(const WeaponTemplate& weapon);
    static bool GetUnlock(const WeaponTemplate& weapon);
    /// Only what is stored: neither free weapons nor the cheat mode count.
    static bool GetUnlock(std::string_view key);
    static void SetUnlock(const WeaponTemplate& weapon);
    static bool IsOpenButLocked(const WeaponTemplate& weapon) { return GetOpen(weapon) && !GetUnlock(weapon); }
    /// The first such offer of the group, or null.
    static const StoreTemplate* GetCanOpenWeapon(std::string_view prefix);
    static const StoreTemplate* GetOpenButLock(std::string_view prefix);

    // ---- Levels, from 1 ----

    /// Whether it is the weapon on trial, which reads as `kTrialLevel`.
    static bool IsOnTrial(const StoreTemplate& offer);
    static int GetLevel(const StoreTemplate& offer);
    /// 1 for a weapon that is not on offer.
    static int GetLevel(std::string_view weaponKey);
    /// Stores the next level, and then tells `LevelStored`.
    static void AddLevel(const StoreTemplate& offer);
    /// Told of every level stored, whichever screen asked for it, even one that has gone since.
    static inline Global<Event<const StoreTemplate&>> LevelStored;
};

}  // namespace app
