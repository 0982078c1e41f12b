/*
 * Shows an attribute as a figure, an arrow and three bar images, by comparing a value with the
 * equipped one.
 */
#include "garage/attribute_row.h"

#include "core/ui/ui_atlas.h"

namespace garage {

AttributeRow::AttributeRow(const Node& layer, std::string_view prefix, float full) : mFull(full) {
    const auto named = [prefix](std::string_view part) { return fmt::format("{}{}", prefix, part); };
    mCount = layer.Find<Text>(named("CountLabel"));
    mArrow = layer.Find<Image>(named("UpIcon"));
    mGain = layer.Find<Image>(named("UpPro"));
    mCommon = layer.Find<Image>(named("CurPro"));
    mLoss = layer.Find<Image>(named("DownPro"));
}

void AttributeRow::SetEquipped(float value, bool known) {
    mEquipped = value;
    Compare(value);
    // Must follow Compare, which has just written the real figure.
    if (!known) mCount->SetText(kUnknown);
}

// With a full bar of 200 and 100 equipped, a preview of 150 fills gain to 0.75 and common to 0.5.
// A preview of 60 fills common to 0.3 and loss to 0.5.
void AttributeRow::Compare(float value) const {
    const bool gain = value > mEquipped, loss = value < mEquipped;
    mArrow->GetNode().SetActive(gain || loss);
    if (gain || loss)
        mArrow->sprite = UIAtlas::GetSprite(UIAtlas::Game, gain ? "store_attribute_up" : "store_attribute_down");
    mGain->SetFillAmount(gain ? value / mFull : 0);
    mCommon->SetFillAmount(std::min(value, mEquipped) / mFull);
    mLoss->SetFillAmount(loss ? mEquipped / mFull : 0);
    mCount->SetText(fmt::format("{}", value));
}

}  // namespace garage
