#pragma once

#include "core/ui/view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// Nine dots and the prize, 600 x 64 units: how far the challenge had come when the strip was made.
class ChallengeLevelsInfo final : public View {
public:
    static ChallengeLevelsInfo& Create(Node& parent);

    /// Crosses out the current level.
    void MarkDeath();

private:
    void OnViewCreated() override;

    Child<Image> ccchallengeRewardIcon{this, "challengeRewardIcon"};
    Child<Text> ccdeathMark{this, "deathMark"};
};

}  // namespace progression
