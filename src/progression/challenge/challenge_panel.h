#pragma once

#include "app/state/challenge_manager.h"
#include "core/ui/popup_panel.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// The home screen's way into the challenge. It shows the nine rewards and offers the one thing that the run's state
/// allows: to start for flags, to go on, or to collect.
class ChallengePanel final : public SinglePopup<ChallengePanel> {
public:
    /// `closeCallback` does not run when it leaves for a level, which loads the scene afresh.
    static ChallengePanel& Create(Node& parent, float showScale, Callback<> closeCallback, Callback<> carChanged = {});

private:
    using State = ChallengeManager::State;

    void OnViewCreated() override;

    void ResetUI(State state);
    void ResetItem(int i, State state);
    void ResetBigItem(State state);
    void ResetButtonState(State state);
    void ResetSelection(State state);

    void OnClickChallenge();
    static void OnClickContinue();
    void OnClickGetRewards();
    /// Shows the level as paid, and returns its diamonds.
    int CollectItem(int i);
    void GrantCar();
    void OnResetState();
    void OnCloseBtnClicked();

    Child<> ccNode{this, "Node"};
    Child<CustomButton> ccclose{this, "close"};
    Child<> ccgrids{this, "grids"};
    Child<Image> ccbigItem{this, "bigItem"};
    Child<Image> ccbigIcon{this, "bigIcon"};
    Child<Text> ccbigRewards{this, "bigRewards"};
    Child<RectTransform> ccselected{this, "selected"};
    Child<CustomButton> ccchallenge{this, "challenge"};
    Child<Text> ccchallengeFlagCount{this, "challengeFlagCount"};
    Child<CustomButton> cccontinue{this, "continue"};
    Child<CustomButton> ccgetRewards{this, "getRewards"};
    Child<CanvasGroup> ccrewardShow{this, "rewardShow"};
    Child<Image> ccrewardIcon{this, "rewardIcon"};

    Callback<> onClose, onCarChanged;
};

}  // namespace progression
