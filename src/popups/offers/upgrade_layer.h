#pragma once

#include <array>

#include "app/state/scene_links.h"
#include "app/state/weapon_groups.h"
#include "core/ui/popup_panel.h"
#include "popups/popups.h"

namespace vehicles {
class CarHost;
}

namespace popups {

/// The home screen's row of the three fitted weapons. A tap raises one by a level: for cash, or for an advert when the
/// cash is short. It has no dimmer, and stays until its scene goes.
class UpgradeLayer final : public SinglePopup<UpgradeLayer> {
public:
    /// `maxLevelCb` gets "WFR", "WLR" or "WT" when a weapon at its top level is tapped. Show it with `eNormalFade`.
    static UpgradeLayer& Create(BattleScene& gs, Node& parent, CarHost& host, Callback<> levelUpEffCallback,
                                Callback<std::string_view> maxLevelCb);

    /// Reads the fitted weapons afresh. An item that has been hidden stays hidden.
    void UpdatePanel();

    /// 0 for an item that is not offered, and `CarStuffsHelper::kTrialLevel` for the weapon on trial.
    int WeaponLevelFR() const { return mItems[kSlotFR].level; }
    int WeaponLevelLR() const { return mItems[kSlotLR].level; }
    int WeaponLevelT() const { return mItems[kSlotT].level; }

private:
    /// One slot, as it was last refreshed.
    struct Item {
        Child<CustomButton> button;
        const StoreTemplate* offer = nullptr;
        int level = 0;
        int upgradeCost = 0;
        bool isMaxLevel = false;
        bool isTrial = false;
        bool needsAds = false;
    };

    void OnViewCreated() override;
    static void RefreshItem(Item& item);
    static void ShowPrice(const Item& item);
    void OnItemClicked(int slot);
    /// Stores a level that has been paid for, whether or not there still is a bar to show it.
    static void Upgrade(const StoreTemplate& offer, std::string_view moneyType, int cost);
    void ShowUpgrade(const StoreTemplate& offer);
    void RaiseMounts(int slot) const;

    Ref<BattleScene> mGameScene;
    Ref<CarHost> mHost;
    Callback<> LevelUpEffCallback;
    Callback<std::string_view> MaxLevelCallback;
    std::array<Item, kWeaponGroups.size()> mItems{{{{this, "FRItem"}}, {{this, "LRItem"}}, {{this, "TItem"}}}};
};

}  // namespace popups
