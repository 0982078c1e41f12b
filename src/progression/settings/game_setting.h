#pragma once

#include "core/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// The popup of a paused run: the switches, a way home and a way back. Its opener stops and restarts the time.
class GameSetting final : public SinglePopup<GameSetting> {
public:
    /// Exactly one of the two callbacks runs, before the popup hides.
    static GameSetting& Create(Node& parent, Callback<> homeCb, Callback<> backCb);

private:
    void OnViewCreated() override;
    void OnHomeBtnClicked();
    void OnResumeBtnClicked();

    Child<CustomButton> ccCloseBtn{this, "CloseBtn"};
    Child<CustomButton> ccHomeBtn{this, "HomeBtn"};
    Child<CustomButton> ccResumeBtn{this, "ResumeBtn"};
    Child<Text> ccResumeBtnLabel{this, "ResumeBtnLabel"};

    Callback<> mHomeCallback, mBackCallback;
};

}  // namespace progression
