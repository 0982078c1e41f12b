#include "popups/offers/upgrade_layer.h"

#include "app/state/game_manager.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "core/util/km_helper.h"
#include "engine/ui/text.h"
#include "vehicles/car/car_host.h"

namespace popups {

UpgradeLayer& UpgradeLayer::Create(BattleScene& gs, Node& parent, CarHost& host, Callback<> levelUpEffCallback,
                                   Callback<std::string_view> maxLevelCb) {
    return Open("UI/Prefabs/GameScene/UpgradeLayer", parent, [&](UpgradeLayer& bar) {
        bar.mGameScene = gs;
        bar.mHost = host;
        bar.LevelUpEffCallback = std::move(levelUpEffCallback);
        bar.MaxLevelCallback = std::move(maxLevelCb);
        bar.UpdatePanel();
    });
}

void UpgradeLayer::OnViewCreated() {
    for (int slot = 0; slot < std::ssize(mItems); ++slot)
        OnClick(mItems[slot].button, [this, slot] { OnItemClicked(slot); });
    CarStuffsHelper::LevelStored->Add(*this, [this](const StoreTemplate& offer) { OnLevelStored(offer); });
}

void UpgradeLayer::UpdatePanel() {
    const bool isFirstLevel = GameManager::getInstance().CurrentLevel == 1;
    for (int slot = 0; slot < std::ssize(mItems); ++slot) {
        Item& item = mItems[slot];
        item.offer = isFirstLevel ? nullptr : CarStuffsHelper::GetUsedTemplate(slot);
        if (item.offer == nullptr) {
            item.upgrade = {};
            item.IsTrial = false;
            item.button.GetNode().SetActive(false);
            continue;
        }
        item.button.GetNode().Find<Image>("Icon")->sprite =
            UIAtlas::GetSprite(UIAtlas::Icons, item.offer->Weapon->StoreIcon);
        RefreshItem(item);
        if (item.IsOffered() && item.upgrade.NeedAds) item.button->StartTrackState();
    }
}

void UpgradeLayer::SetHost(CarHost& host) {
    mHost = host;
}

void UpgradeLayer::RefreshItem(Item& item) {
    if (item.offer == nullptr) return;
    item.IsTrial = CarStuffsHelper::IsOnTrial(*item.offer);
    item.upgrade = WeaponUpgrade::Of(*item.offer);
    const WeaponUpgrade& next = item.upgrade;

    const Node& view = item.button.GetNode();
    view.Find<Text>("LevelLabel")
        ->SetText(StringTemplate::Text(item.IsOffered() ? "@3003" : "@3005", next.WeaponLevel));
    view.Find<Text>("MaxLabel")->SetText(StringTemplate::Text(item.IsTrial ? "@3008" : "@3006"));
    view.Find("MaxLabel")->SetActive(!item.IsOffered());
    view.Find("LevelUpLayer")->SetActive(item.IsOffered());
    view.Find<Text>("CostLabel")
        ->SetText(next.NeedAds ? StringTemplate::Text("@3010") : KMHelper::KM(next.UpgradeCost));
    next.ShowPayment(*view.Find<Image>("CostBg1"), *view.Find<Image>("CostBg2"));
}

void UpgradeLayer::OnItemClicked(int slot) {
    const Item& item = mItems[slot];
    if (item.IsTrial) return;
    if (item.upgrade.IsMaxLevel) return MaxLevelCallback(kWeaponGroups[slot]);
    WeaponUpgrade::Buy(*this, *item.offer, "homePage", {*this, [this](bool spentCash) { ShowUpgrade(spentCash); }});
}

// Whichever screen asked for it: this bar, a garage left since, or the bar of an earlier load whose advert paid late,
// perhaps after the run has begun. The car takes the level only if it carries that weapon.
void UpgradeLayer::OnLevelStored(const StoreTemplate& offer) {
    for (Item& item : mItems)
        if (item.offer == &offer) RefreshItem(item);
    // A wreck takes nothing; a revive builds the next car with the stored levels. A code that names no slot touches
    // none.
    if (!mHost || mHost->die || offer.Slot < 0 || offer.Slot >= std::ssize(mHost->Fitted())) return;
    if (mHost->Fitted()[static_cast<size_t>(offer.Slot)] == offer.Index) mHost->AddSlotLevel(offer.Slot);
}

// The item and the car have the level already (OnLevelStored). Spent cash may turn the other prices into adverts.
void UpgradeLayer::ShowUpgrade(bool spentCash) {
    if (spentCash) {
        mGameScene->RefreshCurrencyCount();
        for (Item& item : mItems) RefreshItem(item);
    }
    LevelUpEffCallback();
}

}  // namespace popups
