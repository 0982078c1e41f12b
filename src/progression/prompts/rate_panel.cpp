/*
 * Asks for a like or an unlike and sends both buttons through Choose, which tracks the answer,
 * hands it to the callback and hides the prompt.
 */
#include "progression/prompts/rate_panel.h"

#include "app/boot/store_wording.h"
#include "app/state/game_manager.h"

namespace progression {

void RatePanel::Create(Node& parent, Callback<bool> chooseCallback) {
    Open("UI/Prefabs/GameScene/RatePanel", parent, [&](RatePanel& prompt) { prompt.onChoose = chooseCallback; });
}

void RatePanel::OnViewCreated() {
    ccIntroLabel->SetText(StoreWording("@30014"));
    // Exit clicks, so that a second press while the panel hides cannot answer again.
    OnExitClick(cclike, [this] { OnClickLike(); });
    OnExitClick(ccunlike, [this] { OnClickUnlike(); });
}

void RatePanel::Choose(bool like) {
    UEventRate(like ? "like" : "unlike");
    onChoose(like);
    Hide();
}

void RatePanel::UEventRate(std::string_view result) {
    GameManager::getInstance().Track("UEvent_Rate", {{"result", result}});
}

}  // namespace progression
