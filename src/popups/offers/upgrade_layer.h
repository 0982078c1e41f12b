#pragma once

#include <array>

#include "app/state/car_stuffs_helper.h"
#include "app/state/scene_links.h"
#include "core/ui/popup_panel.h"
#include "popups/offers/weapon_upgrade.h"

namespace vehicles {
class CarHost;
}

namespace popups {

/// The home screen's row of the three fitted weapons. A tap raises one by a level: for cash, or for an advert when the
/// cash is short. It has no dimmer, and stays until its scene goes. Every level stored while it lives, whichever screen
/// asked for it, shows on its item and on its car; only a level that it asked for itself is celebrated.
class UpgradeLayer final : public SinglePopup<UpgradeLayer> {
public:
    /// `maxLevelCb` gets "WFR", "WLR" or "WT" when a weapon at its top level is tapped. Show it with `eNormalFade`.
    static UpgradeLayer& Create(BattleScene& gs, Node& parent, CarHost& host, Callback<> levelUpEffCallback,
                                Callback<std::string_view> maxLevelCb);

    /// Reads the fitted weapons afresh. An item that has been hidden stays hidden.
    void UpdatePanel();
    /// The car that takes the levels: a revive brings a new one.
    void SetHost(CarHost& host);

    /// 0 for an item that is not offered, and `CarStuffsHelper::kTrialLevel` for the weapon on trial.
    int WeaponLevelFR() const { return mItems[kSlotFR].upgrade.WeaponLevel; }
    int WeaponLevelLR() const { return mItems[kSlotLR].upgrade.WeaponLevel; }
    int WeaponLevelT() const { return mItems[kSlotT].upgrade.WeaponLevel; }

private:
    /// One slot, as it was last refreshed.
    struct Item {
        Child<CustomButton> button;
        const StoreTemplate* offer = nullptr;
        WeaponUpgrade upgrade = {};
        bool IsTrial = false;  ///< it is the weapon on loan, which is neither upgraded nor replaced

        bool IsOffered() const { return !IsTrial && !upgrade.IsMaxLevel; }
    };

    void OnViewCreated() override;
    static void RefreshItem(Item& item);
    void OnItemClicked(int slot);
    void OnLevelStored(const StoreTemplate& offer);
    void ShowUpgrade(bool spentCash);

    Ref<BattleScene> mGameScene;
    Ref<CarHost> mHost;
    Callback<> LevelUpEffCallback;
    Callback<std::string_view> MaxLevelCallback;
    std::array<Item, kWeaponGroups.size()> mItems{{{{this, "FRItem"}}, {{this, "LRItem"}}, {{this, "TItem"}}}};
};

}  // namespace popups
