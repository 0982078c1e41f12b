/*
 * Pays a given number of diamonds on a press: the balance changes at once, the flight is only for
 * show, and the callback follows when its time is over.
 */
#include "progression/prompts/reward_box.h"

#include "app/state/game_manager.h"
#include "engine/ui/canvas.h"

namespace progression {
namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

RewardBox& RewardBox::Create(int count, Callback<> closeCb) {
    return Open("UI/Prefabs/RewardBox", VexaUtils::RootCanvas()->GetNode(), [&](RewardBox& box) {
        box.GotDiamond = count;
        box.CloseCallback = closeCb;
        box.cccount->SetText(std::to_string(count));
    });
}

void RewardBox::OnViewCreated() {
    OnExitClick(ccget, [this] { OnGetBtnClicked(); });
}

void RewardBox::OnGetBtnClicked() {
    GameManager& game = GameManager::getInstance();
    // Must precede the mark, whose save also writes the new balance.
    game.AddDiamondCount(GotDiamond, "TrackCollect");
    GameManager::SetAttGiftpackRewardsGetted(true);  // This saves both.
    game.FlyDiamond(ccicon, true);
    // Gives the diamonds time to fly before the box hides.
    After(kFlightSeconds, [this] { Close(); });
}

void RewardBox::Close() {
    CloseCallback();
    Hide();
}

}  // namespace progression
