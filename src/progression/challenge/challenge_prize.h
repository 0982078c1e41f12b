#pragma once

#include "app/state/challenge_manager.h"
#include "progression/progression.h"

namespace progression {

/// The challenge's views are built for exactly this many levels.
inline constexpr int kChallengeLevels = 9;
inline constexpr int kLastChallengeLevel = kChallengeLevels - 1;  ///< as an index

/// What the level of that index pays.
inline const ActivityChallengeRewardTemplate& ChallengeReward(int levelIndex) {
    return *ChallengeManager::instance().currentChallengeTemplate().rewardsList.at(levelIndex);
}

/// The last level's prize. A player who owns it gets that level's diamonds instead.
inline const CarTemplate& RewardCar() {
    return *ChallengeReward(kLastChallengeLevel).car;
}

}  // namespace progression
