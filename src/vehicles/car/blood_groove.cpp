/*
 * Shows an AI car's remaining health. Each hit shrinks the front bar at once and restarts the
 * tween of the trailing bar, and the whole display fades when that tween ends with no health left.
 */
#include "vehicles/car/blood_groove.h"

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace vehicles {
namespace {

constexpr float kCatchUpTime = 0.5f;  // seconds for the whole bar
constexpr float kFadeTime = 0.5f;

}  // namespace

BloodGroove& BloodGroove::Create(Node& parent, float hp) {
    BloodGroove& bar = Instantiate("Entities/Car/BloodGroove", parent).Add<BloodGroove>();
    bar.HP = bar.TotalHP = hp;
    bar.GetNode().SetActive(false);
    return bar;
}

void BloodGroove::BeAttacked(float ap) {
    // Hits after death are ignored, so they cannot restart the fade.
    if (HP <= 0) return;
    GetNode().SetActive(true);
    HP = std::max(0.f, HP - ap);
    const float share = HP / TotalHP;
    ccCur1.GetNode().SetLocalScale({share, 1, 1});

    Node& trailing = ccCur2.GetNode();
    tween::Kill(trailing);
    // The time grows with the gap, which keeps the average pace the same: from 1 to 0.6 takes 0.4
    // * 0.5 = 0.2 s.
    tween::ScaleX(trailing, share, (trailing.LocalScale().x - share) * kCatchUpTime)
        .Ease(Ease::OutSine)
        .OnComplete(*this, [this] {
            if (HP <= 0) FadeOut();
        });
}

void BloodGroove::FadeOut() {
    for (SpriteRenderer* sprite : {&*ccBloodGroove, &*ccCur1, &*ccCur2}) tween::Fade(*sprite, 0, kFadeTime);
}

}  // namespace vehicles
