/*
 * Answers the home screen's buttons and owns the pause. Before the sign-in and challenge popups
 * open, HideUIs takes the static and home layers away, and each popup's closing callback brings
 * them back through ShowUIs, so every hide here needs such a callback. The settings popups leave
 * the layers as they are. Pausing keeps the time scale in TimeScaleWhenPause, and ResumeGame puts
 * it back.
 */
#include "app/boot/loading_scene.h"
#include "app/bridge/native_class.h"
#include "app/services/more_game/more_game_manager.h"
#include "app/state/alert_dot_helper.h"
#include "app/state/car_stuffs_helper.h"
#include "battle/scene/game_scene.h"
#include "battle/widgets/game_scene_airdrop_giftbox.h"
#include "popups/offers/new_weapon_layer.h"
#include "popups/offers/upgrade_layer.h"
#include "progression/challenge/challenge_panel.h"
#include "progression/settings/game_setting.h"
#include "progression/settings/home_setting.h"
#include "progression/signin/signin_panel.h"
#include "vehicles/car/car_host.h"

namespace battle {
namespace {

constexpr float kReturnFadeSeconds = 0.5f;
constexpr float kChallengePanelScale = 0.85f;

// The alpha goes to 0 first, so the layer fades in from nothing whatever value an earlier fade
// left behind.
void FadeIn(CanvasGroup& layer) {
    layer.GetNode().SetActive(true);
    layer.alpha = 0;
    tween::Fade(layer, 1, kReturnFadeSeconds);
}

}  // namespace

// The gift box exists only from the middle of OnCreate until StartRun destroys it, hence the test
// here and in ShowUIs.
void GameScene::HideUIs() {
    if (mAirdropGiftbox) mAirdropGiftbox->Hide();
    ccStaticLayer.GetNode().SetActive(false);
    ccHomeLayer.GetNode().SetActive(false);
}

void GameScene::ShowUIs() {
    if (mAirdropGiftbox) mAirdropGiftbox->Show();
    FadeIn(ccStaticLayer);
    FadeIn(ccHomeLayer);
}

// An index of 0 or less means no trial. With a trial weapon at index 3 and no trial car, the
// button is hidden.
void GameScene::RefreshCarSceneBtn() {
    ccCarSceneBtn.GetNode().SetActive(Game().TrialWeaponIndex <= 0 && Game().TrialCarIndex <= 0);
}

void GameScene::RefreshSignDot() {
    ccHomeLayer.GetNode().Find("SignDot")->SetActive(Game().canSignin());
}

void GameScene::RefreshNewDot() {
    ccCarSceneBtn.GetNode().Find("NewDot")->SetActive(AlertDotHelper::HaveNewAll());
}

// Needs mHost, so the level must be built first. When a revival replaces the car, AddCar hands the
// new one to this layer.
void GameScene::AddUpgradeLayer() {
    mUpgradeLayer = UpgradeLayer::Create(*this, *ccHomeLayer.GetNode().Find("HomeBottom"), *mHost,
                                         Call(&GameScene::WeaponLevelUpEffectCallback),
                                         {*this, [this](std::string_view type) { OnClickMaxWeaponItem(type); }});
    mUpgradeLayer->doPanelClickedAction(PopupPanel::eNormalFade);
}

void GameScene::OnClickMaxWeaponItem(std::string_view type) {
    const StoreTemplate* better = CarStuffsHelper::GetOpenButLock(type);
    // Null means there is no weapon to offer for this type, and the click does nothing.
    if (better == nullptr) return;
    NewWeaponLayer::Create(ccTopLayer.GetNode(), *better, Call(&GameScene::OnCarSceneBtnClicked))
        .doPanelClickedAction(PopupPanel::eFadeAndScale);
}

void GameScene::OnCarSceneBtnClicked() {
    LoadingScene::GotoScene(kCarScene);
}

void GameScene::OnSigninBtnClicked() {
    HideUIs();
    // The dot is read again on closing, because a sign-in made in the panel can change it.
    const auto closed = [this] {
        ShowUIs();
        RefreshSignDot();
    };
    SigninPanel::Create(*ccUIRoot, {*this, closed}).doPanelClickedAction(PopupPanel::eFadeAndScale);
}

void GameScene::OnChallengeBtnClicked() {
    HideUIs();
    ChallengePanel::Create(*ccUIRoot, kChallengePanelScale, Call(&GameScene::ShowUIs), {})
        .doPanelClickedAction(PopupPanel::eFadeAndScale);
}

void GameScene::OnHomeSettingBtnClicked() {
    // In challenge mode this button is the way back to the normal mode, and InitChallengeMode
    // gives it a matching icon.
    if (IsChallenge()) return Enter(SceneMode::normal);
    HomeSetting::Create(*ccUIRoot, Call(&GameScene::GrantCheats)).doPanelClickedAction(PopupPanel::eFadeAndScale);
}

void GameScene::OnGameSettingBtnClicked() {
    // A restart from here would throw the win away.
    if (Game().IsFinish) return;
    PauseGame();
    // Time runs again before the scene is left, just as it does when the popup is closed without a
    // restart.
    const auto restart = [this] {
        ResumeGame();
        RestartGameByPause();
    };
    GameSetting::Create(*ccUIRoot, {*this, restart}, Call(&GameScene::ResumeGame))
        .doPanelClickedAction(PopupPanel::eFadeAndScale);
}

void GameScene::OnOppoEnterClicked() {
    CallActivity("com.mervox.AppActivity", "JumpLeisureSubject");
}

void GameScene::ShowMoreGame() {
    if (Game().CurrentLevel > 0)
        MoreGameManager::Instance().ShowWithSite("Moregame_home", "UI/Prefabs/MoreGame",
                                                 *GetNode().Find("MoreGameNode"));
}

void GameScene::PauseGame() {
    // The scale is saved after ResumeTimeScale and before it is set to 0. Saving it last would
    // store 0, and ResumeGame would then leave the game frozen.
    Game().ResumeTimeScale();
    TimeScaleWhenPause = Time::Scale();
    Time::SetScale(0);
}

void GameScene::ResumeGame() {
    Time::SetScale(TimeScaleWhenPause);
}

}  // namespace battle
