// How a store cell looks.

#include "garage/weapon_item.h"

#include "app/state/alert_dot_helper.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "core/util/km_helper.h"
#include "garage/car_scene.h"

namespace garage {

WeaponItem& WeaponItem::Create(CarScene& cs) {
    WeaponItem& item = Make<WeaponItem>("UI/Prefabs/CarScene/WeaponItem", nullptr);
    item.mCarScene = cs;
    return item;
}

void WeaponItem::OnViewCreated() {
    OnClick(ccBg, [this] { OnBgClicked(); });
    OnClick(ccBuyBtn, [this] { OnBuyBtnClicked(); });
    OnClick(ccUpgradeBtn, [this] { OnUpgradeBtnClicked(); });
    OnClick(ccEquipBtn, [this] { OnEquipBtnClicked(); });
}

void WeaponItem::OnCellDataCreated(const WInfo& obj) {
    mTemplate = obj.mTemplate;
    mType = obj.mType;
    mIndex = obj.mIndex;
    GetNode().SetName(obj.mKey);
    UpdateItem();
}

void WeaponItem::UpdateItem() {
    IconName = Weapon().StoreIcon;
    UIAtlas::ShowNative(ccIcon, UIAtlas::Icons, IconName);
    UpgradeCostStrs = Split(GameManager::GetWeaponTemplateUpgradeCost(Weapon()), ",");
    RefreshItem();
}

void WeaponItem::RefreshItem() {
    WeaponUpgradeNeedAds = false;
    IsOpened = CarStuffsHelper::GetOpen(Weapon());
    IsUnlock = CarStuffsHelper::GetUnlock(Weapon());
    IsEquip = CarStuffsHelper::GetUsed(mTemplate->Slot) == mIndex;
    WeaponLevel = CarStuffsHelper::GetLevel(*mTemplate);
    IsMaxLevel = WeaponLevel > std::ssize(UpgradeCostStrs);

    ccLight->SetActive(IsSelected);
    ccBg->Get<Image>()->sprite = UIAtlas::GetSprite(UIAtlas::Game, IsEquip ? "store_frame_2" : "store_frame_1");
    ccStateLabel.GetNode().SetActive(IsEquip || IsSelected);
    ccStateLabel->SetText(StringTemplate::Text(IsEquip ? "@2002" : "@2001"));
    ccTag->SetActive(IsEquip);
    ccNewDot->SetActive(AlertDotHelper::IsNew(mTemplate->key));

    ccOpenIcon->SetActive(!IsOpened);
    ccOpenLabel.GetNode().SetActive(false);
    ccBtnsLayer->SetActive(IsOpened);
    ccLevelLabel.GetNode().SetActive(IsOpened && IsUnlock);
    ccBuyBtn.GetNode().SetActive(!IsUnlock);
    ccEquipBtn.GetNode().SetActive(IsUnlock && IsSelected && !IsEquip);
    ccUpgradeBtn.GetNode().SetActive(IsUnlock && IsSelected && IsEquip && !IsMaxLevel);
    if (!IsOpened)
        ccOpenLabel->SetText(StringTemplate::Text("@2011", Weapon().OpenLevel));
    else if (IsUnlock)
        ShowOwned();
    else
        ShowPrice();
}

void WeaponItem::ShowOwned() {
    ccLevelLabel->SetText(IsMaxLevel ? StringTemplate::Text("@2012") : StringTemplate::Text("@2006", WeaponLevel));
    if (ccUpgradeBtn.GetNode().IsActive()) ShowUpgrade();
}

void WeaponItem::ShowUpgrade() {
    UpgradeCost = ParseInt(UpgradeCostStrs.at(WeaponLevel - 1));
    WeaponUpgradeNeedAds = GameManager::getInstance().GetCashCount() < UpgradeCost;
    ccUpgradeAdsLabel.GetNode().SetActive(WeaponUpgradeNeedAds);
    ccUpgradeCostLabel.GetNode().SetActive(!WeaponUpgradeNeedAds);
    ccUpgradeCostLabel->SetText(KMHelper::KM(UpgradeCost));
    UIAtlas::ShowNative(ccUpgradeIcon, UIAtlas::Game, WeaponUpgradeNeedAds ? "end_video" : "end_money");
    ccUpgradeBtn->Get<Image>()->sprite =
        UIAtlas::GetSprite(UIAtlas::Game, WeaponUpgradeNeedAds ? "button_advert" : "button_cash");
}

void WeaponItem::ShowPrice() {
    ccDiamondLayer->SetActive(IsSoldForDiamonds());
    ccCashLayer->SetActive(!IsSoldForDiamonds());
    (IsSoldForDiamonds() ? ccDiamondCostLabel : ccCashCostLabel)->SetText(KMHelper::KM(Weapon().UnlockCost));
}

void WeaponItem::SendButtonShow() {
    if (WeaponUpgradeNeedAds) ccUpgradeBtn->StartTrackState();
}

}  // namespace garage
