#pragma once

#include <string>

#include "app/state/w_info.h"
#include "core/ui/scroll_rect_drag.h"
#include "core/ui/scroll_rect_swapper_grid.h"
#include "core/ui/view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/garage.h"
#include "popups/offers/weapon_upgrade.h"

namespace garage {

class CarScene;

/// One weapon in the store: it shows the weapon's state for the car in use, sells it and upgrades it. What that does to
/// the show car and to the other cells is up to the scene, which listens to the three events.
class WeaponItem final : public View, public CellOf<WInfo> {
public:
    /// The cell, its slot code, and whether to make a sound.
    using WeaponItemClickDelegate = Event<WeaponItem&, const std::string&, bool>;

    /// Without a parent: the grid places it, and then names it after its store row.
    static WeaponItem& Create(CarScene& cs);

    WeaponItemClickDelegate SelecteCallback, EquipCallback, LevelUpCallback;

    const StoreTemplate* mTemplate = nullptr;
    std::string mType;  ///< "FR", "LR" or "T"
    int mIndex = 0;     ///< within the slot
    std::string IconName;
    bool IsEquip = false;  ///< as of the last refresh

    void OnCellDataCreated(const WInfo& obj) override;
    /// Redraws it from the stored state.
    void RefreshItem();
    /// It shows at the next refresh.
    void SetSelected(bool b) { IsSelected = b; }
    /// Reports the upgrade button as seen, if that offers an advert.
    void SendButtonShow();

private:
    void OnViewCreated() override;
    void UpdateItem();
    void ShowUpgrade(const WeaponUpgrade& next);
    void ShowPrice();

    void OnBgClicked();
    void OnBuyBtnClicked();
    void OnUpgradeBtnClicked();
    void OnEquipBtnClicked();
    void OfferDiamonds();
    void Raise(const WeaponItemClickDelegate& event) { event(*this, mType, true); }

    // Static, because the advert that pays for a weapon may outlast the garage.
    static void StorePurchase(const StoreTemplate& offer);
    static void RefreshNewDotState(const StoreTemplate& offer);
    /// Each shows what has just been stored.
    void GotWeapon();
    void UpgradeWeapon(bool spentCash);

    const WeaponTemplate& Weapon() const { return *mTemplate->Weapon; }
    bool IsSoldForDiamonds() const { return Weapon().UnlockType == WeaponTemplate::kSoldForDiamonds; }

    Ref<CarScene> mCarScene;
    bool IsSelected = false;
    // As of the last refresh.
    bool IsOpened = false, IsUnlock = false;
    bool WeaponUpgradeNeedAds = false;

    Child<> ccLight{this, "Light"}, ccTag{this, "Tag"}, ccOpenIcon{this, "OpenIcon"}, ccNewDot{this, "NewDot"};
    Child<> ccBtnsLayer{this, "BtnsLayer"}, ccDiamondLayer{this, "DiamondLayer"}, ccCashLayer{this, "CashLayer"};
    Child<Image> ccIcon{this, "Icon"}, ccUpgradeIcon{this, "UpgradeIcon"};
    Child<Text> ccLevelLabel{this, "LevelLabel"}, ccOpenLabel{this, "OpenLabel"}, ccStateLabel{this, "StateLabel"};
    Child<Text> ccDiamondCostLabel{this, "DiamondCostLabel"}, ccCashCostLabel{this, "CashCostLabel"};
    Child<Text> ccUpgradeCostLabel{this, "UpgradeCostLabel"}, ccUpgradeAdsLabel{this, "UpgradeAdsLabel"};
    Child<ScrollRectDrag> ccBg{this, "Bg"}, ccBuyBtn{this, "BuyBtn"};
    Child<ScrollRectDrag> ccUpgradeBtn{this, "UpgradeBtn"}, ccEquipBtn{this, "EquipBtn"};
};

}  // namespace garage
