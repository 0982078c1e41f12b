#include "app/state/rewarded_ad.h"

#include "app/boot/game_application.h"
#include "app/state/game_manager.h"
#include "core/text/string_template.h"
#include "core/ui/choice_gate.h"
#include "core/ui/tips.h"

namespace app {
namespace {

constexpr float kRewardWait = 5;  // seconds after the advert has closed
constexpr std::string_view kNoAdvertTip = "@10001";
constexpr std::string_view kInterruptedTip = "@10002";

/// From a tap to its result, whichever button, view or scene asked: the phone awaits one result at a time.
Global<bool> sAdvertPending{false};

/// The challenge cannot be played as meant without these two.
bool IsAllowedWithoutARule(eAdsTag tag) {
    return tag == eAdsTag::ad_reward_challengeUnlimit || tag == eAdsTag::ad_reward_game_challenge_continue;
}

}  // namespace

void ShowRewardedAd(Component& view, eAdsTag tag, RewardedAdSteps steps) {
    if (*sAdvertPending) return;
    const Ref<ChoiceGate> gate = view.GetNode().GetInParents<ChoiceGate>();
    if (gate && !gate->BeginAdvert()) return;
    sAdvertPending = true;
    const auto end = [gate, tag](std::string_view result) {
        sAdvertPending = false;
        if (gate) gate->EndAdvert();
        GameManager::getInstance().TrackAdShowEnd(tag, result);
    };

    GameManager& game = GameManager::getInstance();
    GameApplication& bridge = GameApplication::Instance();
    game.TrackAdButtonClick(tag);
    const bool allowed = game.GetCanRewardAds(tag, IsAllowedWithoutARule(tag));
    if (!bridge.IsIncentivizedAdAvailable() || !allowed) {
        end("failed");
        return Tips::Show(StringTemplate::Text(kNoAdvertTip));
    }

    const Callback<> grant(game, std::move(steps.grant));
    const Callback<> rewarded(view, std::move(steps.rewarded));
    const Callback<> interrupted(view, std::move(steps.interrupted));
    const auto completed = [=](bool earned) {
        end(earned ? "success" : "interrupt");
        if (earned) {
            grant();
            rewarded();
        } else {
            interrupted();
            Tips::Show(StringTemplate::Text(kInterruptedTip));
        }
    };
    Callback<>(view, std::move(steps.beforeShow))();
    game.TrackAdShow(tag);
    bridge.ShowIncentivizedAd({game, completed}, kRewardWait);
}

}  // namespace app
