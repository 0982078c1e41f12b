#pragma once

#include "core/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// Asks whether the player likes the game. `GameManager` decides when, and what follows. It shows as it is made.
class RatePanel final : public SinglePopup<RatePanel> {
public:
    /// `chooseCallback` runs once, with true for a like.
    static void Create(Node& parent, Callback<bool> chooseCallback);

private:
    void OnViewCreated() override;
    void OnClickLike() { Choose(true); }
    void OnClickUnlike() { Choose(false); }
    void Choose(bool like);
    static void UEventRate(std::string_view result);

    Child<Text> ccIntroLabel{this, "IntroLabel"};
    Child<CustomButton> cclike{this, "like"};
    Child<CustomButton> ccunlike{this, "unlike"};

    Callback<bool> onChoose;
};

}  // namespace progression
