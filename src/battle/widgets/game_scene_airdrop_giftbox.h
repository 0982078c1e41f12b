#pragma once

#include "battle/battle.h"
#include "core/ui/view.h"

namespace battle {

/// The gift that floats down onto the home screen, and stays there until it is tapped.
class GameSceneAirdropGiftbox final : public View {
public:
    /// Seconds of real time from the start of the app, or from a tap, to the next drop.
    static constexpr float cDisplayInterval = 120;

    static GameSceneAirdropGiftbox& Create(Node& parent);

    Event<> onClick;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

private:
    void OnViewCreated() override;
    /// Puts it up above the screen, to wait for its next drop.
    void ResetState();
    void OnTouchBegin();

    static inline Global<double> sNextShowTime{cDisplayInterval};

    Child<> ccgiftTop{this, "giftTop"};
    Child<> ccgiftbox{this, "giftbox"};
    Child<> cclight{this, "light"};
};

}  // namespace battle
