// What a store cell's buttons do.

#include "app/state/alert_dot_helper.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "core/text/string_template.h"
#include "core/ui/tips.h"
#include "garage/car_scene.h"
#include "garage/weapon_item.h"
#include "popups/offers/diamond_ads_layer.h"

namespace garage {

// A tap on the cell that is already selected changes nothing. Otherwise the new mark is cleared
// before the callback is raised, so the refresh that follows already finds it gone.
void WeaponItem::OnBgClicked() {
    if (IsSelected) return;
    RefreshNewDotState(*mTemplate);
    Raise(SelecteCallback);
    // Only now: the scene answers with a refresh, which hides the label.
    if (!IsOpened) ccOpenLabel.GetNode().SetActive(true);
}

void WeaponItem::OnEquipBtnClicked() {
    if (!IsEquip) Raise(EquipCallback);
}

// Writes state only for an offer still marked new. The slot must then be a valid index into
// kWeaponGroups, because at() throws on any other.
void WeaponItem::RefreshNewDotState(const StoreTemplate& offer) {
    if (AlertDotHelper::IsNew(offer.key))
        AlertDotHelper::SetStateWeapon(false, offer.key, kWeaponGroups.at(offer.Slot));
}

// ---- Buying ----

void WeaponItem::OnBuyBtnClicked() {
    if (IsUnlock) return;
    GameManager& game = GameManager::getInstance();
    const int price = Weapon().UnlockCost;
    if (IsSoldForDiamonds()) {
        // A balance equal to the price is enough: with a price of 50, 50 diamonds buy the weapon
        // and 49 lead to the advert offer.
        if (game.GetDiamondCount() < price) return OfferDiamonds();
        game.AddDiamondCount(-price, "BuyWeapon");
    } else {
        if (game.GetCashCount() < price) return Tips::Show(StringTemplate::Text("@10004"));
        game.AddCashCount(-price, "BuyWeapon");
    }
    // The price has been taken by now, so the panel redraws with both the new balance and the
    // unlocked weapon.
    StorePurchase(*mTemplate);
    mCarScene->RefreshPanel();
    GotWeapon();
}

void WeaponItem::OfferDiamonds() {
    GameManager& game = GameManager::getInstance();
    // No diamonds are taken on this path. The purchase needs just the template pointer; the part
    // that touches this cell is wrapped in show, bound to the cell.
    const auto gotWeapon = [offer = mTemplate, show = Callback<>(*this, [this] { GotWeapon(); })] {
        DiamondAdsLayer::DiamondCloseEvent(offer->Weapon->key, "gotWeapon");
        StorePurchase(*offer);
        show();
    };
    const auto gotDiamond = [this] {
        DiamondAdsLayer::DiamondCloseEvent(Weapon().key, "gotDiamond");
        mCarScene->RefreshPanel();
    };
    // Below zero here, since the caller found too few diamonds: 30 held against a price of 50
    // gives -20.
    const int difference = game.GetDiamondCount() - Weapon().UnlockCost;
    DiamondAdsLayer::Create(mCarScene->GetUIRoot(), *mTemplate, difference, {game, gotWeapon}, {*this, gotDiamond})
        .doPanelClickedAction(PopupPanel::eFadeAndScale);
}

void WeaponItem::StorePurchase(const StoreTemplate& offer) {
    GameManager::getInstance().TrackItemsUnlock("buy", offer.Weapon->key, offer.Weapon->UnlockCost);
    CarStuffsHelper::SetUnlock(*offer.Weapon);
    RefreshNewDotState(offer);
}

// Shared by the paid purchase and the advert, so both select and equip the new weapon at once.
void WeaponItem::GotWeapon() {
    SampleSound2D::PlayEffect("1006");
    Raise(SelecteCallback);
    Raise(EquipCallback);
    RefreshItem();
}

// ---- Upgrading ----

void WeaponItem::OnUpgradeBtnClicked() {
    WeaponUpgrade::Buy(*ccUpgradeBtn, *mTemplate, "carScene",
                       {*this, [this](bool spentCash) { UpgradeWeapon(spentCash); }});
}

void WeaponItem::UpgradeWeapon(bool spentCash) {
    // The upgrades on the other pages may have gone out of reach.
    if (spentCash) mCarScene->RefreshPanel();
    Raise(LevelUpCallback);
    RefreshItem();
}

}  // namespace garage
