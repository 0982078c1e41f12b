/*
 * Moves a challenge run through its states and mirrors each value in the preferences store. The
 * constructor restores a run; Start opens one, Complete goes up a level, and Stop or the last
 * Complete ends it. Steps that change several values hold one batch around their setters. The
 * level index counts from 0 and is clamped to the current template's levels, so a template must be
 * set before any index.
 */
#include "app/state/challenge_manager.h"

#include "app/boot/game_application.h"
#include "app/state/save_now.h"

namespace app {
namespace {

constexpr std::string_view kLevelIndexKey = "challengeLevelIndex";
constexpr std::string_view kContinuesKey = "remainingChallengeTimes";
constexpr std::string_view kRunningKey = "isChallenging";
constexpr std::string_view kCompletedKey = "completedLevelCount";

constexpr int kDefaultCost = 3;
constexpr int kContinues = 3;

// Failures are counted per level index, and Start leaves them alone, so they carry over from run
// to run.
std::string FailuresKey(int levelIndex) {
    return fmt::format("ChallengefailedTimes_{0}", levelIndex);
}

}  // namespace

ChallengeManager::ChallengeManager() {
    // Comes first because the clamp in SetLevelIndex and the range test below both need
    // mMaxLevelIndex.
    SetCurrentChallengeTemplate(ActivityChallengeTemplate::Require("1001"));
    SetLevelIndex(PrefsStore::GetInt(kLevelIndexKey));
    mRemainingTimes = PrefsStore::GetInt(kContinuesKey);
    mIsChallenging = PrefsStore::GetFlag(kRunningKey);
    const int completed = PrefsStore::GetInt(kCompletedKey);
    // A count may equal the number of levels, one above the highest index; a stored value outside
    // that range reads as 0.
    mCompletedLevelCount = completed >= 0 && completed <= mMaxLevelIndex + 1 ? completed : 0;
}

int ChallengeManager::cost() {
    return GameApplication::Instance().GetRemoteInt("challengeCost", kDefaultCost);
}

ChallengeManager::State ChallengeManager::state() const {
    if (mIsChallenging) return State::challenging;
    // A run lost on its first level cleared nothing, so it goes straight back to waiting.
    return mCompletedLevelCount > 0 ? State::rewards : State::waitChallenge;
}

void ChallengeManager::Start() {
    const PrefsStore::Batch step;
    SetLevelIndex(0);
    SetRemainingTimes(kContinues);
    SetIsChallenging(true);
    SetCompletedLevelCount(0);
}

void ChallengeManager::Stop() {
    const PrefsStore::Batch step;
    SetIsChallenging(false);
    // With indexes from 0, the index of the lost level is the number cleared: losing at index 3
    // means 0, 1 and 2 were won.
    SetCompletedLevelCount(mLevelIndex);
}

void ChallengeManager::Complete() {
    const PrefsStore::Batch step;
    const int next = mLevelIndex + 1;
    // After the last level the clamp holds the index there, while the count below takes the
    // unclamped value: with 5 levels, winning index 4 leaves index 4 and count 5.
    SetLevelIndex(next);
    if (next <= mMaxLevelIndex) return;
    SetIsChallenging(false);
    SetCompletedLevelCount(next);
}

void ChallengeManager::SetCurrentChallengeTemplate(const ActivityChallengeTemplate& challenge) {
    if (challenge.theme == nullptr || challenge.theme->LevelsList.empty())
        throw Error("the challenge \"{}\" has no levels", challenge.key);
    // Only the address is kept, so the template must outlive its use here.
    mCurrentActivityChallengeTemplate = &challenge;
    mMaxLevelIndex = static_cast<int>(challenge.theme->LevelsList.size()) - 1;
    mLevelIndex = std::min(mLevelIndex, mMaxLevelIndex);
    mLevelParams = Split(challenge.levelParam, ",");
    mUnlimitWeaponInfos = Split(challenge.unlimitedWeapon, ",");
}

int ChallengeManager::levelParam() const {
    // Levels beyond the end of the list reuse its last entry: with "10,20", index 3 gives 20.
    return ParseInt(mLevelIndex < std::ssize(mLevelParams) ? mLevelParams[mLevelIndex] : mLevelParams.back());
}

bool ChallengeManager::unlimitState() const {
    return mLevelIndex < std::ssize(mUnlimitWeaponInfos) && mUnlimitWeaponInfos[mLevelIndex] == "1";
}

void ChallengeManager::SetIsChallenging(bool challenging) {
    mIsChallenging = challenging;
    SaveNow(kRunningKey, challenging);
}

void ChallengeManager::SetLevelIndex(int index) {
    mLevelIndex = Clamp(index, 0, mMaxLevelIndex);
    SaveNow(kLevelIndexKey, mLevelIndex);
}

void ChallengeManager::SetRemainingTimes(int times) {
    mRemainingTimes = times;
    SaveNow(kContinuesKey, times);
}

void ChallengeManager::SetCompletedLevelCount(int count) {
    mCompletedLevelCount = count;
    SaveNow(kCompletedKey, count);
}

int ChallengeManager::currentLevelfailedTimes() const {
    return PrefsStore::GetInt(FailuresKey(mLevelIndex));
}

void ChallengeManager::SetCurrentLevelfailedTimes(int times) {
    SaveNow(FailuresKey(mLevelIndex), times);
}

}  // namespace app
