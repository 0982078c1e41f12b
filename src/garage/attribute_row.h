#pragma once

#include "core/ui/view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/garage.h"

namespace garage {

/// The figure and the bar of one of the show car's attributes. A preview shows as a gain or a loss on the bar.
class AttributeRow {
public:
    /// The row's nodes lie below `layer`, and their names begin with `prefix`. `full` is the value of a full bar.
    AttributeRow(const Node& layer, std::string_view prefix, float full);

    /// Makes this the value that previews are compared with. An unknown car keeps its figure to itself.
    void SetEquipped(float value, bool known);
    void Compare(float value) const;

private:
    Ref<Text> mCount;
    Ref<Image> mArrow;
    Ref<Image> mGain, mCommon, mLoss;
    float mFull;
    float mEquipped = 0;
};

/// Stands in for the name and the figures of a car that is not open yet.
inline constexpr const char* kUnknown = "???";

}  // namespace garage
