#pragma once

#include "core/ui/popup_panel.h"
#include "popups/offers/weapon_card.h"

namespace popups {

/// Tells a player whose weapon can rise no further that a stronger one waits in the garage.
class NewWeaponLayer final : public SinglePopup<NewWeaponLayer> {
public:
    /// `storeCb` leads to the garage. Show it with `eFadeAndScale`.
    static NewWeaponLayer& Create(Node& parent, const StoreTemplate& t, Callback<> storeCb);

private:
    void OnViewCreated() override;
    void OnCloseBtnClicked();
    void OnStoreBtnClicked();
    void EventClose(std::string_view way) const;

    const StoreTemplate* mStoreTemplate = nullptr;
    Callback<> mStoreBtnCallback;

    WeaponCard mCard{this};
    Child<CustomButton> ccCloseBtn{this, "CloseBtn"}, ccStoreBtn{this, "StoreBtn"};
};

}  // namespace popups
