#pragma once

#include "core/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// The settings of the home screen: the switches, the version, and the lines that some stores ask for.
class HomeSetting final : public SinglePopup<HomeSetting> {
public:
    /// `cheatCb` runs a moment after exactly nine taps on the version, while the remote switch "cheating" is on.
    static HomeSetting& Create(Node& parent, Callback<> cheatCb);

private:
    void OnViewCreated() override;
    /// Shows the store's lines, and makes room for them.
    void RefreshUI();
    void OnVersionBtnClicked();
    void OnShowCheating();
    static void OnClickUser();
    static void OnClickPrivacy();

    Child<RectTransform> ccNode{this, "Node"};
    Child<CustomButton> ccCloseBtn{this, "CloseBtn"};
    Child<> ccagreement{this, "agreement"};
    Child<CustomButton> ccuser{this, "user"};
    Child<CustomButton> ccprivacy{this, "privacy"};
    Child<Text> ccVersionLabel{this, "VersionLabel"};
    Child<> ccsupport{this, "support"};

    Callback<> CheatingCallback;
    int mClickVersionTimes = 0;
};

}  // namespace progression
