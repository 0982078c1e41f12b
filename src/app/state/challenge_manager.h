#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "core/config/progress_tables.h"

namespace app {

/// The challenge run, which goes on where it was after the app has been closed. Every change is saved at once, and
/// each step of the run as a whole: a crash cannot end a run without its rewards.
class ChallengeManager {
public:
    enum class State { waitChallenge, challenging, rewards };

    static ChallengeManager& instance() { return Service<ChallengeManager>(); }
    ChallengeManager();

    /// Flags that a run costs.
    static int cost();
    State state() const;

    void Start();
    /// Uses up one continue.
    void Continue() { SetRemainingTimes(SaturatingAdd(mRemainingTimes, -1)); }
    /// The current level is lost for good.
    void Stop();
    /// The current level is won.
    void Complete();

    const ActivityChallengeTemplate& currentChallengeTemplate() const { return *mCurrentActivityChallengeTemplate; }
    void SetCurrentChallengeTemplate(const ActivityChallengeTemplate& challenge);
    const ThemeTemplate& currentTheme() const { return *mCurrentActivityChallengeTemplate->theme; }
    const LevelInfoTemplate& currentLevel() const { return *currentTheme().LevelsList.at(mLevelIndex); }
    /// The current level is as hard as this ordinary one.
    int levelParam() const;
    /// The current level offers the unlimited skill.
    bool unlimitState() const;

    bool isChallenging() const { return mIsChallenging; }
    void SetIsChallenging(bool challenging);
    /// From 0, and always one of the levels.
    int levelIndex() const { return mLevelIndex; }
    void SetLevelIndex(int index);
    /// Continues left.
    int remainingTimes() const { return mRemainingTimes; }
    void SetRemainingTimes(int times);
    /// Levels that the last run cleared, until its rewards are collected.
    int completedLevelCount() const { return mCompletedLevelCount; }
    void SetCompletedLevelCount(int count);
    int currentLevelfailedTimes() const;
    void SetCurrentLevelfailedTimes(int times);

private:
    const ActivityChallengeTemplate* mCurrentActivityChallengeTemplate = nullptr;
    std::vector<std::string> mLevelParams;
    std::vector<std::string> mUnlimitWeaponInfos;
    int mMaxLevelIndex = 0;
    int mLevelIndex = 0;
    int mRemainingTimes = 0;
    int mCompletedLevelCount = 0;
    bool mIsChallenging = false;
};

}  // namespace app
