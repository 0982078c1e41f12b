#include "app/state/rewarded_ad.h"

#include <memory>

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
    // The buttons are free again before anything else is done, and a fault in the closing event ends nothing more.
    const auto answered = std::make_shared<bool>(false);
    const auto end = [gate, tag, answered](std::string_view result) {
        *answered = true;
        sAdvertPending = false;
        if (gate) gate->EndAdvert();
        Guard("the rewarded advert's closing event", [&] { GameManager::getInstance().TrackAdShowEnd(tag, result); });
    };
    const auto noAdvert = [&end] {
        end("failed");
        Tips::Show(StringTemplate::Text(kNoAdvertTip));
    };

    GameManager& game = GameManager::getInstance();
    const Callback<> interrupted(view, std::move(steps.interrupted));
    bool paused = false;
    try {
        GameApplication& bridge = GameApplication::Instance();
        game.TrackAdButtonClick(tag);
        const bool allowed = game.GetCanRewardAds(tag, IsAllowedWithoutARule(tag));
        if (!bridge.IsIncentivizedAdAvailable() || !allowed) return noAdvert();

        const Callback<> grant(game, std::move(steps.grant));
        const Callback<> rewarded(view, std::move(steps.rewarded));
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
        paused = true;
        Callback<>(view, std::move(steps.beforeShow))();
        game.TrackAdShow(tag);
        bridge.ShowIncentivizedAd({game, completed}, kRewardWait);
    } catch (const std::exception& error) {
        // The native layer failed before it held the request, so no result will come: it ends as one with no advert.
        ReportError("the rewarded advert", error);
        if (*answered) return;
        noAdvert();
        if (paused) interrupted();
    }
}

}  // namespace app
