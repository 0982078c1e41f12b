/*
 * Shows one weapon's card and reports which button ended the popup; both buttons hide it, but only
 * the store button runs the callback first.
 */
#include "popups/offers/new_weapon_layer.h"

#include "app/state/game_manager.h"

namespace popups {

NewWeaponLayer& NewWeaponLayer::Create(Node& parent, const StoreTemplate& t, Callback<> storeCb) {
    return Open("UI/Prefabs/GameScene/NewWeaponLayer", parent, [&](NewWeaponLayer& popup) {
        // Only the address is kept, so the template must outlive the popup: the closing event
        // still reads its key.
        popup.mStoreTemplate = &t;
        popup.mStoreBtnCallback = std::move(storeCb);
        popup.mCard.Show(t);
    });
}

void NewWeaponLayer::OnViewCreated() {
    OnExitClick(ccCloseBtn, [this] { OnCloseBtnClicked(); });
    OnExitClick(ccStoreBtn, [this] { OnStoreBtnClicked(); });
}

void NewWeaponLayer::OnCloseBtnClicked() {
    EventClose("close");
    Hide();
}

void NewWeaponLayer::OnStoreBtnClicked() {
    EventClose("gotoStore");
    mStoreBtnCallback();
    Hide();
}

void NewWeaponLayer::EventClose(std::string_view way) const {
    GameManager::getInstance().Track("UEvent_NewWeaponClose", {{"key", mStoreTemplate->Weapon->key}, {"way", way}});
}

}  // namespace popups
