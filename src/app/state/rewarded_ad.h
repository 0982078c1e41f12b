#pragma once

#include <functional>

#include "app/app.h"
#include "core/ui/ads_tag.h"

namespace app {

/// What a view does at each turn of a rewarded advert. Leave out what it does not need. All but `grant` die with it.
struct RewardedAdSteps {
    /// The advert is about to cover the screen: pause a countdown here.
    std::function<void()> beforeShow;
    /// Runs before `rewarded`, even when the view has gone in the meantime, so it must not touch the view. It is for
    /// what the player is owed whatever became of the screen.
    std::function<void()> grant;
    std::function<void()> rewarded;
    /// No reward comes after `beforeShow`: the player left the advert early, or it failed to show. Resume what
    /// `beforeShow` paused.
    std::function<void()> interrupted;
};

/// All that a rewarded button does: the rules, the bridge, the events, and the tip when no reward comes.
///
///     ShowRewardedAd(*this, eAdsTag::ad_reward_bonus, {.rewarded = [this] { PayBonus(); }});
///
/// The nearest `ChoiceGate` on or above the view holds its buttons until the result, and is open again when a step
/// runs; while it is shut the call does nothing. Nor does it while any rewarded advert awaits its result, from any
/// button, view or scene: it sends nothing and runs no step. The result may come inside the call. A call into the
/// native layer that throws before it holds the request ends it as one with no advert, with the error logged.
void ShowRewardedAd(Component& view, eAdsTag tag, RewardedAdSteps steps);

}  // namespace app
