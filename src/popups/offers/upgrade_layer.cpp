#include "popups/offers/upgrade_layer.h"

#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "app/state/rewarded_ad.h"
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
}

void UpgradeLayer::UpdatePanel() {
    const bool isFirstLevel = GameManager::getInstance().CurrentLevel == 1;
    for (int slot = 0; slot < std::ssize(mItems); ++slot) {
        Item& item = mItems[slot];
        item.offer = isFirstLevel ? nullptr : CarStuffsHelper::GetUsedTemplate(slot);
        if (item.offer == nullptr) {
            item.level = 0;
            item.button.GetNode().SetActive(false);
            continue;
        }
        item.button.GetNode().Find<Image>("Icon")->sprite =
            UIAtlas::GetSprite(UIAtlas::Icons, item.offer->Weapon->StoreIcon);
        RefreshItem(item);
        if (item.needsAds) item.button->StartTrackState();
    }
}

void UpgradeLayer::RefreshItem(Item& item) {
    if (item.offer == nullptr) return;
    const std::vector<std::string> costs = Split(GameManager::GetWeaponTemplateUpgradeCost(*item.offer->Weapon), ",");
    item.level = CarStuffsHelper::GetLevel(*item.offer);
    item.isTrial = item.level == CarStuffsHelper::kTrialLevel;
    item.isMaxLevel = std::ssize(costs) < item.level;
    item.upgradeCost = item.isMaxLevel ? 0 : ParseInt(costs[item.level - 1]);
    item.needsAds = !item.isMaxLevel && GameManager::getInstance().GetCashCount() < item.upgradeCost;

    const Node& view = item.button.GetNode();
    view.Find<Text>("LevelLabel")->SetText(StringTemplate::Text(item.isMaxLevel ? "@3005" : "@3003", item.level));
    view.Find<Text>("MaxLabel")->SetText(StringTemplate::Text(item.isTrial ? "@3008" : "@3006"));
    view.Find("MaxLabel")->SetActive(item.isMaxLevel);
    view.Find("LevelUpLayer")->SetActive(!item.isMaxLevel);
    if (!item.isMaxLevel) ShowPrice(item);
}

void UpgradeLayer::ShowPrice(const Item& item) {
    const Node& view = item.button.GetNode();
    view.Find<Text>("CostLabel")
        ->SetText(item.needsAds ? StringTemplate::Text("@3010") : KMHelper::KM(item.upgradeCost));
    view.Find<Image>("CostBg1")->sprite =
        UIAtlas::GetSprite(UIAtlas::Game, item.needsAds ? "button_advert" : "button_cash");
    UIAtlas::ShowNative(*view.Find<Image>("CostBg2"), UIAtlas::Game, item.needsAds ? "end_video" : "end_money");
}

void UpgradeLayer::OnItemClicked(int slot) {
    const Item& item = mItems[slot];
    if (item.isTrial) return;
    if (item.isMaxLevel) return MaxLevelCallback(kWeaponGroups[slot]);

    // The cash decides as it is now, whatever the item shows.
    GameManager& game = GameManager::getInstance();
    if (game.GetCashCount() < item.upgradeCost) {
        const auto upgrade = [offer = item.offer] { Upgrade(*offer, "ads", 0); };
        return ShowRewardedAd(*this, eAdsTag::ad_reward_weapon_levelup, {.grant = upgrade});
    }
    game.AddCashCount(-item.upgradeCost, "UpgradeWeapon");
    mGameScene->RefreshCurrencyCount();
    Upgrade(*item.offer, "cash", item.upgradeCost);
    for (Item& any : mItems) RefreshItem(any);
}

void UpgradeLayer::Upgrade(const StoreTemplate& offer, std::string_view moneyType, int cost) {
    const int level = CarStuffsHelper::GetLevel(offer);
    GameManager::getInstance().TrackWeaponLevelUp("homePage", offer.Weapon->key, level, level + 1, moneyType, cost);
    CarStuffsHelper::AddLevel(offer);
    // After a slow advert this may be the bar of a later load, whose car was built with the old level.
    if (const Ref<UpgradeLayer> bar = Instance()) bar->ShowUpgrade(offer);
}

void UpgradeLayer::ShowUpgrade(const StoreTemplate& offer) {
    Item& item = mItems[offer.Slot];
    if (item.offer != &offer) return;
    RefreshItem(item);
    if (!mHost) return;  // The run has started meanwhile, and the car has been wrecked.
    RaiseMounts(offer.Slot);
    LevelUpEffCallback();
}

void UpgradeLayer::RaiseMounts(int slot) const {
    if (slot == kSlotFR) {
        mHost->AddWeaponLevelFront();
        mHost->AddWeaponLevelRear();
    } else if (slot == kSlotLR) {
        mHost->AddWeaponLevelLeft();
        mHost->AddWeaponLevelRight();
    } else {
        mHost->AddWeaponLevelTop();
    }
}

}  // namespace popups
