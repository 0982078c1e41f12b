#pragma once

#include <string>

#include "core/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// Offers diamonds for something that the player does elsewhere: the gift pack's prompt. It pays nothing itself.
class ContentInfoBox final : public SinglePopup<ContentInfoBox> {
public:
    /// On the root canvas. The texts are shown as they are. `onClose` runs for either button, after `onClickFeature`.
    static ContentInfoBox& Create(int rewardCount, std::string title, std::string desc, std::string featureDescription,
                                  Callback<> onClickFeature, Callback<> onClose);

private:
    void OnViewCreated() override;
    void OnDelayShowClose() { ccclose.GetNode().SetActive(true); }
    void OnClickFeature();
    void OnClickClose();
    static void TrackCollectEvent(std::string_view type);

    Child<Text> cctitle{this, "title"};
    Child<Text> ccdesc{this, "desc"};
    Child<Text> cccount{this, "count"};
    Child<CustomButton> ccfeature{this, "feature"};
    Child<Text> ccfeatureDesc{this, "featureDesc"};
    Child<CustomButton> ccclose{this, "close"};

    Callback<> onClickFeature, onClose;
};

}  // namespace progression
