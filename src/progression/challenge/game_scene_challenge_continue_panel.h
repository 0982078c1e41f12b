#pragma once

#include "app/state/native_ad_slot.h"
#include "core/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// After a death in the challenge: go on for an advert while continues are left, or end the run. It shows as it is
/// made.
class GameSceneChallengeContinuePanel final : public PopupPanel {
public:
    /// `csna` leaves room for a native advert, and asks for one. `restartCb` must leave the scene.
    static GameSceneChallengeContinuePanel& Create(Node& parent, bool csna, Callback<> continueCallback,
                                                   Callback<> restartCb);

private:
    void OnViewCreated() override;
    void OnClickContinue();
    void Continue();
    void OnClickEndChallenge();
    static void ChallengeContinueEvent();
    static void CloseEvent(std::string_view way);

    Child<Text> cclevel{this, "level"};
    Child<> ccLevelsInfoNode{this, "LevelsInfoNode"};
    Child<> cccontinueNode{this, "continueNode"};
    Child<CustomButton> cccontinue{this, "continue"};
    Child<Text> ccchallengeTimes{this, "challengeTimes"};
    Child<CustomButton> ccnothanks{this, "nothanks"};
    Child<CustomButton> ccendChallenge{this, "endChallenge"};

    NativeAdSlot mNativeAd;
    Callback<> onContinue, onRestart;
};

}  // namespace progression
