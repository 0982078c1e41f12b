/*
 * Builds the multiplier bar and moves an arrow along it, whose position sets GiftAdsTimes. The bar
 * is laid out once at scale 0, and the sweep begins when BringInDynamicTimesLayer has grown it.
 * Each step of the sweep looks up the segment under the arrow, and stopping the sweep leaves the
 * last multiplier in place for the payment.
 */
#include "core/util/km_helper.h"
#include "popups/results/finish_layer.h"

namespace popups {
namespace {

// The bar's segments from left to right. Their widths and left edges are shares of the bar's width.
constexpr std::array DTNumbers{2, 3, 4, 5, 4, 3, 2};
constexpr std::array DTPercentages{0.15f, 0.15f, 0.15f, 0.10f, 0.15f, 0.15f, 0.15f};
// These are the running sums of the widths above, which add up to 1, so the two arrays must change
// together. RefreshArrowState's search also needs them in rising order.
constexpr std::array DTDegree{0.f, 0.15f, 0.30f, 0.45f, 0.55f, 0.70f, 0.85f};
constexpr std::array DTTextScales{0.85f, 0.95f, 1.f, 1.1f, 1.f, 0.95f, 0.85f};
constexpr Color kRed{0.901f, 0.223f, 0.333f, 1};
constexpr Color kOrange{0.952f, 0.447f, 0.192f, 1};
constexpr Color kYellow{1, 0.866f, 0.2f, 1};
constexpr Color kGreen{0.18f, 0.901f, 0.18f, 1};
constexpr std::array DTColors{kRed, kOrange, kYellow, kGreen, kYellow, kOrange, kRed};

constexpr float kLabelDrop = 20;       // canvas units below one bar's height
constexpr float kSweepSeconds = 1.5f;  // of game time, from end to end
constexpr const char* kSweepId = "DTArrowAction";

std::string Times(int multiplier) {
    return Format("x{0}", multiplier);
}

}  // namespace

void FinishLayer::InitDynamicTimesLayer() {
    const Vec2 bar = ccDTBg->Size();
    // Measures from the middle of the bar: on a bar 600 wide, the first segment's centre is at 600
    // * (0 + 0.075 - 0.5) = -255, and the fourth's is at 0.
    const auto centreOf = [&](size_t at) { return bar.x * (DTDegree[at] + DTPercentages[at] / 2 - 0.5f); };
    for (size_t at = 0; at < DTNumbers.size(); ++at) {
        Image& segment = Node::Create("Segment", ccDTBg.GetNode()).Add<Image>();
        segment.color = DTColors[at];
        segment.Frame().SetSize({bar.x * DTPercentages[at], bar.y});
        segment.GetNode().SetLocalPosition({centreOf(at), 0, 0});

        Text& label = *VexaUtils::Instantiate("UI/Prefabs/GameScene/LabelMode1", *ccDTBg1).Get<Text>();
        label.SetText(Times(DTNumbers[at]));
        label.color = DTColors[at];
        label.GetNode().SetLocalPosition({centreOf(at), bar.y - kLabelDrop, 0});
        label.GetNode().SetLocalScale(DTTextScales[at]);
    }

    // The outer segments are equally wide, so negating this x gives the centre of the last one,
    // where the sweep turns.
    SavedArrowPosition = {centreOf(0), ccDTArrow->LocalPosition().y, 0};
    ccDTArrow->SetLocalPosition(SavedArrowPosition);
    ccDynamicTimesLayer->SetLocalScale(0);
    ShowMultiplier();
}

void FinishLayer::BringInDynamicTimesLayer(float delay) {
    BringIn(ccDynamicTimesLayer, ScaleRatio, delay).OnComplete(*this, [this] { DoDTArrowAction(); });
}

void FinishLayer::DoDTArrowAction() {
    // Without this, a sweep restarted after an interrupted advert would swing between the point
    // where it stopped and the right end.
    ccDTArrow->SetLocalPosition(SavedArrowPosition);
    tween::LocalMoveX(ccDTArrow, -SavedArrowPosition.x, kSweepSeconds)
        .Ease(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo)
        .Id(kSweepId)
        .OnUpdate(*this, [this] { RefreshArrowState(); });
}

void FinishLayer::StopDTArrowAction() {
    tween::Kill(kSweepId);
}

void FinishLayer::RefreshArrowState() {
    const float share = 0.5f + ccDTArrow->LocalPosition().x / ccDTBg->Width();
    // Counts the left edges at or before the arrow. On a bar 600 wide, x = 60 gives a share of
    // 0.6, which has passed five edges, so the fifth number applies: x4.
    const auto edgesPassed = std::ranges::upper_bound(DTDegree, share) - DTDegree.begin();
    // Left of the bar no edge is passed, and the index below would be -1.
    if (edgesPassed == 0) return;
    const int multiplier = DTNumbers[edgesPassed - 1];
    if (std::exchange(GiftAdsTimes, multiplier) != multiplier) ShowMultiplier();
}

void FinishLayer::ShowMultiplier() {
    // The products match what the advert handlers pay. Both offers are written, though at most one
    // is on show.
    ccDAdsCountLabel->SetText(KMHelper::KM(GainDiamond * GiftAdsTimes));
    ccDAdsTimesLabel->SetText(Times(GiftAdsTimes));
    ccAdsCountLabel->SetText(KMHelper::KM(GiftAmount() * GiftAdsTimes));
    ccAdsTimesLabel->SetText(Times(GiftAdsTimes));
}

}  // namespace popups
