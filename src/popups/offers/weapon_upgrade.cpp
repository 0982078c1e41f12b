/*
 * Works out what a weapon's next level costs and sells it. Of reads the level, the price list and
 * the cash; Buy acts on that result, either charging cash at once or granting the level through an
 * advert. Both paths store the level before they tell the caller.
 */
#include "popups/offers/weapon_upgrade.h"

#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "app/state/rewarded_ad.h"
#include "core/ui/ui_atlas.h"

namespace popups {
namespace {

void StoreLevel(const StoreTemplate& offer, std::string_view page, std::string_view moneyType, int cost) {
    // Read before AddLevel, so the event carries the old level and the new one.
    const int level = CarStuffsHelper::GetLevel(offer);
    GameManager::getInstance().TrackWeaponLevelUp(page, offer.Weapon->key, level, level + 1, moneyType, cost);
    CarStuffsHelper::AddLevel(offer);
}

}  // namespace

WeaponUpgrade WeaponUpgrade::Of(const StoreTemplate& offer) {
    const int level = CarStuffsHelper::GetLevel(offer);
    const auto UpgradeCostStrs = Split(GameManager::GetWeaponTemplateUpgradeCost(*offer.Weapon), ",");
    // Levels count from 1 and index the prices. With "100,200,300", level 3 still costs 300 and
    // level 4 is the top.
    if (level > std::ssize(UpgradeCostStrs)) return {.WeaponLevel = level, .IsMaxLevel = true};

    const int cost = ParseInt(UpgradeCostStrs[level - 1]);
    return {.WeaponLevel = level, .UpgradeCost = cost, .NeedAds = GameManager::getInstance().GetCashCount() < cost};
}

void WeaponUpgrade::Buy(Component& view, const StoreTemplate& offer, std::string_view page,
                        const Callback<bool>& upgraded) {
    const WeaponUpgrade next = Of(offer);
    if (next.IsMaxLevel) return;
    if (next.NeedAds) {
        // The page is copied into a string because the grant can run after Buy has returned. The
        // offer is held by reference and must still exist then.
        const auto grant = [&offer, page = std::string(page), upgraded] {
            StoreLevel(offer, page, "ads", 0);
            upgraded(false);
        };
        return ShowRewardedAd(view, eAdsTag::ad_reward_weapon_levelup, {.grant = grant});
    }
    GameManager::getInstance().AddCashCount(-next.UpgradeCost, "UpgradeWeapon");
    StoreLevel(offer, page, "cash", next.UpgradeCost);
    upgraded(true);
}

void WeaponUpgrade::ShowPayment(Image& button, Image& icon) const {
    button.sprite = UIAtlas::GetSprite(UIAtlas::Game, NeedAds ? "button_advert" : "button_cash");
    UIAtlas::ShowNative(icon, UIAtlas::Game, NeedAds ? "end_video" : "end_money");
}

}  // namespace popups
