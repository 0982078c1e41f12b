// How a store cell looks.

#include "garage/weapon_item.h"

#include "app/state/alert_dot_helper.h"
#include "app/state/car_stuffs_helper.h"
#include "core/text/string_template.h"
#include "core/ui/choice_gate.h"
#include "core/ui/ui_atlas.h"
#include "core/util/km_helper.h"
#include "garage/car_scene.h"

namespace garage {

// The cell has no template until the grid calls OnCellDataCreated, so it must not be refreshed
// before then.
WeaponItem& WeaponItem::Create(CarScene& cs) {
    WeaponItem& item = Make<WeaponItem>("UI/Prefabs/CarScene/WeaponItem", nullptr);
    item.mCarScene = cs;
    return item;
}

void WeaponItem::OnViewCreated() {
    // While its advert is pending only this button waits: the rest of the store answers as usual.
    ccUpgradeBtn.GetNode().Add<ChoiceGate>();
    OnClick(ccBg, [this] { OnBgClicked(); });
    OnClick(ccBuyBtn, [this] { OnBuyBtnClicked(); });
    OnClick(ccUpgradeBtn, [this] { OnUpgradeBtnClicked(); });
    OnClick(ccEquipBtn, [this] { OnEquipBtnClicked(); });
}

// The fields come first, because UpdateItem reaches the weapon through mTemplate.
void WeaponItem::OnCellDataCreated(const WInfo& obj) {
    mTemplate = obj.mTemplate;
    mType = obj.mType;
    mIndex = obj.mIndex;
    GetNode().SetName(obj.mKey);
    UpdateItem();
}

// Only new cell data changes the icon, so RefreshItem leaves it alone. The scene reads IconName
// too, for the slot's flag.
void WeaponItem::UpdateItem() {
    IconName = Weapon().StoreIcon;
    UIAtlas::ShowNative(ccIcon, UIAtlas::Icons, IconName);
    RefreshItem();
}

// Reads everything again from the stored state. The selection is the exception: it comes from the
// scene through SetSelected, so callers set it first and then refresh.
void WeaponItem::RefreshItem() {
    IsOpened = CarStuffsHelper::GetOpen(Weapon());
    IsUnlock = CarStuffsHelper::GetUnlock(Weapon());
    IsEquip = CarStuffsHelper::GetUsed(mTemplate->Slot) == mIndex;

    ccLight->SetActive(IsSelected);
    ccBg->Get<Image>()->sprite = UIAtlas::GetSprite(UIAtlas::Game, IsEquip ? "store_frame_2" : "store_frame_1");
    ccStateLabel.GetNode().SetActive(IsEquip || IsSelected);
    // Equipped wins over selected, so a cell that is both shows "@2002".
    ccStateLabel->SetText(StringTemplate::Text(IsEquip ? "@2002" : "@2001"));
    ccTag->SetActive(IsEquip);
    ccNewDot->SetActive(AlertDotHelper::IsNew(mTemplate->key));

    ccOpenIcon->SetActive(!IsOpened);
    ccOpenLabel.GetNode().SetActive(false);
    ccBtnsLayer->SetActive(IsOpened);
    ccLevelLabel.GetNode().SetActive(IsOpened && IsUnlock);
    ccBuyBtn.GetNode().SetActive(!IsUnlock);
    // At most one of the three buttons is on: buy while the weapon is locked, equip once it is
    // owned and selected, upgrade once it is also equipped. Tapping an owned weapon thus brings up
    // equip, and equipping it brings up upgrade, unless it is at its top level.
    ccEquipBtn.GetNode().SetActive(IsUnlock && IsSelected && !IsEquip);
    // Must follow the lines that set IsUnlock and IsEquip, which decide whether the upgrade is
    // offered.
    ShowUpgrade(WeaponUpgrade::Of(*mTemplate));
    if (!IsOpened)
        ccOpenLabel->SetText(StringTemplate::Text("@2011", Weapon().OpenLevel));
    else if (!IsUnlock)
        ShowPrice();
}

void WeaponItem::ShowUpgrade(const WeaponUpgrade& next) {
    const bool offered = IsUnlock && IsSelected && IsEquip && !next.IsMaxLevel;
    // Remembered for SendButtonShow. It is false whenever the button is hidden, so a button that
    // nobody can see is not reported.
    WeaponUpgradeNeedAds = offered && next.NeedAds;
    ccLevelLabel->SetText(StringTemplate::Text(next.IsMaxLevel ? "@2012" : "@2006", next.WeaponLevel));
    ccUpgradeBtn.GetNode().SetActive(offered);
    // Exactly one of the two labels shows, the advert or the cost.
    ccUpgradeAdsLabel.GetNode().SetActive(next.NeedAds);
    ccUpgradeCostLabel.GetNode().SetActive(!next.NeedAds);
    ccUpgradeCostLabel->SetText(KMHelper::KM(next.UpgradeCost));
    next.ShowPayment(*ccUpgradeBtn->Get<Image>(), ccUpgradeIcon);
}

// Called only for a weapon that is open but not yet owned. One currency's layer is shown and the
// other hidden, so a cell reused for another offer does not keep the wrong one.
void WeaponItem::ShowPrice() {
    ccDiamondLayer->SetActive(IsSoldForDiamonds());
    ccCashLayer->SetActive(!IsSoldForDiamonds());
    (IsSoldForDiamonds() ? ccDiamondCostLabel : ccCashCostLabel)->SetText(KMHelper::KM(Weapon().UnlockCost));
}

// Depends on the last refresh, so the cell has to be refreshed before it is asked to report.
void WeaponItem::SendButtonShow() {
    if (WeaponUpgradeNeedAds) ccUpgradeBtn->StartTrackState();
}

}  // namespace garage
