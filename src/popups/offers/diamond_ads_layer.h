#pragma once

#include "core/config/weapon_tables.h"
#include "core/ui/popup_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/popups.h"

namespace popups {

/// Pays for one rewarded advert: in the garage when diamonds are short, and on the home screen for the air drop.
/// Show it with `eFadeAndScale`.
class DiamondAdsLayer final : public SinglePopup<DiamondAdsLayer> {
public:
    /// In the garage. `dvalue` is the player's diamonds less the weapon's price, so below 0. When one advert is worth
    /// that much it buys the weapon: `gotWeapon` runs and the popup closes. Otherwise each advert pays diamonds and
    /// runs `gotDiamond`, and the popup stays.
    static DiamondAdsLayer& Create(Node& parent, const StoreTemplate& offer, int dvalue, Callback<> gotWeapon,
                                   Callback<> gotDiamond);
    /// The air drop. `closed` runs once, whether or not it has paid.
    static DiamondAdsLayer& Create(Node& parent, Callback<> closed);

    /// Reports how the offer for the weapon of that key was answered. The garage's callbacks send their own.
    static void DiamondCloseEvent(std::string_view key, std::string_view type);

private:
    enum class Type { Shortfall = 1, AirDrop };

    void OnViewCreated() override;
    void UpdatePanel();
    void OnCloseBtnClicked();
    void OnAdsBtnClicked() { mType == Type::AirDrop ? AdsClickType2() : AdsClickType1(); }
    void AdsClickType1();
    void AdsClickType2();
    void CloseType2();

    static void DiamondPopEvent(std::string_view key, int dvalue);
    static void DiamondDropCloseEvent(std::string_view type);

    Type mType = Type::Shortfall;
    const StoreTemplate* mStoreTemplate = nullptr;
    int DiamondGetByAds = 0;
    int DiamondDValue = 0;
    bool CanGet = false;  // the advert gives the weapon itself
    Callback<> GotWeaponCallback, GotDiamondCallback, AirDropCloseCallback;

    Child<Image> ccWeaponIcon{this, "WeaponIcon"};
    Child<> ccDiamondIcon{this, "DiamondIcon"};
    Child<Text> ccTitleLabel{this, "TitleLabel"}, ccIntroLabel{this, "IntroLabel"};
    Child<Text> ccCountLabel{this, "CountLabel"}, ccAdsBtnLabel{this, "AdsBtnLabel"};
    Child<CustomButton> ccCloseBtn{this, "CloseBtn"}, ccAdsBtn{this, "AdsBtn"};
    Child<RectTransform> ccNode{this, "Node"};
};

}  // namespace popups
