#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// 100 ns, the unit of stored time stamps.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A local date and time of day.
using DateTime = std::chrono::local_time<Ticks>;

/// The calendar clock: the device's, until it is set.
class WallClock {
public:
    static DateTime Now();
    /// From here on the clock starts at `now` and advances with the frames.
    static void Set(DateTime now);

    /// Stored stamps count from midnight of 1 January of year 1.
    static constexpr DateTime kYearOne{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};
    /// No stamp reaches the year 10000.
    static constexpr Ticks kStampLimit = std::chrono::local_days{std::chrono::year{10'000} / 1 / 1} - kYearOne;

private:
    std::optional<DateTime> mSetStart;
};

/// "YYYY-MM-DDTHH:MM:SS".
std::optional<DateTime> ParseDateTime(std::string_view text);
std::string ToString(DateTime time);

}  // namespace engine
