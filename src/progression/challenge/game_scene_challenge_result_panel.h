#pragma once

#include "app/state/native_ad_slot.h"
#include "core/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// After a win in the challenge: on to the next level, or home to the prizes. It shows itself, and goes with the scene.
class GameSceneChallengeResultPanel final : public PopupPanel {
public:
    /// `csna` leaves room for a native advert, and asks for one.
    static void Create(Node& parent, bool csna);

private:
    void OnViewCreated() override;
    void OnClickNext();
    void OnClickCompleted();

    Child<> ccpart1{this, "part1"};
    Child<Text> cctitle{this, "title"};
    Child<Text> ccdesc{this, "desc"};
    Child<CustomButton> ccconfirm{this, "confirm"};
    Child<Text> ccconfirmDesc{this, "confirmDesc"};

    NativeAdSlot mNativeAd;
};

}  // namespace progression
