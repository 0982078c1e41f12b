#pragma once

#include <array>

#include "core/config/progress_tables.h"
#include "core/ui/popup_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// The calendar of daily gifts, five days to a page. Each local day the next row of `SigninTemplate` may be claimed;
/// missed days cost nothing.
class SigninPanel final : public SinglePopup<SigninPanel> {
public:
    /// It closes by itself after a claim.
    static SigninPanel& Create(Node& parent, Callback<> closeCallback);

private:
    void OnViewCreated() override;

    /// Shows the offer, the countdown to midnight, or that every day has been claimed.
    void UpdatePanel();
    void ResetItems(int signinTimes);
    void ShowOffer(const SigninTemplate& row);
    void OnTickBySecond();

    void OnGetFreeBtnClicked();
    /// Pays the next row; `multiple` applies to cash and diamonds.
    void GetRewards(int multiple);
    void OnCloseBtnClicked();

    std::array<Child<>, 5> mItems{
        {{this, "item01"}, {this, "item02"}, {this, "item03"}, {this, "item04"}, {this, "item05"}}};
    Child<CustomButton> ccclose{this, "close"};
    Child<CustomButton> ccget{this, "get"};
    Child<CustomButton> ccgetfree{this, "getfree"};
    Child<Text> ccgetfreeCount{this, "getfreeCount"};
    Child<Image> ccgetfreeCoin{this, "getfreeCoin"};
    Child<Text> ccmultiple{this, "multiple"};
    Child<> ccremainingTime{this, "remainingTime"};
    Child<Text> ccremainingTimeCount{this, "remainingTimeCount"};
    Child<> cccompleted{this, "completed"};

    Callback<> mClosePanelCallback;
    std::vector<const SigninTemplate*> mSigninTemplates;
    int SigninAdsTimes = 1;  // what an advert multiplies a gift by
};

}  // namespace progression
