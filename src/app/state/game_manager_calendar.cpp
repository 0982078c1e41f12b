/*
 * Keeps what GameManager must remember from day to day: the sign-in, the gift pack, the airdrop
 * and the rating prompts. nowTime counts seconds from WallClock::kYearOne and nowDay cuts them to
 * whole days, so the daily keys and the next sign-in time follow one clock. The setters end in
 * SaveNow, which writes the store out at once, while switches and limits come from the bridge's
 * remote values.
 */
#include "app/boot/game_application.h"
#include "app/state/game_manager.h"
#include "app/state/save_now.h"
#include "engine/time/wall_clock.h"

namespace app {
namespace {

using namespace std::chrono;

constexpr std::string_view kSigninTimesKey = "__signin__times__";
constexpr std::string_view kNextSigninKey = "__next_signin_time__";
constexpr std::string_view kGiftShownKey = "attGiftpackDisplayTimes";
constexpr std::string_view kGiftTakenKey = "attGiftpackRewardsGetted";
constexpr std::string_view kGiftShownTodayKey = "dailyAirdropATTGiftpackShowed";
constexpr std::string_view kAirdropClicksTodayKey = "dailyAirdropGiftpackClickTimes_";
constexpr std::string_view kRatePromptsKey = "RateInGameTimes";
constexpr std::string_view kLastRateDayKey = "LastRateInGameDay";

constexpr int kMaxRatePrompts = 5;
constexpr int kFirstRateLevel = 2;
constexpr int64_t kLevelsBetweenRatePrompts = 10;

// Puts the day's number behind the key, so on a new day the reader meets a key not yet written,
// and the flag or count starts afresh without any reset.
std::string ForToday(std::string_view key) {
    return fmt::format("{}{}", key, GameManager::nowDay());
}

}  // namespace

int GameManager::nowDay() {
    return static_cast<int>(floor<days>(seconds(nowTime())).count());
}

int64_t GameManager::nowTime() {
    return floor<seconds>(WallClock::Now() - WallClock::kYearOne).count();
}

// The first second of tomorrow on the clock of nowTime. At 90,000 seconds the day is 1, so the
// result is 2 times 86,400, or 172,800.
int64_t GameManager::nextDay00Time() {
    return seconds(days(nowDay() + 1)).count();
}

// Measures 24 hours from the first launch, not the calendar day. A clock set back to before that
// launch gives a negative span, which also counts as within them.
bool GameManager::isPlayIn24hours() {
    return WallClock::Now() - WallClock::kYearOne - Ticks(*firstLaunchTicks) < days(1);
}

void GameManager::LoadSignin() {
    // Kept as text because the time is a 64-bit count, while GetInt gives an int.
    const int64_t next = TryParseInt64(PrefsStore::GetString(kNextSigninKey, "0")).value_or(0);
    // A text that is no number, or a time outside the clock's range, becomes 0. That leaves no
    // waiting time, so a damaged value cannot lock the sign-in.
    sNextSigninTime = next >= 0 && next < floor<seconds>(WallClock::kStampLimit).count() ? next : 0;
    // Held to the number of sign-in rows, so a stored count cannot point past the table.
    sSigninTimes = Clamp(PrefsStore::GetInt(kSigninTimesKey), 0, static_cast<int>(SigninTemplate::Lis().size()));
}

void GameManager::SetSigninTimes(int times) {
    sSigninTimes = times;
    sNextSigninTime = nextDay00Time();
    // Both fields are set before the listeners run, so they see the new count and the new waiting
    // time.
    onSignin();
    // This only sets the value; the SaveNow below writes it out together with the count, so it has
    // to come first.
    PrefsStore::SetString(kNextSigninKey, std::to_string(sNextSigninTime));
    SaveNow(kSigninTimesKey, times);
}

int GameManager::signinRemainingTimes() const {
    return std::max(0, ToInt(static_cast<double>(sNextSigninTime - nowTime())));
}

bool GameManager::attGiftpackEnable() {
    return GameApplication::Instance().GetRemoteBool("attGiftpackEnable", false);
}

int GameManager::attGiftpackMaxDisplayTimes() {
    return GameApplication::Instance().GetRemoteInt("attGiftpackMaxDisplayTimes", 3);
}

int GameManager::attGiftpackRewardCount() {
    return GameApplication::Instance().GetRemoteInt("attGiftpackRewardCount", 300);
}

int GameManager::attGiftpackDisplayTimes() {
    return PrefsStore::GetInt(kGiftShownKey);
}

void GameManager::SetAttGiftpackDisplayTimes(int times) {
    SaveNow(kGiftShownKey, times);
}

bool GameManager::attGiftpackRewardsGetted() {
    return PrefsStore::GetFlag(kGiftTakenKey);
}

void GameManager::SetAttGiftpackRewardsGetted(bool got) {
    SaveNow(kGiftTakenKey, got);
}

bool GameManager::dailyAirdropATTGiftpackShowed() {
    return PrefsStore::GetFlag(ForToday(kGiftShownTodayKey));
}

void GameManager::SetDailyAirdropATTGiftpackShowed(bool showed) {
    SaveNow(ForToday(kGiftShownTodayKey), showed);
}

int GameManager::dailyAirdropGiftpackClickTimes() {
    return PrefsStore::GetInt(ForToday(kAirdropClicksTodayKey));
}

void GameManager::SetDailyAirdropGiftpackClickTimes(int times) {
    SaveNow(ForToday(kAirdropClicksTodayKey), times);
}

bool GameManager::ratingsGuide() {
    return GameApplication::Instance().GetRemoteBool("ratingsGuide", false);
}

int GameManager::RateInGameTimes() {
    return std::max(PrefsStore::GetInt(kRatePromptsKey), 0);
}

void GameManager::SetRateInGameTimes(int times) {
    SaveNow(kRatePromptsKey, times);
}

int GameManager::LastRateInGameDay() {
    return PrefsStore::GetInt(kLastRateDayKey);
}

void GameManager::SetLastRateInGameDay(int day) {
    SaveNow(kLastRateDayKey, day);
}

void GameManager::RateInGame(const Callback<>& beforeCb, const Callback<>& afterCb) {
    const int shown = RateInGameTimes();
    // The first prompt is due from level 2, the next from 12, then 22, 32 and 42; after five there
    // are none. The product is 64 bits wide, so it cannot overflow.
    const bool due = shown < kMaxRatePrompts && CurrentLevel >= shown * kLevelsBetweenRatePrompts + kFirstRateLevel;
    // When no panel is shown neither callback runs, so a caller must not wait for afterCb to go
    // on.
    if (!mGameScene || !GameApplication::Instance().CanRateInGame() || !ratingsGuide() || !due) return;
    beforeCb();
    // Counted before the player answers, so a prompt left by closing the game is still used up.
    SetRateInGameTimes(shown + 1);
    const auto chosen = [afterCb](bool like) {
        if (like) {
            // A player who likes the game is not asked again, as the count is now at its limit.
            // After a dislike the next prompt can come ten levels on.
            SetRateInGameTimes(kMaxRatePrompts);
            GameApplication::Instance().RateInGame();
        }
        afterCb();
    };
    mGameScene->ShowRatePanel({*this, chosen});
}

}  // namespace app
