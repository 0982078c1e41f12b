#pragma once

#include <string_view>

#include "core/config/weapon_tables.h"
#include "engine/ui/image.h"
#include "popups/popups.h"

namespace popups {

/// A weapon's next level as it is on sale at one moment, on the home screen and in the garage alike.
struct WeaponUpgrade {
    int WeaponLevel = 0;
    bool IsMaxLevel = false;  ///< also for the weapon on trial
    int UpgradeCost = 0;      ///< in cash
    bool NeedAds = false;     ///< the cash is short, so an advert pays

    static WeaponUpgrade Of(const StoreTemplate& offer);

    /// Buys and stores the next level, by the cash as it is now, whatever `view` shows. `page` names the screen in the
    /// report. `upgraded` is told whether cash was spent; an advert's level is stored even when its owner has gone. The
    /// nearest `ChoiceGate` on or above `view` holds while the advert is pending, and nothing else does.
    static void Buy(Component& view, const StoreTemplate& offer, std::string_view page, const Callback<bool>& upgraded);

    /// Gives a button the colour and the icon of what pays.
    void ShowPayment(Image& button, Image& icon) const;
};

}  // namespace popups
