/*
 * Drives the urgent task's display from announcement to payout. Init builds the task and starts
 * the banner, whose exit brings up the thumbnail. Excute passes events to the task and animates
 * only those that counted, with a stamp on the one that completes it. TakeRewards reads the same
 * task to choose between paying and reporting a failure.
 */
#include "progression/urgent/urgent_task_panel.h"

#include "app/state/game_manager.h"
#include "app/state/payout.h"
#include "core/ui/ui_atlas.h"
#include "engine/ui/tweens.h"

namespace progression {
namespace {

constexpr float kOffScreen = 1200;
constexpr float kBannerSeconds = 2;
constexpr float kMoveSeconds = 0.3f;
constexpr float kStampedHeight = 200;
constexpr Vec3 kCountPunch{0, 0, 16};  // degrees

}  // namespace

UrgentTaskPanel& UrgentTaskPanel::Create(const UrgentTaskTemplate& row) {
    UrgentTaskPanel& panel = Make<UrgentTaskPanel>("UI/Prefabs/UrgentTaskPanel", VexaUtils::RootCanvas()->GetNode());
    // The popups open inside the canvas's older children, and must cover it.
    panel.GetNode().SetAsFirstSibling();
    panel.Init(row);
    return panel;
}

void UrgentTaskPanel::Init(const UrgentTaskTemplate& row) {
    FlowEffect(ccline1, 2);
    FlowEffect(ccline2, -3);
    // The task must exist before the texts below, which are read from it.
    mUrgentTask.emplace(row);
    ccdesc->SetText(mUrgentTask->description());
    ccicon->sprite = UIAtlas::GetSprite(UIAtlas::Game, row.icon);
    ccprogress->SetText(mUrgentTask->progress());
    // The stamp starts transparent and the thumbnail at scale zero, so neither shows until its own
    // tween brings it in.
    ccgetted->color = kWhite.WithAlpha(0);
    ccthumbnail.GetNode().SetLocalScale(0);
    PlayEntrance();
}

// Both slides are created at once, and the delay of the second counts from the start. The banner
// therefore arrives after 0.3 s, rests for 1.7 s and leaves at 2 s. It is destroyed at the end, so
// ccentry must not be used after that.
void UrgentTaskPanel::PlayEntrance() {
    ccentry->SetAnchoredX(ccentry->AnchoredPosition().x - kOffScreen);
    tween::AnchoredMoveX(ccentry, 0, kMoveSeconds).Ease(Ease::OutSine);
    tween::AnchoredMoveX(ccentry, kOffScreen, kMoveSeconds)
        .Ease(Ease::InSine)
        .Delay(kBannerSeconds)
        .OnComplete(*this, [this] {
            tween::Scale(ccthumbnail.GetNode(), 1, kMoveSeconds).Ease(Ease::OutBack);
            ccentry.GetNode().Destroy();
        });
}

// Incremental loops begin where the last one ended, so the texture scrolls on without jumping
// back. From 0 at speed 2, the first second runs from 0 to 2 and the next from 2 to 4.
void UrgentTaskPanel::FlowEffect(RawImage& line, float speed) {
    const auto scrollTo = [&line](float x) { line.uv = {{x, 0}, line.uv.size}; };
    tween::Value(line, line.uv.min.x, speed, 1, scrollTo).Linear().Loops(kForever, Loop::Incremental);
}

void UrgentTaskPanel::Excute(UrgentTaskType type) {
    if (!mUrgentTask->Excute(type)) return;
    // Finishing the last punch returns the label to its rest angle. Otherwise quick events would
    // each start from a tilted label and leave it askew.
    tween::Complete(ccprogress.GetNode());
    tween::PunchRotation(ccprogress.GetNode(), kCountPunch, 1);
    ccprogress->SetText(mUrgentTask->progress());
    if (mUrgentTask->state() == UrgentTask::State::completed) Stamp();
}

// The stamp waits 0.3 s for the thumbnail to grow, then fades in by 0.45 s and finishes its bounce
// at 0.9 s.
void UrgentTaskPanel::Stamp() {
    ccprogress.GetNode().SetActive(false);
    tween::SizeDelta(ccthumbnail, {ccthumbnail->Width(), kStampedHeight}, kMoveSeconds).Ease(Ease::OutBack);
    tween::Fade(*ccgetted, 1, 0.15f).Delay(kMoveSeconds);
    ccgetted.GetNode().SetLocalScale(0);
    tween::Scale(ccgetted.GetNode(), 1, 0.6f).Ease(Ease::OutBounce).Delay(kMoveSeconds);
}

void UrgentTaskPanel::TakeRewards() {
    GameManager& game = GameManager::getInstance();
    const UrgentTaskTemplate& row = mUrgentTask->Template();
    EventParams report;
    if (mUrgentTask->state() == UrgentTask::State::completed) {
        // The flight starts at the thumbnail, so it is launched before the thumbnail is hidden
        // below.
        game.FlyDiamondByPos(ccthumbnail.GetNode(), false);
        PayDiamonds(row.gemRewardCount, "UrgentTask");
        report = {{"result", "success"}, {"percentage", 1}};
    } else {
        // Without the casts, integer division would turn 2 of 5 into 0 instead of 0.4.
        const float share = static_cast<float>(mUrgentTask->instanceValue()) / static_cast<float>(row.value);
        report = {{"result", "fail"}, {"percentage", share}};
    }
    ccthumbnail.GetNode().SetActive(false);
    report.Set("percentage_desc", mUrgentTask->progress());
    game.Track("zv_urgent_task", report);
}

}  // namespace progression
