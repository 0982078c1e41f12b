/*
 * Stores moments as decimal tick counts since year one and measures from them, with SetOneTime
 * writing and TimeSince reading the same format for the functions built on them.
 */
#include "core/util/pemba_helper.h"
#include "engine/store/prefs_store.h"

namespace core {
namespace {

using namespace std::chrono;
using Seconds = duration<double>;

constexpr std::string_view kWatchAdsKey = "WatchAdsTimeBegin";
constexpr Seconds kSpinInterval = hours(18);

std::optional<Ticks> TimeSince(std::string_view key) {
    const std::optional<int64_t> stamp = TryParseInt64(PrefsStore::GetString(key));
    // A negative count, or one at or past the clock's limit, is treated like text that does not
    // parse, so callers meet one kind of absence.
    if (!stamp || *stamp < 0 || Ticks(*stamp) >= WallClock::kStampLimit) return std::nullopt;
    return WallClock::Now() - WallClock::kYearOne - Ticks(*stamp);
}

}  // namespace

void PembaHelper::SetOneTime(std::string_view key, double timeOffset) {
    const Ticks stamp = WallClock::Now() - WallClock::kYearOne + duration_cast<Ticks>(Seconds(timeOffset));
    PrefsStore::SetString(key, std::to_string(stamp.count()));
}

bool PembaHelper::GetTimeIsOut(std::string_view key, double timeOffset) {
    const std::optional<Ticks> passed = TimeSince(key);
    return !passed || Seconds(*passed).count() >= timeOffset;
}

int PembaHelper::GetOneTimeInt(std::string_view key) {
    return ToInt(Seconds(TimeSince(key).value_or(Ticks::zero())).count());
}

void PembaHelper::SetNextSpinTime() {
    SetOneTime(spinKey, kSpinInterval.count());
}

Ticks PembaHelper::GetSpinTime() {
    // TimeSince is negative while the stamp lies ahead: five hours before the spin it gives -5 h,
    // turned here into 5 h. A stamp that is past or absent gives zero.
    return std::max(-TimeSince(spinKey).value_or(Ticks::zero()), Ticks::zero());
}

void PembaHelper::SetWatchAdsBeginTime() {
    SetNowTime(kWatchAdsKey);
}

int PembaHelper::GetWatchAdsEndTime() {
    // The local clock can be set back after the stamp was written, which would give a negative
    // count.
    return std::max(GetOneTimeInt(kWatchAdsKey), 0);
}

}  // namespace core
