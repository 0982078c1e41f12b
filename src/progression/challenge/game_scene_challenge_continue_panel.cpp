/*
 * Offers the choice after a death: an advert that carries the run on, or the run's end.
 * OnViewCreated picks the buttons by the continues left. Continue resumes play and destroys the
 * panel, while OnClickEndChallenge stops the run and leaves the panel to go with the scene. Both
 * take the native advert down.
 */
#include "progression/challenge/game_scene_challenge_continue_panel.h"

#include "app/state/challenge_manager.h"
#include "app/state/game_manager.h"
#include "app/state/rewarded_ad.h"
#include "core/text/string_template.h"
#include "progression/challenge/challenge_levels_info.h"

namespace progression {
namespace {

constexpr float kNativeAdTop = 520;  // canvas units

}  // namespace

GameSceneChallengeContinuePanel& GameSceneChallengeContinuePanel::Create(Node& parent, bool csna,
                                                                         Callback<> continueCallback,
                                                                         Callback<> restartCb) {
    const NativeAdSlot nativeAd{csna};
    auto& popup = Make<GameSceneChallengeContinuePanel>(nativeAd.ViewPath("GameSceneChallengeContinuePanel"), parent);
    popup.onContinue = std::move(continueCallback);
    popup.onRestart = std::move(restartCb);
    popup.mNativeAd = nativeAd;
    nativeAd.ShowNativeAd(eAdsTag::native_continue, kNativeAdTop);
    return popup;
}

void GameSceneChallengeContinuePanel::OnViewCreated() {
    GetNode().Add<ChoiceGate>();  // It is never shown as a popup, which would give it one.
    const ChallengeManager& run = ChallengeManager::instance();
    cclevel->SetText(StringTemplate::Text("@26025", run.levelIndex() + 1));
    ChallengeLevelsInfo::Create(ccLevelsInfoNode).MarkDeath();

    // With none left, the node with the continue offer gives way to the plain end button.
    const bool canContinue = run.remainingTimes() > 0;
    cccontinueNode->SetActive(canContinue);
    ccendChallenge.GetNode().SetActive(!canContinue);
    ccchallengeTimes->SetText(StringTemplate::Text("@26028", run.remainingTimes()));
    OnClick(cccontinue, [this] { OnClickContinue(); });
    OnExitClick(ccnothanks, [this] { OnClickEndChallenge(); });
    OnExitClick(ccendChallenge, [this] { OnClickEndChallenge(); });
}

void GameSceneChallengeContinuePanel::OnClickContinue() {
    // The press settles nothing yet: the run goes on only from the advert's reward, so the exit is
    // wrapped around that callback and not the button.
    ShowRewardedAd(*this, eAdsTag::ad_reward_game_challenge_continue, {.rewarded = AsExit([this] { Continue(); })});
}

void GameSceneChallengeContinuePanel::Continue() {
    ++GameManager::getInstance().mRebornCount;
    ChallengeManager::instance().Continue();
    onContinue();
    mNativeAd.HideNativeAd();
    // Runs after the manager's Continue, so the event carries the remaining count as that call
    // leaves it.
    ChallengeContinueEvent();
    CloseEvent("ads");
    // Last, because the steps above still use the members.
    GetNode().Destroy();
}

void GameSceneChallengeContinuePanel::OnClickEndChallenge() {
    ChallengeManager::instance().Stop();
    mNativeAd.HideNativeAd();
    CloseEvent("noThanks");
    // Comes last since it leaves the scene; by then the run is stopped and the native advert taken
    // down.
    onRestart();
}

void GameSceneChallengeContinuePanel::ChallengeContinueEvent() {
    const ChallengeManager& run = ChallengeManager::instance();
    GameManager::getInstance().Track("zv_challenge_revive",
                                     {{"challenge_lev", run.levelIndex() + 1}, {"remainTimes", run.remainingTimes()}});
}

void GameSceneChallengeContinuePanel::CloseEvent(std::string_view way) {
    GameManager::getInstance().Track("UEvent_CloseChallengeContinueLayer", {{"way", way}});
}

}  // namespace progression
