/*
 * Gives local date and time from the device, or from a set start plus the engine's real time, and
 * converts it to and from text. Once `Set` has been called, the device's clock is no longer read.
 */
#include "engine/time/wall_clock.h"

#include <ctime>

#include "engine/base/strings.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using namespace std::chrono;

Ticks Elapsed() {
    return duration_cast<Ticks>(duration<double>(Time::RealNow()));
}

}  // namespace

DateTime WallClock::Now() {
    if (const auto& start = Service<WallClock>().mSetStart) return *start + Elapsed();
    const auto utc = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&stamp, &local);
    // `tm_gmtoff` is the local offset from UTC in seconds: 10:00 UTC with 7200 gives 12:00.
    return DateTime(duration_cast<Ticks>(utc.time_since_epoch()) + seconds(local.tm_gmtoff));
}

void WallClock::Set(DateTime now) {
    // Subtracts the time already elapsed, which `Now` adds again: 12:00 set after 90 s is stored
    // as 11:58:30.
    Service<WallClock>().mSetStart = now - Elapsed();
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const std::string terminated(text);
    std::tm parts{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (end == nullptr || *end != '\0') return std::nullopt;
    // `tm_year` counts from 1900 and `tm_mon` from 0. `ok` refuses days that the month lacks, such
    // as 30 February.
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    if (!date.ok()) return std::nullopt;
    return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

std::string ToString(DateTime time) {
    // `floor` rounds down before 1970 too, so the time of day is never negative.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace engine
