#pragma once

#include "app/app.h"
#include "core/config/vehicle_tables.h"
#include "core/util/helpers.h"

namespace app {

/// Which car the player drives. Indexes count from 1.
class CarIndexHelper : public Helpers {
public:
    /// The car on loan when `baseTrial` asks for it, else the one that the garage is building, else the stored one.
    static int GetUsed(bool baseTrial);
    static void SetUsed(int index);
    static void ClearTrial();
};

/// An open car is on offer; an unlocked one is owned.
class CarUnlockHelper : public Helpers {
public:
    static bool GetIsOpen(const CarTemplate& car);
    static void SetOpen(const CarTemplate& car);
    static bool GetIsUnlock(const CarTemplate& car);
    static void SetIsUnlock(const CarTemplate& car);
    /// The car that the next gift box would open, or null.
    static const CarTemplate* GetCanOpenCar();

    /// Rewarded adverts banked toward unlocking a car, any car.
    static int GetAdsCount();
    static void SetAdsCount(int count);
    static void AddAdsCount() { SetAdsCount(SaturatingAdd(GetAdsCount(), 1)); }
};

}  // namespace app
