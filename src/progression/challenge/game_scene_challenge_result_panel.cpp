/*
 * Shows the outcome of a won level and offers a single button, whose text and handler depend on
 * whether that level was the last. Either handler hides the native advert and records the win with
 * Complete before it leaves for another scene. The view is filled in earlier, while the level
 * index still names the level just won.
 */
#include "progression/challenge/game_scene_challenge_result_panel.h"

#include "app/state/game_manager.h"
#include "core/text/string_template.h"
#include "progression/challenge/challenge_prize.h"

namespace progression {
namespace {

constexpr float kButtonDelay = 0.3f;  // seconds of real time

}  // namespace

void GameSceneChallengeResultPanel::Create(Node& parent, bool csna) {
    const NativeAdSlot nativeAd{csna};
    auto& popup = Make<GameSceneChallengeResultPanel>(nativeAd.ViewPath("GameSceneChallengeResultPanel"), parent);
    popup.mNativeAd = nativeAd;
    nativeAd.ShowNativeAd(eAdsTag::native_end);
}

void GameSceneChallengeResultPanel::OnViewCreated() {
    PopIn(ccpart1);
    PopIn(ccconfirm.GetNode(), kButtonDelay);

    const int level = ChallengeManager::instance().levelIndex();
    cctitle->SetText(StringTemplate::Text("@26031", level + 1));
    if (level == kLastChallengeLevel) {
        ccdesc->SetText(StringTemplate::Text("@26035"));
        ccconfirmDesc->SetText(StringTemplate::Text("@26030"));
        OnExitClick(ccconfirm, [this] { OnClickCompleted(); });
    } else {
        // Counts the levels still ahead: index 2 is shown as level 3, with 8 - 2 = 6 to go.
        ccdesc->SetText(StringTemplate::Text("@26026", kLastChallengeLevel - level));
        ccconfirmDesc->SetText(StringTemplate::Text("@26033"));
        OnExitClick(ccconfirm, [this] { OnClickNext(); });
    }
}

void GameSceneChallengeResultPanel::OnClickNext() {
    mNativeAd.HideNativeAd();
    // Recorded before the interstitial, so the win does not depend on how the advert ends.
    ChallengeManager::instance().Complete();
    const auto playNext = [] {
        GameManager::getInstance().ResetGameData(true);
        BattleScene::Enter(BattleScene::SceneMode::challenge);
    };
    GameManager::getInstance().ShowInterstitial(eAdsTag::inter_challenge_end, {*this, playNext});
}

// Does not reset the game data: ChallengePanel does that when the rewards of all nine levels are
// collected.
void GameSceneChallengeResultPanel::OnClickCompleted() {
    mNativeAd.HideNativeAd();
    ChallengeManager::instance().Complete();
    // The run's counters stay until the prizes are collected.
    BattleScene::Enter(BattleScene::SceneMode::normal);
}

}  // namespace progression
