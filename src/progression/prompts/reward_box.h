#pragma once

#include "core/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// Pays the gift pack. Its button saves the diamonds together with the mark that the pack has been taken.
class RewardBox final : public SinglePopup<RewardBox> {
public:
    /// On the root canvas. `closeCb` runs a second after the press.
    static RewardBox& Create(int count, Callback<> closeCb);

private:
    void OnViewCreated() override;
    void OnGetBtnClicked();
    void Close();

    Child<> ccicon{this, "icon"};
    Child<Text> cccount{this, "count"};
    Child<CustomButton> ccget{this, "get"};

    Callback<> CloseCallback;
    int GotDiamond = 0;
};

}  // namespace progression
