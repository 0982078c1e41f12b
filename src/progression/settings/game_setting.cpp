/*
 * Lets the player leave or resume a paused run. The root gets SettingToggles for the switches, and
 * each exit button runs one of the two callbacks and then hides the popup.
 */
#include "progression/settings/game_setting.h"

#include "app/boot/store_wording.h"
#include "progression/settings/setting_toggles.h"

namespace progression {

GameSetting& GameSetting::Create(Node& parent, Callback<> homeCb, Callback<> backCb) {
    return Open("UI/Prefabs/GameScene/GameSetting", parent, [&](GameSetting& popup) {
        popup.mHomeCallback = homeCb;
        popup.mBackCallback = backCb;
    });
}

void GameSetting::OnViewCreated() {
    GetNode().Add<SettingToggles>();
    ccResumeBtnLabel->SetText(StoreWording("@9004"));
    OnExitClick(ccHomeBtn, [this] { OnHomeBtnClicked(); });
    OnExitClick(ccResumeBtn, [this] { OnResumeBtnClicked(); });
    // Closing counts as resuming, so the opener gets its back callback either way.
    OnExitClick(ccCloseBtn, [this] { OnResumeBtnClicked(); });
}

void GameSetting::OnHomeBtnClicked() {
    mHomeCallback();
    Hide();
}

void GameSetting::OnResumeBtnClicked() {
    mBackCallback();
    Hide();
}

}  // namespace progression
