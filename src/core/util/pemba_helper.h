#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "core/util/helpers.h"
#include "engine/time/wall_clock.h"

namespace core {

/// Parsers of table cells, a few screen and colour figures, and time stamps kept in the store.
class PembaHelper : public Helpers {
public:
    static constexpr std::string_view spinKey = "NextSpinTime";
    /// Screen width over height: 3:4, and a very tall phone.
    static constexpr float MaxScreenRatio = 0.75f;
    static constexpr float MinScreenRatio = 0.4618f;

    // ---- Cells. A malformed one raises an error. ----

    /// "(x,y,z)", with or without the parentheses.
    static Vec3 GetVector3(std::string_view s);
    /// "x_y_z".
    static Vec3 GetVector3ByString(std::string_view str);
    /// "(position)_(Euler degrees)_(scale)".
    static Transform GetTransform(std::string_view cell);
    /// "r_g_b", each 0 to 255.
    static Color GetColorByString(std::string_view str);
    /// An HTML colour; clear when it does not read.
    static Color ConvertColor(std::string_view colorString) { return Color::Parse(colorString).value_or(kClear); }

    // ---- Figures ----

    /// The uniform scale, at most 1, that fits something of `newSize` into `oldSize`.
    static Vec3 RefreshScale(Vec2 oldSize, Vec2 newSize);
    /// "HH:MM:SS"; the hours do not wrap.
    static std::string GetTimeStr(int seconds);
    /// Degrees: 50 on a 3:4 screen, rising to 60 on the tallest.
    static float GetCameraFieldOfView();
    /// Canvas units: 0 on a 3:4 screen, falling to -50 on the tallest.
    static float GetUITopOffsetY();
    /// Changes the saturation; `increment` runs from -1 (grey) to 1.
    static Color GetIncrementColor(float increment, Color color);

    /// A shuffled copy, in which the first item always comes last.
    template <class T>
    static std::vector<T> RandomSort(const std::vector<T>& list) {
        std::vector<T> shuffled;
        for (const T& item : list)
            shuffled.insert(shuffled.begin() + Random::Range(0, static_cast<int>(shuffled.size())), item);
        return shuffled;
    }

    // ---- Stamps, on the local clock. One that does not read counts as absent. Offsets are in seconds. ----

    static void SetNowTime(std::string_view key) { SetOneTime(key, 0); }
    static void SetOneTime(std::string_view key, double timeOffset);
    /// At least `timeOffset` has passed since the stamp, or there is none.
    static bool GetTimeIsOut(std::string_view key, double timeOffset);
    static bool GetOneTime(std::string_view key) { return GetTimeIsOut(key, 0); }
    /// Whole seconds since the stamp: negative while it lies ahead, 0 without one.
    static int GetOneTimeInt(std::string_view key);

    static void SetNextSpinTime();
    /// What is left until the next spin.
    static Ticks GetSpinTime();
    static void SetWatchAdsBeginTime();
    /// Whole seconds since `SetWatchAdsBeginTime`.
    static int GetWatchAdsEndTime();
};

}  // namespace core
