#pragma once

#include "core/ui/popup_panel.h"
#include "popups/offers/weapon_card.h"

namespace popups {

/// Offers to lend a weapon for one level, and after a level won with it, the way to the garage to buy it.
class TrialLayer final : public SinglePopup<TrialLayer> {
public:
    static constexpr int kOffer = 1;
    static constexpr int kReminder = 2;

    /// `stepIndex` is `kOffer`, which ends in `tc` (the advert was watched), or `kReminder`, which ends in `gc` (to the
    /// garage). Closing either ends in `cc`. Show it with `eFadeAndScale`.
    static TrialLayer& Create(Node& parent, const StoreTemplate& t, int stepIndex, Callback<> tc, Callback<> gc,
                              Callback<> cc);

private:
    void OnViewCreated() override;
    void UpdatePanel();
    void OnCloseBtnClicked();
    void OnTrialBtnClicked();
    void OnGotBtnClicked();
    /// The reminder lingers for a moment first.
    void Leave(const Callback<>& continuation);

    std::string_view StepName() const { return mStepIndex == kOffer ? "Start" : "End"; }
    void EventOpen() const;
    void EventClose(std::string_view way) const;

    const StoreTemplate* mStoreTemplate = nullptr;
    int mStepIndex = kOffer;
    Callback<> TrialCallback, GotCallback, CloseCallback;

    WeaponCard mCard{this};
    Child<> ccTrialTag{this, "TrialTag"};
    Child<CustomButton> ccCloseBtn{this, "CloseBtn"}, ccTrialBtn{this, "TrialBtn"}, ccGotBtn{this, "GotBtn"};
};

}  // namespace popups
