/*
 * Draws the strip of level dots once, from the challenge's state when the view is created. Earlier
 * dots turn green, the current one is enlarged and pulses, and later ones keep the template's
 * colour. MarkDeath then changes the current dot alone. It reads the level index again, so it must
 * run before the run moves on to another level.
 */
#include "progression/challenge/challenge_levels_info.h"

#include "app/state/car_helpers.h"
#include "core/ui/ui_atlas.h"
#include "progression/challenge/challenge_prize.h"

namespace progression {
namespace {

constexpr Color kClearedDot{0, 1, 0, 1};
constexpr Color kCurrentDot = Color::FromBytes(255, 235, 4);
constexpr Color kPrizeBlink{0.75f, 0.75f, 0.75f, 1};
constexpr float kCurrentScale = 1.5f;
constexpr Vec3 kCurrentPunch{0.15f};
constexpr int kPush = 8;  // units that the current dot's neighbours give way; farther ones give less

}  // namespace

ChallengeLevelsInfo& ChallengeLevelsInfo::Create(Node& parent) {
    return Make<ChallengeLevelsInfo>("UI/Prefabs/ChallengeLevelsInfo", parent);
}

void ChallengeLevelsInfo::OnViewCreated() {
    ccdeathMark->SetText("");
    const bool owned = CarUnlockHelper::GetIsUnlock(RewardCar());
    ccchallengeRewardIcon->sprite =
        UIAtlas::GetSprite(UIAtlas::Icons, owned ? "challengebar_diamond" : RewardCar().ChallengeIcon);

    const int current = ChallengeManager::instance().levelIndex();
    for (int i = 0; i < kChallengeLevels; ++i) {
        Node& dot = GetNode().ChildAt(i);
        if (i == current) {
            dot.Get<Image>()->color = kCurrentDot;
            dot.SetLocalScale(kCurrentScale);
            tween::PunchScale(dot, kCurrentPunch, 1).Loops(kForever);
            continue;
        }
        if (i < current) dot.Get<Image>()->color = kClearedDot;
        // Signed integer division, never by zero because the current dot has already left the loop
        // body. With current = 3, dots 4, 5 and 6 shift by 8, 4 and 2, and dots 2, 1 and 0 by -8,
        // -4 and -2.
        const int shift = kPush / (i - current);
        dot.SetLocalPosition(dot.LocalPosition() + Vec3(shift, 0, 0));
    }
    if (current == kLastChallengeLevel)
        tween::Tint(*ccchallengeRewardIcon, kPrizeBlink, 0.3f).Linear().Loops(kForever, Loop::Yoyo).RealTime();
}

void ChallengeLevelsInfo::MarkDeath() {
    Node& dot = GetNode().ChildAt(ChallengeManager::instance().levelIndex());
    // The endless punch would go on writing the scale, so it ends before the resting size is set.
    tween::Kill(dot);
    dot.SetLocalScale(kCurrentScale);
    ccdeathMark->SetText("X");
    VexaUtils::AddChild(ccdeathMark.GetNode(), dot);
}

}  // namespace progression
