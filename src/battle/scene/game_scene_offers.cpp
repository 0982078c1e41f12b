/*
 * Decides which offers and prompts appear over the home screen and applies the answers.
 * OpenStartPopup picks the first popup, then OnCreate asks for a trial weapon or unlimited
 * charges, depending on the mode, and for the guide last. The popups built here hide the home
 * layers first, and their callbacks apply the result and call ShowUIs. The tracking gift spans two
 * visits: the air-drop box shows the prompt, and a later opening of the home screen pays the
 * reward.
 */
#include "app/boot/game_application.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/challenge_manager.h"
#include "app/state/save_now.h"
#include "app/state/weapon_trial_helper.h"
#include "battle/scene/game_scene.h"
#include "core/text/string_template.h"
#include "popups/offers/diamond_ads_layer.h"
#include "popups/offers/trial_layer.h"
#include "popups/offers/unlimit_layer.h"
#include "popups/offers/upgrade_layer.h"
#include "progression/prompts/content_info_box.h"
#include "progression/prompts/rate_panel.h"
#include "progression/prompts/reward_box.h"
#include "vehicles/car/car_host.h"

namespace battle {
namespace {

constexpr int kGuideFlags = 3;
constexpr Vec3 kGuideFingerOffset{80, 0, 0};

// The enum value is used as an index into its names, so the saved key depends on the name.
// Renaming an entry would lose the state stored under the old key.
std::string GuideKey(GuideLayer::Type type) {
    return fmt::format("guide_{}", EnumNames(type)[static_cast<size_t>(type)]);
}

bool GetGuideState(GuideLayer::Type type) {
    return PrefsStore::GetFlag(GuideKey(type));
}

void SetGuideState(GuideLayer::Type type) {
    SaveNow(GuideKey(type), 1);
}

/// A guide stops every touch but its own button's, so it waits for a home screen that nothing covers. The upgrade bar
/// is a fixture of the home screen, not a popup that waits for an answer.
bool IsAnyPopupOpen(const Node& scene) {
    // A popup that is already closing does not count as open.
    const auto open = [](const Ref<PopupPanel>& popup) { return !popup.As<UpgradeLayer>() && !popup->IsClosing(); };
    return std::ranges::any_of(scene.GetAllInChildren<PopupPanel>(), open);
}

bool IsTrackingGiftOnOffer() {
    return GameManager::attGiftpackEnable() && !GameManager::attGiftpackRewardsGetted();
}

// The permission alone is not enough: the prompt must have been shown at least once, so a display
// count of 0 gives no reward. This and IsTrackingPromptDue exclude each other, as one needs the
// permission on and the other needs it off.
bool IsTrackingGiftEarned() {
    return IsTrackingGiftOnOffer() && GameApplication::Instance().appTrackingTransparencyEnable() &&
           GameManager::attGiftpackDisplayTimes() >= 1;
}

bool IsTrackingPromptDue() {
    return IsTrackingGiftOnOffer() && !GameApplication::Instance().appTrackingTransparencyEnable() &&
           GameManager::attGiftpackDisplayTimes() <= GameManager::attGiftpackMaxDisplayTimes() &&
           !GameManager::dailyAirdropATTGiftpackShowed();
}

}  // namespace

// ---- As the home screen opens ----

void GameScene::OpenStartPopup() {
    // One branch runs per opening: an earned gift comes before challenge rewards, and those before
    // the rating prompt. The rating call receives both callbacks, so hiding the layers is left to
    // it.
    if (IsTrackingGiftEarned()) {
        HideUIs();
        RewardBox::Create(GameManager::attGiftpackRewardCount(), Call(&GameScene::ShowUIs))
            .doPanelClickedAction(PopupPanel::eFadeAndScale);
    } else if (ChallengeManager::instance().state() == ChallengeManager::State::rewards) {
        OnChallengeBtnClicked();
    } else {
        GameManager::OnShowRateInGame(Call(&GameScene::HideUIs), Call(&GameScene::ShowUIs));
    }
}

void GameScene::ShowRatePanel(Callback<bool> chosen) {
    RatePanel::Create(*GetNode().FindChild("Canvas"), chosen);
}

void GameScene::CheckTrialWeapon() {
    // Trials are offered on levels of type "1" alone, and only when the helper allows a popup.
    if (Level().LevelType != "1" || !WeaponTrialHelper::GetCanPop()) return;
    const StoreTemplate* weapon = WeaponTrialHelper::GetWepaon();
    // A gift box may have lent this very weapon a moment ago.
    if (weapon == nullptr || weapon == mTrialWeaponTemplate) return;
    HideUIs();
    // Noted before the player answers, so a refused offer counts as well as an accepted one.
    WeaponTrialHelper::SetLastPopLevelIndex();
    const Callback<> taken{*this, [this, weapon] { FitTrialWeapon(*weapon); }};
    TrialLayer::Create(ccTopLayer.GetNode(), *weapon, TrialLayer::kOffer, taken, {}, Call(&GameScene::ShowUIs))
        .doPanelClickedAction(PopupPanel::eFadeAndScale);
}

// Puts the weapon on the waiting car. The trial is set before the refreshes, since RefreshSkillBtn
// looks up the weapon in use to choose its icon.
void GameScene::FitTrialWeapon(const StoreTemplate& weapon) {
    IsUseTrialWeapon = true;
    mTrialWeaponTemplate = &weapon;
    CarStuffsHelper::SetTrial(weapon.Slot, weapon.Index);
    if (mUpgradeLayer) mUpgradeLayer->UpdatePanel();
    mHost->RefreshWeapon(weapon.Slot, weapon.Index);
    // BuildLevel's hold was given before this weapon was fitted, so it is given again. StartRun
    // lifts it.
    mHost->HoldFire(true);
    if (weapon.Slot == kSlotT) RefreshSkillBtn();
    InitHP();
    RefreshCarSceneBtn();
    ShowUIs();
}

void GameScene::CheckUnlimitTopWeapon() {
    // Without a top weapon there are no charges to make unlimited, and the template lookup below
    // relies on one being fitted.
    if (!ChallengeManager::instance().unlimitState() || !TopWeapon()) return;
    HideUIs();
    const auto granted = [this] {
        // Set before the label is refreshed, which then shows the infinity sign. StartRun reads
        // the same flag and charges the button at once instead of filling the ring.
        SkillUnlimited = true;
        Game().SkillStorageCountCur = Game().SkillStorageCountMax;
        RefreshSkillLabel();
        ShowUIs();
    };
    const WeaponTemplate& weapon = *CarStuffsHelper::GetUsedTTemplate()->Weapon;
    UnlimitLayer::Create(ccTopLayer.GetNode(), weapon, {*this, granted}, Call(&GameScene::ShowUIs))
        .doPanelClickedAction(PopupPanel::eFadeAndScale);
}

// The challenge button's visibility is updated on every call for this type, even when the guide
// has been seen.
void GameScene::CheckGuide(GuideLayer::Type type) {
    if (type != GuideLayer::Type::challenge) return;
    const bool challengeIsOpen = Game().FlagShow();
    ccChallengeBtn.GetNode().SetActive(challengeIsOpen);
    // Leaving here does not mark the guide as seen, so a guide held back by a popup gets another
    // chance the next time the home screen opens.
    if (!challengeIsOpen || GetGuideState(type) || IsAnyPopupOpen(GetNode())) return;
    // Spans both the gift of three flags and the guide mark, which belong together: flags stored
    // without the mark would be given again on the next visit.
    const PrefsStore::Batch paidOnce;
    Game().AddFlagCount(kGuideFlags, "tutorial");
    RefreshCurrencyCount();
    SetGuideState(type);
    GuideLayer::Create(*ccUIRoot, ccChallengeBtn.GetNode(), *ccChallengeBtn, kGuideFingerOffset);
}

// ---- Out of the air-drop box ----

void GameScene::OnClickAirdropGiftBox() {
    if (IsTrackingPromptDue())
        ShowATTGiftpack();
    else
        ShowAirdropGiftpack();
}

void GameScene::ShowATTGiftpack() {
    // Raising the count from 0 to 1 is also what lets IsTrackingGiftEarned succeed later. The
    // addition saturates, so a count at its limit stays there instead of wrapping round.
    GameManager::SetAttGiftpackDisplayTimes(SaturatingAdd(GameManager::attGiftpackDisplayTimes(), 1));
    GameManager::SetDailyAirdropATTGiftpackShowed(true);
    HideUIs();
    // Nothing is paid here. The reward waits until OpenStartPopup finds the permission switched
    // on.
    const Callback<> openSettings{*this, [] { GameApplication::Instance().GotoAppSettings(); }};
    ContentInfoBox::Create(GameManager::attGiftpackRewardCount(), StringTemplate::Text("@30001"),
                           StringTemplate::Text("@30002"), StringTemplate::Text("@30003"), openSettings,
                           Call(&GameScene::ShowUIs))
        .doPanelClickedAction(PopupPanel::eFadeAndScale);
}

void GameScene::ShowAirdropGiftpack() {
    HideUIs();
    // The currency display is refreshed on closing, as the layer may have changed the balance.
    const auto closed = [this] {
        RefreshCurrencyCount();
        ShowUIs();
    };
    DiamondAdsLayer::Create(*ccUIRoot, {*this, closed}).doPanelClickedAction(PopupPanel::eFadeAndScale);
}

}  // namespace battle
