#pragma once

#include "core/config/weapon_tables.h"
#include "core/ui/popup_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/popups.h"

namespace popups {

/// Offers the top weapon's skill without limit for one challenge level: free the first few times, then for an advert.
class UnlimitLayer final : public SinglePopup<UnlimitLayer> {
public:
    /// Exactly one of the callbacks runs, once. Show it with `eFadeAndScale`.
    static UnlimitLayer& Create(Node& parent, const WeaponTemplate& t, Callback<> rewardCb, Callback<> closeCb);

private:
    static bool CanFree();
    static void AddFreeUseCount();

    void OnViewCreated() override;
    void UpdatePanel();
    void OnCloseBtnClicked() { Leave("close", CloseCallback); }
    void OnAdsBtnClicked();
    void OnGotBtnClicked();
    void Leave(std::string_view way, const Callback<>& continuation);
    void EventPop() const;
    void EventClose(std::string_view way) const;

    const WeaponTemplate* mWeaponTemplate = nullptr;
    Callback<> RewardCallback, CloseCallback;

    Child<Image> ccWeaponIcon{this, "WeaponIcon"};
    Child<Text> ccIntroLabel{this, "IntroLabel"};
    Child<CustomButton> ccCloseBtn{this, "CloseBtn"}, ccAdsBtn{this, "AdsBtn"}, ccGotBtn{this, "GotBtn"};
};

}  // namespace popups
