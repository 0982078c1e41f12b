/*
 * Drops a gift from above the screen to its resting place, and each tap sends it back up to wait
 * for the next drop. The time of that drop is shared by all instances, so a view made anew joins
 * the running wait instead of starting another.
 */
#include "battle/widgets/game_scene_airdrop_giftbox.h"

#include "core/ui/ui_event.h"

namespace battle {
namespace {

// Canvas units from the middle of the screen.
constexpr int kDropSpread = 300;
constexpr float kDropHeight = 1000;
constexpr Vec3 kLanding{0, -75, 0};

constexpr float kFallSeconds = 6;
constexpr float kLightTurnSeconds = 2;
constexpr Vec3 kThrob{0.15f};

}  // namespace

GameSceneAirdropGiftbox& GameSceneAirdropGiftbox::Create(Node& parent) {
    return Make<GameSceneAirdropGiftbox>("UI/Prefabs/GameScene/GameSceneAirdropGiftbox", parent);
}

void GameSceneAirdropGiftbox::OnViewCreated() {
    GetNode().GetOrAdd<UIEvent>().onPointerDown.Add(*this, [this](const PointerEvent&) { OnTouchBegin(); });
    tween::PunchScale(ccgiftbox, kThrob, 1).Loops(kForever);
    tween::LocalSpin(cclight, {0, 0, 360}, kLightTurnSeconds).Linear().Loops(kForever, Loop::Incremental);
    ResetState();
}

void GameSceneAirdropGiftbox::ResetState() {
    ccgiftTop->SetActive(true);
    tween::Kill(GetNode());
    GetNode().SetLocalPosition({Random::Range(-kDropSpread, kDropSpread), kDropHeight, 0});
    // With the next drop due at 620 and the clock at 560, the wait is 60 seconds; at 700 the
    // difference is -80, which the clamp lifts to 1.
    const float wait = Clamp(static_cast<float>(*sNextShowTime - Time::RealNow()), 1.f, cDisplayInterval);
    tween::LocalMove(GetNode(), kLanding, kFallSeconds).Linear().Delay(wait).OnComplete(*this, [this] {
        ccgiftTop->SetActive(false);
    });
}

void GameSceneAirdropGiftbox::OnTouchBegin() {
    // Set before the reset, which derives its delay from this time.
    sNextShowTime = Time::RealNow() + cDisplayInterval;
    ResetState();
    onClick();
}

}  // namespace battle
