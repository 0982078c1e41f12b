/*
 * Fills a prompt with the caller's texts and passes the press on through callbacks. Either button
 * reports its kind, runs onClose and hides the box; the feature button runs onClickFeature before
 * onClose.
 */
#include "progression/prompts/content_info_box.h"

#include "app/state/game_manager.h"
#include "core/util/km_helper.h"
#include "engine/ui/canvas.h"

namespace progression {
namespace {

constexpr float kCloseButtonDelay = 2;  // seconds of game time

}  // namespace

ContentInfoBox& ContentInfoBox::Create(int rewardCount, std::string title, std::string desc,
                                       std::string featureDescription, Callback<> onClickFeature, Callback<> onClose) {
    return Open("UI/Prefabs/ContentInfoBox", VexaUtils::RootCanvas()->GetNode(), [&](ContentInfoBox& box) {
        box.cccount->SetText(KMHelper::KM(rewardCount));
        // The texts can be moved from, as the parameters are this call's own copies.
        box.cctitle->SetText(std::move(title));
        box.ccdesc->SetText(std::move(desc));
        box.ccfeatureDesc->SetText(std::move(featureDescription));
        box.onClickFeature = onClickFeature;
        box.onClose = onClose;
    });
}

void ContentInfoBox::OnViewCreated() {
    OnExitClick(ccclose, [this] { OnClickClose(); });
    OnExitClick(ccfeature, [this] { OnClickFeature(); });
    // Only the feature button can be pressed for the first two seconds; OnDelayShowClose then
    // brings this one back.
    ccclose.GetNode().SetActive(false);
    After(kCloseButtonDelay, [this] { OnDelayShowClose(); });
}

void ContentInfoBox::OnClickFeature() {
    TrackCollectEvent("setting");
    onClickFeature();
    onClose();
    Hide();
}

void ContentInfoBox::OnClickClose() {
    TrackCollectEvent("close");
    onClose();
    Hide();
}

void ContentInfoBox::TrackCollectEvent(std::string_view type) {
    GameManager::getInstance().Track("UEvent_TrackCollect", {{"type", type}});
}

}  // namespace progression
